#pragma once

#include <cstdint>

namespace Casino::Shell {

// Which ornament an element paints; None is never painted.
enum class LobbyMark : int32_t
{
    None = 0,
    TileFrame = 1,
    Ribbon = 2,
    Avatar = 3,
    Burst = 4,
    Ground = 5,
    Rule = 6
};

} // namespace Casino::Shell
