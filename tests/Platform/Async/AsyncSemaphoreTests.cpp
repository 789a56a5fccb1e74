#include "AsyncTestSupport.h"

#include "Platform/Async/AsyncSemaphore.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/OperationCanceledException.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Platform;
using Platform::Testing::TestLoop;

namespace {

// Holds the permit across a wait, as a sender holds the send lock across one send.
Task<> Critical(AsyncSemaphore& gate, std::vector<std::string>& trace, std::string name,
                CancellationToken token = {})
{
    co_await gate.WaitAsync(token);
    trace.push_back(name);
}

} // namespace

TEST(AsyncSemaphore, AFreePermitIsTakenAtOnceAndTheNextWaiterQueues)
{
    TestLoop loop;
    AsyncSemaphore gate(1, 1);
    const Task<> first = gate.WaitAsync();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(gate.CurrentCount(), 0);
    const Task<> second = gate.WaitAsync();
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_EQ(gate.WaitingCount(), 1u);
    EXPECT_EQ(gate.Release(), 0);
    EXPECT_EQ(gate.CurrentCount(), 0) << "the permit went to the waiter, not back to the count";
    loop.RunUntilIdle();
    EXPECT_TRUE(second.IsCompletedSuccessfully());
}

TEST(AsyncSemaphore, WaitersAreServedInArrivalOrderAndResumeFromTheQueue)
{
    TestLoop loop;
    AsyncSemaphore gate(0, 1);
    std::vector<std::string> trace;
    std::vector<Task<>> waits;
    for (const char* name : {"a", "b", "c"})
        waits.push_back(Critical(gate, trace, name));
    gate.Release();
    EXPECT_TRUE(trace.empty()) << "a granted waiter resumed inside Release";
    loop.RunUntilIdle();
    gate.Release();
    loop.RunUntilIdle();
    gate.Release();
    loop.RunUntilIdle();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(AsyncSemaphore, ACancelledWaiterLeavesTheQueueAndTheNextOneGetsThePermit)
{
    TestLoop loop;
    AsyncSemaphore gate(0, 1);
    std::vector<std::string> trace;
    CancellationTokenSource impatient;
    const Task<> first = Critical(gate, trace, "first", impatient.Token());
    const Task<> second = Critical(gate, trace, "second");
    impatient.Cancel();
    EXPECT_EQ(gate.WaitingCount(), 1u);
    gate.Release();
    loop.RunUntilIdle();
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_EQ(trace, std::vector<std::string>{"second"});
    EXPECT_EQ(gate.CurrentCount(), 0) << "the cancelled waiter swallowed a permit";
}

TEST(AsyncSemaphore, AnAlreadyCancelledTokenFailsEvenWithAFreePermit)
{
    TestLoop loop;
    AsyncSemaphore gate(1, 1);
    CancellationTokenSource source;
    source.Cancel();
    EXPECT_TRUE(gate.WaitAsync(source.Token()).IsCanceled());
    EXPECT_EQ(gate.CurrentCount(), 1);
}

TEST(AsyncSemaphore, ReleasingPastTheMaximumFailsAndBadCountsAreRefused)
{
    AsyncSemaphore gate(1, 1);
    EXPECT_THROW(gate.Release(), std::logic_error);
    EXPECT_EQ(gate.CurrentCount(), 1);
    EXPECT_THROW(AsyncSemaphore(2, 1), std::invalid_argument);
    EXPECT_THROW(AsyncSemaphore(-1), std::invalid_argument);
    EXPECT_THROW(AsyncSemaphore(0, 0), std::invalid_argument);
}

TEST(AsyncSemaphore, DestroyingItCancelsTheWaitsStillQueued)
{
    TestLoop loop;
    CancellationTokenSource source;
    Task<> pending;
    {
        AsyncSemaphore gate(0, 1);
        pending = gate.WaitAsync(source.Token());
    }
    loop.RunUntilIdle();
    EXPECT_TRUE(pending.IsCanceled());
    EXPECT_NO_THROW(source.Cancel()) << "the waiter's cancellation outlived the semaphore";
}

TEST(AsyncSemaphore, AReleaseOnAnotherThreadGrantsTheWaiterOnTheMainThread)
{
    TestLoop loop;
    AsyncSemaphore gate(0, 1);
    std::vector<std::string> trace;
    const Task<> waiting = Critical(gate, trace, "granted");
    std::thread releaser([&] { gate.Release(); });
    releaser.join();
    EXPECT_TRUE(trace.empty());
    loop.RunUntilComplete(waiting);
    EXPECT_EQ(trace, std::vector<std::string>{"granted"});
}
