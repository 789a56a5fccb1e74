#pragma once

// A small async world for unit tests: a ManualClock installed as Clock::Current(), this thread
// as the main thread, and a bounded pump, so a bug fails the test instead of hanging it.
//
//   TestLoop loop;                                  // first, so it is torn down last
//   Task<int> task = Compute();                     // runs until its first wait
//   loop.Advance(250);                              // fires timers due within 250 ms, pumping
//   EXPECT_EQ(loop.RunUntilComplete(task), 42);     // pumps (jumping to timers) until done
//
// Teardown drops the clock's pending timers (their waits are canceled) and drains the queue.

#include "Platform/Async/Clock.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Async/Task.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Platform::Testing {

class TestLoop
{
public:
    // Drains (and timer jumps) allowed before a loop counts as stuck.
    static constexpr int kMaxIterations = 10'000;

    TestLoop() : _clock(std::make_unique<ManualClock>())
    {
        MainThread::ResetForTests();
        ::Platform::Clock::SetCurrent(_clock.get());
    }
    TestLoop(const TestLoop&) = delete;
    TestLoop& operator=(const TestLoop&) = delete;
    ~TestLoop()
    {
        RunUntilIdle();
        ::Platform::Clock::SetCurrent(nullptr);
        _clock.reset();
        RunUntilIdle();
        MainThread::ResetForTests();
    }

    [[nodiscard]] ManualClock& Clock() { return *_clock; }

    // One drain of what is queued now; returns how many items ran.
    std::size_t RunPending() { return MainThread::RunPending(); }

    // Drains until the queue stays empty. Time does not move.
    void RunUntilIdle()
    {
        for (int i = 0; i < kMaxIterations; ++i) {
            if (MainThread::PendingCount() == 0) return;
            MainThread::RunPending();
        }
        ADD_FAILURE() << "the main-thread queue never became idle";
    }

    // Moves time forward by ms, stopping at each timer due on the way and draining there, so
    // that work started by one timer may itself be due within the same advance.
    void Advance(int64_t ms)
    {
        RunUntilIdle();
        int64_t left = ms;
        for (int i = 0; i < kMaxIterations; ++i) {
            const auto next = _clock->NextDueInMs();
            if (!next || *next > left) break;
            _clock->Advance(*next);
            left -= *next;
            RunUntilIdle();
        }
        _clock->Advance(left);
        RunUntilIdle();
    }

    // Pumps until the task completes, jumping the clock to the next timer whenever nothing else
    // is left to run; then returns its result (or throws its failure). A task that can never
    // complete, or takes more than kMaxIterations steps, fails the test.
    template <typename T> T RunUntilComplete(const Task<T>& task)
    {
        for (int i = 0; i < kMaxIterations && !task.IsCompleted(); ++i) {
            if (MainThread::PendingCount() > 0) {
                MainThread::RunPending();
                continue;
            }
            const auto next = _clock->NextDueInMs();
            if (!next) break;
            _clock->Advance(*next);
        }
        if (!task.IsCompleted()) {
            ADD_FAILURE() << "the task did not complete (" << _clock->PendingTimerCount()
                          << " timers pending)";
            throw std::runtime_error("RunUntilComplete: the task did not complete");
        }
        if constexpr (std::is_void_v<T>)
            task.Result();
        else
            return task.Result();
    }

private:
    std::unique_ptr<ManualClock> _clock;
};

} // namespace Platform::Testing
