/*
 * Finds the price text for a pick count by trying two sources in order and stopping at the first
 * usable one.
 */
#include "Games/NumberGuess/NumberGuessPrice.h"

#include "Feel/Money/Money.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/NumberGuess/NumberGuessTexts.h"

namespace Casino::Games::NumberGuess {

using Money = Client::Feel::Money;

NumberGuessPrice::Line NumberGuessPrice::For(const PriceMap& published,
                                             std::span<const NumberGuessResult> past, int32_t picks)
{
    if (picks < 1) return {};
    if (auto price = published.find(NumberGuessTexts::PriceLabel(picks)); price != published.end()) {
        // A published price that gives no label falls through to the past wins.
        if (const auto label = Live::PublishedPrices::Label(price->second)) return {"PAYS " + *label, true};
    }
    for (const NumberGuessResult& entry : past) {
        if (!entry.Won || !entry.Picks || static_cast<int32_t>(entry.Picks->size()) != picks) continue;
        const Platform::Decimal m = Money::Parse(std::optional<std::string_view>(entry.Multiplier));
        // A win whose multiplier was not sent reads "0.0000"; it is passed over and an older one
        // is tried.
        if (m <= Platform::Decimal::Zero) continue;
        return {NumberGuessTexts::PaidMemory(Money::ToMultiplier(m), picks), false};
    }
    return {};
}

} // namespace Casino::Games::NumberGuess
