#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/GameToasts.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "GameKit/Rounds/PhaseCountdown.h"
#include "GameKit/Rounds/RoundClock.h"
#include "GameKit/Rounds/TablePulse.h"
#include "Games/AnimalRoulette/AnimalWheel.h"
#include "Games/AnimalRoulette/IAnimalRouletteFeed.h"
#include "Models/RoundPhase.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"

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
class Button;
class Element;
class Label;
class ScrollView;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Games::Wheels {
class WheelElement;
class WheelSpin;
} // namespace Casino::Games::Wheels

namespace Casino::Games::AnimalRoulette {

// The Animal Roulette screen over "AnimalRoulette/AnimalRouletteScreen": three group buttons and
// twelve animal tiles taking bets while a round is open, the stake within the round's limits, the
// countdown, the balance, published prices and the other players' bets; the wheel spun while
// locked and landed on the drawn segment, the hub, the trends and the player's verdict. Feed
// events, taps and a 100 ms tick drive it. Main thread.
class AnimalRouletteScreen
{
public:
    static constexpr std::string_view kSlug = "animal_roulette";
    static constexpr std::string_view kDocumentPath = "AnimalRoulette/AnimalRouletteScreen";
    static constexpr std::string_view kNoTransportWarning =
        "animal_roulette: no live transport \u2014 AppRoot has not built the session yet.";

    // Boards and bets.
    static constexpr int64_t kTickMs = 100;
    static const Platform::Decimal DefaultMinStake; // 10
    static const Platform::Decimal DefaultStake;    // 100
    static const Platform::Decimal StakeStep;       // 10
    static const Platform::Decimal QuickAdd;        // 100
    static constexpr float ClosingFraction = 0.25f;
    static constexpr float StakeTickVolume = 0.55f;
    static constexpr std::size_t AnimalsPerRow = 6;
    static constexpr float FitEpsilon = 0.5f;
    static constexpr float TileNameFloor = 0.72f;

    // The reveal.
    static constexpr std::size_t HistoryLength = 12;
    static constexpr int RestingExample = 5;
    static constexpr float LandingBeats = 4.0f;
    static constexpr float SettleWobbleDeg = 2.4f;
    static constexpr float BackswingDeg = 9.0f;
    static constexpr float PawlVolume = 0.22f;
    static constexpr float LandingVolume = 0.7f;
    static constexpr float SpinBedVolume = 0.16f;
    static constexpr float SpinBedPitch = 1.0f;
    static constexpr float LandingBedPitch = 0.78f;
    static constexpr float HubArtRatio = 0.42f;
    static constexpr float CoinVolume = 0.6f;
    static constexpr float LossVolume = 0.3f;
    static constexpr float AnimalBandInner = 0.52f;
    static constexpr float AnimalBandOuter = 0.86f;
    static constexpr float GroupBandInner = 0.88f;
    static constexpr float GroupBandOuter = 1.0f;

    // A feed made for the screen (tests); none: a live feed over the context's clients.
    using FeedFactory = std::function<std::shared_ptr<IAnimalRouletteFeed>()>;

    // Registers the screen's component for "animal_roulette" with the game-layer registry (Boot, once).
    static void Install();

    explicit AnimalRouletteScreen(FeedFactory feedFactory = {});
    ~AnimalRouletteScreen();
    AnimalRouletteScreen(const AnimalRouletteScreen&) = delete;
    AnimalRouletteScreen& operator=(const AnimalRouletteScreen&) = delete;

    // Binds the document under documentRoot, builds the wheel and the boards, and begins once the
    // motion timings resolve. Logs and stays inert for a null root.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // Stops the tick, the spin and the loop; unwires and drops the feed. What the boards show stays.
    void Detach();
    // Takes feed in place of the current one and wires it at once.
    void AttachFeed(std::shared_ptr<IAnimalRouletteFeed> feed);
    // With both clients, drops the current feed for a live one over them, wired when the screen
    // begins (or at once when it has begun).
    void UseLiveTransport(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);
    // Plays a landing on ring position 0-59 without a round.
    void PreviewLandOn(int position);

    // The refusal text of a bet's error code.
    [[nodiscard]] static std::string_view ErrorText(std::string_view code);

    [[nodiscard]] Models::RoundPhase Phase() const { return _phase; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] const Platform::Decimal& MinStake() const { return _minStake; }
    [[nodiscard]] const Platform::Decimal& MaxStake() const { return _maxStake; }
    [[nodiscard]] Platform::Decimal StakedOn(std::string_view key) const;
    [[nodiscard]] bool Busy() const { return _busy; }
    [[nodiscard]] int64_t OpenRoundId() const { return _openRoundId; }
    [[nodiscard]] int64_t LastSettledRound() const { return _lastSettledRound; }
    [[nodiscard]] const std::vector<int32_t>& Recent() const { return _recent; }
    [[nodiscard]] int LastPosition() const { return _lastPosition; }
    [[nodiscard]] const Rounds::TablePulse& Pulse() const { return _pulse; }
    [[nodiscard]] Wheels::WheelElement* Wheel() const { return _wheel.get(); }
    [[nodiscard]] Wheels::WheelSpin* Spin() const { return _spin.get(); }
    [[nodiscard]] bool FeedWired() const { return _wired; }
    [[nodiscard]] bool FeedStarted() const { return _feed != nullptr; }

private:
    // Boards and bets (AnimalRouletteScreen.cpp).
    void Bind();
    void Begin();
    void WireFeed();
    void UnwireFeed();
    void BuildBoards();
    void FitTileNames();
    void FitTopbarGutter();
    void DressControls();
    void FetchPrices();
    void SetStake(Platform::Decimal value);
    void PlaceOn(const std::string& key);
    void OnBetAnswered(const std::string& key, int64_t roundAtSend, const Rounds::BetAck& ack);
    void RenderStake(const std::string& key);
    void RenderTotal();
    void SetBalance(const Platform::Decimal& balance, bool credited);
    void OnRoundOpened(const Rounds::RoundOpened& e);
    void OnRoundLocked(const Rounds::RoundLocked& e);
    void OnRoundSettled(const Rounds::RoundSettled& e);
    void OnBalanceMoved(const Rounds::BalanceChanged& e);
    void SetPhase(Models::RoundPhase phase);
    void TickClock();
    void RenderPeers();
    void RenderGuest();
    void RenderDockPrompt();
    void ToggleContext();
    void RenderToggleLabel();
    void ClearRound();

    // The reveal (AnimalRouletteScreenReveal.cpp).
    void BuildWheel();
    void TuneSpin();
    void FitHubArt();
    void SpinForLock();
    void OnDrawn(const AnimalOutcome& outcome);
    void ShowLanding(int32_t animal, int32_t group);
    void PaintStampArt(int32_t animal, int32_t group);
    void ClearStampArt();
    void ClearStamp();
    void PushTrend(int32_t animal);
    void RenderTrends();
    void ShowLastResult();
    void RecallHub();
    void ShowRestingExample();
    void OnMyResult(const Rounds::MyRoundResult& result);
    void ShowVerdict(bool won, const Platform::Decimal& paid, const Platform::Decimal& staked,
                     const Platform::Decimal& best);
    void OpenRoundProof();
    [[nodiscard]] bool SpinBusy() const;

    FeedFactory _feedFactory;
    Client::Framework::GameContext _context;
    // The motion timings, the celebration ladder's layers, the deferred steps bound to the screen.
    RoundCards::RoundTableFlow _flow;
    Rounds::PhaseCountdown _countdown;
    Rounds::TablePulse _pulse{"animal__peer"};
    Client::Framework::GameToasts _toasts;
    Rounds::RoundClock _clock;
    std::shared_ptr<IAnimalRouletteFeed> _feed;
    bool _wired = false;
    bool _begun = false;
    std::vector<Platform::Subscription> _feedHooks;
    std::vector<Platform::Subscription> _uiHooks;

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::shared_ptr<Wheels::WheelElement> _wheel;
    std::shared_ptr<Wheels::WheelSpin> _spin;

    std::map<std::string, Platform::Ui::Button*, std::less<>> _buttons;
    std::map<std::string, Platform::Ui::Label*, std::less<>> _stakeLabels;
    std::map<std::string, Platform::Ui::Label*, std::less<>> _priceLabels;
    std::map<std::string, Platform::Decimal, std::less<>> _staked;
    std::vector<Platform::Ui::Label*> _tileNames;
    float _tileNameFont = 0;

    Models::RoundPhase _phase = Models::RoundPhase::Unknown;
    Platform::Decimal _stake;
    Platform::Decimal _minStake;
    Platform::Decimal _maxStake;
    bool _busy = false;
    int64_t _openRoundId = 0;
    int64_t _lastSettledRound = 0;
    bool _isGuest = false;
    std::vector<int32_t> _recent;
    int _lastPosition = -1;
    int32_t _lastAnimal = -1;

    // Bound elements (those the layout must give are checked at attach; the rest may be missing).
    Platform::Ui::Element* _documentRoot = nullptr;
    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _wheelFrame = nullptr;
    Platform::Ui::Element* _wheelStack = nullptr;
    Platform::Ui::Element* _pointer = nullptr;
    Platform::Ui::Element* _groupBoard = nullptr;
    Platform::Ui::Element* _animalBoard = nullptr;
    Platform::Ui::Element* _verdict = nullptr;
    Platform::Ui::Element* _countdownBar = nullptr;
    Platform::Ui::Element* _hubDisc = nullptr;
    Platform::Ui::Element* _hubMult = nullptr;
    Platform::Ui::Element* _pulseRail = nullptr;
    Platform::Ui::ScrollView* _history = nullptr;
    Platform::Ui::Element* _stamp = nullptr;
    Platform::Ui::Element* _contextPanel = nullptr;
    Platform::Ui::Element* _stage = nullptr;
    Platform::Ui::Element* _topbar = nullptr;
    Platform::Ui::Button* _guestCta = nullptr;
    Platform::Ui::Button* _contextToggle = nullptr;
    Platform::Ui::Label* _balanceAmount = nullptr;
    Platform::Ui::Label* _stakeAmount = nullptr;
    Platform::Ui::Label* _countdownLabel = nullptr;
    Platform::Ui::Label* _countdownClock = nullptr;
    Platform::Ui::Label* _pulseCount = nullptr;
    Platform::Ui::Label* _boardTotal = nullptr;
    Platform::Ui::Label* _guestLabel = nullptr;
    Platform::Ui::Label* _toggleLabel = nullptr;
    Platform::Ui::Label* _dockPrompt = nullptr;
    Platform::Ui::Label* _stampArt = nullptr;
    Platform::Ui::Label* _hubCaption = nullptr;
    Platform::Ui::Label* _hubValue = nullptr;
    Platform::Ui::Label* _hubGroup = nullptr;
    Platform::Ui::Label* _hubMultValue = nullptr;
    Platform::Ui::Label* _verdictGlyph = nullptr;
    Platform::Ui::Label* _verdictLabel = nullptr;
    Platform::Ui::Label* _verdictDetail = nullptr;
    std::array<Platform::Ui::Label*, AnimalWheel::kGroupCount> _tally{};

    // Last, so deferred steps, answers and hooks end before anything they read goes.
    Platform::Lifetime _life;
};

using AnimalRouletteScreenComponent = RoundCards::RoundTableComponent<AnimalRouletteScreen>;

} // namespace Casino::Games::AnimalRoulette
