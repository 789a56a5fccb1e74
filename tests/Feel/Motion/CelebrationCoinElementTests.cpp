/*
 * Checks how a coin is painted from its resolved style, by recording its draw commands and not by
 * looking at pixels. The text colour paints the face, the background tint the inner disc, the top
 * and bottom border colours the two rims, and the top padding gives the rim its weight. Each
 * styled coin goes through the same steps: load a sheet, add the coin to the tree, run the clock
 * once so that style and layout are resolved, then record.
 */
#include "Feel/Motion/CoinElement.h"

#include "MotionTestKit.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Client::Feel {
namespace {

using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;

// Runs the element's paint callbacks into a new list. They paint from the current style and box,
// so a coin has to be laid out before this call to give any commands.
DrawList Record(Platform::Ui::Element& element)
{
    DrawList list;
    Platform::Ui::MeshGenerationContext context(element, list);
    element.RunPaintCallbacks(context);
    return list;
}

struct CoinCase
{
    const char* Style;
    int Fills;
    int Strokes;
    const char* Why;
};

class CoinElementTest : public ::testing::Test
{
protected:
    // The given style follows the fixed size within the same rule, so a later declaration such as
    // "width: 0" wins over the 40px.
    std::shared_ptr<CoinElement> CoinWith(std::string_view style)
    {
        MotionTest::PanelWorld& w = world;
        w.UseSheet(std::string(".c { position: absolute; width: 40px; height: 30px; ") + std::string(style) +
                       " }",
                   "coin.css");
        auto coin = std::make_shared<CoinElement>();
        coin->AddClass("c");
        w.Root().Add(coin);
        w.At(0);
        return coin;
    }
    MotionTest::PanelWorld world;
};

// A part is painted only if its colour is visible, and the rims also need a weight. The rims
// depend on the discs too: with neither face nor inner disc, a coloured rim 4px wide is still left
// out. In the last row the radius would be 15 - 20 = -5, so nothing can be drawn.
TEST_F(CoinElementTest, EachPartFollowsItsColour)
{
    const CoinCase rows[] = {
        {"color: #e9b949; background-tint-color: #ffe29a; border-top-color: #fff; border-bottom-color: "
         "#a87820; "
         "padding-top: 4px;",
         2, 2, "face, inner and both rims"},
        {"color: #e9b949; background-tint-color: rgba(0,0,0,0); border-top-color: #fff; padding-top: 4px;", 1,
         1, "no inner, no lower rim"},
        {"color: rgba(0,0,0,0); background-tint-color: #ffe29a; border-bottom-color: #a87820; padding-top: "
         "2px;",
         1, 1, "only the inner disc and the lower rim"},
        {"color: #e9b949; background-tint-color: #ffe29a; border-top-color: #fff; border-bottom-color: "
         "#a87820; "
         "padding-top: 0;",
         2, 0, "no rim weight, no rims"},
        {"color: rgba(0,0,0,0); background-tint-color: rgba(0,0,0,0); border-top-color: #fff; padding-top: "
         "4px;",
         0, 0, "without face and inner nothing is painted"},
        {"color: #e9b949; padding-top: 40px;", 0, 0, "a rim wider than the coin leaves no radius"},
    };
    for (const CoinCase& row : rows) {
        // Each row gets its own world, because the sheets of earlier rows would otherwise still
        // apply to class c.
        MotionTest::PanelWorld fresh;
        fresh.UseSheet(std::string(".c { position: absolute; width: 40px; height: 30px; ") + row.Style +
                       " }");
        auto coin = std::make_shared<CoinElement>();
        coin->AddClass("c");
        fresh.Root().Add(coin);
        fresh.At(0);
        const DrawList list = Record(*coin);
        int fills = 0;
        int strokes = 0;
        for (const auto& c : list.Commands) {
            fills += c.Kind == DrawKind::Fill ? 1 : 0;
            strokes += c.Kind == DrawKind::Stroke ? 1 : 0;
        }
        EXPECT_EQ(fills, row.Fills) << row.Why;
        EXPECT_EQ(strokes, row.Strokes) << row.Why;
    }
}

// The indexes rely on the paint order: face, inner disc, lower rim, upper rim. The radius gives up
// half the rim weight, so that a stroke 4 wide, centred on 13, ends at 15, the edge of the box.
TEST_F(CoinElementTest, GeometryComesFromTheBoxAndTheRimWeight)
{
    auto coin = CoinWith("color: #e9b949; background-tint-color: #ffe29a; border-top-color: #ffffff; "
                         "border-bottom-color: #a87820; padding-top: 4px;");
    const DrawList list = Record(*coin);
    ASSERT_EQ(list.Commands.size(), 4u);
    // d = min(40, 30) = 30; r = 15 - 2 = 13, about the centre (20, 15).
    const auto arcOf = [&](std::size_t i) {
        for (const auto& s : list.Commands[i].Path)
            if (s.Verb == PathVerb::Arc) return s;
        return Platform::Ui::PathSegment{};
    };
    EXPECT_FLOAT_EQ(arcOf(0).Radius, 13);
    EXPECT_FLOAT_EQ(arcOf(0).P0.X, 20);
    EXPECT_FLOAT_EQ(arcOf(0).P0.Y, 15);
    EXPECT_FLOAT_EQ(list.Commands[0].State.FillColor.G, Platform::Ui::Color::Rgba8(0xe9, 0xb9, 0x49).G);
    EXPECT_FLOAT_EQ(arcOf(1).Radius, 13 * 0.6f);
    EXPECT_FLOAT_EQ(list.Commands[1].State.FillColor.B, Platform::Ui::Color::Rgba8(0xff, 0xe2, 0x9a).B);

    // The y axis points down, so 20 to 160 degrees runs through the bottom of the coin and 200 to
    // 340 through its top.
    EXPECT_EQ(arcOf(2).StartDeg, 20.0f);
    EXPECT_EQ(arcOf(2).EndDeg, 160.0f);
    EXPECT_FLOAT_EQ(list.Commands[2].State.LineWidth, 4);
    EXPECT_FLOAT_EQ(list.Commands[2].State.StrokeColor.R, Platform::Ui::Color::Rgba8(0xa8, 0x78, 0x20).R)
        << "the lower rim takes the bottom border colour";
    EXPECT_EQ(arcOf(3).StartDeg, 200.0f);
    EXPECT_EQ(arcOf(3).EndDeg, 340.0f);
    EXPECT_FLOAT_EQ(list.Commands[3].State.StrokeColor.G, 1.0f)
        << "the upper rim takes the top border colour";
    EXPECT_EQ(coin->Picking(), Platform::Ui::PickingMode::Ignore);
}

TEST_F(CoinElementTest, AnEmptyBoxDrawsNothing)
{
    auto coin = CoinWith("width: 0; color: #e9b949; background-tint-color: #ffe29a;");
    EXPECT_TRUE(Record(*coin).IsEmpty());
    // This coin was never added to a panel, so painting has to cope with a box that was never
    // computed.
    auto unlaid = std::make_shared<CoinElement>();
    EXPECT_TRUE(Record(*unlaid).IsEmpty()) << "before any layout";
}

} // namespace
} // namespace Casino::Client::Feel
