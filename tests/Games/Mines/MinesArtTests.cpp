/*
 * Checks the drawing helpers of MinesArt by the values they return and by what they paint. Helpers
 * that give a number or a colour are called directly, while those that draw get a Painter2D bound
 * to a fresh DrawList, whose recorded commands are then read back as points, boxes and arcs.
 * Tables of cases feed the parameterised suites, and the Why text of a case both names it and
 * explains a failure. NaN runs through several tables, because the helpers must turn it into zero,
 * an empty colour or no painting at all.
 */
#include "Games/Mines/MinesArt.h"
#include "MinesArtTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Casino::Games::Mines {
namespace {

using namespace ArtTest;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;

// Any ordered comparison with NaN is false, so a guard written as "value <= 0" would let it
// through; the cases that use it pin down that the helpers catch it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct InsetCase
{
    // TestNames::From builds the test's name from this text, and gtest needs the names within one
    // suite to differ, so keep it distinct from the other rows.
    const char* Why;
    Rect Shape;
    float Radius;
    float Y;
    float Inset;
};

class MinesCornerInset : public ::testing::TestWithParam<InsetCase>
{
};

// The inset is how far the shape's side has moved in at height Y. The depth is measured from the
// nearer of the top and bottom edges: in a shape 60 high, Y 55 is 5 up from the foot and gives the
// same 1.33975 as Y 5.
TEST_P(MinesCornerInset, FollowsTheRoundedCorner)
{
    const InsetCase& row = GetParam();
    // The table rounds its square roots to five decimals, so the match has to be a near one.
    EXPECT_NEAR(MinesArt::CornerInset(row.Shape, row.Radius, row.Y), row.Inset, 1e-4) << row.Why;
}

// 10 - sqrt(10^2 - 5^2) = 1.33975: halfway down a corner of radius 10.
INSTANTIATE_TEST_SUITE_P(
    Table, MinesCornerInset,
    ::testing::Values(
        InsetCase{"the very top is a whole radius in", {0, 0, 100, 60}, 10, 0, 10},
        InsetCase{"halfway down the top corner", {0, 0, 100, 60}, 10, 5, 1.33975f},
        InsetCase{"where the corner ends the side is straight", {0, 0, 100, 60}, 10, 10, 0},
        InsetCase{"between the corners", {0, 0, 100, 60}, 10, 30, 0},
        InsetCase{"halfway up the bottom corner", {0, 0, 100, 60}, 10, 55, 1.33975f},
        InsetCase{"the very bottom", {0, 0, 100, 60}, 10, 60, 10},
        InsetCase{"above the shape the depth is held to the radius", {0, 0, 100, 60}, 10, -5, 10},
        InsetCase{"a shape lower down measures from its own top", {10, 20, 100, 60}, 10, 20, 10},
        InsetCase{"a radius past half the shorter side is fitted to it", {0, 0, 100, 60}, 80, 0, 30},
        InsetCase{"no radius, no inset", {0, 0, 100, 60}, 0, 0, 0},
        InsetCase{"a negative radius counts as none", {0, 0, 100, 60}, -3, 0, 0},
        InsetCase{"a radius that is not a number counts as none", {0, 0, 100, 60}, kNaN, 0, 0},
        InsetCase{"a flat shape fits no corner", {0, 0, 100, 0}, 10, 0, 0}),
    TestNames::From(&InsetCase::Why));

// The slices a band gradient paints, as a recording painter sees them.
DrawList Bands(const Rect& shape, float radius, const Rect& span, const Color& from, const Color& to,
               int slices)
{
    // Declared before the painter that writes into it, so that it is destroyed after it.
    DrawList list;
    Painter2D painter(list);
    MinesArt::BandGradient(painter, shape, radius, span, from, to, slices);
    return list;
}

// A span of 40 in 8 slices steps by 5, and each slice reaches one pixel further to cover the seam:
// slice 0 runs 0 to 6. The last would run 35 to 41 and is held at 40. Alpha is taken at the
// slice's middle, from 0.9375 for slice 0 down to 0.0625 for slice 7.
TEST(MinesBandGradient, SlicesOverlapTheNextByOneAndStopAtTheSpanFoot)
{
    const Color red = Rgb(255, 0, 0);
    const auto list = Bands({0, 0, 100, 80}, 0, {0, 0, 100, 40}, red, red.WithAlpha(0), 8);
    ASSERT_EQ(list.Commands.size(), 8U);
    for (std::size_t i = 0; i < 8; ++i) {
        const DrawCommand& slice = list.Commands[i];
        EXPECT_EQ(slice.Kind, DrawKind::Fill);
        const Box b = BoxOf(slice);
        EXPECT_FLOAT_EQ(b.Top, 5.0f * static_cast<float>(i)) << "slice " << i;
        EXPECT_FLOAT_EQ(b.Bottom, std::min(5.0f * static_cast<float>(i) + 6, 40.0f)) << "slice " << i;
        EXPECT_FLOAT_EQ(b.Left, 0);
        EXPECT_FLOAT_EQ(b.Right, 100);
        EXPECT_NEAR(slice.State.FillColor.A, 1.0f - (static_cast<float>(i) + 0.5f) / 8, 1e-5)
            << "slice " << i;
    }
}

// All four channels are mixed straight, without weighting the colour by its alpha. For slice 0, t
// is 0.125, which gives red 0.875, blue 0.125 and alpha 1 - 0.5 x 0.125 = 0.9375.
TEST(MinesBandGradient, EachSliceTakesTheColourAtItsMiddleAlphaIncluded)
{
    const auto list =
        Bands({0, 0, 100, 100}, 0, {0, 0, 100, 100}, Rgb(255, 0, 0, 1.0f), Rgb(0, 0, 255, 0.5f), 4);
    ASSERT_EQ(list.Commands.size(), 4U);
    // The middles are 1/8, 3/8, 5/8 and 7/8 of the way.
    for (std::size_t i = 0; i < 4; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / 4;
        EXPECT_TRUE(Near(list.Commands[i].State.FillColor, Color{1 - t, 0, t, 1 - 0.5f * t}, 1e-4f))
            << "slice " << i << " " << Describe(list.Commands[i].State.FillColor);
    }
}

TEST(MinesBandGradient, SlicesStayInsideTheRoundedCorners)
{
    // Radius 16 and slices of 8: slice 0 runs 0..9, slice 1 8..17, slice 2 16..25, slice 3 24..32.
    const auto list = Bands({0, 0, 100, 80}, 16, {0, 0, 100, 32}, Rgb(255, 255, 255), Rgb(255, 255, 255), 4);
    ASSERT_EQ(list.Commands.size(), 4U);
    const float atTop = 16;                               // the slice's top edge at y 0
    // 16 - sqrt(192) is about 2.14. A slice is a plain rectangle, so in a top corner its upper
    // edge, where the shape is narrowest, decides the inset for its whole height.
    const float atEight = 16 - std::sqrt(256.0f - 64.0f); // slice 1's top at y 8
    const float insets[] = {atTop, atEight, 0, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        const Box b = BoxOf(list.Commands[i]);
        EXPECT_NEAR(b.Left, insets[i], 1e-3) << "slice " << i;
        EXPECT_NEAR(b.Right, 100 - insets[i], 1e-3) << "slice " << i;
    }
}

// One row of BandGradient arguments and the number of fills it should leave. A skipped slice
// records no command at all, so the size of the list is the count of slices painted.
struct SkipCase
{
    const char* Why;
    Rect Shape;
    float Radius;
    Rect Span;
    Color From;
    Color To;
    int Slices;
    std::size_t Painted;
};

class MinesBandSkips : public ::testing::TestWithParam<SkipCase>
{
};

// In the last row a 20 x 20 shape of radius 10 is a disc cut into slices of 2. The first slice
// touches y 0 and the last y 20, where the inset is 10 from both sides and no width is left, so 8
// of 10 remain. Both edges of a slice must count for this: by its top edge alone, at y 18, the
// last slice would still have width.
TEST_P(MinesBandSkips, PaintsOnlyTheSlicesThatShow)
{
    const SkipCase& row = GetParam();
    EXPECT_EQ(Bands(row.Shape, row.Radius, row.Span, row.From, row.To, row.Slices).Commands.size(),
              row.Painted)
        << row.Why;
}

// From alpha 0 to 0.006 in four slices: 0.00075, 0.00225, 0.00375, 0.00525.
INSTANTIATE_TEST_SUITE_P(
    Table, MinesBandSkips,
    ::testing::Values(
        SkipCase{"all eight", {0, 0, 100, 100}, 0, {0, 0, 100, 50}, Rgb(9, 9, 9), Rgb(9, 9, 9), 8, 8},
        SkipCase{"transparent to transparent paints nothing",
                 {0, 0, 100, 100},
                 0,
                 {0, 0, 100, 50},
                 Rgb(9, 9, 9, 0),
                 Rgb(9, 9, 9, 0),
                 8,
                 0},
        SkipCase{"a slice at or under the empty alpha is skipped",
                 {0, 0, 100, 100},
                 0,
                 {0, 0, 100, 40},
                 Rgb(9, 9, 9, 0),
                 Rgb(9, 9, 9, 0.006f),
                 4,
                 3},
        SkipCase{
            "a span without height", {0, 0, 100, 100}, 0, {0, 0, 100, 0}, Rgb(9, 9, 9), Rgb(9, 9, 9), 8, 0},
        SkipCase{
            "a span without width", {0, 0, 100, 100}, 0, {0, 0, 0, 50}, Rgb(9, 9, 9), Rgb(9, 9, 9), 8, 0},
        SkipCase{
            "a span upside down", {0, 0, 100, 100}, 0, {0, 50, 100, -50}, Rgb(9, 9, 9), Rgb(9, 9, 9), 8, 0},
        SkipCase{"a span that is not a number",
                 {0, 0, 100, 100},
                 0,
                 {0, 0, 100, kNaN},
                 Rgb(9, 9, 9),
                 Rgb(9, 9, 9),
                 8,
                 0},
        SkipCase{"a slice the corners close is skipped",
                 {0, 0, 20, 20},
                 10,
                 {0, 0, 20, 20},
                 Rgb(9, 9, 9),
                 Rgb(9, 9, 9),
                 10,
                 8}),
    TestNames::From(&SkipCase::Why));

struct FadeCase
{
    const char* Why;
    float Alpha;
    float Factor;
    float Faded;
};

class MinesFade : public ::testing::TestWithParam<FadeCase>
{
};

// The factor scales alpha alone and the three colour channels come through unchanged. The product
// is clamped after the multiplication: 0.8 x 2 = 1.6 becomes 1, and 0.8 x -1 becomes 0.
TEST_P(MinesFade, MultipliesTheAlphaAndHoldsItInRange)
{
    const FadeCase& row = GetParam();
    const Color faded = MinesArt::Fade(Rgb(10, 200, 30, row.Alpha), row.Factor);
    EXPECT_TRUE(Near(faded, Rgb(10, 200, 30, row.Faded), 1e-5f)) << row.Why << ": " << Describe(faded);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MinesFade,
    ::testing::Values(FadeCase{"halved", 0.8f, 0.5f, 0.4f}, FadeCase{"by 0 it is gone", 0.8f, 0, 0},
                      FadeCase{"never above 1", 0.8f, 2, 1}, FadeCase{"never below 0", 0.8f, -1, 0},
                      FadeCase{"a factor that is not a number gives nothing", 0.8f, kNaN, 0}),
    TestNames::From(&FadeCase::Why));

// The limit itself counts as empty, and so does NaN, which a bare "alpha <= 0.001" would report as
// visible. The band gradient's skipped slice in the table above rests on the same limit: its alpha
// is 0.00075.
TEST(MinesArtColours, AnAlphaAtOrBelowAThousandthIsEmpty)
{
    EXPECT_TRUE(MinesArt::IsEmpty(Rgb(255, 255, 255, 0)));
    EXPECT_TRUE(MinesArt::IsEmpty(Rgb(255, 255, 255, 0.001f)));
    EXPECT_TRUE(MinesArt::IsEmpty(Rgb(255, 255, 255, kNaN)));
    EXPECT_FALSE(MinesArt::IsEmpty(Rgb(255, 255, 255, 0.0015f)));
    EXPECT_FALSE(MinesArt::IsEmpty(Rgb(0, 0, 0, 1)));
}

// Infinity is turned to zero as well, so holding the value at or above zero is not enough; it has
// to be finite too.
TEST(MinesArtSizes, ANegativeOrUnreadableSizeIsZero)
{
    EXPECT_FLOAT_EQ(MinesArt::Size(2.5f), 2.5f);
    EXPECT_FLOAT_EQ(MinesArt::Size(0), 0);
    EXPECT_FLOAT_EQ(MinesArt::Size(-4), 0);
    EXPECT_FLOAT_EQ(MinesArt::Size(kNaN), 0);
    EXPECT_FLOAT_EQ(MinesArt::Size(std::numeric_limits<float>::infinity()), 0);
}

TEST(MinesRoundedRect, ARadiusOfZeroIsThePlainRectangleFromItsTopLeft)
{
    DrawList list;
    Painter2D painter(list);
    // Tracing only lays the path. The single command counted below comes from the Fill after it,
    // which leaves callers free to fill or stroke the same outline.
    MinesArt::TraceRoundedRect(painter, {10, 20, 40, 30}, 0);
    painter.Fill();
    ASSERT_EQ(list.Commands.size(), 1U);
    const auto points = PathPoints(list.Commands[0]);
    ASSERT_EQ(points.size(), 4U);
    EXPECT_FLOAT_EQ(points[0].X, 10);
    EXPECT_FLOAT_EQ(points[0].Y, 20);
    // The third point is the corner opposite the start: 10 + 40 across and 20 + 30 down.
    EXPECT_FLOAT_EQ(points[2].X, 50);
    EXPECT_FLOAT_EQ(points[2].Y, 50);
    EXPECT_EQ(CountVerb(list.Commands[0], PathVerb::Arc), 0);
}

// The path must be exactly a move, four arcs and a close; the straight sides have no segment of
// their own. Radius 100 in a 40 x 30 box is held to 15, half of the shorter side.
TEST(MinesRoundedRect, StartsOneRadiusInAndArcsRoundEachCornerClockwise)
{
    struct Row
    {
        const char* Why;
        float Radius;
        float Fitted;
    };
    for (const Row& row : {Row{"a radius that fits", 8, 8}, Row{"held to half the shorter side", 100, 15},
                           Row{"even a small one is an arc", 0.3f, 0.3f}}) {
        DrawList list;
        Painter2D painter(list);
        MinesArt::TraceRoundedRect(painter, {10, 20, 40, 30}, row.Radius);
        painter.Fill();
        // at(0) throws when nothing was painted, which fails the test instead of reading past the
        // end.
        const auto& path = list.Commands.at(0).Path;
        ASSERT_EQ(path.size(), 6U) << row.Why;
        const float r = row.Fitted;
        EXPECT_EQ(path[0].Verb, PathVerb::MoveTo);
        EXPECT_FLOAT_EQ(path[0].P0.X, 10 + r) << row.Why;
        EXPECT_FLOAT_EQ(path[0].P0.Y, 20) << row.Why;
        // Top right, bottom right, bottom left, top left. With radius 8 the centres are (42, 28),
        // (42, 42), (18, 42) and (18, 28).
        const Vec2 centres[] = {{50 - r, 20 + r}, {50 - r, 50 - r}, {10 + r, 50 - r}, {10 + r, 20 + r}};
        // With y pointing down, 270 degrees is straight up, so the first arc sweeps from the top
        // edge round to the right-hand side, and each later arc starts where the one before it
        // ended.
        const float starts[] = {270, 0, 90, 180};
        for (std::size_t k = 0; k < 4; ++k) {
            const PathSegment& arc = path[1 + k];
            ASSERT_EQ(arc.Verb, PathVerb::Arc) << row.Why;
            EXPECT_FLOAT_EQ(arc.P0.X, centres[k].X) << row.Why << " corner " << k;
            EXPECT_FLOAT_EQ(arc.P0.Y, centres[k].Y) << row.Why << " corner " << k;
            EXPECT_FLOAT_EQ(arc.Radius, r) << row.Why;
            EXPECT_FLOAT_EQ(arc.StartDeg, starts[k]) << row.Why;
            EXPECT_FLOAT_EQ(arc.EndDeg, starts[k] + 90) << row.Why;
            EXPECT_FALSE(arc.Anticlockwise);
        }
        EXPECT_EQ(path[5].Verb, PathVerb::Close);
    }
}

} // namespace
} // namespace Casino::Games::Mines
