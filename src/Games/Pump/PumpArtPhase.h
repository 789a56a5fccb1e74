#pragma once

#include <cstdint>

namespace Casino::Games::Pump {

// The balloon's stage; Idle and Live paint alike.
enum class PumpArtPhase : uint8_t
{
    Idle = 0,
    Live = 1,
    Straining = 2,
    Held = 3,
    Burst = 4
};

} // namespace Casino::Games::Pump
