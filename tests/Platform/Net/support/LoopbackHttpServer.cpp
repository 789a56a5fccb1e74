#include "Platform/Net/support/LoopbackHttpServer.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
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
#include <thread>

namespace Platform::Net::Testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
constexpr unsigned kHttpVersion11 = 11;
constexpr std::uint64_t kRequestBodyLimit = 64 * 1024 * 1024;

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

struct LoopbackHttpServer::Impl
{
    // Declared before the io_context: the connection frames it destroys still use them.
    Handler handler;
    std::optional<asio::ssl::context> tls;
    asio::io_context io;
    tcp::acceptor acceptor{io};
    uint16_t port = 0;
    std::atomic<int> connections{0};
    std::atomic<int> closed{0};
    mutable std::mutex gate;
    std::vector<ServerRequest> requests;
    std::thread thread;

    asio::awaitable<void> Accept()
    {
        for (;;) {
            auto [error, socket] = co_await acceptor.async_accept(kNoThrow);
            if (error) co_return;
            const int index = ++connections;
            asio::co_spawn(io, Serve(std::move(socket), index), asio::detached);
        }
    }

    asio::awaitable<void> Serve(tcp::socket socket, int connection)
    {
        if (tls) {
            beast::ssl_stream<tcp::socket> stream(std::move(socket), *tls);
            const auto [error] = co_await stream.async_handshake(asio::ssl::stream_base::server, kNoThrow);
            if (!error) {
                const char* name = SSL_get_servername(stream.native_handle(), TLSEXT_NAMETYPE_host_name);
                co_await Converse(stream, connection, name ? name : "");
            }
        } else {
            co_await Converse(socket, connection, "");
        }
        ++closed;
    }

    template <typename Stream>
    asio::awaitable<void> Converse(Stream& stream, int connection, std::string serverName)
    {
        beast::flat_buffer buffer;
        for (int index = 1;; ++index) {
            http::request_parser<http::string_body> parser;
            parser.body_limit(kRequestBodyLimit);
            const auto [readError, read] = co_await http::async_read(stream, buffer, parser, kNoThrow);
            if (readError) co_return;
            const auto& message = parser.get();
            ServerRequest request{std::string(message.method_string()), std::string(message.target()), {},
                                  message.body(), connection, index, serverName};
            for (const auto& field : message) request.Headers[Lower(field.name_string())] = std::string(field.value());
            {
                std::lock_guard lock(gate);
                requests.push_back(request);
            }
            const ServerReply reply = handler(request);
            if (reply.DropWithoutAnswer) co_return;
            if (reply.Silent) {
                // Wait for the client to leave (or the server to stop).
                char byte = 0;
                co_await beast::get_lowest_layer(stream).async_read_some(asio::buffer(&byte, 1), kNoThrow);
                co_return;
            }
            if (reply.Raw) {
                co_await asio::async_write(stream, asio::buffer(*reply.Raw), kNoThrow);
                co_return;
            }
            http::response<http::string_body> answer{static_cast<http::status>(reply.Status), kHttpVersion11};
            for (const auto& [name, value] : reply.Headers) answer.insert(name, value);
            answer.body() = reply.Body;
            if (reply.Chunked)
                answer.chunked(true);
            else
                answer.prepare_payload();
            const auto [writeError, written] = co_await http::async_write(stream, answer, kNoThrow);
            if (writeError || reply.CloseAfter || !message.keep_alive()) co_return;
        }
    }
};

LoopbackHttpServer::LoopbackHttpServer(Handler handler, const TestCertificate* tls) : _impl(std::make_unique<Impl>())
{
    _impl->handler = std::move(handler);
    if (tls) {
        _impl->tls.emplace(asio::ssl::context::tls_server);
        _impl->tls->use_certificate_chain(asio::buffer(tls->CertificatePem));
        _impl->tls->use_private_key(asio::buffer(tls->PrivateKeyPem), asio::ssl::context::pem);
    }
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    _impl->acceptor.open(endpoint.protocol());
    _impl->acceptor.bind(endpoint);
    _impl->acceptor.listen();
    _impl->port = _impl->acceptor.local_endpoint().port();
    asio::co_spawn(_impl->io, _impl->Accept(), asio::detached);
    _impl->thread = std::thread([impl = _impl.get()] { impl->io.run(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    _impl->io.stop();
    _impl->thread.join();
}

uint16_t LoopbackHttpServer::Port() const
{
    return _impl->port;
}

std::string LoopbackHttpServer::Url(std::string_view pathAndQuery, std::string_view host) const
{
    return std::string(_impl->tls ? "https://" : "http://") + std::string(host) + ":" + std::to_string(Port()) +
           std::string(pathAndQuery);
}

int LoopbackHttpServer::ConnectionCount() const
{
    return _impl->connections.load();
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
