#include "Platform/Net/WebSocketSession.h"

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Net/WebSocketClient.h"
#include "Platform/Net/WebSocketException.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Platform::Net::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;

namespace {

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

template <typename T> Task<T> Fault(std::string text)
{
    return Task<T>::FromException(std::make_exception_ptr(WebSocketException(std::move(text))));
}

// Cuts at a character boundary so that the reason stays valid UTF-8.
std::string TruncateReason(std::string reason)
{
    if (reason.size() <= kMaxCloseReasonBytes) return reason;
    std::size_t end = kMaxCloseReasonBytes;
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

std::string DescribeReceiveError(const boost::system::error_code& error)
{
    if (error == websocket::error::message_too_big)
        return "The message is larger than " + std::to_string(WebSocketClient::kMaxMessageBytes) + " bytes";
    if (error == asio::error::eof || error == asio::error::connection_reset)
        return "The connection dropped without a close handshake: " + error.message();
    return "The WebSocket receive failed: " + error.message();
}

websocket::stream_base::timeout ClientTimeouts()
{
    // No pings of our own and no idle limit: liveness is the application's heartbeat, and
    // the caller's token bounds the handshakes.
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = websocket::stream_base::none();
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    return timeouts;
}

} // namespace

std::optional<int> WebSocketSession::CloseStatus() const
{
    std::lock_guard lock(_closeGate);
    return _closeStatus;
}

std::string WebSocketSession::CloseStatusDescription() const
{
    std::lock_guard lock(_closeGate);
    return _closeDescription;
}

Task<> WebSocketSession::Connect(std::string_view uri, CancellationToken token)
{
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    auto expected = WebSocketState::None;
    if (!_state.compare_exchange_strong(expected, WebSocketState::Connecting))
        return Fault<void>("A WebSocket connects only once");
    auto url = AbsoluteUrl::Parse(uri);
    if (!url || !url->IsWebSocket()) {
        Settle(WebSocketState::Closed);
        return Fault<void>("Invalid WebSocket URL: not an absolute ws or wss URL");
    }
    _runtime = NetRuntime::Acquire();
    return Launch<void>(std::move(token), DoConnect(std::move(*url)), nullptr);
}

Task<> WebSocketSession::SendText(std::string text, CancellationToken token)
{
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    if (_state.load() != WebSocketState::Open) return Fault<void>("The WebSocket is not open");
    if (_runtime->IsStopped()) return Fault<void>(std::string(kStoppedText));
    if (_sending.exchange(true)) return Fault<void>("A send is already in progress");
    return Launch<void>(std::move(token), DoSend(std::move(text)), &_sending);
}

Task<WebSocketSession::Chunk> WebSocketSession::Receive(std::size_t maxBytes, CancellationToken token)
{
    if (maxBytes == 0)
        return Task<Chunk>::FromException(
            std::make_exception_ptr(std::invalid_argument("The buffer is empty.")));
    if (token.IsCancellationRequested()) return Task<Chunk>::FromCanceled();
    // Abort may run on any thread: what the main thread took over is dropped here, on its own.
    if (_aborted.load()) _received.clear();
    if (!_received.empty()) return Serve(maxBytes);

    std::unique_lock lock(_inboxGate);
    if (_waiting) return Fault<Chunk>("A receive is already in progress");
    // What was read ahead comes first, even after the connection ended behind it.
    if (!_inbox.empty()) {
        TakeOverInbox(lock);
        return Serve(maxBytes);
    }
    lock.unlock();

    // Registered outside the gate: the callback may run at once, and it takes the gate.
    CancellationTokenRegistration registration = token.Register([weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->Abort();
    });
    lock.lock();
    if (!_inbox.empty()) {
        TakeOverInbox(lock);
        return Serve(maxBytes);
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
        if (canceled) return Task<Chunk>::FromCanceled();
        return Fault<Chunk>(open ? std::string(kStoppedText) : "The WebSocket is not open");
    }
    _waiting.emplace(WaitingReceive{{}, maxBytes, std::move(registration)});
    return _waiting->Completion.Task();
}

Task<> WebSocketSession::Close(int status, std::string reason, CancellationToken token)
{
    if (!IsSendableCloseStatus(status))
        return Task<>::FromException(
            std::make_exception_ptr(std::invalid_argument("Not a close status to send.")));
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    if (_state.load() == WebSocketState::Open && _runtime->IsStopped())
        return Fault<void>(std::string(kStoppedText));
    auto expected = WebSocketState::Open;
    if (!_state.compare_exchange_strong(expected, WebSocketState::CloseSent)) return Task<>::CompletedTask();
    return Launch<void>(std::move(token), DoClose(status, TruncateReason(std::move(reason))), nullptr);
}

void WebSocketSession::Abort()
{
    _aborted.store(true);
    Settle(WebSocketState::Aborted);
    DropReceives();
    if (_runtime) _runtime->Post([self = shared_from_this()] { self->CloseTransport(); });
}

void WebSocketSession::Release(std::shared_ptr<WebSocketSession> session)
{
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
    auto registration = std::make_shared<CancellationTokenRegistration>(
        token.Register([completion, weak = weak_from_this()]() mutable {
            // The awaiter learns at once; the aborted operation unwinds on the I/O thread.
            completion.TrySetCanceled();
            if (const auto self = weak.lock()) self->Abort();
        }));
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
    if (busy) busy->store(false);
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
    _resolver = std::make_unique<asio::ip::tcp::resolver>(io);
    _writeIdle = std::make_unique<asio::steady_timer>(io);
    _readResume = std::make_unique<asio::steady_timer>(io);
    std::exception_ptr failure;
    try {
        if (_aborted.load()) throw OperationCanceledException();
        const auto [resolveError, endpoints] =
            co_await _resolver->async_resolve(url.Host(), std::to_string(url.Port()), kNoThrow);
        if (_aborted.load()) throw OperationCanceledException();
        if (resolveError)
            throw WebSocketException("Cannot resolve destination host " + url.Host() + ": " +
                                     resolveError.message());
        if (url.IsSecure()) {
            _tlsContext = TlsClientSetup::Context();
            _tls = std::make_unique<TlsSocket>(io, *_tlsContext);
            co_await Handshake(*_tls, url, endpoints);
        } else {
            _plain = std::make_unique<PlainSocket>(io);
            co_await Handshake(*_plain, url, endpoints);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Settle(WebSocketState::Closed);
        std::rethrow_exception(failure);
    }
    auto expected = WebSocketState::Connecting;
    _state.compare_exchange_strong(expected, WebSocketState::Open);
    if (_aborted.load()) throw OperationCanceledException();
    asio::co_spawn(io, ReadAhead(shared_from_this()), asio::detached);
}

template <typename Socket>
asio::awaitable<void> WebSocketSession::Handshake(Socket& socket, AbsoluteUrl url,
                                                  asio::ip::tcp::resolver::results_type endpoints)
{
    auto& tcp = beast::get_lowest_layer(socket);
    const auto [connectError, endpoint] = co_await tcp.async_connect(endpoints, kNoThrow);
    if (_aborted.load()) throw OperationCanceledException();
    if (connectError)
        throw WebSocketException("Cannot connect to destination host: " + connectError.message());
    boost::system::error_code ignored;
    tcp.socket().set_option(asio::ip::tcp::no_delay(true), ignored);

    if constexpr (std::is_same_v<Socket, TlsSocket>) {
        auto& tls = socket.next_layer();
        if (auto error = TlsClientSetup::Prepare(tls, url); !error.empty()) throw WebSocketException(error);
        const auto [tlsError] = co_await tls.async_handshake(asio::ssl::stream_base::client, kNoThrow);
        if (_aborted.load()) throw OperationCanceledException();
        if (tlsError) throw WebSocketException(TlsClientSetup::DescribeFailure(tlsError, tls));
    }

    socket.set_option(ClientTimeouts());
    socket.read_message_max(WebSocketClient::kMaxMessageBytes);
    socket.auto_fragment(false);
    websocket::response_type response;
    const auto [upgradeError] =
        co_await socket.async_handshake(response, url.HostHeader(), url.Target(), kNoThrow);
    if (_aborted.load()) throw OperationCanceledException();
    if (upgradeError == websocket::error::upgrade_declined)
        throw WebSocketException("The server declined the WebSocket upgrade (status " +
                                 std::to_string(response.result_int()) + ")");
    if (upgradeError) throw WebSocketException("The WebSocket handshake failed: " + upgradeError.message());
}

asio::awaitable<void> WebSocketSession::DoSend(std::string text)
{
    if (_aborted.load()) throw OperationCanceledException();
    _writing = true;
    std::exception_ptr failure;
    try {
        if (_tls)
            co_await Write(*_tls, std::move(text));
        else
            co_await Write(*_plain, std::move(text));
    } catch (...) {
        failure = std::current_exception();
    }
    _writing = false;
    _writeIdle->cancel();
    if (failure) std::rethrow_exception(failure);
}

template <typename Socket> asio::awaitable<void> WebSocketSession::Write(Socket& socket, std::string text)
{
    socket.text(true);
    const auto [error, written] = co_await socket.async_write(asio::buffer(text), kNoThrow);
    if (!error) co_return;
    Settle(WebSocketState::Aborted);
    throw WebSocketException("The WebSocket send failed: " + error.message());
}

asio::awaitable<void> WebSocketSession::ReadAhead(std::shared_ptr<WebSocketSession> self)
{
    if (self->_tls)
        co_await self->ReadMessages(*self->_tls);
    else
        co_await self->ReadMessages(*self->_plain);
}

template <typename Socket> asio::awaitable<void> WebSocketSession::ReadMessages(Socket& socket)
{
    beast::flat_buffer buffer;
    for (;;) {
        co_await WaitWhileQueueFull();
        if (_aborted.load()) co_return;
        const auto [error, count] = co_await socket.async_read(buffer, kNoThrow);
        if (error) {
            // A close this side began takes over the reading: the pending read then ends
            // aborted, once the peer's close has arrived.
            const bool closedByOurClose =
                error == asio::error::operation_aborted && _closing && !_aborted.load();
            if (error == websocket::error::closed || closedByOurClose) {
                RecordPeerClose(socket);
                Deliver(Inbound{{}, 0, true, nullptr}, WebSocketState::Closed);
            } else if (!_aborted.load()) {
                const WebSocketError kind = error == websocket::error::message_too_big
                                                ? WebSocketError::MessageTooLarge
                                                : WebSocketError::Faulted;
                Deliver(
                    Inbound{{},
                            0,
                            false,
                            std::make_exception_ptr(WebSocketException(DescribeReceiveError(error), kind))},
                    WebSocketState::Aborted);
            }
            co_return;
        }
        const auto bytes = buffer.cdata();
        Deliver(
            Inbound{std::string(static_cast<const char*>(bytes.data()), bytes.size()), 0, false, nullptr});
        buffer.consume(buffer.size());
        if (buffer.capacity() > kKeepReadBufferBytes) buffer.shrink_to_fit();
    }
}

asio::awaitable<void> WebSocketSession::WaitWhileQueueFull()
{
    for (;;) {
        {
            std::lock_guard lock(_inboxGate);
            if (!_readPaused) co_return;
        }
        if (_aborted.load()) co_return;
        _readResume->expires_at(asio::steady_timer::time_point::max());
        co_await _readResume->async_wait(kNoThrow);
    }
}

void WebSocketSession::Deliver(Inbound entry, std::optional<WebSocketState> ended)
{
    std::optional<WaitingReceive> waiting;
    Taken taken;
    {
        std::lock_guard lock(_inboxGate);
        if (_aborted.load()) return;
        _inboxBytes += entry.Bytes.size() + kEntryOverheadBytes;
        _inbox.push_back(std::move(entry));
        if (ended) Settle(*ended);
        if (_waiting) {
            waiting = std::move(_waiting);
            _waiting.reset();
            taken = TakeFront(_inbox, waiting->MaxBytes);
            _inboxBytes -= taken.FreedBytes;
        }
        if (_inboxBytes >= kReadAheadBytes) _readPaused = true;
    }
    if (!waiting) return;
    waiting->Registration.Dispose();
    if (taken.Failure)
        waiting->Completion.TrySetException(std::move(taken.Failure));
    else
        waiting->Completion.TrySetResult(std::move(taken.Bytes));
}

void WebSocketSession::TakeOverInbox(std::unique_lock<std::mutex>& lock)
{
    _received.swap(_inbox);
    _inboxBytes = 0;
    const bool resume = std::exchange(_readPaused, false);
    lock.unlock();
    if (resume && _runtime) _runtime->Post([self = shared_from_this()] { self->_readResume->cancel(); });
}

Task<WebSocketSession::Chunk> WebSocketSession::Serve(std::size_t maxBytes)
{
    Taken taken = TakeFront(_received, maxBytes);
    if (taken.Failure) return Task<Chunk>::FromException(std::move(taken.Failure));
    return Task<Chunk>::FromResult(std::move(taken.Bytes));
}

WebSocketSession::Taken WebSocketSession::TakeFront(std::deque<Inbound>& queue, std::size_t maxBytes)
{
    Inbound& front = queue.front();
    Taken taken;
    if (front.Failure || front.CloseFlag) {
        taken.Failure = std::move(front.Failure);
        taken.Bytes = Chunk{{}, front.CloseFlag, true};
        taken.FreedBytes = kEntryOverheadBytes;
        queue.pop_front();
        return taken;
    }
    const std::size_t left = front.Bytes.size() - front.Consumed;
    const std::size_t count = std::min(left, maxBytes);
    if (front.Consumed == 0 && count == left)
        taken.Bytes.Bytes = std::move(front.Bytes);
    else
        taken.Bytes.Bytes = front.Bytes.substr(front.Consumed, count);
    front.Consumed += count;
    taken.Bytes.EndOfMessage = count == left;
    taken.FreedBytes = count;
    if (taken.Bytes.EndOfMessage) {
        taken.FreedBytes += kEntryOverheadBytes;
        queue.pop_front();
    }
    return taken;
}

void WebSocketSession::DropReceives()
{
    std::optional<WaitingReceive> waiting;
    std::deque<Inbound> dropped;
    {
        std::lock_guard lock(_inboxGate);
        waiting = std::move(_waiting);
        _waiting.reset();
        dropped.swap(_inbox);
        _inboxBytes = 0;
        _readPaused = false;
    }
    if (waiting) waiting->Completion.TrySetCanceled();
}

asio::awaitable<void> WebSocketSession::DoClose(int status, std::string reason)
{
    // The close message is a write: it waits for a send in flight to finish.
    while (_writing && !_aborted.load()) {
        _writeIdle->expires_at(asio::steady_timer::time_point::max());
        co_await _writeIdle->async_wait(kNoThrow);
    }
    if (_aborted.load()) throw OperationCanceledException();
    _closing = true;
    if (_tls)
        co_await CloseHandshake(*_tls, status, std::move(reason));
    else
        co_await CloseHandshake(*_plain, status, std::move(reason));
}

template <typename Socket>
asio::awaitable<void> WebSocketSession::CloseHandshake(Socket& socket, int status, std::string reason)
{
    const websocket::close_reason message(static_cast<websocket::close_code>(status), reason);
    const auto [error] = co_await socket.async_close(message, kNoThrow);
    if (!error) {
        RecordPeerClose(socket);
        Settle(WebSocketState::Closed);
        co_return;
    }
    Settle(WebSocketState::Aborted);
    throw WebSocketException("The WebSocket close failed: " + error.message());
}

void WebSocketSession::CloseTransport()
{
    if (_resolver) _resolver->cancel();
    if (_writeIdle) _writeIdle->cancel();
    if (_readResume) _readResume->cancel();
    if (_plain) beast::get_lowest_layer(*_plain).close();
    if (_tls) beast::get_lowest_layer(*_tls).close();
}

void WebSocketSession::Settle(WebSocketState ended)
{
    auto current = _state.load();
    while (current != WebSocketState::Closed && current != WebSocketState::Aborted &&
           !_state.compare_exchange_weak(current, ended)) {
    }
}

template <typename Socket> void WebSocketSession::RecordPeerClose(Socket& socket)
{
    const auto& reason = socket.reason();
    std::lock_guard lock(_closeGate);
    if (reason.code != websocket::close_code::none) _closeStatus = static_cast<int>(reason.code);
    _closeDescription.assign(reason.reason.data(), reason.reason.size());
}

} // namespace Platform::Net::detail
