// Long polylines reach Cairo as a few chords: what a path keeps, that every point it skips stays
// within the tolerance of the chord drawn past it, and that a thinned stroke rasterises as the
// straight line it always was.
#include "PaintTestSupport.h"
#include "Platform/Paint/DrawListRasterizer.h"
#include "Platform/Paint/PolylineThinning.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

namespace Platform::Paint {
namespace {

using namespace Testing;
using Ui::Vec2;

// The distance from p to the segment a-b.
double DistanceToSegment(Vec2 p, Vec2 a, Vec2 b)
{
    const double vx = b.X - a.X, vy = b.Y - a.Y;
    const double wx = p.X - a.X, wy = p.Y - a.Y;
    // Despite its name, `length` is the squared length, which makes t the fraction of the way
    // along a-b where p projects. For a (0,0), b (10,0) and p (5,3), t is 50 / 100 = 0.5 and the
    // distance 3. For p (13,4) the clamp holds t at 1, so the distance runs to b and is 5. When a
    // and b coincide, t is 0 and the distance to a is returned, without dividing by zero.
    const double length = vx * vx + vy * vy;
    const double t = length > 0 ? std::clamp((wx * vx + wy * vy) / length, 0.0, 1.0) : 0.0;
    return std::hypot(wx - t * vx, wy - t * vy);
}

// Calls `at` with evenly spaced parameters from 0 to 1, both ends included: 50 points step by
// 1/49. The count must be at least 2, since a count of 1 would divide zero by zero and pass NaN
// on.
std::vector<Vec2> Sampled(int count, const std::function<Vec2(double)>& at)
{
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i)
        points.push_back(at(static_cast<double>(i) / (count - 1)));
    return points;
}

// One row of the table. `Kept` holds indices into `Points`, not coordinates. `Why` is both the
// failure message and what the name generator reads, and gtest needs distinct names within a
// suite.
struct KeepCase
{
    const char* Why;
    std::vector<Vec2> Points;
    double Tolerance;
    std::vector<std::size_t> Kept;
};

class PolylineThinningKeep : public ::testing::TestWithParam<KeepCase>
{
};

TEST_P(PolylineThinningKeep, KeepsTheEndsAndWhatTurns)
{
    const KeepCase& row = GetParam();
    std::vector<std::size_t> kept{99}; // refilled, not appended to
    // The row without points passes only if the vector is emptied even though there is nothing to
    // put in it.
    PolylineThinning::Keep(row.Points, row.Tolerance, kept);
    EXPECT_EQ(kept, row.Kept) << row.Why;
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// In the row with 0.2 at x = 10, points 1 and 3 stay as well: the chord from (0,0) to (10,0.2)
// passes about 0.1 from (5,0), twice the tolerance. In the row that turns back, index 3 goes
// because it lies on the way from 20 to 5.
INSTANTIATE_TEST_SUITE_P(
    Table, PolylineThinningKeep,
    ::testing::Values(
        KeepCase{"no points", {}, 0.05, {}}, KeepCase{"one point", {{3, 4}}, 0.05, {0}},
        KeepCase{"a straight sampled line keeps its two ends",
                 Sampled(50,
                         [](double s) {
                             return Vec2{static_cast<float>(300 * s), static_cast<float>(200 - 150 * s)};
                         }),
                 0.05,
                 {0, 49}},
        KeepCase{
            "exact collinear points go even at no tolerance", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 0, {0, 3}},
        KeepCase{
            "a right angle keeps its corner", {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}}, 0.05, {0, 2, 4}},
        KeepCase{"a point off the line by more than the tolerance stays",
                 {{0, 0}, {5, 0}, {10, 0.2f}, {15, 0}, {20, 0}},
                 0.05,
                 {0, 1, 2, 3, 4}},
        KeepCase{"a point off the line by less than the tolerance goes",
                 {{0, 0}, {5, 0}, {10, 0.04f}, {15, 0}, {20, 0}},
                 0.05,
                 {0, 4}},
        KeepCase{"a path that turns back keeps the turn",
                 {{0, 0}, {10, 0}, {20, 0}, {15, 0}, {5, 0}},
                 0.05,
                 {0, 2, 4}},
        KeepCase{"a point that is not a number is kept with its neighbours",
                 {{0, 0}, {5, 0}, {10, 0}, {kNaN, 0}, {20, 0}, {25, 0}, {30, 0}},
                 0.05,
                 {0, 2, 3, 4, 6}}),
    TestNames::From(&KeepCase::Why));

// A quarter circle of radius 200 sampled at 321 points bends everywhere: whatever is skipped lies
// within the tolerance of the chord drawn past it, and far fewer chords than samples are drawn.
TEST(PolylineThinning, EverySkippedPointLiesWithinTheToleranceOfItsChord)
{
    const auto arc = Sampled(321, [](double s) {
        const double a = s * std::numbers::pi / 2;
        return Vec2{static_cast<float>(200 * std::cos(a)), static_cast<float>(200 * std::sin(a))};
    });
    for (const double tolerance : {0.05, 0.5}) {
        std::vector<std::size_t> kept;
        PolylineThinning::Keep(arc, tolerance, kept);
        // Stops the test here, because front() and back() below must not be called on an empty
        // vector.
        ASSERT_GE(kept.size(), 2U);
        EXPECT_EQ(kept.front(), 0U);
        EXPECT_EQ(kept.back(), arc.size() - 1);
        // On radius 200 a chord about 9 units long bulges 0.05, and samples lie about 1 unit
        // apart, so even the tighter tolerance leaves room to stay well below the limit of 160.
        EXPECT_LT(kept.size(), arc.size() / 2) << "tolerance " << tolerance;
        // Visits the indices strictly between two kept neighbours; adjacent ones have nothing to
        // check. The extra 1e-6 allows for rounding.
        for (std::size_t k = 1; k < kept.size(); ++k)
            for (std::size_t i = kept[k - 1] + 1; i < kept[k]; ++i)
                EXPECT_LE(DistanceToSegment(arc[i], arc[kept[k - 1]], arc[kept[k]]), tolerance + 1e-6)
                    << "point " << i << " at tolerance " << tolerance;
    }
}

// Records the stroke once in units of a 100 by 100 square, then replays it under the scale, so
// scale 2 gives a 200 pixel side. `points` must not be empty.
Surface Stroked(const std::vector<Vec2>& points, float scale)
{
    Ui::DrawList list;
    Ui::Painter2D painter(list);
    painter.SetStrokeColor(kWhite);
    painter.SetLineWidth(5);
    painter.SetLineCap(Ui::LineCap::Round);
    painter.SetLineJoin(Ui::LineJoin::Round);
    painter.BeginPath();
    painter.MoveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        painter.LineTo(points[i]);
    painter.Stroke();
    const int side = static_cast<int>(100 * scale);
    Surface surface(side, side);
    surface.Clear(kClear);
    cairo_t* cr = cairo_create(surface.CairoSurface());
    cairo_scale(cr, scale, scale);
    DrawListRasterizer::Replay(cr, list);
    cairo_destroy(cr);
    return surface;
}

// The most a channel may differ (of 255) where the same outline is reached through other joins.
constexpr int kJoinNoise = 2;

// Compares the four bytes of each pixel separately, whatever channel each holds: 0xff102030
// against 0xff132030 gives 3. The loops follow the size of `a`, so `b` must be at least as large.
int WorstChannel(const Surface& a, const Surface& b)
{
    int worst = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            for (int shift = 0; shift < 32; shift += 8) {
                // Converted to int before subtracting, so that a smaller `ca` gives a negative
                // difference rather than wrapping round.
                const int ca = static_cast<int>((a.PixelAt(x, y) >> shift) & 0xff);
                const int cb = static_cast<int>((b.PixelAt(x, y) >> shift) & 0xff);
                worst = std::max(worst, std::abs(ca - cb));
            }
    return worst;
}

TEST(PolylineThinning, AThinnedStrokeDrawsTheLineItFollows)
{
    const auto sampled = Sampled(120, [](double s) {
        return Vec2{static_cast<float>(10 + 80 * s), static_cast<float>(90 - 70 * s)};
    });
    // Takes the ends from the samples themselves, so both strokes start and finish at identical
    // float coordinates.
    const std::vector<Vec2> chord{sampled.front(), sampled.back()};
    for (const float scale : {1.0f, 2.0f}) {
        const Surface thinned = Stroked(sampled, scale);
        // Without this check two blank surfaces would compare as equal and the test would pass
        // with nothing drawn.
        EXPECT_GT(InkPixels(thinned, {0, 0, 100 * scale, 100 * scale}), 0);
        EXPECT_LE(WorstChannel(thinned, Stroked(chord, scale)), kJoinNoise) << "scale " << scale;
    }
}

} // namespace
} // namespace Platform::Paint
