// The balloon's setters and helpers: values held to 0..1, a repaint only when a value moved, the
// stage changes that drop strain and burst progress, the jitter hash in unsigned 32-bit
// arithmetic, the rotation, and no timer of its own.
#include "Games/Pump/PumpBalloonElement.h"
#include "PumpArtTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

namespace Casino::Games::Pump {
namespace {

using namespace PumpArtTest;

// One row of the repaint table. Before brings the balloon to a starting state, Act makes the
// single change under test, and Repaints says whether that change alone may leave the dirty flag
// set.
struct RepaintCase
{
    const char* Why;
    std::function<void(PumpBalloonElement&)> Before;
    std::function<void(PumpBalloonElement&)> Act;
    bool Repaints;
};

class PumpBalloonRepaint : public ::testing::TestWithParam<RepaintCase>
{
};

TEST_P(PumpBalloonRepaint, AsksOnlyWhenAValueMoved)
{
    const RepaintCase& row = GetParam();
    PumpBalloonElement balloon;
    row.Before(balloon);
    // Building the balloon and running Before may already have set the flag. Without this clear
    // the rows expecting no repaint would fail for changes made before Act.
    balloon.ClearRepaintDirty();
    row.Act(balloon);
    EXPECT_EQ(balloon.IsRepaintDirty(), row.Repaints) << row.Why;
}

// Shared starting states. The rows that use kNothing rest on the defaults of a new balloon: fill,
// strain and burst progress at 0, the Idle stage, and a seed other than 4.
const auto kHalf = [](PumpBalloonElement& b) { b.SetFill(0.5f); };
const auto kFull = [](PumpBalloonElement& b) { b.SetFill(1); };
const auto kNothing = [](PumpBalloonElement&) {};

// Values are clamped before they are compared, so 1.7 on a full balloon becomes 1 and asks for
// nothing. The comparison also has a tolerance: 0.5 plus 4e-7 is ignored while 0.5 plus 2e-6
// repaints. Floats just above 0.5 lie about 6e-8 apart, so the smaller step is a real difference
// of several float steps and not one lost in rounding.
INSTANTIATE_TEST_SUITE_P(
    Table, PumpBalloonRepaint,
    ::testing::Values(
        RepaintCase{"a new fill", kHalf, [](PumpBalloonElement& b) { b.SetFill(0.6f); }, true},
        RepaintCase{"the same fill", kHalf, [](PumpBalloonElement& b) { b.SetFill(0.5f); }, false},
        RepaintCase{"a fill a millionth off", kHalf, [](PumpBalloonElement& b) { b.SetFill(0.5f + 4e-7f); },
                    false},
        RepaintCase{"a fill two millionths off", kHalf,
                    [](PumpBalloonElement& b) { b.SetFill(0.5f + 2e-6f); }, true},
        RepaintCase{"over full when full", kFull, [](PumpBalloonElement& b) { b.SetFill(1.7f); }, false},
        RepaintCase{"below empty when empty", kNothing, [](PumpBalloonElement& b) { b.SetFill(-3); }, false},
        RepaintCase{"a fill that is not a number", kHalf,
                    [](PumpBalloonElement& b) { b.SetFill(std::numeric_limits<float>::quiet_NaN()); }, false},
        RepaintCase{"a new strain", kNothing, [](PumpBalloonElement& b) { b.SetStrain(0.25f); }, true},
        RepaintCase{"the same burst progress", kNothing, [](PumpBalloonElement& b) { b.SetBurstProgress(0); },
                    false},
        RepaintCase{"a new burst progress", kNothing, [](PumpBalloonElement& b) { b.SetBurstProgress(0.3f); },
                    true},
        RepaintCase{"a new seed", kNothing, [](PumpBalloonElement& b) { b.SetSeed(4); }, true},
        RepaintCase{"the same seed", [](PumpBalloonElement& b) { b.SetSeed(4); },
                    [](PumpBalloonElement& b) { b.SetSeed(4); }, false},
        RepaintCase{"the same stage", kNothing, [](PumpBalloonElement& b) { b.SetPhase(PumpArtPhase::Idle); },
                    false},
        RepaintCase{"a new stage", kNothing, [](PumpBalloonElement& b) { b.SetPhase(PumpArtPhase::Live); },
                    true}),
    TestNames::From(&RepaintCase::Why));

// Given is passed to all three setters, and Held is what each getter must then return. One row
// serves fill, strain and burst progress because they share the same range rule.
struct ClampCase
{
    const char* Why;
    float Given;
    float Held;
};

class PumpBalloonClamp : public ::testing::TestWithParam<ClampCase>
{
};

TEST_P(PumpBalloonClamp, HoldsEachValueWithinZeroAndOne)
{
    const ClampCase& row = GetParam();
    PumpBalloonElement balloon;
    // The start of 0.5 is what the not-a-number row expects to read back. Starting from the
    // default 0 could not tell a kept value from one reset to zero.
    balloon.SetFill(0.5f);
    // The stage comes before the strain, because entering a stage can drop strain. Set the other
    // way round, the 0.5 could be gone before the row's value is tried.
    balloon.SetPhase(PumpArtPhase::Straining);
    balloon.SetStrain(0.5f);
    balloon.SetFill(row.Given);
    balloon.SetStrain(row.Given);
    EXPECT_FLOAT_EQ(balloon.Fill(), row.Held) << row.Why;
    EXPECT_FLOAT_EQ(balloon.Strain(), row.Held) << row.Why;
    // Fill and strain are checked before this line because entering Burst sets the strain back to
    // 0.
    balloon.SetPhase(PumpArtPhase::Burst);
    balloon.SetBurstProgress(0.5f);
    // Again a change from 0.5, so a NaN has a visible last value to fall back to.
    balloon.SetBurstProgress(row.Given);
    EXPECT_FLOAT_EQ(balloon.BurstProgress(), row.Held) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(Table, PumpBalloonClamp,
                         ::testing::Values(ClampCase{"inside", 0.3f, 0.3f}, ClampCase{"above one", 1.4f, 1},
                                           ClampCase{"below zero", -0.2f, 0},
                                           ClampCase{"infinity", std::numeric_limits<float>::infinity(), 1},
                                           ClampCase{"minus infinity",
                                                     -std::numeric_limits<float>::infinity(), 0},
                                           // A NaN would put NaN into every coordinate: it is no new value.
                                           ClampCase{"not a number keeps the last value",
                                                     std::numeric_limits<float>::quiet_NaN(), 0.5f}),
                         TestNames::From(&ClampCase::Why));

// A change from one stage to another, with the strain and burst progress expected afterwards. A 0
// means the change dropped the value, and 0.6 or 0.4 means it was carried over.
struct PhaseCase
{
    const char* Why;
    PumpArtPhase From;
    PumpArtPhase To;
    float Strain;   // after the change, from 0.6
    float Progress; // after the change, from 0.4
};

class PumpBalloonPhase : public ::testing::TestWithParam<PhaseCase>
{
};

TEST_P(PumpBalloonPhase, DropsWhatTheNewStageDoesNotShow)
{
    const PhaseCase& row = GetParam();
    PumpBalloonElement balloon;
    balloon.SetPhase(row.From);
    // Both values go in after the first stage change, since that change may clear them too. The
    // setters store them in whatever stage the balloon is: the Live row keeps 0.6 on its way into
    // Straining.
    balloon.SetStrain(0.6f);
    balloon.SetBurstProgress(0.4f);
    balloon.SetPhase(row.To);
    EXPECT_EQ(balloon.Phase(), row.To) << row.Why;
    EXPECT_FLOAT_EQ(balloon.Strain(), row.Strain) << row.Why;
    EXPECT_FLOAT_EQ(balloon.BurstProgress(), row.Progress) << row.Why;
}

// Strain survives only into Straining and progress only into Burst. The last row shows that
// setting the current stage again is no change: progress stays at 0.4 there, although moving from
// Live to Straining drops it.
INSTANTIATE_TEST_SUITE_P(
    Table, PumpBalloonPhase,
    ::testing::Values(PhaseCase{"the pump answered", PumpArtPhase::Straining, PumpArtPhase::Live, 0, 0},
                      PhaseCase{"a pump starts", PumpArtPhase::Live, PumpArtPhase::Straining, 0.6f, 0},
                      PhaseCase{"it bursts", PumpArtPhase::Straining, PumpArtPhase::Burst, 0, 0.4f},
                      PhaseCase{"a new bet after a burst", PumpArtPhase::Burst, PumpArtPhase::Idle, 0, 0},
                      PhaseCase{"a cash-out", PumpArtPhase::Live, PumpArtPhase::Held, 0, 0},
                      PhaseCase{"the same stage changes nothing", PumpArtPhase::Straining,
                                PumpArtPhase::Straining, 0.6f, 0.4f}),
    TestNames::From(&PhaseCase::Why));

struct JitterCase
{
    const char* Why;
    int Seed;
    int Index;
    int Steps; // the value in 1/1024ths, worked out by hand in unsigned 32-bit arithmetic
};

class PumpBalloonJitter : public ::testing::TestWithParam<JitterCase>
{
};

TEST_P(PumpBalloonJitter, HashesInUnsignedThirtyTwoBitArithmetic)
{
    const JitterCase& row = GetParam();
    // Dividing by 1024, a power of two, is exact for these small integers, so the expected float
    // carries no rounding of its own. The first row, 144 steps, is 0.140625.
    EXPECT_FLOAT_EQ(PumpBalloonElement::Jitter(row.Seed, row.Index), static_cast<float>(row.Steps) / 1024)
        << row.Why;
}

// Steps holds fixed results, so any change to the hash shows up here. Shard and streak numbers
// share one index range for a seed: 15 and 16 are neighbours and still give unrelated values, 247
// and 64.
INSTANTIATE_TEST_SUITE_P(
    Table, PumpBalloonJitter,
    ::testing::Values(JitterCase{"zero seed, first index", 0, 0, 144},
                      JitterCase{"zero seed, next index", 0, 1, 226}, JitterCase{"seed one", 1, 0, 578},
                      JitterCase{"a burst on pump 12, last shard", 12, 15, 247},
                      JitterCase{"a burst on pump 12, first streak", 12, 16, 64},
                      // Negative and extreme seeds wrap: a signed or 64-bit hash gives other values.
                      JitterCase{"minus one", -1, 0, 875}, JitterCase{"a negative seed", -5, 31, 266},
                      JitterCase{"the largest int", INT_MAX, 1, 973},
                      JitterCase{"the smallest int", INT_MIN, 0, 532},
                      JitterCase{"a seed whose product wraps", 123456, 7, 53}),
    TestNames::From(&JitterCase::Why));

// A plain test beside the table. The instantiated rows are registered under the Table prefix, so
// the shared suite name does not clash.
TEST(PumpBalloonJitter, StaysInTheUnitStepsAndSpreads)
{
    std::set<float> seen;
    // 81 seeds times 32 indexes make 2592 draws, and negative seeds are included so that wrapped
    // arithmetic is covered as well.
    for (int seed = -40; seed <= 40; ++seed)
        for (int index = 0; index < 32; ++index) {
            const float j = PumpBalloonElement::Jitter(seed, index);
            ASSERT_GE(j, 0.0f);
            ASSERT_LT(j, 1.0f);
            ASSERT_FLOAT_EQ(j * 1024, std::round(j * 1024)) << "not a 1/1024 step";
            EXPECT_EQ(j, PumpBalloonElement::Jitter(seed, index)) << "not repeatable";
            // A set of floats counts distinct steps reliably here because each value is an exact
            // multiple of 1/1024, so equal steps are equal bit for bit.
            seen.insert(j);
        }
    // Evenly random draws would reach about 1024 * (1 - e^(-2592/1024)), or roughly 940 steps. The
    // bound of 850 leaves room for an ordinary hash and still catches one that clusters.
    EXPECT_GT(seen.size(), 850U) << "2592 draws landed on too few of the 1024 steps";
}

struct RotateCase
{
    const char* Why;
    Vec2 Point;
    Vec2 Pivot;
    float Degrees;
    Vec2 Expected;
};

class PumpBalloonRotate : public ::testing::TestWithParam<RotateCase>
{
};

// Y grows downward on screen, so a positive angle turns clockwise. Turning (11, 5) about (10, 5)
// by 90 takes the offset (1, 0) to (0, 1), which gives (10, 6), one unit lower.
TEST_P(PumpBalloonRotate, TurnsClockwiseOnScreen)
{
    const RotateCase& row = GetParam();
    const Vec2 got = PumpBalloonElement::Rotate(row.Point, row.Pivot, row.Degrees);
    // A tolerance is needed because the sine and cosine of these angles are not exact in floating
    // point; the cosine of 90 degrees, for one, comes out as a tiny number and not 0.
    EXPECT_NEAR(got.X, row.Expected.X, 1e-4) << row.Why;
    EXPECT_NEAR(got.Y, row.Expected.Y, 1e-4) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PumpBalloonRotate,
    ::testing::Values(RotateCase{"a quarter turn takes right to down", {11, 5}, {10, 5}, 90, {10, 6}},
                      RotateCase{"back a quarter takes right to up", {11, 5}, {10, 5}, -90, {10, 4}},
                      RotateCase{"a half turn", {13, 9}, {10, 5}, 180, {7, 1}},
                      RotateCase{"an eighth about the origin", {2, 0}, {0, 0}, 45, {1.4142136f, 1.4142136f}}),
    TestNames::From(&RotateCase::Why));

TEST(PumpBalloonRotate, AnAngleOfAboutZeroReturnsThePointExactly)
{
    // Through the pivot and back, 123.456 would come out as 123.45599.
    const Vec2 p{123.456f, -78.9f};
    // Negative zero compares equal to zero and must take the same path as the positive one.
    for (const float zero : {0.0f, -0.0f}) {
        // The pivot is far from the point on purpose. Near 1000 floats are about 6e-5 apart, much
        // coarser than near 123, so subtracting and adding the pivot would lose digits, and the
        // exact comparisons below would show it.
        const Vec2 got = PumpBalloonElement::Rotate(p, {1000.3f, -1000.7f}, zero);
        EXPECT_EQ(got.X, p.X) << zero;
        EXPECT_EQ(got.Y, p.Y) << zero;
    }
}

// The wide class overrides nothing but the width, from 300 to 600 pixels, which gives the last
// test a change of box to react to.
constexpr std::string_view kSheet = R"(
.balloon { position: absolute; left: 0; top: 0; width: 300px; height: 404px; border-width: 0;
  border-bottom-width: 4px; border-color: rgba(0, 0, 0, 0); color: #ff0000;
  background-tint-color: #00ff00; border-left-color: #ffffff; border-right-color: #ffff00;
  border-top-color: #808080; }
.balloon.wide { width: 600px; }
)";

// The screen eases strain and burst on its own 16 ms timer: the balloon never schedules anything,
// so a settled panel has no work due however its values were set.
TEST(PumpBalloonTimers, HoldsNoTimerOfItsOwn)
{
    ArtPanel art{kSheet};
    auto balloon = art.Add<PumpBalloonElement>("balloon");
    art.Settle();
    // Idle is left out of the loop because it is the stage a new balloon starts in. The same
    // element goes through the other four, so work left over from one stage would show in the
    // next.
    for (const PumpArtPhase phase :
         {PumpArtPhase::Live, PumpArtPhase::Straining, PumpArtPhase::Held, PumpArtPhase::Burst}) {
        balloon->SetPhase(phase);
        balloon->SetFill(0.7f);
        balloon->SetStrain(0.5f);
        balloon->SetBurstProgress(0.5f);
        art.Settle();
        // Both questions go to the whole panel and not to the balloon: nothing may be active in
        // the scheduler, and no later time may be due either.
        EXPECT_FALSE(art.panel.Scheduler().HasActive()) << static_cast<int>(phase);
        EXPECT_FALSE(art.panel.NextWorkDueMs().has_value()) << static_cast<int>(phase);
    }
}

TEST(PumpBalloonTimers, RepaintsWhenItsBoxOrStyleChanges)
{
    ArtPanel art{kSheet};
    auto balloon = art.Add<PumpBalloonElement>("balloon");
    art.Settle();
    // The first settle may have marked the balloon dirty, so the flag is cleared to make the class
    // change the only possible cause.
    balloon->ClearRepaintDirty();
    balloon->AddClass("wide");
    art.Settle();
    EXPECT_TRUE(balloon->IsRepaintDirty()) << "a new size and style repaint it";
    EXPECT_EQ(balloon->Picking(), Platform::Ui::PickingMode::Ignore) << "the pointer passes through";
}

} // namespace
} // namespace Casino::Games::Pump
