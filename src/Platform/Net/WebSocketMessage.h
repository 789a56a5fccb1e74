#pragma once

#include <string>

namespace Platform::Net {

// What one whole-message receive took: a message, or the peer's close.
struct WebSocketMessage
{
    // The message's bytes, text or binary alike, exactly as they came (not checked as UTF-8);
    // empty with CloseFlag.
    std::string Data;
    // The peer sent a close message instead of data.
    bool CloseFlag = false;
};

} // namespace Platform::Net
