/*
 * Drives one TCP or TLS connection through its life: opening, writing a request, reading answers,
 * raw traffic after an upgrade, and closing. Exactly one of the two streams exists, chosen from
 * the URL when the object is built, and each operation picks its HttpStreamIo overload by testing
 * for the TLS one. Open must succeed before anything is read or written. Errors come back as
 * values, and the steps that concern only the socket reach it through Tcp.
 */
#include "Platform/Net/HttpConnection.h"

#include <boost/beast/core/stream_traits.hpp>

#include <sys/socket.h>

#include <cerrno>

namespace Platform::Net::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;

namespace {

constexpr unsigned kFirstInformational = 100;
constexpr unsigned kFirstSuccess = 200;
constexpr unsigned kSwitchingProtocols = 101;

} // namespace

HttpConnection::HttpConnection(asio::io_context& io, const AbsoluteUrl& url) : _url(url), _resolver(io)
{
    if (_url.IsSecure()) {
        // The shared context is kept in a member declared before the TLS stream, so it is
        // destroyed after the stream that uses it.
        _tlsContext = TlsClientSetup::Context();
        _tls = std::make_unique<TlsStream>(io, *_tlsContext);
    } else {
        _plain = std::make_unique<beast::tcp_stream>(io);
    }
}

asio::awaitable<std::string> HttpConnection::Open()
{
    const auto [resolveError, endpoints] =
        co_await HttpStreamIo::Resolve(_resolver, _url.Host(), std::to_string(_url.Port()));
    // A Close during the lookup cancels the resolver, so it also ends here, as an error.
    if (resolveError)
        co_return "Cannot resolve destination host " + _url.Host() + ": " + resolveError.message();

    const auto connectError = co_await HttpStreamIo::Connect(Tcp(), endpoints);
    if (connectError) co_return "Cannot connect to destination host: " + connectError.message();
    boost::system::error_code ignored;
    // Turns off Nagle's algorithm, so small writes are not held back waiting for acknowledgements.
    // A failure costs only latency and is ignored.
    Tcp().socket().set_option(asio::ip::tcp::no_delay(true), ignored);

    if (!_tls) co_return std::string();
    // Preparation has to come before the handshake, and a failure there ends the opening with its
    // own text.
    if (auto error = TlsClientSetup::Prepare(*_tls, _url); !error.empty()) co_return error;
    const auto handshakeError = co_await HttpStreamIo::Handshake(*_tls);
    if (handshakeError) co_return TlsClientSetup::DescribeFailure(handshakeError, *_tls);
    co_return std::string();
}

asio::awaitable<boost::system::error_code> HttpConnection::Write(HttpRequestMessage& request)
{
    // The bytes live in this coroutine's frame until the write ends. Returning WriteAll's
    // awaitable directly, as Read does with its own, would destroy them before they were sent.
    const std::string bytes = HttpStreamIo::Serialize(request);
    co_return co_await WriteAll(asio::buffer(bytes));
}

// Not coroutines: each hands back the stream's own awaitable, so a step costs no frame of its own.
asio::awaitable<boost::system::error_code> HttpConnection::Read(beast::flat_buffer& buffer,
                                                                HttpAnswerParser& parser)
{
    return _tls ? HttpStreamIo::Read(*_tls, buffer, parser) : HttpStreamIo::Read(*_plain, buffer, parser);
}

// The buffer, parser and prepare are held by reference across suspensions, so the caller must keep
// them alive until the await is over.
asio::awaitable<HttpConnection::FinalAnswer>
HttpConnection::ReadFinalAnswer(beast::flat_buffer& buffer, std::optional<HttpAnswerParser>& parser,
                                const std::function<void(HttpAnswerParser&)>& prepare)
{
    FinalAnswer answer;
    for (;; ++answer.InterimAnswers) {
        // Tested before the parser is replaced, so the caller can still read the last interim
        // status. With a limit of 32, the 33rd interim answer raises the count to 33 and ends the
        // loop here.
        if (answer.InterimAnswers > kMaxInterimAnswers) {
            answer.TooManyInterim = true;
            co_return answer;
        }
        parser.emplace();
        prepare(*parser);
        answer.Error = co_await Read(buffer, *parser);
        if (answer.Error || !IsInterim(parser->get().result_int())) co_return answer;
    }
}

bool HttpConnection::IsInterim(unsigned status)
{
    return status >= kFirstInformational && status < kFirstSuccess && status != kSwitchingProtocols;
}

asio::awaitable<std::pair<boost::system::error_code, std::size_t>>
HttpConnection::ReadSome(asio::mutable_buffer into)
{
    return _tls ? HttpStreamIo::ReadSome(*_tls, into) : HttpStreamIo::ReadSome(*_plain, into);
}

asio::awaitable<boost::system::error_code> HttpConnection::WriteAll(asio::const_buffer bytes)
{
    return _tls ? HttpStreamIo::WriteAll(*_tls, bytes) : HttpStreamIo::WriteAll(*_plain, bytes);
}

int HttpConnection::PlainHandle()
{
    if (_tls || !_plain->socket().is_open()) return -1;
    return _plain->socket().native_handle();
}

void HttpConnection::ShutdownSend()
{
    boost::system::error_code ignored;
    Tcp().socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
}

void HttpConnection::Close()
{
    // Before the connect there is no socket operation to end, so a pending lookup has to be
    // cancelled separately.
    _resolver.cancel();
    Tcp().close();
}

bool HttpConnection::LooksReusable()
{
    auto& socket = Tcp().socket();
    if (!socket.is_open()) return false;
    // A peek that would block means the peer has neither closed nor sent anything unasked.
    char probe = 0;
    // Peeking leaves any byte in place, and MSG_DONTWAIT keeps the I/O thread from blocking. A
    // return of 0 means the peer closed, 1 means unasked data; both make the connection unfit for
    // reuse.
    const auto peeked = ::recv(socket.native_handle(), &probe, sizeof probe, MSG_PEEK | MSG_DONTWAIT);
    return peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

beast::tcp_stream& HttpConnection::Tcp()
{
    return _tls ? beast::get_lowest_layer(*_tls) : *_plain;
}

} // namespace Platform::Net::detail
