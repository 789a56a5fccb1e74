#pragma once

#include "Platform/Ui/Style/InlineStyle.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>

namespace Platform::Ui {

// What painted art elements (fills, glosses, frames, table and wheel art) share: they draw
// through a paint callback, let the pointer through, often lie over the whole of their host and
// take on its corners, and join a host at most once.
class PaintedElement
{
public:
    PaintedElement() = delete;

    // Makes element a painted element: ignores the pointer, paints through paint, and repaints
    // on every layout change and every style resolution but one that moved only its transform.
    static void Wire(Element& element, PaintCallback paint);
    // Wire for art drawn from nothing but its own box, its own resolved style and state it marks
    // itself: a style resolution that changed none of its values (CustomStyleResolvedEvent::
    // Unchanged; an ancestor's phase class that its rules match alike) leaves it as recorded, so a
    // table's sixty chip stacks record nothing again when the round locks. Art that reads another
    // element's style (a host's colours) takes Wire.
    static void WireOwnStyle(Element& element, PaintCallback paint);
    // Places the element absolutely over its parent's whole box: all four insets 0.
    static void FillParent(InlineStyle& style);
    // Copies host's four resolved corner radii (a negative or non-finite one as 0) into
    // element's inline style as pixels. Equal values are left alone: rewriting them would
    // restyle element on every host layout.
    static void CopyCorners(const Element& host, Element& element);

    // host's direct child of exactly type T or, when it has none, a new T inserted as its
    // first child; null for a null host.
    template <typename T> [[nodiscard]] static std::shared_ptr<T> In(Element* host)
    {
        if (host == nullptr) return nullptr;
        if (auto* existing = host->ChildOfExactType<T>())
            return std::static_pointer_cast<T>(existing->Self());
        auto created = std::make_shared<T>();
        host->Insert(0, created);
        return created;
    }
};

} // namespace Platform::Ui
