#pragma once

#include "Feel/Depth/DepthMesh.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <cmath>

namespace Casino::Games::Crash::CrashArt {

// What the four plot elements share when they read their resolved style: a colour counts as
// absent when it is transparent (the kit's one rule for painted art), a size when it is 0 or
// less or not a number.
[[nodiscard]] inline bool Visible(const Platform::Ui::Color& colour)
{
    return !Client::Feel::DepthMesh::IsEmpty(colour);
}
[[nodiscard]] inline float Size(float value)
{
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}
// The colour with its alpha multiplied by factor.
[[nodiscard]] inline Platform::Ui::Color Faded(const Platform::Ui::Color& colour, float factor)
{
    return Client::Feel::DepthMesh::Fade(colour, factor);
}

} // namespace Casino::Games::Crash::CrashArt
