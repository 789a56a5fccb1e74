/*
 * Computes the wait in two stages, a random jitter factor and then plain arithmetic on it, and
 * keeps no state between calls, so the caller counts the attempts and a given factor gives a
 * repeatable result.
 */
#include "Net/Realtime/ReconnectBackoff.h"

#include "Platform/Core/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Casino::Net {

namespace {
// 2^53 + 1 equally spaced points cover [0, 1] with both ends reachable.
constexpr int64_t kJitterSteps = int64_t{1} << 53;
} // namespace

int32_t ReconnectBackoff::DelayMs(int attempt, int32_t baseDelayMs, int32_t maxDelayMs,
                                  Platform::Random& random)
{
    return DelayMs(attempt, baseDelayMs, maxDelayMs, DrawJitter(random));
}

int32_t ReconnectBackoff::DelayMs(int attempt, int32_t baseDelayMs, int32_t maxDelayMs, double jitter)
{
    const int exponent = std::clamp(attempt - 1, 0, kMaxExponent);
    const double ceiling = static_cast<double>(maxDelayMs);
    // With a base of 1000 and a ceiling of 30000, attempt 4 gives 1000 * 2^3 = 8000, which a
    // jitter of 1.25 turns into 10000; attempt 6 gives 32000 and is cut to 30000 before the
    // jitter.
    const double capped = std::min(std::ldexp(static_cast<double>(baseDelayMs), exponent), ceiling);
    const double jittered = capped * std::clamp(jitter, kJitterLow, kJitterHigh);
    // Clamped in double first so that a huge configured ceiling cannot overflow the conversion.
    const double bounded =
        std::clamp(std::trunc(jittered), static_cast<double>(std::numeric_limits<int32_t>::min()),
                   static_cast<double>(std::numeric_limits<int32_t>::max()));
    const auto value = static_cast<int32_t>(bounded);
    // The floor is tested before the ceiling, so a ceiling below kFloorMs still yields kFloorMs.
    if (value < kFloorMs) return kFloorMs;
    return std::min(value, maxDelayMs);
}

double ReconnectBackoff::DrawJitter(Platform::Random& random)
{
    const double unit =
        static_cast<double>(random.NextInt64(0, kJitterSteps + 1)) / static_cast<double>(kJitterSteps);
    return kJitterLow + (kJitterHigh - kJitterLow) * unit;
}

} // namespace Casino::Net
