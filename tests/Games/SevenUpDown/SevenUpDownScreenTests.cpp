/*
 * Covers the Seven Up Down screen apart from the roll's timing: the checks on a tap, the answers
 * to bets, openings and snapshots, the clock, the settlement, the repeat button, the drawers, demo
 * play and the refusal texts. A test taps a cell, which adds an entry to the fake feed's Bets, and
 * answers it later through Ack by its index there, so bets can be left in flight while the round
 * changes. Stakes count toward the round only once they are accepted, and several tests rest on
 * that. The stake is 100 unless a test sets the rail.
 */
#include "Games/SevenUpDown/SevenUpDownScreen.h"

#include "GameKit/RoundCards/StakeRail.h"
#include "ScreenTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Casino::Games::SevenUpDown {
namespace {

using Models::Money;
using Models::RoundPhase;
using Testing::TableWorld;

// Reads the width after layout, in pixels; the test tracks are 100 px wide, so it is also the
// percentage filled.
float WidthOf(TableWorld& world, std::string_view name)
{
    return world.Get<Platform::Ui::Element>(name)->Resolved().Width();
}

TEST(SevenUpDownScreen, StartsItsFeedAndSizesTheWaysBars)
{
    TableWorld world;
    EXPECT_TRUE(world.Screen->FeedStarted());
    EXPECT_EQ(world.Feed->Subscribes, 1);
    EXPECT_EQ(world.Text("betline-total-label"), "Tap a bet to place your chip");
    EXPECT_EQ(world.Text("rebet-label"), "REBET");
    // Seven comes up in 6 of the 36 rolls (16.67%), odd in 18 and down in 15. The total_7 bar is
    // full for the same 6 ways, so it is not measured against 36 as the others are.
    EXPECT_NEAR(WidthOf(world, "ways-seven"), 16.67f, 0.01f);
    EXPECT_FLOAT_EQ(WidthOf(world, "ways-total_7"), 100.0f);
    EXPECT_FLOAT_EQ(WidthOf(world, "ways-odd"), 50.0f);
    EXPECT_NEAR(WidthOf(world, "ways-down"), 100.0f * 15 / 36, 0.01f);
    // Detaching must give up the subscription exactly once, matching the single subscribe above.
    world.Screen->Detach();
    EXPECT_EQ(world.Feed->Unsubscribes, 1);
}

// The local checks of a tap, in order; each row says what the tap shows and whether it is sent.
struct TapRow
{
    const char* Why;
    // Brings the table to the state the tap meets; it may place bets of its own.
    std::function<void(TableWorld&)> Setup;
    const char* Key;
    const char* Error;
    // How many bets the tap itself adds to the feed: 0 when it was refused locally, 1 when it went
    // out.
    std::size_t Sent;
};

class SevenUpDownTap : public ::testing::TestWithParam<TapRow>
{
};

TEST_P(SevenUpDownTap, ChecksLocallyBeforeSending)
{
    const TapRow& row = GetParam();
    TableWorld world;
    row.Setup(world);
    // Setup may already have sent bets, so the count is taken after it and only the difference is
    // checked.
    const std::size_t before = world.Feed->Bets.size();
    world.Tap(row.Key);
    EXPECT_EQ(world.Text("betline-error"), row.Error);
    EXPECT_EQ(world.Feed->Bets.size() - before, row.Sent);
}

// Where a row's title names an order, its setup breaks two limits at once or comes close to it, so
// the text shown tells which check ran first. Reordering the checks changes the words a player
// reads.
INSTANTIATE_TEST_SUITE_P(
    Table, SevenUpDownTap,
    ::testing::Values(TapRow{"bets closed before any round", [](TableWorld& w) { w.SetBalance("1000"); },
                             "up", "Bets are closed for this round.", 0},
                      TapRow{"a locked cell takes no tap",
                             [](TableWorld& w) {
                                 // With the cell disabled the tap does nothing at all, so there is
                                 // no message either, unlike the row before it.
                                 w.OpenFive();
                                 w.Lock(5);
                             },
                             "up", "", 0},
                      TapRow{"below the server's minimum, checked before the maximum",
                             [](TableWorld& w) {
                                 // The minimum is above the maximum here so that a stake of 10
                                 // breaks both; the words for the minimum must win.
                                 w.Open(5, ",\"minStake\":\"20\",\"maxStake\":\"5\"");
                                 w.SetBalance("1000");
                                 w.Screen->Rail()->Set(Money::Parse("10"));
                             },
                             "up", "The smallest bet on this table is \u20b920.00.", 0},
                      TapRow{"above the server's maximum, checked before the cap",
                             [](TableWorld& w) {
                                 w.Open(5, ",\"maxStake\":\"50\"");
                                 w.SetBalance("1000");
                             },
                             "up", "This table takes at most \u20b950.00 a bet.", 0},
                      TapRow{"past the round's cap on confirmed stakes, checked before the balance",
                             [](TableWorld& w) {
                                 // The accepted 149950 plus 100 makes 150050, over the cap of
                                 // 150000. The ack also leaves a balance of 50, too little for the
                                 // stake, so the cap's words show that it is checked before the
                                 // balance.
                                 w.Open(5);
                                 w.SetBalance("200000");
                                 w.Screen->Rail()->Set(Money::Parse("149950"));
                                 w.Tap("down");
                                 w.Ack(0, true, 5, "50");
                                 w.Screen->Rail()->Set(Money::Parse("100"));
                             },
                             "up", "One round takes at most \u20b9150000.00 across all bets.", 0},
                      TapRow{"the cap counts bets still in flight as nothing",
                             [](TableWorld& w) {
                                 // The same stakes as the row above but without the ack: the
                                 // confirmed total is still 0, so the second bet goes out.
                                 w.OpenFive();
                                 w.SetBalance("200000");
                                 w.Screen->Rail()->Set(Money::Parse("149950"));
                                 w.Tap("down");
                                 w.Screen->Rail()->Set(Money::Parse("100"));
                             },
                             "up", "", 1},
                      TapRow{"above the balance",
                             [](TableWorld& w) {
                                 // The stake of 100 is more than the 50 shown as the balance.
                                 w.Open(5);
                                 w.SetBalance("50");
                             },
                             "up", "Not enough balance for this bet.", 0},
                      TapRow{"a stake within every limit", [](TableWorld& w) { w.OpenFive(); }, "seven", "",
                             1}),
    TestNames::From(&TapRow::Why));

// The cap is inclusive: 149950 + 50 = 150000 is sent, and the next 10 is refused although the
// balance would cover it.
TEST(SevenUpDownScreen, ACapJustReachedRefusesTheNextChip)
{
    TableWorld world;
    world.Open(5);
    world.SetBalance("200000");
    world.Screen->Rail()->Set(Money::Parse("149950"));
    world.Tap("down");
    world.Ack(0, true, 5, "50050");
    world.Screen->Rail()->Set(Money::Parse("50"));
    world.Tap("up");
    EXPECT_EQ(world.Feed->Bets.size(), 2U) << "50 reaches the cap exactly";
    world.Ack(1, true, 5, "50000");
    world.Screen->Rail()->Set(Money::Parse("10"));
    world.Tap("up");
    EXPECT_EQ(world.Feed->Bets.size(), 2U);
    EXPECT_EQ(world.Text("betline-error"), "One round takes at most \u20b9150000.00 across all bets.");
}

// Demo play checks the stake against the demo credits (50 here, for a stake of 100) and tells the
// demo view that they ran out, which happens once per refused tap.
TEST(SevenUpDownScreen, DemoCreditsRefuseWithTheirOwnWordsAndNote)
{
    TableWorld world(nullptr, true);
    world.Open(5);
    world.DemoView->Push(Platform::Decimal::Parse("50"));
    world.Tap("up");
    EXPECT_EQ(world.Text("betline-error"), "Not enough demo credits for this bet.");
    EXPECT_EQ(world.DemoView->OutOfCredits, 1);
    EXPECT_TRUE(world.Feed->Bets.empty());
}

TEST(SevenUpDownScreen, SendsTheKeyTheStakeAndTheRoundShown)
{
    TableWorld world;
    world.OpenFive();
    world.Tap("total_7");
    ASSERT_EQ(world.Feed->Bets.size(), 1U);
    EXPECT_EQ(world.Feed->Bets[0].Code, "total_7");
    EXPECT_EQ(world.Feed->Bets[0].Stake, Money::Parse("100"));
    EXPECT_EQ(world.Feed->Bets[0].RoundId, 5);
    EXPECT_TRUE(world.Has("bet-total_7", "is-pending"));
    // The cell shows the stake at once, marked as pending, while the balance waits for the answer.
    EXPECT_EQ(world.Text("stakeon-total_7"), "\u20b9100.00");
    EXPECT_EQ(world.Text("balance-amount"), "1000.00") << "nothing is taken before the answer";
}

// --- acknowledgements

TEST(SevenUpDownScreen, CountsEachAcceptedBetOnItsKey)
{
    TableWorld world;
    world.OpenFive();
    world.Tap("seven");
    // Two chips on one key, both in flight, answered one after the other. They add up to 200 on
    // the cell.
    world.Tap("seven");
    world.Ack(0, true, 5, "900");
    world.Ack(1, true, 5, "800");
    EXPECT_EQ(world.Text("stakeon-seven"), "\u20b9200.00");
    EXPECT_TRUE(world.Has("bet-seven", "is-staked"));
    EXPECT_FALSE(world.Has("bet-seven", "is-pending"));
    // The count is of keys with a stake, not of chips, so two chips on seven are 1 bet; the tap on
    // up below makes it 2.
    EXPECT_EQ(world.Text("betline-total-label"), "\u20b9200.00 on 1 bet");
    EXPECT_TRUE(world.Has("betline-total", "is-live"));
    EXPECT_EQ(world.Text("balance-amount"), "800.00");
    EXPECT_EQ(world.Screen->RoundTotal(), Money::Parse("200"));
    world.Tap("up");
    world.Ack(2, true, 5, "700");
    EXPECT_EQ(world.Text("betline-total-label"), "\u20b9300.00 on 2 bets");
}

TEST(SevenUpDownScreen, ARefusalPutsTheCellBackToItsConfirmedTotal)
{
    TableWorld world;
    world.OpenFive();
    world.Tap("up");
    world.Ack(0, true, 5, "900");
    world.Tap("up");
    // The cell goes back to the 100 already accepted, neither to 200 nor to empty. The text is
    // chosen by the code; the message "closed" sent with it is not shown.
    world.Ack(1, false, 5, "0", "round_closed", "closed");
    EXPECT_EQ(world.Text("stakeon-up"), "\u20b9100.00");
    EXPECT_TRUE(world.Has("bet-up", "is-staked"));
    EXPECT_FALSE(world.Has("bet-up", "is-pending"));
    EXPECT_EQ(world.Text("betline-error"), "Betting closed before this reached the table.");
    world.Tap("down");
    // Nothing was ever accepted on this key, so the cell ends empty.
    world.Ack(2, false, 5, "0", "insufficient_funds");
    EXPECT_EQ(world.Text("stakeon-down"), "");
    EXPECT_FALSE(world.Has("bet-down", "is-staked"));
    // A refusal's balance figure is not taken over: the acks carried 0 and the last accepted one
    // 900.
    EXPECT_EQ(world.Text("balance-amount"), "900.00");
}

TEST(SevenUpDownScreen, AnAnswerWithoutABalanceLeavesTheBalanceShown)
{
    TableWorld world;
    world.OpenFive();
    world.Tap("up");
    // Built by hand with its balance left unset. The stake must still be counted, and the figure
    // shown must not turn into 0.
    SharedRounds::BetAck ack;
    ack.Ok = true;
    ack.BetId = 3;
    ack.RoundId = 5;
    world.Feed->Bets.at(0).OnAck(ack);
    EXPECT_EQ(world.Text("balance-amount"), "1000.00");
    EXPECT_EQ(world.Text("stakeon-up"), "\u20b9100.00");
}

// Bets are answered here after their round has gone. An accepted one may still move the balance,
// since the money was taken, but it must not put a stake on the new round's board.
TEST(SevenUpDownScreen, AnAnswerForAnEarlierRoundMovesOnlyTheBalance)
{
    TableWorld world;
    world.OpenFive();
    world.Tap("up");
    // Round 4 is older than the open round 5, so this settlement must leave no trace, in the
    // repeat button included.
    world.Settle(4, "[" + TableWorld::Bet("up", "100", "230", "2.3") + "]");
    world.Open(6);
    world.Tap("seven");
    // Answers the bet made in round 5 while round 6 is open and has a bet of its own in flight.
    world.Ack(0, true, 5, "850");
    EXPECT_EQ(world.Text("balance-amount"), "850.00");
    EXPECT_EQ(world.Text("stakeon-up"), "") << "the earlier round's cell is gone";
    EXPECT_TRUE(world.Screen->RoundTotal().IsZero());
    EXPECT_EQ(world.Text("betline-total-label"), "Tap a bet to place your chip");
    EXPECT_EQ(world.Text("rebet-label"), "REBET")
        << "the repeat memory is the settlement's, not the answer's";
    // The bet made in round 6 counts as usual, so the late answer before it did not upset the new
    // round's sums.
    world.Ack(1, true, 6, "750");
    EXPECT_EQ(world.Screen->RoundTotal(), Money::Parse("100"));
    world.Tap("up");
    world.Open(7);
    // The bet went out in round 6 and is refused in round 7. The player still reads why, but the
    // new board stays untouched.
    world.Ack(2, false, 0, "0", "invalid_state");
    EXPECT_EQ(world.Text("betline-error"), "The round closed before this reached us.")
        << "a late refusal is heard";
    EXPECT_EQ(world.Text("stakeon-up"), "");
    EXPECT_EQ(world.Text("balance-amount"), "750.00");
    EXPECT_EQ(world.Screen->CurrentStakeOn("up"), Money::Zero);
}

// With id 0 the screen has no round to hold the answer against, so an ack that names round 9 still
// counts on the open board. The round label stays empty instead of showing #0.
TEST(SevenUpDownScreen, AnOpeningOfNoRoundStillCountsItsBets)
{
    TableWorld world;
    world.Open(0);
    world.SetBalance("1000");
    world.Tap("up");
    ASSERT_EQ(world.Feed->Bets.size(), 1U);
    EXPECT_EQ(world.Feed->Bets[0].RoundId, 0);
    world.Ack(0, true, 9, "900");
    EXPECT_EQ(world.Screen->CurrentStakeOn("up"), Money::Parse("100"));
    EXPECT_EQ(world.Text("round-id"), "");
}

// --- round adoption

TEST(SevenUpDownScreen, FollowsEveryOpeningAsItComes)
{
    TableWorld world;
    world.Open(8);
    EXPECT_EQ(world.Text("round-id"), "#8");
    // A lower number than the one before. The screen must not drop it as stale, or it would stay
    // on a round the server has left.
    world.Open(7);
    EXPECT_EQ(world.Screen->RoundId(), 7) << "the server's opening is taken, earlier or not";
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Open);
    EXPECT_EQ(world.Text("phase-label"), "BETS OPEN");
    world.Lock(7);
    EXPECT_EQ(world.Text("phase-label"), "SHAKING");
    EXPECT_TRUE(world.Has("board", "is-locked"));
    EXPECT_FALSE(world.Cell("up")->EnabledSelf());
}

TEST(SevenUpDownScreen, ASnapshotOfAnotherRoundClearsTheTableFirst)
{
    TableWorld world;
    world.OpenFive();
    world.Tap("up");
    world.Ack(0, true, 5, "900");
    // A snapshot of the round already shown only moves the phase; clearing here would lose the
    // stakes accepted so far.
    world.Resync(R"({"roundId":5,"phase":"locked","drawsInMs":2000})");
    EXPECT_EQ(world.Text("stakeon-up"), "\u20b9100.00") << "the same round keeps its stakes";
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Locked);
    // Another round id means the stakes on the board belong to the past, so they go before the new
    // phase and bet count are shown.
    world.Resync(R"({"roundId":6,"phase":"open","locksInMs":4000})", ",\"betCount\":3");
    EXPECT_EQ(world.Screen->RoundId(), 6);
    EXPECT_EQ(world.Text("stakeon-up"), "");
    EXPECT_FALSE(world.Has("bet-up", "is-staked"));
    EXPECT_TRUE(world.Screen->RoundTotal().IsZero());
    EXPECT_EQ(world.Text("social-count"), "3 bets on this round");
    EXPECT_EQ(world.Text("round-id"), "#6");
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Open);
}

TEST(SevenUpDownScreen, ASnapshotPastTheDrawShowsTheRollAtOnce)
{
    TableWorld world;
    // The draw happened before this client joined, so the result is put up without a roll. No time
    // is advanced before the checks, which proves it is immediate.
    world.Resync(
        R"({"roundId":4,"phase":"drawn","endsInMs":1000,"outcome":{"dice":[3,4],"total":7,"double":false}})");
    EXPECT_EQ(world.Text("total-value"), "7");
    EXPECT_EQ(world.Text("total-verdict"), "SEVEN");
    EXPECT_TRUE(world.Has("total", "is-seven"));
    EXPECT_FALSE(world.Screen->Rolling());
    EXPECT_TRUE(world.Screen->Recent().empty()) << "a roll shown at once is not on the rail";
}

// --- the clock

struct ClockRow
{
    int64_t LocksInMs;
    const char* Text;
};

class SevenUpDownClock : public ::testing::TestWithParam<ClockRow>
{
};

TEST_P(SevenUpDownClock, ReadsTheCountdownOnTheTablesClock)
{
    TableWorld world;
    // Set before the opening, which carries it as the time left until the lock.
    world.LocksInMs = GetParam().LocksInMs;
    world.Open(5);
    EXPECT_EQ(world.Text("phase-clock"), GetParam().Text);
}

// Seconds are rounded up: 59001 ms reads 60s and 59000 ms reads 59s, and the last millisecond
// still reads 1s. Minutes are not split off, so 61000 ms is 61s.
INSTANTIATE_TEST_SUITE_P(Table, SevenUpDownClock,
                         ::testing::Values(ClockRow{59001, "60s"}, ClockRow{59000, "59s"},
                                           ClockRow{1000, "1s"}, ClockRow{1, "1s"}, ClockRow{61000, "61s"}),
                         TestNames::From([](const ClockRow& row) {
                             return std::to_string(row.LocksInMs) + " ms";
                         }));

TEST(SevenUpDownScreen, TheClockCountsDownAndEmptiesAtZero)
{
    TableWorld world;
    // 1500 ms reads 2s; 600 ms later 900 are left, which reads 1s; after another 1000 the time has
    // run out and the label is empty, not 0s.
    world.LocksInMs = 1500;
    world.Open(5);
    EXPECT_EQ(world.Text("phase-clock"), "2s");
    world.Advance(600);
    EXPECT_EQ(world.Text("phase-clock"), "1s");
    world.Advance(1000);
    EXPECT_EQ(world.Text("phase-clock"), "");
}

// --- the settlement

TEST(SevenUpDownScreen, HoldsTheSettlementUntilTheDiceHaveLanded)
{
    TableWorld world;
    world.OpenFive();
    world.Tap("up");
    world.Ack(0, true, 5, "900");
    world.Lock(5);
    world.Roll(5, 6, 5);
    EXPECT_TRUE(world.Screen->Rolling());
    // A loss comes first and a win second, both during the roll. Only one settlement is held, so
    // the banner, the cell and the balance must all come from the second.
    world.Settle(5, "[" + TableWorld::Bet("up", "100", "0") + "]", "\"900\"");
    world.Settle(5, "[" + TableWorld::Bet("up", "100", "230", "2.3") + "]", "\"1130\"");
    EXPECT_FALSE(world.Has("result", "is-shown")) << "held while the dice roll";
    // Past the 60 ms at which the roll is over and the held settlement is let through.
    world.Advance(80);
    EXPECT_FALSE(world.Screen->Rolling());
    EXPECT_TRUE(world.Has("result", "is-shown"));
    EXPECT_EQ(world.Text("result-label"), "WON") << "the later settlement replaced the held one";
    EXPECT_EQ(world.Text("result-amount"), "+\u20b9230.00");
    // Once settled, the cell shows what came back in place of the stake.
    EXPECT_EQ(world.Text("stakeon-up"), "+\u20b9230.00");
    EXPECT_TRUE(world.Has("bet-up", "is-won"));
    EXPECT_EQ(world.Text("balance-amount"), "1130.00");
}

TEST(SevenUpDownScreen, AnOpeningDropsTheHeldSettlement)
{
    TableWorld world;
    world.OpenFive();
    world.Tap("up");
    world.Ack(0, true, 5, "900");
    // Starts a roll so that the settlement after it is held instead of shown.
    world.Roll(5, 1, 2);
    world.Settle(5, "[" + TableWorld::Bet("up", "100", "0") + "]");
    // The new round replaces the table, so the held settlement is dropped. Were it kept, the time
    // advanced below would put a banner of round 5 over round 6.
    world.Open(6);
    world.Advance(100);
    EXPECT_FALSE(world.Has("result", "is-shown"));
    EXPECT_EQ(world.Text("total-verdict"), "LAST ROLL");
    EXPECT_TRUE(world.Has("total", "is-stale"));
}

TEST(SevenUpDownScreen, ASecondSettlementOfARoundShownIsDropped)
{
    TableWorld world;
    world.OpenFive();
    world.Tap("up");
    world.Ack(0, true, 5, "900");
    // No roll is under way, so the settlement is shown at once, with no time advanced.
    world.Settle(5, "[" + TableWorld::Bet("up", "100", "230", "2.3") + "]", "\"1130\"");
    EXPECT_EQ(world.Text("result-label"), "WON");
    // A repeat for a round already on show is ignored as a whole, its balance included; otherwise
    // the win would turn into a loss before the player's eyes. This differs from the held case,
    // where the later one wins.
    world.Settle(5, "[" + TableWorld::Bet("up", "100", "0") + "]", "\"900\"");
    EXPECT_EQ(world.Text("result-label"), "WON");
    EXPECT_EQ(world.Text("balance-amount"), "1130.00");
    EXPECT_EQ(world.Text("stakeon-up"), "+\u20b9230.00");
}

TEST(SevenUpDownScreen, ASettlementOfAnOlderRoundChangesNothing)
{
    TableWorld world;
    world.Open(6);
    world.SetBalance("1000");
    // Round 5 is behind the open round 6. Taking it would close the board, so the tap that follows
    // must still go out.
    world.Settle(5, "[" + TableWorld::Bet("up", "100", "230", "2.3") + "]", "\"1130\"");
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Open) << "the open board stays open";
    EXPECT_FALSE(world.Has("result", "is-shown"));
    world.Tap("up");
    EXPECT_EQ(world.Feed->Bets.size(), 1U);
}

// A settled round and the banner it must give. Bets is a std::string because the rows are put
// together from TableWorld::Bet.
struct BannerRow
{
    const char* Why;
    std::string Bets;
    const char* Word;
    const char* Amount;
    const char* Class;
};

class SevenUpDownBanner : public ::testing::TestWithParam<BannerRow>
{
};

TEST_P(SevenUpDownBanner, NamesTheVerdictWithWhatCameBack)
{
    const BannerRow& row = GetParam();
    TableWorld world;
    world.OpenFive();
    world.Settle(5, row.Bets);
    EXPECT_EQ(world.Text("result-label"), row.Word);
    EXPECT_EQ(world.Text("result-amount"), row.Amount);
    EXPECT_TRUE(world.Has("result", row.Class));
    EXPECT_TRUE(world.Has("result", "is-shown"));
}

// The word compares the sum of payouts with the sum of stakes. 230 back on 150 is WON and shows
// 230, not the gain of 80; 140 back on 140, or 38 on 120, is PART BACK; nothing back is LOST and
// shows the stakes, 140, after a true minus sign and not a hyphen.
INSTANTIATE_TEST_SUITE_P(Table, SevenUpDownBanner,
                         ::testing::Values(BannerRow{"a win shows the payouts, not the gain",
                                                     "[" + TableWorld::Bet("up", "100", "230", "2.3") + "," +
                                                         TableWorld::Bet("down", "50", "0") + "]",
                                                     "WON", "+\u20b9230.00", "sud__result--won"},
                                           BannerRow{"payouts equal to the stakes are a part back",
                                                     "[" + TableWorld::Bet("seven", "100", "0") + "," +
                                                         TableWorld::Bet("up", "40", "140", "3.5") + "]",
                                                     "PART BACK", "+\u20b9140.00", "sud__result--push"},
                                           BannerRow{"some back below the stakes is a part back",
                                                     "[" + TableWorld::Bet("seven", "100", "0") + "," +
                                                         TableWorld::Bet("odd", "20", "38", "1.9") + "]",
                                                     "PART BACK", "+\u20b938.00", "sud__result--push"},
                                           BannerRow{"nothing back is a loss of the stakes",
                                                     "[" + TableWorld::Bet("seven", "100", "0") + "," +
                                                         TableWorld::Bet("up", "40", "0") + "]",
                                                     "LOST", "\u2212\u20b9140.00", "sud__result--lost"}),
                         TestNames::From(&BannerRow::Why));

TEST(SevenUpDownScreen, ASettlementWithoutBetsOnlyRendersTheBetLine)
{
    TableWorld world;
    world.OpenFive();
    // The player had no bets, so there is no verdict to announce and nothing to repeat.
    world.Settle(5, "[]");
    EXPECT_FALSE(world.Has("result", "is-shown"));
    EXPECT_EQ(world.Text("rebet-label"), "REBET");
}

// --- repeat

TEST(SevenUpDownScreen, RebetPlacesTheLastRoundsStakesWhateverTheRail)
{
    TableWorld world;
    world.OpenFive();
    // The stakes to repeat are read from the settled rows: no cell was tapped in this round.
    world.Settle(5,
                 "[" + TableWorld::Bet("up", "100", "0") + "," + TableWorld::Bet("total_9", "50", "0") + "]");
    EXPECT_EQ(world.Screen->LastRoundTotal(), Money::Parse("150"));
    world.Open(6);
    EXPECT_TRUE(world.Has("rebet", "is-shown"));
    EXPECT_EQ(world.Text("rebet-label"), "REBET  \u20b9150.00");
    // The rail is set to a stake that neither bet had, so a rebet using the rail would be seen in
    // the amounts below.
    world.Screen->Rail()->Set(Money::Parse("500"));
    world.Press("rebet");
    ASSERT_EQ(world.Feed->Bets.size(), 2U);
    EXPECT_EQ(world.Feed->Bets[0].Code, "up");
    EXPECT_EQ(world.Feed->Bets[0].Stake, Money::Parse("100"));
    EXPECT_EQ(world.Feed->Bets[1].Code, "total_9");
    EXPECT_EQ(world.Feed->Bets[1].Stake, Money::Parse("50"));
    // One accepted stake is enough to hide the button and take the amount off its label, although
    // the second bet is still in flight.
    world.Ack(0, true, 6, "900");
    EXPECT_FALSE(world.Has("rebet", "is-shown")) << "hidden once the round has a stake";
    EXPECT_EQ(world.Text("rebet-label"), "REBET");
}

TEST(SevenUpDownScreen, RebetStopsAtTheFirstRefusedStake)
{
    TableWorld world;
    world.OpenFive();
    // The first stake, 5, is below the minimum of 10. The valid 100 behind it must not be sent, or
    // the round would hold only part of the repeated bets.
    world.Settle(5, "[" + TableWorld::Bet("down", "5", "0") + "," + TableWorld::Bet("up", "100", "0") + "]");
    world.Open(6);
    world.Press("rebet");
    EXPECT_TRUE(world.Feed->Bets.empty());
    EXPECT_EQ(world.Text("betline-error"), "The smallest bet on this table is \u20b910.00.");
}

TEST(SevenUpDownScreen, RebetWaitsForAnOpenRound)
{
    TableWorld world;
    world.OpenFive();
    world.Settle(5, "[" + TableWorld::Bet("up", "100", "0") + "]");
    EXPECT_FALSE(world.Has("rebet", "is-shown")) << "the round is settled, not open";
    // Pressed although hidden: the handler makes its own check and does not count on the button
    // being out of sight.
    world.Press("rebet");
    EXPECT_EQ(world.Text("betline-error"), "Bets are closed for this round.");
    EXPECT_TRUE(world.Feed->Bets.empty());
}

// --- drawers and the rail

TEST(SevenUpDownScreen, TheMyBetsDrawerListsTheConfirmedStakesInBoardOrder)
{
    TableWorld world;
    world.OpenFive();
    // Tapped in the reverse of the board's order, so the names below show that the drawer sorts by
    // the board and not by time.
    world.Tap("total_7");
    world.Tap("down");
    world.Ack(0, true, 5, "900");
    world.Ack(1, true, 5, "800");
    world.Press("betline-total");
    auto* drawer = world.Get<Platform::Ui::Element>("mybets");
    EXPECT_TRUE(drawer->HasClass("is-shown"));
    ASSERT_EQ(drawer->ChildCount(), 2U);
    // The first child of a drawer row is the label with the bet's name.
    const auto nameOf = [&](std::size_t i) {
        return static_cast<Platform::Ui::Label*>(drawer->Children()[i]->Children()[0].get())->Text();
    };
    EXPECT_EQ(nameOf(0), "DOWN");
    EXPECT_EQ(nameOf(1), "TOTAL 7");
    world.Press("betline-total");
    EXPECT_FALSE(drawer->HasClass("is-shown"));
    // Closing also removes the rows; they are built again from the confirmed stakes at the next
    // opening.
    EXPECT_EQ(drawer->ChildCount(), 0U);
}

TEST(SevenUpDownScreen, AStakeOnADoubleOpensTheDoublesDrawer)
{
    TableWorld world;
    world.OpenFive();
    world.Press("doubles-toggle");
    EXPECT_TRUE(world.Has("doubles", "is-open"));
    EXPECT_TRUE(world.Has("doubles-toggle", "is-open"));
    world.Press("doubles-toggle");
    EXPECT_FALSE(world.Has("doubles", "is-open"));
    // The drawer is closed at this point. The accepted stake opens it, so that a bet on the board
    // is never out of sight.
    world.Tap("double_6");
    world.Ack(0, true, 5, "900");
    EXPECT_TRUE(world.Has("doubles", "is-open"));
}

TEST(SevenUpDownScreen, HalvingFifteenRaisesToTheMinimum)
{
    TableWorld world;
    world.Screen->Rail()->Set(Money::Parse("15"));
    // Half of 15 is 7.50, below the minimum of 10, so the stake is raised to 10.
    world.Press("stake-half");
    EXPECT_EQ(world.Screen->Rail()->Stake(), Money::Parse("10"));
    EXPECT_EQ(world.Text("stake-amount"), "10.00");
}

TEST(SevenUpDownScreen, CountsTheRoomsBets)
{
    TableWorld world;
    world.OpenFive();
    SharedRounds::PeerBet bet;
    bet.BetCount = 1;
    world.Feed->Peer.Raise(bet);
    EXPECT_EQ(world.Text("social-count"), "1 bet on this round");
    // A 0 is taken as no news and not as an empty room, so the last known count stays.
    bet.BetCount = 0;
    world.Feed->Peer.Raise(bet);
    EXPECT_EQ(world.Text("social-count"), "1 bet on this round") << "a count of 0 does not replace it";
    bet.BetCount = 4;
    world.Feed->Peer.Raise(bet);
    EXPECT_EQ(world.Text("social-count"), "4 bets on this round");
    // The count belongs to a round, so an opening clears it.
    world.Open(6);
    EXPECT_EQ(world.Text("social-count"), "");
}

// --- demo play

TEST(SevenUpDownScreen, DemoPlayRebuildsTheSettlementFromTheHistory)
{
    TableWorld world(nullptr, true);
    world.Open(5);
    EXPECT_EQ(world.Text("balance-amount"), "500.00");
    world.Tap("up");
    // The ack's 999 is ignored in demo play; the balance comes from the demo view alone.
    world.Ack(0, true, 5, "999");
    EXPECT_EQ(world.Text("balance-amount"), "500.00") << "the credits are the only figure";
    // The public settlement names the round but carries no bets of the player's, so the screen
    // asks the feed for them by round id and has the credits refreshed.
    world.Feed->Public.Raise(Models::RoundSettledEvent::FromJson(
        Net::JsonValue::Parse(R"({"roundId":5,"betCount":3,"nextRoundInMs":3000})"), world.Now()));
    ASSERT_EQ(world.Feed->DemoAsked, std::vector<int64_t>{5});
    EXPECT_EQ(world.DemoView->Refreshes, 1);
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Settled);
    Models::RoundSettledEvent rebuilt = Models::RoundSettledEvent::FromJson(
        Net::JsonValue::Parse("{\"roundId\":5,\"bets\":[" + TableWorld::Bet("up", "100", "230", "2.3") +
                              "]}"),
        world.Now());
    // Hands the rebuilt settlement to the callback the screen gave the feed. The round is already
    // settled, yet this one must be shown and not dropped as a repeat, as no result has been on
    // show so far.
    world.Feed->OnDemo(rebuilt);
    EXPECT_EQ(world.Text("result-label"), "WON");
    EXPECT_EQ(world.DemoView->Wins, 1);
}

// --- the refusal texts

struct DescribeRow
{
    const char* Code;
    // Null means that the server sent no message, which is kept apart from an empty one.
    const char* Message;
    const char* Text;
};

class SevenUpDownDescribe : public ::testing::TestWithParam<DescribeRow>
{
};

TEST_P(SevenUpDownDescribe, MapsTheWireCodeToItsText)
{
    const DescribeRow& row = GetParam();
    // A null pointer must not reach the std::string constructor, so it becomes an empty optional
    // first.
    const std::optional<std::string> message =
        row.Message ? std::optional<std::string>(row.Message) : std::nullopt;
    EXPECT_EQ(SevenUpDownScreen::Describe(row.Code, message), row.Text);
}

// Only stake_out_of_range prefers the server's message among the known codes, as it can name the
// limit; invalid_selection ignores the one it gets. Codes match by exact case, so Invalid_State is
// unknown and falls back to its message, and an empty message falls back to the general text.
INSTANTIATE_TEST_SUITE_P(
    Table, SevenUpDownDescribe,
    ::testing::Values(
        DescribeRow{"stake_out_of_range", "At most 500.00.", "At most 500.00."},
        DescribeRow{"stake_out_of_range", nullptr, "That stake is outside this table's limits."},
        DescribeRow{"invalid_selection", "x", "That bet is not offered on this table."},
        DescribeRow{"invalid_state", nullptr, "The round closed before this reached us."},
        DescribeRow{"timeout", nullptr, "The table took too long to answer. The bet was not placed."},
        DescribeRow{"demo_session_expired", nullptr, "The demo session ended. Start another, it is free."},
        DescribeRow{"Invalid_State", "Server says no.", "Server says no."},
        DescribeRow{"unknown", "", "Something went wrong. Try again."},
        DescribeRow{"", nullptr, "Something went wrong. Try again."}),
    TestNames::From([](const DescribeRow& row) {
        // The code alone would name two rows alike, since stake_out_of_range appears twice; the
        // suffix keeps them apart, and the empty code needs a word of its own.
        return std::string(row.Code[0] == 0 ? "none" : row.Code) + (row.Message ? " with message" : "");
    }));

} // namespace
} // namespace Casino::Games::SevenUpDown
