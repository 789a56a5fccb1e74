#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <string>
#include <string_view>

namespace Platform::Ui {

// A run of plain text: shown exactly as given, never read as markup.
class Label : public Element
{
public:
    explicit Label(std::string text = {});

    [[nodiscard]] std::string_view TypeName() const override { return "Label"; }
    [[nodiscard]] const std::string& Text() const { return _text; }
    void SetText(std::string text);
    [[nodiscard]] const std::string* MeasuredText() const override { return &_text; }

private:
    std::string _text;
};

} // namespace Platform::Ui
