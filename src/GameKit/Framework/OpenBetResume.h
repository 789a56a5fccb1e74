#pragma once

#include "Platform/Async/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Casino::Client::Framework {

// The resume of an open bet: when an instant table opens, or the app comes back to it, the
// player's newest bet of this game may still be open, and the table takes it up where it stood.
// The check's answer is taken up only when it is an open bet (`IsOpen`; without one, any answer
// that is no failure, for the clients that answer only for an open bet and are silent otherwise),
// only while the table is free (`Free`: nothing in flight, no hand of its own on it), and only
// while the screen lasts; a newer check drops an older one's answer. TView is the game's reply
// record: `Failed()`. Main thread.
//
//     OpenBetResume<View>::Hooks hooks;
//     hooks.Check = [this](auto done) { if (_client) _client->CheckOpen(done); };
//     hooks.Free = [this] { return State() == Idle; };
//     hooks.Adopt = [this](const View& open) { ResumeHand(open); };
//     _resume.SetHooks(std::move(hooks));
//     _resume.Ask();
template <typename TView> class OpenBetResume
{
public:
    // Starts one check of the newest bet, answered to the handler given (at most once).
    using CheckOpen = std::function<void(std::function<void(TView)>)>;

    struct Hooks
    {
        CheckOpen Check;
        std::function<bool(const TView&)> IsOpen;
        std::function<bool()> Free;
        std::function<void(const TView&)> Adopt;
    };

    explicit OpenBetResume(const Platform::Lifetime& life) : _life(life) {}
    OpenBetResume(const OpenBetResume&) = delete;
    OpenBetResume& operator=(const OpenBetResume&) = delete;

    void SetHooks(Hooks hooks)
    {
        _check = std::move(hooks.Check);
        _state->IsOpen = std::move(hooks.IsOpen);
        _state->Free = std::move(hooks.Free);
        _state->Adopt = std::move(hooks.Adopt);
    }

    // Asks whether a bet is still open; an open one is adopted if the table is free when it comes.
    void Ask()
    {
        if (!_check) return;
        const uint64_t ask = ++_state->Generation;
        std::weak_ptr<State> weak = _state;
        _check(_life.Bind([weak, ask](TView view) {
            const auto state = weak.lock();
            if (!state || state->Generation != ask || !state->Adopt) return;
            const bool open = state->IsOpen ? state->IsOpen(view) : !view.Failed();
            if (!open || (state->Free && !state->Free())) return;
            state->Adopt(view);
        }));
    }

private:
    struct State
    {
        uint64_t Generation = 0;
        std::function<bool(const TView&)> IsOpen;
        std::function<bool()> Free;
        std::function<void(const TView&)> Adopt;
    };

    const Platform::Lifetime& _life;
    CheckOpen _check;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Casino::Client::Framework
