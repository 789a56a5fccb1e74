#pragma once

#include "Feel/Sound/GameSound.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/GameToasts.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "GameKit/Rounds/PhaseCountdown.h"
#include "GameKit/Rounds/RoundClock.h"
#include "Games/SpinWheel/ISpinWheelFeed.h"
#include "Games/SpinWheel/SpinRings.h"
#include "Models/RoundPhase.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"

#include <array>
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
} // namespace Platform::Ui
namespace Casino::Net {
class ApiClient;
class SocketClient;
} // namespace Casino::Net
namespace Casino::Models {
struct RoundBetEvent;
struct RoundSettledEvent;
} // namespace Casino::Models
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Games::Wheels {
class WheelElement;
class WheelSpin;
} // namespace Casino::Games::Wheels

namespace Casino::Games::SpinWheel {

// The Spin Wheel table over "SpinWheel/SpinWheelScreen": the three-ring wheel, a rail of ring
// buttons, the stake and the bet slip, the round's clock and bet count; on a draw the wheel lands
// and each ring's tier is read out, the hub shows the position and the selected ring's multiplier,
// the history rail keeps the last 20 positions, and the player's result lands on the rings, the
// stamp, the balance and a toast. Driven by the feed's events, taps, a 100 ms tick and timers on
// the root's scheduler. UI thread.
class SpinWheelScreen
{
public:
    static constexpr std::string_view kSlug = "spin_wheel";
    static constexpr std::string_view kDocumentPath = "SpinWheel/SpinWheelScreen";
    static constexpr std::string_view kRootName = "spin-root";

    static constexpr int kMinStake = 10;
    static constexpr int kDefaultStake = 100;
    static constexpr int kStakeStep = 10;
    static constexpr int kLandingBeats = 3;
    static constexpr float kSettleWobbleDeg = 2.4f;
    static constexpr float kBackswingDeg = 9.0f;
    static constexpr float kStakeTickVolume = 0.55f;
    static constexpr float kPawlVolume = 0.22f;
    static constexpr float kLandingVolume = 0.7f;
    static constexpr float kSpinBedVolume = 0.16f;
    static constexpr float kSpinBedPitch = 1.0f;
    static constexpr float kLandingBedPitch = 0.78f;
    static constexpr float kCoinVolume = 0.6f;
    static constexpr float kLossVolume = 0.3f;
    static constexpr std::size_t kHistoryLength = 20;
    static constexpr float kWheelBleed = 1.18f;
    static constexpr float kHubPosRatio = 0.15f;
    static constexpr float kFitEpsilon = 0.5f;
    static constexpr int kMixBuckets = 10;
    static constexpr int kRestingExample = 12;
    static constexpr int64_t kTickMs = 100;

    static constexpr std::array<std::string_view, SpinRings::kInkLevels> RingTierClasses{
        "spin__ring--blank", "spin__ring--under", "spin__ring--small", "spin__ring--good", "spin__ring--big"};
    static constexpr std::array<std::string_view, SpinRings::kInkLevels> HistoryClasses{
        "spin__history-item--blank", "spin__history-item--under", "spin__history-item--small",
        "spin__history-item--good", "spin__history-item--big"};

    static constexpr std::string_view kNoTransportWarning =
        "spin_wheel: no live transport \u2014 AppRoot has not built the session yet.";
    static constexpr std::string_view kNoFeedText = "The round feed is not attached yet.";
    static constexpr std::string_view kEmptyHistoryNote =
        "Spins fill this rail as you watch. Nothing here predicts a position.";

    // A feed made for the screen (tests); none: a live one over the context's clients.
    using FeedFactory = std::function<std::shared_ptr<ISpinWheelFeed>()>;

    // Registers the table's component for "spin_wheel" with the game-layer registry (Boot, once).
    static void Install();

    explicit SpinWheelScreen(FeedFactory feedFactory = {});
    ~SpinWheelScreen();
    SpinWheelScreen(const SpinWheelScreen&) = delete;
    SpinWheelScreen& operator=(const SpinWheelScreen&) = delete;

    // Adopts a feed now: the current one lets go, the new one is hooked and subscribed.
    void Attach(std::shared_ptr<ISpinWheelFeed> feed);
    // With both, the current feed lets go for a live one over them (wired by the next start), and
    // the table hears that socket's public bets.
    void UseLiveTransport(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);
    // Binds the document under documentRoot and begins once the motion timings resolve. Logs and
    // does nothing for a null root.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // Stops the tick, the wheel and the loop; unhooks and unsubscribes the feed. Answers and
    // timers that come later change nothing.
    void Detach();

    // A full landing and reveal of a position 0 to 49 outside any round.
    void PreviewLandOn(int position);

    // The tier multiplier a drawn outcome gives a ring: the published price of its key, else the
    // key's tier, else (no key) the multiplier printed on the wheel.
    [[nodiscard]] static Platform::Decimal
    TierMultiplier(const SpinOutcome& outcome, int ring,
                   const std::map<std::string, Platform::Decimal>& prices);
    // The stake rule: at least the minimum, then at most the cap when there is one (0: none).
    [[nodiscard]] static Platform::Decimal RuleStake(const Platform::Decimal& value,
                                                     const Platform::Decimal& cap);
    // The ink levels of a ring's mix bar: the rim's levels sorted, read at even steps.
    [[nodiscard]] static std::array<int, kMixBuckets> MixOf(int ring);

    [[nodiscard]] Models::RoundPhase Phase() const { return _countdown.Phase(); }
    [[nodiscard]] int64_t RoundId() const { return _roundId; }
    [[nodiscard]] int SelectedRing() const { return _selectedRing; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] const Platform::Decimal& StakedOn(int ring) const;
    [[nodiscard]] const std::deque<SpinOutcome>& History() const { return _history20; }
    [[nodiscard]] bool Landed() const { return _landed; }
    [[nodiscard]] bool HoldsResult() const { return _heldResult.has_value(); }
    [[nodiscard]] bool Busy() const { return _busy; }
    [[nodiscard]] bool Wired() const { return _wired; }
    // Whether the table follows a feed (its handlers attached and subscribed).
    [[nodiscard]] bool FeedStarted() const { return _wired; }
    [[nodiscard]] Wheels::WheelElement* Wheel() const { return _wheel.get(); }
    [[nodiscard]] Wheels::WheelSpin* Spin() const { return _spin.get(); }
    [[nodiscard]] Platform::Ui::Element* ScreenRoot() const { return _root; }

private:
    // Start and the round flow (SpinWheelScreen.cpp).
    void Bind();
    void BuildWheel();
    void BuildRingRail();
    void WireControls();
    void Dress();
    void Begin();
    void ResolveFeed();
    void HearPublicEvents(std::shared_ptr<Net::SocketClient> socket);
    void Wire();
    void Unwire();
    void FitWheel();
    void SelectRing(int ring);
    void Tick();
    void SetPhase(Models::RoundPhase phase);
    void OnOpened(const Rounds::RoundOpened& e);
    void OnLocked(const Rounds::RoundLocked& e);
    void OnSettled(const Rounds::RoundSettled& e);
    void OnBalanceMoved(const Rounds::BalanceChanged& e);
    void OnPublicBet(const Models::RoundBetEvent& e);
    void OnPublicSettled(const Models::RoundSettledEvent& e);
    void ApplyStake(const Platform::Decimal& value);
    void PlaceBet();
    void OnAck(int64_t roundAtSend, const Rounds::BetAck& ack);
    void RenderRingStake(int ring);
    void RenderBetButton();
    void SetBalance(const Platform::Decimal& value, bool credited);
    void FetchPrices();
    void ClearRound();
    void RenderRoundMeta();
    void Play(Client::Feel::GameSound sound, float volume) const;

    // The reveal and results (SpinWheelScreenReveal.cpp).
    void OnDrawn(const SpinOutcome& outcome);
    void Reveal(const SpinOutcome& outcome, uint64_t generation);
    void HubStep(const SpinOutcome& outcome, const Platform::Decimal& selected);
    void WriteRingResult(int ring, const Platform::Decimal& multiplier);
    void TogglePanel();
    void RenderPanelToggle();
    void PushHistory(const SpinOutcome& outcome);
    void RenderHistory();
    void RenderHub(std::string_view title, int position, bool example);
    void OnMyResult(const Rounds::MyRoundResult& result);
    void Present(const Rounds::MyRoundResult& result);
    void ShowLastOrExample();
    void ShowRestingExample();
    void ClearExampleMarks();
    void ClearStamp();
    void LightLandedPocket();

    FeedFactory _feedFactory;
    Client::Framework::GameContext _context;
    RoundCards::RoundTableFlow _flow;
    Rounds::PhaseCountdown _countdown;
    Rounds::RoundClock _clock;
    Client::Framework::GameToasts _toasts;
    std::shared_ptr<Client::Feel::MotionTokens> _beats;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::shared_ptr<Wheels::WheelElement> _wheel;
    std::unique_ptr<Wheels::WheelSpin> _spin;
    std::shared_ptr<ISpinWheelFeed> _feed;
    std::shared_ptr<Net::SocketClient> _socket;
    bool _wired = false;
    bool _begun = false;
    std::vector<Platform::Subscription> _feedHooks;
    std::vector<Platform::Subscription> _socketHooks;
    std::vector<Platform::Subscription> _uiHooks;

    std::array<Platform::Ui::Button*, SpinRings::kRingCount> _ringButtons{};
    std::array<Platform::Ui::Label*, SpinRings::kRingCount> _ringStakes{};
    std::array<Platform::Ui::Label*, SpinRings::kRingCount> _ringResults{};
    std::array<Platform::Ui::Label*, SpinRings::kRingCount> _ringPrices{};
    std::map<std::string, Platform::Decimal> _tierPrices;
    std::array<Platform::Decimal, SpinRings::kRingCount> _staked{};
    std::deque<SpinOutcome> _history20;

    int _selectedRing = 0;
    Platform::Decimal _stake{kDefaultStake};
    Platform::Decimal _maxStake;
    bool _busy = false;
    int32_t _betCount = 0;
    int64_t _roundId = 0;
    int64_t _openRoundId = 0;
    bool _landed = false;
    std::optional<Rounds::MyRoundResult> _heldResult;
    bool _creditsBound = false;
    int _lastPosition = -1;
    // Moved on by every lock and every new round: a reveal step that finds it moved is of a round
    // no longer shown and does nothing.
    uint64_t _revealGeneration = 0;

    // Bound elements (all but the document's required ones may be missing).
    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _wheelFrame = nullptr;
    Platform::Ui::Element* _wheelStack = nullptr;
    Platform::Ui::Element* _pointer = nullptr;
    Platform::Ui::Element* _ringBoard = nullptr;
    Platform::Ui::Element* _historyRail = nullptr;
    Platform::Ui::Element* _toastHost = nullptr;
    Platform::Ui::Element* _countdownBar = nullptr;
    Platform::Ui::Element* _hubMult = nullptr;
    Platform::Ui::Element* _slip = nullptr;
    Platform::Ui::Element* _strip = nullptr;
    Platform::Ui::Element* _panel = nullptr;
    Platform::Ui::Element* _hub = nullptr;
    Platform::Ui::Element* _hubDisc = nullptr;
    Platform::Ui::Label* _balance = nullptr;
    Platform::Ui::Label* _hubCaption = nullptr;
    Platform::Ui::Label* _hubNote = nullptr;
    Platform::Ui::Label* _hubMultValue = nullptr;
    Platform::Ui::Label* _hubCap = nullptr;
    Platform::Ui::Label* _hubPos = nullptr;
    Platform::Ui::Label* _hubOf = nullptr;
    Platform::Ui::Label* _stampAmount = nullptr;
    Platform::Ui::Label* _stakeAmount = nullptr;
    Platform::Ui::Label* _countdownLabel = nullptr;
    Platform::Ui::Label* _actionLabel = nullptr;
    Platform::Ui::Label* _actionValue = nullptr;
    Platform::Ui::Label* _slipError = nullptr;
    Platform::Ui::Label* _roundMeta = nullptr;
    Platform::Ui::Label* _historyNote = nullptr;
    Platform::Ui::Label* _toggleLabel = nullptr;
    Platform::Ui::Button* _action = nullptr;
    Platform::Ui::Button* _toggle = nullptr;

    // Last: every bound callback and scheduled step ends before what it reads goes.
    Platform::Lifetime _life;
};

using SpinWheelScreenComponent = RoundCards::RoundTableComponent<SpinWheelScreen>;

} // namespace Casino::Games::SpinWheel
