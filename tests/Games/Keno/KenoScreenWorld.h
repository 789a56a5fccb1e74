#pragma once

// The keno table's small world: a manual clock, a phone-sized panel holding a trimmed layout with
// every element the screen binds, quick motion timings (fast 10 ms, normal 20 ms, celebrate
// 50 ms), a recording of what the table plays and a feed the test drives by hand.

#include "GameArt/ArtTestKit.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/FeedbackRecorder.h"
#include "GameKit/RoundCards/RoundTableWorld.h"
#include "Games/Keno/KenoScreen.h"
#include "HandKenoFeed.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Keno::Testing {

inline constexpr int64_t kFastMs = 10;
inline constexpr int64_t kNormalMs = 20;
// When the last of a 20-ball draw has been called: 15 fast beats and 5 normal ones.
inline constexpr int64_t CalledAtEnd = 15 * kFastMs + 5 * kNormalMs;

inline constexpr const char* kKenoCss = R"(
.timing { display: none; }
.timing--instant { transition-duration: 5ms; }
.timing--fast { transition-duration: 10ms; }
.timing--normal { transition-duration: 20ms; }
.timing--slow { transition-duration: 30ms; }
.timing--reveal { transition-duration: 40ms; }
.timing--celebrate { transition-duration: 50ms; }
.timing--spring { transition-duration: 20ms; }
.timing--spring-slow { transition-duration: 30ms; }
.track { width: 200px; height: 4px; }
)";

inline constexpr const char* kKenoXml = R"(<UI>
  <VisualElement name="keno-root">
    <VisualElement name="pill"><Label name="balance-amount"/></VisualElement>
    <Label name="countdown-label"/><Label name="countdown-clock"/>
    <VisualElement class="track"><VisualElement name="countdown-bar"/></VisualElement>
    <VisualElement name="drum"/><VisualElement name="pool"/><VisualElement name="floor"/>
    <VisualElement name="result"/>
    <VisualElement name="stamp"><Label name="stamp-value"/><Label name="stamp-of"/><Label name="stamp-word"/></VisualElement>
    <VisualElement name="payout"><Label name="payout-mult"/><Label name="payout-amount"/></VisualElement>
    <VisualElement name="board"/>
    <Label name="ladder-label"/><VisualElement name="paytable-row"/>
    <VisualElement name="slip">
      <Button name="slip-action"><Label name="slip-action-label"/><Label name="slip-action-value"/></Button>
      <Label name="slip-error"/>
    </VisualElement>
    <VisualElement class="betslip__stepper">
      <Button name="stake-minus"/><Label name="stake-amount"/><Button name="stake-plus"/>
    </VisualElement>
    <Button name="stake-half" class="chip"/><Button name="stake-double" class="chip"/>
    <Button name="stake-plus100" class="chip"/><Button name="stake-max" class="chip"/>
    <Button name="clear-picks"/>
    <VisualElement name="toasts"/><VisualElement name="wash"/><VisualElement name="sparks"/>
  </VisualElement>
</UI>)";

struct KenoWorld
{
    static constexpr int kSlowTail = KenoScreen::SlowTailBalls;

    // Mount builds the table; change Context first where a test needs to.
    explicit KenoWorld(bool mount = true) : World(kKenoCss, {390, 844})
    {
        Context.Feedback = Feedback.Shared();
        Context.HasSession = [] { return true; };
        if (mount) Mount();
    }

    void Mount(bool withFeed = true)
    {
        const auto document = Platform::Ui::UiDocument::Parse(kKenoXml, "KenoTest.xml");
        document->Instantiate(World.panel.Root());
        Screen = std::make_unique<KenoScreen>();
        if (withFeed) Screen->Attach(Feed);
        Screen->Attach(&World.panel.Root(), Context);
        Frames(3);
    }

    // Advances the clock and runs the panel (styles, layout, schedulers) once per 5 ms.
    void Advance(int64_t ms)
    {
        for (int64_t left = ms; left > 0; left -= 5) {
            Loop.Advance(std::min<int64_t>(5, left));
            NowMs += std::min<int64_t>(5, left);
            World.Update(NowMs);
        }
        Loop.RunUntilIdle();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Advance(5);
    }

    template <typename T = Platform::Ui::Element> T* Get(std::string_view name)
    {
        return World.panel.Root().template Q<T>(name);
    }
    // Every element under the table with the class, in tree order.
    template <typename T = Platform::Ui::Element> std::vector<T*> All(std::string_view cls)
    {
        return World.panel.Root().template Query<T>({}, cls);
    }
    std::string Text(std::string_view name) { return Get<Platform::Ui::Label>(name)->Text(); }
    bool Has(std::string_view name, std::string_view cls) { return Get(name)->HasClass(cls); }
    void Press(std::string_view name) { Platform::Testing::Click(*Get<Platform::Ui::Button>(name)); }
    // The board's cell of a number, as the player taps it.
    Platform::Ui::Button* Cell(int32_t number)
    {
        auto cells = World.panel.Root().template Query<Platform::Ui::Button>({}, "keno__cell");
        return cells.at(static_cast<size_t>(number - 1));
    }
    void Tap(int32_t number) { Platform::Testing::Click(*Cell(number)); }
    void TapAll(const std::vector<int32_t>& numbers)
    {
        for (int32_t n : numbers)
            Tap(n);
    }

    // The feed's events.
    void Open(int64_t round, int64_t locksInMs = 10000)
    {
        Feed->OpenedEvent.Raise(RoundOpened{round, locksInMs, std::nullopt, std::nullopt});
    }
    void Lock(int64_t round, int64_t drawsInMs = 2000) { Feed->Locked.Raise(RoundLocked{round, drawsInMs}); }
    void Draw(int64_t round, std::vector<int32_t> numbers, bool final = false)
    {
        Feed->Draws.Raise(KenoOutcome{std::move(numbers), round, final});
    }
    void Settle(int64_t round, int64_t nextInMs = 3000)
    {
        Feed->Settled.Raise(RoundSettled{round, nextInMs, 0});
    }
    void Result(int64_t round, std::vector<MyBet> bets, std::optional<std::string> balance = std::nullopt)
    {
        Feed->Mine.Raise(MyRoundResult{round, std::move(bets), std::move(balance)});
    }
    // Opens the round, picks the numbers and has the ticket accepted.
    void PlaceAccepted(int64_t round, const std::vector<int32_t>& picks)
    {
        Open(round);
        TapAll(picks);
        Press("slip-action");
        Feed->Accept(Feed->Tickets.size() - 1);
    }

    Platform::Testing::TestLoop Loop;
    Games::Testing::PaintWorld World;
    RoundCards::Testing::FeedbackRecorder Feedback;
    std::shared_ptr<HandKenoFeed> Feed = std::make_shared<HandKenoFeed>();
    Client::Framework::GameContext Context = Client::Framework::GameContext::Offline();
    std::unique_ptr<KenoScreen> Screen;
    int64_t NowMs = 0;
};

// Twenty numbers of a draw, the first ones given and the rest from 61 up (so they hit nothing
// a test picks below 61).
inline std::vector<int32_t> DrawOf(std::vector<int32_t> first)
{
    for (int32_t n = 61; first.size() < 20; ++n)
        if (std::find(first.begin(), first.end(), n) == first.end()) first.push_back(n);
    return first;
}

inline MyBet BetOf(const std::string& selection, const std::string& stake, const std::string& payout,
                   const std::string& multiplier)
{
    const bool won = Platform::Decimal::Parse(payout) > Platform::Decimal::Parse(stake);
    return MyBet{1, selection, stake, multiplier, payout, won};
}

} // namespace Casino::Games::Keno::Testing
