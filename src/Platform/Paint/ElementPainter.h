#pragma once

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <cairo.h>

namespace Platform::Paint {

class PangoTextMeasurer;

// Paints one element's own content, in element-local px and in this order: background, borders,
// text (when the element measures text), then what its paint callbacks recorded. Children and
// the element's opacity, transform and clip are the compositor's.
class ElementPainter
{
public:
    explicit ElementPainter(PangoTextMeasurer& text) : _text(text) {}

    void Paint(cairo_t* cr, const Ui::Element& element, const Ui::DrawList& recorded);
    // Where Paint puts ink (local px, before anti-aliasing); empty when it draws nothing.
    [[nodiscard]] Ui::Rect InkBounds(const Ui::Element& element, const Ui::DrawList& recorded);

private:
    [[nodiscard]] static bool HasText(const Ui::Element& element);

    PangoTextMeasurer& _text;
};

} // namespace Platform::Paint
