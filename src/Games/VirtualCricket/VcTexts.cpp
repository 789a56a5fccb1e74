/*
 * Turns the error code of a refused bet into the sentence the player reads, choosing between a
 * fixed text and the server's own message. One table holds the choice for each code; it is built
 * on first use and then shared by later calls, so nothing is kept between two descriptions.
 */
#include "Games/VirtualCricket/VcTexts.h"

#include "GameKit/Framework/ErrorTexts.h"

namespace Casino::Games::VirtualCricket {

namespace {

using Client::Framework::ErrorTexts;

// A static inside the function is built the first time control reaches it, so the table doesn't
// depend on the order in which globals are set up. The last true, outside the rows, is the same
// choice for a code that has no row.
const ErrorTexts& Refusals()
{
    // Each row: the code, our text, and whether the server's non-empty message shows instead.
    static const ErrorTexts texts(
        {
            {"stake_out_of_range", "That stake is outside this bet's limits.", true},
            {"validation_error", "That bet is not valid.", true},
            {"insufficient_funds", "Not enough balance for this bet.", false},
            {"round_closed", "Betting closed before this reached the ground.", false},
            {"invalid_state", "The match started before this reached us.", false},
            {"invalid_selection", "That bet is not on this card.", false},
            {"not_found", "This card is not taking bets.", false},
            {"game_unavailable", "There is no match right now.", false},
            {"unauthorized", "Sign in again to keep playing.", false},
            {"account_inactive", "This account cannot place bets.", false},
            {"self_excluded", "Demo play is not available on this account.", false},
            {"cancelled", "That bet was cancelled.", false},
            {"timeout", "The ground took too long to answer. The bet was not placed.", false},
            {"network_unreachable", "Cannot reach the ground. Check your connection.", false},
            {"demo_rate_limited", "Too many demo bets. Wait a moment.", false},
            {"demo_session_expired", "The demo session ended. Start another, it is free.", false},
            {"demo_credits_exhausted", "Out of demo credits.", false},
            {"demo_topup_refused", "You still have demo credits to play with.", false},
            {"demo_not_available", "This card cannot be played in demo.", false},
        },
        true);
    return texts;
}

} // namespace

std::string VcTexts::Describe(std::string_view code, const std::optional<std::string>& message)
{
    // With the message "Limit is 50", "insufficient_funds" still gives the table's text, while
    // "validation_error" gives "Limit is 50"; with no message or an empty one it falls back to its
    // row.
    return Refusals().Describe(code, message);
}

} // namespace Casino::Games::VirtualCricket
