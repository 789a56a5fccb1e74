/*
 * Holds the fixed market table and the stake arithmetic that the screen applies before a bet.
 * Lookups compare keys exactly and keep no state, and amounts stay in Decimal, so cents are not
 * lost to binary rounding.
 */
#include "Games/Rps/RpsMarkets.h"

#include "Feel/Money/Money.h"

#include <algorithm>
#include <array>

namespace Casino::Games::Rps {

using Platform::Decimal;

namespace {

// Row order is both the display order and the fallback, since MarketOf returns the first row for
// an unknown key. The rows with 3 rounds must match the keys named in IsBestOfThree. Of the 27
// equally likely outcomes of three rounds, 10 have more wins than losses (1 with three wins, 6
// with two, 3 with one win and two ties) and 7 are level (6 with one of each, 1 all ties).
constexpr std::array<RpsMarket, 5> kMarkets{{
    {"classic", "classic", "CLASSIC", "WIN 1 IN 3",
     "CLASSIC \u2014 beat the house and you win; a tie returns your stake.", 1},
    {"sudden_death", "sudden", "SUDDEN DEATH", "WIN 1 IN 3",
     "SUDDEN DEATH \u2014 beat the house and you win; a tie LOSES here.", 1},
    {"tie_call", "tie", "TIE CALL", "WIN 1 IN 3",
     "TIE CALL \u2014 wins only when the house throws exactly what you threw.", 1},
    {"bo3_win", "bo3win", "BEST OF 3", "WIN 10 IN 27",
     "BEST OF 3 \u2014 three drawn rounds; wins when you take more than the house.", 3},
    {"bo3_tie", "bo3tie", "BO3 TIED", "WIN 7 IN 27",
     "BO3 TIED \u2014 three drawn rounds; wins when your wins EQUAL your losses.", 3},
}};

} // namespace

bool RpsMarkets::IsBestOfThree(std::string_view market) noexcept
{
    return market == "bo3_win" || market == "bo3_tie";
}

std::span<const RpsMarket> RpsMarkets::All() noexcept
{
    return kMarkets;
}

const RpsMarket& RpsMarkets::MarketOf(std::string_view key) noexcept
{
    const auto* row =
        std::find_if(kMarkets.begin(), kMarkets.end(), [&](const RpsMarket& m) { return m.Key == key; });
    return row == kMarkets.end() ? kMarkets.front() : *row;
}

Decimal RpsStake::Clamp(const Decimal& value, const Decimal& min, const Decimal& max,
                        const std::optional<Decimal>& balance)
{
    Decimal v = value;
    if (v < min) v = min;
    if (max > Decimal::Zero && v > max) v = max;
    // A balance under the minimum is ignored here, so the stake rests at the minimum.
    if (balance && *balance >= min && v > *balance) v = *balance;
    // Repeated because the cap may have gone below it: min 10 with max 5 gives 5, then 10 again.
    if (v < min) v = min;
    const Decimal hundred{100};
    // Cut and not rounded, so a balance cap of 80.559 gives 80.55 and never 80.56.
    return (v * hundred).Truncate() / hundred;
}

std::optional<Decimal> RpsStake::MaxOffer(const Decimal& max, const std::optional<Decimal>& balance)
{
    const bool capped = max > Decimal::Zero;
    // None means there is nothing to offer, which differs from an offer of zero.
    if (!balance) return capped ? std::optional<Decimal>(max) : std::nullopt;
    return capped ? std::min(*balance, max) : *balance;
}

std::optional<Decimal> RpsStake::AdoptBound(std::string_view text)
{
    // Empty text is answered before the parser sees it.
    if (text.empty()) return std::nullopt;
    const Decimal value = Client::Feel::Money::Parse(text);
    if (value > Decimal::Zero) return value;
    return std::nullopt;
}

} // namespace Casino::Games::Rps
