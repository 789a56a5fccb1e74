/*
 * Keeps one table entry per painted element and lets the UI's callbacks do the work. Paint
 * registers a paint callback that runs Draw and, for a label, a geometry callback that runs Fit,
 * so the box follows the font. Draw works out the square and the pen settings, then hands over to
 * the bound path, which can build its symbol from the shape helpers. Clear undoes the
 * registrations through the callback ids kept in the entry.
 */
#include "GameArt/Wheels/WheelMarkArt.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/WeakElementTable.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Casino::Games::Wheels {

using Platform::Ui::Element;
using Platform::Ui::Painter2D;
using Platform::Ui::PainterShapes;
using Platform::Ui::Vec2;

namespace {

constexpr Platform::Ui::CallbackId kNoCallback = 0;
constexpr float kHalf = 0.5f;

// What Clear and a later Paint need to undo a binding. FitId stays at kNoCallback for elements
// that are not labels.
struct Binding
{
    int MarkId = 0;
    Platform::Ui::CallbackId PaintId = kNoCallback;
    Platform::Ui::CallbackId FitId = kNoCallback;
};

Platform::Ui::WeakElementTable<Binding>& Bindings()
{
    static Platform::Ui::WeakElementTable<Binding> table;
    return table;
}

bool IsPositive(float value)
{
    return value > 0 && std::isfinite(value);
}

// A resolved size that is not a number yet (before the first layout) differs from any font size.
bool Differs(float resolved, float wanted)
{
    return !(std::abs(resolved - wanted) <= WheelMarkArt::FitTolerancePx);
}

} // namespace

void WheelMarkArt::Paint(Element* element, int markId, WheelMarkPath path, Side sizing)
{
    if (!element || !path) return;
    auto& table = Bindings();
    Binding* existing = table.Get(*element);
    // The new path and sizing are dropped here, so a changed drawing shows only under a different
    // id or after Clear.
    if (existing && existing->MarkId == markId) {
        element->MarkDirtyRepaint();
        return;
    }
    Binding& binding = existing ? *existing : table.Set(*element, Binding{});
    binding.MarkId = markId;

    if (auto* label = dynamic_cast<Platform::Ui::Label*>(element)) {
        label->SetText({});
        // The fit callback stays in place when the mark changes, so painting another id into the
        // same label must not register a second one.
        if (binding.FitId == kNoCallback)
            binding.FitId = element->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
                [element](Platform::Ui::GeometryChangedEvent&) { Fit(*element); });
        // The callback reports later changes only, so a label that already has its size is fitted
        // now.
        Fit(*element);
    }
    // Without this the previous mark would go on being drawn along with the new one.
    if (binding.PaintId != kNoCallback) element->RemovePaintCallback(binding.PaintId);
    binding.PaintId = element->AddPaintCallback(
        [drawn = std::move(path), sizing](Platform::Ui::MeshGenerationContext& context) {
            Draw(context, drawn, sizing);
        });
    element->MarkDirtyRepaint();
}

void WheelMarkArt::Clear(Element* element)
{
    if (!element) return;
    auto& table = Bindings();
    const Binding* binding = table.Get(*element);
    if (!binding) return;
    // Both ids are read before Remove, which ends the entry that binding points to.
    if (binding->PaintId != kNoCallback) element->RemovePaintCallback(binding->PaintId);
    if (binding->FitId != kNoCallback) element->UnregisterCallback(binding->FitId);
    table.Remove(*element);
    element->Style().SetWidth(std::nullopt);
    element->Style().SetHeight(std::nullopt);
    element->MarkDirtyRepaint();
}

std::optional<int> WheelMarkArt::BoundMark(const Element& element)
{
    const Binding* binding = Bindings().Get(element);
    if (!binding) return std::nullopt;
    return binding->MarkId;
}

std::shared_ptr<Platform::Ui::Label> WheelMarkArt::NewLabel(std::span<const std::string_view> classes)
{
    auto label = std::make_shared<Platform::Ui::Label>();
    for (const std::string_view name : classes)
        if (!name.empty()) label->AddClass(name);
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

// Setting a size can raise the geometry event that calls this again; the tolerance ends that loop
// once the resolved size has arrived. With a font size of 24, a width of 24.3 is left alone and
// one of 30 becomes 24.
void WheelMarkArt::Fit(Element& element)
{
    const auto style = element.Resolved();
    const float fontSize = style.FontSize();
    // Until the font size resolves, the label keeps its size and a later geometry event tries
    // again.
    if (!IsPositive(fontSize)) return;
    if (Differs(style.Width(), fontSize)) element.Style().SetWidth(Platform::Ui::Length::Px(fontSize));
    if (Differs(style.Height(), fontSize)) element.Style().SetHeight(Platform::Ui::Length::Px(fontSize));
}

void WheelMarkArt::Draw(Platform::Ui::MeshGenerationContext& context, const WheelMarkPath& path, Side sizing)
{
    const Element& element = context.VisualElement();
    const Platform::Ui::Rect content = element.ContentRect();
    const float w = content.Width, h = content.Height;
    if (!IsPositive(w) || !IsPositive(h)) return;
    const auto style = element.Resolved();
    float side = std::min(w, h);
    const bool byFont =
        sizing == Side::AnyFont || dynamic_cast<const Platform::Ui::Label*>(&element) != nullptr;
    if (byFont && IsPositive(style.FontSize())) side = style.FontSize();
    if (!(side > 0)) return;

    // A 40 x 30 content box at (0, 0) with a font size of 24 gives Left 8, Top 3 and a line width
    // of 2. A font larger than the box makes the offsets negative, so the mark overhangs equally
    // on opposite sides.
    const WheelMarkMap map{content.X + (w - side) * kHalf, content.Y + (h - side) * kHalf, side};
    Painter2D& painter = context.Painter();
    const Platform::Ui::Color ink = style.Color();
    painter.SetFillColor(ink);
    painter.SetStrokeColor(ink);
    painter.SetLineWidth(side * LineWidthRatio);
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    path(painter, map, side);
}

void WheelMarkArt::StrokeLine(Painter2D& painter, Vec2 from, Vec2 to)
{
    painter.BeginPath();
    painter.MoveTo(from);
    painter.LineTo(to);
    painter.Stroke();
}

void WheelMarkArt::FillCircle(Painter2D& painter, Vec2 centre, float radius)
{
    painter.BeginPath();
    PainterShapes::TraceCircle(painter, centre, radius);
    painter.ClosePath();
    painter.Fill();
}

void WheelMarkArt::StrokeCircle(Painter2D& painter, Vec2 centre, float radius)
{
    painter.BeginPath();
    PainterShapes::TraceCircle(painter, centre, radius);
    painter.ClosePath();
    painter.Stroke();
}

// Builds the outline without painting it, so the caller must fill or stroke it before another path
// begins.
void WheelMarkArt::TraceRect(Painter2D& painter, const WheelMarkMap& map, float left, float top, float right,
                             float bottom)
{
    painter.BeginPath();
    painter.MoveTo(map(left, top));
    painter.LineTo(map(right, top));
    painter.LineTo(map(right, bottom));
    painter.LineTo(map(left, bottom));
    painter.ClosePath();
}

void WheelMarkArt::FillRect(Painter2D& painter, const WheelMarkMap& map, float left, float top, float right,
                            float bottom)
{
    TraceRect(painter, map, left, top, right, bottom);
    painter.Fill();
}

void WheelMarkArt::StrokeRect(Painter2D& painter, const WheelMarkMap& map, float left, float top, float right,
                              float bottom)
{
    TraceRect(painter, map, left, top, right, bottom);
    painter.Stroke();
}

void WheelMarkArt::TraceEllipse(Painter2D& painter, const WheelMarkMap& map, float centreX, float centreY,
                                float radiusX, float radiusY)
{
    const float kx = radiusX * EllipseHandle, ky = radiusY * EllipseHandle;
    const float l = centreX - radiusX, r = centreX + radiusX, t = centreY - radiusY, b = centreY + radiusY;
    painter.BeginPath();
    painter.MoveTo(map(centreX, t));
    painter.BezierCurveTo(map(centreX + kx, t), map(r, centreY - ky), map(r, centreY));
    painter.BezierCurveTo(map(r, centreY + ky), map(centreX + kx, b), map(centreX, b));
    painter.BezierCurveTo(map(centreX - kx, b), map(l, centreY + ky), map(l, centreY));
    painter.BezierCurveTo(map(l, centreY - ky), map(centreX - kx, t), map(centreX, t));
    painter.ClosePath();
}

void WheelMarkArt::FillEllipse(Painter2D& painter, const WheelMarkMap& map, float centreX, float centreY,
                               float radiusX, float radiusY)
{
    TraceEllipse(painter, map, centreX, centreY, radiusX, radiusY);
    painter.Fill();
}

void WheelMarkArt::StrokeEllipse(Painter2D& painter, const WheelMarkMap& map, float centreX, float centreY,
                                 float radiusX, float radiusY)
{
    TraceEllipse(painter, map, centreX, centreY, radiusX, radiusY);
    painter.Stroke();
}

void WheelMarkArt::Leaf(Painter2D& painter, const WheelMarkMap& map, Vec2 base, Vec2 tip, float belly)
{
    const Vec2 mid{(base.X + tip.X) * kHalf, (base.Y + tip.Y) * kHalf};
    // The base-to-tip vector turned by 90 degrees and scaled, so its length is belly times the
    // leaf's. From (0.5, 0.9) to (0.5, 0.1) with belly 0.25 it is (0.2, 0).
    const Vec2 bulge = Vec2{-(tip.Y - base.Y), tip.X - base.X} * belly;
    painter.BeginPath();
    painter.MoveTo(map(base));
    // Both control points coincide, so the edge reaches three quarters of bulge at mid-leaf, 0.15
    // in that example.
    painter.BezierCurveTo(map(mid + bulge), map(mid + bulge), map(tip));
    painter.BezierCurveTo(map(mid - bulge), map(mid - bulge), map(base));
    painter.ClosePath();
    painter.Fill();
}

void WheelMarkArt::FillTriangle(Painter2D& painter, const WheelMarkMap& map, Vec2 a, Vec2 b, Vec2 c)
{
    painter.BeginPath();
    painter.MoveTo(map(a));
    painter.LineTo(map(b));
    painter.LineTo(map(c));
    painter.ClosePath();
    painter.Fill();
}

} // namespace Casino::Games::Wheels
