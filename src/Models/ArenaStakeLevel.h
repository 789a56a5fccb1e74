#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Models {

// One stake level of the arena game, from the catalogue entry's "levels".
struct ArenaStakeLevel
{
    std::optional<std::string> Level;
    Money BuyIn;
    Money BulletCost;
    int32_t MaxPower = 0;
    // The house edge in basis points.
    int32_t EdgeBps = 0;
    std::optional<std::string> Currency;
    int32_t Seats = 0;
    // The most one shot can pay.
    Money MaxPayout;
    // True when "enabled" is absent; a present JSON null or string reads false.
    bool Enabled = true;

    // Always a record.
    [[nodiscard]] static ArenaStakeLevel FromJson(const Net::JsonValue& json);
    // One level per array element, in order, none skipped; empty for anything but an array.
    [[nodiscard]] static std::vector<ArenaStakeLevel> ListFromJson(const Net::JsonValue& json);
};

} // namespace Casino::Models
