// The percentile dice art through the recording painter: rail positions, the rail's layers by
// its colours (zone per mode, glow, ticks, dots, edge, landing head and burst reach), the dots'
// order, the trail of a gliding edge, the die's proportions and layers and the cabinet's frame.
#include "Games/DiceRolling/DiceRailElement.h"
#include "Games/DiceRolling/PercentileDieElement.h"
#include "Games/DiceRolling/RailCabinetElement.h"

#include "Feel/Motion/MotionTokens.h"
#include "GameArt/support/ClassWords.h"
#include "GameArt/support/DrawReaders.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Casino::Games::DiceRolling {
namespace {

using Games::Testing::Near;
using Games::Testing::Rgb;
using Platform::Testing::Record;
using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;

// A 1000 x 100 rail with R = 20 (dot radius 6.8, span 986.4 from x 6.8), c = 2, a glow spread of
// 8 and a burst reach of 10. A die box of 78 x 100; a 200 x 100 cabinet of unit 10.
constexpr std::string_view kSheet = R"(
.rail { position: absolute; left: 0; top: 0; width: 1000px; height: 100px; border-width: 0;
  border-bottom-width: 2px; border-top-left-radius: 20px; color: #ff0000; background-tint-color: #00ff00;
  border-top-color: #0000ff; border-right-color: #ffff00; border-left-color: #00ffff; }
.dr-screen__rail-ink { display: none; color: rgba(255, 0, 255, 0.5); border-width: 0; border-top-width: 8px;
  border-right-width: 10px; }
.no-track .rail { border-top-color: rgba(0, 0, 255, 0); }
.no-line .rail { border-bottom-width: 0; }
.no-glow .dr-screen__rail-ink { border-top-width: 0; }
.no-marks .rail { border-left-color: rgba(0, 255, 255, 0); }
.die { position: absolute; left: 0; top: 0; width: 78px; height: 100px; border-width: 0; border-bottom-width: 2px;
  background-tint-color: #ff0000; border-left-color: #00ff00; border-top-color: #0000ff; border-right-color: #ffff00; }
.wide .die { width: 156px; }
.no-body .die { background-tint-color: rgba(255, 0, 0, 0); }
.no-edges .die { border-top-color: rgba(0, 0, 255, 0); }
.cab { position: absolute; left: 0; top: 0; width: 200px; height: 100px; border-width: 0; color: #ff0000;
  border-right-color: #00ff00; background-tint-color: #0000ff; border-top-color: #ffff00;
  border-bottom-color: #00ffff; border-top-right-radius: 10px; border-bottom-right-radius: 1px;
  border-top-left-radius: 12px; }
.narrow .cab { width: 40px; }
.no-bolts .cab { border-bottom-color: rgba(0, 255, 255, 0); }
.timing { display: none; position: absolute; }
.timing--instant { transition-duration: 50ms; }
.timing--fast { transition-duration: 100ms; }
.timing--normal { transition-duration: 200ms; }
.timing--slow { transition-duration: 400ms; }
.timing--reveal { transition-duration: 800ms; }
.timing--celebrate { transition-duration: 1000ms; }
.timing--spring { transition-duration: 300ms; }
.timing--spring-slow { transition-duration: 600ms; }
)";

// Each colour repeats one declaration of .rail in kSheet: color, background-tint-color,
// border-top-color, border-right-color and border-left-color in that order. They differ from each
// other and from the ink's magenta, because the tests tell the layers apart by colour alone.
// Change one here and in the sheet together.
const Color kMarker = Rgb(255, 0, 0);
const Color kZone = Rgb(0, 255, 0);
const Color kTrack = Rgb(0, 0, 255);
const Color kEdge = Rgb(255, 255, 0);
const Color kMarks = Rgb(0, 255, 255);
constexpr float kDotR = 6.8f;
// A fraction f of the rail lies at kDotR + kSpan * f, so a dot at either end still fits inside the
// box. With a span of 986.4 a quarter is at 6.8 + 246.6 = 253.4.
constexpr float kSpan = 1000 - 2 * kDotR;

// Anything that isn't a stroke reports its fill colour, meshes included, so callers also check the
// kind.
Color PaintOf(const DrawCommand& c)
{
    return c.Kind == DrawKind::Stroke ? c.State.StrokeColor : c.State.FillColor;
}

// The pointers lead into list.Commands, so the list must outlive the result and must not grow
// meanwhile. Passing Record(...) directly only works when the result is used up in the same
// expression, as with .size().
std::vector<const DrawCommand*> InColour(const DrawList& list, const Color& colour, DrawKind kind)
{
    std::vector<const DrawCommand*> found;
    for (const auto& c : list.Commands)
        if (c.Kind == kind && Near(PaintOf(c), colour)) found.push_back(&c);
    return found;
}

// The glow's commands: the ink's hue at any alpha.
std::vector<const DrawCommand*> Glow(const DrawList& list)
{
    // The alpha is set to 1 before comparing because the sheet gives the ink an alpha of 0.5. The
    // trail of a moving edge has the same hue and is therefore counted here too.
    std::vector<const DrawCommand*> found;
    for (const auto& c : list.Commands)
        if (c.Kind == DrawKind::Fill && Near(PaintOf(c).WithAlpha(1), Rgb(255, 0, 255))) found.push_back(&c);
    return found;
}

// The limits start inside out, so the first point replaces all four. A path without any counted
// point keeps Left greater than Right.
struct Box
{
    float Left = 1e9f, Top = 1e9f, Right = -1e9f, Bottom = -1e9f;
};
Box BoxOf(const DrawCommand& command)
{
    Box b;
    for (const auto& s : command.Path) {
        // An Arc is left out because its P0 is the centre, as CircleOf reads it, and not a point
        // on the outline. For an ArcTo only P0 counts; the curve itself isn't measured.
        if (s.Verb != PathVerb::MoveTo && s.Verb != PathVerb::LineTo && s.Verb != PathVerb::ArcTo) continue;
        b.Left = std::min(b.Left, s.P0.X);
        b.Right = std::max(b.Right, s.P0.X);
        b.Top = std::min(b.Top, s.P0.Y);
        b.Bottom = std::max(b.Bottom, s.P0.Y);
    }
    return b;
}

struct Circle
{
    Vec2 Centre;
    // A negative radius means that no circle was found. Callers test for > 0 or < 0 to split round
    // shapes from straight ones.
    float Radius = -1;
};
// The first Arc in the path decides, and later ones are ignored.
Circle CircleOf(const DrawCommand& command)
{
    for (const auto& s : command.Path)
        if (s.Verb == PathVerb::Arc) return {s.P0, s.Radius};
    return {};
}

// A panel with the test sheet and one host element. The element under test goes inside the host,
// so that a modifier class on the host reaches it through selectors such as ".no-track .rail".
class ArtWorld
{
public:
    explicit ArtWorld(std::string_view modifier = {})
    {
        panel.SetSize({1200, 1200});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSheet, "dice-rolling-art-test.css"));
        host = std::make_shared<Platform::Ui::Element>();
        Games::Testing::AddClasses(*host, modifier);
        panel.Root().Add(host);
    }
    // Settles before returning, so the element has its style and its box by the time a test
    // records it.
    template <typename T> std::shared_ptr<T> Add(std::string_view classes)
    {
        auto e = std::make_shared<T>();
        Games::Testing::AddClasses(*e, classes);
        host->Add(e);
        Settle();
        return e;
    }
    void Settle()
    {
        // The updates share one timestamp: style and layout get repeated passes while no animation
        // time goes by.
        for (int i = 0; i < 3; ++i)
            panel.Update(nowMs);
    }
    // Makes a single update however large the step is, so tests that follow a glide or a burst
    // call it in a loop of 16 ms steps.
    void Advance(int64_t ms)
    {
        nowMs += ms;
        panel.Update(nowMs);
    }
    // The tokens are attached to the host and so take their durations from the .timing rules of
    // kSheet. A test hands them to the rail with UseMotion before it starts anything that moves.
    std::shared_ptr<Client::Feel::MotionTokens> Motion()
    {
        auto motion = std::make_shared<Client::Feel::MotionTokens>(host.get());
        motion->ResolveWhenReady([] {});
        Settle();
        // 300 is the duration of .timing--spring in the sheet. This is an EXPECT because an ASSERT
        // can't be used in a function that returns a value.
        EXPECT_FLOAT_EQ(motion->SpringMs(), 300) << "the tokens resolved";
        return motion;
    }

    Platform::Ui::Panel panel;
    std::shared_ptr<Platform::Ui::Element> host;
    int64_t nowMs = 0;
};

// ---- positions

TEST(DiceRailPositions, FractionAndHundredthsAtMeetAtTheEndsAndRoundHalvesToEven)
{
    // A fraction is the hundredths divided by 10000, so 1 gives 0.0001. A negative input is held
    // to 0.
    EXPECT_FLOAT_EQ(DiceRailElement::Fraction(0), 0.0f);
    EXPECT_FLOAT_EQ(DiceRailElement::Fraction(1), 0.0001f);
    EXPECT_FLOAT_EQ(DiceRailElement::Fraction(5000), 0.5f);
    EXPECT_FLOAT_EQ(DiceRailElement::Fraction(10000), 1.0f);
    EXPECT_FLOAT_EQ(DiceRailElement::Fraction(-5), 0.0f);
    // The rows cover clamping at both ends (-0.1 and 1.5), plain rounding (0.00026 is 2.6
    // hundredths, so 3) and exact halves. Both halves are needed: rounding up would turn 312.5
    // into 313, and rounding down would turn 937.5 into 937, while half to even gives 312 and 938.
    struct Row
    {
        double Fraction;
        int32_t Hundredths;
    };
    // 1/32 and 3/32 are exact in binary: 312.5 and 937.5 hundredths.
    for (const Row& row : {Row{0.5, 5000}, Row{-0.1, 0}, Row{0, 0}, Row{1, 10000}, Row{1.5, 10000},
                           Row{1.0 / 32, 312}, Row{3.0 / 32, 938}, Row{0.00026, 3}, Row{0.9999, 9999}})
        EXPECT_EQ(DiceRailElement::HundredthsAt(row.Fraction), row.Hundredths) << row.Fraction;
    EXPECT_EQ(DiceRailElement::HeatIndex(Client::Feel::HeatTier::Low), 0);
    EXPECT_EQ(DiceRailElement::HeatIndex(Client::Feel::HeatTier::Max), 3);
    // A value outside the tiers falls back to index 0 and can't index past the end of a table.
    EXPECT_EQ(DiceRailElement::HeatIndex(static_cast<Client::Feel::HeatTier>(9)), 0);
}

// ---- the rail's layers

struct RailLayers
{
    std::size_t Glow = 0, Track = 0, Zone = 0, Ticks = 0, Edge = 0, Marker = 0, Dots = 0;
};

// Sorts a recording by colour into counts. Ticks and dots share the marks' colour, so a stroke
// counts as a dot if its path holds a circle and as a tick otherwise, while any fill in that
// colour is a dot. Edge and marker add up strokes and fills, as their parts may be either.
RailLayers LayersOf(const DrawList& list)
{
    RailLayers l;
    l.Glow = Glow(list).size();
    l.Track = InColour(list, kTrack, DrawKind::Fill).size();
    l.Zone = InColour(list, kZone, DrawKind::Fill).size();
    for (const auto* c : InColour(list, kMarks, DrawKind::Stroke))
        (CircleOf(*c).Radius > 0 ? l.Dots : l.Ticks) += 1;
    l.Dots += InColour(list, kMarks, DrawKind::Fill).size();
    l.Edge = InColour(list, kEdge, DrawKind::Stroke).size() + InColour(list, kEdge, DrawKind::Fill).size();
    l.Marker =
        InColour(list, kMarker, DrawKind::Stroke).size() + InColour(list, kMarker, DrawKind::Fill).size();
    return l;
}

// One row gives the host's modifier class, whether past rolls are set, and how many commands each
// layer must then leave in the recording.
struct RailCase
{
    const char* Why;
    const char* Modifier;
    bool WithDots;
    std::size_t Glow, Track, Zone, Ticks, Edge, Dots;
};

class DiceRailLayers : public ::testing::TestWithParam<RailCase>
{
};

// The rail is recorded with no motion, target or landing set, so the counts depend on the style
// and the past rolls alone. The zone and the edge are painted even in that state.
TEST_P(DiceRailLayers, PaintsWhatItsColoursAllow)
{
    const RailCase& row = GetParam();
    ArtWorld world(row.Modifier);
    auto rail = world.Add<DiceRailElement>("rail");
    if (row.WithDots) {
        const std::vector<RailPoint> past{{1200, true}, {8000, false}};
        rail->SetPast(past);
    }
    const RailLayers l = LayersOf(Record(*rail));
    EXPECT_EQ(l.Glow, row.Glow);
    EXPECT_EQ(l.Track, row.Track);
    EXPECT_EQ(l.Zone, row.Zone);
    EXPECT_EQ(l.Ticks, row.Ticks);
    EXPECT_EQ(l.Edge, row.Edge);
    EXPECT_EQ(l.Dots, row.Dots);
    EXPECT_EQ(l.Marker, 0U) << "no landing yet";
}

// The track colour and the line width act as switches for the whole rail, so taking either away
// also removes glow and dots. The row without glow sets no past rolls, which is why it expects 0
// dots. The row without a mark colour does set them and still expects none.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiceRailLayers,
    ::testing::Values(RailCase{"the whole rail", "", true, 4, 1, 1, 5, 2, 2},
                      RailCase{"no track colour draws nothing", "no-track", true, 0, 0, 0, 0, 0, 0},
                      RailCase{"no line width draws nothing", "no-line", true, 0, 0, 0, 0, 0, 0},
                      RailCase{"no glow spread", "no-glow", false, 0, 1, 1, 5, 2, 0},
                      RailCase{"no mark colour hides ticks and dots", "no-marks", true, 4, 1, 1, 0, 2, 0}),
    TestNames::From(&RailCase::Why));

TEST(DiceRailZone, RunsFromTheLeftEndUnderAndToTheRightEndOver)
{
    ArtWorld world;
    auto rail = world.Add<DiceRailElement>("rail");
    rail->UseMotion(world.Motion());
    rail->SetTarget(2500, true);
    // The edge glides to its target, so the zone can only be measured once it rests. The cap of
    // 100 steps, 1600 ms, makes an edge that never rests fail at the assertion below instead of
    // looping for ever.
    for (int i = 0; i < 100 && !rail->EdgeAtRest(); ++i)
        world.Advance(16);
    ASSERT_TRUE(rail->EdgeAtRest());
    // 6.8 + 986.4 * 0.25 = 253.4. The zone ends at this point on one side but runs to the very end
    // of the box on the other, to 0 or 1000, without the dot radius as a margin.
    const float edge = kDotR + kSpan * 0.25f;
    // The commands are looked at through pointers: each recording is kept while they are.
    const DrawList underList = Record(*rail);
    auto under = InColour(underList, kZone, DrawKind::Fill);
    ASSERT_EQ(under.size(), 1U);
    EXPECT_NEAR(BoxOf(*under[0]).Left, 0, 0.01);
    EXPECT_NEAR(BoxOf(*under[0]).Right, edge, 0.01);
    // Only the mode changes and the target stays, so the edge doesn't move and the zone can be
    // recorded at once on its other side.
    rail->SetTarget(2500, false);
    const DrawList overList = Record(*rail);
    auto over = InColour(overList, kZone, DrawKind::Fill);
    ASSERT_EQ(over.size(), 1U);
    EXPECT_NEAR(BoxOf(*over[0]).Left, edge, 0.01);
    EXPECT_NEAR(BoxOf(*over[0]).Right, 1000, 0.01);
    // The track band lies from 36 to 84 percent of the height.
    const DrawList trackList = Record(*rail);
    auto track = InColour(trackList, kTrack, DrawKind::Fill);
    ASSERT_EQ(track.size(), 1U);
    // On a height of 100 the percentages are also pixels. The landing test builds on these
    // numbers: the track's top is 36 and its middle (36 + 84) / 2 = 60.
    EXPECT_NEAR(BoxOf(*track[0]).Top, 36, 0.01);
    EXPECT_NEAR(BoxOf(*track[0]).Bottom, 84, 0.01);
}

// The list passed to SetPast has the newest roll first, but the dots are painted from its end. The
// first command is therefore the oldest roll, and the newest is painted last, over any dot it
// overlaps.
TEST(DiceRailDots, RunFromTheOldestAtTheTopToTheNewestAtTheFootAndOneSitsInTheMiddle)
{
    ArtWorld world;
    auto rail = world.Add<DiceRailElement>("rail");
    std::vector<RailPoint> past;
    // The positions run from 1000 for the newest to 2100 for the oldest. All of them differ, so
    // the x of a dot shows which roll it stands for: 0.1 of the span or 0.21.
    for (int i = 0; i < 12; ++i)
        past.push_back({1000 + 100 * i, i % 2 == 0});
    rail->SetPast(past);
    std::vector<Circle> dots;
    // The circles are copied out, so nothing refers to the recording after the loop. The radius
    // check drops the ticks, which have the same colour.
    for (const auto& c : Record(*rail).Commands)
        if (Near(PaintOf(c), kMarks) && CircleOf(c).Radius > 0) dots.push_back(CircleOf(c));
    ASSERT_EQ(dots.size(), 12U);
    // Band from y0 + dotR to 0.3 H - dotR: 6.8 to 23.2.
    EXPECT_NEAR(dots.front().Centre.Y, 6.8, 0.01) << "the oldest first, at the top";
    EXPECT_NEAR(dots.front().Centre.X, kDotR + kSpan * 0.21f, 0.01);
    EXPECT_NEAR(dots.back().Centre.Y, 23.2, 0.01) << "the newest lowest";
    EXPECT_NEAR(dots.back().Centre.X, kDotR + kSpan * 0.1f, 0.01);
    EXPECT_NEAR(dots.back().Radius, 0.7f * kDotR, 0.01);

    // A single roll has no distance between oldest and newest to spread over, so its dot takes the
    // middle of the band: (6.8 + 23.2) / 2 = 15.
    const std::vector<RailPoint> one{{5000, false}};
    rail->SetPast(one);
    std::vector<Circle> single;
    for (const auto& c : Record(*rail).Commands)
        if (Near(PaintOf(c), kMarks) && CircleOf(c).Radius > 0) single.push_back(CircleOf(c));
    ASSERT_EQ(single.size(), 1U);
    EXPECT_NEAR(single[0].Centre.Y, 15, 0.01);
}

// ---- the landing

struct LandingCase
{
    const char* Why;
    bool Won;
    Client::Feel::HeatTier Heat;
    // The burst's reach as a multiple of the ink's.
    float Reach;
    // Tells the two heads apart: true expects the filled diamond of a win and no ring, false
    // expects the ring of a loss and no diamond.
    bool Diamond;
};

class DiceRailLanding : public ::testing::TestWithParam<LandingCase>
{
};

TEST_P(DiceRailLanding, MarksTheRollWithItsHeadAndBurstsAtTheTiersReach)
{
    const LandingCase& row = GetParam();
    ArtWorld world;
    auto rail = world.Add<DiceRailElement>("rail");
    rail->UseMotion(world.Motion());
    // With no seek before it the landing puts the marker in place without a glide. A single step
    // of 16 ms is then enough to find the needle at its final x, with the burst begun but not
    // over.
    rail->Land(4000, row.Won, row.Heat);
    world.Advance(16);
    EXPECT_TRUE(rail->HasLanding());
    EXPECT_EQ(rail->Landed(), 4000);
    // The two outcome classes exclude each other, so both are checked in each case.
    EXPECT_TRUE(rail->HasClass(row.Won ? "is-won" : "is-lost"));
    EXPECT_FALSE(rail->HasClass(row.Won ? "is-lost" : "is-won"));
    const DrawList list = Record(*rail);
    // 6.8 + 986.4 * 0.4 = 401.36.
    const float x = kDotR + kSpan * 0.4f;
    // The needle: the marker colour from above the track to below it.
    bool needle = false, diamond = false, ring = false;
    float outer = 0;
    for (const auto& c : list.Commands) {
        // The alpha is set aside, so marker parts painted at a lower alpha are examined as well.
        if (!Near(PaintOf(c).WithAlpha(1), kMarker)) continue;
        const Circle circle = CircleOf(c);
        const Box b = BoxOf(c);
        // A stroke without a circle that stands at the landing's x and starts above the track's
        // top at 36.
        if (c.Kind == DrawKind::Stroke && circle.Radius < 0 && std::abs(b.Left - x) < 0.01f && b.Top < 36)
            needle = true;
        // The diamond is a fill of five path steps with its tip at 36 - 2.8 * 6.8 = 16.96. The
        // position sets it apart from other fills in the marker's colour.
        if (c.Kind == DrawKind::Fill && circle.Radius < 0 && c.Path.size() == 5 &&
            std::abs(b.Top - (36 - 2.8f * kDotR)) < 0.01f)
            diamond = true;
        // The ring of a loss is centred above the track, at 36 - 1.8 * 6.8 = 23.76.
        if (c.Kind == DrawKind::Stroke && circle.Radius > 0 &&
            std::abs(circle.Centre.Y - (36 - 1.8f * kDotR)) < 0.01f)
            ring = true;
        // The burst's rings are centred on the track's middle at 60, so the ring at the head isn't
        // mistaken for one of them. Only the widest is kept.
        if (c.Kind == DrawKind::Stroke && circle.Radius > 0 && std::abs(circle.Centre.Y - 60) < 0.01f)
            outer = std::max(outer, circle.Radius);
    }
    EXPECT_TRUE(needle);
    EXPECT_EQ(diamond, row.Diamond);
    EXPECT_EQ(ring, !row.Diamond);
    // Reach is held to the room around the track's middle less a dot: 40 - 6.8 = 33.2.
    const float a = std::min(10 * row.Reach, 33.2f);
    const float u = rail->BurstProgress();
    EXPECT_GT(u, 0);
    // Each ring starts a sixth further on: the third is the widest.
    EXPECT_NEAR(outer, kDotR + a * std::clamp(2.0f / 6 + u, 0.0f, 1.0f), 0.05);
}

// The loss is given the Max tier on purpose for its reach of 1.0: the heat widens the burst of a
// win only.
INSTANTIATE_TEST_SUITE_P(Cases, DiceRailLanding,
                         ::testing::Values(LandingCase{"a loss bursts at the low reach", false,
                                                       Client::Feel::HeatTier::Max, 1.0f, false},
                                           LandingCase{"a mid win", true, Client::Feel::HeatTier::Mid, 1.7f,
                                                       true},
                                           LandingCase{"a max win is held by the rails height", true,
                                                       Client::Feel::HeatTier::Max, 3.6f, true}),
                         TestNames::From(&LandingCase::Why));

TEST(DiceRailMotion, TheBurstEndsAndItsTimerRestsAndClearingForgetsTheLanding)
{
    ArtWorld world;
    auto rail = world.Add<DiceRailElement>("rail");
    rail->UseMotion(world.Motion());
    rail->Seek(1737);
    EXPECT_TRUE(rail->Sliding());
    EXPECT_FLOAT_EQ(rail->SlideValue(), 0.1737f) << "the first seek snaps";
    rail->Land(9000, true, Client::Feel::HeatTier::High);
    // 120 steps of 16 ms are 1920 ms, longer than the longest duration in the sheet (1000 ms), so
    // slide and burst have both ended.
    for (int i = 0; i < 120; ++i)
        world.Advance(16);
    EXPECT_FLOAT_EQ(rail->BurstProgress(), 1.0f);
    EXPECT_NEAR(rail->SlideValue(), 0.9f, 0.001) << "the needle glides to the landing";
    EXPECT_FALSE(rail->Animating()) << "every timer rests";
    // Clearing also drops the marker's last position. If it stayed at 0.9, the next landing would
    // glide from there and the check at the end, made without advancing the clock, would not read
    // 0.2.
    rail->ClearLanding();
    EXPECT_FALSE(rail->HasLanding());
    EXPECT_FALSE(rail->HasClass("is-won"));
    EXPECT_EQ(InColour(Record(*rail), kMarker, DrawKind::Stroke).size(), 0U);
    // A landing with no seek before it places the marker at once.
    rail->Land(2000, false, Client::Feel::HeatTier::Low);
    EXPECT_FLOAT_EQ(rail->SlideValue(), 0.2f);
}

TEST(DiceRailMotion, AGlidingEdgeLeavesATrailBehindItUntilItRests)
{
    ArtWorld world;
    auto rail = world.Add<DiceRailElement>("rail");
    rail->UseMotion(world.Motion());
    // Unlike the first seek, the first target doesn't snap: after one step the edge is still on
    // its way.
    rail->SetTarget(8000, true);
    world.Advance(16);
    ASSERT_FALSE(rail->EdgeAtRest());
    // Six trail bars on top of the four glow bands, lying left of the edge as it moves right.
    const DrawList moving = Record(*rail);
    const auto glow = Glow(moving);
    // Trail bars are painted in the glow's hue and after its bands, so they raise the glow count
    // from 4 to 10 and glow.back() is a trail bar.
    ASSERT_EQ(glow.size(), 4U + 6U);
    const float e = kDotR + kSpan * rail->EdgeValue();
    EXPECT_LT(BoxOf(*glow.back()).Right, e) << "the last bar trails behind";
    for (int i = 0; i < 100; ++i)
        world.Advance(16);
    EXPECT_TRUE(rail->EdgeAtRest());
    // The trail exists only while the edge moves. At rest just the four bands remain.
    EXPECT_EQ(Glow(Record(*rail)).size(), 4U);
    EXPECT_FALSE(rail->Animating());
}

TEST(DiceRailRoundedBar, HoldsItsRadiusToHalfTheSmallerSideAndSkipsAnEmptyBar)
{
    Platform::Ui::DrawList list;
    Platform::Ui::Painter2D painter(list);
    // The arguments after the painter are x, y, width, height and radius. A width of 0 or a
    // negative height must add no command at all.
    DiceRailElement::RoundedBar(painter, 0, 0, 0, 10, 4);
    DiceRailElement::RoundedBar(painter, 0, 0, 10, -1, 4);
    EXPECT_TRUE(list.Commands.empty());
    // A radius of 0 gives square corners: the bar is painted, but its path has no ArcTo.
    DiceRailElement::RoundedBar(painter, 0, 0, 10, 4, 0);
    ASSERT_EQ(list.Commands.size(), 1U);
    EXPECT_EQ(std::count_if(list.Commands[0].Path.begin(), list.Commands[0].Path.end(),
                            [](const auto& s) { return s.Verb == PathVerb::ArcTo; }),
              0);
    // A radius of 50 on a bar of 10 x 4 is cut to half the smaller side, 4 / 2 = 2. Commands pile
    // up in the same list, so this bar is at index 1.
    DiceRailElement::RoundedBar(painter, 0, 0, 10, 4, 50);
    ASSERT_EQ(list.Commands.size(), 2U);
    int arcs = 0;
    for (const auto& s : list.Commands[1].Path)
        if (s.Verb == PathVerb::ArcTo) {
            ++arcs;
            EXPECT_FLOAT_EQ(s.Radius, 2.0f);
        }
    EXPECT_EQ(arcs, 4);
}

// ---- the die

TEST(PercentileDie, ShowsADigitOrBlankAndFitsToItsProportions)
{
    ArtWorld world;
    auto die = world.Add<PercentileDieElement>("die");
    die->Show(7);
    EXPECT_EQ(die->Value(), 7);
    EXPECT_EQ(die->Digit().Text(), "7");
    // 10 isn't a single digit, so the die goes blank: its value becomes -1 and its text empty.
    die->Show(10);
    EXPECT_EQ(die->Value(), -1);
    EXPECT_EQ(die->Digit().Text(), "");
    // A fit to height 0 comes first to show that it doesn't spoil the next one. The width follows
    // the height at 0.78, so a height of 100 gives 78.
    die->Fit(0);
    die->Fit(100);
    world.Settle();
    EXPECT_NEAR(die->Resolved().Height(), 100, 0.01);
    EXPECT_NEAR(die->Resolved().Width(), 78, 0.01);
}

struct DieCase
{
    const char* Why;
    const char* Modifier;
    std::size_t Body, Shoulders, Edges, Outline;
    // How far the die is shifted to stay centred. In a box of 156 it keeps its own width of 78,
    // which leaves (156 - 78) / 2 = 39 on the left.
    float Left;
};

class PercentileDieLayers : public ::testing::TestWithParam<DieCase>
{
};

TEST_P(PercentileDieLayers, PaintsBodyShouldersEdgesAndOutlineCentred)
{
    const DieCase& row = GetParam();
    ArtWorld world(row.Modifier);
    auto die = world.Add<PercentileDieElement>("die");
    const DrawList list = Record(*die);
    const auto body = InColour(list, Rgb(255, 0, 0), DrawKind::Fill);
    EXPECT_EQ(body.size(), row.Body);
    EXPECT_EQ(InColour(list, Rgb(0, 255, 0), DrawKind::Fill).size(), row.Shoulders);
    EXPECT_EQ(InColour(list, Rgb(0, 0, 255), DrawKind::Stroke).size(), row.Edges);
    EXPECT_EQ(InColour(list, Rgb(255, 255, 0), DrawKind::Stroke).size(), row.Outline);
    // Without a body colour there is no body[0] to measure. The expected sides are 3.12 and 74.88,
    // or 42.12 and 113.88 in the wide box.
    if (!body.empty()) {
        // The body's widest points sit at 0.04 and 0.96 of a 78-wide box.
        EXPECT_NEAR(BoxOf(*body[0]).Left, row.Left + 0.04f * 78, 0.01);
        EXPECT_NEAR(BoxOf(*body[0]).Right, row.Left + 0.96f * 78, 0.01);
    }
}

// The body colour is the switch for the whole die, whereas a transparent edge colour removes just
// the six edges.
INSTANTIATE_TEST_SUITE_P(Cases, PercentileDieLayers,
                         ::testing::Values(DieCase{"the whole die", "", 1, 2, 6, 1, 0},
                                           DieCase{"twice as wide is centred at its own width", "wide", 1, 2,
                                                   6, 1, 39},
                                           DieCase{"no body colour draws nothing", "no-body", 0, 0, 0, 0, 0},
                                           DieCase{"no edge colour", "no-edges", 1, 2, 0, 1, 0}),
                         TestNames::From(&DieCase::Why));

// ---- the cabinet

struct CabinetCase
{
    const char* Why;
    const char* Modifier;
    // Body is 0 or 1 for absent or present. The other numbers are exact command counts.
    std::size_t Body, Rims, Rails, Bolts, Crowns, Slots;
};

class RailCabinetLayers : public ::testing::TestWithParam<CabinetCase>
{
};

TEST_P(RailCabinetLayers, PaintsBodyRimsRailsAndBoltsWhenThereIsRoom)
{
    const CabinetCase& row = GetParam();
    ArtWorld world(row.Modifier);
    auto cabinet = world.Add<RailCabinetElement>("cab");
    const DrawList list = Record(*cabinet);
    std::size_t rims = 0, rails = 0, crowns = 0;
    // The rims share one hue and differ in alpha, so each alpha of RimAlpha is looked up by itself
    // and the results are added.
    for (const float alpha : RailCabinetElement::RimAlpha)
        rims += InColour(list, Rgb(0, 255, 0, alpha), DrawKind::Stroke).size();
    // Crowns and one kind of rail are strokes of the same blue. A circle in the path marks a
    // crown, anything else is a rail.
    for (const auto* c : InColour(list, Rgb(0, 0, 255), DrawKind::Stroke))
        (CircleOf(*c).Radius > 0 ? crowns : rails) += 1;
    for (const auto* c : InColour(list, Rgb(0, 0, 255), DrawKind::Stroke)) {
        if (CircleOf(*c).Radius > 0) {
            EXPECT_NEAR(CircleOf(*c).Radius, 3.4f, 0.01) << "bolts are 0.34 units";
        }
    }
    // The frame's rails come in two colours, so the yellow strokes are added to the blue ones
    // found above.
    rails += InColour(list, Rgb(255, 255, 0), DrawKind::Stroke).size();
    std::size_t body = 0;
    // The body is a mesh and has its colour in the vertices instead of the fill. MeshIndex is
    // looked up only after the kind has matched, since && stops early for other commands.
    for (const auto& c : list.Commands)
        body +=
            c.Kind == DrawKind::Mesh && Near(list.Meshes.at(c.MeshIndex).Vertices.at(0).Tint, Rgb(255, 0, 0))
                ? 1
                : 0;
    // Only the presence of a body mesh matters, not how many meshes it is made of.
    EXPECT_EQ(body > 0 ? 1U : 0U, row.Body);
    EXPECT_EQ(rims, row.Rims);
    EXPECT_EQ(rails, row.Rails);
    EXPECT_EQ(InColour(list, Rgb(0, 255, 255), DrawKind::Fill).size(), row.Bolts);
    EXPECT_EQ(crowns, row.Crowns);
    // Slots use the bolt ink at an alpha of 0.55.
    EXPECT_EQ(InColour(list, Rgb(0, 255, 255, 0.55f), DrawKind::Stroke).size(), row.Slots);
}

// Without bolt ink the crowns go as well, although they are painted in the rails' blue: they
// belong to the bolts.
INSTANTIATE_TEST_SUITE_P(
    Cases, RailCabinetLayers,
    ::testing::Values(CabinetCase{"the whole cabinet", "", 1, 3, 2, 4, 4, 4},
                      CabinetCase{"narrower than four units draws nothing", "narrow", 0, 0, 0, 0, 0, 0},
                      CabinetCase{"no bolt ink keeps the frame", "no-bolts", 1, 3, 2, 0, 0, 0}),
    TestNames::From(&CabinetCase::Why));

TEST(RailCabinet, InsertsAtAHeldIndexAndInsetsWithoutGoingNegative)
{
    EXPECT_EQ(RailCabinetElement::In(nullptr, 0), nullptr);
    auto host = std::make_shared<Platform::Ui::Element>();
    host->Add(std::make_shared<Platform::Ui::Element>());
    // The host has one child, so index 9 is held to 1 and the cabinet goes in at the end.
    auto cabinet = RailCabinetElement::In(host.get(), 9);
    ASSERT_EQ(host->ChildCount(), 2U);
    EXPECT_EQ(host->ChildAt(1), cabinet.get());
    // An inset of 3 takes 6 off each dimension: the width becomes 10 - 6 = 4, and the height of 4
    // - 6 = -2 is held to 0.
    const Platform::Ui::Rect r = RailCabinetElement::Inset({0, 0, 10, 4}, 3);
    EXPECT_FLOAT_EQ(r.X, 3);
    EXPECT_FLOAT_EQ(r.Width, 4);
    EXPECT_FLOAT_EQ(r.Height, 0);
}

} // namespace
} // namespace Casino::Games::DiceRolling
