#pragma once

#include <string>

namespace Platform::Net {

// What one whole-message receive took: a message, or the peer's close.
struct WebSocketMessage
{
    // The message's bytes, text or binary alike, exactly as they came (a text message is
    // well-formed UTF-8: one that is not fails the connection); empty with CloseFlag.
    std::string Data;
    // The peer sent a close message instead of data.
    bool CloseFlag = false;
};

} // namespace Platform::Net
