#pragma once

#include "Json/JsonValue.h"
#include "Net/Realtime/EngineIoType.h"
#include "Net/Realtime/SocketIoType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Casino::Net {

// One decoded realtime frame (SocketIoProtocol::TryDecode).
struct SocketIoPacket
{
    static constexpr std::string_view kRootNamespace = "/";

    EngineIoType Engine = EngineIoType::Unknown;
    // Unknown for every packet that is not an Engine.IO message.
    SocketIoType Type = SocketIoType::Unknown;
    // As sent ("/rt"); "/" when the packet names none and for every non-message packet.
    std::string Namespace{kRootNamespace};
    std::optional<int32_t> AckId;
    // The JSON after the header; the shared null when there is none or it does not parse.
    JsonValue Data;

    // For an Event whose data array has an element 0: that element's text (a number or a bool
    // gives its text form; null, an array or an object gives none). None for other packets.
    [[nodiscard]] std::optional<std::string> EventName() const;
    // For an Event whose data array has two elements or more: element 1; else the JSON null.
    [[nodiscard]] JsonValue EventPayload() const;
    // Element 0 of the data array whatever the packet type (the server's first ack argument).
    [[nodiscard]] JsonValue AckPayload() const;
    // "Message/Event ns=/rt ack=7"; the ack part is "-" when there is no id.
    [[nodiscard]] std::string ToString() const;
};

} // namespace Casino::Net
