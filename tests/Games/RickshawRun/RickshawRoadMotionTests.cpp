// How the road moves on the manual clock: the timer runs only while something can move, the
// camera glides on its spring and reports each step, the rickshaw hops between lanes, the wreck
// and the sweep play over their times, and reduced motion jumps to every end state.

#include "RickshawRoadTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Casino::Games::RickshawRun {
namespace {

using namespace RoadTest;

constexpr float kSpringMs = 300;
constexpr float kWreckMs = 330; // ten ticks
constexpr float kSweepMs = 660; // twenty ticks

// The rickshaw's width: 0.3 of the road at its fixed depth, 0.02^(1/7).
float RickWidth(const RickshawRoadArt& road)
{
    return 2 * road.HalfAt(std::pow(0.02f, 1.0f / 7)) * 0.3f;
}

// The rickshaw's body: the octagon 0.84 of its width that is not its glass.
const DrawCommand* BodyIn(const DrawList& list, float width)
{
    for (const auto& c : list.Commands)
        if (c.Kind == DrawKind::Fill && PathPoints(c).size() == 8 && !SameRgb(c.State.FillColor, kGlass) &&
            std::abs(Bounds(c).Width - 0.84f * width) < 0.05f)
            return &c;
    return nullptr;
}

Rect RickshawBody(RickshawRoadArt& road)
{
    const auto list = RecordScene(road);
    const DrawCommand* body = BodyIn(list, RickWidth(road));
    return body != nullptr ? Bounds(*body) : Rect{};
}

Color RickshawBodyColour(RickshawRoadArt& road)
{
    const auto list = RecordScene(road);
    const DrawCommand* body = BodyIn(list, RickWidth(road));
    return body != nullptr ? body->State.FillColor : Color::Clear();
}

TEST(RickshawRoadTimer, RunsFromAttachmentSoTrafficMoves)
{
    RoadPanel p;
    EXPECT_TRUE(p.TimerRunning());
    const float before = p.road->Phase();
    p.Ticks(4);
    EXPECT_NEAR(p.road->Phase() - before, 4 * RickshawRoadArt::TickSeconds, 1e-5);
}

TEST(RickshawRoadTimer, StopsWhileDetachedAndRunsAgainWhenBack)
{
    RoadPanel p;
    auto road = p.road;
    p.panel.Root().Remove(*road);
    EXPECT_FALSE(p.TimerRunning());
    const float still = road->Phase();
    p.Ticks(3);
    EXPECT_FLOAT_EQ(road->Phase(), still);
    p.panel.Root().Add(road);
    p.Ticks(3);
    EXPECT_TRUE(p.TimerRunning());
    EXPECT_GT(road->Phase(), still);
}

TEST(RickshawRoadTimer, AFinishedWreckFreezesTheSceneUntilReset)
{
    RoadPanel p;
    p.road->SetDurations(kSpringMs, kWreckMs, kSweepMs);
    p.road->MoveTo(0, true);
    p.road->MoveTo(3, false);
    p.road->Wreck(3);
    p.Ticks(10);
    EXPECT_FLOAT_EQ(p.road->WreckProgress(), 1.0f);
    // The camera may still be settling; once it rests the timer stops.
    p.Ticks(40);
    EXPECT_FALSE(p.TimerRunning()) << "nothing moves after the wreck";
    const float frozen = p.road->Phase();
    p.Ticks(5);
    EXPECT_FLOAT_EQ(p.road->Phase(), frozen);
    p.road->Reset();
    EXPECT_TRUE(p.TimerRunning()) << "the next run's road has traffic again";
    p.Ticks(2);
    EXPECT_GT(p.road->Phase(), frozen);
}

TEST(RickshawRoadTimer, KeepsRunningAfterASweepAndStrainingStartsIt)
{
    RoadPanel p;
    p.road->SetDurations(kSpringMs, kWreckMs, kSweepMs);
    p.road->MoveTo(0, true);
    p.road->Celebrate();
    p.Ticks(25);
    EXPECT_FLOAT_EQ(p.road->SweepProgress(), 1.0f);
    EXPECT_TRUE(p.TimerRunning()) << "traffic keeps moving after a win";

    p.road->Wreck(1);
    EXPECT_FLOAT_EQ(p.road->SweepProgress(), -1.0f) << "a wreck ends the sweep";
    p.Ticks(15);
    ASSERT_FALSE(p.TimerRunning());
    p.road->SetStraining(true);
    EXPECT_TRUE(p.TimerRunning());
}

TEST(RickshawRoadCamera, GlidesOnItsSpringAndReportsEachStep)
{
    RoadPanel p;
    p.road->SetDurations(kSpringMs, kWreckMs, kSweepMs);
    int moves = 0;
    p.road->CameraMoved = [&] { ++moves; };
    p.road->MoveTo(0, false); // the first move makes the spring at rest on lane 0
    EXPECT_EQ(moves, 1);
    p.road->MoveTo(4, false);
    EXPECT_EQ(moves, 2);
    EXPECT_FLOAT_EQ(p.road->Anchor(), 0.0f) << "not there at once";
    std::vector<float> anchors;
    for (int i = 0; i < 30; ++i) {
        p.Ticks(1);
        anchors.push_back(p.road->Anchor());
    }
    for (std::size_t i = 1; i < anchors.size(); ++i)
        EXPECT_GE(anchors[i] + 1e-4f, anchors[i - 1]) << "a critically damped glide never swings back";
    EXPECT_NEAR(anchors.back(), 4.0f, 1e-3);
    const int reported = moves;
    EXPECT_GE(reported, 2 + 5) << "each step of the glide was reported";
    p.Ticks(5);
    EXPECT_EQ(moves, reported) << "a resting camera reports nothing";
}

TEST(RickshawRoadCamera, TheGlidesTailMovesTheSceneOnlyInStepsItCanShowAndLandsExactly)
{
    RoadPanel p;
    p.road->SetDurations(kSpringMs, kWreckMs, kSweepMs);
    p.road->MoveTo(0, false);
    std::vector<float> shown;
    p.road->CameraMoved = [&] { shown.push_back(p.road->Anchor()); };
    p.road->MoveTo(1, false);
    shown.clear(); // the glide's own steps from here
    p.Ticks(90);
    ASSERT_GE(shown.size(), 3U);
    EXPECT_EQ(shown.back(), 1.0f) << "at rest the camera stands on the lane";
    for (std::size_t i = 1; i + 1 < shown.size(); ++i)
        EXPECT_GE(shown[i] - shown[i - 1], RickshawRoadArt::CameraStepLanes - 1e-6f)
            << "step " << i << " redrew the scene for a move no one can see";
}

struct SnapCase
{
    const char* Why;
    bool Snap;
    bool Reduced;
    bool Durations;
};

class RickshawRoadSnap : public ::testing::TestWithParam<SnapCase>
{
};

TEST_P(RickshawRoadSnap, JumpsStraightToTheLane)
{
    const SnapCase& row = GetParam();
    RoadPanel p;
    if (row.Durations) p.road->SetDurations(kSpringMs, kWreckMs, kSweepMs);
    if (row.Reduced) p.road->SetReducedMotion(true);
    p.road->MoveTo(0, true);
    p.road->MoveTo(6, row.Snap);
    EXPECT_FLOAT_EQ(p.road->Anchor(), 6.0f) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(Table, RickshawRoadSnap,
                         ::testing::Values(SnapCase{"asked to snap", true, false, true},
                                           SnapCase{"under reduced motion", false, true, true},
                                           SnapCase{"before any spring time is known", false, false, false}),
                         TestNames::From(&SnapCase::Why));

// The rickshaw is drawn where it stands on its lane; its layer carries it through the hop in whole
// pixels, so the glide moves what it drew rather than drawing it again each tick.
TEST(RickshawRoadCamera, TheRickshawHopsBetweenLanesAndLandsAtTheSameDepth)
{
    RoadPanel p;
    p.road->SetDurations(kSpringMs, kWreckMs, kSweepMs);
    p.road->MoveTo(0, true);
    p.Settle();
    const Rect atRest = RickshawBody(*p.road);
    ASSERT_GT(atRest.Width, 0.0f);
    EXPECT_NEAR(atRest.Width, 0.84f * RickWidth(*p.road), 0.01f) << "0.84 of the rickshaw's width";
    EXPECT_NEAR(atRest.Center().X, kW / 2, 0.01f);
    // The rickshaw's layer is the one holding its glow, shadow and body.
    const auto& children = p.road->Children();
    const auto holder = std::find_if(children.begin(), children.end(),
                                     [](const auto& child) { return child->ChildCount() == 3; });
    ASSERT_NE(holder, children.end());
    const auto& shadow = (*holder)->Children()[1];
    const auto lift = [&] { return (*holder)->LocalTransform().F; };
    const float rest = lift();
    const auto shadowAlpha = [&] { return shadow->Resolved().Opacity() * 0.8f; };
    EXPECT_NEAR(shadowAlpha(), 0.6f, 0.001f) << "the shadow at rest";

    p.road->MoveTo(1, false);
    float highest = atRest.Y;
    float darkest = 0;
    for (int i = 0; i < 12; ++i) {
        p.Ticks(1);
        const float y = lift();
        EXPECT_EQ(y, std::round(y)) << "tick " << i << ": on whole pixels";
        EXPECT_TRUE(SameRect(RickshawBody(*p.road), atRest, 0.01f)) << "tick " << i << ": the drawing stays";
        highest = std::min(highest, atRest.Y + y - rest);
        darkest = std::max(darkest, shadowAlpha());
    }
    // The hop's peak is 0.42 of the lane's height: lane 0's band is 391 x (0.572 - 0.433) tall.
    EXPECT_LT(highest, atRest.Y - 5) << "it leaves the road mid-hop";
    EXPECT_GT(darkest, 0.7f) << "its shadow darkens towards 0.8 at the peak";
    p.Ticks(30);
    EXPECT_EQ(lift(), rest) << "the camera carries it: it lands where it stood";
    EXPECT_NEAR(shadowAlpha(), 0.6f, 0.001f);
}

TEST(RickshawRoadWreck, ShakesTheRickshawAndTurnsItToTheHazard)
{
    RoadPanel p;
    p.road->SetDurations(kSpringMs, kWreckMs, kSweepMs);
    p.road->MoveTo(2, true);
    p.road->Wreck(2);
    EXPECT_FLOAT_EQ(p.road->WreckProgress(), 0.0f);
    bool shook = false;
    for (int i = 0; i < 10; ++i) {
        p.Ticks(1);
        const float w = p.road->WreckProgress();
        const float shift = std::sin(34 * w) * RickWidth(*p.road) * (1 - w) * 0.22f;
        EXPECT_NEAR(RickshawBody(*p.road).Center().X, kW / 2 + shift, 0.02f) << "at " << w;
        shook = shook || std::abs(shift) > 1;
        const Color body = RickshawBodyColour(*p.road);
        EXPECT_TRUE(Near(body, Color::Lerp(kRick, kHazard, std::min(1.4f * w, 1.0f)), 0.004f))
            << "at " << w << ": " << Describe(body);
    }
    EXPECT_TRUE(shook);
    EXPECT_FLOAT_EQ(p.road->WreckProgress(), 1.0f) << "over the wreck time";
    EXPECT_TRUE(Near(RickshawBodyColour(*p.road), kHazard)) << "it stays wrecked";
}

TEST(RickshawRoadStrain, PuffsExhaustAndLengthensTheBeamWhileStraining)
{
    RoadPanel p;
    p.road->MoveTo(0, true);
    const auto exhaust = [&] {
        // The puff is the one shadow-coloured ellipse left of the rickshaw.
        // Its alpha, (1 - q) x 0.34, is below every other shadow's.
        const float left = kW / 2 - 0.5f * RickWidth(*p.road);
        int puffs = 0;
        const auto list = RecordScene(*p.road);
        for (const auto* fill : FillsOf(list, kShadow, 20))
            puffs += Bounds(*fill).Center().X < left && fill->State.FillColor.A <= 0.341f ? 1 : 0;
        return puffs;
    };
    const auto beamAlpha = [&] {
        const auto list = RecordScene(*p.road);
        for (const auto* fill : FillsOf(list, kLamp, 3))
            if (std::abs(Bounds(*fill).Center().X - kW / 2) < 0.5f) return fill->State.FillColor.A;
        return -1.0f;
    };
    EXPECT_EQ(exhaust(), 0);
    EXPECT_NEAR(beamAlpha(), 0.09f, 1e-4);
    p.road->SetStraining(true);
    EXPECT_TRUE(p.road->Straining());
    EXPECT_EQ(exhaust(), 1);
    EXPECT_NEAR(beamAlpha(), 0.17f, 1e-4);
    p.road->SetStraining(false);
    EXPECT_EQ(exhaust(), 0);
}

TEST(RickshawRoadEffects, BeforeAnyTimesAreKnownTheyJumpToTheirEnd)
{
    RoadPanel p;
    p.road->Wreck(3);
    EXPECT_FLOAT_EQ(p.road->WreckProgress(), 1.0f);
    p.road->Celebrate();
    EXPECT_FLOAT_EQ(p.road->SweepProgress(), 1.0f);
}

TEST(RickshawRoadEffects, TheSweepRunsOverItsTimeAndStays)
{
    RoadPanel p;
    p.road->SetDurations(kSpringMs, kWreckMs, kSweepMs);
    p.road->Celebrate();
    p.Ticks(10);
    EXPECT_NEAR(p.road->SweepProgress(), 0.5f, 1e-4);
    p.Ticks(15);
    EXPECT_FLOAT_EQ(p.road->SweepProgress(), 1.0f) << "capped at its end";
}

TEST(RickshawRoadEffects, ResetClearsEverythingAndParksAtTheKerb)
{
    RoadPanel p;
    p.road->SetDurations(kSpringMs, kWreckMs, kSweepMs);
    p.road->MoveTo(5, true);
    p.road->SetStraining(true);
    p.road->Wreck(5);
    p.road->Celebrate();
    int moves = 0;
    p.road->CameraMoved = [&] { ++moves; };
    p.road->Reset();
    EXPECT_EQ(p.road->WreckLane(), -1);
    EXPECT_FLOAT_EQ(p.road->WreckProgress(), -1.0f);
    EXPECT_FLOAT_EQ(p.road->SweepProgress(), -1.0f);
    EXPECT_FALSE(p.road->Straining());
    EXPECT_FLOAT_EQ(p.road->Anchor(), 0.0f) << "snapped, not gliding";
    EXPECT_EQ(moves, 1);
}

TEST(RickshawRoadReducedMotion, JumpsEverythingInProgressToItsEnd)
{
    RoadPanel p;
    p.road->SetDurations(kSpringMs, kWreckMs, kSweepMs);
    p.road->MoveTo(0, true);
    p.road->MoveTo(5, false);
    p.road->Celebrate();
    p.road->Wreck(4);
    p.road->Celebrate();
    p.Ticks(2);
    ASSERT_LT(p.road->WreckProgress(), 1.0f);
    ASSERT_LT(p.road->SweepProgress(), 1.0f);
    ASSERT_LT(p.road->Anchor(), 5.0f);
    int moves = 0;
    p.road->CameraMoved = [&] { ++moves; };
    p.road->SetReducedMotion(true);
    EXPECT_TRUE(p.road->ReducedMotion());
    EXPECT_FLOAT_EQ(p.road->WreckProgress(), 1.0f);
    EXPECT_FLOAT_EQ(p.road->SweepProgress(), 1.0f);
    EXPECT_FLOAT_EQ(p.road->Anchor(), 5.0f);
    EXPECT_EQ(moves, 1) << "the markers follow the jump";
    EXPECT_FALSE(p.TimerRunning());
    const float still = p.road->Phase();
    p.Ticks(5);
    EXPECT_FLOAT_EQ(p.road->Phase(), still) << "traffic stands still";
    p.road->SetStraining(true);
    p.road->Resume();
    EXPECT_FALSE(p.TimerRunning()) << "nothing starts the timer under reduced motion";
    p.road->SetReducedMotion(false);
    EXPECT_TRUE(p.TimerRunning());
}

TEST(RickshawRoadReducedMotion, TheSameValueChangesNothing)
{
    RoadPanel p;
    ClearSceneDirty(*p.road);
    p.road->SetReducedMotion(false);
    EXPECT_FALSE(SceneDirty(*p.road));
    p.road->SetStraining(false);
    EXPECT_FALSE(SceneDirty(*p.road));
}

// The scene paints in layers so that the common tick, traffic alone, draws little again.
TEST(RickshawRoadTimer, ATickRepaintsOnlyTheLayersItMoved)
{
    const auto dirtyLayers = [](const RickshawRoadArt& road) {
        int dirty = 0;
        for (const auto& child : road.Children())
            dirty += child->IsRepaintDirty() ? 1 : 0;
        return dirty;
    };
    enum class Scene
    {
        Still,
        Strain,
        Sweep,
        Wreck
    };
    struct Row
    {
        const char* Why;
        Scene Mood;
        bool Move;
        int Dirty;
    };
    for (const Row row : {Row{"traffic alone", Scene::Still, false, 1},
                          Row{"traffic and the straining rickshaw", Scene::Strain, false, 2},
                          // The rickshaw and the sign keep what they drew while the sweep runs.
                          Row{"traffic and the sweep", Scene::Sweep, false, 2},
                          Row{"traffic, the shaking rickshaw and the flash", Scene::Wreck, false, 3},
                          // All but the lamps and the vignette, which are fixed on screen.
                          Row{"a camera move redraws the street, the road, the traffic, the sign, "
                              "the rickshaw and the effects",
                              Scene::Still, true, 6}}) {
        RoadPanel p;
        p.road->SetDurations(kSpringMs, kWreckMs, kSweepMs);
        p.road->MoveTo(0, true);
        p.road->SetStraining(row.Mood == Scene::Strain);
        if (row.Mood == Scene::Sweep) p.road->Celebrate();
        if (row.Mood == Scene::Wreck) p.road->Wreck(1);
        if (row.Move) p.road->MoveTo(2, false);
        p.Ticks(1);
        ClearSceneDirty(*p.road);
        p.Ticks(1);
        EXPECT_EQ(dirtyLayers(*p.road), row.Dirty) << row.Why;
    }
}

// Each vehicle draws in a layer of its own, inside its lane's band, so a tick draws and damages
// where the vehicles are and not the whole road; every tick draws each of them again.
TEST(RickshawRoadTimer, EachVehicleHasALayerOfItsOwnThatEveryTickRedraws)
{
    RoadPanel p;
    p.road->SetDurations(kSpringMs, kWreckMs, kSweepMs);
    p.road->MoveTo(0, true);
    // The traffic's layer is the one with the most parts: a lane each, past the lamps' five.
    const auto holder =
        std::max_element(p.road->Children().begin(), p.road->Children().end(),
                         [](const auto& a, const auto& b) { return a->ChildCount() < b->ChildCount(); });
    ASSERT_NE(holder, p.road->Children().end());
    const auto& lanes = (*holder)->Children();
    ASSERT_EQ(lanes.size(), static_cast<std::size_t>(p.road->LaneCount()));
    int drawn = 0;
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        const DrawList list = Record(*lanes[i]);
        const Rect band = BandBounds(*p.road, static_cast<int>(i) + 1);
        for (const auto& command : list.Commands) {
            const Rect box = Bounds(command);
            EXPECT_GE(box.Y, band.Y - 0.01f) << "lane " << i + 1;
            EXPECT_LE(box.Bottom(), band.Bottom() + 0.01f) << "lane " << i + 1;
        }
        if (!list.Commands.empty()) {
            ++drawn;
            // Its two wheels, apart and of one colour, are one fill of two discs.
            int wheels = 0;
            for (const auto* fill : FillsOf(list, kShadow, 2 * RickshawRoadArt::EllipseVertices))
                wheels += std::abs(fill->State.FillColor.A - 0.95f) < 1e-4f ? 1 : 0;
            EXPECT_EQ(wheels, 1) << "lane " << i + 1;
        }
    }
    EXPECT_GT(drawn, 3) << "the lanes near enough to hold a vehicle draw one";

    p.Ticks(1);
    ClearSceneDirty(*p.road);
    p.Ticks(1);
    for (std::size_t i = 0; i < lanes.size(); ++i)
        EXPECT_TRUE(lanes[i]->IsRepaintDirty()) << "lane " << i + 1;

    // Three lanes fewer drop their layers.
    p.road->SetLaneCount(p.road->LaneCount() - 3);
    EXPECT_EQ((*holder)->ChildCount(), static_cast<std::size_t>(p.road->LaneCount()));
}

// While the camera glides between lanes, a tick carries each vehicle's drawing by its lane's
// layer, scaled and moved onto where the vehicle now is, rather than drawing it again; once the
// camera rests, each lane draws its vehicle again where it is, untransformed.
TEST(RickshawRoadTimer, AGlideCarriesEachVehicleOntoItsPlaceAndTheRestDrawsItExactly)
{
    RoadPanel p({}, 6);
    p.road->SetDurations(kSpringMs, kWreckMs, kSweepMs);
    p.road->MoveTo(0, true);
    const auto holder =
        std::max_element(p.road->Children().begin(), p.road->Children().end(),
                         [](const auto& a, const auto& b) { return a->ChildCount() < b->ChildCount(); });
    ASSERT_NE(holder, p.road->Children().end());
    const auto& lanes = (*holder)->Children();
    ASSERT_EQ(lanes.size(), 6U);
    // Lanes 1 to 4: saffron, steel, rust and copper bodies.
    const std::vector<Color> hues{kSaffron, kSteel, kRust, kCopper};
    const auto paintAll = [&] {
        for (const auto& lane : lanes)
            (void)Record(*lane);
    };
    // The body lane `lane` shows: its drawn octagon through its layer's transform.
    const auto shownBody = [&](int lane) -> std::optional<Rect> {
        Platform::Ui::Element& layer = *lanes[static_cast<std::size_t>(lane - 1)];
        const DrawList list = Record(layer);
        const auto bodies = FillsOf(list, hues[static_cast<std::size_t>(lane - 1)], 8);
        if (bodies.size() != 1) return std::nullopt;
        const Rect drawn = Bounds(*bodies[0]);
        const auto to = layer.LocalTransform();
        const Vec2 a = to.Apply({drawn.X, drawn.Y}), b = to.Apply({drawn.Right(), drawn.Bottom()});
        return Rect{a.X, a.Y, b.X - a.X, b.Y - a.Y};
    };
    // Where the vehicle on `lane` is at the camera shown now: centred across its run, its body's
    // width and its vertical centre (0.06 of its height below the lane's middle).
    const auto expectAtItsPlace = [&](int lane, const char* when) {
        const auto body = shownBody(lane);
        ASSERT_TRUE(body) << when << ", lane " << lane;
        const float n = p.road->DepthAt(static_cast<float>(lane - 1)),
                    f = p.road->DepthAt(static_cast<float>(lane));
        const float m = (n + f) / 2, half = p.road->HalfAt(m), h = p.road->YAt(n) - p.road->YAt(f);
        float width = 2 * half * RickshawRoadArt::VehicleSpan;
        float height = RickshawRoadArt::VehicleRatio * width;
        if (height > 0.72f * h) {
            height = 0.72f * h;
            width = height / RickshawRoadArt::VehicleRatio;
        }
        const float phi = RickshawRoadArt::TrafficPhase(lane, 0, 1, p.road->Phase());
        const bool right = RickshawRoadArt::Hash(lane, 7) > 0.5f;
        EXPECT_NEAR(body->Center().X, kW / 2 - half + 2 * half * (right ? phi : 1 - phi), 0.05f)
            << when << ", lane " << lane;
        EXPECT_NEAR(body->Width, width, 0.05f) << when << ", lane " << lane;
        EXPECT_NEAR(body->Center().Y, p.road->YAt(n) - h / 2 + 0.06f * height, 0.05f)
            << when << ", lane " << lane;
    };

    paintAll();
    p.road->MoveTo(1, false);
    paintAll();
    const float before = p.road->DepthAt(1);
    ClearSceneDirty(*p.road);
    p.Ticks(1);
    p.Settle();
    ASSERT_NE(p.road->DepthAt(1), before) << "the camera moved on";
    int carried = 0;
    for (int lane = 1; lane <= 4; ++lane) {
        const auto& layer = *lanes[static_cast<std::size_t>(lane - 1)];
        if (layer.IsRepaintDirty()) continue;
        ++carried;
        const auto to = layer.LocalTransform();
        EXPECT_TRUE(to.A != 1 || to.E != 0 || to.F != 0) << "lane " << lane << " is carried";
        expectAtItsPlace(lane, "gliding");
    }
    EXPECT_GE(carried, 3) << "most vehicles are carried, not drawn again";

    // To rest, one frame's paint a tick, as the renderer draws them.
    for (int tick = 0; tick < 40; ++tick) {
        paintAll();
        p.Ticks(1);
        p.Settle();
        for (int lane = 1; lane <= 4; ++lane)
            if (!lanes[static_cast<std::size_t>(lane - 1)]->IsRepaintDirty())
                expectAtItsPlace(lane, "gliding");
    }
    ASSERT_EQ(p.road->Anchor(), 1.0f) << "the camera is at rest";
    for (int lane = 1; lane <= 4; ++lane) {
        const auto& layer = *lanes[static_cast<std::size_t>(lane - 1)];
        EXPECT_TRUE(layer.IsRepaintDirty()) << "lane " << lane << " draws again at rest";
        const auto to = layer.LocalTransform();
        EXPECT_TRUE(to.A == 1 && to.D == 1 && to.E == 0 && to.F == 0) << "lane " << lane << " is not carried";
        expectAtItsPlace(lane, "at rest");
    }
}

// Each lamp paints its pool and its post in a layer of its own, none spanning the road, so a
// camera move blends only their small boxes over the road again; nothing but a new box, palette
// or lane count draws them again. Five, below the six still rasters the renderer would keep as
// one raster spanning them all.
TEST(RickshawRoadPaint, EachLampPaintsInALayerOfItsOwnThatTheCameraLeaves)
{
    RoadPanel p;
    p.road->SetDurations(kSpringMs, kWreckMs, kSweepMs);
    p.road->MoveTo(0, true);
    const float width = 2 * p.road->CentreX();
    std::vector<std::shared_ptr<Platform::Ui::Element>> lamps;
    for (const auto& layer : p.road->Children()) {
        if (layer->ChildCount() != static_cast<std::size_t>(RickshawRoadArt::Lamps)) continue;
        const DrawList first = Record(*layer->ChildAt(0));
        if (!FillsOf(first, kSodium).empty())
            lamps.assign(layer->Children().begin(), layer->Children().end());
    }
    ASSERT_EQ(lamps.size(), static_cast<std::size_t>(RickshawRoadArt::Lamps));
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        const DrawList list = Record(*lamps[i]);
        // Three rings of its pool, the lamp's head and its halo.
        EXPECT_EQ(FillsOf(list, kSodium).size(), 5U) << "lamp " << i;
        float left = width, right = 0;
        for (const auto& command : list.Commands) {
            left = std::min(left, Bounds(command).X);
            right = std::max(right, Bounds(command).Right());
        }
        EXPECT_LT(right - left, 0.6f * width) << "lamp " << i << " spans the road";
    }

    p.road->MoveTo(2, false);
    p.Ticks(1);
    ClearSceneDirty(*p.road);
    p.Ticks(2);
    ASSERT_NE(p.road->Anchor(), 0.0f) << "the camera is on its way";
    for (std::size_t i = 0; i < lamps.size(); ++i)
        EXPECT_FALSE(lamps[i]->IsRepaintDirty()) << "lamp " << i;
}

// The street paints the night over its whole box first, so it is opaque throughout and what a
// camera move damages is copied from it rather than composed over the stage and blended.
TEST(RickshawRoadPaint, TheStreetPaintsTheNightUnderEverything)
{
    RoadPanel p;
    const float width = 2 * p.road->CentreX();
    const float height = p.road->NearY() / (1 - RickshawRoadArt::FootRoom);
    const DrawList* street = nullptr;
    DrawList first;
    for (const auto& layer : p.road->Children()) {
        first = Record(*layer);
        if (!first.Commands.empty()) {
            street = &first;
            break;
        }
    }
    ASSERT_NE(street, nullptr);
    const DrawCommand& ground = street->Commands.front();
    EXPECT_EQ(ground.Kind, Platform::Ui::DrawKind::Fill);
    EXPECT_TRUE(Near(ColourOf(ground), kNight)) << Describe(ColourOf(ground));
    EXPECT_FLOAT_EQ(ColourOf(ground).A, 1.0f);
    EXPECT_TRUE(SameRect(Bounds(ground), Rect{0, 0, width, height}));
}

// The vignette's two bands paint in two layers, the last, neither reaching the middle of the road:
// a layer spanning both made every damaged area there compose its transparent rows.
TEST(RickshawRoadPaint, TheVignetteBandsLeaveTheMiddleOfTheRoadOut)
{
    RoadPanel p;
    const auto& children = p.road->Children();
    ASSERT_GE(children.size(), 2U);
    const float height = p.road->NearY() / (1 - RickshawRoadArt::FootRoom);
    const DrawList top = Record(*children[children.size() - 2]);
    const DrawList foot = Record(*children[children.size() - 1]);
    ASSERT_FALSE(top.Commands.empty());
    ASSERT_FALSE(foot.Commands.empty());
    for (const auto& command : top.Commands)
        EXPECT_LE(Bounds(command).Bottom(), 0.2f * height + 1.01f);
    for (const auto& command : foot.Commands)
        EXPECT_GE(Bounds(command).Y, 0.84f * height - 0.01f);
}

// The screen hands the road its lanes and its lane on every render: what changes nothing must
// draw nothing, or each tap and the cash-out redraw the whole scene.
TEST(RickshawRoadLanes, OnlyWhatChangedIsDrawnAgain)
{
    const auto dirtyLayers = [](const RickshawRoadArt& road) {
        int dirty = 0;
        for (const auto& child : road.Children())
            dirty += child->IsRepaintDirty() ? 1 : 0;
        return dirty;
    };
    using Kind = RickshawLaneKind;
    const std::vector<Kind> open{Kind::Ahead, Kind::Crossed, Kind::Live, Kind::Ahead};
    struct Row
    {
        const char* Why;
        std::vector<Kind> Kinds;
        int Lane;
        bool Snap;
        int Dirty;
    };
    for (const Row& row : {
             Row{"the same lanes, the lane it stands on", open, 1, false, 0},
             Row{"the same lanes, snapped to the lane it stands on", open, 1, true, 0},
             // The washes, the traffic on the lanes and the sweep over the crossed ones.
             Row{"the live lane settles",
                 {Kind::Ahead, Kind::Crossed, Kind::Ahead, Kind::Ahead},
                 1,
                 false,
                 3},
             // Every layer, the vignette's two bands included.
             Row{"a move to another lane redraws the scene", open, 2, true, 9},
         }) {
        RoadPanel p;
        p.road->SetDurations(kSpringMs, kWreckMs, kSweepMs);
        p.road->SetLanes(open);
        p.road->MoveTo(1, true);
        ClearSceneDirty(*p.road);
        p.road->SetLanes(row.Kinds);
        p.road->MoveTo(row.Lane, row.Snap);
        EXPECT_EQ(dirtyLayers(*p.road), row.Dirty) << row.Why;
    }
}

TEST(RickshawRoadTimer, OneTimerHoweverOftenItIsResumed)
{
    RoadPanel p;
    for (int i = 0; i < 4; ++i)
        p.road->Resume();
    const float before = p.road->Phase();
    p.Ticks(3);
    EXPECT_NEAR(p.road->Phase() - before, 3 * RickshawRoadArt::TickSeconds, 1e-5) << "not a tick per resume";
}

} // namespace
} // namespace Casino::Games::RickshawRun
