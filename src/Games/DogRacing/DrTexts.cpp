/*
 * Builds the greyhound screen's short lines from ids, counts, codes and amounts. Nothing is kept
 * between calls, so each result depends on the arguments and constant tables alone. Absent input
 * gives either an empty string or a fixed caption, depending on the line. Runner names and margin
 * wording come from DrBoard, and amounts arrive already formatted as text.
 */
#include "Games/DogRacing/DrTexts.h"

#include "Games/DogRacing/DrBoard.h"

#include <array>
#include <map>
#include <utility>

namespace Casino::Games::DogRacing {

namespace {

// Codes match exactly, case included. The row count is written out, so a new row needs it raised;
// a count larger than the rows would leave blank pairs, and an empty code would then match one and
// show no text.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kDescribe{{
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
}};
constexpr std::string_view kSomethingWrong = "Something went wrong. Try again.";

} // namespace

std::string DrTexts::Upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string DrTexts::Short(std::string_view text)
{
    return std::string(text.size() > 8 ? text.substr(0, 8) : text);
}

std::string DrTexts::SealedRound(int64_t roundId)
{
    return roundId < 1 ? std::string() : "RACE " + std::to_string(roundId);
}

std::string DrTexts::SealedCommit(std::string_view seedHash)
{
    return seedHash.empty() ? std::string() : "COMMIT " + Short(seedHash);
}

std::string DrTexts::ProofCount(int32_t count)
{
    return count < 1 ? std::string(kProofHeading) : std::to_string(count) + " " + std::string(kProofHeading);
}

std::string DrTexts::MarginLine(std::string_view code)
{
    const std::optional<std::string> words = DrBoard::MarginLabel(std::string(code));
    // A code with no known wording is shown itself, upper-cased. The photo suffix joins afterwards
    // because it is already in capitals.
    std::string line = "BY " + Upper(words.value_or(std::string(code)));
    if (DrBoard::IsPhoto(std::string(code))) line += kPhotoSuffix;
    return line;
}

std::string DrTexts::Verdict(std::string_view winnerName)
{
    return winnerName.empty() ? std::string(kCaptionResult) : Upper(winnerName) + " WINS";
}

std::string DrTexts::CountLine(const std::vector<int32_t>& winnersNewestFirst)
{
    if (winnersNewestFirst.empty()) return std::string(kTrendsEmpty);
    std::map<int32_t, int32_t> counts;
    int32_t leader = 0;
    int32_t best = 0;
    // For winners 3, 1, 1, 3 trap 3 leads with 1, trap 1 takes over with 2, and the last 3 only
    // ties, so the line reads "Raftaar 2/4 this session".
    for (int32_t trap : winnersNewestFirst) {
        const int32_t count = ++counts[trap];
        // Strictly greater: a tie stays with the trap that reached the count first.
        if (count > best) {
            best = count;
            leader = trap;
        }
    }
    // A trap off the card still gets a name, such as "Trap 9", instead of a null dereference.
    const DrRunner* runner = DrBoard::Find(leader);
    const std::string name = runner != nullptr ? runner->Name() : "Trap " + std::to_string(leader);
    return name + " " + std::to_string(best) + "/" + std::to_string(winnersNewestFirst.size()) +
           " this session";
}

std::string DrTexts::Smallest(std::string_view amount)
{
    return "The smallest bet on this card is " + std::string(amount) + ".";
}

std::string DrTexts::AtMost(std::string_view amount)
{
    return "This card takes at most " + std::string(amount) + " a bet.";
}

std::string DrTexts::BetLine(std::string_view amount)
{
    return "On this race  " + std::string(amount);
}

std::string DrTexts::SlipToggle(bool open, std::size_t rows)
{
    // Being open wins over the row count, so "HIDE" never carries a number.
    if (open) return std::string(kSlipHide);
    return rows == 0 ? std::string(kSlip) : std::string(kSlip) + " " + std::to_string(rows);
}

std::string DrTexts::Describe(std::string_view code)
{
    for (const auto& [known, text] : kDescribe)
        if (known == code) return std::string(text);
    return std::string(kSomethingWrong);
}

} // namespace Casino::Games::DogRacing
