#include "Platform/Desktop/FrameWait.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Host/Application.h"

#include <algorithm>

namespace Platform::Desktop {

namespace {

// A wait with nothing due is still cut into spans this long, so a deadline far off never
// overflows the condition variable's arithmetic; one wake a minute costs nothing.
constexpr std::chrono::seconds kLongestSleep{60};

} // namespace

int WaitForNextFrame(std::chrono::steady_clock::time_point nextFrame, Host::Application& app)
{
    int drains = 0;
    while (!app.QuitRequested() && std::chrono::steady_clock::now() < nextFrame &&
           MainThread::WaitForWork(nextFrame)) {
        MainThread::RunPending();
        ++drains;
    }
    return drains;
}

int WaitForDueFrame(const IdleWait& wait, Host::Application& app)
{
    using Clock = std::chrono::steady_clock;
    int drains = 0;
    while (!app.QuitRequested()) {
        const Clock::time_point now = Clock::now();
        Clock::time_point target = now + kLongestSleep;
        bool bounded = false;
        if (const std::optional<int64_t> dueInMs = app.FrameDueInMs()) {
            target = now + std::chrono::milliseconds(*dueInMs);
            bounded = true;
        }
        if (wait.Latest && *wait.Latest < target) {
            target = *wait.Latest;
            bounded = true;
        }
        target = std::max(target, wait.NextFrame);
        if (bounded && now >= target) break;
        Clock::time_point until = target;
        // Input is only looked at once the slot has come: before it, a frame could not run anyway.
        const bool watchInput = wait.InputPending && wait.InputSlice.count() > 0;
        if (watchInput)
            until = std::min(until, now < wait.NextFrame ? wait.NextFrame : now + wait.InputSlice);
        if (MainThread::WaitForWork(until)) {
            MainThread::RunPending();
            ++drains;
            continue;
        }
        // Slept to a bounded target with no post meanwhile: the frame it waited for is due, and
        // asking the app again would only walk its panels a second time (it changes only by posts
        // and input).
        if (bounded && until == target) break;
        if (watchInput && Clock::now() >= wait.NextFrame && wait.InputPending()) break;
    }
    return drains;
}

} // namespace Platform::Desktop
