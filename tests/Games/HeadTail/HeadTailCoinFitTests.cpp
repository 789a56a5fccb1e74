// The coin row's fitting as pure tables: the best grid, the floor cells across and the rows they
// need.
#include "Games/HeadTail/HeadTailCoinRail.h"

#include <gtest/gtest.h>

#include <vector>

namespace Casino::Games::HeadTail {
namespace {

// Columns, rows and side are checked together, because different grids can give the same side and
// the tie rule shows only in the columns.
TEST(HeadTailCoinFit, TheLargestSideWinsAndATieTakesMoreColumns)
{
    struct Row
    {
        float W, H;
        int32_t N;
        float G;
        CoinRail Rail;
    };
    // G counts on both sides of a coin: 300 wide in four columns with G 5 gives 300/4 - 10 = 65.
    // Three columns in four rows also give 65, from the height, so the tie goes to four. A box too
    // small for its margins gives side 0, not a negative one.
    const std::vector<Row> rows{
        {300, 100, 3, 0, {3, 1, 100}}, {200, 200, 2, 0, {2, 1, 100}}, {200, 400, 4, 0, {2, 2, 100}},
        {300, 300, 10, 5, {4, 3, 65}}, {330, 200, 1, 4, {1, 1, 192}}, {0, 200, 3, 0, {0, 0, 0}},
        {200, 200, 0, 0, {0, 0, 0}},   {10, 10, 3, 5, {3, 1, 0}},
    };
    for (const Row& row : rows) {
        const CoinRail rail = HeadTailCoinFit::RailFor(row.W, row.H, row.N, row.G);
        EXPECT_EQ(rail.Columns, row.Rail.Columns) << row.W << "x" << row.H << " n " << row.N;
        EXPECT_EQ(rail.Rows, row.Rail.Rows) << row.W << "x" << row.H << " n " << row.N;
        EXPECT_FLOAT_EQ(rail.Side, row.Rail.Side) << row.W << "x" << row.H << " n " << row.N;
        EXPECT_FLOAT_EQ(HeadTailCoinFit::CoinSideFor(row.W, row.H, row.N, row.G), row.Rail.Side);
    }
}

TEST(HeadTailCoinFit, FloorCellsAcrossAndTheRowsTheyNeed)
{
    // A floor cell is 40 + 2*5 = 50 wide, so 300 holds six and 90 rounds down to one.
    EXPECT_EQ(HeadTailCoinFit::CoinsAcrossAtFloor(300, 40, 5), 6);
    EXPECT_EQ(HeadTailCoinFit::CoinsAcrossAtFloor(60, 40, 5), 1) << "one cell is one";
    EXPECT_EQ(HeadTailCoinFit::CoinsAcrossAtFloor(90, 40, 5), 1) << "under two cells is one";
    EXPECT_EQ(HeadTailCoinFit::CoinsAcrossAtFloor(300, 0, 0), 1) << "no cell";
    // Ten coins at six across round up to two rows.
    EXPECT_EQ(HeadTailCoinFit::MinRowsFor(300, 10, 40, 5), 2);
    EXPECT_EQ(HeadTailCoinFit::MinRowsFor(300, 6, 40, 5), 1);
    EXPECT_EQ(HeadTailCoinFit::MinRowsFor(300, 0, 40, 5), 0);
}

} // namespace
} // namespace Casino::Games::HeadTail
