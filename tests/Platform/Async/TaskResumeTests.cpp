// When awaiters resume: a coroutine body ending on the main thread resumes its awaiters there
// at once (nested only so deep), a completion source and any other thread post them.

#include "AsyncTestSupport.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/WhenAll.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Platform;
using Platform::Testing::TestLoop;

namespace {

// Writes to the trace when it goes, so a test sees whether a body's locals were gone before
// its awaiter went on.
struct Farewell
{
    // The trace is kept by reference, so the vector has to outlive the coroutine frame that holds
    // this object. Copying is deleted, which keeps it to one trace line per object.
    Farewell(std::vector<std::string>& trace, std::string text) : _trace(trace), _text(std::move(text)) {}
    Farewell(const Farewell&) = delete;
    Farewell& operator=(const Farewell&) = delete;
    ~Farewell() { _trace.push_back(_text); }
    std::vector<std::string>& _trace;
    std::string _text;
};

Task<int> Inner(Task<int> source, std::vector<std::string>& trace)
{
    // Declared before the await, so it lives in the frame across the suspension and is destroyed
    // after co_return has stored the result. Its line therefore falls between "inner resumed" and
    // whatever the awaiter writes.
    Farewell local(trace, "inner local gone");
    const int value = co_await source;
    trace.push_back("inner resumed");
    co_return value + 1;
}

Task<int> Middle(Task<int> source, std::vector<std::string>& trace)
{
    // Awaiting a temporary task means Middle has no other handle on Inner, and it waits for
    // Inner's end, not for the source itself.
    const int value = co_await Inner(source, trace);
    trace.push_back("middle resumed");
    co_return value * 10;
}

Task<std::thread::id> Outer(Task<int> source, std::vector<std::string>& trace)
{
    const int value = co_await Middle(source, trace);
    trace.push_back("outer resumed with " + std::to_string(value));
    // The id is read after the await, so the result tells which thread resumed the body, not which
    // one called it.
    co_return std::this_thread::get_id();
}

Task<int> Link(Task<int> previous)
{
    co_return co_await previous + 1;
}

// The name is taken by value because the frame outlives the argument of the call. If the gate
// fails, co_await rethrows and the push is skipped.
Task<> Record(Task<> gate, std::vector<std::string>& trace, std::string name)
{
    co_await gate;
    trace.push_back(name);
}

Task<> Fail(Task<> gate)
{
    // Waiting first makes the throw happen during a later resumption instead of inside the call
    // that created the task.
    co_await gate;
    throw std::runtime_error("link broke");
}

} // namespace

TEST(TaskResume, ACoroutineEndingOnTheMainThreadResumesItsAwaiterInTheSameDrainAfterItsLocals)
{
    TestLoop loop;
    std::vector<std::string> trace;
    TaskCompletionSource<int> source;
    // The call runs down through Middle and Inner until Inner meets the pending source, so three
    // bodies are suspended but just one of them waits on the source.
    const Task<std::thread::id> outer = Outer(source.Task(), trace);
    source.SetResult(4);
    EXPECT_TRUE(trace.empty()) << "a completion source never resumes inside its SetResult";

    EXPECT_EQ(loop.RunPending(), 1u) << "one posted resumption carries the whole chain";
    // The number traces the whole chain: 4 from the source, 4 + 1 = 5 from Inner, 5 * 10 = 50 from
    // Middle.
    const std::vector<std::string> expected{"inner resumed", "inner local gone", "middle resumed",
                                            "outer resumed with 50"};
    EXPECT_EQ(trace, expected);
    ASSERT_TRUE(outer.IsCompletedSuccessfully());
    EXPECT_EQ(outer.Result(), std::this_thread::get_id());
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST(TaskResume, EveryAwaiterOfAnEndingCoroutineResumesInlineInRegistrationOrder)
{
    TestLoop loop;
    std::vector<std::string> trace;
    TaskCompletionSource<> source;
    const Task<> shared = Record(source.Task(), trace, "shared");
    const Task<> first = Record(shared, trace, "first");
    const Task<> second = Record(shared, trace, "second");
    // Registered on first and second while both are still pending, so it can go on only after the
    // two inline resumptions have ended.
    const Task<> afterBoth = Record(WhenAll(std::vector<Task<>>{first, second}), trace, "after both");
    source.SetResult();
    loop.RunPending();
    EXPECT_EQ(trace, (std::vector<std::string>{"shared", "first", "second"}))
        << "WhenAll completes through a completion source, so its awaiter is posted";
    // A second drain is needed because the first one leaves the resumption posted during it in the
    // queue.
    loop.RunPending();
    EXPECT_EQ(trace.back(), "after both");
    EXPECT_TRUE(afterBoth.IsCompletedSuccessfully());
}

TEST(TaskResume, AFailureTravelsTheInlineChainLikeAResult)
{
    TestLoop loop;
    std::vector<std::string> trace;
    TaskCompletionSource<> source;
    const Task<> failing = Fail(source.Task());
    const Task<> awaiting = Record(failing, trace, "not reached");
    source.SetResult();
    loop.RunPending();
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_TRUE(awaiting.IsFaulted()) << "the awaiter rethrew in the same drain";
    EXPECT_TRUE(trace.empty());
}

TEST(TaskResume, ALongChainOfAwaitingCoroutinesEndsInOneDrainWithoutOverflowingTheStack)
{
    // Far deeper than any stack would take were every link resumed inside the one before.
    constexpr int kLinks = 100'000;
    TestLoop loop;
    TaskCompletionSource<int> source;
    std::vector<Task<int>> chain;
    chain.reserve(kLinks);
    Task<int> last = source.Task();
    for (int link = 0; link < kLinks; ++link) {
        last = Link(last);
        // Keeping a handle on each link lets the test read a value from the middle of the chain
        // after the drain.
        chain.push_back(last);
    }
    source.SetResult(0);
    EXPECT_EQ(loop.RunPending(), 1u);
    ASSERT_TRUE(last.IsCompletedSuccessfully());
    EXPECT_EQ(last.Result(), kLinks);
    // Index i holds link i + 1 of the chain, and each link adds 1 to the source's 0, so
    // chain[50000] holds 50001.
    EXPECT_EQ(chain[kLinks / 2].Result(), kLinks / 2 + 1) << "every link saw its own value";
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST(TaskResume, ACompletionOnAnotherThreadHopsToTheMainThreadAndThenChainsInline)
{
    TestLoop loop;
    std::vector<std::string> trace;
    TaskCompletionSource<int> source;
    const Task<std::thread::id> outer = Outer(source.Task(), trace);
    // The lambda captures a copy that completes the same task, and needs mutable because SetResult
    // is called on that captured copy. Joining before the checks keeps the trace from being read
    // while the worker still runs.
    std::thread worker([source]() mutable { source.SetResult(1); });
    worker.join();
    EXPECT_TRUE(trace.empty()) << "nothing ran on the completing thread";
    EXPECT_EQ(MainThread::PendingCount(), 1u);
    loop.RunPending();
    ASSERT_TRUE(outer.IsCompletedSuccessfully());
    EXPECT_EQ(outer.Result(), std::this_thread::get_id()) << "resumed on the main thread";
    EXPECT_EQ(trace.back(), "outer resumed with 20");
}

TEST(TaskResume, ContinuationsReleasedOffTheMainThreadArePostedAndAThrowingOneSparesTheRest)
{
    TestLoop loop;
    auto state = std::make_shared<detail::TaskState<void>>();
    std::vector<std::thread::id> ranOn;
    const auto record = [&ranOn](const std::shared_ptr<detail::TaskStateBase>&) {
        ranOn.push_back(std::this_thread::get_id());
    };
    const auto throwing = [](const std::shared_ptr<detail::TaskStateBase>&) {
        throw std::runtime_error("continuation failed");
    };

    // Calls the release step directly, with no coroutine involved, so the thread it runs on is the
    // one thing that differs from the call further down.
    std::thread worker([&] { detail::TaskStateBase::ResumeFinished(state, {record}); });
    worker.join();
    EXPECT_TRUE(ranOn.empty()) << "ran on the thread that released it";
    loop.RunPending();
    ASSERT_EQ(ranOn.size(), 1u);
    EXPECT_EQ(ranOn[0], std::this_thread::get_id());

    // The throwing continuation goes first: were its exception to escape the loop, record would
    // not run and the count would stay at 1.
    detail::TaskStateBase::ResumeFinished(state, {throwing, record});
    EXPECT_EQ(ranOn.size(), 2u) << "on the main thread it runs at once, past the throwing one";
}
