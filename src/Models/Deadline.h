#pragma once

#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <string_view>

namespace Casino::Net {
class JsonValue;
}

namespace Casino::Models {

// A server countdown pinned to the app's realtime clock (monotonic seconds since start) at
// receipt, so it runs right even when the wall clock is wrong. The default value is unset.
class Deadline
{
public:
    constexpr Deadline() = default;
    Deadline(int64_t remainingAtReceiptMs, Platform::DateTime serverTime, double receivedAtRealtime)
        : _receivedAtRealtime(receivedAtRealtime), _remainingAtReceiptMs(remainingAtReceiptMs),
          _serverTime(serverTime)
    {
    }

    // The milliseconds of `relativeKey` (0 when absent or unreadable) and the ISO instant of
    // `absoluteKey` (zero when absent; numbers never count), received at `nowRealtime`.
    static Deadline FromJson(const Net::JsonValue& json, std::string_view absoluteKey,
                             std::string_view relativeKey, double nowRealtime);

    double ReceivedAtRealtime() const { return _receivedAtRealtime; }
    int64_t RemainingAtReceiptMs() const { return _remainingAtReceiptMs; }
    Platform::DateTime ServerTime() const { return _serverTime; }

    // At least 1 ms left at receipt, or a server time given.
    bool IsSet() const { return _remainingAtReceiptMs >= 1 || !_serverTime.IsZero(); }
    // Milliseconds left at `nowRealtime` (whole elapsed milliseconds, truncated), never below 0.
    int64_t RemainingMs(double nowRealtime) const;

private:
    double _receivedAtRealtime = 0;
    int64_t _remainingAtReceiptMs = 0;
    Platform::DateTime _serverTime;
};

} // namespace Casino::Models
