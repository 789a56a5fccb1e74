// The chute's and the pool's side maths on boxes worked by hand, with the bad-box and jitter rules.
#include "Games/PoolNumber/PoolLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace Casino::Games::PoolNumber {
namespace {

// The bad inputs: a side worked from either must come back as no side at all, not as a NaN or an
// infinity that reaches the layout.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(PoolLayoutSides, ChuteAndPoolSidesOnWorkedBoxes)
{
    struct Row
    {
        const char* Why;
        float Width, Height, Hm, Vm;
        // Nullopt means the box gives no side; zero is not used for that.
        std::optional<float> Chute, Pool;
    };
    // A side is the tighter of the per-column and the per-row room. For 30 wide with margin 10,
    // 30/3 - 10 = 0 and 30/4 - 10 is negative, so a side of zero or less also counts as none.
    const std::vector<Row> rows{
        // 300/3 - 10 = 90 against 120; 300/4 - 10 = 65 against 120/3 - 4 = 36.
        {"wide box", 300, 120, 10, 4, 90.0F, 36.0F},
        // 360/3 - 0 = 120 against 80; 360/4 = 90 against 80/3.
        {"short box", 360, 80, 0, 0, 80.0F, 80.0F / 3.0F},
        {"margins eat the width", 30, 100, 10, 0, std::nullopt, std::nullopt},
        {"zero width", 0, 100, 0, 0, std::nullopt, std::nullopt},
        {"negative height", 300, -5, 0, 0, std::nullopt, std::nullopt},
        {"not a number", kNaN, 100, 0, 0, std::nullopt, std::nullopt},
        {"infinite", kInf, 100, 0, 0, std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        // The chute takes no vertical margin: three cells across, and the full height for each.
        EXPECT_EQ(PoolLayout::ChuteSide(row.Width, row.Height, row.Hm), row.Chute) << row.Why;
        EXPECT_EQ(PoolLayout::PoolSide(row.Width, row.Height, row.Hm, row.Vm), row.Pool) << row.Why;
    }
}

// The sum is judged, not each part: -8 + 2 = -6 becomes 0, and a NaN on one side spoils the sum
// and becomes 0 too.
TEST(PoolLayoutSides, MarginsBadSumsCountZero)
{
    EXPECT_EQ(PoolLayout::Margins(4, 6), 10.0F);
    EXPECT_EQ(PoolLayout::Margins(-8, 2), 0.0F);
    EXPECT_EQ(PoolLayout::Margins(kNaN, 2), 0.0F);
}

TEST(PoolLayoutSides, ASideMovingLessThanOneUnitIsNotApplied)
{
    // The second argument is the side in force, with -1 standing for none yet, so a first usable
    // side passes.
    EXPECT_TRUE(PoolLayout::Applies(40.0F, -1.0F)) << "nothing applied yet";
    EXPECT_FALSE(PoolLayout::Applies(40.6F, 40.0F));
    EXPECT_FALSE(PoolLayout::Applies(39.2F, 40.0F));
    // The limit is inclusive: a move of exactly 1 applies, while 0.6 and 0.8 do not.
    EXPECT_TRUE(PoolLayout::Applies(41.0F, 40.0F));
    EXPECT_TRUE(PoolLayout::Applies(38.9F, 40.0F));
    // A zero side is refused even with nothing in force, and an infinite one despite its huge
    // move.
    EXPECT_FALSE(PoolLayout::Applies(0.0F, -1.0F));
    EXPECT_FALSE(PoolLayout::Applies(kInf, 40.0F));
}

TEST(PoolLayoutSides, LiftAndGridWidth)
{
    // 30 / 60 = 0.5; a first argument that is zero, negative or NaN gives no lift.
    EXPECT_EQ(PoolLayout::Lift(30, 60), 0.5F);
    EXPECT_EQ(PoolLayout::Lift(0, 60), 0.0F);
    EXPECT_EQ(PoolLayout::Lift(kNaN, 60), 0.0F);
    EXPECT_EQ(PoolLayout::Lift(-4, 60), 0.0F);
    // Four wells and their margins per row.
    EXPECT_EQ(PoolLayout::GridWidth(10, 36), 184.0F);
}

} // namespace
} // namespace Casino::Games::PoolNumber
