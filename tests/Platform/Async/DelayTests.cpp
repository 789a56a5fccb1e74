/*
 * Checks timed waits against a clock stepped with Advance, so that a delay can be probed one
 * millisecond before its end and again at its end. Cancelling through a token ends the wait early
 * and must also remove its timer, while the awaiting coroutine resumes later from the queue.
 * Outcome turns both endings into strings that a table of cases can compare.
 */
#include "AsyncTestSupport.h"

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/MainThreadTimer.h"
#include "Platform/Async/OperationCanceledException.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Platform;
using Platform::Testing::TestLoop;

namespace {

// The second delay is created only after the first has resumed, so it is due 100 ms after that
// point, 200 ms in all.
Task<> Sequence(std::vector<std::string>& trace, CancellationToken token)
{
    co_await Delay(100, token);
    trace.push_back("first");
    co_await Delay(100, token);
    trace.push_back("second");
}

// Awaiting rethrows what the task stored, so a cancellation arrives here as an exception; other
// failures pass on into the returned task.
Task<std::string> Outcome(Task<> wait)
{
    try {
        co_await wait;
        co_return "done";
    } catch (const OperationCanceledException&) {
        co_return "canceled";
    }
}

} // namespace

TEST(Delay, CompletesWhenTheClockHasAdvancedItsFullTime)
{
    TestLoop loop;
    const Task<> wait = Delay(250);
    loop.Advance(249);
    EXPECT_FALSE(wait.IsCompleted());
    loop.Advance(1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_EQ(loop.Clock().PendingTimerCount(), 0u);
}

TEST(Delay, ChainedDelaysInOneAdvanceEachRunAtTheirOwnTime)
{
    TestLoop loop;
    std::vector<std::string> trace;
    const Task<> task = Sequence(trace, {});
    // This step overshoots the first deadline by 50 ms. The second delay must count from 100, not
    // 150, or the next 50 ms would not reach its end.
    loop.Advance(150);
    EXPECT_EQ(trace, std::vector<std::string>{"first"});
    loop.Advance(50);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST(Delay, CancellationBeforeDuringAndAfterTheWait)
{
    struct Case
    {
        const char* name;
        int64_t cancelAtMs; // -1: before the delay starts
        const char* outcome;
    };
    const Case cases[] = {
        {"a token cancelled before the call cancels at once", -1, "canceled"},
        {"cancelled halfway", 50, "canceled"},
        {"cancelled after it finished changes nothing", 150, "done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestLoop loop;
        CancellationTokenSource source;
        // With -1 the token is already cancelled when Delay receives it; 50 and 150 fall on either
        // side of the 100 ms deadline.
        if (c.cancelAtMs < 0) source.Cancel();
        const Task<std::string> outcome = Outcome(Delay(100, source.Token()));
        if (c.cancelAtMs >= 0) {
            loop.Advance(c.cancelAtMs);
            source.Cancel();
        }
        EXPECT_EQ(loop.RunUntilComplete(outcome), c.outcome);
        EXPECT_EQ(loop.Clock().PendingTimerCount(), 0u) << "a canceled delay left its timer behind";
    }
}

TEST(Delay, ACanceledDelayResumesItsAwaiterOnTheQueueNotInsideCancel)
{
    TestLoop loop;
    CancellationTokenSource source;
    const Task<std::string> outcome = Outcome(Delay(100, source.Token()));
    source.Cancel();
    // Resuming inside Cancel would run the awaiter's code in the canceller's call stack, so at
    // this point it must still be suspended.
    EXPECT_FALSE(outcome.IsCompleted());
    EXPECT_EQ(loop.RunUntilComplete(outcome), "canceled");
}

TEST(Delay, ZeroCompletesAtOnceNegativeFailsAndInfiniteWaitsForItsToken)
{
    TestLoop loop;
    EXPECT_TRUE(Delay(0).IsCompletedSuccessfully());
    const Task<> negative = Delay(-5);
    EXPECT_TRUE(negative.IsFaulted());
    // The argument error is kept in the task and surfaces when the result is read.
    EXPECT_THROW(negative.Result(), std::invalid_argument);

    CancellationTokenSource source;
    const Task<> forever = Delay(kInfiniteDelayMs, source.Token());
    loop.Advance(1'000'000);
    EXPECT_FALSE(forever.IsCompleted());
    source.Cancel();
    loop.RunUntilIdle();
    EXPECT_TRUE(forever.IsCanceled());
}

TEST(Delay, ADelayWhoseClockGoesAwayIsCanceledNotLeftHanging)
{
    Task<> orphan;
    {
        TestLoop loop;
        // The loop is destroyed with this delay still pending, so the task has to end without any
        // further clock step or drain.
        orphan = Delay(1000);
    }
    EXPECT_TRUE(orphan.IsCanceled());
}

TEST(MainThreadTimer, WaitSecondsIsADelayInMilliseconds)
{
    TestLoop loop;
    // 0.375 has an exact binary form, so the conversion gives 375 ms with no rounding to blur the
    // boundary.
    const Task<> wait = MainThreadTimer::WaitSeconds(0.375);
    loop.Advance(374);
    EXPECT_FALSE(wait.IsCompleted());
    loop.Advance(1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());

    EXPECT_TRUE(MainThreadTimer::WaitSeconds(-0.001).IsFaulted()) << "must not become an endless wait";
    CancellationTokenSource source;
    const Task<> cancelled = MainThreadTimer::WaitSeconds(25, source.Token());
    source.Cancel();
    loop.RunUntilIdle();
    EXPECT_TRUE(cancelled.IsCanceled());
}
