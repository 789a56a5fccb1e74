#pragma once

// Internal to Platform/Net: included by this module's .cpp files and its tests only.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Net::detail {

// The frames a client writes (RFC 6455 section 5) and the keys of its opening handshake
// (section 4). Every client frame is masked with a fresh key from OpenSSL's generator.
class WebSocketFrameWriter
{
public:
    using MaskKey = std::array<uint8_t, 4>;

    static constexpr uint8_t kText = 0x1;
    static constexpr uint8_t kClose = 0x8;
    static constexpr uint8_t kPong = 0xA;

    // One final frame of the opcode with the payload, masked with the key.
    [[nodiscard]] static std::string Frame(uint8_t opcode, std::string_view payload, MaskKey key);
    [[nodiscard]] static std::string Frame(uint8_t opcode, std::string_view payload);
    // A close frame's payload: the status, big-endian, then the reason.
    [[nodiscard]] static std::string ClosePayload(int status, std::string_view reason);

    // A fresh Sec-WebSocket-Key: 16 random bytes in base64.
    [[nodiscard]] static std::string NewHandshakeKey();
    // The Sec-WebSocket-Accept a server must answer the key with.
    [[nodiscard]] static std::string AcceptFor(std::string_view key);
};

} // namespace Platform::Net::detail
