/*
 * Drives small coroutines through their whole life and checks the state, result and thread of the
 * task each one returns. Most tests hold a coroutine at a TaskCompletionSource, complete, fail,
 * cancel or drop that source, and then pump the TestLoop so that the posted resumption can run.
 * Probes passed by reference (a trace, a live count, a copy count) record what the bodies did, so
 * they must outlive the frames that write to them. Checks placed before the pump show what happens
 * inside the call itself, those after it what needs the queue.
 */
#include "AsyncTestSupport.h"

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Platform;
using Platform::Testing::TestLoop;

namespace {

// Counts live instances, so a test can tell whether a coroutine frame (holding one) was freed.
struct FrameProbe
{
    // The count goes up here and down in the destructor, and copying is deleted so that the two
    // stay paired. A nonzero count means some frame still holds its probe.
    explicit FrameProbe(int& live) : _live(live) { ++_live; }
    FrameProbe(const FrameProbe&) = delete;
    FrameProbe& operator=(const FrameProbe&) = delete;
    ~FrameProbe() { --_live; }
    int& _live;
};

Task<int> Immediate(int value)
{
    co_return value;
}

Task<int> Throwing()
{
    throw std::runtime_error("broken");
    // Not reached, but its co_return is what makes this function a coroutine. Without it the
    // exception would leave the call directly instead of being stored in the task.
    co_return 0;
}

// The two trace entries bracket the wait: "before" alone means suspended or failed there, both
// mean the await gave a value. Adding 1 shows that the body, not just the source, produced the
// result.
Task<int> AwaitSource(Task<int> inner, std::vector<std::string>& trace)
{
    trace.push_back("before");
    const int value = co_await inner;
    trace.push_back("after");
    co_return value + 1;
}

Task<int> Outer(Task<int> inner, std::vector<std::string>& trace)
{
    const int value = co_await AwaitSource(inner, trace);
    co_return value * 10;
}

Task<> Probed(Task<> inner, int& live)
{
    // A local of the body, so it goes when the body ends, when an exception passes through it or
    // when a suspended frame is destroyed.
    FrameProbe probe(live);
    co_await inner;
}

Task<std::unique_ptr<int>> MoveOnly()
{
    co_return std::make_unique<int>(7);
}

Task<int> ReadMoveOnly(Task<std::unique_ptr<int>> inner)
{
    // A unique_ptr can't be copied, so this await has to move the value out of the task's state.
    std::unique_ptr<int> value = co_await inner;
    co_return *value;
}

// Counts the copies made of it.
struct CopyCounter
{
    // Holds a pointer, not a reference, so that the type stays assignable. The defaulted moves
    // copy that pointer without counting, and every copy made from this object adds to the same
    // counter.
    explicit CopyCounter(int& copies) : Copies(&copies) {}
    CopyCounter(const CopyCounter& other) : Copies(other.Copies) { ++*Copies; }
    CopyCounter(CopyCounter&&) noexcept = default;
    CopyCounter& operator=(const CopyCounter& other)
    {
        Copies = other.Copies;
        ++*Copies;
        return *this;
    }
    CopyCounter& operator=(CopyCounter&&) noexcept = default;
    int* Copies;
};

Task<CopyCounter> MakeCounter(int& copies)
{
    co_return CopyCounter(copies);
}

Task<int> AwaitTemporary(int& copies)
{
    // The temporary task is the last handle on its state, which is what allows the result to be
    // moved. The count is read after taken is built, so a copy made on the way would show in the
    // returned number.
    const CopyCounter taken = co_await MakeCounter(copies);
    co_return *taken.Copies;
}

Task<int> AwaitHeld(Task<CopyCounter> held)
{
    // The parameter is a named handle and the caller keeps another one, so the result must stay
    // readable and taken is a copy.
    const CopyCounter taken = co_await held;
    co_return *taken.Copies;
}

Task<bool> ResumedOnMainThread(Task<> inner)
{
    co_await inner;
    co_return MainThread::IsMainThread();
}

} // namespace

TEST(Task, StartsRunningAtTheCallAndAWaitFreeBodyCompletesThere)
{
    TestLoop loop;
    std::vector<std::string> trace;
    TaskCompletionSource<int> source;
    Task<int> task = AwaitSource(source.Task(), trace);
    EXPECT_EQ(trace, std::vector<std::string>{"before"}) << "the body runs up to its first real wait";
    EXPECT_FALSE(task.IsCompleted());

    Task<int> done = Immediate(5);
    ASSERT_TRUE(done.IsCompletedSuccessfully()) << "no wait, so nothing needs the pump";
    EXPECT_EQ(done.Result(), 5);
    source.SetResult(1);
    EXPECT_EQ(loop.RunUntilComplete(task), 2);
}

TEST(Task, ResultAndFailurePropagateThroughNestedAwaits)
{
    TestLoop loop;
    std::vector<std::string> trace;
    TaskCompletionSource<int> ok;
    // Two coroutines are stacked on the source: 4 becomes 5 in AwaitSource and 50 in Outer. The
    // failing run below takes the same path, with the exception rethrown at each co_await.
    Task<int> succeeded = Outer(ok.Task(), trace);
    ok.SetResult(4);
    EXPECT_EQ(loop.RunUntilComplete(succeeded), 50);

    TaskCompletionSource<int> failing;
    Task<int> faulted = Outer(failing.Task(), trace);
    failing.SetException(std::make_exception_ptr(std::runtime_error("deep failure")));
    loop.RunUntilIdle();
    ASSERT_TRUE(faulted.IsFaulted());
    EXPECT_FALSE(faulted.IsCanceled());
    try {
        std::rethrow_exception(faulted.Exception());
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "deep failure") << "the very exception object, not a copy of its text";
    }
    EXPECT_THROW(static_cast<void>(faulted.Result()), std::runtime_error);
}

TEST(Task, ABodyThrowingBeforeItsFirstWaitFailsTheTaskNotTheCall)
{
    TestLoop loop;
    Task<int> task = Throwing();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(static_cast<void>(task.Result()), std::runtime_error);
}

// Cancellation travels as an exception through both awaits, and the type of that exception decides
// the final state. Canceled and faulted exclude each other, yet both count as completed.
TEST(Task, AnOperationCanceledFailureMakesTheTaskCanceled)
{
    TestLoop loop;
    std::vector<std::string> trace;
    TaskCompletionSource<int> source;
    Task<int> task = Outer(source.Task(), trace);
    source.SetCanceled();
    loop.RunUntilIdle();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_THROW(static_cast<void>(task.Result()), OperationCanceledException);
}

TEST(Task, AwaitingACompletedTaskOnTheMainThreadContinuesWithoutAHop)
{
    TestLoop loop;
    std::vector<std::string> trace;
    // The source task is already complete, so the body runs to its end inside this call: 3 + 1 = 4
    // with nothing queued.
    Task<int> task = AwaitSource(Task<int>::FromResult(3), trace);
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "after"}));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 4);
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST(Task, EveryAwaiterOfOneTaskResumesWithTheResult)
{
    TestLoop loop;
    TaskCompletionSource<int> source;
    std::vector<std::string> trace;
    std::vector<Task<int>> awaiters;
    for (int i = 0; i < 3; ++i)
        awaiters.push_back(AwaitSource(source.Task(), trace));
    // One completion releases three coroutines waiting on the same state, and each computes 9 + 1
    // = 10 from its own reading of the result.
    source.SetResult(9);
    for (const Task<int>& awaiter : awaiters)
        EXPECT_EQ(loop.RunUntilComplete(awaiter), 10);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "after"), 3);
}

TEST(Task, AwaitersResumeFromTheMainThreadQueueNotInsideTheCompletingCall)
{
    TestLoop loop;
    std::vector<std::string> trace;
    TaskCompletionSource<int> source;
    Task<int> task = AwaitSource(source.Task(), trace);
    source.SetResult(1);
    EXPECT_EQ(trace, std::vector<std::string>{"before"}) << "resumed inline inside SetResult";
    EXPECT_EQ(MainThread::PendingCount(), 1u);
    loop.RunPending();
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST(Task, ACompletedCoroutineFreesItsFrameAndAnAbandonedWaitUnwindsIt)
{
    TestLoop loop;
    // Declared outside both blocks because the probes in the frames write to it until they are
    // destroyed.
    int live = 0;
    {
        TaskCompletionSource<> source;
        Task<> task = Probed(source.Task(), live);
        EXPECT_EQ(live, 1);
        source.SetResult();
        loop.RunUntilIdle();
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(live, 0) << "the frame outlived its body";
    }
    // The task handle outlives the source on purpose: the source goes at the end of the next block
    // with no result set, and the handle is then used to see how the wait ended.
    Task<> abandoned;
    {
        TaskCompletionSource<> source;
        abandoned = Probed(source.Task(), live);
    }
    loop.RunUntilIdle();
    EXPECT_TRUE(abandoned.IsCanceled()) << "a dropped completion source cancels its waiters";
    EXPECT_EQ(live, 0);
}

TEST(Task, AMoveOnlyResultReachesItsAwaiter)
{
    TestLoop loop;
    EXPECT_EQ(loop.RunUntilComplete(ReadMoveOnly(MoveOnly())), 7);
}

TEST(Task, AnAwaitedTemporaryHandsOverItsResultWithoutACopy)
{
    TestLoop loop;
    int copies = 0;
    EXPECT_EQ(loop.RunUntilComplete(AwaitTemporary(copies)), 0);
    EXPECT_EQ(copies, 0) << "nobody else could read the result: it is moved";

    int fromSource = 0;
    Task<CopyCounter> ready = Task<CopyCounter>::FromResult(CopyCounter(fromSource));
    // The lambda captures nothing, and its task parameter is moved into the coroutine frame, so
    // the body depends on no object of the caller. Inside, std::move turns the named parameter
    // into an rvalue, which the await treats like a temporary.
    const auto moved = [](Task<CopyCounter> task) -> Task<int> {
        const CopyCounter taken = co_await std::move(task);
        co_return *taken.Copies;
    };
    EXPECT_EQ(loop.RunUntilComplete(moved(std::move(ready))), 0) << "std::move(task) hands it over too";
}

TEST(Task, AResultSomeoneElseCanStillReadIsCopiedForEachAwaiter)
{
    TestLoop loop;
    int copies = 0;
    const Task<CopyCounter> held = MakeCounter(copies);
    // The counter is shared by both awaits and not reset, so it reads 1 after the first copy and 2
    // after the second.
    EXPECT_EQ(loop.RunUntilComplete(AwaitHeld(held)), 1);
    EXPECT_EQ(loop.RunUntilComplete(AwaitHeld(held)), 2);
    EXPECT_EQ(held.Result().Copies, &copies) << "the held task keeps its result";

    TaskCompletionSource<CopyCounter> source;
    int sourced = 0;
    const Task<int> awaiting = AwaitHeld(source.Task());
    // Handing in a temporary costs no counted copy, so the 1 expected below comes from the await
    // alone.
    source.SetResult(CopyCounter(sourced));
    EXPECT_EQ(loop.RunUntilComplete(awaiting), 1) << "the source still holds the state";
    EXPECT_EQ(source.Task().Result().Copies, &sourced);
}

TEST(Task, TheFactoriesGiveCompletedTasks)
{
    TestLoop loop;
    EXPECT_EQ(Task<std::string>::FromResult("text").Result(), "text");
    EXPECT_TRUE(Task<>::CompletedTask().IsCompletedSuccessfully());
    EXPECT_TRUE(Task<int>::FromCanceled().IsCanceled());
    const Task<> failed = Task<>::FromException(std::make_exception_ptr(std::logic_error("no")));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::logic_error);
}

TEST(Task, APendingOrEmptyTaskHasNoResultAndAwaitingAnEmptyOneFails)
{
    TestLoop loop;
    TaskCompletionSource<int> source;
    const Task<int> pending = source.Task();
    EXPECT_THROW(static_cast<void>(pending.Result()), std::logic_error) << "Result never blocks";
    EXPECT_EQ(pending.Exception(), nullptr);

    // A default-constructed task refers to no state, so it is neither valid nor complete, and
    // waiting for it could not end. The await throws inside the body instead, and AwaitSource's
    // own task carries the failure.
    const Task<int> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FALSE(empty.IsCompleted());
    std::vector<std::string> trace;
    const Task<int> awaitingEmpty = AwaitSource(empty, trace);
    EXPECT_TRUE(awaitingEmpty.IsFaulted());
    EXPECT_THROW(static_cast<void>(awaitingEmpty.Result()), std::logic_error);
}

TEST(Task, CopiesAreTheSameTask)
{
    TestLoop loop;
    TaskCompletionSource<> source;
    const Task<> a = source.Task();
    const Task<> b = a;
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == source.Task());
    // Equality is about identity, not state or value: a separately made task compares unequal.
    EXPECT_FALSE(a == Task<>::CompletedTask());
    source.SetResult();
    EXPECT_TRUE(b.IsCompleted());
}

TEST(Task, AnAwaitOffTheMainThreadResumesOnTheMainThread)
{
    TestLoop loop;
    Task<bool> onMain;
    // The body starts on the worker and reaches its await there. The join comes before onMain is
    // read, so the assignment made on the worker is finished and visible.
    std::thread worker([&] { onMain = ResumedOnMainThread(Task<>::CompletedTask()); });
    worker.join();
    EXPECT_FALSE(onMain.IsCompleted()) << "a completed task off the main thread still hops";
    EXPECT_TRUE(loop.RunUntilComplete(onMain));
}
