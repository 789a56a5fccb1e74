#pragma once

#include "Platform/Ui/Tree/Geometry.h"

namespace Casino::Games::SlotsLantern {

// Places fractions of a rectangle: (x, y) -> (left + width x, top + height y), y = 0 at the top.
// Fractions below 0 or above 1 fall outside it, as the world art's overhangs do.
struct SlotsBoxMap
{
    Platform::Ui::Rect Box;

    [[nodiscard]] Platform::Ui::Vec2 operator()(float x, float y) const
    {
        return {Box.X + Box.Width * x, Box.Y + Box.Height * y};
    }
};

} // namespace Casino::Games::SlotsLantern
