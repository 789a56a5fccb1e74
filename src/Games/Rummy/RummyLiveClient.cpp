/*
 * Plays tables over a socket by two routes that share one state: the table id, the turn number and
 * the seat. Calls start coroutines that await the seat channel, and views they get back go through
 * Adopt; pushes arrive through the handlers set up in Subscribe. Both routes store what they learn
 * and raise events for the screen. Coroutines test a lifetime watch after each wait, while Dispose
 * stops pushes by dropping the subscriptions.
 */
#include "Games/Rummy/RummyLiveClient.h"

#include "GameKit/Live/LiveTransport.h"
#include "Games/Rummy/RummyActions.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/Money.h"
#include "Net/Realtime/BalancePushRule.h"
#include "Net/Realtime/SeatChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/ArgumentException.h"

#include <exception>
#include <utility>

namespace Casino::Games::Rummy {

namespace {

using Live::LiveTransport;

std::string SeatText(int32_t seat)
{
    return std::to_string(seat);
}

// An unknown or empty reason falls through to the plain removal text. Reason "left" with seat 3
// gives "Seat 3 left the table."
std::string UnseatedText(std::string_view reason, int32_t seat)
{
    if (reason == "yielded_to_human") return "A bot gave up seat " + SeatText(seat) + " to a real player.";
    if (reason == "left") return "Seat " + SeatText(seat) + " left the table.";
    if (reason == "insufficient_funds")
        return "Seat " + SeatText(seat) + " could not cover the buy-in and was removed.";
    return "Seat " + SeatText(seat) + " was removed.";
}

} // namespace

RummyLiveClient::RummyLiveClient(const Client::Framework::GameContext& context)
    : _api(context.Api), _socket(context.Socket), _clock(context.Clock)
{
    // Checked before the socket is built, since that dereferences the REST client.
    if (!_api) throw Platform::ArgumentNullException("api");
    if (!_socket) {
        _socket = std::make_shared<Net::SocketClient>(*_api);
        // Remembered so that Dispose closes only a socket made here and leaves one from the
        // context to its other users.
        _ownsSocket = true;
    }
    // Comes last because it needs a socket, whichever branch supplied it.
    Subscribe();
}

// The subscribed handlers capture this, so they must be dropped before the object goes away.
RummyLiveClient::~RummyLiveClient()
{
    Dispose();
}

// The reference time handed to the table and deadline parsers; 0.0 when the context has no clock.
double RummyLiveClient::Now() const
{
    return _clock != nullptr ? _clock->RealtimeSeconds() : 0.0;
}

void RummyLiveClient::Subscribe()
{
    // The returned subscriptions are kept in _subscriptions; clearing that list in Dispose
    // detaches the handlers.
    Net::SeatChannel& seats = _socket->Seats();
    _subscriptions.push_back(
        seats.TableState.Subscribe([this](const Models::SeatEvent& e) { OnTableState(e); }));
    _subscriptions.push_back(
        seats.TableSeated.Subscribe([this](const Models::SeatEvent& e) { OnSeated(e); }));
    _subscriptions.push_back(
        seats.TableUnseated.Subscribe([this](const Models::SeatEvent& e) { OnUnseated(e); }));
    _subscriptions.push_back(seats.TableStarting.Subscribe([this](const Models::SeatEvent& e) {
        OnTableState(e);
        // OnTableState raises an event whose handler may dispose the client, and it returns
        // silently for a table that is not ours, so both are checked again. The notice is shown
        // even if the push held no readable table.
        if (!_disposed && Mine(e.TableId))
            Notice.Raise("The table is starting \u2014 buy-ins are being taken.");
    }));
    _subscriptions.push_back(seats.TableStarted.Subscribe([this](const Models::SeatEvent& e) {
        OnTableState(e);
        if (!_disposed && Mine(e.TableId)) Notice.Raise("Cards are dealt.");
    }));
    // Presence is shown from the table's seats; its own push adds nothing here.
    _subscriptions.push_back(
        seats.TurnBegin.Subscribe([this](const Models::SeatEvent& e) { OnTurnBegin(e); }));
    _subscriptions.push_back(
        seats.TurnPlayed.Subscribe([this](const Models::SeatEvent& e) { OnTurnPlayed(e); }));
    _subscriptions.push_back(
        seats.TableComplete.Subscribe([this](const Models::SeatEvent& e) { OnComplete(e); }));
    _subscriptions.push_back(
        seats.SeatView.Subscribe([this](const std::optional<Models::SeatGameView>& v) { OnSeatView(v); }));
    _subscriptions.push_back(
        seats.BalanceChanged.Subscribe([this](const Models::BalanceChangedEvent& e) { OnBalance(e); }));
    // Covers table views the channel restores by itself, apart from the answers to Resync.
    _subscriptions.push_back(
        seats.Resynced.Subscribe([this](const Models::PersonalTableView& v) { OnRestored(v); }));
    _subscriptions.push_back(_socket->Connected.Subscribe([this] { ConnectionChanged.Raise(true); }));
    _subscriptions.push_back(_socket->Disconnected.Subscribe([this] { ConnectionChanged.Raise(false); }));
}

void RummyLiveClient::Connect()
{
    if (!_disposed) _socket->Connect();
}

void RummyLiveClient::Dispose()
{
    if (_disposed) return;
    _disposed = true;
    _life.End();
    // Dropped before the owned socket is closed, so a disconnect raised by closing it does not
    // reach the screen.
    _subscriptions.clear();
    if (_ownsSocket) _socket->Dispose();
}

// --- moves

void RummyLiveClient::Draw(std::string pile)
{
    Act(RummyActions::Draw(pile));
}

void RummyLiveClient::Discard(int32_t cardId)
{
    Act(RummyActions::Discard(cardId));
}

void RummyLiveClient::Declare(int32_t cardId)
{
    Act(RummyActions::Declare(cardId));
}

void RummyLiveClient::Drop()
{
    Act(RummyActions::Drop());
}

void RummyLiveClient::Act(Net::JsonValue action)
{
    if (_disposed) return;
    // Table ids count from 1, and 0 stands for no table. The refusal is raised locally and nothing
    // is sent.
    if (_tableId < 1) {
        Failed.Raise(std::string(RummyActions::kTableNotFound), std::string(RummyActions::kNotAtTable));
        return;
    }
    // A turn number goes along only once one is known: 4 is sent as 4, 0 as no value.
    const std::optional<int32_t> turnNo = _turnNo >= 1 ? std::optional<int32_t>(_turnNo) : std::nullopt;
    ActAsync(_life.Watch(), _tableId, std::move(action), turnNo).Forget("RummyLiveClient::Act");
}

Platform::Task<> RummyLiveClient::ActAsync(Platform::LifetimeWatch life, int64_t tableId,
                                           Net::JsonValue action, std::optional<int32_t> turnNo)
{
    // A local copy keeps the socket alive through the wait even if the client is destroyed; the
    // other socket coroutines do the same.
    const std::shared_ptr<Net::SocketClient> socket = _socket;
    std::optional<Models::PersonalTableView> view;
    std::exception_ptr failure;
    try {
        view = co_await socket->Seats().ActAsync(tableId, std::move(action), turnNo);
    } catch (...) {
        failure = std::current_exception();
    }
    // Must come before RaiseFailure and Adopt, since both use the client itself.
    if (life.Ended()) co_return;
    if (failure)
        RaiseFailure(failure);
    else
        (void)Adopt(view);
}

// --- join, re-read, leave, balance

void RummyLiveClient::Join(std::string level, JoinHandler onResult)
{
    if (_disposed) return;
    JoinAsync(_life.Watch(), std::move(level), std::move(onResult)).Forget("RummyLiveClient::Join");
}

Platform::Task<> RummyLiveClient::JoinAsync(Platform::LifetimeWatch life, std::string level,
                                            JoinHandler onResult)
{
    const std::shared_ptr<Net::SocketClient> socket = _socket;
    std::optional<Models::PersonalTableView> view;
    std::exception_ptr failure;
    try {
        view = co_await socket->Seats().JoinAsync(std::string(kGameSlug), std::move(level), {});
    } catch (...) {
        failure = std::current_exception();
    }
    if (life.Ended()) co_return;
    RummyJoinResult result;
    if (failure) {
        // A failed join is told to the callback only, without a Failed event.
        result.Error = LiveTransport::CodeOf(failure);
        result.Message = LiveTransport::MessageOf(failure);
    } else {
        // Seated follows from the call succeeding, while Table is empty when the answer held none,
        // so callers must check Table before using it.
        result.Seated = true;
        result.Table = Adopt(view);
        // Taken from this answer and not from _seatIndex, so it stays -1 when the answer names no
        // seat.
        if (view && view->SeatIndex) result.SeatIndex = *view->SeatIndex;
    }
    // The events raised by Adopt may have led to Dispose, so the lifetime is checked a second
    // time.
    if (onResult && !life.Ended()) onResult(result);
}

void RummyLiveClient::Resync()
{
    if (_disposed) return;
    // Without a known table the channel is asked with no id.
    const std::optional<int64_t> tableId = _tableId >= 1 ? std::optional<int64_t>(_tableId) : std::nullopt;
    ResyncAsync(_life.Watch(), tableId).Forget("RummyLiveClient::Resync");
}

Platform::Task<> RummyLiveClient::ResyncAsync(Platform::LifetimeWatch life, std::optional<int64_t> tableId)
{
    const std::shared_ptr<Net::SocketClient> socket = _socket;
    std::optional<Models::PersonalTableView> view;
    std::exception_ptr failure;
    try {
        view = co_await socket->Seats().ResyncAsync(tableId);
    } catch (...) {
        failure = std::current_exception();
    }
    if (life.Ended()) co_return;
    if (failure) {
        // The table, seat and turn number are kept, so a later Resync can ask for the same table.
        RaiseFailure(failure);
        co_return;
    }
    // A successful answer without a table means there is nothing to return to. The state is
    // cleared and no event is raised.
    if (!view || !view->Table) {
        Forget();
        co_return;
    }
    // Adopt raises its own events first, and Resynced follows only if none of their handlers
    // disposed the client.
    if (const std::optional<RummyTable> table = Adopt(view); table && !life.Ended()) Resynced.Raise(*table);
}

void RummyLiveClient::Leave(LeaveHandler onDone)
{
    if (_disposed) return;
    // Sent even when no table id is held, unlike a move, so a seat this client does not know about
    // can be given up too.
    LeaveAsync(_life.Watch(), std::move(onDone)).Forget("RummyLiveClient::Leave");
}

Platform::Task<> RummyLiveClient::LeaveAsync(Platform::LifetimeWatch life, LeaveHandler onDone)
{
    const std::shared_ptr<Net::SocketClient> socket = _socket;
    std::exception_ptr failure;
    try {
        // An answer of "left": false says the server holds no seat for us: as good as left.
        (void)co_await socket->Seats().LeaveAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (life.Ended()) co_return;
    // Refused because the server holds no such table (it restarted): as good as left, as the
    // channel itself counts it.
    if (failure && LiveTransport::CodeOf(failure) == Net::SeatChannel::kTableNotFound) failure = nullptr;
    if (failure) {
        // The table is kept: the player is still seated as far as anyone knows.
        RaiseFailure(failure);
        // A Failed handler may have disposed the client, in which case the callback is withheld.
        if (onDone && !life.Ended()) onDone(false);
        co_return;
    }
    // Cleared before the callback, so a handler that joins another table from there does not have
    // its new state wiped afterwards.
    Forget();
    if (onDone) onDone(true);
}

void RummyLiveClient::Balance(BalanceHandler onResult)
{
    if (_disposed) return;
    BalanceAsync(_life.Watch(), std::move(onResult)).Forget("RummyLiveClient::Balance");
}

Platform::Task<> RummyLiveClient::BalanceAsync(Platform::LifetimeWatch life, BalanceHandler onResult)
{
    const std::shared_ptr<Net::ApiClient> api = _api;
    std::optional<Models::Money> balance;
    try {
        balance = co_await api->GetBalanceAsync();
    } catch (...) {
        // A balance that cannot be read is not shown; nothing to report.
    }
    // On failure the callback is not called at all, so a caller must not wait for it.
    if (life.Ended() || !balance || !onResult) co_return;
    onResult(balance->ToWire());
}

// --- adopting what the server says

std::optional<RummyTable> RummyLiveClient::FromPayload(const Net::JsonValue& payload) const
{
    // Gives nullopt both for a payload without a table and for one that can't be parsed; the
    // handlers then raise no table event.
    const Net::JsonValue json = payload["table"];
    if (json.IsNull()) return std::nullopt;
    std::optional<Models::PublicTableView> view = Models::PublicTableView::FromJson(json, Now());
    if (!view) return std::nullopt;
    return RummyTable::FromPublic(std::move(*view));
}

void RummyLiveClient::Remember(const RummyTable& table)
{
    // A table without a positive id does not overwrite the one held.
    if (table.Public.TableId > 0) _tableId = table.Public.TableId;
    // A late message can't turn the number back: with 6 held, a table showing turn 5 leaves 6.
    if (table.Public.Turn) _turnNo = std::max(_turnNo, table.Public.Turn->TurnNo);
    // Must follow the max, so that a completed table still showing its last turn ends at 0.
    if (table.Public.State == Models::TableState::Complete) _turnNo = 0;
}

void RummyLiveClient::Forget()
{
    _tableId = 0;
    _turnNo = 0;
    _seatIndex = -1;
}

std::optional<RummyTable> RummyLiveClient::Adopt(const std::optional<Models::PersonalTableView>& view)
{
    if (!view || !view->Table) return std::nullopt;
    // Copied, not moved, because the view is const and its seat and hand are still read below.
    const RummyTable table = RummyTable::FromPublic(*view->Table);
    Remember(table);
    // Stored before any event goes out, so handlers already find the new seat.
    if (view->SeatIndex) _seatIndex = *view->SeatIndex;
    // Each handler may dispose the client: nothing is raised after that.
    TableChanged.Raise(table);
    if (_disposed) return table;
    // A missing or unreadable hand raises nothing.
    if (const std::optional<RummyView> hand = Decode(view->You)) HandChanged.Raise(*hand);
    if (_disposed) return table;
    if (table.Public.State == Models::TableState::Complete) Completed.Raise(table);
    return table;
}

// Accepts two shapes of seat view. If the player's part is a whole view by itself, it is used as
// it is; otherwise the separate parts are put together as one object with "you", "table" and
// "opponents", so that RummyView::FromSeatView reads both shapes.
std::optional<RummyView> RummyLiveClient::Decode(const std::optional<Models::SeatGameView>& view)
{
    if (!view) return std::nullopt;
    // A server may nest the whole seat view in the player's own part.
    if (std::optional<RummyView> nested = RummyView::FromSeatView(view->You)) return nested;
    Net::JsonValue opponents = Net::JsonValue::Array();
    for (const Models::OpponentView& opponent : view->Opponents) {
        Net::JsonValue entry = Net::JsonValue::Object();
        entry.Set("seatIndex", opponent.SeatIndex)
            .Set("hidden", opponent.Hidden)
            .Set("publicState", opponent.PublicState);
        opponents.Add(entry);
    }
    Net::JsonValue whole = Net::JsonValue::Object();
    whole.Set("you", view->You).Set("table", view->Table).Set("opponents", opponents);
    return RummyView::FromSeatView(whole);
}

void RummyLiveClient::RaiseFailure(const std::exception_ptr& failure)
{
    Failed.Raise(LiveTransport::CodeOf(failure), LiveTransport::MessageOf(failure));
}

// --- seat channel events

void RummyLiveClient::OnTableState(const Models::SeatEvent& e)
{
    if (!Mine(e.TableId)) return;
    const std::optional<RummyTable> table = FromPayload(e.Payload);
    if (!table) return;
    // State is updated before the event, so a move made from a TableChanged handler uses the new
    // table id and turn number.
    Remember(*table);
    TableChanged.Raise(*table);
}

void RummyLiveClient::OnSeated(const Models::SeatEvent& e)
{
    OnTableState(e);
    // Checked again because OnTableState may have led to Dispose, or may have ignored the push as
    // not ours.
    if (_disposed || !Mine(e.TableId)) return;
    const int32_t seat = e.Payload["seatIndex"].AsInt(-1);
    // Without a display name the seat stands in for it: seat 2 becomes "Seat 2".
    const std::string name = e.Payload["displayName"].AsString().value_or("Seat " + SeatText(seat));
    if (e.Payload["isBot"].AsBool(false))
        Notice.Raise(name + " filled seat " + SeatText(seat) +
                     " \u2014 a bot, and it gives the seat up if a player arrives before the deal.");
    else
        Notice.Raise(name + " sat down at seat " + SeatText(seat) + ".");
}

void RummyLiveClient::OnUnseated(const Models::SeatEvent& e)
{
    OnTableState(e);
    if (_disposed || !Mine(e.TableId)) return;
    const int32_t seat = e.Payload["seatIndex"].AsInt(-1);
    // A missing reason reads as "" and gets the general removal text.
    const std::string reason = e.Payload["reason"].AsString("");
    Notice.Raise(UnseatedText(reason, seat));
}

void RummyLiveClient::OnTurnBegin(const Models::SeatEvent& e)
{
    if (!Mine(e.TableId)) return;
    RummyTurnBegan began;
    began.TurnNo = e.Payload["turnNo"].AsInt(0);
    // Stored before TurnBegan is raised, so a move made from its handler carries this turn. A
    // missing number reads as 0 and changes nothing.
    _turnNo = std::max(_turnNo, began.TurnNo);
    began.SeatIndex = e.Payload["seatIndex"].AsInt(-1);
    began.Deadline = Models::Deadline::FromJson(e.Payload, "deadlineAt", "deadlineInMs", Now());
    TurnBegan.Raise(began);
}

void RummyLiveClient::OnTurnPlayed(const Models::SeatEvent& e)
{
    if (!Mine(e.TableId)) return;
    RummyTurnPlayed played;
    played.SeatIndex = e.Payload["seatIndex"].AsInt(-1);
    played.TurnNo = e.Payload["turnNo"].AsInt(0);
    played.Auto = e.Payload["auto"].AsBool(false);
    // Entries keep the server's order. One that can't be read is left out without losing the rest.
    for (const Net::JsonValue& entry : e.Payload["log"]) {
        if (std::optional<RummyPlay> play = RummyPlay::FromJson(entry))
            played.Log.push_back(std::move(*play));
    }
    // Board stays empty when the push has no such field, so the screen can tell that none was
    // sent.
    if (e.Payload.Has("spectatorState")) played.Board = RummyBoard::FromJson(e.Payload["spectatorState"]);
    TurnPlayed.Raise(played);
}

void RummyLiveClient::OnComplete(const Models::SeatEvent& e)
{
    if (!Mine(e.TableId)) return;
    const std::optional<RummyTable> table = FromPayload(e.Payload);
    if (!table) return;
    // The table id stays, so the settled table's last words still reach the screen.
    TableChanged.Raise(*table);
    if (!_disposed) Completed.Raise(*table);
    // Reset so that later turns counting from 1 are taken up. With 9 still held, the max would
    // keep 9 and moves would go out under the wrong turn.
    _turnNo = 0;
}

void RummyLiveClient::OnSeatView(const std::optional<Models::SeatGameView>& view)
{
    const std::optional<RummyView> hand = Decode(view);
    if (!hand) return;
    // A hand that names no seat, index -1, leaves the known seat in place.
    if (hand->Self.SeatIndex >= 0) _seatIndex = hand->Self.SeatIndex;
    HandChanged.Raise(*hand);
}

void RummyLiveClient::OnBalance(const Models::BalanceChangedEvent& e)
{
    // Only the player's own push in the shown currency may move the figure.
    if (!Net::BalancePushRule::ForTheFigure(Net::BalancePushRule::Judge(e, _socket->Tokens().get()))) return;
    BalanceChanged.Raise(e);
}

void RummyLiveClient::OnRestored(const Models::PersonalTableView& view)
{
    // Follows the same order as a requested re-read. The disposed flag is enough here, as nothing
    // is awaited.
    if (const std::optional<RummyTable> table = Adopt(view); table && !_disposed) Resynced.Raise(*table);
}

} // namespace Casino::Games::Rummy
