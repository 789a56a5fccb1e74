/*
 * Checks the overlay that strokes one line across three reels of three rows, first as a plain
 * drawing function and then as an element in the reels' tree. The drawing tests hand Draw a
 * painter over an empty DrawList and read the recorded commands back, so no pixels are compared.
 * The element test builds the overlay in a ReelWorld, switches it with Show and Hide, and records
 * its paint callbacks along the way.
 */
#include "Games/SlotsLantern/SlotsLineOverlay.h"

#include "Games/SlotsLantern/SlotsReelWorld.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace Casino::Games::SlotsLantern {
namespace {

using Platform::Ui::Color;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::Painter2D;
using Platform::Ui::PathVerb;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

constexpr Color kInk{1.0f, 0.5f, 0.0f, 1.0f};

// Takes P0 of each segment in each command, so a stray segment or a second stroke changes the
// count and fails the size check.
std::vector<Vec2> Points(const DrawList& list)
{
    std::vector<Vec2> points;
    for (const auto& command : list.Commands)
        for (const auto& segment : command.Path)
            points.push_back(segment.P0);
    return points;
}

TEST(SlotsLineOverlayTest, DrawsThroughTheCentresOfTheLinesCells)
{
    struct Case
    {
        std::array<int, 3> Rows;
        std::vector<Vec2> Points;
    };
    // A cell of the 300 x 300 box is 100 square, so column c and row r meet at (100c + 50, 100r +
    // 50); row 2 in column 0 gives (50, 250). A row of 3 or -1 lies outside the grid and cancels
    // the whole line, not just its own point.
    const Case cases[] = {
        {{1, 1, 1}, {{50, 150}, {150, 150}, {250, 150}}},
        {{0, 1, 2}, {{50, 50}, {150, 150}, {250, 250}}},
        {{2, 0, 2}, {{50, 250}, {150, 50}, {250, 250}}},
        {{2, 3, 0}, {}},
        {{-1, 1, 1}, {}},
    };
    for (const auto& c : cases) {
        DrawList list;
        Painter2D painter(list);
        const bool drew = SlotsLineOverlay::Draw(painter, Rect{0, 0, 300, 300}, kInk, c.Rows);
        EXPECT_EQ(drew, !c.Points.empty());
        const auto points = Points(list);
        // Fatal, because the loop below indexes both lists with the same i.
        ASSERT_EQ(points.size(), c.Points.size()) << c.Rows[0] << c.Rows[1] << c.Rows[2];
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_FLOAT_EQ(points[i].X, c.Points[i].X);
            EXPECT_FLOAT_EQ(points[i].Y, c.Points[i].Y);
        }
        if (!drew) continue;
        ASSERT_EQ(list.Commands.size(), 1u) << "one stroke";
        const auto& stroke = list.Commands[0];
        EXPECT_EQ(stroke.Kind, DrawKind::Stroke);
        EXPECT_EQ(stroke.Path[0].Verb, PathVerb::MoveTo);
        EXPECT_EQ(stroke.Path[2].Verb, PathVerb::LineTo);
        EXPECT_EQ(stroke.State.Cap, Platform::Ui::LineCap::Round);
        EXPECT_EQ(stroke.State.Join, Platform::Ui::LineJoin::Round);
        EXPECT_FLOAT_EQ(stroke.State.StrokeColor.R, kInk.R);
        EXPECT_FLOAT_EQ(stroke.State.StrokeColor.G, kInk.G);
    }
}

TEST(SlotsLineOverlayTest, LineWidthIsAShareOfARowWithAOnePixelFloorAndBadBoxesDrawNothing)
{
    struct Case
    {
        Rect Box;
        float Width; // 0 = nothing drawn
    };
    // A row is a third of the box's height and the stroke is 0.09 of a row: a height of 300 gives
    // 9, while 30 gives 0.9, which is raised to 1.
    const Case cases[] = {
        {{0, 0, 300, 300}, 9},
        {{10, 20, 90, 30}, 1},
        {{0, 0, 0, 300}, 0},
        {{0, 0, 300, -1}, 0},
        {{0, 0, 300, std::numeric_limits<float>::infinity()}, 0},
    };
    const std::array<int, 3> middle = {1, 1, 1};
    for (const auto& c : cases) {
        DrawList list;
        Painter2D painter(list);
        (void)SlotsLineOverlay::Draw(painter, c.Box, kInk, middle);
        if (c.Width == 0) {
            EXPECT_TRUE(list.IsEmpty()) << c.Box.Width << "x" << c.Box.Height;
            continue;
        }
        ASSERT_EQ(list.Commands.size(), 1u);
        EXPECT_NEAR(list.Commands[0].State.LineWidth, c.Width, 1e-4);
        // The first cell's centre lies a sixth of the width in and, on the middle row, half the
        // height down. The box at (10, 20) starts its stroke at (25, 35), which shows that the
        // box's own offset is added.
        EXPECT_FLOAT_EQ(list.Commands[0].Path[0].P0.X, c.Box.X + c.Box.Width / 6);
        EXPECT_FLOAT_EQ(list.Commands[0].Path[0].P0.Y, c.Box.Y + c.Box.Height / 2);
    }
}

// Records into a fresh list on each call, so the result is what the element would paint at that
// moment, with nothing left from earlier recordings.
DrawList Record(Platform::Ui::Element& element)
{
    DrawList list;
    Platform::Ui::MeshGenerationContext context(element, list);
    element.RunPaintCallbacks(context);
    return list;
}

TEST(SlotsLineOverlayTest, ShowAndHideSwitchTheElementAndItsPainting)
{
    Testing::ReelWorld world;
    SlotsLineOverlay overlay(world.reels.get(), "sl-screen__lines");
    ASSERT_EQ(world.reels->ChildCount(), 1u);
    auto& root = overlay.Root();
    EXPECT_EQ(world.reels->ChildAt(0), &root);
    EXPECT_TRUE(root.HasClass("sl-screen__lines"));
    EXPECT_EQ(root.Picking(), Platform::Ui::PickingMode::Ignore);
    world.Advance(16);
    EXPECT_TRUE(Record(root).IsEmpty()) << "hidden at first";

    // The 7 is no row of the grid, so it would cancel the line if it were read.
    const std::vector<int> line = {0, 1, 2, 7};
    overlay.Show(line);
    world.Advance(16);
    EXPECT_TRUE(root.HasClass("is-shown"));
    const auto shown = Record(root);
    ASSERT_EQ(shown.Commands.size(), 1u) << "a fourth entry is not read";
    EXPECT_FLOAT_EQ(shown.Commands[0].State.LineWidth, 9);
    EXPECT_FLOAT_EQ(shown.Commands[0].State.StrokeColor.G, 128.0f / 255.0f) << "the element's text colour";

    overlay.Hide();
    EXPECT_FALSE(root.HasClass("is-shown"));
    EXPECT_TRUE(Record(root).IsEmpty());

    // Two rows are too few for three reels. The class goes on all the same, so it does not tell
    // whether there is a line to paint; HasLine does.
    overlay.Show(std::vector<int>{1, 1});
    EXPECT_TRUE(root.HasClass("is-shown")) << "shown, with nothing to draw";
    EXPECT_FALSE(overlay.HasLine());
    EXPECT_TRUE(Record(root).IsEmpty());
}

} // namespace
} // namespace Casino::Games::SlotsLantern
