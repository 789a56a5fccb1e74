/*
 * Serves HTTP/1.1 over plain TCP or TLS and answers with whatever a test's handler returns. The
 * listener passes each connection to Serve, which does the TLS handshake if there is a
 * certificate, and Converse then loops over the requests: read, record, ask the handler, write.
 * The request list sits behind a mutex and the close count is atomic, so a test can read both
 * while connections are running. The handler must be in place before the listener starts.
 */
#include "Platform/Net/support/LoopbackHttpServer.h"

#include "Platform/Net/support/LoopbackListener.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>

namespace Platform::Net::Testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

namespace {

// Errors come back as the first tuple element instead of being thrown, so a client that
// disconnects simply ends its coroutine.
constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
constexpr unsigned kHttpVersion11 = 11;
// 64 MiB, set on each parser in place of Beast's smaller default; a larger body makes the read
// fail, which ends the connection.
constexpr std::uint64_t kRequestBodyLimit = 64 * 1024 * 1024;

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // Takes unsigned char because std::tolower is undefined for negative values, which a plain
    // char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

struct LoopbackHttpServer::Impl
{
    explicit Impl(const TestCertificate* tls) : listener(tls) {}

    LoopbackListener listener;
    Handler handler;
    std::atomic<int> closed{0};
    mutable std::mutex gate;
    std::vector<ServerRequest> requests;

    asio::awaitable<void> Serve(tcp::socket socket, int connection)
    {
        if (auto* tls = listener.Tls()) {
            beast::ssl_stream<tcp::socket> stream(std::move(socket), *tls);
            const auto [error] = co_await stream.async_handshake(asio::ssl::stream_base::server, kNoThrow);
            if (!error) {
                // Null when the client sent no server name, which is recorded as an empty string.
                const char* name = SSL_get_servername(stream.native_handle(), TLSEXT_NAMETYPE_host_name);
                co_await Converse(stream, connection, name ? name : "");
            }
            // Also reached after a failed handshake, so such connections are included in the
            // closed count.
            beast::get_lowest_layer(stream).close();
        } else {
            co_await Converse(socket, connection, "");
            socket.close();
        }
        // Counted once the close has gone out, so a test that waits for it sees it on the wire.
        ++closed;
    }

    template <typename Stream>
    asio::awaitable<void> Converse(Stream& stream, int connection, std::string serverName)
    {
        // Lives as long as the connection: a read may bring in the start of the next request,
        // which a buffer made per request would lose.
        beast::flat_buffer buffer;
        for (int index = 1;; ++index) {
            // A parser handles one message only, so each round needs a new one.
            http::request_parser<http::string_body> parser;
            parser.body_limit(kRequestBodyLimit);
            const auto [readError, read] = co_await http::async_read(stream, buffer, parser, kNoThrow);
            if (readError) co_return;
            const auto& message = parser.get();
            ServerRequest request{std::string(message.method_string()),
                                  std::string(message.target()),
                                  {},
                                  message.body(),
                                  connection,
                                  index,
                                  serverName};
            // Names are lowercased, so tests must look them up that way; of a repeated field the
            // last value stays.
            for (const auto& field : message)
                request.Headers[Lower(field.name_string())] = std::string(field.value());
            {
                // Recorded before the handler runs, so whoever sees the answer also finds the
                // request. The lock ends with this block and is not held across the handler or a
                // co_await, so a handler may itself call Requests().
                std::lock_guard lock(gate);
                requests.push_back(request);
            }
            const ServerReply reply = handler(request);
            if (reply.DropWithoutAnswer) co_return;
            if (reply.Silent) {
                // Wait for the client to leave (or the server to stop).
                char byte = 0;
                // Reads below any TLS layer, as only the end of the wait matters; a byte from the
                // client ends it just as a disconnect does.
                co_await beast::get_lowest_layer(stream).async_read_some(asio::buffer(&byte, 1), kNoThrow);
                co_return;
            }
            if (reply.Raw) {
                co_await asio::async_write(stream, asio::buffer(*reply.Raw), kNoThrow);
                co_return;
            }
            for (const InterimReply& interim : reply.Interim) {
                http::response<http::empty_body> early{static_cast<http::status>(interim.Status),
                                                       kHttpVersion11};
                for (const auto& [name, value] : interim.Headers)
                    early.insert(name, value);
                const auto [earlyError, earlyWritten] = co_await http::async_write(stream, early, kNoThrow);
                if (earlyError) co_return;
            }
            http::response<http::string_body> answer{static_cast<http::status>(reply.Status), kHttpVersion11};
            for (const auto& [name, value] : reply.Headers)
                answer.insert(name, value);
            answer.body() = reply.Body;
            // The body is framed either by chunks or by the Content-Length that prepare_payload
            // sets.
            if (reply.Chunked)
                answer.chunked(true);
            else
                answer.prepare_payload();
            const auto [writeError, written] = co_await http::async_write(stream, answer, kNoThrow);
            if (writeError || reply.CloseAfter || !message.keep_alive()) co_return;
        }
    }
};

LoopbackHttpServer::LoopbackHttpServer(Handler handler, const TestCertificate* tls)
    : _impl(std::make_unique<Impl>(tls))
{
    _impl->handler = std::move(handler);
    // The raw pointer stays valid if the server object's _impl is moved, but not past Impl's
    // destruction.
    _impl->listener.Start([impl = _impl.get()](tcp::socket socket, int connection) {
        return impl->Serve(std::move(socket), connection);
    });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // Stopping comes first because members are destroyed in reverse order: the requests and the
    // handler would go before the listener whose connections use them.
    _impl->listener.Stop();
}

uint16_t LoopbackHttpServer::Port() const
{
    return _impl->listener.Port();
}

std::string LoopbackHttpServer::Url(std::string_view pathAndQuery, std::string_view host) const
{
    return _impl->listener.Url("http", "https", host, pathAndQuery);
}

int LoopbackHttpServer::ConnectionCount() const
{
    return _impl->listener.ConnectionCount();
}

int LoopbackHttpServer::ClosedCount() const
{
    return _impl->closed.load();
}

std::vector<ServerRequest> LoopbackHttpServer::Requests() const
{
    std::lock_guard lock(_impl->gate);
    return _impl->requests;
}

std::size_t LoopbackHttpServer::RequestCount() const
{
    std::lock_guard lock(_impl->gate);
    return _impl->requests.size();
}

} // namespace Platform::Net::Testing
