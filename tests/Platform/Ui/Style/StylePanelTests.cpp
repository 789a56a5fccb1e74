/*
 * Runs a whole Panel through Update at chosen millisecond times and reads back resolved styles,
 * visit counts and whether another frame is wanted. A test adds elements, settles them with
 * Update(0), edits a class and updates again. The first update after the edit starts a transition
 * and later ones step it, so each expected opacity can be worked out from the times passed in.
 */
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Style/StyleTestTree.h"

#include <gtest/gtest.h>

namespace Platform::Ui {
namespace {

using StyleTest::Child;

constexpr float kTolerance = 1e-3f;

// A phone-sized panel whose root carries the theme; updates run at explicit times.
class PanelStyle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The width of 720 is the base for the percentages in the sheet. No test adds theme-root,
        // so the panel's own root has to match it.
        panel.SetSize({720, 1280});
        panel.Root().AddStyleSheet(StyleSheet::Parse(R"(
            .theme-root { --accent: #336699; --gap: 8px; }
            .half { width: 50%; height: 10px; margin-left: 10%; background-color: var(--accent); }
            .fade { opacity: 0; transition: opacity 100ms linear; }
            .fade.shown { opacity: 1; }
            .probe { display: none; width: var(--gap); }
        )",
                                                     "panel.uss"));
    }

    Panel panel;
};

TEST_F(PanelStyle, ThemeValuesAndLaidOutSizesReachTheResolvedStyle)
{
    Element& half = Child(panel.Root(), "", "", {"half"});
    Element& probe = Child(panel.Root(), "", "", {"probe"});
    EXPECT_TRUE(std::isnan(half.Resolved().Width())) << "before the first update";
    panel.Update(0);
    EXPECT_EQ(half.Resolved().BackgroundColor(), Color::Rgba8(0x33, 0x66, 0x99));
    // 50% of 720 is 360, and the 10% margin is 72.
    EXPECT_FLOAT_EQ(half.Resolved().Width(), 360);
    EXPECT_FLOAT_EQ(half.Resolved().MarginLeft(), 72);
    EXPECT_FLOAT_EQ(probe.Resolved().Width(), 8) << "a hidden probe reads its themed size";
    ASSERT_NE(probe.CustomProperty("--accent"), nullptr);
    EXPECT_EQ(*probe.CustomProperty("--accent"), "#336699");
}

TEST_F(PanelStyle, AnIdleUpdateVisitsNoElementAndAChangeVisitsOnlyItsPath)
{
    Element& row = Child(panel.Root(), "", "row");
    Element& half = Child(row, "", "", {"half"});
    Child(panel.Root(), "", "other");
    panel.Update(0);
    EXPECT_GT(panel.LastUpdateVisits(), 0);
    const uint64_t generation = panel.ChangeGeneration();
    panel.Update(16);
    EXPECT_EQ(panel.LastUpdateVisits(), 0) << "nothing dirty, nothing walked";
    EXPECT_EQ(panel.ChangeGeneration(), generation) << "an idle update changes nothing a renderer reads";
    half.AddClass("probe"); // hidden: restyled and laid out again
    // The generation must move at the edit itself, before an update has run.
    EXPECT_NE(panel.ChangeGeneration(), generation);
    panel.Update(32);
    // The root, the row and the element restyled; the same path re-laid out.
    EXPECT_EQ(panel.LastUpdateVisits(), 6);
    EXPECT_EQ(half.Computed().Display, Display::None);
    panel.Update(48);
    EXPECT_EQ(panel.LastUpdateVisits(), 0);
}

TEST_F(PanelStyle, UpdatesStepTransitionsAndAskForFramesWhileTheyRun)
{
    Element& fade = Child(panel.Root(), "", "", {"fade"});
    panel.Update(0);
    fade.AddClass("shown");
    // The fade starts at 1 and lasts 100 ms, so 51 is halfway and 101 is the end.
    panel.Update(1);
    panel.Update(51);
    EXPECT_NEAR(fade.Resolved().Opacity(), 0.5f, kTolerance);
    EXPECT_TRUE(panel.NeedsUpdate()) << "a running transition needs the next frame";
    panel.Update(101);
    EXPECT_EQ(fade.Resolved().Opacity(), 1);
    panel.Update(102);
    EXPECT_FALSE(panel.NeedsUpdate()) << "an idle screen asks for nothing";
}

TEST_F(PanelStyle, AnElementLeavingThePanelMidTransitionSnapsToTheEnd)
{
    Element& fade = Child(panel.Root(), "", "", {"fade"});
    panel.Update(0);
    fade.AddClass("shown");
    panel.Update(1);
    panel.Update(31);
    // Holds the element after its parent lets go of it; otherwise it could be destroyed before the
    // last check.
    const auto keep = fade.Self();
    fade.RemoveFromHierarchy();
    // A fade still running would stand at 0.4 here, so 1 shows that it was ended early.
    panel.Update(41);
    EXPECT_EQ(keep->Computed().Opacity, 1);
}

// Every panel steps the one registry of running transitions: each takes only its own elements,
// and an element moved to another panel animates on there and nowhere else.
TEST_F(PanelStyle, EachPanelStepsOnlyTheTransitionsOfItsOwnElements)
{
    Panel other;
    other.SetSize({720, 1280});
    other.Root().AddStyleSheet(panel.Root().StyleSheets().front());
    other.Update(0);
    Element& fade = Child(panel.Root(), "", "", {"fade"});
    panel.Update(0);
    fade.AddClass("shown");
    panel.Update(1);
    // By this time the fade is due to be at 0.5, so a value near 0 shows that this panel left it
    // alone.
    other.Update(51);
    EXPECT_NEAR(fade.Computed().Opacity, 0, kTolerance) << "not stepped by the other panel";
    EXPECT_FALSE(other.NeedsUpdate());
    EXPECT_EQ(other.NextWorkDueMs(), std::nullopt);
    panel.Update(51);
    EXPECT_NEAR(fade.Computed().Opacity, 0.5f, kTolerance);

    const auto moved = fade.Self();
    // No update runs between leaving and joining, so the fade is not snapped to its end as in the
    // test above.
    moved->RemoveFromHierarchy();
    other.Root().Add(moved);
    // The start time survives the move: 75 of 100 ms have passed.
    other.Update(76);
    EXPECT_NEAR(moved->Computed().Opacity, 0.75f, kTolerance) << "animates on in the panel it joined";
    EXPECT_TRUE(other.NeedsUpdate());
    panel.Update(76);
    EXPECT_FALSE(panel.NeedsUpdate()) << "the panel it left has nothing running";
    EXPECT_EQ(panel.NextWorkDueMs(), std::nullopt);
    other.Update(101);
    EXPECT_EQ(moved->Computed().Opacity, 1);
}

} // namespace
} // namespace Platform::Ui
