#pragma once

#include "GameKit/Fairness/FairnessContext.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Racing/Track/RaceFieldBed.h"
#include "GameKit/Racing/Track/RaceSlip.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "GameKit/Rounds/RoundClock.h"
#include "Games/DogRacing/DrFeedRecords.h"
#include "Games/DogRacing/DrOutcome.h"
#include "Games/DogRacing/DrSelection.h"
#include "Games/DogRacing/IDogRacingFeed.h"
#include "Models/Money.h"
#include "Models/RoundPhase.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"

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
struct Rect;
class Button;
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Net {
class ApiClient;
class SocketClient;
} // namespace Casino::Net

namespace Casino::Games::DogRacing {

class GreyhoundRunnerArt;

// The greyhound racing screen over its layout document: the phase and its countdown, six lanes
// at the traps, the pack running while the race is locked, the finish revealed place by place
// with a photo card for close finishes, the trend strip, the bets-this-race list, the sealed card
// with each race's commitment, and the betting half (market tabs, the card, picks, the stake
// rail, checks, the slip and the bet line). The server decides every race; the screen animates
// the drawn order and shows what it settles. Feed events, taps and a 100 ms tick drive it. Main
// thread.
class DogRacingScreen
{
public:
    static constexpr std::string_view kSlug = "dog_racing";
    static constexpr std::string_view kRootName = "dr-root";
    static constexpr std::string_view kDocumentPath = "DogRacing/DogRacingScreen";

    static constexpr int64_t TickMs = 100;
    static constexpr std::size_t ProofRows = 3;
    static constexpr std::size_t TrendMax = 12;
    static constexpr std::size_t SlipMax = 12;
    static constexpr float ControlVolume = 0.22f;
    static constexpr double TrapPercent = 2;
    static constexpr double PackFromPercent = 5;
    static constexpr double PackToPercent = 56;
    static constexpr double WinnerPercent = 68;
    static constexpr double ClearGapPercent = 8;
    static constexpr double PhotoGapPercent = 2;
    static constexpr double FieldStepPercent = 7;
    static constexpr double TrailFloorPercent = 2;
    static constexpr double StridePercent = 3;
    static constexpr double StrideCycleMs = 1800;
    static constexpr int32_t StrideTicksPerBeat = 3;
    static constexpr float FieldBedPitchFloor = 0.78f;
    static constexpr float FieldBedPitchCeil = 1.12f;
    static constexpr float FieldBedVolumeFloor = 0.13f;
    static constexpr float FieldBedVolumeCeil = 0.28f;
    static constexpr float PawbeatVolume = 0.18f;
    static constexpr float FinishDingVolume = 0.65f;
    static constexpr std::string_view GlossBound = "is-dr-glossed";
    static constexpr double DogHeightOfLane = 0.78;
    static constexpr double DogAspect = 2;
    static constexpr double DogWidthOfRail = 0.32;
    // Lanes at least this tall (a larger phone's stage) carry larger trap numbers, names and
    // places: the stage's furniture grows with its lanes.
    static constexpr float RoomyLanePx = 60;
    static constexpr std::string_view RoomyClass = "is-roomy";
    static constexpr int StakeStep = 10;
    static constexpr int DefaultStake = 100;

    // A feed made for the screen (tests); none: a live feed over the context's clients.
    using FeedFactory = std::function<std::shared_ptr<IDogRacingFeed>()>;

    // Registers the screen's component for "dog_racing" with the game-layer registry (Boot, once).
    static void Install();

    explicit DogRacingScreen(FeedFactory feedFactory = {});
    ~DogRacingScreen();
    DogRacingScreen(const DogRacingScreen&) = delete;
    DogRacingScreen& operator=(const DogRacingScreen&) = delete;

    // Binds the document's elements under documentRoot, builds the track and the card, and starts
    // the feed once the motion timings resolve. Logs and stays inert for a null root.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // The screen stops: the loop, the tick, the feed's handlers and room. Nothing under way (an
    // answer, a demo settlement, a reveal step, the error clearing, the stake bump) reaches the
    // screen afterwards.
    void Detach();
    // The live feed over these clients, used when the feed starts (both needed).
    void UseLiveTransport(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);

    // The finishing positions of a result in its order, winner first, in percent of the rail.
    [[nodiscard]] static std::vector<double> FinishPositions(const DrOutcome& outcome);
    // The dog's box for a rail (width, height in whole pixels); none when the rail cannot hold one.
    [[nodiscard]] static std::optional<std::pair<float, float>> DogSize(float railWidth, float railHeight);

    // --- what the screen shows, for its host and its tests
    [[nodiscard]] Models::RoundPhase Phase() const { return _phase; }
    [[nodiscard]] int64_t RoundId() const { return _roundId; }
    [[nodiscard]] bool LinkUp() const { return _linkUp; }
    [[nodiscard]] int64_t RevealGeneration() const { return _revealGen; }
    [[nodiscard]] bool RevealRunning() const { return _revealRunning; }
    [[nodiscard]] bool HoldsResult() const { return _haveHeldResult; }
    [[nodiscard]] const Models::Money& RoundTotal() const { return _roundTotal; }
    [[nodiscard]] Models::Money StakedOn(int32_t trap) const;
    [[nodiscard]] Models::Money Stake() const;
    [[nodiscard]] int32_t PickFirst() const { return _pickFirst; }
    [[nodiscard]] int32_t PickSecond() const { return _pickSecond; }
    [[nodiscard]] int32_t BetCount() const { return _betCount; }
    [[nodiscard]] std::vector<int32_t> TrendTraps() const;
    // The lane's last position in percent (-1 for a trap without a lane).
    [[nodiscard]] double LanePosition(int32_t trap) const;
    // The fairness record kept for a race, if any.
    [[nodiscard]] const DrFairness* FairnessOf(int64_t roundId) const;
    // The context the fairness panel opens with for a race.
    [[nodiscard]] Client::Fairness::FairnessContext FairnessContextFor(int64_t roundId) const;

private:
    struct Lane
    {
        Platform::Ui::Element* Root = nullptr;
        Platform::Ui::Element* Mount = nullptr;
        Platform::Ui::Label* Name = nullptr;
        Platform::Ui::Label* PlaceLabel = nullptr;
        GreyhoundRunnerArt* Dog = nullptr;
        std::string CardName;
        double Position = -1;

        void SetPosition(double percent);
        void SetStride(double phase);
        void Show(int32_t place, const std::string& serverName);
        void Reset();
    };
    struct Runner
    {
        Platform::Ui::Button* Button = nullptr;
        Platform::Ui::Label* Chance = nullptr;
        Platform::Ui::Label* Stake = nullptr;
        Platform::Ui::Label* Mark = nullptr;

        void SetClass(std::string_view cls, bool on) const;
    };
    struct TrendEntry
    {
        int32_t Trap = 0;
        std::string Name;
        int64_t RoundId = 0;
    };

    // Start-up, the feed's life, the round events (DogRacingScreen.cpp).
    void Bind();
    void Begin();
    bool ResolveFeed();
    void WireFeed();
    void DetachFeed();
    void Tick();
    void SetPhase(Models::RoundPhase phase);
    void OnOpened(const Rounds::RoundOpened& e);
    // The race shown becomes this one: its own slip, list, outcome and track from the traps.
    void StartRace(int64_t roundId);
    void OnLocked(const Rounds::RoundLocked& e);
    void OnDrawn(const DrDrawn& e);
    void OnSettled(const Rounds::RoundSettled& e);
    void OnMyResult(const Rounds::MyRoundResult& result);
    void OnBalanceMoved(const Rounds::BalanceChanged& e);
    void OnLinkChanged(bool up);
    void ShowLinkDown();
    void SetBalance(const Models::Money& balance);
    void SetMargin(const std::string& text);
    void SetReducedMotion(bool on);
    // The stage's look for lanes this tall.
    void FitStage(float trackHeight);
    void ToggleContext();
    void MarkRunnersFromOutcome();
    void PresentSettlement(const Rounds::MyRoundResult& result);

    // The proof list, fairness and the sealed card (DogRacingScreenProof.cpp).
    void OnBetSeen(const DrBetSeen& bet);
    void OnBetCountSeen(int32_t count);
    void OnFairnessSeen(const DrFairness& record);
    void RenderProof();
    void ShowSealedCard();
    void OpenFairness(int64_t roundId);

    // The track, the finish and the trends (DogRacingScreenTrack.cpp).
    void BuildTrack();
    void SizeDog(Lane& lane, const Platform::Ui::Rect& rail);
    void DressControls();
    void SetPackPosition(double percent);
    void RunningStep(double p);
    void SetPackRunning(double pack);
    void ResetTrack();
    void StartReveal();
    void ApplyFinish(const DrOutcome& outcome);
    void PlaceRunner(int32_t trap, int32_t place, const std::string& name);
    void ShowPhoto(const DrOutcome& outcome);
    void FinishReveal();
    void WriteVerdictCaption(const DrOutcome& outcome);
    void ShowOrderImmediately(const DrOutcome& outcome);
    void PushTrend(const DrOutcome& outcome);
    void RenderTrends();
    // fn after ms, for this reveal generation only, while the screen lasts.
    void RevealLater(int64_t ms, int64_t generation, std::function<void()> fn);

    // The betting half (DogRacingScreenBets.cpp).
    void BuildCard();
    void BindMarketTab(std::string_view name, DrMarket market);
    void SetMarket(DrMarket market);
    void RenderCard();
    [[nodiscard]] std::optional<std::string> PriceOf(const std::string& key) const;
    void OnRunnerPressed(int32_t trap);
    [[nodiscard]] DrSelection CurrentSelection() const;
    [[nodiscard]] bool SelectionIsComplete() const;
    void PlaceStake();
    void OnAck(Racing::RaceSlip::RowKey row, int32_t firstTrap, int64_t roundAtSend,
               const Models::Money& sent, const Rounds::BetAck& ack);
    void ToggleSlip();
    void RenderSlipToggle();
    void ClearSlip();
    void RenderBetline();
    void ShowError(const std::string& text);
    void ClearError();
    void AdoptLimits(const std::optional<std::string>& min, const std::optional<std::string>& max);
    [[nodiscard]] Models::Money MinStakeNow() const;
    [[nodiscard]] std::string Amount(const Models::Money& amount) const;

    FeedFactory _feedFactory;
    Client::Framework::GameContext _context;
    std::shared_ptr<Net::ApiClient> _liveApi;
    std::shared_ptr<Net::SocketClient> _liveSocket;
    std::shared_ptr<IDogRacingFeed> _feed;
    std::vector<Platform::Subscription> _feedHooks;
    std::vector<Platform::Subscription> _uiHooks;
    std::vector<Platform::Subscription> _trendHooks;
    bool _wired = false;
    // Set by Detach: a late feed answer finds it and does nothing.
    bool _stopped = false;

    Models::RoundPhase _phase = Models::RoundPhase::Unknown;
    int64_t _roundId = 0;
    Rounds::RoundClock _clock;
    bool _creditsBound = false;
    int32_t _betCount = 0;
    DrOutcome _outcome;
    bool _revealRunning = false;
    Rounds::MyRoundResult _heldResult;
    bool _haveHeldResult = false;
    int64_t _revealGen = 0;
    // The feed's realtime link; while it is down the phase says so and taps are refused.
    bool _linkUp = true;
    // The pack runs on unheard after a dropped link, until the next race's lock starts its sound.
    bool _quietRun = false;
    std::deque<DrBetSeen> _proof;
    std::map<int64_t, DrFairness> _fairness;
    bool _reduced = false;
    std::map<int32_t, Lane> _lanes;
    std::deque<TrendEntry> _trends;

    // Betting half.
    DrMarket _market = DrMarket::Win;
    int32_t _pickFirst = 0;
    int32_t _pickSecond = 0;
    std::map<std::string, std::string, std::less<>> _prices;
    std::map<int32_t, Runner> _runners;
    std::vector<Platform::Ui::Button*> _marketTabs;
    std::map<int32_t, Models::Money> _stakedByTrap;
    Models::Money _roundTotal;
    Models::Money _serverMin;
    Models::Money _serverMax;
    bool _slipOpen = false;

    // Made at Attach and let go at Detach, so their deferred steps (reveal steps, the error
    // clearing, the stake bump) end there.
    std::unique_ptr<RoundCards::RoundTableFlow> _flow;
    std::unique_ptr<RoundCards::ResultBanner> _banner;
    std::unique_ptr<RoundCards::StakeRail> _rail;
    std::unique_ptr<Racing::RaceSlip> _slip;
    std::unique_ptr<Racing::RaceFieldBed> _bed;
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;

    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _phaseBar = nullptr;
    Platform::Ui::Label* _phaseLabel = nullptr;
    Platform::Ui::Label* _phaseClock = nullptr;
    Platform::Ui::Element* _track = nullptr;
    Platform::Ui::Label* _trackCaption = nullptr;
    Platform::Ui::Label* _marginLine = nullptr;
    Platform::Ui::Element* _sealedCard = nullptr;
    Platform::Ui::Label* _sealedRound = nullptr;
    Platform::Ui::Label* _sealedCommit = nullptr;
    Platform::Ui::Element* _photo = nullptr;
    Platform::Ui::Label* _photoFirst = nullptr;
    Platform::Ui::Label* _photoSecond = nullptr;
    Platform::Ui::Element* _trendsBox = nullptr;
    Platform::Ui::Label* _trendNote = nullptr;
    Platform::Ui::Element* _proofBox = nullptr;
    Platform::Ui::Label* _proofCount = nullptr;
    Platform::Ui::Element* _contextPanel = nullptr;
    Platform::Ui::Element* _contextToggle = nullptr;
    Platform::Ui::Element* _card = nullptr;
    Platform::Ui::Element* _forecastRow = nullptr;
    Platform::Ui::Label* _forecastLine = nullptr;
    Platform::Ui::Element* _slipBox = nullptr;
    Platform::Ui::Element* _slipPanel = nullptr;
    Platform::Ui::Label* _slipToggleLabel = nullptr;
    Platform::Ui::Label* _betlineTotal = nullptr;
    Platform::Ui::Label* _betlineError = nullptr;
    // Last, so nothing handed out outlives what it reads.
    Platform::Lifetime _life;
};

// The screen's component on a game layer.
using DogRacingScreenComponent = RoundCards::RoundTableComponent<DogRacingScreen>;

} // namespace Casino::Games::DogRacing
