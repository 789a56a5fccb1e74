// The screen's own words: grouped counts, the shape line, odds counts, the settled hand's
// frequency, the match tag, the net line and the failure table.
#include "Games/Diamonds/DiamondsTexts.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Games::Diamonds {
namespace {

// Checks the wording functions directly, with no screen or clock: plain values go in and the whole
// line is compared, so even a changed space or separator fails. Single lines have their own tests,
// while hand frequencies and failure texts run from tables, one case per row. Input that has
// nothing to say is expected to give an empty string, which the screen can show as no line at all.
TEST(DiamondsTextsLines, GroupCountsInThousands)
{
    EXPECT_EQ(DiamondsTexts::Grouped(0), "0");
    EXPECT_EQ(DiamondsTexts::Grouped(999), "999");
    EXPECT_EQ(DiamondsTexts::Grouped(2100), "2,100");
    EXPECT_EQ(DiamondsTexts::Grouped(16807), "16,807");
    EXPECT_EQ(DiamondsTexts::Grouped(1234567), "1,234,567");
    EXPECT_EQ(DiamondsTexts::Grouped(-2401), "-2,401");
}

// Five gems of seven cuts give 7 x 7 x 7 x 7 x 7 = 16,807 equally counted draws. Seven of them are
// five alike, one per cut, and 10 x 7 x 6 x 5 x 4 = 8,400 hold exactly one pair.
TEST(DiamondsTextsLines, NameTheShapeAndTheOddsRows)
{
    EXPECT_EQ(DiamondsTexts::ShapeLine(), "5 GEMS  ·  7 CUTS");
    EXPECT_EQ(DiamondsTexts::OddsCount(7), "7 in 16,807");
    EXPECT_EQ(DiamondsTexts::OddsCount(8400), "8,400 in 16,807");
}

// One hand key and the line it must give; an empty line means the key is not recognised.
struct FrequencyRow
{
    const char* Hand;
    const char* Line;
};

class DiamondsFrequency : public ::testing::TestWithParam<FrequencyRow>
{
};

// Keys match by exact case, so the upper-case row reads as unknown. Halves do not round up cleanly
// by eye: for three of a kind 17,857 / 2,100 is about 8.5, and the whole division keeps 8.
TEST_P(DiamondsFrequency, ReadsTheCountAndItsRoundedOneIn)
{
    EXPECT_EQ(DiamondsTexts::Frequency(GetParam().Hand), GetParam().Line);
}

// (16,807 + count div 2) div count: 420 -> 40, 2,100 -> 8, 7 -> 2,401, 8,400 -> 2.
INSTANTIATE_TEST_SUITE_P(Cases, DiamondsFrequency,
                         ::testing::Values(FrequencyRow{"full_house", "420 IN 16,807  ·  1 IN 40"},
                                           FrequencyRow{"three_kind", "2,100 IN 16,807  ·  1 IN 8"},
                                           FrequencyRow{"five_kind", "7 IN 16,807  ·  1 IN 2,401"},
                                           FrequencyRow{"one_pair", "8,400 IN 16,807  ·  1 IN 2"},
                                           FrequencyRow{"FULL_HOUSE", ""}, FrequencyRow{"", ""}),
                         TestNames::From([](const FrequencyRow& row) {
                             // Looks at the first character of each string to see whether it is
                             // empty, so both pointers must be non-null. The ending tells the rows
                             // that give a line from those that give none.
                             return std::string(*row.Hand ? row.Hand : "no hand") + "_" +
                                    (*row.Line ? "read" : "empty");
                         }));

TEST(DiamondsTextsLines, TagOnlyARealRepeat)
{
    // The tag takes the size of a group, and one gem alone is no match, so sizes 0 and 1 give
    // nothing.
    EXPECT_EQ(DiamondsTexts::MatchTag(3), "×3  MATCHED");
    EXPECT_EQ(DiamondsTexts::MatchTag(5), "×5  MATCHED");
    EXPECT_EQ(DiamondsTexts::MatchTag(1), "");
    EXPECT_EQ(DiamondsTexts::MatchTag(0), "");
}

TEST(DiamondsTextsLines, CountHandsInTheNetLine)
{
    // Before the first hand there is no net to report, so the amount passed in is ignored.
    EXPECT_EQ(DiamondsTexts::Session(0, "+0.00"), "");
    EXPECT_EQ(DiamondsTexts::Session(1, "+150.00"), "SESSION: 1 HAND  ·  NET +150.00");
    // The signed amount arrives already formatted and is placed as it is, with its own minus
    // character.
    EXPECT_EQ(DiamondsTexts::Session(2, "−20.00"), "SESSION: 2 HANDS  ·  NET −20.00");
}

TEST(DiamondsTextsLines, NoteTheMaximumAroundItsAmount)
{
    // The caller formats the amount, so the sentence knows nothing of currency or decimals.
    EXPECT_EQ(DiamondsTexts::OverMax("₹50.00"), "This game takes at most ₹50.00 a hand.");
}

struct DescribeRow
{
    const char* Code;
    // Absent and empty are separate cases here, since a reply may leave the message out or send it
    // blank.
    std::optional<const char*> Message;
    const char* Text;
};

class DiamondsDescribe : public ::testing::TestWithParam<DescribeRow>
{
};

// The text depends on the code first. Three codes, for the stake range, the selection and
// validation, give way to a message when it has words in it; a blank one counts as none.
TEST_P(DiamondsDescribe, NamesTheFailure)
{
    const DescribeRow& row = GetParam();
    // Turns the literal into an optional string without merging the two cases: no value stays no
    // value, and "" stays an empty string.
    const std::optional<std::string> message =
        row.Message ? std::optional<std::string>(*row.Message) : std::nullopt;
    EXPECT_EQ(DiamondsTexts::Describe(row.Code, message), row.Text);
}

// Given to codes with fixed texts too, where its absence from the result shows that the message
// was ignored.
constexpr const char* kSaid = "The server said so.";
// Expected for codes that have no text of their own, even when a message came with them.
constexpr const char* kFallback = "Something went wrong. Try again.";

INSTANTIATE_TEST_SUITE_P(
    Cases, DiamondsDescribe,
    ::testing::Values(
        DescribeRow{"stake_out_of_range", std::nullopt, "That stake is outside this game's limits."},
        DescribeRow{"stake_out_of_range", "", "That stake is outside this game's limits."},
        DescribeRow{"stake_out_of_range", kSaid, kSaid},
        DescribeRow{"invalid_selection", std::nullopt, "That selection is not one this game takes."},
        DescribeRow{"invalid_selection", kSaid, kSaid},
        DescribeRow{"validation_error", std::nullopt, "That bet is not one we can take."},
        DescribeRow{"validation_error", kSaid, kSaid},
        DescribeRow{"unauthorized", kSaid, "Sign in to keep playing."},
        DescribeRow{"insufficient_funds", kSaid, "Not enough balance for this bet."},
        DescribeRow{"network_unreachable", std::nullopt, "Cannot reach the server. Check your connection."},
        DescribeRow{"account_inactive", kSaid, "This account is not active."},
        DescribeRow{"rate_limited", std::nullopt, "Too many attempts. Wait a moment."},
        DescribeRow{"timeout", kSaid, "The server took too long to answer."},
        DescribeRow{"game_unavailable", std::nullopt, "This game is not available right now."},
        DescribeRow{"malformed_response", kSaid, kFallback}, DescribeRow{"internal_error", kSaid, kFallback},
        DescribeRow{"demo_topup_refused", kSaid, kFallback},
        DescribeRow{"demo_session_expired", kSaid, kFallback},
        DescribeRow{"max_win_exceeded", kSaid, kFallback}),
    TestNames::From([](const DescribeRow& row) {
        // The first star opens the optional and the second reads the first character, so a blank
        // message adds nothing to the name.
        return std::string(row.Code) + (row.Message && **row.Message ? " with a message" : "");
    }));

} // namespace
} // namespace Casino::Games::Diamonds
