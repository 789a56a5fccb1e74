#pragma once

#include "Games/DragonTower/DragonTowerRecords.h"

#include <cstdint>
#include <string_view>

namespace Casino::Games::DragonTower {

// The tower each difficulty has before the server states one: tiles and eggs per row, its height
// and the largest stake (money wire text; the server never states it here).
class DragonTowerShapes
{
public:
    DragonTowerShapes() = delete;

    struct Geometry
    {
        int32_t TilesPerRow = 0;
        int32_t EggsPerRow = 0;
        int32_t Rows = 0;
        std::string_view MaxStake;
    };

    // The difficulty's row; Easy's for a value outside the table.
    [[nodiscard]] static Geometry For(Difficulty difficulty) noexcept;
};

} // namespace Casino::Games::DragonTower
