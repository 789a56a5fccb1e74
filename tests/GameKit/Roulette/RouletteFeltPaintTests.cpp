// The felt as the recording painter sees it: rail, cloth, pools of light, nap, lip and stitching,
// each from its own style value, in the felt's geometry, and the parts each value switches off.
#include "GameKit/Roulette/RouletteFeltElement.h"
#include "RouletteArtTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Casino::Games::Roulette {
namespace {

using namespace ArtTest;
using Platform::Ui::Rect;

// The element reads its paint from ordinary style properties: color is the cloth, the tint the
// light, border-right-color the rail, border-left-color the nap and border-top-color the
// stitching. The bottom right radius is the rail's width, the top left radius the outer corner,
// and border-bottom-width the line width. Each off- or no- class overrides one of them, and its
// two-class selector outranks the base rule.
constexpr std::string_view kSheet = R"(
.rl__felt-art { border-width: 0; border-bottom-width: 2px; border-color: rgba(0, 0, 0, 0);
  color: rgb(20, 90, 60); background-tint-color: rgb(60, 170, 110);
  border-right-color: rgb(60, 30, 15); border-bottom-right-radius: 10px; border-top-left-radius: 24px;
  border-left-color: rgba(0, 0, 0, 0.1); border-top-color: rgb(255, 226, 154); }
.rl__felt-art.off-text { color: rgba(0, 0, 0, 0); }
.rl__felt-art.off-tint { background-tint-color: rgba(0, 0, 0, 0); }
.rl__felt-art.off-rail { border-right-color: rgba(0, 0, 0, 0); }
.rl__felt-art.no-rail-width { border-bottom-right-radius: 0; }
.rl__felt-art.off-nap { border-left-color: rgba(0, 0, 0, 0); }
.rl__felt-art.off-stitch { border-top-color: rgba(0, 0, 0, 0); }
.rl__felt-art.no-width { border-bottom-width: 0; }
)";

// These five colours repeat the base rule of the sheet and have to change together with it.
const Color kCloth = Rgb(20, 90, 60);
const Color kLight = Rgb(60, 170, 110);
const Color kRail = Rgb(60, 30, 15);
const Color kNap = Rgb(0, 0, 0, 0.1f);
const Color kStitch = Rgb(255, 226, 154);

// A 300 x 200 host; the 2 px bottom border leaves a content box of 300 x 198. The rail is 10 wide,
// so the felt box is (10, 10, 280, 178) with corners of 24 - 10 / 2 = 19.
constexpr Rect kFelt{10, 10, 280, 178};
constexpr float kFeltCorner = 19;

// Sets up a laid-out felt with the given extra classes, ready to be recorded.
struct Felt
{
    explicit Felt(std::string_view classes = {}, float w = 300, float h = 200) : panel(kSheet)
    {
        host = panel.Host(w, h);
        // In makes the felt inside the host; the test keeps its own reference to add classes and
        // to record it.
        felt = RouletteFeltElement::In(host.get());
        // Splits the class list at single spaces: "a b" adds "a", then "b". The last name has no
        // space after it, so find returns npos, substr takes the remainder and the loop ends. An
        // empty list adds nothing.
        std::string_view rest = classes;
        while (!rest.empty()) {
            const auto space = rest.find(' ');
            felt->AddClass(rest.substr(0, space));
            rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
        }
        // Comes after the classes, so that styles and layout already reflect them when the felt is
        // recorded.
        panel.Settle();
    }
    // Declared first, so the panel is built before the host and the felt and outlives both.
    ArtPanel panel;
    std::shared_ptr<Platform::Ui::Element> host;
    std::shared_ptr<RouletteFeltElement> felt;
};

// The box a rounded-rectangle path spans, read from its straight edges' end points.
Rect SpanOf(const DrawCommand& command)
{
    // Needs a path with at least one point, since front() is read next. The end points touch all
    // four sides even when the corners take up a whole side.
    const auto points = Points(command);
    // Both extremes start from the first point rather than from zero, so a box that lies away from
    // the origin is measured correctly.
    float l = points.front().X, t = points.front().Y, r = l, b = t;
    for (const Vec2& p : points) {
        l = std::min(l, p.X);
        t = std::min(t, p.Y);
        r = std::max(r, p.X);
        b = std::max(b, p.Y);
    }
    return {l, t, r - l, b - t};
}

// The corner radius of a traced rounded rectangle (its first arc), or 0 for a plain one.
float CornerOf(const DrawCommand& command)
{
    // Reads the first arc alone and lets it speak for all four corners; the trace test below
    // checks each of them.
    for (const PathSegment& s : command.Path)
        if (s.Verb == PathVerb::Arc) return s.Radius;
    return 0;
}

// Compares position and size with the same absolute tolerance in pixels, as the pools' scaled
// floats won't match exactly.
bool NearRect(const Rect& a, const Rect& b, float tolerance = 1e-3f)
{
    return std::abs(a.X - b.X) <= tolerance && std::abs(a.Y - b.Y) <= tolerance &&
           std::abs(a.Width - b.Width) <= tolerance && std::abs(a.Height - b.Height) <= tolerance;
}

// Fills are recorded in paint order, so the index tells the layer: rail 0, cloth 1, wide pools 2
// to 9, core pools 10 to 12.
TEST(FeltPaint, RailClothAndPoolsFillFromTheirRoles)
{
    Felt f;
    const DrawList list = Platform::Testing::Record(*f.felt);
    const auto fills = OfKind(list, DrawKind::Fill);
    // An ASSERT, because the checks below index as far as fills[12].
    ASSERT_EQ(fills.size(), 13u) << "rail, cloth, eight wide pools and three core pools";

    EXPECT_TRUE(Near(fills[0]->State.FillColor, kRail));
    // The rail is filled as a whole box, not as a frame. The cloth painted over it leaves the 10
    // px border showing.
    EXPECT_TRUE(NearRect(SpanOf(*fills[0]), {0, 0, 300, 198}));
    EXPECT_FLOAT_EQ(CornerOf(*fills[0]), 24);
    EXPECT_TRUE(Near(fills[1]->State.FillColor, kCloth));
    EXPECT_TRUE(NearRect(SpanOf(*fills[1]), kFelt));
    EXPECT_FLOAT_EQ(CornerOf(*fills[1]), kFeltCorner);

    // Focus (150, 63.4). The widest pool is the felt scaled by 0.95 in the plain cloth colour; the
    // narrowest wide pool by 0.11875 at a 0.5075 mix; the core pools by 0.26 .. 0.0867 at 0.5 .. 0.8333.
    struct Pool
    {
        // Index into the fills. The first and last pool of each group are tested, which pins the
        // range that the others step through.
        std::size_t At;
        float Scale;
        float Mix;
    };
    // The scales step down evenly to the last pool of each group: 0.95 / 8 = 0.11875 and 0.26 / 3
    // = 0.0867.
    const Pool pools[] = {
        {2, 0.95f, 0.0f}, {9, 0.11875f, 0.5075f}, {10, 0.26f, 0.5f}, {12, 0.26f / 3, 0.83333f}};
    // Half way across the felt and 30 % down: 10 + 280 / 2 = 150 and 10 + 178 * 0.3 = 63.4.
    const Vec2 focus{150, 63.4f};
    for (const Pool& p : pools) {
        const DrawCommand& pool = *fills[p.At];
        // Shrinks the felt towards the focus and not towards its centre. At 0.95 the left edge is
        // 150 + (10 - 150) * 0.95 = 17 and the width 266; the top is 63.4 - 53.4 * 0.95 = 12.67
        // and the height 169.1.
        const Rect expected{focus.X + (kFelt.X - focus.X) * p.Scale, focus.Y + (kFelt.Y - focus.Y) * p.Scale,
                            kFelt.Width * p.Scale, kFelt.Height * p.Scale};
        EXPECT_TRUE(NearRect(SpanOf(pool), expected, 2e-3f)) << "pool " << p.At;
        // The corner is as round as the box allows, half its shorter side: 169.1 / 2 = 84.55 for
        // the widest pool.
        EXPECT_NEAR(CornerOf(pool), std::min(expected.Width, expected.Height) / 2, 2e-3f) << "pool " << p.At;
        // A mix of 0 is the plain cloth and 1 would be the full light. The wider colour tolerance
        // leaves room for rounding in the blend.
        EXPECT_TRUE(Near(pool.State.FillColor, Toward(kCloth, kLight, p.Mix), 0.002f))
            << "pool " << p.At << " " << Describe(pool.State.FillColor);
    }
}

TEST(FeltPaint, NapLipAndStitchingStrokeFromTheirRoles)
{
    Felt f;
    const DrawList list = Platform::Testing::Record(*f.felt);
    const auto strokes = OfKind(list, DrawKind::Stroke);
    ASSERT_EQ(strokes.size(), 4u) << "nap, lip and two stitch lines";

    const DrawCommand& nap = *strokes[0];
    EXPECT_TRUE(Near(nap.State.StrokeColor, kNap));
    EXPECT_FLOAT_EQ(nap.State.LineWidth, 2);
    // All the nap lines share one stroke, each a MoveTo followed by a CubicTo. That makes 22
    // segments, with line n (from 0) at 2n and 2n + 1.
    ASSERT_EQ(CountVerb(nap, PathVerb::CubicTo), 11);
    ASSERT_EQ(CountVerb(nap, PathVerb::MoveTo), 11);
    // Lines from 4 % to 97 % of the felt's height, each sagging by 3 % between its ends.
    const float firstY = kFelt.Y + kFelt.Height * 0.04f, lastY = kFelt.Y + kFelt.Height * 0.97f;
    // The first line starts at the felt's left edge, at 10 + 178 * 0.04 = 17.12.
    EXPECT_TRUE(NearPoint(nap.Path[0].P0, {kFelt.X, firstY}));
    // The two control points lie 0.03 * 178 = 5.34 px below the ends, at about a third and two
    // thirds of the width.
    EXPECT_TRUE(NearPoint(nap.Path[1].P0, {kFelt.X + 0.33f * kFelt.Width, firstY + 0.03f * kFelt.Height}));
    EXPECT_TRUE(NearPoint(nap.Path[1].P1, {kFelt.X + 0.67f * kFelt.Width, firstY + 0.03f * kFelt.Height}));
    EXPECT_TRUE(NearPoint(nap.Path[1].P2, {kFelt.X + kFelt.Width, firstY}));
    // Segment 21 is the curve of the eleventh line, 2 * 10 + 1. It ends at 10 + 178 * 0.97 =
    // 182.66.
    EXPECT_TRUE(NearPoint(nap.Path[21].P2, {kFelt.X + kFelt.Width, lastY}));

    const DrawCommand& lip = *strokes[1];
    // The lip has no style value of its own. Its colour is the cloth moved 42 % towards the light,
    // which is why it goes when the light is switched off.
    EXPECT_TRUE(Near(lip.State.StrokeColor, Toward(kCloth, kLight, 0.42f), 0.002f));
    EXPECT_TRUE(NearRect(SpanOf(lip), kFelt));
    EXPECT_FLOAT_EQ(CornerOf(lip), kFeltCorner);

    // Stitches 2 and 4 px inside the felt (0.2 and 0.4 of the rail), their corners as much less.
    EXPECT_TRUE(NearRect(SpanOf(*strokes[2]), {12, 12, 276, 174}));
    EXPECT_FLOAT_EQ(CornerOf(*strokes[2]), 17);
    EXPECT_TRUE(NearRect(SpanOf(*strokes[3]), {14, 14, 272, 170}));
    EXPECT_FLOAT_EQ(CornerOf(*strokes[3]), 15);
    for (std::size_t i = 2; i < 4; ++i) {
        EXPECT_TRUE(Near(strokes[i]->State.StrokeColor, kStitch));
        EXPECT_FLOAT_EQ(strokes[i]->State.LineWidth, 2);
    }
}

// One class list and the number of fills and strokes that must remain under it.
struct SwitchCase
{
    std::string_view Name;
    std::string_view Classes;
    // Out of 13: one rail, one cloth and eleven pools.
    int Fills;
    // Out of 4: one nap, one lip and two stitch lines.
    int Strokes;
    const char* Why;
};

class FeltSwitches : public ::testing::TestWithParam<SwitchCase>
{
};

// Counts are enough here because the tests above pin what each fill and stroke is.
TEST_P(FeltSwitches, EachValueSwitchesOnlyItsOwnParts)
{
    const SwitchCase& row = GetParam();
    Felt f(row.Classes);
    const DrawList list = Platform::Testing::Record(*f.felt);
    EXPECT_EQ(static_cast<int>(OfKind(list, DrawKind::Fill).size()), row.Fills) << row.Why;
    EXPECT_EQ(static_cast<int>(OfKind(list, DrawKind::Stroke).size()), row.Strokes) << row.Why;
}

// Each row is 13 and 4 less the parts that depend on the value. No light takes all eleven pools
// and the lip, leaving 2 and 3. The rail's colour and its width differ: without the colour the
// stitching stays, as its inset still comes from the width, but without the width the nap is the
// one stroke left.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeltSwitches,
    ::testing::Values(SwitchCase{"everything", "", 13, 4, "every part"},
                      SwitchCase{"no cloth", "off-text", 0, 0, "nothing at all, not even the rail"},
                      SwitchCase{"no light", "off-tint", 2, 3, "no pools and no lip"},
                      SwitchCase{"no rail colour", "off-rail", 12, 3, "no rail and no lip; stitching stays"},
                      SwitchCase{"no rail width", "no-rail-width", 12, 1, "no rail, lip or stitching"},
                      SwitchCase{"no nap", "off-nap", 13, 3, "no nap lines"},
                      SwitchCase{"no stitch colour", "off-stitch", 13, 2, "no stitching"},
                      SwitchCase{"no line width", "no-width", 13, 0, "no nap, lip or stitching"}),
    TestNames::From([](const SwitchCase& c) { return std::string(c.Name); }));

// Separates the rail's colour from its width: the colour is gone, yet the width of 10 still sets
// the corner and the stitch insets.
TEST(FeltPaint, WithoutARailColourTheStitchingIsInsetFromTheWholeBox)
{
    Felt f("off-rail");
    const DrawList list = Platform::Testing::Record(*f.felt);
    const auto fills = OfKind(list, DrawKind::Fill);
    const auto strokes = OfKind(list, DrawKind::Stroke);
    // With no lip, the stitch lines move up to indices 1 and 2, behind the nap at 0.
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_TRUE(NearRect(SpanOf(*fills[0]), {0, 0, 300, 198})) << "the cloth covers the whole box";
    // 24 - 10 / 2 = 19, the same corner as with a visible rail.
    EXPECT_FLOAT_EQ(CornerOf(*fills[0]), kFeltCorner) << "its corners still follow the rail's";
    // Inset by 0.2 * 10 = 2 px on each side, so 300 x 198 becomes 296 x 194.
    EXPECT_TRUE(NearRect(SpanOf(*strokes[1]), {2, 2, 296, 194}));
    EXPECT_TRUE(NearRect(SpanOf(*strokes[2]), {4, 4, 292, 190}));
}

struct BoxCase
{
    std::string_view Name;
    float Width;
    float Height;
    bool Paints;
};

class FeltBoxes : public ::testing::TestWithParam<BoxCase>
{
};

// Finds the size below which the felt draws nothing, for each side separately.
TEST_P(FeltBoxes, ASmallBoxPaintsNothing)
{
    const BoxCase& row = GetParam();
    // The no-width class removes the 2 px bottom border, so the content box is exactly the size in
    // the row. With it, a host 5 px high would leave 3.
    Felt f("no-width", row.Width, row.Height);
    EXPECT_EQ(!Platform::Testing::Record(*f.felt).IsEmpty(), row.Paints);
}

// The limit lies above 4 and no higher than 5. The square of 5 paints although the sheet asks for
// a rail 10 px wide.
INSTANTIATE_TEST_SUITE_P(Cases, FeltBoxes,
                         ::testing::Values(BoxCase{"four wide", 4, 100, false},
                                           BoxCase{"four high", 100, 4, false},
                                           BoxCase{"five square", 5, 5, true}),
                         TestNames::From([](const BoxCase& c) { return std::string(c.Name); }));

// Pins the raw path segment by segment, which the measuring helpers above rely on.
TEST(FeltTrace, RunsClockwiseFromTheTopEdgeWithAQuarterArcAtEachCorner)
{
    Platform::Ui::DrawList list;
    Platform::Ui::Painter2D painter(list);
    RouletteFeltElement::Trace(painter, {0, 0, 40, 20}, 50); // held to 10, half the shorter side
    painter.Fill();
    const DrawCommand& path = list.Commands.front();
    // One MoveTo, four pairs of a line and an arc, and a Close. The arcs therefore sit at 2, 4, 6
    // and 8.
    ASSERT_EQ(path.Path.size(), 10u);
    EXPECT_TRUE(NearPoint(path.Path[0].P0, {10, 0}));
    // Angles are in degrees with y pointing down, so -90 is straight up and growing angles turn
    // clockwise. The box is 20 high and the corner 10, so the two right arcs share the centre (30,
    // 10) and the two left ones (10, 10).
    const struct
    {
        std::size_t At;
        Vec2 Centre;
        float From;
        float To;
    } arcs[] = {{2, {30, 10}, -90, 0}, {4, {30, 10}, 0, 90}, {6, {10, 10}, 90, 180}, {8, {10, 10}, 180, 270}};
    for (const auto& arc : arcs) {
        const PathSegment& s = path.Path[arc.At];
        ASSERT_EQ(s.Verb, PathVerb::Arc) << arc.At;
        EXPECT_TRUE(NearPoint(s.P0, arc.Centre)) << arc.At;
        EXPECT_FLOAT_EQ(s.Radius, 10);
        EXPECT_FLOAT_EQ(s.StartDeg, arc.From);
        EXPECT_FLOAT_EQ(s.EndDeg, arc.To);
        EXPECT_FALSE(s.Anticlockwise);
    }
    EXPECT_EQ(path.Path.back().Verb, PathVerb::Close);
}

// At this radius the corners are left out and four points remain.
TEST(FeltTrace, AHalfPixelCornerIsAPlainRectangle)
{
    Platform::Ui::DrawList list;
    Platform::Ui::Painter2D painter(list);
    painter.MoveTo({99, 99}); // a path in progress is dropped
    RouletteFeltElement::Trace(painter, {5, 6, 30, 20}, 0.5f);
    painter.Fill();
    const auto points = Points(list.Commands.front());
    // A fifth point here would be the (99, 99) of the earlier path.
    ASSERT_EQ(points.size(), 4u);
    EXPECT_TRUE(NearPoint(points[0], {5, 6}));
    EXPECT_TRUE(NearPoint(points[1], {35, 6}));
    EXPECT_TRUE(NearPoint(points[2], {35, 26}));
    EXPECT_TRUE(NearPoint(points[3], {5, 26}));
    EXPECT_EQ(CountVerb(list.Commands.front(), PathVerb::Arc), 0);
    EXPECT_EQ(list.Commands.front().Path.back().Verb, PathVerb::Close);
}

// Scales of 0 and -1 must add no command at all, not even an empty fill.
TEST(FeltPool, SkipsNoScaleAndHoldsAScaleAboveOne)
{
    Platform::Ui::DrawList list;
    Platform::Ui::Painter2D painter(list);
    const Rect felt{0, 0, 100, 60};
    RouletteFeltElement::FillPool(painter, felt, {50, 18}, 0, kLight);
    RouletteFeltElement::FillPool(painter, felt, {50, 18}, -1, kLight);
    EXPECT_TRUE(list.Commands.empty());
    // Held to 1, the pool is the felt itself wherever the focus lies, with a corner of 60 / 2 =
    // 30.
    RouletteFeltElement::FillPool(painter, felt, {50, 18}, 3, kLight);
    ASSERT_EQ(list.Commands.size(), 1u);
    EXPECT_TRUE(NearRect(SpanOf(list.Commands[0]), felt));
    EXPECT_FLOAT_EQ(CornerOf(list.Commands[0]), 30);
    EXPECT_TRUE(Near(list.Commands[0].State.FillColor, kLight));
}

// In both finds and creates, so a second call on the same host must not stack another felt.
TEST(FeltIn, MakesOneFeltBehindEverythingElse)
{
    ArtPanel panel(kSheet);
    auto host = panel.Host(100, 100);
    auto grid = std::make_shared<Platform::Ui::Element>();
    // Added before the felt, so that index 0 shows the felt was put in front of an existing child
    // in the list and is painted behind it.
    host->Add(grid);
    const auto felt = RouletteFeltElement::In(host.get());
    ASSERT_NE(felt, nullptr);
    EXPECT_EQ(host->IndexOf(*felt), 0);
    EXPECT_TRUE(felt->HasClass("rl__felt-art"));
    // The felt covers the whole host, so it must not take the pointer for itself.
    EXPECT_EQ(felt->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(RouletteFeltElement::In(host.get()), felt);
    EXPECT_EQ(host->ChildCount(), 2u);
    EXPECT_EQ(RouletteFeltElement::In(nullptr), nullptr);
    // Layout has no size to read until the panel has settled.
    panel.Settle();
    EXPECT_FLOAT_EQ(felt->Layout().Width, 100);
    EXPECT_FLOAT_EQ(felt->Layout().Height, 100);
}

} // namespace
} // namespace Casino::Games::Roulette
