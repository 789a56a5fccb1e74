#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <string_view>

namespace Casino::Wallet {

// Puts or removes a state class; a missing optional element of the layout is skipped.
inline void SetClass(Platform::Ui::Element* element, std::string_view name, bool on)
{
    if (element != nullptr) element->EnableClass(name, on);
}

} // namespace Casino::Wallet
