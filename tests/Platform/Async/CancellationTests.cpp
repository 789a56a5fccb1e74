#include "AsyncTestSupport.h"

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/OperationCanceledException.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Platform;
using Platform::Testing::TestLoop;

TEST(CancellationToken, NoneCanNeverBeCancelledAndDropsCallbacks)
{
    const CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    auto probe = std::make_shared<int>(0);
    {
        CancellationTokenRegistration registration = none.Register([probe] { ++*probe; });
    }
    EXPECT_EQ(probe.use_count(), 1) << "the callback was kept alive by a token that cannot fire";
}

TEST(CancellationTokenSource, CancelRunsCallbacksOnceMostRecentFirstOnTheCancellingThread)
{
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    std::vector<std::string> calls;
    std::thread::id callbackThread;
    CancellationTokenRegistration first = token.Register([&] { calls.push_back("first"); });
    CancellationTokenRegistration second = token.Register([&] {
        calls.push_back("second");
        callbackThread = std::this_thread::get_id();
    });
    EXPECT_TRUE(token.CanBeCanceled());
    EXPECT_FALSE(token.IsCancellationRequested());

    std::thread canceller([&] { source.Cancel(); });
    const std::thread::id cancellerId = canceller.get_id();
    canceller.join();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(callbackThread, cancellerId);
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);

    source.Cancel();
    EXPECT_EQ(calls.size(), 2u) << "a second Cancel runs nothing";
}

TEST(CancellationTokenSource, RegisteringOnACancelledTokenRunsTheCallbackAtOnce)
{
    CancellationTokenSource source;
    source.Cancel();
    int calls = 0;
    CancellationTokenRegistration registration = source.Token().Register([&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(CancellationTokenSource, ADisposedRegistrationIsNotCalledAndReleasesItsCallback)
{
    CancellationTokenSource source;
    auto probe = std::make_shared<int>(0);
    CancellationTokenRegistration disposed = source.Token().Register([probe] { ++*probe; });
    std::optional<CancellationTokenRegistration> dropped(source.Token().Register([probe] { ++*probe; }));
    EXPECT_EQ(probe.use_count(), 3);
    disposed.Dispose();
    dropped.reset();
    EXPECT_EQ(probe.use_count(), 1);
    source.Cancel();
    EXPECT_EQ(*probe, 0);
}

TEST(CancellationTokenSource, ACallbackMayDisposeItsOwnRegistrationOrAnother)
{
    CancellationTokenSource source;
    std::vector<std::string> calls;
    CancellationTokenRegistration later;
    CancellationTokenRegistration self;
    later = source.Token().Register([&] { calls.push_back("later"); });
    self = source.Token().Register([&] {
        calls.push_back("self");
        self.Dispose();  // must not wait for itself
        later.Dispose(); // not yet run: removed
    });
    source.Cancel();
    EXPECT_EQ(calls, std::vector<std::string>{"self"});
}

TEST(CancellationTokenSource, EveryCallbackRunsEvenWhenOneThrowsAndTheFailureIsRethrown)
{
    CancellationTokenSource source;
    int calls = 0;
    CancellationTokenRegistration counted = source.Token().Register([&] { ++calls; });
    CancellationTokenRegistration failing =
        source.Token().Register([] { throw std::runtime_error("callback failed"); });
    EXPECT_THROW(source.Cancel(), std::runtime_error);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(CancellationTokenSource, DestroyingTheSourceReleasesCallbacksAndLeavesTokensUncancelled)
{
    auto probe = std::make_shared<int>(0);
    CancellationToken token;
    CancellationTokenRegistration registration;
    {
        CancellationTokenSource source;
        token = source.Token();
        registration = token.Register([probe] { ++*probe; });
    }
    EXPECT_EQ(probe.use_count(), 1);
    EXPECT_FALSE(token.IsCancellationRequested());
    CancellationTokenRegistration afterDisposal = token.Register([probe] { ++*probe; });
    EXPECT_EQ(probe.use_count(), 1);
    EXPECT_EQ(*probe, 0);
}

TEST(CancellationTokenSource, AMovedFromSourceIsEmpty)
{
    CancellationTokenSource source;
    CancellationTokenSource moved = std::move(source);
    EXPECT_FALSE(source.Token().CanBeCanceled()); // the moved-from contract
    EXPECT_NO_THROW(source.Cancel());
    moved.Cancel();
    EXPECT_TRUE(moved.Token().IsCancellationRequested());
}

TEST(CancellationTokenSource, CancelAfterFiresWhenTheClockReachesIt)
{
    TestLoop loop;
    CancellationTokenSource source;
    source.CancelAfter(100);
    loop.Advance(99);
    EXPECT_FALSE(source.IsCancellationRequested());
    loop.Advance(1);
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(CancellationTokenSource, ALaterCancelAfterReplacesTheEarlierOneAndNegativeDisarms)
{
    TestLoop loop;
    CancellationTokenSource rearmed;
    rearmed.CancelAfter(100);
    rearmed.CancelAfter(300);
    loop.Advance(200);
    EXPECT_FALSE(rearmed.IsCancellationRequested()) << "the first arming still fired";
    loop.Advance(100);
    EXPECT_TRUE(rearmed.IsCancellationRequested());

    CancellationTokenSource disarmed;
    disarmed.CancelAfter(50);
    disarmed.CancelAfter(-1);
    loop.Advance(1000);
    EXPECT_FALSE(disarmed.IsCancellationRequested());
    EXPECT_EQ(loop.Clock().PendingTimerCount(), 0u);
}

TEST(CancellationTokenSource, ADisposedSourceReleasesItsCancelAfterTimer)
{
    TestLoop loop;
    {
        CancellationTokenSource source;
        source.CancelAfter(100);
        EXPECT_EQ(loop.Clock().PendingTimerCount(), 1u);
    }
    EXPECT_EQ(loop.Clock().PendingTimerCount(), 0u);
}

TEST(CancellationTokenSource, ALinkedSourceFollowsAnyParentButNotTheOtherWay)
{
    struct Case
    {
        const char* name;
        int parentToCancel; // -1: cancel the linked source itself
        bool firstCancelled;
        bool secondCancelled;
    };
    const Case cases[] = {
        {"first parent", 0, true, false},
        {"second parent", 1, false, true},
        {"the linked source itself leaves the parents alone", -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CancellationTokenSource first;
        CancellationTokenSource second;
        CancellationTokenSource linked = CancellationTokenSource::CreateLinked(first.Token(), second.Token());
        int calls = 0;
        CancellationTokenRegistration registration = linked.Token().Register([&] { ++calls; });
        if (c.parentToCancel == 0) first.Cancel();
        if (c.parentToCancel == 1) second.Cancel();
        if (c.parentToCancel == -1) linked.Cancel();
        EXPECT_TRUE(linked.IsCancellationRequested());
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(first.IsCancellationRequested(), c.firstCancelled);
        EXPECT_EQ(second.IsCancellationRequested(), c.secondCancelled);
    }
}

TEST(CancellationTokenSource, LinkingToACancelledTokenCancelsAtOnceAndNoneIsIgnored)
{
    CancellationTokenSource parent;
    parent.Cancel();
    const CancellationTokenSource linked = CancellationTokenSource::CreateLinked(parent.Token());
    EXPECT_TRUE(linked.IsCancellationRequested());

    const CancellationTokenSource onNone = CancellationTokenSource::CreateLinked(CancellationToken::None());
    EXPECT_FALSE(onNone.IsCancellationRequested());
    EXPECT_TRUE(onNone.Token().CanBeCanceled());
}

TEST(CancellationTokenSource, ADisposedLinkedSourceUnregistersFromItsParent)
{
    CancellationTokenSource parent;
    auto probe = std::make_shared<int>(0);
    {
        CancellationTokenSource linked = CancellationTokenSource::CreateLinked(parent.Token());
        CancellationTokenRegistration registration = linked.Token().Register([probe] { ++*probe; });
    }
    EXPECT_EQ(probe.use_count(), 1);
    EXPECT_NO_THROW(parent.Cancel());
    EXPECT_EQ(*probe, 0);
}

TEST(CancellationTokenSource, ALinkedSourceWithACancelAfterTimesOutOnItsOwn)
{
    TestLoop loop;
    CancellationTokenSource caller;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinked(caller.Token());
    linked.CancelAfter(10'000);
    loop.Advance(10'000);
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(caller.IsCancellationRequested());
}

TEST(CancellationTokenSource, DisposingARegistrationWhileItsCallbackRunsElsewhereWaitsForIt)
{
    CancellationTokenSource source;
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::mutex orderGate;
    std::vector<std::string> order;
    CancellationTokenRegistration registration = source.Token().Register([&] {
        entered.set_value();
        released.wait();
        std::lock_guard lock(orderGate);
        order.push_back("callback ended");
    });
    std::thread canceller([&] { source.Cancel(); });
    entered.get_future().wait();
    std::promise<void> disposing;
    std::thread disposer([&] {
        disposing.set_value();
        registration.Dispose();
        std::lock_guard lock(orderGate);
        order.push_back("dispose returned");
    });
    disposing.get_future().wait();
    release.set_value();
    canceller.join();
    disposer.join();
    EXPECT_EQ(order, (std::vector<std::string>{"callback ended", "dispose returned"}));
}
