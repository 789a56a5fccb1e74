/*
 * Checks what becomes of a task that nobody awaits: a failure is logged as an error, while
 * cancellation and success leave no trace. Logging happens when the queue is drained, so the tests
 * end the task, run the loop until idle and then read the captured lines.
 */
#include "AsyncTestSupport.h"

#include "Platform/Async/FireAndForget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Platform;
using Platform::Testing::TestLoop;

namespace {

// A distinct type lets the test look for the type name in the log separately from the message.
class RefusedError : public std::runtime_error
{
public:
    RefusedError() : std::runtime_error("the table refused the seat") {}
};

Task<> Rethrow(Task<> inner)
{
    co_await inner;
}

} // namespace

TEST(FireAndForget, AFailureIsLoggedOnceWithItsMessageTypeAndContext)
{
    TestLoop loop;
    LogCapture log;
    TaskCompletionSource<> source;
    FireAndForget(Rethrow(source.Task()), "restoring seats");
    // Rethrow is suspended on this source, so completing it only queues the resumption that will
    // carry the failure on.
    source.SetException(std::make_exception_ptr(RefusedError()));
    EXPECT_TRUE(log.Lines().empty()) << "logged before the failure happened";
    loop.RunUntilIdle();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Level, LogLevel::Error);
    EXPECT_TRUE(log.Contains("the table refused the seat"));
    EXPECT_TRUE(log.Contains("RefusedError"));
    EXPECT_TRUE(log.Contains("restoring seats"));
}

TEST(FireAndForget, CancellationAndSuccessAreSilent)
{
    TestLoop loop;
    LogCapture log;
    TaskCompletionSource<> canceled;
    Rethrow(canceled.Task()).Forget("canceled work");
    canceled.SetCanceled();
    Task<int>::FromResult(1).Forget("finished work");
    // Here the cancellation comes as a stored exception that co_await rethrows inside Rethrow,
    // rather than through SetCanceled.
    Rethrow(Task<>::FromException(std::make_exception_ptr(OperationCanceledException()))).Forget();
    loop.RunUntilIdle();
    EXPECT_TRUE(log.Lines().empty());
}

TEST(FireAndForget, AnAlreadyFailedTaskIsLoggedFromTheQueue)
{
    TestLoop loop;
    LogCapture log;
    Task<>::FromException(std::make_exception_ptr(std::runtime_error("early"))).Forget("ctx");
    EXPECT_EQ(log.Count("early"), 0u);
    loop.RunUntilIdle();
    EXPECT_EQ(log.Count("early"), 1u);
}
