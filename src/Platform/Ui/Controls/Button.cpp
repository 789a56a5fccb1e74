#include "Platform/Ui/Controls/Button.h"

namespace Platform::Ui {

Button::Button(std::string text) : _text(std::move(text))
{
    SetFocusable(true);
    // A handler on the button itself, not its default action: the click usually targets a child
    // (the icon or label under the finger) and reaches the button as it bubbles up.
    RegisterCallback<ClickEvent>([this](ClickEvent& event) { OnClick(event); });
}

void Button::SetText(std::string text)
{
    if (text == _text) return;
    _text = std::move(text);
    MarkLayoutDirty();
    MarkDirtyRepaint();
}

void Button::OnClick(ClickEvent& event)
{
    if (event.IsDefaultPrevented() || !EnabledInHierarchy()) return;
    for (Element* e = event.Target(); e && e != this; e = e->Parent())
        if (dynamic_cast<Button*>(e) && e->EnabledInHierarchy()) return; // the inner button took it
    Clicked.Raise();
}

void Button::ExecuteDefaultAction(EventBase& event)
{
    if (event.Type() == EventType::NavigationSubmit && EnabledInHierarchy()) Clicked.Raise();
}

} // namespace Platform::Ui
