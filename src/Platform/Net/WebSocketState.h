#pragma once

namespace Platform::Net {

enum class WebSocketState
{
    // Not connected yet.
    None,
    Connecting,
    Open,
    // This side sent its close message and waits for the peer's.
    CloseSent,
    // The close handshake ended (either side began it) or the connect failed.
    Closed,
    // Ended abnormally: a transport error, a cancelled operation or Abort.
    Aborted
};

} // namespace Platform::Net
