#include "Net/Realtime/PresenceCalls.h"

#include "Net/Realtime/CallReply.h"

#include <utility>

namespace Casino::Net {

using Platform::CancellationToken;
using Platform::Task;

JsonValue PresenceCalls::JoinPayload(std::string_view gameSlug, std::string_view level,
                                     std::string_view displayName)
{
    JsonValue payload = JsonValue::Object().Set("gameSlug", gameSlug).Set("level", level);
    payload.SetIfPresent("displayName", displayName);
    return payload;
}

Task<std::optional<JsonValue>> PresenceCalls::ResyncAsync(std::shared_ptr<SocketClient> client,
                                                          std::string ns, std::string eventName,
                                                          std::string idKey, std::optional<int64_t> id,
                                                          std::string notFound, ChannelPresence& presence,
                                                          CancellationToken token)
{
    JsonValue payload = JsonValue::Object();
    if (id) payload.Set(idKey, *id);
    const CallReply reply =
        co_await CallReply::SendAsync(std::move(client), std::move(ns), eventName, payload, token);
    if (reply.Ok()) co_return reply.Data();
    if (reply.Error() == notFound) {
        presence.Leave();
        co_return std::nullopt;
    }
    throw CallReply::AckException(eventName, reply.Json());
}

Task<JsonValue> PresenceCalls::LeaveAsync(std::shared_ptr<SocketClient> client, std::string ns,
                                          std::string eventName, std::string notFound,
                                          ChannelPresence& presence, CancellationToken token)
{
    // A time-out, a dropped link or a cancellation throws past this and keeps the place: the
    // server may still hold it, and the next reconnect re-reads it.
    const CallReply reply = co_await CallReply::SendAsync(std::move(client), std::move(ns), eventName,
                                                          JsonValue::Object(), token);
    if (reply.Ok()) {
        presence.Leave();
        co_return reply.Data();
    }
    // The server holds no such place (a restart, a session settled meanwhile): nothing is left to
    // re-read, as when a resync hears it. Any other refusal keeps it.
    if (reply.Error() == notFound) presence.Leave();
    throw CallReply::AckException(eventName, reply.Json());
}

Task<JsonValue> PresenceCalls::WatchAsync(std::shared_ptr<SocketClient> client, std::string ns,
                                          std::string eventName, std::string idKey, int64_t id,
                                          ChannelPresence& presence, CancellationToken token)
{
    const CallReply reply = co_await CallReply::SendAsync(std::move(client), std::move(ns), eventName,
                                                          JsonValue::Object().Set(idKey, id), token);
    if (!reply.Ok()) {
        presence.Unwatch(id);
        throw CallReply::AckException(eventName, reply.Json());
    }
    presence.Watch(id);
    co_return reply.Data();
}

} // namespace Casino::Net
