#pragma once

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <memory>
#include <string_view>

namespace Platform::Ui {
class Painter2D;
}

namespace Casino::Games::Plinko {

// What the cabinet, bucket and gloss painters share: empty colours, fades, flat-band ramps and the
// style-only ink child.
class PlinkoRamp
{
public:
    PlinkoRamp() = delete;

    // Alpha at most 0.001 is not painted.
    [[nodiscard]] static bool IsEmpty(const Platform::Ui::Color& c) { return !(c.A > 0.001f); }
    // The colour with its alpha multiplied by factor, clamped to 0..1.
    [[nodiscard]] static Platform::Ui::Color Fade(const Platform::Ui::Color& c, float factor);
    // N flat bands over r, band i the blend at (i + 0.5) / N; each band reaches 1 unit into the next
    // (never past the ramp's end plus 1) so no seam shows; an empty band is skipped. Vertical runs
    // top to bottom, else left to right.
    static void Bands(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& r,
                      const Platform::Ui::Color& from, const Platform::Ui::Color& to, int bands,
                      bool vertical);
    // A straight line of the given width.
    static void Line(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 from, Platform::Ui::Vec2 to,
                     float width, const Platform::Ui::Color& colour);
    // A style-only child of owner (ignores the pointer, paints nothing) whose style resolutions
    // repaint its owner.
    static std::shared_ptr<Platform::Ui::Element> AddInk(Platform::Ui::Element& owner,
                                                         std::string_view className);
};

} // namespace Casino::Games::Plinko
