// The connection's life: supervision with back-off, one attempt (connect, handshake, joins),
// the read loop, the close, and the restore of the channels after a connection.

#include "Net/Realtime/SocketClient.h"

#include "Net/ApiException.h"
#include "Net/Realtime/CasinoWebSocket.h"
#include "Net/Realtime/ReconnectBackoff.h"
#include "Net/Realtime/SilenceWatch.h"
#include "Net/Realtime/SocketClientFailures.h"
#include "Net/Realtime/SocketFrameLog.h"
#include "Net/Realtime/SocketIoPacket.h"
#include "Net/Realtime/SocketIoProtocol.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/MainThreadTimer.h"
#include "Platform/Async/Yield.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Text.h"
#include "Platform/Core/Utf16.h"

#include <cmath>
#include <string>
#include <utility>

namespace Casino::Net {

using detail::SocketClientFailures;
using Platform::CancellationToken;
using Platform::CancellationTokenSource;
using Platform::Task;

namespace {

constexpr double kMsPerSecond = 1000.0;
constexpr std::string_view kUnauthorizedMarker = "UNAUTHOR";

// A wait bounded by its own source ended: a time-out when that source fired and the outer token
// did not, otherwise the failure itself.
[[noreturn]] void RethrowBounded(const std::exception_ptr& failure, const CancellationTokenSource& bound,
                                 const CancellationToken& outer, std::string_view path)
{
    if (bound.IsCancellationRequested() && !outer.IsCancellationRequested())
        throw ApiException::Timeout(path);
    std::rethrow_exception(failure);
}

// The refusal's reason: the "message" member, else the data itself, else "rejected".
std::string RefusalReason(const JsonValue& data)
{
    if (std::optional<std::string> message = data["message"].AsString()) return *message;
    if (std::optional<std::string> text = data.AsString()) return *text;
    return "rejected";
}

} // namespace

Task<> SocketClient::SuperviseAsync(std::shared_ptr<SocketClient> self, CancellationToken lifetime,
                                    uint64_t supervision)
{
    Platform::Clock& clock = Platform::Clock::Current();
    int attempt = 0;
    while (!lifetime.IsCancellationRequested()) {
        SetState(attempt == 0 ? SocketState::Connecting : SocketState::Reconnecting);
        std::exception_ptr failure;
        // When this attempt's link reached Connected, and whether any namespace took it.
        std::optional<double> upSince;
        bool carried = false;
        try {
            const CancellationToken connection = co_await OpenConnectionAsync(lifetime);
            _cycleRequested.store(false);
            upSince = clock.RealtimeSeconds();
            carried = HasJoinedAny();
            SetState(SocketState::Connected);
            RaiseGuarded("Connected", [this] { Connected.Raise(); });
            connection.ThrowIfCancellationRequested();
            RestoreSubscriptionsAsync(self, connection).Forget("[socket] restore");
            co_await ReadLoopAsync(connection);
        } catch (...) {
            failure = std::current_exception();
        }
        // Once the lifetime has ended, DisconnectAsync or Dispose own the socket and have failed
        // the waiting acknowledgements: touch nothing (a newer supervision may own them now).
        if (lifetime.IsCancellationRequested()) break;
        if (failure) {
            if (_cycleRequested.load()) {
                Log("socket cycled for re-auth");
            } else {
                RaiseGuarded("Error", [this, &failure] { Error.Raise(failure); });
                Log("connection failed: " + SocketClientFailures::Describe(failure));
            }
        }
        co_await CloseSocketAsync(self, std::string(kReadLoopEndedReason));
        {
            // Nothing is joined while there is no connection.
            const std::lock_guard lock(_ackGate);
            _connectedNamespaces.clear();
        }
        FailPendingAcks(SocketClientFailures::Disconnected());
        if (lifetime.IsCancellationRequested()) break;
        const bool cycled = _cycleRequested.exchange(false);
        // Only a link that stayed up starts the back-off again; one the server closed right after
        // it opened counts as one more failed attempt.
        const bool settled = upSince && (clock.RealtimeSeconds() - *upSince) * kMsPerSecond >=
                                            static_cast<double>(kSettledLinkMs);
        if (cycled || settled) attempt = 0;
        // A guest that no namespace admitted lost nothing when its link ended, and the server
        // will answer the same until the session changes (a sign-in cycles the wait short).
        const bool quiet = upSince && !carried && !cycled;
        if (State() == SocketState::Connected) {
            SetState(SocketState::Reconnecting);
            // A cycle of even an empty link is reported: its return tells the screens to re-read
            // what the new session's link could not carry yet.
            if (!quiet) RaiseGuarded("Disconnected", [this] { Disconnected.Raise(); });
        }
        ++attempt;
        int32_t delayMs = 0;
        if (quiet) {
            delayMs =
                ReconnectBackoff::DelayMs(ReconnectBackoff::kMaxExponent + 1, _config->ReconnectBaseDelayMs(),
                                          _config->ReconnectMaxDelayMs(), Platform::Random::Shared());
            Log("guest: no namespace admits this link \u2014 asking again in " + std::to_string(delayMs) +
                "ms");
        } else {
            delayMs = ReconnectBackoff::DelayMs(attempt, _config->ReconnectBaseDelayMs(),
                                                _config->ReconnectMaxDelayMs(), Platform::Random::Shared());
            RaiseGuarded("Reconnecting", [this, attempt, delayMs] { Reconnecting.Raise(attempt, delayMs); });
            Log("reconnecting in " + std::to_string(delayMs) + "ms (attempt " + std::to_string(attempt) +
                ")");
        }
        if (!co_await WaitBeforeReconnectAsync(delayMs, lifetime)) break;
    }
    // A supervision started after this one ended owns the state.
    if (supervision == _supervision) SetState(SocketState::Closed);
}

Task<bool> SocketClient::WaitBeforeReconnectAsync(int32_t delayMs, CancellationToken lifetime)
{
    const auto wait =
        std::make_shared<CancellationTokenSource>(CancellationTokenSource::CreateLinked(lifetime));
    _backoffWait = wait;
    try {
        co_await Platform::MainThreadTimer::WaitSeconds(delayMs / kMsPerSecond, wait->Token());
    } catch (...) {
        // Cancelled: the lifetime ended, or a cycle cut the wait short (below).
    }
    if (_backoffWait == wait) _backoffWait.reset();
    if (lifetime.IsCancellationRequested()) co_return false;
    if (!wait->IsCancellationRequested()) co_return true;
    // A cycle during the wait: reconnect after the first step, as after any cycle.
    const int32_t firstStepMs = ReconnectBackoff::DelayMs(
        1, _config->ReconnectBaseDelayMs(), _config->ReconnectMaxDelayMs(), Platform::Random::Shared());
    try {
        co_await Platform::MainThreadTimer::WaitSeconds(firstStepMs / kMsPerSecond, lifetime);
    } catch (...) {
        co_return false;
    }
    co_return true;
}

bool SocketClient::HasJoinedAny() const
{
    const std::lock_guard lock(_ackGate);
    return !_connectedNamespaces.empty();
}

Task<CancellationToken> SocketClient::OpenConnectionAsync(CancellationToken lifetime)
{
    _currentConnection.emplace(CancellationTokenSource::CreateLinked(lifetime));
    const CancellationToken connection = _currentConnection->Token();
    {
        const std::lock_guard lock(_ackGate);
        _connectedNamespaces.clear();
    }

    const std::string url = SocketIoProtocol::BuildUrl(_config->WebSocketBaseUrl(), _config->SocketPath());
    Log("connecting to " + url);
    _socket = _socketFactory ? std::make_shared<CasinoWebSocket>(_socketFactory())
                             : std::make_shared<CasinoWebSocket>();

    // One bound for the connect and the open packet: a server that accepts the socket and then
    // says nothing must not hold the attempt for ever.
    std::optional<std::string> first;
    {
        CancellationTokenSource bound = CancellationTokenSource::CreateLinked(connection);
        bound.CancelAfter(kOpenTimeoutMs);
        std::exception_ptr failure;
        try {
            const std::shared_ptr<CasinoWebSocket> socket = _socket;
            co_await socket->ConnectAsync(url, bound.Token());
            connection.ThrowIfCancellationRequested();
            first = co_await ReceiveFrameAsync(bound.Token());
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) RethrowBounded(failure, bound, connection, {});
    }
    connection.ThrowIfCancellationRequested();

    SocketIoPacket open;
    if (!first || !SocketIoProtocol::TryDecode(*first, open) || open.Engine != EngineIoType::Open)
        std::rethrow_exception(SocketClientFailures::BadHandshake());
    _handshake = EngineIoHandshake::FromJson(open.Data);
    Log("handshake: ping every " + std::to_string(_handshake.PingIntervalMs) + "ms, timeout " +
        std::to_string(_handshake.PingTimeoutMs) + "ms");

    const std::optional<std::string> accessToken = co_await _tokens->GetAccessTokenAsync(connection);
    connection.ThrowIfCancellationRequested();
    for (std::string_view ns : kNamespaces)
        co_await JoinNamespaceAsync(std::string(ns), accessToken, connection);
    co_return connection;
}

Task<> SocketClient::JoinNamespaceAsync(std::string ns, std::optional<std::string> accessToken,
                                        CancellationToken connection)
{
    co_await SendRawAsync(SocketIoProtocol::Connect(ns, accessToken.value_or("")), connection);
    connection.ThrowIfCancellationRequested();

    Platform::Clock& clock = Platform::Clock::Current();
    const double deadline = clock.RealtimeSeconds() + static_cast<double>(kJoinTimeoutMs) / kMsPerSecond;
    for (;;) {
        const double left = deadline - clock.RealtimeSeconds();
        if (left <= 0) throw ApiException::Timeout(ns);

        // The deadline also bounds a wait in which nothing arrives at all.
        std::optional<std::string> frame;
        {
            CancellationTokenSource bound = CancellationTokenSource::CreateLinked(connection);
            bound.CancelAfter(static_cast<int64_t>(std::ceil(left * kMsPerSecond)));
            std::exception_ptr failure;
            try {
                frame = co_await ReceiveFrameAsync(bound.Token());
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) RethrowBounded(failure, bound, connection, ns);
        }
        connection.ThrowIfCancellationRequested();
        // Without this the join would spin on a socket that is gone.
        if (!frame) std::rethrow_exception(SocketClientFailures::ClosedWhileJoining());

        SocketIoPacket packet;
        if (!SocketIoProtocol::TryDecode(*frame, packet)) continue;
        if (packet.Engine == EngineIoType::Ping) {
            co_await SendRawAsync(std::string(SocketIoProtocol::Pong()), connection);
            connection.ThrowIfCancellationRequested();
            continue;
        }
        if (packet.Engine == EngineIoType::Close)
            std::rethrow_exception(SocketClientFailures::ClosedWhileJoining());
        if (packet.Engine != EngineIoType::Message) continue;
        if (packet.Namespace != ns) {
            Dispatch(packet);
            continue;
        }
        if (packet.Type == SocketIoType::ConnectError) {
            const std::string reason = RefusalReason(packet.Data);
            if (!accessToken || accessToken->empty()) {
                Log("guest: " + ns + " refused (" + reason + ") \u2014 continuing without it");
                co_return;
            }
            if (Platform::Text::Contains(Platform::Text::ToUpperInvariant(reason), kUnauthorizedMarker)) {
                // The next attempt then joins with the new token.
                co_await _tokens->RefreshAsync(connection);
                connection.ThrowIfCancellationRequested();
            }
            std::rethrow_exception(SocketClientFailures::NamespaceRejected(ns, reason));
        }
        if (packet.Type == SocketIoType::Connect) {
            {
                const std::lock_guard lock(_ackGate);
                _connectedNamespaces.insert(ns);
            }
            Log("joined " + ns);
            co_return;
        }
    }
}

Task<> SocketClient::ReadLoopAsync(CancellationToken connection)
{
    // Any frame proves the connection alive, not only pings: each one starts the budget again.
    CancellationTokenSource silence = CancellationTokenSource::CreateLinked(connection);
    detail::SilenceWatch watch(silence, _handshake.SilenceBudgetMs());
    int framesWithoutWait = 0;
    for (;;) {
        connection.ThrowIfCancellationRequested();
        std::optional<std::string> frame;
        {
            std::exception_ptr failure;
            try {
                Task<std::optional<std::string>> next = ReceiveFrameAsync(silence.Token());
                framesWithoutWait = next.IsCompleted() ? framesWithoutWait + 1 : 0;
                frame = co_await next;
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) {
                if (silence.IsCancellationRequested() && !connection.IsCancellationRequested()) {
                    Log("heartbeat lost \u2014 the connection went quiet, tearing it down");
                    std::rethrow_exception(SocketClientFailures::HeartbeatLost(failure));
                }
                std::rethrow_exception(failure);
            }
        }
        connection.ThrowIfCancellationRequested();
        if (!frame) co_return;
        watch.Heard();

        SocketIoPacket packet;
        if (!SocketIoProtocol::TryDecode(*frame, packet)) {
            Log("dropped an undecodable frame (" + std::to_string(Platform::Utf16::Length(*frame)) +
                " chars)");
            continue;
        }
        switch (packet.Engine) {
        case EngineIoType::Ping:
            co_await SendRawAsync(std::string(SocketIoProtocol::Pong()), connection);
            break;
        case EngineIoType::Message:
            Dispatch(packet);
            break;
        case EngineIoType::Close:
            Log("server closed the connection");
            co_return;
        default:
            break;
        }
        // Frames that were already waiting come without a wait; after a run of them the rest
        // waits for the next drain, so a busy connection never holds up the host's frame.
        if (framesWithoutWait >= kFramesPerTurn) {
            framesWithoutWait = 0;
            co_await Platform::Yield();
        }
    }
}

Task<std::optional<std::string>> SocketClient::ReceiveFrameAsync(CancellationToken token)
{
    const std::shared_ptr<CasinoWebSocket> socket = _socket;
    if (!socket) co_return std::nullopt;
    SocketFrame frame = co_await socket->ReceiveAsync(token);
    if (frame.Closed || !frame.Text) co_return std::nullopt;
    LogFrame(SocketFrameLog::kReceived, *frame.Text);
    co_return std::move(frame.Text);
}

Task<> SocketClient::CloseSocketAsync(std::shared_ptr<SocketClient> self, std::string reason)
{
    const std::shared_ptr<CasinoWebSocket> socket = std::exchange(self->_socket, nullptr);
    // Ends the read loop and any join in progress.
    if (_currentConnection) _currentConnection->Cancel();
    if (!socket) co_return;
    if (socket->IsOpen()) {
        CancellationTokenSource bound;
        bound.CancelAfter(kCloseBoundMs);
        try {
            co_await socket->CloseAsync(reason, bound.Token());
        } catch (...) {
            // A close that fails changes nothing: the socket is discarded either way.
        }
    }
    socket->Dispose();
}

Task<> SocketClient::RestoreSubscriptionsAsync(std::shared_ptr<SocketClient> self,
                                               CancellationToken connection)
{
    std::exception_ptr failure;
    try {
        for (std::string_view ns : kNamespaces) {
            if (connection.IsCancellationRequested()) co_return;
            const std::shared_ptr<ISocketChannel> channel = self->Channel(ns);
            if (!channel || !IsNamespaceConnected(ns)) continue;
            co_await channel->RestoreAsync(connection);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && !SocketClientFailures::IsCancellation(failure))
        Log("restoring subscriptions failed: " + SocketClientFailures::Describe(failure));
}

} // namespace Casino::Net
