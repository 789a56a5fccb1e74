#pragma once

#include <functional>

namespace Casino::App {

// Screens built above the application root that its routing and back key reach: the support
// sheet lives with the account screens. Boot fills these at start; an empty hook means the
// build has no such screen (the step is skipped). Main thread.
struct AppHooks
{
    // Opens the support sheet with the root's REST client; true when it is (or already was) open.
    std::function<bool()> OpenSupport;
    // Closes the support sheet; true when one was open.
    std::function<bool()> CloseSupport;

    [[nodiscard]] static AppHooks& Current();
    static void ResetForTests();
};

} // namespace Casino::App
