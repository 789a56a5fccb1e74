#pragma once

#include "Json/JsonValue.h"
#include "Net/ApiException.h"
#include "Net/Realtime/ChannelPresence.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Net {

// The calls that the seat and arena channels make alike, each keeping the channel's presence
// (the place the player is in, and the watched ones) as the answer says. The presence belongs
// to the calling channel, which keeps itself alive until the call ends.
class PresenceCalls
{
public:
    // The log texts of one channel's restore.
    struct RestoreTexts
    {
        // Before the place is re-read.
        std::string_view Resyncing;
        // Followed by the failure's code.
        std::string_view ResyncFailed;
        // Followed by the id, ": " and the failure's code.
        std::string_view RewatchFailed;
    };

    // {"gameSlug", "level", "displayName" only when not empty}.
    [[nodiscard]] static JsonValue JoinPayload(std::string_view gameSlug, std::string_view level,
                                               std::string_view displayName);

    // Re-reads the place, by its id under idKey when one is given. The data of an accepted
    // answer; none when the server answers notFound, which also leaves the place; any other
    // refusal is thrown.
    [[nodiscard]] static Platform::Task<std::optional<JsonValue>>
    ResyncAsync(std::shared_ptr<SocketClient> client, std::string ns, std::string eventName,
                std::string idKey, std::optional<int64_t> id, std::string notFound, ChannelPresence& presence,
                Platform::CancellationToken token);

    // Leaves the place and answers the data. Any accepted answer leaves the presence before the
    // caller sees it (one that says nothing was left too: the server holds no place for us), and so
    // does the refusal `notFound`, which is thrown; any other refusal, and a call unanswered, cut
    // off or cancelled, throws and keeps it.
    [[nodiscard]] static Platform::Task<JsonValue> LeaveAsync(std::shared_ptr<SocketClient> client,
                                                              std::string ns, std::string eventName,
                                                              std::string notFound, ChannelPresence& presence,
                                                              Platform::CancellationToken token);

    // Watches the id (sent under idKey) and answers the data: success adds it to the watched
    // ids, a refusal removes it and is thrown.
    [[nodiscard]] static Platform::Task<JsonValue>
    WatchAsync(std::shared_ptr<SocketClient> client, std::string ns, std::string eventName, std::string idKey,
               int64_t id, ChannelPresence& presence, Platform::CancellationToken token);

    // After a reconnect: when the player is in a place, re-read it (by its id when one is known,
    // else by the player alone) and raise Resynced with the view; then re-watch every watched id
    // until the token is cancelled. An ApiException is logged and the restore goes on (a
    // re-watch that fails drops its id); any other failure ends the restore.
    template <typename Channel>
    [[nodiscard]] static Platform::Task<>
    RestoreAsync(std::shared_ptr<Channel> channel, std::shared_ptr<SocketClient> client,
                 ChannelPresence& presence, RestoreTexts texts, Platform::CancellationToken token);
};

template <typename Channel>
Platform::Task<> PresenceCalls::RestoreAsync(std::shared_ptr<Channel> channel,
                                             std::shared_ptr<SocketClient> client, ChannelPresence& presence,
                                             RestoreTexts texts, Platform::CancellationToken token)
{
    const ChannelPresence::Snapshot snapshot = presence.Take();
    if (snapshot.Present) {
        client->Log(texts.Resyncing);
        const std::optional<int64_t> known =
            snapshot.Id >= 1 ? std::optional<int64_t>(snapshot.Id) : std::nullopt;
        typename decltype(channel->ResyncAsync(known, token))::ResultType view;
        try {
            view = co_await channel->ResyncAsync(known, token);
        } catch (const ApiException& error) {
            client->Log(std::string(texts.ResyncFailed) + error.Code());
        }
        if (view) channel->Resynced.Raise(*view);
    }
    for (const int64_t id : snapshot.Watching) {
        if (token.IsCancellationRequested()) co_return;
        try {
            // The server's following events carry the state; the view is not needed.
            (void)co_await channel->WatchAsync(id, token);
        } catch (const ApiException& error) {
            client->Log(std::string(texts.RewatchFailed) + std::to_string(id) + ": " + error.Code());
            presence.Unwatch(id);
        }
    }
}

} // namespace Casino::Net
