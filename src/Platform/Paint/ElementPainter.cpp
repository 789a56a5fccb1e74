/*
 * Draws an element's own content in local coordinates and computes the rectangle that drawing can
 * touch. Paint and InkBounds go through the same parts (box, text, recorded draw list), so a part
 * added to one needs its counterpart in the other, or its ink may fall outside the bounds.
 */
#include "Platform/Paint/ElementPainter.h"

#include "Platform/Paint/BoxPainter.h"
#include "Platform/Paint/DrawListRasterizer.h"
#include "Platform/Paint/PangoTextMeasurer.h"

namespace Platform::Paint {

namespace {
// Glyph ink may leave the line box (italic overhang, accents, tails): this much of the font size.
constexpr float kGlyphOverhangEm = 0.3f;
} // namespace

// Text in a fully transparent colour counts as none, so it is neither drawn nor widens the ink.
bool ElementPainter::HasText(const Ui::Element& element)
{
    const std::string* text = element.MeasuredText();
    return text && !text->empty() && element.Computed().Color.A > 0;
}

// Later steps cover earlier ones: the recorded drawing lies over the text, which lies over borders
// and background.
void ElementPainter::Paint(cairo_t* cr, const Ui::Element& element, const Ui::DrawList& recorded)
{
    const Ui::ComputedStyle& style = element.Computed();
    const Ui::Vec2 size = element.LocalBound().Size();
    BoxPainter::PaintBackground(cr, style, size);
    BoxPainter::PaintBorders(cr, style, size);
    if (HasText(element)) (void)_text.Draw(cr, *element.MeasuredText(), style, element.ContentRect());
    if (!recorded.IsEmpty()) DrawListRasterizer::Replay(cr, recorded);
}

Ui::Rect ElementPainter::InkBounds(const Ui::Element& element, const Ui::DrawList& recorded)
{
    const Ui::ComputedStyle& style = element.Computed();
    const Ui::Rect box = element.LocalBound();
    Ui::Rect ink;
    if (style.BackgroundColor.A > 0 || BoxPainter::HasVisibleBorder(style)) ink = box;
    if (HasText(element)) {
        const Ui::Rect text = _text.DrawnExtents(*element.MeasuredText(), style, element.ContentRect());
        // At font size 20 this adds 6 on each side, so width and height grow by 12.
        const float overhang = style.FontSize * kGlyphOverhangEm;
        ink = ink.Union(
            {text.X - overhang, text.Y - overhang, text.Width + 2 * overhang, text.Height + 2 * overhang});
    }
    if (!recorded.IsEmpty()) ink = ink.Union(DrawListRasterizer::InkBounds(recorded));
    return ink;
}

} // namespace Platform::Paint
