#pragma once

#include "Platform/Async/Event.h"
#include "ShellKit/ShellTab.h"

#include <vector>

namespace Platform::Ui {
class Element;
}

namespace Casino::Shell {

// The sign-in and register buttons the account tabs show to guests, and the guest test those
// tabs use. Stateless; main thread.
class GuestGate
{
public:
    GuestGate() = delete;

    // False without an application root; true when it has no token store or no session.
    [[nodiscard]] static bool IsGuest();
    // Either button may be null. The subscriptions end the wiring when dropped.
    [[nodiscard]] static std::vector<Platform::Subscription>
    Wire(Platform::Ui::Element* signIn, Platform::Ui::Element* registerButton, ShellTab tab);
    static void SignIn(ShellTab tab);
    static void Register(ShellTab tab);
};

} // namespace Casino::Shell
