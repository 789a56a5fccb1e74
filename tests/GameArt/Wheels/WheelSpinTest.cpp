/*
 * Runs a WheelSpin frame by frame on simulated time and checks the angles, speeds, callbacks and
 * ticks it produces. The fixture puts a wheel on a panel and schedules the spin on the panel root.
 * Each Step moves the manual clock and then updates the panel, which lets the spin's timer turn
 * the wheel. Tests usually ramp up to cruise speed first, then land, snap or stop, because the
 * speed reached beforehand decides how far a landing travels. Angles are in degrees, and growing
 * values turn clockwise.
 */
#include "GameArt/Wheels/WheelSpin.h"

#include "GameArt/Wheels/WheelElement.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Ui/Documents/Panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Casino::Games::Wheels {
namespace {

// Events happen only on frame boundaries, so the time bounds and step counts below are multiples
// of this.
constexpr int64_t kFrameMs = 16;

// A wheel on a panel, the spin scheduled on the panel root, and a manual realtime clock that
// steps with the panel's updates.
class WheelSpinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Installed before the spin exists, so that it never sees any other time source.
        Platform::Clock::SetCurrent(&clock);
        panel.SetSize({400, 400});
        wheel = std::make_shared<WheelElement>();
        panel.Root().Add(wheel);
        host = panel.Root().Self();
        spin = std::make_unique<WheelSpin>(wheel, host);
        panel.Update(clock.ElapsedMs());
    }
    void TearDown() override
    {
        // The spin goes first, while the manual clock is still the current one.
        spin.reset();
        Platform::Clock::SetCurrent(nullptr);
    }

    // One frame: the clock moves, then the UI update runs the timer.
    void Step(int64_t ms = kFrameMs)
    {
        // The clock has to move before the update: a timer that runs with the clock unchanged
        // leaves the wheel where it is.
        clock.Advance(ms);
        panel.Update(clock.ElapsedMs());
    }
    // Steps until the spin stops or the limit passes; returns the shown angles.
    std::vector<float> RunToRest(int64_t limitMs = 20000)
    {
        std::vector<float> shown;
        for (int64_t t = 0; t < limitMs && spin->IsSpinning(); t += kFrameMs) {
            Step();
            shown.push_back(wheel->RotationDeg());
        }
        return shown;
    }
    // Cruises until the ramp has run its course.
    void SpinUpFully(float spinUpMs = 100)
    {
        spin->SpinUp(spinUpMs);
        for (int i = 0; i < 20; ++i)
            Step();
        ASSERT_FLOAT_EQ(spin->CurrentVelocity(), WheelSpin::CruiseRate());
    }

    // Members are destroyed in reverse order, so the clock outlives the panel, the wheel and the
    // spin.
    Platform::ManualClock clock;
    Platform::Ui::Panel panel;
    std::shared_ptr<WheelElement> wheel;
    std::shared_ptr<Platform::Ui::Element> host;
    std::unique_ptr<WheelSpin> spin;
};

TEST(WheelSpinConstruction, NamesTheMissingArgument)
{
    auto wheel = std::make_shared<WheelElement>();
    auto host = std::make_shared<Platform::Ui::Element>();
    try {
        WheelSpin spin(nullptr, host);
        FAIL() << "no wheel";
    } catch (const Platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "wheel");
    }
    try {
        WheelSpin spin(wheel, nullptr);
        FAIL() << "no host";
    } catch (const Platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "scheduleHost");
    }
    // 684 deg/s is 1.9 turns a second, the figure behind the turn counts worked out further down.
    EXPECT_FLOAT_EQ(WheelSpin::CruiseRate(), 684.0f);
}

TEST_F(WheelSpinTest, LandsExactlyOnTheSegmentCentreAfterTheDuration)
{
    struct Row
    {
        int Position, Count;
        // Besides plain positions, the rows cover one past the end (59 of 54), a negative one and
        // a wheel without segments. RotationForPosition resolves all of them, and the landing must
        // agree with it.
        float DurationMs;
    } rows[] = {{5, 54, 4000}, {0, 37, 1200}, {36, 37, 2500}, {59, 54, 800}, {-3, 60, 1000}, {7, 0, 500}};
    for (const Row& row : rows) {
        SpinUpFully();
        int landed = 0;
        spin->LandOn(row.Position, row.Count, row.DurationMs, [&] { ++landed; });
        EXPECT_TRUE(spin->IsLanding());
        int64_t elapsed = 0;
        while (spin->IsSpinning() && elapsed < 20000) {
            Step();
            elapsed += kFrameMs;
        }
        EXPECT_EQ(landed, 1) << row.Position << "/" << row.Count;
        EXPECT_GE(elapsed, static_cast<int64_t>(row.DurationMs));
        // The landing ends on the first frame at or after its duration. For 2500 ms that is frame
        // 157, at 2512 ms.
        EXPECT_LT(elapsed, static_cast<int64_t>(row.DurationMs) + 2 * kFrameMs);
        const float target = WheelElement::RotationForPosition(row.Position, row.Count);
        // Folds the difference into -180 to 180, so whole turns drop out and a landing a hair
        // short of the target reads as a tiny negative number, not as almost 360.
        const float off = std::remainder(wheel->RotationDeg() - target, 360.0f);
        EXPECT_NEAR(off, 0, 1e-3f) << row.Position << "/" << row.Count;
        EXPECT_FALSE(spin->IsLanding());
    }
}

TEST_F(WheelSpinTest, LandingDeceleratesMonotonicallyFromAboutTheCruiseSpeed)
{
    SpinUpFully();
    spin->LandOn(5, 54, 4000, {});
    float previous = wheel->RotationDeg();
    // Larger than any real step, so the first comparison cannot fail.
    float previousStep = 1e9f;
    bool first = true;
    while (spin->IsSpinning()) {
        Step();
        const float step = wheel->RotationDeg() - previous;
        previous = wheel->RotationDeg();
        EXPECT_GE(step, 0.0f) << "always clockwise";
        EXPECT_LE(step, previousStep + 1e-4f) << "never speeds up";
        if (first) {
            // Over 4 s one extra turn changes the starting speed by 360 deg/s, so the nearest
            // whole turns start within 180 deg/s of the cruise (less a frame's deceleration).
            EXPECT_NEAR(step / kFrameMs * 1000, WheelSpin::CruiseRate(), 180.0f + 10.0f);
            first = false;
        }
        previousStep = step;
    }
}

// The extra turns k bring the starting speed closest to the speed the wheel had. At 684 deg/s a 4
// s landing would ideally cover 684 deg. From 100 deg the target is 223.333 away, and (684 -
// 223.333) / 360 = 1.2796 rounds to one turn, giving 583.333 in all.
TEST_F(WheelSpinTest, ExtraTurnsMatchTheSpeedTheWheelHad)
{
    // SnapTo(6, 9) stands the wheel at -260 deg, the same place as 100 deg.
    struct Row
    {
        const char* Case;
        bool SpunUp;
        int SnapPosition, SnapCount;
        float Travel;
    } rows[] = {
        {"never spun up, already on the target: stands still", false, 5, 54, 0},
        {"after a full ramp, already on the target: k = round(1.9) = 2", true, 5, 54, 720},
        {"at full speed from 100 deg: delta 223.333, k = round(1.2796) = 1", true, 6, 9, 583.333f},
        {"never spun up from 100 deg: the short clockwise way", false, 6, 9, 223.333f},
    };
    for (const Row& row : rows) {
        // A fresh spin for each row, so the rows that never spin up carry no speed over from the
        // row before.
        spin = std::make_unique<WheelSpin>(wheel, host);
        if (row.SpunUp) SpinUpFully();
        // Places the wheel without forgetting its speed: the rows that were spun up still get
        // their extra turns afterwards.
        spin->SnapTo(row.SnapPosition, row.SnapCount);
        const float start = spin->Angle();
        int landed = 0;
        spin->LandOn(5, 54, 4000, [&] { ++landed; });
        // 249 frames are 3984 ms, one frame short of the end. Even the row with no distance to
        // cover waits out the full duration before its callback.
        for (int i = 0; i < 4000 / kFrameMs - 1; ++i)
            Step();
        EXPECT_EQ(landed, 0) << row.Case << ": still landing";
        RunToRest();
        EXPECT_EQ(landed, 1) << row.Case;
        EXPECT_NEAR(spin->Angle() - start, row.Travel, 2e-3f) << row.Case;
    }
}

TEST_F(WheelSpinTest, ASecondLandingTakesTheShortWayAndOnlyItsCallbackRuns)
{
    SpinUpFully();
    int first = 0, second = 0;
    spin->LandOn(5, 54, 4000, [&] { ++first; });
    for (int i = 0; i < 10; ++i)
        Step();
    const float from = spin->Angle();
    spin->LandOn(20, 54, 1000, [&] { ++second; });
    RunToRest();
    // Wraps the distance into 0 to 360, which is the clockwise way to the target without whole
    // turns. Interrupting a landing adds none, although the wheel is still moving fast.
    double delta = WheelElement::RotationForPosition(20, 54) - from;
    delta -= std::floor(delta / 360) * 360;
    EXPECT_NEAR(spin->Angle() - from, delta, 1e-2) << "no extra turns";
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(WheelSpinTest, SpinUpRampsQuadraticallyAndZeroMsMeansFullSpeedAtOnce)
{
    spin->SpinUp(0);
    Step();
    EXPECT_FLOAT_EQ(spin->CurrentVelocity(), WheelSpin::CruiseRate());

    spin->SpinUp(320);
    EXPECT_FLOAT_EQ(spin->CurrentVelocity(), 0.0f) << "a restart ramps from 0";
    for (int i = 0; i < 10; ++i)
        Step(); // 160 ms: half the ramp
    // The speed grows with the square of the elapsed share: (160 / 320)^2 = 0.25, or 171 deg/s.
    EXPECT_NEAR(spin->CurrentVelocity(), 0.25f * WheelSpin::CruiseRate(), 0.01f);
}

TEST_F(WheelSpinTest, BackswingShowsTheWheelSwingingBackThenReturning)
{
    spin->SpinUp(320, 9);
    Step(80); // a quarter of the ramp
    // The swing exists only in the angle shown on the wheel. Angle() leaves it out, so the
    // difference of the two is the swing alone: the full 9 deg back at a quarter of the ramp and
    // none at half.
    EXPECT_NEAR(wheel->RotationDeg() - spin->Angle(), -9.0f, 1e-3f);
    Step(80); // half the ramp
    EXPECT_NEAR(wheel->RotationDeg() - spin->Angle(), 0.0f, 1e-4f);
    EXPECT_GT(spin->Angle(), 0.0f) << "the true angle advances meanwhile";
}

TEST_F(WheelSpinTest, SettleWobbleSwingsClockwiseFirstAndDiesAway)
{
    spin->SettleWobbleDeg = 2.4f;
    spin->SettleWobbleMs = 1000;
    int landed = 0;
    spin->SnapTo(5, 54);
    // The wheel already stands on the target, so any movement seen after the landing is the
    // wobble.
    spin->LandOn(5, 54, 16, [&] { ++landed; });
    Step(); // lands at once (never spun up: no travel)
    const float rest = WheelElement::RotationForPosition(5, 54);
    EXPECT_TRUE(spin->IsLanding()) << "settling";
    float peak = 0, peakAt = 0, lastOffset = 0;
    for (int i = 1; spin->IsSpinning(); ++i) {
        Step();
        const float offset = wheel->RotationDeg() - rest;
        // The last frame puts the wheel exactly at rest, so the offset is kept only while the spin
        // still runs. It shows how small the remaining jump is.
        if (spin->IsSpinning()) lastOffset = offset;
        if (offset > peak) {
            peak = offset;
            // Frames are counted from the touchdown, so this is seconds into the wobble. Sampling
            // every 16 ms is why the expected peak time has a tolerance of about one frame.
            peakAt = static_cast<float>(i * kFrameMs) / 1000.0f;
        }
    }
    EXPECT_NEAR(peak, 0.95f, 0.01f);
    EXPECT_NEAR(peakAt, 0.17f, 0.015f);
    EXPECT_NEAR(lastOffset, -0.025f, 0.005f);
    EXPECT_FLOAT_EQ(wheel->RotationDeg(), rest);
    EXPECT_EQ(landed, 1);
}

TEST_F(WheelSpinTest, StopDuringALandingLeavesTheWheelAndNeverCallsBack)
{
    SpinUpFully();
    int landed = 0;
    spin->LandOn(5, 54, 2000, [&] { ++landed; });
    for (int i = 0; i < 20; ++i)
        Step();
    spin->Stop();
    const float where = wheel->RotationDeg();
    // 3200 ms, well past the time at which the 2000 ms landing would have finished and called
    // back.
    for (int i = 0; i < 200; ++i)
        Step();
    EXPECT_EQ(landed, 0);
    EXPECT_FLOAT_EQ(wheel->RotationDeg(), where);
    EXPECT_FALSE(spin->IsSpinning());
}

TEST_F(WheelSpinTest, SnapToSetsTheAngleAtOnceWithoutCallback)
{
    int landed = 0;
    SpinUpFully();
    spin->LandOn(3, 10, 1000, [&] { ++landed; });
    spin->SnapTo(7, 0);
    EXPECT_FLOAT_EQ(wheel->RotationDeg(), 0.0f) << "no segments: angle 0";
    spin->SnapTo(2, 8);
    // Eight segments of 45 deg: the centre of number 2 lies at 2.5 * 45 = 112.5, and the wheel
    // turns back by that much.
    EXPECT_FLOAT_EQ(wheel->RotationDeg(), -112.5f);
    for (int i = 0; i < 100; ++i)
        Step();
    EXPECT_EQ(landed, 0);
    EXPECT_FALSE(spin->IsSpinning());
}

TEST_F(WheelSpinTest, ACallbackMayStartTheNextSpin)
{
    SpinUpFully();
    // The callback restarts the very spin that is calling it. The finished landing must not
    // overwrite the new state afterwards, so the wheel has to be spinning and no longer landing.
    spin->LandOn(1, 12, 100, [&] { spin->SpinUp(100); });
    // The landing takes 7 frames and the new spin does not stop by itself, so this ends at the 400
    // ms limit.
    RunToRest(400);
    EXPECT_TRUE(spin->IsSpinning());
    EXPECT_FALSE(spin->IsLanding());
}

TEST_F(WheelSpinTest, AStepWithoutClockProgressChangesNothing)
{
    SpinUpFully();
    const float before = wheel->RotationDeg();
    panel.Update(clock.ElapsedMs() + kFrameMs); // the timer runs, the realtime clock stood still
    EXPECT_FLOAT_EQ(wheel->RotationDeg(), before);
}

TEST_F(WheelSpinTest, TicksFollowSegmentsWithAFloorOnTheGap)
{
    struct Row
    {
        const char* Case;
        bool Handler;
        int Segments;
        float MinMs;
        int Expected;
    } rows[] = {
        // 684 deg/s over 54 segments passes 6.67 deg per segment: each 16 ms step crosses one,
        // but ticks keep 45 ms apart, so every third step ticks: 1 s gives 20 or 21.
        {"54 segments, floor gap", true, 54, 0, 21},
        {"a longer minimum gap: every seventh step", true, 54, 100, 9},
        {"no handler", false, 54, 0, 0},
        {"no segments", true, 0, 0, 0},
    };
    for (const Row& row : rows) {
        // A new spin also drops the handler of the previous row, which the row without one depends
        // on.
        spin = std::make_unique<WheelSpin>(wheel, host);
        int ticks = 0;
        if (row.Handler) spin->Ticked = [&] { ++ticks; };
        spin->TickSegments = row.Segments;
        spin->TickMinMs = row.MinMs;
        spin->SpinUp(0);
        for (int i = 0; i < 63; ++i)
            Step(); // about a second at full speed
        // 63 frames with a tick every third (48 ms) make 21. A 100 ms gap is first met after seven
        // frames (112 ms), which makes 9. One tick either way is allowed for where the first one
        // falls.
        EXPECT_NEAR(ticks, row.Expected, 1) << row.Case;
    }
}

TEST_F(WheelSpinTest, ACrossingTooSoonAfterATickIsDropped)
{
    int ticks = 0;
    spin->Ticked = [&] { ++ticks; };
    spin->TickSegments = 36; // 10 deg per segment
    spin->SpinUp(0);
    // Steps of 30 ms are chosen around the 45 ms floor: one step is below it, two are above. Each
    // step crosses at least two segment borders, so only the time gap can hold a tick back.
    Step(30); // 20.5 deg: a crossing 30 ms after the pin is too soon
    EXPECT_EQ(ticks, 0);
    Step(30); // another crossing, 60 ms after the pin: ticks
    EXPECT_EQ(ticks, 1);
    Step(30); // 30 ms after that tick: dropped
    EXPECT_EQ(ticks, 1);
}

} // namespace
} // namespace Casino::Games::Wheels
