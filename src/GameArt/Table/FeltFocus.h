#pragma once

#include <cstdint>

namespace Casino::Games::Table {

// Where the felt's lamp is aimed.
enum class FeltFocus : int32_t
{
    Centre = 0,
    Left = 1,
    Right = 2,
    Top = 3,
    Bottom = 4,
};

} // namespace Casino::Games::Table
