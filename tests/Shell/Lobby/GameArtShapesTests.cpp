/*
 * Draws single shapes with a pen over a 100 px square and reads back the recorded commands. Shapes
 * take unit coordinates, so .5 becomes 50 px and expected values can be read as percentages of the
 * side. The tests look at path points, arc radii and angles, and at how many commands one call
 * adds to the list.
 */
#include "LobbyArtTestKit.h"
#include "Shell/Lobby/GameArtShapes.h"
#include "TestNames.h"

#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

namespace Casino::Shell {
namespace {

using namespace ArtTest;

constexpr Color kInk{1, 0, 0, 1};

// A pen over a square of side 100 at the origin, recording into its own list.
class ShapeTest : public ::testing::Test
{
protected:
    // The painter is bound to the list and the pen to the painter, so this declaration order is
    // also the construction order they need.
    DrawList _list;
    Platform::Ui::Painter2D _painter{_list};
    GameArt::Pen _pen{_painter, {0, 0, 100, 100}};
};

struct PipCase
{
    // Becomes the test's name, so it must differ between the cases of the suite.
    std::string_view Why;
    int Count;
    std::vector<Vec2> Centres; // of a size-1 die at (.5, .5), in the 100 px square
};

class PipLayout : public ShapeTest, public ::testing::WithParamInterface<PipCase>
{
};

TEST_P(PipLayout, PlacesEachPipOnTheThreeByThreeGrid)
{
    const PipCase& c = GetParam();
    ArtShapes::Pips(_pen, .5f, .5f, 1, c.Count, kInk);
    // Stops the test on a wrong count, because the loop indexes the commands by the expected
    // centres.
    ASSERT_EQ(_list.Commands.size(), c.Centres.size());
    for (std::size_t i = 0; i < c.Centres.size(); ++i) {
        const auto& disc = _list.Commands[i].Path.front();
        EXPECT_NEAR(disc.P0.X, c.Centres[i].X, 1e-3) << "pip " << i;
        EXPECT_NEAR(disc.P0.Y, c.Centres[i].Y, 1e-3) << "pip " << i;
        // A pip's radius is 0.075 of the die's size, whatever the count.
        EXPECT_NEAR(disc.Radius, 7.5f, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, PipLayout,
    ::testing::Values(
        PipCase{"one in the centre", 1, {{50, 50}}}, PipCase{"two on the diagonal", 2, {{22, 22}, {78, 78}}},
        PipCase{"three on the diagonal", 3, {{22, 22}, {50, 50}, {78, 78}}},
        PipCase{"four corners", 4, {{22, 22}, {78, 22}, {22, 78}, {78, 78}}},
        PipCase{"five with the centre", 5, {{22, 22}, {78, 22}, {50, 50}, {22, 78}, {78, 78}}},
        PipCase{"six is both side columns", 6, {{22, 22}, {22, 50}, {22, 78}, {78, 22}, {78, 50}, {78, 78}}},
        PipCase{
            "any other count shows six", 0, {{22, 22}, {22, 50}, {22, 78}, {78, 22}, {78, 50}, {78, 78}}}),
    TestNames::From(&PipCase::Why));

TEST_F(ShapeTest, APolygonOfFewerThanThreePointsDrawsNothing)
{
    ArtShapes::Poly(_pen, kInk, {});
    ArtShapes::Poly(_pen, kInk, {.1f, .1f, .9f, .9f});
    // Coordinates are taken in pairs, so five numbers are only two whole points and still no
    // polygon.
    ArtShapes::Poly(_pen, kInk, {.1f, .1f, .9f, .9f, .5f});
    EXPECT_TRUE(_list.IsEmpty());
    ArtShapes::Poly(_pen, kInk, {.1f, .1f, .9f, .1f, .5f, .9f});
    ASSERT_EQ(_list.Commands.size(), 1u);
    EXPECT_EQ(PointsOf(_list.Commands[0]).size(), 3u);
}

TEST_F(ShapeTest, ARoundRectsRadiusIsCutToHalfTheSmallerSide)
{
    // The box is 40 by 20 px around (50, 50), so its corner is at (30, 40). The requested radius
    // of 50 px is cut to 10, which puts the start at x 40.
    ArtShapes::RoundRect(_pen, .5f, .5f, .4f, .2f, .5f, kInk);
    ASSERT_EQ(_list.Commands.size(), 1u);
    const auto& path = _list.Commands[0].Path;
    // The top edge starts one radius (10 px, half the 20 px height) in from the left edge.
    EXPECT_NEAR(path.front().P0.X, 40, 1e-3);
    EXPECT_NEAR(path.front().P0.Y, 40, 1e-3);
    int arcs = 0;
    for (const auto& s : path)
        if (s.Verb == PathVerb::Arc) {
            EXPECT_NEAR(s.Radius, 10, 1e-3);
            ++arcs;
        }
    EXPECT_EQ(arcs, 4);
}

TEST_F(ShapeTest, CornersAndWedgesTurnWithARotatedPen)
{
    // Arc angles are stored in degrees and not as points, so the pen's 30 has to be added to both
    // ends: 0 to 45 becomes 30 to 75.
    const GameArt::Pen turned = _pen.Rotated(30, .5f, .5f);
    ArtShapes::Wedge(turned, .5f, .5f, .3f, 0, 45, kInk);
    ASSERT_EQ(_list.Commands.size(), 1u);
    const auto& arc = _list.Commands[0].Path[1];
    ASSERT_EQ(arc.Verb, PathVerb::Arc);
    EXPECT_FLOAT_EQ(arc.StartDeg, 30);
    EXPECT_FLOAT_EQ(arc.EndDeg, 75);
}

TEST_F(ShapeTest, AStarHasTenPointsTheFirstStraightUp)
{
    ArtShapes::Star(_pen, .5f, .5f, .4f, kInk);
    ASSERT_EQ(_list.Commands.size(), 1u);
    const auto points = PointsOf(_list.Commands[0]);
    ASSERT_EQ(points.size(), 10u);
    EXPECT_NEAR(points[0].X, 50, 1e-3);
    EXPECT_NEAR(points[0].Y, 10, 1e-3);
    // The inner points sit at 0.45 of the reach.
    const float dx = points[1].X - 50;
    const float dy = points[1].Y - 50;
    // The reach is 40 px, and 0.45 of it is 18.
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 18, 1e-3);
}

TEST_F(ShapeTest, TheSuitKindPicksHeartDiamondOrSpade)
{
    // Kinds 1 and 2 have shapes of their own, while 7 shows that another value falls to the spade.
    // The spade adds two commands, so the three calls give four.
    ArtShapes::Suit(_pen, 1, .5f, .5f, .4f, kInk); // heart: one filled path of two cubics
    ArtShapes::Suit(_pen, 2, .5f, .5f, .4f, kInk); // diamond: a four-point polygon
    ArtShapes::Suit(_pen, 7, .5f, .5f, .4f, kInk); // spade: two cubics and the stem
    ASSERT_EQ(_list.Commands.size(), 4u);
    // One starting point and three for each of the two cubics.
    EXPECT_EQ(PointsOf(_list.Commands[0]).size(), 7u);
    EXPECT_EQ(PointsOf(_list.Commands[1]).size(), 4u);
    EXPECT_NEAR(PointsOf(_list.Commands[1])[0].Y, 30, 1e-3); // the diamond's top at y - size/2
    EXPECT_EQ(PointsOf(_list.Commands[2]).size(), 7u);
    EXPECT_NEAR(PointsOf(_list.Commands[2])[0].Y, 30, 1e-3); // the spade's tip
    EXPECT_EQ(PointsOf(_list.Commands[3]).size(), 4u);       // its stem
}

TEST_F(ShapeTest, FadeMultipliesOnlyTheAlpha)
{
    const Color faded = ArtShapes::Fade({0.2f, 0.4f, 0.6f, 0.5f}, 0.5f);
    EXPECT_FLOAT_EQ(faded.R, 0.2f);
    EXPECT_FLOAT_EQ(faded.G, 0.4f);
    EXPECT_FLOAT_EQ(faded.B, 0.6f);
    EXPECT_FLOAT_EQ(faded.A, 0.25f);
}

} // namespace
} // namespace Casino::Shell
