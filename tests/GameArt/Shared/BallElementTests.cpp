#include "GameArt/Shared/DrawBallElement.h"
#include "SeatBallTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Casino::Games::Shared {
namespace {

using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Testing::CommandsIn;
using Testing::PaintWorld;
using Testing::SameColour;

// One colour for each channel of the .ball rule: color, background tint, left, right and top
// border, in that order. They must stay distinct and equal to the sheet, because commands are told
// apart by colour alone.
const Color kBody = Color::Rgba8(240, 230, 200);
const Color kShade = Color::Rgba8(40, 20, 0);
const Color kDisc = Color::Rgba8(255, 255, 250);
const Color kRims = Color::Rgba8(160, 110, 30);
const Color kGloss = Color::Rgba8(250, 250, 255);

constexpr std::string_view kSheet = R"(
.ball { position: absolute; width: 48px; height: 48px;
  color: rgb(240, 230, 200); background-tint-color: rgb(40, 20, 0); border-left-color: rgb(255, 255, 250);
  border-right-color: rgb(160, 110, 30); border-top-color: rgb(250, 250, 255); }
.half-shade { background-tint-color: rgba(40, 20, 0, 0.5); }
.half-gloss { border-top-color: rgba(250, 250, 255, 0.5); }
.wide { width: 96px; height: 48px; }
.lined { --ball-line-width: 3px; }
)";

// The extra rules go after kSheet, so with one class each they win over .ball by order. The rows
// that switch a colour off or empty the box rely on this.
struct BallWorld : PaintWorld
{
    explicit BallWorld(std::string_view extraCss = {})
        : PaintWorld(std::string(kSheet) + std::string(extraCss))
    {
    }
    // The class and the face are set before Update, so the caller gets a ball whose style and box
    // are ready to record.
    std::shared_ptr<DrawBallElement> Ball(DrawBallFace face, std::string_view extraClass = {})
    {
        auto ball = Add(std::make_shared<DrawBallElement>());
        ball->AddClass("ball");
        if (!extraClass.empty()) ball->AddClass(extraClass);
        ball->SetFace(face);
        Update();
        return ball;
    }
};

// The result points into the command's own path, so the draw list must outlive it. In an arc
// segment, P0 is the centre.
const Platform::Ui::PathSegment& FirstArc(const DrawCommand& command)
{
    for (const auto& segment : command.Path)
        if (segment.Verb == PathVerb::Arc) return segment;
    // A static fallback keeps the returned reference valid. The failure is reported without ending
    // the test, and the checks that follow then read zeros.
    static const Platform::Ui::PathSegment none{};
    ADD_FAILURE() << "no arc in the command";
    return none;
}

TEST(BallPaint, A48PxBallHasRadius2208AndLineWidth2)
{
    BallWorld world;
    auto ball = world.Ball(DrawBallFace::Ball);
    const DrawList list = PaintWorld::Record(*ball);
    const auto body = CommandsIn(list, DrawKind::Fill, kBody);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_NEAR(FirstArc(*body[0]).Radius, 22.08f, 1e-4f);
    EXPECT_TRUE(Testing::Near(FirstArc(*body[0]).P0, {24, 24}));
    const auto rims = CommandsIn(list, DrawKind::Stroke, kRims);
    ASSERT_EQ(rims.size(), 2u) << "outer rim and number-disc rim";
    EXPECT_NEAR(FirstArc(*rims[0]).Radius, 22.08f, 1e-4f);
    // The number disc has 0.62 of the ball's radius, about 13.69 px here, and its rim runs exactly
    // along its edge.
    EXPECT_NEAR(FirstArc(*rims[1]).Radius, 0.62f * 22.08f, 1e-4f);
    for (const auto* rim : rims)
        EXPECT_FLOAT_EQ(rim->State.LineWidth, 2.0f);
    const auto disc = CommandsIn(list, DrawKind::Fill, kDisc);
    ASSERT_EQ(disc.size(), 1u);
    EXPECT_NEAR(FirstArc(*disc[0]).Radius, 0.62f * 22.08f, 1e-4f);
}

TEST(BallPaint, LineWidthAndRadiusFollowTheBox)
{
    struct Row
    {
        const char* ExtraClass;
        float Radius, Line;
        Platform::Ui::Vec2 Centre;
        const char* Why;
    };
    const Row rows[] = {
        {"wide", 22.08f, 2.0f, {48, 24}, "the smaller side sizes a wide box, centred"},
        {"lined", 0.46f * 48, 3.0f, {24, 24}, "--ball-line-width is the line; the box keeps its size"},
    };
    for (const Row& row : rows) {
        BallWorld world;
        auto ball = world.Ball(DrawBallFace::Ball, row.ExtraClass);
        const DrawList list = PaintWorld::Record(*ball);
        const auto rims = CommandsIn(list, DrawKind::Stroke, kRims);
        ASSERT_EQ(rims.size(), 2u) << row.Why;
        EXPECT_NEAR(FirstArc(*rims[0]).Radius, row.Radius, 1e-3f) << row.Why;
        EXPECT_TRUE(Testing::Near(FirstArc(*rims[0]).P0, row.Centre)) << row.Why;
        EXPECT_FLOAT_EQ(rims[0]->State.LineWidth, row.Line) << row.Why;
    }
}

TEST(BallPaint, TerminatorAlphasScaleTheTintAlphaOnce)
{
    BallWorld world;
    auto ball = world.Ball(DrawBallFace::Ball, "half-shade");
    const DrawList list = PaintWorld::Record(*ball);
    std::vector<const DrawCommand*> shade;
    for (const auto& command : list.Commands) {
        const Color c =
            command.Kind == DrawKind::Stroke ? command.State.StrokeColor : command.State.FillColor;
        // The shade layers differ in alpha, so the alpha is set to 1 before comparing; otherwise
        // no single colour would match them all.
        if (SameColour(c.WithAlpha(1), kShade)) shade.push_back(&command);
    }
    ASSERT_EQ(shade.size(), 4u) << "three lens layers and the lower-rim shadow";
    // An alpha applied twice would give 0.5 x 0.5 x 0.28 = 0.07 for the first layer instead of
    // 0.14.
    const float expected[] = {0.14f, 0.275f, 0.5f}; // 0.5 x 0.28, 0.55, 1
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shade[i]->Kind, DrawKind::Fill);
        // The layers are painted from the highest index down, faintest first, so the message
        // counts backwards from 2.
        EXPECT_NEAR(shade[i]->State.FillColor.A, expected[i], 1e-5f) << "layer " << 2 - i;
        EXPECT_FLOAT_EQ(FirstArc(*shade[i]).StartDeg, -25.0f);
        EXPECT_FLOAT_EQ(FirstArc(*shade[i]).EndDeg, 155.0f);
    }
    EXPECT_EQ(shade[3]->Kind, DrawKind::Stroke);
    // The lower-rim shadow has its own factor: 0.5 x 0.7 = 0.35.
    EXPECT_NEAR(shade[3]->State.StrokeColor.A, 0.35f, 1e-5f);
    EXPECT_NEAR(FirstArc(*shade[3]).Radius, 0.955f * 22.08f, 1e-3f);
    EXPECT_FLOAT_EQ(FirstArc(*shade[3]).StartDeg, 15.0f);
    EXPECT_FLOAT_EQ(FirstArc(*shade[3]).EndDeg, 145.0f);
    EXPECT_FLOAT_EQ(shade[3]->State.LineWidth, 3.0f) << "1.5 s";
}

TEST(BallPaint, GlossArcsAndHighlightUseTheBorderTopColour)
{
    BallWorld world;
    auto ball = world.Ball(DrawBallFace::Ball, "half-gloss");
    const DrawList list = PaintWorld::Record(*ball);
    std::vector<const DrawCommand*> gloss;
    for (const auto& command : list.Commands) {
        const Color c =
            command.Kind == DrawKind::Stroke ? command.State.StrokeColor : command.State.FillColor;
        if (SameColour(c.WithAlpha(1), kGloss)) gloss.push_back(&command);
    }
    // In paint order: two stroked arcs, then the filled highlight and its core. The factors 1,
    // 0.45, 0.55 and 1 each multiply the sheet's alpha of 0.5.
    ASSERT_EQ(gloss.size(), 4u);
    EXPECT_FLOAT_EQ(FirstArc(*gloss[0]).StartDeg, 196.0f);
    EXPECT_NEAR(gloss[0]->State.StrokeColor.A, 0.5f, 1e-5f);
    EXPECT_NEAR(FirstArc(*gloss[1]).Radius, 0.9f * 22.08f, 1e-3f);
    EXPECT_NEAR(gloss[1]->State.StrokeColor.A, 0.5f * 0.45f, 1e-5f);
    EXPECT_NEAR(gloss[2]->State.FillColor.A, 0.5f * 0.55f, 1e-5f);
    EXPECT_NEAR(gloss[3]->State.FillColor.A, 0.5f, 1e-5f) << "the core in the full colour";
    // The highlight's top point: (0, -ry) turned by -38 deg about the spot's centre.
    const float r = 22.08f, spotX = 24 - 0.6f * r * 0.72f, spotY = 24 - 0.6f * r;
    const float a = -38.0f * 3.14159265f / 180.0f, ry = 0.155f * r;
    // Turning (0, -ry) by a gives (ry sin a, -ry cos a). With ry = 3.42 and the spot at (14.46,
    // 10.75), the top lands near (12.35, 8.06), up and to the left of the spot's centre.
    const Platform::Ui::Vec2 top{spotX + ry * std::sin(a), spotY - ry * std::cos(a)};
    EXPECT_TRUE(Testing::Near(gloss[2]->Path.front().P0, top, 1e-3f));
    EXPECT_EQ(gloss[2]->Path.size(), 6u) << "move, four cubics, close";
}

TEST(BallPaint, SocketDrawsHollowShadowRimAndGloss)
{
    BallWorld world;
    auto socket = world.Ball(DrawBallFace::Socket);
    const DrawList list = PaintWorld::Record(*socket);
    const float r = 22.08f, s = 2;
    // The order is fixed, as the checks below go by index: hollow, inner shadow, rim, then two
    // gloss arcs.
    ASSERT_EQ(list.Commands.size(), 5u);
    EXPECT_TRUE(CommandsIn(list, DrawKind::Fill, kBody).empty()) << "no ball body";
    EXPECT_TRUE(CommandsIn(list, DrawKind::Fill, kDisc).empty()) << "no number disc";
    const auto& hollow = list.Commands[0];
    EXPECT_TRUE(SameColour(hollow.State.FillColor, kShade));
    EXPECT_NEAR(FirstArc(hollow).Radius, 0.74f * r, 1e-3f);
    const auto& shadow = list.Commands[1];
    // The shadow is 2s = 4 px wide and centred s inside the hollow's edge, so it covers radii from
    // 12.34 to 16.34 and ends exactly on that edge without spilling over the rim.
    EXPECT_NEAR(FirstArc(shadow).Radius, 0.74f * r - s, 1e-3f);
    EXPECT_FLOAT_EQ(FirstArc(shadow).StartDeg, 170.0f);
    EXPECT_FLOAT_EQ(FirstArc(shadow).EndDeg, 310.0f);
    EXPECT_FLOAT_EQ(shadow.State.LineWidth, 2 * s);
    EXPECT_NEAR(shadow.State.StrokeColor.A, 0.7f, 1e-5f);
    EXPECT_TRUE(SameColour(list.Commands[2].State.StrokeColor, kRims));
    EXPECT_NEAR(FirstArc(list.Commands[2]).Radius, r, 1e-3f);
    EXPECT_FLOAT_EQ(FirstArc(list.Commands[3]).StartDeg, 190.0f);
    EXPECT_FLOAT_EQ(FirstArc(list.Commands[4]).StartDeg, 20.0f);
    EXPECT_NEAR(list.Commands[4].State.StrokeColor.A, 0.5f, 1e-5f);
}

TEST(BallPaint, AZeroAlphaColourSwitchesItsPartOff)
{
    struct Row
    {
        const char* Property;
        DrawBallFace Face;
        std::size_t Commands; // commands left (all parts: ball 12, socket 5)
    };
    // A ball is 1 body + 4 shade + 1 disc + 2 rims + 4 gloss = 12 commands, a socket 2 shade + 1
    // rim + 2 gloss = 5. Each row takes away the share of one colour, so the shade leaves 12 - 4 =
    // 8 on a ball and 5 - 2 = 3 on a socket.
    const Row rows[] = {
        {"color", DrawBallFace::Ball, 11},
        {"background-tint-color", DrawBallFace::Ball, 8},
        {"border-left-color", DrawBallFace::Ball, 11},
        {"border-right-color", DrawBallFace::Ball, 10},
        {"border-top-color", DrawBallFace::Ball, 8},
        {"color", DrawBallFace::Socket, 5}, // not used by a socket
        {"background-tint-color", DrawBallFace::Socket, 3},
        {"border-right-color", DrawBallFace::Socket, 4},
        {"border-top-color", DrawBallFace::Socket, 3},
    };
    BallWorld full;
    EXPECT_EQ(PaintWorld::Record(*full.Ball(DrawBallFace::Ball)).Commands.size(), 12u);
    for (const Row& row : rows) {
        // The colour has visible red, green and blue, so it is the zero alpha alone that must
        // switch the part off.
        BallWorld world(std::string(".off { ") + row.Property + ": rgba(1, 2, 3, 0); }");
        auto ball = world.Ball(row.Face, "off");
        EXPECT_EQ(PaintWorld::Record(*ball).Commands.size(), row.Commands)
            << row.Property << " face " << int(row.Face);
    }
}

TEST(BallPaint, NothingIsDrawnWhileTheBoxIsEmpty)
{
    // One side of 0 is enough to draw nothing, since the smaller side sets the radius.
    for (const char* css : {"width: 0; height: 0;", "width: 0; height: 40px;", "width: 40px; height: 0;"}) {
        BallWorld world(std::string(".empty {") + css + "}");
        auto ball = world.Ball(DrawBallFace::Ball, "empty");
        EXPECT_TRUE(PaintWorld::Record(*ball).IsEmpty()) << css;
    }
    auto detached = std::make_shared<DrawBallElement>();
    detached->SetFace(DrawBallFace::Ball);
    EXPECT_TRUE(PaintWorld::Record(*detached).IsEmpty()) << "never laid out";
}

TEST(BallPaint, FaceChangesRepaintAndUnknownFacesDrawASocket)
{
    BallWorld world;
    auto ball = world.Ball(DrawBallFace::Socket);
    EXPECT_EQ(ball->Picking(), Platform::Ui::PickingMode::Ignore);
    // Clears what the setup left behind, so the flag below reflects SetFace alone.
    ball->ClearRepaintDirty();
    ball->SetFace(DrawBallFace::Socket);
    EXPECT_FALSE(ball->IsRepaintDirty()) << "same face";
    ball->SetFace(DrawBallFace::Ball);
    EXPECT_TRUE(ball->IsRepaintDirty());
    // A value outside the named faces must still paint something definite: the 5 commands of a
    // socket, not the 12 of a ball.
    ball->SetFace(DrawBallFace{9});
    EXPECT_EQ(PaintWorld::Record(*ball).Commands.size(), 5u);
}

TEST(BallShapes, TheTerminatorLensClosesOnTheDiameterWhateverThePull)
{
    // An arc of 180 degrees has its chord through the centre, so the pull has nothing to act on
    // and three different values must give the same path.
    for (const float pull : {0.34f, 0.62f, 0.98f}) {
        DrawList list;
        Platform::Ui::Painter2D painter(list);
        DrawBallElement::FillLens(painter, {50, 50}, 20, -25, 155, pull, kShade);
        ASSERT_EQ(list.Commands.size(), 1u);
        const auto& path = list.Commands[0].Path;
        ASSERT_EQ(path.size(), 3u);
        ASSERT_EQ(path[1].Verb, PathVerb::CubicTo);
        // Opposite ends: the chord's midpoint is the centre, so both control points are too.
        EXPECT_TRUE(Testing::Near(path[1].P0, {50, 50}, 1e-3f)) << pull;
        EXPECT_TRUE(Testing::Near(path[1].P1, {50, 50}, 1e-3f)) << pull;
        // The curve has to end where the arc began, at -25 degrees: (50 + 18.13, 50 - 8.45) =
        // (68.13, 41.55).
        const float a = -25.0f * 3.14159265f / 180.0f;
        EXPECT_TRUE(Testing::Near(path[1].P2, {50 + 20 * std::cos(a), 50 + 20 * std::sin(a)}, 1e-3f));
    }
    // A shorter arc bulges: the control point lies beyond the midpoint, past the centre.
    DrawList list;
    Platform::Ui::Painter2D painter(list);
    // The arc's ends are (10, 0) and (0, 10), which puts the chord's midpoint at (5, 5). With a
    // pull of 0.5 the control point lies half as far from the centre, on the opposite side.
    DrawBallElement::FillLens(painter, {0, 0}, 10, 0, 90, 0.5f, kShade);
    EXPECT_TRUE(Testing::Near(list.Commands[0].Path[1].P0, {-2.5f, -2.5f}, 1e-3f));
}

TEST(BallShapes, TheTiltedEllipseTurnsItsQuartersAboutItsCentre)
{
    struct Row
    {
        float Degrees;
        Platform::Ui::Vec2 Top, Right; // where (0, -ry) and (rx, 0) land
    };
    // Y grows downwards, so a positive angle turns clockwise on screen: at 90 degrees the top (0,
    // -4) lands at (4, 0), which is (14, 10) about the centre (10, 10).
    const Row rows[] = {
        {0, {10, 6}, {18, 10}},
        {90, {14, 10}, {10, 18}},
        {-90, {6, 10}, {10, 2}},
    };
    for (const Row& row : rows) {
        DrawList list;
        Platform::Ui::Painter2D painter(list);
        DrawBallElement::FillTiltedEllipse(painter, {10, 10}, 8, 4, row.Degrees, kGloss);
        const auto& path = list.Commands.at(0).Path;
        // The path is a move to the top, four cubics and a close. The first cubic ends at the
        // right-hand point and the fourth back at the top.
        ASSERT_EQ(path.size(), 6u);
        EXPECT_TRUE(Testing::Near(path[0].P0, row.Top, 1e-3f)) << row.Degrees;
        EXPECT_TRUE(Testing::Near(path[1].P2, row.Right, 1e-3f)) << row.Degrees;
        EXPECT_TRUE(Testing::Near(path[4].P2, row.Top, 1e-3f)) << "closes where it began";
    }
    // Control points sit at 0.5523 of the radius.
    DrawList list;
    Platform::Ui::Painter2D painter(list);
    // The first quarter runs from (0, -5) to (10, 0). Its control points are 0.5523 x 10 = 5.523
    // along from the top and 0.5523 x 5 = 2.7615 up from the right, the usual cubic approximation
    // of a quarter circle.
    DrawBallElement::FillTiltedEllipse(painter, {0, 0}, 10, 5, 0, kGloss);
    EXPECT_TRUE(Testing::Near(list.Commands[0].Path[1].P0, {5.523f, -5}, 1e-3f));
    EXPECT_TRUE(Testing::Near(list.Commands[0].Path[1].P1, {10, -2.7615f}, 1e-3f));
}

TEST(BallShapes, AnArcOfNoRadiusDrawsNothing)
{
    DrawList list;
    Platform::Ui::Painter2D painter(list);
    DrawBallElement::Arc(painter, {0, 0}, 0, 0, 90, 1, kGloss);
    DrawBallElement::Arc(painter, {0, 0}, -3, 0, 90, 1, kGloss);
    EXPECT_TRUE(list.IsEmpty());
    // The same list is used again, so a count of 1 afterwards also proves that the zero and
    // negative radii added nothing.
    DrawBallElement::Arc(painter, {0, 0}, 3, 0, 90, 1, kGloss);
    EXPECT_EQ(list.Commands.size(), 1u);
}

} // namespace
} // namespace Casino::Games::Shared
