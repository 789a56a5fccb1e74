/*
 * Turns codes, counts and ready-formatted amounts into the screen's lines. The builders depend on
 * their arguments and fixed texts alone, so calls need no order. Several treat a count below 1 as
 * nothing to show, and refusal codes are looked up in one table with a fallback.
 */
#include "Games/VirtualKabaddi/VkTexts.h"

#include "GameKit/VirtualSports/SportText.h"
#include "Platform/Core/Decimal.h"

#include <array>
#include <utility>

namespace Casino::Games::VirtualKabaddi {

namespace {

constexpr std::string_view kFallback = "Something went wrong. Try again.";

// Every code the mat names; any other, or none, is the fallback.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kRefusals{{
    {"stake_out_of_range", "That stake is outside this bet's limits."},
    {"unauthorized", "Sign in again to keep playing."},
    {"insufficient_funds", "Not enough balance for this bet."},
    {"round_closed", "Betting closed before this reached the mat."},
    {"network_unreachable", "Cannot reach the mat. Check your connection."},
    {"account_inactive", "This account cannot place bets."},
    {"validation_error", "That bet is not valid."},
    {"timeout", "The mat took too long to answer. The bet was not placed."},
    {"not_found", "This card is not taking bets."},
    {"demo_credits_exhausted", "Out of demo credits."},
    {"invalid_state", "The duel started before this reached us."},
    {"game_unavailable", "There is no duel right now."},
    {"invalid_selection", "That bet is not on this card."},
}};

constexpr std::string_view kMeanFormat = "0.0";

// Appends into an owned string, since two string views cannot be joined with a plus sign.
std::string Joined(std::string_view a, std::string_view b)
{
    std::string text(a);
    text += b;
    return text;
}

} // namespace

std::string VkTexts::LiveLabel(int64_t roundId)
{
    if (roundId < 1) return std::string(kLive);
    return "DUEL " + std::to_string(roundId);
}

std::string VkTexts::RaidHeading(int32_t raid)
{
    return "RAID " + std::to_string(raid);
}

std::string VkTexts::RaidCount(int32_t raids)
{
    if (raids < 1) return {};
    return std::to_string(raids) + " RAIDS";
}

std::string VkTexts::StampPoints(int32_t points)
{
    return "+" + std::to_string(points);
}

std::string VkTexts::CtaLabel(std::string_view stake, std::string_view label)
{
    // Built from the inside out: stake "5" and label "X" give "BET 5", then "BET 5 ON ", then "BET
    // 5 ON X".
    return Joined(Joined(Joined("BET ", stake), " ON "), label);
}

std::string VkTexts::CtaPays(std::string_view amount)
{
    return Joined("PAYS ", amount);
}

std::string VkTexts::Smallest(std::string_view amount)
{
    return Joined(Joined("The smallest bet on this card is ", amount), ".");
}

std::string VkTexts::AtMost(std::string_view amount)
{
    return Joined(Joined("This card takes at most ", amount), " a bet.");
}

std::string VkTexts::BetLine(std::string_view amount)
{
    return Joined("On this duel  ", amount);
}

std::string VkTexts::Social(int32_t bets)
{
    if (bets < 1) return {};
    return std::to_string(bets) + (bets == 1 ? " bet on this duel" : " bets on this duel");
}

std::string VkTexts::AverageRaids(int32_t raids, int32_t duels)
{
    // Keeps a zero divisor out of the division below; the dash stands alone, without " avg".
    if (duels < 1) return std::string(kNoFigure);
    // Both counts are widened first, as whole-number division would drop the fraction: 35 raids
    // over 3 duels is about 11.67 and shows as "11.7 avg".
    const double mean = static_cast<double>(raids) / static_cast<double>(duels);
    // The decimal's "0.0" rounds half away from zero.
    return Platform::Decimal::FromDouble(mean).ToString(kMeanFormat) + " avg";
}

std::string VkTexts::HistorySide(std::string_view winner)
{
    // The match is exact, so an empty winner or an upper-case "B" also reads as "A".
    return winner == "b" ? "B" : "A";
}

std::string VkTexts::OutOf(int32_t count, int32_t of)
{
    return std::to_string(count) + " / " + std::to_string(of);
}

std::string VkTexts::Streak(std::string_view team, int32_t run)
{
    std::string text = VirtualSports::SportText::Upper(team);
    // Team "a" with a run of 3 gives "A 3"; with a run of 1 or less it gives "A".
    if (run > 1) text += " " + std::to_string(run);
    return text;
}

std::string VkTexts::Describe(std::string_view code)
{
    // The array's declared size must equal its number of rows: a spare row would hold an empty
    // code, and an empty code would then match it instead of reaching the fallback.
    for (const auto& [known, text] : kRefusals)
        if (known == code) return std::string(text);
    return std::string(kFallback);
}

} // namespace Casino::Games::VirtualKabaddi
