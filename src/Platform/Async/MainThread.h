#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <thread>

namespace Platform {

// The main thread's work queue. Any thread may post; the host drains it once per frame, and
// between frames whenever something is posted, and test pumps drain it until idle. Every task
// continuation and every timer callback runs from here.
class MainThread
{
public:
    // Queues fn to run on the main thread. Safe from any thread, never runs fn inline. Wakes the
    // main thread when it is blocked in WaitForWork.
    static void Post(std::function<void()> fn);

    // Main thread: blocks until something is queued or the deadline passes, whichever comes
    // first, and returns whether something is queued. Returns at once when something already is
    // (whatever the deadline) or when the deadline has passed. Runs nothing itself: the caller
    // drains with RunPending.
    static bool WaitForWork(std::chrono::steady_clock::time_point deadline);
    // The main thread is blocked in WaitForWork at this moment.
    [[nodiscard]] static bool IsWaiting();

    // Runs the items queued at the moment of the call, in posting order, and returns how many
    // ran. Items posted meanwhile wait for the next call, so a pump never spins forever. An item
    // that throws is logged and the drain goes on.
    static std::size_t RunPending();
    // RunPending again and again until a pass runs nothing or maxPasses passes have run; how many
    // items ran. For shutdown: a cancelled task resumes its awaiters through the queue, so its
    // coroutine frames unwind only when the queue is drained once more.
    static std::size_t RunUntilIdle(int maxPasses);

    // Items waiting for the next drain.
    [[nodiscard]] static std::size_t PendingCount();

    [[nodiscard]] static bool IsMainThread();

    // The host names its main thread once at start. Unset, the first thread that drains the
    // queue becomes the main thread; threads that only post or ask never do.
    static void SetMainThread(std::thread::id id = std::this_thread::get_id());
    // The default id while none is set.
    [[nodiscard]] static std::thread::id MainThreadId();

    // Drops every queued item without running it and makes the calling thread the main thread.
    static void ResetForTests();
};

} // namespace Platform
