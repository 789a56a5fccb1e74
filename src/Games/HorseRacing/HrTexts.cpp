/*
 * Builds the horse screen's sentences from names, amounts and counts the caller has already looked
 * up or formatted, and picks the text for a failed bet. Nothing is kept between calls, and each
 * result is a new string that owns its text, so the views passed in need to live only for the
 * call.
 */
#include "Games/HorseRacing/HrTexts.h"

#include <cctype>
#include <utility>

namespace Casino::Games::HorseRacing {

namespace {

// Works byte by byte. The cast to unsigned char matters because toupper is undefined for a
// negative char, which a byte of a non-ASCII name can be.
std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

} // namespace

std::string HrTexts::WinnerCaption(std::string_view winnerName)
{
    // Without this test an empty name would give " WINS" with nothing before it.
    if (winnerName.empty()) return std::string(kCaptionResult);
    return Upper(winnerName) + " WINS";
}

std::string HrTexts::MarginLine(std::string_view words)
{
    return "By " + std::string(words) + ".";
}

std::string HrTexts::PhotoLine(std::string_view first, std::string_view second, std::string_view words)
{
    return std::string(first) + " from " + std::string(second) + ", by " + std::string(words) + ".";
}

std::string HrTexts::Social(long long count)
{
    // Zero and negative counts both give an empty text, so the singular and plural below start
    // from 1.
    if (count < 1) return {};
    if (count == 1) return "1 bet";
    return std::to_string(count) + " bets";
}

std::string HrTexts::Tally(std::string_view name, std::size_t count, std::size_t seen)
{
    return std::string(name) + " " + std::to_string(count) + " of " + std::to_string(seen);
}

std::string HrTexts::BuilderFirst(std::string_view first)
{
    return "1st " + std::string(first) + "  \u2192  now tap the runner to finish SECOND.";
}

std::string HrTexts::BuilderBoth(std::string_view first, std::string_view second)
{
    return "1st " + std::string(first) + "  \u2192  2nd " + std::string(second);
}

// Nothing is added up here: the caller passes the total already doubled. Stake "10" and total "20"
// read "10 Win + 10 Place" and "20 total."
std::string HrTexts::BuilderEachWay(std::string_view stake, std::string_view total)
{
    return "2 bets  \u00B7  " + std::string(stake) + " Win + " + std::string(stake) + " Place  \u00B7  " +
           std::string(total) + " total.";
}

std::string HrTexts::BetLine(std::string_view amount)
{
    return "On this race  " + std::string(amount);
}

std::string HrTexts::Smallest(std::string_view amount)
{
    return "The smallest bet on this card is " + std::string(amount) + ".";
}

std::string HrTexts::AtMost(std::string_view amount)
{
    return "This card takes at most " + std::string(amount) + " a bet.";
}

// A code in the fixed list decides the text alone and the message is ignored: "timeout" gives its
// own sentence whatever the server wrote. Other codes show the message, or a fallback when it is
// empty.
std::string HrTexts::Describe(std::string_view code, std::string_view message)
{
    static constexpr std::pair<std::string_view, std::string_view> kFixed[] = {
        {"insufficient_funds", "Not enough balance for this bet."},
        {"round_closed", "Betting closed before this reached the course."},
        {"invalid_state", "The gates closed before this reached us."},
        {"invalid_selection", "That bet is not on this card."},
        {"not_found", "This card is not taking bets."},
        {"game_unavailable", "There is no racing right now."},
        {"unauthorized", "Sign in again to keep playing."},
        {"account_inactive", "This account cannot place bets."},
        {"network_unreachable", "Cannot reach the course. Check your connection."},
        {"timeout", "The course took too long to answer. The bet was not placed."},
        {"cancelled", "That bet was cancelled."},
        {"demo_credits_exhausted", "Out of demo credits."},
        {"demo_rate_limited", "Too many demo bets. Wait a moment."},
        {"demo_session_expired", "The demo session ended. Start another, it is free."},
        {"demo_not_available", "This game cannot be played in demo."},
        {"demo_topup_refused", "You still have demo credits to play with."},
    };
    for (const auto& [wire, text] : kFixed)
        if (wire == code) return std::string(text);
    // These carry the server's own words when it sent any.
    std::string_view fallback = "Something went wrong. Try again.";
    // These two codes only change the fallback, so they stay out of the fixed list, where they
    // would hide the server's message.
    if (code == "validation_error") fallback = "That bet is not valid.";
    if (code == "stake_out_of_range") fallback = "That stake is outside this bet's limits.";
    // An empty message with "stake_out_of_range" gives the limits sentence; an unlisted code with
    // an empty message gives the general one.
    return std::string(message.empty() ? fallback : message);
}

} // namespace Casino::Games::HorseRacing
