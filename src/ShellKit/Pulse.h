#pragma once

#include "Platform/Ui/Documents/Scheduler.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Shell {

// A class toggled at the pace of the element's first transition time (loading placeholders,
// pending deposits). UI thread.
class Pulse
{
public:
    // A repeating UI timer that toggles the class on the element, first on the next UI timer
    // pass, then every Durations::TransitionMs(element, 0) ms; the caller pauses it to stop.
    // A tick at which the element cannot be seen (Platform::Host::CanBeSeen) toggles nothing,
    // so an unseen pulse starts no transition and marks nothing. None, and nothing done,
    // without an element or when that time is 0.
    static std::optional<Platform::Ui::ScheduledItem> Start(Platform::Ui::Element* element,
                                                            std::string_view className);
};

} // namespace Casino::Shell
