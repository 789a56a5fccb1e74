#pragma once

#include "Feel/Haptics/HapticStrength.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/RoundPhaseTable.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "Games/SicBo/LiveSicBoFeed.h"
#include "Games/SicBo/SbBoard.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundPhase.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Ui {
class Button;
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::Net {
class ApiClient;
class SocketClient;
} // namespace Casino::Net
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Games::RoundCards {
class ResultBanner;
class StakeRail;
} // namespace Casino::Games::RoundCards

namespace Casino::Games::SicBo {

class SbDie;

// The Sic Bo table over its layout document: the round's phase and clock, 52 bet cells in six
// tabs, the stake rail, repeat, the three dice that tumble and land on the draw, the total and
// its verdict, the strip of recent totals, and the player's settlement on the cells and the
// banner. Driven by feed events, taps, a 100 ms tick for the clock and timers for the roll. Holds
// no payout table: prices are the server's published ones. UI thread.
class SicBoScreen
{
public:
    static constexpr std::string_view kSlug = LiveSicBoFeed::kSlug;
    static constexpr std::string_view kDocumentPath = "SicBo/SicBoScreen";
    static constexpr int64_t kTickMs = 100;
    static constexpr int64_t kRattleTickMs = 40;
    static constexpr float kChipLevel = 0.4f;
    static constexpr float kBustLevel = 0.45f;
    static constexpr float kDieKnockLevel = 0.55f;
    static constexpr float kRattlePitchFloor = 0.72f;
    static constexpr float kRattlePitchCeil = 1.22f;
    static constexpr float kRattleVolumeFloor = 0.18f;
    static constexpr float kRattleVolumeCeil = 0.46f;
    static constexpr int kMarksShown = 5;
    static constexpr int32_t kRestExampleA = 4;
    static constexpr int32_t kRestExampleB = 2;
    static constexpr int32_t kRestExampleC = 5;
    static constexpr std::string_view kNoTransportWarning =
        "sic_bo: no live transport \u2014 AppRoot has not built the session yet.";
    static constexpr std::string_view kNoTransportText = "Not signed in. Sign in to join the table.";
    static constexpr std::string_view kVerdictSeparator = "  \u00b7  ";
    static constexpr std::string_view kRestVerdict = "EXAMPLE ROLL  \u00b7  NOT A RESULT";
    static constexpr std::string_view kOddsClass = "sb__cell-odds";

    // A feed made for the screen (tests, UseLiveTransport); none: built over the context's clients.
    using FeedFactory = std::function<std::shared_ptr<ISicBoFeed>()>;

    // Registers the table's component for "sic_bo" with the game-layer registry (Boot, once).
    static void Install();

    explicit SicBoScreen(FeedFactory feedFactory = {});
    ~SicBoScreen();
    SicBoScreen(const SicBoScreen&) = delete;
    SicBoScreen& operator=(const SicBoScreen&) = delete;

    // A host that brings its own clients: with both, the screen's feed is a live one over them.
    void UseLiveTransport(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);
    // Binds the document under documentRoot and starts the feed once the motion timings resolve.
    // Logs and does nothing for a null root.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // Stops the clock, the dice and the rattle, lets the feed and its room go; answers that
    // arrive later change nothing.
    void Detach();

    // The refusal text of a wire error code.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
    // The verdict under the total: "TRIPLE", else size and parity.
    [[nodiscard]] static std::string VerdictOf(const SbOutcome& outcome);
    // The dice's side in a row (width x height) with gap between three dice, held to
    // smallest..largest; none when the row or the bounds have no size.
    [[nodiscard]] static std::optional<float> DieSideFor(float width, float height, float gap, float smallest,
                                                         float largest);

    [[nodiscard]] Models::RoundPhase Phase() const { return _phases.Phase(); }
    [[nodiscard]] int64_t RoundId() const { return _flow.RoundId(); }
    [[nodiscard]] const std::optional<Models::Money>& Balance() const { return _flow.Balance(); }
    [[nodiscard]] const Models::Money& RoundTotal() const { return _roundTotal; }
    [[nodiscard]] Models::Money CurrentStakeOn(std::string_view key) const;
    [[nodiscard]] const std::vector<std::pair<std::string, Models::Money>>& LastStakes() const
    {
        return _lastStakes;
    }
    [[nodiscard]] RoundCards::StakeRail* Rail() const { return _rail.get(); }
    [[nodiscard]] bool Rolling() const { return _flow.RevealRunning(); }
    [[nodiscard]] bool HoldsSettlement() const { return _flow.HoldsSettlement(); }
    [[nodiscard]] float DieSide() const { return _dieSide; }
    [[nodiscard]] Platform::Ui::Element* ScreenRoot() const { return _root; }
    [[nodiscard]] bool FeedStarted() const { return _flow.Feed() != nullptr; }
    [[nodiscard]] std::string Amount(const Models::Money& amount) const { return _flow.Amount(amount); }

private:
    friend class RoundCards::RoundTableFlow;

    struct Cell
    {
        SbBet Bet;
        Platform::Ui::Button* Button = nullptr;
        Platform::Ui::Label* StakeLabel = nullptr;
    };

    // Binding (SicBoScreen.cpp).
    void Bind();
    void BindTabs();
    void BuildBoard();
    void BindPhases();
    void FetchPrices();
    void StartFeed();
    void ShowGroup(std::size_t index);

    // Feed events (SicBoScreen.cpp).
    void OnRoundDrawn(const Models::RoundDrawnEvent& e);
    void OnRoundSettled(const Models::RoundSettledEvent& e);
    void OnPublicSettled(const Models::RoundSettledEvent& e);
    void OnPeerBet(const SbPeerBet& bet);
    void OnBalanceChanged(const Models::BalanceChangedEvent& e);
    void OnResynced(const Models::SubscribeAck& ack);
    void ClearRound();
    void FetchDemoSettlement(int64_t roundId);
    void AdoptSettlement(const Models::RoundSettledEvent& e);
    void PresentSettlement(const Models::RoundSettledEvent& e);
    void RenderSocial();
    void RenderPhaseDot();

    // Bets (SicBoScreenBets.cpp).
    void OnCellPressed(const std::string& key);
    void PlaceOn(const std::string& key, const Models::Money& stake);
    void OnBetAnswered(const std::string& key, const Models::Money& stake, int64_t roundAtSend,
                       const SbBetAck& ack);
    void RepeatLast();
    void RenderRepeat();
    void RenderBetline();
    [[nodiscard]] Models::Money MinStakeNow() const;

    // Dice (SicBoScreenDice.cpp).
    void BindDice();
    void ShowRestState();
    void ClearRestState();
    void ResetFelt();
    void StartTumble();
    void LandDice(uint64_t generation);
    void Knock(SbDie& die, int32_t face, Client::Feel::HapticStrength strength);
    void FinishRoll(uint64_t generation);
    void StartRattle();
    void StopRattle();
    void StopDice();
    void WriteTotal(const SbOutcome& outcome);
    void SetTotalTone(std::string_view tone);
    void ShowRollImmediately(const SbOutcome& outcome);
    void FitDice();
    void PushHistory(const SbOutcome& outcome);
    void AllDice(const std::function<void(SbDie&)>& fn);
    // Runs fn after ms on the root's scheduler while the screen is attached.
    void After(int64_t ms, std::function<void()> fn);
    [[nodiscard]] int64_t StaggerMs() const;

    FeedFactory _feedFactory;
    Client::Framework::GameContext _context;
    RoundCards::RoundTableFlow _flow;
    RoundCards::RoundPhaseTable _phases{_flow, {"sb", "BETS OPEN", "SHAKING", "ROLLING", "NEXT ROUND"}};
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<RoundCards::ResultBanner> _banner;
    std::unique_ptr<RoundCards::StakeRail> _rail;
    std::unique_ptr<SbDie> _dieA, _dieB, _dieC;
    std::vector<Platform::Subscription> _uiHooks;

    std::map<std::string, Cell, std::less<>> _cells;
    std::map<std::string, Platform::Ui::Label*, std::less<>> _oddsLabels;
    std::vector<Platform::Ui::Button*> _tabs;
    std::vector<Platform::Ui::Element*> _groups;
    std::map<std::string, Models::Money, std::less<>> _staked;
    Models::Money _roundTotal;
    // In the order the keys first appeared in the last settlement with bets of this player.
    std::vector<std::pair<std::string, Models::Money>> _lastStakes;

    SbOutcome _outcome;
    int64_t _settledRoundId = 0;
    bool _creditsBound = false;
    int32_t _betCount = 0;
    // Advanced by every tumble and every new round: a roll step that finds it moved does nothing.
    uint64_t _rollGeneration = 0;
    float _dieSide = std::numeric_limits<float>::quiet_NaN();
    bool _resting = false;
    float _rattleMs = 0;
    Platform::Ui::ScheduledItem _rattle{nullptr};

    // Bound elements (any may be missing).
    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _board = nullptr;
    Platform::Ui::Element* _history = nullptr;
    Platform::Ui::Element* _phaseBar = nullptr;
    Platform::Ui::Element* _phaseDot = nullptr;
    Platform::Ui::Element* _total = nullptr;
    Platform::Ui::Label* _totalValue = nullptr;
    Platform::Ui::Label* _totalVerdict = nullptr;
    Platform::Ui::Label* _phaseLabel = nullptr;
    Platform::Ui::Label* _phaseClock = nullptr;
    Platform::Ui::Label* _balanceLabel = nullptr;
    Platform::Ui::Label* _betline = nullptr;
    Platform::Ui::Label* _error = nullptr;
    Platform::Ui::Label* _players = nullptr;
    Platform::Ui::Label* _roundMeta = nullptr;
    Platform::Ui::Button* _repeat = nullptr;
    Platform::Ui::Element* _dice = nullptr;
    Platform::Ui::Element* _dieFit = nullptr;

    // Last: every bound callback and scheduled step ends before what it reads goes.
    Platform::Lifetime _life;
};

using SicBoScreenComponent = RoundCards::RoundTableComponent<SicBoScreen>;

} // namespace Casino::Games::SicBo
