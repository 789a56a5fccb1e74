/*
 * Runs the task combinators and Yield on a simulated clock: small coroutines wait on Delay, the
 * test steps TestLoop forward in milliseconds, and the combined task is checked just before and
 * exactly at the moment it should complete. The loop is created first in each test, because the
 * delays and queued resumptions depend on it. Outcomes that no delay can produce are forced
 * through a TaskCompletionSource.
 */
#include "AsyncTestSupport.h"

#include "Platform/Async/Delay.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Async/Yield.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Platform;
using Platform::Testing::TestLoop;

namespace {

Task<int> After(int64_t ms, int value)
{
    co_await Delay(ms);
    co_return value;
}

Task<> Failing(int64_t ms, const char* message)
{
    co_await Delay(ms);
    throw std::runtime_error(message);
}

Task<> YieldThenRecord(std::vector<std::string>& trace, std::string name)
{
    trace.push_back(name + " start");
    co_await Yield();
    trace.push_back(name + " resumed");
}

Task<bool> HopToMainThread()
{
    co_await Yield();
    co_return MainThread::IsMainThread();
}

} // namespace

TEST(WhenAll, CollectsResultsInTaskOrderWhateverTheCompletionOrder)
{
    TestLoop loop;
    // All three delays count from creation, so the whole takes max(300, 100, 200) = 300 ms, not
    // the sum. The values arrive as 2, 3, 1 and must still be stored as 1, 2, 3.
    std::vector<Task<int>> tasks{After(300, 1), After(100, 2), After(200, 3)};
    const Task<std::vector<int>> all = WhenAll(tasks);
    loop.Advance(299);
    EXPECT_FALSE(all.IsCompleted());
    loop.Advance(1);
    EXPECT_EQ(loop.RunUntilComplete(all), (std::vector<int>{1, 2, 3}));
}

TEST(WhenAll, WaitsForEveryTaskAndReportsTheFirstFailureInListOrder)
{
    TestLoop loop;
    const Task<> late = Failing(200, "second in list");
    const Task<> slow = Delay(500);
    // late fails at 200 ms, before the first entry does at 300 ms, so reporting the earliest
    // failure would give the wrong message.
    const Task<> all = WhenAll(std::vector<Task<>>{Failing(300, "first in list"), late, slow});
    loop.Advance(300);
    EXPECT_FALSE(all.IsCompleted()) << "finished before its slowest task";
    loop.Advance(200);
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.Result();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "first in list");
    }
}

TEST(WhenAll, IsCanceledWhenATaskWasCanceledAndNoneFaulted)
{
    TestLoop loop;
    TaskCompletionSource<> canceled;
    // Tasks of different result types can be combined here, and the result carries no values.
    const Task<> all = WhenAll(Delay(10), canceled.Task(), After(5, 1));
    canceled.SetCanceled();
    loop.Advance(9);
    EXPECT_FALSE(all.IsCompleted()) << "finished before its slowest task";
    loop.Advance(1);
    EXPECT_TRUE(all.IsCanceled());
}

TEST(WhenAll, AnEmptyListSucceedsAtOnceAndAnEmptyTaskFails)
{
    TestLoop loop;
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
    const Task<std::vector<int>> none = WhenAll(std::vector<Task<int>>{});
    EXPECT_EQ(loop.RunUntilComplete(none), std::vector<int>{});
    // A default-constructed task has no operation behind it; the error is stored in the returned
    // task, not thrown by the call.
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{Task<>()}).IsFaulted());
}

TEST(WhenAny, CompletesWithTheFirstTaskToComplete)
{
    TestLoop loop;
    const Task<int> slow = After(200, 1);
    const Task<int> fast = After(100, 2);
    const Task<Task<int>> first = WhenAny(slow, fast);
    loop.Advance(100);
    // The outer task's value is itself a task, so its Result has to be read separately.
    const Task<int> winner = loop.RunUntilComplete(first);
    EXPECT_TRUE(winner == fast);
    EXPECT_EQ(winner.Result(), 2);
    EXPECT_FALSE(slow.IsCompleted());
    EXPECT_TRUE(WhenAny(std::vector<Task<int>>{}).IsFaulted());
}

TEST(WhenAny, AFailedTaskStillWinsAndIsReturnedNotThrown)
{
    TestLoop loop;
    TaskCompletionSource<int> failing;
    const Task<Task<int>> first = WhenAny(failing.Task(), After(100, 1));
    failing.SetException(std::make_exception_ptr(std::runtime_error("lost")));
    // The outer task succeeds, so this returns normally; the error stays inside winner.
    const Task<int> winner = loop.RunUntilComplete(first);
    EXPECT_TRUE(winner.IsFaulted());
}

TEST(Yield, LetsWhatIsAlreadyQueuedRunFirst)
{
    TestLoop loop;
    std::vector<std::string> trace;
    MainThread::Post([&] { trace.push_back("queued before"); });
    const Task<> task = YieldThenRecord(trace, "task");
    // The coroutine runs inside the call up to its first suspension, ahead of the item posted
    // earlier.
    EXPECT_EQ(trace, std::vector<std::string>{"task start"});
    loop.RunUntilComplete(task);
    EXPECT_EQ(trace, (std::vector<std::string>{"task start", "queued before", "task resumed"}));
}

TEST(Yield, FromAnotherThreadItIsTheSwitchToTheMainThread)
{
    TestLoop loop;
    Task<bool> hop;
    std::thread worker([&] { hop = HopToMainThread(); });
    // The join makes the worker's write to hop visible here before it is read.
    worker.join();
    EXPECT_TRUE(loop.RunUntilComplete(hop));
}
