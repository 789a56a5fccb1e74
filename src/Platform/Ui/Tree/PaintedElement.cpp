#include "Platform/Ui/Tree/PaintedElement.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

namespace Platform::Ui {

void PaintedElement::Wire(Element& element, PaintCallback paint)
{
    element.SetPickingMode(PickingMode::Ignore);
    element.AddPaintCallback(std::move(paint));
    // The handlers live on the element itself, so the raw pointer never outlives it.
    Element* self = &element;
    element.RegisterCallback<GeometryChangedEvent>(
        [self](GeometryChangedEvent&) { self->MarkDirtyRepaint(); });
    element.RegisterCallback<CustomStyleResolvedEvent>([self](CustomStyleResolvedEvent& event) {
        if (!event.TransformOnly()) self->MarkDirtyRepaint();
    });
}

void PaintedElement::WireOwnStyle(Element& element, PaintCallback paint)
{
    element.SetPickingMode(PickingMode::Ignore);
    element.AddPaintCallback(std::move(paint));
    Element* self = &element;
    element.RegisterCallback<GeometryChangedEvent>(
        [self](GeometryChangedEvent&) { self->MarkDirtyRepaint(); });
    element.RegisterCallback<CustomStyleResolvedEvent>([self](CustomStyleResolvedEvent& event) {
        if (!event.TransformOnly() && !event.Unchanged()) self->MarkDirtyRepaint();
    });
}

void PaintedElement::FillParent(InlineStyle& style)
{
    style.SetPosition(Position::Absolute);
    style.SetLeft(Length::Px(0));
    style.SetTop(Length::Px(0));
    style.SetRight(Length::Px(0));
    style.SetBottom(Length::Px(0));
}

void PaintedElement::CopyCorners(const Element& host, Element& element)
{
    const auto from = host.Resolved();
    const std::pair<PropertyId, float> corners[] = {
        {PropertyId::BorderTopLeftRadius, from.BorderTopLeftRadius()},
        {PropertyId::BorderTopRightRadius, from.BorderTopRightRadius()},
        {PropertyId::BorderBottomRightRadius, from.BorderBottomRightRadius()},
        {PropertyId::BorderBottomLeftRadius, from.BorderBottomLeftRadius()},
    };
    InlineStyle& style = element.Style();
    for (const auto& [id, radius] : corners) {
        const float px = std::isfinite(radius) ? std::max(radius, 0.0f) : 0.0f;
        const StyleValue* current = style.Get(id);
        const Length* length = current != nullptr ? std::get_if<Length>(current) : nullptr;
        if (length != nullptr && length->Unit == LengthUnit::Px && length->Value == px) continue;
        style.Set(id, Length::Px(px));
    }
}

} // namespace Platform::Ui
