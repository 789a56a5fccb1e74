#pragma once

// A scripted peer behind IClientWebSocket for the realtime client's unit tests. The test
// queues what the peer sends (whole messages, messages in pieces, a close, a dropped
// connection); a read takes the next whole message, as the platform socket hands them over, or
// waits while none is complete (the peer is silent) until more is queued or its token is
// cancelled. Every send, close and connect is
// recorded. Single-threaded: use it on the test's main thread (a TestLoop).
//
//   auto socket = std::make_shared<ScriptedWebSocket>();
//   socket->QueueText(R"(0{"sid":"s","pingInterval":25000,"pingTimeout":20000})");
//   socket->OnSent([&](const std::string& frame) { if (frame.starts_with("40/rt,"))
//   socket->QueueText("40/rt,{}"); }); CasinoWebSocket ws(socket);   // or ScriptedWebSocketFactory for a
//   client that makes its own

#include "Net/Realtime/IClientWebSocket.h"
#include "Platform/Async/CancellationTokenRegistration.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Net/WebSocketState.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Net::Testing {

class ScriptedWebSocket final : public IClientWebSocket
{
public:
    struct CloseCall
    {
        int Status = 0;
        std::string Reason;
    };

    // --- what the peer does, in order (may be called while a read waits)
    // One message, its bytes as given (not checked as UTF-8, as the platform's are not).
    void QueueText(std::string text);
    // One message sent in pieces (frames); a read gives it whole once its last piece is queued.
    void QueueFragments(std::vector<std::string> pieces);
    // The start of a message that the next queued piece continues (a close or a drop next
    // leaves it unfinished).
    void QueueUnfinished(std::string piece);
    // The peer's close message: the read reports the close flag and the socket is closed.
    void QueueClose();
    // The connection drops: the read fails with Platform::Net::WebSocketException.
    void QueueDrop(std::string reason = "connection reset by peer");
    // A message over the platform's cap: the read fails as the platform's does
    // (WebSocketError::MessageTooLarge) and the connection is dropped.
    void QueueTooLarge();
    // A text message that is not UTF-8: the read fails as the platform's does
    // (WebSocketError::InvalidPayload, after its close 1007) and the connection is dropped.
    void QueueNotUtf8();

    // The connect fails with WebSocketException (refused, bad handshake...).
    void RefuseConnect(std::string reason = "connection refused");
    // The connect waits until ReleaseConnect or its token is cancelled.
    void HoldConnect();
    void ReleaseConnect();
    // Every later send fails with WebSocketException and drops the connection.
    void FailSends(std::string reason = "broken pipe");
    // A close waits for a peer answer that never comes, until its token is cancelled.
    void HoldClose();
    // Called with every frame after it was recorded (a peer that answers what it is sent).
    void OnSent(std::function<void(const std::string&)> handler);

    // --- what the client did
    [[nodiscard]] const std::vector<std::string>& Sent() const { return _sent; }
    [[nodiscard]] const std::vector<CloseCall>& Closes() const { return _closes; }
    [[nodiscard]] const std::optional<std::string>& ConnectedUri() const { return _uri; }
    [[nodiscard]] bool KeepAliveDisabled() const { return _keepAliveDisabled; }
    // Keep-alive had been switched off when the connect began.
    [[nodiscard]] bool KeepAliveOffAtConnect() const { return _keepAliveOffAtConnect; }
    [[nodiscard]] int DisposeCount() const { return _disposeCount; }
    // Reads asked of the socket so far (each one whole message).
    [[nodiscard]] int ReceiveCalls() const { return _receiveCalls; }
    // A read is waiting for the peer.
    [[nodiscard]] bool IsReading() const;
    [[nodiscard]] Platform::Net::WebSocketState State() const { return _state; }

    // --- IClientWebSocket
    [[nodiscard]] bool IsOpen() const override { return _state == Platform::Net::WebSocketState::Open; }
    void DisableKeepAlive() override { _keepAliveDisabled = true; }
    [[nodiscard]] Platform::Task<> ConnectAsync(std::string uri, Platform::CancellationToken token) override;
    [[nodiscard]] Platform::Task<> SendTextAsync(std::string text,
                                                 Platform::CancellationToken token) override;
    [[nodiscard]] Platform::Task<Platform::Net::WebSocketMessage>
    ReceiveMessageAsync(Platform::CancellationToken token) override;
    [[nodiscard]] Platform::Task<> CloseAsync(int status, std::string reason,
                                              Platform::CancellationToken token) override;
    // Aborts: operations in flight are cancelled, as the platform's Abort does.
    void Dispose() override;

private:
    enum class StepKind
    {
        Piece,
        Close,
        Drop,
        TooLarge,
        NotUtf8,
    };
    struct Step
    {
        StepKind Kind = StepKind::Piece;
        std::string Bytes;
        bool LastPiece = true;
    };
    // One operation waiting on the peer, cancelled by its token or by Dispose.
    template <typename T> struct Waiting
    {
        Platform::TaskCompletionSource<T> Completion;
        Platform::CancellationTokenRegistration Registration;
        [[nodiscard]] bool Active() const { return !Completion.Task().IsCompleted(); }
    };

    void Pump();
    void Abort();
    template <typename T>
    Platform::Task<T> Wait(std::optional<Waiting<T>>& slot, const Platform::CancellationToken& token);

    Platform::Net::WebSocketState _state = Platform::Net::WebSocketState::None;
    std::deque<Step> _script;
    std::optional<Waiting<Platform::Net::WebSocketMessage>> _read;
    std::optional<Waiting<void>> _connect;
    std::optional<Waiting<void>> _close;
    std::optional<std::string> _refuseConnect;
    bool _holdConnect = false;
    std::optional<std::string> _failSends;
    bool _holdClose = false;
    std::function<void(const std::string&)> _onSent;

    std::vector<std::string> _sent;
    std::vector<CloseCall> _closes;
    std::optional<std::string> _uri;
    bool _keepAliveDisabled = false;
    bool _keepAliveOffAtConnect = false;
    int _disposeCount = 0;
    int _receiveCalls = 0;
};

// Hands a client one ScriptedWebSocket per connection attempt. Sockets can be scripted before
// the attempt that takes them (Upcoming), and every socket handed out stays inspectable.
class ScriptedWebSocketFactory
{
public:
    ScriptedWebSocketFactory();

    // The socket that the index-th attempt from now will get (made on demand).
    [[nodiscard]] ScriptedWebSocket& Upcoming(std::size_t index = 0);
    // For the client under test; it keeps the factory's state alive by itself.
    [[nodiscard]] ClientWebSocketFactory Factory() const;
    [[nodiscard]] const std::vector<std::shared_ptr<ScriptedWebSocket>>& HandedOut() const;
    // The most recently handed-out socket (throws when none was).
    [[nodiscard]] ScriptedWebSocket& Last() const;

private:
    struct State
    {
        std::deque<std::shared_ptr<ScriptedWebSocket>> Upcoming;
        std::vector<std::shared_ptr<ScriptedWebSocket>> HandedOut;
    };
    std::shared_ptr<State> _state;
};

} // namespace Casino::Net::Testing
