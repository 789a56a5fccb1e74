#pragma once

namespace Platform::Ui {
class Element;
}

namespace Platform::Host {

// Whether the element can be seen now: in the running application's UI as
// Ui::UiSystem::IsOnScreen says, in its own panel (Ui::IsShownInPanel) when no application
// runs. For motion that only shows (a pulse, a shimmer), which may rest while nobody sees it.
[[nodiscard]] bool CanBeSeen(const Ui::Element& element);

} // namespace Platform::Host
