#pragma once

#include <cstdint>

namespace Casino::Games::RickshawRun {

// The look of one lane of the painted road, chosen by the road track from the run's state.
enum class RickshawLaneKind : uint8_t
{
    Ahead = 0,
    Crossed = 1,
    Live = 2,
    Capped = 3,
    Doomed = 4,
    Wreck = 5
};

} // namespace Casino::Games::RickshawRun
