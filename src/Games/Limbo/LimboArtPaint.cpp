/*
 * Turns discs, rings, rectangles, polygons and lines into single paths on the painter, each one
 * begun, traced and then filled or stroked. Sizes are tested before a path is begun, so a rejected
 * shape makes no painter call.
 */
#include "Games/Limbo/LimboArtPaint.h"

#include "Platform/Ui/Tree/Painter2D.h"

#include <cmath>

namespace Casino::Games::Limbo::LimboArt {

using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

namespace {

constexpr float kFullTurnDeg = 360;

} // namespace

bool Visible(const Platform::Ui::Color& colour)
{
    return colour.A > 0;
}

// NaN fails the comparison and infinity fails isfinite, so neither reaches the path geometry.
bool Usable(float length)
{
    return length > 0 && std::isfinite(length);
}

float Length(float length)
{
    // Infinity becomes 0 too, so after this a caller needs only a > 0 test.
    return Usable(length) ? length : 0.0f;
}

void FillDisc(Painter2D& painter, Vec2 centre, float radius)
{
    if (!Usable(radius)) return;
    painter.BeginPath();
    painter.Arc(centre, radius, 0, kFullTurnDeg);
    painter.ClosePath();
    painter.Fill();
}

void StrokeRing(Painter2D& painter, Vec2 centre, float radius)
{
    if (!Usable(radius)) return;
    painter.BeginPath();
    painter.Arc(centre, radius, 0, kFullTurnDeg);
    painter.ClosePath();
    painter.Stroke();
}

void FillRect(Painter2D& painter, const Platform::Ui::Rect& rect)
{
    // Both sides must be usable; a width of 10 with a height of 0 draws nothing.
    if (!Usable(rect.Width) || !Usable(rect.Height)) return;
    FillPolygon(painter, {{rect.X, rect.Y},
                          {rect.X + rect.Width, rect.Y},
                          {rect.X + rect.Width, rect.Y + rect.Height},
                          {rect.X, rect.Y + rect.Height}});
}

void FillPolygon(Painter2D& painter, std::initializer_list<Vec2> points)
{
    // Fewer than three points enclose no area to fill.
    if (points.size() < 3) return;
    painter.BeginPath();
    bool first = true;
    for (const Vec2& p : points) {
        if (first)
            painter.MoveTo(p);
        else
            painter.LineTo(p);
        first = false;
    }
    painter.ClosePath();
    painter.Fill();
}

void Line(Painter2D& painter, Vec2 from, Vec2 to)
{
    // The path stays open, and coordinates are passed on unchecked.
    painter.BeginPath();
    painter.MoveTo(from);
    painter.LineTo(to);
    painter.Stroke();
}

} // namespace Casino::Games::Limbo::LimboArt
