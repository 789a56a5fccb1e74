/*
 * Opens and closes a context panel, with the panel's own class as the only record of its state.
 */
#include "GameKit/VirtualSports/SportContext.h"

#include "Feel/Feedback/GameFeedback.h"
#include "Platform/Ui/Tree/Element.h"

namespace Casino::Games::VirtualSports {

bool SportContext::Toggle(Platform::Ui::Element* panel, Platform::Ui::Element* toggle,
                          Client::Feel::GameFeedback* feel)
{
    if (panel == nullptr) return false;
    const bool shown = panel->ToggleClass(kShownClass);
    // Set from shown rather than flipped, so a toggle out of step falls back in line.
    if (toggle != nullptr) toggle->EnableClass(kOpenClass, shown);
    if (feel != nullptr) feel->LightPulse();
    return shown;
}

} // namespace Casino::Games::VirtualSports
