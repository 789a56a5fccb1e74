#pragma once

// Test support internal to the loopback servers' .cpp files (it pulls in Asio).

#include "Platform/Net/support/TestCertificate.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace Platform::Net::Testing {

// What both loopback servers share: an optional TLS context, an acceptor on 127.0.0.1 and a
// free port, and an io_context on a thread of its own that hands each accepted connection to
// a coroutine.
class LoopbackListener
{
public:
    // The connection and its number (1 for the first).
    using Serve = std::function<boost::asio::awaitable<void>(boost::asio::ip::tcp::socket, int)>;

    explicit LoopbackListener(const TestCertificate* tls);
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;
    ~LoopbackListener();

    // Accepts on the server's thread until Stop.
    void Start(Serve serve);
    // Stops the thread; call it before the state the connections use goes away.
    void Stop();

    [[nodiscard]] boost::asio::io_context& Io() { return _io; }
    // Null for a plain server.
    [[nodiscard]] boost::asio::ssl::context* Tls() { return _tls ? &*_tls : nullptr; }
    [[nodiscard]] uint16_t Port() const { return _port; }
    [[nodiscard]] int ConnectionCount() const { return _connections.load(); }
    // plainScheme or secureScheme, "://", host, ":", port, then the rest.
    [[nodiscard]] std::string Url(std::string_view plainScheme, std::string_view secureScheme,
                                  std::string_view host, std::string_view rest) const;

private:
    boost::asio::awaitable<void> Accept();

    // Before the io_context: the connection frames it destroys still use the context.
    std::optional<boost::asio::ssl::context> _tls;
    boost::asio::io_context _io;
    boost::asio::ip::tcp::acceptor _acceptor{_io};
    uint16_t _port = 0;
    std::atomic<int> _connections{0};
    Serve _serve;
    std::thread _thread;
};

} // namespace Platform::Net::Testing
