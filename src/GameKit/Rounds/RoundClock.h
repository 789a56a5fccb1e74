#pragma once

#include <cstdint>

namespace Casino::Games::Rounds {

// A countdown over the host's realtime clock (Platform::Clock::Current), so it keeps counting
// while frames are skipped; screens poll it from their own timers.
class RoundClock
{
public:
    RoundClock() = default;

    // Starts a window of ms from now; a negative window leaves the clock not running.
    void Start(int64_t remainingMs);
    void Clear() noexcept { _windowMs = 0; }
    [[nodiscard]] bool IsRunning() const noexcept { return _windowMs > 0; }
    // Left in the window, never below 0; 0 when not running.
    [[nodiscard]] float RemainingMs() const;
    // 0 at the start, 1 at the end; 1 when not running.
    [[nodiscard]] float Progress01() const;
    // Whole seconds left, rounded up (1 ms left reads 1); 0 when not running or elapsed.
    [[nodiscard]] int32_t RemainingSeconds() const;

private:
    double _startedAt = 0;
    float _windowMs = 0;
};

} // namespace Casino::Games::Rounds
