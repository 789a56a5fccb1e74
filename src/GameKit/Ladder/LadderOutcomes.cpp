/*
 * Writes a finished bet into the history strip and words the best multiplier. Multiplier text goes
 * through Positive first, so a win is shown as a number only when that number is above zero.
 */
#include "GameKit/Ladder/LadderOutcomes.h"

#include "Feel/Money/Money.h"

#include <string>

namespace Casino::Games::Ladder {

void LadderOutcomes::Push(Client::Framework::HistoryStrip& strip, Ending ending, std::string_view multiplier,
                          std::string_view lossWord)
{
    switch (ending) {
    case Ending::Void:
        strip.PushNeutral("VOID");
        break;
    case Ending::Lost:
        strip.PushVerdict(lossWord, false);
        break;
    case Ending::Won:
        // A win whose multiplier did not come through still counts as a win, never as "0.00x".
        if (const std::optional<Platform::Decimal> value = Positive(multiplier))
            strip.PushMultiplier(*value);
        else
            strip.PushVerdict("WON", true);
        break;
    // A bet without an ending leaves the strip as it was.
    case Ending::None:
        break;
    }
}

std::string LadderOutcomes::BestText(const std::optional<Platform::Decimal>& best)
{
    // No best yet gives empty text rather than a label without a number.
    if (!best) return {};
    return "BEST " + Client::Feel::Money::ToMultiplier(*best) + "x";
}

std::optional<Platform::Decimal> LadderOutcomes::Positive(std::string_view multiplier)
{
    if (multiplier.empty()) return std::nullopt;
    const std::optional<Platform::Decimal> value = Platform::Decimal::TryParse(multiplier);
    // Text that does not parse, zero and negatives all give none; for a won bet, "0" therefore
    // leads Push to the plain WON verdict.
    if (!value || *value <= Platform::Decimal(0)) return std::nullopt;
    return value;
}

} // namespace Casino::Games::Ladder
