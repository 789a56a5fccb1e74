#pragma once

#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "GameKit/Framework/LatestOnly.h"
#include "GameKit/Framework/RisingTone.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/Limbo/ILimboClient.h"
#include "Games/Limbo/LimboRecords.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
class ParallaxField;
enum class HeatTier : int32_t;
} // namespace Casino::Client::Feel

namespace Casino::Games::Limbo {

class LimboClimbElement;
class LimboKeypad;
class LimboRocketElement;
class LimboShaftElement;

// The "limbo" game layer's screen: the target (steppers, presets, keypad sheet) and the stake, the
// quote's ceiling, the bet joined with its anticipation beat, then the climb from 1.00 to the draw
// with the rocket on its head, the landing with its verdict, balance, session and history, and the
// plot's target line, readout and grid. Talks to the server only through ILimboClient. Main thread.
// The selection side lives in LimboScreen.cpp, the bet, run and plot in LimboScreenRun.cpp.
class LimboScreen final : public Client::Framework::InstantTableScreen<LimboScreen, ILimboClient>
{
public:
    static constexpr std::string_view kSlug = "limbo";
    static constexpr std::string_view kRootName = "limbo-root";
    static constexpr std::string_view kLayoutPath = "Limbo/LimboScreen";

    static constexpr int32_t GridLineCount = 3;
    static constexpr float PlotEpsilon = 0.5f;
    static constexpr std::size_t HistoryLength = 12;
    static constexpr int64_t RunTickMs = 16;
    static constexpr std::array<int32_t, 4> LandSparkCount{8, 14, 24, 38};
    static constexpr float RisePitchFloor = 0.8f;
    static constexpr float RisePitchCeil = 1.6f;
    static constexpr float RiseVolumeFloor = 0.25f;
    static constexpr float RiseVolumeCeil = 0.62f;
    static constexpr float StakeTickLevel = 0.45f;
    static constexpr float CoinShimmerLevel = 0.5f;
    static constexpr std::string_view FaceMarker = "is-limbo-faced";
    // Sparks fly this many rocket half-lengths.
    static constexpr float SparkReach = 5;

    explicit LimboScreen(Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~LimboScreen() override;
    LimboScreen(const LimboScreen&) = delete;
    LimboScreen& operator=(const LimboScreen&) = delete;

    [[nodiscard]] LimboBetState State() const { return _state; }
    [[nodiscard]] const Platform::Decimal& Target() const { return _target; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] const Platform::Decimal& StakeCeiling() const { return _stakeCeiling; }
    [[nodiscard]] bool Started() const { return _started; }
    [[nodiscard]] bool Running() const { return _runTick.has_value(); }
    [[nodiscard]] double RunLengthMs() const { return _runLengthMs; }
    [[nodiscard]] int32_t SessionHands() const { return _sessionHands; }
    [[nodiscard]] const Platform::Decimal& SessionNet() const { return _sessionNet; }
    [[nodiscard]] const std::vector<LimboResult>& Past() const { return _past; }
    [[nodiscard]] const LimboClimbElement* Climb() const { return _climb.get(); }
    [[nodiscard]] const LimboRocketElement* Rocket() const { return _rocket.get(); }
    [[nodiscard]] LimboKeypad* Keypad() const { return _keypad.get(); }
    // The spark scatter's source of numbers in [0, 1); a test seeds its own.
    void SetBurstScatter(std::function<double()> scatter) { _burstScatter = std::move(scatter); }

    // The root's "reduce-motion" mark, the parallax drift and the rocket's plume (both off when
    // reduced). Hides the kit's, which marks the root only.
    void SetReducedMotion(bool on);
    [[nodiscard]] bool ReducedMotion() const { return _reducedMotion; }
    [[nodiscard]] const std::array<float, 3>& GridY() const { return _gridY; }
    [[nodiscard]] const std::array<bool, 3>& GridShown() const { return _gridShown; }

    // The run's length for a draw: SlowMs for one at most 1, CelebrateMs from 20 up; 0 without
    // motion tokens.
    [[nodiscard]] double RunLengthFor(double x) const;
    // Target entry, as the steppers, presets and keypad call it (ignored while rolling).
    void SetTarget(const Platform::Decimal& value);
    void StepTarget(int direction);
    void OpenTargetKeypad();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Flow = Client::Framework::InstantTableFlow<LimboResult>;
    friend Flow;

    // ---- selection side (LimboScreen.cpp)
    void Bind(Platform::Ui::Element& root);
    void Hook(std::string_view name, std::function<void()> action);
    void BuildScene();
    void DressControls();
    void StartTable();
    void BuildSlip();
    [[nodiscard]] std::optional<Platform::Decimal> MaxAffordableStake() const;
    void RequestQuote();
    void OnQuote(Client::Framework::LatestOnly::Ticket ticket, const LimboQuote& quote);
    void SetBalance(const std::optional<Platform::Decimal>& balance);
    void MarkPresets();
    void Render();
    void FetchPublishedPrices();
    void OpenFairness();
    void ApplyReducedMotion(bool on);

    // ---- bet, run and plot (LimboScreenRun.cpp)
    void OnAction();
    void RequestRoll();
    void BeginAnticipation();
    void ApplyResult(LimboResult result, const Platform::Decimal& staked);
    void StepRun(int64_t deltaMs);
    void PaintHead();
    void RideRocket();
    void ParkRocket();
    void StopRun();
    void LandRun();
    void BurstAtRocket(Client::Feel::HeatTier tier, bool cleared);
    void ShowVerdict(std::string_view glyph, std::string_view label, std::string_view amount,
                     std::string_view modifier);
    void HideVerdict();
    void SetStatus(std::string_view text, std::string_view modifier = {});
    void SetTargetState(bool cleared, bool missed);
    void ApplyClimbTier(Client::Feel::HeatTier tier, bool under);
    void SeedHistory(const std::vector<LimboResult>& rows);
    void PushHistory(const LimboResult& result);
    void RenderHistory();
    void RenderTrend();
    void SyncPlot();
    void OnPlotGeometry();
    void StopRiseLoop();
    void ShowError(std::string_view text);
    void ClearError();
    void ShowBusy(bool on);
    void After(int64_t ms, std::function<void()> fn);

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::vector<Platform::Subscription> _slipEvents;
    std::shared_ptr<LimboClimbElement> _climb;
    std::shared_ptr<LimboRocketElement> _rocket;
    std::shared_ptr<LimboShaftElement> _shaft;
    std::shared_ptr<Client::Feel::ParallaxField> _parallax;
    std::shared_ptr<LimboKeypad> _keypad;
    std::vector<std::shared_ptr<Platform::Ui::Element>> _gridLines;
    std::vector<std::shared_ptr<Platform::Ui::Label>> _axisLabels;
    std::vector<Platform::Subscription> _clicks;

    LimboBetState _state = LimboBetState::Idle;
    Platform::Decimal _target;
    Platform::Decimal _stake;
    std::optional<Platform::Decimal> _balance;
    Platform::Decimal _stakeCeiling{0};
    Client::Framework::LatestOnly _quotes;
    std::map<std::string, std::string, std::less<>> _published;
    std::vector<LimboResult> _past;
    bool _started = false;
    bool _reducedMotion = false;

    // The run.
    std::optional<Platform::Ui::ScheduledItem> _runTick;
    double _runElapsedMs = 0;
    double _runLengthMs = 0;
    bool _crossedThisRun = false;
    LimboResult _running;
    Platform::Decimal _runStaked{0};
    // Tuned by the climbing head, not by a span.
    Client::Framework::RisingTone _rise{
        {RisePitchFloor, RisePitchCeil, RiseVolumeFloor, RiseVolumeCeil, RunTickMs}};

    // The session.
    int32_t _sessionHands = 0;
    Platform::Decimal _sessionNet{0};

    // The plot's last laid-out size, -1 until the first layout.
    float _plotW = -1;
    float _plotH = -1;
    std::array<float, 3> _gridY{};
    std::array<bool, 3> _gridShown{};

    std::function<double()> _burstScatter;

    Client::Framework::GameContext _context;
    Platform::Lifetime _life;
    Flow _flow{_context, _life};
};

} // namespace Casino::Games::Limbo
