// The lantern and chain glyphs and the bezel ring as the recording painter sees them: every
// colour from the element's resolved style, the shapes where they belong, and what makes each
// draw nothing.
#include "Games/DreamCatcher/DcBezelElement.h"
#include "Games/DreamCatcher/LanternArt.h"

#include "GameArt/ArtTestKit.h"
#include "GameArt/Wheels/WheelMarkArt.h"
#include "GameArt/support/DrawReaders.h"
#include "Platform/Ui/Controls/Label.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::DreamCatcher {
namespace {

using Games::Testing::Describe;
using Games::Testing::Near;
using Games::Testing::OfKind;
using Games::Testing::Rgb;
using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;

// The bezel takes its colours from four properties: text colour for the ring, background tint for
// the dashes, bottom border for the rim and top border for the shade. The left and right border
// widths set the ring and dash widths; at zero, as in the base rule, both are derived from the
// radius instead.
constexpr std::string_view kSheet = R"(
.glyph { position: absolute; left: 0; top: 0; font-size: 48px; color: rgb(240, 200, 90); }
.stack { position: absolute; left: 0; top: 0; width: 200px; height: 240px; }
.dc__bezel { border-width: 0; color: rgb(200, 160, 60); background-tint-color: rgb(250, 240, 200);
  border-bottom-color: rgb(90, 60, 20); border-top-color: rgba(0, 0, 0, 0.8); }
.widths { border-left-width: 10px; border-right-width: 4px; }
.no-ring { color: rgba(0, 0, 0, 0); }
.no-dash { background-tint-color: rgba(0, 0, 0, 0); }
.no-rim { border-bottom-color: rgba(0, 0, 0, 0); }
.no-shade { border-top-color: rgba(0, 0, 0, 0); }
.flat { height: 0; }
)";

// Copies of the colours in kSheet, to be changed together with it.
const Color kInk = Rgb(240, 200, 90);
const Color kRing = Rgb(200, 160, 60);
const Color kDash = Rgb(250, 240, 200);
const Color kRim = Rgb(90, 60, 20);

// A paint world on the sheet above. Call Settle after adding an element or changing its classes
// and before reading its layout or recording it.
struct World
{
    World() : paint(kSheet) {}
    void Settle()
    {
        // The updates have zero length, so no time passes while styles and layout catch up.
        for (int i = 0; i < 3; ++i)
            paint.Update(0);
    }
    Games::Testing::PaintWorld paint;
};

void AddClasses(Platform::Ui::Element& element, std::initializer_list<std::string_view> classes)
{
    for (const std::string_view c : classes)
        element.AddClass(c);
}

// --- the glyphs

std::vector<Vec2> EndPoints(const DrawCommand& c)
{
    std::vector<Vec2> points;
    for (const auto& s : c.Path) {
        if (s.Verb == PathVerb::MoveTo || s.Verb == PathVerb::LineTo) points.push_back(s.P0);
        if (s.Verb == PathVerb::CubicTo) points.push_back(s.P2);
    }
    return points;
}

TEST(LanternArt, TheLanternIsRingHookCapBodyBaseAndFlameInTheTextColour)
{
    World w;
    // The empty name in the middle is deliberate: it must not become a class, so two of the three
    // names remain.
    auto label = LanternArt::NewLabel(DcMark::Lantern, {"glyph", "", "dc__lantern"});
    w.paint.Add(label);
    w.Settle();
    EXPECT_TRUE(label->HasClass("dc__lantern"));
    EXPECT_EQ(label->Classes().size(), 2u) << "an empty class is skipped";
    EXPECT_EQ(label->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(Wheels::WheelMarkArt::BoundMark(*label), 1);

    const DrawList list = Games::Testing::PaintWorld::Record(*label);
    ASSERT_EQ(list.Commands.size(), 6u);
    // The order is ring, hook, cap, body, base, flame; the checks below pick shapes by these
    // indices.
    const DrawKind kinds[] = {DrawKind::Stroke, DrawKind::Stroke, DrawKind::Fill,
                              DrawKind::Stroke, DrawKind::Fill,   DrawKind::Fill};
    for (std::size_t i = 0; i < 6; ++i) {
        const DrawCommand& c = list.Commands[i];
        EXPECT_EQ(c.Kind, kinds[i]) << "shape " << i;
        const Color colour = c.Kind == DrawKind::Fill ? c.State.FillColor : c.State.StrokeColor;
        EXPECT_TRUE(Near(colour, kInk)) << "shape " << i << " " << Describe(colour);
        // The width is 48 / 12 = 4, and it is checked on the fills as well as the strokes.
        EXPECT_FLOAT_EQ(c.State.LineWidth, 4.0f) << "a twelfth of the 48 px side";
    }
    // The 48 px square at the label's corner: the hook runs from y 0.15 to 0.2.
    const auto hook = EndPoints(list.Commands[1]);
    // A vertical stroke on the centre line at x 24, from y 7.2 to 9.6.
    ASSERT_EQ(hook.size(), 2u);
    EXPECT_NEAR(hook[0].Y, 0.15f * 48, 1e-3f);
    EXPECT_NEAR(hook[1].Y, 0.2f * 48, 1e-3f);
    EXPECT_NEAR(hook[0].X, 24, 1e-3f);
    // The body is a closed hexagon from (0.28, 0.32).
    const auto body = EndPoints(list.Commands[3]);
    // Six points and a Close make the hexagon, its first corner at x 13.44 and its third at x
    // 38.4.
    ASSERT_EQ(body.size(), 6u);
    EXPECT_NEAR(body[0].X, 0.28f * 48, 1e-3f);
    EXPECT_NEAR(body[2].X, 0.8f * 48, 1e-3f);
    EXPECT_EQ(list.Commands[3].Path.back().Verb, PathVerb::Close);
    // The flame: two curves from its tip down to its foot and back, filled non-zero.
    const DrawCommand& flame = list.Commands[5];
    EXPECT_EQ(flame.Rule, Platform::Ui::FillRule::NonZero);
    const auto flamePoints = EndPoints(flame);
    // One start point and the ends of two curves: the foot at y 36.48, then back to the tip at y
    // 20.16.
    ASSERT_EQ(flamePoints.size(), 3u);
    EXPECT_NEAR(flamePoints[1].Y, 0.76f * 48, 1e-3f);
    EXPECT_NEAR(flamePoints[2].Y, 0.42f * 48, 1e-3f);
}

TEST(LanternArt, TheChainIsTwoStrokedLinks)
{
    World w;
    auto label = LanternArt::NewLabel(DcMark::Chain, {"glyph"});
    w.paint.Add(label);
    w.Settle();
    const DrawList list = Games::Testing::PaintWorld::Record(*label);
    const auto strokes = OfKind(list, DrawKind::Stroke);
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_TRUE(OfKind(list, DrawKind::Fill).empty());
    // Link centres as shares of the 48 px side, 14.88 and 33.12. Each link is 24 wide, so the
    // first ends at 26.88 and the second begins at 21.12: they overlap by 5.76.
    const float centres[] = {0.31f, 0.69f};
    for (std::size_t i = 0; i < 2; ++i) {
        int curves = 0;
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (const auto& s : strokes[i]->Path) {
            if (s.Verb == PathVerb::CubicTo) ++curves;
            const Vec2 p = s.Verb == PathVerb::CubicTo ? s.P2 : s.P0;
            // Close has no end point to measure, so it must be skipped before the bounds are
            // widened.
            if (s.Verb == PathVerb::Close) continue;
            left = std::min(left, p.X), right = std::max(right, p.X);
            top = std::min(top, p.Y), bottom = std::max(bottom, p.Y);
        }
        // Four curves make a closed oval. Their ends fall on its outermost points, which is why
        // the bounds can be taken from end points without sampling the curves.
        EXPECT_EQ(curves, 4) << "link " << i;
        EXPECT_NEAR((left + right) / 2, centres[i] * 48, 1e-3f) << "link " << i;
        EXPECT_NEAR(right - left, 0.5f * 48, 1e-3f) << "link " << i << " is 0.25 across each way";
        EXPECT_NEAR(bottom - top, 0.42f * 48, 1e-3f) << "link " << i << " is 0.21 down each way";
        EXPECT_TRUE(Near(strokes[i]->State.StrokeColor, kInk));
    }
}

TEST(LanternArt, NoneUnbindsTheDrawing)
{
    World w;
    auto label = LanternArt::NewLabel(DcMark::Lantern, {"glyph"});
    w.paint.Add(label);
    w.Settle();
    // Works on a label that already has a lantern bound, so this checks removal and not just a
    // label that was never bound.
    LanternArt::Paint(label.get(), DcMark::None);
    w.Settle();
    EXPECT_FALSE(Wheels::WheelMarkArt::BoundMark(*label).has_value());
    EXPECT_TRUE(Games::Testing::PaintWorld::Record(*label).IsEmpty());

    LanternArt::Paint(nullptr, DcMark::Chain); // nothing to bind, nothing happens
}

// --- the bezel: a 200 x 240 stack, so R = 100 about (100, 120).

constexpr Vec2 kCentre{100, 120};
// Half the shorter side of the stack, 200 / 2; the extra height just moves the centre down to y
// 120.
constexpr float kR = 100;

// A settled bezel inside a stack that gives it its size. The extra classes go on the bezel before
// it is added, so the first layout already uses them.
struct Bezel
{
    explicit Bezel(std::initializer_list<std::string_view> extra = {})
    {
        stack = std::make_shared<Platform::Ui::Element>();
        stack->AddClass("stack");
        w.paint.Add(stack);
        bezel = std::make_shared<DcBezelElement>();
        AddClasses(*bezel, extra);
        stack->Add(bezel);
        w.Settle();
    }
    DrawList Record() { return Games::Testing::PaintWorld::Record(*bezel); }

    World w;
    std::shared_ptr<Platform::Ui::Element> stack;
    std::shared_ptr<DcBezelElement> bezel;
};

// Each stroke is one arc on its own path.
const Platform::Ui::PathSegment& ArcOf(const DrawCommand& c)
{
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. The result
    // refers into the command, so the draw list must stay alive while it is used.
    EXPECT_EQ(c.Path.size(), 1u);
    EXPECT_EQ(c.Path.front().Verb, PathVerb::Arc);
    return c.Path.front();
}

TEST(DcBezelElement, CoversTheStackAndLetsThePointerThrough)
{
    Bezel b;
    EXPECT_TRUE(b.bezel->HasClass("dc__bezel"));
    EXPECT_EQ(b.bezel->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_FLOAT_EQ(b.bezel->Layout().Width, 200);
    EXPECT_FLOAT_EQ(b.bezel->Layout().Height, 240);
}

TEST(DcBezelElement, DrawsRimRingTwentyTwoDashesAndFourShadeRings)
{
    Bezel b;
    const DrawList list = b.Record();
    ASSERT_TRUE(OfKind(list, DrawKind::Fill).empty());
    // Dash 0 would have alpha of about 0.0017, while dash 1 weighs 3/24 and reaches 0.0156, just
    // above the floor. Strokes are ordered rim at 0, ring at 1, dashes at 2 to 23 and shade at 24
    // to 27.
    const auto strokes = OfKind(list, DrawKind::Stroke);
    // Dashes 0 and 23 weigh (1/24)^2, under the 0.01 floor.
    ASSERT_EQ(strokes.size(), 1u + 1u + 22u + 4u);
    // With no border widths set, the ring is 7.6 wide and a dash half of that, 3.8.
    const float ringWidth = 0.076f * kR, dashWidth = ringWidth / 2;
    for (const DrawCommand* c : strokes) {
        EXPECT_EQ(c->State.Cap, Platform::Ui::LineCap::Butt);
        EXPECT_EQ(c->State.Join, Platform::Ui::LineJoin::Round);
        EXPECT_NEAR(ArcOf(*c).P0.X, kCentre.X, 1e-3f);
        EXPECT_NEAR(ArcOf(*c).P0.Y, kCentre.Y, 1e-3f);
    }

    const auto& rim = ArcOf(*strokes[0]);
    EXPECT_TRUE(Near(strokes[0]->State.StrokeColor, kRim)) << Describe(strokes[0]->State.StrokeColor);
    EXPECT_NEAR(strokes[0]->State.LineWidth, 0.62f * ringWidth, 1e-3f);
    // The radius is pulled in by half the rim's own width, which puts its outer edge at 0.999 R =
    // 99.9.
    EXPECT_NEAR(rim.Radius, 0.999f * kR - 0.31f * ringWidth, 1e-3f);
    EXPECT_FLOAT_EQ(rim.StartDeg, 0);
    EXPECT_FLOAT_EQ(rim.EndDeg, 360);

    const auto& ring = ArcOf(*strokes[1]);
    EXPECT_TRUE(Near(strokes[1]->State.StrokeColor, kRing));
    EXPECT_NEAR(strokes[1]->State.LineWidth, ringWidth, 1e-3f);
    EXPECT_NEAR(ring.Radius, 0.962f * kR, 1e-3f);

    for (int k = 0; k < 22; ++k) {
        // Dash 0 is not drawn, so the recorded index is one behind the dash number.
        const int i = k + 1;
        const DrawCommand& c = *strokes[static_cast<std::size_t>(2 + k)];
        const auto& dash = ArcOf(c);
        // The weight rises evenly from the ends of the arc to its middle: 0.125 for dash 1, 23/24
        // for dash 11. Squaring it for the alpha makes the ends fade faster.
        const float weight = 1 - std::abs(2 * (static_cast<float>(i) + 0.5f) / 24 - 1);
        EXPECT_NEAR(c.State.LineWidth, dashWidth, 1e-3f);
        EXPECT_NEAR(dash.Radius, 0.936f * kR, 1e-3f);
        // 24 steps of 10.667 degrees cover 256 degrees from -218 to 38, which centres the arc on
        // the top at -90.
        EXPECT_NEAR(dash.StartDeg, -218 + static_cast<float>(i) * 10.666667f, 1e-3f) << "dash " << i;
        // Each dash is 8 percent longer than its step, so neighbours overlap by about 0.85
        // degrees.
        EXPECT_NEAR(dash.EndDeg - dash.StartDeg, 11.52f, 1e-3f);
        EXPECT_FALSE(dash.Anticlockwise);
        EXPECT_TRUE(Near(c.State.StrokeColor, kDash.WithAlpha(weight * weight)))
            << "dash " << i << " " << Describe(c.State.StrokeColor);
    }
    // The two middle dashes straddle the top (-90 degrees) and are the brightest.
    const auto& left = ArcOf(*strokes[2 + 10]);
    const auto& right = ArcOf(*strokes[2 + 11]);
    EXPECT_LT(left.StartDeg, -90);
    EXPECT_GT(right.EndDeg, -90);
    EXPECT_GT(strokes[2 + 10]->State.StrokeColor.A, strokes[2]->State.StrokeColor.A);

    // The shade is a band 0.055 R deep, cut into four rings of 1.375 each. It begins at the inner
    // edge of the dashes, 93.6 - 1.9 = 91.7, so the first ring is centred at 91.01.
    const float step = 0.055f * kR / 4;
    // The share falls from ring to ring towards the centre and is squared: alpha 0.8 x 0.875 x
    // 0.875 = 0.6125 for the outermost and 0.0125 for the innermost.
    const float os[] = {0.875f, 0.625f, 0.375f, 0.125f};
    for (int i = 0; i < 4; ++i) {
        const DrawCommand& c = *strokes[static_cast<std::size_t>(24 + i)];
        EXPECT_NEAR(c.State.LineWidth, step, 1e-4f);
        EXPECT_NEAR(ArcOf(c).Radius, (0.936f * kR - dashWidth / 2) - step * (static_cast<float>(i) + 0.5f),
                    1e-3f);
        EXPECT_NEAR(c.State.StrokeColor.A, 0.8f * os[i] * os[i], 1e-3f) << "shade ring " << i;
        EXPECT_NEAR(c.State.StrokeColor.R, 0, 1e-3f);
    }
}

TEST(DcBezelElement, BorderWidthsSetTheRingAndDashWidths)
{
    Bezel b({"widths"});
    const DrawList list = b.Record();
    const auto strokes = OfKind(list, DrawKind::Stroke);
    // The widths change no counts: 1 + 1 + 22 + 4 strokes, as without them.
    ASSERT_EQ(strokes.size(), 28u);
    EXPECT_FLOAT_EQ(strokes[0]->State.LineWidth, 0.62f * 10);
    // The rim follows the ring width, 6.2 wide at radius 99.9 - 3.1 = 96.8.
    EXPECT_NEAR(ArcOf(*strokes[0]).Radius, 0.999f * kR - 0.31f * 10, 1e-3f);
    EXPECT_FLOAT_EQ(strokes[1]->State.LineWidth, 10);
    EXPECT_FLOAT_EQ(strokes[2]->State.LineWidth, 4);
    // The shade follows the dash width: dashes 4 wide end at 93.6 - 2 = 91.6, and half a shade
    // ring further in gives 90.91.
    EXPECT_NEAR(ArcOf(*strokes[24]).Radius, (0.936f * kR - 2) - 0.055f * kR / 8, 1e-3f);
}

// One row of the table: the class that makes a colour transparent and the strokes left out of the
// full 28.
struct LayerRow
{
    const char* Class;
    std::size_t Strokes;
    const char* Why;
};

class DcBezelLayers : public ::testing::TestWithParam<LayerRow>
{
};

TEST_P(DcBezelLayers, ATransparentColourDropsOnlyItsLayer)
{
    const LayerRow& row = GetParam();
    Bezel b({row.Class});
    const DrawList list = b.Record();
    EXPECT_EQ(OfKind(list, DrawKind::Stroke).size(), row.Strokes) << row.Why;
}

// Each count is 28 less the layer's own strokes: 1 for the rim or ring, 22 for the dashes, 4 for
// the shade. Why also names the test, so the texts must differ.
INSTANTIATE_TEST_SUITE_P(Table, DcBezelLayers,
                         ::testing::Values(LayerRow{"no-rim", 27, "no rim"},
                                           LayerRow{"no-ring", 27, "no ring"},
                                           LayerRow{"no-dash", 6, "no dashes"},
                                           LayerRow{"no-shade", 24, "no shade"}),
                         TestNames::From(&LayerRow::Why));

TEST(DcBezelElement, DrawsNothingWithoutRingDashAndRimOrWithoutASize)
{
    // The shade colour is still set here, so four rings would be recorded if the shade did not
    // depend on the other layers.
    Bezel shadeOnly({"no-ring", "no-dash", "no-rim"});
    EXPECT_TRUE(shadeOnly.Record().IsEmpty()) << "the shade alone draws nothing";

    Bezel flat;
    // The class goes on the stack because the bezel takes its size from there. A height of 0
    // leaves no radius, and the new size needs another Settle before recording.
    flat.stack->AddClass("flat");
    flat.w.Settle();
    EXPECT_TRUE(flat.Record().IsEmpty());
}

} // namespace
} // namespace Casino::Games::DreamCatcher
