// The coin and the arena through the recording painter: what each turn, face and strike draws, the
// channels the style switches off, and the repaint rules of a coin in the air.
#include "Games/HeadTail/HeadTailCoinElement.h"

#include "Games/support/DrawListQueries.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::HeadTail {
namespace {

using Casino::Games::Testing::InColour;
using Casino::Games::Testing::Near;
using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;

// Each channel its own colour, so a command tells which layer drew it.
constexpr std::string_view kSheet = R"(
.coin { width: 100px; height: 62px; color: #102030; background-tint-color: #e0c060;
  border-top-color: #a08020; border-right-color: #604010; border-left-color: #c02020;
  border-bottom-width: 2px; border-top-width: 0; border-left-width: 0; border-right-width: 0; }
.arena { width: 300px; height: 101.5px; color: #3060a0; background-tint-color: #102040;
  border-top-color: #80a0c0; border-bottom-width: 1.5px; border-top-width: 0; }
.no-ink { color: rgba(16, 32, 48, 0); }
.no-face { background-tint-color: rgba(224, 192, 96, 0); }
.no-rim { border-top-color: rgba(160, 128, 32, 0); }
.no-weight { border-bottom-width: 0; }
.floor-only { color: rgba(0, 0, 0, 0); border-top-color: rgba(0, 0, 0, 0); }
.empty { width: 0; }
)";

// These repeat the values in kSheet and must change with them. For the coin, ink is the text
// colour, face the background tint, and rim, edge and strike the top, right and left border
// colours; the arena takes rings, floor and horizon from its text, tint and top border. Those
// borders are 0 wide, so their colours serve as channels without taking room in the box.
const Color kInk{0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1};
const Color kFace{0xe0 / 255.0f, 0xc0 / 255.0f, 0x60 / 255.0f, 1};
const Color kRim{0xa0 / 255.0f, 0x80 / 255.0f, 0x20 / 255.0f, 1};
const Color kEdge{0x60 / 255.0f, 0x40 / 255.0f, 0x10 / 255.0f, 1};
const Color kStrike{0xc0 / 255.0f, 0x20 / 255.0f, 0x20 / 255.0f, 1};
const Color kRings{0x30 / 255.0f, 0x60 / 255.0f, 0xa0 / 255.0f, 1};
const Color kFloor{0x10 / 255.0f, 0x20 / 255.0f, 0x40 / 255.0f, 1};
const Color kHorizon{0x80 / 255.0f, 0xa0 / 255.0f, 0xc0 / 255.0f, 1};

// Starts inside out, so the first point sets all four sides. A path without points leaves it that
// way.
struct Extent
{
    float Left = std::numeric_limits<float>::max(), Top = std::numeric_limits<float>::max();
    float Right = std::numeric_limits<float>::lowest(), Bottom = std::numeric_limits<float>::lowest();
};

// Measures the start point P0 of each segment only, which suits shapes built of many short lines;
// a curve's bulge or an arc's radius would not show.
Extent ExtentOf(const DrawCommand& command)
{
    Extent e;
    for (const auto& s : command.Path) {
        // Close adds no point of its own, so its P0 must not stretch the box.
        if (s.Verb == PathVerb::Close) continue;
        e.Left = std::min(e.Left, s.P0.X);
        e.Right = std::max(e.Right, s.P0.X);
        e.Top = std::min(e.Top, s.P0.Y);
        e.Bottom = std::max(e.Bottom, s.P0.Y);
    }
    return e;
}

// Holds one panel with kSheet for each test, and builds elements that are already styled and laid
// out when the test gets them.
class HeadTailArt : public ::testing::Test
{
protected:
    HeadTailArt()
    {
        panel.SetSize({400, 400});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSheet, "head-tail-art.css"));
    }

    template <typename T> std::shared_ptr<T> Make(std::string_view classes)
    {
        auto e = std::make_shared<T>();
        std::string all(classes);
        std::size_t start = 0;
        // Splits the class list at spaces. "coin no-ink" gives "coin" (0 to 4) and "no-ink" (5 to
        // 11); at the last word find returns npos, which min cuts to the length. Empty pieces are
        // skipped, so doubled spaces do no harm, and the trailing space in Coin's "coin " just
        // ends the loop.
        while (start < all.size()) {
            const std::size_t end = std::min(all.find(' ', start), all.size());
            if (end > start) e->AddClass(all.substr(start, end - start));
            start = end + 1;
        }
        panel.Root().Add(e);
        // Repeated passes, all at time 0, bring style and layout to rest without moving the
        // panel's clock.
        for (int i = 0; i < 3; ++i)
            panel.Update(0);
        return e;
    }

    std::shared_ptr<HeadTailCoinElement> Coin(HeadTailFace face, float turns = 0, bool struck = false,
                                              std::string_view extra = "")
    {
        // The state is set after the panel's passes. That is enough for a recording, which draws
        // from the current state, but a test that reads Resolved() has to call Update first.
        auto coin = Make<HeadTailCoinElement>(std::string("coin ") + std::string(extra));
        coin->SetFace(face);
        coin->SetTurns(turns);
        coin->SetStruck(struck);
        return coin;
    }

    Platform::Ui::Panel panel;
};

TEST_F(HeadTailArt, AFaceOnCoinDrawsItsDiscRimMillingAndDevice)
{
    auto coin = Coin(HeadTailFace::Heads);
    const DrawList list = Platform::Testing::Record(*coin);
    const auto discs = InColour(list, DrawKind::Fill, kFace);
    ASSERT_EQ(discs.size(), 1U);
    const Extent disc = ExtentOf(*discs[0]);
    // A content box of 100 x 60 (the 2 px bottom border aside): r = 60 x 0.46 = 27.6.
    EXPECT_NEAR(disc.Right - disc.Left, 2 * 27.6f, 0.01f);
    EXPECT_NEAR(disc.Bottom - disc.Top, 2 * 27.6f, 0.2f);
    EXPECT_NEAR((disc.Left + disc.Right) / 2, 50.0f, 0.01f);
    EXPECT_EQ(discs[0]->Path.size(), 45U) << "44 points and the close";
    EXPECT_TRUE(InColour(list, DrawKind::Fill, kEdge).empty()) << "no edge at turn 0";
    // Rim and milling share one colour, so they are counted together; 1 left over means that the
    // milling is gone.
    EXPECT_EQ(InColour(list, DrawKind::Stroke, kRim).size(), 1U + 28U) << "the rim and 28 milling ticks";
    // The sun: its disc and twelve rays filled, its ring stroked.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kInk).size(), 13U);
    EXPECT_EQ(InColour(list, DrawKind::Stroke, kInk).size(), 1U);
    EXPECT_TRUE(InColour(list, DrawKind::Stroke, kStrike).empty());
}

TEST_F(HeadTailArt, AQuarterTurnIsEdgeOnWithNoMillingOrDevice)
{
    auto coin = Coin(HeadTailFace::Heads, 0.25f);
    const DrawList list = Platform::Testing::Record(*coin);
    const auto discs = InColour(list, DrawKind::Fill, kFace);
    ASSERT_EQ(discs.size(), 1U);
    const Extent disc = ExtentOf(*discs[0]);
    // At a quarter turn the cosine is 0, but the face keeps 5 % of its height: 55.2 x 0.05 = 2.76
    // instead of vanishing.
    EXPECT_NEAR(disc.Bottom - disc.Top, 2 * 27.6f * 0.05f, 0.05f) << "squashed to the edge floor";
    const auto edges = InColour(list, DrawKind::Fill, kEdge);
    ASSERT_EQ(edges.size(), 1U);
    const Extent edge = ExtentOf(*edges[0]);
    // Y grows downwards, so the larger middle is the lower one.
    EXPECT_GT((edge.Top + edge.Bottom) / 2, (disc.Top + disc.Bottom) / 2) << "the edge lies below the face";
    EXPECT_EQ(InColour(list, DrawKind::Stroke, kRim).size(), 1U) << "the rim alone";
    EXPECT_TRUE(InColour(list, DrawKind::Fill, kInk).empty());
}

// The ink counts act as the device's fingerprint: 13 fills and 1 stroke for the sun, 5 and 1 for
// the quatrefoil, none for a plain disc. Why also supplies the name of each case.
struct DeviceRow
{
    const char* Why;
    HeadTailFace Face;
    float Turns;
    std::size_t InkFills;
    std::size_t InkStrokes;
};

// Joins the fixture with the parameter interface, so that the cases can use Coin and the panel.
class HeadTailCoinDevice : public HeadTailArt, public ::testing::WithParamInterface<DeviceRow>
{
};

// The face on top follows the sign of cos(2 x pi x turns): at 0.5 it is -1 and the other side
// shows, at 1.0 it is 1 again and the set face is back.
TEST_P(HeadTailCoinDevice, ShowsTheFaceUppermost)
{
    const DeviceRow& row = GetParam();
    auto coin = Coin(row.Face, row.Turns);
    const DrawList list = Platform::Testing::Record(*coin);
    EXPECT_EQ(InColour(list, DrawKind::Fill, kInk).size(), row.InkFills);
    EXPECT_EQ(InColour(list, DrawKind::Stroke, kInk).size(), row.InkStrokes);
}

// The sun fills 13 and strokes its ring; the quatrefoil fills its inner diamond and four dots and
// strokes its outer diamond.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeadTailCoinDevice,
    ::testing::Values(DeviceRow{"heads shows the sun", HeadTailFace::Heads, 0, 13, 1},
                      DeviceRow{"tails shows the quatrefoil", HeadTailFace::Tails, 0, 5, 1},
                      DeviceRow{"heads half turned shows the quatrefoil", HeadTailFace::Heads, 0.5f, 5, 1},
                      DeviceRow{"tails half turned shows the sun", HeadTailFace::Tails, 0.5f, 13, 1},
                      DeviceRow{"a whole turn is the face again", HeadTailFace::Tails, 1.0f, 5, 1},
                      DeviceRow{"no face is a plain disc", HeadTailFace::None, 0, 0, 0}),
    TestNames::From(&DeviceRow::Why));

TEST_F(HeadTailArt, AStruckCoinDrawsTheDiagonalOverTheDevice)
{
    auto coin = Coin(HeadTailFace::Heads, 0, true);
    const DrawList list = Platform::Testing::Record(*coin);
    const auto strikes = InColour(list, DrawKind::Stroke, kStrike);
    ASSERT_EQ(strikes.size(), 1U);
    // InColour returns pointers into the list's own commands, so comparing addresses shows that
    // the strike is the last command and not just one like it.
    EXPECT_EQ(&list.Commands.back(), strikes[0]) << "drawn last, over the sun";
    // Twice the 2 px weight that the bottom border gives.
    EXPECT_FLOAT_EQ(strikes[0]->State.LineWidth, 4.0f);
    const auto& path = strikes[0]->Path;
    ASSERT_EQ(path.size(), 2U);
    EXPECT_LT(path[0].P0.X, path[1].P0.X);
    EXPECT_GT(path[0].P0.Y, path[1].P0.Y) << "lower left to upper right";
    // The strike starts 0.8 of the radius left of the centre: 50 - 22.08 = 27.92.
    EXPECT_NEAR(path[0].P0.X, 50 - 0.8f * 27.6f, 0.01f);
}

TEST_F(HeadTailArt, StyleChannelsSwitchLayersOff)
{
    // The face tint, the weight and the box are needed by the whole coin: without any one of them
    // nothing is drawn, rim and device included.
    EXPECT_TRUE(Platform::Testing::Record(*Coin(HeadTailFace::Heads, 0, false, "no-face")).Commands.empty());
    EXPECT_TRUE(
        Platform::Testing::Record(*Coin(HeadTailFace::Heads, 0, false, "no-weight")).Commands.empty());
    EXPECT_TRUE(Platform::Testing::Record(*Coin(HeadTailFace::Heads, 0, false, "empty")).Commands.empty());
    // Struck as well, to show that the strike has its own channel and stays when the sun goes.
    const DrawList noInk = Platform::Testing::Record(*Coin(HeadTailFace::Heads, 0, true, "no-ink"));
    EXPECT_TRUE(InColour(noInk, DrawKind::Fill, kInk).empty());
    EXPECT_EQ(InColour(noInk, DrawKind::Stroke, kStrike).size(), 1U);
    // Takes the milling away with the rim, while the five fills of the quatrefoil stay.
    const DrawList noRim = Platform::Testing::Record(*Coin(HeadTailFace::Tails, 0, false, "no-rim"));
    EXPECT_TRUE(InColour(noRim, DrawKind::Stroke, kRim).empty());
    EXPECT_EQ(InColour(noRim, DrawKind::Fill, kInk).size(), 5U);
}

TEST_F(HeadTailArt, ACoinRepaintsOnlyWhenItsStateReallyChanges)
{
    auto coin = Coin(HeadTailFace::Heads, 0.3f);
    // Building the coin marks it for repaint, so that is settled and cleared before the setters
    // are tried.
    panel.Update(16);
    coin->ClearRepaintDirty();
    coin->SetTurns(0.3f);
    coin->SetTurns(0.3f + 1e-9f);
    coin->SetFace(HeadTailFace::Heads);
    coin->SetStruck(false);
    EXPECT_FALSE(coin->IsRepaintDirty()) << "no real change";
    coin->SetTurns(0.31f);
    EXPECT_TRUE(coin->IsRepaintDirty());
    // Cleared again, or the mark left by SetTurns would satisfy the check on SetStruck.
    coin->ClearRepaintDirty();
    coin->SetStruck(true);
    EXPECT_TRUE(coin->IsRepaintDirty());
    EXPECT_TRUE(coin->IsStruck());
}

TEST_F(HeadTailArt, ACoinInTheAirIsItsSquareFaceSquashedAndRepaintsOnlyAtCrossings)
{
    auto coin = Coin(HeadTailFace::Heads);
    coin->SetFlight(0.1f);
    // The squash is a style scale, which reaches Resolved() only through an update.
    panel.Update(16);
    ASSERT_TRUE(coin->InFlight());
    // 0.1 of a turn is 36 degrees, so the scale is cos(36) = 0.809.
    EXPECT_NEAR(coin->Resolved().Scale().Y, std::cos(0.2f * 3.14159265f), 1e-3);
    const DrawList square = Platform::Testing::Record(*coin);
    const Extent disc = ExtentOf(*InColour(square, DrawKind::Fill, kFace).at(0));
    // The recording keeps the full height of 55.2; only the scale makes it about 44.7 on screen.
    // That is why most steps of a flight need no new drawing.
    EXPECT_NEAR(disc.Bottom - disc.Top, 2 * 27.6f, 0.2f) << "drawn square; the scale squashes it";
    EXPECT_EQ(InColour(square, DrawKind::Fill, kInk).size(), 13U) << "the sun";
    EXPECT_TRUE(InColour(square, DrawKind::Fill, kEdge).empty());

    coin->ClearRepaintDirty();
    coin->SetFlight(0.12f);
    EXPECT_FALSE(coin->IsRepaintDirty()) << "the same face, only the scale moves";
    // The cosine falls from 0.729 at 0.12 to 0.063 here, low enough for the fine detail to be
    // dropped, so the drawing itself changes.
    coin->SetFlight(0.24f);
    EXPECT_TRUE(coin->IsRepaintDirty()) << "nearly edge-on: milling and device go";
    const DrawList edgeOn = Platform::Testing::Record(*coin);
    EXPECT_TRUE(InColour(edgeOn, DrawKind::Fill, kInk).empty());
    EXPECT_EQ(InColour(edgeOn, DrawKind::Stroke, kRim).size(), 1U);
    coin->ClearRepaintDirty();
    // cos(2 x pi x 0.4) = -0.809: the coin is as open as at 0.1, but with the other side up.
    coin->SetFlight(0.4f);
    EXPECT_TRUE(coin->IsRepaintDirty());
    EXPECT_EQ(InColour(Platform::Testing::Record(*coin), DrawKind::Fill, kInk).size(), 5U)
        << "past the quarter turn the other face, the quatrefoil";

    // SetTurns ends the flight and returns to drawing the turn into the path. Without the scale
    // going back to 1 the coin would be squashed by what the flight left behind.
    coin->SetTurns(0);
    panel.Update(32);
    EXPECT_FALSE(coin->InFlight());
    EXPECT_FLOAT_EQ(coin->Resolved().Scale().Y, 1.0f) << "landing puts the scale back";
    EXPECT_EQ(InColour(Platform::Testing::Record(*coin), DrawKind::Fill, kInk).size(), 13U);
}

TEST_F(HeadTailArt, TheArenaDrawsItsFloorThreeRingsAndTheHorizon)
{
    auto arena = Make<HeadTailArenaElement>("arena");
    const DrawList list = Platform::Testing::Record(*arena);
    const auto floors = InColour(list, DrawKind::Fill, kFloor);
    ASSERT_EQ(floors.size(), 1U);
    const auto rings = InColour(list, DrawKind::Stroke, kRings);
    // The rings come from the outside in, so index 0 is the outer and 2 the inner one.
    ASSERT_EQ(rings.size(), 3U);
    // Centre (150, 72); outer radii 0.64 W = 192 and 192 x 0.26 = 49.92, wider than the element.
    const Extent outer = ExtentOf(*rings[0]);
    EXPECT_NEAR(outer.Right - outer.Left, 2 * 192.0f, 0.01f);
    // The inner ring has 0.4 of the outer radius, 76.8, and so a width of 153.6.
    EXPECT_NEAR(ExtentOf(*rings[2]).Right - ExtentOf(*rings[2]).Left, 2 * 192.0f * 0.4f, 0.01f);
    // The floor reaches 0.74 of the outer radius: 150 + 142.08 = 292.08, just inside the 300 px
    // box.
    EXPECT_NEAR(ExtentOf(*floors[0]).Right, 150 + 0.74f * 192.0f, 0.01f);
    const auto horizon = InColour(list, DrawKind::Stroke, kHorizon);
    ASSERT_EQ(horizon.size(), 1U);
    ASSERT_EQ(horizon[0]->Path.size(), 2U);
    // The horizon keeps 6 % of the width free on either side: 18 and 282 of 300.
    EXPECT_NEAR(horizon[0]->Path[0].P0.X, 18.0f, 0.01f);
    EXPECT_NEAR(horizon[0]->Path[1].P0.X, 282.0f, 0.01f);
    // 72 - 49.92 = 22.08 from the top of the content box, which is 100 high once the 1.5 px border
    // is taken off.
    EXPECT_NEAR(horizon[0]->Path[0].P0.Y, 72.0f - 49.92f, 0.01f) << "level with the top of the outer ring";
}

TEST_F(HeadTailArt, AnArenaWithOnlyAFloorDrawsItAndWithoutWeightNothing)
{
    // Rings and horizon are clear here, but the tint still stands, and so the floor does.
    const DrawList floorOnly = Platform::Testing::Record(*Make<HeadTailArenaElement>("arena floor-only"));
    ASSERT_EQ(floorOnly.Commands.size(), 1U);
    EXPECT_EQ(floorOnly.Commands[0].Kind, DrawKind::Fill);
    // All colours are set in this case; a bottom border of 0 alone keeps even the floor from being
    // drawn, the same rule as for the coin.
    EXPECT_TRUE(Platform::Testing::Record(*Make<HeadTailArenaElement>("arena no-weight")).Commands.empty());
}

} // namespace
} // namespace Casino::Games::HeadTail
