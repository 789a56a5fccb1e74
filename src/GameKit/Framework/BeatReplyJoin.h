#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Casino::Client::Framework {

// The instant card screens apply a deal's or a step's reply only once both the reply and a
// reveal beat are in, whichever comes last, so a fast server never cuts the table's beat short
// and a slow one never plays the cards before they are known. One join at a time: beginning a
// new one, or cancelling, drops the old one's reply and beat. The beat runs on the host
// element's scheduler, so it ends with the host's panel. UI thread.
//
//     auto reply = _join.Begin(root, revealMs, [this](TeenPattiView view) { Apply(view); });
//     _client->Deal(ante, reply);
template <typename T> class BeatReplyJoin
{
public:
    using Apply = std::function<void(T)>;
    using Reply = std::function<void(T)>;

    // The beat never lasts less than this, so it always ends on a later tick than it began.
    static constexpr int64_t kMinBeatMs = 1;

    // Starts a join and returns the handler its reply goes to. Without a host the beat counts as
    // in at once (the reply alone then applies).
    [[nodiscard]] Reply Begin(Platform::Ui::Element* host, int64_t beatMs, Apply apply)
    {
        _state->Generation += 1;
        _state->BeatIn = host == nullptr;
        _state->Answer.reset();
        _state->OnBoth = std::move(apply);
        const uint64_t generation = _state->Generation;
        std::weak_ptr<State> weak = _state;
        if (host != nullptr) {
            host->Schedule()
                .Execute([weak, generation] {
                    if (auto state = weak.lock(); state && state->Generation == generation) {
                        state->BeatIn = true;
                        TryApply(*state);
                    }
                })
                .StartingIn(std::max(kMinBeatMs, beatMs));
        }
        return [weak, generation](T answer) {
            if (auto state = weak.lock(); state && state->Generation == generation) {
                state->Answer.emplace(std::move(answer));
                TryApply(*state);
            }
        };
    }

    // Drops the join under way, if any: neither its beat nor its reply applies anything.
    void Cancel()
    {
        _state->Generation += 1;
        _state->OnBoth = nullptr;
        _state->Answer.reset();
    }

    // A join was begun and has not applied yet.
    [[nodiscard]] bool Pending() const { return static_cast<bool>(_state->OnBoth); }

private:
    struct State
    {
        uint64_t Generation = 0;
        bool BeatIn = false;
        std::optional<T> Answer;
        Apply OnBoth;
    };

    static void TryApply(State& state)
    {
        if (!state.BeatIn || !state.Answer || !state.OnBoth) return;
        // Closed before the call: whatever the apply starts (even a new join) is its own.
        Apply apply = std::move(state.OnBoth);
        state.OnBoth = nullptr;
        T answer = std::move(*state.Answer);
        state.Answer.reset();
        state.Generation += 1;
        apply(std::move(answer));
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Casino::Client::Framework
