/*
 * Checks the clock that measures a round's window: remaining time, whole seconds rounded up, and
 * progress from 0 to 1. The test loop's clock supplies the time and is advanced by hand, so it is
 * created before any round clock.
 */
#include "GameKit/Rounds/RoundClock.h"

#include "Platform/Async/AsyncTestSupport.h"

#include <gtest/gtest.h>

namespace Casino::Games::Rounds {
namespace {

TEST(RoundClock, ANegativeOrZeroWindowIsNotRunning)
{
    Platform::Testing::TestLoop loop;
    // A window of no length reads as already over: progress is 1, not 0, and nothing remains.
    for (const int64_t window : {-5, 0}) {
        RoundClock clock;
        clock.Start(window);
        EXPECT_FALSE(clock.IsRunning()) << window;
        EXPECT_EQ(clock.Progress01(), 1.0F) << window;
        EXPECT_EQ(clock.RemainingSeconds(), 0) << window;
        EXPECT_EQ(clock.RemainingMs(), 0.0F) << window;
    }
}

TEST(RoundClock, CountsDownOnTheRealtimeClockAndRoundsSecondsUp)
{
    Platform::Testing::TestLoop loop;
    RoundClock clock;
    clock.Start(1500);
    EXPECT_TRUE(clock.IsRunning());
    EXPECT_EQ(clock.RemainingSeconds(), 2) << "1.5 s shows 2";
    EXPECT_FLOAT_EQ(clock.Progress01(), 0.0F);

    struct Step
    {
        int64_t advanceMs; // on from the previous step
        float remainingMs;
        int32_t seconds;
        float progress;
    };
    // The advances add up: 500 ms leaves 1000, another 999 leaves 1, which still shows as 1 s, and
    // the last 1 ms reaches 0. The extra 5000 ms shows that nothing goes below 0 or past 1.
    const Step steps[] = {
        {500, 1000.0F, 1, 1.0F / 3.0F},
        {999, 1.0F, 1, 1499.0F / 1500.0F},
        {1, 0.0F, 0, 1.0F},
        {5000, 0.0F, 0, 1.0F},
    };
    for (const Step& step : steps) {
        loop.Clock().Advance(step.advanceMs);
        EXPECT_NEAR(clock.RemainingMs(), step.remainingMs, 0.01F) << step.advanceMs;
        EXPECT_EQ(clock.RemainingSeconds(), step.seconds) << step.advanceMs;
        EXPECT_NEAR(clock.Progress01(), step.progress, 1e-4F) << step.advanceMs;
    }
    EXPECT_TRUE(clock.IsRunning()) << "an elapsed window still counts as started";

    // 800 ms from now rounds up to 1 s. The old window, long over, has no effect.
    clock.Start(800);
    EXPECT_EQ(clock.RemainingSeconds(), 1) << "a restart counts from now";
    clock.Clear();
    EXPECT_FALSE(clock.IsRunning());
    EXPECT_EQ(clock.Progress01(), 1.0F);
}

} // namespace
} // namespace Casino::Games::Rounds
