#include "Feel/Dress/TextElements.h"

#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <utility>

namespace Casino::Client::Feel {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

bool TextElements::IsText(const Element& element)
{
    return TextOf(element) != nullptr;
}

const std::string* TextElements::TextOf(const Element& element)
{
    if (const auto* label = dynamic_cast<const Label*>(&element)) return &label->Text();
    if (const auto* button = dynamic_cast<const Button*>(&element)) return &button->Text();
    return nullptr;
}

bool TextElements::SetText(Element& element, std::string text)
{
    if (auto* label = dynamic_cast<Label*>(&element)) {
        label->SetText(std::move(text));
        return true;
    }
    if (auto* button = dynamic_cast<Button*>(&element)) {
        button->SetText(std::move(text));
        return true;
    }
    return false;
}

} // namespace Casino::Client::Feel
