// The plot's scale and the climb's timing, worked by hand.
#include "Games/Limbo/LimboScale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Casino::Games::Limbo {
namespace {

// Pins how the axis top is chosen: the largest of target^(1/0.6), the head x 1.12 and 1.3. The
// exponent undoes the log scale, which is what puts the target line at 0.6 of the height.
TEST(LimboScale, TheTargetSitsAtSixTenthsUntilTheHeadRaisesTheAxis)
{
    // 2^(1/0.6) = 2^1.6667 = 3.1748.
    EXPECT_NEAR(LimboScale::AxisTop(2, 1), 3.1748, 1e-4);
    EXPECT_NEAR(LimboScale::Normalise(2, LimboScale::AxisTop(2, 1)), 0.6, 1e-9);
    // Y runs down from the top, so a share of 0.6 on a plot 100 high lands at 100 x (1 - 0.6) =
    // 40.
    EXPECT_NEAR(LimboScale::ProjectY(2, 100, LimboScale::AxisTop(2, 1)), 40, 1e-6);
    // A head of 5 lifts the top to 5 x 1.12 and the target line drops.
    EXPECT_NEAR(LimboScale::AxisTop(2, 5), 5.6, 1e-12);
    // ln 2 / ln 5.6 = 0.6931 / 1.7228, about 0.40.
    EXPECT_LT(LimboScale::Normalise(2, LimboScale::AxisTop(2, 5)), 0.6);
    // A low target sits under the floor of 1.3: 1.1^1.6667 = 1.172.
    EXPECT_DOUBLE_EQ(LimboScale::AxisTop(1.1, 1), 1.3);
    EXPECT_DOUBLE_EQ(LimboScale::AxisTop(1, 1), 1.3);
    EXPECT_DOUBLE_EQ(LimboScale::AxisTop(0.5, 1), 1.3);
}

TEST(LimboScale, NormaliseClampsAndValueAtInvertsIt)
{
    // The share is ln value / ln top, held to 0..1. Values at or below 1 have a log of zero or
    // less and stay on the floor, and values above the top stay on the ceiling.
    EXPECT_EQ(LimboScale::Normalise(1, 4), 0);
    EXPECT_EQ(LimboScale::Normalise(0.5, 4), 0);
    EXPECT_EQ(LimboScale::Normalise(10, 4), 1);
    EXPECT_NEAR(LimboScale::Normalise(2, 4), 0.5, 1e-12);
    EXPECT_NEAR(LimboScale::Normalise(1.1, 1.0), std::log(1.1) / std::log(1.3), 1e-12)
        << "below 1.3 uses 1.3";
    EXPECT_NEAR(LimboScale::ValueAt(0.5, 4), 2, 1e-12);
    EXPECT_NEAR(LimboScale::ValueAt(0.5, 1.0), std::sqrt(1.3), 1e-12);
    // A plot without a positive height gives 0. Unguarded, a height of -10 would give -10 x 0.5 =
    // -5.
    EXPECT_EQ(LimboScale::ProjectY(2, 0, 4), 0);
    EXPECT_EQ(LimboScale::ProjectY(2, -10, 4), 0);
}

TEST(LimboScale, TheHeadCrowdsTowardsTheStart)
{
    // exp(0.5^2.4 x ln 100) = exp(0.18946 x 4.60517) = exp(0.87250) = 2.393.
    EXPECT_NEAR(LimboScale::HeadAt(0.5, 100), 2.393, 1e-3);
    EXPECT_DOUBLE_EQ(LimboScale::HeadAt(0, 25), 1);
    EXPECT_NEAR(LimboScale::HeadAt(1, 25), 25, 1e-12);
    EXPECT_NEAR(LimboScale::HeadAt(2, 25), 25, 1e-12) << "progress clamps";
    // The exponential curve is left for finals above 1. Here the head moves in a straight line
    // from 1: 1 + (0.8 - 1) x 0.5 = 0.9.
    EXPECT_DOUBLE_EQ(LimboScale::HeadAt(0.5, 0.8), 0.9) << "a final at most 1 moves linearly";
    EXPECT_DOUBLE_EQ(LimboScale::HeadAt(0.5, 1), 1);
}

// The run length is slow + (celebrate - slow) x ln X / ln 20, with the log share held to 0..1.
TEST(LimboScale, RunLengthsGrowWithTheDraw)
{
    const double slow = 600, celebrate = 2400;
    struct Row
    {
        double X;
        double Ms;
        const char* Why;
    };
    const Row rows[] = {
        {1.00, 600, "a draw of 1 runs SlowMs"},
        {0.5, 600, "below 1 too"},
        {20, 2400, "20 takes CelebrateMs"},
        {100, 2400, "above 20 too"},
        {std::sqrt(20.0), 1500, "the root of 20 runs halfway"},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(LimboScale::RunLengthFor(row.X, slow, celebrate), row.Ms, 1e-6) << row.Why;
    // 4.47: ln 4.47 / ln 20 = 1.49740 / 2.99573 = 0.49985, about halfway.
    EXPECT_NEAR(LimboScale::RunLengthFor(4.47, slow, celebrate), 600 + 1800 * 0.49985, 0.1);
    // Without the fallback to slow, a draw of 50 would run the full way to the shorter 500.
    EXPECT_EQ(LimboScale::RunLengthFor(50, 600, 500), 600) << "celebrate not above slow";
    EXPECT_EQ(LimboScale::RunLengthFor(50, 600, 600), 600);
}

// Level is the same log share that stretches the run, so the root of 20 again sits halfway.
TEST(LimboScale, LevelTunesFromOneToTwenty)
{
    EXPECT_EQ(LimboScale::Level(1), 0);
    EXPECT_EQ(LimboScale::Level(0.2), 0);
    EXPECT_NEAR(LimboScale::Level(std::sqrt(20.0)), 0.5, 1e-12);
    EXPECT_EQ(LimboScale::Level(20), 1);
    EXPECT_EQ(LimboScale::Level(400), 1);
}

} // namespace
} // namespace Casino::Games::Limbo
