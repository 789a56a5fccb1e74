/*
 * Checks the three 50-position rings by recomputing from each position what the tables claim: the
 * mean, the spread, the tier counts and the number of paying positions. A rim maps a position to a
 * tier and the tier to a multiplier, and ink and pips are then looked up per tier. Further tests
 * pin what odd input reads as, from ring and position indexes out of range to malformed tier keys
 * and ring names. The parameterised suites take one row per case and name each case from a field
 * of that row.
 */
#include "Games/SpinWheel/SpinRings.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::SpinWheel {
namespace {

using Platform::Decimal;

// Expected amounts go through the same decimal type as the tables, so they compare exactly with no
// float tolerance.
Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

// What a reviewer can check of each ring without reading the tables.
struct RingFacts
{
    const char* Name;
    int Ring;
    // Positions per tier, lowest tier first, adding up to 50. Tier 0 pays nothing, so Paying is 50
    // less the first count: 50 - 26 = 24 for steady.
    std::vector<int> TierCounts;
    int Paying;
    double Deviation;
    const char* Volatility;
};

class RingTables : public ::testing::TestWithParam<RingFacts>
{
};

// Steady worked through: 14 x 1.50 + 7 x 2.00 + 2 x 3.00 + 7.50 = 48.50, and 48.50 / 50 = 0.97.
// The sum stays in decimals so that the mean is checked exactly, while the spread needs a square
// root and uses doubles.
TEST_P(RingTables, SumToTheSameMeanWithTheirOwnSpread)
{
    const RingFacts& row = GetParam();
    Decimal sum;
    double squares = 0;
    std::vector<int> counts(SpinRings::TiersOf(row.Ring).size(), 0);
    for (int p = 0; p < SpinRings::kPositions; ++p) {
        const Decimal m = SpinRings::MultiplierAt(row.Ring, p);
        sum += m;
        const double delta = std::stod(m.ToString()) - 0.97;
        squares += delta * delta;
        // The rim's entry is used directly as an index, so it must be a tier of the same ring,
        // from 0 up to the number of tiers less one.
        ++counts[static_cast<std::size_t>(SpinRings::RimOf(row.Ring)[static_cast<std::size_t>(p)])];
    }
    EXPECT_EQ(sum, D("48.50")) << "every ring returns 0.97 on average";
    EXPECT_EQ(counts, row.TierCounts);
    EXPECT_EQ(SpinRings::PayingPositions(row.Ring), row.Paying);
    // Divides by all 50 positions, not 49, because the ring is the whole distribution and not a
    // sample of it.
    const double deviation = std::sqrt(squares / SpinRings::kPositions);
    EXPECT_NEAR(deviation, row.Deviation, 0.00005);
    char rounded[16];
    std::snprintf(rounded, sizeof rounded, "%.2f SD", deviation);
    // The label is compared with the measured spread and then with the row's literal, so a table
    // change that moves the spread cannot leave a stale label behind.
    EXPECT_EQ(std::string(rounded), SpinRings::RingVolatility[static_cast<std::size_t>(row.Ring)]);
    EXPECT_EQ(SpinRings::RingVolatility[static_cast<std::size_t>(row.Ring)], row.Volatility);
}

INSTANTIATE_TEST_SUITE_P(Rings, RingTables,
                         ::testing::Values(RingFacts{"calm", 0, {5, 14, 20, 8, 2, 1}, 45, 0.6149, "0.61 SD"},
                                           RingFacts{"steady", 1, {26, 14, 7, 2, 1}, 24, 1.3169, "1.32 SD"},
                                           RingFacts{"wild", 2, {40, 5, 3, 1, 1}, 10, 2.7857, "2.79 SD"}),
                         TestNames::From(&RingFacts::Name));

// Comparing data pointers shows that a bad ring index yields calm's own table and not merely equal
// values. Positions run from 0 to 49, so 50 is the first one off the wheel, and it pays zero on
// each ring.
TEST(SpinRingsLookup, AnIndexOffTheThreeRingsReadsCalmAndAPositionOffTheWheelPaysNothing)
{
    for (int ring : {-1, 0, 3, 7}) {
        EXPECT_EQ(SpinRings::RimOf(ring).data(), SpinRings::CalmRim.data()) << ring;
        EXPECT_EQ(SpinRings::TiersOf(ring).data(), SpinRings::CalmTiers.data()) << ring;
    }
    EXPECT_EQ(SpinRings::RimOf(1).data(), SpinRings::SteadyRim.data());
    EXPECT_EQ(SpinRings::TiersOf(2).data(), SpinRings::WildTiers.data());
    for (int ring = 0; ring < SpinRings::kRingCount; ++ring)
        for (int position : {-1, 50, 1000})
            EXPECT_EQ(SpinRings::MultiplierAt(ring, position), Decimal::Zero) << ring << " at " << position;
    EXPECT_EQ(SpinRings::MultiplierAt(0, 23), D("3.50")) << "calm's one top tier";
    EXPECT_EQ(SpinRings::MultiplierAt(1, 25), D("7.50"));
    EXPECT_EQ(SpinRings::MultiplierAt(2, 30), D("15.00"));
    EXPECT_EQ(SpinRings::MultiplierAt(2, 1), Decimal::Zero);
}

struct TierKeyRow
{
    const char* Why;
    int Ring;
    // No key and an empty key are separate inputs, and both must pay nothing.
    std::optional<std::string> Key;
    const char* Multiplier;
};

class TierKeys : public ::testing::TestWithParam<TierKeyRow>
{
};

// The ring index alone chooses the table and the key gives only the tier. That is why "calm_3"
// read on ring 2 pays wild's 12.00. Anything that is not a whole, in-range tier number after the
// last underscore gives zero and does not throw.
TEST_P(TierKeys, ReadOnlyTheIntegerAfterTheLastUnderscore)
{
    const TierKeyRow& row = GetParam();
    const Decimal m = row.Key ? SpinRings::MultiplierOfTier(row.Ring, std::string_view(*row.Key))
                              : SpinRings::MultiplierOfTier(row.Ring, std::nullopt);
    EXPECT_EQ(m, D(row.Multiplier));
}

INSTANTIATE_TEST_SUITE_P(Keys, TierKeys,
                         ::testing::Values(TierKeyRow{"steady tier 3", 1, "steady_3", "3.00"},
                                           TierKeyRow{"a tier past the ring", 1, "steady_9", "0"},
                                           TierKeyRow{"nothing after the underscore", 1, "steady_", "0"},
                                           TierKeyRow{"no underscore", 1, "steady3", "0"},
                                           TierKeyRow{"the last underscore counts", 1, "steady_x_2", "2.00"},
                                           TierKeyRow{"not a number", 1, "steady_two", "0"},
                                           TierKeyRow{"a number with trailing text", 1, "steady_2a", "0"},
                                           TierKeyRow{"a negative tier", 0, "calm_-1", "0"},
                                           TierKeyRow{"too large for an integer", 0, "calm_99999999999", "0"},
                                           TierKeyRow{"no key", 0, std::nullopt, "0"},
                                           TierKeyRow{"an empty key", 0, "", "0"},
                                           TierKeyRow{"calm's sixth tier", 0, "calm_5", "3.50"},
                                           TierKeyRow{"wild's top tier", 2, "wild_4", "15.00"},
                                           TierKeyRow{"the prefix is not checked", 2, "calm_3", "12.00"}),
                         TestNames::From(&TierKeyRow::Why));

struct InkRow
{
    const char* Multiplier;
    int Ink;
};

// Each level includes its lower bound: 0.99 is still level 1 and 1 is already level 2. Zero and
// below share level 0, and there is no level above 4.
TEST(SpinRingsInk, LevelsRiseAtNothingOneTwoAndFive)
{
    const std::array<InkRow, 10> rows{{{"-1", 0},
                                       {"0", 0},
                                       {"0.01", 1},
                                       {"0.99", 1},
                                       {"1", 2},
                                       {"1.99", 2},
                                       {"2", 3},
                                       {"4.99", 3},
                                       {"5", 4},
                                       {"15", 4}}};
    for (const InkRow& row : rows)
        EXPECT_EQ(SpinRings::InkFor(D(row.Multiplier)), row.Ink) << row.Multiplier;
}

// Both lists are indexed by tier, not by position. In these rows the pips are one less than the
// ink and never below 0, so wild's two top tiers, 12.00 and 15.00, share ink 4 and three pips.
struct InkByTierRow
{
    const char* Name;
    int Ring;
    std::vector<int> Ink;
    std::vector<int> Pips;
};

class InkByTier : public ::testing::TestWithParam<InkByTierRow>
{
};

TEST_P(InkByTier, EachPositionTakesItsTiersInkAndPips)
{
    const InkByTierRow& row = GetParam();
    const std::vector<int> ink = SpinRings::RimInk(row.Ring);
    const std::vector<int> pips = SpinRings::RimPips(row.Ring);
    // Asserted first because the loop reads all 50 entries of both lists.
    ASSERT_EQ(ink.size(), 50U);
    ASSERT_EQ(pips.size(), 50U);
    for (std::size_t p = 0; p < 50; ++p) {
        const auto tier = static_cast<std::size_t>(SpinRings::RimOf(row.Ring)[p]);
        EXPECT_EQ(ink[p], row.Ink[tier]) << "position " << p;
        EXPECT_EQ(pips[p], row.Pips[tier]) << "position " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(Rings, InkByTier,
                         ::testing::Values(InkByTierRow{"calm", 0, {0, 1, 2, 2, 3, 3}, {0, 0, 1, 1, 2, 2}},
                                           InkByTierRow{"steady", 1, {0, 2, 3, 3, 4}, {0, 1, 2, 2, 3}},
                                           InkByTierRow{"wild", 2, {0, 2, 3, 4, 4}, {0, 1, 2, 3, 3}}),
                         TestNames::From(&InkByTierRow::Name));

// Case, a trailing space and a tier suffix each make a key unknown, which gives -1. The ring
// tables read -1 as calm, so a caller has to test for it before looking anything up.
TEST(SpinRingsKeys, RingKeysMatchExactly)
{
    EXPECT_EQ(SpinRings::IndexOfRing("calm"), 0);
    EXPECT_EQ(SpinRings::IndexOfRing("steady"), 1);
    EXPECT_EQ(SpinRings::IndexOfRing("wild"), 2);
    for (const char* other : {"Calm", "WILD", "", "wild ", "calm_1"})
        EXPECT_EQ(SpinRings::IndexOfRing(other), -1) << other;
    EXPECT_EQ(SpinRings::IndexOfRing(std::nullopt), -1);
}

} // namespace
} // namespace Casino::Games::SpinWheel
