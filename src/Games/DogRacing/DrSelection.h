#pragma once

#include "Games/DogRacing/DrBoard.h"
#include "Json/JsonValue.h"

#include <cstdint>
#include <string>

namespace Casino::Games::DogRacing {

// One bet on the card: a win or place bet on a trap, or a forecast of two traps in order.
// The factories check nothing; a trap off the card shows as its number or "?".
struct DrSelection
{
    DrMarket Market = DrMarket::Win;
    // The runner of a win or place bet; the pick for first in a forecast.
    int32_t First = 0;
    // The pick for second in a forecast; 0 otherwise.
    int32_t Second = 0;

    [[nodiscard]] static DrSelection Win(int32_t trap) { return {DrMarket::Win, trap, 0}; }
    [[nodiscard]] static DrSelection Place(int32_t trap) { return {DrMarket::Place, trap, 0}; }
    [[nodiscard]] static DrSelection Forecast(int32_t first, int32_t second)
    {
        return {DrMarket::Forecast, first, second};
    }

    // The bet's "selection" object: "type","runner", or "type","first","second".
    [[nodiscard]] Net::JsonValue ToJson() const;
    // The price key, also the echo a bet's answer carries: "win_N", "place_N", "fc_A_B".
    [[nodiscard]] std::string Key() const;
    // The slip headline.
    [[nodiscard]] std::string Label() const;
    // The slip chance text.
    [[nodiscard]] std::string ChanceLine() const;

    friend bool operator==(const DrSelection&, const DrSelection&) = default;
};

} // namespace Casino::Games::DogRacing
