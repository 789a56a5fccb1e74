/*
 * Starts, cycles and ends the supervised connection, and offers the shared helpers for channels,
 * logging and guarded events. _lifetime is the switch: Connect fills it and starts supervision,
 * Cycle closes the socket while it stands, and DisconnectAsync and Dispose empty it. After a
 * disconnect a new Connect may follow; after Dispose none can, because _disposed stays set. The
 * joined namespaces and the pending acknowledgements are read under _ackGate.
 */
#include "Net/Realtime/SocketClient.h"

#include "Net/Realtime/CasinoWebSocket.h"
#include "Net/Realtime/SocketClientFailures.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Text.h"

#include <stdexcept>
#include <utility>

namespace Casino::Net {

namespace {

constexpr float kMsPerSecond = 1000.0F;

// Called from the constructor's initialiser list, so a null store throws before any channel is
// made. A null configuration, by contrast, falls back to the active one.
std::shared_ptr<TokenStore> RequireTokens(std::shared_ptr<TokenStore> tokens)
{
    if (!tokens) throw std::invalid_argument("Value cannot be null. (Parameter 'tokens')");
    return tokens;
}

} // namespace

SocketClient::SocketClient(std::shared_ptr<TokenStore> tokens, std::shared_ptr<const ApiConfig> config,
                           ClientWebSocketFactory socketFactory)
    : _config(config ? std::move(config) : ApiConfig::Active()), _tokens(RequireTokens(std::move(tokens))),
      _socketFactory(std::move(socketFactory))
{
    CreateChannels();
}

SocketClient::SocketClient(const ApiClient& api, ClientWebSocketFactory socketFactory)
    : SocketClient(api.Tokens(), api.ConfigPtr(), std::move(socketFactory))
{
}

SocketClient::~SocketClient()
{
    Dispose();
}

float SocketClient::HeartbeatSeconds() const noexcept
{
    // An interval below kMinHeartbeatMs reads as 0 seconds; otherwise milliseconds become seconds,
    // 25000 giving 25.0.
    if (_handshake.PingIntervalMs < kMinHeartbeatMs) return 0.0F;
    return static_cast<float>(_handshake.PingIntervalMs) / kMsPerSecond;
}

bool SocketClient::IsNamespaceConnected(std::string_view ns) const
{
    const std::lock_guard lock(_ackGate);
    return _connectedNamespaces.contains(ns);
}

void SocketClient::Connect()
{
    // A repeated call while a lifetime stands does nothing, so at most one lifetime is open at a
    // time.
    if (_lifetime || _disposed) return;
    _lifetime.emplace();
    // Each start takes a new number, by which a supervision still winding down from an earlier
    // lifetime can be told from the current one.
    const uint64_t supervision = ++_supervision;
    // The client must already be owned by a std::shared_ptr here, since shared_from_this throws
    // std::bad_weak_ptr otherwise.
    SuperviseAsync(shared_from_this(), _lifetime->Token(), supervision).Forget("[socket] supervision");
}

void SocketClient::Reauthenticate()
{
    Cycle(kReauthenticateReason);
}

void SocketClient::Resync(std::string_view reason)
{
    std::string full(kResyncPrefix);
    full.append(reason.empty() ? kResyncDefaultReason : reason);
    Cycle(full);
}

void SocketClient::Cycle(std::string_view reason)
{
    // With no lifetime there is no link to close, so the request becomes a plain Connect and the
    // reason is not logged.
    if (!_lifetime) {
        Connect();
        return;
    }
    // Set before the wait is cancelled and the socket closed, so whoever wakes up because of
    // either finds the request already there.
    _cycleRequested.store(true);
    Log(reason);
    // Between links: a long back-off wait is cut to the first step (a guest who signs in
    // should not wait out the ceiling).
    if (const std::shared_ptr<Platform::CancellationTokenSource> wait = _backoffWait) wait->Cancel();
    CloseSocketAsync(shared_from_this(), std::string(reason)).Forget("[socket] cycle");
}

Platform::Task<> SocketClient::DisconnectAsync()
{
    const std::shared_ptr<SocketClient> self = shared_from_this();
    if (!_lifetime) co_return;
    // Moved out and cleared before the cancel: callbacks run by Cancel see no lifetime, and a
    // Connect made during the close opens one of its own that this call does not cancel.
    Platform::CancellationTokenSource lifetime = std::move(*_lifetime);
    _lifetime.reset();
    lifetime.Cancel();
    // Supervision leaves the socket and the acknowledgements to us once the lifetime ends.
    FailPendingAcks(detail::SocketClientFailures::Disconnected());
    co_await CloseSocketAsync(self, std::string(kDisconnectReason));
    // A Connect made while the close was under way owns the state now.
    if (!_lifetime) SetState(SocketState::Closed);
}

void SocketClient::Dispose()
{
    // Set first, so that a callback run by the cancellations below cannot open a new lifetime
    // through Connect.
    _disposed = true;
    // Cancel runs callbacks that may throw; disposal goes on regardless (it runs in the destructor).
    const auto cancelQuietly = [](std::optional<Platform::CancellationTokenSource>& source) {
        if (!source) return;
        try {
            source->Cancel();
        } catch (...) {
        }
        source.reset();
    };
    cancelQuietly(_lifetime);
    cancelQuietly(_currentConnection);
    FailPendingAcks(detail::SocketClientFailures::Disconnected());
    // The member is emptied before the socket is disposed, so anything the disposal calls back
    // into finds no socket, and a second Dispose does not dispose it again.
    if (std::shared_ptr<CasinoWebSocket> socket = std::exchange(_socket, nullptr)) {
        try {
            socket->Dispose();
        } catch (...) {
        }
    }
    SetState(SocketState::Closed);
}

bool SocketClient::DemandSessionForPlay()
{
    if (_tokens->HasSession()) return true;
    RaiseGuarded("SignInRequired", [this] { SignInRequired.Raise(); });
    return false;
}

void SocketClient::Log(std::string_view message) const
{
    if (!_config->VerboseLogging()) return;
    // Messages carry the server's words (event names, refusal reasons, failure texts).
    std::string line = "[socket] ";
    // Control characters are escaped because a line break in the server's text would otherwise
    // start a log line of its own.
    line.append(Platform::Text::EscapeControls(message));
    Platform::Log::Info(line);
}

std::optional<std::size_t> SocketClient::SlotOf(std::string_view ns) noexcept
{
    for (std::size_t slot = 0; slot < kNamespaces.size(); ++slot) {
        if (kNamespaces[slot] == ns) return slot;
    }
    return std::nullopt;
}

std::shared_ptr<ISocketChannel> SocketClient::Channel(std::string_view ns) const
{
    const std::optional<std::size_t> slot = SlotOf(ns);
    return slot ? _channels[*slot] : nullptr;
}

void SocketClient::SetChannel(std::string_view ns, std::shared_ptr<ISocketChannel> channel)
{
    const std::optional<std::size_t> slot = SlotOf(ns);
    // An unknown namespace is an error when storing a channel, while Channel answers null for it,
    // so callers of Channel must test the result.
    if (!slot) throw std::invalid_argument("A channel belongs to \"/rt\", \"/seats\" or \"/arena\".");
    _channels[*slot] = std::move(channel);
}

std::size_t SocketClient::PendingAckCount() const
{
    const std::lock_guard lock(_ackGate);
    return _pendingAcks.size();
}

// Exceptions end here in the log. Without this, a throwing SignInRequired handler would unwind
// through DemandSessionForPlay into JoinAsync and replace the sign-in failure its caller expects.
void SocketClient::RaiseGuarded(std::string_view eventName, const std::function<void()>& raise) const
{
    try {
        raise();
    } catch (const std::exception& error) {
        Platform::Log::Exception(error, std::string("[socket] a handler of ").append(eventName));
    } catch (...) {
        Platform::Log::Error(std::string("[socket] a handler of ").append(eventName).append(" failed"));
    }
}

} // namespace Casino::Net
