/*
 * Checks a critically damped spring that carries a value to its target in about a given settle
 * time. SettlingIn turns that time into an angular frequency; Step limits the frame time, divides
 * it into the substeps that SubstepsFor counts and integrates. It lands exactly on the target once
 * the value is near and slow enough, or when the numbers stop being finite. With no frequency or
 * no time there is nothing to integrate, and the step is a jump.
 */
#include "Feel/Motion/Spring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Casino::Client::Feel {
namespace {

TEST(SpringSettlingIn, AngularFrequencyFollowsTheSettleTime)
{
    struct Row
    {
        float SettleMs;
        float Omega;
        const char* Why;
    };
    // The frequency is 6.64 divided by the settle time in seconds, so 520 ms gives about 12.77.
    // Zero and negative times give 0, which later steps treat as a jump, instead of a division by
    // zero or a negative frequency.
    const Row rows[] = {
        {100, 66.4f, "6.64 / 0.1 s"},
        {1000, 6.64f, "6.64 / 1 s"},
        {520, 6.64f / 0.52f, "a typical token"},
        {0, 0, "no settle time jumps"},
        {-40, 0, "a negative time jumps too"},
    };
    for (const Row& row : rows) {
        const Spring spring = Spring::SettlingIn(row.SettleMs, 3.5f);
        EXPECT_NEAR(spring.Omega(), row.Omega, 1e-3f) << row.Why;
        EXPECT_EQ(spring.Value(), 3.5f) << row.Why;
        EXPECT_EQ(spring.Target(), 3.5f) << row.Why;
        EXPECT_EQ(spring.Velocity(), 0.0f) << row.Why;
        EXPECT_TRUE(spring.AtRest()) << row.Why;
    }
}

TEST(SpringStep, ASpringWithoutFrequencyJumpsToItsTargetOnTheFirstStep)
{
    Spring spring = Spring::SettlingIn(0, 2);
    spring.SetTarget(9);
    // The jump has to drop this speed as well, or the spring would sit on its target and still not
    // be at rest.
    spring.SetVelocity(4);
    EXPECT_EQ(spring.Step(0.016f), 9.0f);
    EXPECT_EQ(spring.Value(), 9.0f);
    EXPECT_EQ(spring.Velocity(), 0.0f);
    EXPECT_TRUE(spring.AtRest());
}

TEST(SpringStep, AStepOfNoTimeLandsOnTheTarget)
{
    // A frame without time, or with time running backwards, finishes the motion; it does not leave
    // the value where it was.
    for (const float dt : {0.0f, -0.5f}) {
        Spring spring = Spring::SettlingIn(300, 0);
        spring.SetTarget(1);
        EXPECT_EQ(spring.Step(dt), 1.0f) << dt;
        EXPECT_EQ(spring.Velocity(), 0.0f) << dt;
    }
}

TEST(SpringStep, SubstepsSplitFastSpringsAndAreCapped)
{
    struct Row
    {
        float Dt;
        float Omega;
        int Substeps;
        const char* Why;
    };
    // The count is ceil(2 x dt x omega), which keeps the time of one substep times omega at 0.5 or
    // less: 0.1 s at 66.4 is 6.64, and over 14 substeps about 0.47 each. Once the cap of 16
    // applies that bound no longer holds.
    const Row rows[] = {
        {0.1f, 66.4f, 14, "ceil(2 x 0.1 x 66.4) = ceil(13.28)"},
        {0.1f, 664.0f, 16, "ceil(132.8) capped at 16"},
        {0.5f, 66.4f, 14, "a long frame counts as 0.1 s"},
        {0.016f, 6.64f, 1, "h x omega = 0.106, no split"},
        {0.016f, 66.4f, 3, "h x omega = 1.06: ceil(2.12)"},
        {0.0f, 66.4f, 0, "no time: a jump"},
        {0.016f, 0.0f, 0, "no frequency: a jump"},
        {0.1f, std::numeric_limits<float>::infinity(), 0, "an infinite count skips the integration"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Spring::SubstepsFor(row.Dt, row.Omega), row.Substeps) << row.Why;
}

TEST(SpringStep, ALongFrameAdvancesAsATenthOfASecond)
{
    Spring a = Spring::SettlingIn(400, 0);
    a.SetTarget(1);
    // Copied before either one steps, so both start from the same state and can be compared
    // exactly.
    Spring b = a;
    EXPECT_EQ(a.Step(0.5f), b.Step(0.1f));
    EXPECT_EQ(a.Velocity(), b.Velocity());
    // Two jumps would also have been equal; a value strictly between start and target shows that
    // the step was integrated.
    EXPECT_GT(a.Value(), 0.0f);
    EXPECT_LT(a.Value(), 1.0f);
}

TEST(SpringStep, SettlesWithoutOvershootAtEveryFrameRate)
{
    constexpr float kSettleMs = 300;
    constexpr float kSettleSeconds = kSettleMs / 1000;
    // dt of one frame; above 0.1 s each step only advances 0.1 s of spring time.
    for (const float dt : {0.001f, 0.008f, 0.016f, 0.033f, 0.05f, 0.1f, 0.25f}) {
        Spring spring = Spring::SettlingIn(kSettleMs, 0);
        spring.SetTarget(1);
        // Counts spring time, not frame time: a frame of 0.25 s advances 0.1 s, so three of them
        // cover the 0.3 s settle time.
        const float advance = std::min(dt, Spring::MaxStepSeconds);
        float springTime = 0;
        float previous = 0;
        // The small slack absorbs rounding in the sum, so a total just short of the settle time
        // doesn't earn an extra step.
        while (springTime + 1e-6f < kSettleSeconds) {
            const float value = spring.Step(dt);
            springTime += advance;
            EXPECT_GE(value, previous) << "critically damped: never turns back, dt " << dt;
            EXPECT_LE(value, 1.0f) << "never past the target, dt " << dt;
            previous = value;
        }
        EXPECT_GT(spring.Value(), 0.97f) << "within 3% after the settle time, dt " << dt;
        // At the settle time the ideal curve still has (1 + 6.64) x e^-6.64 to go, about 1%, far
        // outside the rest band. Running on to three times that long lets the step land exactly.
        while (springTime < 3 * kSettleSeconds) {
            spring.Step(dt);
            springTime += advance;
        }
        EXPECT_TRUE(spring.AtRest()) << dt;
        EXPECT_EQ(spring.Value(), 1.0f) << "lands exactly, dt " << dt;
        EXPECT_EQ(spring.Velocity(), 0.0f) << dt;
    }
}

TEST(SpringStep, ANonFiniteStateLandsOnTheTarget)
{
    struct Row
    {
        float Value;
        float Velocity;
        float Target;
        const char* Why;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In the last row the distance is 6e38, beyond the largest float of about 3.4e38, so it
    // becomes infinite although value and target are both finite. Comparisons with a value that is
    // not a number are false, so that row can't be ended by a nearness test alone.
    const Row rows[] = {
        {0, inf, 2, "infinite speed"},
        {nan, 0, 2, "a value that is not a number"},
        {-3e38f, 0, 3e38f, "the integration overflows"},
    };
    for (const Row& row : rows) {
        Spring spring = Spring::SettlingIn(100, 0);
        spring.SetValue(row.Value);
        spring.SetVelocity(row.Velocity);
        spring.SetTarget(row.Target);
        EXPECT_EQ(spring.Step(0.016f), row.Target) << row.Why;
        EXPECT_EQ(spring.Value(), row.Target) << row.Why;
        EXPECT_EQ(spring.Velocity(), 0.0f) << row.Why;
    }
}

TEST(SpringStep, InsideTheRestBandItReturnsExactlyTheTarget)
{
    Spring spring = Spring::SettlingIn(1000, 0);
    spring.SetTarget(1);
    // Slightly past the target and still moving, but within the band on both counts, so the step
    // must return 1 itself and not a value close to it.
    spring.SetValue(1.0002f);
    spring.SetVelocity(0.0001f);
    EXPECT_EQ(spring.Step(0.016f), 1.0f);
    EXPECT_TRUE(spring.AtRest());
}

TEST(SpringAtRest, NeedsBothNearnessAndStillness)
{
    struct Row
    {
        float Value;
        float Velocity;
        bool AtRest;
    };
    // The rows close in on the limit from both sides: 0.0004 passes and 0.0006 fails, for distance
    // and for speed, above and below the target.
    const Row rows[] = {
        {1.0f, 0.0f, true},     {1.0004f, 0.0004f, true}, {1.0006f, 0.0f, false},
        {1.0f, 0.0006f, false}, {0.9994f, 0.0f, false},   {1.0f, -0.0006f, false},
    };
    for (const Row& row : rows) {
        Spring spring;
        spring.SetTarget(1);
        spring.SetValue(row.Value);
        spring.SetVelocity(row.Velocity);
        EXPECT_EQ(spring.AtRest(), row.AtRest) << row.Value << " " << row.Velocity;
    }
}

TEST(SpringSnap, PutsValueAndTargetTogetherAtRest)
{
    Spring spring = Spring::SettlingIn(300, 0);
    spring.SetTarget(5);
    // One step gives the spring some speed, so Snap has something to clear.
    spring.Step(0.016f);
    spring.Snap(-2);
    EXPECT_EQ(spring.Value(), -2.0f);
    EXPECT_EQ(spring.Target(), -2.0f);
    EXPECT_EQ(spring.Velocity(), 0.0f);
    // Another step must not move it: had Snap left the target at 5, the value would set off
    // towards it again.
    EXPECT_EQ(spring.Step(0.016f), -2.0f);
}

} // namespace
} // namespace Casino::Client::Feel
