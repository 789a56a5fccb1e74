/*
 * Plays the server end of WebSocket conversations, echoing messages or acting on the commands they
 * carry. Serve puts a plain or TLS stream around the accepted socket, Converse performs the
 * upgrade and reads messages in a loop, and Answer replies to one message and says whether to read
 * on. The next read starts only after Answer returns, so writes from different messages never
 * interleave on a connection. The coroutines run on the listener's thread, while the public
 * getters read their results through atomics or under a mutex.
 */
#include "Platform/Net/support/LoopbackWebSocketServer.h"

#include "Platform/Net/support/LoopbackListener.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace Platform::Net::Testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// Makes each operation return its error code in a tuple instead of throwing, so a client that
// leaves is handled as an ordinary return. Malformed numbers in a command still throw from
// std::stoul or std::stoi; the exception ends that connection's coroutine and the detached spawn
// discards it.
constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
constexpr std::string_view kEuroSign = "\xE2\x82\xAC";
constexpr std::size_t kPatternPeriod = 100;
// 8190 falls on this offset, so one euro sign straddles the first 8192-byte boundary.
constexpr std::size_t kEuroOffset = 90;
constexpr std::string_view kFragments = "!fragments:";
constexpr std::string_view kBig = "!big:";
constexpr std::string_view kFiller = "!filler:";
constexpr std::string_view kClose = "!close:";
constexpr std::string_view kPartialThenClose = "!partial-then-close";
constexpr std::string_view kDrop = "!drop";
constexpr std::string_view kPing = "!ping";
constexpr std::string_view kSeries = "!series:";
constexpr std::string_view kSeriesClose = "close";
constexpr std::string_view kSeriesDrop = "drop";
constexpr std::string_view kSeriesCloseReason = "series done";
constexpr std::string_view kBurst = "!burst:";
constexpr std::string_view kRaw = "!raw:";
constexpr std::string_view kInterimTarget = "/interim/";
constexpr std::size_t kServerMessageMax = 64 * 1024 * 1024;
// The FIN bit (0x80) together with the text opcode (0x01).
constexpr unsigned char kFinalText = 0x81;
// A payload length up to this value sits directly in the second header byte; the value 126 there
// announces a 16-bit length instead.
constexpr std::size_t kMaxShortLength = 125;
constexpr unsigned char kLength16 = 126;
constexpr int kHexBase = 16;

// An unmasked final text frame, as a server writes one; payloads up to 64 KiB.
std::string ServerTextFrame(std::string_view payload)
{
    std::string frame(1, static_cast<char>(kFinalText));
    if (payload.size() <= kMaxShortLength) {
        frame.push_back(static_cast<char>(payload.size()));
    } else {
        // The length follows in network byte order: a 300-byte payload (0x012C) gets the header 81
        // 7E 01 2C. Two bytes can express 65535 at most.
        frame.push_back(static_cast<char>(kLength16));
        frame.push_back(static_cast<char>((payload.size() >> 8) & 0xFF));
        frame.push_back(static_cast<char>(payload.size() & 0xFF));
    }
    frame.append(payload);
    return frame;
}

std::string FromHex(std::string_view hex)
{
    std::string bytes;
    // Takes two digits at a time, so "8100" gives the bytes 81 and 00, and a lone digit at the end
    // is ignored. Writing the bound as index + 1 keeps an empty string from wrapping the unsigned
    // size.
    for (std::size_t index = 0; index + 1 < hex.size(); index += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(index, 2)), nullptr, kHexBase)));
    return bytes;
}

} // namespace

// State of one server, shared by all its connections: the counters add up over them, and the last
// target and close message come from whichever connection wrote last.
struct LoopbackWebSocketServer::Impl
{
    explicit Impl(const TestCertificate* tls) : listener(tls) {}

    LoopbackListener listener;
    std::atomic<int> pongs{0};
    std::atomic<int> messages{0};
    std::atomic<bool> seriesDone{false};
    std::atomic<int> seriesWritten{0};
    // Guards lastTarget and clientClose. It is never held across a co_await, so a suspended
    // connection cannot block a getter.
    mutable std::mutex gate;
    std::string lastTarget;
    std::optional<std::pair<int, std::string>> clientClose;

    // The socket is taken by value so that it lives in the coroutine frame. The stream lives there
    // too, and Converse may hold a reference to it because Serve awaits its end. A failed TLS
    // handshake ends the connection here, after the listener has already counted it.
    asio::awaitable<void> Serve(tcp::socket socket)
    {
        if (auto* tls = listener.Tls()) {
            websocket::stream<beast::ssl_stream<tcp::socket>> ws(std::move(socket), *tls);
            const auto [error] =
                co_await ws.next_layer().async_handshake(asio::ssl::stream_base::server, kNoThrow);
            if (!error) co_await Converse(ws);
        } else {
            websocket::stream<tcp::socket> ws(std::move(socket));
            co_await Converse(ws);
        }
    }

    template <typename Socket> asio::awaitable<void> Converse(Socket& ws)
    {
        // The upgrade request is read by hand rather than by async_accept, because its target must
        // be known before the 101 goes out: it is recorded for LastTarget and may ask for interim
        // answers.
        beast::flat_buffer handshakeBuffer;
        websocket::request_type request;
        if (auto [error, read] =
                co_await beast::http::async_read(ws.next_layer(), handshakeBuffer, request, kNoThrow);
            error)
            co_return;
        {
            std::lock_guard lock(gate);
            lastTarget = std::string(request.target());
        }
        if (const std::string_view target = request.target(); target.starts_with(kInterimTarget)) {
            // Parsing stops at the first non-digit, so "/interim/3/x" gives three answers: 103,
            // 100, 103. They are written to the layer below, since the WebSocket stream cannot
            // send anything before it has accepted.
            const int interim = std::stoi(std::string(target.substr(kInterimTarget.size())));
            std::string answers;
            for (int index = 0; index < interim; ++index)
                answers += index % 2 == 0
                               ? "HTTP/1.1 103 Early Hints\r\nLink: </style.css>; rel=preload\r\n\r\n"
                               : "HTTP/1.1 100 Continue\r\n\r\n";
            if (auto [error, written] =
                    co_await asio::async_write(ws.next_layer(), asio::buffer(answers), kNoThrow);
                error)
                co_return;
        }
        // Raises Beast's default limit of 16 MiB, above which a read would fail and end the
        // conversation.
        ws.read_message_max(kServerMessageMax);
        // Beast invokes this only while a read is in progress, so a pong that arrives during a
        // long write is counted once Converse reads again.
        ws.control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::pong) ++pongs;
        });
        // Takes the request already read from the socket, and sends the 101 or an error response.
        if (auto [error] = co_await ws.async_accept(request, kNoThrow); error) co_return;

        for (;;) {
            beast::flat_buffer buffer;
            const auto [readError, read] = co_await ws.async_read(buffer, kNoThrow);
            if (readError) {
                // This error means that the client's close frame arrived; a connection that just
                // breaks gives another error and leaves clientClose as it was. Closes begun by the
                // server are not recorded either, because Answer then returns false and no further
                // read takes place.
                if (readError == websocket::error::closed) {
                    std::lock_guard lock(gate);
                    clientClose.emplace(static_cast<int>(ws.reason().code),
                                        std::string(ws.reason().reason.data(), ws.reason().reason.size()));
                }
                co_return;
            }
            // Counted before the answer is written, so a test that has received the echo already
            // sees its message in the count.
            ++messages;
            const std::string text = beast::buffers_to_string(buffer.data());
            if (!co_await Answer(ws, text)) co_return;
        }
    }

    // False when the conversation is over.
    template <typename Socket> asio::awaitable<bool> Answer(Socket& ws, const std::string& text)
    {
        // Replies go out as text even when the incoming message was binary.
        ws.text(true);
        if (text.starts_with(kFragments)) {
            const std::string rest = text.substr(kFragments.size());
            const auto colon = rest.find(':');
            const std::size_t count = std::stoul(rest.substr(0, colon));
            const std::string body = rest.substr(colon + 1);
            // Rounded up so that the frames cover the whole body: 10 bytes in 3 frames gives a
            // step of 4 and frames of 4, 4 and 2 bytes. Only the last one carries the FIN bit.
            // TEXT may itself contain colons, since only the first one separates it from the
            // count.
            const std::size_t step = (body.size() + count - 1) / count;
            for (std::size_t offset = 0; offset < body.size(); offset += step) {
                const std::size_t size = std::min(step, body.size() - offset);
                const bool last = offset + size >= body.size();
                const auto [error, written] =
                    co_await ws.async_write_some(last, asio::buffer(body.data() + offset, size), kNoThrow);
                if (error) co_return false;
            }
            co_return true;
        }
        if (text.starts_with(kFiller)) {
            const std::string body(std::stoul(text.substr(kFiller.size())), 'x');
            const auto [error, written] = co_await ws.async_write(asio::buffer(body), kNoThrow);
            co_return !error;
        }
        if (text.starts_with(kBig)) {
            const std::string body = PatternText(std::stoul(text.substr(kBig.size())));
            const auto [error, written] = co_await ws.async_write(asio::buffer(body), kNoThrow);
            co_return !error;
        }
        if (text == kPartialThenClose) {
            const std::string first = "first frame of a message that never ends";
            // Passing false leaves the message unfinished. A close is a control frame, which the
            // protocol allows between the fragments of a message. Errors are ignored because the
            // conversation ends either way.
            co_await ws.async_write_some(false, asio::buffer(first), kNoThrow);
            co_await ws.async_close(websocket::close_reason(websocket::close_code::normal, "partial"),
                                    kNoThrow);
            co_return false;
        }
        if (text.starts_with(kClose)) {
            const std::string rest = text.substr(kClose.size());
            const auto colon = rest.find(':');
            const auto code = static_cast<websocket::close_code>(std::stoul(rest.substr(0, colon)));
            // Sends the close frame and then waits for the client's own, discarding messages that
            // arrive in between.
            co_await ws.async_close(websocket::close_reason(code, rest.substr(colon + 1)), kNoThrow);
            co_return false;
        }
        if (text == kDrop) {
            // Closes the TCP socket under the stream, so the client sees neither a close frame
            // nor, with TLS, a closing alert.
            beast::get_lowest_layer(ws).close();
            co_return false;
        }
        if (text.starts_with(kSeries)) co_return co_await Series(ws, text.substr(kSeries.size()));
        if (text.starts_with(kBurst)) {
            const std::string rest = text.substr(kBurst.size());
            const auto colon = rest.find(':');
            const std::size_t count = std::stoul(rest.substr(0, colon));
            const std::size_t bytes = std::stoul(rest.substr(colon + 1));
            // The frames are gathered in one string and written below the WebSocket stream, which
            // would otherwise do a separate write for each message. BYTES must stay within the
            // 16-bit length that ServerTextFrame can encode.
            std::string frames;
            for (std::size_t index = 0; index < count; ++index)
                frames += ServerTextFrame(SeriesMessage(index, bytes));
            const auto [error, written] =
                co_await asio::async_write(ws.next_layer(), asio::buffer(frames), kNoThrow);
            co_return !error;
        }
        if (text.starts_with(kRaw)) {
            // The WebSocket stream never sees these bytes, so a test can send frames that the
            // stream itself would not produce. "!raw:8100", for example, sends an empty text
            // frame.
            const std::string bytes = FromHex(text.substr(kRaw.size()));
            const auto [error, written] =
                co_await asio::async_write(ws.next_layer(), asio::buffer(bytes), kNoThrow);
            co_return !error;
        }
        if (text == kPing) {
            // Completes once the ping is written; the pong is picked up by the next read in
            // Converse and counted in its control callback.
            const auto [error] = co_await ws.async_ping({}, kNoThrow);
            co_return !error;
        }
        // Anything not matched above is echoed, including an unknown text that begins with an
        // exclamation mark.
        const auto [error, written] = co_await ws.async_write(asio::buffer(text), kNoThrow);
        co_return !error;
    }

    template <typename Socket> asio::awaitable<bool> Series(Socket& ws, const std::string& request)
    {
        seriesDone = false;
        seriesWritten = 0;
        // For "5:20:close" the colons are at 1 and 4, which gives a count of 5, a length of 20 and
        // the end "close". An end other than "close" or "drop" leaves the connection open.
        const auto first = request.find(':');
        const auto second = request.find(':', first + 1);
        const std::size_t count = std::stoul(request.substr(0, first));
        const std::size_t bytes = std::stoul(request.substr(first + 1, second - first - 1));
        const std::string end = request.substr(second + 1);
        for (std::size_t index = 0; index < count; ++index) {
            const std::string message = SeriesMessage(index, bytes);
            const auto [error, written] = co_await ws.async_write(asio::buffer(message), kNoThrow);
            if (error) co_return false;
            // Counts writes accepted by the socket, not messages the client has read. When a
            // client stops reading, the write above stalls once the socket buffers are full, and
            // this number stands still.
            ++seriesWritten;
        }
        bool open = true;
        if (end == kSeriesClose) {
            co_await ws.async_close(
                websocket::close_reason(websocket::close_code::normal, kSeriesCloseReason), kNoThrow);
            open = false;
        } else if (end == kSeriesDrop) {
            beast::get_lowest_layer(ws).close();
            open = false;
        }
        // Set only after the end has run, which for "close" includes waiting for the client's
        // close frame. A failed message write returns earlier and leaves it false.
        seriesDone = true;
        co_return open;
    }
};

LoopbackWebSocketServer::LoopbackWebSocketServer(const TestCertificate* tls)
    : _impl(std::make_unique<Impl>(tls))
{
    // The raw pointer stays valid because Impl is on the heap and the destructor joins the thread
    // before releasing it.
    _impl->listener.Start(
        [impl = _impl.get()](tcp::socket socket, int) { return impl->Serve(std::move(socket)); });
}

LoopbackWebSocketServer::~LoopbackWebSocketServer()
{
    // Must come before the members of Impl are destroyed: once the thread is joined, no coroutine
    // can touch the counters or the mutex any more.
    _impl->listener.Stop();
}

std::string LoopbackWebSocketServer::PatternText(std::size_t bytes)
{
    std::string text;
    text.reserve(bytes);
    while (text.size() < bytes) {
        // A euro sign moves the size from 90 to 93 within a period, so every later period reaches
        // offset 90 again. It is written only if its three bytes still fit: with 92 bytes asked
        // for, the last two are the digits 0 and 1, which keeps the length exact and the UTF-8
        // whole.
        if (text.size() % kPatternPeriod == kEuroOffset && bytes - text.size() >= kEuroSign.size())
            text += kEuroSign;
        else
            text += static_cast<char>('0' + text.size() % 10);
    }
    return text;
}

std::string LoopbackWebSocketServer::SeriesMessage(std::size_t index, std::size_t bytes)
{
    std::string message = std::to_string(index) + ":";
    // SeriesMessage(7, 5) is "7:xxx", while SeriesMessage(1234, 3) stays "1234:" because the
    // number is never cut.
    if (message.size() < bytes) message.append(bytes - message.size(), 'x');
    return message;
}

bool LoopbackWebSocketServer::SeriesDone() const
{
    return _impl->seriesDone.load();
}

int LoopbackWebSocketServer::SeriesWritten() const
{
    return _impl->seriesWritten.load();
}

uint16_t LoopbackWebSocketServer::Port() const
{
    return _impl->listener.Port();
}

std::string LoopbackWebSocketServer::Url(std::string_view target, std::string_view host) const
{
    return _impl->listener.Url("ws", "wss", host, target);
}

int LoopbackWebSocketServer::ConnectionCount() const
{
    return _impl->listener.ConnectionCount();
}

std::string LoopbackWebSocketServer::LastTarget() const
{
    std::lock_guard lock(_impl->gate);
    return _impl->lastTarget;
}

std::optional<std::pair<int, std::string>> LoopbackWebSocketServer::ClientClose() const
{
    std::lock_guard lock(_impl->gate);
    return _impl->clientClose;
}

int LoopbackWebSocketServer::PongCount() const
{
    return _impl->pongs.load();
}

int LoopbackWebSocketServer::MessageCount() const
{
    return _impl->messages.load();
}

} // namespace Platform::Net::Testing
