#pragma once

// Internal to Platform/Net: included by this module's .cpp files only (it pulls in Beast).

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenRegistration.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Net/AbsoluteUrl.h"
#include "Platform/Net/NetRuntime.h"
#include "Platform/Net/TlsClientSetup.h"
#include "Platform/Net/WebSocketState.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <atomic>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Platform::Net::detail {

// The state behind one WebSocketClient. The public operations are called on the main thread
// and check the socket's state there; the work runs as coroutines on the I/O thread. The
// streams are touched on the I/O thread only, and the session is released there. Once open, a
// read-ahead loop on the I/O thread queues whole messages, so a receive with a message waiting
// completes at once, without a round trip through the I/O thread.
class WebSocketSession final : public NetRuntime::Abortable,
                               public std::enable_shared_from_this<WebSocketSession>
{
public:
    struct Chunk
    {
        std::string Bytes;
        bool CloseFlag = false;
        bool EndOfMessage = true;
    };

    [[nodiscard]] WebSocketState State() const { return _state.load(); }
    [[nodiscard]] std::optional<int> CloseStatus() const;
    [[nodiscard]] std::string CloseStatusDescription() const;

    [[nodiscard]] Task<> Connect(std::string_view uri, CancellationToken token);
    [[nodiscard]] Task<> SendText(std::string text, CancellationToken token);
    // The next bytes of the current message, at most maxBytes: at once when a message is queued.
    [[nodiscard]] Task<Chunk> Receive(std::size_t maxBytes, CancellationToken token);
    [[nodiscard]] Task<> Close(int status, std::string reason, CancellationToken token);
    // Any thread. Ends the connection at once; operations in flight are canceled.
    void Abort();
    // Aborts and lets the last reference go on the I/O thread, where the streams live.
    static void Release(std::shared_ptr<WebSocketSession> session);

    void AbortForShutdown() override;

    // The read-ahead stops reading while this many bytes wait for the main thread to take them
    // over (so a slow main thread leaves the rest in the kernel, where TCP holds the peer back),
    // and reads on once it has. Each message counts kEntryOverheadBytes beyond its bytes, so a
    // flood of empty ones is bounded too. At most twice this is held: what the main thread took
    // over and is still receiving, and a new queue up to the limit.
    static constexpr std::size_t kReadAheadBytes = std::size_t{1} << 20;
    static constexpr std::size_t kEntryOverheadBytes = 64;
    static constexpr std::size_t kKeepReadBufferBytes = std::size_t{512} * 1024;

private:
    using PlainSocket = boost::beast::websocket::stream<boost::beast::tcp_stream>;
    using TlsSocket = boost::beast::websocket::stream<TlsStream>;

    // One entry of the read-ahead queue: a whole message, the peer's close, or the failure that
    // ended the reading.
    struct Inbound
    {
        std::string Bytes;
        std::size_t Consumed = 0;
        bool CloseFlag = false;
        std::exception_ptr Failure;
    };
    // A receive that found the queue empty.
    struct WaitingReceive
    {
        TaskCompletionSource<Chunk> Completion;
        std::size_t MaxBytes = 0;
        CancellationTokenRegistration Registration;
    };
    // What one receive takes off the queue.
    struct Taken
    {
        Chunk Bytes;
        std::exception_ptr Failure;
        // What it frees of the read-ahead's count.
        std::size_t FreedBytes = 0;
    };

    template <typename T>
    Task<T> Launch(CancellationToken token, boost::asio::awaitable<T> operation, std::atomic<bool>* busy);
    template <typename T>
    static boost::asio::awaitable<void>
    Run(std::shared_ptr<WebSocketSession> self, boost::asio::awaitable<T> operation,
        TaskCompletionSource<T> completion, std::shared_ptr<CancellationTokenRegistration> registration,
        std::atomic<bool>* busy);

    boost::asio::awaitable<void> DoConnect(AbsoluteUrl url);
    template <typename Socket>
    boost::asio::awaitable<void> Handshake(Socket& socket, AbsoluteUrl url,
                                           boost::asio::ip::tcp::resolver::results_type endpoints);
    boost::asio::awaitable<void> DoSend(std::string text);
    template <typename Socket> boost::asio::awaitable<void> Write(Socket& socket, std::string text);
    boost::asio::awaitable<void> DoClose(int status, std::string reason);
    template <typename Socket>
    boost::asio::awaitable<void> CloseHandshake(Socket& socket, int status, std::string reason);

    // I/O thread: reads whole messages into the queue until the connection ends.
    static boost::asio::awaitable<void> ReadAhead(std::shared_ptr<WebSocketSession> self);
    template <typename Socket> boost::asio::awaitable<void> ReadMessages(Socket& socket);
    boost::asio::awaitable<void> WaitWhileQueueFull();
    // Queues an entry, or hands it to the waiting receive; a last entry also settles the state.
    void Deliver(Inbound entry, std::optional<WebSocketState> ended = std::nullopt);
    // Main thread, under _inboxGate (released on return): moves the whole queue to
    // _received, so the receives that follow take no lock, and lets a paused read-ahead go on.
    void TakeOverInbox(std::unique_lock<std::mutex>& lock);
    // Main thread: the next receive out of _received (not empty).
    Task<Chunk> Serve(std::size_t maxBytes);
    // The next chunk off the front of a queue (not empty), at most maxBytes.
    static Taken TakeFront(std::deque<Inbound>& queue, std::size_t maxBytes);
    // Cancels the waiting receive and drops what was queued.
    void DropReceives();

    // I/O thread.
    void CloseTransport();
    // The socket ends in this state unless it has already ended.
    void Settle(WebSocketState ended);
    template <typename Socket> void RecordPeerClose(Socket& socket);

    std::shared_ptr<NetRuntime> _runtime;
    std::atomic<WebSocketState> _state{WebSocketState::None};
    std::atomic<bool> _aborted{false};
    std::atomic<bool> _sending{false};

    mutable std::mutex _closeGate;
    std::optional<int> _closeStatus;
    std::string _closeDescription;

    // The read-ahead queue, shared by the I/O thread and the receiving main thread.
    std::mutex _inboxGate;
    std::deque<Inbound> _inbox;
    std::size_t _inboxBytes = 0;
    std::optional<WaitingReceive> _waiting;
    bool _readPaused = false;
    // Main thread only: entries taken over from _inbox in one go, served from here first.
    std::deque<Inbound> _received;

    // I/O thread only.
    std::shared_ptr<boost::asio::ssl::context> _tlsContext;
    std::unique_ptr<boost::asio::ip::tcp::resolver> _resolver;
    std::unique_ptr<PlainSocket> _plain;
    std::unique_ptr<TlsSocket> _tls;
    bool _writing = false;
    bool _closing = false;
    std::unique_ptr<boost::asio::steady_timer> _writeIdle;
    std::unique_ptr<boost::asio::steady_timer> _readResume;
};

} // namespace Platform::Net::detail
