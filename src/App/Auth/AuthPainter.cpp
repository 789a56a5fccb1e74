/*
 * Strokes three quarters of a ring inside an element, in the element's text colour. Attaching
 * registers the draw function and keeps its callback id per element in one shared table, which a
 * later attach looks up.
 */
#include "App/Auth/AuthPainter.h"

#include "Feel/PaintedArt.h"
#include "Platform/Ui/Documents/WeakElementTable.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>

namespace Casino::App {

namespace {

using Platform::Ui::CallbackId;

constexpr float kArcStartDegrees = 0.0f;

Platform::Ui::WeakElementTable<CallbackId>& Attached()
{
    static Platform::Ui::WeakElementTable<CallbackId> attached;
    return attached;
}

} // namespace

void AuthPainter::AttachSpinnerArc(Platform::Ui::Element* element)
{
    if (element == nullptr) return;
    // Removing the earlier callback first keeps one per element; otherwise a second attach would
    // stroke the arc twice on each repaint.
    if (const CallbackId* earlier = Attached().Get(*element)) element->RemovePaintCallback(*earlier);
    Attached().Set(*element, element->AddPaintCallback(&AuthPainter::Draw));
    element->MarkDirtyRepaint();
}

void AuthPainter::Draw(Platform::Ui::MeshGenerationContext& context)
{
    const Platform::Ui::Element& element = context.VisualElement();
    const Platform::Ui::Rect box = element.ContentRect();
    if (!(box.Width > 0) || !(box.Height > 0) || !std::isfinite(box.Width) || !std::isfinite(box.Height))
        return;
    const float side = std::min(box.Width, box.Height);
    const float lineWidth = Client::Feel::ArtLength(element, ArcWidthProperty, side / ArcWidthShare);
    // The stroke straddles the radius, so half its width is taken off: a 48 px side with a 4 px
    // line gives 22, and the outer edge lands at 24.
    const float radius = (side - lineWidth) / 2;
    if (!(radius > 0)) return;

    Platform::Ui::Painter2D& painter = context.Painter();
    painter.SetStrokeColor(element.Computed().Color);
    painter.SetLineWidth(lineWidth);
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.BeginPath();
    painter.Arc({box.X + box.Width / 2, box.Y + box.Height / 2}, radius, kArcStartDegrees, ArcSweepDegrees);
    painter.Stroke();
}

} // namespace Casino::App
