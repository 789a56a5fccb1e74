// The price screen over a hand-driven feed on the manual clock: the bind-time lines, the local
// checks of a side in order, the countdown texts, bet answers and their rounds, the reveal's
// timeline, the held settlement, the banner table, the history and streak, void rounds, resyncs
// and demo play.
#include "Games/CryptoPrediction/CryptoPredictionScreen.h"

#include "CpScreenWorld.h"
#include "Feel/Sound/GameSound.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/CryptoPrediction/CpTapeElement.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Casino::Games::CryptoPrediction {
namespace {

using Client::Feel::GameSound;
using Client::Feel::HeatTier;
using Models::Money;
using Models::RoundPhase;
using Testing::Resolved;
using Testing::ScreenWorld;

// The two waits of the reveal on the manual clock. The settlement price appears 40 ms after the
// outcome and the verdict 20 ms after that, so advancing by kRevealMs + kNormalMs = 60 ms
// completes a reveal. The tests lean on the exact sum, so these values must move together with the
// step lengths the screen runs on in the test world.
constexpr int64_t kRevealMs = 40;
constexpr int64_t kNormalMs = 20;

// Nothing has been raised on the feed yet, so each text is what binding alone leaves behind. The
// subscribe count must be exactly one, and Detach has to give that subscription back, which the
// last line checks.
TEST(CryptoPredictionScreen, BindsItsLinesAndJoinsTheRoomOnceTheTimingsResolve)
{
    ScreenWorld world;
    EXPECT_EQ(world.Feed->Subscribes, 1);
    EXPECT_EQ(world.Text("chance-up"), "1 in 2");
    EXPECT_EQ(world.Text("chance-down"), "1 in 2");
    EXPECT_EQ(world.Text("felt-rule"),
              "Prices are sealed before the window shuts \u00b7 an exact tie returns your stake");
    EXPECT_EQ(world.Text("terms"), "terms publish with the result");
    EXPECT_EQ(world.Text("tape-value"), "No round has settled here yet.");
    EXPECT_EQ(world.Text("book-count"), "NO BETS YET");
    EXPECT_EQ(world.Text("round-id"), "");
    EXPECT_EQ(world.Text("betline-total"), "No bets on this round");
    EXPECT_EQ(world.Text("balance-amount"), "\u2014") << "an unknown balance is not shown as zero";
    EXPECT_EQ(world.Text("anchor-caption"), "ANCHOR");
    EXPECT_EQ(world.Text("settle-caption"), "SETTLEMENT");
    ASSERT_NE(world.Screen->Tape(), nullptr);
    EXPECT_TRUE(world.Screen->Tape()->HasClass("cp__plot"));
    world.Screen->Detach();
    EXPECT_EQ(world.Feed->Unsubscribes, 1);
}

// The first argument selects demo play and the second, false here, leaves the clients out. Binding
// must still succeed and say why no side can be taken. The phase stays Unknown, which is worded as
// NEXT ROUND.
TEST(CryptoPredictionScreen, WithoutTheAppsClientsItAsksForASignInAndFollowsNoRound)
{
    ScreenWorld world(false, false);
    EXPECT_EQ(world.Text("betline-error"), "Not signed in. Sign in to take a side.");
    EXPECT_EQ(world.Text("phase-label"), "NEXT ROUND");
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Unknown);
}

// Zero means that no round is known. Adopting it over round 4 also lifts the round check on
// payloads, so the outcome of round 9 gets through here, while PayloadsOfAnotherRoundAreDropped
// shows the same kind of mismatch being ignored once a round is known.
TEST(CryptoPredictionScreen, AnOpeningOfRoundZeroIsAdoptedAndNamesNoRound)
{
    ScreenWorld world;
    world.Open(4);
    world.Open(0);
    EXPECT_EQ(world.Screen->RoundId(), 0);
    EXPECT_EQ(world.Text("round-id"), "");
    EXPECT_EQ(world.Text("phase-label"), "BETS OPEN");
    // With no round known, payloads of any round pass.
    world.DrawOutcome(9, Resolved("up"));
    EXPECT_EQ(world.Text("phase-label"), "RESULT");
}

// The stake of 500 breaks two rules at once, the maximum of 400 and the balance of 50, so only the
// order of the checks decides which text appears. Swapping those two checks would fail here and
// nowhere in the table of single rules below.
TEST(CryptoPredictionScreen, TheFirstFailingCheckIsTheOneShown)
{
    ScreenWorld world;
    world.SetBalance("50");
    world.Open(1, ",\"minStake\":\"20.0000\",\"maxStake\":\"400.0000\"");
    world.Press("stake-500");
    world.Tap("up");
    EXPECT_EQ(world.Text("betline-error"), "This round takes at most " +
                                               world.Context.Amounts().Amount(Platform::Decimal(400)) +
                                               " a bet.")
        << "above the largest and the balance: the largest first";
    world.Press("stake-10");
    world.Tap("up");
    EXPECT_EQ(world.Text("betline-error"), "The smallest bet on this round is " +
                                               world.Context.Amounts().Amount(Platform::Decimal(20)) + ".")
        << "below the smallest comes before all";
    // Both refusals are local, so the feed must not have seen either tap.
    EXPECT_TRUE(world.Feed->Bets.empty());
}

// Follows one round from open to locked. The sides accept taps only while the round is open, and
// the two price wells say when their prices will be read until an outcome replaces those lines
// with real times.
TEST(CryptoPredictionScreen, OpeningAndLockingMoveThePhaseWordsAndTheSides)
{
    ScreenWorld world;
    world.Open(7);
    EXPECT_EQ(world.Text("phase-label"), "BETS OPEN");
    EXPECT_TRUE(world.Has("phase-label", "cp__phase-label--open"));
    EXPECT_EQ(world.Text("verdict"), "TAKE A SIDE");
    EXPECT_EQ(world.Text("round-id"), "ROUND 7");
    EXPECT_TRUE(world.Cell("up")->EnabledSelf());
    world.Lock(7);
    EXPECT_EQ(world.Text("phase-label"), "IN THE MARKET");
    EXPECT_TRUE(world.Has("phase-bar", "cp__phase-bar--locked"));
    EXPECT_EQ(world.Text("verdict"), "WAITING");
    EXPECT_EQ(world.Text("anchor-meta"), "read after this window shuts");
    EXPECT_EQ(world.Text("settle-meta"), "read one horizon later");
    // The anchor is the first price to be read after the lock, so its well is the one marked as
    // charging.
    EXPECT_TRUE(world.Has("anchor-well", "is-charging"));
    EXPECT_FALSE(world.Cell("down")->EnabledSelf());
    // The server's word on the round is taken, even for an older id.
    world.Open(3);
    EXPECT_EQ(world.Screen->RoundId(), 3);
}

// Whole seconds rounded up, however long the window.
TEST(CryptoPredictionScreen, TheRoundClockReadsWholeSecondsRoundedUp)
{
    ScreenWorld world;
    // LocksInMs has to be set before Open, which passes it on as the time left. One millisecond
    // past a whole second is enough to round up, so 59,001 gives 60 and 59,000 stays 59; rounding
    // to the nearest second would show 59 for both.
    world.LocksInMs = 59001;
    world.Open(1);
    EXPECT_EQ(world.Text("phase-clock"), "60s") << "59,001 ms left";
    world.LocksInMs = 59000;
    world.Open(2);
    EXPECT_EQ(world.Text("phase-clock"), "59s") << "59,000 ms left";
    // 11,500 ms left, and the last 100 ms tick saw at most 100 ms more.
    world.Advance(47500);
    EXPECT_EQ(world.Text("phase-clock"), "12s") << "counting down on the manual clock";
}

// Half of a one-second window has run after 500 ms, so the hold should stand near 0.5. The
// tolerance of 0.11 allows the reading to be up to 110 ms away from that point, because progress
// moves in ticks and not continuously.
TEST(CryptoPredictionScreen, TheChartHoldsWhileBettingRunsOut)
{
    ScreenWorld world;
    CpTapeElement& tape = *world.Screen->Tape();
    tape.Push(1, "10", 2, "11", "up");
    world.LocksInMs = 1000;
    world.Open(1);
    world.Advance(500);
    EXPECT_TRUE(tape.Holding());
    EXPECT_NEAR(tape.HoldProgress(), 0.5f, 0.11f);
    EXPECT_EQ(tape.Caption(), CpTapeElement::kHeldCaption);
}

// The local checks of a side, in order; each row says what the tap shows and whether it is sent.
struct TapRow
{
    // Serves as the test's name and is also compared in the test body to choose the demo world, so
    // it is more than a label.
    const char* Why;
    // Brings the world to the state before the tap on "up" that the test itself makes. It may tap
    // and acknowledge bets of its own.
    std::function<void(ScreenWorld&)> Setup;
    // A null pointer leaves the exact text unchecked, while an empty string demands that no error
    // is shown.
    const char* Error;
    // Bets sent by the final tap alone; those sent by Setup are subtracted.
    std::size_t Sent;
};

class CryptoPredictionTap : public ::testing::TestWithParam<TapRow>
{
};

// Runs the row's setup, taps "up" once and compares both outcomes of that tap, the line shown and
// the number of bets that reached the feed.
TEST_P(CryptoPredictionTap, ChecksLocallyBeforeSending)
{
    const TapRow& row = GetParam();
    // Demo play must be chosen when the world is built, before Setup can run, so the row is
    // recognised by its name. Renaming that row without changing this string would run it with a
    // real balance instead of demo credits.
    ScreenWorld world(row.Why == std::string("demo credits short"));
    row.Setup(world);
    // Counted after Setup because two rows send 300 bets there; without this the final tap could
    // not be told apart from them.
    const std::size_t before = world.Feed->Bets.size();
    world.Tap("up");
    // Rows whose text names an amount are read in RefusalsNameTheRoundsLimits.
    if (row.Error != nullptr) {
        EXPECT_EQ(world.Text("betline-error"), row.Error);
    }
    // An error is shown exactly when nothing was sent. With Sent 0 the right side is true, so the
    // text must not be empty; with Sent 1 it must be. This also covers the rows whose Error is
    // null.
    EXPECT_NE(world.Text("betline-error").empty(), row.Sent == 0);
    EXPECT_EQ(world.Feed->Bets.size() - before, row.Sent);
}

const auto kAmount = [](const char* digits) { return std::string("\u20b9") + digits; };

// Each row breaks one rule and keeps the others satisfied, so the refusal can come from no other
// check. Rows that press no stake button play the starting stake of 100, which is why balances of
// 50 and 40 are too small and 1000 is enough.
INSTANTIATE_TEST_SUITE_P(Rules, CryptoPredictionTap,
                         ::testing::Values(TapRow{"bets closed", [](ScreenWorld& w) { w.SetBalance("1000"); },
                                                  "Bets are closed for this round.", 0},
                                           TapRow{"below the server minimum",
                                                  [](ScreenWorld& w) {
                                                      w.SetBalance("1000");
                                                      w.Open(1, ",\"minStake\":\"20.0000\"");
                                                      // 10 is below this round's minimum of 20 although
                                                      // the rail itself allows it, so the refusal comes
                                                      // from the round's limit and not from the rail's
                                                      // floor.
                                                      w.Press("stake-10");
                                                  },
                                                  nullptr, 0},
                                           TapRow{"above the server maximum",
                                                  [](ScreenWorld& w) {
                                                      // The balance is far above 500, which leaves the
                                                      // round's maximum of 400 as the only rule broken.
                                                      w.SetBalance("100000");
                                                      w.Open(1, ",\"maxStake\":\"400.0000\"");
                                                      w.Press("stake-500");
                                                  },
                                                  nullptr, 0},
                                           TapRow{"past the round cap on accepted stakes",
                                                  [](ScreenWorld& w) {
                                                      w.SetBalance("1000000");
                                                      w.Open(1);
                                                      w.Press("stake-500");
                                                      // 300 bets of 500 make 150,000, exactly the most a
                                                      // round takes. They go on "down" while the final tap
                                                      // is on "up", so the cap has to add both sides
                                                      // together.
                                                      for (int i = 0; i < 300; ++i)
                                                          w.Tap("down");
                                                      // The stakes count only once they are accepted,
                                                      // hence an answer for every bet. The balance
                                                      // reported with each stays at 900,000 so that the
                                                      // balance check cannot be what stops the next tap.
                                                      for (std::size_t i = 0; i < 300; ++i)
                                                          w.Ack(i, true, 1, "900000");
                                                  },
                                                  nullptr, 0},
                                           TapRow{"pending stakes do not count toward the cap",
                                                  [](ScreenWorld& w) {
                                                      w.SetBalance("1000000");
                                                      w.Open(1);
                                                      w.Press("stake-500");
                                                      // The same 150,000 as in the row above but with no
                                                      // answers, so the accepted total is still zero and
                                                      // the next 500 is sent. Counting pending stakes
                                                      // would turn this row into a refusal.
                                                      for (int i = 0; i < 300; ++i)
                                                          w.Tap("down");
                                                  },
                                                  "", 1},
                                           TapRow{"more than the balance",
                                                  [](ScreenWorld& w) {
                                                      w.SetBalance("50");
                                                      w.Open(1);
                                                  },
                                                  "Not enough balance for this bet.", 0},
                                           TapRow{"demo credits short",
                                                  [](ScreenWorld& w) {
                                                      // The demo credits are pushed to 40, below the stake
                                                      // of 100, and the refusal must speak of credits and
                                                      // not of a balance.
                                                      w.Demo->Push(Platform::Decimal::Parse("40"));
                                                      w.Open(1);
                                                  },
                                                  "Not enough demo credits for this bet.", 0},
                                           TapRow{"all clear",
                                                  [](ScreenWorld& w) {
                                                      w.SetBalance("1000");
                                                      w.Open(1);
                                                  },
                                                  "", 1}),
                         TestNames::From(&TapRow::Why));

// The refusal texts of the rows above that name an amount (the currency symbol comes from the
// context, so they are checked here with the world's own amount text).
TEST(CryptoPredictionScreen, RefusalsNameTheRoundsLimits)
{
    {
        // Every block builds a fresh world, so limits and accepted stakes from one cannot leak
        // into the next.
        ScreenWorld world;
        world.SetBalance("1000");
        world.Open(1, ",\"minStake\":\"20.0000\"");
        world.Press("stake-10");
        world.Tap("up");
        EXPECT_EQ(world.Text("betline-error"), "The smallest bet on this round is " +
                                                   world.Context.Amounts().Amount(Platform::Decimal(20)) +
                                                   ".");
        // This opening carries no minStake. The stake is still 10, so the tap is refused only if
        // the 20 from round 1 is kept; falling back to the rail's floor of 10 would let it
        // through.
        world.Open(2);
        world.Tap("up");
        EXPECT_TRUE(world.Feed->Bets.empty()) << "a later round without a minimum keeps 20";
    }
    {
        ScreenWorld world;
        world.SetBalance("100000");
        world.Open(1, ",\"maxStake\":\"400.0000\"");
        world.Press("stake-500");
        world.Tap("up");
        EXPECT_EQ(world.Text("betline-error"), "This round takes at most " +
                                                   world.Context.Amounts().Amount(Platform::Decimal(400)) +
                                                   " a bet.");
    }
    {
        ScreenWorld world;
        world.SetBalance("1000000");
        world.Open(1);
        world.Press("stake-500");
        // One tap more than is answered below. The first 300 acknowledgements bring the accepted
        // total to 150,000 and the last bet stays pending, so the refusal that follows rests on
        // the accepted stakes alone.
        for (int i = 0; i < 301; ++i)
            world.Tap("up");
        for (std::size_t i = 0; i < 300; ++i)
            world.Ack(i, true, 1, "850000");
        // Taken after the answers, so the next check sees only whether the one further tap added a
        // bet.
        const std::size_t sent = world.Feed->Bets.size();
        world.Tap("up");
        EXPECT_EQ(world.Feed->Bets.size(), sent);
        EXPECT_EQ(world.Text("betline-error"), "One round takes at most " +
                                                   world.Context.Amounts().Amount(Platform::Decimal(150000)) +
                                                   " across all bets.");
    }
}

// The rail never goes under 10: minus at 10 stays there, and half of 15 is 7.5, which is raised to
// 10. Doubling 15 gives 30, since the stake need not match one of the buttons.
TEST(CryptoPredictionScreen, TheRailStepsWithinItsFloor)
{
    ScreenWorld world;
    auto& rail = *world.Screen->Rail();
    world.Press("stake-10");
    world.Press("stake-minus");
    EXPECT_EQ(rail.Stake(), Money::Parse("10"));
    rail.Set(Money::Parse("15"));
    world.Press("stake-half");
    EXPECT_EQ(rail.Stake(), Money::Parse("10")) << "7.5 is raised to the floor";
    rail.Set(Money::Parse("15"));
    world.Press("stake-double");
    EXPECT_EQ(rail.Stake(), Money::Parse("30"));
}

// Two bets of 100 are in flight on the same side when the answers arrive one by one. The first is
// accepted and the second refused, so the totals must end at 100, not at 200 and not back at zero.
TEST(CryptoPredictionScreen, AcceptedBetsAddUpPerSideAndARefusalChangesNoTotal)
{
    ScreenWorld world;
    world.SetBalance("1000");
    world.Open(4);
    world.Tap("up");
    world.Tap("up");
    ASSERT_EQ(world.Feed->Bets.size(), 2u);
    EXPECT_EQ(world.Feed->Bets[0].Code, "up");
    EXPECT_EQ(world.Feed->Bets[0].RoundId, 4);
    EXPECT_TRUE(world.Cell("up")->HasClass("is-pending"));
    world.Ack(0, true, 4, "900");
    EXPECT_FALSE(world.Cell("up")->HasClass("is-pending")) << "the first answer takes the mark";
    EXPECT_TRUE(world.Cell("up")->HasClass("is-staked"));
    EXPECT_TRUE(world.Cell("up")->HasClass("is-armed"));
    EXPECT_EQ(world.Text("stakeon-up"), world.Context.Amounts().Amount(Platform::Decimal(100)));
    EXPECT_EQ(world.Text("betline-total"),
              "On this round  " + world.Context.Amounts().Amount(Platform::Decimal(100)));
    EXPECT_EQ(world.Text("balance-amount"), "900.00");
    // A refusal carries round 0 and a balance of "0" here. Neither may disturb the totals, so the
    // accepted 100 is checked again after it.
    world.Ack(1, false, 0, "0", "round_closed");
    EXPECT_EQ(world.Text("betline-error"), "Betting closed before this reached us.");
    // The error and the total share the bet line, so the total is hushed while the error stands
    // and comes back when it clears.
    EXPECT_TRUE(world.Has("betline-total", "is-hushed"));
    EXPECT_EQ(world.Screen->OnUp(), Money::Parse("100"));
    EXPECT_EQ(world.Screen->RoundTotal(), Money::Parse("100"));
    // A fast step is 10 ms in this world, so twelve make 120 ms; the extra 5 ms puts the clock
    // safely past the moment of clearing.
    world.Advance(12 * 10 + 5);
    EXPECT_EQ(world.Text("betline-error"), "") << "cleared after twelve fast steps";
    EXPECT_FALSE(world.Has("betline-total", "is-hushed"));
}

// The bet leaves in round 5 and its answer arrives in round 6. Adding the 100 to the current
// totals would show a stake that the new round does not hold, but the balance of 900 is true
// whatever the round, so it is still taken over.
TEST(CryptoPredictionScreen, AnAnswerForAnEarlierRoundMovesOnlyTheBalance)
{
    ScreenWorld world;
    world.SetBalance("1000");
    world.Open(5);
    world.Tap("down");
    world.Open(6);
    world.Ack(0, true, 5, "900");
    EXPECT_EQ(world.Screen->RoundTotal(), Money::Zero);
    EXPECT_EQ(world.Screen->OnDown(), Money::Zero);
    EXPECT_FALSE(world.Cell("down")->HasClass("is-staked"));
    // Opening round 6 or the late answer has to remove the pending mark, or the side would look as
    // if it were waiting for a bet of this round.
    EXPECT_FALSE(world.Cell("down")->HasClass("is-pending"));
    EXPECT_EQ(world.Text("stakeon-down"), "");
    EXPECT_EQ(world.Text("betline-total"), "No bets on this round");
    EXPECT_EQ(world.Text("balance-amount"), "900.00");
}

// Covers the two stages of going away: detached but still alive, then destroyed. No balance was
// set before Detach, so a missing value at the end proves that neither the pushed 700 nor the 600
// in the answer was taken.
TEST(CryptoPredictionScreen, AnswersAfterTheScreenWasDisabledReachNothing)
{
    ScreenWorld world;
    world.Open(5);
    world.Tap("up");
    world.Screen->Detach();
    world.SetBalance("700");
    world.Ack(0, true, 5, "600");
    EXPECT_EQ(world.Screen->RoundTotal(), Money::Zero);
    EXPECT_FALSE(world.Screen->Balance().has_value());
    EXPECT_EQ(world.Text("balance-amount"), "\u2014");
    // And once the screen is gone, a late answer has nobody to call.
    world.Screen.reset();
    world.Ack(0, true, 5, "600");
}

// Walks through the reveal step by step: the anchor shows at once, the settlement after 40 ms and
// the verdict after 60 ms. The arrow, the history entry, the streak and the tape line are checked
// only after the last step.
TEST(CryptoPredictionScreen, TheRevealRunsAnchorThenSettlementThenVerdict)
{
    ScreenWorld world;
    world.Open(9);
    world.Lock(9);
    // Opening and locking may have played sounds, so the list is emptied to let the counts below
    // belong to the reveal alone.
    world.Feel->Cues.clear();
    world.DrawOutcome(9, Resolved("up"));
    EXPECT_EQ(world.Text("phase-label"), "RESULT");
    EXPECT_EQ(world.Text("phase-clock"), "");
    EXPECT_EQ(world.Text("pair"), "BTC/USDT");
    // Only the outcome makes the terms known; before it this line says that they publish with the
    // result. The 10s agrees with the two reading times below, 22:13:20 and 22:13:30.
    EXPECT_EQ(world.Text("terms"), "sealed  \u00b7  10s  \u00b7  seeded walk");
    EXPECT_EQ(world.Text("anchor-value"), "64000.5");
    EXPECT_EQ(world.Text("anchor-meta"), "22:13:20") << "the manual clock's zone is UTC";
    EXPECT_TRUE(world.Has("anchor-well", "is-shown"));
    EXPECT_EQ(world.Text("settle-value"), "\u2014");
    EXPECT_EQ(world.Sounds(GameSound::PawlTick), 1);
    // Stops 5 ms short of the step to show that the settlement is not filled in early, then the
    // next advance lands exactly on it.
    world.Advance(kRevealMs - 5);
    EXPECT_EQ(world.Text("settle-value"), "\u2014");
    world.Advance(5);
    EXPECT_EQ(world.Text("settle-value"), "64014.2");
    EXPECT_EQ(world.Text("settle-meta"), "22:13:30  \u00b7  seeded walk");
    EXPECT_EQ(world.Sounds(GameSound::ReelStop), 1);
    EXPECT_EQ(world.Text("verdict"), "WAITING") << "the verdict waits for the last step";
    world.Advance(kNormalMs);
    EXPECT_EQ(world.Text("verdict"), "UP");
    EXPECT_TRUE(world.Has("arrow", "is-up"));
    EXPECT_TRUE(world.Cell("up")->HasClass("is-landed"));
    EXPECT_FALSE(world.Cell("down")->HasClass("is-landed"));
    EXPECT_EQ(world.HistoryItems(), 1u);
    // The placeholder is removed from the tree with the first entry, not merely hidden, so looking
    // it up finds nothing.
    EXPECT_EQ(world.Get<Platform::Ui::Element>("history-empty"), nullptr);
    EXPECT_EQ(world.Text("streak"), "UP");
    EXPECT_EQ(world.Text("tape-value"), "64000.5  \u00bb  64014.2  \u00b7  UP");
    EXPECT_TRUE(world.Has("tape", "is-up"));
    EXPECT_EQ(world.Screen->Tape()->Legs().size(), 1u);
    EXPECT_FALSE(world.Screen->RevealRunning());
}

// Presenting a settlement during the reveal would give the result away before the verdict. Two
// arrive while it runs, first a loss and then a win of 195, and only the later one may appear once
// the 60 ms are over.
TEST(CryptoPredictionScreen, TheHeldSettlementWaitsForTheVerdictAndTheLatestOneWins)
{
    ScreenWorld world;
    world.SetBalance("1000");
    world.Open(2);
    world.DrawOutcome(2, Resolved("up"));
    world.SettleBets(2, R"([["100","0"]])");
    world.SettleBets(2, R"([["100","195"]])");
    EXPECT_FALSE(world.Has("result", "is-shown")) << "held while the reveal runs";
    // The phase moves on with the settlement at once; only the banner and the balance wait.
    EXPECT_EQ(world.Text("phase-label"), "NEXT ROUND");
    world.Advance(kRevealMs + kNormalMs);
    EXPECT_TRUE(world.Has("result", "is-shown"));
    EXPECT_EQ(world.Text("result-label"), "WON");
    EXPECT_EQ(world.Text("balance-amount"), "900.00") << "released with the verdict";
    // A repeat of a settlement already presented is dropped.
    world.Feel->Cues.clear();
    world.SettleBets(2, R"([["100","0"]])");
    EXPECT_EQ(world.Text("result-label"), "WON");
    EXPECT_EQ(world.Sounds(GameSound::BustThump), 0);
}

// A new round takes precedence over a reveal that has not finished. Steps already scheduled for
// round 2 would otherwise write their price, arrow and history entry into round 3.
TEST(CryptoPredictionScreen, ARoundOpeningMidRevealDropsTheHoldAndCancelsTheSteps)
{
    ScreenWorld world;
    world.Open(2);
    world.DrawOutcome(2, Resolved("down"));
    world.SettleBets(2, R"([["100","195"]])");
    world.Open(3);
    // 70 ms, longer than the whole reveal of 60 ms, so every step that was not cancelled would
    // have run by now.
    world.Advance(kRevealMs + kNormalMs + 10);
    EXPECT_EQ(world.Text("verdict"), "TAKE A SIDE") << "no late step writes the old verdict";
    EXPECT_EQ(world.Text("settle-value"), "\u2014");
    EXPECT_FALSE(world.Has("arrow", "is-down"));
    EXPECT_FALSE(world.Has("result", "is-shown"));
    EXPECT_EQ(world.HistoryItems(), 0u);
    EXPECT_TRUE(world.Screen->Directions().empty());
}

// The outcome of round 4 was already revealed when the snapshot repeats it. The screen has to show
// the same result again without counting it twice: history, directions and tape legs all stay at
// one, and neither reveal sound plays.
TEST(CryptoPredictionScreen, AResyncIntoARevealedRoundAddsNoEntryAndPlaysNoSound)
{
    ScreenWorld world;
    world.Open(4);
    // The settlement price is given as 64000.50, the same as the anchor's 64000.5, which is what
    // makes the direction flat.
    world.DrawOutcome(4, Resolved("flat", "64000.50"));
    world.Advance(kRevealMs + kNormalMs);
    ASSERT_EQ(world.HistoryItems(), 1u);
    world.Feel->Cues.clear();
    world.Resync(R"({"roundId":4,"phase":"settled","endsInMs":2000,"outcome":)" +
                 Resolved("flat", "64000.50") + "}");
    EXPECT_EQ(world.HistoryItems(), 1u);
    EXPECT_EQ(world.Screen->Directions().size(), 1u);
    EXPECT_EQ(world.Sounds(GameSound::PawlTick) + world.Sounds(GameSound::ReelStop), 0);
    EXPECT_EQ(world.Text("verdict"), "UNCHANGED");
    EXPECT_TRUE(world.Has("arrow", "is-flat"));
    EXPECT_EQ(world.Screen->Tape()->Legs().size(), 1u);
}

// A snapshot that already holds the outcome ends the running reveal early. The verdict and the
// held settlement are checked with no time advanced, so both must appear directly from the resync.
TEST(CryptoPredictionScreen, AResyncMidRevealLaysItOutOnceAndPresentsTheHeldSettlement)
{
    ScreenWorld world;
    world.Open(4);
    world.DrawOutcome(4, Resolved("down", "63990.00"));
    world.SettleBets(4, R"([["100","195"]])");
    world.Resync(R"({"roundId":4,"phase":"settled","endsInMs":2000,"outcome":)" +
                 Resolved("down", "63990.00") + "}");
    EXPECT_EQ(world.Text("verdict"), "DOWN");
    EXPECT_EQ(world.Text("result-label"), "WON");
    // Runs past the time at which the interrupted steps were due. A step left alive would add a
    // second history entry for the same round.
    world.Advance(kRevealMs + kNormalMs + 10);
    EXPECT_EQ(world.HistoryItems(), 1u) << "the cut reveal's steps add nothing more";
}

// First fills round 5 with a stake, a landed side and a banner, then lets a snapshot name round 8.
// Everything that belongs to the old round must be cleared before the new phase is applied, or its
// stake and prices would appear under the new round's id.
TEST(CryptoPredictionScreen, ASnapshotOfAnotherRoundResetsTheRoundFirst)
{
    ScreenWorld world;
    world.SetBalance("1000");
    world.Open(5);
    world.Tap("up");
    world.Ack(0, true, 5, "900");
    world.DrawOutcome(5, Resolved("up"));
    world.Advance(kRevealMs + kNormalMs);
    world.SettleBets(5, R"([["100","195"]])");
    ASSERT_TRUE(world.Has("result", "is-shown"));
    world.Resync(R"({"roundId":8,"phase":"open","locksInMs":4000})");
    EXPECT_EQ(world.Screen->RoundId(), 8);
    EXPECT_EQ(world.Screen->RoundTotal(), Money::Zero);
    EXPECT_EQ(world.Text("stakeon-up"), "");
    EXPECT_FALSE(world.Cell("up")->HasClass("is-staked"));
    EXPECT_FALSE(world.Cell("up")->HasClass("is-landed"));
    EXPECT_FALSE(world.Has("result", "is-shown"));
    EXPECT_EQ(world.Text("anchor-value"), "\u2014");
    EXPECT_EQ(world.Text("phase-label"), "BETS OPEN");
    // A snapshot of the same round leaves the stakes alone.
    world.Tap("down");
    world.Ack(1, true, 8, "800");
    // The snapshot moves the phase to locked and brings the count of 5 bets, but says nothing of
    // the player's own stakes, so the accepted 100 on "down" has to survive it.
    world.Resync(R"({"roundId":8,"phase":"locked","drawsInMs":4000})", R"(,"betCount":5)");
    EXPECT_EQ(world.Screen->OnDown(), Money::Parse("100"));
    EXPECT_EQ(world.Text("book-count"), "5 BETS THIS ROUND");
    // Refused or empty answers change nothing.
    world.Feed->Resync.Raise(
        Models::SubscribeAck::FromJson(Net::JsonValue::Parse(R"({"ok":false,"round":{"roundId":9}})"), 0));
    EXPECT_EQ(world.Screen->RoundId(), 8);
}

// Round 5 is played to its end first, so there is a real price, entry and streak that the void
// round could wrongly replace.
TEST(CryptoPredictionScreen, AVoidRoundShowsNoPriceAndReturnsTheStakesAsSuch)
{
    ScreenWorld world;
    world.Open(5);
    world.DrawOutcome(5, Resolved("up"));
    world.Advance(kRevealMs + kNormalMs);
    world.Open(6);
    world.DrawOutcome(6, Testing::kVoid);
    // Read without advancing the clock: with no prices to reveal, the verdict and the banner
    // appear at once and no steps are left running.
    EXPECT_EQ(world.Text("verdict"), "NO PRICE");
    EXPECT_EQ(world.Text("anchor-meta"), "the tape could not answer");
    EXPECT_EQ(world.Text("settle-meta"), "every stake returned in full");
    EXPECT_TRUE(world.Has("result", "is-shown"));
    EXPECT_TRUE(world.Has("result", "cp__result--push"));
    EXPECT_EQ(world.Text("result-label"), "NO PRICE \u00b7 STAKES RETURNED");
    EXPECT_EQ(world.Text("result-amount"), "");
    EXPECT_FALSE(world.Screen->RevealRunning());
    // The banner is already up from the outcome, without an amount. The settlement adds the 100
    // returned and must keep the void wording; judged by its sums alone, 100 back for 100 staked
    // would read as an unchanged price.
    world.SettleBets(6, R"([["100","100"]])");
    EXPECT_EQ(world.Text("result-label"), "NO PRICE \u00b7 STAKES RETURNED");
    EXPECT_EQ(world.Text("result-amount"), "+" + world.Context.Amounts().Amount(Platform::Decimal(100)));
    EXPECT_EQ(world.HistoryItems(), 1u);
    EXPECT_EQ(world.Text("streak"), "UP");
    EXPECT_EQ(world.Screen->Tape()->Legs().size(), 1u);
    EXPECT_EQ(world.Text("tape-value"), "64000.5  \u00bb  64014.2  \u00b7  UP")
        << "the last round that had a price";
}

// The banner for the player's bets of a round: [stake, payout] pairs.
struct BannerRow
{
    // Names the test of this row.
    const char* Why;
    // A JSON array as text. The banner works from the sums over all pairs, not from any single
    // bet.
    const char* Bets;
    const char* KindClass;
    const char* Word;
    const char* Sign; // "+" or "\u2212"
    // The total paid out, or the total staked when nothing was paid.
    int Amount;
    // The celebration's own shower for the high tiers, then the screen's.
    int Showers;
    // Plays of the losing sound, expected once when nothing came back.
    int Thumps;
};

class CryptoPredictionBanner : public ::testing::TestWithParam<BannerRow>
{
};

// No outcome is drawn, so no reveal is running and the settlement is presented immediately.
TEST_P(CryptoPredictionBanner, ShowsTheSumsOfTheRound)
{
    const BannerRow& row = GetParam();
    ScreenWorld world;
    world.Open(3);
    world.SettleBets(3, row.Bets);
    EXPECT_TRUE(world.Has("result", row.KindClass));
    EXPECT_EQ(world.Text("result-label"), row.Word);
    EXPECT_EQ(world.Text("result-amount"),
              row.Sign + world.Context.Amounts().Amount(Platform::Decimal(row.Amount)));
    EXPECT_EQ(world.Sounds(GameSound::CoinShower), row.Showers);
    EXPECT_EQ(world.Sounds(GameSound::BustThump), row.Thumps);
}

// The payout is compared with the stake: 195 for 100 is a win, 195 for 200 a part return, 100 for
// 100 a push and 0 for 60 + 40 a loss of 100. The showers follow the sum paid and not the profit,
// so 3000 for 1600 plays them and 2999 for 1500 does not.
INSTANTIATE_TEST_SUITE_P(
    Tiers, CryptoPredictionBanner,
    ::testing::Values(
        BannerRow{"small win", R"([["100","195"]])", "cp__result--won", "WON", "+", 195, 0, 0},
        BannerRow{"both sides part back", R"([["100","195"],["100","0"]])", "cp__result--push",
                  "PART RETURNED", "+", 195, 0, 0},
        BannerRow{"flat stake back", R"([["100","100"]])", "cp__result--push",
                  "UNCHANGED \u00b7 STAKE RETURNED", "+", 100, 0, 0},
        BannerRow{"nothing paid", R"([["60","0"],["40","0"]])", "cp__result--lost", "LOST", "\u2212", 100, 0,
                  1},
        BannerRow{"exactly high tier", R"([["1600","3000"]])", "cp__result--won", "WON", "+", 3000, 2, 0},
        BannerRow{"just below high", R"([["1500","2999"]])", "cp__result--won", "WON", "+", 2999, 0, 0},
        BannerRow{"max tier", R"([["4000","7800"]])", "cp__result--won", "WON", "+", 7800, 2, 0}),
    TestNames::From(&BannerRow::Why));

// Each lower bound belongs to the higher tier: 999.99 is still Low and 1000 is Mid, 2999.99 is Mid
// and 3000 is High. At 6000 the tier is Max.
TEST(CryptoPredictionScreen, PayoutTiersFollowTheAmountPaid)
{
    EXPECT_EQ(CryptoPredictionScreen::TierForPayout(Money::Parse("999.99")), HeatTier::Low);
    EXPECT_EQ(CryptoPredictionScreen::TierForPayout(Money::Parse("1000")), HeatTier::Mid);
    EXPECT_EQ(CryptoPredictionScreen::TierForPayout(Money::Parse("2999.99")), HeatTier::Mid);
    EXPECT_EQ(CryptoPredictionScreen::TierForPayout(Money::Parse("3000")), HeatTier::High);
    EXPECT_EQ(CryptoPredictionScreen::TierForPayout(Money::Parse("6000")), HeatTier::Max);
}

// A round the player sat out has nothing to sum up, so an empty list must not be taken for a loss.
TEST(CryptoPredictionScreen, ASettlementWithoutBetsShowsNoBanner)
{
    ScreenWorld world;
    world.Open(3);
    world.Settle(3, "[]");
    EXPECT_FALSE(world.Has("result", "is-shown"));
}

TEST(CryptoPredictionScreen, TheHistoryKeepsTwelveAndTheStreakCountsTheRun)
{
    ScreenWorld world;
    // Plays one priced round to its verdict. The advance is required, because opening the next
    // round in the middle of a reveal cancels it and no history entry would be made.
    const auto round = [&](int64_t id, const char* direction) {
        world.Open(id);
        world.DrawOutcome(id, Resolved(direction, std::string(direction) == "up" ? "64100.00" : "63900.00"));
        world.Advance(kRevealMs + kNormalMs);
    };
    for (int64_t id = 1; id <= 3; ++id)
        round(id, "up");
    EXPECT_EQ(world.Text("streak"), "3 UP IN A ROW");
    round(4, "down");
    EXPECT_EQ(world.Text("streak"), "DOWN");
    // Nine rounds up after the single down make thirteen in all, so round 1 falls off the end. The
    // streak counts back from the newest to round 4 and gives 9; a run of one, as after round 4,
    // names the direction without a number.
    for (int64_t id = 5; id <= 13; ++id)
        round(id, "up");
    EXPECT_EQ(world.HistoryItems(), 12u);
    EXPECT_EQ(world.Screen->Directions().size(), 12u);
    EXPECT_EQ(world.Text("streak"), "9 UP IN A ROW");
    // Twelve entries and the key make 13 children. Trimming must take away an old entry and leave
    // the key, which is a child of the same element.
    EXPECT_EQ(world.Get<Platform::Ui::Element>("history")->ChildCount(), 13u) << "its key stays first";
}

// With round 5 known, an outcome and a settlement for round 4 change neither the phase nor the
// banner.
TEST(CryptoPredictionScreen, PayloadsOfAnotherRoundAreDropped)
{
    ScreenWorld world;
    world.Open(5);
    world.DrawOutcome(4, Resolved("up"));
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Open);
    world.SettleBets(4, R"([["100","195"]])");
    EXPECT_FALSE(world.Has("result", "is-shown"));
    SharedRounds::PeerBet bet;
    bet.RoundId = 5;
    // The same event is raised twice for the current round, first with 3 bets and then with 0, and
    // the count shown must stay at 3.
    bet.BetCount = 3;
    world.Feed->Peer.Raise(bet);
    bet.BetCount = 0;
    world.Feed->Peer.Raise(bet);
    EXPECT_EQ(world.Text("book-count"), "3 BETS THIS ROUND") << "a count of 0 does not lower it";
}

// In demo play the room's public settlement names no bets, so it only prompts the screen to ask
// for a rebuilt one for that round. The banner appears when that answer arrives through OnDemo,
// and the demo credits are then refreshed once.
TEST(CryptoPredictionScreen, InDemoPlayTheSettlementIsRebuiltAfterTheRoomsOne)
{
    ScreenWorld world(true);
    EXPECT_EQ(world.Text("balance-amount"), "500.00");
    world.Open(7);
    world.Tap("up");
    world.Ack(0, true, 7, "400");
    EXPECT_EQ(world.Text("balance-amount"), "500.00") << "only the credits are shown in demo play";
    // The reveal is run to its end before the settlement, so the banner has no verdict left to
    // wait for.
    world.DrawOutcome(7, Resolved("up"));
    world.Advance(kRevealMs + kNormalMs);
    world.Feed->Public.Raise(Models::RoundSettledEvent::FromJson(
        Net::JsonValue::Parse(R"({"roundId":7,"gameSlug":"crypto_prediction","nextRoundInMs":3000})"),
        world.Now()));
    ASSERT_EQ(world.Feed->DemoAsked, std::vector<int64_t>{7});
    Models::RoundSettledEvent rebuilt;
    rebuilt.RoundId = 7;
    rebuilt.IsPersonal = true;
    Models::SettledBet bet;
    bet.Stake = Money::Parse("100");
    bet.Payout = Money::Parse("195");
    rebuilt.Bets.push_back(bet);
    world.Feed->OnDemo(rebuilt);
    EXPECT_EQ(world.Text("result-label"), "WON");
    EXPECT_EQ(world.Demo->Refreshes, 1);
}

// The counterpart of the test above: the same public event arrives outside demo play, and the
// screen neither asks for a rebuilt settlement nor leaves the Open phase.
TEST(CryptoPredictionScreen, OutsideDemoPlayTheRoomsSettlementIsNotHeard)
{
    ScreenWorld world;
    world.Open(7);
    world.Feed->Public.Raise(Models::RoundSettledEvent::FromJson(
        Net::JsonValue::Parse(R"({"roundId":7,"gameSlug":"crypto_prediction","nextRoundInMs":3000})"),
        world.Now()));
    EXPECT_TRUE(world.Feed->DemoAsked.empty());
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Open);
}

struct DescribeRow
{
    const char* Code;
    const char* Message;
    const char* Text;
};

// For some codes a message from the server is preferred and the fixed text fills in when it is
// empty; for invalid_state the message is ignored. Codes match by exact case, so Round_Closed
// falls through to the general text.
TEST(CryptoPredictionScreen, DescribesEachRefusal)
{
    const DescribeRow rows[] = {
        {"stake_out_of_range", "Max 500", "Max 500"},
        {"stake_out_of_range", "", "That stake is outside this round's limits."},
        {"validation_error", "", "That bet is not valid right now."},
        {"validation_error", "Bad stake", "Bad stake"},
        {"invalid_state", "ignored", "The window closed before this reached us."},
        {"invalid_selection", "", "Choose Up or Down."},
        {"timeout", "", "The market took too long to answer. The bet was not placed."},
        {"unknown", "Socket gone", "Socket gone"},
        {"unknown", "", "Something went wrong. Try again."},
        {"Round_Closed", "", "Something went wrong. Try again."},
    };
    for (const DescribeRow& row : rows)
        EXPECT_EQ(CryptoPredictionScreen::Describe(row.Code, std::string(row.Message)), row.Text) << row.Code;
    // A missing message is treated like an empty one.
    EXPECT_EQ(CryptoPredictionScreen::Describe("unknown", std::nullopt), "Something went wrong. Try again.");
}

} // namespace
} // namespace Casino::Games::CryptoPrediction
