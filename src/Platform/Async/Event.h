#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

// An RAII handle for one event subscription: dropping or resetting it unsubscribes.
// It may outlive its event; unsubscribing then does nothing.
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            _unsubscribe = std::exchange(other._unsubscribe, nullptr);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset()
    {
        if (auto unsubscribe = std::exchange(_unsubscribe, nullptr)) unsubscribe();
    }
    bool Active() const { return static_cast<bool>(_unsubscribe); }

private:
    std::function<void()> _unsubscribe;
};

// A multicast event raised on the main thread. Handlers run in subscription order; a handler
// may subscribe or unsubscribe anyone (itself included) while the event is being raised:
// removed handlers are not called afterwards, added ones first run on the next raise.
template <typename... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler)
    {
        const uint64_t id = ++_state->nextId;
        _state->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<State> weak = _state;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) state->Remove(id);
        });
    }

    void Raise(Args... args) const
    {
        // Snapshot so handlers can change the list; each entry is rechecked before its call.
        auto state = _state;
        std::vector<Entry> snapshot = state->entries;
        for (const Entry& entry : snapshot) {
            if (state->Contains(entry.id)) (*entry.handler)(args...);
        }
    }

    size_t HandlerCount() const { return _state->entries.size(); }

private:
    struct Entry
    {
        uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State
    {
        std::vector<Entry> entries;
        uint64_t nextId = 0;
        void Remove(uint64_t id)
        {
            std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
        }
        bool Contains(uint64_t id) const
        {
            for (const Entry& e : entries)
                if (e.id == id) return true;
            return false;
        }
    };
    std::shared_ptr<State> _state;
};

} // namespace Platform
