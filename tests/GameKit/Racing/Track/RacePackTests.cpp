/*
 * Pins the arithmetic that places runners on the track, both while they run and when they finish.
 * The clock gives a shared stride base between 0 and 1, each lane adds its own offset to that base
 * to bob around the pack, and the finish is a separate spread back from the winner. Lane and
 * finish positions share a floor of 2 in these tests.
 */
#include "GameKit/Racing/Track/RacePack.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace Casino::Games::Racing {
namespace {

constexpr double kCycleMs = 1800;

TEST(RacePackStride, IsTheFractionOfTheCycleAtTheClock)
{
    // seconds × 1000 / 1800: 0.45 s is a quarter, 0.9 s a half, 1.8 s a whole (back to 0).
    EXPECT_DOUBLE_EQ(RacePack::StrideBase(0.0, kCycleMs), 0.0);
    EXPECT_DOUBLE_EQ(RacePack::StrideBase(0.45, kCycleMs), 0.25);
    EXPECT_DOUBLE_EQ(RacePack::StrideBase(0.9, kCycleMs), 0.5);
    // Whole cycles are dropped, so 2.7 s is 1.5 cycles and reads 0.5.
    EXPECT_NEAR(RacePack::StrideBase(1.8, kCycleMs), 0.0, 1e-9);
    EXPECT_NEAR(RacePack::StrideBase(2.7, kCycleMs), 0.5, 1e-9);
    // A cycle of zero length gives 0 in place of a division by zero.
    EXPECT_DOUBLE_EQ(RacePack::StrideBase(5.0, 0.0), 0.0) << "no cycle, no stride";
}

struct LaneRow
{
    const char* Why;
    double Pack;
    double Base;
    // Counts from 0, so the first lane adds nothing to the base.
    int I;
    int N;
    double Position;
    double Phase;
};

class RacePackLanes : public ::testing::TestWithParam<LaneRow>
{
};

TEST_P(RacePackLanes, BobAroundThePackOneNthOfACycleApart)
{
    const LaneRow& row = GetParam();
    // The 3 is how far a lane swings either way and the 2 is the floor. For lane 3 of 6 at base
    // 0.25 the phase is 0.25 + 3 / 6 = 0.75, where the sine is -1, so the lane sits at 30 - 3 =
    // 27. With the pack at 0 the same phase gives -3, which the floor lifts to 2.
    const RacePack::Lane lane = RacePack::RunningLane(row.Pack, row.Base, row.I, row.N, 3, 2);
    EXPECT_NEAR(lane.Position, row.Position, 1e-9) << row.Why;
    EXPECT_NEAR(lane.Phase, row.Phase, 1e-12) << row.Why;
}

// position = max(pack + 3 × sin(2π × (base + i / n)), 2).
INSTANTIATE_TEST_SUITE_P(
    Table, RacePackLanes,
    ::testing::Values(LaneRow{"first lane at phase 0 sits on the pack", 30, 0, 0, 8, 30, 0},
                      LaneRow{"an eighth lane two places on is a quarter up", 30, 0, 2, 8, 33, 0.25},
                      LaneRow{"six of eight is three quarters: at the bottom", 30, 0, 6, 8, 27, 0.75},
                      LaneRow{"the shared base moves every lane", 30, 0.25, 0, 8, 33, 0.25},
                      LaneRow{"six lanes are a sixth apart", 30, 0.25, 3, 6, 27, 0.75},
                      LaneRow{"never below the floor", 0, 0, 6, 8, 2, 0.75}),
    TestNames::From(&LaneRow::Why));

struct FinishRow
{
    const char* Why;
    int Count;
    double Winner;
    // The gap from the winner to second place alone; Step is the even gap between the places after
    // that.
    double SecondGap;
    double Step;
    std::vector<double> Positions;
};

class RacePackFinish : public ::testing::TestWithParam<FinishRow>
{
};

// Five runners from 20 with a gap of 8 and a step of 7 give 20, 12, 5, -2 and -9. The last two are
// raised to 2, so runners at the tail can share a position.
TEST_P(RacePackFinish, PlacesTheFieldFromTheWinnerBack)
{
    const FinishRow& row = GetParam();
    const std::vector<double> positions =
        RacePack::FinishPositions(row.Count, row.Winner, row.SecondGap, row.Step, 2);
    // Stops on a wrong count, since the loop below indexes both lists.
    ASSERT_EQ(positions.size(), row.Positions.size()) << row.Why;
    for (std::size_t i = 0; i < positions.size(); ++i)
        EXPECT_NEAR(positions[i], row.Positions[i], 1e-9) << row.Why << " place " << i + 1;
}

// winner, then winner − gap − step × (i − 1), floor 2.
INSTANTIATE_TEST_SUITE_P(
    Table, RacePackFinish,
    ::testing::Values(
        FinishRow{"eight horses by a length", 8, 70, 8.7, 6, {70, 61.3, 55.3, 49.3, 43.3, 37.3, 31.3, 25.3}},
        FinishRow{"eight horses by three lengths", 8, 70, 23, 6, {70, 47, 41, 35, 29, 23, 17, 11}},
        FinishRow{"six dogs clear", 6, 68, 8, 7, {68, 60, 53, 46, 39, 32}},
        FinishRow{"six dogs on a photo", 6, 68, 2, 7, {68, 66, 59, 52, 45, 38}},
        FinishRow{"the tail stops at the floor", 5, 20, 8, 7, {20, 12, 5, 2, 2}},
        FinishRow{"a lone runner is the winner", 1, 70, 8.7, 6, {70}},
        FinishRow{"no runners, no positions", 0, 70, 8.7, 6, {}}),
    TestNames::From(&FinishRow::Why));

} // namespace
} // namespace Casino::Games::Racing
