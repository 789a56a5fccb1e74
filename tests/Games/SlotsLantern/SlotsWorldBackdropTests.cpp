/*
 * Checks the animated slot backdrop by recording what it draws and searching the recorded
 * commands, so no pixels are compared. A Stage mounts one world under a stylesheet of six distinct
 * inks, Run feeds it frames of fixed length, and Draw records the whole scene into a list. The
 * helpers then pick commands out of that list by ink, shape and position, which is why the test
 * inks must stay different in hue. Repaint behaviour is read separately, from the dirty flags on
 * the layers, and those have to be cleared before the step under test. Expected places are written
 * as fractions of one fixed box, 720 by 1280.
 */
#include "Games/SlotsLantern/SlotsWorldBackdrop.h"

#include "GameArt/ArtTestKit.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace Casino::Games::SlotsLantern {
namespace {

using Client::Feel::HeatTier;
using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;
using Testing::PaintWorld;

// Positions scale with W and H, while radii and stroke widths scale with U. U equals W here, the
// shorter side, so a radius of 0.055f * U is 39.6 pixels.
constexpr float W = 720, H = 1280, U = 720;
// The base line width, 4.32 pixels; the landmark rows give their line widths as multiples of it.
constexpr float Stroke = 0.006f * U;

// The six inks, each its own hue so a test can tell which one a command was drawn in.
struct Palette
{
    std::string Key = "rgba(255, 200, 40, 0.4)";
    std::string Ground = "rgba(20, 30, 60, 1)";
    std::string Structure = "rgba(90, 110, 160, 0.8)";
    std::string Metal = "rgba(200, 210, 230, 0.9)";
    std::string Mote = "rgba(255, 240, 150, 0.7)";
    std::string Second = "rgba(120, 220, 255, 0.6)";
};

// The default Palette again, as the floats the draw commands carry: channels divided by 255, alpha
// unchanged. A colour changed in one place must be changed in the other, or the searches by ink
// find nothing.
const Color KeyInk{1.0f, 200 / 255.0f, 40 / 255.0f, 0.4f};
const Color GroundInk{20 / 255.0f, 30 / 255.0f, 60 / 255.0f, 1.0f};
const Color StructureInk{90 / 255.0f, 110 / 255.0f, 160 / 255.0f, 0.8f};
const Color MetalInk{200 / 255.0f, 210 / 255.0f, 230 / 255.0f, 0.9f};
const Color MoteInk{1.0f, 240 / 255.0f, 150 / 255.0f, 0.7f};
const Color SecondInk{120 / 255.0f, 220 / 255.0f, 1.0f, 0.6f};

// Passes the six inks through ordinary colour properties: text colour for Key, tint for Ground and
// the four border colours for the rest. The border width is zero, so those colours only carry ink,
// and the zero insets stretch the element over its parent.
std::string Sheet(const Palette& ink)
{
    return ".sl-screen__world { position: absolute; left: 0; top: 0; right: 0; bottom: 0; border-width: 0;"
           " color: " +
           ink.Key + "; background-tint-color: " + ink.Ground + "; border-top-color: " + ink.Structure +
           "; border-right-color: " + ink.Metal + "; border-bottom-color: " + ink.Mote +
           "; border-left-color: " + ink.Second + "; }";
}

// The passes that move (time, charge, flare) are marked for a repaint.
bool Repaints(const SlotsWorldBackdrop& backdrop)
{
    // The Still layer is left out on purpose: it does not move, so a test that cares about it asks
    // for it by name, as the geometry test does.
    return backdrop.Layer(SceneLayer::Under).IsRepaintDirty() ||
           backdrop.Layer(SceneLayer::Over).IsRepaintDirty();
}

// Clears the element and its three layers, Still included, so that a flag seen afterwards was set
// by the step under test and not by mounting or an earlier step.
void ClearRepaints(SlotsWorldBackdrop& backdrop)
{
    backdrop.ClearRepaintDirty();
    for (const SceneLayer layer : {SceneLayer::Under, SceneLayer::Still, SceneLayer::Over})
        backdrop.Layer(layer).ClearRepaintDirty();
}

// One backdrop in a paint world of its own, so glows, time and dirty flags do not leak from one
// table row to the next when a row builds its own Stage.
struct Stage
{
    explicit Stage(SlotsWorld world, const Palette& ink = {}, Vec2 size = {W, H}) : paint(Sheet(ink), size)
    {
        backdrop = paint.Add(std::make_shared<SlotsWorldBackdrop>(world, "sl-screen__world"));
        // Updates of zero length settle the new element without moving its clock; the tests that
        // compare Time() with the seconds they ran depend on that.
        for (int i = 0; i < 3; ++i)
            paint.Update(0);
    }

    // The whole scene, every pass in one recording.
    [[nodiscard]] DrawList Draw() const
    {
        // Records straight from the element into a fresh list, whatever the dirty flags say. The
        // list is returned by value, so it can outlive a temporary Stage.
        DrawList list;
        Platform::Ui::MeshGenerationContext context(*backdrop, list);
        backdrop->Draw(context);
        return list;
    }

    // Animated frames of dt until t has gone by; how many asked for a repaint.
    int Run(float seconds, float dt = 1.0f / 60.0f)
    {
        int repaints = 0;
        // The half frame of slack absorbs rounding in the running sum: 1 s at 0.05 s gives 20
        // frames even if the sum lands just under 1. A length that does not divide evenly goes to
        // the nearest frame, so 0.14 s at 60 a second runs 8 frames. Zero seconds runs none. dt
        // must be above zero, or the loop does not end.
        for (float gone = 0; gone + dt / 2 < seconds; gone += dt) {
            // Cleared before every frame, because a flag left standing would make each later frame
            // count as a repaint.
            ClearRepaints(*backdrop);
            backdrop->Advance(dt);
            if (Repaints(*backdrop)) ++repaints;
        }
        return repaints;
    }

    // Members are destroyed in reverse order, so this handle on the backdrop is released before
    // the paint world goes.
    PaintWorld paint;
    std::shared_ptr<SlotsWorldBackdrop> backdrop;
};

// Alpha is ignored because the glows change it. The tolerance is below one 8-bit step (1/255 is
// about 0.0039), so colours a single step apart in one channel already count as different.
bool SameHue(const Color& a, const Color& b)
{
    return std::abs(a.R - b.R) < 0.003f && std::abs(a.G - b.G) < 0.003f && std::abs(a.B - b.B) < 0.003f;
}

// Anything that is not a stroke is read by its fill colour. The reference points into the command,
// so it is good only as long as the list is.
const Color& InkOf(const DrawCommand& c)
{
    return c.Kind == DrawKind::Stroke ? c.State.StrokeColor : c.State.FillColor;
}

// Commands of one kind drawn in one ink, at any alpha.
std::vector<const DrawCommand*> InInk(const DrawList& list, DrawKind kind, const Color& ink)
{
    // The pointers borrow from the list, so the caller must keep the DrawList in a variable while
    // using them; passing a temporary would leave them dangling.
    std::vector<const DrawCommand*> found;
    for (const auto& c : list.Commands)
        if (c.Kind == kind && SameHue(InkOf(c), ink)) found.push_back(&c);
    return found;
}

// Distance in pixels, with the limit itself included; the default of 0.05 only allows for float
// rounding.
bool Near(float a, float b, float tolerance = 0.05f)
{
    return std::abs(a - b) <= tolerance;
}

// A disc or ring of this centre and radius (element pixels).
bool HasCircle(const DrawList& list, DrawKind kind, const Color& ink, Vec2 centre, float radius)
{
    // Looks at every segment of a path, so a circle that is part of a larger path is found too.
    // For an arc, P0 is the centre; the angles are not compared, so a partial arc also matches.
    for (const auto* c : InInk(list, kind, ink))
        for (const auto& s : c->Path)
            if (s.Verb == PathVerb::Arc && Near(s.P0.X, centre.X) && Near(s.P0.Y, centre.Y) &&
                Near(s.Radius, radius))
                return true;
    return false;
}

// A straight stroke from a to b.
bool HasLine(const DrawList& list, const Color& ink, Vec2 a, Vec2 b, float width)
{
    for (const auto* c : InInk(list, DrawKind::Stroke, ink)) {
        // Exactly two segments, the start and one line. Direction counts: a line recorded from b
        // to a is not found, so the rows must give the ends in drawing order.
        const auto& path = c->Path;
        if (path.size() == 2 && Near(path[0].P0.X, a.X) && Near(path[0].P0.Y, a.Y) &&
            Near(path[1].P0.X, b.X) && Near(path[1].P0.Y, b.Y) && Near(c->State.LineWidth, width, 0.01f))
            return true;
    }
    return false;
}

// A filled axis-aligned box from a to b.
bool HasBox(const DrawList& list, const Color& ink, Vec2 a, Vec2 b)
{
    for (const auto* c : InInk(list, DrawKind::Fill, ink)) {
        // Five segments are four corners and the close. Points 0 and 2 are opposite corners, so
        // comparing them with a and b fixes the box, provided drawing starts at a.
        const auto& path = c->Path;
        if (path.size() == 5 && Near(path[0].P0.X, a.X) && Near(path[0].P0.Y, a.Y) &&
            Near(path[2].P0.X, b.X) && Near(path[2].P0.Y, b.Y))
            return true;
    }
    return false;
}

// A rough measure of how bright one ink is: the alphas of its fills and strokes added up, without
// regard to area. It rises when commands get more opaque and also when there are more of them.
float AlphaSum(const DrawList& list, const Color& ink)
{
    float sum = 0;
    for (const auto& c : list.Commands)
        if (SameHue(InkOf(c), ink)) sum += InkOf(c).A;
    return sum;
}

// Turns fractions of the box into pixels: At(0.5f, 0.13f) is (360, 166.4).
Vec2 At(float x, float y)
{
    return {x * W, y * H};
}

// The tests that loop over worlds read this list, so a new world has to be added by hand or those
// tests skip it.
constexpr SlotsWorld AllWorlds[] = {SlotsWorld::LanternNights, SlotsWorld::Volt77,
                                    SlotsWorld::FruitBazaar,   SlotsWorld::RanisJewels,
                                    SlotsWorld::SuperOver,     SlotsWorld::DiwaliRockets};

TEST(SlotsWorldBackdropTest, CarriesItsWorldsClassAndStrayWorldsPaintTheCourtyard)
{
    // The last two values lie outside the six worlds; both the class and the drawing must fall
    // back to the lantern scene for them.
    const struct
    {
        int Value;
        std::string_view Class;
    } rows[] = {{0, "sl-world--lantern"}, {1, "sl-world--volt77"},  {2, "sl-world--fruit"},
                {3, "sl-world--gems"},    {4, "sl-world--cricket"}, {5, "sl-world--diwali"},
                {6, "sl-world--lantern"}, {-2, "sl-world--lantern"}};
    const DrawList courtyard = Stage(SlotsWorld::LanternNights).Draw();
    for (const auto& row : rows) {
        const auto world = static_cast<SlotsWorld>(row.Value);
        EXPECT_EQ(SlotsWorldBackdrop::WorldClass(world), row.Class) << row.Value;
        Stage stage(world);
        EXPECT_TRUE(stage.backdrop->HasClass("sl-screen__world")) << row.Value;
        EXPECT_TRUE(stage.backdrop->HasClass(row.Class)) << row.Value;
        EXPECT_EQ(stage.backdrop->Picking(), Platform::Ui::PickingMode::Ignore) << row.Value;
        const DrawList drawn = stage.Draw();
        const bool lantern = row.Value < 1 || row.Value > 5;
        // Scenes are compared by command count, then by path length and hue, command by command.
        // The count comes first so that std::equal cannot read past the end of the courtyard's
        // list. The other five worlds must come out unequal, which shows that each has a drawing
        // of its own.
        EXPECT_EQ(drawn.Commands.size() == courtyard.Commands.size() &&
                      std::equal(drawn.Commands.begin(), drawn.Commands.end(), courtyard.Commands.begin(),
                                 [](const DrawCommand& a, const DrawCommand& b) {
                                     return a.Path.size() == b.Path.size() && SameHue(InkOf(a), InkOf(b));
                                 }),
                  lantern)
            << row.Value;
    }
}

TEST(SlotsWorldBackdropTest, GlowsDecayAtTheSceneRatesAndTimeRunsOnlyWhileAnimated)
{
    // Glows fade in a straight line, so a level is 1 minus rate times seconds: a charge after 0.25
    // s at 2.2 a second is 1 - 0.55 = 0.45. The durations are short enough that no level reaches
    // zero, where the rate could no longer be read.
    const struct
    {
        bool Animated;
        bool Flare; // else a charge
        float Seconds;
        float Level;
        float Time;
    } rows[] = {
        {true, true, 1.0f, 1.0f - 0.55f, 1.0f},    // a Max flare at 0.55 a second
        {false, true, 0.1f, 1.0f - 0.4f, 0.0f},    // at 4 a second, time frozen
        {true, false, 0.25f, 1.0f - 0.55f, 0.25f}, // a charge at 2.2 a second
        {false, false, 0.0625f, 0.5f, 0.0f},       // at 8 a second
    };
    for (const auto& row : rows) {
        Stage stage(SlotsWorld::RanisJewels);
        stage.backdrop->SetAnimated(row.Animated);
        if (row.Flare)
            stage.backdrop->Flare(HeatTier::Max);
        else
            stage.backdrop->Charge();
        (void)stage.Run(row.Seconds, row.Seconds / 10.0f);
        const float level = row.Flare ? stage.backdrop->FlareLevel() : stage.backdrop->ChargeLevel();
        EXPECT_NEAR(level, row.Level, 1e-3f) << row.Animated << row.Flare;
        EXPECT_NEAR(stage.backdrop->Time(), row.Time, 1e-4f) << row.Animated << row.Flare;
    }
}

TEST(SlotsWorldBackdropTest, RepaintsTwentyTimesASecondAndStillOnlyWhileAGlowFades)
{
    // The beat keeps what a frame ran past it, so frames that do not divide 50 ms keep the rate.
    const struct
    {
        float Fps;
        int Repaints;
    } rates[] = {{20, 20}, {60, 20}, {240, 20}, {144, 20}, {48, 20}};
    // The 48 row shows why the remainder matters. A frame is about 20.8 ms, so a beat restarted
    // from zero would fire on every third frame, 16 times a second; carrying the excess over
    // brings it back to 20.
    for (const auto& row : rates) {
        Stage stage(SlotsWorld::SuperOver);
        EXPECT_EQ(stage.Run(1.0f, 1.0f / row.Fps), row.Repaints) << row.Fps;
    }
    Stage still(SlotsWorld::SuperOver);
    still.backdrop->SetAnimated(false);
    // With motion off and no glow lit there is nothing to redraw, so a full second must pass
    // without one request.
    EXPECT_EQ(still.Run(1.0f), 0);
    still.backdrop->Charge();
    still.backdrop->Flare(HeatTier::High);
    // The flare (0.68 at 4 a second) outlasts the charge; repaints stop once both are out.
    EXPECT_GT(still.Run(0.14f), 0);
    // Run(0.14f) comes to 8 frames, about 0.133 s. At 8 a second the charge would lose 1.07 and
    // stops at zero, while the flare loses 0.53 of its 0.68 and is still lit.
    EXPECT_FLOAT_EQ(still.backdrop->ChargeLevel(), 0.0f);
    EXPECT_GT(still.backdrop->FlareLevel(), 0.0f);
    (void)still.Run(0.2f);
    EXPECT_FLOAT_EQ(still.backdrop->FlareLevel(), 0.0f);
    EXPECT_FLOAT_EQ(still.backdrop->ChargeLevel(), 0.0f);
    EXPECT_EQ(still.Run(1.0f), 0);
    EXPECT_FLOAT_EQ(still.backdrop->Time(), 0.0f);
    // Frames that are no time at all change nothing.
    for (const float dt : {0.0f, -0.1f, std::nanf(""), INFINITY}) {
        // Relit for each bad dt, so there is a full glow that a wrong step would visibly reduce.
        // The flags are cleared after this call because lighting the charge marks a repaint
        // itself.
        still.backdrop->Charge();
        const float before = still.backdrop->ChargeLevel();
        ClearRepaints(*still.backdrop);
        still.backdrop->Advance(dt);
        EXPECT_FALSE(Repaints(*still.backdrop)) << dt;
        EXPECT_FLOAT_EQ(still.backdrop->ChargeLevel(), before) << dt;
    }
}

// The rows share one stage and depend on their order: each starts from the level the row before it
// left.
TEST(SlotsWorldBackdropTest, FlareTiersReplaceTheGlowAndLiftTopsOutAtTwoPointFour)
{
    Stage stage(SlotsWorld::DiwaliRockets);
    // Mid after Max drops the level from 1 to 0.36, so a new flare replaces the old one even when
    // it is weaker. Low and a value outside the handled tiers leave the 0.36 alone and ask for no
    // repaint.
    const struct
    {
        HeatTier Tier;
        bool Repaints;
        float Level;
    } rows[] = {{HeatTier::Max, true, 1.0f},
                {HeatTier::Mid, true, 0.36f},
                {HeatTier::Low, false, 0.36f},
                {static_cast<HeatTier>(4), false, 0.36f},
                {HeatTier::High, true, 0.68f}};
    for (const auto& row : rows) {
        ClearRepaints(*stage.backdrop);
        stage.backdrop->Flare(row.Tier);
        EXPECT_EQ(Repaints(*stage.backdrop), row.Repaints) << static_cast<int>(row.Tier);
        EXPECT_FLOAT_EQ(stage.backdrop->FlareLevel(), row.Level) << static_cast<int>(row.Tier);
    }
    ClearRepaints(*stage.backdrop);
    // Charge and flare are both at full when Lift is read, with no frame run in between, since
    // Advance would start fading them.
    stage.backdrop->Charge();
    EXPECT_TRUE(Repaints(*stage.backdrop));
    stage.backdrop->Flare(HeatTier::Max);
    EXPECT_FLOAT_EQ(stage.backdrop->Lift(), 2.4f);
}

TEST(SlotsWorldBackdropTest, RepaintsOnlyForAGeometryChangeOfAPixelOrMore)
{
    // Width and height are judged separately and in either direction. The last row moves both by
    // 0.99, about 1.4 pixels along the diagonal, and still must not repaint.
    const struct
    {
        float Dw, Dh;
        bool Repaints;
    } rows[] = {{0.5f, 0.9f, false},
                {1.0f, 0.0f, true},
                {0.0f, 1.0f, true},
                {-1.0f, 0.0f, true},
                {0.99f, -0.99f, false}};
    for (const auto& row : rows) {
        Stage stage(SlotsWorld::FruitBazaar);
        // A first event sets the known size, and whatever it marks is cleared, so only the second
        // event is measured. That one starts from the first one's rect, which makes the reported
        // change exactly Dw by Dh.
        Platform::Ui::GeometryChangedEvent settle;
        settle.NewRect = {0, 0, W, H};
        stage.paint.panel.SendEvent(settle, *stage.backdrop);
        ClearRepaints(*stage.backdrop);
        Platform::Ui::GeometryChangedEvent moved;
        moved.OldRect = settle.NewRect;
        moved.NewRect = {0, 0, W + row.Dw, H + row.Dh};
        stage.paint.panel.SendEvent(moved, *stage.backdrop);
        EXPECT_EQ(Repaints(*stage.backdrop), row.Repaints) << row.Dw << " " << row.Dh;
        // The still pass is drawn for the box: a new size draws it again, jitter does not.
        EXPECT_EQ(stage.backdrop->Layer(SceneLayer::Still).IsRepaintDirty(), row.Repaints)
            << row.Dw << " " << row.Dh;
    }
}

TEST(SlotsWorldBackdropTest, PaintsNothingUntilKeyGroundOrStructureShowsOrWithoutABox)
{
    const std::string clear = "rgba(0, 0, 0, 0)";
    // Metal, Mote and Second stay visible in every row, so the first row proves that those three
    // alone do not make a scene paint.
    const struct
    {
        bool Key, Ground, Structure;
        bool Paints;
    } rows[] = {{false, false, false, false},
                {true, false, false, true},
                {false, true, false, true},
                {false, false, true, true}};
    for (const SlotsWorld world : AllWorlds)
        for (const auto& row : rows) {
            Palette ink;
            if (!row.Key) ink.Key = clear;
            if (!row.Ground) ink.Ground = clear;
            if (!row.Structure) ink.Structure = clear;
            Stage stage(world, ink);
            EXPECT_EQ(stage.Draw().IsEmpty(), !row.Paints)
                << static_cast<int>(world) << row.Key << row.Ground << row.Structure;
        }
    // One zero side is enough to leave nothing to draw, even with the full palette.
    for (const Vec2 size : {Vec2{0, 400}, Vec2{400, 0}}) {
        Stage empty(SlotsWorld::LanternNights, {}, size);
        EXPECT_TRUE(empty.Draw().IsEmpty()) << size.X << "x" << size.Y;
    }
}

TEST(SlotsWorldBackdropTest, EachSceneStaysInItsBoxBarTheOverhangsItDrawsOnPurpose)
{
    // Fractions of the box: the rangoli sits on the bottom edge, rooflines and the outfield reach past
    // the edges, the vault's light beams lean in from outside, the floodlight cones spread wider
    // than the stadium.
    const struct
    {
        // Limits as fractions of the box, negative or above 1 where the scene overhangs: -0.76 for
        // the vault is 547.2 pixels left of the edge. A scene drawn wider on purpose needs its row
        // widened too.
        SlotsWorld World;
        float Left, Right, Top, Bottom;
    } rows[] = {{SlotsWorld::LanternNights, -0.1f, 1.1f, -0.01f, 1.06f},
                {SlotsWorld::Volt77, -0.05f, 1.05f, 0.0f, 1.0f},
                {SlotsWorld::FruitBazaar, 0.0f, 1.0f, 0.0f, 1.0f},
                {SlotsWorld::RanisJewels, -0.76f, 1.41f, -0.03f, 1.03f},
                {SlotsWorld::SuperOver, -0.29f, 1.29f, 0.0f, 1.03f},
                {SlotsWorld::DiwaliRockets, -0.01f, 1.01f, 0.0f, 1.004f}};
    // Each scene is sampled at rest and at two later moments, so parts that swing or travel are
    // checked away from their starting pose as well.
    for (const auto& row : rows)
        for (const float seconds : {0.0f, 1.7f, 4.9f}) {
            Stage stage(row.World);
            (void)stage.Run(seconds, 0.05f);
            const DrawList list = stage.Draw();
            ASSERT_FALSE(list.IsEmpty());
            for (const auto& c : list.Commands) {
                EXPECT_EQ(c.State.Cap, Platform::Ui::LineCap::Round);
                for (const auto& s : c.Path) {
                    // A close carries no point of its own, so it is skipped. A cubic is checked at
                    // both control points and its end: the curve stays inside the hull of its
                    // points, so bounding them bounds the curve.
                    if (s.Verb == PathVerb::Close) continue;
                    const Vec2 points[] = {s.P0, s.P1, s.P2};
                    const int count = s.Verb == PathVerb::CubicTo ? 3 : 1;
                    // An arc is treated as a full circle around its centre. Line width is not
                    // added, so the limits apply to the path and not to the outer edge of a thick
                    // stroke.
                    const float r = s.Verb == PathVerb::Arc ? s.Radius : 0.0f;
                    for (int i = 0; i < count; ++i) {
                        EXPECT_GE(points[i].X - r, row.Left * W - 1)
                            << static_cast<int>(row.World) << " t" << seconds;
                        EXPECT_LE(points[i].X + r, row.Right * W + 1)
                            << static_cast<int>(row.World) << " t" << seconds;
                        EXPECT_GE(points[i].Y - r, row.Top * H - 1)
                            << static_cast<int>(row.World) << " t" << seconds;
                        EXPECT_LE(points[i].Y + r, row.Bottom * H + 1)
                            << static_cast<int>(row.World) << " t" << seconds;
                    }
                }
            }
        }
}

// No frame runs between the three readings, so both glows are at full strength when measured. Each
// step must add more than a tenth, which puts the flared sum above 1.21 times the resting one.
TEST(SlotsWorldBackdropTest, ChargeAndFlareBrightenTheLightsOfEveryScene)
{
    for (const SlotsWorld world : AllWorlds) {
        Stage stage(world);
        const float rest = AlphaSum(stage.Draw(), KeyInk);
        stage.backdrop->Charge();
        const float charged = AlphaSum(stage.Draw(), KeyInk);
        stage.backdrop->Flare(HeatTier::Max);
        const float flared = AlphaSum(stage.Draw(), KeyInk);
        EXPECT_GT(rest, 0.0f) << static_cast<int>(world);
        EXPECT_GT(charged, rest * 1.1f) << static_cast<int>(world);
        EXPECT_GT(flared, charged * 1.1f) << static_cast<int>(world);
    }
}

// Scenes are drawn without running a frame, so moving parts are looked up in their pose at time
// zero. A change to a starting phase therefore moves these rows as well.
TEST(SlotsWorldBackdropTest, LandmarksSitWhereEachSceneFramesThem)
{
    enum class Shape
    {
        Disc,
        Ring,
        Line,
        Box
    };
    // The meaning of A, B and R depends on Kind, and boxes ignore R. Rows that are not plain
    // fractions are built from U or Stroke: the first lantern's cap runs from about x 78.5 to
    // 108.7 at y 426.8, and the lattice line ends two strokes past the right edge, at 728.64, with
    // y carried on along the same slope to about 906.8.
    const struct
    {
        SlotsWorld World;
        const char* What;
        Shape Kind;
        Color Ink;
        Vec2 A;
        Vec2 B;  // line and box end
        float R; // disc and ring radius, line width
    } rows[] = {
        {SlotsWorld::LanternNights, "moon", Shape::Disc, MetalInk, At(0.84f, 0.1f), {}, 0.055f * U},
        {SlotsWorld::LanternNights, "moon's bite", Shape::Disc, GroundInk, At(0.8f, 0.075f), {}, 0.052f * U},
        // The first lantern hangs straight at rest.
        {SlotsWorld::LanternNights,
         "first lantern's bottom cap",
         Shape::Line,
         MetalInk,
         {0.13f * W - 0.45f * 0.055f * U * 0.85f, 0.3f * H + 0.07f * U * 0.85f},
         {0.13f * W + 0.45f * 0.055f * U * 0.85f, 0.3f * H + 0.07f * U * 0.85f},
         2 * Stroke},
        {SlotsWorld::Volt77, "left pylon", Shape::Line, MetalInk, At(0.12f, 0.14f), At(0.12f, 0.88f),
         2.4f * Stroke},
        {SlotsWorld::Volt77, "middle pylon", Shape::Line, MetalInk, At(0.5f, 0.14f), At(0.5f, 0.88f),
         2.4f * Stroke},
        {SlotsWorld::Volt77, "right pylon", Shape::Line, MetalInk, At(0.88f, 0.14f), At(0.88f, 0.88f),
         2.4f * Stroke},
        {SlotsWorld::Volt77, "ground strip", Shape::Box, GroundInk, At(0, 0.86f), At(1, 1), 0},
        {SlotsWorld::FruitBazaar, "low crate", Shape::Box, GroundInk, At(0.06f, 0.72f), At(0.3f, 0.91f), 0},
        {SlotsWorld::FruitBazaar, "stacked crate", Shape::Box, GroundInk, At(0.1f, 0.53f), At(0.28f, 0.7f),
         0},
        {SlotsWorld::FruitBazaar, "right crate's top", Shape::Line, MetalInk, At(0.7f, 0.7f), At(0.96f, 0.7f),
         1.4f * Stroke},
        {SlotsWorld::FruitBazaar, "right post", Shape::Line, MetalInk, At(0.955f, 0.11f), At(0.955f, 0.92f),
         2.2f * Stroke},
        {SlotsWorld::RanisJewels, "chandelier ring", Shape::Ring, MetalInk, At(0.5f, 0.13f), {}, 0.035f * U},
        // Stroked over the box's width only, two strokes past each side.
        {SlotsWorld::RanisJewels,
         "lattice from the top-left corner",
         Shape::Line,
         StructureInk,
         At(0, 0),
         {W + 2 * Stroke, (1 + 2 * Stroke / W) * 0.7f * H},
         0.8f * Stroke},
        {SlotsWorld::RanisJewels, "chain", Shape::Line, MetalInk, At(0.5f, 0), At(0.5f, 0.13f), Stroke},
        {SlotsWorld::SuperOver, "first floodlight", Shape::Disc, KeyInk, At(0.07f, 0.03f), {}, 0.045f * U},
        {SlotsWorld::SuperOver, "last floodlight", Shape::Disc, KeyInk, At(0.93f, 0.03f), {}, 0.045f * U},
        {SlotsWorld::SuperOver, "third mast", Shape::Line, MetalInk, At(0.7f, 0.06f), At(0.7f, 0.4f),
         1.8f * Stroke},
        {SlotsWorld::SuperOver, "pitch", Shape::Box, MetalInk, At(0.42f, 0.76f), At(0.58f, 1), 0},
        {SlotsWorld::SuperOver, "camera flash", Shape::Disc, MoteInk, At(0.1f, 0.21f), {}, 3.2f * Stroke},
        {SlotsWorld::DiwaliRockets,
         "first rocket on the ground",
         Shape::Disc,
         KeyInk,
         At(0.17f, 0.78f),
         {},
         1.6f * Stroke},
        {SlotsWorld::DiwaliRockets,
         "second rocket climbing",
         Shape::Disc,
         KeyInk,
         At(0.52f, 0.272127f),
         {},
         1.6f * Stroke},
        {SlotsWorld::DiwaliRockets,
         "third rocket near its burst",
         Shape::Disc,
         KeyInk,
         At(0.83f, 0.261373f),
         {},
         1.6f * Stroke},
        {SlotsWorld::DiwaliRockets, "parapet", Shape::Line, StructureInk, At(0, 0.8f), At(1, 0.8f),
         2 * Stroke},
        {SlotsWorld::DiwaliRockets, "tallest building", Shape::Box, GroundInk, At(3.0f / 7, 0.64f),
         At(4.0f / 7 - 0.006f, 1), 0},
    };
    for (const auto& row : rows) {
        const DrawList list = Stage(row.World).Draw();
        // Stays false if a Kind has no case below, so such a row fails under its own name.
        bool found = false;
        switch (row.Kind) {
        case Shape::Disc:
            found = HasCircle(list, DrawKind::Fill, row.Ink, row.A, row.R);
            break;
        case Shape::Ring:
            found = HasCircle(list, DrawKind::Stroke, row.Ink, row.A, row.R);
            break;
        case Shape::Line:
            found = HasLine(list, row.Ink, row.A, row.B, row.R);
            break;
        case Shape::Box:
            found = HasBox(list, row.Ink, row.A, row.B);
            break;
        }
        EXPECT_TRUE(found) << row.What;
    }
}

TEST(SlotsWorldBackdropTest, TimedEventsComeRoundOnTheirCycles)
{
    // The stadium's flash moves one seat every 1.25 s and shows only for the first tenth of it.
    const struct
    {
        float Seconds;
        float X; // negative: no flash
    } flashes[] = {{0.05f, 0.1f}, {0.5f, -1}, {3.8f, 0.49f}, {7.55f, 0.88f}, {8.8f, 0.1f}};
    for (const auto& row : flashes) {
        Stage stage(SlotsWorld::SuperOver);
        (void)stage.Run(row.Seconds, 0.01f);
        const DrawList list = stage.Draw();
        const auto motes = InInk(list, DrawKind::Fill, MoteInk);
        if (row.X < 0) {
            EXPECT_TRUE(motes.empty()) << row.Seconds;
        } else {
            // Fatal on purpose, because the next line indexes the first mote.
            ASSERT_EQ(motes.size(), 1u) << row.Seconds;
            EXPECT_NEAR(motes[0]->Path[0].P0.X, row.X * W, 0.5f) << row.Seconds;
        }
    }

    // The substation arcs for 0.22 s of every 3.4 s, longer under a flare, each cycle a new shape.
    // A bolt is one stroke of nine steps in the second ink; the mid-point shows its shape.
    const auto boltMiddles = [](Stage& stage) {
        // Nine steps make ten path entries with the starting point, which tells bolts from other
        // strokes in this ink. Entry 4 is where the fourth step ends.
        std::vector<Vec2> middles;
        const DrawList list = stage.Draw();
        for (const auto* c : InInk(list, DrawKind::Stroke, SecondInk))
            if (c->Path.size() == 10) middles.push_back(c->Path[4].P0);
        return middles;
    };
    Stage volt(SlotsWorld::Volt77);
    const auto first = boltMiddles(volt);
    ASSERT_EQ(first.size(), 2u);
    (void)volt.Run(0.5f, 0.01f);
    EXPECT_TRUE(boltMiddles(volt).empty());
    // At 0.5 s the normal 0.22 s is over; the flare lengthens the same cycle's arc, so both bolts
    // come back without time moving.
    volt.backdrop->Flare(HeatTier::Max);
    EXPECT_EQ(boltMiddles(volt).size(), 2u);
    // Each bolt's bend off its straight run: the two of one cycle differ, and so do two cycles.
    const auto bend = [](const std::vector<Vec2>& middles, size_t i) {
        // The straight runs lie at 0.24 and 0.52 of the height, so subtracting them leaves only
        // the sideways jump of the bolt.
        return middles[i].Y - (i == 0 ? 0.24f : 0.52f) * H;
    };
    // The two bends are divided by different factors first, so the bolts must differ in shape and
    // not merely in scale.
    EXPECT_GT(std::abs(bend(first, 0) / 0.02f - bend(first, 1) / 0.016f), 1.0f);
    (void)volt.Run(3.0f, 0.01f);
    // The clock is now at 3.5 s, 0.1 s into the second cycle and inside its normal 0.22 s. The
    // flare, losing 0.55 a second for 3 s, has gone out and plays no part.
    const auto next = boltMiddles(volt);
    ASSERT_EQ(next.size(), 2u);
    EXPECT_GT(std::abs(bend(next, 0) - bend(first, 0)), 0.5f);
    EXPECT_GT(std::abs(bend(next, 1) - bend(first, 1)), 0.5f);

    // At rest the rockets are all climbing; soon the third bursts into twelve sparks, half of them
    // in the second ink (the rangoli's outer ring of twenty small dots shares that ink).
    const auto sparks = [](Stage& stage) {
        const DrawList list = stage.Draw();
        const auto second = InInk(list, DrawKind::Fill, SecondInk);
        // The rangoli's dots have a radius of 0.9 strokes, so the limit sits just above that and
        // only larger discs are counted.
        return std::count_if(second.begin(), second.end(), [](const DrawCommand* c) {
            return c->Path[0].Verb == PathVerb::Arc && c->Path[0].Radius > 0.9f * Stroke + 0.01f;
        });
    };
    Stage roof(SlotsWorld::DiwaliRockets);
    EXPECT_EQ(sparks(roof), 0);
    (void)roof.Run(0.3f, 0.01f);
    EXPECT_EQ(sparks(roof), 6);
}

// The 1.3 s run first takes each scene away from its starting pose, so a backdrop that reset
// instead of holding still would be noticed.
TEST(SlotsWorldBackdropTest, ReducedMotionHoldsEveryPoseWhileTheGlowsFade)
{
    for (const SlotsWorld world : AllWorlds) {
        Stage stage(world);
        (void)stage.Run(1.3f, 0.05f);
        const DrawList before = stage.Draw();
        stage.backdrop->SetAnimated(false);
        stage.backdrop->Charge();
        stage.backdrop->Flare(HeatTier::Max);
        (void)stage.Run(2.0f, 0.05f);
        // By now both glows are spent: with motion off the charge lasts 0.125 s and the flare 0.25
        // s, well within the 2 s run. That is why the alphas can be expected to match the earlier
        // drawing.
        const DrawList after = stage.Draw();
        // The sizes are asserted before indexing, here and for each path, since the loops read
        // both lists with one index.
        ASSERT_EQ(after.Commands.size(), before.Commands.size()) << static_cast<int>(world);
        for (size_t i = 0; i < after.Commands.size(); ++i) {
            const auto& a = after.Commands[i];
            const auto& b = before.Commands[i];
            ASSERT_EQ(a.Path.size(), b.Path.size()) << static_cast<int>(world) << " #" << i;
            EXPECT_FLOAT_EQ(InkOf(a).A, InkOf(b).A) << static_cast<int>(world) << " #" << i;
            for (size_t s = 0; s < a.Path.size(); ++s) {
                EXPECT_FLOAT_EQ(a.Path[s].P0.X, b.Path[s].P0.X) << static_cast<int>(world) << " #" << i;
                EXPECT_FLOAT_EQ(a.Path[s].P0.Y, b.Path[s].P0.Y) << static_cast<int>(world) << " #" << i;
            }
        }
    }
}

TEST(SlotsWorldBackdropTest, EveryScenePaintsAFewHundredPathsAtMost)
{
    for (const SlotsWorld world : AllWorlds) {
        Stage stage(world);
        size_t most = 0;
        // Draws before stepping, so the samples fall at 0, 0.5 and on to 6.5 s. The largest count
        // is kept, because scenes with timed events draw more at some moments than at others.
        for (int step = 0; step < 14; ++step) {
            most = std::max(most, stage.Draw().Commands.size());
            (void)stage.Run(0.5f, 0.05f);
        }
        EXPECT_LE(most, 300u) << static_cast<int>(world);
    }
}

} // namespace
} // namespace Casino::Games::SlotsLantern
