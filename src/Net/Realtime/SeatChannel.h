#pragma once

#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/SeatEvent.h"
#include "Models/SeatGameView.h"
#include "Models/TableViews.h"
#include "Net/Realtime/ChannelPresence.h"
#include "Net/Realtime/ISocketChannel.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Net {

class SocketClient;

// The client of the "/seats" namespace, where the seated table games take a seat, play, follow
// a table and leave it. The server runs the rules; the channel asks (acknowledged calls whose
// refusals become ApiException, see CallReply) and listens (typed events). It remembers whether
// the player holds a seat, where, and which tables it watches, so that after a reconnect it
// re-reads the seat and re-watches the tables by itself.
//
// Threads: call it on the main thread; every event is raised there. IsSeated and SeatedTableId
// may be read from any thread. Lifetime: made by its SocketClient, held by std::shared_ptr and
// used through that client; its operations keep the client and the channel alive until they end.
class SeatChannel final : public ISocketChannel, public std::enable_shared_from_this<SeatChannel>
{
public:
    // The one refusal that ResyncAsync answers with none instead of a failure.
    static constexpr std::string_view kTableNotFound = "table_not_found";

    explicit SeatChannel(SocketClient& client);
    SeatChannel(const SeatChannel&) = delete;
    SeatChannel& operator=(const SeatChannel&) = delete;
    ~SeatChannel() override = default;

    // Takes a seat ("seat.join"); needs a session (else the client's SignInRequired is raised and
    // the call fails with ApiException::SignInRequired, nothing sent). Success marks the channel
    // seated, at the reply's table when it names one. None when the reply has no view.
    [[nodiscard]] Platform::Task<std::optional<Models::PersonalTableView>>
    JoinAsync(std::string gameSlug, std::string level, std::string displayName,
              Platform::CancellationToken token = {});
    // Plays a move ("seat.action"); the action object is the game's and is sent unchanged.
    [[nodiscard]] Platform::Task<std::optional<Models::PersonalTableView>>
    ActAsync(int64_t tableId, JsonValue action, std::optional<int32_t> turnNo = std::nullopt,
             Platform::CancellationToken token = {});
    // Re-reads the seat ("seat.resync"), by table or by the player alone. "table_not_found"
    // unseats the channel and answers none; a view with a table seats it there.
    [[nodiscard]] Platform::Task<std::optional<Models::PersonalTableView>>
    ResyncAsync(std::optional<int64_t> tableId = std::nullopt, Platform::CancellationToken token = {});
    // Leaves the seat ("seat.leave") and answers the reply's "left". An accepted answer unseats
    // the channel before the caller sees it, "left" false too (the server holds no seat for us).
    // "table_not_found" unseats it too and is thrown. Any other failure (refused, unanswered, cut
    // off, cancelled) keeps the seat, so the next reconnect still re-reads it.
    [[nodiscard]] Platform::Task<bool> LeaveAsync(Platform::CancellationToken token = {});
    // Follows a table as a spectator ("table.watch"); success adds it to the watched tables,
    // a refusal removes it.
    [[nodiscard]] Platform::Task<std::optional<Models::PublicTableView>>
    WatchAsync(int64_t tableId, Platform::CancellationToken token = {});

    [[nodiscard]] bool IsSeated() const { return _presence.IsPresent(); }
    // 0 when no table is known.
    [[nodiscard]] int64_t SeatedTableId() const { return _presence.Id(); }

    // --- ISocketChannel (called by the client)
    // Re-reads the seat when seated (raising Resynced with the view), then re-watches every
    // watched table; refusals and emit failures are logged and the restore goes on.
    [[nodiscard]] Platform::Task<> RestoreAsync(Platform::CancellationToken token) override;
    void Dispatch(std::string_view eventName, const JsonValue& payload) override;

    // --- events, raised on the main thread
    Platform::Event<const Models::SeatEvent&> TableState;
    Platform::Event<const Models::SeatEvent&> TableSeated;
    // The seat state is not touched, even for the player's own seat.
    Platform::Event<const Models::SeatEvent&> TableUnseated;
    Platform::Event<const Models::SeatEvent&> TableStarting;
    Platform::Event<const Models::SeatEvent&> TableStarted;
    Platform::Event<const Models::SeatEvent&> TurnBegin;
    Platform::Event<const Models::SeatEvent&> TurnPlayed;
    // Raised after the seat was cleared when the completed table is the seated one.
    Platform::Event<const Models::SeatEvent&> TableComplete;
    Platform::Event<const Models::SeatEvent&> SeatPresence;
    // None when the payload holds no view.
    Platform::Event<const std::optional<Models::SeatGameView>&> SeatView;
    Platform::Event<const Models::BalanceChangedEvent&> BalanceChanged;
    // The seat as re-read after a reconnect.
    Platform::Event<const Models::PersonalTableView&> Resynced;

private:
    SocketClient& _client;
    // The channel's one gate lives inside.
    ChannelPresence _presence;
};

} // namespace Casino::Net
