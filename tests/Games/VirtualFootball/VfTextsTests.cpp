/*
 * Pins the exact wording that VfTexts gives the player, through two tables of parameterised tests.
 * The first table holds error codes, and its test body calls Describe on each one. The second
 * holds lines already written by the other VfTexts functions, so its body only compares. Each row
 * runs as a test of its own, named from the row, and a change of wording in VfTexts needs the same
 * change here.
 */
#include "Games/VirtualFootball/VfTexts.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::VirtualFootball {
namespace {

// One error code and the sentence expected for it. Both point at string literals, which last for
// the whole run, so rows can be copied freely.
struct DescribeRow
{
    // Also ends up in the test's name, after "code ", which gives the row with the empty code
    // something to be named by.
    const char* Code;
    const char* Text;
};

class VfTextsDescribe : public ::testing::TestWithParam<DescribeRow>
{
};

TEST_P(VfTextsDescribe, GivesTheGroundsTextForTheWholeCode)
{
    const DescribeRow& row = GetParam();
    EXPECT_EQ(VfTexts::Describe(row.Code), row.Text);
}

// Shared by the six rows whose code has no text of its own. Three are near misses: "Unauthorized"
// differs from a known code by case, "timeout " by a trailing blank, and "round" is only the start
// of "round_closed".
constexpr const char* kFallback = "Something went wrong. Try again.";

INSTANTIATE_TEST_SUITE_P(
    Table, VfTextsDescribe,
    ::testing::Values(DescribeRow{"stake_out_of_range",
                                  "That stake is too large for this bet. The bigger the price, the "
                                  "smaller the stake \u2014 one player's return on a match is capped."},
                      DescribeRow{"unauthorized", "Sign in again to keep playing."},
                      DescribeRow{"insufficient_funds", "Not enough balance for this bet."},
                      DescribeRow{"round_closed", "Betting closed before this reached the ground."},
                      DescribeRow{"network_unreachable", "Cannot reach the ground. Check your connection."},
                      DescribeRow{"account_inactive", "This account cannot place bets."},
                      DescribeRow{"validation_error", "That bet is not valid."},
                      DescribeRow{"timeout", "The ground took too long to answer. The bet was not placed."},
                      DescribeRow{"not_found", "This coupon is not taking bets."},
                      DescribeRow{"demo_credits_exhausted", "Out of demo credits."},
                      DescribeRow{"invalid_state", "The whistle went before this reached us."},
                      DescribeRow{"game_unavailable", "There is no match right now."},
                      DescribeRow{"invalid_selection", "That bet is not on this coupon."},
                      // Anything else is the fallback: the comparison is of the whole code, case and all.
                      DescribeRow{"", kFallback}, DescribeRow{"internal_error", kFallback},
                      DescribeRow{"Unauthorized", kFallback}, DescribeRow{"timeout ", kFallback},
                      DescribeRow{"max_win_exceeded", kFallback}, DescribeRow{"round", kFallback}),
    TestNames::From([](const DescribeRow& row) { return "code " + std::string(row.Code); }));

// Text is an owning string because it keeps the result of a call made while the table is built,
// long before the row is compared.
struct LineRow
{
    const char* Why;
    std::string Text;
    const char* Expected;
};

class VfTextsLines : public ::testing::TestWithParam<LineRow>
{
};

TEST_P(VfTextsLines, WritesTheLine)
{
    // With a std::string on one side, EXPECT_EQ compares characters; two const char* values would
    // be compared by address.
    EXPECT_EQ(GetParam().Text, GetParam().Expected);
}

// The VfTexts calls in these rows run while the tests are being registered, before any test body,
// so a crash in one stops the whole program instead of failing its row. The averages show the
// rounding: 5 goals in 3 matches is 1.67, written 1.7, and 1 in 4 is 0.25, written 0.3 where
// rounding half to even would give 0.2. Zero matches gives an empty line, not a division. In UTF-8
// "é" takes two bytes, so a cut after three bytes would leave two letters where three are
// expected.
INSTANTIATE_TEST_SUITE_P(
    Table, VfTextsLines,
    ::testing::Values(
        LineRow{"a match number", VfTexts::Fixture(12), "MATCH 12"},
        LineRow{"no match yet", VfTexts::Fixture(0), "NEXT MATCH"},
        LineRow{"a negative match id is none", VfTexts::Fixture(-3), "NEXT MATCH"},
        LineRow{"the score axis", VfTexts::AxisTitle(), "SHAAN FC GOALS FIRST  \u00b7  JAZBA FC SECOND"},
        LineRow{"the smallest bet", VfTexts::Smallest("\u20b910.00"),
                "The smallest bet on this coupon is \u20b910.00."},
        LineRow{"the largest bet", VfTexts::AtMost("50.00 CREDITS"),
                "This coupon takes at most 50.00 CREDITS a bet."},
        LineRow{"the stake line", VfTexts::BetLine("\u20b930.00"), "On this match  \u20b930.00"},
        LineRow{"no room bets", VfTexts::Proof(0), "No bets on this match yet."},
        LineRow{"a negative count is none", VfTexts::Proof(-1), "No bets on this match yet."},
        LineRow{"one bet reads as many", VfTexts::Proof(1), "1 bets on this match."},
        LineRow{"many bets", VfTexts::Proof(14), "14 bets on this match."},
        LineRow{"a goal's minute", VfTexts::GoalMinute(67), "67'"},
        LineRow{"a club's first three letters", VfTexts::ShortClub("Shaan FC"), "SHA"},
        LineRow{"blanks trimmed first", VfTexts::ShortClub("  jazba fc "), "JAZ"},
        LineRow{"a short name whole", VfTexts::ShortClub(" Ox "), "OX"},
        LineRow{"exactly three", VfTexts::ShortClub("fcb"), "FCB"},
        LineRow{"no name", VfTexts::ShortClub(""), ""}, LineRow{"only blanks", VfTexts::ShortClub("   "), ""},
        LineRow{"letters, not bytes", VfTexts::ShortClub("\u00e9toile"), "\u00c9TO"},
        // 2-1, 0-0, 1-1: five goals in three matches, two with both sides scoring, two drawn.
        LineRow{"goals a match", VfTexts::ReadGoals(5, 3), "GOALS/MATCH 1.7"},
        LineRow{"a half rounds away from zero", VfTexts::ReadGoals(1, 4), "GOALS/MATCH 0.3"},
        LineRow{"whole goals keep their decimal", VfTexts::ReadGoals(6, 3), "GOALS/MATCH 2.0"},
        LineRow{"no match, no goals line", VfTexts::ReadGoals(0, 0), ""},
        LineRow{"both sides scored", VfTexts::ReadBtts(2, 3), "BTTS 2/3"},
        LineRow{"no match, no both-score line", VfTexts::ReadBtts(0, 0), ""},
        LineRow{"draws", VfTexts::ReadDraws(2, 3), "DRAWS 2/3"},
        LineRow{"no match, no draws line", VfTexts::ReadDraws(0, 0), ""}),
    TestNames::From(&LineRow::Why));

} // namespace
} // namespace Casino::Games::VirtualFootball
