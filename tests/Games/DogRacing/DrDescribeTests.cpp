/*
 * Checks the words a player sees for an error code, and the one general text given to codes that
 * have none of their own.
 */
#include "Games/DogRacing/DrTexts.h"

#include <gtest/gtest.h>

namespace Casino::Games::DogRacing {
namespace {

TEST(DrDescribe, EachCodeHasItsTextAndAnyOtherSomethingWentWrong)
{
    struct Row
    {
        const char* Code;
        const char* Text;
    };
    // Three codes the program itself uses, internal_error, cancelled and demo_unavailable, belong
    // to the general text on purpose of this table, so giving one of them its own words means
    // changing its row. "Timeout" differs from a listed code by its capital alone and still gets
    // the general text.
    const Row rows[] = {
        {"insufficient_funds", "Not enough balance for this bet."},
        {"round_closed", "Betting closed before this reached the track."},
        {"invalid_state", "The traps opened before this reached us."},
        {"invalid_selection", "That bet is not on this card."},
        {"validation_error", "That bet is not valid."},
        {"stake_out_of_range", "That stake is outside this bet's limits."},
        {"not_found", "This card is not taking bets."},
        {"game_unavailable", "There is no racing right now."},
        {"unauthorized", "Sign in again to keep playing."},
        {"account_inactive", "This account cannot place bets."},
        {"network_unreachable", "Cannot reach the track. Check your connection."},
        {"timeout", "The track took too long to answer. The bet was not placed."},
        {"demo_credits_exhausted", "Out of demo credits."},
        {"internal_error", "Something went wrong. Try again."},
        {"cancelled", "Something went wrong. Try again."},
        {"demo_unavailable", "Something went wrong. Try again."},
        // Compared exactly.
        {"Timeout", "Something went wrong. Try again."},
        {"", "Something went wrong. Try again."},
    };
    // The code is added to a failure because many rows share one text; the loop goes on after a
    // mismatch.
    for (const Row& row : rows)
        EXPECT_EQ(DrTexts::Describe(row.Code), row.Text) << row.Code;
}

} // namespace
} // namespace Casino::Games::DogRacing
