#include "Platform/Net/support/LoopbackWebSocketServer.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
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
#include <thread>

namespace Platform::Net::Testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = asio::ip::tcp;

namespace {

constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
constexpr std::string_view kEuroSign = "\xE2\x82\xAC";
constexpr std::size_t kPatternPeriod = 100;
// 8190 falls on this offset, so one euro sign straddles the first 8192-byte boundary.
constexpr std::size_t kEuroOffset = 90;
constexpr std::string_view kFragments = "!fragments:";
constexpr std::string_view kBig = "!big:";
constexpr std::string_view kClose = "!close:";
constexpr std::string_view kPartialThenClose = "!partial-then-close";
constexpr std::string_view kDrop = "!drop";
constexpr std::string_view kPing = "!ping";
constexpr std::size_t kServerMessageMax = 64 * 1024 * 1024;

} // namespace

struct LoopbackWebSocketServer::Impl
{
    // Declared before the io_context: the connection frames it destroys still use it.
    std::optional<asio::ssl::context> tls;
    asio::io_context io;
    tcp::acceptor acceptor{io};
    uint16_t port = 0;
    std::atomic<int> connections{0};
    std::atomic<int> pongs{0};
    std::atomic<int> messages{0};
    mutable std::mutex gate;
    std::string lastTarget;
    std::optional<std::pair<int, std::string>> clientClose;
    std::thread thread;

    asio::awaitable<void> Accept()
    {
        for (;;) {
            auto [error, socket] = co_await acceptor.async_accept(kNoThrow);
            if (error) co_return;
            ++connections;
            asio::co_spawn(io, Serve(std::move(socket)), asio::detached);
        }
    }

    asio::awaitable<void> Serve(tcp::socket socket)
    {
        if (tls) {
            websocket::stream<beast::ssl_stream<tcp::socket>> ws(std::move(socket), *tls);
            const auto [error] = co_await ws.next_layer().async_handshake(asio::ssl::stream_base::server, kNoThrow);
            if (!error) co_await Converse(ws);
        } else {
            websocket::stream<tcp::socket> ws(std::move(socket));
            co_await Converse(ws);
        }
    }

    template <typename Socket>
    asio::awaitable<void> Converse(Socket& ws)
    {
        beast::flat_buffer handshakeBuffer;
        websocket::request_type request;
        if (auto [error, read] = co_await beast::http::async_read(ws.next_layer(), handshakeBuffer,
                                                                   request, kNoThrow);
            error)
            co_return;
        {
            std::lock_guard lock(gate);
            lastTarget = std::string(request.target());
        }
        ws.read_message_max(kServerMessageMax);
        ws.control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::pong) ++pongs;
        });
        if (auto [error] = co_await ws.async_accept(request, kNoThrow); error) co_return;

        for (;;) {
            beast::flat_buffer buffer;
            const auto [readError, read] = co_await ws.async_read(buffer, kNoThrow);
            if (readError) {
                if (readError == websocket::error::closed) {
                    std::lock_guard lock(gate);
                    clientClose.emplace(static_cast<int>(ws.reason().code),
                                        std::string(ws.reason().reason.data(), ws.reason().reason.size()));
                }
                co_return;
            }
            ++messages;
            const std::string text = beast::buffers_to_string(buffer.data());
            if (!co_await Answer(ws, text)) co_return;
        }
    }

    // False when the conversation is over.
    template <typename Socket>
    asio::awaitable<bool> Answer(Socket& ws, const std::string& text)
    {
        ws.text(true);
        if (text.starts_with(kFragments)) {
            const std::string rest = text.substr(kFragments.size());
            const auto colon = rest.find(':');
            const std::size_t count = std::stoul(rest.substr(0, colon));
            const std::string body = rest.substr(colon + 1);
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
        if (text.starts_with(kBig)) {
            const std::string body = PatternText(std::stoul(text.substr(kBig.size())));
            const auto [error, written] = co_await ws.async_write(asio::buffer(body), kNoThrow);
            co_return !error;
        }
        if (text == kPartialThenClose) {
            const std::string first = "first frame of a message that never ends";
            co_await ws.async_write_some(false, asio::buffer(first), kNoThrow);
            co_await ws.async_close(websocket::close_reason(websocket::close_code::normal, "partial"), kNoThrow);
            co_return false;
        }
        if (text.starts_with(kClose)) {
            const std::string rest = text.substr(kClose.size());
            const auto colon = rest.find(':');
            const auto code = static_cast<websocket::close_code>(std::stoul(rest.substr(0, colon)));
            co_await ws.async_close(websocket::close_reason(code, rest.substr(colon + 1)), kNoThrow);
            co_return false;
        }
        if (text == kDrop) {
            beast::get_lowest_layer(ws).close();
            co_return false;
        }
        if (text == kPing) {
            const auto [error] = co_await ws.async_ping({}, kNoThrow);
            co_return !error;
        }
        const auto [error, written] = co_await ws.async_write(asio::buffer(text), kNoThrow);
        co_return !error;
    }
};

LoopbackWebSocketServer::LoopbackWebSocketServer(const TestCertificate* tls) : _impl(std::make_unique<Impl>())
{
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

LoopbackWebSocketServer::~LoopbackWebSocketServer()
{
    _impl->io.stop();
    _impl->thread.join();
}

std::string LoopbackWebSocketServer::PatternText(std::size_t bytes)
{
    std::string text;
    text.reserve(bytes);
    while (text.size() < bytes) {
        if (text.size() % kPatternPeriod == kEuroOffset && bytes - text.size() >= kEuroSign.size())
            text += kEuroSign;
        else
            text += static_cast<char>('0' + text.size() % 10);
    }
    return text;
}

uint16_t LoopbackWebSocketServer::Port() const
{
    return _impl->port;
}

std::string LoopbackWebSocketServer::Url(std::string_view target, std::string_view host) const
{
    return std::string(_impl->tls ? "wss://" : "ws://") + std::string(host) + ":" + std::to_string(Port()) +
           std::string(target);
}

int LoopbackWebSocketServer::ConnectionCount() const
{
    return _impl->connections.load();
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
