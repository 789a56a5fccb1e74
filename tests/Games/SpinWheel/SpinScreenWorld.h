/*
 * Builds a Spin Wheel screen in memory and lets a test play rounds on it step by step. Mount puts
 * the layout in the panel and attaches the screen. Open, Lock, Draw, Settle and Result then raise
 * feed events, and Advance moves the async loop and the panel forward on one shared clock. The
 * remaining helpers press buttons and read back texts, classes, sounds and toasts. Context has to
 * be changed before Mount, and most helpers that look elements up work only after it.
 */
#pragma once

// The Spin Wheel table's small world: a manual clock, a phone-sized panel holding a trimmed
// layout with every element the checks read, quick motion timings (reveal 40 ms, fast 10 ms,
// normal 20 ms), a feed driven by hand, recorded sounds and an offline context the test may
// change before it mounts the table.

#include "GameArt/ArtTestKit.h"
#include "GameKit/RoundCards/RoundTableWorld.h"
#include "Games/SpinWheel/SpinWheelScreen.h"
#include "Games/support/RecordingFeedback.h"
#include "HandSpinWheelFeed.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::SpinWheel::Testing {

// These two repeat the .timing--reveal and .timing--fast durations of kCss and must change with
// them. With 40 and 10 the wait for a whole reveal comes to 120 + 20 + 30 + 40 = 210 ms.
inline constexpr int64_t kRevealMs = 40;
inline constexpr int64_t kFastMs = 10;
// From a draw to the hub step: the landing (three reveals), its settle wobble, the three ring
// steps and the frames between.
inline constexpr int64_t kRevealDoneMs = 3 * kRevealMs + 20 + 3 * kFastMs + 40;

// Durations are a few frames of the 5 ms clock, so tests pass through real transitions without
// long waits. The wheel frame has a fixed size because the trimmed layout holds nothing that would
// give it one.
inline constexpr const char* kCss = R"(
.timing { display: none; }
.timing--instant { transition-duration: 5ms; }
.timing--fast { transition-duration: 10ms; }
.timing--normal { transition-duration: 20ms; }
.timing--slow { transition-duration: 30ms; }
.timing--reveal { transition-duration: 40ms; }
.timing--celebrate { transition-duration: 50ms; }
.timing--spring { transition-duration: 20ms; }
.timing--spring-slow { transition-duration: 30ms; }
#wheel-frame { width: 360px; height: 300px; }
#countdown-bar { height: 4px; }
)";

// The helpers find elements by these names and use the result unchecked, so a renamed or dropped
// element breaks them. The ring board and the toasts are empty here, and their contents appear
// only once the screen is running.
inline constexpr const char* kXml = R"(<UI>
  <VisualElement name="spin-root">
    <VisualElement name="pill"><Label name="balance-amount"/></VisualElement>
    <Label name="round-meta"/><Label name="countdown-label"/><VisualElement name="countdown-bar"/>
    <VisualElement name="wheel-frame">
      <VisualElement name="wheel-stack">
        <VisualElement name="hub"><VisualElement name="hub-disc"/>
          <Label name="hub-cap"/><Label name="hub-pos"/><Label name="hub-of"/>
          <VisualElement name="hub-mult"><Label name="hub-mult-value"/></VisualElement>
        </VisualElement>
        <VisualElement name="pointer"/>
      </VisualElement>
      <VisualElement name="wheel-strip"><Label name="hub-caption"/><Label name="stamp-amount"/><Label name="hub-note"/></VisualElement>
    </VisualElement>
    <VisualElement name="ring-board"/>
    <VisualElement name="context"><Label name="history-note"/>
      <Button name="context-toggle"><Label name="context-toggle-label"/></Button>
      <VisualElement name="history"/></VisualElement>
    <VisualElement name="slip"><Label name="slip-error"/>
      <VisualElement class="betslip__stepper">
        <Button name="stake-half" class="betslip__step"/><Button name="stake-minus" class="betslip__step"/>
        <Label name="stake-amount"/>
        <Button name="stake-plus" class="betslip__step"/><Button name="stake-double" class="betslip__step"/>
      </VisualElement>
      <Button name="slip-action"><Label name="slip-action-label"/><Label name="slip-action-value"/></Button>
    </VisualElement>
    <VisualElement name="wash"/><VisualElement name="sparks"/><VisualElement name="toasts"/>
  </VisualElement>
</UI>)";

struct SpinWorld
{
    // The members below are already built when this body runs, so Context can share the same
    // recorder that CountOf reads.
    SpinWorld() : World(kCss, {390, 844}) { Context.Feedback = Sounds; }

    // The layout must be in the panel before Attach, which is given its root. The screen gets the
    // feed through a factory holding its own shared pointer, so test and screen drive the same
    // object. The three frames at the end let the first layout and any posted work finish.
    void Mount()
    {
        const auto document = Platform::Ui::UiDocument::Parse(kXml, "SpinWheelTest.xml");
        document->Instantiate(World.panel.Root());
        Screen = std::make_unique<SpinWheelScreen>([feed = Feed] { return feed; });
        Screen->Attach(&World.panel.Root(), Context);
        Frames(3);
    }

    // Moves in steps of at most 5 ms so that timers and transitions see the times in between: 12
    // ms runs as 5, 5 and 2. In each step the loop goes first and the panel is then updated at the
    // same new time. The last call runs work left ready by the final update, and with 0 ms it is
    // the only thing done.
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

    // T must be the element's type in the layout, as the callers dereference the pointer straight
    // away.
    template <typename T> T* Get(std::string_view name) { return World.panel.Root().template Q<T>(name); }
    std::string Text(std::string_view name) { return Get<Platform::Ui::Label>(name)->Text(); }
    bool Has(std::string_view name, std::string_view cls)
    {
        return Get<Platform::Ui::Element>(name)->HasClass(cls);
    }
    void Press(std::string_view name) { Platform::Testing::Click(*Get<Platform::Ui::Button>(name)); }
    // The ring rail's button of a ring, and the texts inside it.
    Platform::Ui::Button* Ring(int ring)
    {
        // Relies on the rail listing its buttons in ring order, so that index 0 is calm. An index
        // past the rail throws from at().
        return Get<Platform::Ui::Element>("ring-board")
            ->Query<Platform::Ui::Button>({}, "spin__ring")
            .at(static_cast<std::size_t>(ring));
    }
    std::string RingText(int ring, std::string_view cls)
    {
        return Ring(ring)->Q<Platform::Ui::Label>({}, cls)->Text();
    }
    void TapRing(int ring) { Platform::Testing::Click(*Ring(ring)); }

    // Without a maxStake the round is raised with none. The event only reaches handlers already
    // subscribed, so call this after Mount.
    void Open(int64_t round, std::optional<std::string> maxStake = std::nullopt, int64_t locksInMs = 5000)
    {
        Feed->OpenedEvent.Raise({round, locksInMs, std::nullopt, std::move(maxStake)});
    }
    void Lock(int64_t round) { Feed->Locked.Raise({round, 2000}); }
    // Rings left out are sent as missing values and not as empty strings, so a test can draw a
    // position with or without each ring's text.
    void Draw(int position, std::optional<std::string> calm = std::nullopt,
              std::optional<std::string> steady = std::nullopt,
              std::optional<std::string> wild = std::nullopt)
    {
        Feed->DrawnEvent.Raise(SpinOutcome{position, std::move(calm), std::move(steady), std::move(wild)});
    }
    void Settle(int64_t round, int32_t bets = 0) { Feed->Settled.Raise({round, 3000, bets}); }
    // Won is worked out from the payout's text, and only exactly "0" counts as lost; "0.0000"
    // would make a won bet. A null ring leaves the selection at its default. Each bet has the id
    // 1, so ids do not tell several bets apart.
    static Rounds::MyBet Bet(const char* ring, const char* stake, const char* multiplier, const char* payout)
    {
        Rounds::MyBet bet;
        bet.BetId = 1;
        if (ring != nullptr) bet.Selection = ring;
        bet.Stake = stake;
        bet.Multiplier = multiplier;
        bet.Payout = payout;
        bet.Won = std::string(payout) != "0";
        return bet;
    }
    // Pass nullopt as the balance to raise a result that carries none.
    void Result(int64_t round, std::vector<Rounds::MyBet> bets,
                std::optional<std::string> balance = "1000.0000")
    {
        Feed->Mine.Raise({round, std::move(bets), std::move(balance)});
    }
    // Places a bet on the selected ring at the shown stake and answers it.
    void BetAndAccept(const char* stake = "100.0000")
    {
        // The press has to place the bet at once, because the next line answers the newest one. If
        // no bet has been placed at all, the index wraps round and at() throws. The answer also
        // carries the feed's default balance of 900.0000.
        Press("slip-action");
        Feed->Accept(Feed->Bets.size() - 1, stake);
    }
    // One-shots of a sound, at the volume given when there is one.
    [[nodiscard]] int CountOf(Client::Feel::GameSound sound, std::optional<float> volume = std::nullopt) const
    {
        // Volumes are floats, so they match within 0.0001. Without a volume, each play of the
        // sound counts.
        return static_cast<int>(std::count_if(Sounds->Cues.begin(), Sounds->Cues.end(), [&](const auto& cue) {
            return cue.What == Games::Testing::RecordingFeedback::Kind::Sound && cue.Sound == sound &&
                   (!volume || std::abs(cue.Volume - *volume) < 1e-4f);
        }));
    }
    // Titles come in the order the elements stand in the tree, copied so that they stay valid
    // after a toast goes away.
    std::vector<std::string> ToastTitles()
    {
        std::vector<std::string> titles;
        for (auto* label :
             Get<Platform::Ui::Element>("toasts")->Query<Platform::Ui::Label>({}, "toast__title"))
            titles.push_back(label->Text());
        return titles;
    }

    Platform::Testing::TestLoop Loop;
    Platform::LogCapture Log;
    Games::Testing::PaintWorld World;
    std::shared_ptr<HandSpinWheelFeed> Feed = std::make_shared<HandSpinWheelFeed>();
    std::shared_ptr<Games::Testing::RecordingFeedback> Sounds =
        std::make_shared<Games::Testing::RecordingFeedback>();
    Client::Framework::GameContext Context = Client::Framework::GameContext::Offline();
    // Declared after the loop, panel, feed, sounds and context, so it is destroyed before them and
    // they are still there while the screen shuts down.
    std::unique_ptr<SpinWheelScreen> Screen;
    // Only Advance moves this, together with Loop. Advancing Loop directly would put the timers
    // ahead of the panel's time.
    int64_t NowMs = 0;
};

} // namespace Casino::Games::SpinWheel::Testing
