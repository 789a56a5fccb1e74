// The hand table: every count recounted over all 7^5 ordered draws by the test's own naming of a
// hand from its value counts, the lookups by exact key, the "1 in" figures, and the repeated-gem
// groups and largest repeat the screen highlights.
#include "Games/Diamonds/DiamondsHands.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace Casino::Games::Diamonds {
namespace {

// A hand named from the sorted multiset of value counts, as a player would call it.
std::string Name(const std::array<int, 5>& draw)
{
    // One counter for each gem value 0 to 6. The draw 2, 2, 5, 2, 5 gives seen[2] = 3 and seen[5]
    // = 2, and so the shape {3, 2}, a full house.
    std::array<int, 7> seen{};
    for (int gem : draw)
        ++seen[static_cast<std::size_t>(gem)];
    std::vector<int> shape;
    for (int n : seen)
        if (n > 0) shape.push_back(n);
    // Sorting through reverse iterators puts the largest count first, so the shape no longer
    // depends on which gem values were drawn.
    std::sort(shape.rbegin(), shape.rend());
    // The shapes below are the seven ways to write 5 as a sum of counts, and no two are equal, so
    // the order of the tests does not matter.
    if (shape == std::vector<int>{5}) return "five_kind";
    if (shape == std::vector<int>{4, 1}) return "four_kind";
    if (shape == std::vector<int>{3, 2}) return "full_house";
    if (shape == std::vector<int>{3, 1, 1}) return "three_kind";
    if (shape == std::vector<int>{2, 2, 1}) return "two_pair";
    if (shape == std::vector<int>{2, 1, 1, 1}) return "one_pair";
    if (shape == std::vector<int>{1, 1, 1, 1, 1}) return "all_distinct";
    // Five gems cannot get here; the count test checks that no draw does.
    return "?";
}

// The table's figures are compared with a full enumeration that uses none of the table's own code.
// Order matters in a draw: a full house has 7 x 6 choices of values and 10 arrangements, 420 in
// all.
TEST(DiamondsHandsTable, EveryCountIsTheNumberOfOrderedDrawsThatMakeTheHand)
{
    std::map<std::string, int> counted;
    int draws = 0;
    std::array<int, 5> draw{};
    for (int a = 0; a < 7; ++a)
        for (int b = 0; b < 7; ++b)
            for (int c = 0; c < 7; ++c)
                for (int d = 0; d < 7; ++d)
                    for (int e = 0; e < 7; ++e) {
                        draw = {a, b, c, d, e};
                        ++counted[Name(draw)];
                        ++draws;
                    }
    ASSERT_EQ(draws, DiamondsHands::kDraws);
    // Looked up with count, which does not insert; the [] further down adds a zero for a key that
    // was never counted, so a misspelt table key fails as 0 against its figure.
    EXPECT_EQ(counted.count("?"), 0U) << "every draw makes one of the seven";
    int sum = 0;
    for (std::size_t i = 0; i < DiamondsHands::All.size(); ++i) {
        const std::string key(DiamondsHands::All[i]);
        EXPECT_EQ(DiamondsHands::Counts[i], counted[key]) << key;
        sum += DiamondsHands::Counts[i];
    }
    EXPECT_EQ(sum, 16807);
    // Labels and initials are matched to the keys by position, so the arrays have to be equally
    // long.
    EXPECT_EQ(DiamondsHands::Labels.size(), DiamondsHands::All.size());
    EXPECT_EQ(DiamondsHands::Initials.size(), DiamondsHands::All.size());
}

struct LookupRow
{
    const char* Why;
    const char* Hand;
    int Index;
    const char* Label;
    const char* Initial;
    int Count;
};

class DiamondsHandLookup : public ::testing::TestWithParam<LookupRow>
{
};

TEST_P(DiamondsHandLookup, ByTheExactKey)
{
    // One row checks all four lookups, since they must agree on whether a key is known. An unknown
    // key gives index -1 and the neutral "HAND", "?" and 0.
    const LookupRow& row = GetParam();
    EXPECT_EQ(DiamondsHands::IndexOf(row.Hand), row.Index);
    EXPECT_EQ(DiamondsHands::LabelOf(row.Hand), row.Label);
    EXPECT_EQ(DiamondsHands::InitialOf(row.Hand), row.Initial);
    EXPECT_EQ(DiamondsHands::CountOf(row.Hand), row.Count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiamondsHandLookup,
    ::testing::Values(LookupRow{"the top hand", "five_kind", 0, "FIVE OF A KIND", "5K", 7},
                      LookupRow{"a middle hand", "full_house", 2, "FULL HOUSE", "FH", 420},
                      LookupRow{"the last row", "all_distinct", 6, "ALL DIFFERENT", "AD", 2520},
                      LookupRow{"another letter case is no key", "Five_Kind", -1, "HAND", "?", 0},
                      LookupRow{"an empty hand", "", -1, "HAND", "?", 0},
                      LookupRow{"a key of another game", "straight", -1, "HAND", "?", 0}),
    TestNames::From(&LookupRow::Why));

TEST(DiamondsHandsTable, OneInIsTheRoundedReciprocal)
{
    // The odds sheet's "1 in" column, highest hand first.
    const std::array<int, 7> shown{2401, 80, 40, 8, 5, 2, 7};
    // Each figure is 16807 over the count, rounded to nearest. All different shows the rounding:
    // 16807 / 2520 = 6.67 gives 7, where cutting would give 6. It is also rarer than one pair,
    // 16807 / 8400 = 2.0, so the column does not fall steadily.
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(DiamondsHands::OneIn(DiamondsHands::Counts[i]), shown[i]) << DiamondsHands::All[i];
    // A count of zero or less has no reciprocal to show and gives 0 instead of a division by zero.
    EXPECT_EQ(DiamondsHands::OneIn(0), 0);
    EXPECT_EQ(DiamondsHands::OneIn(-3), 0);
}

// Cells is the number of cells that exist and may differ from the number of gems. Groups holds
// cell indexes, not gem values.
struct GroupRow
{
    const char* Why;
    std::vector<int32_t> Gems;
    std::size_t Cells;
    std::vector<std::vector<int32_t>> Groups;
    int32_t Most;
};

class DiamondsRepeats : public ::testing::TestWithParam<GroupRow>
{
};

TEST_P(DiamondsRepeats, GroupTheCellsOfRepeatedValuesByTheirFirstCell)
{
    const GroupRow& row = GetParam();
    EXPECT_EQ(DiamondsHands::Groups(row.Gems, row.Cells), row.Groups);
    // MostAlike is not told the number of cells, so it counts the whole draw: three 1s on two
    // cells give the group {0, 1} but a largest repeat of 3.
    EXPECT_EQ(DiamondsHands::MostAlike(row.Gems), row.Most);
}

// Groups come in the order of their first cell, not of their size: 5, 2, 2, 5, 2 lists the pair
// {0, 3} before the three {1, 2, 4}. Values outside 0 to 6 never match each other, so -1, -1, 3,
// 9, 9 has no group and a largest repeat of 1, from the single 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiamondsRepeats,
    ::testing::Values(GroupRow{"a full house two first", {2, 2, 5, 2, 5}, 5, {{0, 1, 3}, {2, 4}}, 3},
                      GroupRow{"a full house five first", {5, 2, 2, 5, 2}, 5, {{0, 3}, {1, 2, 4}}, 3},
                      GroupRow{"all different", {0, 1, 2, 3, 4}, 5, {}, 1},
                      GroupRow{"an unreadable gem is no value", {-1, -1, 3, 9, 9}, 5, {}, 1},
                      GroupRow{"five alike", {6, 6, 6, 6, 6}, 5, {{0, 1, 2, 3, 4}}, 5},
                      GroupRow{"only cells that exist join", {1, 1, 1}, 2, {{0, 1}}, 3},
                      GroupRow{"no gems", {}, 5, {}, 0}),
    TestNames::From(&GroupRow::Why));

} // namespace
} // namespace Casino::Games::Diamonds
