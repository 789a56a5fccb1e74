// The whole balloon through the recording painter: which style colour paints which layer, what a
// missing colour or stroke switches off, and where the balloon, knot, tube and nozzle sit as
// fractions of the box.
#include "Games/Pump/PumpBalloonElement.h"
#include "Platform/Paint/DrawListRasterizer.h"
#include "PumpArtTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace Casino::Games::Pump {
namespace {

using namespace PumpArtTest;

// A content box of 300 x 400 (the 4 px bottom border carries the stroke width), one distinct
// colour per role.
constexpr std::string_view kSheet = R"(
.balloon { position: absolute; left: 0; top: 0; width: 300px; height: 404px; border-width: 0;
  border-bottom-width: 4px; border-color: rgba(0, 0, 0, 0);
  color: #ff0000; background-tint-color: #00ff00; border-left-color: #ffffff;
  border-right-color: #ffff00; border-top-color: #808080; border-top-left-radius: 10px; }
.wide { width: 600px; height: 204px; }
.no-stroke { border-bottom-width: 0; }
.no-width { width: 0; }
.no-height { height: 4px; }
.no-knot { border-top-left-radius: 0; }
.no-skin { color: rgba(255, 0, 0, 0); }
.no-shade { background-tint-color: rgba(0, 255, 0, 0.001); }
.no-lit { border-left-color: rgba(255, 255, 255, 0); }
.no-metal { border-top-color: rgba(128, 128, 128, 0); }
.faint-lit { border-left-color: rgba(255, 255, 255, 0.002); }
)";

// Must match kSheet. The colours are opaque and distinct because CountRoles tells the layers apart
// by colour alone.
const Color kSkin = Rgb(255, 0, 0);
const Color kShade = Rgb(0, 255, 0);
const Color kLit = Rgb(255, 255, 255);
const Color kInk = Rgb(255, 255, 0);
const Color kMetal = Rgb(128, 128, 128);
constexpr float kStroke = 4;

// A settled balloon on its own panel, by default half full, live and unstrained. The panel is
// declared first so that it exists when the constructor body adds the element.
struct Balloon
{
    explicit Balloon(std::string_view modifier = {}, float fill = 0.5f,
                     PumpArtPhase phase = PumpArtPhase::Live, float strain = 0)
    {
        element = art.Add<PumpBalloonElement>("balloon " + std::string(modifier));
        art.Settle();
        element->SetFill(fill);
        element->SetPhase(phase);
        element->SetStrain(strain);
    }
    ArtPanel art{kSheet};
    std::shared_ptr<PumpBalloonElement> element;
};

// What each role paints, counted by kind and colour.
struct RoleCount
{
    // The rows below and CountRoles fill these by position, so a change of order here must be
    // repeated in both.
    int MetalFills, MetalStrokes, LitFills, LitStrokes, Ribs, SkinFills, Glow, ShadeFills, ShadeStrokes,
        InkStrokes;
};

RoleCount CountRoles(const DrawList& list)
{
    // The match includes alpha. That keeps the ribs, lit at 0.35, and the glow discs, skin at
    // 0.055, apart from the opaque layers of the same colour.
    const auto n = [&](DrawKind kind, const Color& colour) {
        return static_cast<int>(InColour(list, kind, colour).size());
    };
    return {n(DrawKind::Fill, kMetal),
            n(DrawKind::Stroke, kMetal),
            n(DrawKind::Fill, kLit),
            n(DrawKind::Stroke, kLit),
            n(DrawKind::Stroke, kLit.WithAlpha(0.35f)),
            n(DrawKind::Fill, kSkin),
            n(DrawKind::Fill, kSkin.WithAlpha(0.055f)),
            n(DrawKind::Fill, kShade),
            n(DrawKind::Stroke, kShade),
            n(DrawKind::Stroke, kInk)};
}

// One phase at one burst progress with the counts it should give. The progress is set in each
// case, also where the phase is not a burst.
struct RoleCase
{
    const char* Why;
    PumpArtPhase Phase;
    float Burst;
    RoleCount Expected;
};

class PumpBalloonRoles : public ::testing::TestWithParam<RoleCase>
{
};

// At fill 0.5 (two stress lines). The nozzle alone is two metal fills, the lip and handle in lit
// and three ribs; every command is accounted for by one role.
TEST_P(PumpBalloonRoles, EachColourPaintsItsOwnLayers)
{
    const RoleCase& row = GetParam();
    Balloon b({}, 0.5f, row.Phase);
    b.element->SetSeed(5);
    b.element->SetBurstProgress(row.Burst);
    const DrawList list = Record(*b.element);
    const RoleCount got = CountRoles(list);
    const RoleCount& want = row.Expected;
    EXPECT_EQ(got.MetalFills, want.MetalFills) << row.Why;
    EXPECT_EQ(got.MetalStrokes, want.MetalStrokes) << row.Why;
    EXPECT_EQ(got.LitFills, want.LitFills) << row.Why;
    EXPECT_EQ(got.LitStrokes, want.LitStrokes) << row.Why;
    EXPECT_EQ(got.Ribs, want.Ribs) << row.Why;
    // In a burst a shard is skin or shade by the direction it flies in, which the seed shifts, so
    // here only the sum is compared. Other phases have a fixed split, checked below.
    EXPECT_EQ(got.SkinFills + got.ShadeFills, want.SkinFills + want.ShadeFills) << row.Why;
    EXPECT_EQ(got.Glow, want.Glow) << row.Why;
    EXPECT_EQ(got.ShadeStrokes, want.ShadeStrokes) << row.Why;
    EXPECT_EQ(got.InkStrokes, want.InkStrokes) << row.Why;
    if (row.Phase != PumpArtPhase::Burst) {
        EXPECT_EQ(got.SkinFills, want.SkinFills) << row.Why;
        EXPECT_EQ(got.ShadeFills, want.ShadeFills) << row.Why;
    }
    const int accounted = got.MetalFills + got.MetalStrokes + got.LitFills + got.LitStrokes + got.Ribs +
                          got.SkinFills + got.Glow + got.ShadeFills + got.ShadeStrokes + got.InkStrokes;
    // Catches a command painted in an unexpected colour, which no single count would show. An idle
    // balloon adds up to 2 + 1 + 1 + 3 + 3 + 1 + 7 + 2 + 2 = 22.
    EXPECT_EQ(accounted, static_cast<int>(list.Commands.size()))
        << row.Why << ": a command in no role's colour";
}

// Each row lists its counts in the field order of RoleCount. The one metal stroke is the tube. The
// start of a burst adds up to 61 commands, of which 34 are ink: 1 + 16 + 16 + 1.
INSTANTIATE_TEST_SUITE_P(
    Table, PumpBalloonRoles,
    ::testing::Values(
        // Lit strokes: lip, handle, rim. Shade: crescent and knot, two stress lines.
        RoleCase{"idle", PumpArtPhase::Idle, 0, {2, 1, 1, 3, 3, 1, 7, 2, 2, 0}},
        RoleCase{"live paints as idle", PumpArtPhase::Live, 0, {2, 1, 1, 3, 3, 1, 7, 2, 2, 0}},
        RoleCase{
            "straining adds three air ticks", PumpArtPhase::Straining, 0, {2, 1, 1, 6, 3, 1, 7, 2, 2, 0}},
        RoleCase{"held adds the ring", PumpArtPhase::Held, 0, {2, 1, 1, 4, 3, 1, 7, 2, 2, 0}},
        // Limp tube; neck and 16 shards (8 fly right in shade); lit lip, handle and leading ring;
        // the flash; ink: the torn neck, 16 shard edges, 16 streaks and the trailing ring.
        RoleCase{"bursting at its start", PumpArtPhase::Burst, 0, {2, 1, 1, 3, 3, 9, 0, 8, 0, 34}},
        RoleCase{"burst to the end: tube, neck and nozzle",
                 PumpArtPhase::Burst,
                 1,
                 {2, 1, 0, 2, 3, 1, 0, 0, 0, 1}}),
    TestNames::From(&RoleCase::Why));

TEST(PumpBalloonRoles, ShardsFlyingRightAreShadedTheOthersSkinned)
{
    Balloon b({}, 0.5f, PumpArtPhase::Burst);
    const DrawList list = Record(*b.element);
    // The neck polygon is the one skin fill before the shards.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kShade).size(), 8U);
    // Eight shards fly left in skin, and the neck makes nine.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kSkin).size(), 9U);
}

struct EmptyCase
{
    const char* Why;
    const char* Modifier;
    int Drawn; // of the 22 commands of a whole balloon at fill 0.5
};

// Each row removes one value from the sheet with a modifier class and counts what is still
// painted.
class PumpBalloonEmpty : public ::testing::TestWithParam<EmptyCase>
{
};

TEST_P(PumpBalloonEmpty, SwitchesOffWhatTheMissingValuePaints)
{
    const EmptyCase& row = GetParam();
    Balloon b(row.Modifier);
    EXPECT_EQ(static_cast<int>(Record(*b.element).Commands.size()), row.Drawn) << row.Why;
}

// The counts follow from the roles: no skin loses the body and 7 glow discs, 22 - 8 = 14, and no
// lit loses the highlight, three strokes and three ribs, 22 - 7 = 15. A box 4 px high has no
// content left inside its 4 px border. The faint lit of 0.002 is drawn, but its ribs at 0.35 of
// that come to 0.0007, under the empty alpha of 0.001.
INSTANTIATE_TEST_SUITE_P(
    Table, PumpBalloonEmpty,
    ::testing::Values(EmptyCase{"every colour present", "", 22},
                      EmptyCase{"a zero stroke paints nothing, not even the nozzle", "no-stroke", 0},
                      EmptyCase{"an empty box paints nothing", "no-width", 0},
                      EmptyCase{"a box without height paints nothing", "no-height", 0},
                      EmptyCase{"no skin: no body and no glow", "no-skin", 14},
                      EmptyCase{"a shade at the empty alpha: no crescent, knot or stress", "no-shade", 18},
                      EmptyCase{"no lit: no highlight, rim, lip, handle or ribs", "no-lit", 15},
                      EmptyCase{"no metal: no nozzle body and no tube", "no-metal", 19},
                      EmptyCase{"a faint lit draws its lines but not the ribs it fades out", "faint-lit",
                                19}),
    TestNames::From(&EmptyCase::Why));

// Ink is used in the burst alone, as the role table shows, so this case needs a burst and its own
// sheet instead of a row in the table above.
TEST(PumpBalloonEmpty, AMissingInkSwitchesOffTheBurstEdgesOnly)
{
    ArtPanel art{std::string(kSheet) + ".no-ink { border-right-color: rgba(255, 255, 0, 0); }"};
    auto element = art.Add<PumpBalloonElement>("balloon no-ink");
    art.Settle();
    element->SetPhase(PumpArtPhase::Burst);
    const DrawList list = Record(*element);
    EXPECT_TRUE(InColour(list, DrawKind::Stroke, kInk).empty());
    // 16 shard fills, the neck, the flash, the leading ring, tube and nozzle remain.
    EXPECT_EQ(list.Commands.size(), 16U + 1 + 1 + 1 + 1 + 7);
}

// The body's own fill: the skin fill that is not a glow disc.
const DrawCommand* BodyOf(const DrawList& list)
{
    // The glow discs have the skin's colour at another alpha and do not match. Returns null when
    // no skin is painted. In a burst the first match would be the neck, so this is for whole
    // balloons.
    const auto skins = InColour(list, DrawKind::Fill, kSkin);
    return skins.empty() ? nullptr : skins.front();
}

// The width and height must be the content box that the modifier gives, without the 4 px border
// that carries the stroke.
struct FitCase
{
    const char* Why;
    const char* Modifier;
    float Fill;
    float Strain;
    float Width; // content box
    float Height;
};

class PumpBalloonFit : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(PumpBalloonFit, SizesAndPlacesTheBodyInTheSpaceAboveTheNozzle)
{
    const FitCase& row = GetParam();
    // Any strain above zero also selects the Straining phase.
    Balloon b(row.Modifier, row.Fill, row.Strain > 0 ? PumpArtPhase::Straining : PumpArtPhase::Live,
              row.Strain);
    const DrawList list = Record(*b.element);
    const DrawCommand* body = BodyOf(list);
    ASSERT_NE(body, nullptr) << row.Why;
    const float above = 0.9f * row.Height;
    // The smaller of the width and the space above the nozzle sets the size, and an empty balloon
    // keeps 52 percent of it. Half full in 600 x 200 that is 180 x 0.76 = 136.8.
    const float c = std::min(row.Width, above) * (0.52f + 0.48f * row.Fill);
    const float w = c * (1 + 0.075f * row.Strain), h = c * (1 + 0.02f * row.Strain);
    // Centred in the space above the nozzle, unless it has outgrown it. Full and strained in 600 x
    // 200, h is 183.6 against 180, so the gap is held at 0 and the top stays at y = 0 instead of
    // going negative.
    const float cy = std::max(above - h, 0.0f) / 2 + h / 2;
    // The outline runs through P(0, -1), P(1, -0.04), P(0, 0.94) and P(-1, -0.04).
    const Bounds at = BoundsOf(Corners(*body));
    EXPECT_NEAR(at.Width(), w, 1e-3) << row.Why;
    EXPECT_NEAR((at.Left + at.Right) / 2, row.Width / 2, 1e-3) << row.Why;
    EXPECT_NEAR(at.Top, cy - h / 2, 1e-3) << row.Why;
    // The outline ends at 0.94 of the half height, so its lowest point is not where the height
    // alone would put it.
    EXPECT_NEAR(at.Bottom, cy + 0.94f * h / 2, 1e-3) << row.Why;

    // The knot hangs 0.47 h below the centre; its triangle's tip is 1.1 knot units lower.
    const auto shade = InColour(list, DrawKind::Fill, kShade);
    // The crescent is drawn first and the knot second, so index 1 below is the knot.
    ASSERT_EQ(shade.size(), 2U) << row.Why;
    const Bounds knot = BoundsOf(Corners(*shade[1]));
    // The unit is 0.6 of the 10 px that the sheet gives as border-top-left-radius, which makes the
    // knot 12 px wide.
    const float u = 0.6f * 10;
    EXPECT_NEAR(knot.Bottom, cy + 0.47f * h + 1.1f * u, 1e-3) << row.Why;
    EXPECT_NEAR(knot.Width(), 2 * u, 1e-3) << row.Why;
}

// The wide rows are limited by height and the others by width, so both sides of the minimum are
// tried, each with an empty or part-full balloon or a full one.
INSTANTIATE_TEST_SUITE_P(
    Table, PumpBalloonFit,
    ::testing::Values(FitCase{"empty, 52 percent of a tall box's width", "", 0, 0, 300, 400},
                      FitCase{"full, the whole width of a tall box", "", 1, 0, 300, 400},
                      FitCase{"halfway in a wide box, held by 0.9 of its height", "wide", 0.5f, 0, 600, 200},
                      FitCase{"full in a wide box", "wide", 1, 0, 600, 200},
                      FitCase{"straining swells wider than tall", "", 0.5f, 1, 300, 400},
                      FitCase{"swollen past its space it sits on the top edge", "wide", 1, 1, 600, 200}),
    TestNames::From(&FitCase::Why));

TEST(PumpBalloonFit, AKnotWithoutItsUnitIsSizedByTheStroke)
{
    Balloon b("no-knot");
    const DrawList list = Record(*b.element);
    const auto shade = InColour(list, DrawKind::Fill, kShade);
    ASSERT_EQ(shade.size(), 2U);
    // Without a radius to read, half the knot's width is two strokes, which makes 16 px.
    EXPECT_NEAR(BoundsOf(Corners(*shade[1])).Width(), 2 * 2 * kStroke, 1e-3);
}

TEST(PumpBalloonFit, TheNozzleTakesTheBottomTenthAndIsDrawnFirst)
{
    Balloon b;
    const DrawList list = Record(*b.element);
    // The nozzle is commands 0 to 6: cone, base, lip, handle and three ribs. They are indexed
    // directly below, so a new layer ahead of them would shift these checks.
    ASSERT_GE(list.Commands.size(), 7U);
    // d = 0.13 x min(300, 400) = 39; the nozzle spans y 360 to 400, its base the lowest 22 %.
    const float d = 39, y0 = 360, y1 = 400, yb = y1 - 0.22f * (y1 - y0), cx = 150;
    const Bounds cone = BoundsOf(Corners(list.Commands[0]));
    EXPECT_TRUE(Near(list.Commands[0].State.FillColor, kMetal));
    EXPECT_NEAR(cone.Top, y0, 1e-3);
    EXPECT_NEAR(cone.Bottom, yb, 1e-3);
    EXPECT_NEAR(cone.Width(), 2 * 0.88f * d, 1e-3);
    const Bounds base = BoundsOf(Corners(list.Commands[1]));
    EXPECT_NEAR(base.Bottom, y1, 1e-3);
    EXPECT_NEAR(base.Width(), 2 * d, 1e-3);
    // The lip across the cone's top, the handle up and to the left.
    const auto lip = Corners(list.Commands[2]);
    ASSERT_EQ(lip.size(), 2U);
    EXPECT_NEAR(lip[0].X, cx - 0.74f * d, 1e-3);
    EXPECT_NEAR(lip[1].X, cx + 0.74f * d, 1e-3);
    EXPECT_FLOAT_EQ(list.Commands[2].State.LineWidth, kStroke);
    const auto handle = Corners(list.Commands[3]);
    ASSERT_EQ(handle.size(), 2U);
    EXPECT_NEAR(handle[1].X, cx - 1.1f * d, 1e-3);
    // The handle ends above the nozzle's top, at 360 - 13.6 = 346.4, and to the left at 150 - 42.9
    // = 107.1, which is outside the base.
    EXPECT_NEAR(handle[1].Y, y0 - 0.34f * (y1 - y0), 1e-3);
    EXPECT_FLOAT_EQ(list.Commands[3].State.LineWidth, 1.6f * kStroke);
    for (int i = 0; i < 3; ++i) {
        const DrawCommand& rib = list.Commands[static_cast<std::size_t>(4 + i)];
        // Ribs are spaced by fractions of the cone and not of the whole nozzle: 0.32, 0.54 and
        // 0.76 of 31.2 px, at about 370, 376.8 and 383.7.
        EXPECT_NEAR(Corners(rib)[0].Y, y0 + (yb - y0) * (0.32f + 0.22f * static_cast<float>(i)), 1e-3);
        EXPECT_FLOAT_EQ(rib.State.LineWidth, std::max(0.6f * kStroke, 1.0f));
        EXPECT_EQ(rib.State.Cap, Platform::Ui::LineCap::Round);
    }
}

// The tube is one cubic curve whose control points lie on opposite sides of the middle, 144.54 and
// 154.29 here, which gives it a slight S.
TEST(PumpBalloonFit, TheTubeBowsFromTheNozzleToTheKnot)
{
    Balloon b({}, 1);
    const DrawList list = Record(*b.element);
    const auto tube = InColour(list, DrawKind::Stroke, kMetal);
    ASSERT_EQ(tube.size(), 1U);
    // Full in 300 x 400: h = 300 centred at 180 in the top 360; the knot at 180 + 141 = 321.
    const float ny = 360, ky = 180 + 0.47f * 300, d = ny - ky;
    const auto points = PathPoints(*tube[0]);
    ASSERT_EQ(points.size(), 4U);
    EXPECT_NEAR(points[0].Y, ny, 1e-3);
    EXPECT_NEAR(points[1].X, 150 - 0.14f * d, 1e-3);
    EXPECT_NEAR(points[1].Y, ny - 0.35f * d, 1e-3);
    EXPECT_NEAR(points[2].X, 150 + 0.11f * d, 1e-3);
    EXPECT_NEAR(points[2].Y, ky + 0.35f * d, 1e-3);
    EXPECT_NEAR(points[3].Y, ky, 1e-3);
    EXPECT_FLOAT_EQ(tube[0]->State.LineWidth, 1.5f * kStroke);
}

TEST(PumpBalloonFit, TheGlowRunsFromTwoAndAHalfRadiiInwardAndTheHeldRingSitsOutside)
{
    Balloon b({}, 1, PumpArtPhase::Held);
    const DrawList list = Record(*b.element);
    const auto glow = InColour(list, DrawKind::Fill, kSkin.WithAlpha(0.055f));
    ASSERT_EQ(glow.size(), 7U);
    const float r = 150;
    for (std::size_t i = 0; i < glow.size(); ++i) {
        const Circle disc = CircleOf(*glow[i]);
        // Discs are painted from the largest inwards: 150 x 2.15 = 322.5 first and about 174.6
        // last. Each is faint, and overlapping them brightens the glow towards the body.
        EXPECT_NEAR(disc.Radius, r * (1 + 1.15f * (1 - static_cast<float>(i) / 7)), 1e-3) << i;
        EXPECT_NEAR(disc.Centre.Y, 180, 1e-3);
    }
    const auto lit = InColour(list, DrawKind::Stroke, kLit);
    ASSERT_FALSE(lit.empty());
    // The held ring is the last lit stroke, after lip, handle and rim. Its radius is 1.12 x 150 =
    // 168, just outside the body.
    const Circle ring = CircleOf(*lit.back());
    EXPECT_NEAR(ring.Radius, 1.12f * r, 1e-3);
    EXPECT_FLOAT_EQ(lit.back()->State.LineWidth, kStroke);
}

TEST(PumpBalloonFit, TheRimTracesTheBodyAtHalfTheStroke)
{
    Balloon b;
    const DrawList list = Record(*b.element);
    const DrawCommand* body = BodyOf(list);
    ASSERT_NE(body, nullptr);
    const auto lit = InColour(list, DrawKind::Stroke, kLit);
    // Lip and handle are lit strokes too, so the rim is recognised by having exactly the body's
    // points.
    const auto rim = std::find_if(lit.begin(), lit.end(),
                                  [&](const DrawCommand* c) { return PathPoints(*c) == PathPoints(*body); });
    ASSERT_NE(rim, lit.end()) << "no lit stroke along the body outline";
    EXPECT_FLOAT_EQ((*rim)->State.LineWidth, 0.5f * kStroke);
}

TEST(PumpBalloonFit, AirTicksRiseLeftOfTheTubeWhileStraining)
{
    // The strain stays at 0, which shows that the phase alone brings the ticks, and keeps the body
    // at its plain size so the knot is still at 321.
    Balloon b({}, 1, PumpArtPhase::Straining);
    const DrawList list = Record(*b.element);
    const auto lit = InColour(list, DrawKind::Stroke, kLit);
    // Full and unstrained in 300 x 400: nozzle at 360, knot at 321.
    const float ny = 360, d = ny - (180 + 0.47f * 300);
    std::vector<Vec2> middles;
    for (const DrawCommand* c : lit) {
        const auto points = Corners(*c);
        // A tick is an upright line of 0.1 x 39 = 3.9 px. This leaves out the level lip, the
        // slanted handle and the rim.
        if (points.size() == 2 && std::abs(points[0].X - points[1].X) < 1e-4f &&
            std::abs(std::abs(points[0].Y - points[1].Y) - 0.1f * d) < 1e-3f)
            middles.push_back({points[0].X, (points[0].Y + points[1].Y) / 2});
    }
    ASSERT_EQ(middles.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(middles[i].X, 150 - 0.1f * d, 1e-3);
        // The middles sit at 0.22, 0.48 and 0.74 of the way up from nozzle to knot.
        EXPECT_NEAR(middles[i].Y, ny - (0.22f + 0.26f * static_cast<float>(i)) * d, 1e-3);
    }
}

// A fill and the number of stress lines it should draw, counted as shade strokes.
struct StressCase
{
    const char* Why;
    float Fill;
    int Lines;
};

class PumpBalloonStress : public ::testing::TestWithParam<StressCase>
{
};

TEST_P(PumpBalloonStress, CountsFourTimesTheFillRoundedHalfToEven)
{
    const StressCase& row = GetParam();
    Balloon b({}, row.Fill);
    const DrawList list = Record(*b.element);
    EXPECT_EQ(static_cast<int>(InColour(list, DrawKind::Stroke, kShade).size()), row.Lines) << row.Why;
}

// The ties are exact, because eighths have an exact float value: 4 x 0.125 is 0.5 and goes to 0,
// 1.5 and 2.5 both go to 2, and 3.5 goes to 4. Rounding half up would fail on 0.125 and 0.625; the
// rows beside the ties check the ordinary direction.
INSTANTIATE_TEST_SUITE_P(
    Table, PumpBalloonStress,
    ::testing::Values(StressCase{"empty", 0, 0},
                      StressCase{"0.125 is half of one and rounds to zero", 0.125f, 0},
                      StressCase{"just past 0.125", 0.13f, 1}, StressCase{"just short of 0.375", 0.374f, 1},
                      StressCase{"0.375 is one and a half and rounds to two", 0.375f, 2},
                      StressCase{"0.625 is two and a half and rounds to two", 0.625f, 2},
                      StressCase{"just past 0.625", 0.626f, 3}, StressCase{"just short of 0.875", 0.874f, 3},
                      StressCase{"0.875 is three and a half and rounds to four", 0.875f, 4},
                      StressCase{"full, at the cap", 1, 4}),
    TestNames::From(&StressCase::Why));

TEST(PumpBalloonStress, LinesStepDownTheRightSideOfTheBody)
{
    Balloon b({}, 1);
    const DrawList list = Record(*b.element);
    const auto lines = InColour(list, DrawKind::Stroke, kShade);
    ASSERT_EQ(lines.size(), 4U);
    // Full in 300 x 400: half-sizes 150, centre (150, 180).
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The offsets are -0.45, -0.15, 0.15 and 0.45 of the half height, so the lines start at y
        // = 112.5, 157.5, 202.5 and 247.5.
        const float l = 0.3f * static_cast<float>(i) - 0.45f;
        const auto points = PathPoints(*lines[i]);
        ASSERT_EQ(points.size(), 4U);
        EXPECT_NEAR(points[0].X, 150 + 0.16f * 150, 1e-3) << i;
        EXPECT_NEAR(points[0].Y, 180 + 150 * l, 1e-3) << i;
        EXPECT_NEAR(points[1].Y, 180 + 150 * (l - 0.1f), 1e-3) << i;
        EXPECT_NEAR(points[2].X, 150 + 0.66f * 150, 1e-3) << i;
        EXPECT_NEAR(points[3].X, 150 + 0.78f * 150, 1e-3) << i;
        // Each line ends 0.02 x 150 = 3 px lower than it starts, having first risen towards its
        // control point.
        EXPECT_NEAR(points[3].Y, 180 + 150 * (l + 0.02f), 1e-3) << i;
        EXPECT_FLOAT_EQ(lines[i]->State.LineWidth, kStroke);
    }
}

// ---- the layers: the glow's large raster is left alone by a strain

TEST(PumpBalloonLayers, AStrainRepaintsTheBalloonLayerAloneAndTheGlowKeepsItsSize)
{
    Balloon b({}, 0.5f, PumpArtPhase::Straining);
    // The balloon paints through two child layers, the glow at index 0 and the body at index 1.
    // The tests below rely on that order.
    ASSERT_EQ(b.element->ChildCount(), 2U);
    Platform::Ui::Element& glow = *b.element->ChildAt(0);
    Platform::Ui::Element& body = *b.element->ChildAt(1);
    const DrawList calm = Platform::Testing::Record(glow);
    // Resets the flags of the balloon and both layers, so the checks after the next setter see
    // what that setter marked and nothing from before.
    const auto clean = [&] {
        b.element->ClearRepaintDirty();
        glow.ClearRepaintDirty();
        body.ClearRepaintDirty();
    };
    clean();
    b.element->SetStrain(1);
    EXPECT_TRUE(body.IsRepaintDirty());
    EXPECT_FALSE(glow.IsRepaintDirty()) << "a strain would draw the room glow again every frame";
    const DrawList strained = Platform::Testing::Record(glow);
    ASSERT_EQ(strained.Commands.size(), 7U);
    // A clear flag alone could hide a stale picture. Recording the glow again and comparing shows
    // that skipping its repaint loses nothing.
    EXPECT_TRUE(Platform::Paint::DrawListRasterizer::SameDrawing(calm, strained));
    clean();
    b.element->SetFill(0.75f);
    // The body's size depends on the fill and the glow's radii on the body's, so here both layers
    // have to be drawn again.
    EXPECT_TRUE(glow.IsRepaintDirty()) << "the glow follows the fill";
    EXPECT_TRUE(body.IsRepaintDirty());
    clean();
    b.element->SetPhase(PumpArtPhase::Burst);
    EXPECT_TRUE(glow.IsRepaintDirty());
    // The glow must be marked on entering the burst even though it then paints nothing, or its old
    // discs would stay on screen.
    EXPECT_TRUE(Platform::Testing::Record(glow).Commands.empty()) << "a burst balloon lights no room";
}

TEST(PumpBalloonLayers, ANewPaletteRepaintsEveryLayer)
{
    Balloon b({}, 0.5f);
    Platform::Ui::Element& glow = *b.element->ChildAt(0);
    Platform::Ui::Element& body = *b.element->ChildAt(1);
    // Settles and clears before the class is added, so flags left over from setting up the balloon
    // cannot satisfy the checks.
    b.art.Settle();
    glow.ClearRepaintDirty();
    body.ClearRepaintDirty();
    b.element->AddClass("no-lit");
    b.art.Settle();
    // The class changes the lit colour alone, which the glow does not use, yet the glow is marked
    // as well: a palette change is not sorted by layer.
    EXPECT_TRUE(glow.IsRepaintDirty());
    EXPECT_TRUE(body.IsRepaintDirty());
    const DrawList drawn = Platform::Testing::Record(body);
    EXPECT_TRUE(InColour(drawn, DrawKind::Fill, kLit).empty());
}

TEST(PumpBalloonLayers, AColourTransitionRepaintsTheLayersFrameByFrame)
{
    // The transition steps the balloon's own colour and repaints only the balloon itself.
    ArtPanel art{std::string(kSheet) +
                 ".fading { transition: color 400ms linear; } .fading.hot { color: #0000ff; }"};
    auto balloon = art.Add<PumpBalloonElement>("balloon fading");
    art.Settle();
    balloon->SetFill(0.5f);
    Platform::Ui::Element& self = *balloon;
    Platform::Ui::Element& glow = *balloon->ChildAt(0);
    (void)Platform::Testing::Record(self);
    // Reads the colour from the glow's own recording, so it shows what the layer would paint. An
    // empty recording gives a default colour.
    const auto glowColour = [&] {
        const DrawList drawn = Platform::Testing::Record(glow);
        return drawn.Commands.empty() ? Color{} : drawn.Commands.front().State.FillColor;
    };
    const Color start = glowColour();
    EXPECT_EQ(start, kSkin.WithAlpha(0.055f));
    balloon->AddClass("hot");
    art.panel.Update(100); // the transition starts
    (void)Platform::Testing::Record(self);
    Color last = start;
    // The transition begins at 100 and lasts 400 ms, so these samples fall a quarter, a half and
    // three quarters of the way. The strict comparisons below need each one to lie before the end
    // at 500.
    for (const int64_t at : {200, 300, 400}) {
        art.panel.Update(at);
        // Cleared after the update and before the balloon is recorded, so the flag checked below
        // can come only from painting the balloon, which passes its current colour on to the
        // layers.
        glow.ClearRepaintDirty();
        (void)Platform::Testing::Record(self);
        EXPECT_TRUE(glow.IsRepaintDirty()) << at << " ms into the transition";
        const Color now = glowColour();
        // Red to blue: red has to fall and blue to rise at each step, so a glow stuck on an old
        // colour fails even if it was marked for repaint.
        EXPECT_LT(now.R, last.R) << at;
        EXPECT_GT(now.B, last.B) << at;
        last = now;
    }
}

} // namespace
} // namespace Casino::Games::Pump
