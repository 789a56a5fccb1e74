/*
 * Checks the ribbon's title label and the shapes it draws. Each test builds a ribbon from the
 * sheet, optionally overrides it with inline style, lets it lay out, and records the result. With
 * everything on, the list holds the plate fill, the outline, the upper line and the lower line, in
 * that order.
 */
#include "DressTestKit.h"

#include "Feel/Dress/GameRibbon.h"

#include <gtest/gtest.h>

namespace Casino::Client::Feel {
namespace {

using DressKit::CountKind;
using DressKit::Record;
using Platform::Ui::DrawKind;
using Platform::Ui::PathVerb;

// Several properties serve as drawing parameters: the top left radius is the line width, the top
// right radius the notch depth. The tint fills the plate, the text colour draws the outline, and
// the top and bottom border colours draw the upper and lower inner lines.
constexpr std::string_view kSheet = R"(
.game-ribbon {
    width: 200px; height: 40px; flex-shrink: 0;
    background-tint-color: #7a1d2c; color: #e9b949;
    border-top-color: #ffe29a; border-bottom-color: #a87820;
    border-top-left-radius: 4px; border-top-right-radius: 80px;
}
)";

class RibbonTest : public DressKit::PanelFixture
{
protected:
    RibbonTest() { UseSheet(kSheet); }

    // Inline style is set before Update, so the returned ribbon is already resolved and can be
    // recorded at once.
    std::shared_ptr<GameRibbon> Ribbon(std::string_view inlineStyle = {})
    {
        auto ribbon = AddToRoot<GameRibbon>("Lucky Seven");
        if (!inlineStyle.empty()) ribbon->Style().SetFromText(inlineStyle);
        Update();
        return ribbon;
    }
};

// Both the ribbon and its label ignore picking; if either did not, it could still catch the
// pointer.
TEST_F(RibbonTest, CarriesTheTitleInAPointerTransparentLabel)
{
    auto ribbon = Ribbon();
    EXPECT_TRUE(ribbon->HasClass(GameRibbon::BaseClass));
    EXPECT_EQ(ribbon->Text(), "Lucky Seven");
    EXPECT_EQ(ribbon->TextLabel().Parent(), ribbon.get());
    EXPECT_TRUE(ribbon->TextLabel().HasClass(GameRibbon::LabelClass));
    EXPECT_EQ(ribbon->TextLabel().Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(ribbon->Picking(), Platform::Ui::PickingMode::Ignore);
}

// The limit is 200 / 4 = 50, so a depth of 80 becomes 50 while 20 is kept.
TEST_F(RibbonTest, TheNotchesAreCutToTheirDepthButNoDeeperThanAQuarterOfTheWidth)
{
    const struct
    {
        const char* Style;
        float Notch;
        const char* Why;
    } cases[] = {
        {"", 50, "80 on a 200 wide plate clamps to a quarter"},
        {"border-top-right-radius: 20px", 20, "a shallow notch is kept"},
        {"border-top-right-radius: 0", 0, "no notch: a plain rectangle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        auto ribbon = Ribbon(c.Style);
        const auto list = Record(*ribbon);
        ASSERT_FALSE(list.Commands.empty());
        const auto& plate = list.Commands[0];
        ASSERT_EQ(plate.Kind, DrawKind::Fill);
        // Six points and a Close. Index 2 is the right notch and index 5 the left, both at half
        // height. At depth 0 they lie on the sides, so the path keeps its length.
        ASSERT_EQ(plate.Path.size(), 7u);
        EXPECT_EQ(plate.Path.back().Verb, PathVerb::Close);
        EXPECT_FLOAT_EQ(plate.Path[2].P0.X, 200 - c.Notch);
        EXPECT_FLOAT_EQ(plate.Path[2].P0.Y, 20);
        EXPECT_FLOAT_EQ(plate.Path[5].P0.X, c.Notch);
        EXPECT_FLOAT_EQ(plate.Path[5].P0.Y, 20);
        EXPECT_EQ(plate.State.FillColor, Platform::Ui::Color::Rgba8(0x7a, 0x1d, 0x2c));
    }
}

// The rows lie at 0.26 and 0.74 of the height, 10.4 and 29.6 here. Each line is inset by m = 4 +
// 50 = 54 at both ends and so runs from 54 to 200 - 54 = 146.
TEST_F(RibbonTest, InnerLinesRunBetweenTheNotchesAtAQuarterAndThreeQuartersHeight)
{
    auto ribbon = Ribbon();
    const auto list = Record(*ribbon);
    ASSERT_EQ(list.Commands.size(), 4u);
    EXPECT_EQ(list.Commands[1].Kind, DrawKind::Stroke); // the outline
    EXPECT_EQ(list.Commands[1].State.Join, Platform::Ui::LineJoin::Miter);
    EXPECT_EQ(list.Commands[1].State.Cap, Platform::Ui::LineCap::Butt);
    const struct
    {
        std::size_t Index;
        float Y;
        Platform::Ui::Color Colour;
    } lines[] = {{2, 40 * 0.26f, Platform::Ui::Color::Rgba8(0xff, 0xe2, 0x9a)},
                 {3, 40 * 0.74f, Platform::Ui::Color::Rgba8(0xa8, 0x78, 0x20)}};
    for (const auto& line : lines) {
        const auto& c = list.Commands[line.Index];
        ASSERT_EQ(c.Path.size(), 2u);
        // m = line width 4 + notch 50.
        EXPECT_FLOAT_EQ(c.Path[0].P0.X, 54);
        EXPECT_FLOAT_EQ(c.Path[1].P0.X, 146);
        EXPECT_FLOAT_EQ(c.Path[0].P0.Y, line.Y);
        EXPECT_FLOAT_EQ(c.State.LineWidth, 4);
        EXPECT_EQ(c.State.StrokeColor, line.Colour);
    }
}

// The full ribbon is one fill and three strokes, and each row takes parts away from that. At 100
// px wide the notch is 25 and the inset 30 + 25 = 55; two insets need 110, so both inner lines go
// and only the outline remains.
TEST_F(RibbonTest, AZeroAlphaColourOrLineWidthSwitchesItsPartOff)
{
    const struct
    {
        const char* Style;
        int Fills;
        int Strokes;
        const char* Why;
    } cases[] = {
        {"background-tint-color: rgba(0, 0, 0, 0)", 0, 3, "no plate fill"},
        {"color: rgba(0, 0, 0, 0)", 1, 2, "no outline"},
        {"border-top-color: rgba(0, 0, 0, 0)", 1, 2, "no upper line"},
        {"border-top-left-radius: 0", 1, 0, "line width 0 draws no line at all"},
        {"width: 100px; border-top-left-radius: 30px", 1, 1, "no room for inner lines: 100 <= 2 x (30 + 25)"},
        {"background-tint-color: rgba(0, 0, 0, 0); color: rgba(0, 0, 0, 0); border-top-color: rgba(0, 0, 0, "
         "0); "
         "border-bottom-color: rgba(0, 0, 0, 0)",
         0, 0, "every colour empty"},
        {"width: 0", 0, 0, "an empty box"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        auto ribbon = Ribbon(c.Style);
        const auto list = Record(*ribbon);
        // Counted by kind, because a part that is switched off shifts the index of the commands
        // after it.
        EXPECT_EQ(CountKind(list, DrawKind::Fill), c.Fills);
        EXPECT_EQ(CountKind(list, DrawKind::Stroke), c.Strokes);
    }
}

} // namespace
} // namespace Casino::Client::Feel
