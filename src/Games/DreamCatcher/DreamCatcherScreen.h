#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/GameShows/ShowTable.h"
#include "GameKit/GameShows/ShowWheel.h"
#include "GameKit/GameShows/TextFit.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "Games/DreamCatcher/DcChainMeter.h"
#include "Games/DreamCatcher/DcChainReplay.h"
#include "Games/DreamCatcher/DcOutcome.h"
#include "Games/DreamCatcher/DcStakeLimits.h"
#include "Games/DreamCatcher/IDreamCatcherFeed.h"
#include "Games/DreamCatcher/LiveDreamCatcherFeed.h"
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
class Button;
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::Games::Wheels {
class WheelElement;
class WheelSpin;
} // namespace Casino::Games::Wheels

namespace Casino::Games::DreamCatcher {

// The Dream Catcher show over its layout document: the show kit's round table (phase clock,
// cells, banner, settlement held through the reveal) with this wheel's words, the stake rail
// kept inside the server's limits and the ceilings its refusals teach, the 54-segment wheel whose
// x2 and x7 segments respin it and grow the chain meter, the hub readout, the bet book of the
// room, the history strip with its trend tally. Driven by feed events, taps and the round clock.
// UI thread.
class DreamCatcherScreen
{
public:
    static constexpr std::string_view kSlug = LiveDreamCatcherFeed::kSlug;
    static constexpr std::string_view kDocumentPath = "DreamCatcher/DreamCatcherScreen";
    static constexpr int kSegments = 54;
    static constexpr float kSettleWobbleDeg = 2.4f;
    static constexpr float kBackswingDeg = 9.0f;
    static constexpr float kPawlVolume = 0.22f;
    static constexpr float kLandingVolume = 0.7f;
    static constexpr float kSpinBedVolume = 0.16f;
    static constexpr float kSpinBedPitch = 1.0f;
    static constexpr float kLandingBedPitch = 0.78f;
    static constexpr float kCoinVolume = 0.6f;
    static constexpr float kLossVolume = 0.3f;
    static constexpr float kBetTickVolume = 1.0f;
    static constexpr float kBandInner = 0.44f;
    // The rim marks may fill this share of a segment's arc, and shrink to no less than the floor.
    static constexpr float kRimMarkFill = 0.8f;
    static constexpr float kRimMarkFloor = 0.55f;
    static constexpr int kTickMinFloorMs = 45;
    static constexpr std::size_t kTrendChips = 12;
    static constexpr std::size_t kTrendWindow = 20;
    static constexpr std::size_t kBookRows = 4;
    static constexpr std::string_view kGlossClass = "dc__gloss";
    static constexpr std::string_view kNoTransportWarning =
        "dream_catcher: no live transport \u2014 AppRoot has not built the session yet.";

    // A feed made for the screen (tests); none: the live one over the context's clients.
    using FeedFactory = std::function<std::shared_ptr<IDreamCatcherFeed>()>;

    // Registers the screen's component for "dream_catcher" with the game-layer registry (Boot, once).
    static void Install();
    // The show's words and rules for the kit's round table.
    [[nodiscard]] static GameShows::ShowRules Rules();
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);

    explicit DreamCatcherScreen(FeedFactory feedFactory = {});
    ~DreamCatcherScreen();
    DreamCatcherScreen(const DreamCatcherScreen&) = delete;
    DreamCatcherScreen& operator=(const DreamCatcherScreen&) = delete;

    // Binds the document under documentRoot and starts the feed once the motion timings resolve;
    // logs and does nothing for a null root. Once per layer.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // Stops the clock, the wheel and the loop, and lets the feed and its room go.
    void Detach();
    void SetReducedMotion(bool on);

    // The history's texts for the chains of the spins seen, newest first.
    [[nodiscard]] static std::string TallyOf(const std::deque<int32_t>& chains);
    [[nodiscard]] static std::string ToggleLabelOf(const std::deque<int32_t>& chains);
    // "NO BETS YET", "1 BET THIS SPIN", "<n> BETS THIS SPIN".
    [[nodiscard]] static std::string BookCountOf(int32_t count);
    // The rule line under the wheel and the hub's fact.
    [[nodiscard]] static std::string RuleLine();
    [[nodiscard]] static std::string HubFact();

    [[nodiscard]] Models::RoundPhase Phase() const { return _table.Phase(); }
    [[nodiscard]] int64_t RoundId() const { return _table.RoundId(); }
    [[nodiscard]] const std::optional<Models::Money>& Balance() const { return _table.Balance(); }
    [[nodiscard]] const Models::Money& RoundTotal() const { return _table.RoundTotal(); }
    [[nodiscard]] Models::Money StakedOn(std::string_view key) const { return _table.StakedOn(key); }
    [[nodiscard]] bool RevealRunning() const { return _table.RevealRunning(); }
    [[nodiscard]] const std::deque<int32_t>& Chains() const { return _chains; }
    [[nodiscard]] const DcStakeLimits& Limits() const { return _limits; }
    [[nodiscard]] const DcChainReplay& Replay() const { return *_replay; }
    [[nodiscard]] GameShows::ShowTable& Table() { return _table; }
    [[nodiscard]] Wheels::WheelElement* Wheel() const { return _wheel.get(); }
    [[nodiscard]] Wheels::WheelSpin* Spin() const { return _spin.get(); }
    [[nodiscard]] bool FeedStarted() const { return _feed != nullptr; }

private:
    // The extras of a number's cell beside the kit's cell: its chance line and its cap.
    struct CellExtras
    {
        Platform::Ui::Label* Chance = nullptr;
        Platform::Ui::Label* Cap = nullptr;
        void SetCap(Platform::Ui::Button* button, const Models::Money& ceiling, bool over);
    };

    // Binding (DreamCatcherScreen.cpp) and the wheel (DreamCatcherWheel.cpp).
    void Bind();
    void BuildBoard();
    void BuildWheel();
    void BuildRimLabels();
    void BuildStageArt();
    void Fit(Platform::Ui::Label* label, Platform::Ui::Element* box);
    void Gloss(Platform::Ui::Element* host);
    void StartFeed();
    void HookTable();

    // The round.
    void ClearRound();
    void OnTicked();
    void OnLocked();
    void OnRoundDrawn(const Models::RoundDrawnEvent& e);
    void OnPublicBet(const Models::RoundBetEvent& e);
    void OnResyncLines(const Models::SubscribeAck& ack);
    bool ShowLandedAtOnce(const Models::RoundView& view);
    void OnPresented(const Models::RoundSettledEvent& e);
    [[nodiscard]] bool IsCurrentRound(int64_t roundId) const;

    // Bets and limits.
    bool Admit(const std::string& key, const Models::Money& stake);
    void AdoptLimits();
    void RenderCaps();

    // The reveal.
    void ReplayStep();
    void OnStepLanded(int32_t step, const std::optional<std::string>& key);
    void FinishReveal();
    void LightCells(const std::string& key);

    // The felt's figures.
    void SetHub(const DcHubText& hub);
    void ClearStamp();
    void ShowLastResult();
    void SetHubPaid(const Models::Money& amount);
    void ClearHubPaid();
    void PushHistory(const DcOutcome& outcome);
    void RenderTrend();
    void RenderBook();
    void ToggleContext();

    FeedFactory _feedFactory;
    Client::Framework::GameContext _context;
    GameShows::ShowTable _table{Rules()};
    std::shared_ptr<IDreamCatcherFeed> _feed;
    DcStakeLimits _limits;
    std::unique_ptr<DcChainMeter> _meter;
    std::unique_ptr<DcChainReplay> _replay;
    std::map<std::string, CellExtras, std::less<>> _extras;
    std::vector<std::unique_ptr<GameShows::TextFit>> _fits;
    std::vector<Platform::Subscription> _uiHooks;

    DcOutcome _outcome;
    std::deque<int32_t> _chains;
    std::deque<Models::RoundBetView> _book;
    int32_t _betCount = 0;
    std::string _hubInk;

    std::shared_ptr<Wheels::WheelElement> _wheel;
    std::unique_ptr<Wheels::WheelSpin> _spin;
    GameShows::ShowWheel::RimLabels _rimLabels;
    GameShows::ShowWheel::RimMarkFit _rimFit;

    // Bound elements (any may be missing).
    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _board = nullptr;
    Platform::Ui::Element* _history = nullptr;
    Platform::Ui::Element* _trends = nullptr;
    Platform::Ui::Button* _contextToggle = nullptr;
    Platform::Ui::Label* _contextToggleLabel = nullptr;
    Platform::Ui::Label* _tally = nullptr;
    Platform::Ui::Element* _bookRows = nullptr;
    Platform::Ui::Label* _bookCount = nullptr;
    Platform::Ui::Element* _wheelStrip = nullptr;
    Platform::Ui::Label* _hubCaption = nullptr;
    Platform::Ui::Label* _hubValue = nullptr;
    Platform::Ui::Label* _hubPays = nullptr;
    // Last, so deferred steps and answers drop themselves before anything they touch goes.
    Platform::Lifetime _life;
};

// The screen's component on a game layer, as every round table has it.
using DreamCatcherScreenComponent = RoundCards::RoundTableComponent<DreamCatcherScreen>;

} // namespace Casino::Games::DreamCatcher
