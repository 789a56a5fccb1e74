#pragma once

#include "Feel/HeatTier.h"
#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/BeatReplyJoin.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/HistoryRefresh.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "GameKit/Framework/OpenBetResume.h"
#include "Games/RickshawRun/IRickshawClient.h"
#include "Games/RickshawRun/RickshawDifficulties.h"
#include "Games/RickshawRun/RickshawRecords.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel

namespace Casino::Games::RickshawRun {

class RickshawRoadArt;

// The "rickshaw_run" game layer's screen: the stake slip with the difficulty chips, one run per
// bet, each crossing joined with its beat, the hit, the cash-out, the far kerb's forced win, runs
// the server closed or voided, the open run found again, the odds and survival lines, the runs
// rail and trend, the wins line, the engine loop and the error texts; and the road track over the
// painted road (lane markers, minimap, the lane kinds the painter is handed). Talks to the server
// only through IRickshawClient. Main thread. Lifecycle, stake and rendering live in
// RickshawRunScreen.cpp, the road track in RickshawRunScreenTrack.cpp, the run itself in
// RickshawRunScreenPlay.cpp, the difficulties, rail, trend, texts and probes in
// RickshawRunScreenPanels.cpp.
class RickshawRunScreen final
    : public Client::Framework::InstantTableScreen<RickshawRunScreen, IRickshawClient>
{
public:
    static constexpr std::string_view kSlug = "rickshaw_run";
    static constexpr std::string_view kRootName = "rr-root";
    static constexpr std::string_view kLayoutPath = "RickshawRun/RickshawRunScreen";

    static const Platform::Decimal FallbackMinStake; // 10
    static const Platform::Decimal DefaultStake;     // 100
    static const Platform::Decimal StakeStep;        // 10
    static const Platform::Decimal QuickAdd;         // 100
    static constexpr int32_t RailCapacity = 10;
    static constexpr float LineBox = 1.35f;
    static constexpr int32_t TrendDepth = 40;
    static constexpr float EngineIdlePitch = 0.88f, EngineIdleVolume = 0.20f;
    static constexpr float EngineTopPitch = 1.30f, EngineTopVolume = 0.34f;
    static constexpr float EngineRevPitch = 1.55f, EngineRevVolume = 0.46f;
    static constexpr float HornVolume = 0.55f;
    static constexpr float ControlVolume = 0.22f;
    static constexpr float ClearedFloor = 0.20f, ClearedCeil = 0.55f;
    static constexpr float WreckVolume = 1.0f;
    static constexpr float TakenVolume = 0.90f;
    static constexpr float CoinVolume = 0.70f;
    static constexpr std::string_view GlossBound = "is-rr-glossed";

    // The context comes from the attach point; a screen built without one runs offline.
    explicit RickshawRunScreen(
        Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~RickshawRunScreen() override;
    RickshawRunScreen(const RickshawRunScreen&) = delete;
    RickshawRunScreen& operator=(const RickshawRunScreen&) = delete;

    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
    // The last number of a text (its digits, commas and points), commas dropped; none without a digit.
    [[nodiscard]] static std::optional<Platform::Decimal> TryLastNumber(std::string_view text);
    // "1 in n" runs survive n lanes, as "#,##0"; none when the chance is out of reach.
    [[nodiscard]] static std::optional<std::string> OneIn(const RickshawDifficultyInfo& info, int32_t lanes);
    [[nodiscard]] static std::string SurvivalLine(const RickshawDifficultyInfo& info);
    [[nodiscard]] static std::string OddsLine(const RickshawDifficultyInfo& info);

    [[nodiscard]] bool Started() const { return _started; }
    [[nodiscard]] RickshawBetState State() const { return _state; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] const std::string& Difficulty() const { return _difficulty; }
    // None until a read (or the practice credits) answers.
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] bool Busy() const { return _busy; }
    [[nodiscard]] const std::vector<RickshawRunEntry>& Runs() const { return _runs; }

    // ---- the probes: the screen from given values, without a server (RickshawRunScreenPanels.cpp)
    void ProbeBuild(Platform::Ui::Element* root);
    void ProbeAdoptOpenBet(const std::string& difficulty, int32_t maxLanes, int32_t nMax, int32_t lanes,
                           const std::vector<std::string>& ladder, const std::string& stake);
    void ProbeSurvive(int32_t lanes, const std::string& multiplier);
    void ProbeHit(int32_t hitAt, const std::vector<bool>& board);
    void ProbeCashOut(int32_t lanes, const std::string& multiplier, const std::string& payout,
                      const std::vector<bool>& board, bool forced);
    void ProbeSelectDifficulty(const std::string& difficulty) { SetDifficulty(difficulty); }
    void ProbeLayOutRoad(float width, float height);
    [[nodiscard]] std::optional<std::string> ProbeRungText(int32_t lane) const;
    [[nodiscard]] RickshawRoadArt* ProbeRoadArt() const { return _roadArt.get(); }
    [[nodiscard]] int32_t ProbeLaneCount() const;
    [[nodiscard]] std::string ProbeStatusText() const { return TextOf("status"); }
    [[nodiscard]] std::string ProbeMultText() const { return TextOf("mult-value"); }
    [[nodiscard]] std::string ProbeLanesText() const { return TextOf("lanes"); }
    [[nodiscard]] std::string ProbeNextText() const { return TextOf("next-rung"); }
    [[nodiscard]] std::string ProbeCashPreview() const { return TextOf("cash-preview"); }
    [[nodiscard]] std::string ProbeVerdictMoney() const { return TextOf("verdict-money"); }
    [[nodiscard]] std::string ProbeVerdictLabel() const { return TextOf("verdict-label"); }
    [[nodiscard]] std::string ProbeDisclosure() const { return TextOf("disclosure"); }
    [[nodiscard]] std::string ProbeMechanic() const { return TextOf("mechanic"); }
    [[nodiscard]] std::string ProbeCeiling() const { return TextOf("ceiling"); }
    [[nodiscard]] std::string ProbeLockedLine() const { return TextOf("locked"); }
    [[nodiscard]] bool ProbeContextAway() const { return HasClassOn("context", "is-away"); }
    [[nodiscard]] bool ProbePickLocked() const { return HasClassOn("pick", "is-locked"); }
    [[nodiscard]] bool ProbeIsDead() const { return RootHas("is-dead"); }
    [[nodiscard]] bool ProbeIsWon() const { return RootHas("is-won"); }
    [[nodiscard]] bool ProbeIsIdle() const { return RootHas("is-idle"); }
    [[nodiscard]] bool ProbeIsOpen() const { return RootHas("is-open"); }
    [[nodiscard]] bool ProbeSlipHidden() const { return HasClassOn("slip", "is-hidden"); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // ---- lifecycle, stake, rendering (RickshawRunScreen.cpp)
    void Bind();
    void Hook(std::string_view name, std::function<void()> action);
    void Gloss(Platform::Ui::Element* host, std::string_view variant = {});
    void StartScreen();
    void OnAppResumed();
    void OnRealtimeRestored();
    void ReloadBankroll();
    void SetStake(Platform::Decimal value);
    void StakeToMax();
    [[nodiscard]] Platform::Decimal MaxStakeHere() const;
    void AdoptBounds(const std::string& min, const std::string& max);
    void NoteRefusedStake(const std::string& code, const std::optional<std::string>& message);
    void Render();
    void ShowSheet(bool shown);
    void SetStatus(std::string_view text, std::string_view modifier = {});
    void ShowVerdict(std::string_view glyph, std::string_view label, std::string_view money,
                     std::string_view modifier);
    void HideVerdict();
    void SetBalance(const std::optional<Platform::Decimal>& balance);
    void LearnBalance(const std::string& wire);
    void ShowMultiplier(const Platform::Decimal& value);
    void ShowError(const std::string& text);
    void ClearError();
    void SetReducedMotion(bool on);
    [[nodiscard]] const RickshawDifficultyInfo& Info() const
    {
        return RickshawDifficulties::Find(_difficulty);
    }
    [[nodiscard]] bool Open() const { return _state == RickshawBetState::Open; }
    [[nodiscard]] std::string Amount(const Platform::Decimal& value) const;

    // ---- the run (RickshawRunScreenPlay.cpp)
    void RequestBet();
    void AdoptOpenBet(const RickshawBetPlaced& placed);
    void RequestAdvance();
    void ApplyStep(const RickshawStepResult& result);
    void HitByTraffic(const RickshawStepResult& result);
    void Cashed(const RickshawStepResult& result, bool forced);
    void RequestCashOut();
    void OnBetClosed(const RickshawClosedBet& closed);
    void RecheckIfGone(const RickshawStepResult& result);
    void Disclose(const std::optional<std::vector<bool>>& board);
    void PushRun(RickshawRunEntry entry);
    [[nodiscard]] std::optional<Platform::Decimal> RungOf(int32_t k) const;
    [[nodiscard]] float Progress() const;
    void EngineStart();
    void EngineLevel();
    void EngineStrain();
    void EngineStop();
    void ClearedSound();
    void WinSounds(Client::Feel::HeatTier tier);

    // ---- the road track (RickshawRunScreenTrack.cpp)
    void BuildRoad(int32_t lanes);
    void EnsureRoadArt();
    void EnsureStepProbes();
    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> StepProbe(std::string_view variant);
    [[nodiscard]] static float StepSize(const Platform::Ui::Element* probe);
    void SyncRoadGeometry();
    void HoldRoad(bool open);
    void LayOutLaneMarkers();
    void BuildMinimap(int32_t lanes);
    void PaintMinimap();
    void MoveRick(int32_t lane, bool snap);
    void SyncRoadArt();
    void AdoptLadder(const std::vector<std::string>& ladder, int32_t maxLanes, int32_t nMax);
    void MarkCrossed(int32_t lanes);
    void ClearRoadStates();
    void MarkDoomed(const std::vector<bool>& board);

    // ---- difficulties, rail, trend, wins (RickshawRunScreenPanels.cpp)
    void BuildDifficulties();
    void SetDifficulty(const std::string& key);
    void AdoptRuns(const std::vector<RickshawRunEntry>& rows);
    void BuildRail();
    void BuildTrend();
    void AdoptWins(const std::vector<RickshawFeedRow>& rows);

    // ---- helpers
    void After(int64_t ms, std::function<void()> fn);
    template <typename... A>
    [[nodiscard]] std::function<void(A...)> Guard(std::type_identity_t<std::function<void(A...)>> fn) const;
    [[nodiscard]] std::string TextOf(std::string_view name) const;
    [[nodiscard]] bool HasClassOn(std::string_view name, std::string_view cls) const;
    [[nodiscard]] bool RootHas(std::string_view cls) const;

    bool _started = false;
    RickshawBetState _state = RickshawBetState::Idle;
    std::string _betId;
    std::string _difficulty{"easy"};
    Platform::Decimal _stake;
    // None until a read answers: an unknown balance caps and refuses nothing.
    std::optional<Platform::Decimal> _balance;
    Platform::Decimal _minStake;
    Platform::Decimal _maxStake;
    std::map<std::string, Platform::Decimal, std::less<>> _serverCeiling;
    std::vector<RickshawRunEntry> _runs;
    int32_t _lanesCrossed = 0;
    int32_t _maxLanes = 0;
    int32_t _nMax = 0;
    int32_t _top = 0;
    int32_t _hitLane = 0;
    bool _busy = false;
    bool _crossing = false;
    bool _sheet = false;
    // The road art's height kept from the run that ended, 0 when it follows the road.
    float _heldRoadHeight = 0.0f;
    float _heldRoadWidth = 0.0f;
    bool _roadWasOpen = false;
    std::vector<std::string> _serverLadder;

    // The road track's elements (RickshawRunScreenTrack.cpp).
    std::vector<std::shared_ptr<Platform::Ui::Element>> _lanes;
    std::vector<std::shared_ptr<Platform::Ui::Element>> _segments;
    std::vector<bool> _doomed;
    std::shared_ptr<Platform::Ui::Element> _stepNear, _stepMid, _stepFar;
    std::shared_ptr<RickshawRoadArt> _roadArt;

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    std::vector<Platform::Subscription> _subscriptions;
    Client::Framework::GameContext _context;
    // Ended when the screen is disabled: every timer, reply and painter callback is bound to it.
    Platform::Lifetime _life;
    Client::Framework::BeatReplyJoin<RickshawStepResult> _advance;
    Client::Framework::OpenBetResume<RickshawBetPlaced> _resume{_life};
    Client::Framework::HistoryRefresh<RickshawRunEntry> _historyRead{_life};
};

template <typename... A>
std::function<void(A...)> RickshawRunScreen::Guard(std::type_identity_t<std::function<void(A...)>> fn) const
{
    return _life.Bind([fn = std::move(fn)](A... args) { fn(std::forward<A>(args)...); });
}

} // namespace Casino::Games::RickshawRun
