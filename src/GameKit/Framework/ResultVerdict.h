#pragma once

#include <cstdint>

namespace Casino::Client::Framework {

// How a settled round ended for the player, as the result banner shows it.
enum class ResultVerdict : int32_t
{
    None = 0,
    Won = 1,
    Lost = 2,
    Push = 3,
};

} // namespace Casino::Client::Framework
