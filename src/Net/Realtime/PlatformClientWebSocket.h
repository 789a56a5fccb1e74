#pragma once

#include "Net/Realtime/IClientWebSocket.h"
#include "Platform/Net/WebSocketClient.h"

namespace Casino::Net {

// IClientWebSocket over the platform's WebSocket client.
class PlatformClientWebSocket final : public IClientWebSocket
{
public:
    PlatformClientWebSocket() = default;

    [[nodiscard]] bool IsOpen() const override;
    // The platform client never sends pings of its own: nothing to switch off.
    void DisableKeepAlive() override {}
    [[nodiscard]] Platform::Task<> ConnectAsync(std::string uri, Platform::CancellationToken token) override;
    [[nodiscard]] Platform::Task<> SendTextAsync(std::string text,
                                                 Platform::CancellationToken token) override;
    [[nodiscard]] Platform::Task<Platform::Net::WebSocketMessage>
    ReceiveMessageAsync(Platform::CancellationToken token) override;
    [[nodiscard]] Platform::Task<> CloseAsync(int status, std::string reason,
                                              Platform::CancellationToken token) override;
    void Dispose() override;

    // A factory handing out a fresh platform socket per call.
    [[nodiscard]] static ClientWebSocketFactory Factory();

private:
    Platform::Net::WebSocketClient _client;
};

} // namespace Casino::Net
