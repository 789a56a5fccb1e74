#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/GameToasts.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "GameKit/Rounds/PhaseCountdown.h"
#include "GameKit/Rounds/RoundClock.h"
#include "GameKit/Rounds/TablePulse.h"
#include "Games/CarRoulette/CarWheel.h"
#include "Games/CarRoulette/ICarRouletteFeed.h"
#include "Games/CarRoulette/LiveCarRouletteFeed.h"
#include "Models/RoundPhase.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"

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

namespace Casino::Games::CarRoulette {

// The Car Roulette table over its layout document: the 48-segment wheel, the board of eight car
// tiles with their odds and published pays, the stake, bets on the open round, the table's pulse
// and peers, the landing on the drawn segment with the hub stamp, the player's verdict and the
// trend history. Feed events, taps and a 100 ms tick drive it. Main thread.
class CarRouletteScreen
{
public:
    static constexpr std::string_view kSlug = LiveCarRouletteFeed::kSlug;
    static constexpr std::string_view kDocumentPath = "CarRoulette/CarRouletteScreen";
    static constexpr int64_t kTickMs = 100;

    static constexpr int kDefaultMinStake = 10;
    static constexpr int kDefaultStake = 100;
    static constexpr int kStakeStep = 10;
    static constexpr std::size_t kHistoryLength = 12;
    static constexpr std::size_t kMiniTrendLength = 5;
    static constexpr int kRestingExample = 8;
    static constexpr float kClosingFraction = 0.25f;
    static constexpr float kLandingBeats = 4;
    static constexpr float kSettleWobbleDeg = 2.4f;
    static constexpr float kBackswingDeg = 9;
    static constexpr float kHubArtRatio = 0.22f;
    static constexpr float kFitEpsilon = 0.5f;
    static constexpr float kTileNameFloor = 0.72f;
    static constexpr float kStakeFontFloor = 0.6f;
    static constexpr float kStakeTickVolume = 0.55f;
    static constexpr float kPawlVolume = 0.22f;
    static constexpr float kLandingVolume = 0.7f;
    static constexpr float kSpinBedVolume = 0.16f;
    static constexpr float kSpinBedPitch = 1;
    static constexpr float kLandingBedPitch = 0.78f;
    static constexpr float kCoinVolume = 0.6f;
    static constexpr float kLossVolume = 0.3f;
    static constexpr float kWheelInnerRatio = 0.56f;

    static constexpr std::string_view kNoTransportWarning =
        "car_roulette: no live transport \u2014 AppRoot has not built the session yet.";

    // A feed made for the screen (tests); none: a live feed over the context's clients.
    using FeedFactory = std::function<std::shared_ptr<ICarRouletteFeed>()>;

    // Registers the table's component for "car_roulette" with the game-layer registry (Boot, once).
    static void Install();

    explicit CarRouletteScreen(FeedFactory feedFactory = {});
    ~CarRouletteScreen();
    CarRouletteScreen(const CarRouletteScreen&) = delete;
    CarRouletteScreen& operator=(const CarRouletteScreen&) = delete;

    // Binds the document's elements under documentRoot, builds the wheel and the board, and
    // begins once the motion timings resolve. Logs and stays inert for a null root.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // The screen stops: the tick, the spin and its loop; the feed is unhooked and left. Nothing
    // that was under way (an answer, a demo settlement, a timer) reaches the screen afterwards.
    void Detach();
    // Detaches the current feed and takes this one, wired at once.
    void Attach(std::shared_ptr<ICarRouletteFeed> feed);
    // A live feed over these clients, wired when the screen begins.
    void UseLiveTransport(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);
    // A rehearsal of a landing on position, without a round.
    void PreviewLandOn(int position);

    // The refusal text of a wire error code.
    [[nodiscard]] static std::string_view ContractErrorCopy(std::string_view code);
    // Up to three classes by count (ties: the lower class index), as "HB 5  ·  SD 3".
    [[nodiscard]] static std::string TrendCounts(const std::deque<int>& recent);

    [[nodiscard]] Models::RoundPhase Phase() const { return _phase; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] const Platform::Decimal& MinStake() const { return _minStake; }
    [[nodiscard]] const Platform::Decimal& MaxStake() const { return _maxStake; }
    [[nodiscard]] const Platform::Decimal& StakedOn(int classIndex) const;
    [[nodiscard]] Platform::Decimal BoardTotal() const;
    [[nodiscard]] bool Busy() const { return _busy; }
    [[nodiscard]] int64_t LastSettledRound() const { return _lastSettledRound; }
    [[nodiscard]] const std::deque<int>& Recent() const { return _recent; }
    [[nodiscard]] int LastPosition() const { return _lastPosition; }
    [[nodiscard]] const Rounds::TablePulse& Pulse() const { return _pulse; }
    [[nodiscard]] Wheels::WheelSpin* Spin() const { return _spin.get(); }
    [[nodiscard]] Wheels::WheelElement* Wheel() const { return _wheel.get(); }
    [[nodiscard]] bool Wired() const { return _wired; }
    // Whether the screen follows a feed (the frame harnesses' word for it).
    [[nodiscard]] bool FeedStarted() const { return _wired; }
    [[nodiscard]] bool DemoBankroll() const;

private:
    // Start and the feed's life (CarRouletteScreen.cpp).
    void Bind();
    void BuildBoard();
    void DressControls();
    void Begin();
    void WireFeed();
    void DetachFeed();
    void Tick();
    void Later(float ms, std::function<void()> fn);

    // Betting side (CarRouletteScreenBets.cpp).
    void SetPhase(Models::RoundPhase phase);
    void OnOpened(const Rounds::RoundOpened& e);
    void SetStake(const Platform::Decimal& value);
    void RenderStake();
    void FitStake();
    void FitTileNames();
    void PressTile(int classIndex);
    void OnAck(int classIndex, int64_t roundAtSend, const Rounds::BetAck& ack);
    void RenderTileStake(int classIndex);
    void RenderBoardTotal();
    void SetBalanceFigure(const Platform::Decimal& value, bool credited);
    void OnBalanceMoved(const Rounds::BalanceChanged& e);
    void OnPeerBet(const CarPeerBet& bet);
    void OnTableSnapshot(const CarTableSnapshot& snapshot);
    void RenderPulse();
    void RenderGuest();
    void Toast(std::string_view title, std::string_view body, std::string_view modifier);
    void ApplyPrices(const std::map<std::string, std::string, std::less<>>& prices);

    // Reveal and results (CarRouletteScreenReveal.cpp).
    void BuildWheel();
    void FitWheel();
    void OnLocked(const Rounds::RoundLocked& e);
    void OnDrawn(const CarOutcome& outcome);
    void ShowLanding(int classIndex);
    void OnSettled(const Rounds::RoundSettled& e);
    void OnMyResult(const Rounds::MyRoundResult& result);
    void ShowVerdict(bool won, const Platform::Decimal& payout, const Platform::Decimal& staked,
                     const Platform::Decimal& multiplier);
    void ClearRound();
    void ClearStamp();
    void PaintStamp(int classIndex);
    void ShowLastResult();
    void RestPrevious();
    void ShowRestingExample();
    void PushHistory(int classIndex);
    void RenderTrends();
    void RenderToggle();
    void ToggleTrends();
    void OpenRoundProof();

    FeedFactory _feedFactory;
    Client::Framework::GameContext _context;
    std::shared_ptr<ICarRouletteFeed> _feed;
    bool _wired = false;
    bool _begun = false;
    std::vector<Platform::Subscription> _feedHooks;
    std::vector<Platform::Subscription> _uiHooks;

    Platform::Decimal _stake{kDefaultStake};
    Platform::Decimal _minStake{kDefaultMinStake};
    Platform::Decimal _maxStake{0};
    std::array<Platform::Decimal, CarWheel::kClassCount> _staked{};
    Models::RoundPhase _phase = Models::RoundPhase::Unknown;
    bool _busy = false;
    int64_t _openRoundId = 0;
    int64_t _lastSettledRound = 0;
    std::deque<int> _recent;
    int _lastPosition = -1;
    int _lastClass = -1;
    bool _creditsBound = false;

    Rounds::RoundClock _clock;
    Rounds::PhaseCountdown _countdown;
    Rounds::TablePulse _pulse{"car__peer"};
    Client::Framework::GameToasts _toasts;
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::shared_ptr<Wheels::WheelElement> _wheel;
    std::unique_ptr<Wheels::WheelSpin> _spin;
    std::optional<Platform::Ui::ScheduledItem> _tick;

    // Bound elements (only those the Part says must exist are taken for granted).
    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _documentRoot = nullptr;
    Platform::Ui::Element* _board = nullptr;
    Platform::Ui::Element* _stage = nullptr;
    Platform::Ui::Element* _wheelFrame = nullptr;
    Platform::Ui::Element* _wheelStack = nullptr;
    Platform::Ui::Element* _pointer = nullptr;
    Platform::Ui::Element* _hubDisc = nullptr;
    Platform::Ui::Element* _stamp = nullptr;
    Platform::Ui::Label* _stampArt = nullptr;
    Platform::Ui::Label* _hubCaption = nullptr;
    Platform::Ui::Label* _hubValue = nullptr;
    Platform::Ui::Element* _hubMult = nullptr;
    Platform::Ui::Label* _hubMultValue = nullptr;
    Platform::Ui::Element* _verdict = nullptr;
    Platform::Ui::Label* _verdictGlyph = nullptr;
    Platform::Ui::Label* _verdictLabel = nullptr;
    Platform::Ui::Label* _verdictDetail = nullptr;
    Platform::Ui::ScrollView* _history = nullptr;
    Platform::Ui::Element* _historyMini = nullptr;
    Platform::Ui::Label* _trendsCounts = nullptr;
    Platform::Ui::Element* _context_ = nullptr;
    Platform::Ui::Button* _contextToggle = nullptr;
    Platform::Ui::Label* _contextToggleLabel = nullptr;
    Platform::Ui::Label* _boardStakeTotal = nullptr;
    Platform::Ui::Label* _boardStakeCaption = nullptr;
    Platform::Ui::Label* _stakeAmount = nullptr;
    Platform::Ui::Label* _balanceAmount = nullptr;
    Platform::Ui::Button* _guestCta = nullptr;

    struct Tile
    {
        Platform::Ui::Button* Button = nullptr;
        Platform::Ui::Label* Stake = nullptr;
        Platform::Ui::Label* Pay = nullptr;
        Platform::Ui::Label* Odds = nullptr;
        Platform::Ui::Label* Name = nullptr;
    };
    std::vector<Tile> _tiles;
    // The designed font sizes, 0 until first measured.
    float _tileNameFont = 0;
    float _stakeFont = 0;
    // Last, so nothing handed out outlives what it reads.
    Platform::Lifetime _life;
};

// The table's component on a game layer.
using CarRouletteScreenComponent = RoundCards::RoundTableComponent<CarRouletteScreen>;

} // namespace Casino::Games::CarRoulette
