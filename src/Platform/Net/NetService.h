#pragma once

namespace Platform::Net {

// The one I/O thread behind HttpClient and WebSocketClient. It starts on first use and stops
// at process exit; Shutdown stops it earlier (tests), and the next use starts a fresh one.
class NetService
{
public:
    // Closes every connection, ends every exchange in flight (an HTTP exchange completes
    // with ConnectionFailed, a WebSocket operation fails) and joins the thread. Call it from
    // the main thread.
    static void Shutdown();
    [[nodiscard]] static bool IsRunning();
};

} // namespace Platform::Net
