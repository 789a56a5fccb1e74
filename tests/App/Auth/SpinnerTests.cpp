/*
 * Tests the turning of the spinner and the drawing of its arc. Turning is checked by moving the
 * panel's clock and reading the computed rotation; drawing by running an element's paint callbacks
 * into a list and looking at the recorded stroke. Both take their settings from styles, so the
 * fixture loads the style sheet and runs an update before a spinner is built, and tests that add a
 * sheet run another.
 */
#include "App/Auth/AuthPainter.h"
#include "App/Auth/Spinner.h"
#include "FieldTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace Casino::App {
namespace {

using FieldKit::FieldWorld;
using Platform::Ui::DrawKind;
using Platform::Ui::Element;
using Platform::Ui::PathVerb;

// Equal to the transition-duration of .paced, so one Advance of this length is worth one step.
constexpr int64_t kStepMs = 80;

class SpinnerTest : public ::testing::Test
{
protected:
    // "paced" has a transition time and so a step interval; "still" has the same size but none,
    // which is the case where nothing may turn.
    SpinnerTest()
    {
        world.UseSheet(".paced { width: 40px; height: 40px; color: #e9b949; transition-property: opacity; "
                       "transition-duration: 80ms; } "
                       ".still { width: 40px; height: 40px; }");
        world.Load(
            R"(<VisualElement name="paced" class="paced"/><VisualElement name="still" class="still"/>)");
        world.Advance(16);
    }
    float Rotation(std::string_view name)
    {
        // Brings the computed rotation up to date without letting the spinner's time run on.
        world.Advance(0);
        return world.Get(name).Computed().Rotate;
    }

    FieldWorld world;
};

// Calls the paint callbacks directly, with no frame drawn. The element needs an up-to-date layout,
// since the callbacks size the arc by it.
Platform::Ui::DrawList Record(Element& element)
{
    Platform::Ui::DrawList list;
    Platform::Ui::MeshGenerationContext context(element, list);
    element.RunPaintCallbacks(context);
    return list;
}

TEST_F(SpinnerTest, TurnsATwelfthOfATurnEveryTransitionTimeAndStopResetsIt)
{
    Spinner spinner(&world.Get("paced"));
    EXPECT_EQ(world.Get("paced").Picking(), Platform::Ui::PickingMode::Ignore);
    spinner.Start();
    spinner.Start(); // a second start changes nothing
    world.Advance(1);
    EXPECT_FLOAT_EQ(Rotation("paced"), 30.0f) << "the first step comes with the next update";
    // The first update gave step 1; two full intervals make it step 3, and 3 * 30 = 90 degrees.
    world.Advance(kStepMs);
    world.Advance(kStepMs);
    EXPECT_FLOAT_EQ(Rotation("paced"), 90.0f);
    EXPECT_EQ(spinner.Step(), 3);
    spinner.Stop();
    EXPECT_FLOAT_EQ(Rotation("paced"), 0.0f);
    EXPECT_EQ(spinner.Step(), 0);
    world.Advance(kStepMs * 3);
    EXPECT_FLOAT_EQ(Rotation("paced"), 0.0f) << "stopped for good";

    spinner.Start();
    world.Advance(1);
    EXPECT_FLOAT_EQ(Rotation("paced"), 30.0f) << "a restart begins from 0";
}

TEST_F(SpinnerTest, TheAngleKeepsGrowingPastAFullTurn)
{
    Spinner spinner(&world.Get("paced"));
    spinner.Start();
    for (int i = 0; i < 14; ++i)
        world.Advance(kStepMs);
    // 420 degrees, not the 60 it would be if the angle wrapped at a full turn.
    EXPECT_FLOAT_EQ(Rotation("paced"), 14 * 30.0f);
}

TEST_F(SpinnerTest, AnElementWithoutATransitionTimeNeverTurns)
{
    Spinner spinner(&world.Get("still"));
    spinner.Start();
    for (int i = 0; i < 5; ++i)
        world.Advance(kStepMs);
    EXPECT_FALSE(spinner.IsRunning());
    EXPECT_FLOAT_EQ(Rotation("still"), 0.0f);

    // A spinner without an element accepts Start and Stop and simply never runs.
    Spinner none(nullptr);
    none.Start();
    EXPECT_FALSE(none.IsRunning());
    none.Stop();
}

TEST_F(SpinnerTest, ASpinnerGoneFirstLeavesItsElementStill)
{
    {
        Spinner spinner(&world.Get("paced"));
        spinner.Start();
        world.Advance(1);
    }
    // Compared with the angle found after the spinner is gone, not with 0: Stop turns the element
    // back, while destruction only has to end the turning.
    const float left = Rotation("paced");
    world.Advance(kStepMs * 4);
    EXPECT_FLOAT_EQ(Rotation("paced"), left);
}

TEST_F(SpinnerTest, TheArcIsThreeQuartersOfARingInTheTextColour)
{
    Element& element = world.Get("paced");
    Spinner spinner(&element);
    const Platform::Ui::DrawList list = Record(element);
    ASSERT_EQ(list.Commands.size(), 1U);
    const auto& stroke = list.Commands[0];
    EXPECT_EQ(stroke.Kind, DrawKind::Stroke);
    EXPECT_EQ(stroke.State.Cap, Platform::Ui::LineCap::Round);
    // With no width set, the line is a twelfth of the side: 40 / 12 is about 3.33. The radius is
    // then (40 - 3.33) / 2, about 18.33, so the line's outer half ends right at the box's edge.
    EXPECT_FLOAT_EQ(stroke.State.LineWidth, 40.0f / 12);
    EXPECT_NEAR(stroke.State.StrokeColor.R, 0xE9 / 255.0f, 1e-3);
    EXPECT_NEAR(stroke.State.StrokeColor.G, 0xB9 / 255.0f, 1e-3);
    // Searched for by verb, so other verbs may come before the arc in the path.
    const auto arc = std::find_if(stroke.Path.begin(), stroke.Path.end(),
                                  [](const auto& s) { return s.Verb == PathVerb::Arc; });
    ASSERT_NE(arc, stroke.Path.end());
    EXPECT_FLOAT_EQ(arc->P0.X, 20.0f);
    EXPECT_FLOAT_EQ(arc->P0.Y, 20.0f);
    EXPECT_FLOAT_EQ(arc->Radius, (40.0f - 40.0f / 12) / 2);
    EXPECT_FLOAT_EQ(arc->StartDeg, 0.0f);
    EXPECT_FLOAT_EQ(arc->EndDeg, 270.0f);
    EXPECT_FALSE(arc->Anticlockwise);
}

TEST_F(SpinnerTest, TheArcWidthComesFromItsCustomPropertyAndFitsInsideTheBox)
{
    // The id selector outranks .paced, so this size and width win. The arc is centred at 30 in the
    // 60 pixel width, but the 40 pixel height sets the radius, (40 - 6) / 2 = 17.
    world.UseSheet("#paced { --spinner-arc-width: 6px; width: 60px; height: 40px; }");
    world.Advance(16);
    Element& element = world.Get("paced");
    AuthPainter::AttachSpinnerArc(&element);
    AuthPainter::AttachSpinnerArc(&element); // attached once, whatever the number of calls
    const Platform::Ui::DrawList list = Record(element);
    ASSERT_EQ(list.Commands.size(), 1U);
    EXPECT_FLOAT_EQ(list.Commands[0].State.LineWidth, 6.0f);
    const auto& arc = list.Commands[0].Path.back();
    EXPECT_FLOAT_EQ(arc.P0.X, 30.0f) << "centred in the wider box";
    EXPECT_FLOAT_EQ(arc.Radius, (40.0f - 6.0f) / 2) << "the smaller side bounds the ring";
}

TEST_F(SpinnerTest, AZeroSizeElementDrawsNothing)
{
    world.UseSheet("#paced { width: 0px; }");
    world.Advance(16);
    Element& element = world.Get("paced");
    AuthPainter::AttachSpinnerArc(&element);
    EXPECT_TRUE(Record(element).IsEmpty());
    // The callback attached above reads the styles at each paint, so it needn't be attached again.
    // Here (12 - 12) / 2 leaves a radius of 0.
    world.UseSheet("#paced { width: 12px; height: 12px; --spinner-arc-width: 12px; }");
    world.Advance(16);
    EXPECT_TRUE(Record(element).IsEmpty()) << "a line as wide as the box leaves no ring";
}

} // namespace
} // namespace Casino::App
