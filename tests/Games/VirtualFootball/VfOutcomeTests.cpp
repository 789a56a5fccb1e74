/*
 * Checks how a football match result is read from JSON and how it is put into words. Both tables
 * take the same path: a row's JSON text is parsed, handed to VfOutcome::FromJson, and the
 * resulting value is compared with the row. The first table settles when a match counts as present
 * and what becomes of its goals; the second starts from present matches and checks the score, the
 * verdict and the team names. Each row's Why text is passed to TestNames::From to name its case.
 */
#include "Games/VirtualFootball/VfOutcome.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::VirtualFootball {
namespace {

struct ReadRow
{
    const char* Why;
    const char* Json;
    // When this is false the test returns early, so the row's Home, Away and Goals are fillers
    // that nothing compares.
    bool Present;
    int32_t Home;
    int32_t Away;
    // Expected in the order sent: minutes 12, 70, 44 stay that way. An empty timeline entry still
    // counts as a goal, with no team and minute 0.
    std::vector<VfGoal> Goals;
};

class VfOutcomeRead : public ::testing::TestWithParam<ReadRow>
{
};

TEST_P(VfOutcomeRead, ReadsAMatchOnlyWithBothScores)
{
    const ReadRow& row = GetParam();
    const VfOutcome match = VfOutcome::FromJson(Net::JsonValue::Parse(row.Json));
    EXPECT_EQ(match.IsPresent, row.Present);
    if (!row.Present) {
        // The absent match keeps nothing of what was sent.
        EXPECT_TRUE(match.Goals.empty());
        EXPECT_TRUE(match.Teams.empty());
        return;
    }
    EXPECT_EQ(match.Home, row.Home);
    EXPECT_EQ(match.Away, row.Away);
    EXPECT_EQ(match.Goals, row.Goals);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VfOutcomeRead,
    ::testing::Values(
        ReadRow{"a goalless draw is a match", R"({"home":0,"away":0,"timeline":[]})", true, 0, 0, {}},
        ReadRow{"goals in timeline order, not sorted",
                R"({"home":2,"away":1,"timeline":[{"team":"home","minute":12},{"team":"away","minute":70},
                   {"team":"home","minute":44}]})",
                true,
                2,
                1,
                {{"home", 12}, {"away", 70}, {"home", 44}}},
        ReadRow{"a goal without team or minute",
                R"({"home":1,"away":0,"timeline":[{}]})",
                true,
                1,
                0,
                {{std::nullopt, 0}}},
        ReadRow{"no timeline at all", R"({"home":3,"away":1})", true, 3, 1, {}},
        ReadRow{
            "a missing away score", R"({"home":1,"timeline":[{"team":"home","minute":3}]})", false, 0, 0, {}},
        ReadRow{"a missing home score", R"({"away":1})", false, 0, 0, {}},
        ReadRow{"a negative score", R"({"home":-1,"away":0})", false, 0, 0, {}},
        ReadRow{"a score that is not a number", R"({"home":"two","away":0})", false, 0, 0, {}},
        ReadRow{"JSON null", "null", false, 0, 0, {}}, ReadRow{"an array", "[2,1]", false, 0, 0, {}}),
    TestNames::From(&ReadRow::Why));

// Without any JSON the value must already read as absent, the same state that a rejected document
// gives.
TEST(VfOutcomeRead, TheDefaultIsTheAbsentMatch)
{
    EXPECT_FALSE(VfOutcome{}.IsPresent);
}

struct WordRow
{
    const char* Why;
    const char* Json;
    const char* Scoreline;
    const char* Verdict;
    // TeamName(0) keeps the case that was sent, while the verdict puts the winner in capitals:
    // "South Star" becomes "SOUTH STAR WIN 0-3".
    const char* Home;
    const char* Away;
};

class VfOutcomeWords : public ::testing::TestWithParam<WordRow>
{
};

TEST_P(VfOutcomeWords, NamesTheWinnerAndTheScore)
{
    const WordRow& row = GetParam();
    const VfOutcome match = VfOutcome::FromJson(Net::JsonValue::Parse(row.Json));
    // Stops the row here, so an outcome that failed to read is not reported as four wrong texts as
    // well.
    ASSERT_TRUE(match.IsPresent);
    EXPECT_EQ(match.Scoreline(), row.Scoreline);
    // The home score comes first whoever wins, so an away win reads 0-3 and not 3-0.
    EXPECT_EQ(match.Verdict(), row.Verdict);
    EXPECT_EQ(match.TeamName(0), row.Home);
    // Each name falls back by itself: with "North" and an empty string sent, index 0 stays North
    // and index 1 becomes Jazba FC.
    EXPECT_EQ(match.TeamName(1), row.Away);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VfOutcomeWords,
    ::testing::Values(WordRow{"a home win", R"({"home":2,"away":1,"teams":["Shaan FC","Jazba FC"]})", "2-1",
                              "SHAAN FC WIN 2-1", "Shaan FC", "Jazba FC"},
                      WordRow{"an away win by the sent names",
                              R"({"home":0,"away":3,"teams":["North","South Star"]})", "0-3",
                              "SOUTH STAR WIN 0-3", "North", "South Star"},
                      WordRow{"a draw names no side", R"({"home":1,"away":1,"teams":["North","South"]})",
                              "1-1", "DRAW 1-1", "North", "South"},
                      WordRow{"no names: the board's", R"({"home":4,"away":0})", "4-0", "SHAAN FC WIN 4-0",
                              "Shaan FC", "Jazba FC"},
                      WordRow{"an empty name falls back alone", R"({"home":0,"away":1,"teams":["North",""]})",
                              "0-1", "JAZBA FC WIN 0-1", "North", "Jazba FC"},
                      WordRow{"one name sent: the other is the board's",
                              R"({"home":0,"away":0,"teams":["North"]})", "0-0", "DRAW 0-0", "North",
                              "Jazba FC"}),
    TestNames::From(&WordRow::Why));

} // namespace
} // namespace Casino::Games::VirtualFootball
