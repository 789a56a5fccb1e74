#pragma once

#include "App/Frame/SheetStack.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace Platform::Ui {
class Element;
}

namespace Casino::App {

// The application's stack of open sheets that the back key reaches first (a SheetStack; see there
// for the rules). Main thread only, no locks.
class ModalStack
{
public:
    using DismissFunction = SheetStack::DismissFunction;

    ModalStack() = delete;

    [[nodiscard]] static SheetStack& Process();
    // The process's stack as a game context holds it.
    [[nodiscard]] static std::shared_ptr<SheetStack> Shared();

    // A null anchor or function is ignored. Registering one anchor twice makes two entries.
    static void Register(Platform::Ui::Element* anchor, DismissFunction dismiss);
    // Removes every entry of the anchor, for a sheet that closed by another way (a button, the
    // scrim). A null anchor is ignored.
    static void Unregister(const Platform::Ui::Element* anchor);
    // Offers the back key to the top sheet: false only when the stack is empty. A refusing sheet
    // stays and the key is still consumed; one that closes, or throws, leaves the stack.
    static bool Dismiss();
    static void Prune();

    // Live entries, stale ones included until the next prune.
    [[nodiscard]] static std::size_t Count();
    // The root of the top entry that is not stale; null when none.
    [[nodiscard]] static Platform::Ui::Element* Top();

    static void ResetForTests();
};

} // namespace Casino::App
