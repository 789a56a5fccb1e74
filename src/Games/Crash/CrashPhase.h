#pragma once

#include <cstdint>

namespace Casino::Games::Crash {

// The crash screen's own phase of the round it shows (the lobby card keeps its own). Only the
// curve start is decided by the screen; every other change follows a feed event.
enum class CrashPhase : int32_t
{
    Idle = 0,
    Open = 1,
    Locked = 2,
    Running = 3,
    Drawn = 4,
    Settled = 5
};

} // namespace Casino::Games::Crash
