/*
 * Checks the pulse that switches a class on and off at the pace of an element's own transition,
 * and that it rests while the element cannot be seen. Time moves only when a test calls At with an
 * absolute time or Advance with a step, so every toggle falls on a known pass. PulseTest covers
 * pace, pausing and refusal; UnseenPulseTest scrolls or hides a dot and watches its change
 * counter.
 */
#include "ShellKitTestKit.h"

#include "ShellKit/Pulse.h"

#include "Platform/Host/OnScreen.h"

#include <gtest/gtest.h>

namespace Casino::Shell {
namespace {

class PulseTest : public KitTest::PanelFixture
{
protected:
    // Two durations, so a test can tell which one sets the pace, and a class without any
    // transition.
    PulseTest() { UseSheet(".paced { transition-duration: 300ms, 50ms; } .still { width: 4px; }"); }
};

TEST_F(PulseTest, TogglesTheClassAtTheFirstTransitionTime)
{
    auto dot = AddToRoot("paced");
    // This pass comes before Start, whose answer depends on the element's transition.
    At(0);
    auto pulse = Pulse::Start(dot.get(), "is-dim");
    ASSERT_TRUE(pulse.has_value());
    EXPECT_FALSE(dot->HasClass("is-dim")) << "nothing before the next timer pass";
    At(16);
    EXPECT_TRUE(dot->HasClass("is-dim")) << "first toggle on the next pass";
    At(200);
    EXPECT_TRUE(dot->HasClass("is-dim")) << "the second transition time (50 ms) is not the pace";
    // The first toggle came at 16, so the next are due at 16 + 300 = 316 and at 616.
    At(316);
    EXPECT_FALSE(dot->HasClass("is-dim"));
    At(616);
    EXPECT_TRUE(dot->HasClass("is-dim"));

    pulse->Pause();
    // The toggle after 616 would have been due now, so a pause that came to nothing would show
    // here.
    At(916);
    At(1500);
    EXPECT_TRUE(dot->HasClass("is-dim")) << "paused by the caller";
}

TEST_F(PulseTest, AnElementWithoutATransitionNeverToggles)
{
    auto still = AddToRoot("still");
    At(0);
    EXPECT_FALSE(Pulse::Start(still.get(), "is-dim").has_value());
    // Twenty passes, from 16 to 1916 ms, enough for several periods if a timer had been started
    // after all.
    for (int64_t t = 16; t <= 2000; t += 100)
        At(t);
    EXPECT_FALSE(still->HasClass("is-dim"));
    EXPECT_FALSE(Pulse::Start(nullptr, "is-dim").has_value());
}

// A dot in a clipped list, as the lobby's live dots sit in its scroll view.
class UnseenPulseTest : public KitTest::PanelFixture
{
protected:
    UnseenPulseTest()
    {
        // The spacer puts the dot at 300 to 308 px in a viewport that ends at 100. Without
        // flex-shrink: 0 the content could be squeezed to fit and the dot would start out visible.
        UseSheet(".viewport { height: 100px; overflow: hidden; } .content { flex-shrink: 0; }"
                 ".spacer { height: 300px; flex-shrink: 0; }"
                 ".dot { width: 8px; height: 8px; opacity: 1; transition: opacity 300ms; }"
                 ".dot.is-dim { opacity: 0.3; } .gone { display: none; }");
        viewport = AddToRoot("viewport");
        content = std::make_shared<Platform::Ui::Element>();
        content->AddClass("content");
        viewport->Add(content);
        auto spacer = std::make_shared<Platform::Ui::Element>();
        spacer->AddClass("spacer");
        content->Add(spacer);
        dot = std::make_shared<Platform::Ui::Element>();
        dot->AddClass("dot");
        content->Add(dot);
    }

    void ScrollTo(float y)
    {
        // Moves the content by translation, as scrolling does, so the layout stays as it is. At
        // 250 the dot's top stands at 50, inside the viewport.
        content->Style().SetTranslate(Platform::Ui::Length::Px(0), Platform::Ui::Length::Px(-y));
    }
    // Runs updates every 16 ms for ms; true when the dot changed in any of them (a mark the
    // renderer would walk to).
    bool DotChangesOver(int64_t ms)
    {
        bool changed = false;
        // The end is fixed before the first step, and whole steps of 16 ms may pass it: 300 ms
        // takes 19 steps, 304 ms.
        for (int64_t end = NowMs() + ms; NowMs() < end;) {
            const uint64_t before = dot->ChangeGeneration();
            Advance(16);
            changed = changed || dot->ChangeGeneration() != before;
        }
        return changed;
    }

    std::shared_ptr<Platform::Ui::Element> viewport, content, dot;
};

TEST_F(UnseenPulseTest, AnUnseenPulseNeitherTogglesNorMarksAndPicksUpOnceSeen)
{
    At(0);
    ASSERT_FALSE(Platform::Host::CanBeSeen(*dot)) << "below the viewport's end";
    auto pulse = Pulse::Start(dot.get(), "is-dim");
    ASSERT_TRUE(pulse.has_value());
    EXPECT_FALSE(DotChangesOver(2000)) << "scrolled out: no toggle, no transition, no mark";
    EXPECT_FALSE(dot->HasClass("is-dim"));
    const std::optional<int64_t> due = ThePanel().NextWorkDueMs();
    ASSERT_TRUE(due.has_value()) << "its timer still ticks, to see when it shows";
    EXPECT_LE(*due - NowMs(), 300) << "at the pulse's own pace";

    ScrollTo(250);
    // The new translation needs an update before visibility is asked for.
    Advance(16);
    ASSERT_TRUE(Platform::Host::CanBeSeen(*dot));
    // 320 ms is longer than the 300 ms period, so a tick falls in this window wherever the timer
    // stands.
    EXPECT_TRUE(DotChangesOver(320)) << "seen again: it toggles at its next tick";
    EXPECT_TRUE(dot->HasClass("is-dim"));
    EXPECT_TRUE(DotChangesOver(300)) << "and animates";

    viewport->AddClass("gone");
    // Twice the transition's length, so marks from a fade already under way are over before the
    // quiet stretch is measured.
    DotChangesOver(600); // the transition under way may end
    // Either state is acceptable here; what counts is that it no longer changes while an ancestor
    // has display: none.
    const bool dimmed = dot->HasClass("is-dim");
    EXPECT_FALSE(DotChangesOver(1500)) << "hidden: still again";
    EXPECT_EQ(dot->HasClass("is-dim"), dimmed);
}

} // namespace
} // namespace Casino::Shell
