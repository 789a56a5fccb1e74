#pragma once

#include "GameArt/Wheels/WheelMarkPath.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace Casino::Games::Wheels {

// Binds a game's symbol art (a WheelMarkPath) to any element, usually a rim or board label: the
// mark is drawn centred in a square of the label's font size (else the smaller side of the
// content box), in the element's resolved text colour for fill and stroke, line width side / 12,
// round caps and joins. A bound label's text is cleared and its box fitted to its font size.
// Bindings are kept per element and die with it.
class WheelMarkArt
{
public:
    // Which elements draw their mark at their font size: labels only (any other element at the
    // smaller side of its content box), or every element whose font size is usable.
    enum class Side
    {
        LabelFont,
        AnyFont
    };

    // Line width of a mark as a fraction of its box.
    static constexpr float LineWidthRatio = 1.0f / 12.0f;
    // Resolved sizes within this of the font size are left alone.
    static constexpr float FitTolerancePx = 0.5f;
    // Bezier handle length of a quarter ellipse, as a fraction of its radius.
    static constexpr float EllipseHandle = 0.5523f;

    // Binds path under markId; the same id again only repaints. Nothing for a null element or path.
    static void Paint(Platform::Ui::Element* element, int markId, WheelMarkPath path,
                      Side sizing = Side::LabelFont);
    // Unbinds: drops the drawing and the fit handler, releases width and height, repaints.
    // Nothing for an element that is not bound.
    static void Clear(Platform::Ui::Element* element);
    // The bound mark id, or none.
    [[nodiscard]] static std::optional<int> BoundMark(const Platform::Ui::Element& element);

    // A symbol art's drawing of one of its marks, a game's mark enum whose None is no mark.
    template <typename Mark>
    using MarkDraw = void (*)(Platform::Ui::Painter2D& painter, const WheelMarkMap& map, float size,
                              Mark mark);
    // Binds draw for mark under the mark's value (Paint); None unbinds (Clear). Nothing for a null
    // element or drawing. The drawing holds the mark only, never the element: the binding table's
    // weak entry is the one link, so a binding ends with its element.
    template <typename Mark>
    static void PaintMark(Platform::Ui::Element* element, Mark mark, MarkDraw<Mark> draw,
                          Side sizing = Side::LabelFont)
    {
        if (element == nullptr || draw == nullptr) return;
        if (mark == Mark::None) {
            Clear(element);
            return;
        }
        Paint(
            element, static_cast<int>(mark),
            [draw, mark](Platform::Ui::Painter2D& painter, const WheelMarkMap& map, float size) {
                draw(painter, map, size, mark);
            },
            sizing);
    }
    // A label with each non-empty class, ignoring pointer input.
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Label>
    NewLabel(std::span<const std::string_view> classes);
    // The same label with mark painted into it (PaintMark).
    template <typename Mark>
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Label>
    NewLabel(std::span<const std::string_view> classes, Mark mark, MarkDraw<Mark> draw,
             Side sizing = Side::LabelFont)
    {
        auto label = NewLabel(classes);
        PaintMark<Mark>(label.get(), mark, draw, sizing);
        return label;
    }

    // Shape steps for mark painters; each begins its own path.
    // In pixels:
    static void StrokeLine(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 from, Platform::Ui::Vec2 to);
    static void FillCircle(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float radius);
    static void StrokeCircle(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float radius);
    // In the unit box:
    static void FillRect(Platform::Ui::Painter2D& painter, const WheelMarkMap& map, float left, float top,
                         float right, float bottom);
    static void StrokeRect(Platform::Ui::Painter2D& painter, const WheelMarkMap& map, float left, float top,
                           float right, float bottom);
    static void FillEllipse(Platform::Ui::Painter2D& painter, const WheelMarkMap& map, float centreX,
                            float centreY, float radiusX, float radiusY);
    static void StrokeEllipse(Platform::Ui::Painter2D& painter, const WheelMarkMap& map, float centreX,
                              float centreY, float radiusX, float radiusY);
    // A filled leaf from base to tip bulging belly x its length on both sides.
    static void Leaf(Platform::Ui::Painter2D& painter, const WheelMarkMap& map, Platform::Ui::Vec2 base,
                     Platform::Ui::Vec2 tip, float belly);
    static void FillTriangle(Platform::Ui::Painter2D& painter, const WheelMarkMap& map, Platform::Ui::Vec2 a,
                             Platform::Ui::Vec2 b, Platform::Ui::Vec2 c);

private:
    static void Fit(Platform::Ui::Element& element);
    static void Draw(Platform::Ui::MeshGenerationContext& context, const WheelMarkPath& path, Side sizing);
    static void TraceRect(Platform::Ui::Painter2D& painter, const WheelMarkMap& map, float left, float top,
                          float right, float bottom);
    static void TraceEllipse(Platform::Ui::Painter2D& painter, const WheelMarkMap& map, float centreX,
                             float centreY, float radiusX, float radiusY);
};

} // namespace Casino::Games::Wheels
