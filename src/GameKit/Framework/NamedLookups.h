#pragma once

#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <string>
#include <string_view>

namespace Casino::Client::Framework {

// The lookups of a screen that binds its layout by element names, under the root it returns from
// `LookupRoot() const` (a friend of this base). Each is null or does nothing without a root or
// without such an element, so a layout may leave any element out.
template <typename Screen> class NamedLookups
{
protected:
    [[nodiscard]] Platform::Ui::Element* Find(std::string_view name) const
    {
        return Query<Platform::Ui::Element>(name);
    }
    [[nodiscard]] Platform::Ui::Label* FindLabel(std::string_view name) const
    {
        return Query<Platform::Ui::Label>(name);
    }
    [[nodiscard]] Platform::Ui::Button* FindButton(std::string_view name) const
    {
        return Query<Platform::Ui::Button>(name);
    }
    void SetText(std::string_view name, std::string_view text) const
    {
        if (Platform::Ui::Label* label = FindLabel(name)) label->SetText(std::string(text));
    }
    void Enable(std::string_view name, bool on) const
    {
        if (Platform::Ui::Element* element = Find(name)) element->SetEnabled(on);
    }
    void Mark(std::string_view name, std::string_view cls, bool on) const
    {
        if (Platform::Ui::Element* element = Find(name)) element->EnableClass(cls, on);
    }

private:
    template <typename T> [[nodiscard]] T* Query(std::string_view name) const
    {
        Platform::Ui::Element* root = static_cast<const Screen&>(*this).LookupRoot();
        return root != nullptr ? root->Q<T>(name) : nullptr;
    }
};

} // namespace Casino::Client::Framework
