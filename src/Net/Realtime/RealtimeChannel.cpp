/*
 * Tracks who holds which game room and the lobby feed on "/rt", and turns that namespace's
 * messages into typed events. A subscribe records the holder first and asks the server second, so
 * the recorded state is what RestoreAsync replays after a reconnect. The server is told of a leave
 * when the last holder lets go. _gate guards the holder tables and the refusal marks, and is
 * released before any await or raised event. Incoming messages take their own path: Dispatch finds
 * the name in a table, reads the payload into a model and raises the matching event.
 */
#include "Net/Realtime/RealtimeChannel.h"

#include "Net/ApiErrorCode.h"
#include "Net/ApiException.h"
#include "Net/Realtime/ChannelDispatch.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/ArgumentException.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Casino::Net {

using Models::FeedWinEvent;
using Models::SubscribeAck;
using Platform::CancellationToken;
using Platform::Task;

namespace {

constexpr std::string_view kNamespace = "/rt";

constexpr std::string_view kRoundSubscribe = "round.subscribe";
constexpr std::string_view kRoundUnsubscribe = "round.unsubscribe";
constexpr std::string_view kLobbySubscribe = "lobby.subscribe";
constexpr std::string_view kLobbyUnsubscribe = "lobby.unsubscribe";
constexpr std::string_view kRoundAction = "round.action";

// The events received on "/rt", in the order of the receive table.
enum class Received
{
    RoundOpen,
    RoundLocked,
    RoundDrawn,
    RoundSettled,
    RoundBet,
    RoundCashout,
    RoundBonus,
    BalanceChanged,
    ActionAck,
    FeedWin,
};

// Maps wire names to the cases of Dispatch. A new event needs a row here, a larger array size, an
// enumerator and a case there.
constexpr std::array<std::pair<std::string_view, Received>, 10> kReceived{{
    {"round.open", Received::RoundOpen},
    {"round.locked", Received::RoundLocked},
    {"round.drawn", Received::RoundDrawn},
    {"round.settled", Received::RoundSettled},
    {"round.bet", Received::RoundBet},
    {"round.cashout", Received::RoundCashout},
    {"round.bonus", Received::RoundBonus},
    {"balance.changed", Received::BalanceChanged},
    {"round.action.ack", Received::ActionAck},
    {"feed.win", Received::FeedWin},
}};

JsonValue SlugPayload(std::string_view gameSlug)
{
    return JsonValue::Object().Set("gameSlug", gameSlug);
}

} // namespace

RealtimeChannel::RealtimeChannel(SocketClient& client) : _client(client) {}

bool RealtimeChannel::IsJoined() const
{
    // Anything sent on "/rt" without it would make the server close the whole link.
    return _client.State() == SocketState::Connected && _client.IsNamespaceConnected(kNamespace);
}

// The caller must hold _gate for as long as it uses the iterator, because another thread's insert
// or erase in the vector would invalidate it.
std::vector<RealtimeChannel::Room>::iterator RealtimeChannel::FindRoom(std::string_view gameSlug)
{
    return std::find_if(_subscriptions.begin(), _subscriptions.end(),
                        [gameSlug](const Room& room) { return room.first == gameSlug; });
}

std::vector<RealtimeChannel::Room>::const_iterator RealtimeChannel::FindRoom(std::string_view gameSlug) const
{
    return std::find_if(_subscriptions.begin(), _subscriptions.end(),
                        [gameSlug](const Room& room) { return room.first == gameSlug; });
}

// Records the holder, then asks the server when the namespace is joined. Each call on a joined
// link asks, even for a room already held, so a refused room can be accepted on a later try.
Task<SubscribeAck> RealtimeChannel::SubscribeAsync(std::string gameSlug, Holder holder,
                                                   CancellationToken token)
{
    // Keeps the channel alive across the await below, as the caller may drop its last reference
    // meanwhile. The next line does the same for the client, which is held by reference.
    const std::shared_ptr<RealtimeChannel> self = shared_from_this();
    const std::shared_ptr<SocketClient> client = _client.shared_from_this();
    if (gameSlug.empty()) throw Platform::ArgumentException(kSlugRequiredMessage, "gameSlug");
    if (!holder) throw Platform::ArgumentNullException("holder", kHolderRequiredMessage);
    {
        // Registered before the link is checked: a subscribe made offline is answered with an
        // error, yet RestoreAsync picks the room up on the next join. A failure thrown by the
        // request leaves the registration in place too.
        const std::lock_guard lock(_gate);
        auto room = FindRoom(gameSlug);
        if (room == _subscriptions.end())
            room = _subscriptions.insert(_subscriptions.end(), Room{gameSlug, {}});
        room->second.insert(holder);
    }
    // This answer is made locally and skips NoteAnswer, as the server refused nothing. Marking the
    // room rejected here would make RestoreAsync pass over it.
    if (!IsJoined()) {
        SubscribeAck answer;
        answer.GameSlug = gameSlug;
        answer.Ok = false;
        answer.Error =
            std::string(client->State() == SocketState::Connected ? kNotJoinedError : kNotConnectedError);
        co_return answer;
    }
    SubscribeAck answer = co_await AskToSubscribeAsync(client, gameSlug, token);
    // Noted before the event is raised, so a handler that calls Holds sees the new state.
    NoteAnswer(gameSlug, answer.Ok);
    if (answer.Ok) Subscribed.Raise(answer);
    co_return answer;
}

// Lets go of one holder. With A and B in a room, A's call changes only the table; B's call empties
// the room, removes it and tells the server.
Task<> RealtimeChannel::UnsubscribeAsync(std::string gameSlug, Holder holder, CancellationToken token)
{
    const std::shared_ptr<RealtimeChannel> self = shared_from_this();
    const std::shared_ptr<SocketClient> client = _client.shared_from_this();
    // Letting go of nothing is no error here, unlike in SubscribeAsync, so cleanup code can call
    // this without checks.
    if (gameSlug.empty() || !holder) co_return;
    bool leaveRoom = false;
    {
        const std::lock_guard lock(_gate);
        const auto room = FindRoom(gameSlug);
        if (room == _subscriptions.end() || room->second.erase(holder) == 0) co_return;
        if (room->second.empty()) {
            _subscriptions.erase(room);
            // The refusal goes with the room. If it stayed, a later subscribe made offline would
            // be skipped by RestoreAsync.
            _rejected.erase(gameSlug);
            leaveRoom = true;
        }
    }
    // While the namespace is not joined there is nothing to send: the room is already out of the
    // table, so the next restore does not ask for it.
    if (!leaveRoom || !IsJoined()) co_return;
    co_await client->EmitAsync(std::string(kNamespace), std::string(kRoundUnsubscribe), SlugPayload(gameSlug),
                               token);
}

bool RealtimeChannel::Holds(std::string_view gameSlug, const Holder& holder) const
{
    if (gameSlug.empty() || !holder) return false;
    const std::lock_guard lock(_gate);
    // A refused room counts as not held although its holders stay registered; a later accepted
    // answer makes this true for them again.
    if (_rejected.contains(gameSlug)) return false;
    const auto room = FindRoom(gameSlug);
    return room != _subscriptions.end() && room->second.contains(holder);
}

Task<> RealtimeChannel::LobbySubscribeAsync(Holder holder, CancellationToken token)
{
    const std::shared_ptr<RealtimeChannel> self = shared_from_this();
    const std::shared_ptr<SocketClient> client = _client.shared_from_this();
    if (!holder) throw Platform::ArgumentNullException("holder", kLobbyHolderRequiredMessage);
    bool first = false;
    {
        const std::lock_guard lock(_gate);
        // True only when the set goes from empty to one. A second holder makes the size 2, and a
        // repeated one inserts nothing, so neither asks the server again.
        first = _lobbyHolders.insert(holder).second && _lobbyHolders.size() == 1;
    }
    if (!first || !IsJoined()) co_return;
    co_await JoinLobbyAsync(client, token);
}

Task<> RealtimeChannel::LobbyUnsubscribeAsync(Holder holder, CancellationToken token)
{
    const std::shared_ptr<RealtimeChannel> self = shared_from_this();
    const std::shared_ptr<SocketClient> client = _client.shared_from_this();
    if (!holder) co_return;
    bool last = false;
    {
        const std::lock_guard lock(_gate);
        // The erase count matters: a stranger's call on an already empty set removes nothing and
        // must not send an unsubscribe.
        last = _lobbyHolders.erase(holder) > 0 && _lobbyHolders.empty();
    }
    if (!last || !IsJoined()) co_return;
    co_await client->EmitAsync(std::string(kNamespace), std::string(kLobbyUnsubscribe), JsonValue::Object(),
                               token);
}

bool RealtimeChannel::LobbyHeld() const
{
    const std::lock_guard lock(_gate);
    return !_lobbyHolders.empty();
}

// Sends the cash-out and waits for its answer. A refusal is thrown as an ApiException, so a result
// that is returned has Ok set.
Task<Models::RoundActionResult> RealtimeChannel::CashOutAsync(std::string gameSlug, int64_t betId,
                                                              JsonValue action, CancellationToken token)
{
    const std::shared_ptr<RealtimeChannel> self = shared_from_this();
    const std::shared_ptr<SocketClient> client = _client.shared_from_this();
    JsonValue payload = JsonValue::Object().Set("gameSlug", gameSlug).Set("betId", betId);
    // A null action is left out of the payload instead of being sent as a JSON null.
    if (!action.IsNull()) payload.Set("action", action);
    const JsonValue answer =
        co_await client->EmitWithAckAsync(std::string(kNamespace), std::string(kRoundAction), payload, token);
    // The result reader counts an answer without "ok" and "error" as accepted; an answer that is
    // no object at all must not report a cash-out that never happened.
    if (!answer.IsObject())
        throw ApiException::Malformed(kActionPath, "The cash-out answer is not an object.");
    Models::RoundActionResult result = Models::RoundActionResult::FromJson(answer);
    if (!result.Ok) {
        // An empty error text is passed on as no code at all, so the exception does not carry an
        // empty string as its code.
        const std::optional<std::string> code =
            result.Error.empty() ? std::nullopt : std::optional<std::string>(result.Error);
        throw ApiException(ApiErrorCodes::Parse(code), code,
                           result.Message.empty() ? std::string(kCashOutRefusedMessage) : result.Message, 0,
                           std::string(kActionPath));
    }
    co_return result;
}

// Replays the recorded holds on a new connection: the lobby first, then the rooms one by one in
// the order they were first held.
Task<> RealtimeChannel::RestoreAsync(CancellationToken token)
{
    const std::shared_ptr<RealtimeChannel> self = shared_from_this();
    const std::shared_ptr<SocketClient> client = _client.shared_from_this();
    // JoinLobbyAsync handles ApiException and cancellation itself, so a failed lobby request does
    // not keep the rooms from being restored.
    if (LobbyHeld() && !token.IsCancellationRequested()) co_await JoinLobbyAsync(client, token);

    // The slugs are copied under the lock because the loop below awaits, and _subscriptions may
    // change during each wait.
    std::vector<std::string> slugs;
    {
        const std::lock_guard lock(_gate);
        for (const Room& room : _subscriptions) {
            // The server has already refused these, so asking on each reconnect is skipped until a
            // new SubscribeAsync is accepted.
            if (!_rejected.contains(room.first)) slugs.push_back(room.first);
        }
    }
    if (slugs.empty()) co_return;
    _client.Log("restoring " + std::to_string(slugs.size()) + " round subscription(s)");

    for (const std::string& slug : slugs) {
        if (token.IsCancellationRequested()) co_return;
        std::optional<SubscribeAck> answer;
        try {
            // Only ApiException moves on to the next slug. A cancellation passes through and ends
            // the restore, as the connection it served is over.
            answer = co_await AskToSubscribeAsync(client, slug, token);
        } catch (const ApiException& error) {
            _client.Log("could not restore " + slug + ": " + error.Code());
            continue;
        }
        // A refusal that arrives as an answer marks the room rejected, while the exception above
        // leaves it unmarked, to be tried again on the next reconnect.
        NoteAnswer(slug, answer->Ok);
        if (answer->Ok) {
            Subscribed.Raise(*answer);
        } else {
            _client.Log("could not restore " + slug + ": " + answer->Error);
        }
    }
}

void RealtimeChannel::NoteAnswer(const std::string& gameSlug, bool ok)
{
    const std::lock_guard lock(_gate);
    if (ok) {
        _rejected.erase(gameSlug);
    } else if (FindRoom(gameSlug) != _subscriptions.end()) {
        // Recorded only while the room is held. The last holder may leave while the answer is on
        // its way, and a mark set afterwards would outlive the room that UnsubscribeAsync cleared.
        _rejected.insert(gameSlug);
    }
}

Task<SubscribeAck> RealtimeChannel::AskToSubscribeAsync(std::shared_ptr<SocketClient> client,
                                                        std::string gameSlug, CancellationToken token)
{
    const JsonValue answer = co_await client->EmitWithAckAsync(
        std::string(kNamespace), std::string(kRoundSubscribe), SlugPayload(gameSlug), token);
    // The clock is read after the await, so the time given to the reader is that of the answer's
    // arrival, not of the request.
    co_return SubscribeAck::FromJson(answer, ChannelDispatch::Now());
}

// Asks for the wins feed and raises the snapshot that comes with the answer. Refusals, API
// failures and cancellation end it quietly; the holders stay recorded, so the next restore asks
// again.
Task<> RealtimeChannel::JoinLobbyAsync(std::shared_ptr<SocketClient> client, CancellationToken token)
{
    const std::shared_ptr<RealtimeChannel> self = shared_from_this();
    JsonValue answer;
    try {
        answer = co_await client->EmitWithAckAsync(std::string(kNamespace), std::string(kLobbySubscribe),
                                                   JsonValue::Object(), token);
    } catch (const ApiException& error) {
        _client.Log("could not subscribe to the wins feed: " + error.Code());
        co_return;
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    // An answer without "ok" counts as refused here, so no snapshot is raised from it.
    if (!answer["ok"].AsBool(false)) co_return;
    std::vector<FeedWinEvent> wins;
    for (const JsonValue& element : answer["wins"]) {
        // An element that cannot be read is dropped by itself, and the other wins still reach the
        // snapshot.
        if (std::optional<FeedWinEvent> win = FeedWinEvent::FromJson(element))
            wins.push_back(std::move(*win));
    }
    // The last holder may have let go while the answer was on its way.
    if (LobbyHeld()) LobbySnapshot.Raise(wins);
}

void RealtimeChannel::Dispatch(std::string_view eventName, const JsonValue& payload)
{
    // Taken once on entry, before the lookup and the parsing, so the models that need a local time
    // get the moment of dispatch.
    const double now = ChannelDispatch::Now();
    const Received* kind = ChannelDispatch::Find(kReceived, eventName);
    if (kind == nullptr) {
        ChannelDispatch::LogUnhandled(_client, kNamespace, eventName);
        return;
    }
    // Checked once for all kinds, ahead of the switch, so no model reader below sees a payload
    // that failed it.
    if (!ChannelDispatch::Readable(_client, kNamespace, eventName, payload)) return;
    switch (*kind) {
    case Received::RoundOpen:
        RaiseRead(RoundOpen, [&] { return Models::RoundOpenEvent::FromJson(payload, now); });
        break;
    case Received::RoundLocked:
        RaiseRead(RoundLocked, [&] { return Models::RoundLockedEvent::FromJson(payload, now); });
        break;
    case Received::RoundDrawn:
        RaiseRead(RoundDrawn, [&] { return Models::RoundDrawnEvent::FromJson(payload); });
        break;
    // One parsed event may be raised twice: first to everyone following the round, then, when it
    // is personal, through MyRoundSettled. A listener on both therefore gets a personal settlement
    // two times.
    case Received::RoundSettled: {
        const Models::RoundSettledEvent settled = Models::RoundSettledEvent::FromJson(payload, now);
        RoundSettled.Raise(settled);
        if (settled.IsPersonal) MyRoundSettled.Raise(settled);
    } break;
    case Received::RoundBet:
        RaiseRead(RoundBet, [&] { return Models::RoundBetEvent::FromJson(payload); });
        break;
    case Received::RoundCashout:
        RaiseRead(RoundCashout, [&] { return Models::RoundCashoutEvent::FromJson(payload); });
        break;
    case Received::RoundBonus:
        RaiseRead(RoundBonus, [&] { return Models::RoundBonusEvent::FromJson(payload, now); });
        break;
    case Received::BalanceChanged:
        RaiseRead(BalanceChanged, [&] { return Models::BalanceChangedEvent::FromJson(payload); });
        break;
    case Received::ActionAck:
        RaiseRead(ActionAcknowledged, [&] { return Models::RoundActionResult::FromJson(payload); });
        break;
    case Received::FeedWin:
        // This reader can give nothing, in which case no event is raised.
        if (const std::optional<FeedWinEvent> win = FeedWinEvent::FromJson(payload)) FeedWin.Raise(*win);
        break;
    }
}

} // namespace Casino::Net
