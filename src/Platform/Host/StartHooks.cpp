/*
 * Keeps hooks in one process-wide list and runs each phase's hooks at most once until a reset.
 * Registration appends under a fresh id, and running a phase marks it done, then calls its hooks
 * from a copy of the list. Hooks stay listed after they ran, so the count covers them too.
 */
#include "Platform/Host/StartHooks.h"

#include "Platform/Core/Log.h"

#include <array>
#include <exception>
#include <utility>
#include <vector>

namespace Platform::Host {

namespace {

struct Registered
{
    StartHooks::Id Id;
    StartHooks::Hook Hook;
    StartPhase Phase;
};

// One slot per StartPhase value: Index turns the enum straight into a subscript of Ran.
constexpr std::size_t kPhases = 2;

struct HookState
{
    std::vector<Registered> Hooks;
    StartHooks::Id NextId = 1;
    std::array<bool, kPhases> Ran{};
};

std::size_t Index(StartPhase phase)
{
    return static_cast<std::size_t>(phase);
}

HookState& State()
{
    static HookState state;
    return state;
}

} // namespace

StartHooks::Id StartHooks::Register(Hook hook, StartPhase phase)
{
    HookState& state = State();
    const Id id = state.NextId++;
    if (state.Ran[Index(phase)])
        Log::Warning("[host] a start hook registered after its phase ran never runs");
    state.Hooks.push_back({id, std::move(hook), phase});
    return id;
}

bool StartHooks::Unregister(Id id)
{
    return std::erase_if(State().Hooks, [id](const Registered& r) { return r.Id == id; }) > 0;
}

void StartHooks::RunOnce(StartPhase phase)
{
    HookState& state = State();
    if (state.Ran[Index(phase)]) return;
    // Marked before any hook is called, so a hook that runs the same phase again returns at once
    // instead of recursing.
    state.Ran[Index(phase)] = true;
    // A copy: a hook may register or unregister others.
    const std::vector<Registered> hooks = state.Hooks;
    for (const Registered& registered : hooks) {
        if (registered.Phase != phase || !registered.Hook) continue;
        try {
            registered.Hook();
        } catch (...) {
            Log::Exception(std::current_exception(), "[host] a start hook");
        }
    }
}

bool StartHooks::HasRun(StartPhase phase)
{
    return State().Ran[Index(phase)];
}

std::size_t StartHooks::Count()
{
    return State().Hooks.size();
}

void StartHooks::ResetForTests()
{
    State().Ran = {};
}

} // namespace Platform::Host
