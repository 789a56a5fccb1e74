#pragma once

#include <cstdint>

namespace Casino::Client::Framework {

// Where the slip's one bet is; decides the primary action's text, class and whether it presses.
enum class BetSlipPhase : int32_t
{
    Idle = 0,
    Placing = 1,
    Placed = 2,
    Live = 3,
    Collecting = 4,
    Won = 5,
    Lost = 6,
    Disabled = 7,
};

} // namespace Casino::Client::Framework
