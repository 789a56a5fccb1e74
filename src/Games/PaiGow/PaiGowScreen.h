#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/HistoryRefresh.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "GameKit/Framework/OpenBetResume.h"
#include "Games/PaiGow/IPaiGowClient.h"
#include "Games/PaiGow/PaiGowComparison.h"
#include "Games/PaiGow/PaiGowHandFlow.h"
#include "Games/PaiGow/PaiGowView.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Button;
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Client::Framework {
class BalanceWatch;
class StakeSlip;
} // namespace Casino::Client::Framework
namespace Casino::Games::Table {
class FeltArtElement;
class PlayingCardElement;
class StyleMetrics;
} // namespace Casino::Games::Table

namespace Casino::Games::PaiGow {

// The "pai_gow_poker" game layer's screen: seven cards against the dealer's seven off one
// shuffle, split by taps into a five-card back hand and a two-card front hand (or by the house
// way), then the dealer's reveal, the two comparison chips and the outcome, with the setting
// clock, the history strip, the session tally and the wins ticker. The hand itself is
// PaiGowHandFlow's, pumped from a UI timer while a hand is under way; the screen paints what the
// flow reaches and adds the motion and the sound. Main thread. The flow's view lives in
// PaiGowScreen.cpp, the table in PaiGowScreenTable.cpp, the outcome and the strips in
// PaiGowScreenOutcome.cpp.
class PaiGowScreen final : public Client::Framework::InstantTableScreen<PaiGowScreen, IPaiGowClient>
{
public:
    static constexpr std::string_view kSlug = "pai_gow_poker";
    static constexpr std::string_view kRootName = "pg-root";
    static constexpr std::string_view kLayoutPath = "PaiGow/PaiGowScreen";

    static constexpr float CardVolume = 0.3f;
    static constexpr float LossVolume = 0.45f;
    static constexpr std::size_t TickerLength = 6;
    static constexpr int32_t HistoryLimit = 12;
    // How often the hand is moved on while one is under way: a frame, so a reply that lands
    // after its beat shows at once.
    static constexpr int64_t PumpMs = 16;

    // The demonstration hand that dresses the table before the first deal.
    static constexpr std::array<std::string_view, 7> IdleDealer{"Ks", "Jd", "9c", "7h", "4s", "Ah", "Td"};
    static constexpr std::array<std::string_view, 5> IdleBack{"As", "Ad", "Qh", "8c", "6d"};
    static constexpr std::array<std::string_view, 2> IdleFront{"Jc", "5s"};

    // The context comes from the attach point; a screen built without one runs offline.
    explicit PaiGowScreen(Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~PaiGowScreen() override;
    PaiGowScreen(const PaiGowScreen&) = delete;
    PaiGowScreen& operator=(const PaiGowScreen&) = delete;

    // What the table shows now (tests and captures).
    [[nodiscard]] bool Started() const { return _started; }
    [[nodiscard]] PgState State() const;
    [[nodiscard]] Platform::Decimal Stake() const;
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] const PaiGowHandFlow* Flow() const { return _flow.get(); }
    // Settled and its outcome painted (the outcome follows the dealer's turn).
    [[nodiscard]] bool SettlePainted() const { return _settlePainted; }
    [[nodiscard]] bool IdleTableShown() const { return _idleTable; }
    [[nodiscard]] const std::deque<PgHistoryRow>& History() const { return _past; }
    [[nodiscard]] const std::vector<std::string>& TickerLines() const { return _tickerLines; }
    // Taps a player slot, as the player's finger does.
    void TapSlot(PaiGowHand::Zone zone, int32_t index) { OnSlot(zone, index); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using TableFlow = Client::Framework::InstantTableFlow<PgView>;

    // ---- flow (PaiGowScreen.cpp)
    void Bind(Platform::Ui::Element& root);
    void Dress();
    void Wire();
    void StartTable();
    void Render();
    void SetStake(const Platform::Decimal& value);
    void SetBalance(const std::optional<Platform::Decimal>& value);
    void OnAction();
    void Deal();
    void Submit();
    void OnAutoSet();
    void OnSlot(PaiGowHand::Zone zone, int32_t index);
    void ResumeHand(const PgView& view);
    void StartPump();
    void StopPump();
    void Pump();
    void OnDealt();
    void OnDealRefused();
    void OnStepRefused();
    void OnSettled();
    void TurnDealerCard(std::size_t slot, const std::optional<std::string>& code);
    void StartClockDisplay(bool known);
    void RenderClock();
    void StopClockDisplay();
    void ToggleRules();
    void OpenFairness();
    void ShowBusy(bool on);
    void ShowError(const std::string& text);
    void ClearError();
    void SetStatus(std::string_view text, std::string_view modifier = {});
    [[nodiscard]] int64_t NowMs() const;
    [[nodiscard]] int64_t FastMs() const;
    [[nodiscard]] int64_t RevealMs() const;
    [[nodiscard]] int64_t CelebrateMs() const;
    // Runs fn after ms (at least 1) on the root's scheduler while the screen is still enabled.
    void After(int64_t ms, std::function<void()> fn);
    template <typename T> [[nodiscard]] std::function<void(T)> Guard(std::function<void(T)> fn) const;

    // ---- table (PaiGowScreenTable.cpp)
    void BuildDealer();
    void BuildPlayer();
    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> MakeSlot(bool tappable, std::string_view name,
                                                                  std::string_view sizeClass);
    void PaintSlot(Platform::Ui::Element* slot, const std::optional<std::string>& code, bool faceDown);
    // All fourteen slots dealt face down, for a new hand.
    void DealFaceDown();
    void RenderPlayer();
    void PaintIdleTable();
    void ClearIdleTable();
    void DimTable(bool on);
    void FitTable();
    [[nodiscard]] double CardBudget() const;
    [[nodiscard]] double CardAspect() const;

    // ---- outcome and strips (PaiGowScreenOutcome.cpp)
    void SetComparison(PaiGowComparison::Hand hand, const PaiGowComparison::Chip& chip);
    void ClearComparisons(std::string_view backHint, std::string_view frontHint);
    void PaintSettingCloth();
    void PaintStamp(std::string_view line, std::string_view subLine);
    void ShowVerdict(std::string_view glyph, std::string_view label, std::string_view modifier);
    void HideVerdict();
    void SetMultiplier(std::string_view text, std::string_view modifier);
    void ShowReadout(bool on);
    void ShowVerify(bool on);
    void ClearOutcome();
    void Settle(const PgView& view);
    void SettleVoid(const PgView& view);
    void SeedHistory(std::vector<PgHistoryRow> rows);
    void RenderHistory();
    void RenderSession();
    void SeedTicker(const std::vector<Models::FeedWinEvent>& wins);
    void DropTicker();

    // The table's flow draws the busy state and the error line through the screen's own methods.
    friend TableFlow;

    std::unique_ptr<PaiGowHandFlow> _flow;
    // None until the server (or the practice session) has said: an unknown balance is not zero.
    std::optional<Platform::Decimal> _balance;
    bool _started = false;
    bool _settlePainted = false;
    bool _idleTable = false;
    bool _lowHeld = false;
    bool _clockRunOutShown = false;
    // The flow's state as the table last painted it: replies can move the flow between pumps.
    PgState _seen = PgState::Idle;
    PgSetting _settledPlayerSetting;
    PgSetting _settledDealerSetting;
    std::deque<PgHistoryRow> _past;
    std::vector<std::string> _tickerLines;
    std::size_t _tickerAt = 0;

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Table::StyleMetrics> _metrics;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::shared_ptr<Table::FeltArtElement> _feltArt;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;

    std::vector<std::shared_ptr<Platform::Ui::Element>> _dealerCards;
    std::vector<std::shared_ptr<Platform::Ui::Element>> _backSlots;
    std::vector<std::shared_ptr<Platform::Ui::Element>> _frontSlots;

    std::optional<Platform::Ui::ScheduledItem> _pump;
    std::optional<Platform::Ui::ScheduledItem> _tickerTick;
    std::vector<Platform::Subscription> _subscriptions;
    Client::Framework::GameContext _context;
    // Ended when the screen is disabled: every timer and reply is bound to it.
    Platform::Lifetime _life;
    // The gate, the busy state from a press until its answer is on the table, and the refusals'
    // texts. The hand flow joins each reply with its beat on its own clock.
    TableFlow _table{_context, _life};
    // The strip read once the table opens, and the open hand found on coming back.
    Client::Framework::HistoryRefresh<PgHistoryRow> _history{_life};
    Client::Framework::OpenBetResume<PgView> _resume{_life};
};

template <typename T> std::function<void(T)> PaiGowScreen::Guard(std::function<void(T)> fn) const
{
    return _life.Bind([fn = std::move(fn)](T value) { fn(std::move(value)); });
}

} // namespace Casino::Games::PaiGow
