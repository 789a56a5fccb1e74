#pragma once

#include <cstdint>

namespace Casino::Games::FishShooting {

// A kill in the tank as everyone sees it, the player's own included.
struct FishKill
{
    // The seat whose cannon made the kill; -1 for a kill by the tank itself (no seat sent).
    int32_t SeatIndex = -1;
    int64_t TargetId = 0;
    // The species index (FishArt); -1 when not sent.
    int32_t TargetType = -1;
    // What the kill paid, as a multiple; 0 when not sent.
    int32_t Multiple = 0;

    friend bool operator==(const FishKill&, const FishKill&) = default;
};

} // namespace Casino::Games::FishShooting
