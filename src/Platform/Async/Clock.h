#pragma once

#include "Platform/Async/TimerHandle.h"
#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <functional>

namespace Platform {

// The host's sense of time, injectable so that tests run on a ManualClock and nothing sleeps.
class Clock
{
public:
    virtual ~Clock() = default;

    // Monotonic seconds since start; keeps counting while the app is paused.
    [[nodiscard]] virtual double RealtimeSeconds() const = 0;
    [[nodiscard]] virtual DateTime UtcNow() const = 0;
    // The local zone's offset from UTC now, in minutes (east positive).
    [[nodiscard]] virtual int LocalOffsetMinutes() const = 0;

    // Runs callback on the main thread once dueInMs have passed (as soon as possible when 0 or
    // less). Callable from any thread; the handle cancels it.
    [[nodiscard]] virtual TimerHandle Schedule(int64_t dueInMs, std::function<void()> callback) = 0;

    // The clock that Delay, CancelAfter and the platform use: the process's RealClock unless a
    // test installed another.
    [[nodiscard]] static Clock& Current();
    // Installs a clock (not owned; it must outlive its use). nullptr restores the real one.
    static void SetCurrent(Clock* clock);
};

} // namespace Platform
