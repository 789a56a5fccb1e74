#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <string>

namespace Casino::Client::Feel {

// Reading and writing the own text of the elements that carry one (labels and buttons), as
// the dress and the icons treat "a text element".
class TextElements
{
public:
    TextElements() = delete;

    [[nodiscard]] static bool IsText(const Platform::Ui::Element& element);
    // The element's own text; null for elements that carry none.
    [[nodiscard]] static const std::string* TextOf(const Platform::Ui::Element& element);
    // Sets the text of a text element; returns false (and does nothing) for any other.
    static bool SetText(Platform::Ui::Element& element, std::string text);
};

} // namespace Casino::Client::Feel
