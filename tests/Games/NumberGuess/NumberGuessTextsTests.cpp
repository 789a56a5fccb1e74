// The screen's own words: two-digit numbers, the chance and miss lines, the echo notice, the price
// labels and the error table.
#include "Games/NumberGuess/NumberGuessTexts.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::NumberGuess {
namespace {

using Texts = NumberGuessTexts;

// One pick is one number in a hundred, so the count is also the percentage and 3 picks read as 3%.
// No picks give an empty line, not 0%.
TEST(NumberGuessTextsLines, NumbersReadInTwoDigitsAndTheChanceIsThePickCount)
{
    EXPECT_EQ(Texts::Two(7), "07");
    EXPECT_EQ(Texts::Two(0), "00");
    EXPECT_EQ(Texts::Two(64), "64");
    EXPECT_EQ(Texts::Chance(3), "3 PICKS · WIN 3%");
    EXPECT_EQ(Texts::Chance(0), "");
    EXPECT_EQ(Texts::HitLine(7), "07 IS IN YOUR SET");
    EXPECT_EQ(Texts::PastDraw(12), "PAST DRAW · 12 PICKS");
    EXPECT_EQ(Texts::TooManyPicks(), "At most 95 numbers — a fuller board cannot win money.");
    // This label is the key of a published price, so a change in its form would stop the price
    // from being found. PaidMemory takes an amount already formatted as text and adds the × sign
    // itself.
    EXPECT_EQ(Texts::PriceLabel(5), "picks_5");
    EXPECT_EQ(Texts::PaidMemory("19.60", 5), "LAST PAID 19.60× ON 5 PICKS");
}

// Picks belongs to the row here, so that the line can also be tried on an empty list.
struct MissRow
{
    const char* Why;
    int32_t Drawn;
    std::vector<int32_t> Picks;
    const char* Line;
};

class NumberGuessMissLine : public ::testing::TestWithParam<MissRow>
{
};

// The text function is called directly, with no screen or clock, so a failure here points at the
// wording or the distance and not at the draw.
TEST_P(NumberGuessMissLine, NamesTheDistanceToTheNearestPick)
{
    const MissRow& row = GetParam();
    EXPECT_EQ(Texts::MissLine(row.Drawn, row.Picks), row.Line);
}

// The nearest pick may lie on either side: 65 is just above 64, while 0 has picks only above it
// and takes 3 − 0 = 3. With no picks there is no distance to name, so the line changes its
// wording.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberGuessMissLine,
    ::testing::Values(MissRow{"one away from 64", 65, {3, 17, 64}, "65 · 1 AWAY FROM A PICK"},
                      // 40 − 17 = 23 beats 64 − 40 = 24.
                      MissRow{"nearer below than above", 40, {3, 17, 64}, "40 · 23 AWAY FROM A PICK"},
                      MissRow{"below every pick", 0, {3, 17, 64}, "00 · 3 AWAY FROM A PICK"},
                      MissRow{"no picks", 7, {}, "07 · NOT IN YOUR SET"}),
    TestNames::From(&MissRow::Why));

// The order of the arguments matters: first the count this screen sent, then the count the server
// settled. A zero is written out as a number.
TEST(NumberGuessTextsEcho, TheNoticeCountsBothSets)
{
    EXPECT_EQ(Texts::EchoMismatch(3, 0),
              "The server settled a different set from the one this screen sent — 3 "
              "numbers here, 0 there. The board now shows the server's.");
}

// The rows have no Why; the test name is built from the code and from whether there is a message
// to show.
struct DescribeRow
{
    const char* Code;
    std::optional<std::string> Message;
    const char* Text;
};

class NumberGuessDescribe : public ::testing::TestWithParam<DescribeRow>
{
};

// Describe gets the code together with the server's optional message, and the code decides whether
// that message may reach the player.
TEST_P(NumberGuessDescribe, MapsTheCodeToTheScreensText)
{
    const DescribeRow& row = GetParam();
    EXPECT_EQ(Texts::Describe(row.Code, row.Message), row.Text);
}

// This text matches none of the fixed ones in the table, so a row that expects it proves that the
// server's message was used, and a row that carries it but expects another text proves that it was
// ignored.
const std::optional<std::string> kSaid = std::string("Stakes run from 10 to 1000 here.");

// The server's message replaces the fixed text for three codes: stake_out_of_range,
// invalid_selection and validation_error. An empty message counts as none. For insufficient_funds,
// malformed_response and the demo codes tried with a message, the fixed text stays. A code outside
// the table's known ones, even one that differs only in case, gets the general text.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberGuessDescribe,
    ::testing::Values(
        DescribeRow{"stake_out_of_range", std::nullopt, "That stake is outside this game's limits."},
        DescribeRow{"stake_out_of_range", kSaid, "Stakes run from 10 to 1000 here."},
        DescribeRow{"invalid_selection", std::string(), "That selection is not one this game takes."},
        DescribeRow{"invalid_selection", kSaid, "Stakes run from 10 to 1000 here."},
        DescribeRow{"validation_error", std::nullopt, "That bet is not one we can take."},
        DescribeRow{"validation_error", kSaid, "Stakes run from 10 to 1000 here."},
        DescribeRow{"insufficient_funds", kSaid, "Not enough balance for this bet."},
        DescribeRow{"unauthorized", std::nullopt, "Sign in to keep playing."},
        DescribeRow{"account_inactive", std::nullopt, "This account is not active."},
        DescribeRow{"game_unavailable", std::nullopt, "This game is not available right now."},
        DescribeRow{"rate_limited", std::nullopt, "Too many attempts. Wait a moment."},
        DescribeRow{"network_unreachable", std::nullopt, "Cannot reach the server. Check your connection."},
        DescribeRow{"timeout", std::nullopt, "The server took too long to answer."},
        DescribeRow{"demo_rate_limited", std::nullopt, "Too many demo bets. Wait a moment."},
        DescribeRow{"demo_session_expired", kSaid, "The demo session ended. Start another, it is free."},
        DescribeRow{"demo_topup_refused", kSaid, "You still have demo credits to play with."},
        DescribeRow{"demo_bet_already_open", std::nullopt, "You already have a demo bet open here."},
        DescribeRow{"demo_credits_exhausted", kSaid, "Out of demo credits."},
        DescribeRow{"demo_not_available", std::nullopt, "This game cannot be played in demo."},
        DescribeRow{"malformed_response", kSaid, "Something went wrong. Try again."},
        DescribeRow{"internal_error", std::nullopt, "Something went wrong. Try again."},
        // Codes compare exactly.
        DescribeRow{"Insufficient_Funds", std::nullopt, "Something went wrong. Try again."}),
    TestNames::From([](const DescribeRow& row) {
        // Googletest needs unique names within a suite, and some codes appear twice, so a message
        // adds a suffix. An empty message adds none: listing one code both with nullopt and with
        // an empty message would give both rows the same text.
        return std::string(row.Code) + (row.Message && !row.Message->empty() ? " with message" : "");
    }));

} // namespace
} // namespace Casino::Games::NumberGuess
