#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/Racing/Track/RaceFieldBed.h"
#include "GameKit/Racing/Track/RaceSlip.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "Games/HorseRacing/HrOutcome.h"
#include "Games/HorseRacing/HrSelection.h"
#include "Games/HorseRacing/HrStakeRail.h"
#include "Games/HorseRacing/IHorseRacingFeed.h"
#include "Models/Deadline.h"
#include "Models/Money.h"
#include "Models/RoundPhase.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Ui/Documents/Scheduler.h"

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
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Games::HorseRacing {
class HorseRunnerArt;
}
namespace Casino::Net {
class ApiClient;
class SocketClient;
} // namespace Casino::Net

namespace Casino::Games::HorseRacing {

// The horse racing screen over its layout document: the phase and its countdown, eight lanes at
// the gate, the pack running once betting closes, the finish placed from the drawn order and
// margin with a photo for close finishes, the winners strip, and the betting half (market tabs,
// the card, the forecast builder, the stake rail, checks, the slip and the bet line). The server
// decides every race; the screen animates the drawn order and shows what it settles. Feed
// events, taps and a 100 ms tick drive it. Main thread.
class HorseRacingScreen
{
public:
    static constexpr std::string_view kSlug = "horse_racing";
    static constexpr std::string_view kRootName = "hr-root";
    static constexpr std::string_view kDocumentPath = "HorseRacing/HorseRacingScreen";

    static constexpr int64_t TickMs = 100;
    static constexpr int32_t StrideTicksPerBeat = 3;
    static constexpr float FieldBedPitchFloor = 0.7f;
    static constexpr float FieldBedPitchCeil = 1.05f;
    static constexpr float FieldBedVolumeFloor = 0.16f;
    static constexpr float FieldBedVolumeCeil = 0.34f;
    static constexpr float HoofbeatVolume = 0.22f;
    static constexpr float ControlVolume = 0.22f;
    static constexpr std::size_t SlipMax = 12;
    static constexpr std::size_t WinnersMax = 12;
    static constexpr double GatePercent = 4;
    static constexpr double PackFromPercent = 6;
    static constexpr double PackToPercent = 58;
    static constexpr double WinnerPercent = 70;
    static constexpr double FieldStepPercent = 6;
    static constexpr double TrailFloorPercent = 2;
    static constexpr double StridePercent = 3;
    static constexpr double StrideCycleMs = 1800;
    static constexpr std::string_view GlossBound = "is-hr-glossed";
    static constexpr int StakeStep = 10;
    static constexpr int DefaultStake = 100;
    static constexpr float FinishDingVolume = 0.65f;
    // Demo play: how often, and how many times at most, a race's settled bets are asked for.
    static constexpr int64_t DemoAskEveryMs = 500;
    static constexpr int32_t DemoAsksMax = 20;

    // A feed made for the screen (tests); none: a live feed over the context's clients.
    using FeedFactory = std::function<std::shared_ptr<IHorseRacingFeed>()>;

    // Registers the screen's component for "horse_racing" with the game-layer registry (Boot, once).
    static void Install();

    explicit HorseRacingScreen(FeedFactory feedFactory = {});
    ~HorseRacingScreen();
    HorseRacingScreen(const HorseRacingScreen&) = delete;
    HorseRacingScreen& operator=(const HorseRacingScreen&) = delete;

    // Binds the document's elements under documentRoot, builds the track and the card, and starts
    // the feed once the motion timings resolve. Logs and stays inert for a null root.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // The screen stops: the loop, the tick, the feed's handlers and room. Nothing under way (an
    // answer, a demo settlement, the finish reveal, the photo hide, the error clearing) reaches the
    // screen afterwards.
    void Detach();
    // The live feed over these clients, used when the feed starts.
    void UseLiveTransport(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);

    // The error line's text for a failed bet's code and server message.
    [[nodiscard]] static std::string Describe(std::string_view code, std::string_view message);
    // The second horse's distance behind the winner for a margin code, in percent of the lane.
    [[nodiscard]] static double MarginGapPercent(const std::optional<std::string>& margin);

    // --- what the screen shows, for its host and its tests
    [[nodiscard]] Models::RoundPhase Phase() const { return _phase; }
    [[nodiscard]] int64_t RoundId() const { return _roundId; }
    [[nodiscard]] const Models::Money& RoundTotal() const { return _roundTotal; }
    [[nodiscard]] Models::Money Stake() const;
    [[nodiscard]] bool RevealRunning() const { return _revealRunning; }
    [[nodiscard]] bool HoldsSettlement() const { return _heldSettlement.has_value(); }
    [[nodiscard]] const std::deque<int32_t>& WinnersSeen() const { return _winnersSeen; }
    [[nodiscard]] int32_t PickFirst() const { return _pickFirst; }
    [[nodiscard]] int32_t PickSecond() const { return _pickSecond; }
    [[nodiscard]] bool FeedStarted() const { return _feedStarted; }
    // The realtime link dropped and the course has not answered since.
    [[nodiscard]] bool LinkDown() const { return _linkDown; }
    // The lane's last position in percent (-1 for a runner without a lane).
    [[nodiscard]] double LanePosition(int32_t runner) const;
    // The lane's horse's stride phase (-1 for a runner without a lane).
    [[nodiscard]] double LaneStride(int32_t runner) const;
    // The runners' lanes in the order "track" holds them.
    [[nodiscard]] std::vector<int32_t> LaneOrder() const;

private:
    struct Lane
    {
        int32_t Saddle = 0;
        Platform::Ui::Element* Root = nullptr;
        Platform::Ui::Element* Mount = nullptr;
        Platform::Ui::Label* Name = nullptr;
        Platform::Ui::Label* PlaceLabel = nullptr;
        HorseRunnerArt* Horse = nullptr;
        double Position = -1;

        void SetPosition(double percent);
        void SetStride(double phase);
        void SetName(const std::string& name);
        void Reset(const std::string& cardName);
        void Place(int32_t place, double percent);
    };

    // Start-up and the feed's life (HorseRacingScreen.cpp).
    void Bind();
    void DressControls();
    void StartFeed();
    bool ResolveFeed();
    void Tick();
    void Later(int64_t ms, std::function<void()> fn);
    void SetPhase(Models::RoundPhase phase, const Models::Deadline& deadline);
    void EnterOpen(const Models::Deadline& locksIn);
    void EnterLocked(const Models::Deadline& drawsIn);
    void OnRoundOpened(const Models::RoundOpenEvent& e);
    void OnRoundLocked(const Models::RoundLockedEvent& e);
    void OnRoundDrawn(const Models::RoundDrawnEvent& e);
    void OnRoundSettled(const Models::RoundSettledEvent& e);
    void OnResynced(const Models::SubscribeAck& ack);
    void OnBalanceChanged(const Models::BalanceChangedEvent& e);
    void OnPublicBet(const Models::RoundBetEvent& e);
    void OnLinkChanged(bool up);
    void LinkBack();
    void ReadWallet();
    [[nodiscard]] bool IsStale(int64_t roundId) const;
    void TakeRound(int64_t roundId);
    void ShowRound(int64_t roundId);
    void AdoptLimits(const std::optional<Models::Money>& min, const std::optional<Models::Money>& max);
    void SetBalance(const Models::Money& balance);
    void SetSocial(int64_t count);
    [[nodiscard]] bool CreditsShown() const { return _creditsBound; }

    // The track, the finish and the settlement (HorseRacingScreenTrack.cpp).
    void BuildTrack();
    void ResetTrack();
    void SetPackRunning(double pack);
    void SetPackPosition(double percent);
    void ApplyFinish();
    void FinishReveal(uint64_t reveal);
    void SortLanesIntoFinishingOrder();
    void ShowOrderImmediately();
    void ShowVerdictLines();
    void ShowPhoto();
    void HidePhoto();
    [[nodiscard]] std::string NameAt(std::size_t place) const;
    void PushWinner();
    void RenderTrends();
    void PresentSettledBets(const std::vector<Models::SettledBet>& bets);
    void RequestDemoSettlement();
    void AskDemoSettlement(int64_t requested, int32_t asksLeft);

    // The betting half (HorseRacingScreenBets.cpp).
    void BuildCard();
    void BindTabs();
    void SetTab(int32_t index);
    void OnRunnerPressed(int32_t runner);
    void SwapForecast();
    void PlaceStake();
    void Send(const HrSelection& selection, const Models::Money& stake);
    void OnAck(Racing::RaceSlip::RowKey row, const Models::Money& stake, int64_t roundAtSend,
               const HrBetAck& ack);
    void RenderCard();
    void RenderBuilder();
    void RenderBetline();
    void ShowError(const std::string& text);
    void ClearError();
    [[nodiscard]] Models::Money MinStakeNow() const;
    [[nodiscard]] std::optional<std::string> PriceOf(const std::string& key) const;
    [[nodiscard]] bool SelectionComplete() const;
    [[nodiscard]] std::string Amount(const Models::Money& amount) const;

    FeedFactory _feedFactory;
    Client::Framework::GameContext _context;
    std::shared_ptr<Net::ApiClient> _liveApi;
    std::shared_ptr<Net::SocketClient> _liveSocket;
    std::shared_ptr<IHorseRacingFeed> _feed;
    std::vector<Platform::Subscription> _feedHooks;
    std::vector<Platform::Subscription> _uiHooks;
    bool _feedStarted = false;
    // Set by Detach: a late feed answer finds it and does nothing.
    bool _stopped = false;

    Models::RoundPhase _phase = Models::RoundPhase::Unknown;
    int64_t _roundId = 0;
    int64_t _deadlineSpanMs = 0;
    HrOutcome _outcome;
    bool _revealRunning = false;
    // From a dropped link until the course is heard again (the room's answer or an opening).
    bool _linkDown = false;
    // Counts the reveals begun; an opening or a resync moves it, so an overtaken reveal does nothing.
    uint64_t _revealGeneration = 0;
    std::optional<Models::RoundSettledEvent> _heldSettlement;
    int64_t _demoSettledRound = 0;
    // The race whose demo settlement has been presented: later answers for it change nothing.
    int64_t _demoPresentedRound = 0;
    bool _creditsBound = false;
    Models::Money _roundTotal;
    Models::Money _serverMin;
    Models::Money _serverMax;
    std::deque<int32_t> _winnersSeen;
    std::map<int32_t, Lane> _lanes;
    bool _reduced = false;

    // Betting half.
    HrMarket _market = HrMarket::Win;
    bool _eachWay = false;
    int32_t _tab = 0;
    int32_t _pickFirst = 0;
    int32_t _pickSecond = 0;
    std::map<std::string, std::string, std::less<>> _prices;
    std::map<int32_t, Platform::Ui::Button*> _runnerButtons;
    std::map<int32_t, Platform::Ui::Label*> _runnerChances;
    std::map<int32_t, Platform::Ui::Label*> _runnerMarks;
    std::vector<Platform::Ui::Button*> _marketTabs;

    // Made at Attach and let go at Detach, so their deferred steps (the error clearing) end there.
    std::unique_ptr<RoundCards::RoundTableFlow> _flow;
    std::unique_ptr<RoundCards::ResultBanner> _banner;
    std::unique_ptr<HrStakeRail> _rail;
    std::unique_ptr<Racing::RaceSlip> _slip;
    std::unique_ptr<Racing::RaceFieldBed> _bed;
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::optional<Platform::Ui::ScheduledItem> _tick;

    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _phaseBar = nullptr;
    Platform::Ui::Label* _phaseLabel = nullptr;
    Platform::Ui::Label* _phaseClock = nullptr;
    Platform::Ui::Element* _track = nullptr;
    Platform::Ui::Label* _trackCaption = nullptr;
    Platform::Ui::Label* _marginLine = nullptr;
    Platform::Ui::Element* _photo = nullptr;
    Platform::Ui::Label* _photoLine = nullptr;
    Platform::Ui::Element* _winnersRail = nullptr;
    Platform::Ui::Label* _trendTally = nullptr;
    Platform::Ui::Label* _social = nullptr;
    Platform::Ui::Element* _card = nullptr;
    Platform::Ui::Label* _toteMarket = nullptr;
    Platform::Ui::Element* _builderRow = nullptr;
    Platform::Ui::Label* _builderLine = nullptr;
    Platform::Ui::Button* _builderSwap = nullptr;
    Platform::Ui::Button* _builderClear = nullptr;
    Platform::Ui::Label* _betlineTotal = nullptr;
    Platform::Ui::Label* _betlineError = nullptr;
    // Last, so nothing handed out outlives what it reads.
    Platform::Lifetime _life;
};

// The screen's component on a game layer.
using HorseRacingScreenComponent = RoundCards::RoundTableComponent<HorseRacingScreen>;

} // namespace Casino::Games::HorseRacing
