/*
 * Plays keno rounds on a manual clock and checks how a draw is called ball by ball, and what the
 * cells, stamp, payout line and toast show meanwhile. A typical test opens round 5, places a
 * ticket, pushes a draw, advances by beats, then settles the round and pushes the result. Expected
 * times are built from two paces, kFastMs and kNormalMs, which CalledAt adds up. Later tests cover
 * late or missing news, demo play and a stopped screen, and the last one plays a round through the
 * probes without a feed.
 */
#include "Games/Keno/KenoBoard.h"
#include "KenoScreenWorld.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Log.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Keno {
namespace {

using Models::RoundPhase;
using Testing::BetOf;
using Testing::DrawOf;
using Testing::KenoWorld;
using Testing::kFastMs;
using Testing::kNormalMs;

// Expected estimates, such as 1.49 for 2 hits on a 4-spot, are built-in cells, so rungs adopted by
// another test must not linger in the static board.
class KenoCalling : public ::testing::Test
{
protected:
    void SetUp() override { KenoBoard::ResetForTests(); }
    void TearDown() override { KenoBoard::ResetForTests(); }
};

// The time the n-th ball (1-based) of a draw of `count` is called after the draw arrives.
int64_t CalledAt(int n, int count)
{
    int64_t at = 0;
    // Here i counts from 0, and a ball takes the normal beat once i plus the slow tail reaches the
    // count. With a tail of 5 and 20 balls, i from 0 to 14 is fast and 15 to 19 is normal; with 3
    // balls each one is normal.
    for (int i = 0; i < n; ++i)
        at += i + Testing::KenoWorld::kSlowTail >= count ? kNormalMs : kFastMs;
    return at;
}

TEST_F(KenoCalling, TwentyBallsComeFifteenFastThenFiveAtTheNormalPace)
{
    KenoWorld world;
    world.Open(5);
    world.Lock(5);
    // DrawOf puts the listed numbers first and fills the draw up to twenty. With none listed the
    // first ball is 61, and 62 and 63 are in the draw too.
    world.Draw(5, DrawOf({}));
    EXPECT_EQ(world.Text("countdown-label"), "CALLING");
    EXPECT_EQ(world.Text("countdown-clock"), "") << "the draw clears the clock";
    std::vector<int32_t> seen;
    int64_t now = 0;
    for (int n = 1; n <= 20; ++n) {
        const int64_t due = CalledAt(n, 20);
        // Stops one millisecond short of the ball, so a ball that comes early fails as surely as
        // one that comes late.
        world.Advance(due - now - 1);
        EXPECT_EQ(world.Screen->ProbeCalled(), n - 1) << "ball " << n << " waits its beat";
        world.Advance(1);
        now = due;
        EXPECT_EQ(world.Screen->ProbeCalled(), n) << "ball " << n << " at " << due << " ms";
        EXPECT_EQ(world.Text("countdown-label"), "CALLING  " + std::to_string(n) + " / 20");
    }
    EXPECT_EQ(CalledAt(20, 20), 15 * kFastMs + 5 * kNormalMs);
    EXPECT_FALSE(world.Screen->Calling());
    EXPECT_EQ(world.Screen->ProbeCellState(61), "plain+drawn");
    // The cell carries its place in the draw, and 61 came first.
    EXPECT_EQ(world.Cell(61)->Q<Platform::Ui::Label>({}, "keno__cell-ord")->Text(), "1");
    // With nothing picked the stamp counts drawn balls instead of hits.
    EXPECT_EQ(world.Text("stamp-value"), "20");
    EXPECT_EQ(world.Text("stamp-word"), "DRAWN");
}

TEST_F(KenoCalling, ADrawOfFiveOrFewerIsCalledAtTheNormalPace)
{
    KenoWorld world;
    world.Open(5);
    // Three balls fall wholly within the slow tail, so there is no fast part. The round was not
    // locked first, and the call starts all the same.
    world.Draw(5, {9, 8, 7});
    world.Advance(kNormalMs - 1);
    EXPECT_EQ(world.Screen->ProbeCalled(), 0);
    world.Advance(1);
    EXPECT_EQ(world.Screen->ProbeCalled(), 1);
    world.Advance(2 * kNormalMs);
    EXPECT_EQ(world.Screen->ProbeCalled(), 3);
}

TEST_F(KenoCalling, ACallingBallLandsWithItsSoundAndTheCellSettles)
{
    KenoWorld world;
    world.PlaceAccepted(5, {61, 2});
    (void)world.Feedback.Take();
    world.Draw(5, DrawOf({}));
    world.Advance(kFastMs);
    EXPECT_EQ(world.Screen->ProbeCellState(61), "picked+hit");
    EXPECT_TRUE(world.Cell(61)->HasClass("is-landing"));
    EXPECT_TRUE(world.Has("stamp", "is-hit"));
    // Ball 61 is on the ticket and gives the shimmer and the light cue; the ball after it is a
    // miss and gives only the tick.
    EXPECT_EQ(world.Feedback.Take(), (std::vector<std::string>{"coin-shimmer 0.55", "light x1"}));
    world.Advance(kFastMs);
    EXPECT_FALSE(world.Cell(61)->HasClass("is-landing"));
    EXPECT_EQ(world.Feedback.Take(), (std::vector<std::string>{"bet-tick 0.22"}));
}

TEST_F(KenoCalling, PicksWithoutATicketAreMarkedAndWouldHitWithoutAnEstimate)
{
    KenoWorld world;
    world.Open(5);
    world.TapAll({61, 62, 3});
    world.Lock(5);
    world.Draw(5, DrawOf({}));
    world.Advance(CalledAt(20, 20));
    // Without a ticket a drawn pick is marked, not hit. Of the picks, 61 and 62 are drawn and 3 is
    // not, hence 2 of 3, and no payout is estimated because nothing is staked.
    EXPECT_EQ(world.Screen->ProbeCellState(61), "picked+marked");
    EXPECT_EQ(world.Screen->ProbeCellState(3), "picked");
    EXPECT_EQ(world.Text("stamp-value"), "2");
    EXPECT_EQ(world.Text("stamp-of"), "/ 3");
    EXPECT_EQ(world.Screen->ProbeHitsLabel(), "WOULD HIT");
    EXPECT_EQ(world.Text("payout-mult"), "");
    EXPECT_EQ(world.Text("payout-amount"), "");
    EXPECT_FALSE(world.Has("stamp", "is-paying"));
}

TEST_F(KenoCalling, AFourSpotTicketEstimatesFromItsFirstPayingHit)
{
    KenoWorld world;
    world.PlaceAccepted(5, {1, 2, 3, 4});
    world.Lock(5);
    // The order sets the hit count after each beat: 60 misses, 1 makes one hit and 2 makes two,
    // which is the first count that pays on a 4-spot.
    world.Draw(5, DrawOf({60, 1, 2}));
    world.Advance(kFastMs);
    EXPECT_EQ(world.Text("payout-amount"), "from 2 hits") << "a miss points at the first paying hit";
    world.Advance(kFastMs);
    EXPECT_EQ(world.Text("payout-mult"), "");
    EXPECT_EQ(world.Text("payout-amount"), "from 2 hits");
    EXPECT_TRUE(world.Has("payout", "is-estimate"));
    EXPECT_FALSE(world.Has("stamp", "is-paying"));
    world.Advance(kFastMs);
    // The built-in cell for 2 hits on a 4-spot is 1.49, so a stake of 100 gives an estimate of
    // 149.00.
    EXPECT_EQ(world.Text("payout-mult"), "1.49\u00d7");
    EXPECT_EQ(world.Text("payout-amount"), "est. \u20b9149.00");
    EXPECT_TRUE(world.Has("stamp", "is-paying"));
    EXPECT_EQ(world.Screen->ProbeHitsLabel(), "HITS");
    // A 4-spot pays from 2 hits up, which leaves rungs for 2, 3 and 4 hits; the first is live at 2
    // hits.
    auto rungs = world.All("keno__rung");
    ASSERT_EQ(rungs.size(), 3U);
    EXPECT_TRUE(rungs[0]->HasClass("is-live"));
    EXPECT_FALSE(rungs[1]->HasClass("is-live"));
}

TEST_F(KenoCalling, AOneSpotAfterAMissReadsFromOneHit)
{
    KenoWorld world;
    world.PlaceAccepted(5, {1});
    world.Draw(5, DrawOf({}));
    world.Advance(kFastMs);
    EXPECT_EQ(world.Text("payout-amount"), "from 1 hits");
}

TEST_F(KenoCalling, ARepeatedDrawIsNoNewsAndAFinalOneLeavesARunningCallAlone)
{
    KenoWorld world;
    world.Open(5);
    world.Draw(5, DrawOf({}));
    world.Advance(3 * kFastMs);
    // Both repeats carry other numbers for the same round, so taking either one would show up on
    // cell 1, which the first draw does not contain.
    world.Draw(5, DrawOf({1, 2, 3}));
    world.Draw(5, DrawOf({1, 2, 3}), true);
    EXPECT_EQ(world.Screen->ProbeCalled(), 3);
    EXPECT_TRUE(world.Screen->Calling());
    // Settling changes the label at once, while 17 balls are still to come.
    world.Settle(5);
    EXPECT_EQ(world.Text("countdown-label"), "NEXT ROUND");
    // Three fast beats have already passed, so the length of a whole call is more than enough for
    // the rest.
    world.Advance(CalledAt(20, 20));
    EXPECT_EQ(world.Screen->ProbeCalled(), 20) << "the call goes on across the settlement";
    EXPECT_EQ(world.Screen->ProbeCellState(1), "plain") << "the repeat's numbers were never held";
}

TEST_F(KenoCalling, AFinalDrawWithNoneHeldIsCalledAtOnceWithAWarning)
{
    KenoWorld world;
    world.Open(5);
    world.Lock(5);
    Platform::LogCapture log;
    // The last argument marks the draw as final, one recovered from the settlement. No time is
    // advanced afterwards, so the twenty balls must be out at once.
    world.Draw(5, DrawOf({}), true);
    EXPECT_EQ(world.Screen->ProbeCalled(), 20);
    EXPECT_TRUE(
        log.Contains("keno: round.drawn never reached the screen for round 5; the draw was recovered from "
                     "the settlement."));
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Locked) << "the settlement that follows sets the phase";
}

TEST_F(KenoCalling, AStalledCallIsFinishedByItsWatchdogWithAWarning)
{
    KenoWorld world;
    world.Open(5);
    Platform::LogCapture log;
    world.Draw(5, DrawOf({}));
    // Frames 100 ms apart: each ball waits for a frame, so the chain falls behind the watchdog,
    // which fires at the whole call's time plus a normal beat.
    for (int frame = 0; frame < 3; ++frame) {
        world.Loop.Advance(100);
        world.NowMs += 100;
        world.World.Update(world.NowMs);
    }
    // The frames stop here, so the balls that wait for one cannot come by themselves; the timers
    // still on the loop run, the watchdog among them.
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Screen->ProbeCalled(), 20);
    EXPECT_FALSE(world.Screen->Calling());
    // The message is checked in two parts because the number of balls called before the stall
    // stands between them.
    EXPECT_TRUE(log.Contains("keno: the staggered call for round 5 stalled at "));
    EXPECT_TRUE(log.Contains("/20; finishing it."));
}

TEST_F(KenoCalling, AFinalDrawCompletesACallThatStoppedShortWithAWarning)
{
    KenoWorld world;
    world.Open(5);
    // A preview holds the draw and calls it without the watchdog or the calling flag; a new
    // round's draw repeats the same round's numbers, so the final draw finds it unfinished.
    world.Screen->PreviewDraw(DrawOf({}));
    world.Advance(2 * kFastMs);
    // The test needs a call that has stopped being tracked with balls still missing; in any other
    // state the final draw would take a different path.
    ASSERT_EQ(world.Screen->ProbeCalled(), 2);
    ASSERT_FALSE(world.Screen->Calling());
    Platform::LogCapture log;
    world.Draw(5, DrawOf({}), true);
    EXPECT_EQ(world.Screen->ProbeCalled(), 20);
    EXPECT_TRUE(log.Contains(
        "keno: the staggered call for round 5 did not finish; completing it from the settlement."));
}

TEST_F(KenoCalling, WithoutAFastTimingTheWholeDrawShowsAtOnce)
{
    // Passing false leaves the screen unmounted, so the zero fast duration is in the styles before
    // Mount runs.
    KenoWorld world(false);
    world.World.panel.Root().AddStyleSheet(
        Platform::Ui::StyleSheet::Parse(".timing--fast { transition-duration: 0ms; }", "nofast.css"));
    world.Mount();
    world.Open(5);
    world.Draw(5, DrawOf({}));
    // No time has passed: with no fast beat the slow tail is skipped as well.
    EXPECT_EQ(world.Screen->ProbeCalled(), 20);
    EXPECT_FALSE(world.Screen->Calling());
}

TEST_F(KenoCalling, ANewerRoundDisarmsEveryPendingBall)
{
    KenoWorld world;
    world.PlaceAccepted(5, {61});
    world.Draw(5, DrawOf({}));
    world.Advance(kFastMs);
    world.Open(6);
    // The new round clears the pick along with the hit, since the cell reads plain and not picked.
    EXPECT_EQ(world.Screen->ProbeCellState(61), "plain");
    EXPECT_EQ(world.Cell(61)->Q<Platform::Ui::Label>({}, "keno__cell-ord")->Text(), "");
    // Long enough for the whole old call and its watchdog, so a timer left armed would raise the
    // count above 0.
    world.Advance(CalledAt(20, 20) + kNormalMs);
    EXPECT_EQ(world.Screen->ProbeCalled(), 0);
    EXPECT_EQ(world.Text("stamp-word"), "PICKED");
}

// Each row settles one ticket and reads the payout, the toast and whether it celebrated.
struct VerdictRow
{
    const char* Why;
    std::vector<int32_t> Picks;
    // These numbers lead the draw. A pick meant to miss, such as 50, must not be among the numbers
    // DrawOf fills in, or the hit count would change.
    std::vector<int32_t> Hits;
    const char* Stake;
    const char* Payout;
    const char* Multiplier;
    // The multiple as shown, not as sent: 0.4 reads 0.40 with the times sign, and a payout of
    // nothing leaves it empty.
    const char* Mult;
    const char* Amount;
    const char* Toast;
    // True only for the row that pays more than its stake; a returned stake is no win.
    bool Celebrates;
};

class KenoVerdict : public KenoCalling, public ::testing::WithParamInterface<VerdictRow>
{
};

TEST_P(KenoVerdict, TheResultIsSummedToastedAndCelebratedByItsTier)
{
    const VerdictRow& row = GetParam();
    KenoWorld world;
    world.PlaceAccepted(5, row.Picks);
    world.Draw(5, DrawOf(row.Hits));
    // Lets the call finish first, so the result meets a full draw.
    world.Advance(Testing::CalledAtEnd);
    world.Settle(5);
    // Builds the selection text the result carries, for example {"picks":[1,2,3]}.
    std::string picks;
    for (int32_t n : row.Picks)
        picks += (picks.empty() ? "" : ",") + std::to_string(n);
    world.Result(5, {BetOf(R"({"picks":[)" + picks + "]}", row.Stake, row.Payout, row.Multiplier)},
                 "1234.0000");

    EXPECT_EQ(world.Text("payout-mult"), row.Mult) << row.Why;
    EXPECT_EQ(world.Text("payout-amount"), row.Amount) << row.Why;
    EXPECT_FALSE(world.Has("payout", "is-estimate"));
    EXPECT_EQ(world.Screen->ProbeLastToast(), row.Toast) << row.Why;
    EXPECT_EQ(world.Has("stamp", "is-celebrating"), row.Celebrates) << row.Why;
    EXPECT_EQ(world.Text("balance-amount"), "1234.00");
    ASSERT_EQ(world.All("toast").size(), 1U);
    // The toast is already in the tree before this step; its visible class is checked a
    // millisecond later.
    world.Advance(1);
    EXPECT_TRUE(world.All("toast")[0]->HasClass("is-visible"));
}

// The payout against the stake of 100 decides the wording: 3000 is paid, 100 is returned, 40 is
// part returned and 0 is no return. Only the first amount gets a plus sign.
INSTANTIATE_TEST_SUITE_P(
    Table, KenoVerdict,
    ::testing::Values(
        VerdictRow{"a paid ticket",
                   {1, 2, 3},
                   {1, 2, 3},
                   "100.0000",
                   "3000.0000",
                   "30",
                   "30\u00d7",
                   "+\u20b93000.00",
                   "Ticket paid \u2014 3 hits \u00b7 \u20b93000.00",
                   true},
        VerdictRow{"one hit on a 2-spot",
                   {1, 50},
                   {1},
                   "100.0000",
                   "100.0000",
                   "1",
                   "1\u00d7",
                   "\u20b9100.00",
                   "Stake returned \u2014 One hit on a 2-spot returns the stake \u2014 a push, not a win.",
                   false},
        VerdictRow{"part back",
                   {1, 50},
                   {1},
                   "100.0000",
                   "40.0000",
                   "0.4",
                   "0.40\u00d7",
                   "\u20b940.00",
                   "Part returned \u2014 \u20b940.00 of \u20b9100.00.",
                   false},
        VerdictRow{"nothing paid, hits counted from the ticket",
                   {1, 2, 3, 4, 5},
                   {1, 2},
                   "100.0000",
                   "0.0000",
                   "0",
                   "",
                   "no return",
                   "No hits paid \u2014 2 hits on a 5-spot.",
                   false}),
    TestNames::From(&VerdictRow::Why));

TEST_F(KenoCalling, AResultOfAnOlderRoundIsDroppedAndOneWithoutBetsOnlyClearsThePayout)
{
    KenoWorld world;
    world.PlaceAccepted(5, {1});
    world.Open(6);
    // The screen has moved on to round 6, so this win of round 5 must raise no toast.
    world.Result(5, {BetOf(R"({"picks":[1]})", "100", "388", "3.88")});
    EXPECT_EQ(world.Screen->ProbeLastToast(), "");

    world.PlaceAccepted(7, {1});
    world.Draw(7, DrawOf({}));
    world.Advance(kFastMs);
    EXPECT_EQ(world.Text("payout-amount"), "from 1 hits");
    world.Result(7, {});
    EXPECT_EQ(world.Text("payout-amount"), "");
    EXPECT_EQ(world.Screen->ProbeLastToast(), "");
    // Another missed ball would write the "from 1 hits" text again if the estimate were still
    // running.
    world.Advance(kFastMs);
    EXPECT_EQ(world.Text("payout-amount"), "") << "the shown result freezes the estimate";
}

TEST_F(KenoCalling, ATicketWhoseSelectionCannotBeReadCountsTheScreensOwnHits)
{
    KenoWorld world;
    world.PlaceAccepted(5, {61, 62, 63});
    world.Draw(5, DrawOf({}));
    world.Advance(Testing::CalledAtEnd);
    // With no picks to read from the bet, the count falls back on the screen's own: 61, 62 and 63
    // are all in the draw, giving 3 hits. The payout of 0 still decides the wording.
    world.Result(5, {BetOf("not json", "100", "0", "0")});
    EXPECT_EQ(world.Screen->ProbeLastToast(), "No hits paid \u2014 3 hits on a 3-spot.");
}

TEST_F(KenoCalling, AMaxTierWinReplaysTheHitCellsOneBeatApart)
{
    KenoWorld world;
    world.PlaceAccepted(5, {1, 2, 3, 4, 5});
    world.Draw(5, DrawOf({1, 2, 3, 4, 5}));
    world.Advance(Testing::CalledAtEnd + kFastMs);
    // 300 is the top multiple of a 5-spot, and 20 times 300 is the 6000 paid.
    world.Result(5, {BetOf(R"({"picks":[1,2,3,4,5]})", "20", "6000", "300")});
    EXPECT_FALSE(world.Cell(1)->HasClass("is-landing"));
    // The replay waits one normal beat before the first hit cell, then moves on one cell per beat,
    // so cell 1 has stopped landing when cell 2 starts.
    world.Advance(kNormalMs);
    EXPECT_TRUE(world.Cell(1)->HasClass("is-landing"));
    EXPECT_FALSE(world.Cell(2)->HasClass("is-landing"));
    world.Advance(kNormalMs);
    EXPECT_FALSE(world.Cell(1)->HasClass("is-landing"));
    EXPECT_TRUE(world.Cell(2)->HasClass("is-landing"));
}

TEST_F(KenoCalling, InDemoPlayTheSettlementIsReadFromTheDemoHistory)
{
    auto demo = std::make_shared<RoundCards::Testing::HandDemoView>();
    // Left unmounted so that the demo view is in the context before the screen mounts.
    KenoWorld world(false);
    world.Context.Demo = demo;
    world.Mount();
    world.PlaceAccepted(5, {61});
    world.Draw(5, DrawOf({}));
    world.Advance(Testing::CalledAtEnd);
    // In demo play settling refreshes the demo view once and asks the feed for the settlement of
    // this round.
    world.Settle(5);
    EXPECT_EQ(demo->Refreshes, 1);
    ASSERT_EQ(world.Feed->DemoReads.size(), 1U);
    EXPECT_EQ(world.Feed->DemoReads[0].RoundId, 5);
    // The answer carries a balance of 888, which must not reach the balance line; that stays at
    // 500.00.
    world.Feed->DemoReads[0].OnResult(
        MyRoundResult{5, {BetOf(R"({"picks":[61]})", "100", "388", "3.88")}, "888"});
    EXPECT_EQ(world.Screen->ProbeLastToast(), "Ticket paid \u2014 1 hits \u00b7 388.00 CREDITS");
    EXPECT_EQ(demo->Wins, 1);
    EXPECT_EQ(world.Text("balance-amount"), "500.00") << "the credits alone move the figure";

    // The same settlement without a demo view, to show that the read depends on demo play.
    KenoWorld real;
    real.Open(5);
    real.Settle(5);
    EXPECT_TRUE(real.Feed->DemoReads.empty()) << "real money gets its result pushed";
}

TEST_F(KenoCalling, NothingReachesAStoppedScreen)
{
    KenoWorld world;
    world.PlaceAccepted(5, {61});
    // Sends a second ticket, index 1, which stays unanswered until after the screen is detached.
    world.Press("slip-action");
    world.Draw(5, DrawOf({}));
    world.Advance(kFastMs);
    auto demoAnswer = world.Feed->DemoReads.size();
    world.Screen->Detach();
    EXPECT_EQ(world.Feed->Unsubscribes, 1);
    EXPECT_EQ(world.Feed->Disposals, 1);
    EXPECT_EQ(world.Feed->OpenedEvent.HandlerCount(), 0U);

    // The acceptance arrives after the stop. Booking it would raise the stake on the ticket above
    // the 100 of the first one.
    world.Feed->Accept(1);
    world.Advance(Testing::CalledAtEnd + kNormalMs);
    EXPECT_EQ(world.Screen->ProbeCalled(), 1) << "no ball and no watchdog after the stop";
    EXPECT_EQ(world.Screen->OnTicket(), Platform::Decimal(100)) << "the late answer booked nothing";
    EXPECT_EQ(demoAnswer, 0U);
    // Nothing is checked after this: the step passes if advancing the clock does no harm once the
    // screen is destroyed.
    world.Screen.reset();
    world.Advance(kNormalMs);
}

} // namespace
} // namespace Casino::Games::Keno

namespace Casino::Games::Keno {
namespace {

// The probes drive the same handlers as the feed: a round played through them alone.
TEST_F(KenoCalling, TheProbesPlayARoundOnABoardBuiltWithoutAFeed)
{
    KenoScreen bare;
    EXPECT_THROW(bare.ProbeBuild(nullptr), Platform::ArgumentNullException);

    // This world lends its panel and clock only; its own screen stays unmounted, and the one under
    // test is built on the parsed document.
    KenoWorld world(false);
    const auto document = Platform::Ui::UiDocument::Parse(Testing::kKenoXml, "KenoTest.xml");
    document->Instantiate(world.World.panel.Root());
    KenoScreen screen;
    screen.ProbeBuild(world.Get("keno-root"));
    world.Frames(3);
    EXPECT_EQ(world.All("keno__cell").size(), 80U);
    EXPECT_EQ(world.Text("countdown-label"), "WAITING FOR ROUND");
    // Cells are numbered 1 to 80, so the numbers just outside read as a question mark.
    EXPECT_EQ(screen.ProbeCellState(0), "?");
    EXPECT_EQ(screen.ProbeCellState(81), "?");

    screen.ProbeOpen(9);
    screen.ProbePick(4);
    screen.ProbePick(61);
    screen.ProbeTicketPlaced("100.0000");
    EXPECT_TRUE(screen.TicketOnThisRound());
    screen.ProbeLock(9);
    // 4 leads the draw and 61 follows among the filled numbers, so both picks hit; 62 is drawn
    // without being picked.
    screen.ProbeDraw(9, DrawOf({4}), false);
    world.Advance(Testing::CalledAtEnd);
    EXPECT_EQ(screen.ProbeCalled(), 20);
    EXPECT_EQ(screen.ProbeHitCount(), 2);
    EXPECT_EQ(screen.ProbeCellState(4), "picked+hit");
    EXPECT_EQ(screen.ProbeCellState(62), "plain+drawn");
    EXPECT_EQ(screen.ProbeHitsLabel(), "HITS");
    screen.ProbeSettle(9);
    // Two hits on a 2-spot pay 9.82, so a stake of 100 returns 982.
    screen.ProbeMyResult(9, R"({"picks":[4,61]})", "100.0000", "982.0000", "9.82");
    EXPECT_EQ(screen.ProbeLastToast(), "Ticket paid \u2014 2 hits \u00b7 \u20b9982.00");
    screen.Detach();
}

} // namespace
} // namespace Casino::Games::Keno
