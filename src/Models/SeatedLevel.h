#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Casino::Models {

// One stake level of a seated game, from the game catalogue entry's "levels".
struct SeatedLevel
{
    // The level key, also its join key.
    std::optional<std::string> Level;
    Money BuyIn;
    // The level's own currency code.
    std::optional<std::string> Currency;
    int32_t Seats = 0;
    // The fewest seats that deal.
    int32_t MinSeats = 0;
    // The rake in basis points.
    int32_t RakeBps = 0;
    // True when "enabled" is absent; a present JSON null or string reads false.
    bool Enabled = true;
    // Empty when "variantNote" is absent; none when it is present but JSON null.
    std::optional<std::string> VariantNote = std::string();

    // The level key upper-cased (invariant); empty for a missing or empty key.
    [[nodiscard]] std::string DisplayName() const;
    // The buy-in with two decimals in the current culture, after the symbol of the level's own
    // currency (not the active one).
    [[nodiscard]] std::string BuyInText() const;

    // Always a record.
    [[nodiscard]] static SeatedLevel FromJson(const Net::JsonValue& json);
};

} // namespace Casino::Models
