// The burst through the recording painter: the impact over the first fifth of the progress, the
// shards flying out, spinning, falling and fading, and the same pattern for the same seed.
#include "Games/Pump/PumpBalloonElement.h"
#include "PumpArtTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace Casino::Games::Pump {
namespace {

using namespace PumpArtTest;

// A content box of 300 x 400 with a 4 px stroke; full, the balloon is 300 wide, centred at
// (150, 180), so R = 150 and the knot hangs at 321.
constexpr std::string_view kSheet = R"(
.balloon { position: absolute; left: 0; top: 0; width: 300px; height: 404px; border-width: 0;
  border-bottom-width: 4px; border-color: rgba(0, 0, 0, 0);
  color: #ff0000; background-tint-color: #00ff00; border-left-color: rgba(255, 255, 255, 0.8);
  border-right-color: #ffff00; border-top-color: #808080; border-top-left-radius: 10px; }
.thin { border-bottom-width: 0.2px; height: 400.2px; }
)";

// These four must match the colours in kSheet, because the tests find commands by colour. The lit
// colour carries an alpha of 0.8, which the expected fades below start from.
const Color kSkin = Rgb(255, 0, 0);
const Color kShade = Rgb(0, 255, 0);
const Color kLit = Rgb(255, 255, 255, 0.8f);
const Color kInk = Rgb(255, 255, 0);
constexpr float kStroke = 4;
constexpr float kR = 150;
const Vec2 kCentre{150, 180};
constexpr float kPi = std::numbers::pi_v<float>;

// A full balloon in the Burst phase at a chosen progress. The panel is declared before the
// element, so it exists when the constructor body adds the element and outlives the fixture's
// pointer to it.
struct Burst
{
    // The default seed of 9 is repeated as the first argument of the Jitter calls below, so
    // changing it here means changing it there too.
    explicit Burst(float progress, int seed = 9, std::string_view modifier = {})
    {
        element = art.Add<PumpBalloonElement>("balloon " + std::string(modifier));
        art.Settle();
        // Fill 1 makes the size factor 0.52 + 0.48 x fill equal to 1, which is what lets the tests
        // use kR as it stands.
        element->SetFill(1);
        element->SetSeed(seed);
        element->SetPhase(PumpArtPhase::Burst);
        element->SetBurstProgress(progress);
    }
    // Returns a fresh list by value. The helpers below hand out pointers into it, so a test must
    // keep the list in a named local for as long as it uses them.
    [[nodiscard]] DrawList Draw() const { return Record(*element); }
    ArtPanel art{kSheet};
    std::shared_ptr<PumpBalloonElement> element;
};

// The stroked full circles of the list, in order: the shock rings.
std::vector<const DrawCommand*> Rings(const DrawList& list)
{
    std::vector<const DrawCommand*> rings;
    // A positive radius is the mark of a circle here; streaks and torn edges are strokes too and
    // have to drop out. The pointers refer to commands owned by the list.
    for (const auto* c : OfKind(list, DrawKind::Stroke))
        if (CircleOf(*c).Radius > 0) rings.push_back(c);
    return rings;
}

struct ImpactCase
{
    const char* Why;
    float Progress;
    float Impact; // progress / 0.2, held to 1
};

class PumpBalloonImpact : public ::testing::TestWithParam<ImpactCase>
{
};

TEST_P(PumpBalloonImpact, GrowsAndFadesOverTheFirstFifth)
{
    const ImpactCase& row = GetParam();
    Burst b(row.Progress);
    const DrawList list = b.Draw();
    // i is the spent share of the impact and left the rest. At progress 0.1 both are 0.5: the
    // leading ring has radius (0.55 + 1.3) x 150 = 277.5 and the trailing one (0.5 + 0.884) x 150
    // = 207.6.
    const float i = row.Impact, left = 1 - i;

    // The shock wave: a lit leading ring and an inked trailing one at 0.68 of its growth.
    const auto rings = Rings(list);
    // An assertion rather than an expectation, since both rings are indexed below.
    ASSERT_EQ(rings.size(), 2U) << row.Why;
    EXPECT_NEAR(CircleOf(*rings[0]).Radius, (0.55f + 2.6f * i) * kR, 1e-2) << row.Why;
    // The fade goes with the square of what is left, so halfway through the impact the ring keeps
    // a quarter of its alpha.
    EXPECT_TRUE(Near(rings[0]->State.StrokeColor, kLit.WithAlpha(0.8f * left * left)))
        << row.Why << " " << Describe(rings[0]->State.StrokeColor);
    // The half-pixel floor matters in the last row: left is 0.05, so the width would be 0.05 x 2.2
    // x 4 = 0.44 and is held at 0.5.
    EXPECT_NEAR(rings[0]->State.LineWidth, std::max(left * 2.2f * kStroke, 0.5f), 1e-4) << row.Why;
    EXPECT_NEAR(CircleOf(*rings[1]).Radius, (0.5f + 2.6f * 0.68f * i) * kR, 1e-2) << row.Why;
    EXPECT_TRUE(Near(rings[1]->State.StrokeColor, kInk.WithAlpha(left))) << row.Why;
    EXPECT_NEAR(rings[1]->State.LineWidth, std::max((1 - 0.55f * i) * 3 * kStroke, 0.5f), 1e-4) << row.Why;

    // The flash: the last command, a lit disc swelling from 0.45 R as it fades.
    const DrawCommand& flash = list.Commands.back();
    ASSERT_EQ(flash.Kind, DrawKind::Fill) << row.Why;
    // The factor runs from 1.25 x 0.36 = 0.45 radii at the start towards 1.25 radii at the end of
    // the impact.
    EXPECT_NEAR(CircleOf(flash).Radius, 1.25f * kR * (0.36f + 0.64f * i), 1e-2) << row.Why;
    EXPECT_TRUE(Near(flash.State.FillColor, kLit.WithAlpha(0.8f * left * left))) << row.Why;
    EXPECT_NEAR(CircleOf(flash).Centre.Y, kCentre.Y, 1e-3);

    // The streaks: 16 inked spokes racing out from half a radius, shortening.
    int streaks = 0;
    // Colour alone does not single out the streaks. The trailing ring shares their fade, and at
    // progress 0 the shard edges and the torn neck are in the same opaque ink, hence the extra
    // test on corner count and width.
    for (const auto* c : InColour(list, DrawKind::Stroke, kInk.WithAlpha(left))) {
        const auto points = Corners(*c);
        if (points.size() != 2 || c->State.LineWidth != std::max(0.9f * kStroke, 0.5f)) continue;
        // Streaks are numbered in draw order. Their jitter indices start at 16, after the indices
        // 0 to 15 that give each shard its first seam.
        const int k = streaks++;
        const float j = PumpBalloonElement::Jitter(9, 16 + k);
        // The spokes are 360 / 16 = 22.5 degrees apart, and a jitter of 0.5 leaves a spoke on its
        // even angle: k = 4 then points at 90 degrees, straight down as Y grows downwards.
        const float angle = (22.5f * static_cast<float>(k) + 20 * j - 10) * kPi / 180;
        // At the start the jitter has no effect and the streaks begin at half a radius. With i =
        // 0.5 and j = 0.5 the start is (0.775 + 0.5) x 150 = 191.25 from the centre.
        const float from = (2 * i * (0.55f + 0.45f * j) + 0.5f) * kR;
        EXPECT_NEAR(points[0].X, kCentre.X + from * std::cos(angle), 1e-2) << row.Why << " streak " << k;
        EXPECT_NEAR(points[0].Y, kCentre.Y + from * std::sin(angle), 1e-2) << row.Why << " streak " << k;
        const float length = std::hypot(points[1].X - points[0].X, points[1].Y - points[0].Y);
        EXPECT_NEAR(length, 0.36f * kR * left, 1e-2) << row.Why << " streak " << k;
    }
    // The loop skips what does not match, so without this count it could pass having checked no
    // streak.
    EXPECT_EQ(streaks, 16) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(Table, PumpBalloonImpact,
                         ::testing::Values(ImpactCase{"at the start, whole and at its smallest", 0, 0},
                                           ImpactCase{"a tenth in, half spent", 0.1f, 0.5f},
                                           ImpactCase{"nearly spent", 0.19f, 0.95f}),
                         TestNames::From(&ImpactCase::Why));

// The end is exclusive: at exactly 0.2 the impact has reached 1 and the rings are already gone,
// rather than drawn once more at zero alpha.
TEST(PumpBalloonImpact, EndsAtAFifthOfTheProgress)
{
    for (const float p : {0.2f, 0.5f, 1.0f}) {
        Burst b(p);
        const DrawList list = b.Draw();
        EXPECT_TRUE(Rings(list).empty()) << p;
        EXPECT_TRUE(InColour(list, DrawKind::Fill, kLit).empty()) << "no flash at " << p;
    }
}

// With a stroke of 0.2 the ring widths at i = 0.5 would be 0.22 and 0.435, and the streaks 0.18,
// so the floor decides each of them. The sheet's 400.2 px height keeps the content box at 400.
TEST(PumpBalloonImpact, ThinStrokesKeepHalfAPixel)
{
    Burst b(0.1f, 9, "thin");
    const DrawList list = b.Draw();
    const auto rings = Rings(list);
    ASSERT_EQ(rings.size(), 2U);
    EXPECT_FLOAT_EQ(rings[0]->State.LineWidth, 0.5f);
    EXPECT_FLOAT_EQ(rings[1]->State.LineWidth, 0.5f);
    // Alpha 0.5 selects the streaks and the trailing ring; the shard edges are still opaque this
    // early.
    for (const auto* c : InColour(list, DrawKind::Stroke, kInk.WithAlpha(0.5f)))
        EXPECT_GE(c->State.LineWidth, 0.5f);
}

// The shard fills: the skin and shade fills after the torn neck, in shard order.
std::vector<const DrawCommand*> ShardFills(DrawList&& list) = delete;
// The result points into the list. The deleted overload above refuses a temporary list, which
// would die at the end of the statement and leave the pointers dangling.
std::vector<const DrawCommand*> ShardFills(const DrawList& list)
{
    // The nozzle's cone and base are four-cornered too, but come before the five-cornered neck.
    std::vector<const DrawCommand*> shards;
    bool pastNeck = false;
    for (const auto* c : OfKind(list, DrawKind::Fill)) {
        const std::size_t corners = Corners(*c).size();
        if (corners == 5) pastNeck = true;
        if (corners == 4 && pastNeck) shards.push_back(c);
    }
    return shards;
}

// The mean of the corners. A turn about this point leaves it where it is, so the flight test can
// read a shard's travel from it without the spin getting in the way. No points give (0, 0).
Vec2 Centroid(const std::vector<Vec2>& points)
{
    Vec2 sum{0, 0};
    for (const Vec2& p : points)
        sum = sum + p * (1.0f / static_cast<float>(points.size()));
    return sum;
}

TEST(PumpBalloonShards, SitOnTheSkinAtTheStartAndShareTheirEdges)
{
    Burst b(0);
    const DrawList list = b.Draw();
    const auto shards = ShardFills(list);
    ASSERT_EQ(shards.size(), 16U);
    for (std::size_t i = 0; i < shards.size(); ++i) {
        const auto corners = Corners(*shards[i]);
        // Corners 0 and 1 lie on the rim, corners 2 and 3 inside. Dividing by the radius turns the
        // rim into the unit circle.
        for (std::size_t k = 0; k < 2; ++k) {
            const float u = (corners[k].X - kCentre.X) / kR, v = (corners[k].Y - kCentre.Y) / kR;
            EXPECT_NEAR(u * u + v * v, 1.0f, 1e-4) << "shard " << i << " corner " << k << " on the rim";
        }
        const float j0 = PumpBalloonElement::Jitter(9, static_cast<int>(i));
        // How deep a shard reaches depends on its own jitter: 0.5 gives 1 - 0.44 x 0.975 = 0.571,
        // so corner 3 lies about 85.7 px from the centre.
        const float inner = std::max(1 - 0.44f * (0.55f + 0.85f * j0), 0.12f);
        const float du = corners[3].X - kCentre.X, dv = corners[3].Y - kCentre.Y;
        EXPECT_NEAR(std::hypot(du, dv), inner * kR, 1e-3) << "shard " << i << " reaches in";
        // Corner 1 of a shard is corner 0 of the next, so the skin starts without gaps. The last
        // shard has no successor in the list.
        if (i + 1 < shards.size()) {
            const auto next = Corners(*shards[i + 1]);
            EXPECT_NEAR(corners[1].X, next[0].X, 1e-3) << "shard " << i;
            EXPECT_NEAR(corners[1].Y, next[0].Y, 1e-3) << "shard " << i;
        }
    }
}

struct FlightCase
{
    const char* Why;
    float Progress;
};

class PumpBalloonFlight : public ::testing::TestWithParam<FlightCase>
{
};

// Compares two bursts of the same seed, one at progress 0, so the differences between matching
// shards come from the flight alone.
TEST_P(PumpBalloonFlight, ShardsFlyOutFallAndSpinAboutTheirMiddles)
{
    const float p = GetParam().Progress;
    Burst still(0);
    Burst flying(p);
    const DrawList stillList = still.Draw();
    const DrawList flyingList = flying.Draw();
    const auto from = ShardFills(stillList);
    const auto to = ShardFills(flyingList);
    ASSERT_EQ(from.size(), 16U);
    ASSERT_EQ(to.size(), 16U);
    // An ease-out: progress 0.1 already gives a flight of about 0.22 and 0.5 gives about 0.81.
    const float flight = 1 - std::pow(1 - p, 2.4f);
    const float m = kR;
    for (std::size_t i = 0; i < 16; ++i) {
        const int n = static_cast<int>(i);
        const float j0 = PumpBalloonElement::Jitter(9, n), j1 = PumpBalloonElement::Jitter(9, n + 1);
        // Seams are pi / 8 apart and a jitter of 1 shifts one by 0.275 of that step. The seam t1
        // of shard n uses the same jitter as t0 of shard n + 1, which keeps neighbours joined.
        const float t0 = static_cast<float>(n) * kPi / 8 + (j0 - 0.5f) * kPi / 8 * 0.55f;
        const float t1 = static_cast<float>(n + 1) * kPi / 8 + (j1 - 0.5f) * kPi / 8 * 0.55f;
        const float mid = (t0 + t1) / 2, speed = 0.62f + 0.55f * j0;
        const Vec2 moved = Centroid(Corners(*to[i])) - Centroid(Corners(*from[i]));
        EXPECT_NEAR(moved.X, speed * 2.4f * m * flight * std::cos(mid), 1e-2) << GetParam().Why << " " << i;
        // The fall grows with the square of the flight and is added to Y, which points down.
        // Halfway it is 0.95 x 150 x 0.657, about 94 px.
        EXPECT_NEAR(moved.Y, 0.95f * m * flight * flight + speed * 2.4f * m * flight * std::sin(mid), 1e-2)
            << GetParam().Why << " " << i;
        // The rim edge turns by the shard's spin.
        const auto a = Corners(*from[i]), b = Corners(*to[i]);
        const float before = std::atan2(a[1].Y - a[0].Y, a[1].X - a[0].X);
        const float after = std::atan2(b[1].Y - b[0].Y, b[1].X - b[0].X);
        // The sign of the spin follows the jitter of the second seam. A value of 0.75 at a flight
        // of 0.81 turns the shard by 0.25 x 340 x 0.81, about 69 degrees.
        const float spin = (j1 - 0.5f) * 340 * flight * kPi / 180;
        // atan2 jumps by a full turn at pi, so the difference is wrapped to its nearest equivalent
        // before it is compared with zero.
        EXPECT_NEAR(std::remainder(after - before - spin, 2 * kPi), 0.0f, 1e-3) << GetParam().Why << " " << i;
        // Right-flying shards catch the shade.
        EXPECT_TRUE(Near(to[i]->State.FillColor, std::cos(mid) > 0 ? kShade : kSkin)) << i;
    }
}

// The latest sample stays below 0.58, where the fade begins, so the shards can be compared with
// the opaque skin and shade.
INSTANTIATE_TEST_SUITE_P(Table, PumpBalloonFlight,
                         ::testing::Values(FlightCase{"early, fast out", 0.1f}, FlightCase{"halfway", 0.5f},
                                           FlightCase{"late, falling", 0.55f}),
                         TestNames::From(&FlightCase::Why));

// Alpha is (1 - progress) / 0.42, held to 1: 0.79 gives 0.21 / 0.42 = 0.5 and 0.979 gives 0.05.
struct FadeCase
{
    const char* Why;
    float Progress;
    float Alpha;
};

class PumpBalloonShardFade : public ::testing::TestWithParam<FadeCase>
{
};

TEST_P(PumpBalloonShardFade, FadesOverTheLastFortyTwoPercent)
{
    const FadeCase& row = GetParam();
    Burst b(row.Progress);
    const DrawList list = b.Draw();
    const auto shards = ShardFills(list);
    // A spent shard is not drawn at all, so there is nothing to measure after this.
    if (row.Alpha <= 0.001f) {
        EXPECT_TRUE(shards.empty()) << row.Why;
        return;
    }
    ASSERT_EQ(shards.size(), 16U) << row.Why;
    for (const auto* c : shards) {
        EXPECT_NEAR(c->State.FillColor.A, row.Alpha, 1e-3) << row.Why;
        EXPECT_GE(c->State.FillColor.A, 0.0f);
        EXPECT_LE(c->State.FillColor.A, 1.0f);
    }
    // Their torn sides, three per shard, fade with them.
    int edges = 0;
    // One open path of four corners covers a shard's three torn sides. The neck's edge has three
    // corners and is not counted.
    for (const auto* c : InColour(list, DrawKind::Stroke, kInk.WithAlpha(row.Alpha)))
        edges += Corners(*c).size() == 4 ? 1 : 0;
    EXPECT_EQ(edges, 16) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(Table, PumpBalloonShardFade,
                         ::testing::Values(FadeCase{"whole before the fade", 0.5f, 1},
                                           FadeCase{"whole at its start", 0.58f, 1},
                                           FadeCase{"half faded", 0.79f, 0.5f},
                                           FadeCase{"nearly gone", 0.979f, 0.05f},
                                           FadeCase{"gone at the end", 1, 0}),
                         TestNames::From(&FadeCase::Why));

TEST(PumpBalloonShards, TheTornSidesSkipTheOuterRim)
{
    Burst b(0);
    const DrawList list = b.Draw();
    const auto shards = ShardFills(list);
    ASSERT_FALSE(shards.empty());
    const auto corners = Corners(*shards[0]);
    for (const auto* c : InColour(list, DrawKind::Stroke, kInk)) {
        const auto edge = Corners(*c);
        // Finds the first shard's edge by where it starts, its second rim corner, passing over
        // streaks, rings and the other shards. Only the first match is checked; finding none is a
        // failure.
        if (edge.size() != 4 || !(std::abs(edge[0].X - corners[1].X) < 1e-4f)) continue;
        // P1 -> P2 -> P3 -> P0: starts and ends on the rim without closing across it.
        EXPECT_NEAR(edge[3].X, corners[0].X, 1e-4);
        EXPECT_NEAR(edge[3].Y, corners[0].Y, 1e-4);
        for (const auto& s : c->Path)
            EXPECT_NE(s.Verb, PathVerb::Close);
        EXPECT_NEAR(c->State.LineWidth, std::max(0.7f * kStroke, 0.5f), 1e-5);
        return;
    }
    ADD_FAILURE() << "no torn edge starts at the first shard's second rim corner";
}

// Draws one element twice and a twin once. Equal paths show that the pattern comes from the seed
// and that painting does not use it up.
TEST(PumpBalloonShards, TheSameSeedShattersTheSameWayAndAnotherDoesNot)
{
    Burst a(0.4f, 7), again(0.4f, 7), other(0.4f, 8);
    const DrawList first = a.Draw();
    const DrawList repaint = a.Draw();
    const DrawList second = again.Draw();
    const DrawList third = other.Draw();
    ASSERT_EQ(first.Commands.size(), repaint.Commands.size());
    ASSERT_EQ(first.Commands.size(), second.Commands.size());
    bool differs = false;
    for (std::size_t i = 0; i < first.Commands.size(); ++i) {
        EXPECT_EQ(PathPoints(first.Commands[i]), PathPoints(repaint.Commands[i])) << i;
        EXPECT_EQ(PathPoints(first.Commands[i]), PathPoints(second.Commands[i])) << i;
        // Another seed may give a list of another length, so the index is checked first. One
        // differing path is enough.
        if (i < third.Commands.size() && PathPoints(first.Commands[i]) != PathPoints(third.Commands[i]))
            differs = true;
    }
    EXPECT_TRUE(differs) << "seeds 7 and 8 shattered alike";
}

TEST(PumpBalloonShards, TheRemainsHangLimpOnTheNozzle)
{
    Burst b(1);
    const DrawList list = b.Draw();
    // Nozzle (7), limp tube, torn neck and its edge.
    ASSERT_EQ(list.Commands.size(), 10U);
    const DrawCommand& tube = list.Commands[7];
    // The nozzle's top is at 0.9 x 400 = 360 and the knot was at 321, so d is 39. The limp tube
    // ends at about (139.1, 343.6), left of the middle and short of the old knot.
    const float ny = 360, d = ny - (180 + 0.47f * 300);
    const auto points = PathPoints(tube);
    // One cubic curve: its start, two control points and its end.
    ASSERT_EQ(points.size(), 4U);
    EXPECT_NEAR(points[0].Y, ny, 1e-3);
    EXPECT_NEAR(points[3].X, 150 - 0.28f * d, 1e-3);
    EXPECT_NEAR(points[3].Y, ny - 0.42f * d, 1e-3);
    EXPECT_NEAR(points[1].X, 150 - 0.4f * d, 1e-3);
    EXPECT_NEAR(points[2].Y, ny - 0.34f * d, 1e-3);
    // The neck: 0.9 knot units of 10 px, its torn top edge in ink.
    const float u = 9, ky = 180 + 0.47f * 300;
    const auto neck = Corners(list.Commands[8]);
    ASSERT_EQ(neck.size(), 5U);
    EXPECT_TRUE(Near(list.Commands[8].State.FillColor, kSkin));
    EXPECT_NEAR(neck[1].X, 150 - 1.05f * u, 1e-3);
    EXPECT_NEAR(neck[1].Y, ky - 0.85f * u, 1e-3);
    const auto edge = Corners(list.Commands[9]);
    ASSERT_EQ(edge.size(), 3U);
    EXPECT_NEAR(edge[2].X, 150 + 0.58f * u, 1e-3);
    EXPECT_NEAR(edge[2].Y, ky - u, 1e-3);
    EXPECT_TRUE(Near(list.Commands[9].State.StrokeColor, kInk));
    EXPECT_FLOAT_EQ(list.Commands[9].State.LineWidth, 0.6f * kStroke);
}

} // namespace
} // namespace Casino::Games::Pump
