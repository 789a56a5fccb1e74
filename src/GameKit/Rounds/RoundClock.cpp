/*
 * Counts a window down by storing its length and start time and working out the rest from the
 * realtime clock on each read, so nothing has to advance it.
 */
#include "GameKit/Rounds/RoundClock.h"

#include "Platform/Async/Clock.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Rounds {

namespace {

constexpr double kMsPerSecond = 1000.0;

} // namespace

void RoundClock::Start(int64_t remainingMs)
{
    _startedAt = Platform::Clock::Current().RealtimeSeconds();
    // A length of 0 is also the not-running state.
    _windowMs = remainingMs < 0 ? 0.0F : static_cast<float>(remainingMs);
}

float RoundClock::RemainingMs() const
{
    if (_windowMs <= 0) return 0;
    const double elapsedMs = (Platform::Clock::Current().RealtimeSeconds() - _startedAt) * kMsPerSecond;
    return static_cast<float>(std::max(0.0, static_cast<double>(_windowMs) - elapsedMs));
}

float RoundClock::Progress01() const
{
    // Also keeps the division below from dividing by 0.
    if (_windowMs <= 0) return 1;
    return std::clamp(1.0F - RemainingMs() / _windowMs, 0.0F, 1.0F);
}

int32_t RoundClock::RemainingSeconds() const
{
    const float remaining = RemainingMs();
    if (remaining <= 0) return 0;
    // 1200 ms left gives 1.2, shown as 2.
    return static_cast<int32_t>(std::ceil(static_cast<double>(remaining) / kMsPerSecond));
}

} // namespace Casino::Games::Rounds
