#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Casino::Client::Framework::BindKit {

// The element named `name` of type T at or below root, as a shared handle; null without a root,
// without a name or without such an element. The parts bind through it so that a hand-authored
// layout and the built tree are looked up the same way.
template <typename T = Platform::Ui::Element>
[[nodiscard]] std::shared_ptr<T> Find(Platform::Ui::Element* root, std::string_view name)
{
    if (root == nullptr || name.empty()) return nullptr;
    T* found = root->Q<T>(name);
    return found != nullptr ? std::static_pointer_cast<T>(found->Self()) : nullptr;
}

} // namespace Casino::Client::Framework::BindKit
