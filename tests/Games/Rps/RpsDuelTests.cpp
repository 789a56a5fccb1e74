// The duel through the recording painter, its layers composed in place: the worked geometry of the boxes, the
// pump, the throw step, the push and the burst, which hand sits on top, the three shapes' paths, and the
// style channels that switch layers off.
#include "Games/Rps/RpsDuelElement.h"
#include "RpsDuelDrawn.h"

#include "Games/support/DrawListQueries.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace Casino::Games::Rps {
namespace {

using Casino::Games::Rps::Testing::Composed;
using Casino::Games::Testing::InColour;
using Casino::Games::Testing::Near;
using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;

// Each channel its own colour, so a command tells which layer drew it. The content box is
// 400 x 200 (the 2 px bottom border aside): h = min(400 x 0.74 / 1.1, 200 x 0.92) = 184,
// w = 202.4, centre (200, 100).
constexpr std::string_view kSheet = R"(
.duel { width: 400px; height: 202px; color: #102030; border-left-color: #203040;
  background-tint-color: #e0c060; border-right-color: #604010; border-bottom-color: #000080;
  border-top-color: #a08020; border-bottom-width: 2px; border-top-width: 0; border-left-width: 0;
  border-right-width: 0; }
.narrow { width: 100px; }
.no-ink { color: rgba(16, 32, 48, 0); }
.no-tint { background-tint-color: rgba(224, 192, 96, 0); }
.no-weight { border-bottom-width: 0; height: 200px; }
.no-shade { border-left-color: rgba(32, 48, 64, 0); }
.no-keyline { border-bottom-color: rgba(0, 0, 128, 0); }
.empty { width: 0; }
.flat { height: 0; border-bottom-width: 0; }
)";

// These repeat the colours of kSheet as fractions of 255 and must change with it, since the tests
// find commands by colour. The player's ink is color and its shade border-left-color; the house's
// are background-tint-color and border-right-color; the keyline is border-bottom-color and the
// seam border-top-color.
const Color kInk{0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1};
const Color kShade{0x20 / 255.0f, 0x30 / 255.0f, 0x40 / 255.0f, 1};
const Color kHouseInk{0xe0 / 255.0f, 0xc0 / 255.0f, 0x60 / 255.0f, 1};
const Color kHouseShade{0x60 / 255.0f, 0x40 / 255.0f, 0x10 / 255.0f, 1};
const Color kKeyline{0, 0, 0x80 / 255.0f, 1};
const Color kSeam{0xa0 / 255.0f, 0x80 / 255.0f, 0x20 / 255.0f, 1};

// Holds for the plain 400 px duel only; the narrow case works out its own box.
constexpr float kH = 184.0f;
constexpr float kW = 202.4f;
constexpr float kCx = 200.0f;
constexpr float kCy = 100.0f;
// Rest: top = 100 - 92; the player's left = 200 - 0.06 x 400 - w; the house's = 200 + 24.
constexpr float kTop = 8.0f;
// This is -26.4, so the player's box begins outside the element. The house's box runs from 224 to
// 426.4, the mirror image about the centre at 200.
constexpr float kPlayerLeft = 176.0f - kW;
constexpr float kHouseLeft = 224.0f;

// The index of a command in the list, to tell what was drawn over what.
std::ptrdiff_t IndexOf(const DrawList& list, const DrawCommand* command)
{
    // Valid only for a pointer into this very list, such as those InColour returns, and only while
    // the list is alive and unchanged.
    return command - list.Commands.data();
}

class RpsDuel : public ::testing::Test
{
protected:
    RpsDuel()
    {
        panel.SetSize({600, 400});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSheet, "rps-duel.css"));
    }

    // Takes extra classes separated by blanks. Their rules stand after .duel in the sheet, so at
    // equal specificity they override it.
    std::shared_ptr<RpsDuelElement> Duel(std::string_view extra = "")
    {
        auto duel = std::make_shared<RpsDuelElement>();
        duel->AddClass("duel");
        std::string all(extra);
        std::size_t start = 0;
        while (start < all.size()) {
            // For the last word find returns npos, which the min turns into the end of the text.
            // The test below skips the empty word that a doubled blank would give.
            const std::size_t end = std::min(all.find(' ', start), all.size());
            if (end > start) duel->AddClass(all.substr(start, end - start));
            start = end + 1;
        }
        panel.Root().Add(duel);
        for (int i = 0; i < 3; ++i)
            panel.Update(0);
        return duel;
    }

    // Once the panel has taken the duel's latest pose.
    DrawList Drawn(Platform::Ui::Element& duel)
    {
        // The setters only change the duel's state. Composed reads each layer's transform as last
        // laid out, so without this pass it could place the hands in an earlier pose.
        panel.Update(0);
        return Composed(duel);
    }

    Platform::Ui::Panel panel;
};

// The first point of a hand's cuff (box point (0, 0.40)): where its box stands.
Platform::Ui::Vec2 CuffStart(const DrawCommand& cuff)
{
    // For the player this is the left edge of the box; for the mirrored house it is the right
    // edge, which is why the tests add kW to the house's left. The checked access throws on an
    // empty path instead of reading past it.
    return cuff.Path.at(0).P0;
}

struct OffRow
{
    const char* Why;
    const char* Classes;
};

// RpsDuel already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base. The other parameterised fixtures
// here do the same.
class RpsDuelOff : public RpsDuel, public ::testing::WithParamInterface<OffRow>
{
};

// The duel is thrown with full impact, so hands, seam and burst would all have something to draw.
// One transparent ink blanks the whole duel, not just the hand it colours.
TEST_P(RpsDuelOff, PaintsNothing)
{
    auto duel = Duel(GetParam().Classes);
    duel->Throw(RpsHandShape::Palm, RpsHandShape::Vee);
    duel->SetImpact(1);
    EXPECT_TRUE(Drawn(*duel).Commands.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RpsDuelOff,
                         ::testing::Values(OffRow{"no width", "empty"}, OffRow{"no height", "flat"},
                                           OffRow{"a transparent player ink", "no-ink"},
                                           OffRow{"a transparent house ink", "no-tint"}),
                         TestNames::From(&OffRow::Why));

TEST_F(RpsDuel, AtRestTheBoxesStandEitherSideOfTheSeamAndTheHouseIsMirrored)
{
    auto duel = Duel();
    duel->Reset(RpsHandShape::Fist);
    const DrawList list = Drawn(*duel);
    const auto seam = InColour(list, DrawKind::Stroke, kSeam);
    ASSERT_EQ(seam.size(), 1U) << "the seam alone: no impact yet";
    ASSERT_EQ(seam[0]->Path.size(), 2U);
    EXPECT_NEAR(seam[0]->Path[0].P0.X, kCx, 1e-3);
    // The seam runs from 148 to 186 px down the 200 px content height, below the centre, and is as
    // wide as the 2 px bottom border.
    EXPECT_NEAR(seam[0]->Path[0].P0.Y, 0.74f * 200, 1e-3);
    EXPECT_NEAR(seam[0]->Path[1].P0.Y, 0.93f * 200, 1e-3);
    EXPECT_FLOAT_EQ(seam[0]->State.LineWidth, 2.0f);

    const auto player = InColour(list, DrawKind::Fill, kShade);
    const auto house = InColour(list, DrawKind::Fill, kHouseShade);
    ASSERT_EQ(player.size(), 2U) << "a fist: the cuff and the knuckles";
    ASSERT_EQ(house.size(), 2U);
    // With the numbers in, the player's cuff starts at (-26.4, 81.6) and the house's at (426.4,
    // 81.6).
    EXPECT_NEAR(CuffStart(*player[0]).X, kPlayerLeft, 1e-3);
    EXPECT_NEAR(CuffStart(*player[0]).Y, kTop + 0.40f * kH, 1e-3);
    EXPECT_NEAR(CuffStart(*house[0]).X, kHouseLeft + kW, 1e-3) << "mirrored: the forearm at the outer edge";
    EXPECT_NEAR(CuffStart(*house[0]).Y, kTop + 0.40f * kH, 1e-3);

    // The lit faces sit 0.018 of the box toward each hand's own forearm and up.
    const auto playerLit = InColour(list, DrawKind::Fill, kInk);
    // The offset is about 3.6 px across and 3.3 px up. Mirroring flips only the horizontal part,
    // so the house's lit face moves right where the player's moves left.
    const auto houseLit = InColour(list, DrawKind::Fill, kHouseInk);
    ASSERT_EQ(playerLit.size(), 2U);
    ASSERT_EQ(houseLit.size(), 2U);
    EXPECT_NEAR(CuffStart(*playerLit[0]).X, kPlayerLeft - 0.018f * kW, 1e-3);
    EXPECT_NEAR(CuffStart(*playerLit[0]).Y, kTop + 0.40f * kH - 0.018f * kH, 1e-3);
    EXPECT_NEAR(CuffStart(*houseLit[0]).X, kHouseLeft + kW + 0.018f * kW, 1e-3);

    // The keyline: every closed path filled and stroked at 5 x the weight, the crease stroked.
    EXPECT_EQ(InColour(list, DrawKind::Fill, kKeyline).size(), 4U);
    // Four of the six strokes outline the cuff and knuckles of both hands; the other two are one
    // crease per hand, which is open and so has no fill. The width is 5 x 2 px.
    const auto keylineStrokes = InColour(list, DrawKind::Stroke, kKeyline);
    ASSERT_EQ(keylineStrokes.size(), 6U);
    EXPECT_FLOAT_EQ(keylineStrokes[0]->State.LineWidth, 10.0f);
    // With no drive the house goes first and the player's hand lies on top.
    EXPECT_LT(IndexOf(list, house.back()), IndexOf(list, player.front()));
}

struct PumpRow
{
    const char* Why;
    float Pump;
    // The lift as a share of its full height, worked from |sin(3 pi pump)|.
    float Lift;
};

class RpsDuelPump : public RpsDuel, public ::testing::WithParamInterface<PumpRow>
{
};

// The pick is an open palm, so the fist check fails if BeginCount keeps the picked shape. SetPump
// comes after BeginCount, which starts the count that it moves.
TEST_P(RpsDuelPump, LiftsAndClosesTheFistsThreeTimesACycle)
{
    const PumpRow& row = GetParam();
    auto duel = Duel();
    duel->Reset(RpsHandShape::Palm);
    duel->BeginCount();
    duel->SetPump(row.Pump);
    EXPECT_EQ(duel->PlayerShape(), RpsHandShape::Fist) << "a fist whatever was picked";
    const DrawList list = Drawn(*duel);
    const auto player = InColour(list, DrawKind::Fill, kShade);
    const auto house = InColour(list, DrawKind::Fill, kHouseShade);
    ASSERT_EQ(player.size(), 2U) << "counting in draws fists";
    ASSERT_FALSE(house.empty());
    // A full lift raises both hands by 0.17 x 184 = 31.28 px and brings each 0.05 x 202.4 = 10.12
    // px nearer the centre. Hence the player's step is added and the house's subtracted.
    const float top = kTop - 0.17f * kH * row.Lift;
    const float step = 0.05f * kW * row.Lift;
    EXPECT_NEAR(CuffStart(*player[0]).Y, top + 0.40f * kH, 0.01f);
    EXPECT_NEAR(CuffStart(*player[0]).X, kPlayerLeft + step, 0.01f);
    EXPECT_NEAR(CuffStart(*house[0]).X, kHouseLeft - step + kW, 0.01f);
}

// The sine peaks at 1/6, 1/2 and 5/6 and is zero at the thirds. At 1/12 it is sin(pi / 4) =
// 0.7071. The 1.5 row proves the clamp: unclamped, |sin(4.5 pi)| would give a full lift, while the
// end of the cycle gives none.
INSTANTIATE_TEST_SUITE_P(Cases, RpsDuelPump,
                         ::testing::Values(PumpRow{"start at rest", 0, 0}, PumpRow{"first peak", 1.0f / 6, 1},
                                           PumpRow{"first trough", 1.0f / 3, 0},
                                           PumpRow{"second peak", 0.5f, 1},
                                           PumpRow{"second trough", 2.0f / 3, 0},
                                           PumpRow{"third peak", 5.0f / 6, 1}, PumpRow{"end at rest", 1, 0},
                                           PumpRow{"past the end reads as the end", 1.5f, 0},
                                           PumpRow{"a quarter pump", 1.0f / 12, 0.70710678f}),
                         TestNames::From(&PumpRow::Why));

struct SettleRow
{
    const char* Why;
    const char* Word;
    float Progress;
    // Signed: positive pushes both hands toward the house's side, negative toward the player's,
    // and zero leaves them where the throw put them.
    float Drive;
};

class RpsDuelSettle : public RpsDuel, public ::testing::WithParamInterface<SettleRow>
{
};

// The shapes are the same in each row, so the drive can only come from the word. The duel does not
// work out the winner itself: scissors against paper still drives backwards when told "loss".
TEST_P(RpsDuelSettle, PushesTheWinnerAndPutsItOnTop)
{
    const SettleRow& row = GetParam();
    auto duel = Duel();
    duel->Throw(RpsHandShape::Vee, RpsHandShape::Palm);
    duel->Settle(row.Word, row.Progress);
    EXPECT_EQ(duel->Phase(), RpsDuelPhase::Settled);
    EXPECT_FLOAT_EQ(duel->Drive(), row.Drive);
    const DrawList list = Drawn(*duel);
    const auto player = InColour(list, DrawKind::Fill, kShade);
    const auto house = InColour(list, DrawKind::Fill, kHouseShade);
    ASSERT_EQ(player.size(), 4U) << "scissors: cuff, body and two fingers";
    ASSERT_EQ(house.size(), 7U) << "paper: cuff, palm and five fingers";
    // Thrown: each hand 0.10 w in; the push 0.13 w per unit of drive, both hands the same way.
    const float push = 0.13f * kW * row.Drive;
    // For a full win the push is 26.31 px: the player's cuff starts at -26.4 + 20.24 + 26.31 =
    // 20.15 and the house's at 432.47. For a loss half way the push is -13.16 px.
    EXPECT_NEAR(CuffStart(*player[0]).X, kPlayerLeft + 0.10f * kW + push, 0.01f);
    EXPECT_NEAR(CuffStart(*house[0]).X, kHouseLeft - 0.10f * kW + push + kW, 0.01f);
    EXPECT_NEAR(CuffStart(*player[0]).Y, kTop + 0.40f * kH, 0.01f) << "no lift once thrown";
    // Later commands cover earlier ones. The last command of the lower hand is compared with the
    // first of the upper one, so the two hands may not interleave. Zero drive falls in the second
    // branch, with the player on top as at rest.
    if (row.Drive < 0)
        EXPECT_LT(IndexOf(list, player.back()), IndexOf(list, house.front())) << "the house on top";
    else
        EXPECT_LT(IndexOf(list, house.back()), IndexOf(list, player.front())) << "the player on top";
}

// Words match by exact case, so "WIN" counts as unknown. Progress is clamped to 0..1 before it
// scales the drive: 2 reads as 1, and -1 reads as 0 instead of turning a loss into a win.
INSTANTIATE_TEST_SUITE_P(Cases, RpsDuelSettle,
                         ::testing::Values(SettleRow{"a win drives to the house", "win", 1, 1},
                                           SettleRow{"a loss half way", "loss", 0.5f, -0.5f},
                                           SettleRow{"a push never drives", "push", 1, 0},
                                           SettleRow{"a tie never drives", "tie", 1, 0},
                                           SettleRow{"an unknown word never drives", "WIN", 1, 0},
                                           SettleRow{"progress past one is one", "win", 2, 1},
                                           SettleRow{"progress below zero is zero", "loss", -1, 0}),
                         TestNames::From(&SettleRow::Why));

// Both hands throw fists and no outcome is settled, so the burst depends on the impact alone.
TEST_F(RpsDuel, TheBurstFansFiveTwinRaysFromTheCentre)
{
    auto duel = Duel();
    duel->Throw(RpsHandShape::Fist, RpsHandShape::Fist);
    duel->SetImpact(1);
    const DrawList list = Drawn(*duel);
    const auto strokes = InColour(list, DrawKind::Stroke, kSeam);
    ASSERT_EQ(strokes.size(), 1U + 10U) << "the seam, then five rays and their twins";
    // Under the hands: every ray before the first hand's fill.
    EXPECT_LT(IndexOf(list, strokes.back()), IndexOf(list, InColour(list, DrawKind::Fill, kKeyline).front()));
    // 32 px at full impact. A ray starts at 0.35 of that, 11.2 px from the centre, which leaves
    // the middle open.
    const float length = 0.16f * 200;
    // Stroke 0 is the seam, so ray i is stroke 1 + 2i and its twin the one after. The angles are
    // -158, -124, -90, -56 and -22 degrees; y grows downward, so the rays point up and each twin
    // is its ray turned half round the centre.
    for (int i = 0; i < 5; ++i) {
        const float deg = -158.0f + 34.0f * static_cast<float>(i);
        const float a = deg * std::numbers::pi_v<float> / 180;
        const DrawCommand& ray = *strokes[1 + 2 * i];
        const DrawCommand& twin = *strokes[2 + 2 * i];
        ASSERT_EQ(ray.Path.size(), 2U);
        EXPECT_NEAR(ray.Path[0].P0.X, kCx + 0.35f * length * std::cos(a), 1e-3) << deg;
        EXPECT_NEAR(ray.Path[0].P0.Y, kCy + 0.35f * length * std::sin(a), 1e-3) << deg;
        EXPECT_NEAR(ray.Path[1].P0.X, kCx + length * std::cos(a), 1e-3) << deg;
        EXPECT_NEAR(ray.Path[1].P0.Y, kCy + length * std::sin(a), 1e-3) << deg;
        EXPECT_NEAR(twin.Path[1].P0.X, kCx - length * std::cos(a), 1e-3) << deg;
        EXPECT_NEAR(twin.Path[1].P0.Y, kCy - length * std::sin(a), 1e-3) << deg;
    }
    // Index 5 is the ray for i = 2, at -158 + 68 = -90 degrees, ending at y = 100 - 32 = 68.
    EXPECT_LT(strokes[5]->Path[1].P0.Y, kCy) << "the middle ray points straight up";

    // A negative impact is clamped to zero, which removes the burst and leaves the seam.
    duel->SetImpact(-1);
    EXPECT_FLOAT_EQ(duel->Impact(), 0.0f);
    EXPECT_EQ(InColour(Drawn(*duel), DrawKind::Stroke, kSeam).size(), 1U) << "no impact, no burst";
}

// The class also lowers the height from 202 to 200 px, so the content box and the hands keep their
// size without the border.
TEST_F(RpsDuel, WithoutALineWeightOnlyTheHandsAreDrawn)
{
    auto duel = Duel("no-weight");
    duel->Throw(RpsHandShape::Fist, RpsHandShape::Vee);
    duel->SetImpact(1);
    const DrawList list = Drawn(*duel);
    EXPECT_TRUE(InColour(list, DrawKind::Stroke, kSeam).empty()) << "no seam, no burst";
    EXPECT_TRUE(InColour(list, DrawKind::Fill, kKeyline).empty()) << "no keyline";
    EXPECT_EQ(InColour(list, DrawKind::Fill, kShade).size(), 2U);
    EXPECT_EQ(InColour(list, DrawKind::Fill, kInk).size(), 2U);
    // Only the player's crease is counted, because the house's is drawn in its own ink. Its width
    // falls back to 1 when the weight is zero, so the crease does not vanish with the border.
    const auto crease = InColour(list, DrawKind::Stroke, kInk);
    ASSERT_EQ(crease.size(), 1U);
    EXPECT_FLOAT_EQ(crease[0]->State.LineWidth, 1.0f) << "the hands' own passes at width 1";
}

// Two classes at once. The fallback is per hand: the player's cuff and knuckles are filled twice
// in the ink, 2 x 2 = 4, while the house keeps its own shade and its two fills.
TEST_F(RpsDuel, ATransparentShadeFallsBackToTheInkAndATransparentKeylineIsSkipped)
{
    auto duel = Duel("no-shade no-keyline");
    duel->Reset(RpsHandShape::Fist);
    const DrawList list = Drawn(*duel);
    EXPECT_TRUE(InColour(list, DrawKind::Fill, kKeyline).empty());
    EXPECT_TRUE(InColour(list, DrawKind::Fill, kShade).empty());
    EXPECT_EQ(InColour(list, DrawKind::Fill, kInk).size(), 4U) << "shade and lit passes both in the ink";
    EXPECT_EQ(InColour(list, DrawKind::Fill, kHouseShade).size(), 2U);
}

// The counts are for one pass of one hand, the player's shade; the keyline and lit passes have
// other colours.
struct ShapeRow
{
    const char* Why;
    RpsHandShape Shape;
    std::size_t Fills;
    std::size_t Strokes;
};

class RpsDuelShape : public RpsDuel, public ::testing::WithParamInterface<ShapeRow>
{
};

TEST_P(RpsDuelShape, DrawsItsPaths)
{
    const ShapeRow& row = GetParam();
    auto duel = Duel();
    duel->Reset(row.Shape);
    const DrawList list = Drawn(*duel);
    EXPECT_EQ(InColour(list, DrawKind::Fill, kShade).size(), row.Fills);
    EXPECT_EQ(InColour(list, DrawKind::Stroke, kShade).size(), row.Strokes);
    EXPECT_EQ(InColour(list, DrawKind::Fill, kHouseShade).size(), 2U) << "the hidden house is a fist";
}

// Fills are the closed paths and strokes the open crease. The value 7 names no shape, and the cuff
// is still drawn, so the cuff does not depend on the shape.
INSTANTIATE_TEST_SUITE_P(
    Cases, RpsDuelShape,
    ::testing::Values(ShapeRow{"fist cuff knuckles and crease", RpsHandShape::Fist, 2, 1},
                      ShapeRow{"palm cuff palm and five fingers", RpsHandShape::Palm, 7, 0},
                      ShapeRow{"vee cuff body two fingers and crease", RpsHandShape::Vee, 4, 1},
                      ShapeRow{"an unknown shape is the cuff alone", static_cast<RpsHandShape>(7), 1, 0}),
    TestNames::From(&ShapeRow::Why));

TEST_F(RpsDuel, TheFistsKnucklesFollowTheirCurves)
{
    auto duel = Duel();
    duel->Reset(RpsHandShape::Fist);
    const DrawList list = Drawn(*duel);
    // Index 0 is the cuff, which is drawn before the knuckles.
    const auto knuckles = InColour(list, DrawKind::Fill, kShade).at(1);
    ASSERT_EQ(knuckles->Path.size(), 7U) << "a move, five curves and the close";
    EXPECT_EQ(knuckles->Path[1].Verb, PathVerb::CubicTo);
    // The first curve: (0.42, 0.20) (0.62, 0.22) to (0.68, 0.30) in the player's box.
    EXPECT_NEAR(knuckles->Path[1].P0.X, kPlayerLeft + 0.42f * kW, 1e-3);
    EXPECT_NEAR(knuckles->Path[1].P1.Y, kTop + 0.22f * kH, 1e-3);
    EXPECT_NEAR(knuckles->Path[1].P2.X, kPlayerLeft + 0.68f * kW, 1e-3);
}

TEST(RpsFinger, IsTheQuadrilateralAroundItsSegment)
{
    // From (0, 0) to (3, 4), thickness 2: length 5, half-offset (-4/5, 3/5).
    const RpsHandPath quad = RpsDuelElement::Finger({0, 0}, {3, 4}, 2);
    ASSERT_EQ(quad.Steps.size(), 5U);
    // The offset is half the thickness, 1, along the normal (-4/5, 3/5). The corners go round as
    // start plus offset, end plus offset, end minus offset, start minus offset, so the outline
    // does not cross itself.
    const std::vector<Platform::Ui::Vec2> corners{{-0.8f, 0.6f}, {2.2f, 4.6f}, {3.8f, 3.4f}, {0.8f, -0.6f}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_NEAR(quad.Steps[i].A.X, corners[i].X, 1e-5) << i;
        EXPECT_NEAR(quad.Steps[i].A.Y, corners[i].Y, 1e-5) << i;
    }
    EXPECT_EQ(quad.Steps[4].Kind, RpsHandStep::Verb::Close);
    // A segment of zero length has no direction to take a normal from, so the result is an empty
    // path and not a division by zero.
    EXPECT_TRUE(RpsDuelElement::Finger({0.5f, 0.5f}, {0.5f, 0.5f}, 0.1f).Steps.empty())
        << "no length, no finger";
}

// Both duels share one panel. Their commands are in each duel's own coordinates, so where the
// panel places the second one does not matter.
TEST_F(RpsDuel, AWideElementIsLimitedByHeightANarrowOneByWidth)
{
    auto wide = Duel();
    const DrawList wideList = Drawn(*wide);
    const auto wideCuff = InColour(wideList, DrawKind::Fill, kShade).at(0);
    // The cuff spans 0.30 of the box across and 0.36..0.72 down.
    EXPECT_NEAR(wideCuff->Path[1].P0.X - wideCuff->Path[0].P0.X, 0.30f * kW, 1e-3);
    EXPECT_NEAR(wideCuff->Path[2].P0.Y - wideCuff->Path[1].P0.Y, 0.36f * kH, 1e-3);

    auto narrow = Duel("narrow");
    // 100 wide: w = 0.74 x 100 = 74, h = 74 / 1.1; the player's left = 50 - 6 - 74 = -30.
    const DrawList narrowList = Drawn(*narrow);
    const auto narrowCuff = InColour(narrowList, DrawKind::Fill, kShade).at(0);
    // Width is now the limit, as 74 / 1.1 = 67.3 is well under 184. The cuff shrinks in proportion
    // to 22.2 by 24.2 px.
    EXPECT_NEAR(narrowCuff->Path[1].P0.X - narrowCuff->Path[0].P0.X, 0.30f * 74, 1e-3);
    EXPECT_NEAR(narrowCuff->Path[2].P0.Y - narrowCuff->Path[1].P0.Y, 0.36f * 74 / 1.1f, 1e-3);
    EXPECT_NEAR(CuffStart(*narrowCuff).X, -30.0f, 1e-3) << "the forearm reaches past the edge";
}

// Walks one duel through a round and into the next count. Reset shows the player's pick,
// BeginCount turns both hands to fists, Throw sets both shapes, and the next BeginCount drops the
// house's shape, so no earlier throw shows while counting.
TEST_F(RpsDuel, TheHouseStaysAFistUntilItThrows)
{
    auto duel = Duel();
    duel->Reset(RpsHandShape::Vee);
    EXPECT_EQ(duel->PlayerShape(), RpsHandShape::Vee);
    EXPECT_EQ(duel->HouseShape(), RpsHandShape::Fist);
    EXPECT_FALSE(duel->HouseKnown());
    duel->BeginCount();
    EXPECT_EQ(duel->PlayerShape(), RpsHandShape::Fist);
    duel->Throw(RpsHandShape::Vee, RpsHandShape::Palm);
    EXPECT_EQ(duel->Phase(), RpsDuelPhase::Reveal);
    EXPECT_EQ(duel->PlayerShape(), RpsHandShape::Vee);
    EXPECT_EQ(duel->HouseShape(), RpsHandShape::Palm);
    // Changing the pick after the throw must not send the duel back to its resting phase.
    duel->SetPlayerPick(RpsHandShape::Fist);
    EXPECT_EQ(duel->Phase(), RpsDuelPhase::Reveal) << "a pick leaves the phase";
    duel->BeginCount();
    EXPECT_EQ(duel->HouseShape(), RpsHandShape::Fist) << "hidden again";
}

// Any word without an exact match gives a fist, the same answer as "rock", so a caller cannot tell
// an unknown or empty word from a real rock by the result.
TEST(RpsShapeOf, ReadsTheWireThrow)
{
    EXPECT_EQ(RpsDuelElement::ShapeOf("rock"), RpsHandShape::Fist);
    EXPECT_EQ(RpsDuelElement::ShapeOf("paper"), RpsHandShape::Palm);
    EXPECT_EQ(RpsDuelElement::ShapeOf("scissors"), RpsHandShape::Vee);
    EXPECT_EQ(RpsDuelElement::ShapeOf("Paper"), RpsHandShape::Fist) << "ordinal";
    EXPECT_EQ(RpsDuelElement::ShapeOf(""), RpsHandShape::Fist);
}

} // namespace
} // namespace Casino::Games::Rps
