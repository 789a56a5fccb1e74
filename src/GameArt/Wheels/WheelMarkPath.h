#pragma once

#include "Platform/Ui/Tree/Geometry.h"

#include <functional>

namespace Platform::Ui {
class Painter2D;
}

namespace Casino::Games::Wheels {

// Where a mark's unit box (x and y from 0 to 1) lies in element pixels: a square of side Size
// whose top-left corner is (Left, Top).
struct WheelMarkMap
{
    float Left = 0;
    float Top = 0;
    float Size = 0;

    [[nodiscard]] Platform::Ui::Vec2 operator()(float x, float y) const
    {
        return {Left + Size * x, Top + Size * y};
    }
    [[nodiscard]] Platform::Ui::Vec2 operator()(Platform::Ui::Vec2 unit) const
    {
        return (*this)(unit.X, unit.Y);
    }
};

// A mark painter: draws one symbol with the painter (fill and stroke colour, line width and
// round caps already set), through the unit-box mapping, in a box of side `size` pixels.
using WheelMarkPath =
    std::function<void(Platform::Ui::Painter2D& painter, const WheelMarkMap& map, float size)>;

} // namespace Casino::Games::Wheels
