#pragma once

#include <cstdint>

namespace Casino::Games::Racing {

// The runners picked on a race's card (0: none): one for a win or place bet, first then second
// for a forecast.
struct RacePicks
{
    int32_t First = 0;
    int32_t Second = 0;
};

// A tap on a runner's row. A forecast: the first pick tapped again clears both, with a first
// picked the tap is the second, else it is the first. Any other market: the tap is the pick.
[[nodiscard]] RacePicks TapPick(RacePicks picks, int32_t runner, bool forecast);
// Enough for a bet: a first pick, and for a forecast a second other than the first.
[[nodiscard]] bool PicksComplete(RacePicks picks, bool forecast);

} // namespace Casino::Games::Racing
