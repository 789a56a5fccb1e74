#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Casino::Models {

// One opponent as the seated player sees them; the game decodes the raw parts.
struct OpponentView
{
    int32_t SeatIndex = 0;
    // A count the game interprets (hidden cards and the like).
    int32_t Hidden = 0;
    Net::JsonValue PublicState;

    // Always a record; defaults for a missing value.
    [[nodiscard]] static OpponentView FromJson(const Net::JsonValue& json);
};

// One seated player's game-specific view.
struct SeatGameView
{
    // The player's own part (hand and the like).
    Net::JsonValue You;
    // The game's table part.
    Net::JsonValue Table;
    std::vector<OpponentView> Opponents;

    // None for a missing value or JSON null.
    [[nodiscard]] static std::optional<SeatGameView> FromJson(const Net::JsonValue& json);
};

} // namespace Casino::Models
