// The world frame: its header and foot bands, which painter each world gets, how charge, flare
// and reduced motion move its lamps, where its ornament lies, and that it follows the cabinet only
// while it is in a panel.
#include "Games/SlotsLantern/SlotsWorldFrame.h"

#include "GameArt/ArtTestKit.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "SlotsArtKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Casino::Games::SlotsLantern {
namespace {

using Casino::Games::Testing::PaintWorld;
using Client::Feel::HeatTier;
using Platform::Ui::Color;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;

// The cabinet lies at (16, 16) in the frame's own box, 320 x 480: u = 320, stroke 3.84.
constexpr float kLeft = 16, kTop = 16, kW = 320, kH = 480, kStroke = 3.84f;
// Both inks match the frame rule in kSheet, the lamp as border-right-color and the glow as
// border-bottom-color. The alpha of 0.5 leaves room above it, so a lifted lamp still shows as a
// higher alpha: 0.5 x 1.396 is 0.698.
const Color kLamp = Color::Rgba8(255, 200, 80).WithAlpha(0.5f);
const Color kGlow = Color::Rgba8(255, 150, 60).WithAlpha(0.5f);

// The frame overhangs the cabinet by 16 px on each side (40 - 24 and 60 - 44), which is where
// kLeft and kTop come from. The paddings set the bands as shares of the 480 px height: 36 and 24
// give 0.075 and 0.05, while the deep class gives 0.3 and 0.2. Change a number here and the
// constants above must follow.
const char* const kSheet = R"(
.stage { position: absolute; left: 0; top: 0; width: 400px; height: 600px; }
.cab { position: absolute; left: 40px; top: 60px; width: 320px; height: 480px; padding-top: 36px; padding-bottom: 24px; }
.cab.bare { padding-top: 0; padding-bottom: 0; }
.cab.deep { padding-top: 144px; padding-bottom: 96px; }
.frame { position: absolute; left: 24px; top: 44px; right: 24px; bottom: 44px; color: #c0a060;
  background-tint-color: #402010; border-top-color: #ffffff; border-right-color: rgba(255, 200, 80, 0.5);
  border-bottom-color: rgba(255, 150, 60, 0.5); }
.frame.dark { color: transparent; border-right-color: transparent; }
)";

// A stage holding a cabinet and, as its sibling rather than its child, the frame that is drawn
// round it. The frame gets a plain pointer to the cabinet, so the world keeps both alive together.
struct FrameWorld
{
    // The world is a plain int so that a test can ask for a value the enum does not name. Classes
    // go on before the one Update at the end, which lays everything out. A test that changes a
    // style later has to update again before it records.
    explicit FrameWorld(int world = 0, const char* cabinetClass = nullptr, const char* frameClass = nullptr)
        : paint(kSheet, {400, 600})
    {
        stage->AddClass("stage");
        cabinet->AddClass("cab");
        if (cabinetClass != nullptr) cabinet->AddClass(cabinetClass);
        paint.Add(stage);
        stage->Add(cabinet);
        frame = std::make_shared<SlotsWorldFrame>(static_cast<SlotsWorld>(world), cabinet.get(), "frame");
        if (frameClass != nullptr) frame->AddClass(frameClass);
        stage->Add(frame);
        paint.Update();
    }

    DrawList Record() { return Casino::Games::SlotsLantern::Testing::Shown(*frame); }
    void Run(float seconds, float dt = 0.05f)
    {
        // Comparing at half a step keeps rounding in the sum from adding or dropping a step: 0.05
        // s at the default dt is exactly one Advance, 1 s is twenty, and 0 s is none.
        for (float gone = 0; gone + dt / 2 < seconds; gone += dt)
            frame->Advance(dt);
    }

    PaintWorld paint;
    std::shared_ptr<Platform::Ui::Element> stage = std::make_shared<Platform::Ui::Element>();
    std::shared_ptr<Platform::Ui::Element> cabinet = std::make_shared<Platform::Ui::Element>();
    std::shared_ptr<SlotsWorldFrame> frame;
};

// Turns a share of the cabinet's height into a y in the frame's box: 0.5 x 0.075 gives 16 + 480 x
// 0.0375 = 34.
float CabinetY(float y)
{
    return kTop + kH * y;
}

// The header band read off the lantern awning: its first scallop's side comes down to 0.5 hb.
float HeaderBand(const DrawList& list)
{
    // With a band of 0.075 the point lies at y 34, and (34 - 16) / 480 / 0.5 gives 0.075 back. It
    // holds only for the lantern world, whose first command is a scallop, and needs a list that is
    // not empty.
    const auto& path = list.Commands.at(0).Path;
    return (path.at(2).P0.Y - kTop) / kH / 0.5f;
}

// The foot band read off the left cord, which ends at 1 - 0.6 fb.
float FootBand(const DrawList& list)
{
    // The cord is known by its shape, a stroke of one move and one curve, and by its start 0.014
    // of the width left of the cabinet, at x 11.52. With a foot band of 0.05 it ends at 0.97 of
    // the height, and (1 - 0.97) / 0.6 gives the band back.
    for (const auto& command : list.Commands) {
        const auto& path = command.Path;
        if (command.Kind != DrawKind::Stroke || path.size() != 2 || path[1].Verb != PathVerb::CubicTo)
            continue;
        if (std::abs(path[0].P0.X - (kLeft - 0.014f * kW)) > 0.01f) continue;
        return (1.0f - (path[1].P2.Y - kTop) / kH) / 0.6f;
    }
    // ADD_FAILURE does not stop the test, so the -1 returned next is a value no band can have and
    // the caller's own check fails as well.
    ADD_FAILURE() << "no left cord";
    return -1;
}

TEST(SlotsWorldFrameTest, HeaderAndFootBandsFollowTheCabinetsPaddingsWithinTheirLimits)
{
    const struct
    {
        const char* Why;
        // Null leaves the cabinet on the sheet's plain paddings.
        const char* Class;
        float Hb, Fb;
    } rows[] = {{"no paddings: the least bands", "bare", 0.02f, 0.015f},
                {"30 % and 20 %: the widest bands", "deep", 0.1f, 0.08f},
                {"7.5 % and 5 %: as given", nullptr, 0.075f, 0.05f}};
    for (const auto& row : rows) {
        FrameWorld w(0, row.Class);
        const DrawList list = w.Record();
        // This has to stop the row, because HeaderBand reads the first command.
        ASSERT_FALSE(list.IsEmpty()) << row.Why;
        EXPECT_NEAR(HeaderBand(list), row.Hb, 1e-5f) << row.Why;
        EXPECT_NEAR(FootBand(list), row.Fb, 1e-5f) << row.Why;
    }
}

// The stray world 7 must give the same drawing as world 0, compared command by command on the
// first point of each segment, and must also carry the lantern's class beside the one the caller
// passed in.
TEST(SlotsWorldFrameTest, AWorldOutsideOneToFivePaintsTheLanternHooks)
{
    FrameWorld lantern(0), stray(7);
    EXPECT_TRUE(stray.frame->HasClass("sl-world--lantern"));
    EXPECT_TRUE(stray.frame->HasClass("frame"));
    const DrawList a = lantern.Record(), b = stray.Record();
    // The sizes are asserted, here and per path, because the loops index b by a's counts.
    ASSERT_EQ(a.Commands.size(), b.Commands.size());
    for (size_t i = 0; i < a.Commands.size(); ++i) {
        ASSERT_EQ(a.Commands[i].Path.size(), b.Commands[i].Path.size()) << i;
        for (size_t k = 0; k < a.Commands[i].Path.size(); ++k)
            EXPECT_TRUE(Casino::Games::Testing::Near(a.Commands[i].Path[k].P0, b.Commands[i].Path[k].P0))
                << i;
    }
    // Nine scallops lead the lantern frame.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(a.Commands[static_cast<size_t>(i)].Kind, DrawKind::Fill) << i;
    EXPECT_EQ(a.Commands[9].Kind, DrawKind::Stroke) << "then the hooks";
}

// The outer disc of the bloom round the cabinet's centre, if there is one.
const Platform::Ui::DrawCommand* CentralBloom(const DrawList& list)
{
    // This is (176, 256) in the frame's box. The first filled arc centred there is returned, so
    // the outer disc has to be drawn before any inner one. The pointer reaches into the list,
    // which must outlive it.
    const Vec2 centre{kLeft + kW / 2, kTop + kH / 2};
    for (const auto& command : list.Commands)
        if (command.Kind == DrawKind::Fill && command.Path.front().Verb == PathVerb::Arc &&
            Casino::Games::Testing::Near(command.Path.front().P0, centre))
            return &command;
    return nullptr;
}

// The lift is 1 + 0.6 x charge + 1.1 x flare. Nothing advances the clock here, so both levels are
// read at their peak: a mid win has a flare of 0.36 and gives 1.396, and a charge with a top win
// gives 1 + 0.6 + 1.1 = 2.7.
TEST(SlotsWorldFrameTest, ChargeAndFlareLiftTheLanternFramesCentralBloom)
{
    const struct
    {
        const char* Why;
        bool Charge;
        HeatTier Tier;
        float Lift; // 0: no bloom
    } rows[] = {{"at rest: none", false, HeatTier::Low, 0},
                {"a low win flares nothing", false, HeatTier::Low, 0},
                {"a charge lifts by 0.6", true, HeatTier::Low, 1.6f},
                {"a mid win lifts by 1.1 x 0.36", false, HeatTier::Mid, 1.396f},
                {"a charge and a top win", true, HeatTier::Max, 2.7f}};
    for (const auto& row : rows) {
        FrameWorld w;
        if (row.Charge) w.frame->Charge();
        w.frame->Flare(row.Tier);
        EXPECT_EQ(CentralBloom(w.Record()), nullptr) << row.Why << ": the glow is a layer of its own";
        // The bloom is read from the glow layer's own drawing, after the line above has shown that
        // the frame's list holds none.
        const DrawList list = Testing::GlowShown(*w.frame);
        const auto* bloom = CentralBloom(list);
        if (row.Lift == 0) {
            EXPECT_EQ(bloom, nullptr) << row.Why;
            continue;
        }
        // The radius below is the same for each lit row, 0.6 x 320 x 1.396 or about 268, and only
        // the alpha follows the lift. At 2.7 that is 0.5 x 0.08 x 0.544, about 0.0218.
        ASSERT_NE(bloom, nullptr) << row.Why;
        // As wide whatever the lift: as at the peak of a mid win.
        EXPECT_NEAR(bloom->Path[0].Radius, 0.6f * kW * 1.396f, 1e-2f) << row.Why;
        // The outer disc carries 0.08 of the strength, 0.32 x (lift - 1): 0.544 at lift 2.7.
        EXPECT_NEAR(bloom->State.FillColor.A, kGlow.A * 0.08f * 0.32f * (row.Lift - 1), 1e-5f) << row.Why;
    }
}

// The scoreboard's lights, left to right: those in the lamp ink are lit.
struct ScoreLights
{
    std::set<int> Lit;
    float LitAlpha = 0;
    int Count = 0;
};

// Picks the lights out by geometry: filled arcs of one stroke's radius, on the middle line of a
// header band of height hb. A wrong hb finds no lights at all, which the count of 11 then shows.
ScoreLights LightsOf(const DrawList& list, float hb)
{
    ScoreLights lights;
    for (const auto& command : list.Commands) {
        const auto& first = command.Path.front();
        if (command.Kind != DrawKind::Fill || first.Verb != PathVerb::Arc) continue;
        if (std::abs(first.Radius - kStroke) > 1e-3f || std::abs(first.P0.Y - CabinetY(0.5f * hb)) > 1e-3f)
            continue;
        // Lights start at x 105.6 and stand 14.08 apart, so an x of 176 gives index 5, the middle
        // one of eleven. Rounding absorbs float error in the position.
        const int i = static_cast<int>(std::lround((first.P0.X - kLeft - 0.28f * kW) / (0.044f * kW)));
        ++lights.Count;
        const Color c = command.State.FillColor;
        // Alpha is left out of the match because it carries the lift. LitAlpha keeps the last lit
        // light's value, which stands for all of them as they are expected to be equally bright.
        if (Casino::Games::Testing::SameColour(c.WithAlpha(1), kLamp.WithAlpha(1))) {
            lights.Lit.insert(i);
            lights.LitAlpha = c.A;
        }
    }
    return lights;
}

TEST(SlotsWorldFrameTest, TheCricketChaseSweepsOnTimeAndHoldsStillUnderReducedMotion)
{
    const struct
    {
        const char* Why;
        bool Animated;
        HeatTier Tier;
        float Seconds;
        std::set<int> Lit;
        float Lift;
    } rows[] = {
        {"at time 0 the first two", true, HeatTier::Low, 0, {0, 1}, 1},
        {"half way at 1 s", true, HeatTier::Low, 1.0f, {4, 5, 6}, 1},
        {"near the end at 1.8 s", true, HeatTier::Low, 1.8f, {8, 9, 10}, 1},
        {"round again at 2.2 s", true, HeatTier::Low, 2.2f, {0, 1, 2}, 1},
        {"animated, a flare fades at 0.55 a second", true, HeatTier::Mid, 0.05f, {0, 1}, 1 + 1.1f * 0.3325f},
        {"still, the chase holds", false, HeatTier::Low, 1.0f, {0, 1}, 1},
        {"still, a flare brightens", false, HeatTier::Mid, 0, {0, 1}, 1 + 1.1f * 0.36f},
        {"still, a flare fades at 4 a second", false, HeatTier::Mid, 0.05f, {0, 1}, 1 + 1.1f * 0.16f},
        {"still, a faded flare is gone", false, HeatTier::Mid, 0.1f, {0, 1}, 1},
    };
    for (const auto& row : rows) {
        FrameWorld w(4);
        w.frame->SetAnimated(row.Animated);
        w.frame->Flare(row.Tier);
        w.Run(row.Seconds);
        // 0.075 is the header band that the cabinet's plain 36 px padding gives.
        const ScoreLights lights = LightsOf(w.Record(), 0.075f);
        EXPECT_EQ(lights.Count, 11) << row.Why;
        EXPECT_EQ(lights.Lit, row.Lit) << row.Why;
        EXPECT_NEAR(lights.LitAlpha, kLamp.A * row.Lift, 1e-4f) << row.Why;
    }
}

// Covers the inputs that must leave the list empty: transparent metal and lamp inks in each of the
// six worlds, a null cabinet, and a cabinet with no height to scale by.
TEST(SlotsWorldFrameTest, NothingIsPaintedWithoutMetalAndLampOrWithoutACabinet)
{
    for (int world = 0; world <= 5; ++world)
        EXPECT_TRUE(FrameWorld(world, nullptr, "dark").Record().IsEmpty()) << world;
    PaintWorld paint(kSheet, {400, 600});
    auto orphan = paint.Add(std::make_shared<SlotsWorldFrame>(SlotsWorld::Volt77, nullptr, "frame"));
    paint.Update();
    EXPECT_TRUE(Casino::Games::SlotsLantern::Testing::Shown(*orphan).IsEmpty());
    // The bare class drops the paddings so that they cannot hold the box open once its height is
    // set to 0.
    FrameWorld flat(1, "bare");
    flat.cabinet->Style().SetHeight(Platform::Ui::Length::Px(0));
    // The constructor has already laid the world out at 480 px, so the new height counts only
    // after another Update.
    flat.paint.Update();
    EXPECT_TRUE(flat.Record().IsEmpty()) << "a cabinet of no height";
}

// Every point a path names: moves, line ends, curve controls and ends, arc centres.
std::vector<Vec2> PointsOf(const DrawList& list)
{
    std::vector<Vec2> points;
    for (const auto& command : list.Commands)
        for (const auto& segment : command.Path) {
            // A close names no point of its own, so its P0 must not be tested.
            if (segment.Verb == PathVerb::Close) continue;
            points.push_back(segment.P0);
            // Control points are enough to bound a curve, since a Bezier never leaves the hull of
            // its points. An arc gives only its centre, so its radius is not part of the check.
            if (segment.Verb == PathVerb::CubicTo) {
                points.push_back(segment.P1);
                points.push_back(segment.P2);
            }
        }
    return points;
}

TEST(SlotsWorldFrameTest, EveryWorldsPainterDrawsWithinTheFramesBox)
{
    // World 7 is here too, for the stray value that falls back to the lantern.
    for (const int world : {0, 1, 2, 3, 4, 5, 7}) {
        for (const bool lit : {false, true}) {
            FrameWorld w(world);
            if (lit) {
                w.frame->Charge();
                w.frame->Flare(HeatTier::Max);
            }
            w.Run(0.7f);
            const DrawList list = w.Record();
            const auto box = w.frame->ContentRect();
            // Without this an empty drawing would pass, as the loop below would have nothing to
            // check.
            EXPECT_GT(list.Commands.size(), 10u) << world;
            // The box is 352 x 512, so points may stray 17.6 px sideways and 25.6 px up or down.
            const float mx = 0.05f * box.Width, my = 0.05f * box.Height;
            for (const Vec2 p : PointsOf(list)) {
                EXPECT_GE(p.X, box.X - mx) << world << " lit " << lit;
                EXPECT_LE(p.X, box.X + box.Width + mx) << world << " lit " << lit;
                EXPECT_GE(p.Y, box.Y - my) << world << " lit " << lit;
                EXPECT_LE(p.Y, box.Y + box.Height + my) << world << " lit " << lit;
            }
        }
    }
}

// Two painters that differ only in colours or positions would count as one here, because a shape
// holds nothing but segment counts. Six shapes in the set mean that no two of the six worlds share
// one.
TEST(SlotsWorldFrameTest, TheWorldsPaintersDiffer)
{
    // A drawing's shape: the length of each of its paths, in order.
    std::set<std::vector<size_t>> shapes;
    for (int world = 0; world <= 5; ++world) {
        std::vector<size_t> shape;
        // Record returns its list by value, and the loop's reference to its Commands keeps that
        // list alive after the temporary FrameWorld is gone.
        for (const auto& command : FrameWorld(world).Record().Commands)
            shape.push_back(command.Path.size());
        shapes.insert(shape);
    }
    EXPECT_EQ(shapes.size(), 6u) << "each world dispatches to its own painter";
}

// Nothing else in this world listens on the cabinet, so HasCallbacks tells whether the frame is
// hooked. The hook has to follow entering and leaving the panel, as the cabinet can outlive the
// frame.
TEST(SlotsWorldFrameTest, FollowsTheCabinetOnlyWhileInAPanel)
{
    FrameWorld w;
    using Platform::Ui::EventType;
    ASSERT_TRUE(w.cabinet->HasCallbacks(EventType::GeometryChanged));
    // Building the world may already have marked the frame, so the flag is cleared to let only the
    // event set it.
    w.frame->ClearRepaintDirty();
    Platform::Ui::GeometryChangedEvent moved;
    w.cabinet->SendEvent(moved);
    EXPECT_TRUE(w.frame->IsRepaintDirty()) << "a cabinet change repaints the frame";

    w.frame->RemoveFromHierarchy();
    EXPECT_FALSE(w.cabinet->HasCallbacks(EventType::GeometryChanged)) << "unhooked when it left the panel";
    w.stage->Add(w.frame);
    EXPECT_TRUE(w.cabinet->HasCallbacks(EventType::GeometryChanged)) << "hooked again when back";
    w.stage->Remove(*w.frame);
    // Remove takes the frame out of the stage and reset drops the test's own reference. The event
    // sent next must then find no callback that points at the old frame.
    w.frame.reset();
    Platform::Ui::GeometryChangedEvent later;
    w.cabinet->SendEvent(later);
    EXPECT_FALSE(w.cabinet->HasCallbacks(EventType::GeometryChanged));
}

// The rows step by 0.01 s: four steps stay under the 0.05 s repaint period and the fifth reaches
// it. Without motion and with nothing lit, even a full second asks for no repaint.
TEST(SlotsWorldFrameTest, ItsClockAsksForRepaints)
{
    FrameWorld w;
    const struct
    {
        const char* Why;
        bool Animated;
        float Seconds;
        bool Repaints;
    } rows[] = {{"animated, a frame short of the period", true, 0.04f, false},
                {"animated, at the period", true, 0.05f, true},
                {"still and unlit, never", false, 1.0f, false}};
    for (const auto& row : rows) {
        // A new frame for each row keeps time gathered in one row from counting towards the next
        // period.
        FrameWorld f;
        f.frame->SetAnimated(row.Animated);
        // Cleared after SetAnimated, so that only the clock can mark the frame in the run below.
        f.frame->ClearRepaintDirty();
        f.Run(row.Seconds, 0.01f);
        EXPECT_EQ(f.frame->IsRepaintDirty(), row.Repaints) << row.Why;
    }
    w.frame->ClearRepaintDirty();
    w.frame->Flare(HeatTier::Low);
    EXPECT_FALSE(w.frame->IsRepaintDirty()) << "a low win";
    w.frame->Flare(HeatTier::High);
    EXPECT_TRUE(w.frame->IsRepaintDirty()) << "a high win";
    w.frame->ClearRepaintDirty();
    w.frame->Charge();
    EXPECT_TRUE(w.frame->IsRepaintDirty()) << "a charge";
}

// A charge and a flare fade the frame's big glow beat by beat through the glow layer's level
// alone, (lift - 1) of the most a charge and a top win lift: the layer draws the same glow
// throughout, so the renderer composes the raster it keeps.
TEST(SlotsWorldFrameTest, AFadingLiftDimsTheBigGlowWithoutDrawingItAgain)
{
    FrameWorld w;
    const SlotsGlowLayer& glow = w.frame->Glow();
    // The glow has to be the last child to be painted over the others.
    EXPECT_EQ(w.frame->IndexOf(glow), static_cast<int>(w.frame->ChildCount()) - 1) << "over the pieces";
    EXPECT_FLOAT_EQ(glow.Level(), 0) << "no glow at rest";
    w.frame->Charge();
    w.frame->Flare(HeatTier::Max);
    EXPECT_FLOAT_EQ(glow.Level(), 1);
    // The expected level is worked out from the frame's clock each time the helper calls back. The
    // 1.7 is the largest lift less one, 0.6 + 1.1, so a full charge and flare give 1 and a flare
    // of 0.36 alone would give about 0.23.
    Testing::ExpectGlowFades(*w.frame, glow, [&w] {
        const float lift = 1 + 0.6f * w.frame->Clock().ChargeLevel() + 1.1f * w.frame->Clock().FlareLevel();
        return (lift - 1) / 1.7f;
    });
    // One long step has to bring both levels down to 0 and not below, or the level would not read
    // exactly 0.
    w.frame->Advance(3);
    EXPECT_FLOAT_EQ(glow.Level(), 0) << "hidden once the lift is down";
}

} // namespace
} // namespace Casino::Games::SlotsLantern
