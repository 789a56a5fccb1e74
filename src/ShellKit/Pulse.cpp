#include "ShellKit/Pulse.h"

#include "ShellKit/Durations.h"

#include "Platform/Host/OnScreen.h"
#include "Platform/Ui/Tree/Element.h"

namespace Casino::Shell {

std::optional<Platform::Ui::ScheduledItem> Pulse::Start(Platform::Ui::Element* element,
                                                        std::string_view className)
{
    if (element == nullptr) return std::nullopt;
    const int64_t periodMs = Durations::TransitionMs(element, 0);
    if (periodMs <= 0) return std::nullopt;
    // The scheduler belongs to the element, so the raw pointer never outlives it.
    auto item = element->Schedule().Execute([element, name = std::string(className)] {
        // Unseen, a toggle would only start a transition nobody watches, and that keeps the
        // frames running; the beat picks up again at the first tick it can be seen.
        if (!Platform::Host::CanBeSeen(*element)) return;
        element->ToggleClass(name);
    });
    item.Every(periodMs);
    return item;
}

} // namespace Casino::Shell
