#pragma once

#include "Platform/Async/Clock.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace Platform {

// Wall and steady time of the machine. Timers wait on one timer thread (started by the first
// Schedule) that posts each due callback to the main thread.
class RealClock final : public Clock
{
public:
    RealClock();
    RealClock(const RealClock&) = delete;
    RealClock& operator=(const RealClock&) = delete;
    // Stops the timer thread; pending timers never fire.
    ~RealClock() override;

    // The process-wide instance behind Clock::Current().
    [[nodiscard]] static RealClock& Shared();

    [[nodiscard]] double RealtimeSeconds() const override;
    [[nodiscard]] DateTime UtcNow() const override;
    [[nodiscard]] int LocalOffsetMinutes() const override;
    [[nodiscard]] TimerHandle Schedule(int64_t dueInMs, std::function<void()> callback) override;

    // Timers held for later: cancelled ones count until the next sweep, which Schedule makes
    // once this many are held, then whenever the count has doubled since the last one, so they
    // never pile up.
    static constexpr std::size_t kFirstSweepAt = 64;
    [[nodiscard]] std::size_t PendingTimerCount();
    // Times Schedule woke the timer thread: only a timer that becomes the earliest one does,
    // since the thread already waits for an earlier due time.
    [[nodiscard]] uint64_t WakeCount();

private:
    using SteadyTime = std::chrono::steady_clock::time_point;

    void RunTimers();

    const SteadyTime _start;
    std::mutex _gate;
    std::condition_variable _wake;
    // Ordered by due time; equal times keep their scheduling order.
    std::multimap<SteadyTime, std::shared_ptr<TimerHandle::State>> _timers;
    std::size_t _sweepAt = kFirstSweepAt;
    uint64_t _wakes = 0;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace Platform
