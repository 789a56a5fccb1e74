// The round tick: the phase bar's share, the clock's whole seconds rounded up and the running
// pack's position, all from the locked deadline at receipt.

#include "Games/HorseRacing/HrScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::HorseRacing::Testing {
namespace {

TEST(HrTick, TheLockedWindowMovesBarClockAndPack)
{
    struct Case
    {
        const char* Name;
        int64_t DrawsInMs;
        int64_t ElapsedMs;
        const char* Clock;
        // The pack's centre: 6 + (1 - share) × 52.
        double Pack;
    };
    // 10 s window: after 5 s share 0.5, pack 6 + 26 = 32; 4.001 s left still reads 5s
    // (ceil); 0.1 s left: share 0.01, pack 6 + 0.99 × 52 = 57.48.
    const Case cases[] = {
        {"half way", 10000, 5000, "5s", 32.0},
        {"4.001 s left", 10001, 6000, "5s", 6 + (1 - 4001.0 / 10001.0) * 52},
        {"last tenth", 10000, 9900, "1s", 57.48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HrScreenTestWorld w;
        w.Mount();
        w.OpenRace(5);
        w.AlignToTick();
        w.LockRace(5, c.DrawsInMs);
        w.Advance(c.ElapsedMs);
        EXPECT_EQ(w.Text("phase-clock"), c.Clock);
        // Every horse bobs within 3% of the pack centre.
        for (int runner = 1; runner <= 8; ++runner) {
            EXPECT_NEAR(w.Screen->LanePosition(runner), c.Pack, 3.0 + 0.6) << runner;
        }
    }
}

TEST(HrTick, ALockWithoutADeadlineShowsThePackAtItsEndAtOnce)
{
    HrScreenTestWorld w;
    w.Mount();
    w.OpenRace(5);
    w.LockRaceWithoutDeadline(5);
    w.Advance(100);
    EXPECT_EQ(w.Text("phase-clock"), "");
    for (int runner = 1; runner <= 8; ++runner)
        EXPECT_NEAR(w.Screen->LanePosition(runner), 58.0, 3.0 + 0.01) << runner;
}

TEST(HrTick, AHoofbeatEveryThirdTickWhileLocked)
{
    HrScreenTestWorld w;
    w.Mount();
    w.OpenRace(5);
    w.Advance(1000);
    EXPECT_EQ(w.SoundCount(Client::Feel::GameSound::PawlTick), 0) << "no beats while open";
    w.LockRace(5);
    w.Advance(900);
    // Nine ticks of 100 ms: three beats.
    EXPECT_EQ(w.SoundCount(Client::Feel::GameSound::PawlTick), 3);
}

TEST(HrTick, NeighbouringHorsesStrideAnEighthApart)
{
    HrScreenTestWorld w;
    w.Mount();
    w.OpenRace(5);
    w.LockRace(5);
    w.Advance(700);
    for (int runner = 1; runner < 8; ++runner) {
        // Each lane's phase is the pack's plus i/8; the art keeps the fractional part, and skips
        // changes under a hundredth, so a neighbour sits 1/8 on, give or take that.
        double step = w.Screen->LaneStride(runner + 1) - w.Screen->LaneStride(runner);
        if (step < 0) step += 1;
        EXPECT_NEAR(step, 0.125, 0.02) << runner;
    }
}

} // namespace
} // namespace Casino::Games::HorseRacing::Testing
