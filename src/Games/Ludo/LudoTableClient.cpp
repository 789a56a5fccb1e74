/*
 * Turns the seat channel's pushes and the answers to the player's own calls into one current Ludo
 * view, and raises events as that view, the table, the link or the balance changes. Pushes arrive
 * through the subscriptions made in Begin; public tables pass a table and version check, while
 * personal answers replace the state outright. Join, Roll, Move and Leave start detached
 * coroutines that hold their own references to the network client and touch this object only while
 * its lifetime watch has not ended. Both paths share the followed table, the applied version, the
 * player's seat and the view. Begin starts the pushes, End stops them but leaves calls in flight,
 * and Dispose ends both for good.
 */
#include "Games/Ludo/LudoTableClient.h"

#include "GameKit/Live/LiveTransport.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/SeatEvent.h"
#include "Models/SeatGameView.h"
#include "Models/TableViews.h"
#include "Net/ApiException.h"
#include "Net/Realtime/BalancePushRule.h"
#include "Net/Realtime/SeatChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Log.h"

#include <utility>

namespace Casino::Games::Ludo {

using Platform::CancellationToken;
using Platform::LifetimeWatch;
using Platform::Task;

namespace {

constexpr std::string_view kLogArea = "[ludo] ";

void LogUnexpected(const std::exception_ptr& failure, std::string_view what)
{
    Platform::Log::Exception(failure, std::string(kLogArea) + std::string(what));
}

} // namespace

// --- merging

LudoTableClient::LudoViewMerge::LudoViewMerge(const std::shared_ptr<const LudoView>& previous,
                                              std::shared_ptr<const LudoTable> table)
{
    // Stays null unless the test below passes, so the merged view then has a table but no player
    // part. A missing previous view, a previous view without a player part and a null table all
    // end that way.
    std::shared_ptr<const LudoSelf> kept;
    if (previous && previous->You && table) {
        const LudoSelf& you = *previous->You;
        // For example, with the player in seat 2 and in the Move phase, a new table with a die and
        // TurnSeat 2 keeps the player's part; the same table with TurnSeat 3, or with no die,
        // drops it. The phase comes from the old view, the die and the turn from the new table.
        if (you.Phase == LudoPhase::Move && table->Die && table->TurnSeat == you.SeatIndex)
            kept = previous->You;
    }
    Result = LudoView::FromParts(std::move(kept), std::move(table));
}

// --- life

LudoTableClient::LudoTableClient(std::shared_ptr<Net::ApiClient> api,
                                 std::shared_ptr<Net::SocketClient> socket)
    : _api(std::move(api)), _socket(std::move(socket))
{
    // The checks read the members because the parameters have already been moved from. With both
    // missing, "api" is the one named.
    if (!_api) throw Platform::ArgumentNullException("api");
    if (!_socket) throw Platform::ArgumentNullException("socket");
}

// Destroying a client that is still running goes through End, so LinkChanged subscribers can still
// be told Offline here; the event members are alive until this body returns.
LudoTableClient::~LudoTableClient()
{
    Dispose();
}

bool LudoTableClient::IsSeated() const
{
    return _socket->Seats().IsSeated();
}

// After a settled game or an accepted leave the own field is 0, so the answer then comes from the
// seat channel.
int64_t LudoTableClient::TableId() const
{
    return _tableId != 0 ? _tableId : _socket->Seats().SeatedTableId();
}

// The time base handed to the parsers of public tables and turn starts. Both must use the same
// clock for their times to be comparable.
double LudoTableClient::Realtime()
{
    return Platform::Clock::Current().RealtimeSeconds();
}

// Can be called again after End, but not after Dispose; a second call while running does nothing,
// so no handler is subscribed twice. The subscriptions are made before Connect so that a push or
// link change raised while connecting is not missed.
void LudoTableClient::Begin()
{
    if (_running || _disposed) return;
    _running = true;
    Net::SeatChannel& seats = _socket->Seats();
    // Wraps a member function as an event handler. The inner lambda copies the member pointer, so
    // it stays valid after Begin returns; it holds a plain `this`, which is why the subscriptions
    // are kept in _hooks and dropped by End.
    const auto on = [this](void (LudoTableClient::*handler)(const Models::SeatEvent&)) {
        return [this, handler](const Models::SeatEvent& event) { (this->*handler)(event); };
    };
    _hooks.push_back(seats.TableState.Subscribe(on(&LudoTableClient::OnTable)));
    _hooks.push_back(seats.TableSeated.Subscribe(on(&LudoTableClient::OnSeated)));
    _hooks.push_back(seats.TableUnseated.Subscribe(on(&LudoTableClient::OnUnseated)));
    _hooks.push_back(seats.TableStarting.Subscribe(on(&LudoTableClient::OnTable)));
    _hooks.push_back(seats.TableStarted.Subscribe(on(&LudoTableClient::OnTable)));
    _hooks.push_back(seats.TurnBegin.Subscribe(on(&LudoTableClient::OnTurnBegin)));
    _hooks.push_back(seats.TurnPlayed.Subscribe(on(&LudoTableClient::OnTurnPlayed)));
    _hooks.push_back(seats.TableComplete.Subscribe(on(&LudoTableClient::OnComplete)));
    _hooks.push_back(seats.SeatPresence.Subscribe(on(&LudoTableClient::OnPresence)));
    _hooks.push_back(seats.SeatView.Subscribe(
        [this](const std::optional<Models::SeatGameView>& view) { OnSeatView(view); }));
    _hooks.push_back(seats.BalanceChanged.Subscribe(
        [this](const Models::BalanceChangedEvent& event) { OnBalance(event); }));
    _hooks.push_back(
        seats.Resynced.Subscribe([this](const Models::PersonalTableView& view) { OnResynced(view); }));
    _hooks.push_back(_socket->Connected.Subscribe([this] { SetLink(LudoLinkState::Online); }));
    _hooks.push_back(_socket->Disconnected.Subscribe([this] { SetLink(LudoLinkState::Connecting); }));
    _hooks.push_back(
        _socket->Reconnecting.Subscribe([this](int32_t, int32_t) { SetLink(LudoLinkState::Connecting); }));
    // Takes the link's present state, since a socket that was already connected may raise no
    // Connected event for this client.
    SetLink(_socket->IsConnected() ? LudoLinkState::Online : LudoLinkState::Connecting);
    _socket->Connect();
    ReadBalance();
}

// Clears the subscriptions before reporting Offline, so a later socket event cannot change the
// link again. The table, seat, version and view are kept, and joins or actions in flight may still
// report their results.
void LudoTableClient::End()
{
    if (!_running) return;
    _running = false;
    _hooks.clear();
    SetLink(LudoLinkState::Offline);
}

void LudoTableClient::Dispose()
{
    if (_disposed) return;
    // Runs while _disposed is still false, so a running client's last LinkChanged, to Offline,
    // goes out before everything falls silent.
    End();
    _disposed = true;
    // The life ends first, so the cancelled calls find nobody to tell.
    _life.End();
    _cancel.Cancel();
}

void LudoTableClient::SetLink(LudoLinkState state)
{
    // Repeated states are swallowed: a Disconnected followed by several Reconnecting events raises
    // Connecting once. The field is set before the event, so a handler reading Link() sees the new
    // state.
    if (state == _link) return;
    _link = state;
    _linkChanged.Raise(state);
}

// --- adopting views

bool LudoTableClient::Owns(const Models::SeatEvent& event) const
{
    // With no followed table, an event of any table passes, and the first public view applied then
    // fixes the table. For example, from 0 a view of table 12 is adopted, after which an event of
    // table 15 is refused.
    return _tableId == 0 || event.TableId == _tableId;
}

// With version 7 applied, an incoming 7 is returned but changes nothing, while an 8 is applied,
// stored and raised. The starting version of -1 lets a table at version 0 through.
std::optional<Models::PublicTableView> LudoTableClient::AdoptPublic(const Models::SeatEvent& event)
{
    // 1. Another table's view takes nothing.
    if (!Owns(event)) return std::nullopt;
    // 2. Read at the device's clock.
    std::optional<Models::PublicTableView> view =
        Models::PublicTableView::FromJson(event.Payload["table"], Realtime());
    // A payload without a readable table leaves the state untouched, and callers can still raise
    // their own notice with no view attached.
    if (!view) return std::nullopt;
    // 3. Not newer than the one applied: handed back for the seat notices, nothing applied.
    if (view->Version <= _appliedVersion) return view;
    // 4. Applied.
    _appliedVersion = view->Version;
    _tableId = view->TableId;
    // 5. The spectator board moves the view on without raising ViewChanged.
    if (const std::shared_ptr<const LudoView> board = LudoView::FromSpectator(view->SpectatorState))
        _view = LudoViewMerge(_view, board->Table).Result;
    // 6.
    if (_tableChanged.HandlerCount() > 0) _tableChanged.Raise(LudoTableUpdate{*view, _mySeat, _view, false});
    return view;
}

// Can move the version backwards: with 9 applied, an answer at version 4 sets 4, and the next
// public view at 5 is then accepted. ViewChanged is raised before TableChanged, and both see the
// table, seat and version already updated.
void LudoTableClient::AdoptPersonal(const Models::PersonalTableView& view, bool fromResync)
{
    // 1.
    if (!view.Table) return;
    // 2. Applied whatever its version: the server's answer to this player is the truth now.
    _tableId = view.Table->TableId;
    _mySeat = view.SeatIndex;
    _appliedVersion = view.Table->Version;
    // 3. The player's own view, else the spectator board merged in, else the view stays.
    if (std::shared_ptr<const LudoView> own = LudoView::FromSeatView(view.You)) {
        _view = std::move(own);
        _viewChanged.Raise(*_view);
    } else if (const std::shared_ptr<const LudoView> board =
                   LudoView::FromSpectator(view.Table->SpectatorState)) {
        _view = LudoViewMerge(_view, board->Table).Result;
        _viewChanged.Raise(*_view);
    }
    // 4.
    if (_tableChanged.HandlerCount() > 0)
        _tableChanged.Raise(LudoTableUpdate{*view.Table, view.SeatIndex, _view, fromResync});
}

// Returns to the state before any table was followed, so events of any table are accepted again.
// It raises nothing; the leave callback is what tells the caller.
void LudoTableClient::Forget()
{
    _tableId = 0;
    _mySeat.reset();
    _appliedVersion = -1;
    _view.reset();
}

// --- channel events

void LudoTableClient::OnTable(const Models::SeatEvent& event)
{
    (void)AdoptPublic(event);
}

void LudoTableClient::OnSeated(const Models::SeatEvent& event)
{
    // Checked here as well as in AdoptPublic, whose empty result could mean either another table
    // or an unreadable one. Without it, another table's seat notice would be raised.
    if (!Owns(event)) return;
    std::optional<Models::PublicTableView> view = AdoptPublic(event);
    if (_seatTaken.HandlerCount() > 0)
        _seatTaken.Raise(LudoSeatEvent::Seated(event.Payload, std::move(view)));
}

void LudoTableClient::OnUnseated(const Models::SeatEvent& event)
{
    if (!Owns(event)) return;
    std::optional<Models::PublicTableView> view = AdoptPublic(event);
    if (_seatGivenUp.HandlerCount() > 0)
        _seatGivenUp.Raise(LudoSeatEvent::Unseated(event.Payload, std::move(view)));
}

void LudoTableClient::OnPresence(const Models::SeatEvent& event)
{
    // Not checked against the table: the server sends it only to the table's own room.
    if (_presenceChanged.HandlerCount() > 0) _presenceChanged.Raise(LudoSeatEvent::Presence(event.Payload));
}

void LudoTableClient::OnTurnBegin(const Models::SeatEvent& event)
{
    if (!Owns(event)) return;
    if (_turnBegan.HandlerCount() > 0) _turnBegan.Raise(LudoTurnStart::FromJson(event.Payload, Realtime()));
}

// A board from a turn bypasses the version check and leaves the applied version alone, so the next
// newer public table still counts. A result without a board leaves the view unchanged but is still
// raised as TurnPlayed.
void LudoTableClient::OnTurnPlayed(const Models::SeatEvent& event)
{
    // 1.
    if (!Owns(event)) return;
    // 2.-3. The board after the turn; the version and the table stay as they are.
    LudoTurnResult result = LudoTurnResult::FromJson(event.Payload);
    if (result.Board) {
        _view = LudoViewMerge(_view, result.Board).Result;
        _viewChanged.Raise(*_view);
    }
    // 4.
    if (_turnPlayed.HandlerCount() > 0) _turnPlayed.Raise(result);
}

void LudoTableClient::OnComplete(const Models::SeatEvent& event)
{
    // 1.
    if (!Owns(event)) return;
    // 2.-4.
    std::optional<Models::PublicTableView> view = AdoptPublic(event);
    // Raised before the fields below are reset, so handlers still find the finished table through
    // TableId().
    if (_settled.HandlerCount() > 0)
        _settled.Raise(
            LudoSettled{Models::TableResult::FromJson(event.Payload["result"]), _mySeat, std::move(view)});
    // 5. The next table's events count from their first version; seat and view stay until replaced.
    _tableId = 0;
    // Without this, a table finished at version 40 would make a following table's views at 1, 2
    // and so on look stale. It must come after AdoptPublic, which sets both fields again.
    _appliedVersion = -1;
}

// Neither the table nor the version is checked or changed here. An empty or unreadable view keeps
// the one on screen, and a view without a player part keeps the known seat.
void LudoTableClient::OnSeatView(const std::optional<Models::SeatGameView>& view)
{
    std::shared_ptr<const LudoView> read = LudoView::FromSeatView(view);
    if (!read) return;
    _view = std::move(read);
    if (_view->You) _mySeat = _view->You->SeatIndex;
    _viewChanged.Raise(*_view);
}

void LudoTableClient::OnBalance(const Models::BalanceChangedEvent& event)
{
    // The house's rule for every balance figure: only this player's push for the shown account.
    const Net::BalancePushVerdict verdict = Net::BalancePushRule::Judge(event, _api->Tokens().get());
    if (verdict == Net::BalancePushVerdict::Shown) {
        _balanceChanged.Raise(event.Balance);
    } else if (verdict == Net::BalancePushVerdict::Unreadable) {
        // Its figure cannot be a balance: the wallet says what it is.
        ReadBalance();
    }
}

void LudoTableClient::OnResynced(const Models::PersonalTableView& view)
{
    AdoptPersonal(view, true);
}

// --- operations

void LudoTableClient::ReadBalance()
{
    // The task is detached: this Forget belongs to the task and is not the member that clears the
    // table. The same holds for the other operations.
    ReadBalanceAsync(this, _life.Watch(), _api, _cancel.Token()).Forget("LudoTableClient::ReadBalance");
}

// Static, with its parameters by value, so the coroutine frame owns the api reference and the
// watch across the wait. `self` is a plain pointer and may be used only after the watch shows that
// the client still lives.
Task<> LudoTableClient::ReadBalanceAsync(LudoTableClient* self, LifetimeWatch life,
                                         std::shared_ptr<Net::ApiClient> api, CancellationToken token)
{
    std::optional<Models::Money> balance;
    try {
        balance = co_await api->GetBalanceAsync(token);
    } catch (...) {
        // The opening balance never reports a failure.
        if (!Live::LiveTransport::IsApiFailure(std::current_exception()))
            LogUnexpected(std::current_exception(), "balance read");
    }
    // The watch comes first because the client may be gone after the wait. An empty balance means
    // the read failed, and the last figure shown then stays.
    if (life.Ended() || !balance) co_return;
    self->_balanceChanged.Raise(*balance);
}

void LudoTableClient::RaiseFailure(const std::exception_ptr& failure, std::string_view context)
{
    _failed.Raise(LudoFailure{Live::LiveTransport::CodeOf(failure),
                              Live::LiveTransport::MessageOf(failure).value_or(std::string()),
                              std::string(context)});
}

void LudoTableClient::Join(const std::string& level, const std::string& displayName)
{
    if (_disposed) return;
    JoinAsync(this, _life.Watch(), _socket, level, displayName, _cancel.Token())
        .Forget("LudoTableClient::Join");
}

// Takes the strings by value because the caller's references may be dead once the coroutine
// suspends.
Task<> LudoTableClient::JoinAsync(LudoTableClient* self, LifetimeWatch life,
                                  std::shared_ptr<Net::SocketClient> socket, std::string level,
                                  std::string displayName, CancellationToken token)
{
    std::optional<Models::PersonalTableView> view;
    std::exception_ptr failure;
    try {
        view = co_await socket->Seats().JoinAsync(std::string(kSlug), std::move(level),
                                                  std::move(displayName), token);
    } catch (...) {
        failure = std::current_exception();
    }
    // Called outside the try block, so an exception thrown by an event handler is not mistaken for
    // a failed join.
    if (!life.Ended()) self->Conclude(view, failure, "join", kJoinContext);
}

void LudoTableClient::Roll(int32_t turnNo)
{
    Act(Net::JsonValue::Object().Set("type", kRoll), kRoll, turnNo);
}

// For token 2 the action is {"type":"move","token":2}; the turn number travels beside it, not in
// it.
void LudoTableClient::Move(int32_t token, int32_t turnNo)
{
    Act(Net::JsonValue::Object().Set("type", kMove).Set("token", token), kMove, turnNo);
}

// Shared by Roll and Move. The table is fixed at the moment of the call, so a change of table
// during the wait does not redirect the action. `kind` only completes the failure context, such as
// "seat.action:roll".
void LudoTableClient::Act(Net::JsonValue action, std::string_view kind, int32_t turnNo)
{
    if (_disposed) return;
    // 1. Without a table nothing is sent.
    const int64_t tableId = TableId();
    // This failure is raised before Roll or Move returns, unlike refusals from the server, which
    // arrive through the coroutine.
    if (tableId == 0) {
        _failed.Raise(
            LudoFailure{std::string(kTableNotFound), std::string(kNotAtATable), std::string(kActionContext)});
        return;
    }
    // 2.-5.
    ActAsync(this, _life.Watch(), _socket, tableId, std::move(action), turnNo,
             std::string(kActionContext) + ":" + std::string(kind), _cancel.Token())
        .Forget("LudoTableClient::Act");
}

Task<> LudoTableClient::ActAsync(LudoTableClient* self, LifetimeWatch life,
                                 std::shared_ptr<Net::SocketClient> socket, int64_t tableId,
                                 Net::JsonValue action, int32_t turnNo, std::string context,
                                 CancellationToken token)
{
    std::optional<Models::PersonalTableView> view;
    std::exception_ptr failure;
    try {
        view = co_await socket->Seats().ActAsync(tableId, std::move(action), turnNo, token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!life.Ended()) self->Conclude(view, failure, "action", context);
}

// Ends in at most one outcome: adoption, a log entry or a Failed event. Success without a view
// changes nothing, and a refusal leaves the table and view as they were.
void LudoTableClient::Conclude(const std::optional<Models::PersonalTableView>& view,
                               const std::exception_ptr& failure, std::string_view what,
                               std::string_view context)
{
    if (!failure) {
        if (view) AdoptPersonal(*view, false);
        return;
    }
    // A cancelled call (the client's disposal) tells nobody; a failure that is no refusal is logged.
    if (Live::LiveTransport::IsCancellation(failure)) return;
    if (!Live::LiveTransport::IsApiFailure(failure)) {
        LogUnexpected(failure, what);
        return;
    }
    RaiseFailure(failure, context);
}

// `onDone` may be empty. It is called at most once, with true when the seat counts as given up,
// and not at all once the client is disposed.
void LudoTableClient::Leave(std::function<void(bool)> onDone)
{
    if (_disposed) return;
    LeaveAsync(this, _life.Watch(), _socket, std::move(onDone), _cancel.Token())
        .Forget("LudoTableClient::Leave");
}

Task<> LudoTableClient::LeaveAsync(LudoTableClient* self, LifetimeWatch life,
                                   std::shared_ptr<Net::SocketClient> socket,
                                   std::function<void(bool)> onDone, CancellationToken token)
{
    std::exception_ptr failure;
    try {
        // Whether the server reports the seat as left does not matter: an accepted leave with
        // "left" false means it holds no seat for this player either.
        (void)co_await socket->Seats().LeaveAsync(token);
    } catch (...) {
        failure = std::current_exception();
    }
    // Must precede every use of `self`. Disposal during the wait therefore also drops the
    // callback.
    if (life.Ended()) co_return;
    // Refused because the server holds no such table (it restarted): as good as left, as the
    // channel itself counts it.
    if (failure && Live::LiveTransport::CodeOf(failure) == Net::SeatChannel::kTableNotFound)
        failure = nullptr;
    // The table is forgotten before the callback runs, so a handler that joins another table from
    // there does not have its new state cleared afterwards.
    if (!failure) {
        self->Forget();
        if (onDone) onDone(true);
        co_return;
    }
    // A refused or unanswered leave keeps the table: the player is still seated there.
    if (Live::LiveTransport::IsApiFailure(failure) && !Live::LiveTransport::IsCancellation(failure))
        self->RaiseFailure(failure, kLeaveContext);
    else if (!Live::LiveTransport::IsApiFailure(failure))
        LogUnexpected(failure, "leave");
    // The handler may dispose the client: nothing of it is touched after the call.
    if (!life.Ended() && onDone) onDone(false);
}

} // namespace Casino::Games::Ludo
