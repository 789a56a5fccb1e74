#pragma once

#include "GameArt/Table/DiceArt.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/RisingTone.h"
#include "GameKit/RoundCards/RoundPhaseTable.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "Games/SevenUpDown/LiveSevenUpDownFeed.h"
#include "Games/SevenUpDown/SudBoard.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundPhase.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <cmath>
#include <cstdint>
#include <functional>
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
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Games::RoundCards {
class ResultBanner;
class StakeRail;
} // namespace Casino::Games::RoundCards

namespace Casino::Games::SevenUpDown {

using SudDieFaceElement = Table::DieFaceElement;
using SudTableCabinetElement = Table::DiceCabinetElement;

// One finished roll on the history rail.
struct RollRecord
{
    int32_t Total = 0;
    int32_t First = 0;
    int32_t Second = 0;
    // The round shown when the roll finished.
    int64_t RoundId = 0;
};

// The side of each die in the dice row: half the row's width less one gap, no taller than the
// row, then held to smallest ... largest (largest is smallest when it is not above 0). None when
// the row has no size or the smallest side is not above 0.
[[nodiscard]] std::optional<float> SudDieSide(float width, float height, float gap, float smallest,
                                              float largest);

// The Seven Up Down table over its layout document: the round's phase and countdown, stakes on
// the 23 cells with the rail, REBET and the drawers, the two dice rolled when the round is drawn
// with the total's readout and the last five rolls, and the player's settlement on the banner once
// the dice have landed. Driven by feed events, taps and a 100 ms tick. Holds no payout table. UI
// thread.
class SevenUpDownScreen
{
public:
    static constexpr std::string_view kSlug = LiveSevenUpDownFeed::kSlug;
    static constexpr std::string_view kDocumentPath = "SevenUpDown/SevenUpDownScreen";
    static constexpr int64_t kTickMs = 100;
    static constexpr float kChipLevel = 0.4f;
    static constexpr float kBustLevel = 0.45f;
    static constexpr float kDieKnockLevel = 0.55f;
    static constexpr int kHistoryDepth = 5;
    static constexpr int kPoses = 4;
    static constexpr Client::Framework::RisingTone::Range kRattle{0.72f, 1.22f, 0.18f, 0.46f, 40};
    static constexpr std::string_view kNoTransportWarning =
        "seven_up_down: no live transport \u2014 AppRoot has not built the session yet.";
    static constexpr std::string_view kNoTransportText = "Not signed in. Sign in to join the table.";
    static constexpr std::string_view kClosedText = "Bets are closed for this round.";
    static constexpr std::string_view kDoubleSuffix = "  \u00b7  DOUBLE";

    // A feed made for the screen (tests); none: built over the context's clients once timings resolve.
    using FeedFactory = std::function<std::shared_ptr<ISevenUpDownFeed>()>;

    // Registers the table's component for "seven_up_down" with the game-layer registry (Boot, once).
    static void Install();

    explicit SevenUpDownScreen(FeedFactory feedFactory = {});
    ~SevenUpDownScreen();
    SevenUpDownScreen(const SevenUpDownScreen&) = delete;
    SevenUpDownScreen& operator=(const SevenUpDownScreen&) = delete;

    // Binds the document's elements under documentRoot and starts the feed once the motion
    // timings resolve. Logs and does nothing for a null root.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // Stops the clock, the dice and the rattle; lets the feed and its room go.
    void Detach();

    // The refusal text of a wire error code.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
    [[nodiscard]] static int32_t WaysFor(std::string_view key) { return SudBoard::WaysFor(key); }

    [[nodiscard]] Models::RoundPhase Phase() const { return _phases.Phase(); }
    [[nodiscard]] int64_t RoundId() const { return _flow.RoundId(); }
    [[nodiscard]] const std::optional<Models::Money>& Balance() const { return _flow.Balance(); }
    [[nodiscard]] const Models::Money& RoundTotal() const { return _roundTotal; }
    [[nodiscard]] Models::Money MinStakeNow() const;
    [[nodiscard]] Models::Money CurrentStakeOn(std::string_view key) const;
    [[nodiscard]] const Models::Money& LastRoundTotal() const { return _lastRoundTotal; }
    [[nodiscard]] bool Rolling() const { return _flow.RevealRunning(); }
    [[nodiscard]] const std::vector<RollRecord>& Recent() const { return _recent; }
    [[nodiscard]] RoundCards::StakeRail* Rail() const { return _rail.get(); }
    [[nodiscard]] Platform::Ui::Element* ScreenRoot() const { return _root; }
    [[nodiscard]] bool FeedStarted() const { return _flow.Feed() != nullptr; }
    [[nodiscard]] float DieSide() const { return _dieSide; }

private:
    friend class RoundCards::RoundTableFlow;

    struct Cell
    {
        SudBet Bet;
        Platform::Ui::Button* Button = nullptr;
        Platform::Ui::Label* StakeLabel = nullptr;
    };

    // One die on its body element: its face, the tumble and the landing.
    class Die
    {
    public:
        explicit Die(Platform::Ui::Element* body);
        ~Die();
        Die(const Die&) = delete;
        Die& operator=(const Die&) = delete;

        [[nodiscard]] int32_t Face() const;
        void SetFace(int32_t face);
        void SetSide(float side);
        // Tumbles from phase: a face and a pose every cadence ms.
        void StartRoll(int64_t cadenceMs, int32_t phase);
        void StopRoll();
        void Pose(int32_t step);
        void Land(int32_t face, int64_t holdMs, const RoundCards::RoundTableFlow& flow);
        void SetDouble(bool on);
        void GoStale();
        void Wake();

    private:
        Platform::Ui::Element* _body = nullptr;
        SudDieFaceElement* _face = nullptr;
        std::optional<Platform::Ui::ScheduledItem> _tick;
        int32_t _step = 0;
        // Advanced by every landing, so a landing's later un-bump finds it moved on.
        int32_t _landings = 0;
    };

    // Binding.
    void Bind();
    void BuildBoard();
    void BindPhases();
    void StartFeed();
    void SizeWaysBars();
    void WriteGlyphs();

    // Feed events.
    void OnRoundOpened(const Models::RoundOpenEvent& e);
    void OnRoundLocked(const Models::RoundLockedEvent& e);
    void OnRoundDrawn(const Models::RoundDrawnEvent& e);
    void OnRoundSettled(const Models::RoundSettledEvent& e);
    void OnPublicSettled(const Models::RoundSettledEvent& e);
    void OnPeerBet(const SudPeerBet& bet);
    void OnBalanceChanged(const Models::BalanceChangedEvent& push);
    void ClearRound();

    // Bets.
    void OnCellPressed(const std::string& key);
    bool PlaceOn(const std::string& key, const Models::Money& stake);
    void OnBetAnswered(const std::string& key, const Models::Money& stake, int64_t openingAtSend,
                       const SudBetAck& ack);
    void ShowCellTotal(Cell& cell);
    void OnRebet();
    void RenderBetline();
    void RenderRebet();
    void RenderMyBets();
    void RenderSocial();
    void ToggleMyBets();
    void ToggleDoubles();

    // Settlement.
    void AdoptSettlement(const Models::RoundSettledEvent& e);
    void PresentSettlement(const Models::RoundSettledEvent& e);

    // The roll (SevenUpDownRoll.cpp).
    void BindStage();
    void FitDice();
    void StartTumble();
    void LandDice(int32_t epoch);
    void FinishRoll();
    void WriteTotal();
    void ResetFelt();
    void ShowRollAtOnce();
    void PushHistory();
    void OnFairChip();
    void StopDice();

    FeedFactory _feedFactory;
    Client::Framework::GameContext _context;
    Platform::Lifetime _life;
    RoundCards::RoundTableFlow _flow;
    RoundCards::RoundPhaseTable _phases{_flow, {"sud", "BETS OPEN", "SHAKING", "ROLLING", "NEXT ROUND"}};

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<RoundCards::ResultBanner> _banner;
    std::unique_ptr<RoundCards::StakeRail> _rail;
    std::vector<Platform::Subscription> _uiHooks;

    std::map<std::string, Cell, std::less<>> _cells;
    std::map<std::string, Models::Money, std::less<>> _staked;
    Models::Money _roundTotal;
    SudOutcome _outcome;
    bool _creditsBound = false;
    int32_t _betCount = 0;
    bool _myBetsOpen = false;
    // Counts the rounds opened (and reset): an answer to a bet sent under another count belongs to
    // a round no longer shown, whatever ids the two carry (an opening may name none).
    int64_t _openings = 0;
    // The round whose settlement is on the screen now, if any: a second one for it is dropped.
    std::optional<int64_t> _presentedRound;
    std::vector<std::pair<std::string, Models::Money>> _lastRoundBets;
    Models::Money _lastRoundTotal;

    // The roll.
    std::unique_ptr<Die> _dieA;
    std::unique_ptr<Die> _dieB;
    float _dieSide = std::nanf("");
    int32_t _rollEpoch = 0;
    std::vector<RollRecord> _recent;
    Client::Framework::RisingTone _rattle{kRattle};

    // Bound elements (any may be missing).
    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _board = nullptr;
    Platform::Ui::Element* _phaseBar = nullptr;
    Platform::Ui::Label* _phaseLabel = nullptr;
    Platform::Ui::Label* _phaseClock = nullptr;
    Platform::Ui::Label* _roundLabel = nullptr;
    Platform::Ui::Label* _balanceLabel = nullptr;
    Platform::Ui::Button* _betlineTotal = nullptr;
    Platform::Ui::Label* _betlineLabel = nullptr;
    Platform::Ui::Label* _error = nullptr;
    Platform::Ui::Element* _myBets = nullptr;
    Platform::Ui::Button* _rebet = nullptr;
    Platform::Ui::Label* _rebetLabel = nullptr;
    Platform::Ui::Element* _doubles = nullptr;
    Platform::Ui::Button* _doublesToggle = nullptr;
    Platform::Ui::Label* _social = nullptr;
    Platform::Ui::Element* _felt = nullptr;
    Platform::Ui::Element* _dice = nullptr;
    Platform::Ui::Element* _dieFit = nullptr;
    Platform::Ui::Element* _total = nullptr;
    Platform::Ui::Label* _totalValue = nullptr;
    Platform::Ui::Label* _totalVerdict = nullptr;
    Platform::Ui::Element* _historyRail = nullptr;
    Platform::Ui::Button* _fairChip = nullptr;
};

// The table's component on a game layer, as every shared-round table has it.
using SevenUpDownScreenComponent = RoundCards::RoundTableComponent<SevenUpDownScreen>;

} // namespace Casino::Games::SevenUpDown
