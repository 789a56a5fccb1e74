/*
 * Small helpers for painted art: blending colours, replacing non-finite numbers, and tracing
 * closed outlines on a painter. The tracing methods only add to the path, so filling or stroking
 * is left to the caller.
 */
#include "Games/Table/TableArt.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Casino::Games::Table {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

namespace {

constexpr float kQuarterTurn = 90.0f;
constexpr float kHalfTurn = 180.0f;
constexpr float kThreeQuarterTurn = 270.0f;
constexpr float kFullTurn = 360.0f;

} // namespace

Color TableArt::Mix(const Color& from, const Color& to, float t)
{
    // A t that is not finite gives from unchanged, even for positive infinity, which clamping
    // alone would turn into 1.
    const float share = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
    return Color::Lerp(from, to, share);
}

float TableArt::Finite(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

void TableArt::TraceRounded(Painter2D& painter, const Rect& box, float radius)
{
    const float x = box.X, y = box.Y, w = box.Width, h = box.Height;
    // A 40 by 20 box with radius 15 gets 10. The inner max keeps a negative width or height from
    // producing a negative limit.
    const float r = std::min(Finite(radius), std::max(std::min(w, h), 0.0f) / 2);
    if (!(r > kSquareCornerRadius)) {
        painter.MoveTo({x, y});
        painter.LineTo({x + w, y});
        painter.LineTo({x + w, y + h});
        painter.LineTo({x, y + h});
        painter.ClosePath();
        return;
    }
    painter.MoveTo({x + r, y});
    painter.LineTo({x + w - r, y});
    // With y growing downwards, 270 to 360 degrees runs from the top of the circle to its right
    // side, which is the top-right corner. Each later arc starts where the line before it ends.
    painter.Arc({x + w - r, y + r}, r, kThreeQuarterTurn, kFullTurn);
    painter.LineTo({x + w, y + h - r});
    painter.Arc({x + w - r, y + h - r}, r, 0.0f, kQuarterTurn);
    painter.LineTo({x + r, y + h});
    painter.Arc({x + r, y + h - r}, r, kQuarterTurn, kHalfTurn);
    painter.LineTo({x, y + r});
    painter.Arc({x + r, y + r}, r, kHalfTurn, kThreeQuarterTurn);
    painter.ClosePath();
}

void TableArt::TraceLozenge(Painter2D& painter, Vec2 centre, float halfDiagonal)
{
    const float h = halfDiagonal;
    painter.MoveTo({centre.X, centre.Y - h});
    painter.LineTo({centre.X + h, centre.Y});
    painter.LineTo({centre.X, centre.Y + h});
    painter.LineTo({centre.X - h, centre.Y});
    painter.ClosePath();
}

} // namespace Casino::Games::Table
