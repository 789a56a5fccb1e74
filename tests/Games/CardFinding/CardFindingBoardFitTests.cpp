// The board's arithmetic: the card width that fits a table, the mark size and the turning waves.
#include "Games/CardFinding/CardFindingBoardFit.h"
#include "Games/CardFinding/CardFindingResult.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Casino::Games::CardFinding {
namespace {

// Not a number fails every ordered comparison, so a plain test for a negative gap would let it
// through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct FitRow
{
    const char* Why;
    float Width;
    float Height;
    int32_t Count;
    float Gap;
    // The least card width allowed, even when the deck then outgrows the table's height.
    float Floor;
    float Side;
};

class FitFor : public ::testing::TestWithParam<FitRow>
{
};

TEST_P(FitFor, GivesTheWidestCardThatFits)
{
    const FitRow& row = GetParam();
    EXPECT_NEAR(CardFindingBoardFit::FitFor(row.Width, row.Height, row.Count, row.Gap, row.Floor), row.Side,
                1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitFor,
    ::testing::Values(FitRow{"five cards take three columns of two rows", 300, 400, 5, 8, 0, 92},
                      FitRow{"the floor wins over what fits and the deck scrolls", 300, 400, 52, 8, 48, 48},
                      FitRow{"a floor wider than the table is capped at the width less the gap", 300, 400, 52,
                             8, 400, 292},
                      FitRow{"a short table makes the height decide", 300, 100, 3, 0, 0, 100 / 1.4f},
                      FitRow{"a negative or unreadable gap counts as none", 300, 400, 5, kNaN, 0, 100},
                      FitRow{"no cards", 300, 400, 0, 8, 0, 0}, FitRow{"no width", 0, 400, 5, 8, 0, 0},
                      FitRow{"an unreadable height", 300, kNaN, 5, 8, 0, 0}),
    TestNames::From(&FitRow::Why));

TEST(CardFindingBoardFitMarks, MarkSizeRoundsToTheNearestWholeNumberWithHalvesToEven)
{
    // The mark is 0.42 of the card's width. The tie at 10.5 tells the rounding modes apart, since
    // rounding halves up would give 11.
    EXPECT_EQ(CardFindingBoardFit::MarkFontSize(92), 39); // 38.64
    EXPECT_EQ(CardFindingBoardFit::MarkFontSize(25), 10); // 10.5 goes to the even 10
    EXPECT_EQ(CardFindingBoardFit::MarkFontSize(0), 0);
}

TEST(CardFindingBoardFitWaves, TheLayoutsTurnOneOneOneTwoAndEightCardsAtATime)
{
    // Collected in the order the layouts are listed, so reordering that list changes the expected
    // sequence too.
    std::vector<int32_t> waves;
    for (const int32_t layout : CardFindingLayouts::All)
        waves.push_back(CardFindingBoardFit::WaveSize(layout));
    EXPECT_EQ(waves, (std::vector<int32_t>{1, 1, 1, 2, 8}));
    EXPECT_EQ(CardFindingBoardFit::WaveSize(11), 2) << "the pair waves start just past ten";
    EXPECT_EQ(CardFindingBoardFit::WaveSize(21), 8);
}

TEST(CardFindingBoardFitWaves, ContainsLooksForTheValueOnly)
{
    // The 2 is the number of picks but not one of them, so it must not be found. An empty list
    // holds nothing, not even card 0.
    const std::vector<int32_t> picks{1, 4};
    EXPECT_TRUE(CardFindingBoardFit::Contains(picks, 4));
    EXPECT_FALSE(CardFindingBoardFit::Contains(picks, 2));
    EXPECT_FALSE(CardFindingBoardFit::Contains({}, 0));
}

} // namespace
} // namespace Casino::Games::CardFinding
