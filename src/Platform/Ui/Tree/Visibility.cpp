#include "Platform/Ui/Tree/Visibility.h"

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Platform::Ui {

namespace {

bool Shows(const ComputedStyle& style)
{
    return style.Display != Display::None && style.Visibility != Visibility::Hidden && style.Opacity > 0;
}

bool SquareCorners(const ComputedStyle& style)
{
    for (const Length* radius : {&style.BorderTopLeftRadius, &style.BorderTopRightRadius,
                                 &style.BorderBottomRightRadius, &style.BorderBottomLeftRadius})
        if (radius->Value > 0) return false;
    return true;
}

bool IsFinite(const Rect& r)
{
    return std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.Width) && std::isfinite(r.Height);
}

// The common part of two rectangles, edges included: an element of no size (a holder of
// positioned children) still lies somewhere. None when they do not meet.
std::optional<Rect> Overlap(const Rect& a, const Rect& b)
{
    const float left = std::max(a.X, b.X), top = std::max(a.Y, b.Y);
    const float right = std::min(a.Right(), b.Right()), bottom = std::min(a.Bottom(), b.Bottom());
    if (!(right >= left) || !(bottom >= top)) return std::nullopt;
    return Rect{left, top, right - left, bottom - top};
}

} // namespace

bool IsShownInPanel(const Element& element)
{
    Panel* panel = element.GetPanel();
    if (panel == nullptr) return false;
    if (!IsFinite(element.Layout())) return false; // not laid out yet
    std::optional<Rect> bound = element.WorldBound();
    // A panel fills the screen: what lies outside it is off screen.
    bound = Overlap(*bound, {0, 0, panel->Size().X, panel->Size().Y});
    for (const Element* e = &element; bound && e != nullptr; e = e->Parent()) {
        if (!Shows(e->Computed())) return false;
        if (e != &element && e->Computed().Overflow == Overflow::Hidden)
            bound = Overlap(*bound, e->WorldBound());
    }
    return bound.has_value();
}

bool PaintsOpaqueBound(const Element& element)
{
    const ComputedStyle& style = element.Computed();
    return Shows(style) && style.Opacity >= 1 && style.BackgroundColor.A >= 1 && SquareCorners(style) &&
           style.Rotate == 0;
}

} // namespace Platform::Ui
