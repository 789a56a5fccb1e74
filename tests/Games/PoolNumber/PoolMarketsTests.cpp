// The market table against the draw itself: every row's ways recounted over all 220 unordered
// draws by this file's own reading of the row's rule, the lookups and the volatility bands.
#include "Games/PoolNumber/PoolMarkets.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::PoolNumber {
namespace {

using Draw = std::array<int, 3>;
using Picks = std::vector<int>;

// Each inner loop starts one above the outer ball, so a draw appears once, in ascending order and
// without repeats: 12 * 11 * 10 / 6 = 220.
std::vector<Draw> EveryDraw()
{
    std::vector<Draw> draws;
    for (int a = 1; a <= 12; ++a)
        for (int b = a + 1; b <= 12; ++b)
            for (int c = b + 1; c <= 12; ++c)
                draws.push_back({a, b, c});
    return draws;
}

// Compares each pick with each ball, so order does not matter on either side. The picks must be
// distinct: a number held twice would count twice when drawn.
int Hits(const Draw& draw, const Picks& picks)
{
    int hits = 0;
    for (const int pick : picks)
        for (const int ball : draw)
            if (ball == pick) ++hits;
    return hits;
}

// The balls are positive, so each remainder is 0 or 1 and the total runs from 0 to 3.
int Odd(const Draw& draw)
{
    return (draw[0] % 2) + (draw[1] % 2) + (draw[2] % 2);
}

// Runs from 1 + 2 + 3 = 6 to 10 + 11 + 12 = 33.
int Sum(const Draw& draw)
{
    return draw[0] + draw[1] + draw[2];
}

// Each market's rule as the row's own sentence says it, over a draw and the player's picks.
using Rule = std::function<bool(const Draw&, const Picks&)>;
// Returns the same map on each call. The caller compares an iterator from one call with end() from
// another, which only holds for a single container, so this must not return by value.
const std::map<std::string, Rule>& Rules()
{
    // Rules without numbers ignore the picks. any_three and any_two win on one hit or more, so
    // any_three has 220 less the 84 draws that avoid three numbers, 136. single, exactly_two and
    // pair need the exact count.
    static const std::map<std::string, Rule> rules{
        {"any_three", [](const Draw& d, const Picks& p) { return Hits(d, p) >= 1; }},
        {"majority_odd", [](const Draw& d, const Picks&) { return Odd(d) >= 2; }},
        {"high_sum", [](const Draw& d, const Picks&) { return Sum(d) >= 20; }},
        {"low_sum", [](const Draw& d, const Picks&) { return Sum(d) <= 19; }},
        {"any_two", [](const Draw& d, const Picks& p) { return Hits(d, p) >= 1; }},
        {"single", [](const Draw& d, const Picks& p) { return Hits(d, p) == 1; }},
        {"same_parity", [](const Draw& d, const Picks&) { return Odd(d) == 0 || Odd(d) == 3; }},
        {"exactly_two", [](const Draw& d, const Picks& p) { return Hits(d, p) == 2; }},
        {"very_high_sum", [](const Draw& d, const Picks&) { return Sum(d) >= 27; }},
        {"very_low_sum", [](const Draw& d, const Picks&) { return Sum(d) <= 12; }},
        {"all_odd", [](const Draw& d, const Picks&) { return Odd(d) == 3; }},
        {"all_even", [](const Draw& d, const Picks&) { return Odd(d) == 0; }},
        {"pair", [](const Draw& d, const Picks& p) { return Hits(d, p) == 2; }},
        {"straight", [](const Draw& d, const Picks& p) { return Hits(d, p) == 3; }},
    };
    return rules;
}

TEST(PoolMarketWays, EveryRowWinsExactlyItsWaysOfTheTwoHundredAndTwentyDraws)
{
    const std::vector<Draw> draws = EveryDraw();
    // Stops here on a wrong draw list, since every count below would be off for a reason that has
    // nothing to do with the table.
    ASSERT_EQ(draws.size(), static_cast<std::size_t>(PoolMarkets::kDraws));
    // Two pick sets per count: the ways do not depend on which numbers the player holds.
    const std::map<int, std::vector<Picks>> pickSets{
        {0, {{}}},
        {1, {{7}, {12}}},
        {2, {{1, 2}, {5, 11}}},
        {3, {{2, 5, 9}, {10, 11, 12}}},
    };
    // The loop only looks from the table into the rules; equal sizes also catch a rule that has no
    // row.
    ASSERT_EQ(PoolMarkets::All.size(), Rules().size());
    for (const PoolMarketInfo& row : PoolMarkets::All) {
        const auto rule = Rules().find(std::string(row.Key));
        ASSERT_NE(rule, Rules().end()) << row.Key;
        // A market without numbers runs once with an empty pick set. at() throws if a row asks for
        // a count that has no sets here.
        for (const Picks& picks : pickSets.at(row.Numbers)) {
            // Starts again for each pick set, so both sets must reach the row's figure by
            // themselves. For pair, the two picks leave 10 choices for the third ball, giving 10
            // ways.
            int ways = 0;
            for (const Draw& draw : draws)
                if (rule->second(draw, picks)) ++ways;
            EXPECT_EQ(row.Ways, ways) << row.Key << " with " << picks.size() << " picks";
        }
    }
}

// Equal neighbours are allowed: majority_odd, high_sum and low_sum all have 110 ways.
TEST(PoolMarketWays, RowsRunByFallingWaysAndSumsSplitTheDrawsInHalf)
{
    for (std::size_t i = 1; i < PoolMarkets::All.size(); ++i)
        EXPECT_GE(PoolMarkets::All[i - 1].Ways, PoolMarkets::All[i].Ways) << PoolMarkets::All[i].Key;
    const PoolMarketInfo& high = PoolMarkets::Find("high_sum");
    const PoolMarketInfo& low = PoolMarkets::Find("low_sum");
    // Swapping each ball b for 13 - b turns a sum s into 39 - s, so sums of 20 and over match
    // those of 19 and under one for one: 110 + 110 = 220.
    EXPECT_EQ(high.Ways + low.Ways, PoolMarkets::kDraws) << "every draw is high or low, never both";
}

// A key must match to the letter: another case or a trailing space is unknown. IndexOf then gives
// -1, while Find still hands back a row, the first one, so a caller that must tell unknown keys
// apart needs IndexOf.
TEST(PoolMarketLookup, IndexOfIsOrdinalAndFindFallsBackToTheFirstRow)
{
    struct Row
    {
        std::optional<std::string> Key;
        int32_t Index;
        const char* Found;
    };
    const std::vector<Row> rows{
        {"any_three", 0, "any_three"},   {"majority_odd", 1, "majority_odd"},
        {"single", 5, "single"},         {"straight", 13, "straight"},
        {"Straight", -1, "any_three"},   {"straight ", -1, "any_three"},
        {"unknown", -1, "any_three"},    {"", -1, "any_three"},
        {std::nullopt, -1, "any_three"},
    };
    for (const Row& row : rows) {
        // A missing key is tried on Find alone; IndexOf is given only real text.
        if (row.Key) {
            EXPECT_EQ(PoolMarkets::IndexOf(*row.Key), row.Index) << *row.Key;
        }
        // The view points into the row's own string, which outlives the call because the loop
        // holds the row by reference. Both branches need the optional type spelled out, as nullopt
        // has no type in common with a string view.
        const std::optional<std::string_view> key =
            row.Key ? std::optional<std::string_view>(*row.Key) : std::nullopt;
        EXPECT_EQ(PoolMarkets::Find(key).Key, row.Found) << row.Key.value_or("(none)");
    }
}

// The count decides how many wells the player must pick, and it covers all fourteen markets: three
// take 3, any_two and pair take 2, single takes 1 and eight take none.
TEST(PoolMarketLookup, NumbersTakenByEachMarket)
{
    // The board's three groups: three numbers, one or two, none.
    const std::map<std::string, int32_t> taken{
        {"any_three", 3},     {"exactly_two", 3},  {"straight", 3}, {"any_two", 2},  {"single", 1},
        {"pair", 2},          {"majority_odd", 0}, {"high_sum", 0}, {"low_sum", 0},  {"same_parity", 0},
        {"very_high_sum", 0}, {"very_low_sum", 0}, {"all_odd", 0},  {"all_even", 0},
    };
    for (const auto& [key, numbers] : taken)
        EXPECT_EQ(PoolMarkets::Find(key).Numbers, numbers) << key;
}

TEST(PoolVolatilityBands, BoundariesAndTheTableRows)
{
    // Ways below 20 are Rare, 20 to 99 Even, and 100 or more Wide; each edge is tried from both
    // sides.
    EXPECT_EQ(PoolVolatilityScale::Of(19), PoolVolatility::Rare);
    EXPECT_EQ(PoolVolatilityScale::Of(20), PoolVolatility::Even);
    EXPECT_EQ(PoolVolatilityScale::Of(99), PoolVolatility::Even);
    EXPECT_EQ(PoolVolatilityScale::Of(100), PoolVolatility::Wide);
    EXPECT_EQ(PoolVolatilityScale::Of(0), PoolVolatility::Rare);

    // Two groups sit right on an edge: all_odd and all_even have 20 ways, the lowest Even, and
    // any_two has 100, the lowest Wide. A shift of one in either limit would move them.
    const std::map<std::string, PoolVolatility> bands{
        {"any_three", PoolVolatility::Wide},     {"majority_odd", PoolVolatility::Wide},
        {"high_sum", PoolVolatility::Wide},      {"low_sum", PoolVolatility::Wide},
        {"any_two", PoolVolatility::Wide},       {"single", PoolVolatility::Even},
        {"same_parity", PoolVolatility::Even},   {"exactly_two", PoolVolatility::Even},
        {"very_high_sum", PoolVolatility::Even}, {"very_low_sum", PoolVolatility::Even},
        {"all_odd", PoolVolatility::Even},       {"all_even", PoolVolatility::Even},
        {"pair", PoolVolatility::Rare},          {"straight", PoolVolatility::Rare},
    };
    for (const auto& [key, band] : bands)
        EXPECT_EQ(PoolVolatilityScale::Of(PoolMarkets::Find(key).Ways), band) << key;

    EXPECT_EQ(PoolVolatilityScale::Label(PoolVolatility::Wide), "WIDE CHANCE, SMALL PAY");
    EXPECT_EQ(PoolVolatilityScale::Label(PoolVolatility::Even), "MIDDLE OF THE BOARD");
    EXPECT_EQ(PoolVolatilityScale::Label(PoolVolatility::Rare), "RARE, BIG PAY");
    // A value outside the three bands still gets a text, the middle one.
    EXPECT_EQ(PoolVolatilityScale::Label(static_cast<PoolVolatility>(7)), "MIDDLE OF THE BOARD");
}

} // namespace
} // namespace Casino::Games::PoolNumber
