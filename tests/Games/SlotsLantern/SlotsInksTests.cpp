/*
 * Checks the drawing helpers by recording their painter calls into a DrawList and reading back the
 * commands: how many there are, their path segments, colours and line widths. No pixels are
 * compared, so the expected numbers follow the helpers' geometry and alpha arithmetic directly.
 * Tests that draw several times clear the list in between, which keeps the newest shape at index
 * 0.
 */
#include "Games/SlotsLantern/SlotsInks.h"

#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Casino::Games::SlotsLantern {
namespace {

using Platform::Ui::Color;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::FillRule;
using Platform::Ui::Painter2D;
using Platform::Ui::PathVerb;
using Platform::Ui::Rect;

constexpr Color kInk{1.0f, 0.5f, 0.25f, 1.0f};

// The factor is clamped first and then multiplies the ink's own alpha, so half of a half-clear ink
// is 0.25. The colour channels stay as they were.
TEST(WorldInkTest, FadeScalesAlphaWithinZeroToOne)
{
    EXPECT_FLOAT_EQ(WorldInk::Fade(kInk, 1.5f).A, 1.0f);
    EXPECT_FLOAT_EQ(WorldInk::Fade(kInk, -1.0f).A, 0.0f);
    EXPECT_FLOAT_EQ(WorldInk::Fade(kInk.WithAlpha(0.5f), 0.5f).A, 0.25f);
    EXPECT_FLOAT_EQ(WorldInk::Fade(kInk, 0.5f).R, kInk.R);
}

// Each call has a single reason to draw nothing: a clear ink, a zero or negative radius, no
// strength, no line width or a box without width. They share one list, so one stray command fails
// the test.
TEST(WorldInkTest, TransparentOrDegenerateShapesDrawNothing)
{
    DrawList list;
    Painter2D p(list);
    const Color clear = kInk.WithAlpha(0);
    WorldInk::Line(p, {0, 0}, {1, 1}, clear, 2);
    WorldInk::Disc(p, {0, 0}, 4, clear);
    WorldInk::Disc(p, {0, 0}, 0, kInk);
    WorldInk::Ring(p, {0, 0}, -1, kInk, 1);
    WorldInk::Box(p, {0, 0}, {4, 4}, clear);
    WorldInk::Bloom(p, {0, 0}, 0, kInk, 1);
    WorldInk::Bloom(p, {0, 0}, 5, kInk, 0);
    WorldInk::Bolt(p, {0, 0}, {9, 9}, clear, 1, 6, 2, 0);
    CabinetInk::StrokeRounded(p, {0, 0, 10, 10}, 2, kInk, 0);
    CabinetInk::FillRing(p, {0, 0, 10, 10}, 2, {2, 2, 6, 6}, 1, clear);
    CabinetInk::RampDown(p, {0, 0, 0, 10}, kInk, 1, 0, 4);
    EXPECT_TRUE(list.Commands.empty());
}

TEST(WorldInkTest, StrokesAreAtLeastOnePixelWide)
{
    DrawList list;
    Painter2D p(list);
    WorldInk::Line(p, {0, 0}, {5, 0}, kInk, 0.2f);
    WorldInk::Ring(p, {0, 0}, 3, kInk, 2.5f);
    ASSERT_EQ(list.Commands.size(), 2u);
    EXPECT_FLOAT_EQ(list.Commands[0].State.LineWidth, 1.0f);
    EXPECT_FLOAT_EQ(list.Commands[1].State.LineWidth, 2.5f);
    EXPECT_EQ(list.Commands[1].Kind, DrawKind::Stroke);
}

// The radii are thirds of 30, drawn from the largest in. Each alpha is the ink's 0.5 times 0.08,
// 0.133 or 0.187, giving about 0.04, 0.067 and 0.093, and the smaller discs lie on top of the
// larger.
TEST(WorldInkTest, BloomIsThreeDiscsFaintestOutside)
{
    DrawList list;
    Painter2D p(list);
    WorldInk::Bloom(p, {10, 10}, 30, kInk.WithAlpha(0.5f), 1.0f);
    ASSERT_EQ(list.Commands.size(), 3u);
    const float radii[] = {30, 20, 10};
    const float alphas[] = {0.5f * 0.08f, 0.5f * (0.08f + 0.16f / 3), 0.5f * (0.08f + 0.32f / 3)};
    for (size_t i = 0; i < 3; ++i) {
        const auto& command = list.Commands[i];
        ASSERT_EQ(command.Path[0].Verb, PathVerb::Arc);
        EXPECT_NEAR(command.Path[0].Radius, radii[i], 1e-4f);
        EXPECT_NEAR(command.State.FillColor.A, alphas[i], 1e-5f);
    }
}

TEST(WorldInkTest, BoltWavesBetweenItsEndsAndSurvivesAZeroLength)
{
    DrawList list;
    Painter2D p(list);
    WorldInk::Bolt(p, {0, 0}, {100, 0}, kInk, 2, 1, 10, 0);
    ASSERT_EQ(list.Commands.size(), 1u);
    // One step is one straight stroke.
    EXPECT_EQ(list.Commands[0].Path.size(), 2u);
    list.Clear();
    // Eight steps give nine points, the start and one per step. The bolt runs along the x axis, so
    // a point's Y is its sideways swing, at most 10 and zero at both ends.
    WorldInk::Bolt(p, {0, 0}, {100, 0}, kInk, 2, 8, 10, 0.3f);
    // This refers into the list, so it must not be read after the next Clear.
    const auto& path = list.Commands[0].Path;
    ASSERT_EQ(path.size(), 9u);
    EXPECT_FLOAT_EQ(path.front().P0.Y, 0.0f);
    EXPECT_FLOAT_EQ(path.back().P0.X, 100.0f);
    EXPECT_FLOAT_EQ(path.back().P0.Y, 0.0f);
    float widest = 0;
    for (const auto& segment : path)
        widest = std::max(widest, std::abs(segment.P0.Y));
    EXPECT_GT(widest, 1.0f);
    EXPECT_LE(widest, 10.0f);
    list.Clear();
    // Equal ends leave no direction to swing across. Dividing by that zero length would give NaN,
    // which fails the comparisons below.
    WorldInk::Bolt(p, {5, 5}, {5, 5}, kInk, 2, 6, 10, 0);
    ASSERT_EQ(list.Commands.size(), 1u);
    for (const auto& segment : list.Commands[0].Path) {
        EXPECT_FLOAT_EQ(segment.P0.X, 5.0f);
        EXPECT_FLOAT_EQ(segment.P0.Y, 5.0f);
    }
}

// The corners a rounded trace reaches: the end points of its four curves.
std::vector<Platform::Ui::Vec2> CurveEnds(const DrawList& list)
{
    std::vector<Platform::Ui::Vec2> ends;
    // at() throws on an empty list, so a helper that drew nothing fails the test instead of
    // reading past the end.
    for (const auto& segment : list.Commands.at(0).Path)
        if (segment.Verb == PathVerb::CubicTo) ends.push_back(segment.P2);
    return ends;
}

// For a 100 by 40 box the limit is 40 / 2 = 20, so 90 becomes 20. A radius of -5 becomes 0: the
// four curves are still emitted, but each ends on a square corner.
TEST(CabinetInkTest, RoundedRadiusIsHeldToHalfTheShorterSideAndAtLeastZero)
{
    DrawList list;
    Painter2D p(list);
    CabinetInk::StrokeRounded(p, {0, 0, 100, 40}, 90, kInk, 1);
    const auto stadium = CurveEnds(list);
    ASSERT_EQ(stadium.size(), 4u);
    // A radius of 20: the right cap's curve ends half way down the side.
    EXPECT_FLOAT_EQ(stadium[0].X, 100.0f);
    EXPECT_FLOAT_EQ(stadium[0].Y, 20.0f);
    EXPECT_FLOAT_EQ(list.Commands[0].Path[0].P0.X, 20.0f);
    list.Clear();
    CabinetInk::StrokeRounded(p, {0, 0, 100, 40}, -5, kInk, 1);
    const auto square = CurveEnds(list);
    ASSERT_EQ(square.size(), 4u);
    EXPECT_FLOAT_EQ(square[0].X, 100.0f);
    EXPECT_FLOAT_EQ(square[0].Y, 0.0f);
    EXPECT_FLOAT_EQ(square[1].X, 100.0f);
    EXPECT_FLOAT_EQ(square[1].Y, 40.0f);
}

// Both outlines must share one path: a point in the hole is enclosed twice, which the even-odd
// rule leaves unfilled.
TEST(CabinetInkTest, FillRingIsOneEvenOddFillOfBothOutlines)
{
    DrawList list;
    Painter2D p(list);
    CabinetInk::FillRing(p, {0, 0, 100, 100}, 10, {10, 10, 80, 80}, 5, kInk);
    ASSERT_EQ(list.Commands.size(), 1u);
    EXPECT_EQ(list.Commands[0].Rule, FillRule::EvenOdd);
    int closes = 0;
    for (const auto& segment : list.Commands[0].Path)
        if (segment.Verb == PathVerb::Close) ++closes;
    EXPECT_EQ(closes, 2);
}

TEST(CabinetInkTest, RampDownBandsRunFromTopToBottomAlpha)
{
    DrawList list;
    Painter2D p(list);
    // One step still paints two bands.
    CabinetInk::RampDown(p, {0, 0, 10, 20}, kInk, 0.8f, 0.0f, 1);
    // Each band takes the alpha at its middle: a quarter of the way from 0.8 to 0 is 0.6, three
    // quarters is 0.2.
    ASSERT_EQ(list.Commands.size(), 2u);
    EXPECT_NEAR(list.Commands[0].State.FillColor.A, 0.6f, 1e-5f);
    EXPECT_NEAR(list.Commands[1].State.FillColor.A, 0.2f, 1e-5f);
    // The first band overlaps the next by half a pixel.
    EXPECT_FLOAT_EQ(list.Commands[0].Path[2].P0.Y, 10.5f);
    list.Clear();
    // Bands at or below 0.002 are skipped: of 8 from 0.01 to 0, only the upper ones remain.
    CabinetInk::RampDown(p, {0, 0, 10, 80}, kInk, 0.01f, 0.0f, 8);
    // The sixth band's middle has alpha 0.003125 and is drawn; the seventh's 0.001875 falls under
    // the limit.
    EXPECT_EQ(list.Commands.size(), 6u);
}

} // namespace
} // namespace Casino::Games::SlotsLantern
