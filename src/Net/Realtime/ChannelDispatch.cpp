/*
 * Gives the channels a common clock reading and common log lines for events they cannot deliver.
 */
#include "Net/Realtime/ChannelDispatch.h"

#include "Net/Realtime/SocketClient.h"
#include "Platform/Async/Clock.h"

#include <string>

namespace Casino::Net {

double ChannelDispatch::Now()
{
    return Platform::Clock::Current().RealtimeSeconds();
}

void ChannelDispatch::LogUnhandled(const SocketClient& client, std::string_view ns,
                                   std::string_view eventName)
{
    // The views are copied into strings because operator+ here joins std::string values.
    client.Log("unhandled " + std::string(ns) + " event '" + std::string(eventName) + "'");
}

bool ChannelDispatch::Readable(const SocketClient& client, std::string_view ns, std::string_view eventName,
                               const JsonValue& payload)
{
    // An empty object passes, since only the kind is checked; null, an array or a bare number is
    // dropped.
    if (payload.IsObject()) return true;
    client.Log("dropped " + std::string(ns) + " event '" + std::string(eventName) +
               "': its payload is not an object");
    return false;
}

} // namespace Casino::Net
