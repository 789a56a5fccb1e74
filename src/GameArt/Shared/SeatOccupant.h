#pragma once

#include <cstdint>

namespace Casino::Games::Shared {

// Who sits in a seat of a multiplayer table.
enum class SeatOccupant : int32_t
{
    Empty = 0,
    Human = 1,
    Bot = 2
};

} // namespace Casino::Games::Shared
