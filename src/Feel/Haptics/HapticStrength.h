#pragma once

#include <cstdint>

namespace Casino::Client::Feel {

// How hard one haptic pulse is; the driver maps it to the device's effects.
enum class HapticStrength : int32_t
{
    None = 0,
    Light = 1,
    Medium = 2,
    Heavy = 3
};

} // namespace Casino::Client::Feel
