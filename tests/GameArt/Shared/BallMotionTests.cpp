/*
 * Drives a DrawBallMotion frame by frame on a real panel and compares the inline translate and
 * rotate it writes on a ball element with hand-computed or separately simulated values. The
 * fixture parses a small style sheet, resolves the motion timings from it and then advances a fake
 * clock, so results don't depend on real time. A typical test binds the timings, lifts the ball,
 * steps some frames, drops it and counts impact callbacks. Binding has to come before the lift,
 * because an unbound motion is reduced and moves nothing.
 */
#include "GameArt/Shared/DrawBallMotion.h"

#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/Spring.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace Casino::Games::Shared {
namespace {

using Client::Feel::MotionTokens;
using Platform::Ui::Element;
using Platform::Ui::PropertyId;

// Must equal the .timing--spring duration in kSheet. SetUp asserts this, since the drop test
// builds its reference spring from the constant while the motion reads the sheet.
constexpr float kSpringMs = 400.0f;
// Matches the height of .ball in the sheet. Lift heights are counted in ball heights, so a rise of
// 1.6 is 64 px.
constexpr float kBallPx = 40.0f;
// Whole milliseconds, so the expected angles come out exactly: 210 degrees per second over 0.016 s
// is 3.36 degrees a frame.
constexpr int64_t kFrameMs = 16;

// The .no-spring rule has two classes in its selector and so outranks the plain 400 ms rule under
// a host of that class. The last test finds and erases the plain .timing--spring rule by its exact
// text, so its spacing, its value and its place before the .no-spring rule matter.
constexpr std::string_view kSheet = R"(
.ball { position: absolute; width: 40px; height: 40px; }
.timing { display: none; position: absolute; }
.timing--instant { transition-duration: 60ms; }
.timing--fast { transition-duration: 120ms; }
.timing--normal { transition-duration: 220ms; }
.timing--slow { transition-duration: 400ms; }
.timing--reveal { transition-duration: 500ms; }
.timing--celebrate { transition-duration: 1200ms; }
.timing--spring { transition-duration: 400ms; }
.timing--spring-slow { transition-duration: 900ms; }
.no-spring .timing--spring { transition-duration: 0ms; }
)";

// A panel stepped with explicit times, a 40 px ball and resolved motion timings.
class BallMotion : public ::testing::Test
{
protected:
    // The order counts: the sheet and the ball are in the tree before the timings are asked for,
    // and a first frame at time 0 has to run before they are checked. The ASSERT lines stop a test
    // here if the timings did not resolve, instead of letting it run on as reduced motion.
    void SetUp() override
    {
        _panel.SetSize({400, 400});
        _panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSheet, "balls-test.css"));
        _ball = std::make_shared<Element>();
        _ball->AddClass("ball");
        _panel.Root().Add(_ball);
        _tokens = std::make_unique<MotionTokens>(&_panel.Root());
        _tokens->ResolveWhenReady([] {});
        Frame(0);
        ASSERT_TRUE(_tokens->IsResolved());
        ASSERT_FLOAT_EQ(_tokens->SpringMs(), kSpringMs);
    }

    // Remembers the time so that Frames continues from it. A test can jump the clock by passing a
    // later time, as the idle test does.
    void Frame(int64_t nowMs)
    {
        _now = nowMs;
        _panel.Update(nowMs);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame(_now + kFrameMs);
    }
    // The inline lift (px, up is negative) and rotation, or none when cleared.
    [[nodiscard]] std::optional<float> Lift() const
    {
        // A null pointer means no inline value is set, which differs from a value of 0 px: a ball
        // lifted by a rise of 0 still has a translate, a seated one has none.
        const auto* value = _ball->Style().Get(PropertyId::TranslateY);
        if (!value) return std::nullopt;
        return std::get<Platform::Ui::Length>(*value).Value;
    }
    [[nodiscard]] std::optional<float> Rotation() const
    {
        const auto* value = _ball->Style().Get(PropertyId::Rotate);
        if (!value) return std::nullopt;
        return std::get<float>(*value);
    }

    // Members are destroyed in reverse order, so the timings, which were given a pointer to the
    // panel's root, go before the panel.
    Platform::Ui::Panel _panel;
    std::shared_ptr<Element> _ball;
    std::unique_ptr<MotionTokens> _tokens;
    int64_t _now = 0;
};

TEST_F(BallMotion, UnboundMotionIsReducedLiftStaysSeatedAndDropLandsAtOnce)
{
    // No Bind call follows, so the motion has neither timings nor a spring and stays reduced. Held
    // is still tracked: the lift counts although nothing moves.
    DrawBallMotion motion(_ball.get());
    EXPECT_TRUE(motion.IsReduced());
    motion.Lift();
    Frames(3);
    EXPECT_TRUE(motion.IsHeld());
    EXPECT_FALSE(motion.IsRunning());
    EXPECT_FALSE(Lift());
    EXPECT_FALSE(Rotation());
    int impacts = 0;
    motion.Drop([&] { ++impacts; });
    EXPECT_EQ(impacts, 1) << "called at once";
    Frames(3);
    EXPECT_EQ(impacts, 1) << "and never again";
    EXPECT_TRUE(motion.IsImpacted());
}

TEST_F(BallMotion, BindChoosesReducedMotion)
{
    auto* spring = _tokens->Probe("timing--spring");
    ASSERT_NE(spring, nullptr);
    struct Row
    {
        bool Tokens, Reduced;
        bool Expected;
        const char* Why;
    };
    const Row rows[] = {
        {true, false, false, "timings with a spring duration"},
        {true, true, true, "reduced asked for"},
        {false, false, true, "no timings"},
    };
    // The rows share one ball but each has its own motion, so no choice carries over from the row
    // before.
    for (const Row& row : rows) {
        DrawBallMotion motion(_ball.get());
        motion.Bind(row.Tokens ? _tokens.get() : nullptr, row.Reduced);
        EXPECT_EQ(motion.IsReduced(), row.Expected) << row.Why;
    }
    // Timings without a spring duration: the probe's class resolves to 0 ms.
    auto zeroHost = std::make_shared<Element>();
    // The class sits on the host and the .no-spring rule matches descendants, so the 0 ms duration
    // reaches these timings but not the fixture's own.
    zeroHost->AddClass("no-spring");
    _panel.Root().Add(zeroHost);
    MotionTokens zero(zeroHost.get());
    zero.ResolveWhenReady([] {});
    // Timings resolve during a panel update, so a frame is needed before they can be checked.
    Frame(_now + kFrameMs);
    ASSERT_TRUE(zero.IsResolved());
    DrawBallMotion motion(_ball.get());
    motion.Bind(&zero, false);
    EXPECT_TRUE(motion.IsReduced()) << "SpringMs of 0";
}

TEST_F(BallMotion, LiftRaisesAtOnceAndSpinsAt210DegreesPerSecond)
{
    DrawBallMotion motion(_ball.get());
    motion.Bind(_tokens.get(), false);
    motion.Lift();
    EXPECT_TRUE(motion.IsRunning());
    ASSERT_TRUE(Lift());
    EXPECT_FLOAT_EQ(*Lift(), -1.6f * kBallPx) << "raised by 1.6 ball heights";
    EXPECT_FLOAT_EQ(motion.Fall(), 1.0f);

    struct Row
    {
        int Frames;
        float HeldDeg;
    };
    // Frame counts are totals since the lift, not steps. The loop runs the difference, so 1, 9 and
    // 40 frames, and 50 frames give 50 * 3.36 = 168 degrees.
    const Row rows[] = {{1, 3.36f}, {10, 33.6f}, {50, 168.0f}};
    int done = 0;
    for (const Row& row : rows) {
        Frames(row.Frames - done);
        done = row.Frames;
        EXPECT_NEAR(motion.HeldDeg(), row.HeldDeg, 1e-3f) << row.Frames << " frames of 16 ms";
        ASSERT_TRUE(Rotation());
        // The written angle is the held spin plus 540 degrees times the fall, and the fall is 1
        // while held: after one frame 3.36 + 540 = 543.36.
        EXPECT_NEAR(*Rotation(), row.HeldDeg + 540.0f, 1e-3f) << "held spin plus the full fall's turns";
        EXPECT_FLOAT_EQ(*Lift(), -1.6f * kBallPx) << "stays up while held";
    }
}

TEST_F(BallMotion, ARiseSetsTheLiftHeightAndNegativeRisesBecomeZero)
{
    struct Row
    {
        float Rise, Expected;
    };
    const Row rows[] = {{0.5f, 0.5f}, {2.0f, 2.0f}, {-3.0f, 0.0f}};
    for (const Row& row : rows) {
        DrawBallMotion motion(_ball.get());
        motion.Bind(_tokens.get(), false);
        motion.SetRise(row.Rise);
        EXPECT_FLOAT_EQ(motion.Rise(), row.Expected);
        motion.Lift();
        // Checks that a value is present, not that it is nonzero, so the row clamped to a rise of
        // 0 passes with a lift of 0 px.
        ASSERT_TRUE(Lift());
        EXPECT_FLOAT_EQ(std::abs(*Lift()), row.Expected * kBallPx) << row.Rise;
        // Clears the shared ball, so the next row can't pass on a translate left over from this
        // one.
        motion.Seat();
    }
}

TEST_F(BallMotion, DropFallsOnTheSpringImpactsOnceBelow006AndClearsAtRest)
{
    DrawBallMotion motion(_ball.get());
    motion.Bind(_tokens.get(), false);
    motion.Lift();
    Frames(60); // 0.96 s held: 201.6 deg, rounds to one whole turn
    int impacts = 0;
    // A negative start makes the later check for a fall above 0 fail if the callback never ran.
    float fallAtImpact = -1;
    // Reading Fall inside the callback requires the motion to have stored the frame's new value
    // before it reports the impact.
    motion.Drop([&] {
        ++impacts;
        fallAtImpact = motion.Fall();
    });
    EXPECT_FLOAT_EQ(motion.HeldDeg(), 360.0f);
    EXPECT_FALSE(motion.IsHeld());

    // A reference spring stepped with the same 16 ms steps gives the height and angle of each frame.
    auto reference = Client::Feel::Spring::SettlingIn(kSpringMs, 1.0f);
    reference.SetTarget(0);
    int frames = 0;
    // The cap of 200 frames, 3.2 s, ends the loop if the motion never comes to rest.
    while (motion.IsRunning() && frames < 200) {
        Frame(_now + kFrameMs);
        ++frames;
        reference.Step(kFrameMs / 1000.0f);
        // In the frame that reaches rest the inline values are already cleared, so there is
        // nothing left to compare with the reference.
        if (!motion.IsRunning()) break;
        ASSERT_TRUE(Lift()) << frames;
        // With the reference at 0.5 the ball is 32 px up and turned 360 + 270 = 630 degrees. At 0
        // the angle is a whole number of turns, so clearing the rotation at rest causes no visible
        // jump.
        EXPECT_NEAR(*Lift(), -reference.Value() * 1.6f * kBallPx, 1e-3f) << frames;
        EXPECT_NEAR(*Rotation(), 360.0f + 540.0f * reference.Value(), 1e-2f) << frames;
        EXPECT_EQ(impacts, reference.Value() < 0.06f ? 1 : 0)
            << "impact exactly when the fall passes 0.06, frame " << frames;
    }
    EXPECT_EQ(impacts, 1);
    EXPECT_LT(fallAtImpact, 0.06f);
    EXPECT_GT(fallAtImpact, 0.0f) << "the impact comes before the ball settles";
    EXPECT_FALSE(motion.IsRunning()) << "the timer stops at rest";
    EXPECT_FALSE(Lift()) << "position cleared";
    EXPECT_FALSE(Rotation()) << "rotation cleared";
    EXPECT_LT(frames, 100) << "a 400 ms spring settles well within 1.6 s";
}

// Halves go to the even neighbour, unlike std::round, which would turn 2.5 into 3 and give 1080
// instead of 720. The rows for 179 and 181 degrees sit on either side of the half turn.
TEST_F(BallMotion, HeldAnglesRoundToWholeTurnsHalvesToEven)
{
    struct Row
    {
        double HeldDeg, Expected;
    };
    const Row rows[] = {
        {900, 720},                             // 2.5 turns: the even 2
        {1000, 1080},                           // 2.78 turns: 3
        {540, 720},                             // 1.5 turns: the even 2
        {180, 0},                               // 0.5 turn: the even 0
        {179, 0},     {181, 360}, {-540, -720}, // -1.5 turns: the even -2
    };
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(360.0 * DrawBallMotion::RoundHalfEven(row.HeldDeg / 360.0), row.Expected)
            << row.HeldDeg;
}

TEST_F(BallMotion, CancelDuringAFallStopsMidAirAndNeverImpacts)
{
    DrawBallMotion motion(_ball.get());
    motion.Bind(_tokens.get(), false);
    motion.Lift();
    Frames(2);
    int impacts = 0;
    motion.Drop([&] { ++impacts; });
    Frames(5);
    ASSERT_TRUE(Lift());
    const float midAir = *Lift();
    EXPECT_LT(midAir, -1.0f) << "still in the air";
    motion.Cancel();
    // 100 frames are 1.6 s, longer than a full fall takes in the drop test, so a fall that went on
    // would have landed by now.
    Frames(100);
    EXPECT_FALSE(motion.IsRunning());
    ASSERT_TRUE(Lift());
    EXPECT_FLOAT_EQ(*Lift(), midAir) << "stays where it was";
    EXPECT_EQ(impacts, 0);
}

TEST_F(BallMotion, SeatPutsTheBallBackAtOnceWithoutCallback)
{
    DrawBallMotion motion(_ball.get());
    motion.Bind(_tokens.get(), false);
    motion.Lift();
    Frames(20);
    int impacts = 0;
    motion.Drop([&] { ++impacts; });
    Frames(2);
    // Unlike Cancel, which leaves the ball where it hangs, Seat clears the inline values and
    // resets both the held angle and the fall. The frames after it show that the dropped callback
    // is discarded and not merely delayed.
    motion.Seat();
    EXPECT_FALSE(Lift());
    EXPECT_FALSE(Rotation());
    EXPECT_FALSE(motion.IsRunning());
    EXPECT_FLOAT_EQ(motion.HeldDeg(), 0.0f);
    EXPECT_FLOAT_EQ(motion.Fall(), 0.0f);
    Frames(50);
    EXPECT_EQ(impacts, 0);
}

TEST_F(BallMotion, ALiftAfterAnIdlePauseDoesNotCountTheIdleTime)
{
    DrawBallMotion motion(_ball.get());
    motion.Bind(_tokens.get(), false);
    motion.Lift();
    Frames(10);
    // An empty callback is allowed: the fall runs to rest with nothing to call.
    motion.Drop({});
    Frames(120);
    ASSERT_FALSE(motion.IsRunning());
    // The spin is measured from here, so the test does not depend on which whole turn the drop
    // rounded to.
    const float rested = motion.HeldDeg();
    // Counted as spin, this gap would add 2100 degrees. The first step after the lift has to start
    // its clock afresh to give 3.36.
    Frame(_now + 10'000); // ten seconds at rest
    motion.Lift();
    Frame(_now + kFrameMs);
    EXPECT_NEAR(motion.HeldDeg() - rested, 210.0f * 0.016f, 1e-3f)
        << "one 16 ms step, not ten seconds of spin";
}

TEST_F(BallMotion, ReducedMotionFromBindSkipsEveryMovement)
{
    DrawBallMotion motion(_ball.get());
    motion.Bind(_tokens.get(), false);
    motion.Lift();
    Frames(5);
    // Rebinding while the ball is held switches the motion to reduced, and the next Lift seats the
    // ball again.
    motion.Bind(_tokens.get(), true);
    motion.Lift();
    EXPECT_FALSE(motion.IsRunning());
    EXPECT_FALSE(Lift());
    Frames(5);
    EXPECT_FALSE(Rotation()) << "a seated ball does not spin";
    int impacts = 0;
    motion.Drop([&] { ++impacts; });
    EXPECT_EQ(impacts, 1);
}

TEST_F(BallMotion, AMotionWithoutAMoverDoesNothingAndFailsNothing)
{
    DrawBallMotion motion(nullptr);
    motion.Bind(_tokens.get(), false);
    motion.Lift();
    EXPECT_FALSE(motion.IsRunning());
    int impacts = 0;
    // Differs from reduced motion with a ball, where the callback runs at once: without a mover it
    // is not called at all.
    motion.Drop([&] { ++impacts; });
    motion.Cancel();
    motion.Seat();
    EXPECT_EQ(impacts, 0) << "nothing falls, so nothing lands";

    // A mover that goes away mid-fall stops the motion with it.
    auto gone = std::make_shared<Element>();
    gone->AddClass("ball");
    _panel.Root().Add(gone);
    Frame(_now + kFrameMs);
    auto orphaned = std::make_unique<DrawBallMotion>(gone.get());
    orphaned->Bind(_tokens.get(), false);
    // Lifted and not dropped, so the motion is still running when its element leaves the tree and
    // later frames would still try to write to it.
    orphaned->Lift();
    _panel.Root().Remove(*gone);
    gone.reset();
    Frames(5);
    // Destroying the motion after its element must not touch the element either, and the last two
    // frames show that no timer step outlives the motion.
    orphaned.reset();
    Frames(2);
    SUCCEED();
}

TEST_F(BallMotion, TheImpactCallbackMayDestroyOrRelaunchItsMotion)
{
    auto motion = std::make_unique<DrawBallMotion>(_ball.get());
    motion->Bind(_tokens.get(), false);
    motion->Lift();
    int impacts = 0;
    motion->Drop([&] {
        ++impacts;
        // Destroys the motion from within its own step, so after the callback returns that step
        // may not use any member.
        motion.reset();
    });
    Frames(100);
    EXPECT_EQ(impacts, 1);
    EXPECT_EQ(motion, nullptr);

    DrawBallMotion again(_ball.get());
    again.Bind(_tokens.get(), false);
    again.Lift();
    int relaunches = 0;
    again.Drop([&] {
        ++relaunches;
        // A step that went on to finish the old fall after the callback would undo this lift. The
        // new lift is never dropped, so the count stays at 1.
        again.Lift();
    });
    Frames(100);
    EXPECT_EQ(relaunches, 1);
    EXPECT_TRUE(again.IsHeld());
    EXPECT_TRUE(again.IsRunning()) << "lifted again from inside the callback";
}

TEST_F(BallMotion, ASpringTimingMissingFromTheSheetsIsLoggedOnceAndTheBallStaysStill)
{
    // What has already been reported is remembered across MotionTokens objects, so it is cleared
    // first, to let the message appear, and again at the end, for the tests that follow.
    MotionTokens::ResetForTests();
    std::string css(kSheet);
    // The search text includes the space and brace, so it can't match .timing--spring-slow, and
    // the first match is the plain rule.
    css.erase(css.find(".timing--spring {"),
              std::string_view(".timing--spring { transition-duration: 400ms; }").size());
    Platform::Ui::Panel bare;
    bare.SetSize({200, 200});
    bare.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(css, "no-spring.css"));
    auto ball = std::make_shared<Element>();
    ball->AddClass("ball");
    bare.Root().Add(ball);
    // Capture starts before either set of timings resolves, so a second report would be counted
    // too.
    Platform::LogCapture log;
    MotionTokens missing(&bare.Root());
    missing.ResolveWhenReady([] {});
    bare.Update(0);
    ASSERT_TRUE(missing.IsResolved());
    MotionTokens again(&bare.Root());
    again.ResolveWhenReady([] {});
    bare.Update(16);
    DrawBallMotion motion(ball.get());
    motion.Bind(&missing, false);
    EXPECT_TRUE(motion.IsReduced());
    motion.Lift();
    bare.Update(32);
    EXPECT_EQ(ball->Style().Get(PropertyId::TranslateY), nullptr);
    EXPECT_EQ(log.Count("timing class missing: timing--spring"), 1u) << "reported once for both timings";
    MotionTokens::ResetForTests();
}

} // namespace
} // namespace Casino::Games::Shared
