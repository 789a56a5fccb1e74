/*
 * Plays practice tables over plain HTTP. Joins, moves, re-reads and leaves each start a coroutine
 * that sends its request through SendAsync. Join, move and re-read replies go to Adopt, which
 * updates the table id, seat and turn number and then raises events in a fixed order; a leave
 * takes only the credits and clears that state. Each such coroutine holds a watch on _life and
 * tests it after the wait, before touching any member, because the client may be gone by then.
 */
#include "Games/Rummy/RummyDemoClient.h"

#include "GameKit/Demo/DemoSession.h"
#include "GameKit/Live/LiveTransport.h"
#include "Games/Rummy/RummyActions.h"
#include "Games/Rummy/RummyPracticePath.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/ApiConfig.h"
#include "Net/Rest/IHttpTransport.h"
#include "Net/Rest/PlatformHttpTransport.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/ArgumentException.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

namespace Casino::Games::Rummy {

namespace {

using Live::LiveTransport;

constexpr std::string_view kJson = "application/json";
// Must stay lower case: MentionsTimeout lowers only the text it searches.
constexpr std::string_view kTimeoutWord = "timeout";

bool MentionsTimeout(std::string_view text)
{
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // plain char can give for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(kTimeoutWord) != std::string::npos;
}

// An exception_ptr can't be inspected directly, so the error is rethrown and caught by type. An
// empty pointer and any other exception type both give nullopt.
std::optional<Net::ApiException> ApiFailure(const std::exception_ptr& failure)
{
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const Net::ApiException& error) {
        return error;
    } catch (...) {
    }
    return std::nullopt;
}

// A practice table the server no longer has: a 404, or its refusal "table_not_found".
bool TableGone(const std::exception_ptr& failure)
{
    // A failure that is not an ApiException gives no error here and so never counts as a lost
    // table.
    const std::optional<Net::ApiException> error = ApiFailure(failure);
    return error && (error->Status() == RummyDemoClient::kNotFoundStatus ||
                     error->Code() == RummyActions::kTableNotFound);
}

} // namespace

RummyDemoClient::RummyDemoClient(const Client::Framework::GameContext& context,
                                 std::shared_ptr<Net::IHttpTransport> transport)
    : _api(context.Api), _transport(std::move(transport)), _demo(context.Demo), _clock(context.Clock)
{
    // SendAsync uses the REST client unchecked for the URL and the timeout, so a missing one is
    // refused here.
    if (!_api) throw Platform::ArgumentNullException("api");
    if (!_transport) _transport = Net::PlatformHttpTransport::Shared();
}

// Ending the lifetime here makes a request still in flight stop at its Ended check instead of
// using a destroyed client.
RummyDemoClient::~RummyDemoClient()
{
    Dispose();
}

double RummyDemoClient::Now() const
{
    return _clock != nullptr ? _clock->RealtimeSeconds() : 0.0;
}

void RummyDemoClient::Dispose()
{
    // The destructor calls this again after an explicit Dispose, so a second call must do nothing.
    if (_disposed) return;
    _disposed = true;
    _life.End();
}

void RummyDemoClient::Connect()
{
    if (!_disposed) ConnectionChanged.Raise(true);
}

void RummyDemoClient::Balance(BalanceHandler onResult)
{
    if (_disposed || !onResult) return;
    const std::string& credits = Demo::DemoSession::Credits();
    if (!credits.empty()) onResult(credits);
}

// --- join

void RummyDemoClient::Join(std::string level, JoinHandler onResult)
{
    if (_disposed) return;
    // Nobody awaits the task; its outcome comes back only through the callback and the events.
    JoinAsync(_life.Watch(), std::move(level), std::move(onResult)).Forget("RummyDemoClient::Join");
}

Platform::Task<> RummyDemoClient::JoinAsync(Platform::LifetimeWatch life, std::string level,
                                            JoinHandler onResult)
{
    Net::JsonValue body = Net::JsonValue::Object();
    body.Set("gameSlug", kGameSlug).Set("level", level);
    Net::JsonValue reply;
    std::exception_ptr failure;
    try {
        // SendAsync is static and takes shared pointers, so the request keeps what it needs even
        // if the client is destroyed meanwhile.
        reply = co_await SendAsync(_api, _transport, "POST", std::string(RummyPracticePath::kTables), body);
    } catch (...) {
        // The exception is stored, not handled here, so that the lifetime check comes before
        // either outcome touches the client.
        failure = std::current_exception();
    }
    if (life.Ended()) co_return;
    RummyJoinResult result;
    if (!failure) {
        // Adopt can throw as well, and that turns the join into a failure just as a failed request
        // does.
        try {
            result.Table = Adopt(reply, true);
            // A 2xx reply without a readable table leaves Seated false and Error empty, so callers
            // must look at Seated and not at Error alone.
            result.Seated = result.Table.has_value();
            result.SeatIndex = _seatIndex;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // Adopt has raised events by now, and a handler may have disposed the client; the callback is
    // then withheld.
    if (life.Ended()) co_return;
    // A failed join is reported through the callback alone; Failed is not raised.
    if (failure) {
        NoteIfOutOfCredits(failure);
        result = RummyJoinResult{};
        result.Error = LiveTransport::CodeOf(failure);
        result.Message = LiveTransport::MessageOf(failure);
    }
    if (onResult) onResult(result);
}

// --- moves

void RummyDemoClient::Draw(std::string pile)
{
    Act(RummyActions::Draw(pile));
}

void RummyDemoClient::Discard(int32_t cardId)
{
    Act(RummyActions::Discard(cardId));
}

void RummyDemoClient::Declare(int32_t cardId)
{
    Act(RummyActions::Declare(cardId));
}

void RummyDemoClient::Drop()
{
    Act(RummyActions::Drop());
}

void RummyDemoClient::Act(Net::JsonValue action)
{
    if (_disposed) return;
    // Refused locally, with no request, under the same code that TableGone recognises from the
    // server.
    if (!AtTable()) {
        Failed.Raise(std::string(RummyActions::kTableNotFound), std::string(RummyActions::kNotAtTable));
        return;
    }
    Net::JsonValue body = Net::JsonValue::Object();
    body.Set("action", action);
    // 0 means no turn is known, and the field is left out. After a reply with turn 7, the body
    // carries "turnNo": 7 beside the action.
    if (_turnNo > 0) body.Set("turnNo", _turnNo);
    // The path is built now, so a Forget during the wait can't affect the request.
    ActAsync(_life.Watch(), RummyPracticePath::Action(*_tableId), std::move(body))
        .Forget("RummyDemoClient::Act");
}

Platform::Task<> RummyDemoClient::ActAsync(Platform::LifetimeWatch life, std::string path,
                                           Net::JsonValue body)
{
    std::exception_ptr failure;
    try {
        const Net::JsonValue reply =
            co_await SendAsync(_api, _transport, "POST", std::move(path), std::move(body));
        if (life.Ended()) co_return;
        (void)Adopt(reply, false);
    } catch (...) {
        // Also catches what Adopt throws, so a reply it rejects is reported like a failed request.
        failure = std::current_exception();
    }
    if (life.Ended() || !failure) co_return;
    NoteIfOutOfCredits(failure);
    RaiseFailure(failure);
}

// --- re-read and leave

void RummyDemoClient::Resync()
{
    if (_disposed) return;
    // Without a table id the path is built from the game slug alone, so a new client can pick up a
    // table it has no id for.
    const std::string path =
        AtTable() ? RummyPracticePath::Table(*_tableId) : RummyPracticePath::Current(kGameSlug);
    ResyncAsync(_life.Watch(), path).Forget("RummyDemoClient::Resync");
}

Platform::Task<> RummyDemoClient::ResyncAsync(Platform::LifetimeWatch life, std::string path)
{
    std::exception_ptr failure;
    try {
        const Net::JsonValue reply = co_await SendAsync(_api, _transport, "GET", std::move(path), {});
        if (life.Ended()) co_return;
        // Resynced comes after the events Adopt raises. Adopt returns the table even when a
        // handler disposed the client, hence the second lifetime check.
        if (const std::optional<RummyTable> table = Adopt(reply, false); table && !life.Ended())
            Resynced.Raise(*table);
    } catch (...) {
        failure = std::current_exception();
    }
    // Unlike a move, a failed re-read raises no Failed event.
    if (life.Ended() || !failure) co_return;
    // A table the server no longer has is forgotten; any other failure leaves things as they are.
    if (TableGone(failure)) Forget();
}

void RummyDemoClient::Leave(LeaveHandler onDone)
{
    if (_disposed) return;
    // With no table the callback runs at once, before Leave returns.
    if (!AtTable()) {
        if (onDone) onDone(true);
        return;
    }
    LeaveAsync(_life.Watch(), RummyPracticePath::Table(*_tableId), std::move(onDone))
        .Forget("RummyDemoClient::Leave");
}

Platform::Task<> RummyDemoClient::LeaveAsync(Platform::LifetimeWatch life, std::string path,
                                             LeaveHandler onDone)
{
    std::exception_ptr failure;
    try {
        const Net::JsonValue reply = co_await SendAsync(_api, _transport, "DELETE", std::move(path), {});
        if (life.Ended()) co_return;
        Credits(reply);
    } catch (...) {
        failure = std::current_exception();
    }
    if (life.Ended()) co_return;
    // A table the server no longer has (its practice tables went with a restart) is as good as left.
    if (failure && TableGone(failure)) failure = nullptr;
    if (failure) {
        // The table is kept: a leave that did not happen leaves the player seated.
        NoteIfOutOfCredits(failure);
        RaiseFailure(failure);
        // A Failed handler may have disposed the client, so the lifetime is checked again before
        // the callback.
        if (onDone && !life.Ended()) onDone(false);
        co_return;
    }
    // State is cleared before the callback, so a handler that joins again from there starts
    // without the old table, seat or turn number.
    Forget();
    if (onDone) onDone(true);
}

// --- the practice request

Platform::Task<Net::JsonValue> RummyDemoClient::SendAsync(std::shared_ptr<Net::ApiClient> api,
                                                          std::shared_ptr<Net::IHttpTransport> transport,
                                                          std::string method, std::string path,
                                                          Net::JsonValue body)
{
    // 1-3. The demo session first: its id is the request's only credential.
    if (Demo::DemoSession::Id().empty()) (void)co_await Demo::DemoSession::EnsureAsync(api.get());
    // EnsureAsync may finish without giving an id. The request is then never sent, and the failure
    // carries 0 because there was no response.
    if (Demo::DemoSession::Id().empty())
        throw Net::ApiException(Net::ApiErrorCode::Unauthorized, std::string(kSessionRequired),
                                std::string(kSessionRequiredMessage), 0, path);
    // 4-5. The request, with no Authorization header.
    Platform::Net::HttpRequest request;
    request.Method = std::move(method);
    // The path is not moved, since the failure branches below still need it.
    request.Url = api->Config().Url(path);
    request.TimeoutSeconds = api->Config().RequestTimeoutSeconds();
    // GET and DELETE pass a null body, so they send neither a body nor a Content-Type.
    if (!body.IsNull()) {
        request.Body = body.ToJson();
        request.Headers.push_back({"Content-Type", std::string(kJson)});
    }
    request.Headers.push_back({"Accept", std::string(kJson)});
    request.Headers.push_back({std::string(kSessionHeader), Demo::DemoSession::Id()});
    // 6. Not aborted by anything: the caller's lifetime decides what the answer reaches.
    const Platform::Net::HttpResult result = co_await transport->Send(std::move(request), {});
    // 7. The outcome, in order.
    if (result.Kind == Platform::Net::HttpResultKind::ConnectionFailed) {
        // The result kind does not tell a timeout from other connection failures; only its text
        // does. "Request Timeout" becomes Timeout, "host unreachable" becomes Network.
        if (MentionsTimeout(result.Error)) throw Net::ApiException::Timeout(path);
        throw Net::ApiException::Network(path);
    }
    if (result.Kind == Platform::Net::HttpResultKind::DataFailed)
        throw Net::ApiException::Malformed(path, result.Error);
    // Only 200 to 299 passes: 204 goes on, 304 throws.
    if (result.Status < 200 || result.Status > 299) {
        const Net::ApiException error = Net::ApiException::FromResponse(result.Status, result.Body, path);
        // The next request opens a new session.
        if (Demo::DemoSession::IsExpired(&error)) Demo::DemoSession::Drop();
        // The request is not repeated here, even when the session was just dropped; the caller
        // gets the failure.
        throw error;
    }
    if (!result.Body || result.Body->empty()) co_return Net::JsonValue();
    Net::JsonValue reply;
    std::string parseError;
    if (!Net::JsonValue::TryParse(*result.Body, reply, parseError))
        throw Net::ApiException::Malformed(path, parseError);
    co_return reply;
}

// --- adopting a reply

std::optional<RummyTable> RummyDemoClient::Adopt(const Net::JsonValue& reply, bool withNotice)
{
    // 1-3. A marked reply only; its credits go to the demo session.
    if (reply.IsNull()) return std::nullopt;
    // Runs before any field is taken, so a reply it rejects by throwing changes neither the
    // credits nor the table state.
    Demo::DemoSession::RequireMarker(reply);
    Credits(reply);
    // 4-5. The table, and its id when it is one a path can carry.
    const Net::JsonValue json = reply["table"];
    if (json.IsNull()) return std::nullopt;
    // A missing id reads as "" and leaves the held one alone. An id that fails IsPlainId clears
    // the state, because ids are put into request paths.
    const std::string id = json["tableId"].AsString("");
    if (RummyPracticePath::IsPlainId(id))
        _tableId = id;
    else if (!id.empty())
        Forget();
    // 6-8. The view, the seat and the table.
    std::optional<Models::PublicTableView> view = Models::PublicTableView::FromJson(json, Now());
    if (!view) return std::nullopt;
    const Net::JsonValue seat = reply["seatIndex"];
    // A seat that can't be read as a number keeps the previous one.
    if (!seat.IsNull()) _seatIndex = seat.AsInt(_seatIndex);
    const RummyTable table = RummyTable::FromPublic(std::move(*view));
    const Models::PublicTableView& shown = table.Public;
    // 9. The turn number grows while the table plays and returns to 0 when it completes.
    if (shown.Turn) _turnNo = std::max(_turnNo, shown.Turn->TurnNo);
    // Comes after the max above, so a completed table that still shows turn 12 ends at 0, and a
    // later turn 1 is not held back by the old 12.
    if (shown.State == Models::TableState::Complete) _turnNo = 0;
    // 10-15. The events, each after a check that no handler disposed the client.
    TableChanged.Raise(table);
    if (_disposed) return table;
    // Only a join asks for the notice. The flag is set before raising, so a handler that leads
    // back here can't show it twice; Forget clears it for the next table.
    if (withNotice && !_announced) {
        const std::string notice = reply["notice"].AsString("");
        if (!notice.empty()) {
            _announced = true;
            Notice.Raise(notice);
            if (_disposed) return table;
        }
    }
    // Plays go out before the new hand and the next turn, so the screen hears what happened before
    // what follows.
    RaiseEvents(reply["events"], shown);
    if (_disposed) return table;
    if (const std::optional<RummyView> hand = RummyView::FromSeatView(reply["you"])) {
        if (hand->Self.SeatIndex >= 0) _seatIndex = hand->Self.SeatIndex;
        HandChanged.Raise(*hand);
        if (_disposed) return table;
    }
    // Raised for every adopted reply while play is on, so a re-read can announce the same turn
    // again; handlers must accept repeats.
    if (shown.Turn && shown.State == Models::TableState::InProgress) {
        TurnBegan.Raise(RummyTurnBegan{shown.Turn->SeatIndex, shown.Turn->TurnNo, shown.Turn->DeadlineIn});
        if (_disposed) return table;
    }
    if (shown.State == Models::TableState::Complete) Completed.Raise(table);
    return table;
}

void RummyDemoClient::RaiseEvents(const Net::JsonValue& events, const Models::PublicTableView& view)
{
    // Each readable entry becomes its own event with a one-play log; unreadable ones are skipped.
    for (const Net::JsonValue& entry : events) {
        std::optional<RummyPlay> play = RummyPlay::FromJson(entry);
        if (!play) continue;
        RummyTurnPlayed played;
        played.SeatIndex = play->SeatIndex;
        // Every entry takes the table's current turn number, or the held one when the table shows
        // no turn. Adopt has already reset that to 0 if the table is complete.
        played.TurnNo = view.Turn ? view.Turn->TurnNo : _turnNo;
        played.Log.push_back(std::move(*play));
        TurnPlayed.Raise(played);
        if (_disposed) return;
    }
}

void RummyDemoClient::Credits(const Net::JsonValue& reply)
{
    if (!reply.IsNull() && reply.Has("credits")) Demo::DemoSession::Adopt(reply, false);
}

void RummyDemoClient::NoteIfOutOfCredits(const std::exception_ptr& failure) const
{
    const std::optional<Net::ApiException> error = ApiFailure(failure);
    // The demo view is optional; without one the failure is still reported by the caller.
    if (error && error->Code() == kCreditsExhausted && _demo) _demo->NoteOutOfCredits();
}

void RummyDemoClient::RaiseFailure(const std::exception_ptr& failure)
{
    Failed.Raise(LiveTransport::CodeOf(failure), LiveTransport::MessageOf(failure));
}

void RummyDemoClient::Forget()
{
    _tableId.reset();
    _announced = false;
    _turnNo = 0;
    _seatIndex = -1;
}

} // namespace Casino::Games::Rummy
