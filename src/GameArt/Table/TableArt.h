#pragma once

#include "Platform/Ui/Tree/Element.h"

namespace Casino::Games::Table {

// What the painted table art (felt, shoe, spots, chips, ornaments, rails) shares: the few colour
// and number helpers they all draw with (their shapes come from Platform::Ui::PainterShapes).
class TableArt
{
public:
    TableArt() = delete;

    // A colour below or at this alpha switches its part of the drawing off.
    static constexpr float kInvisibleAlpha = 0.0f;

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
};

} // namespace Casino::Games::Table
