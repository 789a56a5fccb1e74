// The crash screen's round display on a manual server clock: the curve start decided by the
// tick, the draw cap, the countdown, the heat tiers and their loop tuning, the drawn events it
// ignores, and the texts of the status and countdown lines.
#include "CrashScreenTestKit.h"

#include "Feel/Money/Money.h"
#include "Games/Crash/CrashCurve.h"
#include "Games/Crash/CrashCurveElement.h"
#include "Games/Crash/CrashPlotOverlay.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Crash::ScreenTest {
namespace {

using Client::Feel::HeatTier;
using Client::Feel::Money;
using Platform::Decimal;

class CrashScreenPhases : public ScreenWorld
{
protected:
    void SetUp() override { Open(); }

    // One frame whose tick reads the server time serverMs.
    void TickAt(int64_t serverMs)
    {
        // The frame moves the server clock on by kFrameMs before the tick reads it, so the clock
        // is set one frame early. For TickAt(start) it is set to start - kFrameMs, and the tick
        // sees exactly start.
        feed->NowMs = serverMs - kFrameMs;
        Frame();
    }
    [[nodiscard]] std::string Readout() const { return Text("mult-value"); }
    [[nodiscard]] bool CurveHas(std::string_view cls) const { return screen->Plot()->Curve().HasClass(cls); }
};

TEST_F(CrashScreenPhases, TheTickEntersRunningExactlyWhenTheServerTimeReachesTheCurveStart)
{
    OpenRound("41");
    LockRound("41", 2000);
    // No frame has run since the lock, so the clock still shows the time the 2000 ms were counted
    // from.
    const int64_t start = feed->NowMs + 2000;
    EXPECT_EQ(Text("status"), "STARTING");
    EXPECT_EQ(Text("countdown-label"), "BETS LOCKED");

    // One millisecond short of the start the round must still be locked, and the tick at the start
    // itself must already run it. Together the two ticks pin down the comparison.
    TickAt(start - 1);
    EXPECT_EQ(screen->Phase(), CrashPhase::Locked);
    EXPECT_TRUE(Get("mult").HasClass("is-idle"));
    EXPECT_FALSE(Get("live-pip").HasClass("is-live"));

    TickAt(start);
    EXPECT_EQ(screen->Phase(), CrashPhase::Running);
    EXPECT_EQ(Text("status"), "RIDING");
    EXPECT_TRUE(Get("status").HasClass("crash__status--pending"));
    EXPECT_FALSE(Get("mult").HasClass("is-idle"));
    EXPECT_TRUE(Get("live-pip").HasClass("is-live"));
    // Fatal, because back on an empty list is undefined; the lines below read the latest tuning of
    // the loop.
    ASSERT_FALSE(audio->Pitches.empty());
    EXPECT_FLOAT_EQ(audio->Pitches.back(), 1.0f);
    EXPECT_FLOAT_EQ(audio->Volumes.back(), 0.4f);
    EXPECT_TRUE(audio->IsLoopPlaying());
}

TEST_F(CrashScreenPhases, AScreenJoiningMidFlightShowsTheMultiplierAlreadyReachedWithoutRolling)
{
    OpenRound("41");
    // The snapshot's lock says the curve started 3 s ago.
    LockRound("41", -3000);
    Frame();
    EXPECT_EQ(screen->Phase(), CrashPhase::Running);
    // The curve was 3000 ms old at the lock, and the one frame adds its own length before the tick
    // reads the clock.
    const Decimal expected = CrashCurve::MultiplierAt(3000 + kFrameMs);
    EXPECT_EQ(Readout(), Money::ToMultiplier(expected)) << "shown at once, not rolled up from 1.00";
    EXPECT_EQ(screen->LiveMultiplier(), expected);
}

TEST_F(CrashScreenPhases, ServerTimeBeforeTheCurveStartInRunningMovesNothingButTheCountdown)
{
    OpenRound("41");
    LockRound("41", 0);
    const int64_t start = feed->NowMs;
    TickAt(start + 2000);
    const std::string shown = Readout();
    // Kept together with the readout, as a tick before the start could pull back either the figure
    // or the drawn curve.
    const float head = screen->Plot()->Curve().HeadMs();
    // A clock correction puts the server back before the start.
    TickAt(start - 500);
    EXPECT_EQ(screen->Phase(), CrashPhase::Running);
    EXPECT_EQ(Readout(), shown);
    EXPECT_FLOAT_EQ(screen->Plot()->Curve().HeadMs(), head);
}

TEST_F(CrashScreenPhases, TheMultiplierStopsAtTheAnnouncedDrawTimeHoweverLateTheDrawnEvent)
{
    OpenRound("41");
    // The third argument announces the draw 5000 ms after the curve start. The tick at 5300 must
    // therefore show the multiplier of 5000, not one the round never reached.
    LockRound("41", 0, 5000);
    const int64_t start = feed->NowMs;
    TickAt(start + 5000);
    TickAt(start + 5300);
    EXPECT_EQ(screen->LiveMultiplier(), CrashCurve::MultiplierAt(5000));
    EXPECT_EQ(Readout(), Money::ToMultiplier(CrashCurve::MultiplierAt(5000)));
    EXPECT_EQ(screen->Phase(), CrashPhase::Running) << "it waits for the drawn event";
}

// Walks up through the tiers and counts how often the loop is tuned. The steps sit on both sides
// of the limits at 1.50 and 5.00, and 20.00 is the first value of the top tier.
TEST_F(CrashScreenPhases, CrossingEachHeatTierRetunesTheLoopOnceAndRecolours)
{
    OpenRound("41");
    LockRound("41", 0);
    const int64_t start = feed->NowMs;
    Frame();
    ASSERT_EQ(screen->Phase(), CrashPhase::Running);
    struct Step
    {
        const char* Multiple;
        HeatTier Tier;
        const char* Class;
    };
    const Step steps[] = {{"1.49", HeatTier::Low, "mult--low"},
                          {"1.50", HeatTier::Mid, "mult--mid"},
                          {"4.99", HeatTier::Mid, "mult--mid"},
                          {"5.00", HeatTier::High, "mult--high"},
                          {"20.00", HeatTier::Max, "mult--max"}};
    for (const Step& step : steps) {
        // Rounded up to a whole millisecond, so the tick does not fall just short of the multiple
        // and land in the tier below.
        const double ms = std::ceil(CrashCurve::MillisecondsToReach(Decimal::Parse(step.Multiple)));
        // Emptied before the tick, so that what is found afterwards was tuned by this step alone.
        audio->Pitches.clear();
        audio->Volumes.clear();
        // Must be read before the tick changes it, as the check below depends on whether this step
        // crossed a limit. From 1.50 to 4.99 the tier stays Mid and no tuning is expected; from
        // 4.99 to 5.00 it becomes High and exactly one is.
        const HeatTier before = screen->LiveTier();
        TickAt(start + static_cast<int64_t>(ms));
        SCOPED_TRACE(step.Multiple);
        EXPECT_EQ(screen->LiveTier(), step.Tier);
        EXPECT_TRUE(Get("mult").HasClass(step.Class));
        EXPECT_TRUE(CurveHas(step.Class));
        if (before == step.Tier) {
            EXPECT_TRUE(audio->Pitches.empty()) << "a multiplier within its tier leaves the loop alone";
        } else {
            ASSERT_EQ(audio->Pitches.size(), 1U);
            EXPECT_FLOAT_EQ(audio->Pitches[0], CrashScreen::LoopPitch(step.Tier));
            EXPECT_FLOAT_EQ(audio->Volumes[0], CrashScreen::LoopVolume(step.Tier));
        }
    }
}

TEST(CrashScreenLoop, TheLoopIsTunedByTier)
{
    // The pitch goes up by 0.18 from one tier to the next, starting at the loop's normal pitch.
    EXPECT_FLOAT_EQ(CrashScreen::LoopPitch(HeatTier::Low), 1.00f);
    EXPECT_FLOAT_EQ(CrashScreen::LoopPitch(HeatTier::Mid), 1.18f);
    EXPECT_FLOAT_EQ(CrashScreen::LoopPitch(HeatTier::High), 1.36f);
    EXPECT_FLOAT_EQ(CrashScreen::LoopPitch(HeatTier::Max), 1.54f);
    EXPECT_FLOAT_EQ(CrashScreen::LoopVolume(HeatTier::Low), 0.4f);
    EXPECT_FLOAT_EQ(CrashScreen::LoopVolume(HeatTier::Max), 0.7f);
}

struct CountdownRow
{
    int64_t LeftMs;
    const char* Text;
    const char* Why;
};

class CountdownText : public ::testing::TestWithParam<CountdownRow>
{
};

// 999 is the row that tells cutting from rounding: cut it reads 0.9s, rounded it would read 1.0s.
// With 10050 the remaining 50 ms give no full tenth, so it reads 10.0s, and a time past the lock
// is held at zero.
TEST_P(CountdownText, WholeSecondsAPointAndOneDigitOfTenths)
{
    EXPECT_EQ(CrashScreen::CountdownText(GetParam().LeftMs), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Rows, CountdownText,
                         ::testing::Values(CountdownRow{4321, "BETS CLOSE IN 4.3s",
                                                        "tenths cut, not rounded"},
                                           CountdownRow{999, "BETS CLOSE IN 0.9s", "under a second"},
                                           CountdownRow{10'050, "BETS CLOSE IN 10.0s", "two-digit seconds"},
                                           CountdownRow{0, "BETS CLOSE IN 0.0s", "at the lock"},
                                           CountdownRow{-250, "BETS CLOSE IN 0.0s", "past the lock"}),
                         TestNames::From(&CountdownRow::Why));

TEST_F(CrashScreenPhases, TheBettingWindowCountsDownInTheStatusAndShrinksTheBar)
{
    OpenRound("41", 5000);
    EXPECT_EQ(Text("status"), "BETS OPEN");
    EXPECT_EQ(Text("countdown-label"), "BETS OPEN");
    // Taken before any frame runs, so it is exactly the deadline the round was opened with, and
    // the ticks below are set back from it.
    const int64_t lock = feed->NowMs + 5000;
    // The share of the track the bar fills, as laid out in the frame that ticked.
    const auto filled = [&] {
        // The bar is measured against its parent's content width, so the result does not depend on
        // the screen size. With 4321 of 5000 ms left it should fill about 0.86 of the track.
        const float track = Get("countdown-bar").Parent()->ContentRect().Width;
        EXPECT_GT(track, 0.0f);
        return Get("countdown-bar").Layout().Width / track;
    };
    TickAt(lock - 4321);
    EXPECT_EQ(Text("status"), "BETS CLOSE IN 4.3s");
    EXPECT_NEAR(filled(), 4321.0f / 5000.0f, 0.01f);
    TickAt(lock - 999);
    EXPECT_EQ(Text("status"), "BETS CLOSE IN 0.9s");
    EXPECT_NEAR(filled(), 999.0f / 5000.0f, 0.01f);
    // Past the deadline with no lock event raised yet: the text stays at 0.0s and the bar is empty
    // instead of taking a negative width.
    TickAt(lock + 40);
    EXPECT_EQ(Text("status"), "BETS CLOSE IN 0.0s");
    EXPECT_FLOAT_EQ(Get("countdown-bar").Layout().Width, 0.0f);
}

TEST_F(CrashScreenPhases, AWindowWhoseDeadlineIsNotAfterItsStartLeavesTheBarEmpty)
{
    // Opens and closes at the same moment. The window is 0 ms long, so the share that is left has
    // no length to be divided by, and the bar must come out empty.
    OpenRound("41", 0);
    Frame();
    const auto& bar = Get("countdown-bar");
    EXPECT_FLOAT_EQ(bar.Layout().Width, 0.0f);
}

TEST_F(CrashScreenPhases, ADrawnEventOfAnotherRoundChangesNothingAndOneWithoutAnIdLands)
{
    OpenRound("41");
    LockRound("41", 0);
    Run(400);
    // The id belongs to an earlier round, so neither the phase nor the history may take its 7.77.
    DrawRound("40", "7.77");
    EXPECT_EQ(screen->Phase(), CrashPhase::Running);
    EXPECT_TRUE(screen->CrashPoints().empty());
    EXPECT_EQ(Text("status"), "RIDING");

    // An empty id cannot contradict the round on screen, so the draw is taken as that round's.
    DrawRound("", "1.08");
    EXPECT_EQ(screen->Phase(), CrashPhase::Drawn);
    EXPECT_EQ(Text("status"), "CRASHED");
    EXPECT_TRUE(Get("mult").HasClass("is-busted"));
    EXPECT_TRUE(CurveHas("is-busted"));
    ASSERT_EQ(screen->CrashPoints().size(), 1U);
    EXPECT_EQ(screen->CrashPoints()[0], Decimal::Parse("1.08"));
    EXPECT_FALSE(audio->IsLoopPlaying());
}

TEST_F(CrashScreenPhases, ARoundDrawnBeforeAnyTickWarnsOncePerScreen)
{
    // Both rounds are drawn with the curve start still 5 s away and no frame run, so neither ever
    // gets a tick. Only the first is logged, which is why the message below names round 41.
    for (const char* id : {"41", "42"}) {
        OpenRound(id);
        LockRound(id, 5000);
        DrawRound(id, "1.00");
    }
    EXPECT_EQ(log.Count("drew with no curve ticks"), 1U);
    EXPECT_TRUE(log.Contains("[crash] round 41 drew with no curve ticks: the plot ran empty."));
}

TEST_F(CrashScreenPhases, AScreenThatFirstHearsOfARoundAtItsLockAdoptsItAndForgetsTheOldCommitment)
{
    OpenRound("41");
    EXPECT_EQ(Text("round-id"), "ROUND 41");
    EXPECT_EQ(Text("fairness-label"), "COMMITTED");
    // Round 42 was never opened here, so the lock is the first news of it. The commitment on
    // screen belongs to round 41 and must go with it, or it would stand beside the wrong round.
    LockRound("42", 3000);
    EXPECT_EQ(screen->RoundId(), "42");
    EXPECT_EQ(Text("round-id"), "ROUND 42");
    EXPECT_EQ(Get("fairness-line").Resolved().Display(), Platform::Ui::Display::None);
}

struct SettledRow
{
    int32_t Bets;
    const char* Label;
    const char* Why;
};

class SettledLabel : public CrashScreenPhases, public ::testing::WithParamInterface<SettledRow>
{
};

TEST_P(SettledLabel, TheCountdownLabelTellsHowManyFlew)
{
    // The round is settled without a lock or a draw, as the label follows from the number of bets
    // in the settlement alone.
    OpenRound("41");
    SettleRound("41", GetParam().Bets);
    EXPECT_EQ(Text("countdown-label"), GetParam().Label);
}

// The rows cover the three wordings: nobody flew and the label turns to the next round, one takes
// the singular, more take the plural.
INSTANTIATE_TEST_SUITE_P(Rows, SettledLabel,
                         ::testing::Values(SettledRow{0, "NEXT ROUND", "nobody"},
                                           SettledRow{1, "1 PLAYER FLEW", "one"},
                                           SettledRow{12, "12 PLAYERS FLEW", "many"}),
                         TestNames::From(&SettledRow::Why));

} // namespace
} // namespace Casino::Games::Crash::ScreenTest
