/*
 * Compares two sets of insets edge by edge; all four pairs must match within a tolerance for the
 * sets to count as equal.
 */
#include "ShellKit/SafeAreaInsets.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Casino::Shell {

namespace {

constexpr float kRelativeTolerance = 1e-6f;
// Eight times the smallest positive (denormal) single-precision value.
constexpr float kAbsoluteFloor = std::numeric_limits<float>::denorm_min() * 8.0f;

bool Near(float a, float b)
{
    // Without the floor, 0 against 0 would fail the strict comparison below; at 100 the tolerance
    // is about 0.0001.
    const float tolerance =
        std::max(kRelativeTolerance * std::max(std::fabs(a), std::fabs(b)), kAbsoluteFloor);
    return std::fabs(b - a) < tolerance;
}

} // namespace

bool SafeAreaInsets::Approximately(const SafeAreaInsets& other) const
{
    return Near(Top, other.Top) && Near(Bottom, other.Bottom) && Near(Left, other.Left) &&
           Near(Right, other.Right);
}

} // namespace Casino::Shell
