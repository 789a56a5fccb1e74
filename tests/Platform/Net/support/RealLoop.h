#pragma once

// A main-thread pump for tests that do real I/O: this thread is the main thread and the real
// clock is in force. It drains the queue until a condition holds or a real-time bound runs
// out, so a bug fails the test instead of hanging it. When the queue is empty it waits a
// moment for the I/O thread rather than spinning.
//
//   RealLoop loop;                                       // first, so it is torn down last
//   auto result = loop.RunUntilComplete(HttpClient::Send(request));

#include "Platform/Async/Clock.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/Task.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <type_traits>

namespace Platform::Net::Testing {

class RealLoop
{
public:
    static constexpr std::chrono::milliseconds kDefaultBound{5000};
    static constexpr std::chrono::microseconds kIdleWait{200};

    RealLoop()
    {
        MainThread::ResetForTests();
        ::Platform::Clock::SetCurrent(nullptr);
    }
    RealLoop(const RealLoop&) = delete;
    RealLoop& operator=(const RealLoop&) = delete;
    ~RealLoop()
    {
        MainThread::RunPending();
        MainThread::ResetForTests();
    }

    // Pumps until done() holds; false when the bound ran out first.
    template <typename Condition>
    bool RunUntil(Condition done, std::chrono::milliseconds bound = kDefaultBound)
    {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            if (MainThread::RunPending() == 0) std::this_thread::sleep_for(kIdleWait);
        }
        return true;
    }

    // Pumps until the task completes, then returns its result or throws its failure.
    template <typename T>
    T RunUntilComplete(const Task<T>& task, std::chrono::milliseconds bound = kDefaultBound)
    {
        if (!RunUntil([&task] { return task.IsCompleted(); }, bound)) {
            ADD_FAILURE() << "the task did not complete within " << bound.count() << " ms";
            throw std::runtime_error("RunUntilComplete: the task did not complete");
        }
        MainThread::RunPending();
        if constexpr (std::is_void_v<T>)
            task.Result();
        else
            return task.Result();
    }
};

} // namespace Platform::Net::Testing
