#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Casino::Net {

// What the Engine.IO open packet announced. A default-constructed handshake (all zero, no sid)
// stands for a connection that has not been opened yet.
struct EngineIoHandshake
{
    static constexpr int32_t kDefaultPingIntervalMs = 25000;
    static constexpr int32_t kDefaultPingTimeoutMs = 20000;
    // Slack on top of interval + time-out before a silent connection counts as dead.
    static constexpr int32_t kSilenceGraceMs = 5000;
    // The most of each announced value the silence budget takes, so a server announcing days
    // cannot switch the dead-connection check off: a dead link is noticed within 125 s.
    static constexpr int32_t kMaxPingIntervalMs = 60000;
    static constexpr int32_t kMaxPingTimeoutMs = 60000;

    std::optional<std::string> Sid;
    int32_t PingIntervalMs = 0;
    int32_t PingTimeoutMs = 0;

    // PingIntervalMs + PingTimeoutMs + kSilenceGraceMs, each of the two taken at most at its
    // maximum above; a negative sum gives 0.
    [[nodiscard]] int32_t SilenceBudgetMs() const noexcept;

    // Reads "sid", "pingInterval" and "pingTimeout" (numbers or numeric strings; the defaults
    // when absent or unreadable); other members and other kinds of JSON are ignored.
    [[nodiscard]] static EngineIoHandshake FromJson(const JsonValue& json);
};

} // namespace Casino::Net
