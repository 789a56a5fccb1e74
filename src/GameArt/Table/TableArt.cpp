/*
 * Keeps mix shares and plain numbers finite for the drawing code.
 */
#include "GameArt/Table/TableArt.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Table {

using Platform::Ui::Color;

Color TableArt::Mix(const Color& from, const Color& to, float t)
{
    // Infinity counts as 0 here, not 1, so it yields the from colour.
    const float share = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
    return Color::Lerp(from, to, share);
}

float TableArt::Finite(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

} // namespace Casino::Games::Table
