/*
 * Maps the fish screen's codes, reasons, flags and numbers to the words it shows. Describe goes
 * through the one table that Errors holds, while ReasonText scans a small table of its own and
 * falls back to a fixed line. Percentages, grouped integers and the heat lookup pass through
 * Platform::Decimal. No call leaves state behind except the first use of Errors, which builds its
 * table.
 */
#include "Games/FishShooting/FishTexts.h"

#include "Feel/Motion/MultiplierHeat.h"
#include "Platform/Core/Decimal.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Casino::Games::FishShooting {

using Client::Framework::ErrorTexts;

const ErrorTexts& FishTexts::Errors()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid and later calls build nothing. The flag ending a row lets the server's message replace
    // that row's text.
    static const ErrorTexts texts(
        {
            {"validation_error", std::string(ErrorTexts::kFallback), true},
            {"illegal_action", "That cannon power is not one this tank takes.", true},
            {"stake_too_large", std::string(ErrorTexts::kFallback), true},
            {"arena_full", "Every tank at that level is full. Try again in a moment.", false},
            {"arena_busy", "The tank is busy. Try again in a moment.", false},
            {"arena_not_found", "That tank is no longer open.", false},
            {"already_playing", "You are already in a tank.", false},
            {"session_closed", "This session has ended.", false},
            {"insufficient_funds", std::string(kNoBalance), false},
            {"arena_game_unavailable", "This game is not available right now.", false},
            {"game_unavailable", "This game is not available right now.", false},
            {"unauthorized", "Sign in to play.", false},
            {"account_inactive", "This account is not active.", false},
            {"rate_limited", "Too many attempts. Wait a moment.", false},
            {"network_unreachable", "Cannot reach the server. Check your connection.", false},
            {"timeout", "The server took too long to answer.", false},
        },
        false);
    return texts;
}

std::string FishTexts::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return Errors().Describe(code, message);
}

std::string_view FishTexts::ReasonText(std::optional<std::string_view> reason)
{
    // Keys and texts are views of string literals, so the view handed back outlives the call. Case
    // counts: "Left" misses the first row and reads kOtherReason.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> rows{{
        {"left", "You cashed out."},
        {"spent_out", "The credit could not cover another shot."},
        {"disconnected", "You were away past the grace window; the credit was paid out."},
        {"idle", "No shot for a long while; the credit was paid out."},
        {"arena_closed", "The tank closed; the credit was paid out."},
        {"state_lost", "The session was recovered and the checkpointed credit was paid."},
    }};
    if (reason)
        for (const auto& [key, text] : rows)
            if (key == *reason) return text;
    return kOtherReason;
}

std::string FishTexts::EdgeText(int32_t bps)
{
    // Dividing as Decimal keeps the fraction: 5 basis points read "0.05%", where integer division
    // would give 0.
    return (Platform::Decimal(bps) / Platform::Decimal(100)).ToString("0.00") + "%";
}

std::string_view FishTexts::HeatSuffix(int32_t multiple)
{
    const Client::Feel::HeatTier tier =
        Client::Feel::MultiplierHeat::TierOf(Platform::Decimal(std::max<int32_t>(multiple, 1)));
    return Client::Feel::HeatTierName(tier);
}

std::string_view FishTexts::TankCaption(bool lobby, bool settled, bool signedIn)
{
    // Settled is tested first, so it wins over the lobby flag; signedIn matters only in an
    // unsettled lobby.
    if (settled) return "Live fish arrive when you buy in. Play again to take a cannon.";
    if (!lobby) return "Live fish arrive when you buy in.";
    return signedIn ? "Live fish arrive when you buy in. Choose a tank to take a cannon."
                    : "Live fish arrive when you buy in. Sign in to take a cannon.";
}

std::string FishTexts::KillWho(int32_t seat, bool mine)
{
    // Tested before the seat, so the player's own kill reads YOU even with a negative seat.
    if (mine) return "YOU";
    if (seat < 0) return "TANK";
    // Widened before adding 1 so that the largest int32_t seat cannot overflow. Seat 0 reads "SEAT
    // 1".
    return "SEAT " + std::to_string(static_cast<int64_t>(seat) + 1);
}

std::string FishTexts::Grouped(int64_t n)
{
    return Platform::Decimal(n).ToString("N0");
}

} // namespace Casino::Games::FishShooting
