// The Dream Catcher screen on the show kit's round table, driven by a hand feed: its phases and
// board, bets and the limits they meet, the chain revealed step by step, the settlement held
// through it, snapshots, the bet book, the history strip with its tally, demo play and guests.
#include "Games/DreamCatcher/DcScreenWorld.h"

#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "Games/DreamCatcher/DcChainMeter.h"

#include <gtest/gtest.h>

#include <functional>

namespace Casino::Games::DreamCatcher::Testing {
namespace {

using Client::Feel::GameSound;
using Models::Money;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

// A one-step landing of the test's timings lasts 3 reveal beats (120 ms) and a 20 ms wobble.
constexpr int64_t kPastLandingMs = 400;
// The default currency's symbol, as the amount texts write it.
#define RS "\u20b9"
// As a macro it joins the literals beside it at compile time, so TIMES "14" is one string, which a
// const char* constant could not do.
#define TIMES "\u00D7"

// Steps the clock until the check holds (false after maxMs).
bool AdvanceUntil(DcWorld& w, const std::function<bool()>& check, int64_t maxMs = 2000)
{
    // The check runs before the clock moves, so a state already reached costs no time. The 5 ms
    // step is well under the 40 ms reveal beat, so a test can stop on a chain step that soon gives
    // way to the next.
    for (int64_t t = 0; t < maxMs; t += 5) {
        if (check()) return true;
        w.Advance(5);
    }
    // The loop ends on an Advance, and this looks at the state that last step left.
    return check();
}

// The rows are successive steps of one round on a single world, so their order matters: each step
// starts from the phase the row before it left.
TEST(DreamCatcherScreenTests, EachPhaseHasItsWordToneAndBar)
{
    DcWorld w;
    struct Row
    {
        std::function<void(DcWorld&)> Step;
        const char* Word;
        const char* Tone;
    };
    const Row rows[] = {
        {[](DcWorld& x) { x.Open(1); }, "BETS OPEN", "dc__phase-label--open"},
        {[](DcWorld& x) { x.Lock(1); }, "SPINNING", "dc__phase-label--locked"},
        {[](DcWorld& x) { x.DrawNumber(1, DcWorld::kN1, "n1"); }, "RESULT", "dc__phase-label--locked"},
        {[](DcWorld& x) { x.Settle(1, "[]"); }, "NEXT SPIN", "dc__phase-label--settled"},
    };
    for (const Row& row : rows) {
        row.Step(w);
        EXPECT_EQ(w.Text("phase-label"), row.Word);
        EXPECT_TRUE(w.Has("phase-label", row.Tone)) << row.Word;
        // The bar keeps its locked look in every phase but the open one, the settled phase
        // included. The std::string makes this a comparison of text, not of pointers.
        EXPECT_EQ(w.Has("phase-bar", "dc__phase-bar--locked"), std::string(row.Word) != "BETS OPEN")
            << row.Word;
    }
}

// Two sources close the bets. The phase word waits for the lock message, while the board also
// follows the local countdown, so after 400 ms of a 300 ms countdown the two differ.
TEST(DreamCatcherScreenTests, TheBoardClosesWhenTheOpenCountdownEndsEvenBeforeTheLock)
{
    DcWorld w;
    w.Open(1, 300);
    EXPECT_FALSE(w.Has("board", "is-locked"));
    w.Advance(400);
    EXPECT_EQ(w.Text("phase-label"), "BETS OPEN") << "no lock has come yet";
    EXPECT_TRUE(w.Has("board", "is-locked"));
    EXPECT_FALSE(w.Get<Button>("bet-n1")->EnabledSelf());
    w.Lock(1);
    // A new opening must undo the closing, whether it came from the countdown or from the lock.
    w.Open(2);
    EXPECT_FALSE(w.Has("board", "is-locked"));
    EXPECT_TRUE(w.Get<Button>("bet-n1")->EnabledSelf());
}

TEST(DreamCatcherScreenTests, TheBoardIsBuiltFromTheNumbersWithTheirChanceAndInk)
{
    DcWorld w;
    EXPECT_EQ(w.Text("chance-n1"), "23 in 54");
    EXPECT_EQ(w.Text("chance-n40"), "1 in 54");
    auto* n1 = w.Get<Button>("bet-n1");
    // The bar may be either of the cell's first two children; the test fixes that it is there, not
    // which of the two it is.
    EXPECT_TRUE(n1->ChildAt(1)->HasClass("dc__cell-cap-bar") || n1->ChildAt(0)->HasClass("dc__cell-cap-bar"));
    EXPECT_NE(n1->Q<Element>({}, "dc__ink--n1"), nullptr);
    EXPECT_NE(n1->Q<Label>({}, "dc__mark--n1"), nullptr);
    // The label that later shows a number's ceiling has two homes: inside the body element for a
    // cell that has one, as n1 does, and directly in the cell otherwise, as for n2.
    EXPECT_NE(n1->Q<Element>({}, "dc__cell-body")->Q<Label>({}, "dc__cell-cap"), nullptr)
        << "the cap goes in the cell's body";
    EXPECT_NE(w.Get<Button>("bet-n2")->Q<Label>({}, "dc__cell-cap"), nullptr) << "else in the cell";
    // The ceiling follows from the other figures in the text: at most two further spins, each
    // worth at most 7, give 7 x 7 = 49.
    EXPECT_EQ(w.Text("felt-rule"),
              TIMES "2 and " TIMES "7 land on 2 of 54 spins. Neither pays nor loses: your stake rides and "
                    "the wheel spins again, at most 2 times. " TIMES "49 is the ceiling.");
    EXPECT_EQ(w.Text("hub-caption"), "NO SPIN YET");
    EXPECT_EQ(w.Text("chain-value"), TIMES "1");
    EXPECT_EQ(w.Get<Element>("stage")->ChildCount(), 2u) << "two lanterns";
}

// Both taps go out before either answer arrives, so the cell has to keep two bets pending at once,
// and neither answer may overwrite the other's stake.
TEST(DreamCatcherScreenTests, TwoQuickTapsSendTwoBetsAndTheCellShowsTheirSum)
{
    DcWorld w;
    w.Open(1);
    w.PushBalance("1000");
    w.Tap("n10");
    w.Tap("n10");
    ASSERT_EQ(w.Feed->Bets.size(), 2u);
    EXPECT_EQ(w.Feed->Bets[0].Number, "n10");
    EXPECT_EQ(w.Feed->Bets[0].RoundId, 1);
    EXPECT_TRUE(w.Has("bet-n10", "is-pending"));
    // The first argument is the bet's place in Feed->Bets, followed by whether it was accepted,
    // its round and the new balance. A refusal adds a code and a message.
    w.Ack(0, true, 1, "900");
    w.Ack(1, true, 1, "800");
    // The chip starts at 100, so the two accepted bets make 200.00, and the cell stops being
    // pending once both are answered.
    EXPECT_EQ(w.Text("stakeon-n10"), "200.00");
    EXPECT_TRUE(w.Has("bet-n10", "is-staked"));
    EXPECT_FALSE(w.Has("bet-n10", "is-pending"));
    EXPECT_EQ(w.Text("betline-total"), "On the wheel  " RS "200.00");
    EXPECT_EQ(w.Text("balance-amount"), "800.00");
    EXPECT_EQ(w.Count(GameSound::BetTick), 2) << "a tick for each accepted bet";
}

TEST(DreamCatcherScreenTests, TapsTheWheelCannotTakeNeverGoOut)
{
    DcWorld w;
    w.Open(1);
    // 50 is less than the starting chip of 100, so this tap is stopped by the balance while the
    // round is open.
    w.PushBalance("50");
    w.Tap("n1");
    EXPECT_EQ(w.Text("betline-error"), "Not enough balance for this bet.");
    // Between rounds the cells still take taps, but the wheel does not.
    w.Settle(1, "[]");
    // With enough money again, the closed phase is the one reason left to refuse the next tap.
    w.PushBalance("1000");
    w.Tap("n1");
    EXPECT_EQ(w.Text("betline-error"), "Bets are closed for this spin.");
    w.Open(2);
    // The minimum chip is 10, and half of it would be 5, so the rail has to hold the stake at 10.
    w.Press("stake-min");
    w.Press("stake-half");
    EXPECT_EQ(w.Text("stake-amount"), "10.00") << "the rail keeps to the board minimum";
    EXPECT_TRUE(w.Feed->Bets.empty());
}

// The rows fix which text wins: the server's message if there is one, else the screen's own words
// for a known code, else a general line for an unknown code.
TEST(DreamCatcherScreenTests, ARefusalReturnsTheCellAndSaysWhy)
{
    struct Row
    {
        const char* Code;
        const char* Message;
        const char* Shown;
    };
    const Row rows[] = {
        {"round_closed", "", "Betting closed before this reached the wheel."},
        {"stake_out_of_range", "", "That stake is outside this wheel's limits."},
        {"stake_out_of_range", "Stakes run 10.00 to 5000.00.", "Stakes run 10.00 to 5000.00."},
        {"demo_rate_limited", "", "Too many demo bets. Wait a moment."},
        {"something_new", "", "Something went wrong. Try again."},
        {"something_new", "The wheel is resting.", "The wheel is resting."},
    };
    for (const Row& row : rows) {
        DcWorld w;
        // This opens the round with 100 already accepted on n2. That bet is number 0 in the feed,
        // so the tap below is number 1.
        w.StakeOpen(1, "n2");
        w.Tap("n2");
        w.Ack(1, false, 1, "0", row.Code, row.Message);
        EXPECT_EQ(w.Text("betline-error"), row.Shown) << row.Code;
        // The refused 100 comes off and the earlier 100 stays. Clearing the whole cell would hide
        // a bet that still stands.
        EXPECT_EQ(w.Text("stakeon-n2"), "100.00") << "back to the accepted total";
        EXPECT_TRUE(w.Has("bet-n2", "is-staked"));
    }
}

// Before a round opens there is no maximum to offer, so the top chip shows a word and is disabled.
// The opening's limits then fill in the chips and move the current stake.
TEST(DreamCatcherScreenTests, TheRoundsLimitsKeepTheRailInsideThem)
{
    DcWorld w;
    EXPECT_EQ(w.Get<Button>("stake-max")->Q<Label>()->Text(), "MAX");
    EXPECT_FALSE(w.Get<Button>("stake-max")->EnabledSelf());
    EXPECT_EQ(w.Get<Button>("stake-mid")->Q<Label>()->Text(), RS "100.00");
    w.Press("stake-min");
    EXPECT_EQ(w.Text("stake-amount"), "10.00");
    // The third argument is raw JSON added to the opening's payload, hence the leading comma. The
    // stake of 10 is now below the minimum of 20 and rises without a press.
    w.Open(1, 5000, ",\"minStake\":\"20\",\"maxStake\":\"500\"");
    EXPECT_EQ(w.Text("stake-amount"), "20.00") << "raised into the window at once";
    EXPECT_EQ(w.Get<Button>("stake-min")->Q<Label>()->Text(), RS "20.00");
    EXPECT_EQ(w.Get<Button>("stake-max")->Q<Label>()->Text(), RS "500.00");
    w.Press("stake-minus");
    EXPECT_EQ(w.Text("stake-amount"), "20.00") << "never below the minimum";
    // From 20 the stake goes 40, 80, 160, 320, and the fifth doubling would give 640, which is cut
    // to 500.
    for (int i = 0; i < 5; ++i)
        w.Press("stake-double");
    EXPECT_EQ(w.Text("stake-amount"), "500.00") << "never above the maximum";
}

TEST(DreamCatcherScreenTests, ARefusedStakeTeachesTheNumbersCeilingAndTheNextTapLowersTheChip)
{
    DcWorld w;
    w.Open(1);
    w.PushBalance("5000");
    // The chip goes 100, 200, 400, and the minus takes off 10, which leaves 390: above the 250
    // ceiling to be learned and well within the balance of 5000.
    w.Press("stake-double");
    w.Press("stake-double");
    w.Press("stake-minus");
    ASSERT_EQ(w.Text("stake-amount"), "390.00");
    w.Tap("n40");
    // The text holds two amounts, and the cell must take 250.00 as its ceiling, not the 10.00 that
    // comes first.
    w.Ack(0, false, 1, "0", "stake_out_of_range", "The 40 takes at most 10.00 then 250.00 a bet.");
    auto* cap = w.Get<Button>("bet-n40")->Q<Label>({}, "dc__cell-cap");
    EXPECT_EQ(cap->Text(), "MAX 250.00");
    EXPECT_TRUE(cap->HasClass("is-shown"));
    EXPECT_TRUE(w.Has("chance-n40", "is-replaced"));
    EXPECT_TRUE(w.Has("bet-n40", "is-over")) << "the stake of 390 is above it";
    // The learned ceiling also becomes the top chip on the rail, while the cells of other numbers
    // stay as they were.
    EXPECT_EQ(w.Get<Button>("stake-max")->Q<Label>()->Text(), RS "250.00");
    EXPECT_FALSE(w.Has("chance-n1", "is-replaced")) << "another number keeps its chance";
    // The balance would cover 390, so it is the learned ceiling that stops this tap on the client.
    // It lowers the chip and sends nothing, so the player confirms the smaller stake with another
    // tap.
    w.Tap("n40");
    EXPECT_EQ(w.Feed->Bets.size(), 1u) << "no bet goes out";
    EXPECT_EQ(w.Text("stake-amount"), "250.00");
    EXPECT_EQ(w.Text("betline-error"),
              "The 40 takes at most " RS "250.00 a bet. Chip lowered \u2014 tap again.");
    EXPECT_FALSE(w.Has("bet-n40", "is-over"));
    w.Tap("n40");
    EXPECT_EQ(w.Feed->Bets.size(), 2u);
}

TEST(DreamCatcherScreenTests, AChainedSpinLandsStepByStepAndTheMeterGrowsWithIt)
{
    DcWorld w;
    w.StakeOpen(1, "n10");
    w.Lock(1);
    EXPECT_EQ(w.Text("hub-caption"), "SPINNING");
    EXPECT_EQ(w.Text("hub-value"), TIMES "1");
    EXPECT_TRUE(w.Screen->Spin()->IsSpinning());
    // The arguments are the wheel positions in landing order, the segments' names, the final
    // number, the multipliers met on the way and their product, 2 x 7 = 14.
    w.DrawOutcome(1, DcWorld::Chain({DcWorld::kX2, DcWorld::kX7, DcWorld::kN10}, {"x2", "x7", "n10"}, "n10",
                                    {"x2", "x7"}, 14));
    EXPECT_TRUE(w.Screen->RevealRunning());
    // The clock must stop at each step in turn. A single long Advance would run to the final
    // number and the states between could not be checked.
    ASSERT_TRUE(AdvanceUntil(w, [&] { return w.Text("hub-caption") == "MULTIPLIER"; }));
    EXPECT_EQ(w.Text("hub-value"), TIMES "2");
    EXPECT_EQ(w.Text("chain-value"), TIMES "2");
    EXPECT_EQ(w.Text("chain-line"), DcChainMeter::kRidesLine);
    EXPECT_TRUE(w.Has("chain-badge", "is-live"));
    EXPECT_FALSE(w.Has("bet-n10", "is-landed")) << "a multiplier lights no number";
    // The caption still reads MULTIPLIER from the step before, so the wait is on the value. The
    // hub shows this step's own 7, while the meter shows the running product, 2 x 7 = 14.
    ASSERT_TRUE(AdvanceUntil(w, [&] { return w.Text("hub-value") == TIMES "7"; }));
    EXPECT_EQ(w.Text("chain-value"), TIMES "14");
    // Two multipliers use up the spins the chain allows, so the line changes from the one shown
    // after the first.
    EXPECT_EQ(w.Text("chain-line"), DcChainMeter::kCapLine);
    ASSERT_TRUE(AdvanceUntil(w, [&] { return w.Text("hub-caption") == "STOPPED ON"; }));
    EXPECT_EQ(w.Text("hub-value"), "10");
    EXPECT_EQ(w.Text("chain-value"), TIMES "14");
    EXPECT_EQ(w.Text("chain-line"), "This round paid at " TIMES "14.");
    // The cell lights on the final number, which is also when the reveal ends and the history item
    // is added.
    EXPECT_TRUE(w.Has("bet-n10", "is-landed"));
    EXPECT_FALSE(w.Screen->RevealRunning());
    EXPECT_TRUE(w.Screen->Wheel()->HasClass("is-landed"));
    ASSERT_EQ(w.HistoryItems(), 1u);
    EXPECT_EQ(w.HistoryGlyph(0), "10 " TIMES "14");
    // Child 0 of the strip is the layout's own SPINS label, so the newest spin is child 1 here,
    // while HistoryGlyph(0) counts from the spins.
    EXPECT_TRUE(w.Get<Element>("history")->ChildAt(1)->HasClass("dc__history-item--chained"));
    EXPECT_TRUE(w.Get<Element>("history")->ChildAt(1)->HasClass("dc__ink--n10"));
    EXPECT_EQ(w.Screen->Chains().front(), 14);
}

// The settlement arrives while the wheel is still landing. The phase word moves at once, but the
// banner, the win sound and the balance wait, since any of them would give the result away early.
TEST(DreamCatcherScreenTests, ASettlementDuringTheRevealWaitsForTheNumberToLand)
{
    DcWorld w;
    w.StakeOpen(1, "n10");
    w.Lock(1);
    w.DrawOutcome(1, DcWorld::Chain({DcWorld::kX2, DcWorld::kN10}, {"x2", "n10"}, "n10", {"x2"}, 2));
    w.Settle(1, "[" + DcWorld::BetJson("n10", "100", "2100") + "]", "\"2900\"");
    EXPECT_EQ(w.Text("phase-label"), "NEXT SPIN");
    EXPECT_EQ(w.Text("balance-amount"), "900.00") << "the round table keeps the win's figure for the landing";
    EXPECT_FALSE(w.Has("result", "is-shown"));
    // The banner is the signal to wait for. The checks after it then show that the number, the
    // amounts and the balance have all arrived by that moment.
    ASSERT_TRUE(AdvanceUntil(w, [&] { return w.Has("result", "is-shown"); }));
    EXPECT_EQ(w.Text("hub-caption"), "STOPPED ON") << "only after the number landed";
    EXPECT_EQ(w.Text("result-label"), "WON");
    EXPECT_EQ(w.Text("result-amount"), "+" RS "2100.00");
    EXPECT_TRUE(w.Has("result", "dc__result--won"));
    EXPECT_EQ(w.Text("hub-pays"), "+" RS "2100.00");
    EXPECT_TRUE(w.Has("hub-pays", "is-shown"));
    EXPECT_TRUE(w.Has("bet-n10", "is-won"));
    EXPECT_EQ(w.Text("stakeon-n10"), "+2100.00");
    EXPECT_EQ(w.Count(GameSound::CashOutDing), 1);
    EXPECT_EQ(w.Text("balance-amount"), "2900.00");
}

// A payout equal to the stake still counts as lost and shows the whole stake as the loss. A win
// shows the full payout, not the gain: a stake of 100 paid 200 reads +200.00.
TEST(DreamCatcherScreenTests, ThePayoutMustBeatTheStakeToWin)
{
    struct Row
    {
        const char* Payout;
        const char* Word;
        const char* Amount;
    };
    const Row rows[] = {
        {"0", "LOST", "\u2212" RS "100.00"},
        {"100", "LOST", "\u2212" RS "100.00"},
        {"200", "WON", "+" RS "200.00"},
    };
    for (const Row& row : rows) {
        DcWorld w;
        w.StakeOpen(1, "n1");
        // No draw came before this, so there is no landing to wait for and the result shows
        // without moving the clock.
        w.Settle(1, "[" + DcWorld::BetJson("n1", "100", row.Payout) + "]");
        EXPECT_EQ(w.Text("result-label"), row.Word) << row.Payout;
        EXPECT_EQ(w.Text("result-amount"), row.Amount) << row.Payout;
        EXPECT_EQ(w.Has("hub-pays", "is-shown"), std::string(row.Word) == "WON") << row.Payout;
    }
}

TEST(DreamCatcherScreenTests, ASettlementWithoutBetsShowsNoBanner)
{
    DcWorld w;
    w.Open(1);
    w.Settle(1, "[]");
    EXPECT_FALSE(w.Has("result", "is-shown"));
    EXPECT_EQ(w.Text("betline-total"), "No bets on this spin");
}

// The current round is 2, and everything sent below belongs to round 1. The round's own parts are
// dropped, but the balance belongs to the account, so it is taken from any settlement.
TEST(DreamCatcherScreenTests, PayloadsOfAnotherRoundAreDropped)
{
    DcWorld w;
    w.StakeOpen(2, "n1");
    w.DrawNumber(1, DcWorld::kN1, "n1");
    EXPECT_EQ(w.Text("phase-label"), "BETS OPEN") << "another round's draw";
    w.Settle(1, "[" + DcWorld::BetJson("n1", "100", "200") + "]", "\"1100\"");
    EXPECT_FALSE(w.Has("result", "is-shown")) << "another round's settlement";
    EXPECT_EQ(w.Text("balance-amount"), "1100.00") << "its money still shows";
    // The last argument is the round's bet count. Neither the row nor the count of 3 may reach the
    // book of round 2.
    w.PeerBet(1, "ada", "50", 3);
    EXPECT_EQ(w.Text("book-count"), "NO BETS YET");
}

TEST(DreamCatcherScreenTests, ASnapshotThatLaysTheLandingDownPresentsTheSettlementHeldForIt)
{
    DcWorld w;
    w.StakeOpen(1, "n10");
    w.Lock(1);
    w.DrawOutcome(1, DcWorld::Chain({DcWorld::kX7, DcWorld::kN10}, {"x7", "n10"}, "n10", {"x7"}, 7));
    w.Settle(1, "[" + DcWorld::BetJson("n10", "100", "7100") + "]", "\"7900\"");
    // The link dropped mid-landing; the room's snapshot finds the round settled.
    w.Resync("{\"roundId\":1,\"phase\":\"settled\",\"outcome\":" +
             DcWorld::Chain({DcWorld::kX7, DcWorld::kN10}, {"x7", "n10"}, "n10", {"x7"}, 7) +
             ",\"endsInMs\":3000}");
    // The clock has not moved since the snapshot, so the landing and the held settlement must both
    // have been shown within that call.
    EXPECT_FALSE(w.Screen->RevealRunning());
    EXPECT_EQ(w.Text("result-label"), "WON");
    EXPECT_EQ(w.Text("hub-caption"), "STOPPED ON");
    EXPECT_EQ(w.Text("hub-value"), "10");
    EXPECT_TRUE(w.Has("hub-value", "dc__mark--n10")) << "a landing shown at once carries its ink";
    EXPECT_EQ(w.Text("chain-value"), TIMES "7");
    EXPECT_TRUE(w.Has("bet-n10", "is-landed"));
    EXPECT_FALSE(w.Screen->Spin()->IsLanding()) << "the wheel stands on the segment";
    // This runs past the time the interrupted landing would have ended. If its steps were still
    // queued, the win would be presented and sounded a second time.
    w.Advance(kPastLandingMs);
    EXPECT_EQ(w.Count(GameSound::CashOutDing), 1) << "presented once";
    EXPECT_TRUE(w.Screen->Chains().empty()) << "a snapshot adds no history";
}

// The snapshot names the round already on screen, so it changes the phase without clearing the
// accepted 100.
TEST(DreamCatcherScreenTests, ASnapshotOfALockedRoundSpinsTheWheelUpAndKeepsTheStakes)
{
    DcWorld w;
    w.StakeOpen(1, "n2");
    w.Resync(R"({"roundId":1,"phase":"locked","drawsInMs":2000})");
    EXPECT_EQ(w.Text("phase-label"), "SPINNING");
    EXPECT_TRUE(w.Screen->Spin()->IsSpinning());
    EXPECT_EQ(w.Text("stakeon-n2"), "100.00");
    EXPECT_EQ(w.Screen->RoundTotal(), Money::Parse("100"));
}

TEST(DreamCatcherScreenTests, AnAnswerOfAnEarlierRoundMovesOnlyTheBalance)
{
    DcWorld w;
    w.Open(1);
    w.PushBalance("1000");
    w.Tap("n40");
    // Round 2 brings its own limits, so the last check can tell whether the late answer disturbed
    // them.
    w.Open(2, 5000, ",\"minStake\":\"10\",\"maxStake\":\"5000\"");
    w.Tap("n1");
    // The answers come in reverse order: the bet on the current round first, then the one left
    // from round 1. The later answer sets the balance to 700 but must not add its 100 to round 2's
    // total.
    w.Ack(1, true, 2, "800");
    w.Ack(0, true, 1, "700");
    EXPECT_EQ(w.Text("balance-amount"), "700.00");
    EXPECT_EQ(w.Screen->RoundTotal(), Money::Parse("100"));
    EXPECT_EQ(w.Text("stakeon-n40"), "");
    EXPECT_FALSE(w.Has("bet-n40", "is-staked"));
    EXPECT_EQ(w.Text("betline-total"), "On the wheel  " RS "100.00");
    EXPECT_EQ(w.Screen->Limits().ServerMax(), Money::Parse("5000")) << "the round's limits stay";
}

TEST(DreamCatcherScreenTests, TheNextOpeningRecallsTheLastNumberOrNoneAfterACutShortReveal)
{
    DcWorld w;
    w.Open(1);
    w.Lock(1);
    w.DrawNumber(1, DcWorld::kN10, "n10");
    // Round 1's reveal has to finish before the next opening, or it too would count as cut short
    // and leave no number to recall.
    w.Advance(kPastLandingMs);
    w.Open(2);
    EXPECT_EQ(w.Text("hub-caption"), "LAST");
    EXPECT_EQ(w.Text("hub-value"), "10");
    EXPECT_TRUE(w.Has("hub-value", "dc__mark--n10"));
    EXPECT_EQ(w.Screen->Replay().RecallPosition(), DcWorld::kN10);
    // Round 2's reveal is cut short by round 3 while its multiplier step shows.
    w.Lock(2);
    w.DrawOutcome(2, DcWorld::Chain({DcWorld::kX2, DcWorld::kN1}, {"x2", "n1"}, "n1", {"x2"}, 2));
    ASSERT_TRUE(AdvanceUntil(w, [&] { return w.Text("hub-caption") == "MULTIPLIER"; }));
    w.Open(3);
    // The 10 from round 1 is not brought back: a cut-short reveal leaves no last number, even
    // though an earlier round had one.
    EXPECT_EQ(w.Text("hub-caption"), "NO SPIN YET");
    EXPECT_EQ(w.Text("chain-value"), TIMES "1");
    // Time for the rest of round 2's reveal to run, had it survived the opening. The one history
    // item is round 1's.
    w.Advance(kPastLandingMs);
    EXPECT_EQ(w.HistoryItems(), 1u) << "the cut-short spin records nothing";
}

// The counterpart of the demo test below: the same public settlement neither moves the phase nor
// asks for a demo result when no demo is in play.
TEST(DreamCatcherScreenTests, OutsideDemoPlayTheTablesSettlementChangesNothing)
{
    DcWorld w;
    w.Open(1);
    w.PublicSettle(1, 5);
    EXPECT_EQ(w.Text("phase-label"), "BETS OPEN");
    EXPECT_TRUE(w.Feed->DemoAsked.empty());
}

TEST(DreamCatcherScreenTests, InDemoPlayTheResultComesFromTheDemoSettlement)
{
    DcWorld w(false, false);
    auto demo = std::make_shared<RoundCards::Testing::HandDemoView>();
    // The demo view has to be in the context before Mount, so this world is built unmounted.
    w.Context.Demo = demo;
    w.Mount();
    EXPECT_EQ(w.Text("balance-amount"), "500.00") << "the demo credits";
    w.Open(4);
    w.PeerBet(4, "ada", "50", 1);
    EXPECT_EQ(w.Get<Element>("book-rows")->ChildCount(), 0u) << "no room rows in demo play";
    // Three doublings take the chip from 100 to 800, above the 500 demo credits.
    w.Press("stake-double");
    w.Press("stake-double");
    w.Press("stake-double");
    w.Tap("n1");
    EXPECT_EQ(w.Text("betline-error"), "Not enough demo credits for this bet.");
    EXPECT_EQ(demo->OutOfCredits, 1);
    // The middle chip brings the stake back to 100. The refused tap never went out, so the bet
    // sent next is number 0.
    w.Press("stake-mid");
    w.Tap("n1");
    w.Ack(0, true, 4, "400");
    w.PublicSettle(3);
    EXPECT_TRUE(w.Feed->DemoAsked.empty()) << "another round's";
    // The public settlement of the current round ends the phase and makes the screen ask for its
    // demo result. The banner's figures come with the answer, which the test delivers by hand
    // below.
    w.PublicSettle(4, 7);
    ASSERT_EQ(w.Feed->DemoAsked, std::vector<int64_t>{4});
    EXPECT_EQ(w.Text("phase-label"), "NEXT SPIN");
    w.Feed->OnDemo(Models::RoundSettledEvent::FromJson(
        Net::JsonValue::Parse("{\"roundId\":4,\"bets\":[" + DcWorld::BetJson("n1", "100", "200") + "]}"),
        w.Now()));
    EXPECT_EQ(w.Text("result-label"), "WON");
    // Demo amounts are written in credits, without the currency symbol.
    EXPECT_EQ(w.Text("result-amount"), "+200.00 CREDITS");
    EXPECT_EQ(demo->Wins, 1);
}

// The callback answers that there is no session, so the tap ends there and no bet is sent, while
// the guest goes on seeing the phases.
TEST(DreamCatcherScreenTests, AGuestWatchesAndATapOnlyAsksForASession)
{
    DcWorld w(false, false);
    int asked = 0;
    w.Context.DemandSession = [&asked] {
        ++asked;
        return false;
    };
    w.Mount();
    w.Open(1);
    w.Tap("n1");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(w.Feed->Bets.empty());
    EXPECT_EQ(w.Text("phase-label"), "BETS OPEN");
}

TEST(DreamCatcherScreenTests, TheBetBookKeepsTheNewestFourOfTheRoom)
{
    DcWorld w;
    w.Open(1);
    EXPECT_EQ(w.Text("book-count"), "NO BETS YET");
    w.PeerBet(1, "ada", "50", 1);
    EXPECT_EQ(w.Text("book-count"), "1 BET THIS SPIN");
    // With ada this makes five bets. The newest goes on top, so the rows read ed, player, cy, bo,
    // and the empty name shows as "player".
    for (const char* name : {"bo", "cy", "", "ed"})
        w.PeerBet(1, name, "20", 0);
    auto* rows = w.Get<Element>("book-rows");
    ASSERT_EQ(rows->ChildCount(), 4u) << "the fifth pushes the oldest out";
    EXPECT_EQ(rows->ChildAt(0)->Q<Label>({}, "dc__book-name")->Text(), "ed");
    EXPECT_EQ(rows->ChildAt(1)->Q<Label>({}, "dc__book-name")->Text(), "player");
    EXPECT_EQ(rows->ChildAt(3)->Q<Label>({}, "dc__book-name")->Text(), "bo");
    EXPECT_EQ(rows->ChildAt(0)->Q<Label>({}, "dc__book-stake")->Text(), RS "20.00");
    EXPECT_EQ(w.Text("book-count"), "1 BET THIS SPIN") << "a count of 0 leaves the last";
    w.Resync(R"({"roundId":1,"phase":"open","locksInMs":3000})",
             R"(,"betCount":9,"bets":[{"displayName":"fi","stake":"5"}])");
    // The snapshot replaces the book instead of adding to it. The count and the rows are separate:
    // 9 bets are reported though one row is listed.
    EXPECT_EQ(w.Text("book-count"), "9 BETS THIS SPIN");
    ASSERT_EQ(rows->ChildCount(), 1u);
    w.Open(2);
    EXPECT_EQ(rows->ChildCount(), 0u);
    EXPECT_EQ(w.Text("book-count"), "NO BETS YET");
}

TEST(DreamCatcherScreenTests, TheHistoryKeepsTwelveItemsAndTheTallyTwentySpins)
{
    DcWorld w;
    EXPECT_EQ(w.Text("history-tally"), "NO SPINS SEEN YET");
    EXPECT_EQ(w.Text("context-toggle-label"), "TRENDS");
    // 25 spins; of the newest 20, spins 6, 10 and 24 are chained (and spin 2 only in the oldest 5).
    for (int spin = 1; spin <= 25; ++spin) {
        w.Open(spin);
        w.Lock(spin);
        // The newest 20 of 25 are spins 6 to 25, so spin 6 sits on the window's edge: a window one
        // spin shorter would count 2 chains, and no window at all would count 4.
        const bool chained = spin == 2 || spin == 6 || spin == 10 || spin == 24;
        if (chained)
            w.DrawOutcome(spin, DcWorld::Chain({DcWorld::kX2, DcWorld::kN2}, {"x2", "n2"}, "n2", {"x2"}, 2));
        else
            w.DrawNumber(spin, DcWorld::kN1, "n1");
        // Each reveal must end before the next opening, since a spin cut short is not recorded and
        // the totals below would come out too low.
        ASSERT_TRUE(AdvanceUntil(w, [&] { return !w.Screen->RevealRunning(); })) << spin;
    }
    EXPECT_EQ(w.Text("history-tally"), "CHAIN RAN 3 OF LAST 20");
    EXPECT_EQ(w.Text("context-toggle-label"), "TRENDS 20");
    // The strip and the tally have separate limits: 12 items are kept to look at, while 20 spins
    // are still counted.
    EXPECT_EQ(w.HistoryItems(), 12u);
    EXPECT_EQ(w.Get<Element>("history")->ChildAt(0)->Q<Label>()->Text(), "SPINS") << "the layout's own stays";
    EXPECT_EQ(w.HistoryGlyph(1), "2 " TIMES "2") << "spin 24, newest but one";
    EXPECT_EQ(w.HistoryGlyph(0), "1");
}

TEST(DreamCatcherScreenTests, TheTrendsToggleOpensAndClosesThePanel)
{
    DcWorld w;
    w.Press("context-toggle");
    EXPECT_TRUE(w.Has("context", "is-open"));
    EXPECT_TRUE(w.Has("context-toggle", "is-open"));
    w.Press("context-toggle");
    EXPECT_FALSE(w.Has("context", "is-open"));
}

TEST(DreamCatcherScreenTests, WithoutATransportTheScreenSaysSoAndRunsNoClock)
{
    DcWorld w(true, false);
    // The feed is removed before Mount, so the screen has none from the start, unlike one that
    // loses its link later.
    w.Feed = nullptr;
    w.Mount();
    EXPECT_EQ(w.Text("betline-error"), "Not signed in. Sign in to join the wheel.");
    EXPECT_EQ(w.Text("phase-label"), "NEXT SPIN");
    EXPECT_FALSE(w.Screen->FeedStarted());
}

TEST(DreamCatcherScreenTests, LeavingLetsTheRoomGoAndLateAnswersChangeNothing)
{
    DcWorld w;
    w.Open(1);
    w.PushBalance("1000");
    w.Tap("n1");
    w.Lock(1);
    w.DrawOutcome(1, DcWorld::Chain({DcWorld::kX2, DcWorld::kN1}, {"x2", "n1"}, "n1", {"x2"}, 2));
    auto feed = w.Feed;
    // The screen goes away with a bet unanswered and a chained reveal running, so both a late
    // answer and a late clock step have something to call back into.
    w.Screen.reset();
    EXPECT_EQ(feed->Unsubscribes, 1);
    EXPECT_EQ(feed->Opened.HandlerCount(), 0u);
    EXPECT_EQ(feed->Drawn.HandlerCount(), 0u);
    // Under the sanitizers this is where a screen that kept a raw hook would be caught.
    feed->Bets[0].OnAck(DcBetAck{true, 1, 1, Money::Parse("900"), {}, {}});
    // The clock runs past the end of the reveal that was under way, so a step still queued would
    // fire here with the screen gone.
    w.Advance(kPastLandingMs);
    // Still the one subscription from mounting: neither the late answer nor the clock made
    // anything join the room again.
    EXPECT_EQ(feed->Subscribes, 1);
}

} // namespace
} // namespace Casino::Games::DreamCatcher::Testing
