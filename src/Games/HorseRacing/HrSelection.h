#pragma once

#include "Games/HorseRacing/HrBoard.h"
#include "Json/JsonValue.h"

#include <cstdint>
#include <string>

namespace Casino::Games::HorseRacing {

// One bet's pick on the horse card. An each-way bet is not a selection of its own: the screen
// sends a win and a place selection of the same runner. The factories check nothing.
struct HrSelection
{
    HrMarket Market = HrMarket::Win;
    // The runner of a win or place bet; the one picked to finish first in a forecast.
    int32_t First = 0;
    // The one picked to finish second in a forecast; 0 for win and place.
    int32_t Second = 0;

    [[nodiscard]] static HrSelection Win(int32_t runner) { return {HrMarket::Win, runner, 0}; }
    [[nodiscard]] static HrSelection Place(int32_t runner) { return {HrMarket::Place, runner, 0}; }
    [[nodiscard]] static HrSelection Forecast(int32_t first, int32_t second)
    {
        return {HrMarket::Forecast, first, second};
    }

    // The bet request's "selection": "type","runner" for win and place; "type","first","second"
    // for a forecast and any other market value. A new object each call.
    [[nodiscard]] Net::JsonValue ToJson() const;
    // The slip headline: "WIN  Bijli", "PLACE  9", "FORECAST  Bijli then ?".
    [[nodiscard]] std::string Label() const;
    // The slip chance: "Finishes first  ·  20.00%" and the like.
    [[nodiscard]] std::string ChanceLine() const;

    friend bool operator==(const HrSelection&, const HrSelection&) = default;
};

} // namespace Casino::Games::HorseRacing
