#include "Platform/Ui/Tree/Element.h"

#include "Platform/Ui/Tree/ElementDetail.h"

namespace Platform::Ui {

const std::string* Element::CustomProperty(std::string_view name) const
{
    if (!StyleState || !StyleState->Custom) return nullptr;
    const auto& custom = *StyleState->Custom;
    // Accepts the name with or without its leading "--".
    const auto it = name.starts_with("--") ? custom.find(name) : custom.find("--" + std::string(name));
    return it == custom.end() ? nullptr : &it->second;
}

} // namespace Platform::Ui
