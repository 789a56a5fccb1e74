#include "ShellKit/Durations.h"

#include "Platform/Ui/Tree/Element.h"

#include <cmath>

namespace Casino::Shell {

int64_t Durations::TransitionMs(const Platform::Ui::Element* element, std::size_t index)
{
    if (element == nullptr) return 0;
    const auto durations = element->Resolved().TransitionDuration();
    if (durations.empty()) return 0;
    // The toolkit already holds every duration in milliseconds (seconds were scaled in single
    // precision when the sheet was read).
    const float ms = durations[index < durations.size() ? index : durations.size() - 1];
    // nearbyint rounds half to even under the default rounding mode.
    const double rounded = std::nearbyint(static_cast<double>(ms));
    if (!std::isfinite(rounded) || rounded < 0) return 0;
    if (rounded >= static_cast<double>(INT64_MAX)) return 0;
    return static_cast<int64_t>(rounded);
}

} // namespace Casino::Shell
