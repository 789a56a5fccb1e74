#pragma once

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string>
#include <utility>

namespace Platform::Ui::Testing {

// Adds a new element under `parent` with a hand-set layout rectangle (relative to the parent's
// border box), so picking and dispatch can be tested without the layout engine.
template <typename T = Element, typename... Args>
std::shared_ptr<T> AddLaidOut(Element& parent, std::string name, Rect layout, Args&&... args)
{
    auto element = std::make_shared<T>(std::forward<Args>(args)...);
    element->SetName(std::move(name));
    element->SetLayout(layout);
    parent.Add(element);
    return element;
}

inline std::string NameOf(const Element* e)
{
    return e ? e->Name() : std::string("-");
}

template <typename TEvent>
bool SendPointer(Panel& panel, Vec2 position, int pointerId = 0, PointerKind kind = PointerKind::Mouse)
{
    TEvent event;
    event.PointerId = pointerId;
    event.Kind = kind;
    return panel.DispatchPointer(event, position);
}

inline bool Down(Panel& p, Vec2 at, int id = 0, PointerKind kind = PointerKind::Mouse)
{
    return SendPointer<PointerDownEvent>(p, at, id, kind);
}
inline bool Move(Panel& p, Vec2 at, int id = 0, PointerKind kind = PointerKind::Mouse)
{
    return SendPointer<PointerMoveEvent>(p, at, id, kind);
}
inline bool Up(Panel& p, Vec2 at, int id = 0, PointerKind kind = PointerKind::Mouse)
{
    return SendPointer<PointerUpEvent>(p, at, id, kind);
}

// A panel whose root is laid out to fill it, as the layout engine would.
struct PanelWorld
{
    static constexpr float kWidth = 400;
    static constexpr float kHeight = 800;
    Panel panel;
    PanelWorld()
    {
        panel.SetSize({kWidth, kHeight});
        panel.Root().SetLayout({0, 0, kWidth, kHeight});
    }
    Element& Root() { return panel.Root(); }
};

} // namespace Platform::Ui::Testing
