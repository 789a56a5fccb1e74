/*
 * Draws the climb's path as a line through the points handed to SetRoute, which replaces the whole
 * route and asks for a repaint. Paint works from back to front: halo, line, dots, then the crack
 * if the route is broken. Widths, dot radius and colours are read from the resolved style on each
 * paint; a halo margin of zero drops the halo, a dot radius of zero drops dots and crack, and a
 * line width of zero drops everything.
 */
#include "Games/DragonTower/TowerSpineElement.h"

#include "Games/DragonTower/DragonTowerArt.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <array>

namespace Casino::Games::DragonTower {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

namespace {

constexpr float kFullCircleDeg = 360.0f;
// The crack zigzags up from the last dot, in dot radii.
constexpr std::array<Vec2, 3> kCrack{Vec2{-0.9f, -1.2f}, Vec2{1.1f, -2.1f}, Vec2{-0.6f, -3.2f}};

void Polyline(Painter2D& painter, std::span<const Vec2> points)
{
    painter.BeginPath();
    // Needs at least one point, since front() on an empty span is undefined; Paint calls this only
    // with two or more.
    painter.MoveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        painter.LineTo(points[i]);
}

} // namespace

TowerSpineElement::TowerSpineElement()
{
    _points.reserve(RouteRoom);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

void TowerSpineElement::SetRoute(std::span<const Vec2> points, bool broken)
{
    _points.assign(points.begin(), points.end());
    _broken = broken;
    MarkDirtyRepaint();
}

void TowerSpineElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    // 1. No route, no box or no line width: nothing.
    if (_points.empty() || !TowerArt::IsDrawableBox(ContentRect())) return;
    const auto style = Resolved();
    const float a = TowerArt::Size(style.BorderBottomWidth());
    if (!(a > 0)) return;
    const float b = TowerArt::Size(style.BorderTopWidth());
    const float r = TowerArt::Size(style.BorderTopLeftRadius());
    const Color ink = style.Color();
    const Color halo = style.BackgroundTintColor();
    Painter2D& painter = context.Painter();
    // A single point has no line to draw but still gets its dot and, if broken, its crack.
    const bool path = _points.size() >= 2;

    // 2. Halo, as wide as the line plus its margin on each side.
    if (b > 0 && path && TowerArt::Visible(halo)) {
        Polyline(painter, _points);
        TowerArt::RoundPen(painter, halo, a + 2 * b);
        painter.Stroke();
    }
    if (!TowerArt::Visible(ink)) return;

    // 3. Line.
    if (path) {
        Polyline(painter, _points);
        TowerArt::RoundPen(painter, ink, a);
        painter.Stroke();
    }

    // 4. A dot on every egg and, on a lost climb, the crack above the last one.
    if (!(r > 0)) return;
    painter.SetFillColor(ink);
    for (const Vec2 p : _points) {
        painter.BeginPath();
        painter.Arc(p, r, 0.0f, kFullCircleDeg);
        painter.ClosePath();
        painter.Fill();
    }
    if (!_broken) return;
    const Vec2 last = _points.back();
    painter.BeginPath();
    painter.MoveTo(last);
    // Each offset counts from the last dot, not from the previous corner: a dot at (100, 200) with
    // radius 5 gives corners at (95.5, 194), (105.5, 189.5) and (97, 184).
    for (const Vec2 step : kCrack)
        painter.LineTo(last + step * r);
    painter.SetStrokeColor(ink);
    painter.SetLineWidth(a);
    painter.SetLineCap(Platform::Ui::LineCap::Butt);
    painter.SetLineJoin(Platform::Ui::LineJoin::Miter);
    painter.Stroke();
}

} // namespace Casino::Games::DragonTower
