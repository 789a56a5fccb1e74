#pragma once

#include <cstddef>
#include <functional>

namespace Platform::Host {

// Functions that run once per process, right after the first scene has loaded (before its first
// frame). Register from a namespace-scope registrar:
//     const auto registered = Platform::Host::StartHooks::Register([] { ... });
// Hooks run in registration order; across source files that order is the linker's. Main thread.
class StartHooks
{
public:
    using Hook = std::function<void()>;
    using Id = std::size_t;

    // Safe during static initialisation. A hook registered after the run never runs (logged).
    static Id Register(Hook hook);
    // Removes a hook that has not run yet; false when the id is unknown.
    static bool Unregister(Id id);
    // Runs every registered hook, the first time only. A hook that throws is logged and the
    // others still run.
    static void RunOnce();
    [[nodiscard]] static bool HasRun();
    [[nodiscard]] static std::size_t Count();

    // Forgets that the hooks ran (registrations stay).
    static void ResetForTests();
};

} // namespace Platform::Host
