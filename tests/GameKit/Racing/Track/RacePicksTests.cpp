/*
 * Pins how a tap on a runner changes the picks, and when they make a bet. TapPick takes the old
 * picks and returns new ones, which PicksComplete then judges under the same win or forecast mode.
 */
#include "GameKit/Racing/Track/RacePicks.h"

#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Racing {
namespace {

struct TapRow
{
    const char* Why;
    bool Forecast;
    // Runner numbers, where 0 means nothing is picked.
    RacePicks Before;
    int32_t Runner;
    RacePicks After;
    bool Complete;
};

class RacePicksTap : public ::testing::TestWithParam<TapRow>
{
};

TEST_P(RacePicksTap, MovesThePicksAndSaysWhetherABetIsReady)
{
    const TapRow& row = GetParam();
    const RacePicks after = TapPick(row.Before, row.Runner, row.Forecast);
    EXPECT_EQ(after.First, row.After.First);
    EXPECT_EQ(after.Second, row.After.Second);
    EXPECT_EQ(PicksComplete(after, row.Forecast), row.Complete);
}

// In win mode a tap sets the first pick and clears the second, so {3, 4} and a tap on 6 give {6,
// 0}. In forecast mode a tap fills the empty place or replaces the second, but a tap on the first
// clears both.
INSTANTIATE_TEST_SUITE_P(
    Table, RacePicksTap,
    ::testing::Values(TapRow{"win first tap", false, {0, 0}, 3, {3, 0}, true},
                      TapRow{"win another runner replaces", false, {3, 0}, 5, {5, 0}, true},
                      TapRow{"win same runner stays", false, {3, 0}, 3, {3, 0}, true},
                      TapRow{"win drops a forecast second", false, {3, 4}, 6, {6, 0}, true},
                      TapRow{"forecast first tap", true, {0, 0}, 2, {2, 0}, false},
                      TapRow{"forecast second tap", true, {2, 0}, 5, {2, 5}, true},
                      TapRow{"forecast first again clears both", true, {2, 5}, 2, {0, 0}, false},
                      TapRow{"forecast third runner replaces the second", true, {2, 5}, 7, {2, 7}, true},
                      TapRow{"forecast first kept as a second left over", true, {0, 4}, 1, {1, 4}, true}),
    TestNames::From(&TapRow::Why));

TEST(RacePicksComplete, ForecastNeedsTwoDifferentRunners)
{
    EXPECT_FALSE(PicksComplete({3, 3}, true));
    EXPECT_FALSE(PicksComplete({0, 3}, true));
    EXPECT_TRUE(PicksComplete({3, 1}, true));
    // A win bet reads the first pick, so a second left over from a forecast makes no bet.
    EXPECT_FALSE(PicksComplete({0, 3}, false));
}

} // namespace
} // namespace Casino::Games::Racing
