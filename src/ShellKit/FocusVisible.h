#pragma once

#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Shell {

// Focus rings for keyboard and pad navigation only: below an installed root, the element that
// takes focus while the last input was a navigation move carries "is-focus-visible" until the
// focus leaves it; a pointer press turns the rings off for later focus changes. UI thread.
class FocusVisible
{
public:
    static constexpr std::string_view kClass = "is-focus-visible";

    // Four capture-phase handlers on the root (navigation, pointer down, focus in, focus out)
    // over one flag per root; nothing without a root, nothing more for a root already installed.
    static void Install(Platform::Ui::Element* root);
};

} // namespace Casino::Shell
