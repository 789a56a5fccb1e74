// What the road paints through the recording painter: nothing without lanes or line widths, each
// palette role in its place, empty colours left out, fades held in 0..1, the lanes' washes, the
// traffic by lane kind, the markings' thin-line rule and the shared painting routines.

#include "RickshawRoadTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Casino::Games::RickshawRun {
namespace {

using namespace RoadTest;
using Kind = RickshawLaneKind;

// Why is both the failure text and, through TestNames::From, the test's name. GoogleTest needs
// distinct names within a suite, so two rows of one table must not share a text; the same goes for
// the other case tables below.
struct BlankCase
{
    const char* Why;
    // Picks the variant of the panel that RoadPanel builds, for example one with a zero stroke;
    // the empty string is the ordinary panel.
    const char* Modifier;
    int Lanes;
    bool Paints;
};

class RickshawRoadBlank : public ::testing::TestWithParam<BlankCase>
{
};

TEST_P(RickshawRoadBlank, PaintsOnlyWithLanesABoxAndBothLineWidths)
{
    const BlankCase& row = GetParam();
    RoadPanel p(row.Modifier, row.Lanes);
    // Passing true puts the camera at the kerb at once, so the scene can be recorded without any
    // ticks.
    p.road->MoveTo(0, true);
    EXPECT_EQ(!RecordScene(*p.road).IsEmpty(), row.Paints) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RickshawRoadBlank,
    ::testing::Values(BlankCase{"a whole road", "", 20, true}, BlankCase{"a one-lane road", "", 1, true},
                      BlankCase{"no lanes", "", 0, false},
                      BlankCase{"a zero stroke on the road", "no-stroke", 20, false},
                      BlankCase{"a zero hair line on the ink probe", "no-hair", 20, false},
                      BlankCase{"an empty box", "no-width", 20, false}),
    TestNames::From(&BlankCase::Why));

// A fill of that colour (alpha included) and, when the rectangle is not empty, those bounds.
bool HasFill(const DrawList& list, const Color& colour, const Rect& bounds = {})
{
    // A command matches when kind, colour and bounds all agree; a Rect of zero width skips the
    // bounds test. One match is enough, so this proves that a fill exists but not that it is the
    // only one or that nothing covers it later.
    for (const auto& c : list.Commands)
        if (c.Kind == DrawKind::Fill && Near(c.State.FillColor, colour) &&
            (bounds.Width <= 0 || SameRect(Bounds(c), bounds, 0.02f)))
            return true;
    return false;
}

struct RoleCase
{
    const char* Why;
    Color Colour;
    // Leave this empty when the part has no fixed place to check, or when several shapes share the
    // colour; the row then passes on any fill of that colour.
    Rect Where; // empty: anywhere
};

class RickshawRoadRoles : public ::testing::TestWithParam<RoleCase>
{
};

// The camera at the kerb of a 20-lane road, all lanes ahead: horizon 142.8, near edge 534.
TEST_P(RickshawRoadRoles, EachColourPaintsItsOwnPart)
{
    const RoleCase& row = GetParam();
    RoadPanel p;
    p.road->MoveTo(0, true);
    const auto list = RecordScene(*p.road);
    // The colour is compared with its alpha, so a part painted in the right hue but at the wrong
    // strength fails as well.
    EXPECT_TRUE(HasFill(list, row.Colour, row.Where)) << row.Why << ": no fill of " << Describe(row.Colour);
}

// With kH at 600 these give the horizon at 142.8 and the near edge at 534, the frame that the
// expected rectangles below are measured from.
constexpr float kYh = 0.238f * kH;
constexpr float kYn = 0.89f * kH;
const float kDepth0 = std::pow(0.02f, 2.0f / 14); // the kerb's depth with the camera on it
const float kDepth1 = std::pow(0.02f, 3.0f / 14);
// Half the road's width at depth d is (0.192 + 0.308 d) of the panel's width. At the far depth of
// 0.02 that is about 0.198 kW, which the finish sign spans on both sides of the middle.
const float kSignHalf = (0.192f + 0.308f * 0.02f) * kW;
const float kVergeHalf = kSignHalf; // the verges meet the road at the far kerb's depth

// Graded parts are checked at the middle of a band. The sky has 22 bands and mixes by the square
// of the position: 0.5² / 484 is about 0.0005 for the top band and 21.5² / 484 about 0.955 for the
// lowest. The vignettes have 8 bands, so the outermost one carries 7.5 / 8 of the full strength,
// 0.58 giving about 0.544. The extra 1 in the heights makes a band overlap its neighbour. A lane's
// tarmac takes the depth of its near line: lane 1 uses kDepth0 and mixes at about 0.72, lane 2
// uses kDepth1 and mixes at about 0.63.
INSTANTIATE_TEST_SUITE_P(
    Table, RickshawRoadRoles,
    ::testing::Values(
        RoleCase{"the top sky band is nearly night",
                 Color::Lerp(kNight, kLow, 0.5f * 0.5f / 484),
                 {0, 0, kW, kYh / 22 + 1}},
        RoleCase{"the lowest sky band is nearly the low sky",
                 Color::Lerp(kNight, kLow, 21.5f * 21.5f / 484),
                 {0, kYh / 22 * 21, kW, kYh / 22 + 1}},
        RoleCase{"the pylon's cross-bar in lamp at 0.28",
                 kLamp.WithAlpha(0.28f),
                 {0.28f * kW - 0.06f * kYh, 0.3f * kYh, 0.12f * kYh, 0.02f * kYh}},
        RoleCase{"the left verge", kVerge, {0, kYh, kW / 2 - kVergeHalf, kYn - kYh}},
        RoleCase{"the kerb line in marking at 0.7, twice the hair line tall",
                 kMarking.WithAlpha(0.7f),
                 {0, kYn, kW, 2}},
        RoleCase{"the strip below the road", Color::Lerp(kVerge, kSilhouette, 0.62f), {0, kYn, kW, kH - kYn}},
        RoleCase{"the stretch behind the kerb, night and tarmac tinted in crossed at 0.05",
                 Color::Lerp(Color::Lerp(kNight, kTarmac, 0.9f), kCrossed.WithAlpha(1.0f), 0.05f),
                 {}},
        RoleCase{"odd lanes in tarmac, fading to night with distance",
                 Color::Lerp(kNight, kTarmac, 0.35f + 0.65f * kDepth0),
                 {}},
        RoleCase{
            "even lanes in the other tarmac", Color::Lerp(kNight, kTarmacAlt, 0.35f + 0.65f * kDepth1), {}},
        RoleCase{"bushes between verge and low sky", Color::Lerp(kVerge, kLow, 0.55f), {}},
        RoleCase{"lamp heads in full sodium", kSodium, {}}, RoleCase{"the rickshaw's body", kRick, {}},
        RoleCase{"the rickshaw's windscreen in glass at 0.94", kGlass.WithAlpha(0.94f), {}},
        RoleCase{"the rickshaw's shadow at its darkest (its layer fades it)", kShadow.WithAlpha(0.8f), {}},
        RoleCase{"the rickshaw's side lamps in hazard at 0.85", kHazard.WithAlpha(0.85f), {}},
        RoleCase{
            "the finish sign's board in silhouette",
            kSilhouette,
            {kW / 2 - kSignHalf, kYh + 0.652f * 0.02f * kH - 1.9f * 0.032f * kH, 2 * kSignHalf, 0.032f * kH}},
        RoleCase{"the top vignette band", kNight.WithAlpha(0.58f * 7.5f / 8), {0, 0, kW, 0.2f * kH / 8 + 1}},
        RoleCase{"the bottom vignette band",
                 kNight.WithAlpha(0.78f * 7.5f / 8),
                 {0, 0.84f * kH + 0.16f * kH * 7 / 8, kW, 0.16f * kH / 8 + 1}}),
    TestNames::From(&RoleCase::Why));

// Every state the screen can put the road in, for the checks that must hold in all of them.
void EveryState(const std::function<void(const char*, const DrawList&)>& check,
                std::string_view modifier = {})
{
    // One panel goes through all the states in turn, so each recording builds on the calls before
    // it. Inserting or reordering a step changes what the later states show.
    RoadPanel p(modifier);
    // Fixed durations keep the tick counts below meaningful: a tick advances 33 ms, so ten of them
    // complete a 330 ms sweep or wreck.
    p.road->SetDurations(300, 330, 330);
    // Entry n is the kind of lane n and entry 0 stands for the kerb, hence 21 entries for 20
    // lanes. The mix covers all the kinds but Wreck, which lane 5 takes on further down.
    std::vector<Kind> kinds(21, Kind::Ahead);
    for (int i = 1; i <= 4; ++i)
        kinds[static_cast<std::size_t>(i)] = Kind::Crossed;
    kinds[5] = Kind::Live;
    kinds[9] = Kind::Doomed;
    for (int i = 13; i <= 20; ++i)
        kinds[static_cast<std::size_t>(i)] = Kind::Capped;
    p.road->SetLanes(kinds);
    p.road->MoveTo(0, true);
    check("idle at the kerb", RecordScene(*p.road));
    p.road->SetStraining(true);
    p.road->MoveTo(4, false);
    // Three ticks are 99 ms, well short of the 300 ms set above, so the hop is recorded on its
    // way.
    p.Ticks(3);
    check("straining mid-hop", RecordScene(*p.road));
    p.road->SetStraining(false);
    p.road->Celebrate();
    // Four ticks are 132 of 330 ms, which puts the sweep at 0.4 of its run, with its front among
    // the lanes.
    p.Ticks(4);
    check("mid-sweep", RecordScene(*p.road));
    // Lane 5 turns from live to wreck before the wreck starts, so its wash and its parked vehicle
    // are in the scene together with the flash.
    kinds[5] = Kind::Wreck;
    p.road->SetLanes(kinds);
    p.road->Wreck(5);
    p.road->MoveTo(5, false);
    // Two ticks are 66 of 330 ms, early enough for the flash to be painted still.
    p.Ticks(2);
    check("mid-wreck", RecordScene(*p.road));
    // Another 660 ms outlasts each of the durations set above, so this last recording shows the
    // wreck at rest.
    p.Ticks(20);
    check("wrecked", RecordScene(*p.road));
}

TEST(RickshawRoadPaint, EveryPaintIsVisibleAndNoFadeLeavesZeroToOne)
{
    EveryState([](const char* state, const DrawList& list) {
        // A fatal assertion returns from the lambda alone: the state at hand is given up, and
        // EveryState goes on to the next one.
        ASSERT_FALSE(list.IsEmpty()) << state;
        for (const auto& c : list.Commands) {
            const Color colour = ColourOf(c);
            // The limit matches the painting routines, which treat an alpha of 0.001 as no colour
            // at all. A command at or below it would mean that some layer went round that check.
            EXPECT_GT(colour.A, 0.001f) << state << ": an empty colour was painted";
            EXPECT_LE(colour.A, 1.0f) << state;
            if (c.Kind == DrawKind::Stroke) {
                EXPECT_GT(c.State.LineWidth, 0.0f) << state;
            }
            EXPECT_EQ(c.Rule, Platform::Ui::FillRule::NonZero) << state;
        }
    });
}

TEST(RickshawRoadPaint, AnEmptyColourLeavesItsLayersOut)
{
    struct Row
    {
        const char* Modifier;
        Color Role;
    };
    // Each modifier blanks one role of the palette, while the row holds that role's ordinary
    // colour to search for. EveryState has capped, doomed and wrecked lanes and a flash, so the
    // layers that would use these two roles do come up.
    for (const Row row : {Row{"no-sodium", kSodium}, Row{"no-hazard", kHazard}}) {
        EveryState(
            [&](const char* state, const DrawList& list) {
                for (const auto& c : list.Commands)
                    EXPECT_FALSE(SameRgb(ColourOf(c), row.Role)) << row.Modifier << ", " << state;
            },
            row.Modifier);
    }
}

TEST(RickshawRoadPaint, TheRoadEdgesTakeTheMarkingAsItIs)
{
    // This panel's marking has an alpha of 0.5. The edges must show it unchanged, while the kerb
    // line scales it by 0.7 to 0.35, so a factor slipped onto the edges would be noticed.
    RoadPanel p("faint");
    p.road->MoveTo(0, true);
    const auto list = RecordScene(*p.road);
    // The left edge: from the far kerb's edge to the bottom-left corner, k = 2 hair lines wide.
    const Rect edge{0, kYh + 0.652f * 0.02f * kH, kW / 2 - kSignHalf + 0.35f * 2,
                    kYn - kYh - 0.652f * 0.02f * kH};
    EXPECT_TRUE(HasFill(list, kMarking.WithAlpha(0.5f), edge));
    EXPECT_TRUE(HasFill(list, kMarking.WithAlpha(0.35f), {0, kYn, kW, 2})) << "the kerb line at 0.7 of 0.5";
}

struct WashCase
{
    const char* Why;
    Kind LaneKind;
    // The wash as WashOf returns it, before mixing: its alpha is the share of this colour in the
    // finished band.
    Color Wash;
};

class RickshawRoadWash : public ::testing::TestWithParam<WashCase>
{
};

// The quad fills that cover exactly the lane's band (sweep and vehicles aside, those are the tarmac).
std::vector<Color> BandFills(const DrawList& list, const Rect& band)
{
    std::vector<Color> found;
    for (const auto& c : list.Commands)
        if (c.Kind == DrawKind::Fill && PathPoints(c).size() == 4 && SameRect(Bounds(c), band))
            found.push_back(c.State.FillColor);
    return found;
}

// The wash is mixed into the band's one fill, as it would show composed over the tarmac: a second
// fill over the band cost every camera tick a second pass over its rows.
TEST_P(RickshawRoadWash, TintsTheLanesBand)
{
    const WashCase& row = GetParam();
    // Builds a fresh panel for each kind, so that the two recordings differ in lane 1's kind and
    // in nothing else.
    const auto bandFills = [](Kind kind) {
        RoadPanel p;
        p.road->MoveTo(0, true);
        const std::vector<Kind> kinds{Kind::Ahead, kind};
        p.road->SetLanes(kinds);
        return BandFills(RecordScene(*p.road), BandBounds(*p.road, 1));
    };
    RoadPanel p;
    EXPECT_TRUE(Near(p.road->WashOf(row.LaneKind), row.Wash)) << row.Why;
    // An Ahead lane has a clear wash, so its band shows the plain tarmac that the expected mix
    // starts from.
    const std::vector<Color> bare = bandFills(Kind::Ahead);
    const std::vector<Color> washed = bandFills(row.LaneKind);
    ASSERT_EQ(bare.size(), 1U);
    ASSERT_EQ(washed.size(), 1U) << row.Why << ": one fill, the wash in it";
    const Color& tarmac = bare[0];
    // The mix below is right only over an opaque base; with a translucent tarmac the result's
    // alpha could not simply be 1.
    ASSERT_FLOAT_EQ(tarmac.A, 1.0f);
    const float a = row.Wash.A;
    // Source-over blending by hand: with the capped lane's alpha of 0.05, each channel is 5 %
    // sodium and 95 % tarmac, and the band stays opaque.
    const Color shown{row.Wash.R * a + tarmac.R * (1 - a), row.Wash.G * a + tarmac.G * (1 - a),
                      row.Wash.B * a + tarmac.B * (1 - a), 1.0f};
    EXPECT_TRUE(Near(washed[0], shown))
        << row.Why << ": " << Describe(washed[0]) << " for " << Describe(shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RickshawRoadWash,
    ::testing::Values(WashCase{"ahead has none", Kind::Ahead, Color::Clear()},
                      WashCase{"crossed in crossed at 0.085", Kind::Crossed, kCrossed.WithAlpha(0.085f)},
                      WashCase{"live in the rickshaw's colour at 0.1", Kind::Live, kRick.WithAlpha(0.1f)},
                      WashCase{"capped in sodium at 0.05", Kind::Capped, kSodium.WithAlpha(0.05f)},
                      WashCase{"doomed in hazard at 0.13", Kind::Doomed, kHazard.WithAlpha(0.13f)},
                      WashCase{"the wreck in hazard at 0.26", Kind::Wreck, kHazard.WithAlpha(0.26f)}),
    TestNames::From(&WashCase::Why));

// The octagonal bodies of the vehicles (and the rickshaw's own parts) drawn in a colour.
std::vector<Rect> BodiesIn(const DrawList& list, const Color& colour)
{
    std::vector<Rect> bodies;
    // FillsOf goes by the hue and the point count and not by alpha, so traffic that has faded with
    // distance is still found by its full colour.
    for (const auto* fill : FillsOf(list, colour, 8))
        bodies.push_back(Bounds(*fill));
    return bodies;
}

TEST(RickshawRoadTraffic, CrossedLanesAreClearAndDoomedOnesHoldAParkedHazard)
{
    // Lanes 1 to 6 of a six-lane road, camera at the kerb: every lane is tall enough for a vehicle.
    RoadPanel p({}, 6);
    p.road->MoveTo(0, true);
    // Six lanes use each of the six paints once, so a body's colour tells which lane it belongs
    // to. Doomed and wrecked lanes are the exception: their vehicle takes hazard in place of the
    // lane's own paint.
    const std::vector<Kind> kinds{Kind::Ahead, Kind::Crossed, Kind::Doomed, Kind::Wreck,
                                  Kind::Ahead, Kind::Live,    Kind::Capped};
    p.road->SetLanes(kinds);
    const auto list = RecordScene(*p.road);

    EXPECT_TRUE(BodiesIn(list, kSaffron).empty()) << "lane 1 (saffron) is crossed: no vehicle";
    const auto parked = BodiesIn(list, kHazard);
    ASSERT_EQ(parked.size(), 2U) << "lanes 2 and 3";
    for (std::size_t i = 0; i < parked.size(); ++i) {
        // The list keeps the painting order, and lane 2's body is expected before lane 3's. A
        // change to the order in which lanes are painted would break this mapping.
        const int lane = static_cast<int>(i) + 2;
        const Rect band = BandBounds(*p.road, lane);
        EXPECT_NEAR(parked[i].Center().X, kW / 2, 0.01f) << "lane " << lane << " parks in the middle";
        EXPECT_GE(parked[i].Y, band.Y) << lane;
        EXPECT_LE(parked[i].Bottom(), band.Bottom()) << lane;
    }
    // Lanes 4, 5 and 6 carry moving traffic in their own paint, faded with distance.
    struct Moving
    {
        int Lane;
        Color Paint;
    };
    for (const Moving m : {Moving{4, kCopper}, Moving{5, kPale}, Moving{6, kMetal}}) {
        const auto bodies = FillsOf(list, m.Paint, 8);
        ASSERT_EQ(bodies.size(), 1U) << "lane " << m.Lane;
        // A vehicle stands midway in depth between its lane's near line, number Lane - 1, and its
        // far line, number Lane. Both its fade and its sideways range come from that depth.
        const float depth =
            (p.road->DepthAt(static_cast<float>(m.Lane - 1)) + p.road->DepthAt(static_cast<float>(m.Lane))) /
            2;
        // A body never fades below 0.45, however far off it is: a mean depth of 0.2, for instance,
        // gives 0.45 + 0.55 × 0.2 = 0.56.
        EXPECT_NEAR(bodies[0]->State.FillColor.A, std::clamp(0.45f + 0.55f * depth, 0.0f, 1.0f), 1e-4)
            << m.Lane;
        const Rect body = Bounds(*bodies[0]);
        const float half = p.road->HalfAt(depth);
        // The centre is what must stay between the road's edges; the body itself may reach past
        // them while it enters or leaves.
        EXPECT_GE(body.Center().X, kW / 2 - half - 0.01f) << "lane " << m.Lane << " stays on the road";
        EXPECT_LE(body.Center().X, kW / 2 + half + 0.01f) << m.Lane;
    }
}

TEST(RickshawRoadTraffic, LanesTooThinForAVehicleStayEmpty)
{
    // With the camera at the kerb, lanes 13 and on collapse at the farthest depth.
    RoadPanel p;
    p.road->MoveTo(0, true);
    const auto list = RecordScene(*p.road);
    // 0.02 is the depth where the far lanes pile up, so a body whose bottom lies at this height,
    // or within a unit of it, would belong to a lane with no room of its own.
    const float farY = p.road->YAt(0.02f);
    for (const Color& paint : {kMetal, kSaffron, kSteel, kRust, kCopper, kPale})
        for (const Rect& body : BodiesIn(list, paint))
            EXPECT_GT(body.Bottom(), farY + 1) << "a vehicle on a collapsed lane";
}

TEST(RickshawRoadTraffic, MovingVehiclesRideTheTrafficPhaseAndParkedOnesStandStill)
{
    RoadPanel p({}, 6);
    p.road->SetDurations(300, 330, 330);
    p.road->MoveTo(0, true);
    // Lane 1 keeps its moving vehicle and lane 2 holds a parked one, so a single pair of
    // recordings shows both behaviours.
    const std::vector<Kind> kinds{Kind::Ahead, Kind::Ahead, Kind::Doomed};
    p.road->SetLanes(kinds);
    const auto before = RecordScene(*p.road);
    const float phase0 = p.road->Phase();
    p.Ticks(5);
    const float phase1 = p.road->Phase();
    // Five ticks add 0.165 to the phase whatever the real time between them, which keeps the
    // expected positions exact.
    EXPECT_NEAR(phase1 - phase0, 5 * 0.033f, 1e-4) << "a fixed step per tick";
    const auto after = RecordScene(*p.road);
    // Lane 1's vehicle (saffron) runs across the lane: 2 x half x phase, facing by its hash.
    const float m = (p.road->DepthAt(0) + p.road->DepthAt(1)) / 2;
    const float half = p.road->HalfAt(m);
    // The hash picks the direction once per lane, so a vehicle never turns round between two
    // paints. By the table of vectors below, Hash(7, 7) is 34691 / 65535, about 0.53, which is
    // above the half.
    const bool right = RickshawRoadArt::Hash(1, 7) > 0.5f;
    for (const auto& [list, phase] : {std::pair{&before, phase0}, std::pair{&after, phase1}}) {
        const auto bodies = FillsOf(*list, kSaffron, 8);
        ASSERT_EQ(bodies.size(), 1U);
        const float phi = RickshawRoadArt::TrafficPhase(1, 0, 1, phase);
        const Rect body = Bounds(*bodies[0]);
        // The phase runs from one road edge to the other: 0.25 puts a vehicle heading right half
        // of the half-width left of the middle, and one heading left as far to the right of it.
        EXPECT_NEAR(body.Center().X, kW / 2 - half + 2 * half * (right ? phi : 1 - phi), 0.02f);
    }
    EXPECT_TRUE(SameRect(BodiesIn(before, kHazard).at(0), BodiesIn(after, kHazard).at(0)))
        << "the doomed lane's vehicle is parked";
}

TEST(RickshawRoadMarkings, LinesTooThinToSeeAreLeftOut)
{
    // Hair 1: a line between lanes is (0.4 + 1.6 t) wide and shows from 0.7, that is at depth
    // 0.1875 or nearer. With the camera at the kerb those are lanes 1 to 3 (depth 0.02^(5/14) =
    // 0.247; lane 4 lies at 0.02^(6/14) = 0.187); two more rows lie behind the kerb.
    RoadPanel p;
    p.road->MoveTo(0, true);
    const auto list = RecordScene(*p.road);
    std::vector<const DrawCommand*> rows;
    // Looking at strokes alone keeps the road's edges and the kerb line out of the count, since
    // those are painted in marking as fills.
    for (const auto& c : list.Commands)
        if (c.Kind == DrawKind::Stroke && SameRgb(c.State.StrokeColor, kMarking)) rows.push_back(&c);
    ASSERT_EQ(rows.size(), 5U);
    for (const auto* row : rows) {
        int dashes = 0;
        // Each MoveTo starts a separate dash, so a row of three dashes is one stroke command with
        // three subpaths.
        for (const auto& s : row->Path)
            dashes += s.Verb == PathVerb::MoveTo ? 1 : 0;
        EXPECT_EQ(dashes, 3);
        EXPECT_GE(row->State.LineWidth, 0.6f);
    }
    const float t3 = std::pow(0.02f, 5.0f / 14);
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const DrawCommand* r) {
        return std::abs(PathPoints(*r).front().Y - p.road->YAt(t3)) < 0.01f &&
               std::abs(r->State.LineWidth - (0.4f + 1.6f * t3)) < 1e-4f &&
               std::abs(r->State.StrokeColor.A - (0.35f + 0.55f * t3)) < 1e-4f;
    })) << "the line beyond lane 3";
}

TEST(RickshawRoadSweep, LightsCrossedLanesWithinTwoOfItsFront)
{
    RoadPanel p;
    p.road->SetDurations(300, 330, 330);
    p.road->MoveTo(0, true);
    std::vector<Kind> kinds(21, Kind::Ahead);
    for (int i = 1; i <= 5; ++i)
        kinds[static_cast<std::size_t>(i)] = Kind::Crossed;
    p.road->SetLanes(kinds);
    p.road->Celebrate();
    p.Ticks(2); // 66 of 330 ms: the front at lane 4 of 20
    // The expected alphas hold for this one moment, so the test stops here if the ticks no longer
    // lead to a fifth of the sweep.
    ASSERT_NEAR(p.road->SweepProgress(), 0.2f, 1e-4);
    const auto list = RecordScene(*p.road);
    struct Lit
    {
        int Lane;
        float Alpha;
    };
    // The light falls off in a straight line, 0.3 × (1 - distance / 2): 0.3 on lane 4, where the
    // front is, 0.15 one lane to either side and nothing two lanes away.
    for (const Lit lit : {Lit{3, 0.15f}, Lit{4, 0.3f}, Lit{5, 0.15f}}) {
        const Rect band = BandBounds(*p.road, lit.Lane);
        EXPECT_TRUE(HasFill(list, kCrossed.WithAlpha(lit.Alpha), band)) << "lane " << lit.Lane;
    }
    // Lane 1 is crossed but three lanes behind the front; lanes 6 and 7 are not crossed. The limit
    // of 0.1 lies below 0.15, the weakest light checked above.
    for (const int dark : {1, 6, 7}) {
        const Rect band = BandBounds(*p.road, dark);
        for (const auto* fill : FillsOf(list, kCrossed, 4))
            EXPECT_FALSE(SameRect(Bounds(*fill), band) && fill->State.FillColor.A > 0.1f)
                << "lane " << dark << " is outside the front or not crossed";
    }
}

TEST(RickshawRoadWreck, TheFlashFadesOutOverTheWreck)
{
    RoadPanel p;
    p.road->SetDurations(300, 330, 330);
    p.road->MoveTo(3, true);
    // No tick follows before the first step, so that one sees the wreck at progress 0 and the
    // flash at full strength.
    p.road->Wreck(4);
    const Rect whole{0, 0, kW, kH};
    struct Step
    {
        int Ticks;
        float Alpha; // 0: no flash
    };
    // The ticks add up from step to step: 0, 165 and 330 of 330 ms. The alpha is 0.34 × (1 -
    // progress), hence 0.34, 0.17 and then no flash at all.
    for (const Step step : {Step{0, 0.34f}, Step{5, 0.17f}, Step{5, 0}}) {
        p.Ticks(step.Ticks);
        const auto list = RecordScene(*p.road);
        bool flash = false;
        // The hazard colour appears on smaller shapes too, so a fill counts as the flash only if
        // it covers the whole panel.
        for (const auto* fill : FillsOf(list, kHazard, 4))
            flash = flash || SameRect(Bounds(*fill), whole);
        EXPECT_EQ(flash, step.Alpha > 0) << "at " << p.road->WreckProgress();
        if (step.Alpha > 0) {
            EXPECT_TRUE(HasFill(list, kHazard.WithAlpha(step.Alpha), whole)) << p.road->WreckProgress();
        }
    }
}

// ---- The shared routines and values ----

struct FadeCase
{
    const char* Why;
    // Multiplies the colour's own alpha of 0.8, and the product is what gets held: 0.5 gives 0.4,
    // while 2 gives 1.6 and is cut to 1.
    float Factor;
    float Alpha;
};

class RickshawRoadFade : public ::testing::TestWithParam<FadeCase>
{
};

TEST_P(RickshawRoadFade, HoldsTheAlphaInZeroToOne)
{
    const FadeCase& row = GetParam();
    const Color faded = RickshawRoadArt::Fade(kRick.WithAlpha(0.8f), row.Factor);
    EXPECT_NEAR(faded.A, row.Alpha, 1e-6) << row.Why;
    EXPECT_TRUE(SameRgb(faded, kRick)) << row.Why;
}

// Not a number needs a rule of its own, because comparisons with it are false and a plain clamp
// would let it through. It has to end as 0, so that the layer disappears.
INSTANTIATE_TEST_SUITE_P(
    Table, RickshawRoadFade,
    ::testing::Values(FadeCase{"a half", 0.5f, 0.4f}, FadeCase{"more than full", 2.0f, 1.0f},
                      FadeCase{"negative", -1.0f, 0.0f},
                      FadeCase{"endless", std::numeric_limits<float>::infinity(), 1.0f},
                      FadeCase{"not a number", std::numeric_limits<float>::quiet_NaN(), 0.0f}),
    TestNames::From(&FadeCase::Why));

TEST(RickshawRoadRoutines, DrawNothingWithoutAColourOrASize)
{
    DrawList list;
    Platform::Ui::Painter2D painter(list);
    // Exactly on the limit: an alpha of 0.001 still counts as no colour.
    const Color clear = kRick.WithAlpha(0.001f);
    // Each call is wrong in one respect and sound in the rest, so each guard is tried alone. All
    // of them share one list, and a single command from any call fails the test.
    RickshawRoadArt::Fill(painter, {0, 0, 10, 10}, clear);
    RickshawRoadArt::Fill(painter, {0, 0, 0, 10}, kRick);
    RickshawRoadArt::Round(painter, {0, 0, 10, -1}, 2, kRick);
    RickshawRoadArt::Ellipse(painter, {5, 5}, 0, 3, kRick);
    RickshawRoadArt::Ellipse(painter, {5, 5}, 3, 3, clear);
    RickshawRoadArt::Quad(painter, {0, 0}, {1, 0}, {1, 1}, {0, 1}, clear);
    RickshawRoadArt::Tri(painter, {0, 0}, {1, 0}, {1, 1}, Color::Clear());
    RickshawRoadArt::Outline(painter, {0, 0, 10, 10}, 0, kRick);
    RickshawRoadArt::Outline(painter, {0, 0, 10, 10}, 1, clear);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(RickshawRoadRoutines, RoundCutsItsCornersWithinHalfTheSmallerSide)
{
    struct Row
    {
        float Cut;
        float Held;
    };
    // The rectangle is 40 by 10, so the cut may be 5 at most: 2 is kept, 30 is held to 5, and -4
    // becomes 0.
    for (const Row row : {Row{2, 2}, Row{30, 5}, Row{-4, 0}}) {
        DrawList list;
        Platform::Ui::Painter2D painter(list);
        RickshawRoadArt::Round(painter, {10, 20, 40, 10}, row.Cut, kRick);
        ASSERT_EQ(list.Commands.size(), 1U);
        const auto points = PathPoints(list.Commands[0]);
        // Eight points are expected even for a cut of 0, where the two points of a corner
        // coincide. Code that tells bodies by their eight points relies on this count.
        ASSERT_EQ(points.size(), 8U);
        // Point 0 lies on the top side just after the left corner and point 2 on the right side
        // just below the top corner, so the two show the cut along x and along y.
        EXPECT_FLOAT_EQ(points[0].X, 10 + row.Held) << row.Cut;
        EXPECT_FLOAT_EQ(points[2].Y, 20 + row.Held) << row.Cut;
        EXPECT_TRUE(SameRect(Bounds(list.Commands[0]), {10, 20, 40, 10})) << row.Cut;
    }
}

TEST(RickshawRoadRoutines, EllipsesAreTwentyPointPolygons)
{
    DrawList list;
    Platform::Ui::Painter2D painter(list);
    RickshawRoadArt::Ellipse(painter, {50, 40}, 20, 10, kRick);
    ASSERT_EQ(list.Commands.size(), 1U);
    const auto points = PathPoints(list.Commands[0]);
    ASSERT_EQ(points.size(), 20U);
    EXPECT_NEAR(points[0].X, 70, 1e-4) << "starts at angle 0";
    // Twenty points are 18 degrees apart, so the fifth step is 90 degrees. Y grows downwards,
    // which puts that point at 40 + 10 = 50, the bottom of the ellipse.
    EXPECT_NEAR(points[5].Y, 50, 1e-4) << "a quarter turn on, clockwise on screen";
    for (const Vec2 q : points)
        EXPECT_NEAR((q.X - 50) * (q.X - 50) / 400 + (q.Y - 40) * (q.Y - 40) / 100, 1.0f, 1e-4);
}

struct HashCase
{
    const char* Why;
    int32_t A;
    int32_t B;
    // Dividing by 65535 and not 65536 lets the hash reach 1 itself: 0 gives 0.0, 5798 about 0.088
    // and 65535 exactly 1.0.
    uint32_t Numerator; // of 65535, worked out in unsigned 32-bit arithmetic
};

class RickshawRoadHash : public ::testing::TestWithParam<HashCase>
{
};

TEST_P(RickshawRoadHash, MatchesThe32BitVectors)
{
    const HashCase& row = GetParam();
    EXPECT_FLOAT_EQ(RickshawRoadArt::Hash(row.A, row.B), static_cast<float>(row.Numerator) / 65535.0f)
        << row.Why;
}

// The rows with a negative mix are those whose shift must carry the sign: a logical shift gives
// 41049, 42536, 45270, 14141 and 58496 for them.
INSTANTIATE_TEST_SUITE_P(
    Table, RickshawRoadHash,
    ::testing::Values(HashCase{"zero", 0, 0, 0}, HashCase{"first operand", 1, 0, 5798},
                      HashCase{"second operand", 0, 1, 58224}, HashCase{"both", 1, 1, 22577},
                      HashCase{"a skyline block", 12, 2, 43973}, HashCase{"traffic direction", 7, 7, 34691},
                      HashCase{"a negative operand, negative mix", -1, 5, 39553},
                      HashCase{"another negative, negative mix", -13, 3, 13264},
                      HashCase{"a product that wraps to a negative mix", 100000, 11, 35134},
                      HashCase{"the extremes", 2147483647, -2147483647 - 1, 48117},
                      HashCase{"a lit window with a negative mix", 40, 7, 39832}),
    TestNames::From(&HashCase::Why));

TEST(RickshawRoadHashRange, StaysInZeroToOne)
{
    // The negative operands matter here, as a sign carried through the shift must not push the
    // result below 0.
    for (int a = -300; a <= 300; a += 7)
        for (int b = 0; b < 12; ++b) {
            const float h = RickshawRoadArt::Hash(a, b);
            ASSERT_GE(h, 0.0f) << a << ", " << b;
            ASSERT_LE(h, 1.0f) << a << ", " << b;
        }
}

TEST(RickshawRoadTrafficPhase, StartsAtTheLanesHashAndRunsAtItsOwnSpeed)
{
    for (const int lane : {1, 2, 7, 19}) {
        // Multiplying the lane by 13 for the start and by 31 for the speed gives the two different
        // hash inputs, so a lane's starting place does not settle how fast its traffic runs.
        EXPECT_NEAR(RickshawRoadArt::TrafficPhase(lane, 0, 1, 0), RickshawRoadArt::Hash(13 * lane, 5), 1e-6)
            << lane;
        EXPECT_FLOAT_EQ(RickshawRoadArt::TrafficPhase(lane, 0, 0, 0),
                        RickshawRoadArt::TrafficPhase(lane, 0, 1, 0))
            << "a count of 0 reads as 1";
        // Speeds lie between 0.22 and 0.52 road widths per unit of phase, as the hash goes from 0
        // to 1.
        const float speed = 0.22f + 0.3f * RickshawRoadArt::Hash(31 * lane, 11);
        const float step = 0.1f;
        const float moved = RickshawRoadArt::TrafficPhase(lane, 0, 1, 2 + step) -
                            RickshawRoadArt::TrafficPhase(lane, 0, 1, 2);
        // The phase wraps at 1, so a step from 0.98 to 0.01 reads as -0.97; taking away the floor,
        // -1, gives back 0.03. This works because a step of 0.1 moves a vehicle by 0.052 at most,
        // far less than a full lap.
        const float wrapped = moved - std::floor(moved);
        EXPECT_NEAR(wrapped, speed * step, 1e-4) << lane;
        // At the slowest speed of 0.22 this span is still more than six laps, so the range is
        // checked across several wraps.
        for (float t = 0; t < 30; t += 0.7f) {
            const float phi = RickshawRoadArt::TrafficPhase(lane, 0, 1, t);
            ASSERT_GE(phi, 0.0f);
            ASSERT_LE(phi, 1.0f);
        }
    }
}

struct HueCase
{
    const char* Why;
    int Lane;
    Color Paint;
};

class RickshawRoadHue : public ::testing::TestWithParam<HueCase>
{
};

TEST_P(RickshawRoadHue, PaintsEachLaneBySixes)
{
    const HueCase& row = GetParam();
    RoadPanel p;
    // The paint follows Lane % 6, so 13 gives 1, saffron. In C++ the remainder takes the sign of
    // the dividend: -1 leaves -1, which must lead to pale and not to an index outside the paints,
    // while -6 leaves 0 and is metal.
    EXPECT_TRUE(Near(p.road->HueOf(row.Lane), row.Paint))
        << row.Why << ": " << Describe(p.road->HueOf(row.Lane));
}

INSTANTIATE_TEST_SUITE_P(Table, RickshawRoadHue,
                         ::testing::Values(HueCase{"0 metal", 0, kMetal}, HueCase{"1 saffron", 1, kSaffron},
                                           HueCase{"2 steel", 2, kSteel}, HueCase{"3 rust", 3, kRust},
                                           HueCase{"4 copper", 4, kCopper}, HueCase{"5 pale", 5, kPale},
                                           HueCase{"6 metal again", 6, kMetal},
                                           HueCase{"13 saffron", 13, kSaffron},
                                           HueCase{"a negative remainder is pale", -1, kPale},
                                           HueCase{"minus six has no remainder", -6, kMetal}),
                         TestNames::From(&HueCase::Why));

TEST(RickshawRoadKinds, TrafficDrivesOnOpenLanesOnly)
{
    struct Row
    {
        Kind LaneKind;
        bool Drives;
    };
    // All six kinds are listed, so a new kind needs a row here. False means no moving traffic:
    // doomed and wrecked lanes still hold their parked vehicle, and a crossed lane holds none.
    for (const Row row : {Row{Kind::Ahead, true}, Row{Kind::Live, true}, Row{Kind::Capped, true},
                          Row{Kind::Crossed, false}, Row{Kind::Doomed, false}, Row{Kind::Wreck, false}})
        EXPECT_EQ(RickshawRoadArt::DrawsTrafficOn(row.LaneKind), row.Drives)
            << static_cast<int>(row.LaneKind);
}

} // namespace
} // namespace Casino::Games::RickshawRun
