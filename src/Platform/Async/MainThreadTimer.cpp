/*
 * Converts seconds to the whole milliseconds Delay takes, so 1.5 becomes 1500 and 0.0004 becomes
 * 0.
 */
#include "Platform/Async/MainThreadTimer.h"

#include "Platform/Async/Delay.h"

#include <cmath>
#include <stdexcept>

namespace Platform {

namespace {

constexpr double kMsPerSecond = 1000.0;

} // namespace

Task<> MainThreadTimer::WaitSeconds(double seconds, CancellationToken token)
{
    // Negated so that NaN, which fails every comparison, is rejected too.
    if (!(seconds >= 0))
        return Task<>::FromException(
            std::make_exception_ptr(std::invalid_argument("A wait cannot be negative.")));
    if (std::isinf(seconds)) return Delay(kInfiniteDelayMs, std::move(token));
    return Delay(std::llround(seconds * kMsPerSecond), std::move(token));
}

} // namespace Platform
