/*
 * Exercises the queue that hands work to the main thread. Post only appends, RunPending runs one
 * batch, RunUntilIdle repeats batches up to a limit, and WaitForWork blocks until something is
 * queued or a deadline passes. The queue and the main thread's identity are shared through static
 * calls, so each test starts with a TestLoop, and those that build an endless chain reset the
 * queue afterwards.
 */
#include "AsyncTestSupport.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Platform;
using Platform::Testing::TestLoop;

TEST(MainThread, ItemsPostedFromAnyThreadRunOnTheMainThreadInOrder)
{
    TestLoop loop;
    std::vector<std::string> ran;
    std::vector<bool> onMain;
    MainThread::Post([&] { ran.push_back("main"); });
    std::thread worker([&] {
        EXPECT_FALSE(MainThread::IsMainThread());
        MainThread::Post([&] {
            ran.push_back("worker");
            onMain.push_back(MainThread::IsMainThread());
        });
    });
    // Joining before the drain fixes the queue order as main, then worker, whatever the
    // scheduling.
    worker.join();
    EXPECT_TRUE(ran.empty()) << "Post ran its item inline";
    EXPECT_EQ(MainThread::RunPending(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"main", "worker"}));
    EXPECT_EQ(onMain, std::vector<bool>{true});
    EXPECT_TRUE(MainThread::IsMainThread());
}

TEST(MainThread, ADrainRunsOnlyWhatWasQueuedWhenItStarted)
{
    TestLoop loop;
    int runs = 0;
    // Each run queues the next, so a drain that went on until the queue was empty would never
    // return.
    std::function<void()> repost = [&] {
        ++runs;
        MainThread::Post(repost);
    };
    MainThread::Post(repost);
    EXPECT_EQ(MainThread::RunPending(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(MainThread::PendingCount(), 1u);
    MainThread::ResetForTests(); // end the endless chain
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST(MainThread, DrainingUntilIdleFollowsAChainOfPostsButNeverPastItsPasses)
{
    TestLoop loop;
    int runs = 0;
    std::function<void()> chain = [&] {
        // runs goes from 1 to 5 and the first four runs post again, so five passes of one item
        // each empty the queue, far below the limit of 64.
        if (++runs < 5) MainThread::Post(chain);
    };
    MainThread::Post(chain);
    EXPECT_EQ(MainThread::RunUntilIdle(64), 5u) << "each link is posted by the one before";
    EXPECT_EQ(MainThread::PendingCount(), 0u);

    int endless = 0;
    std::function<void()> repost = [&] {
        ++endless;
        MainThread::Post(repost);
    };
    MainThread::Post(repost);
    // The argument limits passes while the return value counts items; both are 3 here because each
    // pass holds one item.
    EXPECT_EQ(MainThread::RunUntilIdle(3), 3u);
    EXPECT_EQ(endless, 3) << "an endless chain stops at the pass limit";
    // The item still queued refers to locals of this test, so it must be gone before they are.
    MainThread::ResetForTests();
}

TEST(MainThread, AThrowingItemIsLoggedAndTheDrainGoesOn)
{
    TestLoop loop;
    LogCapture log;
    bool after = false;
    // Queued first, so that the second item runs only if the exception is contained within its own
    // item.
    MainThread::Post([] { throw std::runtime_error("item exploded"); });
    MainThread::Post([&] { after = true; });
    MainThread::RunPending();
    EXPECT_TRUE(after);
    EXPECT_EQ(log.Count("item exploded"), 1u);
}

TEST(MainThread, UnsetTheFirstThreadToDrainBecomesTheMainThreadNotOneThatOnlyPosts)
{
    TestLoop loop;
    // A default-constructed id denotes no thread, so the main thread is now unclaimed.
    MainThread::SetMainThread(std::thread::id{});
    std::thread worker([] {
        MainThread::Post([] {});
        EXPECT_FALSE(MainThread::IsMainThread());
        EXPECT_EQ(MainThread::PendingCount(), 1u);
    });
    worker.join();
    EXPECT_EQ(MainThread::MainThreadId(), std::thread::id{});
    // The drain claims the role for this thread; the worker's post and its IsMainThread query left
    // it open.
    MainThread::RunPending();
    EXPECT_EQ(MainThread::MainThreadId(), std::this_thread::get_id());
    EXPECT_TRUE(MainThread::IsMainThread());
}

namespace {

using SteadyClock = std::chrono::steady_clock;

// Bounds a wait that a post should end: a lost wake-up fails the test once the wait runs out at
// this deadline, instead of hanging it.
constexpr std::chrono::seconds kWakeBound{30};

} // namespace

TEST(MainThreadWait, SomethingAlreadyQueuedEndsTheWaitAtOnceWhateverTheDeadline)
{
    TestLoop loop;
    bool ran = false;
    MainThread::Post([&] { ran = true; });
    EXPECT_TRUE(MainThread::WaitForWork(SteadyClock::now() + kWakeBound));
    // A wait that looked at the deadline before the queue would return false here.
    EXPECT_TRUE(MainThread::WaitForWork(SteadyClock::time_point::min()))
        << "work wins over a passed deadline";
    EXPECT_FALSE(ran) << "the wait runs nothing itself";
    EXPECT_EQ(MainThread::RunPending(), 1u);
    EXPECT_TRUE(ran);
}

TEST(MainThreadWait, APassedDeadlineWithNothingQueuedReturnsAtOnceWithNothing)
{
    TestLoop loop;
    EXPECT_FALSE(MainThread::WaitForWork(SteadyClock::now() - std::chrono::milliseconds(1)));
    // Computing the remaining time as min() minus a positive current time would overflow and could
    // pass for a long wait; this value covers that edge.
    EXPECT_FALSE(MainThread::WaitForWork(SteadyClock::time_point::min()));
    EXPECT_FALSE(MainThread::IsWaiting());
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST(MainThreadWait, APostFromAnotherThreadWakesTheBlockedMainThread)
{
    TestLoop loop;
    std::atomic<bool> waitEnded{false};
    std::atomic<bool> sawWaiting{false};
    bool ran = false;
    std::thread poster([&] {
        // Posts only once the main thread is blocked, so it is the wake-up that ends the wait
        // (or once the wait has ended without it, which the test then reports).
        while (!MainThread::IsWaiting() && !waitEnded.load())
            std::this_thread::yield();
        // True if the loop ended because the main thread was seen blocked, false if the wait was
        // already over.
        sawWaiting = !waitEnded.load();
        MainThread::Post([&] { ran = true; });
    });
    const SteadyClock::time_point bound = SteadyClock::now() + kWakeBound;
    const bool woken = MainThread::WaitForWork(bound);
    // The result alone does not prove a wake-up: an item queued unnoticed could also give true
    // once the wait runs out, so the clock is checked too.
    const bool beforeBound = SteadyClock::now() < bound;
    waitEnded = true;
    poster.join();
    EXPECT_TRUE(sawWaiting.load()) << "the wait returned before anything was posted";
    EXPECT_TRUE(woken);
    EXPECT_TRUE(beforeBound) << "the post did not wake the wait: it ran out at its deadline";
    EXPECT_FALSE(MainThread::IsWaiting());
    EXPECT_EQ(MainThread::RunPending(), 1u);
    EXPECT_TRUE(ran);
}

TEST(MainThreadWait, EveryWaitAfterADrainIsWokenAgain)
{
    // The post that finds the main thread blocked takes its wake-up flag with it; the next wait
    // must raise it again, or a later post would find nobody to wake.
    TestLoop loop;
    constexpr int kRounds = 3;
    std::atomic<int> round{0};
    std::atomic<bool> stop{false};
    std::thread poster([&] {
        for (int posted = 0; posted < kRounds && !stop.load();) {
            if (!MainThread::IsWaiting()) {
                std::this_thread::yield();
                continue;
            }
            MainThread::Post([&] { ++round; });
            ++posted;
            // Holds the next post back until this item has run. Otherwise IsWaiting could still
            // describe the wait just served, and two posts might fall into one round.
            while (round.load() < posted && !stop.load())
                std::this_thread::yield();
        }
    });
    int woken = 0;
    for (int i = 0; i < kRounds; ++i) {
        const SteadyClock::time_point bound = SteadyClock::now() + kWakeBound;
        // A lost wake-up leaves the loop here, so that one failure does not cost the full bound
        // for every remaining round.
        if (!MainThread::WaitForWork(bound) || SteadyClock::now() >= bound) break;
        ++woken;
        EXPECT_EQ(MainThread::RunPending(), 1u);
    }
    // Both of the poster's loops watch this flag; without it, a round cut short would leave the
    // poster spinning for a drain that never comes, and the join would hang.
    stop = true;
    poster.join();
    EXPECT_EQ(woken, kRounds);
    EXPECT_EQ(round.load(), kRounds);
}
