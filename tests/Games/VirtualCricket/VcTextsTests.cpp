/*
 * Checks, row by row, which sentence a refused bet's code and the server's message turn into. The
 * rows show three outcomes: some codes pass the server's words on and fall back to a sentence of
 * their own, others have a fixed sentence that ignores the message, and a code not recognised
 * shows the message or, lacking one, a general apology. One parameterized test body runs over the
 * whole table, so a new code needs only a new row.
 */
#include "Games/VirtualCricket/VcTexts.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Games::VirtualCricket {
namespace {

// A refused bet's code, the server's message, and the text the error line shows.
struct DescribeRow
{
    // Names the row's test through the generator at the end of the table, so it should differ from
    // row to row.
    const char* Why;
    const char* Code;
    // Nullopt means the server sent no message and "" means it sent an empty one; the
    // stake_out_of_range rows expect the same fallback for both.
    std::optional<std::string> Message;
    const char* Shown;
};

class VcTextsDescribe : public ::testing::TestWithParam<DescribeRow>
{
};

TEST_P(VcTextsDescribe, NamesTheRefusal)
{
    const DescribeRow& row = GetParam();
    EXPECT_EQ(VcTexts::Describe(row.Code, row.Message), row.Shown);
}

// Stands in for the server's message in many rows. Where a code has a fixed sentence, as with
// round_closed, passing this unrelated text proves the message is ignored; only the
// stake_out_of_range row expects it back.
constexpr const char* kServer = "Stake must be between 10 and 5000.";

// Rows for one code work together. For invalid_selection the first message equals the fixed
// sentence and so cannot tell the two apart; the second, "nope", shows that the fixed one wins.
// For unrecognised codes, "rate_limited" with "Slow down." gives "Slow down.", while "teapot" with
// "" gives the general sentence. "Insufficient_Funds" carries no message, so a match that ignored
// case would give the balance sentence instead of the general one.
INSTANTIATE_TEST_SUITE_P(
    Table, VcTextsDescribe,
    ::testing::Values(
        DescribeRow{"a stake out of range says the server's words", "stake_out_of_range", kServer, kServer},
        DescribeRow{"a stake out of range without words", "stake_out_of_range", "",
                    "That stake is outside this bet's limits."},
        DescribeRow{"a stake out of range without a message", "stake_out_of_range", std::nullopt,
                    "That stake is outside this bet's limits."},
        DescribeRow{"a refused selection says the server's words", "validation_error", "Line must be 18.5.",
                    "Line must be 18.5."},
        DescribeRow{"a refused selection without words", "validation_error", std::nullopt,
                    "That bet is not valid."},
        DescribeRow{"no balance, whatever the server said", "insufficient_funds", "Top up.",
                    "Not enough balance for this bet."},
        DescribeRow{"closed in flight", "round_closed", kServer,
                    "Betting closed before this reached the ground."},
        DescribeRow{"the match under way", "invalid_state", "Bets are closed for this round.",
                    "The match started before this reached us."},
        DescribeRow{"off the card", "invalid_selection", "That bet is not on this card.",
                    "That bet is not on this card."},
        DescribeRow{"off the card, other words", "invalid_selection", "nope",
                    "That bet is not on this card."},
        DescribeRow{"no such game", "not_found", std::nullopt, "This card is not taking bets."},
        DescribeRow{"no match", "game_unavailable", kServer, "There is no match right now."},
        DescribeRow{"signed out", "unauthorized", "Sign in to play.", "Sign in again to keep playing."},
        DescribeRow{"a closed account", "account_inactive", std::nullopt, "This account cannot place bets."},
        DescribeRow{"self-excluded", "self_excluded", kServer, "Demo play is not available on this account."},
        DescribeRow{"cancelled", "cancelled", std::nullopt, "That bet was cancelled."},
        DescribeRow{"too slow", "timeout", "timeout after 20s",
                    "The ground took too long to answer. The bet was not placed."},
        DescribeRow{"no network", "network_unreachable", "refused",
                    "Cannot reach the ground. Check your connection."},
        DescribeRow{"demo too fast", "demo_rate_limited", kServer, "Too many demo bets. Wait a moment."},
        DescribeRow{"demo session over", "demo_session_expired", kServer,
                    "The demo session ended. Start another, it is free."},
        DescribeRow{"demo credits gone", "demo_credits_exhausted", kServer, "Out of demo credits."},
        DescribeRow{"demo top-up refused", "demo_topup_refused", kServer,
                    "You still have demo credits to play with."},
        DescribeRow{"no demo of this card", "demo_not_available", kServer,
                    "This card cannot be played in demo."},
        DescribeRow{"an unknown code says the server's words", "rate_limited", "Slow down.", "Slow down."},
        DescribeRow{"an unknown code without words", "teapot", "", "Something went wrong. Try again."},
        DescribeRow{"no code and no message", "", std::nullopt, "Something went wrong. Try again."},
        DescribeRow{"codes are compared exactly", "Insufficient_Funds", std::nullopt,
                    "Something went wrong. Try again."},
        DescribeRow{"the feed's own code for a failure", "unknown", "boom", "boom"}),
    TestNames::From(&DescribeRow::Why));

} // namespace
} // namespace Casino::Games::VirtualCricket
