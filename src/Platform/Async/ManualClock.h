#pragma once

#include "Platform/Async/Clock.h"

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace Platform {

// A clock for tests: time stands still until Advance moves it, and nothing sleeps. Due timers
// are posted to the main thread in due order (equal times in scheduling order); they run when
// the test pumps the queue.
class ManualClock final : public Clock
{
public:
    static constexpr int kDefaultStartYear = 2024;

    // Realtime starts at 0 seconds; UtcNow at 2024-01-01T00:00:00Z unless given.
    ManualClock();
    explicit ManualClock(DateTime utcStart, int localOffsetMinutes = 0);
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    // Pending timers are released and never fire.
    ~ManualClock() override;

    [[nodiscard]] double RealtimeSeconds() const override;
    [[nodiscard]] DateTime UtcNow() const override;
    [[nodiscard]] int LocalOffsetMinutes() const override;
    [[nodiscard]] TimerHandle Schedule(int64_t dueInMs, std::function<void()> callback) override;

    // Moves realtime and UTC forward by ms (0 allowed, negative is an error) and posts every
    // timer that has come due.
    void Advance(int64_t ms);
    // Milliseconds from now to the earliest timer still pending; none when there is none.
    [[nodiscard]] std::optional<int64_t> NextDueInMs() const;
    [[nodiscard]] std::size_t PendingTimerCount() const;
    // Milliseconds advanced since construction.
    [[nodiscard]] int64_t ElapsedMs() const;

    // A wall-clock jump (a user changing the device time): realtime does not move.
    void SetUtcNow(DateTime utcNow);
    void SetLocalOffsetMinutes(int minutes);

private:
    void DropCancelledLocked() const;

    mutable std::mutex _gate;
    int64_t _nowMs = 0;
    DateTime _utcNow;
    int _localOffsetMinutes = 0;
    // Keyed by due time in ms since construction; equal keys keep their scheduling order.
    mutable std::multimap<int64_t, std::shared_ptr<TimerHandle::State>> _timers;
};

} // namespace Platform
