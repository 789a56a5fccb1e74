#pragma once

#include "Platform/Ui/Tree/Geometry.h"

#include <cmath>

namespace Casino::Games::Crash::CrashArt {

// What the four plot elements share when they read their resolved style: a colour counts as
// absent when it is transparent, a size when it is 0 or less (or not a number).
[[nodiscard]] inline bool Visible(const Platform::Ui::Color& colour)
{
    return colour.A > 0.001f;
}
[[nodiscard]] inline float Size(float value)
{
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}
// The colour with its alpha multiplied by factor.
[[nodiscard]] inline Platform::Ui::Color Faded(const Platform::Ui::Color& colour, float factor)
{
    return colour.WithAlpha(colour.A * factor);
}

} // namespace Casino::Games::Crash::CrashArt
