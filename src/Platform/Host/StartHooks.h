#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Platform::Host {

// When a start hook runs: before the first scene is built (before its populate step), or right
// after it (before its first frame).
enum class StartPhase : uint8_t
{
    BeforeSceneLoad,
    AfterSceneLoad
};

// Functions that run once per process around the first scene load. The program's boot code
// registers every hook explicitly before it loads that scene; a registrar object in a static
// library would be dropped by the linker without a word. Within a phase hooks run in
// registration order. Main thread.
class StartHooks
{
public:
    using Hook = std::function<void()>;
    using Id = std::size_t;

    // A hook registered after its phase ran never runs (logged).
    static Id Register(Hook hook, StartPhase phase = StartPhase::AfterSceneLoad);
    // Removes a hook that has not run yet; false when the id is unknown.
    static bool Unregister(Id id);
    // Runs every hook of the phase, the first time only. A hook that throws is logged and the
    // others still run.
    static void RunOnce(StartPhase phase);
    [[nodiscard]] static bool HasRun(StartPhase phase);
    [[nodiscard]] static std::size_t Count();

    // Forgets that the hooks ran (registrations stay).
    static void ResetForTests();
};

} // namespace Platform::Host
