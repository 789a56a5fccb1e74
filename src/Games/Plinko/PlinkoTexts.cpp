/*
 * Composes the status lines and turns a refusal code into the sentence the player reads. Describe
 * falls through from the server's message to the table and then to the fallback, so every code
 * gets some text.
 */
#include "Games/Plinko/PlinkoTexts.h"

#include "Games/Plinko/PlinkoBoard.h"

#include <array>
#include <utility>

namespace Casino::Games::Plinko {

namespace {

// The size is written out, so a new entry must raise it. A size larger than the list would add
// blank pairs, and an empty code would then match one and show nothing.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kCodeTexts = {{
    {"stake_out_of_range", "That stake is outside this game's limits."},
    {"validation_error", "That stake is outside this board's limits."},
    {"invalid_selection", "That selection is not one this game takes."},
    {"max_win_exceeded", "This board could pay more than the win cap at that stake. Lower it."},
    {"insufficient_funds", "Not enough balance for this bet."},
    {"unauthorized", "Sign in to keep playing."},
    {"account_inactive", "This account is not active."},
    {"rate_limited", "Too many attempts. Wait a moment."},
    {"game_unavailable", "This game is not available right now."},
    {"network_unreachable", "Cannot reach the server. Check your connection."},
    {"timeout", "The server took too long to answer."},
}};
constexpr std::string_view kFallback = "Something went wrong. Try again.";

} // namespace

std::string PlinkoTexts::IdleStatus(int32_t rows, PlinkoRisk risk)
{
    return std::string(IdlePrefix) + PlinkoBoard::Name(rows, risk);
}

std::string PlinkoTexts::PricedNote(int32_t known, int32_t buckets)
{
    return std::to_string(known) + " of " + std::to_string(buckets) + " priced";
}

std::string PlinkoTexts::Describe(std::string_view code, std::optional<std::string_view> message)
{
    // For other codes the server's message is ignored: "rate_limited" shows the table's text even
    // when a message came with it.
    const bool serverWords =
        code == "stake_out_of_range" || code == "invalid_selection" || code == "validation_error";
    if (serverWords && message && !message->empty()) return std::string(*message);
    for (const auto& [key, text] : kCodeTexts)
        if (key == code) return std::string(text);
    return std::string(kFallback);
}

} // namespace Casino::Games::Plinko
