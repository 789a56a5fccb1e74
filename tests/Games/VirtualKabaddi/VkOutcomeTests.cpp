/*
 * Checks how a virtual kabaddi duel is read from JSON and then put into words. One table feeds
 * JSON text through the parser into VkOutcome::FromJson and compares the resulting fields,
 * covering input that counts as no duel as well as partly filled duels. The later tests build a
 * small valid duel through a shared helper and look at what is derived from it: team names,
 * scoreline and verdict. The tests share no mutable state, so they can run in any order.
 */
#include "Games/VirtualKabaddi/VkOutcome.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::VirtualKabaddi {
namespace {

// Rows are filled by position, so field order matters: ScoreA and ScoreB have the same type, and
// swapping them would still compile.
struct ReadRow
{
    const char* Why;
    const char* Json;
    bool Present;
    std::vector<VkRaid> Raids;
    int32_t ScoreA;
    int32_t ScoreB;
    // Empty means no winner was read, which is kept distinct from an empty string.
    std::optional<std::string> Winner;
    std::vector<std::string> Teams;
};

class VkOutcomeRead : public ::testing::TestWithParam<ReadRow>
{
};

// Every field is compared even when Present is false, so a rejected duel must also keep its
// defaults. With empty raids, a sent score of 10 and 7 must still come out as 0 and 0, with no
// winner or teams.
TEST_P(VkOutcomeRead, ReadsTheDuelWholeOrNotAtAll)
{
    const ReadRow& row = GetParam();
    const VkOutcome outcome = VkOutcome::FromJson(Net::JsonValue::Parse(row.Json));
    EXPECT_EQ(outcome.IsPresent, row.Present);
    EXPECT_EQ(outcome.Raids, row.Raids);
    EXPECT_EQ(outcome.ScoreA, row.ScoreA);
    EXPECT_EQ(outcome.ScoreB, row.ScoreB);
    EXPECT_EQ(outcome.Winner, row.Winner);
    EXPECT_EQ(outcome.Teams, row.Teams);
}

// Why also feeds the generated test name, and gtest needs names to be unique within a suite, so
// give each new row its own wording.
INSTANTIATE_TEST_SUITE_P(
    Table, VkOutcomeRead,
    ::testing::Values(
        ReadRow{"a whole duel",
                R"({"raids":[{"by":"a","event":"touch"},{"by":"b","event":"super_tackle"}],
                    "score":{"a":10,"b":7},"winner":"a","teams":["Angaar","Toofan"]})",
                true,
                {{"a", "touch"}, {"b", "super_tackle"}},
                10,
                7,
                "a",
                {"Angaar", "Toofan"}},
        ReadRow{"no raid is no duel, whatever the score and winner say",
                R"({"raids":[],"score":{"a":10,"b":7},"winner":"a","teams":["Angaar","Toofan"]})",
                false,
                {},
                0,
                0,
                std::nullopt,
                {}},
        ReadRow{"raids missing is no duel",
                R"({"score":{"a":10,"b":7},"winner":"b"})",
                false,
                {},
                0,
                0,
                std::nullopt,
                {}},
        ReadRow{"raids not an array is no duel",
                R"({"raids":{"by":"a","event":"touch"},"winner":"a"})",
                false,
                {},
                0,
                0,
                std::nullopt,
                {}},
        ReadRow{"JSON null", "null", false, {}, 0, 0, std::nullopt, {}},
        ReadRow{"an array", R"([{"by":"a","event":"touch"}])", false, {}, 0, 0, std::nullopt, {}},
        ReadRow{"a raid's members missing read as none, its kind kept as sent",
                R"({"raids":[{"event":"touch"},{"by":"b"},{"by":"a","event":"dive"}]})",
                true,
                {{std::nullopt, "touch"}, {"b", std::nullopt}, {"a", "dive"}},
                0,
                0,
                std::nullopt,
                {}},
        ReadRow{"a score read from text, a missing one 0; no winner, no teams",
                R"({"raids":[{"by":"a","event":"bonus"}],"score":{"a":"9"}})",
                true,
                {{"a", "bonus"}},
                9,
                0,
                std::nullopt,
                {}},
        ReadRow{"team names as text, a null one empty",
                R"({"raids":[{"by":"a","event":"touch"}],"teams":[null,"Bagh"]})",
                true,
                {{"a", "touch"}},
                0,
                0,
                std::nullopt,
                {"", "Bagh"}}),
    TestNames::From(&ReadRow::Why));

// The single raid is what makes the duel count as present. The argument is pasted in after a
// comma, so it must hold at least one JSON member, without outer braces.
VkOutcome Duel(const char* teamsAndWinner)
{
    return VkOutcome::FromJson(Net::JsonValue::Parse(
        std::string(R"({"raids":[{"by":"a","event":"touch"}],)") + teamsAndWinner + "}"));
}

// The fallback works per index: an empty name at 0 yields the board's name while the sent name at
// 1 is kept.
TEST(VkOutcomeNames, TheDuelsNamesComeFirstThenTheBoards)
{
    const VkOutcome named = Duel(R"("teams":["", "Bagh"],"score":{"a":4,"b":10})");
    EXPECT_EQ(named.TeamName(0), "Angaar") << "an empty name falls back to the board";
    EXPECT_EQ(named.TeamName(1), "Bagh");
    const VkOutcome unnamed = Duel(R"("score":{"a":4,"b":10})");
    EXPECT_EQ(unnamed.TeamName(0), "Angaar");
    EXPECT_EQ(unnamed.TeamName(1), "Toofan");
    // Only index 0 exists here, so asking for index 1 goes past the end of the list and must still
    // give a name.
    const VkOutcome oneName = Duel(R"("teams":["Sher"])");
    EXPECT_EQ(oneName.TeamName(1), "Toofan") << "a name missing at that index";
}

struct VerdictRow
{
    const char* Why;
    // JSON members handed to Duel, so the text follows that helper's rules.
    const char* Members;
    const char* Scoreline;
    const char* Verdict;
};

class VkOutcomeVerdict : public ::testing::TestWithParam<VerdictRow>
{
};

// The scoreline keeps side a first whoever wins: b winning 11 to 6 still reads 6-11.
TEST_P(VkOutcomeVerdict, NamesTheWinnerUpperCasedWithTheScore)
{
    const VerdictRow& row = GetParam();
    const VkOutcome duel = Duel(row.Members);
    EXPECT_EQ(duel.Scoreline(), row.Scoreline);
    EXPECT_EQ(duel.Verdict(), row.Verdict);
}

// The verdict follows the winner member, not the higher score: 7-10 without a winner still names
// side a. The match is case-sensitive, so "B" is not side b.
INSTANTIATE_TEST_SUITE_P(
    Table, VkOutcomeVerdict,
    ::testing::Values(
        VerdictRow{"side a wins", R"("score":{"a":10,"b":7},"winner":"a")", "10-7", "ANGAAR WIN 10-7"},
        VerdictRow{"side b wins under its own name",
                   R"("score":{"a":6,"b":11},"winner":"b","teams":["Angaar","Bagh Bahadur"])", "6-11",
                   "BAGH BAHADUR WIN 6-11"},
        VerdictRow{"a missing winner names side a", R"("score":{"a":7,"b":10})", "7-10", "ANGAAR WIN 7-10"},
        VerdictRow{"any other winner names side a", R"("score":{"a":7,"b":10},"winner":"B")", "7-10",
                   "ANGAAR WIN 7-10"},
        VerdictRow{"no score reads 0-0", R"("winner":"b")", "0-0", "TOOFAN WIN 0-0"}),
    TestNames::From(&VerdictRow::Why));

} // namespace
} // namespace Casino::Games::VirtualKabaddi
