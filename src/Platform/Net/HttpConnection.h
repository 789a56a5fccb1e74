#pragma once

// Internal to Platform/Net: included by this module's .cpp files only (it pulls in Beast).

#include "Platform/Net/AbsoluteUrl.h"
#include "Platform/Net/HttpStreamIo.h"
#include "Platform/Net/TlsClientSetup.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Platform::Net::detail {

// One client connection to a host and port, plain or TLS. I/O thread only. Close may be
// called while an operation is pending: the operation then ends with an error. The awaited
// stream operations themselves are HttpStreamIo's, built apart for their compile time.
class HttpConnection
{
public:
    HttpConnection(boost::asio::io_context& io, const AbsoluteUrl& url);

    // Resolves, connects and, for https, shakes hands with verification. Returns an error
    // text, empty on success.
    [[nodiscard]] boost::asio::awaitable<std::string> Open();
    [[nodiscard]] boost::asio::awaitable<boost::system::error_code> Write(HttpRequestMessage& request);
    [[nodiscard]] boost::asio::awaitable<boost::system::error_code> Read(boost::beast::flat_buffer& buffer,
                                                                         HttpAnswerParser& parser);

    // What ReadFinalAnswer read: the parser of the last answer, and how many interim ones came first.
    struct FinalAnswer
    {
        boost::system::error_code Error;
        int InterimAnswers = 0;
        // More than kMaxInterimAnswers came: the parser holds the last of them.
        bool TooManyInterim = false;
    };
    // Bounds a server that sends interim answers without end (a time-out of 0 would not).
    static constexpr int kMaxInterimAnswers = 32;
    // Reads answers until the final one. Interim answers (100 Continue, 103 Early Hints, any 1xx
    // but 101, which is an upgrade's final answer) come first on the same connection; each is
    // read whole and passed over. A parser reads one message only, so each answer gets a fresh
    // one, set up by prepare. Bytes after the final answer stay in the buffer.
    [[nodiscard]] boost::asio::awaitable<FinalAnswer>
    ReadFinalAnswer(boost::beast::flat_buffer& buffer, std::optional<HttpAnswerParser>& parser,
                    const std::function<void(HttpAnswerParser&)>& prepare);
    [[nodiscard]] static bool IsInterim(unsigned status);

    // Raw bytes once the connection speaks another protocol (after a 101).
    [[nodiscard]] boost::asio::awaitable<std::pair<boost::system::error_code, std::size_t>>
    ReadSome(boost::asio::mutable_buffer into);
    [[nodiscard]] boost::asio::awaitable<boost::system::error_code> WriteAll(boost::asio::const_buffer bytes);
    // The socket's descriptor on a plain open connection, for a write from another thread
    // while no write of this connection is under way; -1 on a TLS one, whose stream state
    // only this thread may touch.
    [[nodiscard]] int PlainHandle();
    // Sends the FIN but keeps reading possible, so what the peer still sends is not met by a reset.
    void ShutdownSend();
    void Close();

    // An idle connection the server has not closed and that holds no stray bytes.
    [[nodiscard]] bool LooksReusable();

private:
    [[nodiscard]] boost::beast::tcp_stream& Tcp();

    AbsoluteUrl _url;
    boost::asio::ip::tcp::resolver _resolver;
    std::shared_ptr<boost::asio::ssl::context> _tlsContext;
    std::unique_ptr<boost::beast::tcp_stream> _plain;
    std::unique_ptr<TlsStream> _tls;
};

} // namespace Platform::Net::detail
