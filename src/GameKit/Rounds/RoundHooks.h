#pragma once

#include "Platform/Async/Event.h"

#include <utility>
#include <vector>

namespace Casino::Games::Rounds {

// A round client's hooks on the realtime channel: made on the first follow and kept until
// detached, so that following again only claims the room again. Which events a client hooks,
// and what it does with them, stay the client's own. Main thread only.
class RoundHooks
{
public:
    [[nodiscard]] bool Attached() const noexcept { return _attached; }

    // Keeps the subscriptions make() returns (any range of them, in order) unless hooks are
    // attached already, in which case make is not called.
    template <typename Make> void AttachOnce(Make&& make)
    {
        if (_attached) return;
        for (Platform::Subscription& hook : std::forward<Make>(make)())
            _hooks.push_back(std::move(hook));
        _attached = true;
    }

    // Drops every hook, in the order they were made; nothing when none are attached.
    void Detach()
    {
        for (Platform::Subscription& hook : _hooks)
            hook.Reset();
        _hooks.clear();
        _attached = false;
    }

private:
    std::vector<Platform::Subscription> _hooks;
    bool _attached = false;
};

} // namespace Casino::Games::Rounds
