#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/GameShows/MoneyWheelScreen.h"
#include "GameKit/GameShows/ShowTable.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "Games/NeonTime/INeonTimeFeed.h"
#include "Games/NeonTime/LiveNeonTimeFeed.h"
#include "Games/NeonTime/NtBonusStage.h"
#include "Games/NeonTime/NtOutcome.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundPhase.h"
#include "Models/RoundViews.h"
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
class Element;
class Label;
class ScrollView;
} // namespace Platform::Ui
namespace Casino::Games::Wheels {
class WheelElement;
class WheelSpin;
} // namespace Casino::Games::Wheels

namespace Casino::Games::NeonTime {

// The Neon Time show over its layout document: the show kit's round table (phase clock, stake
// rail, cells, banner, held settlement) with this wheel's words, the 60-segment wheel that spins
// up at the lock and lands on the server's segment, the hub readout, the history strip and
// drought line, the live bet rail and the demo card. The bonus theatres plug in as its
// NtBonusStage. Driven by feed events, taps and the round clock. UI thread.
class NeonTimeScreen
{
public:
    static constexpr std::string_view kSlug = LiveNeonTimeFeed::kSlug;
    static constexpr std::string_view kDocumentPath = "NeonTime/NeonTimeScreen";
    static constexpr int kSegments = 60;
    static constexpr float kStakeTickVolume = 0.55f;
    static constexpr float kCoinVolume = 0.6f;
    static constexpr float kLossVolume = 0.3f;
    static constexpr std::size_t kRailWindow = 12;
    static constexpr std::size_t kLiveChips = 3;
    static constexpr std::size_t kHubShortValue = 6;
    // The wheel assembly's.
    static constexpr std::string_view kChromeClass = "ct__chrome";
    static constexpr float kWheelBleed = 1.24f;
    static constexpr float kBandInner = 0.56f;
    // Each rim mark may fill this share of its segment's arc, and shrinks no further than the floor.
    static constexpr float kRimMarkFill = 1.0f;
    static constexpr float kRimMarkFloor = 0.42f;
    static constexpr std::string_view kNoTransportWarning =
        "neon_time: no live transport \u2014 AppRoot has not built the session yet.";

    // A feed made for the screen (tests); none: the live one over the context's clients.
    using FeedFactory = std::function<std::shared_ptr<INeonTimeFeed>()>;

    // Registers the screen's component for "neon_time" with the game-layer registry (Boot, once).
    static void Install();
    // The show's words and rules for the kit's round table, and its wheel's for the core.
    [[nodiscard]] static GameShows::ShowRules Rules();
    [[nodiscard]] static GameShows::MoneyWheelRules WheelRules();

    explicit NeonTimeScreen(FeedFactory feedFactory = {});
    ~NeonTimeScreen();
    NeonTimeScreen(const NeonTimeScreen&) = delete;
    NeonTimeScreen& operator=(const NeonTimeScreen&) = delete;

    // Binds the document under documentRoot and starts the feed once the motion timings resolve;
    // logs and does nothing for a null root.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // Stops the clock, the wheel and the loop, and lets the feed and its room go.
    void Detach();
    void SetReducedMotion(bool on);
    // The theatres' stage in place of the plain bonus card (before Attach): made at attach over
    // the screen's root, with the screen for its feed (Feed, once started), its round table, its
    // hub and the bets that may pick (PickableBets).
    using BonusStageFactory =
        std::function<std::unique_ptr<NtBonusStage>(Platform::Ui::Element* root, NeonTimeScreen& screen)>;
    void UseBonusStage(BonusStageFactory make) { _makeBonus = std::move(make); }

    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
    // The drought line's text and whether it reads dry, for the spins newest first.
    struct Drought
    {
        std::string Text;
        bool Dry = false;
    };
    [[nodiscard]] static Drought DroughtOf(const std::deque<std::string>& spins);
    // The wheel's side and the frame's paddings for a frame w x h, the crown reserve (the larger
    // of the top bands) and the foot reserve; no side when the frame leaves no room.
    struct Fit
    {
        float Crown = 0;
        float Foot = 0;
        std::optional<float> Side;
    };
    [[nodiscard]] static Fit FitOf(float w, float h, float crown, float foot);

    // The hub readout; a value of more than kHubShortValue characters takes the long style.
    void SetHub(const std::string& caption, const std::string& value);

    [[nodiscard]] Models::RoundPhase Phase() const { return _table.Phase(); }
    [[nodiscard]] int64_t RoundId() const { return _table.RoundId(); }
    [[nodiscard]] const std::optional<Models::Money>& Balance() const { return _table.Balance(); }
    [[nodiscard]] const Models::Money& RoundTotal() const { return _table.RoundTotal(); }
    [[nodiscard]] Models::Money StakedOn(std::string_view key) const { return _table.StakedOn(key); }
    [[nodiscard]] std::map<std::string, int64_t, std::less<>>& PickableBets() { return _core.PickableBets(); }
    [[nodiscard]] bool RevealRunning() const { return _table.RevealRunning(); }
    // Newest first.
    [[nodiscard]] const std::deque<std::string>& Spins() const { return _spins; }
    [[nodiscard]] int32_t BetCount() const { return _betCount; }
    [[nodiscard]] const NtOutcome& Outcome() const { return _outcome; }
    [[nodiscard]] GameShows::ShowTable& Table() { return _table; }
    [[nodiscard]] Wheels::WheelElement* Wheel() const { return _core.Wheel(); }
    [[nodiscard]] Wheels::WheelSpin* Spin() const { return _core.Spin(); }
    [[nodiscard]] NtBonusStage* Bonus() const { return _bonus.get(); }
    [[nodiscard]] bool FeedStarted() const { return _feed != nullptr; }
    // None before the feed starts and after Detach.
    [[nodiscard]] INeonTimeFeed* Feed() const { return _feed.get(); }

private:
    struct LiveBet
    {
        std::string Name;
        Models::Money Stake;
    };

    // Binding and the wheel (the assembly in NeonTimeWheel.cpp).
    void Bind();
    void BuildBoard();
    void BuildWheel();
    void FitWheel();
    void StartFeed();
    void HookTable();

    // The round.
    void ClearRound();
    void ShowLastResult();
    void OnLocked();
    void OnRoundDrawn(const Models::RoundDrawnEvent& e);
    void ShowLandedOnFelt();
    bool ShowLandedAtOnce(const Models::RoundView& view);
    void OnTableSettled(const Models::RoundSettledEvent& e);
    void OnBetPlaced(const Models::RoundBetEvent& e);
    void OnResyncLines(const Models::SubscribeAck& ack);
    void OnBonusAnnounced(const Models::RoundBonusEvent& e);

    // The felt's figures.
    void PushHistory(const std::string& key);
    void RenderDrought();
    void RenderLive();
    void RenderDemoCard();

    FeedFactory _feedFactory;
    BonusStageFactory _makeBonus;
    GameShows::MoneyWheelScreen _core{Rules(), WheelRules()};
    GameShows::ShowTable& _table = _core.Table();
    Client::Framework::GameContext& _context = _core.Context();
    std::shared_ptr<INeonTimeFeed> _feed;
    std::unique_ptr<NtBonusStage> _bonus;

    NtOutcome _outcome;
    std::deque<std::string> _spins;
    int32_t _betCount = -1;
    std::deque<LiveBet> _live;
    std::vector<Platform::Subscription> _uiHooks;

    // Bound elements (any may be missing).
    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _railBand = nullptr;
    Platform::Ui::Element* _liveBand = nullptr;
    Platform::Ui::Element* _liveRail = nullptr;
    Platform::Ui::Label* _liveCount = nullptr;
    Platform::Ui::Element* _history = nullptr;
    Platform::Ui::Label* _drought = nullptr;
    Platform::Ui::Element* _demoCard = nullptr;
    Platform::Ui::Label* _demoHead = nullptr;
    Platform::Ui::Label* _demoLine = nullptr;
    Platform::Ui::Label* _demoNext = nullptr;
    // Last, so deferred steps and answers drop themselves before anything they touch goes.
    Platform::Lifetime _life;
};

// The screen's component on a game layer, as every round table has it.
using NeonTimeScreenComponent = RoundCards::RoundTableComponent<NeonTimeScreen>;

} // namespace Casino::Games::NeonTime
