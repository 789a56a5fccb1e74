/*
 * Chooses the visibility test by whether an application is running, so callers need no check of
 * their own.
 */
#include "Platform/Host/OnScreen.h"

#include "Platform/Host/Application.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/Tree/Visibility.h"

namespace Platform::Host {

bool CanBeSeen(const Ui::Element& element)
{
    if (Application* app = Application::Current()) return app->Ui().IsOnScreen(element);
    return Ui::IsShownInPanel(element);
}

} // namespace Platform::Host
