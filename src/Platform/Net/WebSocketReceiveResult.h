#pragma once

#include <cstddef>

namespace Platform::Net {

// What one receive put into the caller's buffer.
struct WebSocketReceiveResult
{
    // Bytes written to the buffer; 0 with CloseFlag.
    std::size_t Count = 0;
    // The peer sent a close message instead of data.
    bool CloseFlag = false;
    // These bytes end the current message.
    bool EndOfMessage = true;
};

} // namespace Platform::Net
