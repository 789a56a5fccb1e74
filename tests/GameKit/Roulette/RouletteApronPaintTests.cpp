// The apron as the recording painter sees it: each layer drawn from its own style role, in the
// apron's geometry, and switched off with its colour (or, for the edges, the line width).
#include "GameArt/support/ClassWords.h"
#include "GameKit/Roulette/RouletteApronElement.h"
#include "RouletteArtTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace Casino::Games::Roulette {
namespace {

using namespace ArtTest;

// Each style property is borrowed as a paint role: text colour for the rings, tint for their
// highlight, the glints and the gloss, top border for the edges, right for the track and the
// ball's shadow, bottom for the studs and left for the ball. The bottom border width is the line
// width. The switch classes select on two classes, so they override the base rule.
constexpr std::string_view kSheet = R"(
.rl__apron { border-width: 0; border-bottom-width: 2px;
  color: rgb(100, 50, 20); background-tint-color: rgb(250, 230, 180);
  border-top-color: rgb(200, 160, 70); border-right-color: rgba(10, 5, 2, 0.6);
  border-bottom-color: rgb(230, 190, 90); border-left-color: rgb(245, 240, 230); }
.rl__apron.off-text { color: rgba(0, 0, 0, 0); }
.rl__apron.off-tint { background-tint-color: rgba(0, 0, 0, 0); }
.rl__apron.off-top { border-top-color: rgba(0, 0, 0, 0); }
.rl__apron.off-right { border-right-color: rgba(0, 0, 0, 0); }
.rl__apron.off-bottom { border-bottom-color: rgba(0, 0, 0, 0); }
.rl__apron.off-left { border-left-color: rgba(0, 0, 0, 0); }
.rl__apron.faint-left { border-left-color: rgba(245, 240, 230, 0.0005); }
.rl__apron.no-width { border-bottom-width: 0; }
)";

// These repeat the colours of the sheet above by role; a change to one needs the same change in
// the other.
const Color kBase = Rgb(100, 50, 20);
const Color kTint = Rgb(250, 230, 180);
const Color kEdge = Rgb(200, 160, 70);
const Color kTrack = Rgb(10, 5, 2, 0.6f);
const Color kStud = Rgb(230, 190, 90);
const Color kBall = Rgb(245, 240, 230);

// A 200 x 160 box: R = 80 about (100, 80), band thickness 12.4, edge width 2.
constexpr float kW = 200, kH = 160, kR = 80, kBand = 12.4f, kU = 2;
constexpr Vec2 kCentre{100, 80};

// A laid-out apron with optional switch classes. The ball starts hidden, so a test that wants it
// drawn calls Rest first.
struct Apron
{
    explicit Apron(std::string_view classes = {}, float w = kW, float h = kH) : panel(kSheet)
    {
        host = panel.Host(w, h);
        apron = RouletteApronElement::Above(host.get(), nullptr);
        // The classes go on before the panel settles, so that the styles being recorded already
        // include them.
        Games::Testing::AddClasses(*apron, classes);
        panel.Settle();
    }
    ArtPanel panel;
    std::shared_ptr<Platform::Ui::Element> host;
    std::shared_ptr<RouletteApronElement> apron;
};

TEST(ApronPaint, ProfileTrackAndEdgesStrokeTheBandFromTheirRoles)
{
    Apron a;
    a.apron->Rest();
    const DrawList list = Platform::Testing::Record(*a.apron);
    // The strokes come in paint order, and the indices below depend on it: rings 0 to 6 from the
    // inside out, then the track at 7 and the edges at 8.
    const auto strokes = OfKind(list, DrawKind::Stroke);
    ASSERT_EQ(strokes.size(), 9u) << "seven profile rings, the track and the edges";

    // The tint's share in each ring, strongest in the middle: (1 - 2|g - 0.5|) x 0.55.
    constexpr std::array<float, 7> kShare{0.0786f, 0.2357f, 0.3929f, 0.55f, 0.3929f, 0.2357f, 0.0786f};
    for (int i = 0; i < 7; ++i) {
        const DrawCommand& ring = *strokes[static_cast<std::size_t>(i)];
        // The middle of the i-th seventh of the band. Ring 0 has g = 1/14, so its radius is 67.6 +
        // 0.886 = 68.486 and its tint share (1 - 0.857) x 0.55 = 0.0786.
        const float g = (static_cast<float>(i) + 0.5f) / 7;
        EXPECT_NEAR(RadiusOf(Points(ring), kCentre), 0.845f * kR + kBand * g, 1e-3f) << "ring " << i;
        // Rings lie 12.4 / 7 = 1.771 apart but are 3.771 wide, so neighbours overlap by the edge
        // width and no gap shows between them.
        EXPECT_NEAR(ring.State.LineWidth, kBand / 7 + kU, 1e-4f) << "ring " << i;
        EXPECT_TRUE(
            Near(ring.State.StrokeColor, Toward(kBase, kTint, kShare[static_cast<std::size_t>(i)]), 0.002f))
            << "ring " << i << " " << Describe(ring.State.StrokeColor);
        EXPECT_EQ(ring.State.Cap, Platform::Ui::LineCap::Butt);
        EXPECT_EQ(ring.State.Join, Platform::Ui::LineJoin::Round);
    }
    const DrawCommand& track = *strokes[7];
    EXPECT_NEAR(RadiusOf(Points(track), kCentre), 0.905f * kR, 1e-3f);
    EXPECT_NEAR(track.State.LineWidth, 0.045f * kR, 1e-4f);
    EXPECT_TRUE(Near(track.State.StrokeColor, kTrack));

    const DrawCommand& edges = *strokes[8];
    const auto figures = Figures(edges);
    ASSERT_EQ(figures.size(), 2u) << "outer and inner edge in one path";
    // Each edge is moved half a line width into the band, to radii 79 and 68.6, so that the 2 wide
    // lines cover 78 to 80 and 67.6 to 69.6 and stay within it.
    EXPECT_NEAR(RadiusOf(figures[0], kCentre), kR - kU / 2, 1e-3f);
    EXPECT_NEAR(RadiusOf(figures[1], kCentre), 0.845f * kR + kU / 2, 1e-3f);
    EXPECT_FLOAT_EQ(edges.State.LineWidth, kU);
    EXPECT_TRUE(Near(edges.State.StrokeColor, kEdge));
}

TEST(ApronPaint, StudsAndTheBallAreDiscsInTheirRoles)
{
    Apron a;
    a.apron->Rest();
    // The fills below are pointers into these two lists, so both lists have to stay alive in named
    // variables until the last check.
    const DrawList list = Platform::Testing::Record(*a.apron);
    const DrawList ballList = Platform::Testing::Record(a.apron->Ball());
    auto fills = OfKind(list, DrawKind::Fill);
    ASSERT_EQ(fills.size(), 24u) << "twelve studs with glints";
    const auto ballFills = OfKind(ballList, DrawKind::Fill);
    ASSERT_EQ(ballFills.size(), 3u) << "shadow, ball and gloss, on the ball's own element";
    // Appended after the 24 rim fills, the ball's three land at indices 24 to 26.
    fills.insert(fills.end(), ballFills.begin(), ballFills.end());

    const float sr = 0.016f * kR;
    for (int i = 0; i < 12; ++i) {
        const Disc stud = DiscOf(*fills[static_cast<std::size_t>(2 * i)]);
        const Disc glint = DiscOf(*fills[static_cast<std::size_t>(2 * i + 1)]);
        // Studs stand 30 degrees apart, the first at the top. Stud i is fill 2i and its glint fill
        // 2i + 1, set off to the upper left.
        const Vec2 at = OnCircle(kCentre, 0.96f * kR, 30.0f * static_cast<float>(i) - 90.0f);
        EXPECT_TRUE(NearPoint(stud.Centre, at)) << "stud " << i;
        EXPECT_NEAR(stud.Radius, sr, 1e-4f);
        EXPECT_TRUE(Near(fills[static_cast<std::size_t>(2 * i)]->State.FillColor, kStud));
        EXPECT_TRUE(NearPoint(glint.Centre, {at.X - 0.28f * sr, at.Y - 0.28f * sr})) << "glint " << i;
        EXPECT_NEAR(glint.Radius, 0.38f * sr, 1e-4f);
        EXPECT_TRUE(Near(fills[static_cast<std::size_t>(2 * i + 1)]->State.FillColor, kTint));
    }
    // At rest the ball sits in the top pocket: 0.775 R straight above the centre.
    const float b = 0.048f * kR;
    const Vec2 ball{kCentre.X, kCentre.Y - 0.775f * kR};
    // Shadow, body and gloss in paint order, so the body covers part of the shadow. The shadow
    // lies to the lower right and the gloss to the upper left, in line with the glints on the
    // studs.
    const Disc shadow = DiscOf(*fills[24]), body = DiscOf(*fills[25]), gloss = DiscOf(*fills[26]);
    EXPECT_TRUE(NearPoint(shadow.Centre, {ball.X + 0.22f * b, ball.Y + 0.28f * b}));
    EXPECT_NEAR(shadow.Radius, b, 1e-4f);
    EXPECT_TRUE(Near(fills[24]->State.FillColor, kTrack));
    EXPECT_TRUE(NearPoint(body.Centre, ball));
    EXPECT_NEAR(body.Radius, b, 1e-4f);
    EXPECT_TRUE(Near(fills[25]->State.FillColor, kBall));
    EXPECT_TRUE(NearPoint(gloss.Centre, {ball.X - 0.3f * b, ball.Y - 0.32f * b}));
    EXPECT_NEAR(gloss.Radius, 0.4f * b, 1e-4f);
    // The gloss is an opaque mix, 34 % of the way from the ball's colour to the tint, where the
    // glints take the tint itself.
    EXPECT_TRUE(Near(fills[26]->State.FillColor, Toward(kBall, kTint, 0.34f), 0.002f));
    for (const DrawCommand* fill : fills)
        EXPECT_EQ(fill->Rule, Platform::Ui::FillRule::NonZero);
}

// Counts are totals over the apron and its ball element, so a layer that went missing on either
// one shows up.
struct SwitchCase
{
    std::string_view Name;
    std::string_view Classes;
    bool BallShown;
    int Strokes;
    int Fills;
    const char* Why;
};

class ApronSwitches : public ::testing::TestWithParam<SwitchCase>
{
};

TEST_P(ApronSwitches, EachRoleSwitchesOnlyItsOwnLayers)
{
    const SwitchCase& row = GetParam();
    Apron a(row.Classes);
    if (row.BallShown) a.apron->Rest();
    const DrawList list = Platform::Testing::Record(*a.apron);
    const DrawList ball = Platform::Testing::Record(a.apron->Ball());
    EXPECT_EQ(static_cast<int>(OfKind(list, DrawKind::Stroke).size() + OfKind(ball, DrawKind::Stroke).size()),
              row.Strokes)
        << row.Why;
    EXPECT_EQ(static_cast<int>(OfKind(list, DrawKind::Fill).size() + OfKind(ball, DrawKind::Fill).size()),
              row.Fills)
        << row.Why;
}

// The full set is 7 + 1 + 1 = 9 strokes and 12 x 2 + 3 = 27 fills. Without tint the 12 glints and
// the gloss go, leaving 14. A glint depends on its stud and the shadow and gloss on the ball, so
// clearing the bottom or left colour removes more than one kind of fill.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApronSwitches,
    ::testing::Values(
        SwitchCase{"everything", "", true, 9, 27, "every layer"},
        SwitchCase{"hidden ball", "", false, 9, 24, "a new apron holds a hidden ball"},
        SwitchCase{"no text", "off-text", true, 2, 27, "the profile rings only"},
        SwitchCase{"no tint", "off-tint", true, 9, 14, "no glints and no gloss; the rings stay"},
        SwitchCase{"no top", "off-top", true, 8, 27, "no edge lines"},
        SwitchCase{"no right", "off-right", true, 8, 26, "no track and no ball shadow"},
        SwitchCase{"no bottom colour", "off-bottom", true, 9, 3, "no studs (nor their glints)"},
        SwitchCase{"no left", "off-left", true, 9, 24, "no ball at all, shadow and gloss too"},
        SwitchCase{"all but empty left", "faint-left", true, 9, 24, "alpha 0.0005 counts as empty"},
        SwitchCase{"no line width", "no-width", true, 8, 27, "no edges without a width"}),
    TestNames::From([](const SwitchCase& c) { return std::string(c.Name); }));

// With a line width of 0 the overlap is gone as well: each ring is exactly 12.4 / 7 wide.
TEST(ApronPaint, ProfileRingsAreBandSeventhsWithoutALineWidth)
{
    Apron a("no-width");
    const DrawList list = Platform::Testing::Record(*a.apron);
    const auto strokes = OfKind(list, DrawKind::Stroke);
    ASSERT_FALSE(strokes.empty());
    EXPECT_NEAR(strokes.front()->State.LineWidth, kBand / 7, 1e-4f);
}

// A clear tint must not be mixed in: blending toward transparent black would darken or fade the
// rings, so all seven keep the plain text colour.
TEST(ApronPaint, WithoutTintTheRingsKeepTheTextColour)
{
    Apron a("off-tint");
    const DrawList list = Platform::Testing::Record(*a.apron);
    const auto strokes = OfKind(list, DrawKind::Stroke);
    ASSERT_GE(strokes.size(), 7u);
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(Near(strokes[static_cast<std::size_t>(i)]->State.StrokeColor, kBase)) << "ring " << i;
}

// A box size and whether the rim draws anything at that size.
struct BoxCase
{
    std::string_view Name;
    float Width;
    float Height;
    bool Paints;
};

class ApronBoxes : public ::testing::TestWithParam<BoxCase>
{
};

TEST_P(ApronBoxes, ATinyBoxPaintsNothing)
{
    const BoxCase& row = GetParam();
    Apron a({}, row.Width, row.Height);
    a.apron->Rest();
    EXPECT_EQ(!Platform::Testing::Record(*a.apron).IsEmpty(), row.Paints);
}

// The shorter side decides: 2 x 100 gives a radius of 1 and paints nothing, 3 x 3 gives 1.5 and
// paints. The wide box of 300 x 40 has a radius of 20.
INSTANTIATE_TEST_SUITE_P(Cases, ApronBoxes,
                         ::testing::Values(BoxCase{"two wide", 2, 100, false},
                                           BoxCase{"two high", 100, 2, false},
                                           BoxCase{"three square", 3, 3, true},
                                           BoxCase{"wide", 300, 40, true}),
                         TestNames::From([](const BoxCase& c) { return std::string(c.Name); }));

TEST(ApronCircle, IsANinetySidedPolygonFromTheTop)
{
    Platform::Ui::DrawList list;
    Platform::Ui::Painter2D painter(list);
    painter.BeginPath();
    RouletteApronElement::TraceCircle(painter, {50, 40}, 10);
    painter.Stroke();
    // There is no BeginPath before these calls, so the path still holds the first circle. The
    // second stroke repeats it, and an equal size shows that neither call added a segment.
    RouletteApronElement::TraceCircle(painter, {50, 40}, 0);
    RouletteApronElement::TraceCircle(painter, {50, 40}, -3);
    painter.Stroke();
    ASSERT_EQ(list.Commands.size(), 2u);
    const auto points = Points(list.Commands[0]);
    // Ninety sides of 4 degrees need 91 points, as the last one closes the figure on the first.
    // Point 1 lies at -90 + 4 = -86 and point 23 at -90 + 92 = 2 degrees.
    ASSERT_EQ(points.size(), 91u);
    EXPECT_EQ(CountVerb(list.Commands[0], PathVerb::MoveTo), 1);
    EXPECT_TRUE(NearPoint(points.front(), {50, 30}));
    EXPECT_TRUE(NearPoint(points.back(), points.front()));
    EXPECT_TRUE(NearPoint(points[1], OnCircle({50, 40}, 10, -86)));
    EXPECT_TRUE(NearPoint(points[23], OnCircle({50, 40}, 10, 2)));
    EXPECT_EQ(list.Commands[1].Path.size(), list.Commands[0].Path.size()) << "radius 0 or less adds nothing";
}

TEST(ApronAbove, PlacesOneApronDirectlyAfterTheRim)
{
    ArtPanel panel(kSheet);
    auto stack = panel.Host(100, 100);
    auto under = std::make_shared<Platform::Ui::Element>();
    auto rim = std::make_shared<Platform::Ui::Element>();
    auto over = std::make_shared<Platform::Ui::Element>();
    stack->Add(under);
    stack->Add(rim);
    stack->Add(over);

    const auto apron = RouletteApronElement::Above(stack.get(), rim.get());
    ASSERT_NE(apron, nullptr);
    EXPECT_EQ(stack->IndexOf(*apron), 2);
    EXPECT_TRUE(apron->HasClass("rl__apron"));
    EXPECT_EQ(apron->Picking(), Platform::Ui::PickingMode::Ignore);
    // A second call finds the apron already in the stack and returns it without moving it, even
    // though another rim is named. Callers may therefore ask for it repeatedly.
    EXPECT_EQ(RouletteApronElement::Above(stack.get(), over.get()), apron) << "never a second apron";
    EXPECT_EQ(stack->ChildCount(), 4u);
    EXPECT_EQ(RouletteApronElement::Above(nullptr, rim.get()), nullptr);
}

// The index of the rim among three children and the index at which the apron should land.
struct PlaceCase
{
    std::string_view Name;
    int RimAt; // -1: a rim that is not a child
    int Expected;
};

class ApronPlacing : public ::testing::TestWithParam<PlaceCase>
{
};

TEST_P(ApronPlacing, GoesAfterTheRimOrFirst)
{
    const PlaceCase& row = GetParam();
    ArtPanel panel(kSheet);
    auto stack = panel.Host(100, 100);
    for (int i = 0; i < 3; ++i)
        stack->Add(std::make_shared<Platform::Ui::Element>());
    // A valid element that belongs to no stack, so it has no index to insert after; the apron then
    // goes to the front, as it does for a null rim.
    auto stranger = std::make_shared<Platform::Ui::Element>();
    Platform::Ui::Element* rim =
        row.RimAt < 0 ? stranger.get() : stack->ChildAt(static_cast<std::size_t>(row.RimAt));
    const auto apron = RouletteApronElement::Above(stack.get(), rim);
    EXPECT_EQ(stack->IndexOf(*apron), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ApronPlacing,
                         ::testing::Values(PlaceCase{"after the first", 0, 1},
                                           PlaceCase{"after the last", 2, 3},
                                           PlaceCase{"stranger rim", -1, 0}),
                         TestNames::From([](const PlaceCase& c) { return std::string(c.Name); }));

TEST(ApronAbove, ANullRimPutsItFirst)
{
    ArtPanel panel(kSheet);
    auto stack = panel.Host(100, 100);
    stack->Add(std::make_shared<Platform::Ui::Element>());
    const auto apron = RouletteApronElement::Above(stack.get(), nullptr);
    EXPECT_EQ(stack->IndexOf(*apron), 0);
}

// The apron's layout takes the full size of its host, 200 x 160, which the radius and centre used
// in the paint tests depend on.
TEST(ApronAbove, CoversItsStack)
{
    Apron a;
    EXPECT_FLOAT_EQ(a.apron->Layout().Width, kW);
    EXPECT_FLOAT_EQ(a.apron->Layout().Height, kH);
}

} // namespace
} // namespace Casino::Games::Roulette
