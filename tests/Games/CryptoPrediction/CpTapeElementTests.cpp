// The price chart: the legs it keeps, the gutter labels, the hold and its caption, and what it
// paints through the recording painter (positions, inks, the flare and the dashed hold line).
#include "Games/CryptoPrediction/CpTapeElement.h"

#include "GameArt/ArtTestKit.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Casino::Games::CryptoPrediction {
namespace {

using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;

// The border colors serve as inks: top for "up", right for "down", left for "flat". They differ
// from each other and from the grid's color, which is what lets the tests tell strokes apart by
// ink.
constexpr const char* kCss = R"(
.cp__plot { width: 200px; height: 100px; color: #808080; background-tint-color: #102030;
  border-top-color: #00ff00; border-right-color: #ff0000; border-left-color: #0000ff;
  border-bottom-width: 2px; }
.cp__plot--bare { border-bottom-width: 0; }
)";

// A chart with its style already resolved: the class is set before the element joins the world,
// and the update then applies kCss. Without the update, Paint would work on unresolved colors and
// widths.
struct Chart
{
    Chart()
    {
        tape->AddClass("cp__plot");
        world.Add(tape);
        world.Update();
    }
    // Paints straight into a new list on each call, so counts never add up between calls. The 200
    // by 100 box matches the size in kCss, and the expected positions are computed from it.
    DrawList Paint() const
    {
        DrawList list;
        Platform::Ui::Painter2D painter(list);
        tape->PaintInto(painter, 0, 0, 200, 100);
        return list;
    }
    Games::Testing::PaintWorld world{kCss};
    std::shared_ptr<CpTapeElement> tape = std::make_shared<CpTapeElement>();
};

// Counts strokes by exact color, so a part drawn in the same ink, such as a marker or a ring,
// counts along with the line.
std::size_t StrokesIn(const DrawList& list, Platform::Ui::Color ink)
{
    return static_cast<std::size_t>(
        std::count_if(list.Commands.begin(), list.Commands.end(), [&](const auto& c) {
            return c.Kind == DrawKind::Stroke && c.State.StrokeColor == ink;
        }));
}

TEST(CpTapeElement, KeepsTheLastTwelveLegsAndTheirRange)
{
    Chart chart;
    CpTapeElement& tape = *chart.tape;
    EXPECT_EQ(tape.Caption(), CpTapeElement::kEmptyCaption);
    // "abc" fails as a price and the next push fails on its empty direction, though both of its
    // prices are good.
    tape.Push(1, "abc", 2, "10", "up");
    tape.Push(1, "10", 2, "11", "");
    EXPECT_TRUE(tape.Legs().empty()) << "no number or no direction adds nothing";
    tape.Push(1, "5.50", 2, "7.000", "up");
    EXPECT_EQ(tape.HighText(), "7");
    EXPECT_EQ(tape.LowText(), "5.5");
    EXPECT_EQ(tape.Caption(), CpTapeElement::kEmptyCaption) << "a push leaves the caption";
    // With the leg pushed above, these twelve make thirteen, so the oldest one goes. It held the
    // low of 5.5, and the range must be taken again from the legs that remain.
    for (int i = 0; i < 12; ++i)
        tape.Push(10 + i, "100.00", 11 + i, "101.10", "up");
    EXPECT_EQ(tape.Legs().size(), 12u);
    EXPECT_EQ(tape.LowText(), "100") << "the dropped leg's prices are gone";
    EXPECT_EQ(tape.HighText(), "101.1");
}

TEST(CpTapeElement, HoldsOnlyWithALegAndCaptionsItsState)
{
    Chart chart;
    CpTapeElement& tape = *chart.tape;
    // Without a leg there is no settlement to hold from, so the call changes neither the state nor
    // the caption.
    tape.Hold(0.5f);
    EXPECT_FALSE(tape.Holding());
    EXPECT_EQ(tape.Caption(), CpTapeElement::kEmptyCaption);
    tape.Push(1, "10", 2, "11", "up");
    // Progress is capped, so 1.7 is kept as 1.
    tape.Hold(1.7f);
    EXPECT_TRUE(tape.Holding());
    EXPECT_EQ(tape.HoldProgress(), 1.0f);
    EXPECT_EQ(tape.Caption(), CpTapeElement::kHeldCaption);
    tape.Release();
    EXPECT_FALSE(tape.Holding());
    EXPECT_EQ(tape.Caption(), CpTapeElement::kObservedCaption);
}

TEST(CpTapeElement, PaintsNothingWithoutAStrokeWidth)
{
    Chart chart;
    chart.tape->Push(1, "10", 2, "11", "up");
    chart.tape->AddClass("cp__plot--bare");
    // A second update is needed for the added class to take effect before painting.
    chart.world.Update();
    EXPECT_TRUE(chart.Paint().IsEmpty());
}

TEST(CpTapeElement, PaintsTheGridAloneBeforeAnyLeg)
{
    Chart chart;
    const DrawList list = chart.Paint();
    EXPECT_EQ(list.Commands.size(), 11u) << "five rules and six lines";
    EXPECT_EQ(StrokesIn(list, chart.tape->Resolved().Color()), 11u);
}

TEST(CpTapeElement, OneLegSpansThePlotAndFlaresWhenReleased)
{
    Chart chart;
    // Equal prices make a range of zero, which must not be divided by. The ink follows the
    // direction given, "down", and not the prices, which did not move.
    chart.tape->Push(1000, "10", 2000, "10", "down");
    const DrawList list = chart.Paint();
    const auto red = chart.tape->Resolved().BorderRightColor();
    // The leg, its two markers and the two flare rings.
    EXPECT_EQ(StrokesIn(list, red), 5u);
    // Takes the first red stroke for the leg, so this check relies on the line being painted
    // before its markers and rings.
    const auto& leg = *std::find_if(list.Commands.begin(), list.Commands.end(), [&](const auto& c) {
        return c.Kind == DrawKind::Stroke && c.State.StrokeColor == red;
    });
    // The left fifth is kept for the gutter labels: x0 is 40, and the plot ends at 40 + 0.7 * 160
    // = 152.
    const float x0 = 0.2f * 200;
    const float plotRight = x0 + 0.7f * (200 - x0);
    EXPECT_FLOAT_EQ(leg.Path.front().P0.X, x0);
    EXPECT_FLOAT_EQ(leg.Path.back().P0.X, plotRight);
    // Prices use the upper 90 of the 100 units, so the middle is 45.
    EXPECT_FLOAT_EQ(leg.Path.front().P0.Y, 0.5f * 90) << "a flat range sits at mid-height";
    const auto fills = std::count_if(list.Commands.begin(), list.Commands.end(),
                                     [](const auto& c) { return c.Kind == DrawKind::Fill; });
    EXPECT_EQ(fills, 1);
}

TEST(CpTapeElement, EqualTimesAreSpacedByIndexAndTheHoldDrawsDashes)
{
    Chart chart;
    // With each time at 5 the time span is zero and can't place the legs, so their order does. The
    // first leg ends at 40 + 0.6 * 112 = 107.2.
    chart.tape->Push(5, "10", 5, "12", "up");
    chart.tape->Push(5, "12", 5, "11", "flat");
    chart.tape->Hold(1);
    const DrawList list = chart.Paint();
    const auto green = chart.tape->Resolved().BorderTopColor();
    const auto blue = chart.tape->Resolved().BorderLeftColor();
    // The line and its two markers.
    EXPECT_EQ(StrokesIn(list, green), 3u) << "no flare while holding";
    const auto& up = *std::find_if(list.Commands.begin(), list.Commands.end(), [&](const auto& c) {
        return c.Kind == DrawKind::Stroke && c.State.StrokeColor == green;
    });
    const float x0 = 40;
    const float plotRight = x0 + 0.7f * 160;
    EXPECT_FLOAT_EQ(up.Path.front().P0.X, x0);
    EXPECT_FLOAT_EQ(up.Path.back().P0.X, x0 + 0.6f * (plotRight - x0));
    // The flat leg's line and markers, the connector, the hold's dashes and its ring, all blue:
    // the dashes run from the last settlement (the plot's right edge) to the content's edge.
    const float dashes = (200 - plotRight) / ((0.026f + 0.02f) * 200);
    // From 152 to 200 are 48 units, and a dash with its gap takes 0.046 * 200 = 9.2. That makes
    // about 5.2, rounded up to 6 because a dash cut short at the edge is still a stroke: 3 + 1 + 6
    // + 1 = 11.
    EXPECT_EQ(StrokesIn(list, blue), 3u + 1u + static_cast<std::size_t>(std::ceil(dashes)) + 1u);
}

} // namespace
} // namespace Casino::Games::CryptoPrediction
