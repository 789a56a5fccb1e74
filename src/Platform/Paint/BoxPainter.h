#pragma once

#include "Platform/Ui/Style/StyleValues.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <cairo.h>

namespace Platform::Paint {

// One corner's radii, horizontal and vertical (equal on the border box; inner corners of a
// border wider on one side become elliptical).
struct CornerRadius
{
    float X = 0;
    float Y = 0;
    friend bool operator==(const CornerRadius&, const CornerRadius&) = default;
};

struct CornerRadii
{
    CornerRadius TopLeft, TopRight, BottomRight, BottomLeft;
    [[nodiscard]] bool IsZero() const
    {
        return TopLeft == CornerRadius{} && TopRight == CornerRadius{} && BottomRight == CornerRadius{} &&
               BottomLeft == CornerRadius{};
    }
    friend bool operator==(const CornerRadii&, const CornerRadii&) = default;
};

// The CSS box as paths: rounded background, borders with their own colour per side that follow
// the rounded shape, and the padding box used for clipping. Element-local px.
class BoxPainter
{
public:
    // The style's corner radii for a border box of `size`: percentages of the smaller side, each
    // clamped to half the smaller side.
    [[nodiscard]] static CornerRadii OuterRadii(const Ui::ComputedStyle& style, Ui::Vec2 size);
    // The radii of the padding box inside the borders.
    [[nodiscard]] static CornerRadii InnerRadii(const Ui::ComputedStyle& style, const CornerRadii& outer);
    [[nodiscard]] static Ui::Rect PaddingBox(const Ui::ComputedStyle& style, Ui::Vec2 size);

    static void AppendRoundedRect(cairo_t* cr, const Ui::Rect& rect, const CornerRadii& radii);
    static void PaintBackground(cairo_t* cr, const Ui::ComputedStyle& style, Ui::Vec2 size);
    static void PaintBorders(cairo_t* cr, const Ui::ComputedStyle& style, Ui::Vec2 size);
    // Clips the context to the padding box (rounded when the corners are).
    static void ClipToPaddingBox(cairo_t* cr, const Ui::ComputedStyle& style, Ui::Vec2 size);
    // Whether `area` (element-local px) lies inside the padding box, at least `margin` px inside
    // each rounded corner's arc: clipping what is drawn within it to the padding box then leaves
    // every pixel as it is.
    [[nodiscard]] static bool PaddingBoxHolds(const Ui::ComputedStyle& style, Ui::Vec2 size,
                                              const Ui::Rect& area, float margin);

    [[nodiscard]] static bool HasVisibleBorder(const Ui::ComputedStyle& style);
};

} // namespace Platform::Paint
