// Where a falling ball is: the board's geometry, the fall's timing and the path it follows.
#include "Games/Plinko/PlinkoPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Casino::Games::Plinko {
namespace {

// 8 rows in 180 x 180: columns and rows of 20.
const PlinkoGeometry kEight{180, 180, 8};

// With w = h = 180 and 8 rows, spacing is 180 / (8 + 1) = 20 both ways. A row's pegs are centred
// on w / 2, so column c of row r sits at 90 + (c - r / 2) * 20; row 7, column 0 gives 90 - 70 =
// 20.
TEST(PlinkoGeometry, PegsAndBucketsSitOnTheirGrid)
{
    EXPECT_FLOAT_EQ(kEight.Dx(), 20);
    EXPECT_FLOAT_EQ(kEight.Pitch(), 20);
    EXPECT_FLOAT_EQ(kEight.PegX(0, 0), 90) << "the single top peg in the middle";
    EXPECT_FLOAT_EQ(kEight.PegY(0), 20);
    EXPECT_FLOAT_EQ(kEight.PegX(7, 0), 90 - 3.5f * 20);
    EXPECT_FLOAT_EQ(kEight.PegX(7, 7), 90 + 3.5f * 20);
    EXPECT_FLOAT_EQ(kEight.BucketX(0), 10) << "dx / 2";
    EXPECT_FLOAT_EQ(kEight.BucketX(8), 170) << "w - dx / 2";
    // The square board cannot show which spacing the pitch follows, as both are 20. Here columns
    // are 300 / 9 apart and rows 90 / 9, so a pitch taken from the columns alone would fail.
    const PlinkoGeometry wide{300, 90, 8};
    EXPECT_FLOAT_EQ(wide.Pitch(), 10) << "the smaller of 33.3 and 10";
}

TEST(PlinkoPath, RightsCountOnlyTheFirstMBits)
{
    // The 5 and the -1 check that a bit is tested against zero and not summed: a sum of the first
    // three would be 6, where two steps right are expected.
    const std::vector<int32_t> bits{1, 0, 5, 0, -1};
    EXPECT_EQ(PlinkoPath::RightsIn(bits, 0), 0);
    EXPECT_EQ(PlinkoPath::RightsIn(bits, -3), 0);
    EXPECT_EQ(PlinkoPath::RightsIn(bits, 1), 1);
    EXPECT_EQ(PlinkoPath::RightsIn(bits, 3), 2) << "any non-zero bit is a step right";
    EXPECT_EQ(PlinkoPath::RightsIn(bits, 99), 3) << "limited to the bits there are";
    EXPECT_EQ(PlinkoPath::BucketOf(bits), 3);
    EXPECT_EQ(PlinkoPath::BucketOf({}), 0);
}

TEST(PlinkoPath, SixteenRowsAt120MsFallIn1920MsAndFirstTouchAfterRootOneSeventeenth)
{
    // Time is measured against the whole fall, 16 * 120 = 1920 ms. Progress u is squared to give
    // the height fallen, so contact k comes at u = sqrt(k / 17), the floor being the seventeenth
    // interval.
    const float rowMs = 120;
    EXPECT_FLOAT_EQ(PlinkoPath::Progress(1920, rowMs, 16), 1);
    EXPECT_FLOAT_EQ(PlinkoPath::Progress(960, rowMs, 16), 0.5f);
    EXPECT_NEAR(PlinkoPath::ContactMs(1, rowMs, 16), 1920 * std::sqrt(1.0 / 17), 1e-3);
    EXPECT_NEAR(PlinkoPath::ContactMs(1, rowMs, 16), 465.7, 0.1);
    // Just before and after the first contact the rows passed go from 0 to 1.
    const auto passed = [&](float ms) {
        // Chains the three steps from time to row: progress, then contacts as a fraction, then the
        // whole rows passed. At 465 ms the fraction is about 0.997 and at 466 ms about 1.001,
        // which is why one millisecond changes the row.
        return PlinkoPath::RowIndexAt(PlinkoPath::Contacts(PlinkoPath::Progress(ms, rowMs, 16), 16), 16);
    };
    EXPECT_EQ(passed(465), 0);
    EXPECT_EQ(passed(466), 1);
    EXPECT_EQ(passed(1919), 16);
    EXPECT_EQ(passed(5000), 16) << "never past the last row";
    EXPECT_FLOAT_EQ(PlinkoPath::RowMs(0), 16) << "no per-row time falls at 16 ms a row";
    // Progress takes a zero row time as a finished fall and does not put in the 16 ms that RowMs
    // gives; with 16 ms a row, 10 ms would be only 10 / 256 of the way.
    EXPECT_FLOAT_EQ(PlinkoPath::Progress(10, 0, 16), 1) << "no fall time is at the floor";
}

TEST(PlinkoPath, AtEachContactTheBallIsOnTheStruckPegAndEndsOnItsBucket)
{
    const std::vector<int32_t> bits{1, 1, 0, 1, 0, 0, 1, 1};
    for (int32_t k = 1; k <= 8; ++k) {
        // Inverts the fall: Y = 180 * u * u = 20 * k, which is PegY(k - 1). The column counts the
        // k - 1 bits before this contact, because bit k decides where the ball goes after the peg.
        const float u = std::sqrt(static_cast<float>(k) / 9);
        const PlinkoSample s = PlinkoPath::Sample(kEight, bits, u);
        EXPECT_NEAR(s.X, kEight.PegX(k - 1, PlinkoPath::RightsIn(bits, k - 1)), 1e-3) << "contact " << k;
        EXPECT_NEAR(s.Y, kEight.PegY(k - 1), 1e-3) << "contact " << k;
    }
    const PlinkoSample floor = PlinkoPath::Sample(kEight, bits, 1);
    // Five of the eight bits are non-zero, so the ball ends in bucket 5 at 10 + 5 * 20 = 110.
    EXPECT_FLOAT_EQ(floor.X, kEight.BucketX(5));
    EXPECT_FLOAT_EQ(floor.Y, 180);
    const PlinkoSample start = PlinkoPath::Sample(kEight, bits, 0);
    EXPECT_FLOAT_EQ(start.X, 90);
    EXPECT_FLOAT_EQ(start.Y, 0);
}

TEST(PlinkoPath, AllLeftAndAllRightLandInTheEdgeBuckets)
{
    EXPECT_FLOAT_EQ(PlinkoPath::Sample(kEight, std::vector<int32_t>(8, 0), 1).X, 10);
    EXPECT_FLOAT_EQ(PlinkoPath::Sample(kEight, std::vector<int32_t>(8, 1), 1).X, 170);
}

TEST(PlinkoPath, TheBallBouncesUpJustAfterAContactAndEasesOut)
{
    const std::vector<int32_t> bits(8, 1);
    // A quarter of the way from contact 2 to contact 3: f = 0.25 of a row interval.
    const float a = 2.25f;
    const float u = std::sqrt(a / 9);
    const PlinkoSample s = PlinkoPath::Sample(kEight, bits, u);
    const float lift = std::sin(0.25f / 0.55f * 3.14159265f) * 0.16f * 20;
    EXPECT_NEAR(s.Y, 180 * u * u - lift, 1e-3);
    // Ease-out: e = 1 - (1 - f)^2 = 0.4375 at f = 0.25. X has covered that share of the way from
    // 100 to 110, so it is 104.375.
    const float e = 1 - 0.75f * 0.75f;
    // From the peg struck last (row 1, column R(1) = 1) towards row 2's column R(2) = 2.
    EXPECT_NEAR(s.X, kEight.PegX(1, 1) + e * (kEight.PegX(2, 2) - kEight.PegX(1, 1)), 1e-3);
    // Past the bounce window the ball is on its parabola again.
    const float late = std::sqrt(2.7f / 9);
    EXPECT_NEAR(PlinkoPath::Sample(kEight, bits, late).Y, 180 * late * late, 1e-3);
}

// The argument counts contacts, with the part after the point giving the distance into the
// interval. On 8 rows a landed ball stands at exactly 9, a whole number, so it reads as a fresh
// contact and is fully squashed.
TEST(PlinkoPath, SquashIsFullAtAContactAndGoneAfterItsWindow)
{
    EXPECT_FLOAT_EQ(PlinkoPath::SquashAt(0.1f), 0) << "no contact yet";
    EXPECT_FLOAT_EQ(PlinkoPath::SquashAt(3), 1);
    EXPECT_NEAR(PlinkoPath::SquashAt(3.11f), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(PlinkoPath::SquashAt(3.3f), 0);
    EXPECT_FLOAT_EQ(PlinkoPath::SquashAt(9), 1) << "a landed ball stays squashed";
}

} // namespace
} // namespace Casino::Games::Plinko
