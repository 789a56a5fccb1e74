// The dial's arithmetic: slot angles, the spin-up, the landing's extra turns, the landed slot and
// the coverage runs.
#include "Games/NumberGuess/DialMaths.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <utility>
#include <vector>

namespace Casino::Games::NumberGuess {
namespace {

// One slot is 360 / 100 = 3.6 degrees. SlotStart is measured from three o'clock, hence the −90:
// slot 25 gives 25 × 3.6 − 90 = 0. RotationFor is measured from twelve o'clock and has no offset,
// so slot 50 gives 180.
TEST(DialMathsAngles, SlotsRunClockwiseFromTwelveOClock)
{
    EXPECT_FLOAT_EQ(DialMaths::SlotStart(0), -90.0f);
    EXPECT_FLOAT_EQ(DialMaths::SlotStart(25), 0.0f);
    EXPECT_FLOAT_EQ(DialMaths::SlotStart(50), 90.0f);
    EXPECT_FLOAT_EQ(DialMaths::RotationFor(50), 180.0f);
    EXPECT_FLOAT_EQ(DialMaths::NormaliseAngle(-10.0f), 350.0f);
    EXPECT_FLOAT_EQ(DialMaths::NormaliseAngle(725.0f), 5.0f);
    // A full turn folds to 0, so the result stays below 360.
    EXPECT_FLOAT_EQ(DialMaths::NormaliseAngle(360.0f), 0.0f);
}

TEST(DialMathsSpeed, TheSpinUpIsQuadraticToTheCruiseSpeed)
{
    EXPECT_FLOAT_EQ(DialMaths::SweepVelocity(0, 400), 0.0f);
    EXPECT_FLOAT_EQ(DialMaths::SweepVelocity(200, 400), 240.0f) << "960 × 0.5²";
    EXPECT_FLOAT_EQ(DialMaths::SweepVelocity(400, 400), 960.0f);
    EXPECT_FLOAT_EQ(DialMaths::SweepVelocity(9000, 400), 960.0f) << "kept after the spin-up";
    // Without the guard a zero spin-up time would divide by zero.
    EXPECT_FLOAT_EQ(DialMaths::SweepVelocity(100, 0), 0.0f) << "no spin-up, no speed";
}

// The halfway cases separate this from rounding away from zero, which would give 1 for 0.5 and 3
// for 2.5. A result of −0 for −0.5 also passes, since the two zeros compare equal.
TEST(DialMathsRounding, AHalfGoesToTheEvenNeighbour)
{
    EXPECT_FLOAT_EQ(DialMaths::RoundHalfEven(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(DialMaths::RoundHalfEven(1.5f), 2.0f);
    EXPECT_FLOAT_EQ(DialMaths::RoundHalfEven(2.5f), 2.0f);
    EXPECT_FLOAT_EQ(DialMaths::RoundHalfEven(-0.5f), 0.0f);
    EXPECT_FLOAT_EQ(DialMaths::RoundHalfEven(0.51f), 1.0f);
}

struct LandingRow
{
    // Also becomes the case's name in the test output, through TestNames::From.
    const char* Why;
    float Angle;
    int32_t Target;
    float DurationMs;
    float Speed;
    // Worked by hand: forward = target × 3.6 − angle (mod 360), extra = round((dur/1000 × v / 3 −
    // forward) / 360).
    float Delta;
};

class DialLanding : public ::testing::TestWithParam<LandingRow>
{
};

TEST_P(DialLanding, TurnsForwardOntoTheTargetWithWholeExtraTurns)
{
    const LandingRow& row = GetParam();
    const auto landing = DialMaths::PlanLanding(row.Angle, row.Target, row.DurationMs, row.Speed);
    EXPECT_NEAR(landing.Delta, row.Delta, 1e-3f);
    EXPECT_FLOAT_EQ(landing.From, row.Angle);
    // The hand never turns back, whatever the speed: a target behind it is reached by going
    // forward.
    EXPECT_GE(landing.Delta, 0.0f);
    // Ties the plan to LandedOf: adding the planned turn to the start angle must read back as the
    // target, extra turns included.
    EXPECT_EQ(DialMaths::LandedOf(landing.From + landing.Delta), row.Target);
}

// At full speed the run-in is 320 degrees. A target 136.8 ahead gives (320 − 136.8) / 360 ≈ 0.51,
// so one extra turn, while 144 ahead gives about 0.49 and none. With the speed counted as 0, 180
// ahead gives −0.5, which rounds to the even 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialLanding,
    ::testing::Values(
        // Full speed over 1000 ms: extra = round((320 − forward) / 360).
        LandingRow{"under 140 degrees ahead takes an extra turn", 0, 25, 1000, 960, 90 + 360},
        LandingRow{"139 point 6 degrees ahead takes an extra turn", 0, 38, 1000, 960, 136.8f + 360},
        LandingRow{"over 140 degrees ahead takes none", 0, 40, 1000, 960, 144},
        // 0.84375 s × 960 / 3 = 270: (270 − 90) / 360 = 0.5 exactly, which rounds to the even 0.
        LandingRow{"half a turn over rounds to the even none", 0, 25, 843.75f, 960, 90},
        LandingRow{"just over half a turn takes one", 0, 25, 845, 960, 90 + 360},
        LandingRow{"a target behind the hand goes the long way round", 180, 25, 1000, 960, 270},
        LandingRow{"resting on the target at rest lands in place", 90, 25, 1000, 0, 0},
        LandingRow{"an unknown speed counts as none", 0, 50, 1000, std::numeric_limits<float>::infinity(),
                   180},
        // dur 1 ms: 0.001 × 960 / 3 = 0.32 degrees of run-in, nowhere near a turn.
        LandingRow{"a zero duration is one millisecond", 0, 10, 0, 960, 36}),
    TestNames::From(&LandingRow::Why));

// The angle is rounded to the nearest slot and then wrapped: 359.9 / 3.6 ≈ 99.97 rounds to 100,
// which is slot 0. Whole turns drop out, and −3.6 is one slot back from 0, so 99.
TEST(DialMathsLanded, AnAngleJustUnderAFullTurnLandsOnZero)
{
    EXPECT_EQ(DialMaths::LandedOf(359.9f), 0);
    EXPECT_EQ(DialMaths::LandedOf(360.0f * 3 + 3.6f * 17), 17);
    EXPECT_EQ(DialMaths::LandedOf(-3.6f), 99);
}

// The curve is 1 − (1 − t)³, so halfway gives 1 − 0.125 = 0.875. Past the end it is held at 1, so
// a late frame cannot overshoot.
TEST(DialMathsEase, TheLandingEasesOutCubically)
{
    EXPECT_FLOAT_EQ(DialMaths::EaseOut(0), 0.0f);
    EXPECT_FLOAT_EQ(DialMaths::EaseOut(0.5f), 0.875f);
    EXPECT_FLOAT_EQ(DialMaths::EaseOut(1), 1.0f);
    EXPECT_FLOAT_EQ(DialMaths::EaseOut(2), 1.0f);
}

struct RunsRow
{
    const char* Why;
    std::vector<int32_t> Covered;
    // Each pair is the first covered slot and the slot after the last one, so {98, 100} means 98
    // and 99. Runs are listed from slot 0 upwards.
    std::vector<std::pair<int32_t, int32_t>> Runs;
};

class DialCoverageRuns : public ::testing::TestWithParam<RunsRow>
{
};

TEST_P(DialCoverageRuns, AreMaximalAndNeverWrap)
{
    const RunsRow& row = GetParam();
    std::array<bool, DialMaths::Slots> covered{};
    for (const int32_t n : row.Covered)
        covered[static_cast<std::size_t>(n)] = true;
    EXPECT_EQ(DialMaths::CoverageRuns(covered), row.Runs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialCoverageRuns,
    ::testing::Values(RunsRow{"across zero is two arcs", {98, 99, 0, 1}, {{0, 2}, {98, 100}}},
                      RunsRow{"five to nine is one arc", {5, 6, 7, 8, 9}, {{5, 10}}},
                      RunsRow{"gaps split runs", {3, 17, 18, 64}, {{3, 4}, {17, 19}, {64, 65}}},
                      RunsRow{"nothing covered", {}, {}}),
    TestNames::From(&RunsRow::Why));

} // namespace
} // namespace Casino::Games::NumberGuess
