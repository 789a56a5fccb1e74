/*
 * Builds the sentences the number guess screen shows, from plain numbers and error codes. Drawn
 * numbers go through Two, so they read as they do on the board, and error codes go through a table
 * built once from the shared instant bet texts.
 */
#include "Games/NumberGuess/NumberGuessTexts.h"

#include "GameKit/Framework/ErrorTexts.h"
#include "Games/NumberGuess/NumberGuessBoard.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Casino::Games::NumberGuess {

namespace {

using Client::Framework::ErrorTexts;

// The table is built on the first call and kept for the life of the program, so returning a
// reference is fine.
const ErrorTexts& Texts()
{
    // The server explains a refused stake or selection best; the demo refusals read our words.
    static const ErrorTexts texts = ErrorTexts::InstantBet().With({
        {"demo_rate_limited", "Too many demo bets. Wait a moment.", false},
        {"demo_session_expired", "The demo session ended. Start another, it is free.", false},
        {"demo_topup_refused", "You still have demo credits to play with.", false},
        {"demo_bet_already_open", "You already have a demo bet open here.", false},
        {"demo_credits_exhausted", "Out of demo credits.", false},
        {"demo_not_available", "This game cannot be played in demo.", false},
    });
    return texts;
}

} // namespace

std::string NumberGuessTexts::TooManyPicks()
{
    // Reads the limit from the board, so the sentence follows the rule if it changes.
    return "At most " + std::to_string(NumberGuessBoard::MaxPicks) +
           " numbers — a fuller board cannot win money.";
}

// 7 gives "07" and 42 stays "42"; a negative number is left unpadded.
std::string NumberGuessTexts::Two(int32_t number)
{
    std::string digits = std::to_string(number);
    if (number >= 0 && digits.size() < 2) digits.insert(0, 1, '0');
    return digits;
}

// One of 100 numbers is drawn, so the pick count is also the chance in percent: 25 picks win 25%.
std::string NumberGuessTexts::Chance(int32_t picks)
{
    if (picks < 1) return {};
    const std::string k = std::to_string(picks);
    return k + " PICKS · WIN " + k + "%";
}

std::string NumberGuessTexts::HitLine(int32_t drawn)
{
    return Two(drawn) + " IS IN YOUR SET";
}

std::string NumberGuessTexts::MissLine(int32_t drawn, std::span<const int32_t> picks)
{
    if (picks.empty()) return Two(drawn) + " · NOT IN YOUR SET";
    // Distance is measured straight along 00 to 99, without wrapping: a draw of 98 against picks 3
    // and 90 compares 95 with 8 and reports 8. The empty set has returned above, so this starting
    // value is never printed.
    int64_t nearest = std::numeric_limits<int64_t>::max();
    for (const int32_t pick : picks)
        nearest = std::min<int64_t>(nearest, std::abs(static_cast<int64_t>(drawn) - pick));
    return Two(drawn) + " · " + std::to_string(nearest) + " AWAY FROM A PICK";
}

std::string NumberGuessTexts::PastDraw(int32_t picks)
{
    return "PAST DRAW · " + std::to_string(picks) + " PICKS";
}

std::string NumberGuessTexts::EchoMismatch(int32_t sentCount, int32_t settledCount)
{
    return "The server settled a different set from the one this screen sent — " + std::to_string(sentCount) +
           " numbers here, " + std::to_string(settledCount) + " there. The board now shows the server's.";
}

std::string NumberGuessTexts::PriceLabel(int32_t picks)
{
    return std::string(kPricePrefix) + std::to_string(picks);
}

std::string NumberGuessTexts::PaidMemory(std::string_view multiplierTwoPlaces, int32_t picks)
{
    return "LAST PAID " + std::string(multiplierTwoPlaces) + "× ON " + std::to_string(picks) + " PICKS";
}

std::string NumberGuessTexts::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return Texts().Describe(code, message);
}

} // namespace Casino::Games::NumberGuess
