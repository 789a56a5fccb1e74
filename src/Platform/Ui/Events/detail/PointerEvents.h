#pragma once

#include "Platform/Ui/Events/Events.h"

namespace Platform::Ui::detail {

// The pointer event classes share their fields but no base; this reaches them from an
// EventBase. Returns false (and calls nothing) for an event that is not a pointer event.
template <EventType T, typename F> bool VisitPointerAs(EventBase& event, F& visit)
{
    auto* pointer = dynamic_cast<PointerEventOf<T>*>(&event);
    if (!pointer) return false;
    visit(*pointer);
    return true;
}

template <typename F> bool VisitPointer(EventBase& event, F&& visit)
{
    switch (event.Type()) {
    case EventType::PointerDown:
        return VisitPointerAs<EventType::PointerDown>(event, visit);
    case EventType::PointerUp:
        return VisitPointerAs<EventType::PointerUp>(event, visit);
    case EventType::PointerMove:
        return VisitPointerAs<EventType::PointerMove>(event, visit);
    case EventType::PointerCancel:
        return VisitPointerAs<EventType::PointerCancel>(event, visit);
    case EventType::PointerEnter:
        return VisitPointerAs<EventType::PointerEnter>(event, visit);
    case EventType::PointerLeave:
        return VisitPointerAs<EventType::PointerLeave>(event, visit);
    case EventType::Click:
        return VisitPointerAs<EventType::Click>(event, visit);
    case EventType::Wheel:
        return VisitPointerAs<EventType::Wheel>(event, visit);
    default:
        return false;
    }
}

// Copies the shared pointer fields (not the phase state) from one pointer event to another.
template <typename To> void CopyPointerFields(To& to, EventBase& from)
{
    VisitPointer(from, [&](auto& p) {
        to.Position = p.Position;
        to.LocalPosition = p.LocalPosition;
        to.PointerId = p.PointerId;
        to.Button = p.Button;
        to.Kind = p.Kind;
    });
}

} // namespace Platform::Ui::detail
