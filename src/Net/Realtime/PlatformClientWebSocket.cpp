/*
 * Forwards each socket operation to the platform's client, so code written against the interface
 * runs on a real connection. The tasks are the client's own, handed back without a wrapping
 * coroutine, so their results and failures reach the caller unchanged.
 */
#include "Net/Realtime/PlatformClientWebSocket.h"

#include <utility>

namespace Casino::Net {

bool PlatformClientWebSocket::IsOpen() const
{
    return _client.State() == Platform::Net::WebSocketState::Open;
}

Platform::Task<> PlatformClientWebSocket::ConnectAsync(std::string uri, Platform::CancellationToken token)
{
    return _client.ConnectAsync(uri, std::move(token));
}

Platform::Task<> PlatformClientWebSocket::SendTextAsync(std::string text, Platform::CancellationToken token)
{
    return _client.SendTextAsync(std::move(text), std::move(token));
}

Platform::Task<Platform::Net::WebSocketMessage>
PlatformClientWebSocket::ReceiveMessageAsync(Platform::CancellationToken token)
{
    return _client.ReceiveMessageAsync(std::move(token));
}

Platform::Task<> PlatformClientWebSocket::CloseAsync(int status, std::string reason,
                                                     Platform::CancellationToken token)
{
    return _client.CloseAsync(status, std::move(reason), std::move(token));
}

void PlatformClientWebSocket::Dispose()
{
    // Aborts instead of awaiting CloseAsync, since this call returns no task to wait on.
    _client.Abort();
}

ClientWebSocketFactory PlatformClientWebSocket::Factory()
{
    // The lambda captures nothing, so the factory can outlive whatever asked for it, and no two
    // attempts share a socket.
    return [] { return std::make_shared<PlatformClientWebSocket>(); };
}

} // namespace Casino::Net
