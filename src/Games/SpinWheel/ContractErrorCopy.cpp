/*
 * Turns a refused bet's wire code into a sentence for the player by scanning a small fixed table
 * and copying out the matching text.
 */
#include "Games/SpinWheel/ContractErrorCopy.h"

#include <array>
#include <utility>

namespace Casino::Games::SpinWheel {

namespace {

// The row count is written by hand. A count above the number of rows would add empty pairs, and an
// empty code would then match one and return no text instead of the fallback.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kCopy{{
    {"validation_error", "That stake is outside the limits."},
    {"insufficient_funds", "Not enough balance for this bet."},
    {"invalid_state", "Betting closed for this round."},
    {"unauthorized", "Sign in again to keep playing."},
    // A self-excluded account reads as one that cannot play demo: the refusal names no other way.
    {"self_excluded", "Demo play is not available on this account."},
    {"demo_not_available", "This wheel cannot be played in demo."},
    {"demo_credits_exhausted", "Out of demo credits."},
    {"demo_session_expired", "The demo session ended. Start another, it is free."},
    {"demo_rate_limited", "Too many demo bets. Wait a moment."},
    {"demo_topup_refused", "You still have demo credits to play with."},
}};

} // namespace

std::string ContractErrorCopy::Of(std::string_view code)
{
    for (const auto& [wire, text] : kCopy)
        if (wire == code) return std::string(text);
    return std::string(kFallback);
}

} // namespace Casino::Games::SpinWheel
