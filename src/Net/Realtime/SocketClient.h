#pragma once

#include "Json/JsonValue.h"
#include "Net/Realtime/EngineIoHandshake.h"
#include "Net/Realtime/IClientWebSocket.h"
#include "Net/Realtime/ISocketChannel.h"
#include "Net/Realtime/SocketState.h"
#include "Net/Rest/ApiConfig.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/AsyncSemaphore.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Casino::Net {

class ApiClient;
class ArenaChannel;
class CasinoWebSocket;
class RealtimeChannel;
class SeatChannel;
struct SocketIoPacket;

// The realtime client: keeps one Engine.IO / Socket.IO connection alive for as long as the app
// wants it (connect, handshake, join "/rt", "/seats" and "/arena", answer pings, notice
// silence, read and dispatch, reconnect with a jittered back-off), and carries the channels'
// emits and acknowledged emits.
//
// Threads: call it from the main thread; every event it raises and every channel dispatch runs
// there. Lifetime: always held by std::shared_ptr. Supervision, emits and restores hold a strong
// reference, so the client lives until DisconnectAsync or Dispose ends its supervision.
class SocketClient final : public std::enable_shared_from_this<SocketClient>
{
public:
    static constexpr std::string_view RealtimeNamespace = "/rt";
    static constexpr std::string_view SeatsNamespace = "/seats";
    static constexpr std::string_view ArenaNamespace = "/arena";
    // The namespaces joined on every connection, in joining and restoring order.
    static constexpr std::array<std::string_view, 3> kNamespaces = {RealtimeNamespace, SeatsNamespace,
                                                                    ArenaNamespace};

    // A namespace join fails with Timeout when its confirmation takes longer than this.
    static constexpr int64_t kJoinTimeoutMs = 15000;
    // The WebSocket connect and the Engine.IO open packet together, likewise.
    static constexpr int64_t kOpenTimeoutMs = 15000;
    // The polite close of a socket is abandoned after this.
    static constexpr int64_t kCloseBoundMs = 3000;
    // HeartbeatSeconds is 0 below this many milliseconds of ping interval.
    static constexpr int32_t kMinHeartbeatMs = 1000;
    // Frames the read loop handles in a row, when they were already waiting, before it lets
    // the rest of the main-thread queue run (they follow in the next drain).
    static constexpr int kFramesPerTurn = 256;
    // A link that ends sooner than this after it opened proves nothing about the server: the
    // back-off goes on growing instead of starting again, so a server that closes every link at
    // once is asked less and less often.
    static constexpr int64_t kSettledLinkMs = 5000;
    // The code of an emit on a namespace this link has not joined (refused to a guest, or left
    // by the server): it fails at once, since the server would close the whole link for it.
    static constexpr std::string_view kNotJoinedCode = "namespace_not_joined";

    static constexpr std::string_view kReauthenticateReason =
        "session changed \u2014 cycling the socket to re-authenticate";
    static constexpr std::string_view kResyncPrefix = "resync: ";
    static constexpr std::string_view kResyncDefaultReason = "requested";
    static constexpr std::string_view kDisconnectReason = "client disconnect";
    static constexpr std::string_view kReadLoopEndedReason = "read loop ended";

    // A null token store fails with std::invalid_argument naming "tokens"; a null config takes
    // ApiConfig::Active(). The factory makes the socket of each connection attempt (a scripted
    // one in tests); without one every attempt gets a platform WebSocket.
    explicit SocketClient(std::shared_ptr<TokenStore> tokens,
                          std::shared_ptr<const ApiConfig> config = nullptr,
                          ClientWebSocketFactory socketFactory = {});
    // Over the REST client's token store and config.
    explicit SocketClient(const ApiClient& api, ClientWebSocketFactory socketFactory = {});
    ~SocketClient();
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;

    // --- state
    [[nodiscard]] SocketState State() const noexcept { return _state.load(); }
    [[nodiscard]] bool IsConnected() const noexcept { return State() == SocketState::Connected; }
    // The last handshake's ping interval in seconds; 0 before any handshake.
    [[nodiscard]] float HeartbeatSeconds() const noexcept;
    // Whether the namespace was joined on the current connection (any thread).
    [[nodiscard]] bool IsNamespaceConnected(std::string_view ns) const;
    [[nodiscard]] const ApiConfig& Config() const noexcept { return *_config; }
    [[nodiscard]] const std::shared_ptr<TokenStore>& Tokens() const noexcept { return _tokens; }

    // --- lifecycle (main thread)
    // Starts supervision once; does nothing while it runs or after Dispose.
    void Connect();
    // Cycles the connection so that it joins again with the current access token.
    void Reauthenticate();
    // Cycles with "resync: " + reason ("requested" when empty): rooms and tables are joined again.
    void Resync(std::string_view reason = {});
    // Closes the current socket as a planned cycle: reconnects after the first back-off step,
    // also when it comes during a longer back-off wait. Before Connect it behaves as Connect.
    void Cycle(std::string_view reason);
    // Ends supervision, closes the socket with "client disconnect" and leaves the state Closed;
    // Connect may start afresh afterwards.
    [[nodiscard]] Platform::Task<> DisconnectAsync();
    // Ends supervision and the connection at once; the client stays Closed for good.
    void Dispose();

    // True with a session; otherwise raises SignInRequired and answers false.
    [[nodiscard]] bool DemandSessionForPlay();
    // "[socket] " + message with control characters escaped, only with verbose logging. The
    // channels log through it too.
    void Log(std::string_view message) const;

    // --- the message layer
    // Sends one event without ack; fails as the send does ("socket_closed" without an open socket,
    // kNotJoinedCode on a namespace the link has not joined, before anything is sent).
    [[nodiscard]] Platform::Task<> EmitAsync(std::string ns, std::string eventName, JsonValue payload,
                                             Platform::CancellationToken token = {});
    // Sends one event with a fresh ack id and completes with the server's first ack argument (JSON
    // null when none). Exactly one outcome: the reply, Timeout after AckTimeoutMs, Cancelled when the
    // token fires first (both with the path ns + "/" + eventName), "socket_disconnected" when the
    // connection ends first, or the send's own failure (kNotJoinedCode as for EmitAsync).
    [[nodiscard]] Platform::Task<JsonValue> EmitWithAckAsync(std::string ns, std::string eventName,
                                                             JsonValue payload,
                                                             Platform::CancellationToken token = {});

    // --- channels
    // The three channels, made with the client in the order "/rt", "/seats", "/arena".
    [[nodiscard]] RealtimeChannel& Rt() const { return *_rt; }
    [[nodiscard]] SeatChannel& Seats() const { return *_seats; }
    [[nodiscard]] ArenaChannel& Arena() const { return *_arena; }
    // The channel of one of kNamespaces (none while it has no channel: its events are dropped).
    [[nodiscard]] std::shared_ptr<ISocketChannel> Channel(std::string_view ns) const;
    // Puts a channel in the slot of one of kNamespaces (std::invalid_argument for another
    // namespace); the client owns it from then on.
    void SetChannel(std::string_view ns, std::shared_ptr<ISocketChannel> channel);
    // Acknowledged emits still waiting for their outcome.
    [[nodiscard]] std::size_t PendingAckCount() const;

    // --- events, all raised on the main thread
    // By DemandSessionForPlay without a session.
    Platform::Event<> SignInRequired;
    // After the handshake and every namespace join of an attempt succeeded.
    Platform::Event<> Connected;
    // When a connection that had reached Connected ends, before the back-off wait. A guest link
    // that no namespace admitted carried nothing: its end is quiet unless a cycle ended it.
    Platform::Event<> Disconnected;
    // Before every back-off wait except the quiet one after such a guest link: attempt number
    // (from 1) and delay in ms.
    Platform::Event<int32_t, int32_t> Reconnecting;
    // When an attempt fails other than by a requested cycle, and when a channel's dispatch throws.
    Platform::Event<std::exception_ptr> Error;

private:
    using AckCompletion = Platform::TaskCompletionSource<JsonValue>;

    // --- supervision (SocketClientConnection.cpp)
    [[nodiscard]] Platform::Task<> SuperviseAsync(std::shared_ptr<SocketClient> self,
                                                  Platform::CancellationToken lifetime, uint64_t supervision);
    [[nodiscard]] Platform::Task<Platform::CancellationToken>
    OpenConnectionAsync(Platform::CancellationToken lifetime);
    [[nodiscard]] Platform::Task<> JoinNamespaceAsync(std::string ns, std::optional<std::string> accessToken,
                                                      Platform::CancellationToken connection);
    [[nodiscard]] Platform::Task<> ReadLoopAsync(Platform::CancellationToken connection);
    [[nodiscard]] Platform::Task<std::optional<std::string>>
    ReceiveFrameAsync(Platform::CancellationToken token);
    [[nodiscard]] Platform::Task<> CloseSocketAsync(std::shared_ptr<SocketClient> self, std::string reason);
    [[nodiscard]] Platform::Task<> RestoreSubscriptionsAsync(std::shared_ptr<SocketClient> self,
                                                             Platform::CancellationToken connection);
    // The back-off wait; a cycle asked for meanwhile cuts it to the first step. False when the
    // lifetime ended.
    [[nodiscard]] Platform::Task<bool> WaitBeforeReconnectAsync(int32_t delayMs,
                                                                Platform::CancellationToken lifetime);
    [[nodiscard]] bool HasJoinedAny() const;
    void SetState(SocketState state) noexcept { _state.store(state); }
    // Raises one of the client's events; a subscriber's failure is logged and kept away from
    // the supervision that raised it.
    void RaiseGuarded(std::string_view eventName, const std::function<void()>& raise) const;

    // --- the message layer (SocketClientAcks.cpp)
    [[nodiscard]] Platform::Task<> SendRawAsync(std::string frame, Platform::CancellationToken token);
    void LogFrame(std::string_view direction, std::string_view frame) const;
    // Throws kNotJoinedCode for an emit on ns while the socket is open and ns is not joined.
    void RequireJoined(std::string_view ns, std::string_view label) const;
    // Under the gate; false when the id was no longer pending.
    bool RemovePendingAck(int32_t id);
    void CompleteAck(const SocketIoPacket& packet);
    void FailPendingAcks(const std::exception_ptr& failure);
    // Routes one received Socket.IO message: events to their channel, acks to their caller.
    void Dispatch(const SocketIoPacket& packet);
    void DispatchEvent(const SocketIoPacket& packet);

    // The channels are made here (SocketClientChannels.cpp).
    void CreateChannels();
    [[nodiscard]] static std::optional<std::size_t> SlotOf(std::string_view ns) noexcept;

    const std::shared_ptr<const ApiConfig> _config;
    const std::shared_ptr<TokenStore> _tokens;
    const ClientWebSocketFactory _socketFactory;
    Platform::AsyncSemaphore _sendLock{1, 1};
    // Guards _pendingAcks and _connectedNamespaces only, never across a wait, a send or an event.
    mutable std::mutex _ackGate;
    std::map<int32_t, AckCompletion> _pendingAcks;
    std::set<std::string, std::less<>> _connectedNamespaces;
    std::shared_ptr<CasinoWebSocket> _socket;
    std::optional<Platform::CancellationTokenSource> _lifetime;
    std::optional<Platform::CancellationTokenSource> _currentConnection;
    // The back-off wait in progress, which a cycle cancels; none between waits.
    std::shared_ptr<Platform::CancellationTokenSource> _backoffWait;
    std::atomic<bool> _cycleRequested{false};
    std::atomic<int32_t> _nextAckId{0};
    EngineIoHandshake _handshake;
    std::array<std::shared_ptr<ISocketChannel>, kNamespaces.size()> _channels;
    // Typed handles on the channels CreateChannels made (a test may swap a slot's channel).
    std::shared_ptr<RealtimeChannel> _rt;
    std::shared_ptr<SeatChannel> _seats;
    std::shared_ptr<ArenaChannel> _arena;
    std::atomic<SocketState> _state{SocketState::Idle};
    // Counts supervisions started, so a supervision that ends late leaves a newer one's state alone.
    uint64_t _supervision = 0;
    bool _disposed = false;
};

} // namespace Casino::Net
