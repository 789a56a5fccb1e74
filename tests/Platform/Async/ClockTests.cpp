#include "AsyncTestSupport.h"

#include "Platform/Async/Clock.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Async/RealClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Platform;
using Platform::Testing::TestLoop;

TEST(ManualClock, TimersFireInDueOrderAndTiesInSchedulingOrder)
{
    TestLoop loop;
    std::vector<std::string> fired;
    TimerHandle late = loop.Clock().Schedule(300, [&] { fired.push_back("300"); });
    TimerHandle tieA = loop.Clock().Schedule(100, [&] { fired.push_back("100a"); });
    TimerHandle early = loop.Clock().Schedule(50, [&] { fired.push_back("50"); });
    TimerHandle tieB = loop.Clock().Schedule(100, [&] { fired.push_back("100b"); });
    loop.Clock().Advance(1000);
    EXPECT_TRUE(fired.empty()) << "timers run from the main-thread queue, not inside Advance";
    loop.RunUntilIdle();
    EXPECT_EQ(fired, (std::vector<std::string>{"50", "100a", "100b", "300"}));
    EXPECT_FALSE(late.Active());
}

TEST(ManualClock, TimeMovesOnlyWhenAdvancedAndNeverBackwards)
{
    ManualClock clock(DateTime(2024, 5, 1, 10, 0, 0), 330);
    EXPECT_EQ(clock.RealtimeSeconds(), 0.0);
    clock.Advance(1500);
    EXPECT_DOUBLE_EQ(clock.RealtimeSeconds(), 1.5);
    EXPECT_EQ(clock.ElapsedMs(), 1500);
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 5, 1, 10, 0, 1, 500));
    EXPECT_EQ(clock.LocalOffsetMinutes(), 330);
    EXPECT_THROW(clock.Advance(-1), std::invalid_argument);

    clock.SetUtcNow(DateTime(2030, 1, 1));
    EXPECT_EQ(clock.UtcNow(), DateTime(2030, 1, 1));
    EXPECT_DOUBLE_EQ(clock.RealtimeSeconds(), 1.5) << "a wall-clock jump moved realtime";
    clock.SetLocalOffsetMinutes(-300);
    EXPECT_EQ(clock.LocalOffsetMinutes(), -300);
}

TEST(ManualClock, ACancelledOrDroppedTimerNeverRunsEvenWhenAlreadyQueued)
{
    TestLoop loop;
    int calls = 0;
    TimerHandle cancelled = loop.Clock().Schedule(10, [&] { ++calls; });
    cancelled.Cancel();
    {
        TimerHandle dropped = loop.Clock().Schedule(10, [&] { ++calls; });
    }
    TimerHandle queued = loop.Clock().Schedule(10, [&] { ++calls; });
    loop.Clock().Advance(10);
    EXPECT_EQ(MainThread::PendingCount(), 1u);
    queued.Cancel();
    loop.RunUntilIdle();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(loop.Clock().PendingTimerCount(), 0u);
}

TEST(ManualClock, ADueNowTimerIsQueuedAtOnceAndNextDueReportsTheEarliest)
{
    TestLoop loop;
    int calls = 0;
    TimerHandle now = loop.Clock().Schedule(0, [&] { ++calls; });
    EXPECT_EQ(MainThread::PendingCount(), 1u);
    TimerHandle later = loop.Clock().Schedule(40, [] {});
    TimerHandle sooner = loop.Clock().Schedule(25, [] {});
    EXPECT_EQ(loop.Clock().NextDueInMs(), 25);
    sooner.Cancel();
    EXPECT_EQ(loop.Clock().NextDueInMs(), 40);
    later.Cancel();
    EXPECT_EQ(loop.Clock().NextDueInMs(), std::nullopt);
    loop.RunUntilIdle();
    EXPECT_EQ(calls, 1);
}

TEST(ManualClock, DestroyingTheClockReleasesPendingCallbacks)
{
    auto probe = std::make_shared<int>(0);
    TimerHandle outliving;
    {
        ManualClock clock;
        outliving = clock.Schedule(100, [probe] { ++*probe; });
    }
    EXPECT_EQ(probe.use_count(), 1);
    EXPECT_FALSE(outliving.Active());
}

TEST(Clock, CurrentIsTheInstalledClockAndNullRestoresTheRealOne)
{
    {
        TestLoop loop;
        EXPECT_EQ(&Clock::Current(), &loop.Clock());
    }
    EXPECT_EQ(&Clock::Current(), &RealClock::Shared());
}

TEST(RealClock, RealtimeIsMonotonicAndUtcIsTheSystemTime)
{
    RealClock& clock = RealClock::Shared();
    const double first = clock.RealtimeSeconds();
    const double second = clock.RealtimeSeconds();
    EXPECT_GE(first, 0.0);
    EXPECT_GE(second, first);

    const auto systemMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    const int64_t driftMs = clock.UtcNow().ToUnixMilliseconds() - systemMs;
    EXPECT_LT(driftMs < 0 ? -driftMs : driftMs, 1000);
    EXPECT_LE(std::abs(clock.LocalOffsetMinutes()), 14 * 60);
}

TEST(RealClock, ADueNowTimerIsPostedToTheMainThreadWithoutWaiting)
{
    TestLoop loop;
    int calls = 0;
    TimerHandle timer = RealClock::Shared().Schedule(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    loop.RunUntilIdle();
    EXPECT_EQ(calls, 1);
}

TEST(RealClock, CancelledTimersAreSweptInsteadOfWaitingForTheirDueTime)
{
    // A read loop that restarts an hour-long budget for every message it gets.
    constexpr int kRestarts = 10'000;
    constexpr int64_t kHourMs = 3'600'000;
    TestLoop loop;
    RealClock clock;
    TimerHandle live = clock.Schedule(kHourMs, [] {});
    for (int i = 0; i < kRestarts; ++i) {
        TimerHandle restarted = clock.Schedule(kHourMs, [] {});
        restarted.Cancel();
    }
    // Without the sweep all of them would still be held; with one live timer no more than a
    // sweep's threshold ever are.
    EXPECT_LE(clock.PendingTimerCount(), RealClock::kFirstSweepAt);
    EXPECT_GE(clock.PendingTimerCount(), 1u);
    EXPECT_TRUE(live.Active()) << "a live timer survives the sweeps";
}

TEST(RealClock, OnlyATimerThatBecomesTheEarliestWakesTheTimerThread)
{
    // An acknowledgement's time-out, restarted for every message, lands behind the ones before.
    constexpr int kRestarts = 200;
    constexpr int64_t kHourMs = 3'600'000;
    constexpr int64_t kSoonMs = 1;
    constexpr auto kFireBound = std::chrono::seconds(10);
    TestLoop loop;
    RealClock clock;
    TimerHandle first = clock.Schedule(kHourMs, [] {});
    for (int i = 0; i < kRestarts; ++i) {
        TimerHandle later = clock.Schedule(kHourMs + 1 + i, [] {});
        later.Cancel();
    }
    EXPECT_EQ(clock.WakeCount(), 0u) << "the thread already waits for an earlier due time";

    // One ahead of them all must wake it, or it would fire an hour late.
    int calls = 0;
    TimerHandle soon = clock.Schedule(kSoonMs, [&] { ++calls; });
    EXPECT_EQ(clock.WakeCount(), 1u);
    const auto bound = std::chrono::steady_clock::now() + kFireBound;
    while (calls == 0 && MainThread::WaitForWork(bound))
        MainThread::RunPending();
    EXPECT_EQ(calls, 1) << "the earlier timer fired on its own due time";
    EXPECT_TRUE(first.Active());
}
