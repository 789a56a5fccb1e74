/*
 * Sends the arena calls and turns arena pushes into typed events. A call holds the channel and its
 * client, awaits an acknowledged reply through CallReply or PresenceCalls, and reads the reply's
 * data into models. _presence is the state they share: a join, a resynced view and a settlement
 * push change it here, and the PresenceCalls helpers are handed it for resync, leave, watch and
 * restore. Pushes take the other path, through Dispatch, which finds the name in kReceived, checks
 * the payload and raises the matching event.
 */
#include "Net/Realtime/ArenaChannel.h"

#include "Net/ApiException.h"
#include "Net/Realtime/CallReply.h"
#include "Net/Realtime/ChannelDispatch.h"
#include "Net/Realtime/PresenceCalls.h"
#include "Net/Realtime/SocketClient.h"

#include <array>
#include <utility>

namespace Casino::Net {

using Models::PersonalArenaView;
using Platform::CancellationToken;
using Platform::Task;

namespace {

constexpr std::string_view kNamespace = "/arena";

constexpr std::string_view kJoin = "arena.join";
constexpr std::string_view kFire = "arena.fire";
constexpr std::string_view kResync = "arena.resync";
constexpr std::string_view kLeave = "arena.leave";
constexpr std::string_view kWatch = "arena.watch";
constexpr std::string_view kArenaIdKey = "arenaId";

// Given by position, so the order of the texts must match the order RestoreTexts expects.
constexpr PresenceCalls::RestoreTexts kRestoreTexts{
    "resyncing arena session after reconnect",
    "arena resync failed: ",
    "could not re-watch arena ",
};

// The events received on "/arena".
enum class Received
{
    ArenaState,
    ArenaJoined,
    ArenaLeft,
    TargetsSpawned,
    TargetsExpired,
    TargetKilled,
    ShotResult,
    SessionState,
    SessionSettled,
    BalanceChanged,
};

// A new event needs an enumerator, a row here and a case in Dispatch, and the size must grow with
// it. A size larger than the rows would compile and pad the table with empty names mapped to
// ArenaState, the enumerator with value 0.
constexpr std::array<std::pair<std::string_view, Received>, 10> kReceived{{
    {"arena.state", Received::ArenaState},
    {"arena.joined", Received::ArenaJoined},
    {"arena.left", Received::ArenaLeft},
    {"fish.spawned", Received::TargetsSpawned},
    {"fish.expired", Received::TargetsExpired},
    {"fish.killed", Received::TargetKilled},
    {"shot.result", Received::ShotResult},
    {"session.state", Received::SessionState},
    {"session.settled", Received::SessionSettled},
    {"balance.changed", Received::BalanceChanged},
}};

// None covers both a missing view and a view without an arena; the view is tested first because
// the second test dereferences it.
std::optional<int64_t> ArenaIdOf(const std::optional<PersonalArenaView>& view)
{
    if (!view || !view->Arena) return std::nullopt;
    return view->Arena->ArenaId;
}

} // namespace

ArenaChannel::ArenaChannel(SocketClient& client) : _client(client) {}

Task<std::optional<PersonalArenaView>> ArenaChannel::JoinAsync(std::string gameSlug, std::string level,
                                                               std::string displayName,
                                                               CancellationToken token)
{
    // self and client live in the coroutine frame, so both objects outlast the suspension even if
    // their owner lets go meanwhile; _presence is written only after the reply arrives.
    const std::shared_ptr<ArenaChannel> self = shared_from_this();
    const std::shared_ptr<SocketClient> client = _client.shared_from_this();
    if (!client->DemandSessionForPlay()) throw ApiException::SignInRequired(kJoin);
    const JsonValue data =
        co_await CallReply::CallAsync(client, std::string(kNamespace), std::string(kJoin),
                                      PresenceCalls::JoinPayload(gameSlug, level, displayName), token);
    // Now() is read after the await, so countdowns are pinned to the moment the reply is read, not
    // to when the join was sent.
    std::optional<PersonalArenaView> view = PersonalArenaView::FromJson(data, ChannelDispatch::Now());
    // Playing even when the reply carried no view: the server said yes.
    _presence.Enter(ArenaIdOf(view));
    co_return view;
}

Task<ArenaShotOutcome> ArenaChannel::FireAsync(int64_t arenaId, int64_t targetId, int32_t power,
                                               CancellationToken token)
{
    // Firing leaves _presence alone. A refusal is thrown out of CallAsync, so an outcome is built
    // only from an accepted call.
    const std::shared_ptr<ArenaChannel> self = shared_from_this();
    const std::shared_ptr<SocketClient> client = _client.shared_from_this();
    const JsonValue payload =
        JsonValue::Object().Set(kArenaIdKey, arenaId).Set("targetId", targetId).Set("power", power);
    const JsonValue data =
        co_await CallReply::CallAsync(client, std::string(kNamespace), std::string(kFire), payload, token);
    ArenaShotOutcome outcome;
    // The two members are read independently, so either can be none while the other is set.
    outcome.Result = Models::ArenaShotResult::FromJson(data["result"]);
    outcome.View = PersonalArenaView::FromJson(data["view"], ChannelDispatch::Now());
    co_return outcome;
}

Task<std::optional<PersonalArenaView>> ArenaChannel::ResyncAsync(std::optional<int64_t> arenaId,
                                                                 CancellationToken token)
{
    const std::shared_ptr<ArenaChannel> self = shared_from_this();
    // The helper gets _presence and the one refusal code that counts as an answer; other refusals
    // surface as exceptions from this await.
    const std::optional<JsonValue> data = co_await PresenceCalls::ResyncAsync(
        _client.shared_from_this(), std::string(kNamespace), std::string(kResync), std::string(kArenaIdKey),
        arenaId, std::string(kArenaNotFound), _presence, token);
    if (!data) co_return std::nullopt;
    // A view without an arena leaves _presence as it was. A view of arena 7 with no session gives
    // Set(false, 7): not playing, but the id is still passed on.
    std::optional<PersonalArenaView> view = PersonalArenaView::FromJson(*data, ChannelDispatch::Now());
    // An arena without a session ends the playing state, unlike a resynced table.
    if (const std::optional<int64_t> inArena = ArenaIdOf(view))
        _presence.Set(view->Session.has_value(), *inArena);
    co_return view;
}

Task<Models::Money> ArenaChannel::LeaveAsync(CancellationToken token)
{
    const std::shared_ptr<ArenaChannel> self = shared_from_this();
    // The helper works on this channel's _presence while the call is in flight, which is why self
    // is held although nothing below uses it.
    const JsonValue data = co_await PresenceCalls::LeaveAsync(_client.shared_from_this(),
                                                              std::string(kNamespace), std::string(kLeave),
                                                              std::string(kArenaNotFound), _presence, token);
    co_return Models::Money::FromJson(data["payout"]);
}

Task<std::optional<Models::PublicArenaView>> ArenaChannel::WatchAsync(int64_t arenaId,
                                                                      CancellationToken token)
{
    const std::shared_ptr<ArenaChannel> self = shared_from_this();
    // The helper takes arenaId for the watched set as well as for the payload, so this method only
    // has to read the view.
    const JsonValue data = co_await PresenceCalls::WatchAsync(
        _client.shared_from_this(), std::string(kNamespace), std::string(kWatch), std::string(kArenaIdKey),
        arenaId, _presence, token);
    co_return Models::PublicArenaView::FromJson(data, ChannelDispatch::Now());
}

Task<> ArenaChannel::RestoreAsync(CancellationToken token)
{
    // No locals are needed to hold the objects here: the shared pointers passed as arguments live
    // until the awaited restore has finished.
    co_await PresenceCalls::RestoreAsync(shared_from_this(), _client.shared_from_this(), _presence,
                                         kRestoreTexts, token);
}

void ArenaChannel::Dispatch(std::string_view eventName, const JsonValue& payload)
{
    // The name is looked up before the payload is checked, so an unknown event is logged as
    // unhandled whatever it carries.
    const Received* kind = ChannelDispatch::Find(kReceived, eventName);
    if (kind == nullptr) {
        ChannelDispatch::LogUnhandled(_client, kNamespace, eventName);
        return;
    }
    // The cases below read members by name and rely on the payload being an object from here on.
    if (!ChannelDispatch::Readable(_client, kNamespace, eventName, payload)) return;
    switch (*kind) {
    case Received::ArenaState:
        ArenaState.Raise(Models::ArenaEvent::FromJson(eventName, payload));
        break;
    case Received::ArenaJoined:
        ArenaJoined.Raise(Models::ArenaEvent::FromJson(eventName, payload));
        break;
    case Received::ArenaLeft:
        ArenaLeft.Raise(Models::ArenaEvent::FromJson(eventName, payload));
        break;
    case Received::TargetsSpawned: {
        std::vector<Models::ArenaTarget> targets;
        // Without a "targets" list the loop adds nothing and the event is still raised, with an
        // empty vector.
        for (const JsonValue& target : payload["targets"])
            targets.push_back(Models::ArenaTarget::FromJson(target));
        TargetsSpawned.Raise(targets);
    } break;
    case Received::TargetsExpired: {
        std::vector<int64_t> ids;
        // Bad ids are kept rather than skipped, so positions match the payload: [5, null, 9] gives
        // 5, 0, 9.
        for (const JsonValue& id : payload["targetIds"])
            ids.push_back(id.AsLong(0));
        TargetsExpired.Raise(ids);
    } break;
    case Received::TargetKilled:
        TargetKilled.Raise(Models::ArenaEvent::FromJson(eventName, payload));
        break;
    case Received::ShotResult:
        ShotResult.Raise(Models::ArenaShotResult::FromJson(payload["result"]));
        break;
    case Received::SessionState:
        // An object payload always reads as a session.
        SessionState.Raise(Models::ArenaSession::FromJson(payload).value_or(Models::ArenaSession{}));
        break;
    case Received::SessionSettled:
        // The session must end before the event is raised, so that a handler which starts a join
        // is not undone by a Leave that runs after it.
        _presence.Leave();
        SessionSettled.Raise(Models::ArenaSettlement::FromJson(payload));
        break;
    case Received::BalanceChanged:
        // Raised without checking whose balance it is or in which currency; BalancePushRule
        // decides that for a figure.
        BalanceChanged.Raise(Models::BalanceChangedEvent::FromJson(payload));
        break;
    }
}

} // namespace Casino::Net
