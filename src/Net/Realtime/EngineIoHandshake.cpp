/*
 * Reads the ping timings a server announces and derives from them how long a silent connection is
 * tolerated.
 */
#include "Net/Realtime/EngineIoHandshake.h"

#include <algorithm>

namespace Casino::Net {

int32_t EngineIoHandshake::SilenceBudgetMs() const noexcept
{
    // Summed in 64 bits, as two very negative values would overflow 32. The defaults give 25000 +
    // 20000 + 5000 = 50000.
    const int64_t budget = int64_t{std::min(PingIntervalMs, kMaxPingIntervalMs)} +
                           std::min(PingTimeoutMs, kMaxPingTimeoutMs) + kSilenceGraceMs;
    return static_cast<int32_t>(std::max<int64_t>(budget, 0));
}

EngineIoHandshake EngineIoHandshake::FromJson(const JsonValue& json)
{
    EngineIoHandshake handshake;
    handshake.Sid = json["sid"].AsString();
    handshake.PingIntervalMs = json["pingInterval"].AsInt(kDefaultPingIntervalMs);
    handshake.PingTimeoutMs = json["pingTimeout"].AsInt(kDefaultPingTimeoutMs);
    return handshake;
}

} // namespace Casino::Net
