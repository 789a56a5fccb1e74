#pragma once

#include <cstdint>

namespace Casino::Games::DragonTower {

// What a tile's mark paints: nothing, the egg of a safe tile, the dragon of a burned one, or the
// scale pattern every tile carries beneath its glyph.
enum class TowerMark : uint8_t
{
    None = 0,
    Egg = 1,
    Dragon = 2,
    Scale = 3,
};

} // namespace Casino::Games::DragonTower
