#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/RoundPhaseTable.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "GameKit/Rounds/RoundLedger.h"
#include "Games/ColorPrediction/CpBead.h"
#include "Games/ColorPrediction/CpBet.h"
#include "Games/ColorPrediction/CpHue.h"
#include "Games/ColorPrediction/CpOutcome.h"
#include "Games/ColorPrediction/IColorPredictionFeed.h"
#include "Games/ColorPrediction/LiveColorPredictionFeed.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundPhase.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"

#include <array>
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

namespace Casino::Games::ColorPrediction {

class CpWheel;
class CpWheelSpin;

// The Colour Prediction table over its layout document: the round clock and phase, bets on the
// fifteen cells with the stake rail, the digit wheel walked to each draw on every frame, the
// player's settlement on the cells and the banner, the bead trend and each round's proof. Feed
// events, taps, a 100 ms tick and the frame step drive it. Main thread.
class ColorPredictionScreen
{
public:
    static constexpr std::string_view kSlug = LiveColorPredictionFeed::kSlug;
    static constexpr std::string_view kDocumentPath = "ColorPrediction/ColorPredictionScreen";
    static constexpr int64_t kTickMs = 100;
    static constexpr float kRatchetVolume = 0.22f;
    static constexpr float kLandVolume = 0.55f;
    static constexpr float kStakeVolume = 0.3f;
    static constexpr float kLossVolume = 0.25f;
    static constexpr float kShowerVolume = 0.55f;
    static constexpr float kSpinPitch = 1.15f;
    static constexpr float kSpinPitchFloor = 0.72f;
    static constexpr float kSpinVolume = 0.3f;
    // The loop falls over this many faces before the wheel stops.
    static constexpr float kSpinTuneFaces = 8.0f;
    static constexpr std::size_t kTrendWindow = 20;
    static constexpr std::string_view kNoTransportWarning =
        "color_prediction: no live transport \u2014 AppRoot has not built the session yet.";
    static constexpr std::string_view kNoTransportText = "Not signed in. Sign in to join the table.";
    static constexpr std::string_view kClosedText = "Bets are closed for this round.";

    // A feed made for the screen (tests); none: built over the context's clients once timings resolve.
    using FeedFactory = std::function<std::shared_ptr<IColorPredictionFeed>()>;

    // Registers the table's component for "color_prediction" with the game-layer registry (Boot, once).
    static void Install();

    explicit ColorPredictionScreen(FeedFactory feedFactory = {});
    ~ColorPredictionScreen();
    ColorPredictionScreen(const ColorPredictionScreen&) = delete;
    ColorPredictionScreen& operator=(const ColorPredictionScreen&) = delete;

    // Binds the document's elements under documentRoot, builds the board and the wheel, and starts
    // the feed once the motion timings resolve. Logs and does nothing for a null root.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // Stops the tick, the wheel and its loop; unhooks and leaves the feed, which goes.
    void Detach();
    // One frame: the wheel fitted to its band, one spin step and, while it stops, the loop retuned.
    void Frame(float seconds);

    void OpenRoundProof(int64_t roundId);
    // The refusal text of a wire error code.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);

    [[nodiscard]] Models::RoundPhase Phase() const { return _phases.Phase(); }
    [[nodiscard]] int64_t RoundId() const { return _flow.RoundId(); }
    [[nodiscard]] const std::optional<Models::Money>& Balance() const { return _flow.Balance(); }
    [[nodiscard]] const Models::Money& RoundTotal() const { return _roundTotal; }
    [[nodiscard]] Models::Money CurrentStakeOn(std::string_view key) const;
    [[nodiscard]] const std::vector<std::pair<std::string, Models::Money>>& LastRound() const
    {
        return _lastRound;
    }
    [[nodiscard]] Models::Money LastRoundTotal() const;
    [[nodiscard]] const std::vector<CpBead>& Trend() const { return _trend; }
    [[nodiscard]] bool Drawing() const { return _flow.RevealRunning(); }
    [[nodiscard]] bool HoldsSettlement() const { return _flow.HoldsSettlement(); }
    [[nodiscard]] RoundCards::StakeRail* Rail() const { return _rail.get(); }
    [[nodiscard]] RoundCards::RoundProofSheet* Proof() const { return _proof.get(); }
    [[nodiscard]] CpWheel* Wheel() const { return _wheel.get(); }
    [[nodiscard]] bool FeedStarted() const { return _feed != nullptr; }

private:
    struct Cell
    {
        CpBet Bet;
        Platform::Ui::Button* Button = nullptr;
        Platform::Ui::Label* Stake = nullptr;
        Platform::Ui::Label* Chance = nullptr;
        std::string ChanceText;
    };

    // Binding and the feed's life.
    void Bind();
    void BuildBoard();
    void BuildWheel();
    [[nodiscard]] std::array<CpHue, 10> PaletteFromBoard() const;
    void BindPhases();
    void StartFeed();
    void HookFeed(IColorPredictionFeed& feed);

    // Feed events.
    void OnRoundDrawn(const Models::RoundDrawnEvent& e);
    void OnRoundSettled(const Models::RoundSettledEvent& e);
    void OnPublicSettled(const Models::RoundSettledEvent& e);
    void OnPeerBet(const CpPeerBet& bet);
    void OnBalanceChanged(const Models::BalanceChangedEvent& push);

    // The round and the wheel.
    void ClearRound();
    void ResetFelt();
    void StartWalk();
    void LandDigit();
    void WriteDraw(const CpOutcome& outcome);
    void WriteHub(int digit, bool green, bool red, bool violet);
    void ShowDrawImmediately();
    void EndDraw();

    // Bets and settlement (ColorPredictionScreenBets.cpp).
    void OnCellPressed(const std::string& key);
    void Rebet();
    void PlaceOn(const std::string& key, const Models::Money& stake);
    void OnBetAnswered(const std::string& key, const Models::Money& stake, int64_t roundAtSend,
                       const CpBetAck& ack);
    void ShowCellTotal(Cell& cell);
    void PresentSettlement(const Models::RoundSettledEvent& e);
    void ShowWon(const std::optional<Models::Money>& paid);
    void RenderRebet();
    void RenderBetline();
    [[nodiscard]] Models::Money MinStakeNow() const;

    // Figures.
    void RenderTableStrip();
    void RenderLimits();
    void RefreshGuest();

    // Trend and proof (ColorPredictionScreenTrend.cpp).
    void PushBead(int64_t roundId, const CpOutcome& outcome);
    void RenderTrend();
    [[nodiscard]] std::shared_ptr<Platform::Ui::Button> BuildBead(const CpBead& bead);

    FeedFactory _feedFactory;
    Client::Framework::GameContext _context;
    Platform::Lifetime _life;
    // The round, countdown, figures, held settlement, error line and step times every round table
    // shares. The flow's reveal is the wheel's walk to the drawn digit.
    RoundCards::RoundTableFlow _flow;
    RoundCards::RoundPhaseTable _phases{_flow, {"cp", "BETS OPEN", "BETS CLOSED", "DRAWING", "NEXT ROUND"}};
    std::shared_ptr<IColorPredictionFeed> _feed;
    std::vector<Platform::Subscription> _feedHooks;
    std::vector<Platform::Subscription> _uiHooks;
    std::vector<Platform::Subscription> _wheelHooks;
    std::vector<Platform::Subscription> _beadHooks;

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<RoundCards::ResultBanner> _banner;
    std::unique_ptr<RoundCards::StakeRail> _rail;
    std::unique_ptr<RoundCards::RoundProofSheet> _proof;
    std::shared_ptr<CpWheel> _wheel;
    std::shared_ptr<CpWheelSpin> _spin;
    bool _wheelVirgin = true;
    bool _loopPlaying = false;
    // Counts the walks begun, so a walk's delayed stop knows whether it still leads.
    int _walk = 0;

    std::map<std::string, Cell, std::less<>> _cells;
    // The accepted stake per key this round, and the round REPEAT places again, in first-bet order.
    std::vector<std::pair<std::string, Models::Money>> _staked;
    std::vector<std::pair<std::string, Models::Money>> _lastRound;
    std::vector<CpBead> _trend;
    // The bets placed here, by round: a personal settlement is believed only for them, each once
    // (a ghost round, a ghost bet or a repeat shows nothing and moves no money).
    Rounds::RoundLedger _ledger;

    Models::Money _roundTotal;
    CpOutcome _outcome;
    int64_t _outcomeRoundId = 0;
    bool _creditsBound = false;
    int32_t _tableBetCount = 0;

    // Bound elements (any may be missing).
    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _board = nullptr;
    Platform::Ui::Element* _phaseBar = nullptr;
    Platform::Ui::Element* _wheelHost = nullptr;
    Platform::Ui::Element* _wheelBand = nullptr;
    Platform::Ui::ScrollView* _history = nullptr;
    Platform::Ui::Element* _colorGreen = nullptr;
    Platform::Ui::Element* _colorViolet = nullptr;
    Platform::Ui::Element* _colorRed = nullptr;
    Platform::Ui::Label* _phaseLabel = nullptr;
    Platform::Ui::Label* _phaseClock = nullptr;
    Platform::Ui::Label* _balanceAmount = nullptr;
    Platform::Ui::Label* _betlineError = nullptr;
    Platform::Ui::Label* _cornerStaked = nullptr;
    Platform::Ui::Label* _cornerWon = nullptr;
    Platform::Ui::Label* _wheelDigit = nullptr;
    Platform::Ui::Label* _wheelCarries = nullptr;
    Platform::Ui::Label* _tableRound = nullptr;
    Platform::Ui::Label* _tableBets = nullptr;
    Platform::Ui::Label* _stakeLimits = nullptr;
    Platform::Ui::Button* _guestCta = nullptr;
    Platform::Ui::Button* _rebet = nullptr;
    Platform::Ui::Label* _rebetLabel = nullptr;
};

// The table's component on a game layer; it steps the wheel on every frame.
using ColorPredictionScreenComponent = RoundCards::RoundTableComponent<ColorPredictionScreen>;

} // namespace Casino::Games::ColorPrediction
