#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Net/WebSocketMessage.h"
#include "Platform/Net/WebSocketReceiveResult.h"
#include "Platform/Net/WebSocketState.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Platform::Net {

namespace detail {
class WebSocketSession;
}

// A client WebSocket (RFC 6455) over the network service's I/O thread, for one connection.
// Every task resumes its awaiters on the main thread; call the members from the main thread.
// The client never sends pings of its own (there is no keep-alive to switch off); it answers
// the server's pings. At most one send and one receive may be in flight at a time. Failures
// are WebSocketException; cancelling an operation's token aborts the socket and cancels the
// task with OperationCanceledException, as does Abort for the operations in flight.
class WebSocketClient
{
public:
    static constexpr std::size_t kReceiveBufferBytes = 8192;
    // A message longer than this fails the receive and drops the connection.
    static constexpr std::size_t kMaxMessageBytes = std::size_t{16} * 1024 * 1024;
    static constexpr int kNormalClosure = 1000;

    // What the read-ahead did so far, for tests and benchmarks: reads of the socket, messages
    // queued, and receives it woke (each wake is one post to the main thread); and sends
    // written straight from the calling thread (each spares the I/O thread a wake).
    struct ReadAheadCounts
    {
        uint64_t Reads = 0;
        uint64_t Messages = 0;
        uint64_t Wakes = 0;
        uint64_t DirectWrites = 0;
    };

    WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;
    // Aborts the connection if it is still up.
    ~WebSocketClient();

    [[nodiscard]] WebSocketState State() const;
    // The status and reason of the peer's close message, once one arrived.
    [[nodiscard]] std::optional<int> CloseStatus() const;
    [[nodiscard]] std::string CloseStatusDescription() const;
    [[nodiscard]] ReadAheadCounts Counts() const;

    // Opens a ws or wss URI and completes when the WebSocket handshake is done. Only the
    // token bounds it. Once per client.
    [[nodiscard]] Task<> ConnectAsync(std::string_view uri, CancellationToken token = {});
    // One text message with the end-of-message flag; completes when it has been written.
    [[nodiscard]] Task<> SendTextAsync(std::string text, CancellationToken token = {});
    // Receives into the buffer: fills it until it is full or the message ends, whichever
    // comes first. The buffer must stay alive until the task completes; it is written on
    // the main thread just before the task completes.
    [[nodiscard]] Task<WebSocketReceiveResult> ReceiveAsync(std::span<char> buffer,
                                                            CancellationToken token = {});
    // The rest of the current message, whole (a message queued whole is moved out, not copied),
    // or the close flag. At once when a message is queued.
    [[nodiscard]] Task<WebSocketMessage> ReceiveMessageAsync(CancellationToken token = {});
    // Sends a close message with the status (1000 to 4999) and the reason (cut to 123 bytes
    // on a character boundary) and waits for the peer's close. Does nothing unless Open.
    [[nodiscard]] Task<> CloseAsync(int status, std::string reason, CancellationToken token = {});
    // Drops the connection at once, without a close handshake.
    void Abort();

private:
    std::shared_ptr<detail::WebSocketSession> _session;
};

} // namespace Platform::Net
