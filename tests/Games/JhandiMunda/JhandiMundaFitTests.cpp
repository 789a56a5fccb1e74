// The Jhandi Munda table's sizing rules as pure tables: the die side, the ribbon's track and bar
// shares, the half-unit hysteresis, and the compact mat that remembers its loose need.
#include "Games/JhandiMunda/JhandiMundaFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Casino::Games::JhandiMunda {
namespace {

TEST(JhandiMundaFit, TheDieSideIsTheSmallerShareLessBothGuttersFloored)
{
    struct Row
    {
        float W, H;
        int32_t Columns, Rows;
        float Gutter, Side;
    };
    const Row rows[] = {
        {300, 200, 3, 2, 4, 92},  // width decides: 100 - 8
        {300, 120, 3, 2, 4, 52},  // height decides: 60 - 8
        {301, 500, 3, 2, 0, 100}, // 100.33 floored
        {300, 200, 3, 2, 60, 0},  // the gutters eat the room
        {0, 200, 3, 2, 4, 0},     {300, -1, 3, 2, 4, 0}, {300, 200, 0, 2, 4, 0}, {300, 200, 3, 0, 4, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(JhandiMundaFit::DieSideFor(r.W, r.H, r.Columns, r.Rows, r.Gutter), r.Side)
            << r.W << "x" << r.H << " gutter " << r.Gutter;
}

TEST(JhandiMundaFit, TheTrackIsTheBoxLessItsLabelFloored)
{
    struct Row
    {
        float Box, Label, Track;
    };
    const Row rows[] = {{80, 14.5f, 65}, {80, 0, 80}, {14, 14, 0}, {10, 14, 0}, {0, 0, 0}, {80, -1, 0}};
    for (const Row& r : rows)
        EXPECT_EQ(JhandiMundaFit::TrackHeightFor(r.Box, r.Label), r.Track) << r.Box << " " << r.Label;
}

TEST(JhandiMundaFit, BarsAreTheirWaysOverTheLargestRaisedToTheFloor)
{
    const auto shares = JhandiMundaFit::BarShares(JmBoard::Ways);
    const float expected[] = {15625.0f / 18750, 1.0f, 0.5f, 2500.0f / 18750, 0.06f, 0.06f, 0.06f};
    for (std::size_t k = 0; k < shares.size(); ++k)
        EXPECT_NEAR(shares[k], expected[k], 1e-6) << k;
    EXPECT_EQ(shares[4], shares[6]) << "the rare counts share the floor";
}

TEST(JhandiMundaFit, ATableOfWaysThatMissesRollsIsNamedInTheLog)
{
    EXPECT_EQ(JhandiMundaFit::DistributionError(JmBoard::Ways), "");
    auto changed = JmBoard::Ways;
    changed[6] = 2;
    EXPECT_EQ(JhandiMundaFit::DistributionError(changed),
              "JhandiMunda: the distribution sums to 46657, not 6^6 = 46656");
    // Drawn all the same: the shares still follow the changed table.
    EXPECT_FLOAT_EQ(JhandiMundaFit::BarShares(changed)[1], 1.0f);
}

TEST(JhandiMundaFit, ASizeIsWrittenOnlyBeyondHalfAUnit)
{
    EXPECT_FALSE(JhandiMundaFit::Differs(40, 40.5f));
    EXPECT_FALSE(JhandiMundaFit::Differs(40, 39.5f));
    EXPECT_TRUE(JhandiMundaFit::Differs(40, 40.51f));
    EXPECT_TRUE(JhandiMundaFit::Differs(std::numeric_limits<float>::quiet_NaN(), 40));
}

TEST(JhandiMundaFit, TheCompactMatStaysTightUntilTheStageGrowsToTheLooseNeed)
{
    JhandiMundaFit::Compact compact;
    // Loose at 600 against a need of 640: tight.
    EXPECT_EQ(compact.Decide(false, 600, 640), true);
    // Now tight, the shrunk elements measure a need of 520; the loose need still decides.
    EXPECT_EQ(compact.Decide(true, 600, 520), true);
    EXPECT_EQ(compact.StoredNeed(), 640);
    EXPECT_EQ(compact.Decide(true, 639.9f, 520), true) << "between the tight and the loose need";
    EXPECT_EQ(compact.Decide(true, 640, 520), false) << "grown to the loose need";
    EXPECT_EQ(compact.Decide(false, 700, 640), false);
}

TEST(JhandiMundaFit, TheCompactMatLeavesTheClassWithoutAStageOrANeed)
{
    JhandiMundaFit::Compact compact;
    EXPECT_EQ(compact.Decide(false, 0, 640), std::nullopt);
    EXPECT_EQ(compact.Decide(false, std::numeric_limits<float>::infinity(), 640), std::nullopt);
    EXPECT_EQ(compact.Decide(false, 600, 0), std::nullopt);
}

} // namespace
} // namespace Casino::Games::JhandiMunda
