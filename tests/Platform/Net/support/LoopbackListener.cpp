/*
 * Binds and listens in the constructor, so the port is known and clients can already connect
 * before Start launches the accept loop. Start queues that loop and runs the io_context on a
 * single thread, which the connection coroutines share. Stop ends the run without waiting for open
 * connections; their suspended frames are destroyed with the io_context.
 */
#include "Platform/Net/support/LoopbackListener.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <utility>

namespace Platform::Net::Testing {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

LoopbackListener::LoopbackListener(const TestCertificate* tls)
{
    if (tls) {
        _tls.emplace(asio::ssl::context::tls_server);
        _tls->use_certificate_chain(asio::buffer(tls->CertificatePem));
        _tls->use_private_key(asio::buffer(tls->PrivateKeyPem), asio::ssl::context::pem);
    }
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    _acceptor.open(endpoint.protocol());
    _acceptor.bind(endpoint);
    _acceptor.listen();
    // Binding to port 0 lets the kernel pick the port, so the number can only be read back after
    // the bind.
    _port = _acceptor.local_endpoint().port();
}

LoopbackListener::~LoopbackListener()
{
    Stop();
}

void LoopbackListener::Start(Serve serve)
{
    _serve = std::move(serve);
    // Queued before run() begins, because run() returns at once when the context has no work.
    asio::co_spawn(_io, Accept(), asio::detached);
    _thread = std::thread([this] { _io.run(); });
}

void LoopbackListener::Stop()
{
    _io.stop();
    // A repeated Stop finds the thread already joined, so an owner may call it before the
    // destructor does.
    if (_thread.joinable()) _thread.join();
}

std::string LoopbackListener::Url(std::string_view plainScheme, std::string_view secureScheme,
                                  std::string_view host, std::string_view rest) const
{
    return std::string(_tls ? secureScheme : plainScheme) + "://" + std::string(host) + ":" +
           std::to_string(_port) + std::string(rest);
}

asio::awaitable<void> LoopbackListener::Accept()
{
    for (;;) {
        auto [error, socket] = co_await _acceptor.async_accept(asio::as_tuple(asio::use_awaitable));
        if (error) co_return;
        // Small scripted writes go out at once instead of waiting on delayed acknowledgements.
        socket.set_option(tcp::no_delay(true), error);
        const int index = ++_connections;
        asio::co_spawn(_io, _serve(std::move(socket), index), asio::detached);
    }
}

} // namespace Platform::Net::Testing
