// One gem through the recording painter: the cut a gem value picks, repaints only on a real
// change, the worked geometry of the square box and its line width, the layer order, and the
// style channels that switch the body, deep facet, lines and sparkle off.
#include "Games/Diamonds/DiamondsGemArt.h"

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

namespace Casino::Games::Diamonds {
namespace {

using Casino::Games::Testing::InColour;
using Casino::Games::Testing::Near;
using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;

// A 200 x 100 box: the gem's square is 0.88 x 100 = 88 wide, its corner at (56, 6).
constexpr std::string_view kSheet = R"(
.gem { width: 200px; height: 100px; color: #102030; background-tint-color: #e0c060;
  border-top-color: #a08020; border-right-color: #604010; border-bottom-color: #000000;
  border-top-width: 0; border-left-width: 0; border-right-width: 0; border-bottom-width: 0; }
.weighted { border-bottom-width: 2px; height: 102px; }
.no-sparkle { border-top-color: rgba(160, 128, 32, 0); }
.no-body { color: rgba(16, 32, 48, 0); }
.no-lines { background-tint-color: rgba(224, 192, 96, 0); }
.empty { width: 0; }
)";

// These four match the sheet's color, background-tint-color, border-top-color and
// border-right-color in turn. The tests tell layers apart by colour alone, so the values must stay
// equal to the hex in the sheet and different from one another.
const Color kBody{0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1};
const Color kLines{0xe0 / 255.0f, 0xc0 / 255.0f, 0x60 / 255.0f, 1};
const Color kSparkle{0xa0 / 255.0f, 0x80 / 255.0f, 0x20 / 255.0f, 1};
const Color kDeep{0x60 / 255.0f, 0x40 / 255.0f, 0x10 / 255.0f, 1};

// The weighted rule adds 2px of height along with its 2px bottom border, so the content box stays
// 100 high and the pear test can use these same three numbers.
constexpr float kSide = 88.0f;
constexpr float kLeft = 56.0f;
constexpr float kTop = 6.0f;

// Turns a fraction of the gem's square into an x in the box: U(0.5) = 56 + 44 = 100, the middle of
// the 200 wide box.
float U(float u)
{
    return kLeft + u * kSide;
}

// The same for y, which grows downward: V(0.78) = 6 + 68.64 = 74.64 lies in the lower part of the
// gem.
float V(float v)
{
    return kTop + v * kSide;
}

// Every test gets a fresh panel with the sheet above loaded, and takes its gems from Gem(), so the
// expected coordinates can be constants.
class DiamondsGem : public ::testing::Test
{
protected:
    DiamondsGem()
    {
        panel.SetSize({600, 400});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSheet, "dm-gem.css"));
    }

    // Takes extra modifier classes as one space-separated string. The gem goes into the panel and
    // is updated there before it is returned, because its colours and box come from the sheet. A
    // test may call this repeatedly: the cabochon test adds two gems to one panel and expects the
    // same coordinates from both, so positions are relative to the gem's own box.
    std::shared_ptr<DiamondsGemArt> Gem(DiamondsCut cut, std::string_view extra = "")
    {
        auto gem = std::make_shared<DiamondsGemArt>();
        gem->AddClass("gem");
        std::string all(extra);
        std::size_t start = 0;
        while (start < all.size()) {
            // On the last word find returns npos, and the min turns that into the string's length.
            // For "no-sparkle" end is 10 and start becomes 11, which ends the loop; an unclamped
            // npos + 1 would wrap to 0 and start over.
            const std::size_t end = std::min(all.find(' ', start), all.size());
            // Two spaces in a row give an empty piece, which is skipped rather than added as a
            // class.
            if (end > start) gem->AddClass(all.substr(start, end - start));
            start = end + 1;
        }
        gem->Cut(cut);
        panel.Root().Add(gem);
        // The geometry checks need the sheet's 200 x 100 box already applied, so the updates run
        // before anything is recorded.
        for (int i = 0; i < 3; ++i)
            panel.Update(0);
        return gem;
    }

    Platform::Ui::Panel panel;
};

struct GemRow
{
    const char* Why;
    int32_t Gem;
    DiamondsCut Cut;
};

// DiamondsGem already derives from testing::Test, so only the parameter interface is mixed in;
// TestWithParam would bring in a second Test base.
class DiamondsGemValue : public DiamondsGem, public ::testing::WithParamInterface<GemRow>
{
};

TEST_P(DiamondsGemValue, PicksTheCutByItsNumberModuloSeven)
{
    // No row expects Step, so a SetGem that did nothing would fail every case.
    auto gem = Gem(DiamondsCut::Step);
    gem->SetGem(GetParam().Gem);
    EXPECT_EQ(gem->Cut(), GetParam().Cut);
}

// Negative values wrap upward into 0 to 6, which the % operator alone does not do: -1 % 7 is -1 in
// C++, yet the cut expected is number 6, the same as for 13. Likewise -8 lands on 6 and -7 on 0.
INSTANTIATE_TEST_SUITE_P(Cases, DiamondsGemValue,
                         ::testing::Values(GemRow{"zero", 0, DiamondsCut::Brilliant},
                                           GemRow{"three", 3, DiamondsCut::Pear},
                                           GemRow{"ten wraps to a pear", 10, DiamondsCut::Pear},
                                           GemRow{"thirteen wraps to a cabochon", 13, DiamondsCut::Cabochon},
                                           GemRow{"unreadable minus one", -1, DiamondsCut::Cabochon},
                                           GemRow{"minus eight", -8, DiamondsCut::Cabochon},
                                           GemRow{"minus seven", -7, DiamondsCut::Brilliant}),
                         TestNames::From(&GemRow::Why));

TEST_F(DiamondsGem, RepaintsOnlyWhenTheCutChanges)
{
    auto gem = Gem(DiamondsCut::Brilliant);
    // Creating and styling the gem may already have marked it for repainting, so the flag is
    // cleared to make the checks below speak only of the calls that follow.
    gem->ClearRepaintDirty();
    gem->Cut(DiamondsCut::Brilliant);
    // 7 and -14 both reduce to 0, the brilliant already shown. The comparison has to be on the
    // resulting cut and not on the raw gem number, or these would cause a repaint.
    gem->SetGem(7);
    gem->SetGem(-14);
    EXPECT_FALSE(gem->IsRepaintDirty()) << "the same cut again";
    gem->SetGem(1);
    EXPECT_TRUE(gem->IsRepaintDirty());
    EXPECT_EQ(gem->Cut(), DiamondsCut::Cushion);
}

TEST_F(DiamondsGem, ABrilliantStandsInTheCentredSquareWithTheSideOverTwentyEightAsItsLine)
{
    // The list is kept in a named variable because InColour hands back pointers to the commands
    // inside it; they are used to the end of the test.
    const DrawList list = Platform::Testing::Record(*Gem(DiamondsCut::Brilliant));
    const auto body = InColour(list, DrawKind::Fill, kBody);
    ASSERT_EQ(body.size(), 1U);
    // The arc is searched for, not read at a fixed index, so the test does not depend on what the
    // path begins with.
    const auto arc = std::find_if(body[0]->Path.begin(), body[0]->Path.end(),
                                  [](const auto& s) { return s.Verb == PathVerb::Arc; });
    ASSERT_NE(arc, body[0]->Path.end());
    EXPECT_NEAR(arc->P0.X, 100, 1e-3);
    EXPECT_NEAR(arc->P0.Y, 50, 1e-3);
    // 0.46 x 88 = 40.48, so the round body stays just inside the 44 that the square allows on each
    // side of its centre.
    EXPECT_NEAR(arc->Radius, 0.46f * kSide, 1e-3);

    // The lower segment: the arc from 10 to 170 degrees through the bottom, closed by its chord.
    const auto deep = InColour(list, DrawKind::Fill, kDeep);
    ASSERT_EQ(deep.size(), 1U);
    const auto deepArc = std::find_if(deep[0]->Path.begin(), deep[0]->Path.end(),
                                      [](const auto& s) { return s.Verb == PathVerb::Arc; });
    ASSERT_NE(deepArc, deep[0]->Path.end());
    EXPECT_FLOAT_EQ(deepArc->StartDeg, 10);
    EXPECT_FLOAT_EQ(deepArc->EndDeg, 170);
    // With y pointing down, 90 degrees is the bottom, so the clockwise sweep covers 160 degrees
    // there. The opposite direction would take the 200 degrees over the top and fill the wrong
    // part.
    EXPECT_FALSE(deepArc->Anticlockwise);

    // Table, eight spokes, then the outline: ten strokes of 88 / 28.
    const auto lines = InColour(list, DrawKind::Stroke, kLines);
    // The sheet sets border-bottom-width to 0, and the width then comes from the gem's size, 88 /
    // 28 = 3.14. The pear test covers a width that is set.
    ASSERT_EQ(lines.size(), 10U);
    for (const DrawCommand* line : lines)
        EXPECT_NEAR(line->State.LineWidth, kSide / 28, 1e-3);
    // The table's radius is 0.46 of the rim's own radius, hence the factor twice: 0.46 x 40.48 =
    // 18.62. Its first corner is turned by 22.5 degrees, which puts it at about (117.20, 57.13).
    const float r = 0.46f * 0.46f * kSide;
    const float a = 22.5f * std::numbers::pi_v<float> / 180;
    EXPECT_NEAR(lines[0]->Path.at(0).P0.X, 100 + r * std::cos(a), 1e-3) << "the table's first corner";
    EXPECT_NEAR(lines[0]->Path.at(0).P0.Y, 50 + r * std::sin(a), 1e-3);
    ASSERT_EQ(lines[1]->Path.size(), 2U) << "a spoke is one segment";
    // The spoke keeps the table corner's angle and ends at the full radius: 100 + 40.48 x 0.924 =
    // 137.40.
    EXPECT_NEAR(lines[1]->Path[1].P0.X, 100 + 0.46f * kSide * std::cos(a), 1e-3) << "out to the rim";
    EXPECT_TRUE(std::any_of(lines[9]->Path.begin(), lines[9]->Path.end(), [](const auto& s) {
        return s.Verb == PathVerb::Arc && s.EndDeg - s.StartDeg == 360;
    })) << "the outline last";

    // The star: from (gx, gy - 0.14) of the box, four curves.
    const auto sparkle = InColour(list, DrawKind::Fill, kSparkle);
    ASSERT_EQ(sparkle.size(), 1U);
    // In numbers the star starts at (84.16, 20.08), up and to the left of the gem's centre at
    // (100, 50).
    EXPECT_NEAR(sparkle[0]->Path.at(0).P0.X, U(0.32f), 1e-3);
    EXPECT_NEAR(sparkle[0]->Path.at(0).P0.Y, V(0.30f - 0.14f), 1e-3);
    EXPECT_EQ(std::count_if(sparkle[0]->Path.begin(), sparkle[0]->Path.end(),
                            [](const auto& s) { return s.Verb == PathVerb::CubicTo; }),
              4);

    // Body, deep facet, lines, sparkle.
    EXPECT_LT(body[0], deep[0]);
    // Comparing the pointers compares places in the recorded list, so a smaller one was drawn
    // earlier. Checking the first stroke against the deep facet and the last against the sparkle
    // places the whole run of ten between them.
    EXPECT_LT(deep[0], lines[0]);
    EXPECT_LT(lines[9], sparkle[0]);
}

TEST_F(DiamondsGem, APearStartsAtItsTipAndAGivenWidthIsTheLine)
{
    const DrawList list = Platform::Testing::Record(*Gem(DiamondsCut::Pear, "weighted"));
    const auto body = InColour(list, DrawKind::Fill, kBody);
    ASSERT_EQ(body.size(), 1U);
    // The tip is at (100, 7.76), centred and close to the top edge of the square at 6.
    EXPECT_NEAR(body[0]->Path.at(0).P0.X, U(0.5f), 1e-3);
    EXPECT_NEAR(body[0]->Path.at(0).P0.Y, V(0.02f), 1e-3);
    ASSERT_EQ(body[0]->Path.size(), 6U) << "move, four curves, close";
    const auto lines = InColour(list, DrawKind::Stroke, kLines);
    ASSERT_EQ(lines.size(), 6U) << "outline, kite and four lines";
    // The weighted rule's 2px is used as it stands, in place of the 3.14 that the size would give.
    EXPECT_FLOAT_EQ(lines[0]->State.LineWidth, 2.0f);
    EXPECT_EQ(lines[0]->State.Cap, Platform::Ui::LineCap::Round);
    EXPECT_EQ(lines[0]->State.Join, Platform::Ui::LineJoin::Round);
}

TEST_F(DiamondsGem, AValueOutsideTheFacetedCutsDrawsTheCabochonWithItsCrescent)
{
    // Cut() is handed the enum directly. Had 9 gone through the modulo of SetGem it would have
    // become 2, one of the faceted cuts, so a cabochon here shows that the painter itself falls
    // back for a value it does not know.
    for (const DiamondsCut cut : {DiamondsCut::Cabochon, static_cast<DiamondsCut>(9)}) {
        const DrawList list = Platform::Testing::Record(*Gem(cut));
        const auto sparkle = InColour(list, DrawKind::Fill, kSparkle);
        ASSERT_EQ(sparkle.size(), 1U);
        EXPECT_NEAR(sparkle[0]->Path.at(0).P0.X, U(0.22f), 1e-3) << "the crescent, not a star";
        EXPECT_NEAR(sparkle[0]->Path.at(0).P0.Y, V(0.56f), 1e-3);
        EXPECT_EQ(InColour(list, DrawKind::Stroke, kLines).size(), 2U) << "the dome and its base line";
        const auto deep = InColour(list, DrawKind::Fill, kDeep);
        ASSERT_EQ(deep.size(), 1U);
        // The band runs from y = 74.64 down to 86.96, read from the first and third points of its
        // path.
        EXPECT_NEAR(deep[0]->Path.at(0).P0.Y, V(0.78f), 1e-3) << "the band under the base";
        EXPECT_NEAR(deep[0]->Path.at(2).P0.Y, V(0.92f), 1e-3);
    }
}

TEST_F(DiamondsGem, ATransparentSparkleLeavesEveryCutWithoutOne)
{
    // 0 to 6 reach each cut once. The body is counted as well, so a cut that drew nothing at all
    // could not pass as one without a sparkle.
    for (int32_t gem = 0; gem < 7; ++gem) {
        auto art = Gem(DiamondsCut::Brilliant, "no-sparkle");
        art->SetGem(gem);
        const DrawList list = Platform::Testing::Record(*art);
        EXPECT_TRUE(InColour(list, DrawKind::Fill, kSparkle).empty()) << gem;
        EXPECT_EQ(InColour(list, DrawKind::Fill, kBody).size(), 1U) << gem;
    }
}

TEST_F(DiamondsGem, ATransparentBodyLeavesTheDeepFacetAndLinesOnNothing)
{
    // Each layer depends on its own colour only: the others are still drawn in full when the body
    // is switched off.
    const DrawList list = Platform::Testing::Record(*Gem(DiamondsCut::Step, "no-body"));
    EXPECT_TRUE(InColour(list, DrawKind::Fill, kBody).empty());
    EXPECT_EQ(InColour(list, DrawKind::Fill, kDeep).size(), 1U);
    EXPECT_EQ(InColour(list, DrawKind::Stroke, kLines).size(), 3U) << "outline and two rectangles";
    EXPECT_EQ(InColour(list, DrawKind::Fill, kSparkle).size(), 1U);
}

TEST_F(DiamondsGem, NoLinesOrNoSizeDrawAsTheyShould)
{
    const DrawList noLines = Platform::Testing::Record(*Gem(DiamondsCut::Marquise, "no-lines"));
    EXPECT_TRUE(InColour(noLines, DrawKind::Stroke, kLines).empty());
    // This counts every command whatever its colour, so a stroke still issued with a transparent
    // colour would show up as a fourth.
    EXPECT_EQ(noLines.Commands.size(), 3U) << "body, deep facet and sparkle";
    // Only the width is 0 here, the height is still 100; one missing dimension is enough to draw
    // nothing.
    EXPECT_TRUE(Platform::Testing::Record(*Gem(DiamondsCut::Marquise, "empty")).Commands.empty());
}

} // namespace
} // namespace Casino::Games::Diamonds
