/*
 * Pins the Seven Up Down bet table and the reading of a round's dice. Plain tests compare the
 * keys, groups and limits that SudBoard hands out, and the bar width it derives from a key's
 * winning rolls. Two parameterized suites feed rows of literals through one body each: SudWays
 * sends a key to WaysFor, and SudOutcomeRead sends JSON text through JsonValue::Parse into
 * SudOutcome::FromJson. The rows share no state, so a new case needs just a new row.
 */
#include "Games/SevenUpDown/SudBoard.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::SevenUpDown {
namespace {

TEST(SudBoard, ListsTheTwentyThreeKeysInBoardOrder)
{
    // Keys are gathered in the order All() yields them and compared as a vector, so a swapped pair
    // fails just as a missing key does.
    std::vector<std::string> keys;
    for (const SudBet& bet : SudBoard::All())
        keys.push_back(bet.Key);
    const std::vector<std::string> expected{
        "down",       "seven",    "up",       "total_2",  "total_3",  "total_4",  "total_5", "total_6",
        "total_7",    "total_8",  "total_9",  "total_10", "total_11", "total_12", "odd",     "even",
        "any_double", "double_1", "double_2", "double_3", "double_4", "double_5", "double_6"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(SudBoard::Find("total_7")->Group, SudGroup::Totals);
    EXPECT_EQ(SudBoard::Find("seven")->Group, SudGroup::Main);
    EXPECT_EQ(SudBoard::Find("double_6")->Group, SudGroup::More);
    // Lookup is case sensitive: "down" is on the board, "Down" gives null. Callers that
    // dereference the result, as the lines above do, need a key known to exist.
    EXPECT_EQ(SudBoard::Find("Down"), nullptr);
    EXPECT_EQ(SudBoard::MinStake(), Models::Money::Parse("10"));
    EXPECT_EQ(SudBoard::MaxRoundTotal(), Models::Money::Parse("150000"));
}

struct WaysRow
{
    const char* Key;
    int32_t Ways;
};

class SudWays : public ::testing::TestWithParam<WaysRow>
{
};

TEST_P(SudWays, CountsTheRollsAKeyWinsOn)
{
    // The count is out of the 36 ordered rolls of two dice. A total of 6 has five (1-5, 2-4, 3-3,
    // 4-2, 5-1), while down and up take 15 each and leave 6 for seven.
    EXPECT_EQ(SudBoard::WaysFor(GetParam().Key), GetParam().Ways);
}

// The last rows are keys that must count nothing: totals outside 2 to 12, a prefix with no number,
// trailing text after the number, wrong case and an empty key.
INSTANTIATE_TEST_SUITE_P(Table, SudWays,
                         ::testing::Values(WaysRow{"down", 15}, WaysRow{"seven", 6}, WaysRow{"up", 15},
                                           WaysRow{"odd", 18}, WaysRow{"even", 18}, WaysRow{"any_double", 6},
                                           WaysRow{"double_1", 1}, WaysRow{"double_9", 1},
                                           WaysRow{"total_2", 1}, WaysRow{"total_6", 5},
                                           WaysRow{"total_7", 6}, WaysRow{"total_8", 5},
                                           WaysRow{"total_12", 1}, WaysRow{"total_1", 0},
                                           WaysRow{"total_13", 0}, WaysRow{"total_", 0},
                                           WaysRow{"total_7x", 0}, WaysRow{"Down", 0}, WaysRow{"", 0}),
                         TestNames::From([](const WaysRow& row) { return std::string("key ") + row.Key; }));

TEST(SudBoard, SizesWaysBarsOutOfSixForTotalsAndThirtySixOtherwise)
{
    // The product runs left to right from a double, so 600.0 / 36 keeps its fraction; 6 / 36 on
    // its own would be integer zero.
    EXPECT_NEAR(SudBoard::WaysBarPercent(*SudBoard::Find("seven")), 100.0 * 6 / 36, 1e-9);
    EXPECT_NEAR(SudBoard::WaysBarPercent(*SudBoard::Find("seven")), 16.67, 0.01);
    // A total is measured against 6, the ways of the commonest total, so total_7 fills the bar and
    // total_2 takes a sixth of it.
    EXPECT_DOUBLE_EQ(SudBoard::WaysBarPercent(*SudBoard::Find("total_7")), 100.0);
    EXPECT_NEAR(SudBoard::WaysBarPercent(*SudBoard::Find("total_2")), 100.0 / 6, 1e-9);
    EXPECT_DOUBLE_EQ(SudBoard::WaysBarPercent(*SudBoard::Find("odd")), 50.0);
    // This bet is built by hand with a key that has no ways, so the bar is empty.
    EXPECT_DOUBLE_EQ(SudBoard::WaysBarPercent(SudBet{"nothing", SudGroup::More}), 0.0);
}

struct OutcomeRow
{
    const char* Why;
    const char* Json;
    SudOutcome Expected;
    bool Present;
};

class SudOutcomeRead : public ::testing::TestWithParam<OutcomeRow>
{
};

TEST_P(SudOutcomeRead, ReadsTheServersDice)
{
    const OutcomeRow& row = GetParam();
    const SudOutcome o = SudOutcome::FromJson(Net::JsonValue::Parse(row.Json));
    EXPECT_EQ(o.First, row.Expected.First);
    EXPECT_EQ(o.Second, row.Expected.Second);
    EXPECT_EQ(o.Total, row.Expected.Total);
    EXPECT_EQ(o.IsDouble, row.Expected.IsDouble);
    EXPECT_EQ(o.IsPresent(), row.Present);
}

// The total is taken as sent, not added up: dice 3 and 4 with total 9 stay 9. Presence hangs on
// both dice, so one die, or a total alone, is not a roll even though its numbers are still read. A
// number 1 sets the double flag, but the text "true" does not.
INSTANTIATE_TEST_SUITE_P(
    Table, SudOutcomeRead,
    ::testing::Values(
        OutcomeRow{"a double six", R"({"dice":[6,6],"total":12,"double":true})", {6, 6, 12, true}, true},
        OutcomeRow{"one die only", R"({"dice":[2],"total":2})", {2, 0, 2, false}, false},
        OutcomeRow{"a total that disagrees is kept", R"({"dice":[3,4],"total":9})", {3, 4, 9, false}, true},
        OutcomeRow{"dice beyond two are ignored", R"({"dice":[1,2,3],"total":3})", {1, 2, 3, false}, true},
        OutcomeRow{
            "a numeric double flag", R"({"dice":[5,5],"total":10,"double":1})", {5, 5, 10, true}, true},
        OutcomeRow{"a string double flag is false",
                   R"({"dice":[5,5],"total":10,"double":"true"})",
                   {5, 5, 10, false},
                   true},
        OutcomeRow{"json null", "null", {}, false}, OutcomeRow{"not an object", "[1,2]", {}, false},
        OutcomeRow{"no dice", R"({"total":7})", {0, 0, 7, false}, false}),
    TestNames::From(&OutcomeRow::Why));

} // namespace
} // namespace Casino::Games::SevenUpDown
