#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Casino::Client::Feel {

// Equal within a millionth of the larger magnitude, or within eight of the smallest positive
// (denormal) floats near 0: a value eased on every frame then repaints only when it really moved.
// Anything compared with NaN differs.
[[nodiscard]] inline bool Approximately(float a, float b)
{
    constexpr float kRelative = 1e-6f;
    constexpr float kFloor = 8.0f * std::numeric_limits<float>::denorm_min();
    const float tolerance = std::max(kRelative * std::max(std::fabs(a), std::fabs(b)), kFloor);
    return std::fabs(b - a) < tolerance;
}

} // namespace Casino::Client::Feel
