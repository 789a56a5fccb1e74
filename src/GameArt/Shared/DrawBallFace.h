#pragma once

#include <cstdint>

namespace Casino::Games::Shared {

// What a draw ball element shows: an empty socket or a ball resting in it.
enum class DrawBallFace : int32_t
{
    Socket = 0,
    Ball = 1
};

} // namespace Casino::Games::Shared
