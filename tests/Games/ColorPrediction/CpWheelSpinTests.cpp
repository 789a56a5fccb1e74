// The pointer's walk on a fixed frame time: the faces a stop walks, the deceleration onto the
// drawn face with its overshoot and settle, the 2.5 s cut, the clamped frame, parking, snapping,
// immediate landings and the halt.
#include "Games/ColorPrediction/CpWheelSpin.h"

#include "CpWheelTestKit.h"
#include "Games/ColorPrediction/CpWheelGeometry.h"
#include "Games/ColorPrediction/CpWheelMark.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::ColorPrediction {
namespace {

using Phase = CpWheelSpin::Phase;

// 1/64 s: exact in binary, so a stop watch of 160 frames reads exactly 2.5 s.
constexpr float kFrame = 0.015625f;
constexpr int kFramesIn2_5s = 160;

// A spin over a mark, with the events it raised and the frame each Stopped came on.
struct Walk
{
    // The lambdas below keep this pointer, so a Walk has to stay where it was built. The member
    // order matters too: mark is built before spin, which takes it, and the two subscriptions come
    // last, so they are destroyed first, while the vectors they write to still exist.
    explicit Walk(std::shared_ptr<const Client::Feel::MotionTokens> motion = nullptr)
        : mark(std::make_shared<CpWheelMark>()), spin(mark, std::move(motion))
    {
        // The position is read inside the callback because later ticks pull the pointer back onto
        // the face; the test body would see it too late.
        stopped = spin.Stopped.Subscribe([this] {
            stops.push_back(frames);
            stoppedAt = spin.Position();
        });
        stepped = spin.Stepped.Subscribe([this] { steps.push_back(spin.Index()); });
    }
    // Frames until the spin is Idle again (at most limit); returns how many ran.
    int RunToIdle(int limit = 2000)
    {
        // The limit keeps a spin that never settles from hanging the test. Reaching it returns
        // limit without a failure, so a caller has to check the phase afterwards.
        int ran = 0;
        while (spin.CurrentPhase() != Phase::Idle && ran < limit) {
            Tick();
            ++ran;
        }
        return ran;
    }
    void Tick(float dt = kFrame)
    {
        // Counted before the tick, because Stopped is raised from inside it: a landing in the
        // first tick is recorded as frame 1, not 0. A landing that RequestStop raises before any
        // tick is recorded as frame 0.
        ++frames;
        spin.Tick(dt);
    }

    std::shared_ptr<CpWheelMark> mark;
    CpWheelSpin spin;
    std::vector<int> stops;
    std::vector<int> steps;
    // NaN compares unequal to everything, so a check of this value fails if Stopped never came.
    float stoppedAt = std::numeric_limits<float>::quiet_NaN();
    int frames = 0;
    Platform::Subscription stopped;
    Platform::Subscription stepped;
};

// One stop: the face the pointer is snapped to, the digit asked for, which may lie outside 0 to 9,
// and the walk expected between them. Why doubles as the test's name, so it has to differ from row
// to row.
struct StopCase
{
    int Index;
    int Digit;
    int FacesLeft;
    const char* Why;
};

class CpWheelSpinStop : public ::testing::TestWithParam<StopCase>
{
};

// The rows follow one rule. Let d be the forward distance from face to digit, modulo 10: the walk
// is 10 + d, or 20 + d when d is 0 or 1. From 7 to 3, d is 6 and the walk 16; from 5 to 6, d is 1
// and the walk 21; from 0 to 2, d is 2 and the walk 12.
TEST_P(CpWheelSpinStop, WalksTwelveToTwentyOneFacesOntoTheDigit)
{
    const StopCase& row = GetParam();
    Walk walk;
    walk.spin.Snap(row.Index);
    walk.spin.StartSpin(true);
    // No tick runs between the start and this request, so the offset is still 0 and RemainingFaces
    // can be compared with a whole number of faces.
    walk.spin.RequestStop(row.Digit);
    EXPECT_EQ(walk.spin.CurrentPhase(), Phase::Stopping);
    EXPECT_EQ(walk.spin.ShiftsLeft(), row.FacesLeft) << row.Why;
    // Both sides go through Digit, since the index runs on past 9 and the asked digit may be out
    // of range: from 4 to -1 the sum is 4 + 15 = 19, which is face 9, as is -1.
    EXPECT_EQ(CpWheelGeometry::Digit(walk.spin.Index() + walk.spin.ShiftsLeft()),
              CpWheelGeometry::Digit(row.Digit))
        << row.Why;
    EXPECT_FLOAT_EQ(walk.spin.RemainingFaces(), static_cast<float>(row.FacesLeft));
    EXPECT_TRUE(walk.stops.empty()) << "no landing yet";
}

INSTANTIATE_TEST_SUITE_P(Cases, CpWheelSpinStop,
                         ::testing::Values(StopCase{7, 3, 16, "7 to 3: 7 + 16 = 23"},
                                           StopCase{3, 3, 20, "the same digit goes twice round less 0"},
                                           StopCase{0, 0, 20, "0 to 0"}, StopCase{0, 2, 12, "the least walk"},
                                           StopCase{5, 6, 21, "the longest walk"},
                                           StopCase{9, 1, 12, "across 0"},
                                           StopCase{4, -1, 15, "a digit below 0 wraps to 9"},
                                           StopCase{2, 13, 21, "a digit above 9 wraps to 3"}),
                         TestNames::From([](const StopCase& c) { return std::string(c.Why); }));

TEST(CpWheelSpinWalk, FromSevenToThreeInSixteenFacesWithOvershootAndSettle)
{
    WheelTest::Tokens tokens;
    Walk walk(tokens.motion);
    walk.spin.Snap(6);
    walk.spin.StartSpin(true);
    // Up to the blur speed before the digit is known: 25 / 0.1 faces per second squared, which
    // carries the pointer from face 6 onto face 7.
    walk.Tick();
    EXPECT_FLOAT_EQ(walk.spin.Speed(), WheelTest::kAccel * kFrame);
    // Each tick adds 250 / 64 = 3.90625 faces a second. Six ticks give 23.4375, and the seventh
    // would give 27.34 but is held at the blur speed of 25.
    for (int i = 0; i < 6; ++i)
        walk.Tick();
    ASSERT_FLOAT_EQ(walk.spin.Speed(), WheelTest::kBlurSpeed);
    ASSERT_EQ(walk.spin.Index(), 7);
    ASSERT_TRUE(walk.steps.empty()) << "no ratchet while spinning";

    // The walk is counted from the whole face, 7, although the pointer is already part of the way
    // to face 8; that part is held in the offset.
    walk.spin.RequestStop(3);
    ASSERT_EQ(walk.spin.ShiftsLeft(), 16);
    const int from = 7;
    const int target = 23;

    float lastSpeed = walk.spin.Speed();
    while (walk.spin.CurrentPhase() == Phase::Stopping && walk.frames < 1000) {
        walk.Tick();
        // The phase is looked at again after the tick because the landing tick leaves Stopping,
        // and the speed bounds hold only within that phase.
        if (walk.spin.CurrentPhase() == Phase::Stopping) {
            EXPECT_LE(walk.spin.Speed(), lastSpeed) << "it only slows down";
            EXPECT_GE(walk.spin.Speed(), CpWheelSpin::MinStopSpeed);
            lastSpeed = walk.spin.Speed();
        }
    }
    ASSERT_EQ(walk.spin.CurrentPhase(), Phase::Settling);
    // The 7 frames are the run-up before the request; the 2.5 s count only from the stop.
    EXPECT_LT(walk.frames, 7 + kFramesIn2_5s) << "landed before the cut";
    ASSERT_EQ(walk.stops.size(), 1u);
    EXPECT_EQ(walk.spin.Index(), target);
    EXPECT_EQ(CpWheelGeometry::Digit(walk.spin.Index()), CpWheelGeometry::Digit(target));
    EXPECT_FLOAT_EQ(walk.stoppedAt, static_cast<float>(target) + CpWheelSpin::OvershootSegments)
        << "Stopped comes as the settle starts, past the face";
    // Each face but the last is a ratchet step; the last is reached as the pointer overshoots.
    ASSERT_EQ(walk.steps.size(), 15u);
    // The steps are faces 8 to 22: the first is 7 + 1 and the fifteenth 7 + 1 + 14. Face 23 is
    // announced by Stopped instead.
    for (std::size_t i = 0; i < walk.steps.size(); ++i)
        EXPECT_EQ(walk.steps[i], from + 1 + static_cast<int>(i));

    // The spring pulls the overshoot back onto the face, never past it by much.
    float least = walk.spin.Offset();
    walk.RunToIdle();
    EXPECT_EQ(walk.spin.CurrentPhase(), Phase::Idle);
    EXPECT_EQ(walk.spin.Offset(), 0.0f);
    // The mark keeps the running position, 23, and not the digit 3, so the pointer does not jump
    // back when it comes to rest.
    EXPECT_FLOAT_EQ(walk.mark->Position(), static_cast<float>(target));
    EXPECT_LE(least, CpWheelSpin::OvershootSegments);
    EXPECT_EQ(walk.stops.size(), 1u) << "the settle raises nothing more";
    EXPECT_EQ(walk.steps.size(), 15u);
}

TEST(CpWheelSpinWalk, AStopLongerThanTwoAndAHalfSecondsLandsAtOnce)
{
    // From a standstill the pointer stops at the least speed, 1.6 faces a second: 16 faces would
    // take ten seconds, so the cut lands it after 2.5 s with the faces it skipped left silent.
    Walk walk;
    walk.spin.Snap(7);
    walk.spin.StartSpin(true);
    // Asked before any tick, so there is no speed to slow down from and the pointer creeps at the
    // floor speed for the whole stop.
    walk.spin.RequestStop(3);
    for (int i = 0; i < kFramesIn2_5s; ++i) {
        walk.Tick();
        ASSERT_EQ(walk.spin.CurrentPhase(), Phase::Stopping) << "frame " << walk.frames;
        ASSERT_FLOAT_EQ(walk.spin.Speed(), CpWheelSpin::MinStopSpeed);
    }
    const std::size_t heard = walk.steps.size();
    // 1.6 faces a second for 2.5 s is 4 faces exactly, so float rounding decides whether the
    // fourth face is crossed by the last of these frames. Hence a range and not one number.
    EXPECT_GE(heard, 3u) << "about 4 faces in 2.5 s";
    EXPECT_LE(heard, 4u);
    EXPECT_TRUE(walk.stops.empty());

    walk.Tick(); // the stop watch passes 2.5 s
    // After 160 frames the watch reads exactly 2.5 s and the pointer is still Stopping, so the cut
    // needs more than 2.5 s and comes on frame 161.
    ASSERT_EQ(walk.stops, std::vector<int>{kFramesIn2_5s + 1});
    EXPECT_EQ(walk.spin.CurrentPhase(), Phase::Settling);
    EXPECT_EQ(walk.spin.Index(), 23);
    EXPECT_EQ(walk.spin.ShiftsLeft(), 0);
    EXPECT_FLOAT_EQ(walk.spin.Offset(), CpWheelSpin::OvershootSegments);
    // A cut ends like a normal landing: face 23 plus the overshoot of 0.16, from which the settle
    // starts.
    EXPECT_FLOAT_EQ(walk.mark->Position(), 23.16f);
    EXPECT_EQ(walk.steps.size(), heard) << "the faces it jumped raise no Stepped";
    EXPECT_EQ(walk.spin.RemainingFaces(), 0.0f);
}

TEST(CpWheelSpinWalk, WithoutTokensItBlursAtOnceAndSettlesOnTheNextTick)
{
    Walk walk;
    EXPECT_FLOAT_EQ(walk.spin.BlurSpeed(), CpWheelSpin::FallbackBlurSpeed);
    walk.spin.Snap(0);
    walk.spin.StartSpin(true);
    walk.Tick();
    EXPECT_FLOAT_EQ(walk.spin.Speed(), 12.5f) << "the first tick reaches the blur";
    // The tick sets the speed first and then moves by it: 12.5 / 64 is about 0.195 of a face, so
    // the pointer is still on face 0.
    EXPECT_FLOAT_EQ(walk.spin.Offset(), 12.5f * kFrame);

    walk.spin.RequestStop(5);
    while (walk.spin.CurrentPhase() == Phase::Stopping && walk.frames < 1000)
        walk.Tick();
    ASSERT_EQ(walk.spin.CurrentPhase(), Phase::Settling);
    ASSERT_EQ(walk.stops.size(), 1u);
    // Landing and settling take separate ticks even when the spring has no duration, so Settling
    // can be seen for one frame.
    walk.Tick();
    EXPECT_EQ(walk.spin.CurrentPhase(), Phase::Idle) << "a spring with no settle time jumps";
    EXPECT_EQ(walk.spin.Offset(), 0.0f);
    EXPECT_EQ(CpWheelGeometry::Digit(walk.spin.Index()), 5);
    EXPECT_FLOAT_EQ(walk.mark->Position(), static_cast<float>(walk.spin.Index()));
}

TEST(CpWheelSpinWalk, TheTokensSetBlurSpeedAndAcceleration)
{
    WheelTest::Tokens tokens;
    ASSERT_TRUE(tokens.motion->IsResolved());
    Walk walk(tokens.motion);
    EXPECT_FLOAT_EQ(walk.spin.BlurSpeed(), WheelTest::kBlurSpeed);
    walk.spin.StartSpin(true);
    walk.Tick();
    EXPECT_FLOAT_EQ(walk.spin.Speed(), 3.90625f) << "250 faces/s² for 1/64 s";
    walk.Tick();
    EXPECT_FLOAT_EQ(walk.spin.Speed(), 7.8125f);
}

TEST(CpWheelSpinWalk, StartingAgainKeepsTheSpeed)
{
    WheelTest::Tokens tokens;
    Walk walk(tokens.motion);
    walk.spin.StartSpin(true);
    // Seven ticks are enough to reach the blur speed; ten leave a margin.
    for (int i = 0; i < 10; ++i)
        walk.Tick();
    ASSERT_FLOAT_EQ(walk.spin.Speed(), WheelTest::kBlurSpeed);
    walk.spin.StartSpin(true);
    // A restart from zero would show here as 3.90625 after this one tick.
    walk.Tick();
    EXPECT_FLOAT_EQ(walk.spin.Speed(), WheelTest::kBlurSpeed);
}

// The frame time handed to one tick, and the whole face and fraction expected after it. At the
// fallback speed of 12.5, 0.1 s moves 1.25 faces: index 1, offset 0.25.
struct FrameCase
{
    float Dt;
    float Offset; // after one tick of a blur spin from face 0
    int Index;
    const char* Why;
};

class CpWheelSpinFrame : public ::testing::TestWithParam<FrameCase>
{
};

TEST_P(CpWheelSpinFrame, FrameTimeIsClampedToATenth)
{
    const FrameCase& row = GetParam();
    Walk walk;
    walk.spin.StartSpin(true);
    walk.spin.Tick(row.Dt);
    EXPECT_EQ(walk.spin.Index(), row.Index) << row.Why;
    EXPECT_NEAR(walk.spin.Offset(), row.Offset, 1e-5f) << row.Why;
    EXPECT_NEAR(walk.mark->Position(), static_cast<float>(row.Index) + row.Offset, 1e-5f) << row.Why;
}

// NaN needs its own row because it fails every ordered comparison, and once added to the position
// it would stay there for good.
INSTANTIATE_TEST_SUITE_P(Cases, CpWheelSpinFrame,
                         ::testing::Values(FrameCase{0.1f, 0.25f, 1, "a tenth walks 1.25 faces"},
                                           FrameCase{0.5f, 0.25f, 1, "half a second counts as a tenth"},
                                           FrameCase{std::numeric_limits<float>::infinity(), 0.25f, 1,
                                                     "an endless frame too"},
                                           FrameCase{0.05f, 0.625f, 0, "a short frame as it is"},
                                           FrameCase{0.0f, 0.0f, 0, "a frame of 0 changes nothing"},
                                           FrameCase{-0.2f, 0.0f, 0, "a negative frame changes nothing"},
                                           FrameCase{std::numeric_limits<float>::quiet_NaN(), 0.0f, 0,
                                                     "a frame that is no number"}),
                         TestNames::From([](const FrameCase& c) { return std::string(c.Why); }));

TEST(CpWheelSpinFrame, AZeroFrameLeavesTheSpeedToo)
{
    Walk walk;
    walk.spin.StartSpin(true);
    // Without tokens a tick of real length jumps straight to 12.5, so a speed of 0 shows that the
    // empty frame is dropped before the speed is worked out.
    walk.spin.Tick(0);
    EXPECT_EQ(walk.spin.Speed(), 0.0f);
    EXPECT_EQ(walk.spin.CurrentPhase(), Phase::Spinning);
}

TEST(CpWheelSpinAdvance, AtMostFortyFacesInOneTick)
{
    // Instant 2 ms: a blur of 500 faces a second, 50 faces in a tenth; fast 1 ms is no token, so
    // the blur comes on the first tick. Each tick walks 40 faces and keeps the rest in the offset.
    WheelTest::Tokens tokens(
        ".timing--instant { transition-duration: 2ms; } .timing--fast { transition-duration: 1ms; }");
    Walk walk(tokens.motion);
    ASSERT_FLOAT_EQ(walk.spin.BlurSpeed(), 500.0f);
    walk.spin.StartSpin(true);
    walk.Tick(0.1f);
    // 500 faces a second for 0.1 s is 50 faces: 40 are walked and 10 stay in the offset, which can
    // therefore exceed 1.
    EXPECT_EQ(walk.spin.Index(), 40);
    EXPECT_NEAR(walk.spin.Offset(), 10.0f, 1e-3f);
    walk.Tick(0.1f);
    // 10 carried over plus 50 new make 60; 40 are walked and 20 stay. The mark shows 80 + 20 =
    // 100, so the limit delays faces but loses none.
    EXPECT_EQ(walk.spin.Index(), 80);
    EXPECT_NEAR(walk.spin.Offset(), 20.0f, 1e-3f);
    EXPECT_NEAR(walk.mark->Position(), 100.0f, 1e-3f);
}

TEST(CpWheelSpinPark, ParksBetweenFacesOnlyWhenIdle)
{
    Walk walk;
    walk.spin.Snap(4);
    walk.spin.ParkBetween();
    EXPECT_TRUE(walk.spin.Parked());
    EXPECT_FLOAT_EQ(walk.mark->Position(), 4.5f) << "between faces 4 and 5";

    walk.spin.StartSpin(true);
    // Checked before any tick: StartSpin itself clears the park.
    EXPECT_FALSE(walk.spin.Parked()) << "a spin leaves the park";
    walk.Tick();
    const float moving = walk.mark->Position();
    walk.spin.ParkBetween();
    EXPECT_FALSE(walk.spin.Parked()) << "no parking while spinning";
    EXPECT_FLOAT_EQ(walk.mark->Position(), moving);
}

TEST(CpWheelSpinSnap, SnapsOntoTheDigitWithoutAnEvent)
{
    Walk walk;
    walk.spin.StartSpin(true);
    for (int i = 0; i < 20; ++i)
        walk.Tick();
    // Snapping in mid-spin drops speed, offset and phase together, and the digit wraps as it does
    // for a stop: -3 becomes 7.
    walk.spin.Snap(-3);
    EXPECT_EQ(walk.spin.CurrentPhase(), Phase::Idle);
    EXPECT_EQ(walk.spin.Index(), 7);
    EXPECT_EQ(walk.spin.Speed(), 0.0f);
    EXPECT_EQ(walk.spin.Offset(), 0.0f);
    EXPECT_FLOAT_EQ(walk.mark->Position(), 7.0f);
    EXPECT_TRUE(walk.stops.empty());
    walk.Tick();
    EXPECT_FLOAT_EQ(walk.mark->Position(), 7.0f) << "Idle ignores ticks";
}

TEST(CpWheelSpinLand, AStopAskedWhileIdleLandsAtOnce)
{
    struct Row
    {
        bool Travel;
        const char* Why;
    };
    // Two ways to be Idle when the stop is asked: StartSpin(false), which starts no movement, and
    // no StartSpin call at all, which is the row with Travel set.
    for (const Row row : {Row{false, "a spin that did not travel"}, Row{true, "a spin never started"}}) {
        Walk walk;
        walk.spin.Snap(2);
        walk.spin.ParkBetween();
        if (!row.Travel) walk.spin.StartSpin(false);
        EXPECT_EQ(walk.spin.CurrentPhase(), Phase::Idle) << row.Why;
        walk.spin.RequestStop(8);
        // No tick has run, so Stopped is raised inside RequestStop itself. The index becomes the
        // digit, 8, and not 2 + 16 = 18 as a walk would leave it.
        EXPECT_EQ(walk.stops.size(), 1u) << row.Why;
        EXPECT_TRUE(walk.steps.empty()) << row.Why;
        EXPECT_EQ(walk.spin.Index(), 8) << row.Why;
        EXPECT_FALSE(walk.spin.Parked()) << row.Why;
        EXPECT_FLOAT_EQ(walk.mark->Position(), 8.0f) << row.Why;
        EXPECT_FLOAT_EQ(walk.stoppedAt, 8.0f) << "no overshoot: " << row.Why;
        EXPECT_EQ(walk.spin.CurrentPhase(), Phase::Idle) << row.Why;
    }
}

TEST(CpWheelSpinHalt, HaltsAnyPhaseWithoutAnEvent)
{
    WheelTest::Tokens tokens;
    Walk walk(tokens.motion);
    walk.spin.StartSpin(true);
    for (int i = 0; i < 5; ++i)
        walk.Tick();
    walk.spin.RequestStop(6);
    walk.Tick();
    // Makes sure that the halt below really interrupts a stop with faces still to go.
    ASSERT_GT(walk.spin.RemainingFaces(), 0.0f);
    const int at = walk.spin.Index();
    walk.spin.Halt();
    EXPECT_EQ(walk.spin.CurrentPhase(), Phase::Idle);
    EXPECT_EQ(walk.spin.ShiftsLeft(), 0);
    EXPECT_EQ(walk.spin.RemainingFaces(), 0.0f);
    EXPECT_EQ(walk.spin.Speed(), 0.0f);
    // The halt drops the fraction as well, leaving the pointer exactly on the last face it
    // reached.
    EXPECT_FLOAT_EQ(walk.mark->Position(), static_cast<float>(at));
    // 200 frames are 3.125 s, longer than the 2.5 s cut, so a stop that was still pending would
    // have landed by now.
    for (int i = 0; i < 200; ++i)
        walk.Tick();
    EXPECT_TRUE(walk.stops.empty());
    EXPECT_EQ(walk.spin.Index(), at);
}

TEST(CpWheelSpinRemaining, CountsDownWhileStopping)
{
    WheelTest::Tokens tokens;
    Walk walk(tokens.motion);
    EXPECT_EQ(walk.spin.RemainingFaces(), 0.0f) << "Idle";
    walk.spin.StartSpin(true);
    walk.Tick();
    EXPECT_EQ(walk.spin.RemainingFaces(), 0.0f) << "Spinning";
    walk.spin.RequestStop(9);
    float last = walk.spin.RemainingFaces();
    // From face 0 to 9 the walk is 19 faces, less the fraction already covered by the one tick
    // before the request.
    EXPECT_FLOAT_EQ(last, static_cast<float>(walk.spin.ShiftsLeft()) - walk.spin.Offset());
    while (walk.spin.CurrentPhase() == Phase::Stopping) {
        walk.Tick();
        EXPECT_LE(walk.spin.RemainingFaces(), last);
        last = walk.spin.RemainingFaces();
    }
    // The offset is now the overshoot of 0.16, so ShiftsLeft minus Offset would be -0.16; outside
    // Stopping the count is plain 0.
    EXPECT_EQ(walk.spin.RemainingFaces(), 0.0f) << "Settling";
}

TEST(CpWheelSpinMark, WorksWithoutAMark)
{
    CpWheelSpin spin(nullptr, nullptr);
    int stops = 0;
    const auto subscription = spin.Stopped.Subscribe([&] { ++stops; });
    spin.StartSpin(true);
    // 400 frames are 6.25 s, well past the 2.5 s cut, so the limit is reached only if the spin
    // fails to finish.
    for (int i = 0; i < 400 && spin.CurrentPhase() != Phase::Idle; ++i) {
        // Three ticks run before the request, so the stop begins from a moving pointer, with
        // neither mark nor tokens.
        if (i == 3) spin.RequestStop(1);
        spin.Tick(kFrame);
    }
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(CpWheelGeometry::Digit(spin.Index()), 1);
}

} // namespace
} // namespace Casino::Games::ColorPrediction
