#pragma once

#include <cstdint>

namespace Casino::Net {

// The realtime connection's state, read by every screen through SocketClient::State().
enum class SocketState : int32_t
{
    Idle = 0,
    Connecting = 1,
    Connected = 2,
    Reconnecting = 3,
    Closed = 4,
};

} // namespace Casino::Net
