/*
 * Drives the crash curve element through Push, LandOn, Break and Reset, then checks its scale
 * getters, its projections and the draw commands it records. The expected numbers rest on two
 * rules: the window is the larger of 6000 ms and 1.08 times the head's time, and the top is the
 * larger of 2 and 1.18 times the head's multiple. The trail and painting tests record the element
 * once and pick commands by kind and position, so they pin the paint order as well as the styling.
 * Tables of rows feed the parameterised tests, and each test builds its own element, so no state
 * passes between them.
 */
#include "CrashTestKit.h"
#include "Games/Crash/CrashCurve.h"
#include "Games/Crash/CrashCurveElement.h"
#include "Platform/Paint/PolylineThinning.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Casino::Games::Crash {
namespace {

using namespace CrashTest;

// One curve 300 x 200 with a known palette; the modifier classes switch one part off each.
constexpr std::string_view kSheet = R"(
.crash__curve { position: absolute; left: 0; top: 0; width: 300px; height: 200px; border-width: 0;
  border-bottom-width: 4px; color: #ffffff; background-tint-color: rgba(32, 64, 128, 0.5);
  border-left-color: #102030; border-right-color: rgba(255, 128, 0, 0.5);
  border-top-left-radius: 5px; border-top-right-radius: 3px; border-bottom-left-radius: 6px; }
.no-ink { color: rgba(255, 255, 255, 0); }
.no-fill { background-tint-color: rgba(32, 64, 128, 0); }
.no-aura { border-right-color: rgba(255, 128, 0, 0); }
.no-tail { border-left-color: rgba(16, 32, 48, 0); }
.no-dot { border-top-left-radius: 0; }
.no-halo { border-top-right-radius: 0; }
.top-halo { border-top-right-radius: 0; border-top-width: 2px; }
.no-line { border-bottom-width: 0; }
.bare { border-bottom-width: 0; border-top-right-radius: 0; }
.empty { width: 0; }
.flat { height: 0; }
.wide { width: 2200px; }
)";

// These four repeat colours from the sheet: color is the ink, background-tint-color the fill,
// border-left-color the tail (#102030 is 16, 32, 48) and border-right-color the aura. Change both
// places together, or the colour checks fail.
const Color kInk = Rgb(255, 255, 255);
const Color kFill = Rgb(32, 64, 128, 0.5f);
const Color kTail = Rgb(16, 32, 48);
const Color kAura = Rgb(255, 128, 0, 0.5f);

// Holds one styled curve in its own panel. The modifier is a class from the sheet; its rule comes
// after the base rule with the same specificity, so it wins the cascade.
struct Curve
{
    explicit Curve(std::string_view modifier = {})
    {
        element = plot.Add<CrashCurveElement>(std::string("crash__curve ") + std::string(modifier));
        // Settled before any test reads it, because the tests take sizes from ContentRect and
        // compare them with the sheet's values.
        plot.Settle();
    }
    // Declared before element, so it is built first and destroyed last.
    PlotPanel plot{kSheet};
    std::shared_ptr<CrashCurveElement> element;
};

// Pushes a curve along the exponential up to ms, as the screen does on its 16 ms tick.
void Fly(CrashCurveElement& curve, float ms)
{
    // The loop stops short of ms so that the last push lands exactly on it and is not a duplicate.
    // For 3000 it pushes 16 to 2992, then 3000; for 12000, a multiple of 16, it ends at 11984.
    // With ms at 16 or less only the final push runs.
    for (float t = 16; t < ms; t += 16)
        curve.Push(t, CrashCurve::ContinuousMultiplierAt(t));
    curve.Push(ms, CrashCurve::ContinuousMultiplierAt(ms));
}

// ---- scale ----

TEST(CrashCurveScale, ResetStartsOnSixSecondsByTwoX)
{
    Curve c;
    // The flight and the landing first move every value checked below off its default: the window
    // grows to 9720 ms, the top rises above 2 and the curve is broken. Without them a Reset that
    // did nothing would pass.
    Fly(*c.element, 9000);
    c.element->LandOn(9000, 6.0);
    c.element->Reset();
    EXPECT_FALSE(c.element->HasHead());
    EXPECT_FALSE(c.element->IsBroken());
    EXPECT_FLOAT_EQ(c.element->WindowMs(), 6000.0f);
    EXPECT_DOUBLE_EQ(c.element->TopMultiple(), 2.0);
    EXPECT_FLOAT_EQ(c.element->HeadMs(), 0.0f);
    EXPECT_DOUBLE_EQ(c.element->HeadMultiple(), 1.0);
    EXPECT_TRUE(Record(*c.element).IsEmpty()) << "no head after a reset";
}

struct PushCase
{
    // Serves as the failure message and as the source of the test's name. GoogleTest needs unique
    // names within a suite, so keep these texts distinct.
    const char* Why;
    float Ms;
    double Multiple;
    float Window;
    double Top;
};

class CrashCurvePush : public ::testing::TestWithParam<PushCase>
{
};

// Each row makes one push on a fresh scale, so the result depends on that push alone and not on
// earlier growth.
TEST_P(CrashCurvePush, GrowsTheScaleOnlyPastItsHeadroom)
{
    const PushCase& row = GetParam();
    Curve c;
    c.element->Reset();
    c.element->Push(row.Ms, row.Multiple);
    EXPECT_TRUE(c.element->HasHead());
    EXPECT_NEAR(c.element->WindowMs(), row.Window, 0.01) << row.Why;
    EXPECT_NEAR(c.element->TopMultiple(), row.Top, 1e-4) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CrashCurvePush,
    ::testing::Values(PushCase{"early in the round nothing zooms", 1000, 1.22, 6000, 2.0},
                      PushCase{"ten seconds in both axes zoom out", 10000, 7.38, 10800, 8.7084},
                      PushCase{"the window holds until about 5556 ms", 5555, 1.69, 6000, 2.0},
                      PushCase{"the top holds until about 1.69x", 3000, 1.7, 6000, 2.006},
                      PushCase{"a negative time counts as the start", -40, 1.0, 6000, 2.0}),
    TestNames::From(&PushCase::Why));

TEST(CrashCurveScale, PushesNeverShrinkTheScaleAndStaleOnesAreIgnored)
{
    Curve c;
    c.element->Push(10000, 7.38);
    // Same time but a higher multiple: it must be dropped whole, since taking only the multiple
    // would move the head to 9.0 and the top to 10.62.
    c.element->Push(10000, 9.0);
    c.element->Push(8000, 4.95);
    EXPECT_FLOAT_EQ(c.element->HeadMs(), 10000.0f) << "a push not later than the head is ignored";
    EXPECT_DOUBLE_EQ(c.element->HeadMultiple(), 7.38);
    // Time decides whether a push counts, not the multiple. This one is later, so the head moves
    // even though 1.1 is lower, while the top keeps the peak reached at 7.38x.
    c.element->Push(10016, 1.1);
    EXPECT_FLOAT_EQ(c.element->HeadMs(), 10016.0f);
    EXPECT_NEAR(c.element->TopMultiple(), 8.7084, 1e-4) << "a lower multiple does not shrink the top";
}

TEST(CrashCurveScale, LandingFitsTheScaleToTheCrashPointAndFreezes)
{
    Curve c;
    Fly(*c.element, 12000);
    ASSERT_GT(c.element->WindowMs(), 6000.0f);
    // Unlike a push, a landing may lie before the current head, here 2500 against 12000. The scale
    // is fitted afresh: 2500 * 1.08 = 2700 and 1.60 * 1.18 = 1.888 both fall under the minimums,
    // so it returns to 6000 ms and 2x.
    c.element->LandOn(2500, 1.60);
    EXPECT_TRUE(c.element->IsBroken());
    EXPECT_FLOAT_EQ(c.element->WindowMs(), 6000.0f) << "landing may shrink what the pushes grew";
    EXPECT_DOUBLE_EQ(c.element->TopMultiple(), 2.0);
    EXPECT_FLOAT_EQ(c.element->HeadMs(), 2500.0f);

    c.element->Push(13000, 14.0);
    c.element->LandOn(13000, 14.0);
    EXPECT_FLOAT_EQ(c.element->HeadMs(), 2500.0f) << "frozen until the next reset";
    EXPECT_DOUBLE_EQ(c.element->TopMultiple(), 2.0);

    c.element->Reset();
    // A landing needs no earlier push. Fitted from the defaults it gives 20000 * 1.08 = 21600 and
    // 50 * 1.18 = 59.
    c.element->LandOn(20000, 50.0);
    EXPECT_FLOAT_EQ(c.element->WindowMs(), 21600.0f);
    EXPECT_DOUBLE_EQ(c.element->TopMultiple(), 59.0);
}

// Break keeps the last pushed head as the final one, whereas LandOn replaces it with the point it
// is given.
TEST(CrashCurveScale, BreakFreezesWithoutMoving)
{
    Curve c;
    c.element->Push(3000, 1.82);
    c.element->Break();
    c.element->Push(3100, 1.86);
    EXPECT_TRUE(c.element->IsBroken());
    EXPECT_FLOAT_EQ(c.element->HeadMs(), 3000.0f);
    EXPECT_DOUBLE_EQ(c.element->HeadMultiple(), 1.82);
}

TEST(CrashCurveScale, ProjectionsPlaceOneXOnTheBottomAndTheTopOnTheTop)
{
    Curve c;
    c.element->Push(10000, 7.38); // top 8.7084, window 10800
    const float h = 200;
    EXPECT_FLOAT_EQ(c.element->ProjectY(1.0, h), h);
    EXPECT_FLOAT_EQ(c.element->ProjectY(0.5, h), h) << "below 1x sits on the bottom edge";
    // Y grows downwards, so the top multiple maps to 0 and 1x to the full height. The height above
    // the bottom is h * ln(m) / ln(top), which is why the square root of the top falls exactly
    // halfway.
    EXPECT_NEAR(c.element->ProjectY(c.element->TopMultiple(), h), 0.0f, 1e-3);
    EXPECT_FLOAT_EQ(c.element->ProjectY(100.0, h), 0.0f) << "clamped to the top edge";
    EXPECT_NEAR(c.element->ProjectY(std::sqrt(c.element->TopMultiple()), h), h / 2, 1e-3) << "logarithmic";
    // A zero or negative height gives 0 instead of a negative or undefined coordinate; the width
    // check below does the same for X.
    EXPECT_FLOAT_EQ(c.element->ProjectY(3.0, 0), 0.0f);
    EXPECT_FLOAT_EQ(c.element->ProjectY(3.0, -5), 0.0f);
    // X is linear in time: 5400 of a 10800 ms window is half of 300. Times outside the window
    // clamp to the edges.
    EXPECT_FLOAT_EQ(c.element->ProjectX(5400, 300), 150.0f);
    EXPECT_FLOAT_EQ(c.element->ProjectX(-10, 300), 0.0f);
    EXPECT_FLOAT_EQ(c.element->ProjectX(99999, 300), 300.0f);
    EXPECT_FLOAT_EQ(c.element->ProjectX(5400, 0), 0.0f);

    const auto box = c.element->ContentRect();
    ASSERT_GT(box.Height, 0.0f);
    EXPECT_FLOAT_EQ(c.element->ProjectY(2.0), c.element->ProjectY(2.0, box.Height))
        << "the content box's height";
    // HeadPosition is relative to the content box. The painting tests add the box's X and Y before
    // they compare it with recorded points.
    const Vec2 head = c.element->HeadPosition();
    EXPECT_FLOAT_EQ(head.X, c.element->ProjectX(10000, box.Width));
    EXPECT_FLOAT_EQ(head.Y, c.element->ProjectY(7.38, box.Height));
}

// The origin is the box's top left corner, not the 1x line on the bottom edge, so the position
// alone does not tell that there is no head; HasHead does.
TEST(CrashCurveScale, NoHeadSitsAtTheOrigin)
{
    Curve c;
    const Vec2 head = c.element->HeadPosition();
    EXPECT_EQ(head.X, 0.0f);
    EXPECT_EQ(head.Y, 0.0f);
}

// ---- trail ----

struct TrailCase
{
    const char* Why;
    const char* Modifier;
    // Distance of the head from the left edge. The test turns it into a time on the 6000 ms
    // window, so it must stay below the width divided by 1.08 (about 277 px of 300, 2037 px of
    // 2200); beyond that the push widens the window and the head lands elsewhere.
    float HeadPx;
    // Trail points, one more than the segments.
    std::size_t Points;
};

class CrashCurveTrail : public ::testing::TestWithParam<TrailCase>
{
};

// The area fill runs from the bottom-left corner through every trail point down to the head's foot.
TEST_P(CrashCurveTrail, HasOneSegmentPerThreePixelsOfRun)
{
    const TrailCase& row = GetParam();
    Curve c(row.Modifier);
    const float width = c.element->ContentRect().Width;
    // For 50 px of 300 this is 1000 ms, which leaves the window at 6000, so the head is drawn at
    // exactly 50 px.
    const float ms = row.HeadPx / width * 6000.0f;
    c.element->Push(ms, CrashCurve::ContinuousMultiplierAt(ms));
    const auto drawn = Record(*c.element);
    const auto fills = OfKind(drawn, DrawKind::Fill);
    ASSERT_FALSE(fills.empty());
    const auto points = PathPoints(*fills.front());
    ASSERT_GE(points.size(), 2U);
    // The two points taken off are the fill's bottom corners.
    EXPECT_EQ(points.size() - 2, row.Points) << row.Why;
}

// One segment covers up to three pixels, rounded up and held between 8 and 320: 50 / 3 gives 17,
// 10 / 3 gives 4 and is raised to 8, and 2000 / 3 gives 667 and is cut to 320.
INSTANTIATE_TEST_SUITE_P(Table, CrashCurveTrail,
                         ::testing::Values(TrailCase{"50 px of run: 17 segments", "", 50, 18},
                                           TrailCase{"10 px of run: at least 8 segments", "", 10, 9},
                                           TrailCase{"2000 px of run: at most 320 segments", "wide", 2000,
                                                     321}),
                         TestNames::From(&TrailCase::Why));

// The landing at 1.5x is below the exponential, which passes 1.5 near 2027 ms. The run of 250 px
// has 84 segments of about 59.5 ms, so points 0 to 34 climb and those from 35 on stay flat at the
// head's height.
TEST(CrashCurveTrail, FollowsTheExponentialAndEndsOnALandedHeadBelowIt)
{
    Curve c;
    const auto box = c.element->ContentRect();
    c.element->LandOn(5000, 1.5); // the curve itself stands at e^1 there
    const auto drawn = Record(*c.element);
    const auto fills = OfKind(drawn, DrawKind::Fill);
    ASSERT_FALSE(fills.empty());
    auto points = PathPoints(*fills.front());
    ASSERT_GT(points.size(), 4U);
    // Drops the fill's first and last points, the bottom corners, so that only the trail is left.
    const std::vector<Vec2> trail(points.begin() + 1, points.end() - 1);
    const Vec2 head = trail.back();
    EXPECT_NEAR(head.X, c.element->HeadPosition().X + box.X, 1e-3);
    EXPECT_NEAR(head.Y, c.element->HeadPosition().Y + box.Y, 1e-3);
    const std::size_t n = trail.size() - 1;
    // Stops before the last point, which is the head and was checked above.
    for (std::size_t i = 0; i < n; ++i) {
        const double t = 5000.0 * static_cast<double>(i) / static_cast<double>(n);
        const double m = std::min(CrashCurve::ContinuousMultiplierAt(t), 1.5);
        EXPECT_NEAR(trail[i].Y, box.Y + c.element->ProjectY(m, box.Height), 1e-3) << "point " << i;
        EXPECT_GE(trail[i].Y, head.Y - 1e-3f) << "never above a head landed below the curve";
    }
}

// The painter hands Cairo a long path as the chords it follows (Paint::PolylineThinning), and the
// trail is straight on the curve's scale (an exponential on a logarithmic axis) but where the
// shown multiplier caps it: each of its paths reaches Cairo as a few chords, not 320 joins, so a
// tick's raster costs a handful of strokes. A trail that bent (a staircase of shown hundredths,
// a linear axis) would keep every point.
struct ChordCase
{
    const char* Why;
    float HeadMs;
    // When true the curve lands on LandedAt; when false LandedAt is not read and the flight simply
    // stops.
    bool Landed;
    double LandedAt;
};

class CrashCurveChords : public ::testing::TestWithParam<ChordCase>
{
};

TEST_P(CrashCurveChords, EveryPathReachesCairoAsAFewChords)
{
    // At most: the start, where the cap begins, the end of the cap, the head.
    constexpr std::size_t kMostChordPoints = 4;
    const ChordCase& row = GetParam();
    // The wide box is needed for a trail with enough points. At about 2016 ms the run is 739 px,
    // or 247 segments; in the 300 px box it would be about 101 px and 34 segments.
    Curve c("wide");
    if (row.Landed) {
        Fly(*c.element, row.HeadMs);
        c.element->LandOn(row.HeadMs, row.LandedAt);
    } else {
        // Pushes the shown multiplier, rounded to hundredths, instead of the continuous one Fly
        // uses, so the trail is tested with the cap a real head puts on it. The last push is the
        // last multiple of 16 not past HeadMs: 2016 for 2030, 14992 for 15000.
        for (float t = 16; t <= row.HeadMs; t += 16)
            c.element->Push(t, CrashCurve::MultiplierAt(t).ToDouble());
    }
    const auto drawn = Record(*c.element);
    auto paths = OfKind(drawn, DrawKind::Stroke);
    const auto fills = OfKind(drawn, DrawKind::Fill);
    ASSERT_FALSE(fills.empty());
    // Only the area fill joins the strokes; the later fills are the aura discs and the dot, which
    // are not trails.
    paths.push_back(fills.front());
    std::size_t longest = 0;
    std::vector<std::size_t> kept;
    for (const auto* path : paths) {
        const auto points = PathPoints(*path);
        // Paths below the thinning minimum are not measured. The check on longest after the loop
        // keeps the test from passing because every path was skipped.
        if (points.size() < Platform::Paint::PolylineThinning::MinPoints) continue;
        longest = std::max(longest, points.size());
        Platform::Paint::PolylineThinning::Keep(points, Platform::Paint::PolylineThinning::ToleranceDevicePx,
                                                kept);
        // The fill closes down to the bottom edge at both ends: two corners more.
        const std::size_t allowed = kMostChordPoints + (path == fills.front() ? 2 : 0);
        EXPECT_LE(kept.size(), allowed) << row.Why << ": " << points.size() << " points";
    }
    EXPECT_GT(longest, 100U) << row.Why << ": the trail is long enough to need thinning";
}

// The landed row reaches 2.0x near 3466 ms and then runs flat to 9000, the case with a real bend
// in the trail.
INSTANTIATE_TEST_SUITE_P(
    Table, CrashCurveChords,
    ::testing::Values(ChordCase{"in flight at 1.5x, before either axis zooms", 2030, false, 0},
                      ChordCase{"in flight at 20x, long after both axes zoomed", 15000, false, 0},
                      ChordCase{"landed below the curve's value: a flat stretch at the head", 9000, true,
                                2.0}),
    TestNames::From(&ChordCase::Why));

// ---- painting ----

struct PaintCase
{
    const char* Why;
    const char* Modifier;
    bool Broken;
    // Expected fill commands: one area, three aura discs and one dot make 5.
    int Fills;
    // Expected stroke commands: one halo, three comet layers and six bands make 10; a broken curve
    // adds the crack as the eleventh.
    int Strokes;
};

class CrashCurvePaint : public ::testing::TestWithParam<PaintCase>
{
};

// A head at 3000 ms: 150 px of run, 51 trail points. Running, in order: area fill, halo, three
// comet strokes, six ramp bands, three aura discs and the head dot; broken adds the crack.
TEST_P(CrashCurvePaint, EachPartSwitchesOffWithItsStyleValue)
{
    const PaintCase& row = GetParam();
    Curve c(row.Modifier);
    if (row.Broken)
        c.element->LandOn(3000, CrashCurve::ContinuousMultiplierAt(3000));
    else
        Fly(*c.element, 3000);
    const auto list = Record(*c.element);
    EXPECT_EQ(Count(list, DrawKind::Fill), row.Fills) << row.Why;
    EXPECT_EQ(Count(list, DrawKind::Stroke), row.Strokes) << row.Why;
}

// Some style values govern several parts. The fill colour also paints the halo, so no-fill loses
// one fill and one stroke. The aura colour paints both comet and discs, so no-aura loses three of
// each. Without ink the bands, the dot and the discs go, leaving one fill and four strokes.
INSTANTIATE_TEST_SUITE_P(
    Table, CrashCurvePaint,
    ::testing::Values(PaintCase{"the whole running curve", "", false, 5, 10},
                      PaintCase{"no fill colour: no area and no halo", "no-fill", false, 4, 9},
                      PaintCase{"no ink: fill, halo and comet stay, line and head go", "no-ink", false, 1, 4},
                      PaintCase{"no aura colour: no comet and no aura", "no-aura", false, 2, 7},
                      PaintCase{"no head radius: no dot and no aura while running", "no-dot", false, 1, 10},
                      PaintCase{"no halo size: no halo", "no-halo", false, 5, 9},
                      PaintCase{"no line width: the halo width draws the line", "no-line", false, 5, 10},
                      PaintCase{"no line width and no halo: no strokes at all", "bare", false, 5, 0},
                      PaintCase{"an empty box", "empty", false, 0, 0},
                      PaintCase{"a flat box", "flat", false, 0, 0},
                      PaintCase{"the whole broken curve adds the crack", "", true, 5, 11},
                      PaintCase{"broken without a head radius: aura and crack, no dot", "no-dot", true, 4,
                                11},
                      PaintCase{"broken without ink: no fracture", "no-ink", true, 1, 4}),
    TestNames::From(&PaintCase::Why));

TEST(CrashCurvePaint, NoHeadPaintsNothing)
{
    Curve c;
    EXPECT_TRUE(Record(*c.element).IsEmpty());
}

// Checks each layer by its index: fills are area, discs, dot, and strokes are halo, comet, bands.
// Inserting a layer shifts every index after it.
TEST(CrashCurvePaint, LayersTakeTheirColoursAndWidthsFromStyle)
{
    Curve c;
    Fly(*c.element, 3000);
    const auto list = Record(*c.element);
    const auto fills = OfKind(list, DrawKind::Fill);
    const auto strokes = OfKind(list, DrawKind::Stroke);
    ASSERT_EQ(fills.size(), 5U);
    ASSERT_EQ(strokes.size(), 10U);
    // Copied from the sheet: bottom border width, top right radius, top left radius and bottom
    // left radius.
    const float line = 4, halo = 3, head = 5, aura = 6;

    EXPECT_TRUE(Near(fills[0]->State.FillColor, kFill)) << Describe(fills[0]->State.FillColor);
    EXPECT_TRUE(Near(strokes[0]->State.StrokeColor, kFill)) << "the halo is the fill colour";
    EXPECT_FLOAT_EQ(strokes[0]->State.LineWidth, line + 2 * halo);

    const float cometAlpha[] = {0.4f, 0.6f, 0.8f};
    // Layers run from the widest and faintest to the narrowest and strongest, so index 4 - k gives
    // strokes 1, 2, 3 for k = 3, 2, 1. The widths are 4 + 15 * k / 3, that is 19, 14 and 9, and
    // the alphas are half the table's values because the aura colour itself has alpha 0.5.
    for (int k = 3; k >= 1; --k) {
        const auto* comet = strokes[static_cast<std::size_t>(4 - k)];
        EXPECT_TRUE(Near(comet->State.StrokeColor, kAura.WithAlpha(kAura.A * cometAlpha[3 - k])))
            << "comet layer " << k << " " << Describe(comet->State.StrokeColor);
        EXPECT_FLOAT_EQ(comet->State.LineWidth, line + 2.5f * aura * static_cast<float>(k) / 3);
        EXPECT_EQ(comet->State.Cap, Platform::Ui::LineCap::Round);
    }
    for (int b = 0; b < 6; ++b) {
        const auto* band = strokes[static_cast<std::size_t>(4 + b)];
        // The blend starts at 1/6, not 0, so the first band is already a little towards the ink
        // and the sixth, at 6/6, is the ink itself.
        EXPECT_TRUE(Near(band->State.StrokeColor, Color::Lerp(kTail, kInk, static_cast<float>(b + 1) / 6)))
            << "band " << b << " " << Describe(band->State.StrokeColor);
        EXPECT_FLOAT_EQ(band->State.LineWidth, line);
    }
    EXPECT_TRUE(Near(strokes[9]->State.StrokeColor, kInk)) << "the head end is pure ink";

    // Follows 1 - 0.55 * k / 3 for k = 3, 2, 1. The discs are drawn from the outside in, with
    // radii 5 + 6 * k / 3 = 11, 9 and 7, and the dot of radius 5 comes last, on top.
    const float auraAlpha[] = {0.45f, 1.0f - 0.55f * 2 / 3, 1.0f - 0.55f / 3};
    const Vec2 headAt = c.element->HeadPosition();
    for (int k = 3; k >= 1; --k) {
        const auto* ring = fills[static_cast<std::size_t>(4 - k)];
        const Disc disc = DiscOf(*ring);
        EXPECT_NEAR(disc.Radius, head + aura * static_cast<float>(k) / 3, 1e-4);
        EXPECT_NEAR(disc.Centre.X, headAt.X + c.element->ContentRect().X, 1e-3);
        EXPECT_TRUE(Near(ring->State.FillColor, kAura.WithAlpha(kAura.A * auraAlpha[3 - k])))
            << "aura ring " << k << " " << Describe(ring->State.FillColor);
    }
    EXPECT_NEAR(DiscOf(*fills[4]).Radius, head, 1e-4);
    EXPECT_TRUE(Near(fills[4]->State.FillColor, kInk)) << "the head dot";
}

TEST(CrashCurvePaint, RampBandsCoverTheTrailEndToEnd)
{
    Curve c;
    Fly(*c.element, 3000);
    const auto drawn = Record(*c.element);
    const auto strokes = OfKind(drawn, DrawKind::Stroke);
    ASSERT_EQ(strokes.size(), 10U);
    const auto halo = PathPoints(*strokes[0]);
    // The halo follows the whole trail as one path, so its 51 points serve as the reference for
    // the bands.
    ASSERT_EQ(halo.size(), 51U);
    std::size_t covered = 0;
    Vec2 last = halo.front();
    for (int b = 0; b < 6; ++b) {
        const auto band = PathPoints(*strokes[static_cast<std::size_t>(4 + b)]);
        ASSERT_GE(band.size(), 2U);
        // Neighbouring bands repeat their shared point, otherwise the line would show a gap at
        // each colour change. That is also why each band adds its points less one to the sum.
        EXPECT_EQ(band.front().X, last.X) << "band " << b << " starts where the last ended";
        last = band.back();
        covered += band.size() - 1;
    }
    EXPECT_EQ(covered, 50U) << "the six bands share the 50 segments";
    EXPECT_EQ(last.X, halo.back().X);
}

TEST(CrashCurvePaint, ATransparentTailMakesTheWholeLinePureInk)
{
    Curve c("no-tail");
    Fly(*c.element, 3000);
    const auto drawn = Record(*c.element);
    const auto strokes = OfKind(drawn, DrawKind::Stroke);
    ASSERT_EQ(strokes.size(), 10U);
    // A transparent tail is not blended in: a plain blend would leave the first bands partly
    // transparent, yet all six must equal the ink.
    for (std::size_t b = 4; b < 10; ++b)
        EXPECT_TRUE(Near(strokes[b]->State.StrokeColor, kInk)) << Describe(strokes[b]->State.StrokeColor);
}

// The class sets the top right radius to 0 and the top border to 2px, so the halo adds 2 px on
// each side of the 4 px line.
TEST(CrashCurvePaint, HaloWidthFallsBackToTheTopBorderWidth)
{
    Curve c("top-halo");
    Fly(*c.element, 3000);
    const auto drawn = Record(*c.element);
    const auto strokes = OfKind(drawn, DrawKind::Stroke);
    ASSERT_FALSE(strokes.empty());
    EXPECT_FLOAT_EQ(strokes[0]->State.LineWidth, 4.0f + 2 * 2.0f);
}

TEST(CrashCurvePaint, AHeadAtTheLeftEdgeDrawsOnlyItsDotAndAura)
{
    Curve c;
    // 10 ms of a 6000 ms window over 300 px is 0.5 px.
    c.element->Push(10, 1.002); // half a pixel of run
    const auto list = Record(*c.element);
    EXPECT_EQ(Count(list, DrawKind::Stroke), 0) << "no line";
    ASSERT_EQ(Count(list, DrawKind::Fill), 4) << "three aura rings and the dot, no area";
    EXPECT_NEAR(DiscOf(list.Commands.back()).Radius, 5.0f, 1e-4);
}

// The offsets are multiples of R from the head, with Y pointing down. At R = 5 the first point
// lies 8 right and 3.5 below, the last 20.5 right and 16 below.
TEST(CrashCurvePaint, TheCrackRunsDownAndRightOfTheHeadScaledByTheHeadRadius)
{
    struct Row
    {
        const char* Modifier;
        float R;
        bool Dot;
    };
    // Without a head radius the crack still needs a size, and R is then 4.
    const Row rows[] = {{"", 5.0f, true}, {"no-dot", 4.0f, false}};
    for (const Row& row : rows) {
        Curve c(row.Modifier);
        c.element->LandOn(3000, 1.8);
        const auto list = Record(*c.element);
        // The crack must be the last command, so that it lies over the dot and the aura.
        const auto& crack = list.Commands.back();
        ASSERT_EQ(crack.Kind, DrawKind::Stroke) << row.Modifier;
        EXPECT_TRUE(Near(crack.State.StrokeColor, kInk));
        EXPECT_FLOAT_EQ(crack.State.LineWidth, 4.0f);
        const Vec2 head = c.element->HeadPosition();
        const auto box = c.element->ContentRect();
        const auto points = PathPoints(crack);
        const Vec2 expected[] = {{1.6f, 0.7f}, {2.6f, 1.9f}, {3.3f, 1.5f}, {4.1f, 3.2f}};
        ASSERT_EQ(points.size(), 4U) << row.Modifier;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(points[i].X, box.X + head.X + row.R * expected[i].X, 1e-3)
                << row.Modifier << " " << i;
            EXPECT_NEAR(points[i].Y, box.Y + head.Y + row.R * expected[i].Y, 1e-3)
                << row.Modifier << " " << i;
        }
        const auto& beforeCrack = list.Commands[list.Commands.size() - 2];
        // The command before the crack tells whether a dot was drawn: with a head radius it is the
        // ink-coloured dot, without one it is the innermost aura disc, whose colour does not match
        // the ink.
        const bool dotDrawn = beforeCrack.Kind == DrawKind::Fill && Near(beforeCrack.State.FillColor, kInk);
        EXPECT_EQ(dotDrawn, row.Dot) << row.Modifier;
    }
}

} // namespace
} // namespace Casino::Games::Crash
