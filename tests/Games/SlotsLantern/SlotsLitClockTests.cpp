#include "Games/SlotsLantern/SlotsLitClock.h"
#include "Games/SlotsLantern/SlotsWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <string_view>
#include <vector>

namespace Casino::Games::SlotsLantern {
namespace {

using Client::Feel::HeatTier;

int RepaintsOver(SlotsLitClock& clock, float seconds, float dt)
{
    int repaints = 0;
    for (float gone = 0; gone + dt / 2 < seconds; gone += dt)
        if (clock.Advance(dt)) ++repaints;
    return repaints;
}

TEST(SlotsWorldTest, EveryWorldHasItsClassAndStrayValuesDressAsLanterns)
{
    const struct
    {
        int Value;
        std::string_view Class;
    } rows[] = {{0, "sl-world--lantern"}, {1, "sl-world--volt77"},  {2, "sl-world--fruit"},
                {3, "sl-world--gems"},    {4, "sl-world--cricket"}, {5, "sl-world--diwali"},
                {6, "sl-world--lantern"}, {-1, "sl-world--lantern"}};
    for (const auto& row : rows) {
        EXPECT_EQ(SlotsWorldClass(static_cast<SlotsWorld>(row.Value)), row.Class) << row.Value;
        const auto dispatch = static_cast<int>(SlotsWorldOrLantern(static_cast<SlotsWorld>(row.Value)));
        EXPECT_EQ(dispatch, row.Value >= 1 && row.Value <= 5 ? row.Value : 0) << row.Value;
    }
}

TEST(SlotsLitClockTest, FlareTiersSetTheirLevelAndTheLastCallWins)
{
    SlotsLitClock shell(SlotsLitClock::ShellRates());
    SlotsLitClock scene(SlotsLitClock::SceneRates());
    const struct
    {
        HeatTier Tier;
        float Shell, Scene;
    } rows[] = {{HeatTier::Mid, 0.38f, 0.36f}, {HeatTier::High, 0.7f, 0.68f}, {HeatTier::Max, 1.0f, 1.0f}};
    for (const auto& row : rows) {
        EXPECT_TRUE(shell.Flare(row.Tier));
        EXPECT_TRUE(scene.Flare(row.Tier));
        EXPECT_FLOAT_EQ(shell.FlareLevel(), row.Shell);
        EXPECT_FLOAT_EQ(scene.FlareLevel(), row.Scene);
    }
    ASSERT_TRUE(shell.Flare(HeatTier::Mid));
    EXPECT_FLOAT_EQ(shell.FlareLevel(), 0.38f);
    EXPECT_FALSE(shell.Flare(HeatTier::Low));
    EXPECT_FALSE(shell.Flare(static_cast<HeatTier>(4)));
    EXPECT_FLOAT_EQ(shell.FlareLevel(), 0.38f);
}

TEST(SlotsLitClockTest, AnimatedAmbientArtRepaintsTwentyTimesASecondAndItsTimeRuns)
{
    SlotsLitClock clock(SlotsLitClock::MarqueeRates());
    EXPECT_EQ(RepaintsOver(clock, 1.0f, 0.05f), 20);
    EXPECT_EQ(RepaintsOver(clock, 1.0f, 0.01f), 20);
    EXPECT_NEAR(clock.Time(), 2.0f, 1e-3f);
}

TEST(SlotsLitClockTest, StillAmbientArtRepaintsOnlyWhileAGlowFadesAndItsTimeStands)
{
    SlotsLitClock clock(SlotsLitClock::SceneRates());
    clock.Animated = false;
    EXPECT_EQ(RepaintsOver(clock, 1.0f, 0.05f), 0);
    clock.Charge();
    // A charge fades at 8 a second: gone after 0.125 s.
    EXPECT_GT(RepaintsOver(clock, 0.15f, 0.05f), 0);
    EXPECT_FLOAT_EQ(clock.ChargeLevel(), 0.0f);
    EXPECT_EQ(RepaintsOver(clock, 1.0f, 0.05f), 0);
    ASSERT_TRUE(clock.Flare(HeatTier::Max));
    // A full flare fades at 4 a second.
    (void)RepaintsOver(clock, 0.2f, 0.05f);
    EXPECT_NEAR(clock.FlareLevel(), 0.2f, 1e-4f);
    (void)RepaintsOver(clock, 0.1f, 0.05f);
    EXPECT_FLOAT_EQ(clock.FlareLevel(), 0.0f);
    EXPECT_FLOAT_EQ(clock.Time(), 0.0f);
}

TEST(SlotsLitClockTest, TheShellRunsOnlyWhileAChargeOrFlareFades)
{
    SlotsLitClock shell(SlotsLitClock::ShellRates());
    EXPECT_EQ(RepaintsOver(shell, 1.0f, 0.05f), 0);
    EXPECT_FLOAT_EQ(shell.Time(), 0.0f);
    ASSERT_TRUE(shell.Flare(HeatTier::Mid));
    // 0.38 at 0.5 a second: 0.76 s.
    (void)RepaintsOver(shell, 0.7f, 0.05f);
    EXPECT_GT(shell.FlareLevel(), 0.0f);
    (void)RepaintsOver(shell, 0.1f, 0.05f);
    EXPECT_FLOAT_EQ(shell.FlareLevel(), 0.0f);
    const float stopped = shell.Time();
    EXPECT_EQ(RepaintsOver(shell, 1.0f, 0.05f), 0);
    EXPECT_FLOAT_EQ(shell.Time(), stopped);
    // Under reduced motion the shell's time still runs while it fades.
    shell.Animated = false;
    shell.Charge();
    (void)RepaintsOver(shell, 0.05f, 0.05f);
    EXPECT_GT(shell.Time(), stopped);
    EXPECT_NEAR(shell.ChargeLevel(), 0.6f, 1e-4f);
}

// The frames (counted from 0) a clock repaints in over a second of frames dt apart.
std::vector<int> RepaintFrames(SlotsLitClock& clock, float dt, int frames)
{
    std::vector<int> out;
    for (int i = 0; i < frames; ++i)
        if (clock.Advance(dt)) out.push_back(i);
    return out;
}

TEST(SlotsLitClockTest, APhaseSetsTheFirstRepaintAndKeepsTheBeatAfterIt)
{
    const struct
    {
        SlotsLitClock::Rates Rates;
        float First;
        float Dt;
        std::vector<int> Frames;
    } rows[] = {
        // At 60 fps the period is three frames; a phase picks which of them.
        {SlotsLitClock::SceneRates(), 1.0f / 120.0f, 1.0f / 60.0f, {0, 3, 6, 9}},
        {SlotsLitClock::SceneRates(), 0.025f, 1.0f / 60.0f, {1, 4, 7, 10}},
        {SlotsLitClock::MarqueeRates(), 0.0417f, 1.0f / 60.0f, {2, 5, 8, 11}},
        // At 100 fps, five frames a period.
        {SlotsLitClock::SceneRates(), 0.02f, 0.01f, {1, 6, 11}},
        // Past either end it is held: now, or a period away.
        {SlotsLitClock::SceneRates(), -1.0f, 0.01f, {0, 4, 9}},
        {SlotsLitClock::SceneRates(), 9.0f, 0.01f, {4, 9, 14}},
        {SlotsLitClock::SceneRates(), std::numeric_limits<float>::quiet_NaN(), 0.01f, {4, 9, 14}},
    };
    for (const auto& row : rows) {
        SlotsLitClock clock(row.Rates);
        EXPECT_FALSE(clock.Phased());
        clock.SetPhase(row.First);
        EXPECT_TRUE(clock.Phased());
        EXPECT_EQ(RepaintFrames(clock, row.Dt, row.Frames.back() + 1), row.Frames) << row.First;
        // Still 20 a second after it.
        EXPECT_EQ(RepaintsOver(clock, 1.0f, row.Dt), 20) << row.First;
    }
}

TEST(SlotsLitClockTest, TheBeatRunsWhileTheArtRestsSoAWakingShellKeepsItsPhase)
{
    SlotsLitClock shell(SlotsLitClock::ShellRates());
    shell.SetPhase(0.025f);
    // Seven frames at rest (its beats at frames 1 and 4 pass unpainted), then a charge.
    EXPECT_TRUE(RepaintFrames(shell, 1.0f / 60.0f, 7).empty());
    shell.Charge();
    // Frames 7 and 10: still frame 1 of every three.
    EXPECT_EQ(RepaintFrames(shell, 1.0f / 60.0f, 6), (std::vector<int>{0, 3}));
    // A long frame (a stall) counts as one repaint and keeps what it ran past the beat.
    SlotsLitClock scene(SlotsLitClock::SceneRates());
    EXPECT_TRUE(scene.Advance(0.12f));
    EXPECT_EQ(RepaintFrames(scene, 0.01f, 5), (std::vector<int>{2}));
}

TEST(SlotsLitClockTest, UnusableFrameTimesAreIgnored)
{
    SlotsLitClock clock(SlotsLitClock::MarqueeRates());
    for (float dt :
         {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
        EXPECT_FALSE(clock.Advance(dt));
    EXPECT_FLOAT_EQ(clock.Time(), 0.0f);
}

} // namespace
} // namespace Casino::Games::SlotsLantern
