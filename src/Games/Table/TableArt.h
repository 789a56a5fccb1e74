#pragma once

#include "Platform/Ui/Tree/Element.h"

namespace Casino::Games::Table {

// What the painted table art (felt, shoe, spots, chips, ornaments, rails) shares: the few path
// and colour helpers they all draw with.
class TableArt
{
public:
    TableArt() = delete;

    // A colour below or at this alpha switches its part of the drawing off.
    static constexpr float kInvisibleAlpha = 0.0f;
    // A corner radius at or below this draws a plain rectangle.
    static constexpr float kSquareCornerRadius = 0.5f;

    // Alpha above 0.
    [[nodiscard]] static bool Visible(const Platform::Ui::Color& colour)
    {
        return colour.A > kInvisibleAlpha;
    }
    // A straight per-channel mix of red, green, blue and alpha, t clamped to 0..1.
    [[nodiscard]] static Platform::Ui::Color Mix(const Platform::Ui::Color& from,
                                                 const Platform::Ui::Color& to, float t);
    // The number, or 0 when it is not one.
    [[nodiscard]] static float Finite(float value);

    // Adds a closed rounded rectangle to the current path, clockwise from the top edge with
    // quarter arcs; a radius of 0.5 or less gives a plain rectangle (from the top-left corner)
    // and the radius never exceeds half the shorter side.
    static void TraceRounded(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& box, float radius);
    // Adds the closed lozenge (cx, cy - h), (cx + h, cy), (cx, cy + h), (cx - h, cy).
    static void TraceLozenge(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float halfDiagonal);
};

} // namespace Casino::Games::Table
