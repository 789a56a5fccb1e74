#include "ShellKit/Pulse.h"

#include "ShellKit/Durations.h"

#include "Platform/Ui/Tree/Element.h"

namespace Casino::Shell {

std::optional<Platform::Ui::ScheduledItem> Pulse::Start(Platform::Ui::Element* element,
                                                        std::string_view className)
{
    if (element == nullptr) return std::nullopt;
    const int64_t periodMs = Durations::TransitionMs(element, 0);
    if (periodMs <= 0) return std::nullopt;
    // The scheduler belongs to the element, so the raw pointer never outlives it.
    auto item =
        element->Schedule().Execute([element, name = std::string(className)] { element->ToggleClass(name); });
    item.Every(periodMs);
    return item;
}

} // namespace Casino::Shell
