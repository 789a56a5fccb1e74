/*
 * Flips an on/off value on a click or a keyboard submit, both going through SetValue, which sends
 * a change event only for a real change.
 */
#include "Platform/Ui/Controls/Toggle.h"

namespace Platform::Ui {

Toggle::Toggle(std::string text) : _text(std::move(text))
{
    SetFocusable(true);
    RegisterCallback<ClickEvent>([this](ClickEvent& event) {
        // A click whose default was already prevented by this point leaves the value alone.
        if (!event.IsDefaultPrevented() && EnabledInHierarchy()) SetValue(!_value);
    });
}

void Toggle::SetValue(bool value)
{
    if (value == _value) return;
    const bool previous = _value;
    // Updates the value and pseudo state first, so change handlers see them.
    SetValueWithoutNotify(value);
    ChangeBoolEvent change;
    change.PreviousValue = previous;
    change.NewValue = value;
    SendEvent(change);
}

void Toggle::SetValueWithoutNotify(bool value)
{
    _value = value;
    SetPseudoState(PseudoState::Checked, value);
}

void Toggle::SetText(std::string text)
{
    if (text == _text) return;
    _text = std::move(text);
    MarkLayoutDirty();
    MarkDirtyRepaint();
}

void Toggle::ExecuteDefaultAction(EventBase& event)
{
    if (event.Type() == EventType::NavigationSubmit && EnabledInHierarchy()) SetValue(!_value);
}

} // namespace Platform::Ui
