/*
 * Links the fish screen to the server in two ways: realtime pushes are passed on as the client's
 * own events, and requests are answered through callbacks. Requests other than the balance run
 * through AnswerAsync, which checks that the client's lifetime still holds before it calls back.
 * Both ways share _arenaId, which views fill in, a settlement or a paid leave sets to zero, and
 * Resync sends. Screen code runs inside Guarded, so its exceptions do not reach the socket or the
 * request.
 */
#include "Games/FishShooting/FishShootingLiveClient.h"

#include "GameKit/Framework/GameContext.h"
#include "GameKit/Live/LiveTransport.h"
#include "Models/ArenaEvent.h"
#include "Models/GameSummary.h"
#include "Net/ApiException.h"
#include "Net/Realtime/ArenaChannel.h"
#include "Net/Realtime/BalancePushRule.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Log.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Casino::Games::FishShooting {

namespace {

using ErrorHandler = IFishShootingClient::ErrorHandler;
using Live::LiveTransport;

constexpr std::string_view kLogContext = "fish_shooting client";

// Runs a screen's callback or event handler. A failure inside it is the screen's own: it is
// logged and goes no further, so a request that answered never answers again as an error.
template <typename F> void Guarded(F&& call)
{
    try {
        std::forward<F>(call)();
    } catch (...) {
        Platform::Log::Exception(std::current_exception(), "fish_shooting: a handler failed");
    }
}

// A server or transport error reaches onError with its wire code and message; anything else is
// logged and reaches it as "internal_error". Cancellation is silent.
void Report(const std::exception_ptr& failure, const ErrorHandler& onError)
{
    if (LiveTransport::IsCancellation(failure)) return;
    const bool api = LiveTransport::IsApiFailure(failure);
    if (!api) Platform::Log::Exception(failure, kLogContext);
    // The log line comes before this test, so an internal failure is recorded even if the caller
    // gave no error handler.
    if (!onError) return;
    const std::string code =
        api ? LiveTransport::CodeOf(failure) : std::string(FishShootingLiveClient::kInternalError);
    // An internal failure carries no message to the screen; its details stay in the log.
    const std::optional<std::string> message = api ? LiveTransport::MessageOf(failure) : std::nullopt;
    Guarded([&] { onError(code, message); });
}

// Starts the call and answers once: onAnswer with its value, or onError with its failure; nothing
// at all once the owner's lifetime has ended.
template <typename T, typename Answer>
Platform::Task<> AnswerAsync(Platform::LifetimeWatch life, std::function<Platform::Task<T>()> start,
                             Answer onAnswer, ErrorHandler onError)
{
    // The outcome is stored and dealt with after the try block, so one lifetime check covers
    // success and failure alike.
    std::optional<T> value;
    std::exception_ptr failure;
    try {
        // The coroutine holds start by value, which keeps the socket and arguments captured in it
        // alive for as long as the call is awaited.
        value.emplace(co_await start());
    } catch (...) {
        failure = std::current_exception();
    }
    // This has to stand between the await and the callbacks: the answers given by Join, Fire,
    // Resync and Leave use the client through a plain this, which may be gone once the lifetime
    // has ended.
    if (life.Ended()) co_return;
    if (failure) {
        Report(failure, onError);
        co_return;
    }
    Guarded([&] { onAnswer(std::move(*value)); });
}

// There is no error handler to tell, so unlike AnswerAsync a failure here ends without a callback
// or a log line.
Platform::Task<> BalanceAsync(Platform::LifetimeWatch life, std::shared_ptr<Net::ApiClient> api,
                              IFishShootingClient::BalanceHandler onResult)
{
    Models::Money balance;
    try {
        balance = co_await api->GetBalanceAsync();
    } catch (...) {
        // The figure on screen stays as it was.
        co_return;
    }
    if (life.Ended()) co_return;
    Guarded([&] { onResult(balance.ToWire()); });
}

template <typename T> std::shared_ptr<T> Required(std::shared_ptr<T> client, std::string_view name)
{
    // Runs in the initializer list, so a null API client throws before the constructor body
    // dereferences it or opens a socket.
    if (!client) throw Platform::ArgumentNullException(name);
    return client;
}

} // namespace

FishShootingLiveClient::FishShootingLiveClient(const Client::Framework::GameContext& context)
    : FishShootingLiveClient(context.Api, context.Socket, context.Clock)
{
}

FishShootingLiveClient::FishShootingLiveClient(std::shared_ptr<Net::ApiClient> api,
                                               std::shared_ptr<Net::SocketClient> socket,
                                               Platform::Clock* clock)
    : _api(Required(std::move(api), "api")), _socket(std::move(socket)), _clock(clock)
{
    // With no socket given, the client makes its own on the same API client and notes that it must
    // dispose of it later.
    if (!_socket) {
        _socket = std::make_shared<Net::SocketClient>(*_api);
        _ownsSocket = true;
    }
    // The hooks are in place before the connection starts, so the first pushes already find their
    // handlers.
    Subscribe();
    _socket->Connect();
}

FishShootingLiveClient::~FishShootingLiveClient()
{
    Dispose();
}

void FishShootingLiveClient::Dispose()
{
    // The destructor calls this again after an explicit Dispose; the flag makes the second call do
    // nothing.
    if (_disposed) return;
    _disposed = true;
    // Pushes are cut off first, then ending the lifetime silences requests still in flight, and
    // only then is an owned socket closed.
    _hooks.clear();
    _life.End();
    // The application's shared realtime client is never ours to close.
    if (_ownsSocket) _socket->Dispose();
}

double FishShootingLiveClient::Now() const
{
    // A null clock is allowed and falls back to the platform's current one.
    return (_clock != nullptr ? *_clock : Platform::Clock::Current()).RealtimeSeconds();
}

void FishShootingLiveClient::Subscribe()
{
    Net::ArenaChannel& arena = _socket->Arena();
    // One handler serves state, joined and left, since each of the three is read for the arena
    // view in its payload.
    const auto onArena = [this](const Models::ArenaEvent& event) {
        // With nobody listening the payload is not parsed at all.
        if (_disposed || ArenaChanged.HandlerCount() == 0) return;
        // A payload that yields no view raises nothing, so listeners are always handed a real one.
        if (const std::optional<Models::PublicArenaView> view =
                Models::PublicArenaView::FromJson(event.Payload["arena"], Now()))
            Guarded([&] { ArenaChanged.Raise(*view); });
    };
    _hooks.push_back(arena.ArenaState.Subscribe(onArena));
    _hooks.push_back(arena.ArenaJoined.Subscribe(onArena));
    _hooks.push_back(arena.ArenaLeft.Subscribe(onArena));
    _hooks.push_back(arena.TargetsSpawned.Subscribe([this](const std::vector<Models::ArenaTarget>& targets) {
        if (!_disposed) Guarded([&] { TargetsSpawned.Raise(targets); });
    }));
    _hooks.push_back(arena.TargetsExpired.Subscribe([this](const std::vector<int64_t>& ids) {
        if (!_disposed) Guarded([&] { TargetsExpired.Raise(ids); });
    }));
    _hooks.push_back(arena.TargetKilled.Subscribe([this](const Models::ArenaEvent& event) {
        // Kills come often in a busy tank: read only for someone who listens.
        if (_disposed || KillPosted.HandlerCount() == 0) return;
        const Net::JsonValue& payload = event.Payload;
        FishKill kill;
        // Unreadable fields fall back to these values. Seat -1 cannot pass for the player's own,
        // because the screen also requires _mySeat to be 0 or more.
        kill.TargetId = payload["targetId"].AsLong(0);
        kill.SeatIndex = payload["seatIndex"].AsInt(-1);
        kill.TargetType = payload["targetType"].AsInt(-1);
        kill.Multiple = payload["multiple"].AsInt(0);
        Guarded([&] { KillPosted.Raise(kill); });
    }));
    _hooks.push_back(arena.ShotResult.Subscribe([this](const std::optional<Models::ArenaShotResult>& result) {
        if (!_disposed && result) Guarded([&] { ShotPushed.Raise(*result); });
    }));
    _hooks.push_back(arena.SessionState.Subscribe([this](const Models::ArenaSession& session) {
        if (!_disposed) Guarded([&] { SessionChanged.Raise(session); });
    }));
    _hooks.push_back(arena.SessionSettled.Subscribe([this](const Models::ArenaSettlement& settlement) {
        if (_disposed) return;
        // Cleared before the event goes out, so a handler that calls Resync at once no longer
        // names the settled arena.
        _arenaId = 0;
        Guarded([&] { SessionSettled.Raise(settlement); });
    }));
    _hooks.push_back(arena.BalanceChanged.Subscribe([this](const Models::BalanceChangedEvent& push) {
        if (_disposed) return;
        // Another player's push, or another account's, is not this player's balance.
        if (!Net::BalancePushRule::ForTheFigure(Net::BalancePushRule::Judge(push, _api->Tokens().get())))
            return;
        Guarded([&] { BalancePushed.Raise(push); });
    }));
    _hooks.push_back(arena.Resynced.Subscribe([this](const Models::PersonalArenaView& view) {
        if (_disposed) return;
        // A view without an arena leaves the last known id in place.
        if (view.Arena) _arenaId = view.Arena->ArenaId;
        const std::optional<Models::PersonalArenaView> resynced = view;
        Guarded([&] { Resynced.Raise(resynced); });
    }));
}

void FishShootingLiveClient::Levels(LevelsHandler onResult, ErrorHandler onError)
{
    if (!onResult) return;
    // The closure holds the API client itself rather than this, so the request does not depend on
    // the client outliving it.
    std::function<Platform::Task<std::optional<Models::GameSummary>>()> start = [api = _api] {
        return LiveTransport::CatalogueRowAsync(api, std::string(kSlug));
    };
    AnswerAsync(
        _life.Watch(), std::move(start),
        [onResult, onError](const std::optional<Models::GameSummary>& row) {
            // The request succeeded but the catalogue has no row for this game. That is reported
            // from the answer with its own code and no message, which is why onError is captured
            // here as well as passed on below.
            if (!row) {
                if (onError) onError(std::string(kGameUnavailable), std::nullopt);
                return;
            }
            onResult(Models::ArenaStakeLevel::ListFromJson(row->Extra["levels"]));
        },
        onError)
        .Forget(kLogContext);
}

void FishShootingLiveClient::Join(std::string level, ViewHandler onResult, ErrorHandler onError)
{
    // Without a result handler nothing is sent, so no session is joined that nobody would hear of;
    // onError is not called either.
    if (!onResult) return;
    std::function<Platform::Task<std::optional<Models::PersonalArenaView>>()> start =
        [socket = _socket, level = std::move(level)] {
            return socket->Arena().JoinAsync(std::string(kSlug), level, std::string());
        };
    AnswerAsync(
        _life.Watch(), std::move(start),
        [this, onResult](const std::optional<Models::PersonalArenaView>& view) {
            // Stored before onResult runs, so a handler that resyncs straight away already names
            // the new arena.
            if (view && view->Arena) _arenaId = view->Arena->ArenaId;
            onResult(view);
        },
        std::move(onError))
        .Forget(kLogContext);
}

void FishShootingLiveClient::Fire(int64_t arenaId, int64_t targetId, int32_t power, ShotHandler onResult,
                                  ErrorHandler onError)
{
    if (!onResult) return;
    std::function<Platform::Task<Net::ArenaShotOutcome>()> start = [socket = _socket, arenaId, targetId,
                                                                    power] {
        return socket->Arena().FireAsync(arenaId, targetId, power);
    };
    // Kept in a local because it is needed twice: by AnswerAsync and again inside the answer.
    const Platform::LifetimeWatch life = _life.Watch();
    AnswerAsync(
        life, std::move(start),
        [this, life, onResult](const Net::ArenaShotOutcome& outcome) {
            // The credit after the shot is on screen before the shot's own reveal.
            if (outcome.View && outcome.View->Session) {
                Guarded([&] { SessionChanged.Raise(*outcome.View->Session); });
                // A SessionChanged handler may dispose of this client. AnswerAsync checked the
                // lifetime before that handler ran, so it is checked again before the shot is
                // answered.
                if (life.Ended()) return;
            }
            onResult(outcome.Result);
        },
        std::move(onError))
        .Forget(kLogContext);
}

void FishShootingLiveClient::Resync(ViewHandler onResult, ErrorHandler onError)
{
    if (!onResult) return;
    // The id is read when the call is made, not when it is sent. A stored 42 is passed as 42,
    // while 0, as after a paid leave, becomes no id at all.
    const std::optional<int64_t> arenaId = _arenaId > 0 ? std::optional<int64_t>(_arenaId) : std::nullopt;
    std::function<Platform::Task<std::optional<Models::PersonalArenaView>>()> start =
        [socket = _socket, arenaId] { return socket->Arena().ResyncAsync(arenaId); };
    AnswerAsync(
        _life.Watch(), std::move(start),
        [this, onResult](const std::optional<Models::PersonalArenaView>& view) {
            if (view && view->Arena) _arenaId = view->Arena->ArenaId;
            onResult(view);
        },
        std::move(onError))
        .Forget(kLogContext);
}

void FishShootingLiveClient::Leave(PayoutHandler onResult, ErrorHandler onError)
{
    if (!onResult) return;
    // No arena id goes along with a leave, so it does not depend on _arenaId being known.
    std::function<Platform::Task<Models::Money>()> start = [socket = _socket] {
        return socket->Arena().LeaveAsync();
    };
    // A refused or failed leave keeps the arena: the session is still the server's.
    AnswerAsync(
        _life.Watch(), std::move(start),
        [this, onResult](const Models::Money& payout) {
            // Forgotten before the payout is handed over, so a resync from that handler does not
            // ask for the arena just left.
            _arenaId = 0;
            onResult(payout);
        },
        std::move(onError))
        .Forget(kLogContext);
}

void FishShootingLiveClient::Balance(BalanceHandler onResult)
{
    if (!onResult) return;
    BalanceAsync(_life.Watch(), _api, std::move(onResult)).Forget(kLogContext);
}

} // namespace Casino::Games::FishShooting
