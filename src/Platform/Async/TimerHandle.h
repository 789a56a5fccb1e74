#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace Platform {

// The handle of one scheduled clock timer. Cancelling it, or dropping it, guarantees the callback
// never runs (even when it is already due and queued on the main thread) and releases it.
class TimerHandle
{
public:
    // What a clock keeps for one timer; shared with the handle so either may go first.
    class State
    {
    public:
        explicit State(std::function<void()> callback);
        // Queues the firing on the main thread; it runs unless the timer is cancelled first.
        static void PostFiring(const std::shared_ptr<State>& state);
        void Cancel();
        [[nodiscard]] bool Pending() const;

    private:
        std::function<void()> Take();

        mutable std::mutex _gate;
        std::function<void()> _callback;
    };

    TimerHandle() = default;
    explicit TimerHandle(std::shared_ptr<State> state);
    TimerHandle(const TimerHandle&) = delete;
    TimerHandle& operator=(const TimerHandle&) = delete;
    TimerHandle(TimerHandle&& other) noexcept = default;
    TimerHandle& operator=(TimerHandle&& other) noexcept;
    ~TimerHandle();

    void Cancel();
    // Scheduled and neither run nor cancelled yet.
    [[nodiscard]] bool Active() const;

private:
    std::shared_ptr<State> _state;
};

} // namespace Platform
