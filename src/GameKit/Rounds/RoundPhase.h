#pragma once

#include <cstdint>

namespace Casino::Games::Rounds {

// The phase of a shared-round game as its screen sees it. Values 1 to 4 mean what the wire's
// Models::RoundPhase means by them; Idle is "no round known" (before a snapshot, after leaving).
enum class RoundPhase : int32_t
{
    Idle = 0,
    Open = 1,
    Locked = 2,
    Drawn = 3,
    Settled = 4,
};

} // namespace Casino::Games::Rounds
