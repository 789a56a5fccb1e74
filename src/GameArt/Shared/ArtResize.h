#pragma once

#include "Platform/Ui/Tree/Geometry.h"

#include <cmath>

namespace Casino::Games::Shared {

// A layout that settles moves an element by fractions of a pixel; art that is costly to record
// redraws only once its size moved by a whole pixel in either direction, and then remembers the
// new size.
constexpr float kResizeStep = 1.0f;
[[nodiscard]] inline bool ResizedEnough(Platform::Ui::Vec2& lastSize, const Platform::Ui::Rect& now)
{
    if (!(std::abs(now.Width - lastSize.X) >= kResizeStep) &&
        !(std::abs(now.Height - lastSize.Y) >= kResizeStep))
        return false;
    lastSize = {now.Width, now.Height};
    return true;
}

} // namespace Casino::Games::Shared
