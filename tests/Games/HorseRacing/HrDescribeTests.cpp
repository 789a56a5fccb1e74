// A failed bet's text: the fixed rows, the codes that carry the server's own words, and every
// other code.

#include "Games/HorseRacing/HrTexts.h"

#include <gtest/gtest.h>

namespace Casino::Games::HorseRacing {
namespace {

// Fixed rows are given "server words" on purpose: if Describe let the message through for such a
// code, that text would show up and the row would fail.
TEST(HrDescribe, EveryCode)
{
    struct Case
    {
        const char* Code;
        // The server's own text, which may be empty. Codes that show it therefore appear twice,
        // once with a message and once without.
        const char* Message;
        const char* Text;
    };
    // An empty message needs a fallback, or the player would see a blank line. validation_error
    // and stake_out_of_range each have their own; max_win_exceeded drops to the same general text
    // as an unrecognised code. Round_Closed differs from a known code only in case and must not
    // match it.
    const Case cases[] = {
        {"insufficient_funds", "server words", "Not enough balance for this bet."},
        {"round_closed", "server words", "Betting closed before this reached the course."},
        {"invalid_state", "server words", "The gates closed before this reached us."},
        {"invalid_selection", "server words", "That bet is not on this card."},
        {"validation_error", "Stake must be a number.", "Stake must be a number."},
        {"validation_error", "", "That bet is not valid."},
        {"stake_out_of_range", "At most 5000.", "At most 5000."},
        {"stake_out_of_range", "", "That stake is outside this bet's limits."},
        {"not_found", "server words", "This card is not taking bets."},
        {"game_unavailable", "server words", "There is no racing right now."},
        {"unauthorized", "server words", "Sign in again to keep playing."},
        {"account_inactive", "server words", "This account cannot place bets."},
        {"network_unreachable", "server words", "Cannot reach the course. Check your connection."},
        {"timeout", "server words", "The course took too long to answer. The bet was not placed."},
        {"cancelled", "server words", "That bet was cancelled."},
        {"demo_credits_exhausted", "server words", "Out of demo credits."},
        {"demo_rate_limited", "server words", "Too many demo bets. Wait a moment."},
        {"demo_session_expired", "server words", "The demo session ended. Start another, it is free."},
        {"demo_not_available", "server words", "This game cannot be played in demo."},
        {"demo_topup_refused", "server words", "You still have demo credits to play with."},
        {"max_win_exceeded", "That win is over the cap.", "That win is over the cap."},
        {"max_win_exceeded", "", "Something went wrong. Try again."},
        {"unknown", "", "Something went wrong. Try again."},
        // Codes compare exactly.
        {"Round_Closed", "", "Something went wrong. Try again."},
        {"", "", "Something went wrong. Try again."},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports every wrong row. The message
    // is printed beside the code because the code alone does not identify a row.
    for (const Case& c : cases)
        EXPECT_EQ(HrTexts::Describe(c.Code, c.Message), c.Text) << c.Code << " / " << c.Message;
}

} // namespace
} // namespace Casino::Games::HorseRacing
