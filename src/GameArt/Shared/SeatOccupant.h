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

// The occupant of a seat as a table's record says it: taken or not, by a bot or a player.
[[nodiscard]] constexpr SeatOccupant SeatOccupantOf(bool occupied, bool isBot) noexcept
{
    return !occupied ? SeatOccupant::Empty : (isBot ? SeatOccupant::Bot : SeatOccupant::Human);
}

} // namespace Casino::Games::Shared
