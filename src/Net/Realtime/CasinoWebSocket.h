#pragma once

#include "Net/ApiException.h"
#include "Net/Realtime/IClientWebSocket.h"
#include "Net/Realtime/SocketFrame.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Casino::Net {

// The realtime client's WebSocket for one connection attempt: sends UTF-8 text messages, reads
// whole messages back as text (or a close marker), closes politely and turns socket failures
// into ApiException. It knows nothing of the packets it carries. Its operations hold the
// socket themselves, so one in flight may safely outlive this object.
class CasinoWebSocket final
{
public:
    // A message longer than this fails its receive with MalformedResponse "frame_too_large",
    // also when the platform socket's own cap (the same size) was what stopped it.
    static constexpr std::size_t kMaxMessageBytes = std::size_t{16} * 1024 * 1024;
    static constexpr int kNormalClosure = 1000;
    // A text message that is not UTF-8 (RFC 6455 section 7.4.1).
    static constexpr int kInvalidPayload = 1007;
    static constexpr std::string_view kNotOpenMessage = "The realtime connection is not open.";
    static constexpr std::string_view kDroppedMessage = "The realtime connection dropped.";
    static constexpr std::string_view kTooLargeMessage =
        "The realtime server sent a message that is too large.";
    static constexpr std::string_view kNotUtf8Message = "The realtime server sent text that is not UTF-8.";

    // Over a new platform client WebSocket, not yet connected.
    CasinoWebSocket();
    // Over the given socket (a scripted one in tests); throws std::invalid_argument for none.
    explicit CasinoWebSocket(std::shared_ptr<IClientWebSocket> socket);
    CasinoWebSocket(const CasinoWebSocket&) = delete;
    CasinoWebSocket& operator=(const CasinoWebSocket&) = delete;
    ~CasinoWebSocket();

    [[nodiscard]] bool IsOpen() const;
    // Switches the socket's own pings off (liveness comes from the Engine.IO heartbeat), then
    // opens the connection. Only the token bounds it; failures pass through unchanged.
    [[nodiscard]] Platform::Task<> ConnectAsync(std::string uri, Platform::CancellationToken token = {});
    // One text message. Fails with Unreachable(kNotOpenMessage) when the socket is not open.
    [[nodiscard]] Platform::Task<> SendAsync(std::string text, Platform::CancellationToken token = {});
    // The next whole message, or Closed when the peer closed (an unfinished message is dropped).
    // A message that is not UTF-8 fails the connection: MalformedResponse "invalid_utf8", after
    // a close 1007 when the socket itself let the bytes through.
    // A socket failure becomes NetworkUnreachable "socket_error" with the failure inside;
    // cancellation passes through.
    [[nodiscard]] Platform::Task<SocketFrame> ReceiveAsync(Platform::CancellationToken token = {});
    // Close 1000 with the reason when open; nothing when not. Failures pass through.
    [[nodiscard]] Platform::Task<> CloseAsync(std::string reason, Platform::CancellationToken token = {});
    // NetworkUnreachable, "socket_closed", the message, status 0, no path.
    [[nodiscard]] static ApiException Unreachable(std::string_view message);
    // The first call disposes the socket; later calls do nothing.
    void Dispose();

private:
    std::shared_ptr<IClientWebSocket> _socket;
    bool _disposed = false;
};

} // namespace Casino::Net
