#pragma once

// Internal to Platform/Net: included by this module's .cpp files only (it pulls in Beast).

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenRegistration.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Net/AbsoluteUrl.h"
#include "Platform/Net/NetRuntime.h"
#include "Platform/Net/TlsClientSetup.h"
#include "Platform/Net/WebSocketState.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Platform::Net::detail {

// The state behind one WebSocketClient. The public operations are called on the main thread
// and check the socket's state there; the work runs as coroutines on the I/O thread. The
// streams are touched on the I/O thread only, and the session is released there.
class WebSocketSession final : public NetRuntime::Abortable,
                               public std::enable_shared_from_this<WebSocketSession>
{
public:
    struct Chunk
    {
        std::string Bytes;
        bool CloseFlag = false;
        bool EndOfMessage = true;
    };

    [[nodiscard]] WebSocketState State() const { return _state.load(); }
    [[nodiscard]] std::optional<int> CloseStatus() const;
    [[nodiscard]] std::string CloseStatusDescription() const;

    [[nodiscard]] Task<> Connect(std::string_view uri, CancellationToken token);
    [[nodiscard]] Task<> SendText(std::string text, CancellationToken token);
    [[nodiscard]] Task<Chunk> Receive(std::size_t maxBytes, CancellationToken token);
    [[nodiscard]] Task<> Close(int status, std::string reason, CancellationToken token);
    // Any thread. Ends the connection at once; operations in flight are canceled.
    void Abort();
    // Aborts and lets the last reference go on the I/O thread, where the streams live.
    static void Release(std::shared_ptr<WebSocketSession> session);

    void AbortForShutdown() override;

private:
    using PlainSocket = boost::beast::websocket::stream<boost::beast::tcp_stream>;
    using TlsSocket = boost::beast::websocket::stream<TlsStream>;

    template <typename T>
    Task<T> Launch(CancellationToken token, boost::asio::awaitable<T> operation, std::atomic<bool>* busy);
    template <typename T>
    static boost::asio::awaitable<void>
    Run(std::shared_ptr<WebSocketSession> self, boost::asio::awaitable<T> operation,
        TaskCompletionSource<T> completion, std::shared_ptr<CancellationTokenRegistration> registration,
        std::atomic<bool>* busy);

    boost::asio::awaitable<void> DoConnect(AbsoluteUrl url);
    template <typename Socket>
    boost::asio::awaitable<void> Handshake(Socket& socket, AbsoluteUrl url,
                                           boost::asio::ip::tcp::resolver::results_type endpoints);
    boost::asio::awaitable<void> DoSend(std::string text);
    template <typename Socket> boost::asio::awaitable<void> Write(Socket& socket, std::string text);
    boost::asio::awaitable<Chunk> DoReceive(std::size_t maxBytes);
    template <typename Socket> boost::asio::awaitable<Chunk> ReadSome(Socket& socket, std::size_t maxBytes);
    boost::asio::awaitable<void> DoClose(int status, std::string reason);
    template <typename Socket>
    boost::asio::awaitable<void> CloseHandshake(Socket& socket, int status, std::string reason);

    // I/O thread.
    void CloseTransport();
    // The socket ends in this state unless it has already ended.
    void Settle(WebSocketState ended);
    template <typename Socket> void RecordPeerClose(Socket& socket);

    std::shared_ptr<NetRuntime> _runtime;
    std::atomic<WebSocketState> _state{WebSocketState::None};
    std::atomic<bool> _aborted{false};
    std::atomic<bool> _sending{false};
    std::atomic<bool> _receiving{false};

    mutable std::mutex _closeGate;
    std::optional<int> _closeStatus;
    std::string _closeDescription;

    // I/O thread only.
    std::shared_ptr<boost::asio::ssl::context> _tlsContext;
    std::unique_ptr<boost::asio::ip::tcp::resolver> _resolver;
    std::unique_ptr<PlainSocket> _plain;
    std::unique_ptr<TlsSocket> _tls;
    bool _writing = false;
    bool _closing = false;
    std::unique_ptr<boost::asio::steady_timer> _writeIdle;
};

} // namespace Platform::Net::detail
