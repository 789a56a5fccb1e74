/*
 * Checks the wording of VkTexts with two tables, one for error codes and one for composed lines.
 * The code table passes its input to the test body, which calls Describe there. The line table
 * calls the text functions while its rows are being built, so its body is left with a plain
 * comparison of finished text.
 */
#include "Games/VirtualKabaddi/VkTexts.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::VirtualKabaddi {
namespace {

struct DescribeRow
{
    const char* Code;
    const char* Text;
};

// Holds no state; it ties the tests to their row type. The two tables need separate fixtures
// because a fixture takes a single parameter type.
class VkTextsDescribe : public ::testing::TestWithParam<DescribeRow>
{
};

TEST_P(VkTextsDescribe, GivesTheMatsTextForTheWholeCode)
{
    const DescribeRow& row = GetParam();
    EXPECT_EQ(VkTexts::Describe(row.Code), row.Text);
}

// Shared by the rows that expect no text of their own, so a change of the general wording is made
// here once for this table.
constexpr const char* kFallback = "Something went wrong. Try again.";

// The fallback rows are near misses as well as strangers: "Unauthorized" differs in case, "timeout
// " has a trailing space, and "round" is just the start of "round_closed". Trimming, lowering or
// prefix matching in Describe would break them. The word "code " in the test name leaves the row
// of the empty code something to be named by.
INSTANTIATE_TEST_SUITE_P(
    Table, VkTextsDescribe,
    ::testing::Values(DescribeRow{"stake_out_of_range", "That stake is outside this bet's limits."},
                      DescribeRow{"unauthorized", "Sign in again to keep playing."},
                      DescribeRow{"insufficient_funds", "Not enough balance for this bet."},
                      DescribeRow{"round_closed", "Betting closed before this reached the mat."},
                      DescribeRow{"network_unreachable", "Cannot reach the mat. Check your connection."},
                      DescribeRow{"account_inactive", "This account cannot place bets."},
                      DescribeRow{"validation_error", "That bet is not valid."},
                      DescribeRow{"timeout", "The mat took too long to answer. The bet was not placed."},
                      DescribeRow{"not_found", "This card is not taking bets."},
                      DescribeRow{"demo_credits_exhausted", "Out of demo credits."},
                      DescribeRow{"invalid_state", "The duel started before this reached us."},
                      DescribeRow{"game_unavailable", "There is no duel right now."},
                      DescribeRow{"invalid_selection", "That bet is not on this card."},
                      // Anything else is the fallback: the comparison is of the whole code, case and all.
                      DescribeRow{"", kFallback}, DescribeRow{"internal_error", kFallback},
                      DescribeRow{"Unauthorized", kFallback}, DescribeRow{"timeout ", kFallback},
                      DescribeRow{"max_win_exceeded", kFallback}, DescribeRow{"round", kFallback}),
    TestNames::From([](const DescribeRow& row) { return "code " + std::string(row.Code); }));

// Why says what the row shows and also names its test, so a new row needs wording of its own. Text
// is a std::string, which makes the check against Expected compare characters and not pointers.
struct LineRow
{
    const char* Why;
    std::string Text;
    const char* Expected;
};

class VkTextsLines : public ::testing::TestWithParam<LineRow>
{
};

TEST_P(VkTextsLines, ComposeAsTheScreenShowsThem)
{
    EXPECT_EQ(GetParam().Text, GetParam().Expected);
}

// Edge values sit beside the plain ones. Zero and negative ids both read LIVE; zero raids or bets
// give empty text, and one bet takes the singular. The means are a sum over a count: 35 / 3 =
// 11.67 gives 11.7, and 45 / 4 = 11.25 gives 11.3, where rounding half to even would give 11.2. A
// count of 0 gives a dash in place of a division. Streak puts the side in capitals and drops the
// number at 1.
INSTANTIATE_TEST_SUITE_P(
    Table, VkTextsLines,
    ::testing::Values(
        LineRow{"a duel's label", VkTexts::LiveLabel(42), "DUEL 42"},
        LineRow{"no duel yet is live", VkTexts::LiveLabel(0), "LIVE"},
        LineRow{"a negative id is live", VkTexts::LiveLabel(-3), "LIVE"},
        LineRow{"the raid heading", VkTexts::RaidHeading(7), "RAID 7"},
        LineRow{"the raid count", VkTexts::RaidCount(11), "11 RAIDS"},
        LineRow{"no raid count", VkTexts::RaidCount(0), ""},
        LineRow{"stamp points", VkTexts::StampPoints(3), "+3"},
        LineRow{"the call to action", VkTexts::CtaLabel("100.00", "ANGAAR"), "BET 100.00 ON ANGAAR"},
        LineRow{"what it pays", VkTexts::CtaPays("\u20b9194.00"), "PAYS \u20b9194.00"},
        LineRow{"the smallest bet", VkTexts::Smallest("\u20b910.00"),
                "The smallest bet on this card is \u20b910.00."},
        LineRow{"the largest bet", VkTexts::AtMost("500.00 CREDITS"),
                "This card takes at most 500.00 CREDITS a bet."},
        LineRow{"the bet line has two blanks", VkTexts::BetLine("$80.00"), "On this duel  $80.00"},
        LineRow{"no bets in the room", VkTexts::Social(0), ""},
        LineRow{"one bet", VkTexts::Social(1), "1 bet on this duel"},
        LineRow{"more bets", VkTexts::Social(12), "12 bets on this duel"},
        LineRow{"raids 9, 12 and 14 average 11.7", VkTexts::AverageRaids(9 + 12 + 14, 3), "11.7 avg"},
        LineRow{"a mean at a half rounds away from zero", VkTexts::AverageRaids(9 + 12 + 12 + 12, 4),
                "11.3 avg"},
        LineRow{"an exact mean keeps its decimal", VkTexts::AverageRaids(24, 2), "12.0 avg"},
        LineRow{"no duel has no mean", VkTexts::AverageRaids(0, 0), "\u2014"},
        LineRow{"side b's duel", VkTexts::HistorySide("b"), "B"},
        LineRow{"side a's duel", VkTexts::HistorySide("a"), "A"},
        LineRow{"a duel without a winner marks side a", VkTexts::HistorySide(""), "A"},
        LineRow{"a count out of the duels", VkTexts::OutOf(1, 3), "1 / 3"},
        LineRow{"a streak of three", VkTexts::Streak("Toofan", 3), "TOOFAN 3"},
        LineRow{"a streak of one names only the side", VkTexts::Streak("Bagh", 1), "BAGH"}),
    TestNames::From(&LineRow::Why));

} // namespace
} // namespace Casino::Games::VirtualKabaddi
