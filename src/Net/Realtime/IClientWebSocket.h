#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Net/WebSocketMessage.h"

#include <functional>
#include <memory>
#include <string>

namespace Casino::Net {

// The client WebSocket under CasinoWebSocket: the platform's in the app
// (PlatformClientWebSocket), a scripted peer in unit tests. Socket failures are
// Platform::Net::WebSocketException; a cancelled operation fails with
// Platform::OperationCanceledException. At most one send and one receive run at a time.
class IClientWebSocket
{
public:
    virtual ~IClientWebSocket() = default;

    [[nodiscard]] virtual bool IsOpen() const = 0;
    // No WebSocket ping frames of the socket's own; called before connecting.
    virtual void DisableKeepAlive() = 0;
    [[nodiscard]] virtual Platform::Task<> ConnectAsync(std::string uri,
                                                        Platform::CancellationToken token) = 0;
    // One text message with the end-of-message flag.
    [[nodiscard]] virtual Platform::Task<> SendTextAsync(std::string text,
                                                         Platform::CancellationToken token) = 0;
    // The next whole message (its bytes as they came), or the close flag. The platform's fails
    // a text message that is not UTF-8 (WebSocketError::InvalidPayload); a scripted one may not.
    [[nodiscard]] virtual Platform::Task<Platform::Net::WebSocketMessage>
    ReceiveMessageAsync(Platform::CancellationToken token) = 0;
    [[nodiscard]] virtual Platform::Task<> CloseAsync(int status, std::string reason,
                                                      Platform::CancellationToken token) = 0;
    // Drops the connection at once; the socket is not used afterwards.
    virtual void Dispose() = 0;
};

// Makes the socket for one connection attempt.
using ClientWebSocketFactory = std::function<std::shared_ptr<IClientWebSocket>()>;

} // namespace Casino::Net
