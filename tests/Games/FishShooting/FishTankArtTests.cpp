/*
 * Records what the tank art and the water element draw into a DrawList and checks the commands by
 * kind, colour, width and position. Each test adds an element with style classes to an ArtPanel,
 * settles the panel when classes are added afterwards, records the element and picks out its
 * layers by their ink. Expected coordinates are worked out from the element's own ContentRect, so
 * they follow the box that layout gives. Commands of one colour are read by index, so the drawing
 * order is part of what is checked.
 */
#include "Games/FishShooting/FishTankArt.h"
#include "Games/FishShooting/FishWaterElement.h"

#include "FishArtTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::FishShooting {
namespace {

using Platform::Ui::Color;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::Rect;
using Testing::ArtPanel;
using Testing::CountOf;
using Testing::InColour;
using Testing::Rgb;

// No two of these inks are alike, which lets a command's colour tell its layer. They have to equal
// what the tank's style classes resolve to, or InColour finds nothing.
const Color kSand = Rgb(0xc0, 0xa0, 0x70);
const Color kLight = Rgb(0xe0, 0xf0, 0xff);
const Color kWeed = Rgb(0x20, 0x80, 0x40);
const Color kCannon = Rgb(0x50, 0x58, 0x60);
const Color kRing = Rgb(0xd0, 0xa0, 0x20);

// Scales the alpha alone and leaves red, green and blue as they are: Faded(kLight, 0.33f) is the
// ink of the shafts, which InColour tells apart from full kLight.
Color Faded(Color c, float share)
{
    c.A *= share;
    return c;
}

TEST(FishTankArt, DrawsNothingWithoutABox)
{
    ArtPanel world;
    auto tank = world.Add<FishTankArt>({"tank", "tank--flat"});
    auto water = world.Add<FishWaterElement>({"water", "tank--flat"});
    EXPECT_TRUE(ArtPanel::Record(*tank).IsEmpty());
    EXPECT_TRUE(ArtPanel::Record(*water).IsEmpty());
    // These two never join a panel, so no style or layout has run when they are recorded; the list
    // has to be empty all the same.
    auto looseTank = std::make_shared<FishTankArt>();
    auto looseWater = std::make_shared<FishWaterElement>();
    EXPECT_TRUE(ArtPanel::Record(*looseTank).IsEmpty()) << "never laid out";
    EXPECT_TRUE(ArtPanel::Record(*looseWater).IsEmpty()) << "never laid out";
    EXPECT_EQ(tank->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(water->Picking(), Platform::Ui::PickingMode::Ignore);
}

// A clear colour switches its layers off and nothing else.
TEST(FishTankArt, EachClearColourSkipsOnlyItsLayers)
{
    struct Row
    {
        const char* Why;
        std::vector<std::string_view> Classes;
        std::size_t Fills;
        std::size_t Strokes;
        // Commands in the light's colour, fills and strokes together. With every colour on these
        // are the shafts, two ripples, caustics, bubbles and the highlight, 6 in all; the
        // highlight needs the cannon too, hence 5 without it.
        std::size_t InLight;
    };
    const Row rows[] = {
        // shafts + bed + coral + barrel, hub, mount; ripples 2, caustics, fronds 2, bubbles,
        // highlight, ring.
        {"every colour", {}, 6, 8, 6},
        {"no light: bed, weed, coral and the cannon stay", {"no-light"}, 5, 3, 0},
        {"no sand", {"no-sand"}, 5, 8, 6},
        {"no cannon: nor its highlight or ring", {"no-cannon"}, 3, 6, 5},
        {"no ring", {"no-ring"}, 6, 7, 6},
        {"no bed, light or cannon: nothing at all, weed or not",
         {"no-light", "no-sand", "no-cannon"},
         0,
         0,
         0},
    };
    ArtPanel world;
    for (const Row& row : rows) {
        auto tank = world.Add<FishTankArt>({"tank"});
        for (std::string_view c : row.Classes)
            tank->AddClass(c);
        // The classes come after Add, so the panel has to settle before the recording for them to
        // count.
        world.Settle();
        const DrawList list = ArtPanel::Record(*tank);
        EXPECT_EQ(CountOf(list, DrawKind::Fill), row.Fills) << row.Why;
        EXPECT_EQ(CountOf(list, DrawKind::Stroke), row.Strokes) << row.Why;
        std::size_t inLight = 0;
        for (const auto& c : list.Commands) {
            // A command's state holds both colours, but only the one its kind uses tells the
            // layer.
            const Color& ink = c.Kind == DrawKind::Fill ? c.State.FillColor : c.State.StrokeColor;
            // Alpha is not compared, so the second ripple at 0.6 and the shafts at 0.33 count as
            // light too. The margin of 0.004 is just over one step of an 8-bit channel (1/255 =
            // 0.0039).
            inLight += std::abs(ink.R - kLight.R) < 0.004f && std::abs(ink.B - kLight.B) < 0.004f ? 1 : 0;
        }
        EXPECT_EQ(inLight, row.InLight) << row.Why;
    }
}

TEST(FishTankArt, LinesTakeTheirWidthFromTheBottomBorder)
{
    struct Row
    {
        bool Two;
        // The unit for the stroke widths checked below: at 2 the second ripple is 1.2 wide, the
        // ring 4 and the outer fronds 6.
        float W;
    };
    ArtPanel world;
    for (const Row row : {Row{false, 1.0f}, Row{true, 2.0f}}) {
        auto tank = world.Add<FishTankArt>({"tank"});
        if (row.Two) tank->AddClass("w2");
        world.Settle();
        const DrawList list = ArtPanel::Record(*tank);
        const auto light = InColour(list, DrawKind::Stroke, kLight);
        ASSERT_EQ(light.size(), 4U) << "first ripple, caustics, bubbles, highlight";
        for (const auto* c : light)
            EXPECT_FLOAT_EQ(c->State.LineWidth, row.W);
        const auto second = InColour(list, DrawKind::Stroke, Faded(kLight, 0.6f));
        // ASSERT rather than EXPECT where an index follows: a wrong count ends the test before it
        // reads past the end.
        ASSERT_EQ(second.size(), 1U) << "the second ripple at 0.6 of the light";
        EXPECT_FLOAT_EQ(second[0]->State.LineWidth, 0.6f * row.W);
        const auto weed = InColour(list, DrawKind::Stroke, kWeed);
        ASSERT_EQ(weed.size(), 2U);
        EXPECT_FLOAT_EQ(weed[0]->State.LineWidth, 3 * row.W) << "outer fronds";
        EXPECT_FLOAT_EQ(weed[1]->State.LineWidth, 2 * row.W) << "inner fronds";
        const auto ring = InColour(list, DrawKind::Stroke, kRing);
        ASSERT_EQ(ring.size(), 1U);
        EXPECT_FLOAT_EQ(ring[0]->State.LineWidth, 2 * row.W);
        const auto shafts = InColour(list, DrawKind::Fill, Faded(kLight, 0.33f));
        EXPECT_EQ(shafts.size(), 1U) << "the shafts at 0.33 of the light";
        for (const auto& c : list.Commands) {
            EXPECT_EQ(c.State.Cap, Platform::Ui::LineCap::Round);
            EXPECT_EQ(c.State.Join, Platform::Ui::LineJoin::Round);
        }
    }
}

TEST(FishTankArt, PlacesTheCannonOnTheBedsLine)
{
    ArtPanel world;
    auto tank = world.Add<FishTankArt>({"tank"});
    const Rect r = tank->ContentRect();
    const DrawList list = ArtPanel::Record(*tank);
    // The cannon scales with the shorter side, the bed with the height. In a 400 x 300 box at the
    // origin s = 300 and bed = 39, so y1 = 300 - 16.38 - 15 = 268.62 and the pivot lies 14.025
    // higher, at 254.595.
    const float s = std::min(r.Width, r.Height);
    const float bed = 0.13f * r.Height;
    const float y1 = r.Y + r.Height - 0.42f * bed - 0.05f * s;
    const float pivotY = y1 - 0.55f * 0.085f * s;
    const auto ring = InColour(list, DrawKind::Stroke, kRing);
    ASSERT_EQ(ring.size(), 1U);
    // The arc is the path's second segment, with P0 as its centre. In the same 400 x 300 box the
    // muzzle is at (217.94, 185.595) and the ring's radius is 13.02.
    const auto& arc = ring[0]->Path.at(1);
    EXPECT_NEAR(arc.P0.X, r.X + 0.5f * r.Width + 0.26f * 0.23f * s, 1e-3) << "the muzzle leans right";
    EXPECT_NEAR(arc.P0.Y, pivotY - 0.23f * s, 1e-3);
    EXPECT_NEAR(arc.Radius, 0.62f * 0.07f * s, 1e-3);
    const auto body = InColour(list, DrawKind::Fill, kCannon);
    ASSERT_EQ(body.size(), 3U) << "barrel, hub, mount";
    EXPECT_NEAR(body[1]->Path.at(1).P0.Y, pivotY, 1e-3) << "the hub on the pivot";
    EXPECT_NEAR(body[2]->Path.at(0).P0.X, r.X + 0.5f * r.Width - 0.15f * s, 1e-3) << "the mount's foot";
}

// Wider than tall: the cannon and bubbles follow the height, the shafts, bed and fronds the width.
TEST(FishTankArt, AWideTankSizesByHeightAndStretchesByWidth)
{
    ArtPanel world;
    auto tank = world.Add<FishTankArt>({"tank", "tank--wide"});
    const Rect r = tank->ContentRect();
    // The box must be wider than tall, or the shorter side would be the width and the factors of
    // r.Height below would not fit the cannon and bubbles.
    ASSERT_GT(r.Width, r.Height);
    const DrawList list = ArtPanel::Record(*tank);
    const auto body = InColour(list, DrawKind::Fill, kCannon);
    ASSERT_EQ(body.size(), 3U);
    EXPECT_NEAR(body[1]->Path.at(1).Radius, 0.085f * r.Height, 1e-3);
    const auto light = InColour(list, DrawKind::Stroke, kLight);
    ASSERT_EQ(light.size(), 4U);
    // The bubbles share one stroke command, third in the light after the first ripple and the
    // caustics. A height of 300 gives this one a radius of 7.8.
    EXPECT_NEAR(light[2]->Path.at(1).Radius, 2 * 0.013f * r.Height, 1e-3) << "the first bubble";
    const auto shafts = InColour(list, DrawKind::Fill, Faded(kLight, 0.33f));
    ASSERT_EQ(shafts.size(), 1U);
    EXPECT_NEAR(shafts[0]->Path.at(0).P0.X, r.X + 0.11f * r.Width, 1e-3);
    EXPECT_NEAR(shafts[0]->Path.at(2).P0.Y, r.Y + 0.64f * r.Height, 1e-3) << "the first shaft's depth";
    const auto weed = InColour(list, DrawKind::Stroke, kWeed);
    ASSERT_EQ(weed.size(), 2U);
    EXPECT_NEAR(weed[0]->Path.at(0).P0.X, r.X + 0.045f * r.Width, 1e-3);
    // P2 is the curve's end point. In a tank 1000 wide the frond starts 45 from the left edge and
    // its tip ends 27 further right, at 72.
    EXPECT_NEAR(weed[0]->Path.at(1).P2.X, r.X + 0.045f * r.Width + 0.6f * 0.045f * r.Width, 1e-3)
        << "the tip sways right";
    const auto sand = InColour(list, DrawKind::Fill, kSand);
    ASSERT_EQ(sand.size(), 1U);
    EXPECT_NEAR(sand[0]->Path.at(3).P2.X, r.X + r.Width, 1e-3);
}

TEST(FishWaterElement, IsOneQuadFromTheTintAtTheTopToTheTextColourAtTheBottom)
{
    struct Row
    {
        const char* Why;
        std::vector<std::string_view> Classes;
        bool Drawn;
        Color Top;
        Color Bottom;
    };
    // The tint alone still draws the quad: the text colour keeps its red, green and blue at alpha
    // 0, so the bottom vertices turn transparent.
    const Row rows[] = {
        {"both colours", {}, true, Rgb(0x40, 0xa0, 0xc0), Rgb(0x0a, 0x20, 0x40)},
        {"the tint alone: the bottom fades out",
         {"no-ink"},
         true,
         Rgb(0x40, 0xa0, 0xc0),
         Rgb(0x10, 0x20, 0x30, 0)},
        {"neither", {"no-ink", "no-tint"}, false, {}, {}},
    };
    ArtPanel world;
    for (const Row& row : rows) {
        auto water = world.Add<FishWaterElement>({"water"});
        for (std::string_view c : row.Classes)
            water->AddClass(c);
        world.Settle();
        const Rect r = water->ContentRect();
        const DrawList list = ArtPanel::Record(*water);
        if (!row.Drawn) {
            EXPECT_TRUE(list.IsEmpty()) << row.Why;
            continue;
        }
        ASSERT_EQ(list.Commands.size(), 1U) << row.Why;
        EXPECT_EQ(list.Commands[0].Kind, DrawKind::Mesh) << row.Why;
        ASSERT_EQ(list.Meshes.size(), 1U) << row.Why;
        const Platform::Ui::Mesh& mesh = list.Meshes[0];
        ASSERT_EQ(mesh.Vertices.size(), 4U);
        // Two triangles that share the diagonal from the top right (2) to the bottom left (0).
        EXPECT_EQ(mesh.Indices, (std::vector<uint16_t>{0, 1, 2, 2, 3, 0})) << row.Why;
        const float bottom = r.Y + r.Height;
        // The vertices start at the bottom left and run clockwise on screen, where y grows
        // downwards.
        const Platform::Ui::Vec2 corners[] = {
            {r.X, bottom}, {r.X, r.Y}, {r.X + r.Width, r.Y}, {r.X + r.Width, bottom}};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(mesh.Vertices[i].Position, corners[i]) << row.Why << " vertex " << i;
            const Color& want = i == 1 || i == 2 ? row.Top : row.Bottom;
            EXPECT_TRUE(Testing::Near(mesh.Vertices[i].Tint, want)) << row.Why << " vertex " << i;
        }
    }
}

} // namespace
} // namespace Casino::Games::FishShooting
