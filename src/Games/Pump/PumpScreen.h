#pragma once

#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Framework/BeatReplyJoin.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/HistoryRefresh.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "GameKit/Framework/OpenBetResume.h"
#include "Games/Pump/IPumpClient.h"
#include "Games/Pump/PumpArtPhase.h"
#include "Games/Pump/PumpRecords.h"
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
#include <type_traits>
#include <vector>

namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Client::Framework {
class StakeSlip;
}

namespace Casino::Games::Pump {

class PumpBalloonElement;
class PumpLadderElement;

// The "pump" game layer's screen: difficulty chips and the stake slip, one bet per balloon, a pump
// per step (the balloon strains on a beat joined with the server's answer), the burst, the cash-out
// (also the server's at the top of the ladder), the resume of an open bet, and the readouts, stats
// panel, trend rail and social rail. Talks to the server only through IPumpClient. Main thread.
// The lifecycle, stake and bet live in PumpScreen.cpp, the pump, burst, cash-out and balloon in
// PumpScreenPlay.cpp, the readouts, chips, panel, rails and probes in PumpScreenReadouts.cpp.
class PumpScreen final : public Client::Framework::InstantTableScreen<PumpScreen, IPumpClient>
{
public:
    static constexpr std::string_view kSlug = "pump";
    static constexpr std::string_view kRootName = "pm-root";
    static constexpr std::string_view kLayoutPath = "Pump/PumpScreen";

    static const Platform::Decimal MinStake;     // 10
    static const Platform::Decimal DefaultStake; // 100
    static const Platform::Decimal StakeStep;    // 10
    static const Platform::Decimal QuickAdd;     // 100
    static constexpr int32_t TrendLength = 12;
    static constexpr int32_t SocialLength = 6;
    static constexpr int32_t TrendShown = 4;
    static constexpr float StakeTickVolume = 0.45f;
    static constexpr float PumpTickVolume = 0.3f;
    static constexpr float CoinVolume = 0.55f;
    static constexpr float BurstVolume = 0.9f;
    static constexpr std::array<std::string_view, 5> PhaseClasses{"is-idle", "is-open", "is-pumping",
                                                                  "is-won", "is-lost"};
    // The frame animation's tick.
    static constexpr int64_t AnimTickMs = 16;

    // The context comes from the attach point; a screen built without one runs offline.
    explicit PumpScreen(Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~PumpScreen() override;
    PumpScreen(const PumpScreen&) = delete;
    PumpScreen& operator=(const PumpScreen&) = delete;

    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
    // A panel fits when its height or the floor is not positive, or when the floor fits in the
    // table without the panel's height while it is tight.
    [[nodiscard]] static bool ContextFitsIn(float floor, float table, float panel, bool tight);

    [[nodiscard]] bool Started() const { return _started; }

    // ---- read-only state and what the screen shows (PumpScreenReadouts.cpp)
    [[nodiscard]] PumpBetState State() const { return _state; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] const Platform::Decimal& Balance() const { return _balance; }
    [[nodiscard]] bool Busy() const { return _busy; }
    [[nodiscard]] const std::string& Difficulty() const { return _difficulty; }
    // The text of a label under the root; empty when it is missing.
    [[nodiscard]] std::string ProbeText(std::string_view name) const;
    [[nodiscard]] bool ProbeHas(std::string_view name, std::string_view cls) const;
    [[nodiscard]] bool ProbeEnabled(std::string_view name) const;
    [[nodiscard]] int32_t ProbeChipCount() const;
    [[nodiscard]] int32_t ProbeChipsUnhushed() const;
    // The first of PhaseClasses the root carries, else empty.
    [[nodiscard]] std::string_view ProbePhaseClass() const;
    [[nodiscard]] bool ProbeBalloonMounted() const;
    [[nodiscard]] bool ProbeLadderMounted() const;
    [[nodiscard]] bool ProbeVerdictInFrame() const;
    [[nodiscard]] bool ProbeLadderInFrame() const;
    [[nodiscard]] bool ProbeHasBurstWash() const;
    [[nodiscard]] PumpArtPhase ProbeBalloonPhase() const;
    [[nodiscard]] float ProbeBalloonFill() const;
    [[nodiscard]] float ProbeBalloonStrain() const;
    [[nodiscard]] float ProbeBalloonBurst() const;
    [[nodiscard]] int32_t ProbeLadderSlots() const;
    [[nodiscard]] int32_t ProbeLadderBurstAt() const;
    [[nodiscard]] bool ProbeLadderDisclosed() const;
    [[nodiscard]] bool ProbeLadderEmpty() const;

    // ---- entry points without the server (tests and captures); each ends in the live flow's paths
    void ProbeBuild(Platform::Ui::Element* root);
    void ProbeOpen(const std::string& betId, const std::string& stake, const std::vector<std::string>& ladder,
                   int32_t maxPumps, int32_t winCap, int32_t step, const std::string& multiplier);
    void ProbePumped(const std::string& betId, int32_t pumps, const std::string& multiplier,
                     const std::string& nextMultiplier);
    void ProbePumpedCarryingABoard(const std::string& betId, int32_t pumps, const std::string& multiplier,
                                   const std::string& nextMultiplier, std::vector<bool> board);
    void ProbeBurst(const std::string& betId, int32_t burstAt, std::vector<bool> board);
    void ProbeCashed(const std::string& betId, int32_t pumps, const std::string& multiplier,
                     const std::string& payout, bool forced, std::vector<bool> board);
    void ProbeBetClosed() { OpenBetClosed(); }
    void ProbePickDifficulty(const std::string& key) { SetDifficulty(key); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // ---- lifecycle, stake and bet (PumpScreen.cpp)
    void Bind();
    void MountArt();
    void StartScreen();
    void OnAppResumed();
    void RefreshBalance();
    // None is unknown (demo credits before their session opens): a dash, not zero.
    void SetBalance(const std::optional<Platform::Decimal>& balance);
    [[nodiscard]] std::optional<Platform::Decimal> ShownBalance() const
    {
        return _balanceUnknown ? std::nullopt : std::optional<Platform::Decimal>(_balance);
    }
    void SetStake(Platform::Decimal value);
    void SetDifficulty(const std::string& key);
    void RequestBet();
    void Opened(const PumpBetPlaced& placed);
    void Resume(const PumpBetPlaced& placed);
    void OpenBetClosed();
    void CheckOpen();
    void ShowError(const std::string& text);
    void ClearError();
    void SetStatus(std::string_view text, std::string_view modifier = {});

    // ---- pump, burst, cash-out and the balloon (PumpScreenPlay.cpp)
    void RequestPump();
    void ApplyStep(const PumpStepResult& step);
    void RecheckIfGone(const PumpStepResult& step);
    void Burst(const PumpStepResult& step);
    void RequestCashOut();
    void Cashed(const PumpStepResult& step, bool forced);
    void AfterSettle();
    void ShowVerdict(std::string_view glyph, std::string_view label, std::string_view value,
                     std::string_view modifier);
    void HideVerdict();
    void Disclose(const std::optional<std::vector<bool>>& board, bool terminal);
    void ShowMultiplier(const Platform::Decimal& multiplier);
    void ShowNoRung();
    void ApplyHeat(Client::Feel::HeatTier tier);
    void PaintBalloon();
    void PaintRungs();
    void AdoptLadder(const std::vector<std::string>& ladder);
    void ClearRungs();
    void ResetBalloon();
    void SetBalloonPhase(PumpArtPhase phase);
    void Animate(float durationMs, std::function<void(float)> apply, std::function<void()> done = nullptr);
    void StopAnimation();
    void StartRisingLoop();
    void FlashClass(std::string_view name, std::string_view cls, float ms);
    [[nodiscard]] bool Owns(const PumpStepResult& step) const;
    [[nodiscard]] Platform::Decimal CashOutValue() const;
    [[nodiscard]] int32_t LadderLength() const;

    // ---- readouts, chips, stats panel and rails (PumpScreenReadouts.cpp)
    void Render();
    void HoldDockHeight();
    void ApplyPhaseClass(bool open);
    void PaintLastClimb();
    void BuildDifficulties();
    void ToggleContext();
    void SetContextToggleFace();
    void OnTableGeometry();
    void RequestTrends();
    void RequestSocial();
    void ShowTrends(const std::vector<PumpPastBet>& past);
    void ShowSocial(const std::vector<PumpSocialWin>& wins);

    // ---- helpers
    // Runs fn after ms (at least 1) on the root's scheduler while the screen is still enabled.
    void After(int64_t ms, std::function<void()> fn);
    template <typename... A>
    [[nodiscard]] std::function<void(A...)> Guard(std::type_identity_t<std::function<void(A...)>> fn) const;

    bool _started = false;
    // The practice credits are bound to the balance for this opening of the layer.
    bool _creditsBound = false;
    std::string _lastText;
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    PumpBetState _state = PumpBetState::Idle;
    std::string _difficulty = "easy";
    std::string _betId;
    Platform::Decimal _stake;
    Platform::Decimal _balance;
    bool _balanceUnknown = false;
    int32_t _pumps = 0;
    int32_t _top = 0;
    int32_t _maxPumps = 0;
    int32_t _nMax = 0;
    bool _busy = false;
    std::string _nextMultiplier;
    std::vector<std::string> _rungLadder;
    std::vector<double> _rungPlot;
    Platform::Decimal _openStake;
    Platform::Decimal _rung;
    std::optional<Platform::Ui::ScheduledItem> _anim;
    float _animElapsed = 0;
    float _contextHeight = 0;
    bool _statusIsSticky = false;

    std::shared_ptr<PumpBalloonElement> _balloon;
    std::shared_ptr<PumpLadderElement> _ladderArt;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::vector<Platform::Subscription> _subscriptions;
    Client::Framework::GameContext _context;
    // Ended when the screen is disabled: every timer and reply is bound to it.
    Platform::Lifetime _life;
    // The pump's beat and its answer, applied once both are in.
    Client::Framework::BeatReplyJoin<PumpStepResult> _pumpJoin;
    Client::Framework::OpenBetResume<PumpBetPlaced> _resume{_life};
    Client::Framework::HistoryRefresh<PumpPastBet> _trends{_life};
};

template <typename... A>
std::function<void(A...)> PumpScreen::Guard(std::type_identity_t<std::function<void(A...)>> fn) const
{
    return _life.Bind([fn = std::move(fn)](A... args) { fn(std::forward<A>(args)...); });
}

} // namespace Casino::Games::Pump
