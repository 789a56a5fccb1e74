#pragma once

#include "Platform/Async/Event.h"
#include "ShellKit/ShellTab.h"
#include "ShellKit/ToastKind.h"

#include <optional>
#include <string>

namespace Platform::Ui {
class Element;
}

namespace Casino::App {

// What the application root and the game layers need of the shell, which is built above them:
// the shell's component implements this, and the root finds it among the first scene's
// components when it adopts the shell. Main thread only.
class IAppShell
{
public:
    virtual ~IAppShell() = default;

    // Raised with a slug for every game the lobby asks to open.
    [[nodiscard]] virtual Platform::Event<std::string>& GameRequested() = 0;
    // The host of sheets opened over the shell; null while the shell has none.
    [[nodiscard]] virtual Platform::Ui::Element* Overlay() const = 0;
    [[nodiscard]] virtual Shell::ShellTab ActiveTab() const = 0;
    virtual void SelectTab(Shell::ShellTab tab, bool animate) = 0;
    // amount: a decimal text shown beside the title, or none.
    virtual void ShowToast(const std::string& title, const std::string& body, Shell::ToastKind kind,
                           const std::optional<std::string>& amount) = 0;
    // The active tab's screen reloads (hidden, then shown again).
    virtual void ResyncActiveScreen() = 0;
    virtual void SetBalanceTrusted(bool trusted) = 0;
    // The lobby clears its search or category; false when there was nothing to step back from.
    virtual bool TryStepBackInLobby() = 0;
};

} // namespace Casino::App
