// The felt print: each part switches off with its own style channel, the tray's dividers and
// the rail's shade are mixed from the fill, and the print joins a felt once, above its art.
#include "Games/Blackjack/BjTablePrintElement.h"

#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/FurnitureTestKit.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Casino::Games::Blackjack {
namespace {

using Platform::Ui::Color;
using Platform::Ui::DrawKind;
using Table::FurnitureTest::Count;
using Table::FurnitureTest::InColour;
using Table::FurnitureTest::Record;
using Table::FurnitureTest::Rgb;
using Table::FurnitureTest::TablePanel;

// The print takes its parameters from ordinary style properties: color is the ink,
// background-tint-color the outer ring, border-top-color the fill and border-right-color the
// dashes. The bottom width is the line width, the bottom right radius the height of the rail band
// and the top left radius the tray's corner. Each modifier class overrides a few of them to switch
// a part off.
constexpr std::string_view kSheet = R"(
.bj__print-art { position: absolute; left: 0; top: 0; width: 200px; height: 100px;
  color: #e0c080; background-tint-color: #fff0c0; border-top-color: #402010;
  border-left-color: #806020; border-right-color: #ffe0a0; border-bottom-color: rgba(0, 0, 0, 0);
  border-bottom-width: 1px; border-bottom-right-radius: 10px; border-top-left-radius: 4px; }
.no-width { border-bottom-width: 0; }
.ink-only { background-tint-color: rgba(0, 0, 0, 0); border-top-color: rgba(0, 0, 0, 0);
  border-left-color: rgba(0, 0, 0, 0); border-right-color: rgba(0, 0, 0, 0);
  border-bottom-right-radius: 0; border-top-left-radius: 0; }
.no-fill { border-top-color: rgba(64, 32, 16, 0); }
.tall-rail { border-bottom-right-radius: 51px; }
.square { border-top-left-radius: 0.5px; }
)";

// These four repeat colours from kSheet, because the drawn shapes are found by colour. Change them
// together with the sheet.
const Color kInk = Rgb(0xe0, 0xc0, 0x80);
const Color kTint = Rgb(0xff, 0xf0, 0xc0);
const Color kFill = Rgb(0x40, 0x20, 0x10);
const Color kDash = Rgb(0xff, 0xe0, 0xa0);

// Builds a new panel for each call so that no style carries over between modifiers, and settles it
// before recording so that the sheet is applied.
Platform::Ui::DrawList PaintWith(std::string_view modifier)
{
    TablePanel table(kSheet);
    auto print = table.Add<BjTablePrintElement>(modifier);
    table.Settle();
    return Record(*print);
}

struct PartRow
{
    const char* Modifier;
    std::size_t InkStrokes, TintStrokes;
    // Counts fills of any colour, whereas the two stroke counts look at one colour each.
    int Fills;
    bool Dashes;
    const char* Why;
};

TEST(BjTablePrint, EachPartSwitchesOffWithItsChannel)
{
    const PartRow rows[] = {
        {"", 6, 1, 3, true,
         "three arcs, two side circles, the inner ring; the outer ring; tray, band, shade"},
        {"no-width", 0, 0, 0, false, "a line width of 0 paints nothing at all"},
        {"ink-only", 5, 0, 0, false, "only the arcs and the side circles: the inner ring needs the tint"},
        {"no-fill", 6, 1, 0, false, "no tray and no rail band, whatever else is set"},
        {"tall-rail", 6, 1, 1, false, "a band taller than half the box is left out, the tray stays"},
    };
    // The tall-rail row shows the limit: the box is 100px high, so a band of 51px passes half of
    // it and drops out, taking its shade and the dashes with it. Only the tray's fill remains.
    for (const PartRow& row : rows) {
        const auto list = PaintWith(row.Modifier);
        EXPECT_EQ(InColour(list, DrawKind::Stroke, kInk).size(), row.InkStrokes)
            << row.Modifier << ": " << row.Why;
        EXPECT_EQ(InColour(list, DrawKind::Stroke, kTint).size(), row.TintStrokes)
            << row.Modifier << ": " << row.Why;
        EXPECT_EQ(Count(list, DrawKind::Fill), row.Fills) << row.Modifier << ": " << row.Why;
        // Checks only that dashes exist, so their number may change with the size of the print.
        EXPECT_EQ(!InColour(list, DrawKind::Stroke, kDash).empty(), row.Dashes)
            << row.Modifier << ": " << row.Why;
    }
}

TEST(BjTablePrint, TrayDividersAndRailShadeAreMixedFromTheFill)
{
    const auto list = PaintWith("");
    // Seven dividers, the fill 55 % of the way to the left border colour.
    const Color divider{(64 + (128 - 64) * 0.55f) / 255, (32 + (96 - 32) * 0.55f) / 255,
                        (16 + (32 - 16) * 0.55f) / 255, 1};
    // On the 0 to 255 scale the mix is 99.2, 67.2, 24.8: red, for example, is 64 + 64 * 0.55.
    EXPECT_EQ(InColour(list, DrawKind::Stroke, divider).size(), 7U);
    // The band's lower part: the fill 55 % of the way to opaque black.
    const Color shade{64 * 0.45f / 255, 32 * 0.45f / 255, 16 * 0.45f / 255, 1};
    // Mixing 55 % towards black leaves 45 % of each channel, which is 28.8, 14.4, 7.2.
    EXPECT_EQ(InColour(list, DrawKind::Fill, shade).size(), 1U);
    // Together with the shade these make up the three fills expected in the table of the first
    // test.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kFill).size(), 2U) << "the tray and the band";
}

TEST(BjTablePrint, ATrayRadiusOfHalfAPixelOrLessGivesSquareCorners)
{
    auto trayPath = [](std::string_view modifier) {
        const auto list = PaintWith(modifier);
        const auto fills = InColour(list, DrawKind::Fill, kFill);
        // The first shape in the fill colour is taken as the tray, which relies on the tray being
        // painted before the band. With no such shape the length is 0.
        return fills.empty() ? std::size_t{0} : fills.front()->Path.size();
    };
    const std::size_t rounded = trayPath("");
    const std::size_t square = trayPath("square");
    // Needed beside the comparison below: a missing tray would have length 0 and pass as shorter
    // than the rounded one.
    EXPECT_GT(square, 0U);
    EXPECT_LT(square, rounded) << "no corner arcs";
}

TEST(BjTablePrint, JoinsAFeltOnceAboveItsArt)
{
    TablePanel table(kSheet);
    auto felt = table.Add<Platform::Ui::Element>();
    // The art goes in first and becomes child 0, so the print has to be inserted at 1.
    auto art = Table::FeltArtElement::In(felt.get());
    auto print = BjTablePrintElement::In(felt.get());
    EXPECT_EQ(felt->ChildAt(1), print.get()) << "just above the felt art";
    EXPECT_EQ(BjTablePrintElement::In(felt.get()), print) << "the same print the second time";
    EXPECT_EQ(felt->ChildCount(), 2U);

    auto bare = table.Add<Platform::Ui::Element>();
    // A plain child shows that the print is inserted in front of existing content and not appended
    // after it.
    bare->Add(std::make_shared<Platform::Ui::Element>());
    auto first = BjTablePrintElement::In(bare.get());
    EXPECT_EQ(bare->ChildAt(0), first.get()) << "first on a felt without art";
    EXPECT_EQ(BjTablePrintElement::In(nullptr), nullptr);
}

} // namespace
} // namespace Casino::Games::Blackjack
