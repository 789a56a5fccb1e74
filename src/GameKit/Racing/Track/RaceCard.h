#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Racing {

// The three markets both race cards offer; any other value is written as a forecast.
enum class RaceMarket : int32_t
{
    Win = 0,
    Place = 1,
    Forecast = 2
};

// One runner of a fixed card as a game lists it: its number on the wire (saddle cloth or trap),
// its name, its win chance in whole percent and its first-or-second chance as a fraction.
struct CardEntry
{
    int32_t Number = 0;
    std::string_view Name;
    int32_t Weight = 0;
    double PlaceProbability = 0;
};

// The texts and wire forms both race cards share, over a game's own card table. Pure; nothing
// here raises for bad data: a number off the card gives none, 0, "?" or an empty chance.
class RaceCard
{
public:
    using Card = std::span<const CardEntry>;

    // p × 100 with exactly two decimals (invariant) and "%": 0.08643489 gives "8.64%".
    [[nodiscard]] static std::string Percent(double p);
    // The words for a margin code, compared exactly; any other code (none too) comes back as it is.
    [[nodiscard]] static std::optional<std::string> MarginLabel(const std::optional<std::string>& code);
    // True for the finishes shown as a photo: "nose" and "short_head".
    [[nodiscard]] static bool IsPhoto(const std::optional<std::string>& code);
    // "1st", "2nd", "3rd", else the number and "th" ("11th", "0th").
    [[nodiscard]] static std::string Ordinal(int32_t place);

    // The first entry with that number, or null.
    [[nodiscard]] static const CardEntry* Find(Card card, int32_t number);
    // Chance that first finishes first and second then second under the weighted draw:
    // (w1/100) × (w2/(100 − w1)); 0 for equal numbers or a number off the card.
    [[nodiscard]] static double ForecastProbability(Card card, int32_t first, int32_t second);
    // Percent of the weight / 100, and of the place chance.
    [[nodiscard]] static std::string WinChanceLabel(const CardEntry& entry);
    [[nodiscard]] static std::string PlaceChanceLabel(const CardEntry& entry);

    // The bet's "selection" object, keys in this order: "type","runner" for win and place,
    // "type","first","second" for a forecast (and any other market value).
    [[nodiscard]] static Net::JsonValue SelectionJson(RaceMarket market, int32_t first, int32_t second);
    // The price key: "win_N", "place_N", else "fc_A_B".
    [[nodiscard]] static std::string SelectionKey(RaceMarket market, int32_t first, int32_t second);
    // The slip headline: "WIN  name", "PLACE  name" (a number off the card as itself), or
    // "FORECAST  A then B" (a number off the card as "?").
    [[nodiscard]] static std::string Label(Card card, RaceMarket market, int32_t first, int32_t second);
    // The slip chance: a phrase, "  ·  ", then the chance (empty for a win or place runner off the card).
    [[nodiscard]] static std::string ChanceLine(Card card, RaceMarket market, int32_t first, int32_t second);

    // An outcome's "order": one int per element (a number or numeric string, else 0); empty for
    // anything but an array.
    [[nodiscard]] static std::vector<int32_t> ReadOrder(const Net::JsonValue& order);
    // An outcome's "names": a string, a number's text or "true"/"false" per element, else none;
    // empty for anything but an array.
    [[nodiscard]] static std::vector<std::optional<std::string>> ReadNames(const Net::JsonValue& names);

    static constexpr std::string_view kSeparator = "  \u00B7  ";
};

} // namespace Casino::Games::Racing
