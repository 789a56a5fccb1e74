/*
 * Builds the football screen's strings from counts, names, amounts and refusal codes, holding no
 * state between calls. The line builders share two helpers, one that joins views and one that
 * writes a count over a total. Input that means "nothing yet", such as round 0 or no matches,
 * turns into a stock line or an empty string.
 */
#include "Games/VirtualFootball/VfTexts.h"

#include "GameKit/VirtualSports/SportText.h"
#include "Games/VirtualFootball/VfBoard.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/Text.h"

#include <array>
#include <utility>

namespace Casino::Games::VirtualFootball {

namespace {

using VirtualSports::SportText;

constexpr std::string_view kFallback = "Something went wrong. Try again.";

// Every code the ground names; any other, or none, is the fallback.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kRefusals{{
    {"stake_out_of_range", "That stake is too large for this bet. The bigger the price, the smaller the "
                           "stake \u2014 one player's return on a match is capped."},
    {"unauthorized", "Sign in again to keep playing."},
    {"insufficient_funds", "Not enough balance for this bet."},
    {"round_closed", "Betting closed before this reached the ground."},
    {"network_unreachable", "Cannot reach the ground. Check your connection."},
    {"account_inactive", "This account cannot place bets."},
    {"validation_error", "That bet is not valid."},
    {"timeout", "The ground took too long to answer. The bet was not placed."},
    {"not_found", "This coupon is not taking bets."},
    {"demo_credits_exhausted", "Out of demo credits."},
    {"invalid_state", "The whistle went before this reached us."},
    {"game_unavailable", "There is no match right now."},
    {"invalid_selection", "That bet is not on this coupon."},
}};

constexpr std::string_view kMeanFormat = "0.0";
constexpr size_t kShortClub = 3;

// Takes views so that constants, literals and caller text mix freely; the result is a fresh string
// that owns its bytes.
std::string Joined(std::string_view a, std::string_view b)
{
    std::string text(a);
    text += b;
    return text;
}

// A zero count still shows, as 0 draws in 3 matches gives "DRAWS 0/3". Only a total below 1 gives
// an empty string, so "0/0" is never written.
std::string Share(std::string_view word, int32_t count, int32_t of)
{
    if (of < 1) return {};
    return Joined(word, std::to_string(count) + "/" + std::to_string(of));
}

} // namespace

std::string VfTexts::Fixture(int64_t roundId)
{
    if (roundId < 1) return std::string(kNextMatch);
    return "MATCH " + std::to_string(roundId);
}

std::string VfTexts::AxisTitle()
{
    return SportText::Upper(VfBoard::Teams[0]) + " GOALS FIRST  \u00b7  " +
           SportText::Upper(VfBoard::Teams[1]) + " SECOND";
}

std::string VfTexts::Smallest(std::string_view amount)
{
    // The inner string is a temporary, but it lives until the whole expression ends, so the outer
    // call may view it.
    return Joined(Joined("The smallest bet on this coupon is ", amount), ".");
}

std::string VfTexts::AtMost(std::string_view amount)
{
    return Joined(Joined("This coupon takes at most ", amount), " a bet.");
}

std::string VfTexts::BetLine(std::string_view amount)
{
    return Joined("On this match  ", amount);
}

std::string VfTexts::Proof(int32_t bets)
{
    if (bets < 1) return std::string(kNoRoomBets);
    // The line has one form: a single bet reads "1 bets on this match." too.
    return std::to_string(bets) + " bets on this match.";
}

std::string VfTexts::GoalMinute(int32_t minute)
{
    return std::to_string(minute) + "'";
}

std::string VfTexts::ShortClub(std::string_view name)
{
    const std::string_view trimmed = Platform::Text::Trim(name);
    // Characters, not bytes: a name in another script keeps whole letters.
    size_t end = 0;
    // Each pass takes one lead byte and the UTF-8 continuation bytes behind it. "Élan" stops at
    // byte 4, because É fills two, and gives the mark from "Éla". The size checks stop a short
    // name at its end.
    for (size_t taken = 0; end < trimmed.size() && taken < kShortClub; ++taken) {
        ++end;
        while (end < trimmed.size() && (static_cast<unsigned char>(trimmed[end]) & 0xC0U) == 0x80U)
            ++end;
    }
    return SportText::Upper(trimmed.substr(0, end));
}

std::string VfTexts::ReadGoals(int32_t goals, int32_t matches)
{
    if (matches < 1) return {};
    // The division is done in Decimal because integers would drop the fraction: 9 goals in 4
    // matches is 2.25, shown as "2.3".
    const Platform::Decimal mean = Platform::Decimal(goals) / Platform::Decimal(matches);
    // The decimal's "0.0" rounds half away from zero.
    return "GOALS/MATCH " + mean.ToString(kMeanFormat);
}

std::string VfTexts::ReadBtts(int32_t both, int32_t matches)
{
    return Share("BTTS ", both, matches);
}

std::string VfTexts::ReadDraws(int32_t draws, int32_t matches)
{
    return Share("DRAWS ", draws, matches);
}

std::string VfTexts::Describe(std::string_view code)
{
    // Codes compare case-sensitively and in full, so "Timeout" or an empty code falls through to
    // the fallback.
    for (const auto& [known, text] : kRefusals)
        if (known == code) return std::string(text);
    return std::string(kFallback);
}

} // namespace Casino::Games::VirtualFootball
