/*
 * Reads and writes over a bare TCP stream in coroutines that report failure through an error code
 * instead of throwing.
 */
#include "Platform/Net/HttpStreamIo.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/read.hpp>

namespace Platform::Net::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;

namespace {
constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
} // namespace

asio::awaitable<boost::system::error_code>
HttpStreamIo::Read(beast::tcp_stream& plain, beast::flat_buffer& buffer, HttpAnswerParser& parser)
{
    // Bytes received past the end of the message stay in buffer, so the next read on this
    // connection has to be given the same buffer.
    const auto [error, read] = co_await http::async_read(plain, buffer, parser, kNoThrow);
    co_return error;
}

asio::awaitable<std::pair<boost::system::error_code, std::size_t>>
HttpStreamIo::ReadSome(beast::tcp_stream& plain, asio::mutable_buffer into)
{
    // Reading from the socket itself bypasses tcp_stream, so a deadline set on the stream has no
    // effect here, unlike in Read.
    const auto [error, read] = co_await plain.socket().async_read_some(into, kNoThrow);
    co_return std::pair{error, read};
}

asio::awaitable<boost::system::error_code> HttpStreamIo::WriteAll(beast::tcp_stream& plain,
                                                                  asio::const_buffer bytes)
{
    // Partial writes are repeated until everything is out or an error occurs; the memory behind
    // bytes must stay valid until then.
    const auto [error, written] = co_await asio::async_write(plain.socket(), bytes, kNoThrow);
    co_return error;
}

} // namespace Platform::Net::detail
