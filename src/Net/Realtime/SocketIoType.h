#pragma once

#include <cstdint>
#include <string_view>

namespace Casino::Net {

// The Socket.IO packet kind: the second character of an Engine.IO message read as a digit.
enum class SocketIoType : int32_t
{
    Unknown = -1,
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    ConnectError = 4,
    BinaryEvent = 5,
    BinaryAck = 6,
};

class SocketIoTypes
{
public:
    // The member name ("ConnectError"); "Unknown" for values outside the enumeration.
    [[nodiscard]] static std::string_view Name(SocketIoType type) noexcept;
};

} // namespace Casino::Net
