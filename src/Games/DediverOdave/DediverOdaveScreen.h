#pragma once

#include "GameArt/Table/Card.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/RoundPhaseTable.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "Games/DediverOdave/CcBoard.h"
#include "Games/DediverOdave/LiveDediverOdaveFeed.h"
#include "Models/Deadline.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundPhase.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Button;
class Element;
class Label;
class ScrollView;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Games::RoundCards {
class ResultBanner;
class RoundProofSheet;
class StakeRail;
} // namespace Casino::Games::RoundCards
namespace Casino::Games::Table {
class PlayingCardElement;
}

namespace Casino::Games::DediverOdave {

class CcPitchElement;

// The Dediver Odave table: an over's phase and countdown, the bowler's run-up on the pitch while
// bets are closed, the batter's and bowler's cards turned at the draw, the delivery call, the
// player's settlement on the banner, the results road of the last 30 overs, the table pulse and
// an over's proof. The bet board with its side-bet drawer and rebet is DediverOdaveBets.cpp.
// Phases change on feed events only; a 100 ms tick moves the bar and clock. UI thread.
class DediverOdaveScreen
{
public:
    static constexpr std::string_view kSlug = LiveDediverOdaveFeed::kSlug;
    static constexpr std::string_view kDocumentPath = "DediverOdave/DediverOdaveScreen";
    static constexpr int64_t kTickMs = 100;
    static constexpr std::size_t kRoadWindow = 30;
    static constexpr float kCardVolume = 0.32f;
    static constexpr float kRunUpVolume = 0.14f;
    static constexpr float kClatterVolume = 0.45f;
    static constexpr float kStakeVolume = 0.3f;
    static constexpr float kLossVolume = 0.25f;
    static constexpr float kShowerVolume = 0.55f;
    static constexpr float kButtonVolume = 0.3f;
    static constexpr float kSeatFootY = 0.1f;
    static constexpr float kSeatBandH = 0.5f;
    static constexpr float kCardAspect = 1.4f;
    static constexpr float kCardWidthShare = 0.72f;
    static constexpr std::string_view kNoTransportWarning =
        "dediver_odave: no live transport \u2014 AppRoot has not built the session yet.";
    static constexpr std::string_view kNoTransportText = "Not signed in. Sign in to join the table.";
    static constexpr std::string_view kClosedText = "Bets are closed for this over.";

    // Tests hand the screen its feed; none: built over the context's clients once timings resolve.
    using FeedFactory = std::function<std::shared_ptr<IDediverOdaveFeed>()>;

    // Registers the table's component for "dediver_odave" with the game-layer registry (Boot, once).
    static void Install();

    explicit DediverOdaveScreen(FeedFactory feedFactory = {});
    ~DediverOdaveScreen();
    DediverOdaveScreen(const DediverOdaveScreen&) = delete;
    DediverOdaveScreen& operator=(const DediverOdaveScreen&) = delete;

    // Binds the document under documentRoot; the feed starts once the motion timings resolve.
    // context is all the screen reads outside itself.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    void Detach();

    void OpenRoundProof(int64_t roundId);
    void SetReducedMotion(bool on);
    // The refusal text of a wire error code (the message only where the server's words win).
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);

    [[nodiscard]] Models::RoundPhase Phase() const { return _phases.Phase(); }
    [[nodiscard]] int64_t RoundId() const { return _flow.RoundId(); }
    [[nodiscard]] const std::optional<Models::Money>& Balance() const { return _flow.Balance(); }
    [[nodiscard]] const Models::Money& RoundTotal() const { return _roundTotal; }
    [[nodiscard]] Models::Money CurrentStakeOn(std::string_view key) const;
    [[nodiscard]] Models::Money LastOverTotal() const;
    [[nodiscard]] const std::deque<CcBead>& Road() const { return _road; }
    [[nodiscard]] RoundCards::StakeRail* Rail() const { return _rail.get(); }
    [[nodiscard]] RoundCards::RoundProofSheet* Proof() const { return _proof.get(); }
    [[nodiscard]] CcPitchElement* Pitch() const { return _pitch; }
    [[nodiscard]] bool RevealRunning() const { return _flow.RevealRunning(); }
    [[nodiscard]] bool FeedStarted() const { return _flow.Feed() != nullptr; }

    // The road's totals ("B 2   ·   W 1   ·   = 0") and the newest run of one side (0 after a tie).
    [[nodiscard]] static std::string RoadCountsText(const std::deque<CcBead>& road);
    [[nodiscard]] static std::size_t RunOf(const std::deque<CcBead>& road);

private:
    // It hooks the feed's events to the handlers below.
    friend class RoundCards::RoundTableFlow;

    // One bet whose button the document has.
    struct Cell
    {
        CcBet Bet;
        Platform::Ui::Button* Button = nullptr;
        Platform::Ui::Label* Stake = nullptr;
        Platform::Ui::Label* Chance = nullptr;
        std::string ChanceText;

        void OnRoundOpen();
        void RestoreChance();
        void OnStakePending(const std::string& amountText);
        void OnStakeAccepted(const std::string& totalText);
        void OnStakeRefused(const std::optional<std::string>& totalText);
        void OnSettled(const Models::SettledBet& bet, const std::string& amountText);
    };

    // Round flow (DediverOdaveScreen.cpp).
    void Bind();
    void StartFeed();
    void OnRoundDrawn(const Models::RoundDrawnEvent& e);
    void OnRoundSettled(const Models::RoundSettledEvent& e);
    void OnPublicSettled(const Models::RoundSettledEvent& e);
    void OnPeerBet(const CcPeerBet& bet);
    void OnBalanceChanged(const Models::BalanceChangedEvent& push);
    // The table's own beats in the kit's phase table.
    void BindPhases();
    void ClearOver();
    void StartRunUp();
    void FlipCard(Table::PlayingCardElement* card, const CcCard& value);
    void FinishReveal();
    void EndReveal();
    void ShowVerdictOnFelt();
    void ShowCardsImmediately();
    void ResetCards();
    void LayoutSeats(float feltHeight);
    void FitCard(Platform::Ui::Element* slot, Table::PlayingCardElement* card);
    [[nodiscard]] static Table::Card ToCard(const CcCard& card);

    // Settlement, figures and road (DediverOdaveScreen.cpp).
    void HoldOrPresent(const Models::RoundSettledEvent& e);
    void PresentSettlement(const Models::RoundSettledEvent& e);
    void PushBead(int64_t roundId, const CcOutcome& outcome);
    void RenderRoad();
    void RenderPulse();
    void RefreshGuest();
    [[nodiscard]] bool HasSession() const;

    // The bet board (DediverOdaveBets.cpp).
    void BuildBoard();
    void BindTab(std::string_view tabName, std::string_view groupName);
    void ShowGroup(std::size_t index);
    void ToggleDrawer();
    void SyncDrawer();
    void OnCellPressed(const std::string& key);
    void PlaceOn(const std::string& key, const Models::Money& stake);
    void OnBetAnswered(const std::string& key, const Models::Money& stake, int64_t roundAtSend,
                       const CcBetAck& ack);
    [[nodiscard]] Models::Money MinStakeNow() const;
    void RenderLimits();
    void RememberLastOver();
    void RenderRebet();
    void Rebet();
    void RenderBetline();

    FeedFactory _feedFactory;
    Client::Framework::GameContext _context;
    Platform::Lifetime _life;
    // The round, countdown, figures, error line and step times every card table shares. A figure
    // that arrives while the cards turn is held: the money moves with the verdict.
    RoundCards::RoundTableFlow _flow;
    RoundCards::RoundPhaseTable _phases{_flow, {"cc", "BETS OPEN", "BOWLING", "RESULT", "NEXT OVER"}};

    std::deque<CcBead> _road;
    std::unique_ptr<RoundCards::RoundProofSheet> _proof;
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<RoundCards::ResultBanner> _banner;
    std::unique_ptr<RoundCards::StakeRail> _rail;
    std::vector<Platform::Subscription> _uiHooks;
    std::vector<Platform::Subscription> _beadHooks;

    std::map<std::string, Cell, std::less<>> _cells;
    // Insertion order matters for the rebet, so these are ordered lists, not maps.
    std::vector<std::pair<std::string, Models::Money>> _staked;
    std::vector<std::pair<std::string, Models::Money>> _lastOver;
    std::vector<Platform::Ui::Button*> _tabs;
    std::vector<Platform::Ui::Element*> _groups;

    Models::Money _roundTotal;
    CcOutcome _outcome;
    int64_t _outcomeRoundId = 0;
    bool _creditsBound = false;
    bool _drawerOpen = false;
    float _seatBand = -1;
    float _seatLift = -1;
    int32_t _tableBets = 0;
    std::string _lastPeer;

    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _board = nullptr;
    Platform::Ui::Element* _betboard = nullptr;
    Platform::Ui::ScrollView* _history = nullptr;
    Platform::Ui::Element* _phaseBar = nullptr;
    Platform::Ui::Label* _phaseLabel = nullptr;
    Platform::Ui::Label* _phaseClock = nullptr;
    Platform::Ui::Label* _roadCounts = nullptr;
    Platform::Ui::Label* _roadStreak = nullptr;
    Platform::Ui::Label* _pulseCount = nullptr;
    Platform::Ui::Label* _pulseLast = nullptr;
    Platform::Ui::Button* _guest = nullptr;
    Platform::Ui::Button* _rebet = nullptr;
    Platform::Ui::Label* _rebetLabel = nullptr;
    Platform::Ui::Label* _limits = nullptr;
    Platform::Ui::Element* _drawer = nullptr;
    Platform::Ui::Button* _moreBets = nullptr;
    Platform::Ui::Label* _moreBetsLabel = nullptr;
    Platform::Ui::Element* _felt = nullptr;
    Platform::Ui::Element* _feltRow = nullptr;
    Platform::Ui::Element* _seatBatter = nullptr;
    Platform::Ui::Element* _seatBowler = nullptr;
    Platform::Ui::Element* _slotBatter = nullptr;
    Platform::Ui::Element* _slotBowler = nullptr;
    CcPitchElement* _pitch = nullptr;
    Table::PlayingCardElement* _cardBatter = nullptr;
    Table::PlayingCardElement* _cardBowler = nullptr;
    Platform::Ui::Label* _noteBatter = nullptr;
    Platform::Ui::Label* _noteBowler = nullptr;
    Platform::Ui::Label* _delivery = nullptr;
    Platform::Ui::Label* _balanceLabel = nullptr;
    Platform::Ui::Label* _betline = nullptr;
    Platform::Ui::Label* _error = nullptr;
};

// The table's component on a game layer, as every card table has it.
using DediverOdaveScreenComponent = RoundCards::RoundTableComponent<DediverOdaveScreen>;

} // namespace Casino::Games::DediverOdave
