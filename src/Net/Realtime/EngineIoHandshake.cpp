#include "Net/Realtime/EngineIoHandshake.h"

#include <algorithm>
#include <limits>

namespace Casino::Net {

int32_t EngineIoHandshake::SilenceBudgetMs() const noexcept
{
    const int64_t budget = int64_t{PingIntervalMs} + PingTimeoutMs + kSilenceGraceMs;
    return static_cast<int32_t>(std::clamp<int64_t>(budget, 0, std::numeric_limits<int32_t>::max()));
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
