/*
 * Resolves a host name, connects a Beast TCP stream and turns a request into the text that goes on
 * the wire. The two network steps hand their failure back as an error code next to the result.
 */
#include "Platform/Net/HttpStreamIo.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/http/write.hpp>

#include <sstream>

namespace Platform::Net::detail {

namespace asio = boost::asio;

namespace {
// Completions come back as a tuple led by the error code, so a failed operation is a value to
// return, not an exception thrown out of co_await.
constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
} // namespace

asio::awaitable<std::pair<boost::system::error_code, HttpStreamIo::Endpoints>>
HttpStreamIo::Resolve(asio::ip::tcp::resolver& resolver, std::string host, std::string port)
{
    auto [error, endpoints] = co_await resolver.async_resolve(host, port, kNoThrow);
    co_return std::pair{error, std::move(endpoints)};
}

asio::awaitable<boost::system::error_code> HttpStreamIo::Connect(boost::beast::tcp_stream& tcp,
                                                                 const Endpoints& endpoints)
{
    const auto [error, endpoint] = co_await tcp.async_connect(endpoints, kNoThrow);
    co_return error;
}

std::string HttpStreamIo::Serialize(const HttpRequestMessage& request)
{
    std::ostringstream bytes;
    bytes << request;
    return std::move(bytes).str();
}

} // namespace Platform::Net::detail
