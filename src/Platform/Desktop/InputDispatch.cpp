#include "Platform/Desktop/InputDispatch.h"

#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/Documents/UiSystem.h"

namespace Platform::Desktop {

namespace {

// The element keys go to: the focus of the topmost panel holding one.
Ui::Element* FocusedElement(const Ui::UiSystem& ui)
{
    const auto panels = ui.PanelsInDrawOrder();
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
        if (Ui::Element* focused = (*it)->FocusedElement()) return focused;
    return nullptr;
}

// A text field uses the keys that move its caret and Return itself (in its default action,
// which leaves no mark on the event), so they must not also move the focus or submit.
bool TextFieldKeepsKey(const Ui::UiSystem& ui, Ui::KeyCode key)
{
    if (key != Ui::KeyCode::Left && key != Ui::KeyCode::Right && key != Ui::KeyCode::Return) return false;
    for (Ui::Element* e = FocusedElement(ui); e; e = e->Parent())
        if (dynamic_cast<Ui::TextField*>(e)) return true;
    return false;
}

struct UiVisitor
{
    Ui::UiSystem& Ui;

    bool operator()(const PointerAction& p) const
    {
        switch (p.Phase) {
        case PointerPhase::Down:
            Ui.PointerDown(p.Position, p.PointerId, p.Button, p.Kind);
            break;
        case PointerPhase::Move:
            Ui.PointerMove(p.Position, p.PointerId, p.Kind);
            break;
        case PointerPhase::Up:
            Ui.PointerUp(p.Position, p.PointerId, p.Button, p.Kind);
            break;
        case PointerPhase::Cancel:
            Ui.PointerCancel(p.PointerId);
            break;
        }
        return true;
    }
    bool operator()(const WheelAction& w) const
    {
        Ui.Wheel(w.Position, w.Delta);
        return true;
    }
    bool operator()(const KeyAction& k) const
    {
        Ui::KeyDownEvent event;
        event.Key = k.Key;
        event.Shift = k.Shift;
        event.Control = k.Control;
        event.Alt = k.Alt;
        Ui.KeyDown(event);
        const bool handled = event.IsPropagationStopped() || event.IsDefaultPrevented();
        if (handled || TextFieldKeepsKey(Ui, k.Key)) return true;
        if (k.FallbackNavigation != Ui::NavigationDirection::None)
            Ui.Navigate(k.FallbackNavigation);
        else if (k.FallbackSubmit)
            Ui.Submit();
        return true;
    }
    bool operator()(const TextAction& t) const
    {
        Ui.TextInput(t.Text);
        return true;
    }
    template <typename Other> bool operator()(const Other&) const { return false; }
};

} // namespace

bool DispatchToUi(const InputAction& action, Ui::UiSystem& ui)
{
    return std::visit(UiVisitor{ui}, action);
}

} // namespace Platform::Desktop
