#pragma once

#include "Platform/Ui/Tree/Geometry.h"

#include <memory>
#include <string_view>

namespace Platform::Ui {
class Element;
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::Mines {

// What the Mines art elements share when they read their style and shade their faces: the empty
// and faded colours, the sizes read as "clamped at 0", and the band gradient that stands in for a
// gradient mesh with a few overlapping filled rectangles that follow the shape's rounded corners.
class MinesArt
{
public:
    MinesArt() = delete;

    // A colour at or below this alpha is empty: its layer is skipped.
    static constexpr float EmptyAlpha = 0.001f;

    [[nodiscard]] static bool IsEmpty(const Platform::Ui::Color& colour);
    // The colour with its alpha multiplied by factor, held within 0..1.
    [[nodiscard]] static Platform::Ui::Color Fade(const Platform::Ui::Color& colour, float factor);
    // A resolved width or radius: 0 when it is negative or not a number.
    [[nodiscard]] static float Size(float value);

    // How far in from the shape's sides its rounded corners reach at height y: 0 between the
    // corners, and up to the fitted radius at the very top and bottom.
    [[nodiscard]] static float CornerInset(const Platform::Ui::Rect& shape, float radius, float y);

    // Slices of the span from `from` at the top to `to` at the bottom, each the colour at its
    // middle, one unit taller than its share so that no seam shows, and inset to stay inside the
    // rounded shape. Slices whose colour is empty are skipped; an empty span paints nothing.
    static void BandGradient(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& shape, float radius,
                             const Platform::Ui::Rect& span, const Platform::Ui::Color& from,
                             const Platform::Ui::Color& to, int slices);

    // A closed rounded rectangle, its radius held to half the shorter side: from the top edge one
    // radius in from the left, an arc at each corner clockwise from the top right. A radius of 0
    // gives the plain rectangle from its top-left corner.
    static void TraceRoundedRect(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& rect,
                                 float radius);

    // A plain child of owner that only carries style (hidden by the sheet, ignoring the pointer),
    // added as its last child with the class. A new resolution of its style repaints owner, so a
    // colour that reaches the ink through the sheet shows at once.
    static std::shared_ptr<Platform::Ui::Element> AddInk(Platform::Ui::Element& owner,
                                                         std::string_view className);
};

} // namespace Casino::Games::Mines
