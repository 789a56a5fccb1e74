/*
 * Sends the seat calls, turns their replies into typed views and raises the server's pushed events
 * to subscribers. Calls go out through CallReply or PresenceCalls, while pushed events enter
 * through Dispatch, which matches the name, checks the payload and then raises. Both paths meet in
 * _presence, the record of the seat and the watched tables: joining, resyncing, leaving, watching
 * and a table's completion work on it, and RestoreAsync hands it to the restore after a reconnect.
 * A move alone leaves that record untouched.
 */
#include "Net/Realtime/SeatChannel.h"

#include "Net/ApiException.h"
#include "Net/Realtime/CallReply.h"
#include "Net/Realtime/ChannelDispatch.h"
#include "Net/Realtime/PresenceCalls.h"
#include "Net/Realtime/SocketClient.h"

#include <array>
#include <utility>

namespace Casino::Net {

using Models::PersonalTableView;
using Platform::CancellationToken;
using Platform::Task;

namespace {

constexpr std::string_view kNamespace = "/seats";

constexpr std::string_view kJoin = "seat.join";
constexpr std::string_view kAction = "seat.action";
constexpr std::string_view kResync = "seat.resync";
constexpr std::string_view kLeave = "seat.leave";
constexpr std::string_view kWatch = "table.watch";
constexpr std::string_view kTableIdKey = "tableId";

constexpr std::string_view kTableComplete = "table.complete";
constexpr std::string_view kSeatView = "seat.view";
constexpr std::string_view kBalanceChanged = "balance.changed";

constexpr PresenceCalls::RestoreTexts kRestoreTexts{
    "resyncing seat after reconnect",
    "seat resync failed: ",
    "could not re-watch table ",
};

// The table events: each raised with the SeatEvent of its name and payload.
using TableEvent = Platform::Event<const Models::SeatEvent&> SeatChannel::*;
// Dispatch finds the member to raise by name here, so another event with a SeatEvent payload needs
// only a row and a larger count. The count must match the rows: one row too many does not compile,
// but one too few would leave an entry with an empty name and a null member pointer.
constexpr std::array<std::pair<std::string_view, TableEvent>, 9> kTableEvents{{
    {"table.state", &SeatChannel::TableState},
    {"table.seated", &SeatChannel::TableSeated},
    {"table.unseated", &SeatChannel::TableUnseated},
    {"table.starting", &SeatChannel::TableStarting},
    {"table.started", &SeatChannel::TableStarted},
    {"turn.begin", &SeatChannel::TurnBegin},
    {"turn.played", &SeatChannel::TurnPlayed},
    {kTableComplete, &SeatChannel::TableComplete},
    {"seat.presence", &SeatChannel::SeatPresence},
}};

// None covers both a missing view and a view without a table. JoinAsync passes that on as a seat
// at an unknown table; ResyncAsync then leaves the record alone.
std::optional<int64_t> TableIdOf(const std::optional<PersonalTableView>& view)
{
    if (!view || !view->Table) return std::nullopt;
    return view->Table->TableId;
}

// The view object of a "seat.view": its "view", else the payload itself when it carries the
// opponents, else its "you".
JsonValue PickSeatView(const JsonValue& payload)
{
    // The order of the tests decides when keys occur together: a payload with both "view" and
    // "opponents" yields its "view", and "you" is read only when neither is there.
    if (payload.Has("view")) return payload["view"];
    if (payload.Has("opponents")) return payload;
    return payload["you"];
}

} // namespace

// A plain reference, because the client holds its channels by shared pointer; a shared pointer
// back would make a cycle that keeps both alive.
SeatChannel::SeatChannel(SocketClient& client) : _client(client) {}

Task<std::optional<PersonalTableView>> SeatChannel::JoinAsync(std::string gameSlug, std::string level,
                                                              std::string displayName,
                                                              CancellationToken token)
{
    // These two copies live in the coroutine's frame. Without them the channel or the client could
    // be destroyed during the wait, and the code after it would write to a dead _presence.
    const std::shared_ptr<SeatChannel> self = shared_from_this();
    const std::shared_ptr<SocketClient> client = _client.shared_from_this();
    if (!client->DemandSessionForPlay()) throw ApiException::SignInRequired(kJoin);
    // A refusal or a failed send leaves this wait as an exception, so Enter is not reached and the
    // seat record stays as it was before the call.
    const JsonValue data =
        co_await CallReply::CallAsync(client, std::string(kNamespace), std::string(kJoin),
                                      PresenceCalls::JoinPayload(gameSlug, level, displayName), token);
    std::optional<PersonalTableView> view = PersonalTableView::FromJson(data, ChannelDispatch::Now());
    // Seated even when the reply carried no view: the server said yes.
    _presence.Enter(TableIdOf(view));
    co_return view;
}

Task<std::optional<PersonalTableView>> SeatChannel::ActAsync(int64_t tableId, JsonValue action,
                                                             std::optional<int32_t> turnNo,
                                                             CancellationToken token)
{
    const std::shared_ptr<SeatChannel> self = shared_from_this();
    const std::shared_ptr<SocketClient> client = _client.shared_from_this();
    JsonValue payload = JsonValue::Object().Set("tableId", tableId).Set("action", action);
    // Without a turn number the key is left out of the payload altogether.
    if (turnNo) payload.Set("turnNo", *turnNo);
    const JsonValue data =
        co_await CallReply::CallAsync(client, std::string(kNamespace), std::string(kAction), payload, token);
    // The view goes to the caller only: even when it names a table, a move does not change where
    // the channel believes the player sits.
    co_return PersonalTableView::FromJson(data, ChannelDispatch::Now());
}

Task<std::optional<PersonalTableView>> SeatChannel::ResyncAsync(std::optional<int64_t> tableId,
                                                                CancellationToken token)
{
    const std::shared_ptr<SeatChannel> self = shared_from_this();
    const std::optional<JsonValue> data = co_await PresenceCalls::ResyncAsync(
        _client.shared_from_this(), std::string(kNamespace), std::string(kResync), std::string(kTableIdKey),
        tableId, std::string(kTableNotFound), _presence, token);
    if (!data) co_return std::nullopt;
    // The reply outranks the question: a resync that asked for table 7 and gets a view of table 9
    // seats the channel at 9. A view without a table changes nothing here.
    std::optional<PersonalTableView> view = PersonalTableView::FromJson(*data, ChannelDispatch::Now());
    // A returned table always counts as the seat.
    if (const std::optional<int64_t> seatedAt = TableIdOf(view)) _presence.Set(true, *seatedAt);
    co_return view;
}

Task<bool> SeatChannel::LeaveAsync(CancellationToken token)
{
    const std::shared_ptr<SeatChannel> self = shared_from_this();
    const JsonValue data = co_await PresenceCalls::LeaveAsync(_client.shared_from_this(),
                                                              std::string(kNamespace), std::string(kLeave),
                                                              std::string(kTableNotFound), _presence, token);
    // Only passed on to the caller; the seat was already cleared inside the awaited call, whatever
    // this value is.
    co_return data["left"].AsBool(false);
}

Task<std::optional<Models::PublicTableView>> SeatChannel::WatchAsync(int64_t tableId, CancellationToken token)
{
    const std::shared_ptr<SeatChannel> self = shared_from_this();
    const JsonValue data = co_await PresenceCalls::WatchAsync(
        _client.shared_from_this(), std::string(kNamespace), std::string(kWatch), std::string(kTableIdKey),
        tableId, _presence, token);
    co_return Models::PublicTableView::FromJson(data, ChannelDispatch::Now());
}

Task<> SeatChannel::RestoreAsync(CancellationToken token)
{
    // No local copies are needed here: both shared pointers are temporaries of the awaited
    // expression, which live until it completes, and no member is used afterwards.
    co_await PresenceCalls::RestoreAsync(shared_from_this(), _client.shared_from_this(), _presence,
                                         kRestoreTexts, token);
}

void SeatChannel::Dispatch(std::string_view eventName, const JsonValue& payload)
{
    const TableEvent* tableEvent = ChannelDispatch::Find(kTableEvents, eventName);
    // Unknown names are logged and dropped before the payload is looked at, so past this point a
    // name that is neither a table event nor kSeatView must be kBalanceChanged. The last branch
    // below relies on that.
    if (tableEvent == nullptr && eventName != kSeatView && eventName != kBalanceChanged) {
        ChannelDispatch::LogUnhandled(_client, kNamespace, eventName);
        return;
    }
    // Stops before any state changes: a completion whose payload does not pass this check neither
    // clears the seat nor reaches a subscriber.
    if (!ChannelDispatch::Readable(_client, kNamespace, eventName, payload)) return;
    // With the seat at table 5, a completion of table 5 clears it before the handlers run, so
    // IsSeated already answers false inside them. A completion of table 8 keeps the seat but is
    // raised all the same.
    if (tableEvent != nullptr) {
        // Another table's completion leaves the seat alone.
        if (eventName == kTableComplete) _presence.LeaveIf(payload["tableId"].AsLong(0));
        (this->**tableEvent).Raise(Models::SeatEvent::FromJson(eventName, payload));
    } else if (eventName == kSeatView) {
        SeatView.Raise(Models::SeatGameView::FromJson(PickSeatView(payload)));
    } else {
        BalanceChanged.Raise(Models::BalanceChangedEvent::FromJson(payload));
    }
}

} // namespace Casino::Net
