// Pool Number's stake rule, the drum's flicker and the stayed picks, worked by hand.
#include "Games/PoolNumber/PoolNumberRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::PoolNumber {
namespace {

using Platform::Decimal;

// Parsing from text keeps figures such as 12.775 exact; a float literal could already lie to one
// side of the cent.
Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

TEST(PoolStakeRule, FloorKnownBalanceCeilingAndCents)
{
    struct Row
    {
        const char* Why;
        const char* Value;
        // Nullopt is a balance not known, while "0" is one that was read; neither sets a ceiling.
        std::optional<const char*> Balance;
        const char* Stake;
    };
    // The floor is 10, and a balance caps only from 10 upwards. Cents are cut last: 99999 is
    // capped to 123.459 and then becomes 123.45. 9.999 is raised to 10, not cut to 9.99.
    const std::vector<Row> rows{
        {"15 halved is below the floor", "7.5", std::nullopt, "10"},
        {"25.55 halved is cut, not rounded", "12.775", std::nullopt, "12.77"},
        {"max with a balance of 250", "250", "250", "250"},
        {"200 plus 100 over a balance of 250", "300", "250", "250"},
        {"a balance below the floor caps nothing", "100", "5", "100"},
        {"a balance of exactly the floor caps", "40", "10", "10"},
        {"an unknown balance has no ceiling", "5000", std::nullopt, "5000"},
        {"a zero balance read caps nothing", "5000", "0", "5000"},
        {"cut after the cap", "99999", "123.459", "123.45"},
        {"just under the floor", "9.999", "1000", "10"},
    };
    for (const Row& row : rows) {
        const std::optional<Decimal> balance =
            row.Balance ? std::optional<Decimal>(D(*row.Balance)) : std::nullopt;
        EXPECT_EQ(PoolNumberRules::ClampStake(D(row.Value), balance), D(row.Stake)) << row.Why;
    }
}

// Each of the three cells shows a face three on from its neighbour, so they never match. For
// counter 8 the last is (8 + 6) mod 12 + 1 = 3; counter 12 starts the cycle again.
TEST(PoolTumble, FacesRunThreeApartThroughOneToTwelve)
{
    struct Row
    {
        int64_t Counter;
        std::vector<int32_t> Faces;
    };
    // ((counter + 3k) mod 12) + 1 for k = 0, 1, 2.
    const std::vector<Row> rows{
        {0, {1, 4, 7}}, {1, {2, 5, 8}}, {8, {9, 12, 3}}, {11, {12, 3, 6}}, {12, {1, 4, 7}}, {25, {2, 5, 8}},
    };
    for (const Row& row : rows) {
        std::vector<int32_t> faces;
        for (int32_t k = 0; k < 3; ++k)
            faces.push_back(PoolNumberRules::TumbleFace(row.Counter, k));
        EXPECT_EQ(faces, row.Faces) << row.Counter;
    }
}

// Keeps the order of the picks, not of the draw and not sorted: 9, 2 stays 9, 2. All picks drawn,
// or no picks, gives an empty list, and an empty draw leaves every pick.
TEST(PoolStayed, PicksTheDrawLeftInThePoolInTheirOrder)
{
    using Balls = std::vector<int32_t>;
    EXPECT_EQ(PoolNumberRules::Stayed(Balls{2, 5, 9}, Balls{5, 10, 12}), (Balls{2, 9}));
    EXPECT_EQ(PoolNumberRules::Stayed(Balls{9, 2}, Balls{1, 3, 4}), (Balls{9, 2}));
    EXPECT_EQ(PoolNumberRules::Stayed(Balls{7}, Balls{3, 7, 11}), Balls{});
    EXPECT_EQ(PoolNumberRules::Stayed(Balls{}, Balls{3, 7, 11}), Balls{});
    EXPECT_EQ(PoolNumberRules::Stayed(Balls{4}, Balls{}), (Balls{4}));
}

} // namespace
} // namespace Casino::Games::PoolNumber
