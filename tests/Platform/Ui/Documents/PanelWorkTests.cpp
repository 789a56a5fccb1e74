/*
 * Checks the time at which a panel, or a UiSystem with several panels, says it next needs an
 * update. The tests feed explicit millisecond times to Update and then read NextWorkDueMs: an
 * empty result means nothing is waiting, the time of the last update means due at once, and a
 * later time means the caller can wait until then. PanelWork covers changes, transitions and
 * scheduled items, GentleWork covers which transitions may run at the slower rate, and the last
 * test covers several panels together.
 */
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Style/StyleTestTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace Platform::Ui {
namespace {

using StyleTest::Child;

// When the frame loop may sleep: what a panel reports as its next work after an update.
class PanelWork : public ::testing::Test
{
protected:
    PanelWork()
    {
        panel.SetSize({360, 640});
        panel.Root().AddStyleSheet(StyleSheet::Parse(R"(
            .dot { width: 8px; height: 8px; opacity: 1; transition: opacity 100ms linear; }
            .dot.is-dim { opacity: 0.25; }
        )",
                                                     "work.uss"));
        dot = &Child(panel.Root(), "", "", {"dot"});
    }

    Panel panel;
    // Points into the panel's tree, which owns the element, so it is valid for as long as the
    // element stays there.
    Element* dot = nullptr;
};

TEST_F(PanelWork, AStillPanelHasNoWorkUntilSomethingChanges)
{
    EXPECT_EQ(panel.NextWorkDueMs(), std::optional<int64_t>(0)) << "never updated: due at once";
    panel.Update(10);
    EXPECT_EQ(panel.NextWorkDueMs(), std::nullopt) << "laid out and still: nothing to do";
    panel.Update(26);
    EXPECT_EQ(panel.NextWorkDueMs(), std::nullopt);
    // No rule in the sheet matches this class, but adding it still counts as a change.
    dot->AddClass("probe"); // a change from outside the update (input, a post)
    EXPECT_EQ(panel.NextWorkDueMs(), std::optional<int64_t>(26)) << "due at once, at the last now";
    panel.Update(42);
    EXPECT_EQ(panel.NextWorkDueMs(), std::nullopt) << "the update that drew it leaves nothing behind";
}

TEST_F(PanelWork, ARunningTransitionIsDueEveryFrameAndNothingAfterItsEnd)
{
    // Resolves the opacity to 1 first, so that the class added next has a value to fade from.
    panel.Update(0);
    dot->AddClass("is-dim");
    // The fade starts with this update, not when the class was added: it is half done at 66 and
    // ends at 116, 100 ms after 16.
    panel.Update(16);
    EXPECT_EQ(panel.NextWorkDueMs(), std::optional<int64_t>(16));
    panel.Update(66);
    EXPECT_EQ(panel.NextWorkDueMs(), std::optional<int64_t>(66)) << "mid-way";
    panel.Update(116);
    EXPECT_FLOAT_EQ(dot->Computed().Opacity, 0.25f);
    EXPECT_EQ(panel.NextWorkDueMs(), std::nullopt) << "ended: the panel may sleep";
}

TEST_F(PanelWork, ARepeatingItemIsDueAtItsNextRunAndAPausedOneAtNone)
{
    panel.Update(0);
    int runs = 0;
    auto item = dot->Schedule().Execute([&] { ++runs; }).Every(700);
    // The first run comes with the first update after scheduling, so the next one is due at 16 +
    // 700 = 716.
    panel.Update(16);
    ASSERT_EQ(runs, 1);
    EXPECT_EQ(panel.NextWorkDueMs(), std::optional<int64_t>(716)) << "the period counts from the run";
    panel.Update(400);
    EXPECT_EQ(runs, 1) << "an update before it is due runs nothing";
    EXPECT_EQ(panel.NextWorkDueMs(), std::optional<int64_t>(716));
    item.Pause();
    EXPECT_EQ(panel.NextWorkDueMs(), std::nullopt) << "a paused item waits for nothing";
    item.Resume();
    EXPECT_EQ(panel.NextWorkDueMs(), std::optional<int64_t>(400)) << "resumed: due at once";
    // No update came between the resume and this one, so the item has run twice in total, not
    // three times.
    panel.Update(716);
    EXPECT_EQ(runs, 2);
    item.Cancel();
    EXPECT_EQ(panel.NextWorkDueMs(), std::nullopt);
}

TEST_F(PanelWork, ItemsOfADetachedElementWaitForNothing)
{
    panel.Update(0);
    auto loose = std::make_shared<Element>();
    auto item = loose->Schedule().Execute([] {}).Every(50);
    panel.Update(16);
    EXPECT_EQ(panel.NextWorkDueMs(), std::nullopt) << "its element is in no panel";
    panel.Root().Add(loose);
    EXPECT_EQ(panel.NextWorkDueMs(), std::optional<int64_t>(16)) << "attached: a change, and its item is due";
    // The item has its first run here, and the period counts from it: 32 + 50 = 82. The time it
    // spent outside a panel plays no part.
    panel.Update(32);
    EXPECT_EQ(panel.NextWorkDueMs(), std::optional<int64_t>(82));
}

// Slow fades and recolours of small elements are stepped every Panel::kGentleFrameMs; anything
// else running, any change from outside and any resolve bring back the full rate.
struct GentleCase
{
    // Becomes part of the test name, so it may hold only letters and digits.
    const char* Name;
    // Separated by single spaces; Box splits them.
    const char* Classes; // of the one element that transitions, toggled with "is-on"
    bool Gentle;
};

class GentleWork : public ::testing::TestWithParam<GentleCase>
{
protected:
    GentleWork()
    {
        panel.SetSize({360, 640});
        panel.Root().AddStyleSheet(StyleSheet::Parse(R"(
            .box { width: 8px; height: 8px; opacity: 1; background-color: #000000; translate: 0px 0px; }
            .big { width: 120px; height: 120px; }
            .slow-fade { transition: opacity 700ms ease-in-out; }
            .slow-fade.is-on { opacity: 0.25; }
            .fast-fade { transition: opacity 100ms linear; }
            .fast-fade.is-on { opacity: 0.25; }
            .brisk-fade { transition: opacity 420ms ease-out; }
            .brisk-fade.is-on { opacity: 0.25; }
            .slow-tint { transition: background-color 700ms linear; }
            .slow-tint.is-on { background-color: #ff0000; }
            .slow-move { transition: translate 700ms linear; }
            .slow-move.is-on { translate: 4px 0px; }
        )",
                                                     "gentle.uss"));
    }

    // Adds the classes one by one to a new element under the root. For "big slow-fade" the first
    // pass takes "big" and moves to 4, the second finds no further space, so the end is clamped to
    // the length 13, and 14 then ends the loop.
    Element& Box(std::string_view classes)
    {
        Element& box = Child(panel.Root(), "", "", {"box"});
        std::string all(classes);
        for (std::size_t at = 0; at < all.size();) {
            const std::size_t end = std::min(all.find(' ', at), all.size());
            box.AddClass(all.substr(at, end - at));
            at = end + 1;
        }
        return box;
    }

    Panel panel;
};

TEST_P(GentleWork, OnlyASlowFadeOfASmallElementWaitsAGentleFrame)
{
    Element& box = Box(GetParam().Classes);
    panel.Update(0);
    box.AddClass("is-on");
    panel.Update(16); // the resolve starts it: the next frame comes at the full rate
    EXPECT_EQ(panel.NextWorkDueMs(), std::optional<int64_t>(16));
    // Nothing is left to resolve by now, so the transition is the only work and its kind decides
    // the rate.
    panel.Update(32);
    const int64_t expected = GetParam().Gentle ? 32 + Panel::kGentleFrameMs : 32;
    EXPECT_EQ(panel.NextWorkDueMs(), std::optional<int64_t>(expected)) << "while it runs on";
}

// The rows vary what the rate depends on: duration (700 ms against 420 and 100), size (8 px
// against 120) and property (opacity and background colour against translate). A slow transition
// is therefore not enough if the element is large or moves.
INSTANTIATE_TEST_SUITE_P(Transitions, GentleWork,
                         ::testing::Values(GentleCase{"SlowFadeOfADot", "slow-fade", true},
                                           GentleCase{"SlowRecolourOfADot", "slow-tint", true},
                                           GentleCase{"FastFadeOfADot", "fast-fade", false},
                                           GentleCase{"BriskFadeOfADot", "brisk-fade", false},
                                           GentleCase{"SlowFadeOfALargeBox", "big slow-fade", false},
                                           GentleCase{"SlowMoveOfADot", "slow-move", false}),
                         [](const ::testing::TestParamInfo<GentleCase>& param) { return param.param.Name; });

TEST_F(PanelWork, AGentleFadeGivesWayToAnyOtherWork)
{
    // The 700 ms of .slow has to replace the 100 ms that .dot sets; the rule is equally specific
    // and comes from the sheet added later, so it wins.
    panel.Root().AddStyleSheet(StyleSheet::Parse(R"(
        .slow { transition: opacity 700ms ease-in-out; }
        .mover { width: 8px; height: 8px; translate: 0px 0px; transition: translate 300ms linear; }
        .mover.is-on { translate: 6px 0px; }
    )",
                                                 "gentle-others.uss"));
    dot->AddClass("slow");
    Element& mover = Child(panel.Root(), "", "", {"mover"});
    panel.Update(0);
    dot->AddClass("is-dim");
    panel.Update(16);
    panel.Update(32);
    ASSERT_EQ(panel.NextWorkDueMs(), std::optional<int64_t>(32 + Panel::kGentleFrameMs));

    dot->AddClass("probe"); // a change from outside the update (input, a post)
    EXPECT_EQ(panel.NextWorkDueMs(), std::optional<int64_t>(32)) << "due at once";
    panel.Update(48);
    EXPECT_EQ(panel.NextWorkDueMs(), std::optional<int64_t>(48)) << "its resolve may have started anything";
    // This update has no change to resolve, so the fade, still running until 716, drops back to
    // the gentle rate.
    panel.Update(64);
    ASSERT_EQ(panel.NextWorkDueMs(), std::optional<int64_t>(64 + Panel::kGentleFrameMs));

    int runs = 0;
    // The delay counts from the last update, 64 + 20 = 84, so the update at 80 comes too early to
    // run it.
    auto item = dot->Schedule().Execute([&] { ++runs; }).StartingIn(20);
    panel.Update(80);
    ASSERT_EQ(runs, 0);
    EXPECT_EQ(panel.NextWorkDueMs(), std::optional<int64_t>(84))
        << "an item due before the gentle frame comes first";
    panel.Update(84);
    EXPECT_EQ(runs, 1);

    mover.AddClass("is-on");
    // Starts the move at 100. It lasts 300 ms, so at 116 both transitions are running and the
    // faster need wins.
    panel.Update(100);
    panel.Update(116);
    EXPECT_EQ(panel.NextWorkDueMs(), std::optional<int64_t>(116)) << "a move runs with it: every frame";
}

TEST(UiSystemWork, TheEarliestPanelAndEveryPanelComingOrGoingSetTheDueTime)
{
    UiSystem ui;
    ui.SetScreenSize({360, 640});
    auto lower = ui.CreatePanel(0);
    auto upper = ui.CreatePanel(1);
    auto a = std::make_shared<Element>();
    auto b = std::make_shared<Element>();
    lower->Root().Add(a);
    upper->Root().Add(b);
    ui.Update(0);
    EXPECT_EQ(ui.NextWorkDueMs(), std::nullopt);
    // Both delays count from the update at 0, not from the one at 10, so the items are due at 500
    // and 200.
    auto slow = a->Schedule().Execute([] {}).StartingIn(500);
    auto soon = b->Schedule().Execute([] {}).StartingIn(200);
    ui.Update(10);
    EXPECT_EQ(ui.NextWorkDueMs(), std::optional<int64_t>(200)) << "the upper panel's item comes first";
    // With the earlier item gone, the due time falls back to the lower panel's 500.
    soon.Cancel();
    EXPECT_EQ(ui.NextWorkDueMs(), std::optional<int64_t>(500));
    // The local pointer still holds the panel, but it no longer belongs to the system. Removing it
    // makes the system due at once, at the last update time of 10.
    ui.RemovePanel(*upper);
    EXPECT_EQ(ui.NextWorkDueMs(), std::optional<int64_t>(10)) << "what the gone panel covered must be drawn";
    ui.Update(20);
    // The redraw is done and the lower panel's item has kept its original due time.
    EXPECT_EQ(ui.NextWorkDueMs(), std::optional<int64_t>(500));
    ui.SetScreenSize({640, 360});
    EXPECT_EQ(ui.NextWorkDueMs(), std::optional<int64_t>(20)) << "a new size lays everything out again";
}

} // namespace
} // namespace Platform::Ui
