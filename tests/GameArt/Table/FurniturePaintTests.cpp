/*
 * Checks what each furniture piece draws by recording its draw commands and examining their count,
 * colour, order and geometry. A style sheet gives every layer its own colour or width channel, and
 * modifier classes switch these off to show which layers depend on them. The usual path is to add
 * a piece to a table panel, set its state, settle the layout and only then record. Positions are
 * compared as fractions of the laid-out box, and some tests find a layer by its index, so they
 * also fix the drawing order.
 */
#include "GameArt/Table/ChipStackElement.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/FurnitureTestKit.h"
#include "GameArt/Table/SeatSpotElement.h"
#include "GameArt/Table/TableShoeElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Casino::Games::Table {
namespace {

using namespace FurnitureTest;
using Platform::Ui::DrawKind;
using Platform::Ui::PathVerb;
using Platform::Ui::Rect;

// Every piece at a known place with a known palette; the modifier classes below switch one
// channel off each.
constexpr std::string_view kSheet = R"(
.felt-art, .table-shoe, .table-spot, .chipstack { position: absolute; left: 0; top: 0; }
.felt-art { width: 200px; height: 100px; color: #204030; background-tint-color: #c0a060;
  border-top-color: #ffeecc; border-right-color: #502010; border-left-color: #305040;
  --felt-line-width: 2px; border-bottom-right-radius: 6px; border-top-left-radius: 12px; }
.table-shoe { width: 100px; height: 80px; color: #303848; background-tint-color: #f0ead8;
  border-top-color: #90887a; border-right-color: #101010; --shoe-line-width: 2px; }
.table-spot { width: 200px; height: 40px; color: #e0c080; background-tint-color: rgba(0, 0, 0, 0.25);
  --spot-line-width: 2px; }
.chipstack { width: 50px; height: 60px; color: #c02020; background-tint-color: #601010;
  border-top-color: #ffffff; --chip-rim-width: 1px; }
.no-base, .no-body, .no-ring, .no-face { color: rgba(32, 64, 48, 0); }
.no-lamp, .no-deck, .no-fill, .no-side { background-tint-color: rgba(192, 160, 96, 0); }
.no-seam, .no-lines, .no-rim { border-top-color: rgba(255, 238, 204, 0); }
.no-rail, .no-mouth { border-right-color: rgba(80, 32, 16, 0); }
.no-nap { border-left-color: rgba(48, 80, 64, 0); }
.no-width { --felt-line-width: 0; --shoe-line-width: 0; --spot-line-width: 0; --chip-rim-width: 0; }
.no-lip { border-bottom-right-radius: 0; }
.empty { width: 0; }
.tiny { width: 9px; height: 9px; --felt-line-width: 0.5px; --shoe-line-width: 0.5px; --spot-line-width: 0.5px; --chip-rim-width: 0.5px; }
.tall { width: 10px; height: 100px; --felt-line-width: 0.5px; --shoe-line-width: 0.5px; --spot-line-width: 0.5px; --chip-rim-width: 0.5px; }
)";

// Starts inside out, with the largest value at left and top and the lowest at right and bottom, so
// the first point taken sets all four sides. If no point is taken it stays that way and its
// extents mean nothing.
struct Bounds
{
    float Left = std::numeric_limits<float>::max(), Top = std::numeric_limits<float>::max();
    float Right = std::numeric_limits<float>::lowest(), Bottom = std::numeric_limits<float>::lowest();
    void Take(Platform::Ui::Vec2 p)
    {
        Left = std::min(Left, p.X);
        Top = std::min(Top, p.Y);
        Right = std::max(Right, p.X);
        Bottom = std::max(Bottom, p.Y);
    }
    [[nodiscard]] float CentreX() const { return (Left + Right) / 2; }
    [[nodiscard]] float CentreY() const { return (Top + Bottom) / 2; }
};

// Gives an approximate box that suits paths whose curves end at their extremes. An arc counts as
// its whole circle, even when only part of it is drawn, and a cubic counts only by its end point,
// with the control points ignored. For a shape cut by an edge this can reach too far, which is why
// the lamp core test traces its arcs instead.
Bounds BoundsOf(const Platform::Ui::DrawCommand& command)
{
    Bounds b;
    for (const auto& s : command.Path) {
        if (s.Verb == PathVerb::Arc) {
            b.Take({s.P0.X - s.Radius, s.P0.Y - s.Radius});
            b.Take({s.P0.X + s.Radius, s.P0.Y + s.Radius});
        } else if (s.Verb == PathVerb::CubicTo) {
            b.Take(s.P2);
        } else if (s.Verb != PathVerb::Close) {
            b.Take(s.P0);
        }
    }
    return b;
}

// Lays out one piece with an optional modifier class and returns its recorded commands. Settling
// has to come before recording, because a piece without a layout draws nothing.
template <typename T> Platform::Ui::DrawList PaintWith(std::string_view modifier, int chips = 3)
{
    TablePanel table(kSheet);
    auto piece = table.Add<T>(modifier);
    // The branch is compiled only for the chip stack, so the other types need no SetChips; for
    // them the chips argument has no effect.
    if constexpr (std::is_same_v<T, ChipStackElement>) piece->SetChips(chips);
    table.Settle();
    return Record(*piece);
}

// An expected number of fills and strokes for one modifier class; an empty modifier is the full
// drawing that the other rows are measured against.
struct LayerRow
{
    const char* modifier;
    int fills;
    int strokes;
    const char* why;
};

TEST(FurniturePaint, FeltLayersSwitchOffWithTheirChannel)
{
    // The full felt has 1 cloth + 8 rings + 3 cores + 1 plinth = 13 fills. Without the lamp colour
    // 12 of them go, and the strokes fall from 5 to 3 because the highlight and the plinth's edge
    // go too. The lip takes its width from a corner radius and not from the line width, so it is
    // the one stroke left under "no-width".
    const LayerRow rows[] = {
        {"", 13, 5, "cloth, 8 rings, 3 core, plinth; nap, plinth edge, arcs, lip, highlight"},
        {"no-base", 0, 0, "no cloth colour: nothing at all"},
        {"no-lamp", 1, 3, "no rings, core, plinth or highlight"},
        {"no-seam", 13, 3, "no plinth edge or bet arcs"},
        {"no-rail", 13, 3, "no rail lip and so no highlight inside it"},
        {"no-nap", 13, 4, ""},
        {"no-width", 13, 1, "no nap, seams or highlight, but the lamp, plinth and lip stay"},
        {"no-lip", 13, 3, "a lip of width 0 is left out"},
        {"empty", 0, 0, "an empty box draws nothing"},
    };
    for (const LayerRow& row : rows) {
        const auto list = PaintWith<FeltArtElement>(row.modifier);
        EXPECT_EQ(Count(list, DrawKind::Fill), row.fills) << row.modifier << " " << row.why;
        EXPECT_EQ(Count(list, DrawKind::Stroke), row.strokes) << row.modifier << " " << row.why;
    }
}

TEST(FurniturePaint, FeltLampRingsRunFromClothToLamp)
{
    const auto list = PaintWith<FeltArtElement>("");
    const auto base = Rgb(0x20, 0x40, 0x30), lamp = Rgb(0xc0, 0xa0, 0x60);
    // Command 0 is the cloth, 1 to 8 are the rings from the outside in, and 9 to 11 are the cores
    // from largest to smallest. Index 11 is read below, so at least 12 commands must exist.
    ASSERT_GE(list.Commands.size(), 12U);
    EXPECT_TRUE(Near(list.Commands[0].State.FillColor, base)) << "the cloth first";
    EXPECT_TRUE(Near(list.Commands[1].State.FillColor, base)) << "the outermost ring is pure cloth";
    // For the red channel this means 32 + 0.5425 x (192 - 32), about 119 of 255.
    EXPECT_TRUE(Near(list.Commands[8].State.FillColor, Platform::Ui::Color::Lerp(base, lamp, 0.5425f)))
        << "the innermost ring is 54.25 % lamp";
    EXPECT_TRUE(
        Near(list.Commands[11].State.FillColor, Platform::Ui::Color::Lerp(base, lamp, 0.873f), 0.006f))
        << "the smallest core is the brightest";
    // The rail colour appears in no other stroke, so it identifies the lip; its 6 px come from the
    // border-bottom-right-radius in the sheet.
    const auto lip = InColour(list, DrawKind::Stroke, Rgb(0x50, 0x20, 0x10));
    ASSERT_EQ(lip.size(), 1U);
    EXPECT_FLOAT_EQ(lip[0]->State.LineWidth, 6.0f);
}

TEST(FurniturePaint, FeltCoreFollowsTheLampFocus)
{
    struct Row
    {
        FeltFocus focus;
        float fx, fy;
    };
    const Row rows[] = {{FeltFocus::Centre, 0.5f, 0.38f},
                        {FeltFocus::Left, 0.28f, 0.38f},
                        {FeltFocus::Bottom, 0.5f, 0.58f},
                        {static_cast<FeltFocus>(-3), 0.5f, 0.38f}};
    for (const Row& row : rows) {
        TablePanel table(kSheet);
        auto felt = table.Add<FeltArtElement>();
        felt->SetFocus(row.focus);
        table.Settle();
        // Fractions are applied to the laid-out box, not to the sheet's 100 px height, as the two
        // differ here: the box is 102 px high, so a Bottom focus lies 0.58 x 102 = 59.2 px down.
        const Rect box = felt->ContentRect();
        const auto list = Record(*felt);
        ASSERT_GE(list.Commands.size(), 12U);
        const Bounds core = BoundsOf(list.Commands[11]); // the last, smallest core ellipse
        EXPECT_NEAR(core.CentreX(), box.X + row.fx * box.Width, 0.01f) << static_cast<int>(row.focus);
        EXPECT_NEAR(core.CentreY(), box.Y + row.fy * box.Height, 0.01f) << static_cast<int>(row.focus);
    }
}

// The vertical reach of a filled path, following its arcs (not their whole circles).
std::pair<float, float> TracedRows(const Platform::Ui::DrawCommand& command)
{
    // Sampling each degree misses the true top of a circle by at most 1 - cos(0.5°) of its radius.
    // For a radius of 22 px that is under 0.001 px, well inside the 0.01 px tolerance used below.
    constexpr float kStepDeg = 1.0f, kRadPerDeg = 3.14159265f / 180.0f;
    float top = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::lowest();
    const auto take = [&](float y) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    };
    for (const auto& s : command.Path) {
        if (s.Verb == PathVerb::Arc) {
            // An arc whose end angle is smaller than its start runs through 0, so 350 to 10 is
            // walked as 350 to 370. Without this the loop would not run at all.
            const float end = s.EndDeg < s.StartDeg ? s.EndDeg + 360.0f : s.EndDeg;
            for (float a = s.StartDeg; a < end; a += kStepDeg)
                take(s.P0.Y + s.Radius * std::sin(a * kRadPerDeg));
            // The loop stops short of the end angle, so the end is taken separately. On an arc cut
            // at an edge, that end point may be the highest or lowest one.
            take(s.P0.Y + s.Radius * std::sin(end * kRadPerDeg));
        } else if (s.Verb == PathVerb::CubicTo) {
            take(s.P2.Y);
        } else if (s.Verb != PathVerb::Close) {
            take(s.P0.Y);
        }
    }
    return {top, bottom};
}

TEST(FurniturePaint, FeltLampCoreStaysOnTheCloth)
{
    struct Row
    {
        FeltFocus focus;
        float expectedTopOfBox; // the largest core's top, as a fraction of the box height
        const char* why;
    };
    // The test felt is 200 x 102: the largest core reaches 0.216 x 102 above and below the focus.
    const Row rows[] = {
        {FeltFocus::Top, 0.0f,
         "aimed at the top, the core would reach 3.7 px above the felt: cut at the edge"},
        {FeltFocus::Centre, 0.38f - 0.216f,
         "a centred lamp lies wholly on the cloth and keeps its full shape"},
    };
    for (const Row& row : rows) {
        TablePanel table(kSheet);
        auto felt = table.Add<FeltArtElement>();
        felt->SetFocus(row.focus);
        table.Settle();
        const Rect box = felt->ContentRect();
        const auto list = Record(*felt);
        ASSERT_GE(list.Commands.size(), 12U);
        // All three cores are checked against the box, since the smaller ones share the same focus
        // and must also stay within it.
        for (std::size_t i = 9; i <= 11; ++i) {
            const auto [top, bottom] = TracedRows(list.Commands[i]);
            EXPECT_GE(top, box.Y - 0.01f) << row.why << ", core " << i;
            EXPECT_LE(bottom, box.Y + box.Height + 0.01f) << row.why << ", core " << i;
        }
        // Command 9 is the largest core. Centred, its top lies at 0.38 - 0.216 = 0.164 of the
        // height, about 16.7 px down; aimed at Top it would be 0.18 - 0.216, below zero, so the
        // cut puts it at the edge itself.
        EXPECT_NEAR(TracedRows(list.Commands[9]).first, box.Y + row.expectedTopOfBox * box.Height, 0.05f)
            << row.why;
    }
}

TEST(FurniturePaint, ShoeLayersSwitchOffWithTheirChannel)
{
    // Everything depends on the body colour, so "no-body" leaves nothing. The six card lines and
    // the outline share one colour and one width, so losing either removes all 7 strokes, while
    // the deck can vanish without taking the lines drawn for it.
    const LayerRow rows[] = {
        {"", 3, 7, "body, deck, mouth; six card lines and the outline"},
        {"no-body", 0, 0, ""},
        {"no-deck", 2, 7, ""},
        {"no-lines", 3, 0, ""},
        {"no-width", 3, 0, "lines need a width"},
        {"no-mouth", 2, 7, ""},
        {"empty", 0, 0, ""},
    };
    for (const LayerRow& row : rows) {
        const auto list = PaintWith<TableShoeElement>(row.modifier);
        EXPECT_EQ(Count(list, DrawKind::Fill), row.fills) << row.modifier << " " << row.why;
        EXPECT_EQ(Count(list, DrawKind::Stroke), row.strokes) << row.modifier << " " << row.why;
    }
}

TEST(FurniturePaint, ShoeMouthSitsLowAtTheFront)
{
    TablePanel table(kSheet);
    auto shoe = table.Add<TableShoeElement>();
    table.Settle();
    const Rect box = shoe->ContentRect();
    const auto list = Record(*shoe);
    const auto mouth = InColour(list, DrawKind::Fill, Rgb(0x10, 0x10, 0x10));
    ASSERT_EQ(mouth.size(), 1U);
    const Bounds b = BoundsOf(*mouth[0]);
    EXPECT_NEAR(b.Left, box.X + 0.20f * box.Width, 0.01f);
    EXPECT_NEAR(b.Right, box.X + 0.80f * box.Width, 0.01f);
    EXPECT_NEAR(b.Top, box.Y + 0.78f * box.Height, 0.01f);
    EXPECT_NEAR(b.Bottom, box.Y + 0.87f * box.Height, 0.01f);
    // The mouth runs from 0.78 to 0.87 of the height, and MouthWorld must return its middle,
    // 0.825, in world coordinates. If the painted mouth moves, this point has to move with it.
    const auto world = shoe->MouthWorld();
    const Rect bounds = shoe->WorldBound();
    EXPECT_NEAR(world.X, bounds.X + bounds.Width / 2, 0.01f);
    EXPECT_NEAR(world.Y, bounds.Y + 0.825f * bounds.Height, 0.01f);
}

TEST(FurniturePaint, SeatSpotDrawsACardOutlineOnlyWhereOneFits)
{
    // The inner box is inset by 0.06 of the shorter side at each edge. A 9 px square leaves about
    // 7.9 px, under the 8.2 px a card needs. A 10 x 100 box leaves 8.8 px of width, so a card may
    // be at most 7.9 px wide, far less than one scaled to that height. Both lose only the card
    // outline and keep the ring and plus.
    const LayerRow rows[] = {
        {"", 1, 3, "fill; ring, card outline, plus"},
        {"no-fill", 0, 3, ""},
        {"no-ring", 0, 0, "no ring colour: nothing"},
        {"no-width", 0, 0, "no line width: nothing"},
        {"tiny", 1, 2, "an inner box under 8.2 px high has a card narrower than 4 px"},
        {"tall", 1, 2, "a card wider than 0.9 of the inner box is left out"},
        {"empty", 0, 0, ""},
    };
    for (const LayerRow& row : rows) {
        const auto list = PaintWith<SeatSpotElement>(row.modifier);
        EXPECT_EQ(Count(list, DrawKind::Fill), row.fills) << row.modifier << " " << row.why;
        EXPECT_EQ(Count(list, DrawKind::Stroke), row.strokes) << row.modifier << " " << row.why;
    }
}

TEST(FurniturePaint, SeatSpotPlusMarkCrossesTheInnerCentre)
{
    TablePanel table(kSheet);
    auto spot = table.Add<SeatSpotElement>();
    table.Settle();
    const Rect box = spot->ContentRect();
    const auto list = Record(*spot);
    // The plus is drawn last, so it is the final command in the list, and its bounds cover both of
    // its strokes.
    const Bounds plus = BoundsOf(list.Commands.back());
    // With a 40 px high box the inset is 2.4 px, the inner height 35.2 px and the plus about 7 px
    // tall.
    const float inset = 0.06f * std::min(box.Width, box.Height);
    const float innerHeight = box.Height - 2 * inset;
    EXPECT_NEAR(plus.CentreX(), box.X + box.Width / 2, 0.01f);
    EXPECT_NEAR(plus.CentreY(), box.Y + box.Height / 2, 0.01f);
    EXPECT_NEAR(plus.Bottom - plus.Top, 0.2f * innerHeight, 0.01f);
    EXPECT_EQ(list.Commands.back().State.Cap, Platform::Ui::LineCap::Round);
}

TEST(FurniturePaint, ChipStackDrawsSideFaceAndRimPerChip)
{
    struct Row
    {
        const char* modifier;
        int chips;
        int fills;
        int strokes;
        const char* why;
    };
    // Each chip adds two fills and one stroke, so 3 chips give 6 and 3, and a request for 9 is
    // clamped to 6 chips and gives 12 and 6. Side and rim can be dropped one at a time, but
    // without a face colour the whole stack is skipped.
    const Row rows[] = {
        {"", 3, 6, 3, "side and face filled, rim stroked, per chip"},
        {"", 9, 12, 6, "at most six chips"},
        {"", 0, 0, 0, "no chips, nothing"},
        {"no-side", 3, 3, 3, ""},
        {"no-rim", 3, 6, 0, ""},
        {"no-width", 3, 6, 0, "a rim needs a width"},
        {"no-face", 3, 0, 0, "no face colour: nothing"},
        {"empty", 3, 0, 0, ""},
    };
    for (const Row& row : rows) {
        const auto list = PaintWith<ChipStackElement>(row.modifier, row.chips);
        EXPECT_EQ(Count(list, DrawKind::Fill), row.fills) << row.modifier << row.chips << " " << row.why;
        EXPECT_EQ(Count(list, DrawKind::Stroke), row.strokes) << row.modifier << row.chips << " " << row.why;
    }
}

TEST(FurniturePaint, ChipsRiseFromTheBottomOfTheBox)
{
    TablePanel table(kSheet);
    auto stack = table.Add<ChipStackElement>();
    stack->SetChips(3);
    table.Settle();
    const Rect box = stack->ContentRect();
    const auto list = Record(*stack);
    const auto faces = InColour(list, DrawKind::Fill, Rgb(0xc0, 0x20, 0x20));
    ASSERT_EQ(faces.size(), 3U);
    const float chipHeight = 0.3f * box.Height;
    // Index 0 is the bottom chip, and each later one sits 0.115 of the box height higher. In a 60
    // px box a chip is 18 px tall and the step is 6.9 px, so the third chip's top lies at 60 - 18
    // - 13.8 = 28.2 px.
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const Bounds b = BoundsOf(*faces[i]);
        EXPECT_NEAR(b.Top, box.Y + box.Height - chipHeight - 0.115f * box.Height * static_cast<float>(i),
                    0.01f)
            << i;
        EXPECT_NEAR(b.Right - b.Left, 0.86f * box.Width, 0.01f) << i;
        EXPECT_NEAR(b.CentreX(), box.X + box.Width / 2, 0.01f) << i;
    }
}

TEST(FurniturePaint, NothingIsDrawnBeforeTheFirstLayout)
{
    ChipStackElement stack;
    // Without this call an empty recording would prove nothing, because a stack of zero chips
    // draws nothing even after layout.
    stack.SetChips(2);
    FeltArtElement felt;
    TableShoeElement shoe;
    SeatSpotElement spot;
    EXPECT_TRUE(Record(stack).IsEmpty());
    EXPECT_TRUE(Record(felt).IsEmpty());
    EXPECT_TRUE(Record(shoe).IsEmpty());
    EXPECT_TRUE(Record(spot).IsEmpty());
}

} // namespace
} // namespace Casino::Games::Table
