#pragma once

#include <optional>
#include <string>

namespace Casino::Net {

// One read of the realtime socket: a whole text message, or the peer's close.
struct SocketFrame
{
    // The complete, UTF-8-decoded text of one message; none when Closed.
    std::optional<std::string> Text;
    // The peer sent a WebSocket close message instead of data.
    bool Closed = false;
};

} // namespace Casino::Net
