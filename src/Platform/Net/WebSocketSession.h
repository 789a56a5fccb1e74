#pragma once

// Internal to Platform/Net: included by this module's .cpp files only (it pulls in Beast).

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenRegistration.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Net/AbsoluteUrl.h"
#include "Platform/Net/HttpConnection.h"
#include "Platform/Net/NetRuntime.h"
#include "Platform/Net/WebSocketClient.h"
#include "Platform/Net/WebSocketFrameReader.h"
#include "Platform/Net/WebSocketState.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <cstdint>
#include <deque>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Platform::Net::detail {

// The state behind one WebSocketClient. The public operations are called on the main thread
// and check the socket's state there; the work runs as coroutines on the I/O thread. The
// connection is touched on the I/O thread only, and the session is released there.
//
// The opening handshake is an HTTP exchange on an HttpConnection (interim 1xx answers passed
// over as the HTTP client does); from then on the session speaks frames itself. Once open, a
// read-ahead loop on the I/O thread reads the socket into one reused buffer, takes every whole
// message out of each read and queues the lot at once: a receive with a message waiting
// completes at once, without a round trip through the I/O thread, and a receive that waited
// is woken once per read, however many messages that read brought.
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
    // Everything a receive may take in one go: a whole message.
    static constexpr std::size_t kWholeMessage = std::numeric_limits<std::size_t>::max();

    [[nodiscard]] WebSocketState State() const { return _state.load(); }
    [[nodiscard]] std::optional<int> CloseStatus() const;
    [[nodiscard]] std::string CloseStatusDescription() const;
    [[nodiscard]] WebSocketClient::ReadAheadCounts Counts() const;

    [[nodiscard]] Task<> Connect(std::string_view uri, CancellationToken token);
    [[nodiscard]] Task<> SendText(std::string text, CancellationToken token);
    // The next bytes of the current message, at most maxBytes: at once when a message is queued.
    [[nodiscard]] Task<Chunk> Receive(std::size_t maxBytes, CancellationToken token);
    // The rest of the current message, whole, without a copy.
    [[nodiscard]] Task<WebSocketMessage> ReceiveMessage(CancellationToken token);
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
    // A send completes as soon as its frame is written or handed to the I/O thread while less
    // than this waits to be written (an emit then costs the main thread no wake of its own);
    // past it, a send completes when written, so a sender outpacing the socket is held back.
    static constexpr std::size_t kWriteAheadBytes = std::size_t{1} << 20;

private:
    // One entry of the read-ahead queue: a whole message, the peer's close, or the failure that
    // ended the reading.
    struct Inbound
    {
        std::string Bytes;
        std::size_t Consumed = 0;
        bool CloseFlag = false;
        std::exception_ptr Failure;
    };
    // A receive that found the queue empty, chunk by chunk or a whole message.
    struct WaitingReceive
    {
        std::variant<TaskCompletionSource<Chunk>, TaskCompletionSource<WebSocketMessage>> Completion;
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

    // A receive of either kind: Result is Chunk or WebSocketMessage.
    template <typename Result> Task<Result> ReceiveAs(std::size_t maxBytes, CancellationToken token);
    template <typename Result> static Task<Result> Ready(Taken taken);
    static void Complete(WaitingReceive& waiting, Taken taken);

    boost::asio::awaitable<void> DoConnect(AbsoluteUrl url);
    // The opening handshake (RFC 6455 section 4.1) over the open connection.
    boost::asio::awaitable<void> Upgrade(const AbsoluteUrl& url);
    boost::asio::awaitable<void> DoSend(std::string text);
    // A send that completed when queued: a failure to write it ends the connection, and the
    // receive that follows reports it.
    // frame is what is left of a framed text of bytes bytes, its write already counted in
    // _ioWrites.
    static boost::asio::awaitable<void> SendQueued(std::shared_ptr<WebSocketSession> self, std::string frame,
                                                   std::size_t bytes);
    // Main thread: writes the frame at once from here when the I/O thread has no write under
    // way or handed to it and the socket takes it whole, which spares the I/O thread a wake.
    // Otherwise (a TLS connection, a full socket buffer, an error) leaves in frame what is
    // still to write, counted in _ioWrites under the gate, so that no write of the I/O thread
    // lands inside it, and returns false.
    bool WriteDirect(std::string& frame);
    // I/O thread, before the connection's socket is shut or closed: no direct write after it.
    void StopDirectWrites();
    boost::asio::awaitable<void> DoClose(int status, std::string reason);
    // I/O thread: writes one frame after the frames queued before it; one write at a time.
    // counted: a send handed over by the main thread, already counted in _ioWrites.
    boost::asio::awaitable<boost::system::error_code> WriteFrame(std::string frame, bool counted = false);
    // A pong or a close that nobody awaits.
    void WriteDetached(std::string frame);

    // I/O thread: reads frames into the queue until the connection ends.
    static boost::asio::awaitable<void> ReadAhead(std::shared_ptr<WebSocketSession> self);
    boost::asio::awaitable<void> ReadFrames();
    void EndReading(bool byClose);
    boost::asio::awaitable<void> WaitWhileQueueFull();
    // Queues the messages of one read, or hands the first to the waiting receive: one wake for
    // them all. A last entry (close or failure) also settles the state.
    void Deliver(std::vector<std::string>& messages, std::optional<Inbound> last = std::nullopt,
                 std::optional<WebSocketState> ended = std::nullopt);
    // Main thread, under _inboxGate (released on return): moves the whole queue to
    // _received, so the receives that follow take no lock, and lets a paused read-ahead go on.
    void TakeOverInbox(std::unique_lock<std::mutex>& lock);
    // The next chunk off the front of a queue (not empty), at most maxBytes.
    static Taken TakeFront(std::deque<Inbound>& queue, std::size_t maxBytes);
    // Cancels the waiting receive and drops what was queued.
    void DropReceives();

    // I/O thread.
    void CloseTransport();
    // The socket ends in this state unless it has already ended.
    void Settle(WebSocketState ended);
    void RecordPeerClose(const WebSocketFrameReader::PeerClose& close);

    std::shared_ptr<NetRuntime> _runtime;
    std::atomic<WebSocketState> _state{WebSocketState::None};
    std::atomic<bool> _aborted{false};
    std::atomic<bool> _sending{false};
    // Bytes of sends handed to the I/O thread and not yet written.
    std::atomic<std::size_t> _unwrittenBytes{0};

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
    // For tests and benchmarks: reads of the socket, messages queued, receives woken.
    std::atomic<uint64_t> _reads{0};
    std::atomic<uint64_t> _messages{0};
    std::atomic<uint64_t> _wakes{0};
    std::atomic<uint64_t> _directWrites{0};

    // Between the main thread's direct writes and the I/O thread's own: the writes the I/O
    // thread has under way or handed to it, and the plain socket's descriptor while direct
    // writes may use it (-1 otherwise).
    std::mutex _writeGate;
    int _ioWrites = 0;
    int _directHandle = -1;

    // I/O thread only.
    std::unique_ptr<HttpConnection> _connection;
    WebSocketFrameReader _reader{WebSocketClient::kMaxMessageBytes};
    // A write in progress, and the writes waiting their turn, each on its own timer.
    bool _writing = false;
    std::deque<std::shared_ptr<boost::asio::steady_timer>> _writeTurns;
    // Our close frame went out (or is going): data that follows is not queued any more.
    bool _closeSent = false;
    bool _readEnded = false;
    bool _readEndedByClose = false;
    // Why a send that completed when queued could not be written.
    std::string _writeFailure;
    std::unique_ptr<boost::asio::steady_timer> _readResume;
    std::unique_ptr<boost::asio::steady_timer> _readEnd;
};

} // namespace Platform::Net::detail
