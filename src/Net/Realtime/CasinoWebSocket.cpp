#include "Net/Realtime/CasinoWebSocket.h"

#include "Net/Realtime/PlatformClientWebSocket.h"
#include "Net/Realtime/Utf8Wire.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Net/WebSocketException.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Casino::Net {

namespace {

constexpr std::string_view kSocketClosedCode = "socket_closed";
constexpr std::string_view kSocketErrorCode = "socket_error";
constexpr std::string_view kTooLargeCode = "frame_too_large";

constexpr std::string_view kNotUtf8Code = "invalid_utf8";
// How long a failing connection waits for its close 1007 to go out.
constexpr int64_t kCloseBoundMs = 1000;

ApiException NotUtf8(std::exception_ptr inner)
{
    return ApiException(ApiErrorCode::MalformedResponse, std::string(kNotUtf8Code),
                        std::string(CasinoWebSocket::kNotUtf8Message), 0, {}, {}, std::move(inner));
}

// Holds the socket in its own frame: the owner may be gone by the time a read resumes.
Platform::Task<SocketFrame> ReceiveMessage(std::shared_ptr<IClientWebSocket> socket,
                                           Platform::CancellationToken token)
{
    Platform::Net::WebSocketMessage received;
    try {
        received = co_await socket->ReceiveMessageAsync(std::move(token));
    } catch (const Platform::Net::WebSocketException& error) {
        // The platform's own cap ends the link before our check below can: still a message
        // too large, not a dropped connection.
        if (error.ErrorCode() == Platform::Net::WebSocketError::MessageTooLarge)
            throw ApiException(ApiErrorCode::MalformedResponse, std::string(kTooLargeCode),
                               std::string(CasinoWebSocket::kTooLargeMessage), 0, {}, {},
                               std::current_exception());
        if (error.ErrorCode() == Platform::Net::WebSocketError::InvalidPayload)
            throw NotUtf8(std::current_exception());
        throw ApiException(ApiErrorCode::NetworkUnreachable, std::string(kSocketErrorCode),
                           std::string(CasinoWebSocket::kDroppedMessage), 0, {}, {},
                           std::current_exception());
    }
    if (received.CloseFlag) co_return SocketFrame{std::nullopt, true};
    if (received.Data.size() > CasinoWebSocket::kMaxMessageBytes)
        throw ApiException(ApiErrorCode::MalformedResponse, std::string(kTooLargeCode),
                           std::string(CasinoWebSocket::kTooLargeMessage));
    // Whatever type the socket reports, a message that is not a close is text, and text that is
    // not UTF-8 fails the connection (RFC 6455 section 8.1) rather than being repaired: a socket
    // that let such bytes through is closed with 1007 here.
    if (!Utf8Wire::IsValid(received.Data)) {
        Platform::CancellationTokenSource bound;
        bound.CancelAfter(kCloseBoundMs);
        try {
            co_await socket->CloseAsync(CasinoWebSocket::kInvalidPayload, {}, bound.Token());
        } catch (...) {
            // The connection is failed whether or not the close got out.
        }
        throw NotUtf8(nullptr);
    }
    co_return SocketFrame{std::move(received.Data), false};
}

} // namespace

CasinoWebSocket::CasinoWebSocket() : CasinoWebSocket(std::make_shared<PlatformClientWebSocket>()) {}

CasinoWebSocket::CasinoWebSocket(std::shared_ptr<IClientWebSocket> socket) : _socket(std::move(socket))
{
    if (!_socket) throw std::invalid_argument("CasinoWebSocket needs a socket.");
}

CasinoWebSocket::~CasinoWebSocket()
{
    Dispose();
}

bool CasinoWebSocket::IsOpen() const
{
    return _socket->IsOpen();
}

Platform::Task<> CasinoWebSocket::ConnectAsync(std::string uri, Platform::CancellationToken token)
{
    _socket->DisableKeepAlive();
    return _socket->ConnectAsync(std::move(uri), std::move(token));
}

Platform::Task<> CasinoWebSocket::SendAsync(std::string text, Platform::CancellationToken token)
{
    if (!IsOpen())
        return Platform::Task<>::FromException(std::make_exception_ptr(Unreachable(kNotOpenMessage)));
    return _socket->SendTextAsync(Utf8Wire::Encode(std::move(text)), std::move(token));
}

Platform::Task<SocketFrame> CasinoWebSocket::ReceiveAsync(Platform::CancellationToken token)
{
    return ReceiveMessage(_socket, std::move(token));
}

Platform::Task<> CasinoWebSocket::CloseAsync(std::string reason, Platform::CancellationToken token)
{
    if (!IsOpen()) return Platform::Task<>::CompletedTask();
    return _socket->CloseAsync(kNormalClosure, std::move(reason), std::move(token));
}

ApiException CasinoWebSocket::Unreachable(std::string_view message)
{
    return ApiException(ApiErrorCode::NetworkUnreachable, std::string(kSocketClosedCode),
                        std::string(message));
}

void CasinoWebSocket::Dispose()
{
    if (_disposed) return;
    _disposed = true;
    _socket->Dispose();
}

} // namespace Casino::Net
