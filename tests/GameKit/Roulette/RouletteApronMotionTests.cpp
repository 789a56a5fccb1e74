// The ball on the manual clock: the orbit, the settle planned from where the ball is, the rest in
// the top pocket, reduced motion jumping to the end, and the timer that runs only while the ball
// moves.
#include "GameKit/Roulette/RouletteApronElement.h"
#include "RouletteArtTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace Casino::Games::Roulette {
namespace {

using namespace ArtTest;

// Leaves the ball as a single plain disc: the clear tint removes the gloss, the clear right border
// colour the shadow, and the white left border colour is the ball's own. The recorded ball then
// holds no command but its body.
constexpr std::string_view kSheet =
    ".rl__apron { border-width: 0; color: #402010; background-tint-color: rgba(0, 0, 0, 0); "
    "border-color: rgba(0, 0, 0, 0); border-left-color: #ffffff; }";
constexpr int64_t kFrameMs = 16;

// Holds one apron of 300 x 300 on a panel whose clock moves only when a test steps it. The
// parameterised tests below build the same set by hand, as they derive from a different base.
class ApronMotion : public ::testing::Test
{
protected:
    ApronMotion() : panel(kSheet)
    {
        host = panel.Host(300, 300);
        apron = RouletteApronElement::Above(host.get(), nullptr);
        panel.Settle();
    }
    // Frames of 16 ms until the ball stops or the limit passes.
    void RunUntilStill(int64_t limitMs)
    {
        // Running into the limit is not reported here; ExpectAtRest afterwards fails on a ball
        // that still ticks.
        for (int64_t t = 0; t < limitMs && apron->Ticking(); t += kFrameMs)
            panel.Step(kFrameMs);
    }
    void ExpectAtRest()
    {
        EXPECT_TRUE(apron->BallVisible());
        EXPECT_FALSE(apron->Orbiting());
        EXPECT_FALSE(apron->Settling());
        // Angles grow clockwise from the right, so -90 is the top. The radius is a share of the
        // wheel's: 0.775 in the pocket, 0.905 on the track.
        EXPECT_FLOAT_EQ(apron->BallAngle(), -90.0f);
        EXPECT_FLOAT_EQ(apron->BallRadiusRatio(), 0.775f);
        EXPECT_FALSE(apron->Ticking()) << "no timer at rest";
    }

    ArtPanel panel;
    std::shared_ptr<Platform::Ui::Element> host;
    std::shared_ptr<RouletteApronElement> apron;
};

// The starting state: angle 0, at the right of the wheel, on the track radius, hidden and without
// a timer.
TEST_F(ApronMotion, ANewApronHoldsAHiddenStillBallOnTheTrack)
{
    EXPECT_FALSE(apron->BallVisible());
    EXPECT_FALSE(apron->Orbiting());
    EXPECT_FALSE(apron->Settling());
    EXPECT_FLOAT_EQ(apron->BallAngle(), 0.0f);
    EXPECT_FLOAT_EQ(apron->BallRadiusRatio(), 0.905f);
    EXPECT_FALSE(apron->Ticking());
}

TEST_F(ApronMotion, TheOrbitRunsAnticlockwiseAtItsRateOnRealTime)
{
    apron->Throw();
    EXPECT_TRUE(apron->BallVisible());
    EXPECT_TRUE(apron->Orbiting());
    EXPECT_TRUE(apron->Ticking());
    panel.Step(kFrameMs);
    // Anticlockwise is the negative direction: 16 ms at 430 degrees a second gives -6.88.
    EXPECT_NEAR(apron->BallAngle(), -430.0f * 0.016f, 1e-3f);
    // A late frame moves the ball by the whole time that passed.
    panel.Step(250);
    // The total time is 16 + 250 = 266 ms, so the angle is about -114.38. A step capped to a
    // normal frame length would fall far short of it.
    EXPECT_NEAR(apron->BallAngle(), -430.0f * 0.266f, 1e-2f);
    EXPECT_FLOAT_EQ(apron->BallRadiusRatio(), 0.905f);
}

TEST_F(ApronMotion, ALongOrbitFoldsIntoOneTurnAndStillDropsToTheTop)
{
    apron->Throw();
    // 16 ms frames move 6.88 degrees each: the 524th passes -3600.
    for (int i = 0; i < 523; ++i)
        panel.Step(kFrameMs);
    // After 523 frames the angle is about -3598.24, just inside the bound; the next frame reaches
    // -3605.12 and folds to about 354.88.
    const float before = apron->BallAngle();
    EXPECT_LT(before, -3590.0f) << "unwrapped until it passes the bound";
    panel.Step(kFrameMs);
    const float folded = apron->BallAngle();
    EXPECT_GE(folded, 0.0f);
    EXPECT_LE(folded, 360.0f);
    const float unwrapped = before - 6.88f;
    // The remainder takes out whole turns in either direction, so the check holds whichever number
    // of turns the fold added.
    EXPECT_NEAR(std::remainder(unwrapped - folded, 360.0f), 0.0f, 0.05f) << "the same place on the wheel";
    apron->Drop(3000);
    // The 3000 ms settle needs 188 frames of 16 ms, the last one passing the end, so the limit of
    // 4000 leaves room.
    RunUntilStill(4000);
    ExpectAtRest();
}

// Where the ball stands halfway through a settle (p = 0.5, the quartic ease at 0.9375 of the
// sweep), worked out by hand from the plan: natural = d / 1000 x -430 / 4; back = -90 - angle
// (less 360 while positive); turns = round((natural - back) / -360), halves to even, at least 0;
// sweep = back - 360 x turns.
struct SettleCase
{
    std::string_view Name;
    bool FromRest;   // the ball rests at -90 first
    int64_t OrbitMs; // then orbits this long
    float DropMs;
    float HalfwayAngle;
    const char* Why;
};

class ApronSettle : public ::testing::TestWithParam<SettleCase>
{
};

TEST_P(ApronSettle, SweepsWholeTurnsAndTheRestToTheTop)
{
    const SettleCase& row = GetParam();
    ArtPanel panel(kSheet);
    auto host = panel.Host(300, 300);
    auto apron = RouletteApronElement::Above(host.get(), nullptr);
    panel.Settle();
    // Rest places the ball at -90 and Throw keeps that angle, which gives the settle a start at
    // the top instead of the right.
    if (row.FromRest) apron->Rest();
    apron->Throw();
    // The whole orbit is one long frame: 100 ms moves the ball by -43 degrees, from -90 to -133.
    if (row.OrbitMs > 0) panel.Step(row.OrbitMs);
    apron->Drop(row.DropMs);
    EXPECT_TRUE(apron->Settling());
    EXPECT_FALSE(apron->Orbiting());
    // Half the duration is cast to whole milliseconds, so DropMs should be even; with an odd value
    // the two halves would end before the settle does.
    panel.Step(static_cast<int64_t>(row.DropMs / 2));
    EXPECT_NEAR(apron->BallAngle(), row.HalfwayAngle, 0.05f) << row.Why;
    EXPECT_TRUE(apron->Settling());
    panel.Step(static_cast<int64_t>(row.DropMs / 2));
    // The end angle is reported as -90 itself, not as the swept sum: from the right the sweep of
    // -450 would otherwise leave -450.
    EXPECT_FLOAT_EQ(apron->BallAngle(), -90.0f);
    EXPECT_FLOAT_EQ(apron->BallRadiusRatio(), 0.775f);
    EXPECT_FALSE(apron->Settling());
    EXPECT_FALSE(apron->Ticking());
}

// Worked for the first row: natural is 3 x -430 / 4 = -322.5 and back is -90, so turns is -232.5 /
// -360 = 0.65, rounded to 1. The sweep is -450, and 0.9375 of it is -421.875.
INSTANTIATE_TEST_SUITE_P(Cases, ApronSettle,
                         ::testing::Values(SettleCase{"from the right", false, 0, 3000, -421.875f,
                                                      "back -90, one turn: sweep -450"},
                                           SettleCase{"from the top", true, 0, 3000, -427.5f,
                                                      "back 0 stays 0, one turn: sweep -360"},
                                           SettleCase{"past the top", true, 100, 3000, -430.1875f,
                                                      "at -133: back -317, no extra turn: sweep -317"},
                                           SettleCase{
                                               "negative turns", true, 100, 100, -430.1875f,
                                               "a short drop from -133 would turn -1: held at 0, sweep -317"},
                                           SettleCase{"half to even", true, 0, 216000, -21690.0f,
                                                      "64.5 turns round to 64, not 65: sweep -23040"}),
                         TestNames::From([](const SettleCase& c) { return std::string(c.Name); }));

// The radius follows its own curve, apart from the angle. With q = 0.5 at p = 0.725 and q = 1 at
// the end, a linear q starts at p = 0.45, so the ball holds the track for the first 45 % of the
// drop.
TEST_F(ApronMotion, TheBallKeepsToTheTrackForTheHoldThenDropsSmoothly)
{
    apron->Throw();
    apron->Drop(1000);
    panel.Step(400);
    EXPECT_FLOAT_EQ(apron->BallRadiusRatio(), 0.905f) << "still on the track at 40 %";
    panel.Step(325); // p = 0.725: q = 0.5, smoothstep 0.5
    EXPECT_NEAR(apron->BallRadiusRatio(), 0.905f - 0.13f * 0.5f, 1e-4f);
    panel.Step(275);
    ExpectAtRest();
}

// A drop that must end at once, either because its duration is not a positive number or because
// motion is reduced.
struct RestCase
{
    std::string_view Name;
    float DropMs;
    bool Reduced;
};

class ApronRestsAtOnce : public ::testing::TestWithParam<RestCase>
{
};

TEST_P(ApronRestsAtOnce, PutsTheBallInTheTopPocketWithoutATimer)
{
    const RestCase& row = GetParam();
    ArtPanel panel(kSheet);
    auto host = panel.Host(300, 300);
    auto apron = RouletteApronElement::Above(host.get(), nullptr);
    panel.Settle();
    apron->Throw();
    // One frame of orbit first, so that the drop has a moving ball and a running timer to end.
    panel.Step(kFrameMs);
    apron->SetReducedMotion(row.Reduced);
    apron->Drop(row.DropMs);
    EXPECT_TRUE(apron->BallVisible());
    EXPECT_FALSE(apron->Settling());
    EXPECT_FLOAT_EQ(apron->BallAngle(), -90.0f);
    EXPECT_FLOAT_EQ(apron->BallRadiusRatio(), 0.775f);
    EXPECT_FALSE(apron->Ticking());
}

// The NaN row matters because every ordered comparison with NaN is false: a plain test for zero or
// less would let it through into the settle.
INSTANTIATE_TEST_SUITE_P(Cases, ApronRestsAtOnce,
                         ::testing::Values(RestCase{"zero", 0, false}, RestCase{"negative", -250, false},
                                           RestCase{"not a number", std::numeric_limits<float>::quiet_NaN(),
                                                    false},
                                           RestCase{"reduced motion", 3000, true}),
                         TestNames::From([](const RestCase& c) { return std::string(c.Name); }));

TEST_F(ApronMotion, ReducedMotionThrowsAStillBallOnTheTrack)
{
    // Rest puts the ball at the top and in the pocket, so the test can tell what Throw changes,
    // the radius, from what it leaves, the angle.
    apron->Rest();
    apron->SetReducedMotion(true);
    apron->Throw();
    EXPECT_TRUE(apron->BallVisible());
    EXPECT_FALSE(apron->Orbiting());
    EXPECT_FALSE(apron->Ticking());
    EXPECT_FLOAT_EQ(apron->BallRadiusRatio(), 0.905f);
    panel.Step(500);
    EXPECT_FLOAT_EQ(apron->BallAngle(), -90.0f) << "it keeps its angle";
}

TEST_F(ApronMotion, ADropWhileHiddenShowsTheBallAndSettlesFromItsLastAngle)
{
    apron->Throw();
    panel.Step(100); // -43 degrees
    // Hiding the ball ends the orbit and its timer but keeps the angle at -43, which is where the
    // drop picks up.
    apron->ClearBall();
    EXPECT_FALSE(apron->BallVisible());
    EXPECT_FALSE(apron->Ticking());
    apron->Drop(1000);
    EXPECT_TRUE(apron->BallVisible());
    // From -43 the sweep to the top is -47 with no extra turn. After 1 of 1000 ms the ease is
    // about 0.004, so the ball has moved by about 0.19 degrees.
    panel.Step(1);
    EXPECT_LT(apron->BallAngle(), -43.0f) << "moving on anticlockwise from where it was";
    EXPECT_GT(apron->BallAngle(), -44.0f);
    RunUntilStill(2000);
    ExpectAtRest();
}

TEST_F(ApronMotion, StopFreezesTheBallWhereItIs)
{
    apron->Throw();
    panel.Step(100);
    // The angle is read before Stop, so the last check covers both a jump made by Stop itself and
    // any drift in the 500 ms after it.
    const float angle = apron->BallAngle();
    apron->Stop();
    panel.Step(500);
    EXPECT_TRUE(apron->BallVisible());
    EXPECT_FALSE(apron->Orbiting());
    EXPECT_FALSE(apron->Ticking());
    EXPECT_FLOAT_EQ(apron->BallAngle(), angle);
}

TEST_F(ApronMotion, ThrowEndsASettleAndOrbitsFromTheTrack)
{
    apron->Throw();
    apron->Drop(1000);
    // At 800 of 1000 ms the hold is over and the ball has left the track, so the second Throw has
    // to put the radius back.
    panel.Step(800);
    EXPECT_LT(apron->BallRadiusRatio(), 0.905f);
    apron->Throw();
    EXPECT_FALSE(apron->Settling());
    EXPECT_TRUE(apron->Orbiting());
    EXPECT_FLOAT_EQ(apron->BallRadiusRatio(), 0.905f);
    // Throw resets the radius and not the angle, so the new orbit is measured from wherever the
    // broken settle left the ball.
    const float angle = apron->BallAngle();
    panel.Step(kFrameMs);
    EXPECT_NEAR(apron->BallAngle(), angle - 430.0f * 0.016f, 1e-3f);
}

TEST_F(ApronMotion, EachTickDrawsTheBallWhereItHasMovedTo)
{
    apron->Throw();
    panel.Step(kFrameMs);
    const auto moving = Platform::Testing::Record(apron->Ball());
    panel.Step(kFrameMs);
    const auto later = Platform::Testing::Record(apron->Ball());
    ASSERT_FALSE(moving.Commands.empty());
    ASSERT_FALSE(later.Commands.empty());
    // The first path point of the last command is where the ball's outline starts; it moves with
    // the ball, so two equal points would mean a stale drawing.
    EXPECT_FALSE(NearPoint(moving.Commands.back().Path[0].P0, later.Commands.back().Path[0].P0))
        << "the ball drawn somewhere else";
    apron->Rest();
    panel.Step(kFrameMs);
    EXPECT_FALSE(apron->Ticking());
}

// The rings and studs lie still under the ball: a tick asks for the ball's element alone again.
TEST_F(ApronMotion, ATickDrawsOnlyTheBallAgain)
{
    // Both kinds of movement run on the same apron, the orbit first; the second Throw starts over
    // before the drop.
    for (const bool settling : {false, true}) {
        SCOPED_TRACE(settling ? "settling" : "orbiting");
        apron->Throw();
        if (settling) apron->Drop(1000);
        panel.Step(kFrameMs);
        // The first frame may still carry repaint requests from Throw and Drop. Clearing both
        // flags after it leaves the second frame as the one source of what is checked.
        apron->ClearRepaintDirty();
        apron->Ball().ClearRepaintDirty();
        panel.Step(kFrameMs);
        EXPECT_TRUE(apron->Ball().IsRepaintDirty());
        EXPECT_FALSE(apron->IsRepaintDirty()) << "the rim drawn again for a move of the ball";
    }
}

} // namespace
} // namespace Casino::Games::Roulette
