#pragma once

#include "Json/JsonValue.h"
#include "Net/Realtime/EngineIoType.h"
#include "Net/Realtime/SocketIoPacket.h"
#include "Net/Realtime/SocketIoType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Net {

// The text of Socket.IO v5 packets inside Engine.IO v4 messages, one packet per WebSocket text
// message, as the client writes and reads them. No binary attachments, polling, upgrades or
// batches. Stateless; decoding never throws on any input.
class SocketIoProtocol
{
public:
    static constexpr std::string_view kDefaultSocketPath = "/socket.io";
    static constexpr std::string_view kUrlQuery = "/?EIO=4&transport=websocket";

    // base + path + "/?EIO=4&transport=websocket": an empty path means "/socket.io", a path
    // gets a leading "/", and trailing slashes of both are dropped.
    [[nodiscard]] static std::string BuildUrl(std::string_view webSocketBaseUrl, std::string_view socketPath);

    // "3": the answer to every server ping.
    [[nodiscard]] static std::string Pong();
    // "40" + namespace part + {"token":...} when the token is not empty (a guest sends none).
    [[nodiscard]] static std::string Connect(std::string_view ns, std::string_view accessToken);
    // "42" + namespace part + ack id digits + [name, payload]; the payload element is left out
    // when the payload is the JSON null, and a missing name is written as null.
    [[nodiscard]] static std::string Event(std::string_view ns, std::optional<std::string_view> eventName,
                                           const JsonValue& payload,
                                           std::optional<int32_t> ackId = std::nullopt);
    // The namespace followed by "," unless it is empty or the root "/".
    static void AppendNamespace(std::string& builder, std::string_view ns);

    // False (and a default packet) when the text is not a packet: empty (a missing text too),
    // an unknown first character, or a message without a known second character. A header
    // followed by malformed JSON still decodes, with the JSON null as its data.
    [[nodiscard]] static bool TryDecode(std::string_view frame, SocketIoPacket& packet);

    // The digit's value for "0" to "6", else Unknown.
    [[nodiscard]] static EngineIoType ToEngineType(char character) noexcept;
    [[nodiscard]] static SocketIoType ToSocketType(char character) noexcept;
};

} // namespace Casino::Net
