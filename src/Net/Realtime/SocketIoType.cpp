/*
 * Maps each packet kind to fixed text for SocketIoPacket::ToString. The returned views refer to
 * string literals, so they stay valid for the whole run.
 */
#include "Net/Realtime/SocketIoType.h"

namespace Casino::Net {

std::string_view SocketIoTypes::Name(SocketIoType type) noexcept
{
    switch (type) {
    case SocketIoType::Connect:
        return "Connect";
    case SocketIoType::Disconnect:
        return "Disconnect";
    case SocketIoType::Event:
        return "Event";
    case SocketIoType::Ack:
        return "Ack";
    case SocketIoType::ConnectError:
        return "ConnectError";
    case SocketIoType::BinaryEvent:
        return "BinaryEvent";
    case SocketIoType::BinaryAck:
        return "BinaryAck";
    case SocketIoType::Unknown:
        // Leaves the switch to share the final return with values outside the enumeration.
        break;
    }
    return "Unknown";
}

} // namespace Casino::Net
