#include "Platform/Host/StartHooks.h"

#include "Platform/Core/Log.h"

#include <exception>
#include <utility>
#include <vector>

namespace Platform::Host {

namespace {

struct Registered
{
    StartHooks::Id Id;
    StartHooks::Hook Hook;
};

struct HookState
{
    std::vector<Registered> Hooks;
    StartHooks::Id NextId = 1;
    bool Ran = false;
};

// Function-local so that registrars in other files may run before this file's statics.
HookState& State()
{
    static HookState state;
    return state;
}

} // namespace

StartHooks::Id StartHooks::Register(Hook hook)
{
    HookState& state = State();
    const Id id = state.NextId++;
    if (state.Ran) Log::Warning("[host] a start hook registered after the start hooks ran never runs");
    state.Hooks.push_back({id, std::move(hook)});
    return id;
}

bool StartHooks::Unregister(Id id)
{
    return std::erase_if(State().Hooks, [id](const Registered& r) { return r.Id == id; }) > 0;
}

void StartHooks::RunOnce()
{
    HookState& state = State();
    if (state.Ran) return;
    state.Ran = true;
    // A copy: a hook may register or unregister others.
    const std::vector<Registered> hooks = state.Hooks;
    for (const Registered& registered : hooks) {
        if (!registered.Hook) continue;
        try {
            registered.Hook();
        } catch (...) {
            Log::Exception(std::current_exception(), "[host] a start hook");
        }
    }
}

bool StartHooks::HasRun()
{
    return State().Ran;
}

std::size_t StartHooks::Count()
{
    return State().Hooks.size();
}

void StartHooks::ResetForTests()
{
    State().Ran = false;
}

} // namespace Platform::Host
