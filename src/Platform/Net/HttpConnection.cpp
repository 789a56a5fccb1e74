#include "Platform/Net/HttpConnection.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <sys/socket.h>

#include <cerrno>

namespace Platform::Net::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;

namespace {

constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
constexpr unsigned kFirstInformational = 100;
constexpr unsigned kFirstSuccess = 200;
constexpr unsigned kSwitchingProtocols = 101;

} // namespace

HttpConnection::HttpConnection(asio::io_context& io, const AbsoluteUrl& url) : _url(url), _resolver(io)
{
    if (_url.IsSecure()) {
        _tlsContext = TlsClientSetup::Context();
        _tls = std::make_unique<TlsStream>(io, *_tlsContext);
    } else {
        _plain = std::make_unique<beast::tcp_stream>(io);
    }
}

asio::awaitable<std::string> HttpConnection::Open()
{
    const auto [resolveError, endpoints] =
        co_await _resolver.async_resolve(_url.Host(), std::to_string(_url.Port()), kNoThrow);
    if (resolveError)
        co_return "Cannot resolve destination host " + _url.Host() + ": " + resolveError.message();

    const auto [connectError, endpoint] = co_await Tcp().async_connect(endpoints, kNoThrow);
    if (connectError) co_return "Cannot connect to destination host: " + connectError.message();
    boost::system::error_code ignored;
    Tcp().socket().set_option(asio::ip::tcp::no_delay(true), ignored);

    if (!_tls) co_return std::string();
    if (auto error = TlsClientSetup::Prepare(*_tls, _url); !error.empty()) co_return error;
    const auto [handshakeError] = co_await _tls->async_handshake(asio::ssl::stream_base::client, kNoThrow);
    if (handshakeError) co_return TlsClientSetup::DescribeFailure(handshakeError, *_tls);
    co_return std::string();
}

asio::awaitable<boost::system::error_code> HttpConnection::Write(HttpRequestMessage& request)
{
    if (_tls) {
        const auto [error, written] = co_await http::async_write(*_tls, request, kNoThrow);
        co_return error;
    }
    const auto [error, written] = co_await http::async_write(*_plain, request, kNoThrow);
    co_return error;
}

asio::awaitable<boost::system::error_code> HttpConnection::Read(beast::flat_buffer& buffer,
                                                                HttpAnswerParser& parser)
{
    if (_tls) {
        const auto [error, read] = co_await http::async_read(*_tls, buffer, parser, kNoThrow);
        co_return error;
    }
    const auto [error, read] = co_await http::async_read(*_plain, buffer, parser, kNoThrow);
    co_return error;
}

asio::awaitable<HttpConnection::FinalAnswer>
HttpConnection::ReadFinalAnswer(beast::flat_buffer& buffer, std::optional<HttpAnswerParser>& parser,
                                const std::function<void(HttpAnswerParser&)>& prepare)
{
    FinalAnswer answer;
    for (;; ++answer.InterimAnswers) {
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
    if (_tls) {
        const auto [error, read] = co_await _tls->async_read_some(into, kNoThrow);
        co_return std::pair{error, read};
    }
    const auto [error, read] = co_await _plain->socket().async_read_some(into, kNoThrow);
    co_return std::pair{error, read};
}

asio::awaitable<boost::system::error_code> HttpConnection::WriteAll(asio::const_buffer bytes)
{
    if (_tls) {
        const auto [error, written] = co_await asio::async_write(*_tls, bytes, kNoThrow);
        co_return error;
    }
    const auto [error, written] = co_await asio::async_write(_plain->socket(), bytes, kNoThrow);
    co_return error;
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
    _resolver.cancel();
    Tcp().close();
}

bool HttpConnection::LooksReusable()
{
    auto& socket = Tcp().socket();
    if (!socket.is_open()) return false;
    // A peek that would block means the peer has neither closed nor sent anything unasked.
    char probe = 0;
    const auto peeked = ::recv(socket.native_handle(), &probe, sizeof probe, MSG_PEEK | MSG_DONTWAIT);
    return peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

beast::tcp_stream& HttpConnection::Tcp()
{
    return _tls ? beast::get_lowest_layer(*_tls) : *_plain;
}

} // namespace Platform::Net::detail
