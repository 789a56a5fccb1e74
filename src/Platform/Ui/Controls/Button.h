#pragma once

#include "Platform/Async/Event.h"
#include "Platform/Ui/Tree/Element.h"

#include <string>
#include <string_view>

namespace Platform::Ui {

// A pressable element that may hold children (icons, labels) and an optional text of its own.
// Clicked is raised when a click lands on the button or anything inside it while the button is
// enabled in the hierarchy, and when it is submitted from the keyboard while focused. A click on
// a button nested inside another raises only the inner one.
class Button : public Element
{
public:
    explicit Button(std::string text = {});

    [[nodiscard]] std::string_view TypeName() const override { return "Button"; }
    [[nodiscard]] const std::string& Text() const { return _text; }
    void SetText(std::string text);
    // The button's own text, or null when it has none (its children then give its size).
    [[nodiscard]] const std::string* MeasuredText() const override
    {
        return _text.empty() ? nullptr : &_text;
    }

    Platform::Event<> Clicked;

    void ExecuteDefaultAction(EventBase& event) override;

private:
    void OnClick(ClickEvent& event);

    std::string _text;
};

} // namespace Platform::Ui
