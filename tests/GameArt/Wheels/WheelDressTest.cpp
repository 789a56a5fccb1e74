/*
 * Paints the hub, the pointer blade and the gloss on a control into draw lists and checks the
 * shapes, order and colours found there. The painting tests build a small element tree under the
 * sheet below, run an update so that styles and boxes are resolved, and then record one element.
 * The hub's parts have different colours in the sheet, so their commands can be picked out by
 * colour. The last test calls the mesh helpers directly, with no sheet or layout.
 */
#include "GameArt/Wheels/ControlGloss.h"
#include "GameArt/Wheels/DressMesh.h"
#include "GameArt/Wheels/HubMachineElement.h"
#include "GameArt/Wheels/PointerBladeElement.h"

#include "GameArt/Wheels/WheelTestSupport.h"

#include <gtest/gtest.h>

namespace Casino::Games::Wheels {
namespace {

using Platform::Ui::Color;
using Platform::Ui::DrawKind;
using Platform::Ui::Vec2;
using Testing::PaintWorld;

constexpr std::string_view kCss = R"(
.host { position: absolute; width: 100px; height: 100px; }
.hub { border-top-color: #ffffff; border-bottom-color: #202020; background-tint-color: #ff0000;
       color: #00ff00; border-left-color: #0000ff; --hub-line-width: 4px; }
.hub.wide { --hub-line-width: 5px; }
.hub.unlit { border-top-color: transparent; }
.blade { position: absolute; width: 20px; height: 40px; color: #ffcc00; border-top-color: #ffffff;
         --blade-edge-width: 1.5px; border-bottom-color: #884400; }
.blade.off { color: transparent; }
.button { position: absolute; width: 100px; height: 40px; }
.button.rounded { border-top-left-radius: 30px; border-top-right-radius: 10px; }
.gloss { color: #ffffff; background-tint-color: #ffd080; }
.gloss.nosheen { color: transparent; }
.gloss.dark { color: transparent; background-tint-color: transparent; }
)";

// These repeat the sheet's hub colours: ticks use background-tint-color, grooves color, the cap
// border-left-color and the lit side border-top-color. Change both places together, or the
// searches by colour find nothing.
const Color kTick{1, 0, 0, 1};
const Color kGroove{0, 1, 0, 1};
const Color kCap{0, 0, 1, 1};
const Color kLit{1, 1, 1, 1};

struct HubWorld
{
    explicit HubWorld(std::string_view variant = {})
    {
        host->AddClass("host");
        world.Add(host);
        hub = HubMachineElement::In(host.get(), "hub");
        // Added before the first update, so that the resolved styles already include the variant.
        if (!variant.empty()) hub->AddClass(variant);
        world.Update();
    }
    PaintWorld world{kCss};
    std::shared_ptr<Platform::Ui::Element> host = std::make_shared<Platform::Ui::Element>();
    // Borrowed: the hub is a child of the host, which keeps it alive.
    HubMachineElement* hub = nullptr;
};

TEST(HubMachine, InKeepsOneHubAsTheHostsFirstChild)
{
    auto host = std::make_shared<Platform::Ui::Element>();
    // With a child already there, the hub must be put in front of it; adding it at the end would
    // fail the check on child 0.
    host->Add(std::make_shared<Platform::Ui::Element>());
    auto* hub = HubMachineElement::In(host.get(), "ct__hub-machine");
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(host->ChildAt(0), hub);
    EXPECT_TRUE(hub->HasClass("ct__hub-machine"));
    EXPECT_EQ(HubMachineElement::In(host.get(), "ct__hub-machine"), hub);
    EXPECT_EQ(host->ChildCount(), 2u);
    EXPECT_EQ(hub->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(HubMachineElement::In(nullptr, "x"), nullptr);
    // The temporary host lives until the end of the whole expression, so the hub is still alive
    // when its classes are read. An empty class name adds no class at all.
    EXPECT_TRUE(
        HubMachineElement::In(std::make_shared<Platform::Ui::Element>().get(), "")->Classes().empty());
}

TEST(HubMachine, TicksNeedTwoWidthsOfPitch)
{
    // R = 50: the outer tick circle gives 2 pi x 47 / 36 = 8.2 px per tick.
    struct Row
    {
        std::string_view Variant;
        bool Ticks;
    } rows[] = {{"wide", false}, {"", true}};
    // A tick needs a pitch of at least twice the line width. At 5 px that is 10, more than 8.2, so
    // there are none; at the sheet's 4 px it is 8, which just fits.
    for (const Row& row : rows) {
        HubWorld w(row.Variant);
        const auto list = PaintWorld::Record(*w.hub);
        const auto ticks = Testing::CommandsIn(list, DrawKind::Stroke, kTick);
        // All ticks are parts of one stroke, so the command count is 0 or 1 and the ticks
        // themselves are counted by their move points.
        ASSERT_EQ(ticks.size(), row.Ticks ? 1u : 0u) << row.Variant;
        if (row.Ticks) {
            const auto moves = Testing::MovePoints(*ticks[0]);
            ASSERT_EQ(moves.size(), 36u);
            EXPECT_TRUE(Testing::Near(moves[0], {50 + 0.84f * 50, 50})) << "the first tick at 3 o'clock";
        }
        // The grooves do not depend on the tick rule: both rows must show four of them in one
        // stroke.
        const auto grooves = Testing::CommandsIn(list, DrawKind::Stroke, kGroove);
        ASSERT_EQ(grooves.size(), 1u);
        EXPECT_EQ(Testing::MovePoints(*grooves[0]).size(), 4u);
    }
}

TEST(HubMachine, PaintsDiscTicksGroovesCapAndHighlightInOrder)
{
    HubWorld w;
    const auto list = PaintWorld::Record(*w.hub);
    // The five are the disc's mesh, the tick stroke, the groove stroke, the cap's fill and the
    // highlight's fill. Later ones cover earlier ones, so the order matters.
    ASSERT_EQ(list.Commands.size(), 5u);
    EXPECT_EQ(list.Commands[0].Kind, DrawKind::Mesh);
    const auto& disc = list.Meshes.at(0);
    // One centre vertex and 40 on the rim make 41; 40 triangles of three indices make 120.
    EXPECT_EQ(disc.Vertices.size(), 41u);
    EXPECT_EQ(disc.Indices.size(), 120u);
    EXPECT_TRUE(Testing::SameColour(list.Commands[3].State.FillColor, kCap));
    const auto highlight = Testing::CommandsIn(list, DrawKind::Fill, kLit);
    ASSERT_EQ(highlight.size(), 1u);
    // The highlight moves up and left by the same amount on both axes, 10 x 0.42 x 0.7071 = 2.97
    // px. With its radius of 5.5 the path starts at (52.53, 47.03).
    const float shift = 0.2f * 50 * 0.42f * 0.7071f;
    // The circle starts at its rightmost point.
    EXPECT_TRUE(Testing::Near(highlight[0]->Path[0].P0, {50 - shift + 0.11f * 50, 50 - shift}, 0.01f));
}

TEST(HubMachine, ATransparentLitColourStillRakesFromTheShadeButDropsTheHighlight)
{
    HubWorld w("unlit");
    const auto list = PaintWorld::Record(*w.hub);
    ASSERT_EQ(list.Meshes.size(), 1u);
    // Index 0 is the centre, so rim vertex n is at index n + 1. The 40 rim vertices lie 9 degrees
    // apart: 25 x 9 = 225 and 5 x 9 = 45.
    const auto& disc = list.Meshes[0];
    // Rim vertex 0 lies at 3 o'clock; the vertex nearest the upper-left light is fully "lit",
    // here transparent; the one opposite is the shade.
    const std::size_t facingLight = 1 + 25; // 225 deg = -135 deg
    const std::size_t facingAway = 1 + 5;   // 45 deg
    EXPECT_NEAR(disc.Vertices[facingLight].Tint.A, 0.0f, 1e-4f);
    EXPECT_TRUE(Testing::SameColour(disc.Vertices[facingAway].Tint, Color::Rgba8(0x20, 0x20, 0x20)));
    EXPECT_TRUE(Testing::CommandsIn(list, DrawKind::Fill, kLit).empty());
}

TEST(PointerBlade, DrawsBladeEdgeAndPivotButNothingWithoutItsBladeColour)
{
    PaintWorld world(kCss);
    auto blade = world.Add(std::make_shared<PointerBladeElement>());
    blade->AddClass("blade");
    world.Update();
    auto list = PaintWorld::Record(*blade);
    ASSERT_EQ(list.Commands.size(), 3u);
    // The paint order is blade, edge, pivot, and the checks below index the commands by it.
    const auto& outline = list.Commands[0].Path;
    EXPECT_TRUE(Testing::Near(outline[3].P0, {10, 40})) << "the tip at the bottom centre";
    EXPECT_EQ(list.Commands[1].Kind, DrawKind::Stroke);
    EXPECT_FLOAT_EQ(list.Commands[1].State.LineWidth, 1.5f);
    // Like the hub's highlight, the circle starts at its rightmost point: 10 + 6 = 16 across, 4
    // down.
    EXPECT_TRUE(Testing::Near(list.Commands[2].Path[0].P0, {10 + 0.3f * 20, 4}))
        << "pivot of radius 6 at (10, 4)";

    // Only the blade's own colour goes transparent. The edge and pivot colours stay visible in the
    // sheet, yet they are dropped with it.
    blade->AddClass("off");
    world.Update();
    list = PaintWorld::Record(*blade);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(ControlGlossWheels, InKeepsOneGlossThatRemembersItsHost)
{
    auto host = std::make_shared<Platform::Ui::Element>();
    auto* gloss = ControlGloss::In(host.get(), "ct__gloss");
    ASSERT_NE(gloss, nullptr);
    EXPECT_EQ(ControlGloss::In(host.get(), "ct__gloss"), gloss);
    EXPECT_EQ(host->ChildCount(), 1u);
    EXPECT_EQ(gloss->Host(), host.get());
    EXPECT_EQ(ControlGloss::In(nullptr, "ct__gloss"), nullptr);
}

// Mesh rows of a gloss strip: the y of the first two vertices (edge point and far point).
std::pair<float, float> StripSpan(const Platform::Ui::Mesh& mesh)
{
    // Vertices alternate between the strip's two lines, so indices 0 and 1 are the pair at its
    // left end. An empty mesh makes at() throw instead of reading past the end.
    return {mesh.Vertices.at(0).Position.Y, mesh.Vertices.at(1).Position.Y};
}

TEST(ControlGlossWheels, SheenAndGlowDepthsFollowTheHostsCorners)
{
    struct Row
    {
        std::string_view HostVariant;
        float SheenEdgeY, SheenDepthY;
        float GlowUpperY, GlowEdgeY;
        const char* Why;
    } rows[] = {
        {"", 0, 20.8f, 28, 40, "square corners: 0.52 h deep sheen, 0.3 h glow"},
        {"rounded", 20, 40.8f, 28, 40, "top corners take 20 (30 limited to half of 40); depth still 0.52 h"},
    };
    // On a 40 px high button the sheen is 0.52 x 40 = 20.8 deep. With a rounded corner the left
    // end starts at y 20, so its far point is at 40.8, just below the box.
    for (const Row& row : rows) {
        PaintWorld world(kCss);
        auto button = world.Add(std::make_shared<Platform::Ui::Element>());
        button->AddClass("button");
        if (!row.HostVariant.empty()) button->AddClass(row.HostVariant);
        auto* gloss = ControlGloss::In(button.get(), "gloss");
        world.Update();
        const auto list = PaintWorld::Record(*gloss);
        ASSERT_EQ(list.Meshes.size(), 2u) << row.Why;
        const auto& sheen = list.Meshes[0];
        // The edge has 18 points even with square corners, nine for each corner. Two lines of 18
        // give 36 vertices, and the 17 gaps between points take two triangles each.
        EXPECT_EQ(sheen.Vertices.size(), 2u * 18u) << row.Why;
        EXPECT_EQ(sheen.Indices.size(), 17u * 6u) << row.Why;
        const auto [edgeY, depthY] = StripSpan(sheen);
        EXPECT_NEAR(edgeY, row.SheenEdgeY, 1e-3f) << row.Why;
        EXPECT_NEAR(depthY, row.SheenDepthY, 1e-3f) << row.Why;
        // The sheen is strongest on the button's edge and gone at its far line.
        EXPECT_NEAR(sheen.Vertices[0].Tint.A, 1.0f, 1e-4f);
        EXPECT_NEAR(sheen.Vertices[1].Tint.A, 0.0f, 1e-4f);
        // The glow lists its upper line first, so here the pair is far point, then edge: 40 - 0.3
        // x 40 = 28 and the bottom at 40.
        const auto [upperY, bottomY] = StripSpan(list.Meshes[1]);
        EXPECT_NEAR(upperY, row.GlowUpperY, 1e-3f) << row.Why;
        EXPECT_NEAR(bottomY, row.GlowEdgeY, 1e-3f) << row.Why;
        EXPECT_NEAR(list.Meshes[1].Vertices[0].Tint.A, 0.0f, 1e-4f) << "the glow fades upward";
    }
}

TEST(ControlGlossWheels, TransparentPartsAndEmptyBoxesDrawNothing)
{
    struct Row
    {
        std::string_view Variant;
        float Height;
        std::size_t Meshes;
    } rows[] = {{"nosheen", 40, 1}, {"dark", 40, 0}, {"", 0, 0}};
    // Without the sheen colour the glow is still drawn, which leaves one mesh. The last row keeps
    // both colours, so only the zero height can stop it.
    for (const Row& row : rows) {
        PaintWorld world(kCss);
        auto button = world.Add(std::make_shared<Platform::Ui::Element>());
        button->AddClass("button");
        // The inline height overrides the 40 px from the sheet's button rule.
        button->Style().SetHeight(Platform::Ui::Length::Px(row.Height));
        auto* gloss = ControlGloss::In(button.get(), "gloss");
        if (!row.Variant.empty()) gloss->AddClass(row.Variant);
        world.Update();
        EXPECT_EQ(PaintWorld::Record(*gloss).Meshes.size(), row.Meshes) << row.Variant << " " << row.Height;
    }
}

TEST(WheelDressEmptyBoxes, HubAndPointerDrawNothingWithoutSize)
{
    PaintWorld world(kCss);
    auto host = world.Add(std::make_shared<Platform::Ui::Element>());
    host->AddClass("host");
    // Only the width is zero, here and on the blade. Heights and colours stay as the sheet has
    // them, so one empty side must be enough to draw nothing.
    host->Style().SetWidth(Platform::Ui::Length::Px(0));
    auto* hub = HubMachineElement::In(host.get(), "hub");
    auto blade = world.Add(std::make_shared<PointerBladeElement>());
    blade->AddClass("blade");
    blade->Style().SetWidth(Platform::Ui::Length::Px(0));
    world.Update();
    EXPECT_TRUE(PaintWorld::Record(*hub).IsEmpty());
    EXPECT_TRUE(PaintWorld::Record(*blade).IsEmpty());
}

TEST(DressMesh, EdgesStripsAndFades)
{
    // The radius 80 is cut to half the width, and one step is raised to two. Two steps make three
    // points a corner and six in all, with the left corner ending at (50, 0).
    const auto top = DressMesh::TopEdge(100, 80, 1); // radius held to 50, at least 2 steps a corner
    ASSERT_EQ(top.size(), 6u);
    EXPECT_TRUE(Testing::Near(top.front(), {0, 50}));
    EXPECT_TRUE(Testing::Near(top[2], {50, 0}));
    EXPECT_TRUE(Testing::Near(top.back(), {100, 50}));
    // Eight steps make nine points a corner. The line runs left to right, from (0, 30) round the
    // corner to (10, 40), then along the bottom and up to (100, 30).
    const auto bottom = DressMesh::BottomEdge(100, 40, 10, 8);
    ASSERT_EQ(bottom.size(), 18u);
    EXPECT_TRUE(Testing::Near(bottom.front(), {0, 30}));
    EXPECT_TRUE(Testing::Near(bottom[8], {10, 40}));
    EXPECT_TRUE(Testing::Near(bottom.back(), {100, 30}));
    // Depth counts downward, so a negative one lifts the line: 30 - 5 = 25.
    const auto moved = DressMesh::AtDepth(bottom, -5);
    EXPECT_TRUE(Testing::Near(moved.front(), {0, 25}));

    Platform::Ui::DrawList list;
    Platform::Ui::Element element;
    Platform::Ui::MeshGenerationContext context(element, list);
    const Vec2 a[] = {{0, 0}, {10, 0}, {20, 0}};
    const Vec2 b[] = {{0, 5}, {10, 5}};
    // Line a has three points and b two, so two pairs are used and a's third point is left out.
    // Even indices lie on a and odd ones on b, and the two triangles 0-1-3 and 3-2-0 fill the one
    // gap.
    DressMesh::OpenStrip(context, a, kLit, b, kCap);
    ASSERT_EQ(list.Meshes.size(), 1u);
    EXPECT_EQ(list.Meshes[0].Vertices.size(), 4u) << "the shorter line sets the length";
    EXPECT_EQ(list.Meshes[0].Indices, (std::vector<uint16_t>{0, 1, 3, 3, 2, 0}));
    // The list still holds the mesh from the call above, so a count of 1 means nothing was added.
    DressMesh::OpenStrip(context, std::span<const Vec2>(a, 1), kLit, b, kCap);
    EXPECT_EQ(list.Meshes.size(), 1u) << "one point is no strip";

    // The factor multiplies the alpha and the result is held to 0 to 1. 0.8 x 0.5 = 0.4, while 0.8
    // x 2 = 1.6 becomes 1; limiting the factor instead would have given 0.8.
    EXPECT_FLOAT_EQ(DressMesh::Fade({1, 1, 1, 0.8f}, 0.5f).A, 0.4f);
    EXPECT_FLOAT_EQ(DressMesh::Fade({1, 1, 1, 0.8f}, 2.0f).A, 1.0f);
    EXPECT_FLOAT_EQ(DressMesh::Fade({1, 1, 1, 0.8f}, -1.0f).A, 0.0f);
}

} // namespace
} // namespace Casino::Games::Wheels
