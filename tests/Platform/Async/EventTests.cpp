/*
 * Pins down how an event's handler list behaves when it changes between raises, during one, or
 * from other threads. Subscribe returns a Subscription that owns the registration, so dropping,
 * resetting or overwriting it unsubscribes. A raise works from the handlers present when it starts
 * and skips those unsubscribed before their turn. Handlers write to a shared list or counter,
 * which the tests compare after each Raise.
 */
#include "Platform/Async/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace Platform;

TEST(Event, HandlersRunInSubscriptionOrderWithTheArguments)
{
    Event<int, const std::string&> changed;
    std::vector<std::string> calls;
    // The returned Subscription is kept in a local; discarding it would unsubscribe the handler at
    // the end of the statement.
    Subscription a =
        changed.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    Subscription b =
        changed.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    changed.Raise(1, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x"}));
    EXPECT_EQ(changed.HandlerCount(), 2u);
}

TEST(Event, DroppingOrResettingTheSubscriptionUnsubscribes)
{
    Event<> fired;
    // The handlers add 1, 100 and 10, so a total of 1 proves that only kept was called.
    int calls = 0;
    Subscription kept = fired.Subscribe([&] { ++calls; });
    {
        Subscription dropped = fired.Subscribe([&] { calls += 100; });
    }
    Subscription reset = fired.Subscribe([&] { calls += 10; });
    reset.Reset();
    EXPECT_FALSE(reset.Active());
    EXPECT_TRUE(kept.Active());
    fired.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fired.HandlerCount(), 1u);
}

TEST(Event, AHandlerUnsubscribingItselfOrOthersDuringARaise)
{
    // Both int fields are indices into the three handlers, and the vectors list the indices
    // expected to run, in order.
    struct Case
    {
        const char* name;
        int handlerThatUnsubscribes;
        int unsubscribed;
        std::vector<int> expectedFirstRaise;
        std::vector<int> expectedSecondRaise;
    };
    // In the second case handler 0 removes handler 2 before its turn, so the first raise already
    // gives {0, 1}. In the third, handler 2 removes handler 0 after it ran, so only the second
    // raise changes, to {1, 2}.
    const std::vector<Case> cases = {
        {"itself: finishes this call, gone next time", 1, 1, {0, 1, 2}, {0, 2}},
        {"a later handler: not called in this raise", 0, 2, {0, 1}, {0, 1}},
        {"an earlier handler: already ran", 2, 0, {0, 1, 2}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Event<> fired;
        std::vector<int> calls;
        std::vector<std::optional<Subscription>> subscriptions(3);
        for (int i = 0; i < 3; ++i) {
            subscriptions[i] = fired.Subscribe([&, i] {
                calls.push_back(i);
                // When both indices are equal this destroys the subscription of the handler now
                // executing, so the callable must stay alive until it returns. On a later raise
                // the optional is already empty and the reset does nothing.
                if (i == c.handlerThatUnsubscribes) subscriptions[c.unsubscribed].reset();
            });
        }
        fired.Raise();
        EXPECT_EQ(calls, c.expectedFirstRaise);
        calls.clear();
        fired.Raise();
        EXPECT_EQ(calls, c.expectedSecondRaise);
    }
}

TEST(Event, AHandlerAddedDuringARaiseFirstRunsOnTheNextOne)
{
    Event<> fired;
    std::vector<std::string> calls;
    std::optional<Subscription> added;
    Subscription adder = fired.Subscribe([&] {
        calls.push_back("adder");
        // Without the guard the second raise would overwrite the subscription, removing the added
        // handler before its turn, and "added" would never appear.
        if (!added) added = fired.Subscribe([&] { calls.push_back("added"); });
    });
    fired.Raise();
    EXPECT_EQ(calls, std::vector<std::string>{"adder"});
    fired.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "adder", "added"}));
}

TEST(Event, ASubscriptionMayOutliveItsEvent)
{
    Subscription survivor;
    {
        Event<int> shortLived;
        survivor = shortLived.Subscribe([](int) {});
    }
    // Active tells that the subscription has not been reset or moved from, not that its event
    // still exists.
    EXPECT_TRUE(survivor.Active());
    EXPECT_NO_THROW(survivor.Reset());
    EXPECT_FALSE(survivor.Active());
}

TEST(Event, AHandlerMayDestroyTheObjectOwningTheEventWhileItIsRaised)
{
    struct Owner
    {
        Event<> Closed;
    };
    auto owner = std::make_unique<Owner>();
    std::vector<std::string> calls;
    Subscription closer = owner->Closed.Subscribe([&] {
        calls.push_back("closer");
        // This destroys the event while its Raise is still on the stack, so the rest of the raise
        // cannot rely on the event's own members. The Subscription next is a local outside the
        // owner and stays active, so its handler still runs.
        owner.reset();
    });
    Subscription next = owner->Closed.Subscribe([&] { calls.push_back("next"); });
    owner->Closed.Raise();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"closer", "next"}))
        << "handlers subscribed at the raise still run once the event is gone";
}

TEST(Event, AMovedSubscriptionKeepsTheHandlerAndTheMovedFromOneIsInert)
{
    Event<> fired;
    int calls = 0;
    Subscription original = fired.Subscribe([&] { ++calls; });
    Subscription moved = std::move(original);
    EXPECT_FALSE(original.Active()); // the moved-from contract
    // Resetting the emptied source must leave alone the registration that moved now owns.
    original.Reset();
    fired.Raise();
    EXPECT_EQ(calls, 1);
    moved = Subscription();
    fired.Raise();
    EXPECT_EQ(calls, 1) << "assigning over a subscription unsubscribes it";
}

TEST(Event, OtherThreadsSubscribeAndUnsubscribeWhileTheMainThreadRaises)
{
    constexpr int kChurnThreads = 2;
    constexpr int kChurnPerThread = 50000;
    // Raising goes on while the threads churn, within a bound.
    constexpr int kMaxRaises = 1000000;
    Event<int> fired;
    // Plain ints suffice for these two counters, because handlers run on the thread that calls
    // Raise, and only this thread does.
    int keptCalls = 0;
    int selfRemovingCalls = 0;
    std::atomic<int> churnCalls{0};
    Subscription kept = fired.Subscribe([&](int) { ++keptCalls; });
    // Unsubscribes itself from inside its first call, while the other threads churn.
    std::optional<Subscription> selfRemoving;
    selfRemoving = fired.Subscribe([&](int) {
        ++selfRemovingCalls;
        selfRemoving.reset();
    });

    // One place for each churn thread and one for this thread, 3 in all, so that churning and
    // raising start together.
    std::latch start(kChurnThreads + 1);
    std::atomic<int> finished{0};
    const auto churn = [&] {
        start.arrive_and_wait();
        for (int i = 0; i < kChurnPerThread; ++i) {
            // outer lasts until the end of the pass and inner goes at once, so each pass adds and
            // removes two handlers: 2 threads x 50000 passes x 2 = 200000 subscriptions.
            Subscription outer =
                fired.Subscribe([&](int) { churnCalls.fetch_add(1, std::memory_order_relaxed); });
            Subscription inner = fired.Subscribe([](int) {});
            inner.Reset();
        }
        finished.fetch_add(1);
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < kChurnThreads; ++t)
        threads.emplace_back(churn);
    start.arrive_and_wait();
    int raises = 0;
    // The threads may finish before the first check, leaving raises at 0; the expectation for
    // selfRemovingCalls allows for that.
    while (raises < kMaxRaises && finished.load() < kChurnThreads)
        fired.Raise(raises++);
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(keptCalls, raises) << "a handler there all along ran once per raise";
    EXPECT_EQ(selfRemovingCalls, raises > 0 ? 1 : 0);
    EXPECT_EQ(fired.HandlerCount(), 1u) << "every handler the threads added is gone again";
    const int churnedBefore = churnCalls.load();
    // With the threads joined, this raise should reach kept alone; a rise in churnCalls would mean
    // that a removed handler was still called.
    fired.Raise(0);
    EXPECT_EQ(churnCalls.load(), churnedBefore);
    EXPECT_EQ(keptCalls, raises + 1);
}
