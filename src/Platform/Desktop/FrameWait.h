#pragma once

#include <chrono>

namespace Platform::Host {
class Application;
}

namespace Platform::Desktop {

// The frame loop between two frames: sleeps until the next frame is due, but wakes for every
// main-thread post meanwhile and drains the queue (MainThread::RunPending) at once, so a network
// completion or a timer is handled within a moment of its arrival instead of at the next frame,
// while the frames themselves (events, update, layout, paint) keep to their rate. Stops early
// when a drained item asks the app to quit. Work queued when the frame is already due is left
// to the frame's own drain. Main thread; returns the drains run.
int WaitForNextFrame(std::chrono::steady_clock::time_point nextFrame, Host::Application& app);

} // namespace Platform::Desktop
