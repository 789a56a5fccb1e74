/*
 * Checks the drawing helpers of SportArt, and the InkProbes that carry colours from the style
 * sheet, against values worked out by hand. The pure helpers are compared by number. The tracing
 * ones draw through a Painter2D into a DrawList, where Fill or Stroke turns the traced path into a
 * command whose points can be read back. The last tests need resolved styles, so they share a
 * panel fixture and call its Update before they read anything.
 */
#include "GameKit/VirtualSports/InkProbes.h"
#include "GameKit/VirtualSports/SportArt.h"

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::VirtualSports {
namespace {

using Platform::Ui::Color;
using Platform::Ui::DrawList;
using Platform::Ui::Painter2D;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;

// Absolute, in pixels for the geometry, so that rounding in square roots, sines and cosines does
// not fail a test.
constexpr float kTol = 0.001f;
// Compares false with everything, itself included, so range checks written with a plain less-than
// can let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what)
{
    EXPECT_NEAR(actual.X, expected.X, kTol) << what;
    EXPECT_NEAR(actual.Y, expected.Y, kTol) << what;
}

// The points of a recorded path, in order, and whether it ends closed.
struct Figure
{
    std::vector<Vec2> Points;
    bool Closed = false;
};

// Takes the end point of each move and line, and skips the other verbs apart from Close. Several
// figures in one path would run together into one list, so it suits paths that hold a single
// figure.
Figure FigureOf(const Platform::Ui::DrawCommand& command)
{
    Figure figure;
    for (const auto& segment : command.Path) {
        if (segment.Verb == PathVerb::MoveTo || segment.Verb == PathVerb::LineTo)
            figure.Points.push_back(segment.P0);
        if (segment.Verb == PathVerb::Close) figure.Closed = true;
    }
    return figure;
}

// ---- Hash01 ----------------------------------------------------------------------------------

struct HashRow
{
    const char* Why;
    int64_t N;
    uint32_t Numerator; // worked through the rule by hand, over 2^24
};

class SportArtHash : public ::testing::TestWithParam<HashRow>
{
};

TEST_P(SportArtHash, FollowsTheWrappingMultiplyShiftRule)
{
    const HashRow& row = GetParam();
    // A float holds 24 significant bits, so a numerator below 2^24 converts exactly, and dividing
    // by 16777216, which is 2^24, loses nothing.
    EXPECT_FLOAT_EQ(SportArt::Hash01(row.N), static_cast<float>(row.Numerator) / 16777216.0f);
}

// 1: h = 2654435761, ^ h>>15, x 2246822519 mod 2^32, then the low 24 bits ^ h>>13 = 1284130.
// 2^32 + 1 and -1 wrap to 1 and 2^32 - 1 before the first multiply.
INSTANTIATE_TEST_SUITE_P(
    Table, SportArtHash,
    ::testing::Values(HashRow{"zero_is_zero", 0, 0}, HashRow{"one", 1, 1284130}, HashRow{"two", 2, 16387116},
                      HashRow{"fielder_seed", 17, 8582338}, HashRow{"seat_pick_seed", 977, 7603592},
                      HashRow{"minus_one_wraps", -1, 263727},
                      HashRow{"two_to_32_plus_one_wraps", (int64_t{1} << 32) + 1, 1284130},
                      HashRow{"large", 123456, 4189204}),
    TestNames::From(&HashRow::Why));

// The largest possible result is (2^24 - 1) / 2^24, so 1 itself is never reached, and a caller
// that scales the value by a count cannot land one past the end through the hash alone.
TEST(SportArtHashRange, EveryValueOfTheFirstTenThousandLiesInZeroToOneAndRepeats)
{
    for (int64_t n = 0; n < 10000; ++n) {
        const float value = SportArt::Hash01(n);
        ASSERT_GE(value, 0.0f) << n;
        ASSERT_LT(value, 1.0f) << n;
        // Exact equality is meant here: the same input has to give the same bits each time, so art
        // placed by the hash does not move between paints.
        ASSERT_EQ(value, SportArt::Hash01(n)) << n;
    }
}

// ---- alpha -----------------------------------------------------------------------------------

struct AlphaRow
{
    const char* Why;
    float Start;
    float Given;
    float WithAlpha; // the given alpha held to 0..1
    float Faded;     // Start x Given held to 0..1
};

class SportArtAlpha : public ::testing::TestWithParam<AlphaRow>
{
};

// WithAlpha ignores the alpha the colour came with, while Fade multiplies by it; both end in the
// range 0 to 1.
TEST_P(SportArtAlpha, ReplacesOrScalesTheAlphaHeldToZeroToOne)
{
    const AlphaRow& row = GetParam();
    const Color colour{0.2f, 0.4f, 0.6f, row.Start};
    const Color replaced = SportArt::WithAlpha(colour, row.Given);
    const Color faded = SportArt::Fade(colour, row.Given);
    EXPECT_FLOAT_EQ(replaced.A, row.WithAlpha);
    EXPECT_FLOAT_EQ(faded.A, row.Faded);
    // The colour itself never changes.
    for (const Color& c : {replaced, faded}) {
        EXPECT_FLOAT_EQ(c.R, 0.2f);
        EXPECT_FLOAT_EQ(c.G, 0.4f);
        EXPECT_FLOAT_EQ(c.B, 0.6f);
    }
}

// Fade holds the product, not the factor: 0.3 x 2.4 gives 0.72, where a factor first cut down to 1
// would leave 0.3. With 0.8 x 2 the product is 1.6 and is held to 1. A factor that is not a number
// gives 0, so the colour vanishes instead of passing the bad value on.
INSTANTIATE_TEST_SUITE_P(Table, SportArtAlpha,
                         ::testing::Values(AlphaRow{"inside", 0.8f, 0.5f, 0.5f, 0.4f},
                                           AlphaRow{"above_one", 0.8f, 2.0f, 1.0f, 1.0f},
                                           AlphaRow{"below_zero", 0.8f, -0.3f, 0.0f, 0.0f},
                                           AlphaRow{"not_a_number", 0.8f, kNaN, 0.0f, 0.0f},
                                           AlphaRow{"boost_of_a_dim_beam", 0.3f, 2.4f, 1.0f, 0.72f}),
                         TestNames::From(&AlphaRow::Why));

TEST(SportArtShows, OnlyAColourWithAlphaAboveZeroShows)
{
    // The visible case below is black and the hidden ones are white, so only the alpha can decide.
    EXPECT_FALSE(SportArt::Shows(Color{1, 1, 1, 0}));
    EXPECT_FALSE(SportArt::Shows(Color{1, 1, 1, -0.5f}));
    EXPECT_TRUE(SportArt::Shows(Color{0, 0, 0, 0.01f}));
}

// ---- limbs -----------------------------------------------------------------------------------

struct LimbRow
{
    const char* Why;
    Vec2 A;
    Vec2 B;
    // Half the width of the limb: the corners lie this far to either side of the line, so a value
    // of 2 draws a band 4 wide.
    float W;
    std::array<Vec2, 4> Quad; // a + n, b + n, b - n, a - n
};

class SportArtLimb : public ::testing::TestWithParam<LimbRow>
{
};

TEST_P(SportArtLimb, OffsetsBothEndsAlongTheUnitNormal)
{
    const LimbRow& row = GetParam();
    const auto quad = SportArt::LimbQuad(row.A, row.B, row.W);
    // Stops before the optional is dereferenced below.
    ASSERT_TRUE(quad.has_value());
    for (std::size_t i = 0; i < 4; ++i)
        ExpectNear((*quad)[i], row.Quad[i], "corner " + std::to_string(i));

    DrawList list;
    Painter2D painter(list);
    ASSERT_TRUE(SportArt::Limb(painter, row.A, row.B, row.W));
    // Limb only traces the path; this call records it as a command. The traced corners have to
    // come in the same order as those of LimbQuad, since both are compared with one list.
    painter.Fill();
    const Figure figure = FigureOf(list.Commands.at(0));
    ASSERT_EQ(figure.Points.size(), 4U);
    EXPECT_TRUE(figure.Closed);
    for (std::size_t i = 0; i < 4; ++i)
        ExpectNear(figure.Points[i], row.Quad[i], "traced corner " + std::to_string(i));
}

// n = w (-(by - ay), bx - ax) / |b - a|: along +x the normal points down (+y), along +y to -x;
// the 3-4-5 limb of half-width 5 has n = (-4, 3).
INSTANTIATE_TEST_SUITE_P(
    Table, SportArtLimb,
    ::testing::Values(LimbRow{"along_x", {0, 0}, {10, 0}, 2, {{{0, 2}, {10, 2}, {10, -2}, {0, -2}}}},
                      LimbRow{"along_y", {0, 0}, {0, 5}, 1, {{{-1, 0}, {-1, 5}, {1, 5}, {1, 0}}}},
                      LimbRow{"three_four_five", {0, 0}, {3, 4}, 5, {{{-4, 3}, {-1, 7}, {7, 1}, {4, -3}}}},
                      LimbRow{"backwards", {10, 0}, {0, 0}, 2, {{{10, -2}, {0, -2}, {0, 2}, {10, 2}}}}),
    TestNames::From(&LimbRow::Why));

// With both ends at one point the length is zero, and the unit normal would need a division by it.
// The answer is therefore an empty optional from LimbQuad and false from Limb.
TEST(SportArtLimbZeroLength, ALimbWhoseEndsMeetAddsNothing)
{
    EXPECT_FALSE(SportArt::LimbQuad({3, 4}, {3, 4}, 2).has_value());
    DrawList list;
    Painter2D painter(list);
    EXPECT_FALSE(SportArt::Limb(painter, {3, 4}, {3, 4}, 2));
    // A fill of an empty path still records a command, so the check looks inside that command for
    // an empty path and not for an empty list.
    painter.Fill();
    EXPECT_TRUE(list.Commands.at(0).Path.empty());
}

// ---- ellipses --------------------------------------------------------------------------------

struct EllipseRow
{
    const char* Why;
    int Segments;
    // One more than the segments, because the starting point is repeated at the end.
    std::size_t Points;
    // A quarter of the segments, so the number of segments has to divide by four: 48 / 4 = 12 and
    // 28 / 4 = 7. Twice and three times this index give the points at 180 and 270 degrees.
    std::size_t QuarterIndex; // the point at 90 degrees (straight down on screen)
};

class SportArtEllipse : public ::testing::TestWithParam<EllipseRow>
{
};

// The 400 x 300 ground's rope: centre (200, 150), radii 0.415 x 400 = 166 and 0.4 x 300 = 120.
TEST_P(SportArtEllipse, WalksTheRadiiFromTheRightAndClosesOnTheFirstPoint)
{
    const EllipseRow& row = GetParam();
    const Vec2 centre{200, 150};
    const auto points = SportArt::EllipsePoints(centre, 166, 120, row.Segments);
    ASSERT_EQ(points.size(), row.Points);
    // The walk starts at the centre plus the horizontal radius, 200 + 166 = 366. A quarter turn
    // on, it is at 150 + 120 = 270 down the screen, since y grows downwards.
    ExpectNear(points.front(), {366, 150}, "0 degrees");
    ExpectNear(points[row.QuarterIndex], {200, 270}, "90 degrees");
    ExpectNear(points[row.QuarterIndex * 2], {34, 150}, "180 degrees");
    ExpectNear(points[row.QuarterIndex * 3], {200, 30}, "270 degrees");
    ExpectNear(points.back(), points.front(), "closing point");

    DrawList list;
    Painter2D painter(list);
    ASSERT_TRUE(SportArt::TraceEllipse(painter, centre, 166, 120, row.Segments));
    painter.Stroke();
    const Figure figure = FigureOf(list.Commands.at(0));
    // The traced path keeps the repeated last point and is closed as well.
    EXPECT_EQ(figure.Points.size(), row.Points);
    EXPECT_TRUE(figure.Closed);
}

INSTANTIATE_TEST_SUITE_P(Table, SportArtEllipse,
                         ::testing::Values(EllipseRow{"ground_48", 48, 49, 12},
                                           EllipseRow{"mat_28", 28, 29, 7}),
                         TestNames::From(&EllipseRow::Why));

struct NoEllipseRow
{
    const char* Why;
    float Rx;
    float Ry;
    int Segments;
};

class SportArtNoEllipse : public ::testing::TestWithParam<NoEllipseRow>
{
};

// The two functions have to agree: where EllipsePoints is empty, TraceEllipse answers false and
// leaves the path as it was.
TEST_P(SportArtNoEllipse, GivesNoPointsAndTracesNothing)
{
    const NoEllipseRow& row = GetParam();
    EXPECT_TRUE(SportArt::EllipsePoints({10, 10}, row.Rx, row.Ry, row.Segments).empty());
    DrawList list;
    Painter2D painter(list);
    EXPECT_FALSE(SportArt::TraceEllipse(painter, {10, 10}, row.Rx, row.Ry, row.Segments));
    painter.Fill();
    EXPECT_TRUE(list.Commands.at(0).Path.empty());
}

// Each row spoils one argument and leaves the others usable. Infinity needs a case of its own
// because it passes a test for being above zero, and two segments would only run out and back
// along a line.
INSTANTIATE_TEST_SUITE_P(
    Table, SportArtNoEllipse,
    ::testing::Values(NoEllipseRow{"zero_rx", 0, 5, 28}, NoEllipseRow{"negative_ry", 5, -1, 28},
                      NoEllipseRow{"nan_radius", kNaN, 5, 48},
                      NoEllipseRow{"infinite_radius", std::numeric_limits<float>::infinity(), 5, 48},
                      NoEllipseRow{"two_segments", 5, 5, 2}),
    TestNames::From(&NoEllipseRow::Why));

// ---- seats -----------------------------------------------------------------------------------

TEST(SportArtSeat, FillsOneSquareOfTheSideCentredOnThePoint)
{
    // The 400 x 300 ground's seats: 0.016 x 400 = 6.4 a side.
    const auto r = SportArt::SeatRect({100, 50}, 6.4f);
    // Half of 6.4 is 3.2, so the square runs from 100 - 3.2 = 96.8 across and 50 - 3.2 = 46.8
    // down.
    EXPECT_NEAR(r.Left(), 96.8f, kTol);
    EXPECT_NEAR(r.Top(), 46.8f, kTol);
    EXPECT_NEAR(r.Width, 6.4f, kTol);
    EXPECT_NEAR(r.Height, 6.4f, kTol);

    DrawList list;
    Painter2D painter(list);
    const Color crowd{0.9f, 0.1f, 0.1f, 0.5f};
    // Unlike the tracing helpers, Seat sets the colour and fills by itself, so no Fill follows and
    // exactly one command is expected.
    SportArt::Seat(painter, {100, 50}, 6.4f, crowd);
    ASSERT_EQ(list.Commands.size(), 1U);
    EXPECT_EQ(list.Commands[0].Kind, Platform::Ui::DrawKind::Fill);
    EXPECT_EQ(list.Commands[0].State.FillColor, crowd);
    const Figure figure = FigureOf(list.Commands[0]);
    ASSERT_EQ(figure.Points.size(), 4U);
    EXPECT_TRUE(figure.Closed);
    ExpectNear(figure.Points[0], {96.8f, 46.8f}, "top left");
    // The third point is the corner opposite the first, at 100 + 3.2 and 50 + 3.2, so the two
    // together fix the whole square.
    ExpectNear(figure.Points[2], {103.2f, 53.2f}, "bottom right");
}

// The list stays empty, without even a command that has an empty path, so a seat that cannot be
// seen adds nothing to draw.
TEST(SportArtSeat, DrawsNothingForAnInvisibleColourOrAnEmptySide)
{
    DrawList list;
    Painter2D painter(list);
    SportArt::Seat(painter, {1, 1}, 4, Color{1, 1, 1, 0});
    SportArt::Seat(painter, {1, 1}, 0, Color{1, 1, 1, 1});
    SportArt::Seat(painter, {1, 1}, kNaN, Color{1, 1, 1, 1});
    EXPECT_TRUE(list.Commands.empty());
}

// Many seats of one colour can share a single fill: TraceSeat adds a figure to the open path and
// leaves the painting to the caller. A side that is not positive answers false and adds no figure.
TEST(SportArtSeat, SeatsTracedTogetherMakeOneFigureEach)
{
    DrawList list;
    Painter2D painter(list);
    EXPECT_TRUE(SportArt::TraceSeat(painter, {0, 0}, 2));
    EXPECT_TRUE(SportArt::TraceSeat(painter, {10, 0}, 2));
    EXPECT_FALSE(SportArt::TraceSeat(painter, {20, 0}, -1));
    painter.Fill();
    // A figure begins with a move, so counting the moves counts the seats: two good ones out of
    // three calls.
    int moves = 0;
    for (const auto& segment : list.Commands.at(0).Path)
        if (segment.Verb == PathVerb::MoveTo) ++moves;
    EXPECT_EQ(moves, 2);
}

// ---- styled pieces: the stroke unit and the ink probes -----------------------------------------

class SportArtStyled : public ::testing::Test
{
protected:
    SportArtStyled() { _panel.SetSize({400, 800}); }

    // The sheet goes on the root and so applies to hosts added before or after it, but its rules
    // show in resolved styles only after the next Update.
    void UseSheet(std::string_view css)
    {
        _panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(css, "sport-art-test.css"));
    }
    // Moves the clock on by one 16 ms frame before each update, so the panel never sees the same
    // time twice.
    void Update()
    {
        _nowMs += kFrameMs;
        _panel.Update(_nowMs);
    }
    // The panel's tree takes the host in as well, so it belongs to the styled document from the
    // next Update on.
    std::shared_ptr<Platform::Ui::Element> Host(std::string_view cls)
    {
        auto host = std::make_shared<Platform::Ui::Element>();
        host->AddClass(cls);
        _panel.Root().Add(host);
        return host;
    }

    static constexpr int64_t kFrameMs = 16;
    Platform::Ui::Panel _panel;
    int64_t _nowMs = 0;
};

// An element with no rule answers 0, just like one with an explicit 0, so a stroke drawn in this
// unit has no width until the sheet gives it one.
TEST_F(SportArtStyled, TheLineUnitIsTheBottomBorderWidthAndNothingWithoutOne)
{
    UseSheet(".thick { border-bottom-width: 2.5px; } .none { border-bottom-width: 0; }");
    auto thick = Host("thick");
    auto none = Host("none");
    auto plain = Host("plain");
    Update();
    EXPECT_FLOAT_EQ(SportArt::LineUnit(*thick), 2.5f);
    EXPECT_FLOAT_EQ(SportArt::LineUnit(*none), 0.0f);
    EXPECT_FLOAT_EQ(SportArt::LineUnit(*plain), 0.0f);
}

// The order matters: a probe and its colour are found by position here, so index 1 is the crowd in
// all the tests below.
constexpr std::array<std::string_view, 3> kNames{"team-a", "crowd", "flood"};

TEST_F(SportArtStyled, ProbesAreHiddenChildrenClassedInTheOrderGiven)
{
    auto host = Host("ground");
    // The class given is put on each probe as it stands, and joined by two hyphens to a name for
    // the second class, as in vc__ground-ink--crowd.
    InkProbes inks(*host, "vc__ground-ink", kNames);
    ASSERT_EQ(inks.Count(), 3U);
    ASSERT_EQ(host->ChildCount(), 3U);
    const std::array<std::string_view, 3> classes{"vc__ground-ink--team-a", "vc__ground-ink--crowd",
                                                  "vc__ground-ink--flood"};
    for (std::size_t i = 0; i < 3; ++i) {
        Platform::Ui::Element* probe = inks.Probe(i);
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe, host->ChildAt(i)) << "appended in order";
        EXPECT_TRUE(probe->HasClass("vc__ground-ink"));
        EXPECT_TRUE(probe->HasClass(classes[i]));
        EXPECT_EQ(probe->Picking(), Platform::Ui::PickingMode::Ignore);
    }
    // An index past the end answers null, so a caller can test the result.
    EXPECT_EQ(inks.Probe(3), nullptr);
    Update();
    // No sheet is loaded in this test, so the probes have to be hidden without any help from one.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(inks.Probe(i)->Resolved().Display(), Platform::Ui::Display::None) << i;
}

// Probes are never displayed, yet their text colour still has to resolve, as that is how the sheet
// reaches the art. An alpha of 0 in the sheet is the switch that turns a piece off, because Shows
// then answers false.
TEST_F(SportArtStyled, ReadGivesEachProbesTextColourAndATransparentOneSwitchesOff)
{
    UseSheet(".ink--team-a { color: #ff0000; }"
             ".ink--crowd { color: rgba(0, 0, 255, 0); }"
             ".ink--flood { color: rgba(0, 255, 0, 0.5); }");
    auto host = Host("ground");
    InkProbes inks(*host, "ink", kNames);
    Update();
    const std::vector<Color> read = inks.Read();
    ASSERT_EQ(read.size(), 3U);
    EXPECT_EQ(read[0], (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(read[1].A, 0.0f);
    EXPECT_FALSE(SportArt::Shows(read[1]));
    EXPECT_FLOAT_EQ(read[2].G, 1.0f);
    EXPECT_NEAR(read[2].A, 0.5f, 0.01f);
    EXPECT_TRUE(SportArt::Shows(read[2]));
}

TEST_F(SportArtStyled, APaletteChangeThatReachesOnlyAProbeAsksForARepaint)
{
    // The second rule matches only a probe below an element classed night. The host's own style
    // stays the same, so a change there could not announce the new palette.
    UseSheet(".ink--crowd { color: #101010; } .night .ink--crowd { color: #f0f0f0; }");
    auto host = Host("ground");
    int restyled = 0;
    InkProbes inks(*host, "ink", kNames, [&restyled] { ++restyled; });
    Update();
    // The first update may already report a restyle, so later counts are measured from here and
    // not from zero.
    const int afterFirst = restyled;
    Update();
    EXPECT_EQ(restyled, afterFirst) << "a quiet frame resolves nothing";
    _panel.Root().AddClass("night");
    Update();
    // Asks for at least one call and not an exact number, so several reports in one update are
    // allowed.
    EXPECT_GT(restyled, afterFirst);
    // The hex pair f0 is 240, so the red channel is 240 / 255. Reading it after the callback shows
    // that the new colour is already in place for the repaint.
    EXPECT_FLOAT_EQ(inks.Read()[1].R, 240.0f / 255.0f);
}

} // namespace
} // namespace Casino::Games::VirtualSports
