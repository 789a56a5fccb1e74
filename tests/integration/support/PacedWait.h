#pragma once
// Waiting on a real server from a test that steps its app on the manual clock.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

namespace Casino::Integration {

// Steps `frame` (one frame of `frameTime` on the app's manual clock) until `done` holds or `bound`
// of wall time has passed. What is waited for comes from the server, on the wall clock: the app's
// frames are never let run ahead of it, or the app's timers (a reconnect's back-off, a join's or a
// stale round's time-out) would fire before the server has had the time they stand for, and on a
// loaded machine a link would never come up at all.
inline bool WaitPaced(const std::function<bool()>& done, const std::function<void()>& frame,
                      std::chrono::microseconds frameTime, std::chrono::milliseconds bound)
{
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + bound;
    int64_t frames = 0;
    while (!done()) {
        const auto now = std::chrono::steady_clock::now();
        if (now > deadline) return false;
        const auto appAhead =
            frameTime * frames - std::chrono::duration_cast<std::chrono::microseconds>(now - start);
        if (appAhead.count() > 0)
            std::this_thread::sleep_for(
                std::min<std::chrono::microseconds>(appAhead, std::chrono::milliseconds(16)));
        frame();
        ++frames;
    }
    return true;
}

} // namespace Casino::Integration
