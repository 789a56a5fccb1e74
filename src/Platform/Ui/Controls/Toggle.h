#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <string>
#include <string_view>

namespace Platform::Ui {

// An on/off control. A click (or a keyboard submit while focused) flips it when it is enabled
// in the hierarchy. Its value shows as the :checked pseudo state; changes raise ChangeBoolEvent
// unless made with SetValueWithoutNotify.
class Toggle : public Element
{
public:
    explicit Toggle(std::string text = {});

    [[nodiscard]] std::string_view TypeName() const override { return "Toggle"; }
    [[nodiscard]] bool Value() const { return _value; }
    void SetValue(bool value);
    void SetValueWithoutNotify(bool value);
    [[nodiscard]] const std::string& Text() const { return _text; }
    void SetText(std::string text);
    [[nodiscard]] const std::string* MeasuredText() const override
    {
        return _text.empty() ? nullptr : &_text;
    }

    void ExecuteDefaultAction(EventBase& event) override;

private:
    std::string _text;
    bool _value = false;
};

} // namespace Platform::Ui
