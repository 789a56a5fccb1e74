// Laying five gem cells on the tray: the side and row count chosen for a box, ties, gutters, the
// split of the cells over the rows, and the height the tag and rail leave.
#include "Games/Diamonds/DiamondsLayout.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Casino::Games::Diamonds {
namespace {

// Gutter is the space on each side of a cell, so a row of c cells gives up 2 x c gutters of its
// width. Side is a whole number, rounded down so that the cells never overrun the box.
struct FitRow
{
    const char* Why;
    double Width;
    double Height;
    double Gutter;
    int32_t Rows;
    int32_t Side;
};

class DiamondsFit : public ::testing::TestWithParam<FitRow>
{
};

// Every row count is a candidate and the largest side wins. For 330 x 240 one row gives 66, two
// rows of up to three give min(110, 120) = 110, and three rows give min(165, 80) = 80, so two rows
// are taken. When no candidate has a side above 0, as with 8 x 8 and a gutter of 5, the answer is
// one row with side 0.
TEST_P(DiamondsFit, TakesTheLargestSide)
{
    const FitRow& row = GetParam();
    const DiamondsLayout::Fit fit = DiamondsLayout::FitCells(5, row.Width, row.Height, row.Gutter);
    EXPECT_EQ(fit.Rows, row.Rows);
    EXPECT_EQ(fit.Side, row.Side);
}

// Worked by hand: side(r) = floor(min((W - 2g c) / c, (H - 2g r) / r)), c = ceil(5 / r).
INSTANTIATE_TEST_SUITE_P(
    Cases, DiamondsFit,
    ::testing::Values(FitRow{"wide one row of 120", 600, 200, 0, 1, 120},
                      FitRow{"three and two of 110", 330, 240, 0, 2, 110},
                      FitRow{"two two and one of 133", 300, 400, 0, 3, 133},
                      FitRow{"tall five rows of 120", 200, 600, 0, 5, 120},
                      FitRow{"two rows of 100", 300, 200, 0, 2, 100},
                      // g = 5: r = 1: min((600 - 50) / 5, 190) = 110.
                      FitRow{"a gutter on each side of every cell", 600, 200, 5, 1, 110},
                      FitRow{"no room", 8, 8, 5, 1, 0}, FitRow{"a zero box", 0, 0, 0, 1, 0},
                      FitRow{"not a number", std::numeric_limits<double>::quiet_NaN(), 200, 0, 1, 0}),
    TestNames::From(&FitRow::Why));

TEST(DiamondsLayoutTie, TwoRowCountsOfTheSameSideKeepTheFirst)
{
    // 500 x 200: r = 1 gives min(100, 200) = 100 and r = 2 gives min(166, 100) = 100.
    const DiamondsLayout::Fit fit = DiamondsLayout::FitCells(5, 500, 200, 0);
    // A later row count replaces an earlier one only with a strictly larger side, so equal sides
    // settle on fewer rows.
    EXPECT_EQ(fit.Rows, 1);
    EXPECT_EQ(fit.Side, 100);
}

// Plan holds the number of cells in each row, first row first, and its entries add up to 5.
struct SplitRow
{
    const char* Why;
    int32_t Rows;
    std::vector<int32_t> Plan;
};

class DiamondsSplit : public ::testing::TestWithParam<SplitRow>
{
};

// Three rows get 5 / 3 = 1 cell each and the remaining 2 go one apiece to the first two, {2, 2,
// 1}. The longest row is then the 5 / rows, rounded up, that FitCells reckons with, so its side
// fits this plan. A row count below 1 is taken as 1, which also keeps the division valid.
TEST_P(DiamondsSplit, PutsTheRemainderOnTheFirstRows)
{
    EXPECT_EQ(DiamondsLayout::Split(5, GetParam().Rows), GetParam().Plan);
}

INSTANTIATE_TEST_SUITE_P(Cases, DiamondsSplit,
                         ::testing::Values(SplitRow{"one", 1, {5}}, SplitRow{"two", 2, {3, 2}},
                                           SplitRow{"three", 3, {2, 2, 1}}, SplitRow{"four", 4, {2, 1, 1, 1}},
                                           SplitRow{"five", 5, {1, 1, 1, 1, 1}},
                                           SplitRow{"zero counts as one", 0, {5}},
                                           SplitRow{"negative counts as one", -2, {5}}),
                         TestNames::From(&SplitRow::Why));

struct UsableRow
{
    const char* Why;
    double Tag;
    double Rail;
    double Usable;
};

class DiamondsUsable : public ::testing::TestWithParam<UsableRow>
{
};

TEST_P(DiamondsUsable, LeavesTheHeightUnderTagAndRail)
{
    const UsableRow& row = GetParam();
    // The box is 300 high, and 0.14 limits the tag to 42 of it.
    EXPECT_DOUBLE_EQ(DiamondsLayout::UsableHeight(300, row.Tag, row.Rail, 0.14), row.Usable);
}

// The cap applies to the tag alone: a rail of 44 is taken off in full, 300 - 20 - 44 = 236. An
// infinite tag is ignored, not capped, so it leaves 300 and not 258.
INSTANTIATE_TEST_SUITE_P(Cases, DiamondsUsable,
                         ::testing::Values(UsableRow{"nothing taken", 0, 0, 300},
                                           UsableRow{"a small tag", 30, 0, 270},
                                           UsableRow{"a tag capped at 0.14 of the height", 80, 0, 300 - 42},
                                           UsableRow{"tag and rail", 20, 44, 236},
                                           UsableRow{"a negative tag takes nothing", -5, 10, 290},
                                           UsableRow{"an endless tag takes nothing",
                                                     std::numeric_limits<double>::infinity(), 0, 300}),
                         TestNames::From(&UsableRow::Why));

} // namespace
} // namespace Casino::Games::Diamonds
