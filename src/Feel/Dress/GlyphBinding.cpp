#include "Feel/Dress/GlyphBinding.h"

#include "Feel/Dress/TextElements.h"

#include <cmath>
#include <utility>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Element;
using Platform::Ui::GeometryChangedEvent;
using Platform::Ui::Length;

// A label already within this many pixels of its font size is not resized.
constexpr float kFitTolerancePx = 0.5f;

} // namespace

void GlyphBinding::Paint(Element* element, int32_t key, Draw draw)
{
    if (!element) return;
    if (key == 0 || !draw) {
        Clear(element);
        return;
    }
    Entry* entry = _bound.Get(*element);
    if (entry && entry->Key == key) {
        element->MarkDirtyRepaint();
        return;
    }
    Entry next = entry ? *entry : Entry{};
    const bool isText = TextElements::IsText(*element);
    if (isText) {
        TextElements::SetText(*element, {});
        // A binding outlives the elements it binds (owners keep it in a static), so `this` holds.
        if (!next.FitHandler)
            next.FitHandler = element->RegisterCallback<GeometryChangedEvent>(
                [this](GeometryChangedEvent& event) { Fit(event.Target()); });
    }
    if (entry) element->RemovePaintCallback(entry->Painter);
    next.Key = key;
    next.Painter = element->AddPaintCallback(std::move(draw));
    _bound.Set(*element, next);
    if (isText) Fit(element);
    element->MarkDirtyRepaint();
}

void GlyphBinding::Clear(Element* element)
{
    if (!element) return;
    const Entry* entry = _bound.Get(*element);
    if (!entry) return;
    const Entry old = *entry;
    _bound.Remove(*element);
    element->RemovePaintCallback(old.Painter);
    if (old.FitHandler) element->UnregisterCallback(*old.FitHandler);
    element->Style().SetWidth(std::nullopt);
    element->Style().SetHeight(std::nullopt);
    element->MarkDirtyRepaint();
}

void GlyphBinding::Fit(Element* element)
{
    if (!element || !_bound.Contains(*element)) return;
    const auto style = element->Resolved();
    const float f = style.FontSize();
    if (!(f > 0) || !std::isfinite(f)) return;
    // An unlaid (NaN) size counts as differing, so the square is set before the first layout.
    if (!(std::fabs(style.Width() - f) <= kFitTolerancePx)) element->Style().SetWidth(Length::Px(f));
    if (!(std::fabs(style.Height() - f) <= kFitTolerancePx)) element->Style().SetHeight(Length::Px(f));
}

int32_t GlyphBinding::KeyOf(const Element& element) const
{
    const Entry* entry = _bound.Get(element);
    return entry ? entry->Key : 0;
}

void GlyphBinding::Reset()
{
    _bound.Clear();
}

} // namespace Casino::Client::Feel
