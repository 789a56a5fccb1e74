/*
 * Checks the cannon's pure arithmetic: the power chips, the shot volume, the cooldown bar and the
 * power limits, including tops and countdowns of zero or less.
 */
#include "Games/FishShooting/FishCannonMath.h"

#include <gtest/gtest.h>

#include <vector>

namespace Casino::Games::FishShooting {
namespace {

TEST(FishCannonMath, BuildsTheChipsOfEveryTopPower)
{
    struct Row
    {
        int32_t Top;
        std::vector<int32_t> Chips;
    };
    // The rows fit 1, a quarter and a half of the top rounded up, and the top itself, without
    // duplicates: 5 gives 1, 2 (from 1.25), 3 (from 2.5) and 5.
    const Row rows[] = {
        {1, {1}},          {2, {1, 2}},         {3, {1, 2, 3}},       {4, {1, 2, 4}},
        {5, {1, 2, 3, 5}}, {10, {1, 3, 5, 10}}, {20, {1, 5, 10, 20}}, {100, {1, 25, 50, 100}},
        {0, {1}},          {-3, {1}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FishCannonMath::ChipSteps(row.Top), row.Chips) << row.Top;
}

TEST(FishCannonMath, RaisesTheShotVolumeWithThePower)
{
    EXPECT_FLOAT_EQ(FishCannonMath::CannonLevel(1, 10), 0.24f);
    EXPECT_FLOAT_EQ(FishCannonMath::CannonLevel(10, 10), 0.46f);
    // Power 4 of 10 is 3 of the 9 steps above 1, so the level is about 0.313.
    EXPECT_FLOAT_EQ(FishCannonMath::CannonLevel(4, 10), 0.24f + 0.22f * 3.0f / 9.0f);
    EXPECT_FLOAT_EQ(FishCannonMath::CannonLevel(1, 1), 0.24f);
    EXPECT_FLOAT_EQ(FishCannonMath::CannonLevel(30, 10), 0.46f);
}

TEST(FishCannonMath, FillsTheCooldownBarAgainstTheLongestCountdown)
{
    // 800 ms after an earlier 1 200: two thirds at once, empty at the end.
    EXPECT_DOUBLE_EQ(FishCannonMath::CooldownShare(800, 1200), 800.0 / 1200.0);
    EXPECT_DOUBLE_EQ(FishCannonMath::CooldownShare(400, 1200), 400.0 / 1200.0);
    EXPECT_DOUBLE_EQ(FishCannonMath::CooldownShare(0, 1200), 0.0);
    // With no countdown to measure against, the bar is empty instead of dividing by zero.
    EXPECT_DOUBLE_EQ(FishCannonMath::CooldownShare(500, 0), 0.0);
    EXPECT_DOUBLE_EQ(FishCannonMath::CooldownShare(5000, 1200), 1.0);
    EXPECT_EQ(FishCannonMath::ClampPower(0, 10), 1);
    EXPECT_EQ(FishCannonMath::ClampPower(11, 10), 10);
    // A top below 1 still leaves power 1 usable.
    EXPECT_EQ(FishCannonMath::ClampPower(3, 0), 1);
}

} // namespace
} // namespace Casino::Games::FishShooting
