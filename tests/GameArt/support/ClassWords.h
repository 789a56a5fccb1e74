#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <string_view>

namespace Casino::Games::Testing {

// Adds each space-separated word of classes to the element, in order; empty words are skipped.
inline void AddClasses(Platform::Ui::Element& element, std::string_view classes)
{
    while (!classes.empty()) {
        const auto space = classes.find(' ');
        const auto word = classes.substr(0, space);
        if (!word.empty()) element.AddClass(word);
        classes = space == std::string_view::npos ? std::string_view{} : classes.substr(space + 1);
    }
}

} // namespace Casino::Games::Testing
