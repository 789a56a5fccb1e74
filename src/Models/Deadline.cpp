#include "Models/Deadline.h"

#include "Json/JsonValue.h"

#include <cmath>
#include <limits>

namespace Casino::Models {

namespace {

constexpr double kMsPerSecond = 1000.0;

// Truncation toward zero, saturated at the 64-bit range (a clock reading far off, or not a
// number, must not become undefined behaviour).
int64_t TruncateToInt64(double value)
{
    // 2^63 once rounded to a double: the first value out of range.
    constexpr double kLimit = static_cast<double>(std::numeric_limits<int64_t>::max());
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return std::numeric_limits<int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

} // namespace

Deadline Deadline::FromJson(const Net::JsonValue& json, std::string_view absoluteKey,
                            std::string_view relativeKey, double nowRealtime)
{
    return Deadline(json[relativeKey].AsLong(0), json[absoluteKey].AsTimestamp(Platform::DateTime{}),
                    nowRealtime);
}

int64_t Deadline::RemainingMs(double nowRealtime) const
{
    const int64_t elapsed = TruncateToInt64((nowRealtime - _receivedAtRealtime) * kMsPerSecond);
    int64_t left = 0;
    if (__builtin_sub_overflow(_remainingAtReceiptMs, elapsed, &left))
        left = elapsed > 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return left < 0 ? 0 : left;
}

} // namespace Casino::Models
