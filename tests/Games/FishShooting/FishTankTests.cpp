#include "Games/FishShooting/FishTankPlacement.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Casino::Games::FishShooting {
namespace {

using P = FishTankPlacement;

TEST(FishTankPlacement, MovesATargetAlongItsPathByTheSharedClock)
{
    struct Row
    {
        int64_t Now;
        int32_t Heading;
        double Left;
    };
    // A small tile (room 90 %): 0 at spawn, half way at 15 000, held at the right limit after.
    const Row rows[] = {
        {10000, 1, 0.0},   {15000, 1, 50.0},  {20000, 1, 90.0}, {26000, 1, 90.0},  {9000, 1, 0.0},
        {10000, -1, 90.0}, {15000, -1, 50.0}, {20000, -1, 0.0}, {17500, -1, 25.0},
    };
    for (const Row& row : rows) {
        const double progress = P::Progress(row.Now, 10000, 20000, row.Heading);
        EXPECT_DOUBLE_EQ(P::LeftPercent(progress, P::Ceiling(400, 40)), row.Left)
            << row.Now << " heading " << row.Heading;
    }
    // A path of no length counts as 1 ms: done at once, no division by zero.
    EXPECT_DOUBLE_EQ(P::Progress(5000, 5000, 5000, 1), 0.0);
    EXPECT_DOUBLE_EQ(P::Progress(5001, 5000, 4000, 1), 1.0);
}

TEST(FishTankPlacement, KeepsEveryTileInsideTheTank)
{
    // A tile half as wide as the tank never goes further right than 50 %.
    EXPECT_DOUBLE_EQ(P::Ceiling(400, 200), 50.0);
    EXPECT_DOUBLE_EQ(P::LeftPercent(1.0, P::Ceiling(400, 200)), 50.0);
    EXPECT_DOUBLE_EQ(P::Ceiling(0, 50), 100.0);
    EXPECT_DOUBLE_EQ(P::Ceiling(400, 0), 100.0);
    EXPECT_DOUBLE_EQ(P::Ceiling(100, 300), 0.0);

    // Lanes 0-5 sit on 1/12 ... 11/12; lane 7 on lane 1's row; a negative lane at the top.
    const std::pair<int32_t, double> lanes[] = {{0, 100.0 / 12}, {1, 300.0 / 12}, {2, 500.0 / 12},
                                                {3, 700.0 / 12}, {4, 900.0 / 12}, {5, 1100.0 / 12},
                                                {7, 300.0 / 12}, {-1, 0.0}};
    for (const auto& [lane, top] : lanes)
        EXPECT_NEAR(P::TopPercent(lane, 100.0), top, 1e-9) << lane;
    // A tall tile is held above the bottom.
    EXPECT_DOUBLE_EQ(P::TopPercent(5, 80.0), 80.0);
}

TEST(FishTankPlacement, RunsTheServerClockOnTheDeviceClock)
{
    EXPECT_EQ(P::SharedNowMs(0, 3.0, 10.0), 0);
    EXPECT_EQ(P::SharedNowMs(1'000'000, 3.0, 3.0), 1'000'000);
    EXPECT_EQ(P::SharedNowMs(1'000'000, 3.0, 4.2505), 1'001'250);
}

TEST(FishTankPlacement, SizesTilesByTheirMultiple)
{
    const std::pair<int32_t, float> rows[] = {{2, 0.15f},  {4, 0.15f},  {5, 0.19f},   {19, 0.19f},
                                              {20, 0.25f}, {99, 0.25f}, {100, 0.34f}, {0, 0.15f}};
    for (const auto& [multiple, share] : rows)
        EXPECT_FLOAT_EQ(P::TileShare(multiple), share) << multiple;
}

TEST(FishTankPlacement, DriftsTheAmbientFishAcrossAndWithinTheFreeHeight)
{
    // Phase 0.5 after no time: the middle of its crossing; facing left the same point mirrored.
    EXPECT_DOUBLE_EQ(P::DriftLeftPercent(0.5, 30, false, 0), 44.0);
    EXPECT_DOUBLE_EQ(P::DriftLeftPercent(0.25, 30, true, 0), 74.0);
    // A whole crossing later it is where it started.
    EXPECT_NEAR(P::DriftLeftPercent(0.1, 30, false, 30), P::DriftLeftPercent(0.1, 30, false, 0), 1e-9);
    EXPECT_DOUBLE_EQ(P::DriftLeftPercent(0.0, 30, false, 0), -16.0);
    // Centred on its lane, held inside the free height, below the session bar.
    EXPECT_DOUBLE_EQ(P::DriftTopPx(40, 600, 400, 0.5, 0.25), 40 + 300 - 50);
    EXPECT_DOUBLE_EQ(P::DriftTopPx(40, 600, 400, 0.02, 0.25), 40);
    EXPECT_DOUBLE_EQ(P::DriftTopPx(40, 600, 400, 0.99, 0.25), 40 + 500);
}

TEST(FishTankPlacement, OrdersThePaytableByMultipleHighestFirst)
{
    const std::map<std::string, int32_t, std::less<>> seen = {{"clownfish", 2}, {"shark", 30}, {"turtle", 8}};
    const auto rows = P::SheetOrder(seen);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].first, "shark");
    EXPECT_EQ(rows[1].first, "turtle");
    EXPECT_EQ(rows[2].first, "clownfish");
    EXPECT_TRUE(P::SheetOrder({}).empty());
}

} // namespace
} // namespace Casino::Games::FishShooting
