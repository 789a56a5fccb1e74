#pragma once

#include "Json/JsonValue.h"
#include "Models/ArenaEvent.h"
#include "Models/ArenaSettlement.h"
#include "Models/ArenaShotResult.h"
#include "Models/ArenaViews.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/Money.h"
#include "Net/Realtime/ArenaShotOutcome.h"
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
#include <vector>

namespace Casino::Net {

class SocketClient;

// The client of the "/arena" namespace, where the fish-shooting game joins an arena, fires at
// the targets the server spawns, follows kills and shot results, and leaves with a payout. The
// twin of SeatChannel: acknowledged calls answered with a CallReply, pushed events made typed,
// and the player's session and watched arenas remembered so that a reconnect restores them.
//
// Threads: call it on the main thread; every event is raised there. Lifetime: made by its
// SocketClient, held by std::shared_ptr and used through that client; its operations keep the
// client and the channel alive until they end.
class ArenaChannel final : public ISocketChannel, public std::enable_shared_from_this<ArenaChannel>
{
public:
    // The one refusal that ResyncAsync answers with none instead of a failure.
    static constexpr std::string_view kArenaNotFound = "arena_not_found";

    explicit ArenaChannel(SocketClient& client);
    ArenaChannel(const ArenaChannel&) = delete;
    ArenaChannel& operator=(const ArenaChannel&) = delete;
    ~ArenaChannel() override = default;

    // Joins an arena at a stake level ("arena.join"); needs a session (else the client's
    // SignInRequired is raised and the call fails with ApiException::SignInRequired, nothing
    // sent). Success marks the channel playing, in the reply's arena when it names one.
    [[nodiscard]] Platform::Task<std::optional<Models::PersonalArenaView>>
    JoinAsync(std::string gameSlug, std::string level, std::string displayName,
              Platform::CancellationToken token = {});
    // Fires one shot ("arena.fire"). A shot the server did not charge comes back normally, as a
    // result whose Priced is false.
    [[nodiscard]] Platform::Task<ArenaShotOutcome> FireAsync(int64_t arenaId, int64_t targetId, int32_t power,
                                                             Platform::CancellationToken token = {});
    // Re-reads the session ("arena.resync"). "arena_not_found" ends the playing state and
    // answers none; a view with an arena sets the state from whether it carries a session.
    [[nodiscard]] Platform::Task<std::optional<Models::PersonalArenaView>>
    ResyncAsync(std::optional<int64_t> arenaId = std::nullopt, Platform::CancellationToken token = {});
    // Leaves with the payout (zero when none is sent). An accepted answer ends the playing state
    // before the caller sees it, and so does "arena_not_found", which is thrown; any other failure
    // (refused, unanswered, cut off, cancelled) keeps the session for the next reconnect.
    [[nodiscard]] Platform::Task<Models::Money> LeaveAsync(Platform::CancellationToken token = {});
    // Follows an arena ("arena.watch"); success adds it to the watched arenas, a refusal removes it.
    [[nodiscard]] Platform::Task<std::optional<Models::PublicArenaView>>
    WatchAsync(int64_t arenaId, Platform::CancellationToken token = {});

    // --- ISocketChannel (called by the client)
    // Re-reads the session when playing (raising Resynced with the view), then re-watches every
    // watched arena; refusals and emit failures are logged and the restore goes on.
    [[nodiscard]] Platform::Task<> RestoreAsync(Platform::CancellationToken token) override;
    void Dispatch(std::string_view eventName, const JsonValue& payload) override;

    // --- events, raised on the main thread
    Platform::Event<const Models::ArenaEvent&> ArenaState;
    Platform::Event<const Models::ArenaEvent&> ArenaJoined;
    // The playing state is not touched.
    Platform::Event<const Models::ArenaEvent&> ArenaLeft;
    // The payload's "targets", in order (empty when absent).
    Platform::Event<const std::vector<Models::ArenaTarget>&> TargetsSpawned;
    // The payload's "targetIds", in order; an unreadable id reads 0.
    Platform::Event<const std::vector<int64_t>&> TargetsExpired;
    Platform::Event<const Models::ArenaEvent&> TargetKilled;
    // None when the payload has no "result".
    Platform::Event<const std::optional<Models::ArenaShotResult>&> ShotResult;
    Platform::Event<const Models::ArenaSession&> SessionState;
    // Raised after the playing state ended, whatever arena the settlement names.
    Platform::Event<const Models::ArenaSettlement&> SessionSettled;
    Platform::Event<const Models::BalanceChangedEvent&> BalanceChanged;
    // The session as re-read after a reconnect.
    Platform::Event<const Models::PersonalArenaView&> Resynced;

private:
    SocketClient& _client;
    // Playing or not, the arena id and the watched arenas; the channel's one gate lives inside.
    ChannelPresence _presence;
};

} // namespace Casino::Net
