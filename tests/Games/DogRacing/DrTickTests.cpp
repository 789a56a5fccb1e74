#include "Games/DogRacing/DrScreenTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Casino::Games::DogRacing {
namespace {

using Client::Feel::GameSound;
using Testing::DrScreenTestWorld;

float BarWidth(DrScreenTestWorld& w)
{
    return w.Get<Platform::Ui::Element>("phase-bar")->Layout().Width;
}

struct LockedRace : ::testing::Test
{
    void SetUp() override
    {
        w.Mount();
        w.OpenRace(3);
        w.AlignToTick();
    }
    DrScreenTestWorld w;
};

TEST_F(LockedRace, HalfTheWindowPutsThePackAtThirtyAndAHalf)
{
    w.LockRace(3, 10000);
    w.Advance(5000);
    // Half the window gone (to a tick's few ms): the pack near 5 + 51 × 0.5 = 30.5, each dog
    // within its 3 of bob of it.
    for (int trap = 1; trap <= 6; ++trap)
        EXPECT_NEAR(w.Screen->LanePosition(trap), 30.5, 3.3) << "trap " << trap;
}

TEST_F(LockedRace, FourSecondsAndAMillisecondLeftReadFiveSeconds)
{
    w.LockRace(3, 10000);
    // Ticks fall every 100 ms from here (a few ms early): the one at 5,900 ms leaves just over
    // 4,100 ms, which reads 5s; the one at 6,100 ms leaves just under 3,900, which reads 4s.
    w.Advance(5900);
    EXPECT_EQ(w.Text("phase-clock"), "5s");
    w.Advance(200);
    EXPECT_EQ(w.Text("phase-clock"), "4s");
}

TEST_F(LockedRace, AfterTheWindowTheBarIsEmptyTheClockZeroAndThePackBobsAroundFiftySix)
{
    w.LockRace(3, 1000);
    w.Advance(1500);
    EXPECT_EQ(w.Text("phase-clock"), "0s");
    EXPECT_FLOAT_EQ(BarWidth(w), 0);
    for (int trap = 1; trap <= 6; ++trap) {
        EXPECT_NEAR(w.Screen->LanePosition(trap), 56, 3.0) << "trap " << trap;
    }
    // The dogs still bob: not every lane stands on the pack line.
    bool apart = false;
    for (int trap = 1; trap <= 6; ++trap)
        apart = apart || std::abs(w.Screen->LanePosition(trap) - 56) > 0.5;
    EXPECT_TRUE(apart);
}

TEST_F(LockedRace, APawBeatEveryThirdTickWhileThePackRuns)
{
    w.LockRace(3, 10000);
    w.Advance(900);
    // Nine ticks: three beats.
    EXPECT_EQ(w.SoundCount(GameSound::PawlTick, 0.18f), 3);
    EXPECT_TRUE(w.Sounds->Looping());
}

TEST_F(LockedRace, ALockWithoutACountdownLeavesThePackAtFiveAndSilent)
{
    w.LockRace(3, 0);
    w.Advance(1000);
    EXPECT_EQ(w.Text("phase-clock"), "");
    EXPECT_FLOAT_EQ(BarWidth(w), 0);
    for (int trap = 1; trap <= 6; ++trap)
        EXPECT_DOUBLE_EQ(w.Screen->LanePosition(trap), 5) << "trap " << trap;
    EXPECT_EQ(w.SoundCount(GameSound::PawlTick), 0);
}

} // namespace
} // namespace Casino::Games::DogRacing
