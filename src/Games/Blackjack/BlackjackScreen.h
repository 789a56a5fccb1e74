#pragma once

#include "GameArt/Table/Card.h"
#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/HistoryRefresh.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "GameKit/Framework/OpenBetResume.h"
#include "Games/Blackjack/BlackjackView.h"
#include "Games/Blackjack/IBlackjackClient.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <array>
#include <cstdint>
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
class StakeSlip;
}
namespace Casino::Games::Table {
class FeltArtElement;
class PlayingCardElement;
class SeatSpotElement;
class StyleMetrics;
class TableShoeElement;
} // namespace Casino::Games::Table

namespace Casino::Games::Blackjack {

class BjTablePrintElement;

// The "blackjack" game layer's screen: the stake slip and the deal, the moves and the insurance
// answers one request at a time, the dealer's row, the focus hand and the strip of split hands
// dealt from the shoe, the settlement, the rail of recent results and the wins line. Talks to
// the server only through IBlackjackClient. Main thread. The flow lives in BlackjackScreen.cpp,
// the table in BlackjackScreenTable.cpp, the settlement and the side lines in
// BlackjackScreenOutcome.cpp.
class BlackjackScreen final : public Client::Framework::InstantTableScreen<BlackjackScreen, IBlackjackClient>
{
public:
    static constexpr std::string_view kSlug = "blackjack";
    static constexpr std::string_view kRootName = "bj-root";
    static constexpr std::string_view kLayoutPath = "Blackjack/BlackjackScreen";

    static const Platform::Decimal MinStake;     // 20
    static const Platform::Decimal MaxStake;     // 10000
    static const Platform::Decimal DefaultStake; // 100
    static const Platform::Decimal StakeStep;    // 20
    static const Platform::Decimal QuickAdd;     // 100
    static constexpr int32_t HistoryDepth = 12;
    static constexpr std::size_t FlatCards = 5;
    static constexpr float LossVolume = 0.45f;
    static constexpr std::size_t HandSlots = 4;
    // An unknown balance is asked for again this often while the table is open.
    static constexpr int64_t BalanceRetryMs = Client::Framework::BalanceWatch::RetryMs;
    static constexpr std::array<std::string_view, 2> RestExampleDealer{"Kd", "9s"};
    static constexpr std::array<std::string_view, 2> RestExamplePlayer{"Qh", "9c"};
    static constexpr int32_t RestExampleDealerTotal = 19;
    static constexpr int32_t RestExamplePlayerTotal = 19;
    static constexpr std::string_view LargeCard = "pcard--lg";
    static constexpr std::string_view PillCard = "pcard--xs";

    // The context comes from the attach point; a screen built without one runs offline.
    explicit BlackjackScreen(
        Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~BlackjackScreen() override;
    BlackjackScreen(const BlackjackScreen&) = delete;
    BlackjackScreen& operator=(const BlackjackScreen&) = delete;

    // The texts of the codes a step's refusal carries, and a deal's (which never speak of a
    // hand in play).
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
    [[nodiscard]] static std::string DescribeDeal(std::string_view code,
                                                  const std::optional<std::string>& message);
    [[nodiscard]] static std::string_view StateWord(const BlackjackHand& hand, bool isActive);
    // A history row's chip: its word and modifier class.
    struct Chip
    {
        std::string_view Word;
        std::string_view Modifier;
    };
    [[nodiscard]] static Chip Classify(const Models::BetHistoryEntry& row);
    [[nodiscard]] static bool Settled(const Models::BetHistoryEntry& row);

    // What the table shows now (tests and captures).
    [[nodiscard]] const BlackjackView& View() const { return _view; }
    [[nodiscard]] bool Busy() const { return _flow.Busy(); }
    [[nodiscard]] const Platform::Decimal& Stake() const;
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] int32_t FocusIndex() const { return _focusIndex; }
    [[nodiscard]] float CardWidth() const { return _cardWidth; }
    [[nodiscard]] bool Started() const { return _started; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Flow = Client::Framework::InstantTableFlow<BlackjackView>;
    using Request = Flow::Request;

    // ---- flow (BlackjackScreen.cpp)
    void Bind(Platform::Ui::Element& root);
    void Wire();
    void StartTable();
    void RequestDeal();
    void Act(const std::string& action, const std::optional<std::string>& amount);
    void Send(Request request, const std::function<void(std::function<void(BlackjackView)>)>& call);
    void ApplyView(const BlackjackView& view, bool animate, Request request);
    void ReadAgain(const std::string& betId);
    void ResetTable();
    [[nodiscard]] bool CanChangeStake() const;
    [[nodiscard]] bool Can(bool BlackjackHand::*flag) const;
    void RenderSlip();
    void RenderDock();
    void ShowBusy(bool busy);
    void ShowError(const std::string& text);
    void ClearError();
    void ShowBalance(const std::optional<Platform::Decimal>& balance);
    void LearnBalance(const Platform::Decimal& balance);
    void RenderTurnClock();
    void TickTurnClock();
    void After(int64_t ms, std::function<void()> fn);
    template <typename T> [[nodiscard]] std::function<void(T)> Guard(std::function<void(T)> fn) const;

    // ---- table (BlackjackScreenTable.cpp)
    int64_t Render(bool animate);
    int64_t RenderDealer(bool animate);
    int64_t RenderFocusHand(bool animate);
    int64_t Populate(Platform::Ui::Element* row, std::vector<std::shared_ptr<Table::PlayingCardElement>>& els,
                     const CardTexts& wire, CardTexts& seen, bool faceDownTail, bool animate,
                     std::string_view sizeClass);
    void SetTotal(std::string_view badge, std::string_view value, std::string_view label,
                  const std::string& text, std::string_view suffix, std::string_view modifier);
    void ApplyOverlap(const std::vector<std::shared_ptr<Table::PlayingCardElement>>& els);
    void SizeRow(Platform::Ui::Element* row);
    void FitCards();
    void BuildStrip();
    void RenderStrip();
    void RenderStatus();
    void Show(Platform::Ui::Element* el, bool on);
    void ReadGhost(const std::vector<Models::BetHistoryEntry>& rows);
    void EnsureRestHand();
    void PaintGhost();
    void SweepGhost();

    // ---- settlement and side lines (BlackjackScreenOutcome.cpp)
    void ShowSettlement();
    void ShowVoid();
    [[nodiscard]] std::string VerdictWord() const;
    [[nodiscard]] bool HasNatural() const;
    void ShowVerdict(std::string_view glyph, std::string_view label, std::string_view modifier);
    void WriteVerdictNote(const std::string& text);
    void HideVerdict();
    void RefreshHistory();
    void RenderHistory(const std::vector<Models::BetHistoryEntry>& rows);
    void RefreshWins();

    [[nodiscard]] std::string AmountOf(const std::optional<std::string>& wire) const;

    // The flow draws the busy state and the error line through the screen's own methods.
    friend Flow;

    BlackjackView _view;
    int32_t _focusIndex = 0;
    int32_t _lastActive = -1;
    std::string _celebratedBetId;
    // The bet whose missing insurance offer was already read again.
    std::string _rereadBetId;
    // The balance as shown (practice credits wait for a bet's cards); the watch holds the latest.
    std::optional<Platform::Decimal> _balance;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    bool _started = false;
    // A settled view's cards are still turning: its verdict, slip and balance wait for them.
    bool _revealing = false;

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Table::StyleMetrics> _metrics;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::shared_ptr<Table::FeltArtElement> _feltArt;
    std::shared_ptr<BjTablePrintElement> _print;
    std::shared_ptr<Table::TableShoeElement> _shoe;

    std::vector<std::shared_ptr<Table::PlayingCardElement>> _dealerCards, _focusCards;
    std::array<std::shared_ptr<Platform::Ui::Button>, HandSlots> _pills;
    std::array<std::vector<std::shared_ptr<Table::PlayingCardElement>>, HandSlots> _pillCards;
    CardTexts _dealerSeen;
    std::array<CardTexts, HandSlots> _seen;
    float _cardWidth = -1;

    std::vector<Table::Card> _ghostDealer, _ghostPlayer;
    int32_t _ghostDealerTotal = 0, _ghostPlayerTotal = 0;
    bool _ghostShown = false;
    bool _ghostIsExample = false;

    std::optional<Platform::Ui::ScheduledItem> _tick;
    double _turnWindowMs = 0;
    std::vector<Platform::Subscription> _clicks;
    Client::Framework::GameContext _context;
    // Ended when the screen is disabled: every timer and reply is bound to it.
    Platform::Lifetime _life;
    // From a bet's request until its cards have landed, practice credits (which move with the
    // answer) are held by the flow and shown after.
    Flow _flow{_context, _life};
    // The open hand found on reopening, and the rail read at the start and after each settle.
    Client::Framework::OpenBetResume<BlackjackView> _resume{_life};
    Client::Framework::HistoryRefresh<Models::BetHistoryEntry> _history{_life};
};

template <typename T> std::function<void(T)> BlackjackScreen::Guard(std::function<void(T)> fn) const
{
    return _life.Bind([fn = std::move(fn)](T value) { fn(std::move(value)); });
}

} // namespace Casino::Games::Blackjack
