#include "Games/VirtualKabaddi/VkFigurePen.h"

#include "GameKit/VirtualSports/SportArt.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <array>
#include <vector>

namespace Casino::Games::VirtualKabaddi {

using Platform::Ui::Vec2;

namespace {

constexpr float kFullTurn = 360;

// Twice the signed area, positive when the points turn the way a clockwise arc does on a
// y-down screen (the way Head's arc and the kit's ellipses turn).
float Turn(const Vec2* points, std::size_t count)
{
    float sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % count];
        sum += a.X * b.Y - b.X * a.Y;
    }
    return sum;
}

void Trace(Platform::Ui::Painter2D& painter, const Vec2* points, std::size_t count)
{
    if (count < 3) return;
    const bool forward = Turn(points, count) >= 0;
    for (std::size_t k = 0; k < count; ++k) {
        const Vec2 p = points[forward ? k : count - 1 - k];
        if (k == 0)
            painter.MoveTo(p);
        else
            painter.LineTo(p);
    }
    painter.ClosePath();
}

} // namespace

void VkFigurePen::Polygon(std::initializer_list<Vec2> points)
{
    const std::vector<Vec2> held(points);
    Trace(_painter, held.data(), held.size());
}

void VkFigurePen::Limb(Vec2 a, Vec2 b, float w)
{
    const auto quad = VirtualSports::SportArt::LimbQuad(a, b, w);
    if (quad) Trace(_painter, quad->data(), quad->size());
}

void VkFigurePen::Head(Vec2 centre, float radius)
{
    if (!(radius > 0)) return;
    _painter.MoveTo({centre.X + radius, centre.Y});
    _painter.Arc(centre, radius, 0, kFullTurn);
    _painter.ClosePath();
}

} // namespace Casino::Games::VirtualKabaddi
