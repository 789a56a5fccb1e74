#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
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

// A multicast event. Handlers run in subscription order, on the thread that raises; a handler
// may subscribe or unsubscribe anyone (itself included) while the event is being raised:
// removed handlers are not called afterwards, added ones first run on the next raise.
// Subscribing and unsubscribing are safe from any thread, also while another thread raises;
// no lock is held while a handler runs, so a call that had already begun on the raising
// thread may still be running when an unsubscribe on another thread returns.
template <typename... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler)
    {
        auto entry = std::make_shared<Entry>(std::move(handler));
        const uint64_t id = _state->Add(entry);
        std::weak_ptr<State> weak = _state;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) state->Remove(id);
        });
    }

    void Raise(Args... args) const
    {
        // A snapshot taken under the lock, called outside it; each entry's flag is rechecked so
        // one removed meanwhile (by a handler or another thread) is skipped.
        auto state = _state;
        const std::vector<std::shared_ptr<Entry>> snapshot = state->Snapshot();
        for (const std::shared_ptr<Entry>& entry : snapshot) {
            if (!entry->removed.load()) entry->handler(args...);
        }
    }

    size_t HandlerCount() const { return _state->Count(); }

private:
    struct Entry
    {
        explicit Entry(Handler h) : handler(std::move(h)) {}
        Handler handler;
        uint64_t id = 0;
        std::atomic<bool> removed{false};
    };
    struct State
    {
        mutable std::mutex gate;
        std::vector<std::shared_ptr<Entry>> entries;
        uint64_t nextId = 0;

        uint64_t Add(const std::shared_ptr<Entry>& entry)
        {
            const std::lock_guard lock(gate);
            entry->id = ++nextId;
            entries.push_back(entry);
            return entry->id;
        }
        void Remove(uint64_t id)
        {
            const std::lock_guard lock(gate);
            std::erase_if(entries, [id](const std::shared_ptr<Entry>& e) {
                if (e->id != id) return false;
                e->removed.store(true);
                return true;
            });
        }
        std::vector<std::shared_ptr<Entry>> Snapshot() const
        {
            const std::lock_guard lock(gate);
            return entries;
        }
        size_t Count() const
        {
            const std::lock_guard lock(gate);
            return entries.size();
        }
    };
    std::shared_ptr<State> _state;
};

} // namespace Platform
