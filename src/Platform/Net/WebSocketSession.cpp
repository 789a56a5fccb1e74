/*
 * Runs one client WebSocket connection: the public calls check the state and return tasks, while
 * coroutines on the runtime's I/O context do the network work. Connect opens the transport,
 * upgrades it and starts the read-ahead, which parses frames into _inbox under _inboxGate. A
 * receive takes _inbox over into _received, or parks itself in _waiting for Deliver to complete.
 * Sends go straight to the socket when no other write is pending, and otherwise through a queue of
 * turns. Once _state is Closed or Aborted it stays so, and Abort cuts short whatever is still
 * under way.
 */
#include "Platform/Net/WebSocketSession.h"

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Net/WebSocketClient.h"
#include "Platform/Net/WebSocketException.h"

#include "Platform/Net/WebSocketFrameWriter.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/field.hpp>
#include <boost/beast/http/rfc7230.hpp>

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Platform::Net::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;

namespace {

// Errors come back as a value, so a cancelled timer wait resumes its coroutine normally instead of
// throwing.
constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
constexpr int kMinCloseStatus = 1000;
constexpr int kMaxCloseStatus = 4999;
// Status codes that only describe a close locally and are never sent (RFC 6455 7.4.1).
constexpr int kNoStatusReceived = 1005;
constexpr int kAbnormalClosure = 1006;
constexpr int kTlsHandshakeFailure = 1015;
// A close frame's payload is at most 125 bytes, two of them the status.
constexpr std::size_t kMaxCloseReasonBytes = 123;
constexpr unsigned char kUtf8ContinuationMask = 0xC0;
constexpr unsigned char kUtf8ContinuationBits = 0x80;
constexpr std::string_view kStoppedText = "The network service stopped";
constexpr unsigned kHttpVersion11 = 11;
constexpr unsigned kSwitchingProtocols = 101;
constexpr std::string_view kWebSocketVersion = "13";
constexpr std::uint32_t kMaxAnswerHeaderBytes = 64 * 1024;
// A declining answer's body is read and dropped; past this it is not worth reading.
constexpr std::uint64_t kMaxDeclineBodyBytes = 64 * 1024;
constexpr std::string_view kHandshakeFailed = "The WebSocket handshake failed: ";

// An already failed task, so that a refused call reports through its task just as a running
// operation does.
template <typename T> Task<T> Fault(std::string text)
{
    return Task<T>::FromException(std::make_exception_ptr(WebSocketException(std::move(text))));
}

// Cuts at a character boundary so that the reason stays valid UTF-8.
std::string TruncateReason(std::string reason)
{
    if (reason.size() <= kMaxCloseReasonBytes) return reason;
    std::size_t end = kMaxCloseReasonBytes;
    // The byte at end is the first one cut off; if it continues a character, the cut would split
    // it. With a three-byte character at 122 to 124, end steps from 123 to 122 and the whole
    // character goes.
    while (end > 0 &&
           (static_cast<unsigned char>(reason[end]) & kUtf8ContinuationMask) == kUtf8ContinuationBits)
        --end;
    reason.resize(end);
    return reason;
}

bool IsSendableCloseStatus(int status)
{
    return status >= kMinCloseStatus && status <= kMaxCloseStatus && status != kNoStatusReceived &&
           status != kAbnormalClosure && status != kTlsHandshakeFailure;
}

std::string DescribeReadError(const boost::system::error_code& error)
{
    if (error == asio::error::eof || error == asio::error::connection_reset)
        return "The connection dropped without a close handshake: " + error.message();
    return "The WebSocket receive failed: " + error.message();
}

template <typename T> Task<T> Fail(std::exception_ptr failure)
{
    return Task<T>::FromException(std::move(failure));
}

WebSocketMessage ToMessage(WebSocketSession::Chunk chunk)
{
    return WebSocketMessage{std::move(chunk.Bytes), chunk.CloseFlag};
}

} // namespace

std::optional<int> WebSocketSession::CloseStatus() const
{
    // RecordPeerClose writes from the I/O thread, hence the gate. The status is empty when the
    // peer's close carried none.
    std::lock_guard lock(_closeGate);
    return _closeStatus;
}

std::string WebSocketSession::CloseStatusDescription() const
{
    std::lock_guard lock(_closeGate);
    return _closeDescription;
}

WebSocketClient::ReadAheadCounts WebSocketSession::Counts() const
{
    // The counters are loaded one by one, so together they need not show a single instant.
    return {_reads.load(), _messages.load(), _wakes.load(), _directWrites.load()};
}

Task<> WebSocketSession::Connect(std::string_view uri, CancellationToken token)
{
    // Checked before the state changes: a connect cancelled beforehand leaves the state at None,
    // and the session can still connect later.
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    auto expected = WebSocketState::None;
    if (!_state.compare_exchange_strong(expected, WebSocketState::Connecting))
        return Fault<void>("A WebSocket connects only once");
    auto url = AbsoluteUrl::Parse(uri);
    if (!url || !url->IsWebSocket()) {
        // The attempt is used up even by a bad URL, since the state has already left None.
        Settle(WebSocketState::Closed);
        return Fault<void>("Invalid WebSocket URL: not an absolute ws or wss URL");
    }
    // Open is reached only through here, so code that has seen the state Open may use _runtime
    // without a null check.
    _runtime = NetRuntime::Acquire();
    return Launch<void>(std::move(token), DoConnect(std::move(*url)), nullptr);
}

Task<> WebSocketSession::SendText(std::string text, CancellationToken token)
{
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    if (_state.load() != WebSocketState::Open) return Fault<void>("The WebSocket is not open");
    if (_runtime->IsStopped()) return Fault<void>(std::string(kStoppedText));
    if (_sending.exchange(true)) return Fault<void>("A send is already in progress");
    const std::size_t bytes = text.size();
    // fetch_add returns the count before the addition, so adding bytes again gives the new total.
    // Past kWriteAheadBytes the task finishes only when the frame is written, and _sending stays
    // set until Run clears it, which holds the sender back.
    if (_unwrittenBytes.fetch_add(bytes) + bytes > kWriteAheadBytes)
        return Launch<void>(std::move(token), DoSend(std::move(text)), &_sending);
    std::string frame = WebSocketFrameWriter::Frame(WebSocketFrameWriter::kText, text);
    // On false, frame holds just the unsent rest and the pending write is already counted, so it
    // has to be handed to SendQueued.
    if (WriteDirect(frame)) {
        _unwrittenBytes.fetch_sub(bytes);
    } else {
        // The frames go out in the order of the sends: each one queues its write in turn.
        asio::co_spawn(_runtime->Io(), SendQueued(shared_from_this(), std::move(frame), bytes),
                       asio::detached);
    }
    _sending.store(false);
    // The task is complete although the frame may still be queued; its bytes stay in
    // _unwrittenBytes until SendQueued has tried to write them.
    return Task<>::CompletedTask();
}

Task<WebSocketSession::Chunk> WebSocketSession::Receive(std::size_t maxBytes, CancellationToken token)
{
    // With no room, TakeFront would hand back nothing and leave a non-empty message where it is.
    if (maxBytes == 0)
        return Task<Chunk>::FromException(
            std::make_exception_ptr(std::invalid_argument("The buffer is empty.")));
    return ReceiveAs<Chunk>(maxBytes, std::move(token));
}

Task<WebSocketMessage> WebSocketSession::ReceiveMessage(CancellationToken token)
{
    return ReceiveAs<WebSocketMessage>(kWholeMessage, std::move(token));
}

template <typename Result> Task<Result> WebSocketSession::Ready(Taken taken)
{
    if (taken.Failure) return Fail<Result>(std::move(taken.Failure));
    if constexpr (std::is_same_v<Result, Chunk>)
        return Task<Chunk>::FromResult(std::move(taken.Bytes));
    else
        return Task<WebSocketMessage>::FromResult(ToMessage(std::move(taken.Bytes)));
}

template <typename Result>
Task<Result> WebSocketSession::ReceiveAs(std::size_t maxBytes, CancellationToken token)
{
    // Looks in three places in order: _received, then _inbox, then a wait for Deliver. _received
    // is used without a lock here and in TakeOverInbox, so receives must come from one thread at a
    // time.
    if (token.IsCancellationRequested()) return Task<Result>::FromCanceled();
    // Abort may run on any thread: what the main thread took over is dropped here, on its own.
    if (_aborted.load()) _received.clear();
    if (!_received.empty()) return Ready<Result>(TakeFront(_received, maxBytes));

    std::unique_lock lock(_inboxGate);
    if (_waiting) return Fault<Result>("A receive is already in progress");
    // What was read ahead comes first, even after the connection ended behind it.
    if (!_inbox.empty()) {
        TakeOverInbox(lock);
        return Ready<Result>(TakeFront(_received, maxBytes));
    }
    lock.unlock();

    // Registered outside the gate: the callback may run at once, and it takes the gate.
    CancellationTokenRegistration registration = token.Register([weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->Abort();
    });
    lock.lock();
    // Looked at again because Deliver may have run while the gate was open for Register. It would
    // have found no waiting receive then, and this one would wait although its message is already
    // queued.
    if (!_inbox.empty()) {
        TakeOverInbox(lock);
        return Ready<Result>(TakeFront(_received, maxBytes));
    }
    // Checked under the gate: the read-ahead queues its last entry and settles the state there.
    const auto state = _state.load();
    const bool canceled = token.IsCancellationRequested();
    const bool open = state == WebSocketState::Open || state == WebSocketState::CloseSent;
    const bool stopped = open && _runtime->IsStopped();
    if (canceled || !open || stopped) {
        // The registration goes after the gate: its callback, running elsewhere, takes the gate.
        lock.unlock();
        registration.Dispose();
        if (canceled) return Task<Result>::FromCanceled();
        return Fault<Result>(open ? std::string(kStoppedText) : "The WebSocket is not open");
    }
    TaskCompletionSource<Result> completion;
    // The gate has been held since the queue and state were checked, so the next Deliver is sure
    // to see this receive. Released in between, the last entry could be queued unnoticed and the
    // receive would go on waiting.
    _waiting.emplace(WaitingReceive{completion, maxBytes, std::move(registration)});
    return completion.Task();
}

void WebSocketSession::Complete(WaitingReceive& waiting, Taken taken)
{
    // Callers must not hold _inboxGate here: the registration's callback runs Abort, and
    // DropReceives takes that gate.
    waiting.Registration.Dispose();
    // The variant remembers whether a chunk or a whole message was asked for, and the result is
    // converted to match.
    std::visit(
        [&taken](auto& completion) {
            if (taken.Failure) {
                completion.TrySetException(std::move(taken.Failure));
            } else if constexpr (std::is_same_v<std::decay_t<decltype(completion)>,
                                                TaskCompletionSource<Chunk>>) {
                completion.TrySetResult(std::move(taken.Bytes));
            } else {
                completion.TrySetResult(ToMessage(std::move(taken.Bytes)));
            }
        },
        waiting.Completion);
}

Task<> WebSocketSession::Close(int status, std::string reason, CancellationToken token)
{
    // A bad status is the caller's mistake and is refused before the state moves, so the session
    // stays usable.
    if (!IsSendableCloseStatus(status))
        return Task<>::FromException(
            std::make_exception_ptr(std::invalid_argument("Not a close status to send.")));
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    // Checked before the exchange below, so that a stopped service leaves the state Open instead
    // of CloseSent with no close under way.
    if (_state.load() == WebSocketState::Open && _runtime->IsStopped())
        return Fault<void>(std::string(kStoppedText));
    auto expected = WebSocketState::Open;
    // From any state but Open this succeeds at once: a second Close, or one after the connection
    // ended, is no error. It does not wait for a first Close still under way.
    if (!_state.compare_exchange_strong(expected, WebSocketState::CloseSent)) return Task<>::CompletedTask();
    return Launch<void>(std::move(token), DoClose(status, TruncateReason(std::move(reason))), nullptr);
}

void WebSocketSession::Abort()
{
    // The flag goes up before the queue is emptied. Deliver checks it under the gate, so nothing
    // is queued again once DropReceives has passed through.
    _aborted.store(true);
    Settle(WebSocketState::Aborted);
    DropReceives();
    // Sockets and timers belong to the I/O thread, so the teardown is posted there, and the
    // closure keeps the session alive until it has run. Without a runtime, Connect never started
    // an operation and there is nothing to tear down.
    if (_runtime) _runtime->Post([self = shared_from_this()] { self->CloseTransport(); });
}

void WebSocketSession::Release(std::shared_ptr<WebSocketSession> session)
{
    // Dropping the pointer is not enough: the read-ahead holds one of its own and would keep the
    // connection going.
    if (session) session->Abort();
}

void WebSocketSession::AbortForShutdown()
{
    // Already on the I/O thread, which takes no more posts once stopping.
    _aborted.store(true);
    Settle(WebSocketState::Aborted);
    DropReceives();
    CloseTransport();
}

template <typename T>
Task<T> WebSocketSession::Launch(CancellationToken token, asio::awaitable<T> operation,
                                 std::atomic<bool>* busy)
{
    TaskCompletionSource<T> completion;
    // The callback holds the session weakly, so a long-lived token does not keep it alive. Run
    // disposes the registration when the operation ends.
    auto registration = std::make_shared<CancellationTokenRegistration>(
        token.Register([completion, weak = weak_from_this()]() mutable {
            // The awaiter learns at once; the aborted operation unwinds on the I/O thread.
            completion.TrySetCanceled();
            if (const auto self = weak.lock()) self->Abort();
        }));
    // Spawned even if the callback has already run inside Register: the operation finds _aborted
    // set before it uses the connection, and Run still has to clear busy.
    asio::co_spawn(_runtime->Io(),
                   Run<T>(shared_from_this(), std::move(operation), completion, registration, busy),
                   asio::detached);
    return completion.Task();
}

template <typename T>
asio::awaitable<void> WebSocketSession::Run(std::shared_ptr<WebSocketSession> self,
                                            asio::awaitable<T> operation, TaskCompletionSource<T> completion,
                                            std::shared_ptr<CancellationTokenRegistration> registration,
                                            std::atomic<bool>* busy)
{
    // Stands in for void, which std::optional cannot hold.
    struct NoValue
    {
    };
    std::optional<std::conditional_t<std::is_void_v<T>, NoValue, T>> value;
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(operation);
            value.emplace();
        } else {
            value.emplace(co_await std::move(operation));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    registration->Dispose();
    // Cleared before the completion is set, so that an awaiter going straight on to its next send
    // is not refused as a second one.
    if (busy) busy->store(false);
    // An abort outranks the operation's own outcome: errors caused by closing the socket under it
    // are reported as a cancellation. If the token's callback completed the task first, the Try
    // calls here change nothing.
    if (self->_aborted.load()) {
        completion.TrySetCanceled();
    } else if (failure) {
        completion.TrySetException(failure);
    } else if constexpr (std::is_void_v<T>) {
        completion.TrySetResult();
    } else {
        completion.TrySetResult(std::move(*value));
    }
}

asio::awaitable<void> WebSocketSession::DoConnect(AbsoluteUrl url)
{
    _runtime->Track(weak_from_this());
    auto& io = _runtime->Io();
    // The timers exist only from here on, which is why CloseTransport tests them for null: an
    // abort may get there first.
    _readResume = std::make_unique<asio::steady_timer>(io);
    _readEnd = std::make_unique<asio::steady_timer>(io);
    std::exception_ptr failure;
    try {
        if (_aborted.load()) throw OperationCanceledException();
        _connection = std::make_unique<HttpConnection>(io, url);
        const std::string openError = co_await _connection->Open();
        // An abort may have come while the coroutine was suspended. It is checked before the error
        // text, which may be no more than a result of that abort.
        if (_aborted.load()) throw OperationCanceledException();
        if (!openError.empty()) throw WebSocketException(openError);
        co_await Upgrade(url);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Settled before the rethrow reaches Run, so whoever awaited Connect already finds the
        // session ended. If an abort settled it first, Aborted stays.
        Settle(WebSocketState::Closed);
        if (_connection) _connection->Close();
        std::rethrow_exception(failure);
    }
    {
        // The sending thread reads the handle under this gate. A value below zero keeps
        // WriteDirect off the socket, and the frames then go through WriteFrame.
        std::lock_guard lock(_writeGate);
        _directHandle = _connection->PlainHandle();
    }
    // Exchanged rather than stored: an abort that has settled the state in the meantime must not
    // be overwritten with Open.
    auto expected = WebSocketState::Connecting;
    _state.compare_exchange_strong(expected, WebSocketState::Open);
    if (_aborted.load()) throw OperationCanceledException();
    asio::co_spawn(io, ReadAhead(shared_from_this()), asio::detached);
}

asio::awaitable<void> WebSocketSession::Upgrade(const AbsoluteUrl& url)
{
    // Step 1: the upgrade request, with a fresh key.
    const std::string key = WebSocketFrameWriter::NewHandshakeKey();
    HttpRequestMessage request;
    request.method(http::verb::get);
    request.target(url.Target());
    request.version(kHttpVersion11);
    request.set(http::field::host, url.HostHeader());
    request.set(http::field::upgrade, "websocket");
    request.set(http::field::connection, "Upgrade");
    request.set(http::field::sec_websocket_key, key);
    request.set(http::field::sec_websocket_version, kWebSocketVersion);
    const auto writeError = co_await _connection->Write(request);
    if (_aborted.load()) throw OperationCanceledException();
    if (writeError) throw WebSocketException(std::string(kHandshakeFailed) + writeError.message());

    // Step 2: the final answer, interim ones passed over as the HTTP client does.
    beast::flat_buffer buffer;
    std::optional<HttpAnswerParser> parser;
    const HttpConnection::FinalAnswer final =
        co_await _connection->ReadFinalAnswer(buffer, parser, [](HttpAnswerParser& fresh) {
            fresh.header_limit(kMaxAnswerHeaderBytes);
            fresh.body_limit(kMaxDeclineBodyBytes);
        });
    if (_aborted.load()) throw OperationCanceledException();
    if (final.TooManyInterim)
        throw WebSocketException(std::string(kHandshakeFailed) +
                                 "the server sent too many interim (1xx) answers");
    // The status is judged before the read error, so a server that declines and then drops the
    // connection, or sends a body past the limit, is still reported with its status.
    const bool answered = parser->is_header_done();
    const unsigned status = answered ? parser->get().result_int() : 0;
    if (answered && status != kSwitchingProtocols)
        throw WebSocketException("The server declined the WebSocket upgrade (status " +
                                 std::to_string(status) + ")");
    if (final.Error) throw WebSocketException(std::string(kHandshakeFailed) + final.Error.message());

    // Step 3: a 101 that upgrades to WebSocket and proves it read our key (section 4.2.2).
    const auto& answer = parser->get();
    // The upgrade and connection values are compared without regard to case, the accept value
    // exactly. The request offered no extensions, so an answer naming one is refused.
    const bool upgraded = beast::iequals(answer[http::field::upgrade], "websocket") &&
                          http::token_list{answer[http::field::connection]}.exists("upgrade") &&
                          answer[http::field::sec_websocket_accept] == WebSocketFrameWriter::AcceptFor(key) &&
                          answer[http::field::sec_websocket_extensions].empty();
    if (!upgraded)
        throw WebSocketException(std::string(kHandshakeFailed) + "the 101 answer is not a WebSocket upgrade");
    // Frames the server sent right behind its answer.
    const auto early = buffer.cdata();
    // ReadFrames parses before its first read, so these frames are handled without waiting for
    // more bytes to arrive.
    _reader.Feed({static_cast<const char*>(early.data()), early.size()});
}

asio::awaitable<void> WebSocketSession::DoSend(std::string text)
{
    if (_aborted.load()) throw OperationCanceledException();
    const std::size_t bytes = text.size();
    const auto error = co_await WriteFrame(WebSocketFrameWriter::Frame(WebSocketFrameWriter::kText, text));
    // Undoes the addition made in SendText, whether the write succeeded or not.
    _unwrittenBytes.fetch_sub(bytes);
    if (_aborted.load()) throw OperationCanceledException();
    if (!error) co_return;
    // The caller still awaits this send, so the error goes to that task directly, and the session
    // ends with it.
    Settle(WebSocketState::Aborted);
    throw WebSocketException("The WebSocket send failed: " + error.message());
}

asio::awaitable<void> WebSocketSession::SendQueued(std::shared_ptr<WebSocketSession> self, std::string frame,
                                                   std::size_t bytes)
{
    // Passed as counted, since WriteDirect has already raised _ioWrites for this frame.
    const auto error = co_await self->WriteFrame(std::move(frame), true);
    self->_unwrittenBytes.fetch_sub(bytes);
    // After an abort or the end of reading the connection is going down anyway, and a failed write
    // changes nothing.
    if (!error || self->_aborted.load() || self->_readEnded) co_return;
    self->_writeFailure = "The WebSocket send failed: " + error.message();
    // The read-ahead then ends with the failure, behind what it had queued.
    self->StopDirectWrites();
    self->_connection->Close();
}

bool WebSocketSession::WriteDirect(std::string& frame)
{
    // Runs on the sender's thread and holds the gate through the whole attempt. With other writes
    // pending it must not send, or its frame would overtake theirs.
    std::lock_guard lock(_writeGate);
    if (_ioWrites == 0 && _directHandle >= 0 && !_aborted.load()) {
        std::size_t written = 0;
        while (written < frame.size()) {
            // MSG_DONTWAIT keeps the caller's thread from blocking on a full socket buffer, and
            // MSG_NOSIGNAL turns a broken pipe into an error instead of a signal that ends the
            // process.
            const ssize_t sent = ::send(_directHandle, frame.data() + written, frame.size() - written,
                                        MSG_DONTWAIT | MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            // A full buffer or an error: the I/O thread writes the rest, and reports the error
            // as it reports its own.
            if (sent <= 0) break;
            written += static_cast<std::size_t>(sent);
        }
        if (written == frame.size()) {
            _directWrites.fetch_add(1, std::memory_order_relaxed);
            return true;
        }
        // If the socket took 60 bytes of a 100-byte frame, the remaining 40 stay in frame for the
        // I/O thread.
        frame.erase(0, written);
    }
    // Raised in the same hold of the gate as the attempt, so that no later direct write gets ahead
    // of this rest. WriteFrame lowers it again.
    ++_ioWrites;
    return false;
}

void WebSocketSession::StopDirectWrites()
{
    // Taking the gate waits out a direct send under way. Once this returns, no sender uses the
    // handle, so the connection may close it without a send hitting a descriptor number that has
    // been reused.
    std::lock_guard lock(_writeGate);
    _directHandle = -1;
}

asio::awaitable<boost::system::error_code> WebSocketSession::WriteFrame(std::string frame, bool counted)
{
    if (!counted) {
        // Waits out a direct write under way, and keeps the next one off until this is written.
        std::lock_guard lock(_writeGate);
        ++_ioWrites;
    }
    // A fair queue: each write waiting its turn on its own timer, which the write before it
    // cancels when it is done (or CloseTransport cancels when the connection ends).
    if (_writing) {
        auto turn =
            std::make_shared<asio::steady_timer>(_runtime->Io(), asio::steady_timer::time_point::max());
        _writeTurns.push_back(turn);
        co_await turn->async_wait(kNoThrow);
    }
    _writing = true;
    // A write that finds the session aborted returns this error without touching the connection.
    boost::system::error_code error = asio::error::operation_aborted;
    if (!_aborted.load()) error = co_await _connection->WriteAll(asio::buffer(frame));
    // When a turn is passed on, _writing stays set: a write that arrives before the woken one
    // resumes then queues behind it instead of starting alongside it.
    if (_writeTurns.empty()) {
        _writing = false;
    } else {
        _writeTurns.front()->cancel();
        _writeTurns.pop_front();
    }
    {
        // Lowered only when the write is over; until then WriteDirect stays off the socket.
        std::lock_guard lock(_writeGate);
        --_ioWrites;
    }
    co_return error;
}

void WebSocketSession::WriteDetached(std::string frame)
{
    // Reading goes on without waiting for this write. The session and bytes are parameters, not
    // captures: parameters live in the coroutine's own frame, while captures would be gone with
    // the temporary lambda at its first suspension.
    asio::co_spawn(
        _runtime->Io(),
        [](std::shared_ptr<WebSocketSession> self, std::string bytes) -> asio::awaitable<void> {
            static_cast<void>(co_await self->WriteFrame(std::move(bytes)));
        }(shared_from_this(), std::move(frame)),
        asio::detached);
}

asio::awaitable<void> WebSocketSession::ReadAhead(std::shared_ptr<WebSocketSession> self)
{
    // The self parameter keeps the session alive for as long as the loop reads.
    co_await self->ReadFrames();
}

asio::awaitable<void> WebSocketSession::ReadFrames()
{
    // Each turn handles what is already buffered before reading more. Messages parsed ahead of a
    // close or a fault are delivered ahead of it, so the receiver sees them in the order they
    // came.
    WebSocketFrameReader::Parsed parsed;
    for (;;) {
        parsed.Messages.clear();
        parsed.Pings.clear();
        _reader.Parse(parsed);
        for (std::string& ping : parsed.Pings)
            WriteDetached(WebSocketFrameWriter::Frame(WebSocketFrameWriter::kPong, ping));
        // Data behind our own close is not wanted any more: only the peer's close is.
        if (_closeSent) parsed.Messages.clear();
        if (parsed.Close) {
            RecordPeerClose(*parsed.Close);
            // Marked as sent before the write suspends, so a DoClose that runs meanwhile does not
            // send a second close frame. If our close went out first, the peer's is its answer and
            // gets no reply.
            if (!std::exchange(_closeSent, true)) {
                // Section 5.5.1: the answer echoes the status.
                const std::string payload =
                    parsed.Close->Status ? WebSocketFrameWriter::ClosePayload(*parsed.Close->Status, {})
                                         : std::string();
                static_cast<void>(
                    co_await WriteFrame(WebSocketFrameWriter::Frame(WebSocketFrameWriter::kClose, payload)));
            }
            Deliver(parsed.Messages, Inbound{{}, 0, true, nullptr}, WebSocketState::Closed);
            EndReading(true);
            co_return;
        }
        if (parsed.Fault) {
            // The peer is told the fault's status unless a close has already been sent; the
            // receiver gets the fault as an exception behind the good messages.
            if (!std::exchange(_closeSent, true))
                static_cast<void>(co_await WriteFrame(WebSocketFrameWriter::Frame(
                    WebSocketFrameWriter::kClose,
                    WebSocketFrameWriter::ClosePayload(parsed.Fault->CloseStatus, {}))));
            Deliver(
                parsed.Messages,
                Inbound{{},
                        0,
                        false,
                        std::make_exception_ptr(WebSocketException(parsed.Fault->Text, parsed.Fault->Kind))},
                WebSocketState::Aborted);
            EndReading(false);
            co_return;
        }
        if (!parsed.Messages.empty()) Deliver(parsed.Messages);

        // Waiting comes before the read, so with a full queue the bytes stay in the socket and TCP
        // flow control slows the peer down.
        co_await WaitWhileQueueFull();
        if (_aborted.load()) {
            EndReading(false);
            co_return;
        }
        // The bytes land directly in the reader's own buffer, and Commit then tells it how many
        // arrived.
        const std::span<char> space = _reader.ReadSpace();
        const auto [error, count] = co_await _connection->ReadSome(asio::buffer(space.data(), space.size()));
        if (error) {
            // An abort closes the connection under a pending read; that error is our own doing and
            // is not reported.
            if (!_aborted.load()) {
                std::vector<std::string> none;
                Deliver(
                    none,
                    Inbound{
                        {}, 0, false, std::make_exception_ptr(WebSocketException(DescribeReadError(error)))},
                    WebSocketState::Aborted);
            }
            EndReading(false);
            co_return;
        }
        _reads.fetch_add(1, std::memory_order_relaxed);
        _reader.Commit(count);
    }
}

void WebSocketSession::EndReading(bool byClose)
{
    // DoClose waits on these two: the first ends its wait, the second tells the peer's close from
    // a fault or a dropped connection.
    _readEnded = true;
    _readEndedByClose = byClose;
    if (_readEnd) _readEnd->cancel();
    // Nothing more is read or written. Only our side's half is shut: closing outright would
    // meet the peer's last bytes (its answer to our close) with a reset, and it might never
    // read our close. The socket itself goes when the session is aborted or released.
    StopDirectWrites();
    if (_connection) _connection->ShutdownSend();
}

asio::awaitable<void> WebSocketSession::WaitWhileQueueFull()
{
    // Loops because a wake-up alone does not say why: a receive may have emptied the queue, our
    // close may be going out, or the session may have been aborted.
    for (;;) {
        {
            std::lock_guard lock(_inboxGate);
            if (!_readPaused) co_return;
        }
        // Our close is answered by a close: it must be read whatever waits in the queue.
        if (_aborted.load() || _closeSent) co_return;
        // A timer that does not expire by itself serves as a signal, and cancelling it wakes the
        // wait. The cancels run on the I/O thread as well, so none can fall between the checks
        // above and the wait.
        _readResume->expires_at(asio::steady_timer::time_point::max());
        co_await _readResume->async_wait(kNoThrow);
    }
}

void WebSocketSession::Deliver(std::vector<std::string>& messages, std::optional<Inbound> last,
                               std::optional<WebSocketState> ended)
{
    std::optional<WaitingReceive> waiting;
    Taken taken;
    {
        std::lock_guard lock(_inboxGate);
        if (_aborted.load()) return;
        for (std::string& message : messages) {
            // The fixed overhead makes a flood of tiny or empty messages count towards the limit
            // too.
            _inboxBytes += message.size() + kEntryOverheadBytes;
            _inbox.push_back(Inbound{std::move(message), 0, false, nullptr});
        }
        if (last) {
            _inboxBytes += kEntryOverheadBytes;
            _inbox.push_back(std::move(*last));
        }
        // Settled in the same hold of the gate that queues the last entry. ReceiveAs checks both
        // under it and so cannot see the state ended while that entry is still missing.
        if (ended) Settle(*ended);
        if (_waiting && !_inbox.empty()) {
            waiting = std::move(_waiting);
            // Moving out of an optional leaves it engaged, and without the reset the next receive
            // would be refused as a second one.
            _waiting.reset();
            taken = TakeFront(_inbox, waiting->MaxBytes);
            _inboxBytes -= taken.FreedBytes;
        }
        // Measured after the waiting receive took its share, so a message handed straight on does
        // not pause the reading.
        if (_inboxBytes >= kReadAheadBytes) _readPaused = true;
    }
    _messages.fetch_add(messages.size(), std::memory_order_relaxed);
    if (!waiting) return;
    _wakes.fetch_add(1, std::memory_order_relaxed);
    Complete(*waiting, std::move(taken));
}

void WebSocketSession::TakeOverInbox(std::unique_lock<std::mutex>& lock)
{
    // The caller holds the lock and has found _received empty, so the swap leaves _inbox empty.
    // The whole queue moves at once, and the receives that follow need no lock until it is used
    // up.
    _received.swap(_inbox);
    // Entries taken over no longer count, so the read-ahead may fill the queue again while they
    // are being consumed.
    _inboxBytes = 0;
    const bool resume = std::exchange(_readPaused, false);
    lock.unlock();
    // Posted just when the read-ahead was paused, because the timer belongs to the I/O thread. The
    // lock is already released and stays so for the caller.
    if (resume && _runtime) _runtime->Post([self = shared_from_this()] { self->_readResume->cancel(); });
}

WebSocketSession::Taken WebSocketSession::TakeFront(std::deque<Inbound>& queue, std::size_t maxBytes)
{
    // The queue must not be empty.
    Inbound& front = queue.front();
    Taken taken;
    // A failure or a close is taken whole, whatever the buffer size, and counts as the overhead
    // alone, just as Deliver added it.
    if (front.Failure || front.CloseFlag) {
        taken.Failure = std::move(front.Failure);
        taken.Bytes = Chunk{{}, front.CloseFlag, true};
        taken.FreedBytes = kEntryOverheadBytes;
        queue.pop_front();
        return taken;
    }
    // A 10-byte message read with a maxBytes of 4 comes out as 4, 4 and 2 bytes, with EndOfMessage
    // set on the last.
    const std::size_t left = front.Bytes.size() - front.Consumed;
    const std::size_t count = std::min(left, maxBytes);
    // An untouched message that fits is moved out, not copied.
    if (front.Consumed == 0 && count == left)
        taken.Bytes.Bytes = std::move(front.Bytes);
    else
        taken.Bytes.Bytes = front.Bytes.substr(front.Consumed, count);
    front.Consumed += count;
    taken.Bytes.EndOfMessage = count == left;
    taken.FreedBytes = count;
    // An empty message has nothing left at once, so it gives one empty result that ends it. Over a
    // message's pieces the freed bytes add up to its size plus the overhead, which is what Deliver
    // added; Deliver subtracts them, while takes from _received ignore them.
    if (taken.Bytes.EndOfMessage) {
        taken.FreedBytes += kEntryOverheadBytes;
        queue.pop_front();
    }
    return taken;
}

void WebSocketSession::DropReceives()
{
    std::optional<WaitingReceive> waiting;
    // Declared outside the locked block, so that the queued strings are freed after the gate is
    // released.
    std::deque<Inbound> dropped;
    {
        std::lock_guard lock(_inboxGate);
        waiting = std::move(_waiting);
        _waiting.reset();
        dropped.swap(_inbox);
        _inboxBytes = 0;
        _readPaused = false;
    }
    // Completed outside the gate, so that code resumed by the cancellation can take it.
    if (waiting) std::visit([](auto& completion) { completion.TrySetCanceled(); }, waiting->Completion);
}

asio::awaitable<void> WebSocketSession::DoClose(int status, std::string reason)
{
    if (_aborted.load()) throw OperationCanceledException();
    // The peer's close came first and was answered: the handshake is done.
    if (_readEnded && _readEndedByClose) co_return;
    // If the read-ahead is already answering the peer's close or a fault, no second frame goes
    // out, and what remains is to wait for reading to end.
    if (!std::exchange(_closeSent, true)) {
        // A read-ahead paused by a full queue reads on, for the peer's answer.
        _readResume->cancel();
        const auto error = co_await WriteFrame(WebSocketFrameWriter::Frame(
            WebSocketFrameWriter::kClose, WebSocketFrameWriter::ClosePayload(status, reason)));
        if (_aborted.load()) throw OperationCanceledException();
        if (error) {
            Settle(WebSocketState::Aborted);
            throw WebSocketException("The WebSocket close failed: " + error.message());
        }
    }
    // There is no time limit here: the peer's close, a lost connection, the caller's token or an
    // abort ends the wait.
    while (!_readEnded && !_aborted.load()) {
        _readEnd->expires_at(asio::steady_timer::time_point::max());
        co_await _readEnd->async_wait(kNoThrow);
    }
    if (_aborted.load()) throw OperationCanceledException();
    // Reading ended by a fault or a dropped connection, so the close handshake was not completed
    // and the task fails.
    if (!_readEndedByClose) {
        Settle(WebSocketState::Aborted);
        throw WebSocketException("The WebSocket close failed: the connection ended before the peer's close");
    }
    Settle(WebSocketState::Closed);
}

void WebSocketSession::CloseTransport()
{
    // Must run on the I/O thread with _aborted already set. The cancels wake the read-ahead,
    // DoClose and the queued writes, which then see the flag and finish; without it the first two
    // would wait again and the writes would all start at once.
    if (_readResume) _readResume->cancel();
    if (_readEnd) _readEnd->cancel();
    for (const auto& turn : _writeTurns)
        turn->cancel();
    StopDirectWrites();
    if (_connection) _connection->Close();
}

void WebSocketSession::Settle(WebSocketState ended)
{
    // The first ending wins: an Abort after Closed leaves Closed in place. A failed exchange
    // reloads current, so the loop stops as soon as another thread has ended the session.
    auto current = _state.load();
    while (current != WebSocketState::Closed && current != WebSocketState::Aborted &&
           !_state.compare_exchange_weak(current, ended)) {
    }
}

void WebSocketSession::RecordPeerClose(const WebSocketFrameReader::PeerClose& close)
{
    // Status and reason change together in one hold of the gate.
    std::lock_guard lock(_closeGate);
    _closeStatus = close.Status;
    _closeDescription = close.Reason;
}

} // namespace Platform::Net::detail
