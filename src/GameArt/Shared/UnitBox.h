#pragma once

#include "Platform/Ui/Tree/Geometry.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <cstddef>
#include <initializer_list>
#include <span>

namespace Casino::Games::Shared {

// Maps a point of the unit square onto a box: (u, v) -> (x + w u, y + h v), v = 0 at the top, so
// a drawing stretches with the box's proportions. Fractions below 0 or above 1 fall outside it,
// as overhanging ornament does.
class UnitBox
{
public:
    UnitBox() = default;
    explicit UnitBox(const Platform::Ui::Rect& box) : _box(box) {}

    [[nodiscard]] Platform::Ui::Vec2 At(float u, float v) const
    {
        return {_box.X + _box.Width * u, _box.Y + _box.Height * v};
    }
    [[nodiscard]] Platform::Ui::Vec2 At(Platform::Ui::Vec2 unit) const { return At(unit.X, unit.Y); }
    // The same point, for art that lists many of them.
    [[nodiscard]] Platform::Ui::Vec2 operator()(float u, float v) const { return At(u, v); }
    [[nodiscard]] const Platform::Ui::Rect& Box() const { return _box; }

    // Path builders on the painter, in unit coordinates; a polygon starts its own subpath and
    // closes it.
    void Polygon(Platform::Ui::Painter2D& painter, std::span<const Platform::Ui::Vec2> points) const
    {
        if (points.empty()) return;
        painter.MoveTo(At(points[0]));
        for (std::size_t i = 1; i < points.size(); ++i)
            painter.LineTo(At(points[i]));
        painter.ClosePath();
    }
    void Polygon(Platform::Ui::Painter2D& painter, std::initializer_list<Platform::Ui::Vec2> points) const
    {
        Polygon(painter, std::span<const Platform::Ui::Vec2>(points.begin(), points.size()));
    }
    void MoveTo(Platform::Ui::Painter2D& painter, float u, float v) const { painter.MoveTo(At(u, v)); }
    void LineTo(Platform::Ui::Painter2D& painter, float u, float v) const { painter.LineTo(At(u, v)); }
    // A cubic Bézier through the two control points, in that order, to the end point.
    void CubicTo(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 c1, Platform::Ui::Vec2 c2,
                 Platform::Ui::Vec2 end) const
    {
        painter.BezierCurveTo(At(c1), At(c2), At(end));
    }

private:
    Platform::Ui::Rect _box;
};

} // namespace Casino::Games::Shared
