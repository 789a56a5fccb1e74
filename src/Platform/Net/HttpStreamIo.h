#pragma once

// Internal to Platform/Net: included by this module's .cpp files only (it pulls in Beast).

#include "Platform/Net/TlsClientSetup.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/system/error_code.hpp>

#include <cstddef>
#include <string>
#include <utility>

namespace Platform::Net::detail {

using HttpRequestMessage = boost::beast::http::request<boost::beast::http::string_body>;
using HttpAnswerParser = boost::beast::http::response_parser<boost::beast::http::string_body>;

// The awaited steps of a connection, one overload per kind of stream; each yields its error
// rather than throwing. Their Asio and Beast instantiations took a minute in one unit, so they
// are compiled in units that change only with Asio or Beast (HttpStreamIoCommon.cpp for what
// both kinds share, HttpStreamIoPlain.cpp, HttpStreamIoTls.cpp), and HttpConnection's own
// logic rebuilds in seconds. I/O thread only.
class HttpStreamIo
{
public:
    using Endpoints = boost::asio::ip::tcp::resolver::results_type;

    // Host and port by value: the coroutine outlives the caller's temporaries.
    [[nodiscard]] static boost::asio::awaitable<std::pair<boost::system::error_code, Endpoints>>
    Resolve(boost::asio::ip::tcp::resolver& resolver, std::string host, std::string port);
    [[nodiscard]] static boost::asio::awaitable<boost::system::error_code>
    Connect(boost::beast::tcp_stream& tcp, const Endpoints& endpoints);
    [[nodiscard]] static boost::asio::awaitable<boost::system::error_code> Handshake(TlsStream& tls);

    // The request's bytes as Beast's serializer writes them. A request goes out through WriteAll:
    // Beast's composed message write over the two streams cost more compile time (half a
    // minute) than everything else here, for a copy of a request the size of a REST call.
    [[nodiscard]] static std::string Serialize(const HttpRequestMessage& request);
    [[nodiscard]] static boost::asio::awaitable<boost::system::error_code>
    Read(boost::beast::tcp_stream& plain, boost::beast::flat_buffer& buffer, HttpAnswerParser& parser);
    [[nodiscard]] static boost::asio::awaitable<boost::system::error_code>
    Read(TlsStream& tls, boost::beast::flat_buffer& buffer, HttpAnswerParser& parser);

    // Raw bytes. The plain stream's go straight to its socket, past the stream's time-out
    // bookkeeping (the exchange keeps its own deadline).
    [[nodiscard]] static boost::asio::awaitable<std::pair<boost::system::error_code, std::size_t>>
    ReadSome(boost::beast::tcp_stream& plain, boost::asio::mutable_buffer into);
    [[nodiscard]] static boost::asio::awaitable<std::pair<boost::system::error_code, std::size_t>>
    ReadSome(TlsStream& tls, boost::asio::mutable_buffer into);
    [[nodiscard]] static boost::asio::awaitable<boost::system::error_code>
    WriteAll(boost::beast::tcp_stream& plain, boost::asio::const_buffer bytes);
    [[nodiscard]] static boost::asio::awaitable<boost::system::error_code>
    WriteAll(TlsStream& tls, boost::asio::const_buffer bytes);
};

} // namespace Platform::Net::detail
