/*
 * Drives the Keno screen through a KenoWorld, with hand-made input on one side and hand-raised
 * round events and answers on the other, then reads back labels, style classes, picks, stake and
 * feedback cues. A typical test opens a round by id, taps cells, presses the slip and settles the
 * recorded request by its index in Feed->Tickets, so a test decides when an answer lands relative
 * to a new round. Anything that the screen takes from its Context has to be set before Mount. The
 * paytable in KenoBoard is shared by the whole process, so the fixtures reset it around each test.
 * Three tables cover stake limits, slip wording and refusal texts; the remaining tests follow one
 * longer sequence each.
 */
#include "GameKit/Live/PublishedPrices.h"
#include "Games/Keno/KenoBoard.h"
#include "KenoScreenWorld.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/FakeTransport.h"
#include "Net/Rest/RestTestSupport.h"
#include "Platform/Core/Log.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Keno {
namespace {

using Models::RoundPhase;
using Platform::Decimal;
using Testing::KenoWorld;

class KenoTicket : public ::testing::Test
{
protected:
    // Rungs adopted from a published price list outlive the screen that fetched them, so a test
    // has to start from the built-in table whatever ran before it. TearDown does the same for
    // tests outside this fixture.
    void SetUp() override { KenoBoard::ResetForTests(); }
    void TearDown() override { KenoBoard::ResetForTests(); }
};

// No round has been opened here, so the screen is in its idle state: cells disabled, board locked,
// and the slip asking for numbers. Ten rows of eight give the 80 cells, the last of which is
// checked by its number.
TEST_F(KenoTicket, BuildsTenRowsOfEightSocketsAndWaitsForARound)
{
    KenoWorld world;
    auto rows = world.All("keno__board-row");
    ASSERT_EQ(rows.size(), 10U);
    for (auto* row : rows)
        EXPECT_EQ(row->ChildCount(), 8U);
    EXPECT_EQ(world.Cell(80)->Q<Platform::Ui::Label>({}, "keno__cell-number")->Text(), "80");
    EXPECT_EQ(world.Text("countdown-label"), "WAITING FOR ROUND");
    EXPECT_FALSE(world.Cell(1)->EnabledSelf());
    EXPECT_TRUE(world.Has("board", "is-locked"));
    EXPECT_EQ(world.Text("slip-action-label"), "PICK YOUR NUMBERS");
    EXPECT_EQ(world.Text("ladder-label"), "PICK 1 TO 10");
    EXPECT_EQ(world.Text("stake-amount"), "100.00");
    EXPECT_EQ(world.Feed->Subscribes, 1);
}

TEST_F(KenoTicket, PicksUpToTenWithATickAndTheEleventhSilently)
{
    KenoWorld world;
    // Cells take picks once a round is open. Opening and mounting may leave cues behind, so the
    // log is drained before the tap; otherwise the exact comparison after it could see more than
    // the tap's own cues.
    world.Open(5);
    (void)world.Feedback.Take();
    world.Tap(7);
    EXPECT_EQ(world.Feedback.Take(), (std::vector<std::string>{"light x1", "bet-tick 0.30"}));
    EXPECT_EQ(world.Screen->ProbeCellState(7), "picked");
    // 7 is left out because a second tap on a picked cell removes it. One pick plus these nine
    // makes ten, which is where the board turns full.
    world.TapAll({1, 2, 3, 4, 5, 6, 8, 9, 10});
    EXPECT_TRUE(world.Has("board", "is-full"));
    (void)world.Feedback.Take();
    world.Tap(11);
    EXPECT_EQ(world.Screen->ProbePickCount(), 10);
    EXPECT_EQ(world.Screen->ProbeCellState(11), "plain");
    EXPECT_TRUE(world.Feedback.Take().empty()) << "the eleventh makes no sound";

    world.Tap(7);
    EXPECT_TRUE(world.Feedback.Take().empty()) << "unpicking makes no sound";
    EXPECT_FALSE(world.Has("board", "is-full"));
    // With 7 gone there are nine picks, so the 11 that was turned away before now fits. The list
    // comes back ascending, not in tapping order.
    world.Tap(11);
    EXPECT_EQ(world.Screen->ProbeCellState(11), "picked");
    EXPECT_EQ(world.Screen->Picks(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11}));

    world.Press("clear-picks");
    EXPECT_EQ(world.Screen->ProbePickCount(), 0);
    EXPECT_EQ(world.Text("stamp-value"), "0");
    EXPECT_TRUE(world.Has("stamp", "is-empty"));
}

// Each row starts open at the default stake of 100 with the picks given, presses the buttons in
// order and reads the stake.
struct StakeRow
{
    // Also names the generated test through TestNames::From, so it has to differ from row to row.
    const char* Why;
    int32_t Picks;
    std::vector<const char*> Presses;
    const char* Stake;
};

class KenoStake : public KenoTicket, public ::testing::WithParamInterface<StakeRow>
{
};

TEST_P(KenoStake, EveryChangeIsClampedToTheMinimumAndThePickCountsCap)
{
    const StakeRow& row = GetParam();
    KenoWorld world;
    world.Open(5);
    // Picks come before the presses because the cap depends on the pick count: the buttons have to
    // run against the cap of the final count. Tapping itself can already lower the stake.
    for (int32_t n = 1; n <= row.Picks; ++n)
        world.Tap(n);
    for (const char* button : row.Presses)
        world.Press(button);
    // The value and its label are checked separately, so a clamp that changed the stake without
    // refreshing the label would still fail.
    EXPECT_EQ(world.Screen->Stake(), Decimal::Parse(row.Stake)) << row.Why;
    EXPECT_EQ(world.Text("stake-amount"), Decimal::Parse(row.Stake).ToString("0.00")) << row.Why;
}

// One press takes off a step of 10, so nine of them bring the default 100 down to the minimum of
// 10.
std::vector<const char*> kMinusTimes(int n)
{
    return std::vector<const char*>(static_cast<size_t>(n), "stake-minus");
}

// Joins two press lists in order. Both are taken by value, so the first can be extended and
// returned without touching the caller's list.
std::vector<const char*> Then(std::vector<const char*> first, std::vector<const char*> more)
{
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// Worked numbers: halving goes 100, 50, 25, then 12.5 cut to 12. Seven minus presses leave 30,
// which halves to 15 and then to 7.5, below the minimum, so it becomes 10. Caps fall as picks
// rise, from 50000 at one pick to 6500 at three and 20 at ten, and no picks use the one-pick cap.
INSTANTIATE_TEST_SUITE_P(
    Table, KenoStake,
    ::testing::Values(
        StakeRow{"nine steps down reach the minimum", 0, kMinusTimes(9), "10"},
        StakeRow{"the minus stops at the minimum", 0, kMinusTimes(11), "10"},
        StakeRow{"plus adds a step", 0, {"stake-plus"}, "110"},
        StakeRow{"plus 100", 0, {"stake-plus100"}, "200"}, StakeRow{"double", 0, {"stake-double"}, "200"},
        StakeRow{"half of 25 truncates to 12", 0, {"stake-half", "stake-half", "stake-half"}, "12"},
        StakeRow{"half of 15 is raised to the minimum", 0, Then(kMinusTimes(7), {"stake-half", "stake-half"}),
                 "10"},
        StakeRow{"max with no pick is the 1-spot cap", 0, {"stake-max"}, "50000"},
        StakeRow{"one pick caps as one", 1, {"stake-max", "stake-plus"}, "50000"},
        StakeRow{"max with three picks", 3, {"stake-max"}, "6500"},
        StakeRow{"ten picks pull 100 down to their cap", 10, {}, "20"},
        StakeRow{"and hold every button to it", 10, {"stake-plus100", "stake-double"}, "20"}),
    TestNames::From(&StakeRow::Why));

// The cap only pulls the stake down; a looser cap does not bring back the earlier 100. Going from
// ten picks to nine lifts the cap from 20 to 40, yet the stake stays at 20 until the player
// presses plus, which gives 30.
TEST_F(KenoTicket, UnpickingBelowTenDoesNotRaiseTheCappedStakeAgain)
{
    KenoWorld world;
    world.Open(5);
    world.TapAll({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(world.Screen->Stake(), Decimal(20));
    world.Tap(10);
    EXPECT_EQ(world.Screen->Stake(), Decimal(20));
    world.Press("stake-plus");
    EXPECT_EQ(world.Screen->Stake(), Decimal(30)) << "the 9-spot cap is 40";
}

TEST_F(KenoTicket, TheLadderShowsThePayingRungsOfThePickCount)
{
    KenoWorld world;
    world.Open(5);
    // Four picks pay from two hits up, so the ladder has three rungs and leaves out zero hits and
    // one hit. Whole multipliers are printed without decimals, others with two.
    world.TapAll({1, 2, 3, 4});
    EXPECT_EQ(world.Text("ladder-label"), "4 SPOT");
    auto rungs = world.All("keno__rung");
    ASSERT_EQ(rungs.size(), 3U);
    std::vector<std::string> texts;
    for (auto* rung : rungs)
        texts.push_back(rung->Q<Platform::Ui::Label>({}, "keno__rung-hits")->Text() + " " +
                        rung->Q<Platform::Ui::Label>({}, "keno__rung-mult")->Text());
    EXPECT_EQ(texts, (std::vector<std::string>{"2 hits 1.49\u00d7", "3 hits 8\u00d7", "4 hits 100\u00d7"}));
    EXPECT_TRUE(rungs[2]->HasClass("is-top"));
    EXPECT_TRUE(rungs[2]->HasClass("is-last"));
    EXPECT_FALSE(rungs[0]->HasClass("is-top"));

    world.Tap(4);
    world.Tap(3);
    world.Tap(2);
    // The rungs are queried again because the ladder changed with the picks; the pointers from the
    // first query belong to the 4-spot ladder. One pick leaves a single rung, which also exercises
    // the singular "1 hit".
    rungs = world.All("keno__rung");
    ASSERT_EQ(rungs.size(), 1U);
    EXPECT_EQ(rungs[0]->Q<Platform::Ui::Label>({}, "keno__rung-hits")->Text(), "1 hit");
}

// Each row puts the slip in one situation and reads its action.
struct SlipRow
{
    const char* Why;
    // Runs on a freshly mounted world with no round open, so each row has to open its own round
    // before it can pick.
    std::function<void(KenoWorld&)> Setup;
    bool Enabled;
    const char* Label;
    // Before a ticket is in, this is the top win for the current picks and stake; afterwards it is
    // the total already on the ticket. It is empty when there is neither.
    const char* Value;
};

class KenoSlip : public KenoTicket, public ::testing::WithParamInterface<SlipRow>
{
};

TEST_P(KenoSlip, TheActionFollowsPicksPhaseAndTicket)
{
    const SlipRow& row = GetParam();
    KenoWorld world;
    row.Setup(world);
    EXPECT_EQ(world.Get<Platform::Ui::Button>("slip-action")->EnabledSelf(), row.Enabled) << row.Why;
    EXPECT_EQ(world.Text("slip-action-label"), row.Label) << row.Why;
    EXPECT_EQ(world.Text("slip-action-value"), row.Value) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(Table, KenoSlip,
                         ::testing::Values(SlipRow{"open without picks", [](KenoWorld& w) { w.Open(5); },
                                                   false, "PICK YOUR NUMBERS", ""},
                                           SlipRow{"picks on an open round",
                                                   [](KenoWorld& w) {
                                                       w.Open(5);
                                                       // Two picks at the default stake of 100 show 982.00,
                                                       // which is 9.82 times the stake.
                                                       w.TapAll({1, 2});
                                                   },
                                                   true, "PLACE TICKET", "top \u20b9982.00"},
                                           SlipRow{"a request in flight",
                                                   [](KenoWorld& w) {
                                                       w.Open(5);
                                                       w.Tap(1);
                                                       // The request is left unanswered on purpose. The
                                                       // label and top win stay as they were and only the
                                                       // button is disabled, which separates waiting from a
                                                       // closed round.
                                                       w.Press("slip-action");
                                                   },
                                                   false, "PLACE TICKET", "top \u20b9388.00"},
                                           SlipRow{"a ticket placed",
                                                   [](KenoWorld& w) {
                                                       // An accepted ticket does not end betting: the
                                                       // button stays enabled and offers to add the current
                                                       // stake, while the value shows what is already on
                                                       // the ticket.
                                                       w.PlaceAccepted(5, {1, 2, 3});
                                                   },
                                                   true, "ADD \u20b9100.00", "\u20b9100.00"},
                                           SlipRow{"locked while picking",
                                                   [](KenoWorld& w) {
                                                       w.Open(5);
                                                       w.Tap(1);
                                                       // The pick is still there, but without a ticket a
                                                       // locked round has nothing to show, so the top win
                                                       // disappears as well.
                                                       w.Lock(5);
                                                   },
                                                   false, "BETTING CLOSED", ""},
                                           SlipRow{"locked with a ticket",
                                                   [](KenoWorld& w) {
                                                       w.PlaceAccepted(5, {1, 2, 3});
                                                       w.Lock(5);
                                                   },
                                                   false, "TICKET IN", "\u20b9100.00"}),
                         TestNames::From(&SlipRow::Why));

TEST_F(KenoTicket, ATicketGoesOutAscendingWithTheStakeAndLocksThePicks)
{
    KenoWorld world;
    world.Open(5);
    // Tapped out of order so that the ascending order in the request is the screen's doing and not
    // the test's.
    world.TapAll({42, 3, 17});
    (void)world.Feedback.Take();
    world.Press("slip-action");
    ASSERT_EQ(world.Feed->Tickets.size(), 1U);
    EXPECT_EQ(world.Feed->Tickets[0].Picks, (std::vector<int32_t>{3, 17, 42}));
    // The stake travels as text with four decimals, while the labels show two.
    EXPECT_EQ(world.Feed->Tickets[0].Stake, "100.0000");
    EXPECT_TRUE(world.Has("slip", "is-loading"));
    EXPECT_EQ(world.Feedback.Take(), (std::vector<std::string>{"medium x1", "bet-tick 1.00"}));
    // The first request has not been answered, so this press must not record a second one. A
    // double tap would otherwise stake twice.
    world.Press("slip-action");
    EXPECT_EQ(world.Feed->Tickets.size(), 1U) << "one request at a time";

    world.Feed->Accept(0, "900.0000");
    EXPECT_FALSE(world.Has("slip", "is-loading"));
    EXPECT_TRUE(world.Screen->TicketOnThisRound());
    EXPECT_EQ(world.Text("balance-amount"), "900.00");
    EXPECT_EQ(world.Text("stamp-word"), "PICKED");
    // Neither a tap nor the clear button may change the picks now, because later stakes are added
    // to the same numbers.
    world.Tap(5);
    world.Press("clear-picks");
    EXPECT_EQ(world.Screen->Picks(), (std::vector<int32_t>{3, 17, 42})) << "picking is locked";

    // The stake stays adjustable while the picks are locked. The second request repeats the picks
    // with 90, and its acceptance brings the total to 100 + 90 = 190.
    world.Press("stake-minus");
    world.Press("slip-action");
    ASSERT_EQ(world.Feed->Tickets.size(), 2U);
    EXPECT_EQ(world.Feed->Tickets[1].Picks, (std::vector<int32_t>{3, 17, 42}));
    world.Feed->Accept(1);
    EXPECT_EQ(world.Screen->OnTicket(), Decimal(190));
    EXPECT_EQ(world.Text("slip-action-value"), "\u20b9190.00");
}

// Covers each reason in turn on one world: idle, open without picks, and locked with a pick. The
// tickets are counted once at the end, so any of the three presses getting through would fail it.
TEST_F(KenoTicket, AClickThatCannotPlaceSendsNothing)
{
    KenoWorld world;
    world.Press("slip-action"); // idle, no picks
    world.Open(5);
    world.Press("slip-action"); // no picks
    world.Tap(1);
    world.Lock(5);
    world.Press("slip-action"); // locked
    EXPECT_TRUE(world.Feed->Tickets.empty());

    KenoWorld guest;
    guest.Context.DemandSession = [] { return false; };
    // The constructor has already mounted a screen with the default Context. Dropping it and
    // mounting again gives a screen that works with the DemandSession set above.
    guest.Screen.reset();
    guest.Mount();
    guest.Open(5);
    guest.Tap(1);
    guest.Press("slip-action");
    EXPECT_TRUE(guest.Feed->Tickets.empty()) << "a guest is asked to sign in instead";
}

TEST_F(KenoTicket, WithoutAFeedTheSlipSaysSoAndNothingIsSent)
{
    KenoWorld world(false);
    // The capture has to exist before Mount, since the line it looks for is logged while the
    // screen is being mounted. That is why the world is first built unmounted.
    Platform::LogCapture log;
    world.Mount(false);
    EXPECT_TRUE(log.Contains("keno: no live transport"));
    // There is no feed to raise an opening, so the round is opened on the screen directly. This
    // gets the press past the phase and pick checks to the point where the missing feed matters.
    world.Screen->ProbeOpen(5);
    world.Tap(1);
    world.Press("slip-action");
    EXPECT_EQ(world.Text("slip-error"), "The round feed is not attached yet.");
    EXPECT_TRUE(world.Has("slip", "is-error"));
}

struct RefusalRow
{
    const char* Code;
    const char* Text;
};

class KenoRefusal : public KenoTicket, public ::testing::WithParamInterface<RefusalRow>
{
};

// Follows a refusal through to recovery. The picks and stake survive, so pressing again sends a
// second request at index 1. Accepting it clears the error style at once, but the text is emptied
// only when round 6 opens.
TEST_P(KenoRefusal, ARefusalShowsItsCopyAndKeepsPicksAndStake)
{
    const RefusalRow& row = GetParam();
    KenoWorld world;
    world.Open(5);
    world.TapAll({4, 9});
    world.Press("slip-action");
    (void)world.Feedback.Take();
    world.Feed->Refuse(0, row.Code);
    EXPECT_EQ(world.Text("slip-error"), row.Text);
    EXPECT_TRUE(world.Has("slip", "is-error"));
    EXPECT_TRUE(world.Feedback.Take().empty()) << "a refusal plays nothing";
    EXPECT_FALSE(world.Screen->TicketOnThisRound());
    EXPECT_EQ(world.Screen->Picks(), (std::vector<int32_t>{4, 9}));
    EXPECT_TRUE(world.Get<Platform::Ui::Button>("slip-action")->EnabledSelf()) << "the player may try again";

    world.Press("slip-action");
    world.Feed->Accept(1);
    EXPECT_FALSE(world.Has("slip", "is-error"));
    EXPECT_EQ(world.Text("slip-error"), row.Text) << "the text stays until a new round";
    world.Open(6);
    EXPECT_EQ(world.Text("slip-error"), "");
}

// The last two rows share a text: a code the screen does not know falls back to the same wording
// as internal_error. Tests are named by Code because the texts are not unique.
INSTANTIATE_TEST_SUITE_P(
    Table, KenoRefusal,
    ::testing::Values(RefusalRow{"validation_error", "Check your picks and stake."},
                      RefusalRow{"stake_out_of_range", "That stake is outside this spot's limits."},
                      RefusalRow{"insufficient_funds", "Not enough balance for this ticket."},
                      RefusalRow{"invalid_state", "Betting closed for this round."},
                      RefusalRow{"unauthorized", "Sign in again to keep playing."},
                      RefusalRow{"demo_rate_limited", "Too many demo tickets. Wait a moment."},
                      RefusalRow{"demo_session_expired",
                                 "The demo session ended. Start another, it is free."},
                      RefusalRow{"demo_topup_refused", "You still have demo credits to play with."},
                      RefusalRow{"demo_credits_exhausted", "Out of demo credits."},
                      RefusalRow{"demo_not_available", "This game cannot be played in demo."},
                      RefusalRow{"internal_error", "Try again."}, RefusalRow{"no_such_code", "Try again."}),
    TestNames::From(&RefusalRow::Code));

TEST_F(KenoTicket, RoundsAreAdoptedByIdAndANewerOneClearsTheTicket)
{
    KenoWorld world;
    world.PlaceAccepted(5, {1, 2, 3});
    // A repeated opening of the current id must not count as a new round, or the accepted ticket
    // would be wiped in the middle of betting.
    world.Open(5);
    EXPECT_TRUE(world.Screen->TicketOnThisRound()) << "the same round keeps its ticket";
    world.Lock(4);
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Open) << "an older lock is dropped";
    world.Lock(5);
    EXPECT_EQ(world.Text("countdown-label"), "DRAWING");
    EXPECT_TRUE(world.Has("countdown-bar", "is-locked"));
    EXPECT_FALSE(world.Has("result", "is-open"));

    world.Open(6);
    EXPECT_FALSE(world.Screen->TicketOnThisRound());
    EXPECT_EQ(world.Screen->ProbePickCount(), 0) << "a ticket's picks go with its round";
    EXPECT_EQ(world.Screen->OnTicket(), Decimal::Zero);

    // The difference from the opening before it is the ticket: round 6 dropped 1, 2 and 3 because
    // they had been played, while 7 and 8 were only chosen and so survive into round 7.
    world.TapAll({7, 8});
    world.Open(7);
    EXPECT_EQ(world.Screen->Picks(), (std::vector<int32_t>{7, 8})) << "picks without a ticket carry over";
    world.Press("slip-action");
    // Index 1, because the ticket placed at the start of the test was request 0.
    world.Feed->Accept(1);
    // Although 0 is lower than 7, this opening is not dropped as an older round. It clears the
    // ticket and the picks together.
    world.Open(0);
    EXPECT_FALSE(world.Screen->TicketOnThisRound()) << "an opening without an id clears the round";
    EXPECT_EQ(world.Screen->ProbePickCount(), 0);
}

// An acknowledgement belongs to the round it was sent in: once another round is shown it moves
// only the balance, never the shown ticket, its stamp or the picking lock.
TEST_F(KenoTicket, AnAnswerForARoundNoLongerShownMovesOnlyTheBalance)
{
    KenoWorld world;
    world.Open(5);
    world.TapAll({1, 2});
    world.Press("slip-action");
    // The round changes while the request is in flight. No ticket has been accepted yet, so picks
    // 1 and 2 carry over, and the tap on 3 proves that the new round takes picks before the late
    // answer arrives.
    world.Open(6);
    world.Tap(3);
    world.Feed->Accept(0, "850.0000");

    EXPECT_FALSE(world.Screen->TicketOnThisRound());
    EXPECT_EQ(world.Screen->OnTicket(), Decimal::Zero);
    EXPECT_EQ(world.Text("balance-amount"), "850.00");
    EXPECT_EQ(world.Text("slip-action-label"), "PLACE TICKET");
    EXPECT_EQ(world.Text("stamp-word"), "PICKED");
    world.Tap(4);
    EXPECT_EQ(world.Screen->Picks(), (std::vector<int32_t>{1, 2, 3, 4})) << "picking is not locked";

    // The late acceptance has not blocked the slip: round 6 can send its own request, recorded at
    // index 1. Its refusal then arrives after round 7 has opened and must leave the error text
    // empty.
    world.Press("slip-action");
    world.Open(7);
    world.Feed->Refuse(1, "invalid_state");
    EXPECT_EQ(world.Text("slip-error"), "") << "an old round's refusal is not this round's";
}

TEST_F(KenoTicket, TheBalanceFollowsTheFeedOutsideDemoAndTheCreditsInDemo)
{
    KenoWorld world;
    world.Feed->Balance.Raise(BalanceChanged{"1000.0000", "0", "snapshot"});
    EXPECT_EQ(world.Text("balance-amount"), "1000.00");
    EXPECT_TRUE(world.Has("pill", "is-debited")) << "the first read shows as a debit";
    // Steps just past the highlight's duration, so that the debit mark has gone before the win is
    // raised and the credit mark can be put down to the win alone.
    world.Advance(Testing::kNormalMs + 5);
    EXPECT_FALSE(world.Has("pill", "is-debited"));
    world.Feed->Balance.Raise(BalanceChanged{"1200.0000", "200.0000", "win"});
    EXPECT_TRUE(world.Has("pill", "is-credited"));

    // The test keeps its own reference to the demo view so that it can push new credits after the
    // screen has taken the view from the Context.
    auto demo = std::make_shared<RoundCards::Testing::HandDemoView>();
    KenoWorld practice(false);
    practice.Context.Demo = demo;
    practice.Mount();
    EXPECT_EQ(practice.Text("balance-amount"), "500.00");
    practice.Feed->Balance.Raise(BalanceChanged{"1000.0000", "0", "snapshot"});
    EXPECT_EQ(practice.Text("balance-amount"), "500.00") << "in demo play the credits alone show";
    // Lets any highlight from the first demo reading run out, so the credit mark checked below
    // comes from the rise from 500 to 600.
    practice.Advance(Testing::kNormalMs + 5);
    demo->Push(Decimal(600));
    EXPECT_EQ(practice.Text("balance-amount"), "600.00");
    EXPECT_TRUE(practice.Has("pill", "is-credited"));
    practice.Open(5);
    practice.Tap(1);
    EXPECT_EQ(practice.Text("slip-action-label"), "DEMO PLACE TICKET");
}

TEST_F(KenoTicket, TheCountdownShowsTheShareAndSecondsLeft)
{
    KenoWorld world;
    // The window is 10000 ms. After 2600 ms there are 7400 left: the clock rounds 7.4 up to 8 s,
    // and the bar stands at 74 %, about 148 of a 200 wide track.
    world.Open(5, 10000);
    world.Advance(2600);
    EXPECT_EQ(world.Text("countdown-clock"), "8s");
    EXPECT_NEAR(world.Get("countdown-bar")->Resolved().Width(), 148.0f, 3.0f) << "74 % of the track";
    // Brings the total to 10600 ms, past the end of the window, so the remaining time would be
    // negative if it were not held at zero.
    world.Advance(8000);
    EXPECT_EQ(world.Text("countdown-clock"), "0s") << "a window run out stays at zero";
}

} // namespace
} // namespace Casino::Games::Keno

namespace Casino::Games::Keno {
namespace {

// The server's rungs reach the ladder when they arrive, and stay adopted after the screen closes.
TEST_F(KenoTicket, PublishedRungsRebuildTheLadderAndOutliveTheScreen)
{
    auto transport = std::make_shared<Net::Testing::FakeTransport>();
    Live::PublishedPrices::SetTransportForTests(transport);
    // Keeps the price request waiting until the test releases it, so the built-in ladder can be
    // checked first and the change seen on a screen that is already open.
    transport->Hold();
    {
        KenoWorld world(false);
        world.Context.Api = std::make_shared<Net::ApiClient>(
            Net::Testing::TestConfig(), std::make_shared<Net::Testing::MemoryTokenStorage>(), transport);
        world.Mount();
        world.Open(5);
        world.TapAll({1, 2, 3, 4, 5});
        ASSERT_EQ(world.All("keno__rung").size(), 3U) << "the built-in 5-spot pays 3, 4 and 5 hits";
        ASSERT_EQ(transport->HeldCount(), 1U);
        EXPECT_TRUE(transport->HeldAt(0).Request.Url.ends_with("/games/keno/prices"));
        // The answer lists only 2 and 5 hits for the 5-spot. The built-in rungs for 3 and 4 hits
        // must therefore go, rather than being mixed with the published ones, which leaves two
        // rungs.
        transport->Release(
            0, Platform::Net::HttpResult::Answered(200, R"({"prices":{"published":true,"selections":[
          {"label":"spot_5","outcomes":[{"key":"k5_h2","multiplier":"1.5000"},{"key":"k5_h5","multiplier":"400.0000"}]}]}})"));
        // Gives the released answer a few frames to reach the screen and rebuild the ladder before
        // the rungs are queried again.
        world.Frames(3);
        auto rungs = world.All("keno__rung");
        ASSERT_EQ(rungs.size(), 2U) << "the 5-spot's built-in row is off once any of its rungs is published";
        EXPECT_EQ(rungs[0]->Q<Platform::Ui::Label>({}, "keno__rung-mult")->Text(), "1.50\u00d7");
        EXPECT_EQ(rungs[1]->Q<Platform::Ui::Label>({}, "keno__rung-mult")->Text(), "400\u00d7");
        EXPECT_FALSE(rungs[1]->HasClass("is-top")) << "the top is the built-in 300";
    }
    // By now the inner scope has destroyed the world. The payout below is therefore read from
    // KenoBoard's own table, with no screen or test transport behind it.
    Live::PublishedPrices::SetTransportForTests(nullptr);
    EXPECT_EQ(KenoBoard::PayoutFor(5, 5), Decimal(400)) << "a later screen starts with them";
}

} // namespace
} // namespace Casino::Games::Keno
