#pragma once

#include "Platform/Async/Clock.h"

#include <cstdint>

namespace Platform::Host {

// The frame's sense of time, read by components. The Application starts it on its clock and
// begins each frame; with no application it reads Clock::Current() from 0. Main thread.
class Time
{
public:
    // A frame after a long stall (a pause, a debugger) counts as this long at most, so
    // animations driven by DeltaTime do not leap.
    static constexpr double kMaxDeltaSeconds = 1.0 / 3.0;
    static constexpr double kMillisecondsPerSecond = 1000.0;

    // Seconds between the start of the previous frame and this one's; 0 in the first frame.
    [[nodiscard]] static double DeltaTime();
    // Seconds on the realtime clock since the application started, read now (not frozen per
    // frame); keeps counting while paused.
    [[nodiscard]] static double RealtimeSinceStartup();
    // Frames begun so far: 1 during the first frame.
    [[nodiscard]] static int64_t FrameCount();
    // The clock's realtime in ms at the start of this frame: the UI's now.
    [[nodiscard]] static int64_t FrameStartMs();

    // The Application's side.
    static void Start(Clock& clock);
    static void BeginFrame();
    static void Stop();

    static void ResetForTests();
};

} // namespace Platform::Host
