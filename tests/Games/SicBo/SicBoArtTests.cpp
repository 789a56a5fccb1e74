/*
 * Checks the Sic Bo basin and die by recording what they paint and by reading the classes they
 * set. The painting tests put an element into a PaintWorld with the style sheet below, run Update
 * so the styles apply, then Record a draw list and inspect its commands. The last test drives a
 * die through stale, roll and landing, with Update supplying the clock.
 */
#include "Games/SicBo/SbBasinElement.h"
#include "Games/SicBo/SbDie.h"

#include "GameArt/ArtTestKit.h"

#include <gtest/gtest.h>

#include <memory>

namespace Casino::Games::SicBo {
namespace {

using Platform::Ui::DrawKind;
using Platform::Ui::PathVerb;

// The numbers in the tests come from these sizes, so changing one means working them out again.
// The two modifier classes make a colour fully transparent, which is how a part of the basin is
// switched off.
constexpr const char* kArtCss = R"(
/* The line width's border takes 3 px off the height: the content box is 200 x 100. */
.basin { width: 200px; height: 103px; color: #e9b949; border-top-color: #ffe29a;
  background-tint-color: #1d0609; border-bottom-width: 3px; border-bottom-color: rgba(0, 0, 0, 0); }
.basin.no-inner { border-top-color: rgba(0, 0, 0, 0); }
.basin.no-fill { background-tint-color: rgba(0, 0, 0, 0); }
.face { width: 60px; height: 60px; color: #1a1412; }
)";

int Count(const Platform::Ui::DrawList& list, DrawKind kind)
{
    int n = 0;
    for (const auto& command : list.Commands)
        n += command.Kind == kind ? 1 : 0;
    return n;
}

TEST(SbBasinElement, DrawsFillRingInnerRingAndSixteenTicks)
{
    Games::Testing::PaintWorld world(kArtCss);
    auto basin = world.Add(std::make_shared<SbBasinElement>());
    basin->AddClass("basin");
    world.Update(0);
    const auto list = Games::Testing::PaintWorld::Record(*basin);
    // One fill and three strokes make four commands, so these two asserts guard the indexes 1 and
    // 3 used below.
    ASSERT_EQ(Count(list, DrawKind::Fill), 1);
    ASSERT_EQ(Count(list, DrawKind::Stroke), 3) << "outer ring, inner ring, one path of ticks";
    const auto& outer = list.Commands[1];
    // The width comes from border-bottom-width, whose own colour is transparent.
    EXPECT_FLOAT_EQ(outer.State.LineWidth, 3.0f);
    // The ring starts at the top of an ellipse of 0.47 w by 0.42 h round (0.5 w, 0.44 h).
    EXPECT_TRUE(Games::Testing::Near(outer.Path.front().P0, {100, 44 - 42}));
    EXPECT_EQ(outer.Path[1].Verb, PathVerb::CubicTo);
    // The x radius is 0.47 * 200 = 94, and 0.5523 is the usual factor for drawing a quarter
    // ellipse as one cubic curve. The curve runs from the top (100, 2) to the right end (194, 44).
    EXPECT_TRUE(Games::Testing::Near(outer.Path[1].P0, {100 + 0.5523f * 94, 2}));
    EXPECT_TRUE(Games::Testing::Near(outer.Path[1].P2, {194, 44}));
    const auto& ticks = list.Commands[3];
    // All ticks share one path, so each new tick shows up as a MoveTo.
    int moves = 0;
    for (const auto& segment : ticks.Path)
        moves += segment.Verb == PathVerb::MoveTo ? 1 : 0;
    EXPECT_EQ(moves, 16);
    // The first tick points right, from 0.78 to 0.89 of the x radius: x goes from 173.32 to
    // 183.66.
    EXPECT_TRUE(Games::Testing::Near(ticks.Path[0].P0, {100 + 0.78f * 94, 44}));
    EXPECT_TRUE(Games::Testing::Near(ticks.Path[1].P0, {100 + 0.89f * 94, 44}));

    basin->AddClass("no-inner");
    world.Update(16);
    EXPECT_EQ(Count(Games::Testing::PaintWorld::Record(*basin), DrawKind::Stroke), 1)
        << "no inner ring, no ticks";
    // Classes add up: no-inner is still set here, so now the fill goes as well.
    basin->AddClass("no-fill");
    world.Update(32);
    EXPECT_EQ(Count(Games::Testing::PaintWorld::Record(*basin), DrawKind::Fill), 0);
}

TEST(SbDie, AFaceOfFivePaintsFivePipsAndOutOfRangeFacesNone)
{
    Games::Testing::PaintWorld world(kArtCss);
    auto body = world.Add(std::make_shared<Platform::Ui::Element>());
    SbDie die(body.get());
    auto* face = body->Q<SbDieFaceElement>({}, SbDie::kFaceClass);
    ASSERT_NE(face, nullptr);
    face->AddClass("face");
    die.SetFace(5);
    world.Update(0);
    const auto list = Games::Testing::PaintWorld::Record(*face);
    ASSERT_EQ(Count(list, DrawKind::Fill), 5);
    // Sizes scale with the 60 px face: radius 0.085 * 60 = 5.1, and pip centres at 0.26, 0.5 and
    // 0.74 of the side give 15.6, 30 and 44.4.
    EXPECT_NEAR(list.Commands[0].Path[0].Radius, 5.1f, 0.001f);
    EXPECT_TRUE(Games::Testing::Near(list.Commands[0].Path[0].P0, {15.6f, 15.6f}));
    EXPECT_TRUE(Games::Testing::Near(list.Commands[2].Path[0].P0, {30, 30}));
    EXPECT_TRUE(Games::Testing::Near(list.Commands[4].Path[0].P0, {44.4f, 44.4f}));
    // Values on either side of 1 to 6 must clear the five pips painted before.
    for (const int bad : {0, 7}) {
        die.SetFace(bad);
        EXPECT_EQ(Count(Games::Testing::PaintWorld::Record(*face), DrawKind::Fill), 0) << bad;
    }
}

TEST(SbDie, RollsThroughFourPosesAndGoesStaleOnlyWithAFace)
{
    Games::Testing::PaintWorld world(kArtCss);
    auto body = world.Add(std::make_shared<Platform::Ui::Element>());
    SbDie die(body.get());
    die.GoStale();
    EXPECT_FALSE(body->HasClass("is-stale")) << "a blank die is not stale";
    // Steps are 10 ms apart, and the phase offsets both the face and the pose.
    die.StartRoll(10, 2);
    EXPECT_EQ(die.Face(), 3) << "phase 2 starts on face 3";
    EXPECT_TRUE(body->HasClass("is-pose-2"));
    EXPECT_TRUE(body->HasClass("is-rolling"));
    // Each of the three updates moves the die one step, the one at time 0 included. The face goes
    // 3, 4, 5, 6, and the pose count goes from 2 to 5, which wraps to 5 - 4 = 1.
    world.Update(0);
    world.Update(10);
    world.Update(20);
    EXPECT_EQ(die.Face(), 6) << "three steps on";
    EXPECT_TRUE(body->HasClass("is-pose-1")) << "step 5 of four poses";
    EXPECT_FALSE(body->HasClass("is-pose-2"));
    // Landing ends the roll and leaves face 6 showing, which is what lets GoStale take effect
    // further down.
    die.Land(6, 0);
    EXPECT_FALSE(body->HasClass("is-rolling"));
    EXPECT_FALSE(body->HasClass("is-pose-3"));
    EXPECT_FALSE(body->HasClass("is-landed")) << "no hold below 1 ms";
    die.SetTriple(true);
    // Going stale also drops the triple mark set just before.
    die.GoStale();
    EXPECT_TRUE(body->HasClass("is-stale"));
    EXPECT_FALSE(body->HasClass("is-triple"));
    // With no element to drive, rolling and landing leave the face at 0, even though Land was
    // given 3.
    SbDie unbound(nullptr);
    unbound.StartRoll(10, 0);
    unbound.Land(3, 5);
    EXPECT_EQ(unbound.Face(), 0) << "an unbound die does nothing";
}

} // namespace
} // namespace Casino::Games::SicBo
