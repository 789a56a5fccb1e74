#pragma once

#include <chrono>
#include <functional>
#include <optional>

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

struct IdleWait
{
    using TimePoint = std::chrono::steady_clock::time_point;

    // The pacer's slot: no frame before it.
    TimePoint NextFrame;
    // A frame runs by then whatever is due (the run's time limit); none: no bound.
    std::optional<TimePoint> Latest;
    // Whether input waits (the window's events); asked once a slice while idle, none for a host
    // without input.
    std::function<bool()> InputPending;
    // How often InputPending is asked while nothing else wakes the loop.
    std::chrono::microseconds InputSlice{0};
};

// As WaitForNextFrame, but past the slot it goes on sleeping until the application has a frame
// due (Host::Application::FrameDueInMs), input waits or Latest comes, asking again after every
// drain, so a still screen costs no frames at all and an animation still gets every slot.
int WaitForDueFrame(const IdleWait& wait, Host::Application& app);

} // namespace Platform::Desktop
