#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <string>
#include <string_view>

namespace Platform::Ui {

// The inner text area of a TextField: it shows the field's text (masked for a password) and
// accepts extra children (a placeholder, a reveal button) laid over it. Its owner keeps the text.
class TextInput : public Element
{
public:
    [[nodiscard]] std::string_view TypeName() const override { return "TextInput"; }
    [[nodiscard]] const std::string* MeasuredText() const override { return &_displayText; }
    [[nodiscard]] const std::string& DisplayText() const { return _displayText; }
    void SetDisplayText(std::string text);

private:
    std::string _displayText;
};

} // namespace Platform::Ui
