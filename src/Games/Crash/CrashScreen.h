#pragma once

#include "Feel/HeatTier.h"
#include "GameKit/Framework/GameContext.h"
#include "Games/Crash/CrashFeedRecords.h"
#include "Games/Crash/CrashPhase.h"
#include "Platform/Async/Event.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Host/Component.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Host {
class DocumentView;
}
namespace Platform::Ui {
class Label;
}
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
class NumberTicker;
} // namespace Casino::Client::Feel

namespace Casino::Games::Crash {

class CrashBetsPanel;
class CrashCurveElement;
class CrashPlotOverlay;
class ICrashFeed;

// The crash game's screen: follows the shared rounds of its own feed, counts down the betting
// window, runs the multiplier on a 16 ms tick from the server-anchored curve start, shows the
// crash and the history of crash points, and hosts the two bet slips and the auto cash-out sheet.
// The plot overlay and the bets panel are its collaborators. What it reaches outside itself comes in
// the game context handed at attach. Main thread only.
class CrashScreen final : public Platform::Host::Component
{
public:
    class Slip;
    class TargetSheet;

    static constexpr std::string_view kSlug = "crash";

    static constexpr int32_t MinStake = 10;
    static constexpr int32_t DefaultStake = 100;
    static constexpr int32_t StakeStep = 10;
    static constexpr int32_t QuickAdd = 100;
    static const Platform::Decimal OpeningTarget;  // 2.00
    static const Platform::Decimal TrendThreshold; // 2.00
    static constexpr std::size_t HistoryWindow = 20;
    static constexpr int32_t NudgeFrom = 5;
    static constexpr int64_t TickMs = 16;
    // The plot's and the panel's own constants live with them (CrashPlotOverlay, CrashBetsPanel).

    static constexpr float LoopBaseVolume = 0.4f;
    static constexpr float LoopPitchPerTier = 0.18f;
    static constexpr float LoopVolumePerTier = 0.1f;

    static constexpr std::string_view NoFeedError =
        "CrashScreen: no round feed (the context has no clients); the screen cannot follow rounds.";
    static constexpr std::string_view NoLayoutError =
        "CrashScreen: the screen needs its layout document (UI/Crash/CrashScreen); nothing is bound.";

    // The seams of the screen beyond its context; an empty member takes the default.
    struct Services
    {
        // The round feed; null when it cannot be made (the screen then says "NOT CONNECTED").
        // Empty: a CrashFeed over the context's Api and Socket, when it has both.
        std::function<std::shared_ptr<ICrashFeed>()> MakeFeed;
    };

    explicit CrashScreen(Client::Framework::GameContext context, Services services = {});
    ~CrashScreen() override;

    // Registers the screen for its slug with the game-layer registry (Boot calls it once); each
    // layer opened gets the application's context at that moment.
    static void Install();

    // The layout the screen binds instead of the one on its own object.
    void SetDocument(std::shared_ptr<Platform::Host::DocumentView> view);

    // --- what the other parts of the screen call
    void SetStatus(std::string_view text, std::string_view modifier);
    void SetReadout(const Platform::Decimal& multiplier, Client::Feel::HeatTier tier, bool roll);
    void SetLive(bool on);
    void ShowVerdict(std::string_view glyph, std::string_view label, std::string_view modifier);
    void HideVerdict();
    void SetBalance(const Platform::Decimal& value);
    [[nodiscard]] static std::string Describe(std::string_view code);
    [[nodiscard]] bool CanPlay() const;
    [[nodiscard]] bool HasSession() const;
    // The clients, session, demo play and gate the screen was handed; its slips and sheet read them
    // here.
    [[nodiscard]] const Client::Framework::GameContext& Context() const { return _context; }
    void OpenTargetSheet(Slip& slip);
    void RequestBet(Slip& slip);
    void RequestCashOut(Slip& slip);
    void OnAutoExitPaid(const Platform::Decimal& multiplier);
    void OnAutoExitPaid(const Platform::Decimal& multiplier, const Platform::Decimal& payout);

    // --- read-only state (tests and collaborators)
    [[nodiscard]] CrashPhase Phase() const { return _phase; }
    [[nodiscard]] const std::string& RoundId() const { return _roundId; }
    [[nodiscard]] const Platform::Decimal& LiveMultiplier() const { return _liveMultiplier; }
    [[nodiscard]] Client::Feel::HeatTier LiveTier() const { return _liveTier; }
    [[nodiscard]] const Platform::Decimal& Balance() const { return _balance; }
    [[nodiscard]] bool CreditsBound() const { return _creditsBound; }
    // The link dropped during a flight and no round event has been heard since: what the plot
    // and the slips show is where the round stood, not where it is.
    [[nodiscard]] bool Stale() const { return _stale; }
    [[nodiscard]] const std::vector<Platform::Decimal>& CrashPoints() const { return _crashPoints; }
    [[nodiscard]] Slip& SlipA() const { return *_a; }
    [[nodiscard]] Slip& SlipB() const { return *_b; }
    [[nodiscard]] TargetSheet* Sheet() const { return _targetSheet.get(); }
    [[nodiscard]] Platform::Ui::Element* Root() const { return _root.lock().get(); }
    [[nodiscard]] ICrashFeed* Feed() const { return _feedSource.get(); }
    [[nodiscard]] CrashPlotOverlay* Plot() const { return _plot.get(); }
    [[nodiscard]] CrashBetsPanel* BetsPanel() const { return _bets.get(); }
    [[nodiscard]] std::shared_ptr<const Client::Feel::MotionTokens> Motion() const { return _motion; }

    // The trend line of points (newest first) as the screen writes it; empty for no points.
    [[nodiscard]] static std::string TrendText(const std::vector<Platform::Decimal>& points);
    // "BETS CLOSE IN 4.3s" for 4321 ms left.
    [[nodiscard]] static std::string CountdownText(int64_t leftMs);
    // The loop's tuning of a heat tier.
    [[nodiscard]] static float LoopPitch(Client::Feel::HeatTier tier);
    [[nodiscard]] static float LoopVolume(Client::Feel::HeatTier tier);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind(Platform::Ui::Element& root);
    void WatchRootSize(Platform::Ui::Element& root);
    void StartFeed();
    void StopFeed();
    void Tick();
    void UpdateCountdown(int64_t now);
    void EnterRunning();
    void MarkConnected();
    void RenderContext();
    void RenderHistoryChips();
    void RenderTrend();
    void RenderRoundId();
    void RenderFairnessLine();
    void OpenFairness();
    void ClearRoundVerdict();
    void PushCrashPoint(const Platform::Decimal& m);
    void MaybeNudge(const Platform::Decimal& crashedAt, const std::string& roundId);
    void HideNudge();
    void SetCountdownLabel(std::string_view text);
    void ApplyTierToArt(Client::Feel::HeatTier tier);
    void ToggleSecondSlip();
    void SyncTargetMarker();
    [[nodiscard]] bool InPlay() const;
    void SyncGuestState();
    void RecoverOpenBets();
    void RecoverOpenBet(Slip& slip);

    void OnRoundOpened(const RoundOpen& e);
    void OnRoundLocked(const RoundLocked& e);
    void OnRoundDrawn(const RoundDrawn& e);
    void OnRoundSettled(const RoundSettled& e);
    void OnBetsReset();
    void OnBetsRestored(const BetsSnapshot& e);
    void OnPeerBetPlaced(const PeerBet& e);
    void OnPeerCashedOut(const PeerCashOut& e);
    void OnBalanceChanged(const std::string& balance);
    void ShowBalanceUnknown();
    void OnMyBetSettled(const MyBetSettlement& settlement);
    void OnRoundMissed(const std::string& roundId);
    void OnMyBetCashedOut(const MyBetSettlement& cashOut);
    void OnLinkChanged(bool up);
    void ClearStale();
    // Reads a bet the screen lost sight of and tells how it ended once it has.
    void ReadBetOutcome(const std::string& betId);

    [[nodiscard]] CrashCurveElement* Curve() const;
    [[nodiscard]] Platform::Ui::Element* Named(std::string_view name) const;
    template <typename T> [[nodiscard]] T* Find(std::string_view name) const;

    Client::Framework::GameContext _context;
    Services _services;
    std::shared_ptr<Platform::Host::DocumentView> _givenView;
    std::weak_ptr<Platform::Ui::Element> _root;
    std::weak_ptr<Platform::Ui::Element> _documentRoot;
    bool _bound = false;

    CrashPhase _phase = CrashPhase::Idle;
    std::string _roundId;
    int64_t _curveStartsAtUnixMs = 0;
    int64_t _drawsAtUnixMs = 0;
    int64_t _phaseFromUnixMs = 0;
    int64_t _phaseToUnixMs = 0;
    Platform::Decimal _liveMultiplier;
    Client::Feel::HeatTier _liveTier = Client::Feel::HeatTier::Low;
    Platform::Decimal _balance;
    // False until a figure arrives and while the last one could not be read.
    bool _balanceKnown = false;
    bool _creditsBound = false;
    bool _connected = false;
    std::vector<Platform::Decimal> _crashPoints;
    std::string _seedHash;
    std::string _revealedSeed;
    int32_t _chainId = 0;
    int32_t _chainIndex = 0;
    bool _nudged = false;
    int32_t _curveTicks = 0;
    bool _warnedNoCurve = false;
    int64_t _lastCountdownTenths = -1;
    bool _stale = false;

    std::shared_ptr<ICrashFeed> _feedSource;
    std::vector<Platform::Subscription> _feedHandlers;
    std::optional<Platform::Ui::ScheduledItem> _tick;
    Platform::Ui::CallbackId _geometryCallback = 0;

    std::unique_ptr<Slip> _a;
    std::unique_ptr<Slip> _b;
    std::unique_ptr<TargetSheet> _targetSheet;
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Client::Feel::NumberTicker> _multTicker;
    std::unique_ptr<CrashPlotOverlay> _plot;
    std::unique_ptr<CrashBetsPanel> _bets;
    std::vector<Platform::Subscription> _wiring;

    // Elements bound once; weak so a layout torn down first leaves the screen inert.
    std::weak_ptr<Platform::Ui::Element> _mult;
    std::weak_ptr<Platform::Ui::Label> _multValue;
    std::weak_ptr<Platform::Ui::Label> _status;
    std::weak_ptr<Platform::Ui::Element> _livePip;
    std::weak_ptr<Platform::Ui::Element> _verdict;
    std::weak_ptr<Platform::Ui::Label> _verdictGlyph;
    std::weak_ptr<Platform::Ui::Label> _verdictLabel;
    std::weak_ptr<Platform::Ui::Element> _countdownBar;
    std::weak_ptr<Platform::Ui::Label> _countdownLabel;
    std::weak_ptr<Platform::Ui::Element> _history;
    std::weak_ptr<Platform::Ui::Element> _historyChips;
    std::weak_ptr<Platform::Ui::Label> _trend;
    std::weak_ptr<Platform::Ui::Label> _roundIdLabel;
    std::weak_ptr<Platform::Ui::Element> _fairnessLine;
    std::weak_ptr<Platform::Ui::Label> _fairnessLabel;
    std::weak_ptr<Platform::Ui::Element> _nudge;
    std::weak_ptr<Platform::Ui::Label> _nudgeLabel;
    std::weak_ptr<Platform::Ui::Label> _balanceAmount;
};

} // namespace Casino::Games::Crash
