/*
 * Forwards the public WebSocket calls to one shared WebSocketSession, which holds the connection's
 * state. Receiving into a caller's buffer is the exception: a small coroutine here waits for a
 * chunk from the session and then copies it out.
 */
#include "Platform/Net/WebSocketClient.h"

#include "Platform/Net/WebSocketSession.h"

#include <algorithm>
#include <utility>

namespace Platform::Net {

namespace {

// The bytes are copied on the main thread after the wait, so a caller whose operation was
// cancelled never has its buffer written behind its back.
Task<WebSocketReceiveResult> ReceiveInto(std::shared_ptr<detail::WebSocketSession> session,
                                         std::span<char> buffer, CancellationToken token)
{
    // The copy below has no bound of its own: it relies on the chunk being no longer than the size
    // passed here.
    const detail::WebSocketSession::Chunk chunk = co_await session->Receive(buffer.size(), std::move(token));
    std::copy(chunk.Bytes.begin(), chunk.Bytes.end(), buffer.begin());
    // The count covers the bytes written at the front of buffer; whatever lies behind them is left
    // untouched.
    co_return WebSocketReceiveResult{chunk.Bytes.size(), chunk.CloseFlag, chunk.EndOfMessage};
}

} // namespace

WebSocketClient::WebSocketClient() : _session(std::make_shared<detail::WebSocketSession>()) {}

WebSocketClient::~WebSocketClient()
{
    // Merely dropping the reference would not end the session, since a ReceiveInto still waiting
    // holds one of its own.
    detail::WebSocketSession::Release(std::move(_session));
}

WebSocketState WebSocketClient::State() const
{
    return _session->State();
}

std::optional<int> WebSocketClient::CloseStatus() const
{
    return _session->CloseStatus();
}

std::string WebSocketClient::CloseStatusDescription() const
{
    return _session->CloseStatusDescription();
}

Task<> WebSocketClient::ConnectAsync(std::string_view uri, CancellationToken token)
{
    return _session->Connect(uri, std::move(token));
}

Task<> WebSocketClient::SendTextAsync(std::string text, CancellationToken token)
{
    return _session->SendText(std::move(text), std::move(token));
}

Task<WebSocketReceiveResult> WebSocketClient::ReceiveAsync(std::span<char> buffer, CancellationToken token)
{
    // The session is passed by value, so the coroutine keeps it alive even if the client is
    // destroyed during the wait. The span is only a view and gives the caller's buffer no such
    // protection.
    return ReceiveInto(_session, buffer, std::move(token));
}

Task<WebSocketMessage> WebSocketClient::ReceiveMessageAsync(CancellationToken token)
{
    return _session->ReceiveMessage(std::move(token));
}

WebSocketClient::ReadAheadCounts WebSocketClient::Counts() const
{
    return _session->Counts();
}

Task<> WebSocketClient::CloseAsync(int status, std::string reason, CancellationToken token)
{
    return _session->Close(status, std::move(reason), std::move(token));
}

void WebSocketClient::Abort()
{
    _session->Abort();
}

} // namespace Platform::Net
