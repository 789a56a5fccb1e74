/*
 * Covers the producing side of a task: a TaskCompletionSource fixes the outcome, and a coroutine
 * awaiting its task picks it up. Copies of a source share one state, which is why worker threads
 * can capture one by value. Completion shows on the task at once, on whatever thread it happens,
 * while a suspended awaiter resumes on the main thread when the loop runs. RecordResumption notes
 * the value and the thread as evidence.
 */
#include "AsyncTestSupport.h"

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Platform;
using Platform::Testing::TestLoop;

namespace {

// Filled in after the co_await, so an empty value means that the awaiter has not resumed yet.
struct Resumption
{
    std::thread::id thread;
    std::string value;
};

// seen is held by reference across the suspension and must outlive the coroutine's run.
Task<> RecordResumption(Task<std::string> source, Resumption& seen)
{
    seen.value = co_await source;
    seen.thread = std::this_thread::get_id();
}

} // namespace

TEST(TaskCompletionSource, OnlyTheFirstCompletionCounts)
{
    TestLoop loop;
    TaskCompletionSource<int> source;
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    // The Try forms report a completion that came too late by returning false; the Set forms throw
    // instead. Neither disturbs the stored 1.
    EXPECT_THROW(source.SetResult(3), std::logic_error);
    EXPECT_THROW(source.SetCanceled(), std::logic_error);
    EXPECT_EQ(source.Task().Result(), 1);
}

TEST(TaskCompletionSource, EachKindOfCompletionGivesItsOutcome)
{
    TestLoop loop;
    TaskCompletionSource<> succeeded;
    succeeded.SetResult();
    EXPECT_TRUE(succeeded.Task().IsCompletedSuccessfully());

    TaskCompletionSource<> canceled;
    canceled.SetCanceled();
    EXPECT_TRUE(canceled.Task().IsCanceled());
    EXPECT_THROW(canceled.Task().Result(), OperationCanceledException);
    // Reading does not use up the outcome, so a second read throws again; this one is caught to
    // check its text.
    try {
        canceled.Task().Result();
    } catch (const OperationCanceledException& error) {
        EXPECT_STREQ(error.what(), "The operation was canceled.");
    }

    TaskCompletionSource<> failed;
    failed.SetException(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_TRUE(failed.Task().IsFaulted());

    TaskCompletionSource<> canceledByException;
    canceledByException.SetException(std::make_exception_ptr(OperationCanceledException()));
    EXPECT_TRUE(canceledByException.Task().IsCanceled()) << "a cancellation failure cancels";

    TaskCompletionSource<> nullFailure;
    // A null pointer holds nothing to rethrow, so it is refused before the state changes and the
    // task stays pending.
    EXPECT_THROW(nullFailure.SetException(nullptr), std::invalid_argument);
    EXPECT_FALSE(nullFailure.Task().IsCompleted());
}

TEST(TaskCompletionSource, ATaskTakenAfterCompletionIsAlreadyCompleted)
{
    TestLoop loop;
    TaskCompletionSource<std::string> source;
    source.SetResult("ready");
    Resumption seen;
    // The outcome is already there, so co_await does not suspend and the coroutine finishes inside
    // this call without the loop being run.
    Task<> reader = RecordResumption(source.Task(), seen);
    EXPECT_TRUE(reader.IsCompleted());
    EXPECT_EQ(seen.value, "ready");
}

TEST(TaskCompletionSource, CompletedOnAnotherThreadTheAwaiterResumesOnTheMainThread)
{
    TestLoop loop;
    TaskCompletionSource<std::string> source;
    Resumption seen;
    Task<> reader = RecordResumption(source.Task(), seen);
    std::thread socketThread([source]() mutable { source.SetResult("from the socket"); });
    socketThread.join();
    // The task is complete as soon as the other thread has set it; only the awaiter's resumption
    // waits for the loop.
    EXPECT_TRUE(source.Task().IsCompleted());
    EXPECT_TRUE(seen.value.empty()) << "the awaiter ran on the completing thread";
    loop.RunUntilComplete(reader);
    EXPECT_EQ(seen.value, "from the socket");
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
}

TEST(TaskCompletionSource, DroppingEveryCopyWhilePendingCancelsTheTask)
{
    TestLoop loop;
    Task<int> task;
    {
        TaskCompletionSource<int> source;
        // Both copies go at the end of the block; it is the loss of the last one that cancels the
        // pending task.
        TaskCompletionSource<int> copy = source;
        task = source.Task();
    }
    EXPECT_TRUE(task.IsCanceled());

    Task<int> kept;
    {
        TaskCompletionSource<int> source;
        kept = source.Task();
        source.SetResult(5);
    }
    EXPECT_EQ(kept.Result(), 5) << "a completed task keeps its outcome";
}

TEST(TaskCompletionSource, ManySourcesCompletedOnManyThreadsAllResumeOnTheMainThread)
{
    constexpr int kThreads = 8;
    TestLoop loop;
    // Sizing the vector default-constructs each element, giving eight independent sources; filling
    // it with copies of one would make them share a single state.
    std::vector<TaskCompletionSource<std::string>> sources(kThreads);
    // Sized once and never grown, because each reader keeps a reference to its element and a
    // reallocation would leave it dangling.
    std::vector<Resumption> seen(kThreads);
    std::vector<Task<>> readers;
    for (int i = 0; i < kThreads; ++i)
        readers.push_back(RecordResumption(sources[i].Task(), seen[i]));
    std::vector<std::thread> threads;
    // Each thread gets its own copies of the source and the index; a reference to i would race
    // with the loop's increment.
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([source = sources[i], i]() mutable { source.SetResult(std::to_string(i)); });
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < kThreads; ++i) {
        loop.RunUntilComplete(readers[i]);
        EXPECT_EQ(seen[i].value, std::to_string(i));
        EXPECT_EQ(seen[i].thread, std::this_thread::get_id());
    }
}
