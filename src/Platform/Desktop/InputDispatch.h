#pragma once

#include "Platform/Desktop/InputAction.h"

namespace Platform::Ui {
class UiSystem;
}

namespace Platform::Desktop {

// Delivers the UI's share of an action (pointer, wheel, key, text) to the system; returns
// whether the action was one of those. Back, resize, focus and quit are the window's to handle.
bool DispatchToUi(const InputAction& action, Ui::UiSystem& ui);

} // namespace Platform::Desktop
