#pragma once
// Taps as a finger makes them, sent straight to an element (no panel picking).
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

namespace Platform::Testing {

// A press (pointer down) on the element.
inline void Press(Ui::Element& element)
{
    const auto keep = element.shared_from_this();
    Ui::PointerDownEvent down;
    element.SendEvent(down);
}

// A click on the element, as the pointer's release over it makes one.
inline void Click(Ui::Element& element)
{
    const auto keep = element.shared_from_this();
    Ui::ClickEvent click;
    element.SendEvent(click);
}

} // namespace Platform::Testing
