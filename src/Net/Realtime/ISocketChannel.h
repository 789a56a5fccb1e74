#pragma once

#include "Json/JsonValue.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

#include <string_view>

namespace Casino::Net {

// What the realtime client asks of the channel of one namespace ("/rt", "/seats", "/arena").
// Everything else a channel does goes through SocketClient::EmitAsync and EmitWithAckAsync.
class ISocketChannel
{
public:
    virtual ~ISocketChannel() = default;

    // One event of the channel's namespace, on the main thread, in the server's order. A failure
    // thrown here is logged and raised through SocketClient::Error; the connection goes on.
    virtual void Dispatch(std::string_view eventName, const JsonValue& payload) = 0;
    // After every connection on which the namespace was joined, with that connection's token
    // (cancelled when the connection ends). The read loop runs meanwhile, so acks arrive.
    [[nodiscard]] virtual Platform::Task<> RestoreAsync(Platform::CancellationToken token) = 0;
};

} // namespace Casino::Net
