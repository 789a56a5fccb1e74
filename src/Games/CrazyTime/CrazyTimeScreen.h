#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/GameShows/MoneyWheelScreen.h"
#include "GameKit/GameShows/ShowTable.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "Games/CrazyTime/CtBonusStage.h"
#include "Games/CrazyTime/CtOutcome.h"
#include "Games/CrazyTime/ICrazyTimeFeed.h"
#include "Games/CrazyTime/LiveCrazyTimeFeed.h"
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
class Button;
class Element;
class Label;
class ScrollView;
} // namespace Platform::Ui
namespace Casino::Games::Wheels {
class WheelElement;
class WheelSpin;
} // namespace Casino::Games::Wheels

namespace Casino::Games::CrazyTime {

// The Crazy Time show over its layout document: the show kit's round table (phase clock, stake
// rail, cells, banner, held settlement) with this wheel's words, the 54-segment wheel that spins
// up at the lock and lands on the server's segment, the hub readout, the history strip and
// drought line, the peer pulse, the guest button and the demo card. The bonus rounds plug in as
// its CtBonusStage. Driven by feed events, taps and the round clock. UI thread.
class CrazyTimeScreen
{
public:
    static constexpr std::string_view kSlug = LiveCrazyTimeFeed::kSlug;
    static constexpr std::string_view kDocumentPath = "CrazyTime/CrazyTimeScreen";
    static constexpr int kSegments = 54;
    static constexpr float kFanfareBeats = 2.0f;
    static constexpr float kDealBeats = 0.6f;
    static constexpr float kPickUrgentFraction = 0.3f;
    static constexpr float kStakeTickVolume = 0.55f;
    static constexpr float kCoinVolume = 0.6f;
    static constexpr float kLossVolume = 0.3f;
    static constexpr float kBonusVolume = 0.75f;
    static constexpr std::size_t kHistoryWindow = 24;
    static constexpr std::size_t kPeerStripSize = 3;
    static constexpr std::string_view kHubIdleMark = "\u2014";
    // The wheel assembly's.
    static constexpr std::string_view kChromeClass = "ct__chrome";
    static constexpr float kWheelBleed = 1.24f;
    static constexpr float kRimMarkFill = 0.8f;
    static constexpr float kRimMarkFloor = 0.55f;
    static constexpr float kHubMarkWidestChars = 2.0f;
    static constexpr float kBandInner = 0.36f;
    static constexpr std::string_view kNoTransportWarning =
        "crazy_time: no live transport \u2014 AppRoot has not built the session yet.";
    static constexpr std::string_view kPeerSeparator = "   \u00b7   ";

    // A feed made for the screen (tests); none: the live one over the context's clients.
    using FeedFactory = std::function<std::shared_ptr<ICrazyTimeFeed>()>;

    // Registers the screen's component for "crazy_time" with the game-layer registry (Boot, once).
    static void Install();
    // The show's words and rules for the kit's round table, and its wheel's for the core.
    [[nodiscard]] static GameShows::ShowRules Rules();
    [[nodiscard]] static GameShows::MoneyWheelRules WheelRules();

    explicit CrazyTimeScreen(FeedFactory feedFactory = {});
    ~CrazyTimeScreen();
    CrazyTimeScreen(const CrazyTimeScreen&) = delete;
    CrazyTimeScreen& operator=(const CrazyTimeScreen&) = delete;

    // Binds the document under documentRoot and starts the feed once the motion timings resolve;
    // logs and does nothing for a null root.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // Stops the clock, the wheel and the loop, and lets the feed and its room go.
    void Detach();
    void SetReducedMotion(bool on);
    // Another bonus stage in place of the bonus rounds (before Attach): made at attach over the
    // screen's root, with the screen for its feed (Feed, once started), its round table and the
    // bets that may pick (PickableBets).
    using BonusStageFactory =
        std::function<std::unique_ptr<CtBonusStage>(Platform::Ui::Element* root, CrazyTimeScreen& screen)>;
    void UseBonusStage(BonusStageFactory make) { _makeBonus = std::move(make); }

    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
    // The drought line's text and whether it reads dry, for the spins oldest first.
    struct Drought
    {
        std::string Text;
        bool Dry = false;
    };
    [[nodiscard]] static Drought DroughtOf(const std::deque<std::string>& spins);

    [[nodiscard]] Models::RoundPhase Phase() const { return _table.Phase(); }
    [[nodiscard]] int64_t RoundId() const { return _table.RoundId(); }
    [[nodiscard]] const std::optional<Models::Money>& Balance() const { return _table.Balance(); }
    [[nodiscard]] const Models::Money& RoundTotal() const { return _table.RoundTotal(); }
    [[nodiscard]] Models::Money StakedOn(std::string_view key) const { return _table.StakedOn(key); }
    [[nodiscard]] const std::map<std::string, int64_t, std::less<>>& PickableBets() const
    {
        return _core.PickableBets();
    }
    // Bets found to pick after a reconnect or a late join; each replaces the one kept for its key.
    void NotePickableBets(const GameShows::PickableBets& bets) { _core.NotePickableBets(bets); }
    // The hub's caption, mark and landed name.
    void SetHub(const std::string& caption, const std::string& value, const std::string& landed);
    [[nodiscard]] bool RevealRunning() const { return _table.RevealRunning(); }
    [[nodiscard]] const std::deque<std::string>& Spins() const { return _spins; }
    [[nodiscard]] GameShows::ShowTable& Table() { return _table; }
    [[nodiscard]] Wheels::WheelElement* Wheel() const { return _core.Wheel(); }
    [[nodiscard]] Wheels::WheelSpin* Spin() const { return _core.Spin(); }
    [[nodiscard]] CtBonusStage* Bonus() const { return _bonus.get(); }
    [[nodiscard]] bool FeedStarted() const { return _feed != nullptr; }
    // None before the feed starts and after Detach.
    [[nodiscard]] ICrazyTimeFeed* Feed() const { return _feed.get(); }

private:
    // Binding and the wheel (the assembly in CrazyTimeWheel.cpp).
    void Bind();
    void BuildBoard();
    void BuildWheel();
    void FitWheel();
    void FitHubMark();
    void StartFeed();
    void HookTable();

    // The round.
    void ClearRound();
    void ShowLastResult();
    void OnLocked();
    void OnRoundDrawn(const Models::RoundDrawnEvent& e);
    void ShowLandedOnFelt();
    bool ShowLandedAtOnce(const Models::RoundView& view);
    void OnPublicSettled(const Models::RoundSettledEvent& e);
    void OnPeerBet(const CtPeerBet& bet);
    void OnResyncLines(const Models::SubscribeAck& ack);
    void RenderLimits();

    // The felt's figures.
    void PushHistory(const std::string& key);
    void RenderHistory();
    void RenderDrought();
    void RecordPeer(const std::string& name, const Models::Money& stake);
    void RenderPulse();
    void SyncGuest();
    void RenderDemoCard();

    FeedFactory _feedFactory;
    BonusStageFactory _makeBonus;
    GameShows::MoneyWheelScreen _core{Rules(), WheelRules()};
    GameShows::ShowTable& _table = _core.Table();
    Client::Framework::GameContext& _context = _core.Context();
    std::shared_ptr<ICrazyTimeFeed> _feed;
    std::unique_ptr<CtBonusStage> _bonus;

    CtOutcome _outcome;
    std::deque<std::string> _spins;
    std::deque<std::string> _peers;
    int32_t _tableBets = 0;
    std::vector<Platform::Subscription> _uiHooks;

    // The hub mark's fitting.
    float _hubMarkBase = 0;
    float _hubMarkShown = 0;

    // Bound elements (any may be missing).
    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::ScrollView* _history = nullptr;
    Platform::Ui::Label* _drought = nullptr;
    Platform::Ui::Element* _pulse = nullptr;
    Platform::Ui::Label* _pulseCount = nullptr;
    Platform::Ui::Label* _pulseLast = nullptr;
    Platform::Ui::Button* _guest = nullptr;
    Platform::Ui::Label* _limits = nullptr;
    Platform::Ui::Element* _demoCard = nullptr;
    Platform::Ui::Label* _demoHead = nullptr;
    Platform::Ui::Label* _demoNote = nullptr;
    // Last, so deferred steps and answers drop themselves before anything they touch goes.
    Platform::Lifetime _life;
};

// The screen's component on a game layer, as every round table has it.
using CrazyTimeScreenComponent = RoundCards::RoundTableComponent<CrazyTimeScreen>;

} // namespace Casino::Games::CrazyTime
