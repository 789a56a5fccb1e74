#pragma once

#include "Feel/Depth/DepthMesh.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

// What the balloon and the ladder share when they read their resolved style and their setters'
// values.
namespace Casino::Games::Pump::PumpArt {

// A colour at or below the kit's empty alpha switches its layer off.
[[nodiscard]] inline bool Visible(const Platform::Ui::Color& colour)
{
    return !Client::Feel::DepthMesh::IsEmpty(colour);
}
// The colour with its alpha multiplied by factor and held within 0..1.
[[nodiscard]] inline Platform::Ui::Color Faded(const Platform::Ui::Color& colour, float factor)
{
    return Client::Feel::DepthMesh::Fade(colour, factor);
}
// A resolved width or radius: 0 when negative or not a number.
[[nodiscard]] inline float Size(float value)
{
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}
// Equal within a millionth of the larger magnitude (or a few of the smallest floats near 0), so
// that a screen easing a value on every tick repaints only when the value really moved.
[[nodiscard]] inline bool Approximately(float a, float b)
{
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}
// value held within 0..1; NaN reads as "no new value" and is reported as such.
[[nodiscard]] inline bool Unit(float value, float& out)
{
    if (std::isnan(value)) return false;
    out = std::clamp(value, 0.0f, 1.0f);
    return true;
}

} // namespace Casino::Games::Pump::PumpArt
