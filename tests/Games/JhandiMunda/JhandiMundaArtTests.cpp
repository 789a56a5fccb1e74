// The Jhandi Munda symbol and mat drawings through the recording painter: where each symbol's
// square lands, what switches a drawing off, the binding of labels (text emptied, sized to the
// font, cleared back), and the mat's layers by the channel that turns each off.
#include "Games/JhandiMunda/JhandiMundaMatArt.h"
#include "Games/JhandiMunda/JhandiMundaSymbolArt.h"

#include "GameArt/support/DrawReaders.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string_view>

namespace Casino::Games::JhandiMunda {
namespace {

using Platform::Testing::Record;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Testing::Near;
using Testing::OfKind;
using Testing::Rgb;

// The drawings take their colours and sizes from ordinary style properties. For the mat, color is
// the felt, background-tint-color the glow, border-top-color the spot, border-right-color the rim
// and border-left-color the weave. The modifiers stand after the base class because at equal
// specificity the later rule wins.
constexpr std::string_view kSheet = R"(
.sym { position: absolute; left: 0; top: 0; font-size: 48px; color: #d02030; }
.box { width: 80px; height: 60px; }
.no-font { font-size: 0; width: 40px; height: 100px; }
.clear-ink { color: rgba(208, 32, 48, 0); }
.jm-screen__mat-art { position: absolute; left: 0; top: 0; width: 200px; height: 100px; color: #0e3a2a;
  background-tint-color: #3f9a6a; border-top-color: #f4d98a; border-right-color: #c9a24a;
  border-left-color: #1a4a36; border-bottom-width: 2px; border-bottom-right-radius: 6px;
  border-top-left-radius: 14px; }
.no-base { color: rgba(14, 58, 42, 0); }
.no-glow { background-tint-color: rgba(63, 154, 106, 0); }
.no-spot { border-top-color: rgba(244, 217, 138, 0); }
.no-rim { border-right-color: rgba(201, 162, 74, 0); }
.no-weave { border-left-color: rgba(26, 74, 54, 0); }
.no-width { border-bottom-width: 0; }
.narrow { width: 11px; height: 11px; }
.flat { height: 1px; }
)";

// Holds one 400 x 400 panel with the test sheet. Elements must be in this panel and settled before
// their resolved sizes or their drawing are read.
class JhandiMundaArt : public ::testing::Test
{
protected:
    JhandiMundaArt()
    {
        panel.SetSize({400, 400});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSheet, "jm-art-test.css"));
    }

    std::shared_ptr<Platform::Ui::Label> Symbol(JmMark mark, std::string_view extra = {})
    {
        auto label = JhandiMundaSymbolArt::NewLabel(mark, {"sym", extra});
        panel.Root().Add(label);
        Settle();
        return label;
    }
    // Each call makes its own host, so In creates a new mat instead of finding an earlier one. The
    // modifier goes on before Settle so that the first resolved style already includes it.
    std::shared_ptr<JhandiMundaMatArt> Mat(std::string_view modifier = {})
    {
        auto host = std::make_shared<Platform::Ui::Element>();
        panel.Root().Add(host);
        auto mat = JhandiMundaMatArt::In(host.get());
        if (!modifier.empty()) mat->AddClass(modifier);
        Settle();
        return mat;
    }
    // Call this after changing an element and before Record or Resolved, so that the new classes
    // and sizes have been applied.
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            panel.Update(0);
    }

    Platform::Ui::Panel panel;
};

// Starts inside out, so the first point taken sets all four sides. A drawing without points stays
// inside out and cannot match an expected extent.
struct Extent
{
    float Left = std::numeric_limits<float>::max(), Top = std::numeric_limits<float>::max();
    float Right = std::numeric_limits<float>::lowest(), Bottom = std::numeric_limits<float>::lowest();
};

// Measures path geometry without the line width. An arc counts as its whole circle, whatever part
// is drawn, and a cubic counts only by its end point P2, so a curve that bulges past its ends is
// not seen. Close adds no point.
Extent ExtentOf(const DrawList& list)
{
    Extent e;
    const auto take = [&e](Platform::Ui::Vec2 p) {
        e.Left = std::min(e.Left, p.X);
        e.Top = std::min(e.Top, p.Y);
        e.Right = std::max(e.Right, p.X);
        e.Bottom = std::max(e.Bottom, p.Y);
    };
    for (const auto& c : list.Commands)
        for (const auto& s : c.Path) {
            if (s.Verb == PathVerb::Arc) {
                take({s.P0.X - s.Radius, s.P0.Y - s.Radius});
                take({s.P0.X + s.Radius, s.P0.Y + s.Radius});
            } else if (s.Verb == PathVerb::CubicTo) {
                take(s.P2);
            } else if (s.Verb != PathVerb::Close) {
                take(s.P0);
            }
        }
    return e;
}

TEST_F(JhandiMundaArt, EachSymbolFillsAndStrokesAsItsShapeNeeds)
{
    struct Row
    {
        JmMark Mark;
        int Fills, Strokes;
        float Top, Bottom; // unit extent, for a 48 px square at the origin
    };
    // Top and bottom are fractions of the side: the spade's 0.08 and 0.93 become 3.84 and 44.64 in
    // a 48 px square.
    const Row rows[] = {
        {JmMark::Spade, 1, 0, 0.08f, 0.93f},   {JmMark::Heart, 1, 0, 0.07f, 0.92f},
        {JmMark::Diamond, 1, 0, 0.04f, 0.96f}, {JmMark::Club, 4, 0, 0.05f, 0.94f},
        {JmMark::Flag, 2, 2, 0.025f, 0.94f},   {JmMark::Crown, 7, 0, 0.015f, 0.93f},
    };
    for (const Row& row : rows) {
        auto label = Symbol(row.Mark);
        const DrawList list = Record(*label);
        EXPECT_EQ(OfKind(list, DrawKind::Fill).size(), static_cast<std::size_t>(row.Fills))
            << static_cast<int>(row.Mark);
        EXPECT_EQ(OfKind(list, DrawKind::Stroke).size(), static_cast<std::size_t>(row.Strokes))
            << static_cast<int>(row.Mark);
        for (const auto& c : list.Commands) {
            // The ink is the sheet's color for fills and strokes alike, so the colour to compare
            // is picked by the kind of command.
            EXPECT_TRUE(Near(c.Kind == DrawKind::Fill ? c.State.FillColor : c.State.StrokeColor,
                             Rgb(0xd0, 0x20, 0x30)));
            EXPECT_FLOAT_EQ(c.State.LineWidth, 4.0f) << "a twelfth of the side";
        }
        const Extent e = ExtentOf(list);
        EXPECT_NEAR(e.Top, row.Top * 48, 0.01f) << static_cast<int>(row.Mark);
        EXPECT_NEAR(e.Bottom, row.Bottom * 48, 0.01f) << static_cast<int>(row.Mark);
        panel.Root().Remove(*label);
    }
}

TEST_F(JhandiMundaArt, ABoundLabelLosesItsTextAndBecomesASquareOfItsFont)
{
    auto label = std::make_shared<Platform::Ui::Label>("HUKUM");
    label->AddClass("sym");
    panel.Root().Add(label);
    JhandiMundaSymbolArt::Write(label.get(), "spade");
    Settle();
    EXPECT_EQ(label->Text(), "");
    EXPECT_EQ(JhandiMundaSymbolArt::BoundMark(*label), JmMark::Spade);
    EXPECT_FLOAT_EQ(label->Resolved().Width(), 48);
    EXPECT_FLOAT_EQ(label->Resolved().Height(), 48);

    // The same mark again only repaints: the drawing keeps one painter.
    JhandiMundaSymbolArt::Write(label.get(), "spade");
    Settle();
    // A spade is a single fill, so a second painter left on the label would show here as two.
    const DrawList again = Record(*label);
    EXPECT_EQ(OfKind(again, DrawKind::Fill).size(), 1U);

    // A key off the board clears it: no drawing, the sheet's size back.
    JhandiMundaSymbolArt::Write(label.get(), "Spade");
    Settle();
    // Keys are matched by case: "spade" was bound above, but "Spade" is no mark. Clearing must
    // also remove the inline width, or the sheet could not size the label again.
    EXPECT_EQ(JhandiMundaSymbolArt::BoundMark(*label), JmMark::None);
    EXPECT_TRUE(Record(*label).IsEmpty());
    EXPECT_FALSE(label->Style().Has(Platform::Ui::PropertyId::Width));
}

TEST_F(JhandiMundaArt, AMarkChangeSwapsTheDrawing)
{
    auto label = Symbol(JmMark::Heart);
    // Paint replaces the mark on an element that already has one. A heart left underneath would
    // add its one fill to the club's four and give five.
    JhandiMundaSymbolArt::Paint(label.get(), JmMark::Club);
    Settle();
    const DrawList club = Record(*label);
    EXPECT_EQ(OfKind(club, DrawKind::Fill).size(), 4U) << "three lobes and a stem, no heart left";
}

TEST_F(JhandiMundaArt, WithoutAFontTheSymbolTakesTheSmallerSideCentredInItsBox)
{
    // A plain element is enough for Paint; no label is needed. With a font size of 0 the side is
    // the smaller of 40 and 100, so the top is expected at 31.6, the bottom at 68.4 and the left
    // at 5.6.
    auto element = std::make_shared<Platform::Ui::Element>();
    element->AddClass("sym");
    element->AddClass("no-font");
    panel.Root().Add(element);
    JhandiMundaSymbolArt::Paint(element.get(), JmMark::Diamond);
    Settle();
    const Extent e = ExtentOf(Record(*element));
    // A 40 px square centred in 40 x 100: it starts 30 px down.
    EXPECT_NEAR(e.Top, 30 + 0.04f * 40, 0.01f);
    EXPECT_NEAR(e.Bottom, 30 + 0.96f * 40, 0.01f);
    EXPECT_NEAR(e.Left, 0.14f * 40, 0.01f);
}

// With an alpha of 0 no commands are recorded at all, rather than commands in an invisible colour.
TEST_F(JhandiMundaArt, ATransparentInkDrawsNothing)
{
    auto label = Symbol(JmMark::Crown, "clear-ink");
    EXPECT_TRUE(Record(*label).IsEmpty());
}

TEST_F(JhandiMundaArt, TheMatIsFoundAgainRatherThanStacked)
{
    auto host = std::make_shared<Platform::Ui::Element>();
    // The host already has a child, so finding the mat at index 0 proves that it is put in front
    // of existing children and not appended.
    host->Add(std::make_shared<Platform::Ui::Element>());
    panel.Root().Add(host);
    auto first = JhandiMundaMatArt::In(host.get());
    auto again = JhandiMundaMatArt::In(host.get());
    EXPECT_EQ(first, again);
    EXPECT_EQ(host->ChildCount(), 2);
    EXPECT_EQ(host->ChildAt(0), first.get()) << "drawn behind the rest";
    EXPECT_EQ(JhandiMundaMatArt::In(nullptr), nullptr);
}

TEST_F(JhandiMundaArt, TheMatsLayersSwitchOffWithTheirChannel)
{
    struct Row
    {
        const char* Modifier;
        int Fills, Strokes;
        const char* Why;
    };
    // The inner line depends on several channels: it goes with the glow, the rim or the line
    // width. The rim survives no-width because its width does not come from border-bottom-width.
    // In the narrow box twice the rim is 12 px against 11, so the rim goes and takes the inner
    // line with it.
    const Row rows[] = {
        {"", 12, 3, "felt, 8 glow layers, 3 spot layers; weave, rim, inner line"},
        {"no-base", 0, 0, "no felt colour: nothing at all"},
        {"no-glow", 1, 2, "a flat felt with weave and rim, no inner line"},
        {"no-spot", 12, 3, "the spot takes the glow colour alone"},
        {"no-rim", 12, 1, "no rim and so no line inside it"},
        {"no-weave", 12, 2, ""},
        {"no-width", 12, 1, "no weave and no inner line"},
        {"narrow", 12, 1, "a box of 11 px is too small for twice the rim: the weave alone"},
        {"flat", 0, 0, "a box of 1 px draws nothing"},
    };
    for (const Row& row : rows) {
        auto mat = Mat(row.Modifier);
        const DrawList list = Record(*mat);
        EXPECT_EQ(OfKind(list, DrawKind::Fill).size(), static_cast<std::size_t>(row.Fills))
            << row.Modifier << " " << row.Why;
        EXPECT_EQ(OfKind(list, DrawKind::Stroke).size(), static_cast<std::size_t>(row.Strokes))
            << row.Modifier << " " << row.Why;
    }
}

TEST_F(JhandiMundaArt, TheMatsGlowRunsFromFeltTowardTheSpot)
{
    auto mat = Mat();
    const DrawList list = Record(*mat);
    // Fills come in paint order: index 0 is the felt, 1 to 8 the glow layers and 9 to 11 the spot
    // layers.
    const auto fills = OfKind(list, DrawKind::Fill);
    ASSERT_EQ(fills.size(), 12U);
    const auto base = Rgb(0x0e, 0x3a, 0x2a), glow = Rgb(0x3f, 0x9a, 0x6a), spot = Rgb(0xf4, 0xd9, 0x8a);
    EXPECT_TRUE(Near(fills[0]->State.FillColor, base));
    EXPECT_TRUE(Near(fills[1]->State.FillColor, base)) << "the widest glow layer is pure felt";
    // The weight 0.5775 is 0.66 * 7 / 8. The glow starts at weight 0 on index 1, so its eighth
    // layer stops one step short of 0.66, where the first spot layer takes over.
    EXPECT_TRUE(Near(fills[8]->State.FillColor, Platform::Ui::Color::Lerp(base, glow, 0.5775f)));
    // The spot layers do not aim at the spot colour itself but at the glow moved a fifth of the
    // way toward it.
    const auto target = Platform::Ui::Color::Lerp(glow, spot, 0.2f);
    EXPECT_TRUE(Near(fills[9]->State.FillColor, Platform::Ui::Color::Lerp(base, target, 0.66f)));
    // The last of three spot layers is two thirds of the way from 0.66 to 1: 0.66 + 0.34 * 2 / 3
    // is about 0.887, the same as 1 - 0.34 / 3.
    EXPECT_TRUE(
        Near(fills[11]->State.FillColor, Platform::Ui::Color::Lerp(base, target, 1 - 0.34f / 3), 0.006f));
    // Strokes come as weave, rim and inner line. The weave's width of 2 is the sheet's
    // border-bottom-width and the rim's 6 equals its border-bottom-right-radius. The inner line is
    // mixed from felt and glow, not from the rim colour.
    const auto strokes = OfKind(list, DrawKind::Stroke);
    ASSERT_EQ(strokes.size(), 3U);
    EXPECT_EQ(strokes[0]->Path.size(), 60U) << "thirty lines of move and line";
    EXPECT_FLOAT_EQ(strokes[0]->State.LineWidth, 2);
    EXPECT_FLOAT_EQ(strokes[1]->State.LineWidth, 6) << "the rim";
    EXPECT_TRUE(Near(strokes[2]->State.StrokeColor, Platform::Ui::Color::Lerp(base, glow, 0.55f)));
}

} // namespace
} // namespace Casino::Games::JhandiMunda
