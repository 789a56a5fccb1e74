/*
 * Checks the mapping from fractions of a box to pixels, first for single points and then for the
 * path calls built on it. The path tests record through a real painter and compare the segments
 * that come out, so they cover the order of the verbs as well as the coordinates.
 */
#include "GameArt/Shared/UnitBox.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace Casino::Games::Shared {
namespace {

using Platform::Ui::DrawList;
using Platform::Ui::Painter2D;
using Platform::Ui::PathVerb;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

// Offset and size differ on both axes, so swapped axes or a forgotten origin give wrong numbers. A
// point maps to (10 + 200u, 20 + 50v): (0.25, 0.8) becomes (60, 60), and (-0.1, 1.2) becomes (-10,
// 80), outside the box and not clamped.
const Rect kBox{10, 20, 200, 50};

TEST(UnitBoxTest, PlacesFractionsOfItsBoxWithVDownAndOverhangsOutside)
{
    struct Case
    {
        Vec2 unit, expected;
    };
    const std::array<Case, 6> cases{{
        {{0, 0}, {10, 20}},
        {{1, 0}, {210, 20}},
        {{0, 1}, {10, 70}},
        {{0.5f, 0.5f}, {110, 45}},
        {{0.25f, 0.8f}, {60, 60}},
        {{-0.1f, 1.2f}, {-10, 80}},
    }};
    const UnitBox unit(kBox);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit.X << ", " << c.unit.Y);
        const Vec2 byPair = unit.At(c.unit.X, c.unit.Y);
        EXPECT_FLOAT_EQ(byPair.X, c.expected.X);
        EXPECT_FLOAT_EQ(byPair.Y, c.expected.Y);
        const Vec2 byPoint = unit.At(c.unit);
        const Vec2 byCall = unit(c.unit.X, c.unit.Y);
        // The three forms must agree exactly, so this is a plain equality; only the comparison
        // with the written numbers allows for rounding.
        EXPECT_EQ(byPoint.X, byPair.X);
        EXPECT_EQ(byPoint.Y, byPair.Y);
        EXPECT_EQ(byCall.X, byPair.X);
        EXPECT_EQ(byCall.Y, byPair.Y);
    }
    EXPECT_EQ(unit.Box().Width, 200);
    EXPECT_EQ(unit.Box().Y, 20);
}

std::vector<Platform::Ui::PathSegment> FilledPath(const std::function<void(Painter2D&)>& draw)
{
    DrawList list;
    Painter2D painter(list);
    painter.BeginPath();
    draw(painter);
    painter.Fill();
    // The path is returned by value because the list ends with this function. A fill that recorded
    // no command gives an empty path.
    return list.Commands.empty() ? std::vector<Platform::Ui::PathSegment>{} : list.Commands.front().Path;
}

TEST(UnitBoxTest, APolygonMovesToItsFirstPointLinesThroughTheRestAndCloses)
{
    const UnitBox unit(kBox);
    const std::array<Vec2, 3> points{{{0.5f, 0}, {1, 1}, {0, 1}}};
    for (const bool fromList : {false, true}) {
        SCOPED_TRACE(fromList ? "initializer list" : "span");
        const auto path = FilledPath([&](Painter2D& p) {
            // The braces pick the initializer-list form, while the array in the other branch
            // converts to a span; both must yield the same four segments.
            if (fromList)
                unit.Polygon(p, {{0.5f, 0}, {1, 1}, {0, 1}});
            else
                unit.Polygon(p, points);
        });
        ASSERT_EQ(path.size(), 4u);
        EXPECT_EQ(path[0].Verb, PathVerb::MoveTo);
        EXPECT_FLOAT_EQ(path[0].P0.X, 110);
        EXPECT_FLOAT_EQ(path[0].P0.Y, 20);
        EXPECT_EQ(path[1].Verb, PathVerb::LineTo);
        EXPECT_FLOAT_EQ(path[1].P0.X, 210);
        EXPECT_FLOAT_EQ(path[1].P0.Y, 70);
        EXPECT_EQ(path[2].Verb, PathVerb::LineTo);
        EXPECT_FLOAT_EQ(path[2].P0.X, 10);
        EXPECT_EQ(path[3].Verb, PathVerb::Close);
    }
    // With no points there is no first one to move to, so Polygon must add nothing, not even a
    // Close.
    EXPECT_TRUE(FilledPath([&](Painter2D& p) { unit.Polygon(p, std::span<const Vec2>{}); }).empty());
}

TEST(UnitBoxTest, CurvesAndSegmentsKeepTheirControlPointsInOrder)
{
    const UnitBox unit(kBox);
    const auto path = FilledPath([&](Painter2D& p) {
        unit.MoveTo(p, 0, 0);
        unit.CubicTo(p, {0.25f, 1}, {0.75f, 1}, {1, 0});
        unit.LineTo(p, 0.5f, 0.2f);
    });
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0].Verb, PathVerb::MoveTo);
    EXPECT_EQ(path[1].Verb, PathVerb::CubicTo);
    // P0 and P1 are the two control points and P2 is the end: x = 10 + 200 x 0.25 = 60, then 160,
    // then 210.
    EXPECT_FLOAT_EQ(path[1].P0.X, 60);
    EXPECT_FLOAT_EQ(path[1].P1.X, 160);
    EXPECT_FLOAT_EQ(path[1].P2.X, 210);
    EXPECT_FLOAT_EQ(path[1].P2.Y, 20);
    EXPECT_EQ(path[2].Verb, PathVerb::LineTo);
    EXPECT_FLOAT_EQ(path[2].P0.X, 110);
    EXPECT_FLOAT_EQ(path[2].P0.Y, 30);
}

} // namespace
} // namespace Casino::Games::Shared
