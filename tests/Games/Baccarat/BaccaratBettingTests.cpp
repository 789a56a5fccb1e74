// The baccarat table's betting side on the manual clock over a hand-driven client: chips staged
// against the limits, undo and the confirmation's order, a partial confirmation, an answer for an
// earlier round, the clock and the status line, the dock in each state.
#include "BaccaratTableWorld.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::Baccarat {
namespace {

using Platform::Decimal;
using Testing::TableWorld;

// Lists the spots of one bet call in the order they were sent. The call index starts at 0, and
// at() throws if that call was never made, which fails the test instead of reading past the end.
std::vector<BaccaratBet> SentOrder(const TableWorld& world, std::size_t call = 0)
{
    std::vector<BaccaratBet> order;
    for (const BaccaratSelection& s : world.Client->Bets.at(call).Selections)
        order.push_back(s.Bet);
    return order;
}

// Checks the state right after mounting, before any round has opened, and then that detaching
// releases what mounting took.
TEST(BaccaratScreen, SubscribesOnceTheTimingsResolveAndLetsTheClientGoOnDetach)
{
    TableWorld world;
    EXPECT_TRUE(world.Screen->Subscribed());
    EXPECT_EQ(world.Client->Subscribes, 1);
    EXPECT_EQ(world.Client->BalanceReads, 1) << "real play reads the balance once";
    EXPECT_EQ(world.Text("status"), "WAITING FOR THE NEXT ROUND");
    EXPECT_EQ(world.Text("countdown-label"), "\u2014");
    EXPECT_EQ(world.Text("confirm-label"), "BETS CLOSED");
    EXPECT_EQ(world.Text("chip-1000-label"), "1K");
    // The 100 chip is the starting choice. Tests below that press a spot without picking a chip
    // first therefore stage 100.
    EXPECT_TRUE(world.Has("chip-100", "is-selected"));
    world.Screen->Detach();
    EXPECT_EQ(world.Client->Unsubscribes, 1);
    // The one owner left is the test world itself, so a count of 2 would mean that the screen
    // still keeps the client alive.
    EXPECT_EQ(world.Client.use_count(), 1) << "the screen holds the client no more";
}

// --- staging against the limits

struct StageRow
{
    const char* Why;
    // With null the test skips SetBalance, so the screen has no figure to check the chip against.
    const char* Balance; // null: no figure yet
    const char* Min;
    const char* Max;
    // These chips are pressed without a check of their own; a refusal among them would show up
    // through the final amount or error.
    std::vector<std::pair<int, BaccaratBet>> Before; // chips staged first
    int Chip;
    BaccaratBet Bet;
    const char* Error;
    // The amount on the row's own spot after the last chip. Chips on other spots are not part of
    // it.
    const char* StagedAfter;
};

class BaccaratStaging : public ::testing::TestWithParam<StageRow>
{
};

TEST_P(BaccaratStaging, ChecksFundsMinimumAndSpotMaximumInOrder)
{
    const StageRow& row = GetParam();
    TableWorld world;
    // The limits belong to the round, so they are set before it is opened.
    world.MinStake = row.Min;
    world.MaxStake = row.Max;
    world.Open(7);
    if (row.Balance != nullptr) world.SetBalance(row.Balance);
    for (const auto& [chip, bet] : row.Before) {
        world.Chip(chip);
        world.Spot(bet);
    }
    world.Chip(row.Chip);
    world.Spot(row.Bet);
    EXPECT_EQ(world.Text("bet-error"), row.Error);
    // The error style must go together with the text: present when a line is shown, gone when it
    // is empty.
    EXPECT_EQ(world.Has("dock", "is-error"), std::string(row.Error) != "");
    EXPECT_EQ(world.Screen->Staged(row.Bet), Decimal::Parse(row.StagedAfter));
}

// The limits are inclusive. With a maximum of 1000, 500 and four chips of 100 make 900: another
// 100 reaches 1000 and is taken, while 500 would make 1400 and leaves 900 standing. Funds work the
// same way: 600 less 500 on Tie leaves 100, so a 100 chip fits, and after it even a 20 is refused.
// The minimum looks at an empty spot alone, so 20 on top of 100 gives 120 under a minimum of 50. A
// refused chip changes no stake.
INSTANTIATE_TEST_SUITE_P(
    Table, BaccaratStaging,
    ::testing::Values(StageRow{"the fallback minimum of 20 never refuses a rail chip",
                               "1000",
                               "",
                               "",
                               {},
                               20,
                               BaccaratBet::Player,
                               "",
                               "20"},
                      StageRow{"a round minimum of 50 refuses a 20 on an empty spot",
                               "1000",
                               "50.0000",
                               "",
                               {},
                               20,
                               BaccaratBet::Player,
                               "This table starts at \u20b950.00.",
                               "0"},
                      StageRow{"the minimum binds only the first chip on a spot",
                               "1000",
                               "50.0000",
                               "",
                               {{100, BaccaratBet::Player}},
                               20,
                               BaccaratBet::Player,
                               "",
                               "120"},
                      StageRow{"a maximum of 0 caps nothing",
                               "100000",
                               "",
                               "0.0000",
                               {{5000, BaccaratBet::Banker}},
                               5000,
                               BaccaratBet::Banker,
                               "",
                               "10000"},
                      StageRow{"a chip that reaches the spot maximum is taken",
                               "5000",
                               "",
                               "1000.0000",
                               {{500, BaccaratBet::Player},
                                {100, BaccaratBet::Player},
                                {100, BaccaratBet::Player},
                                {100, BaccaratBet::Player},
                                {100, BaccaratBet::Player}},
                               100,
                               BaccaratBet::Player,
                               "",
                               "1000"},
                      StageRow{"a chip past the spot maximum is refused with the spot's label",
                               "5000",
                               "",
                               "1000.0000",
                               {{500, BaccaratBet::Player},
                                {100, BaccaratBet::Player},
                                {100, BaccaratBet::Player},
                                {100, BaccaratBet::Player},
                                {100, BaccaratBet::Player}},
                               500,
                               BaccaratBet::Player,
                               "PLAYER tops out at \u20b91000.00 here.",
                               "900"},
                      StageRow{"the maximum is per spot, not per round",
                               "5000",
                               "",
                               "1000.0000",
                               {{1000, BaccaratBet::Player}},
                               1000,
                               BaccaratBet::Banker,
                               "",
                               "1000"},
                      StageRow{"the funds test subtracts the staged total",
                               "600",
                               "",
                               "",
                               {{500, BaccaratBet::Tie}},
                               100,
                               BaccaratBet::Player,
                               "",
                               "100"},
                      StageRow{"past the balance less the staged total",
                               "600",
                               "",
                               "",
                               {{500, BaccaratBet::Tie}, {100, BaccaratBet::Player}},
                               20,
                               BaccaratBet::EitherPair,
                               "Not enough balance for that chip.",
                               "0"},
                      StageRow{"with no balance figure yet the server judges",
                               nullptr,
                               "",
                               "",
                               {},
                               5000,
                               BaccaratBet::BankerPair,
                               "",
                               "5000"}),
    TestNames::From(&StageRow::Why));

// Walks one screen through idle, open, busy, locked and the next round, since what a spot press
// does depends on the state it meets.
TEST(BaccaratScreen, ChipsStageOnlyWhileTheRoundIsOpenAndNotBusy)
{
    TableWorld world;
    world.SetBalance("1000.0000");
    world.Spot(BaccaratBet::Player);
    EXPECT_EQ(world.Screen->Staged(BaccaratBet::Player), Decimal()) << "idle: the spots are closed";
    world.Open(3);
    world.Spot(BaccaratBet::Player);
    EXPECT_TRUE(world.Has("spot-player", "is-staged"));
    EXPECT_TRUE(world.Has("stake-spot-player", "is-shown"));
    EXPECT_EQ(world.Text("stake-spot-player-value"), "\u20b9100.00");
    EXPECT_EQ(world.Text("confirm-label"), "CONFIRM");
    EXPECT_EQ(world.Text("confirm-value"), "\u20b9100.00");
    EXPECT_FALSE(world.Has("confirm-value", "is-empty"));
    // The request stays unanswered until Answer is called, which holds the screen in its busy
    // state for the presses below.
    world.Press("confirm");
    EXPECT_TRUE(world.Has("dock", "is-loading"));
    world.Spot(BaccaratBet::Banker);
    // If undo or clear worked now, the stakes on the spots would no longer match the request
    // already on its way.
    world.Press("bet-undo");
    world.Press("bet-clear");
    EXPECT_EQ(world.Screen->Staged(BaccaratBet::Banker), Decimal()) << "busy: no staging";
    EXPECT_EQ(world.Screen->Staged(BaccaratBet::Player), Decimal(100)) << "busy: no undo or clear";
    // One accepted selection turns the Player chip into a placed bet and ends the busy state, so
    // the Banker chip that follows can be staged.
    world.Answer(0, 1, "900.0000");
    world.Spot(BaccaratBet::Banker);
    // The lock closes the spots without emptying them: Banker's unconfirmed chip remains visible
    // until round 4 opens.
    world.Lock(3);
    world.Spot(BaccaratBet::Tie);
    EXPECT_EQ(world.Screen->Staged(BaccaratBet::Tie), Decimal()) << "locked: the spots are closed";
    EXPECT_TRUE(world.Has("spot-banker", "is-staged")) << "a chip staged before the lock stays shown";
    EXPECT_EQ(world.Text("confirm-label"), "BETS CLOSED");
    world.Open(4);
    EXPECT_TRUE(world.Has("confirm-value", "is-empty")) << "no total: out of the caption's way";
    EXPECT_EQ(world.Screen->Staged(BaccaratBet::Banker), Decimal()) << "the next round empties the spots";
    EXPECT_FALSE(world.Has("spot-banker", "is-staged"));
    // Player's stake was placed, not just staged, so this shows that a new round clears both
    // kinds.
    EXPECT_FALSE(world.Has("stake-spot-player", "is-shown"));
}

TEST(BaccaratScreen, AGuestOutsideDemoIsSentToSignInAndStagesNothing)
{
    // The world is left unmounted so that the session callbacks can be replaced before the screen
    // is built on the context.
    TableWorld world(false);
    int asked = 0;
    world.Context.HasSession = [] { return false; };
    world.Context.DemandSession = [&asked] {
        ++asked;
        return false;
    };
    world.Mount();
    EXPECT_TRUE(world.Has("guest-cta", "is-shown"));
    EXPECT_EQ(world.Text("guest-cta-label"), "Sign in to play");
    // A round must be open here, otherwise the press would be turned away because the spots are
    // closed and the session rule would go untested.
    world.Open(2);
    world.Spot(BaccaratBet::Player);
    // A count of 1 also shows that mounting as a guest does not ask for a session; the spot press
    // does.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(world.Screen->Staged(BaccaratBet::Player), Decimal());
}

// Spots take slots as they are first staged, and a request goes out in slot order. Player, Tie and
// Banker hold slots 0, 1 and 2. The two undos free slot 2 and then slot 1, and the latest freed is
// used first: BankerPair gets 1 and PlayerPair gets 2. Reuse in the opposite order would swap
// these two in the request, and with it the spots that a partial acceptance covers.
TEST(BaccaratScreen, UndoThenConfirmSendsTheSpotsInStagingOrderWithSlotReuse)
{
    TableWorld world;
    world.Open(9);
    world.SetBalance("10000.0000");
    world.Spot(BaccaratBet::Player);
    world.Spot(BaccaratBet::Tie);
    world.Chip(500);
    world.Spot(BaccaratBet::Banker);
    world.Press("bet-undo"); // Banker goes: its slot is freed
    world.Press("bet-undo"); // Tie goes: the most recently freed slot
    // Three chips were staged and two taken back, so Player's first 100 is what remains.
    EXPECT_EQ(world.Screen->HistoryCount(), 1U);
    EXPECT_FALSE(world.Has("spot-tie", "is-staged"));
    world.Spot(BaccaratBet::BankerPair); // takes Tie's slot
    world.Chip(20);
    world.Spot(BaccaratBet::Player);     // already staged: stays first
    world.Spot(BaccaratBet::PlayerPair); // takes Banker's slot
    world.Press("confirm");
    ASSERT_EQ(world.Client->Bets.size(), 1U);
    EXPECT_EQ(world.Client->Bets[0].RoundId, "9");
    EXPECT_EQ(SentOrder(world), (std::vector<BaccaratBet>{BaccaratBet::Player, BaccaratBet::BankerPair,
                                                          BaccaratBet::PlayerPair}));
    // The two Player chips, 100 and 20, go out as one selection with their sum, written with four
    // decimals.
    EXPECT_EQ(world.Client->Bets[0].Selections[0].Stake, "120.0000");
    EXPECT_EQ(world.Client->Bets[0].Selections[1].Stake, "500.0000");
    EXPECT_EQ(world.Client->Bets[0].Selections[2].Stake, "20.0000");
}

// The answer gives a count, not a list of spots, so the accepted ones are the first in the order
// sent. Four chips make three selections: Player 100, Tie 200 and Banker 100. An accepted count of
// 1 therefore places Player and leaves the other two staged, ready to be confirmed again.
TEST(BaccaratScreen, APartialConfirmPlacesTheAcceptedSpotsAndKeepsTheRestStaged)
{
    TableWorld world;
    world.Open(11);
    world.SetBalance("5000.0000");
    world.Spot(BaccaratBet::Player);
    world.Spot(BaccaratBet::Tie);
    world.Spot(BaccaratBet::Banker);
    world.Spot(BaccaratBet::Tie);
    world.Press("confirm");
    ASSERT_EQ(world.Client->Bets.size(), 1U);
    // The answer has both an accepted count and an error code, and both must take effect: the
    // count places a spot, the code fills the error line.
    world.Answer(0, 1, "4900.0000", "insufficient_funds");
    EXPECT_FALSE(world.Screen->Busy());
    EXPECT_TRUE(world.Has("spot-player", "is-placed"));
    EXPECT_FALSE(world.Has("spot-player", "is-staged"));
    EXPECT_TRUE(world.Has("spot-tie", "is-staged"));
    EXPECT_TRUE(world.Has("spot-banker", "is-staged"));
    EXPECT_EQ(world.Screen->Placed(BaccaratBet::Player), Decimal(100));
    EXPECT_EQ(world.Screen->Staged(BaccaratBet::Tie), Decimal(200));
    EXPECT_EQ(world.Text("bet-error"), "Not enough balance for those bets.");
    EXPECT_EQ(world.Text("balance-amount"), "4900.00");
    EXPECT_EQ(world.Screen->StagedChipCount(BaccaratBet::Player), 0) << "placed chips leave the undo history";
    // Four chips were staged and Player's single one left with its placement, which leaves Tie,
    // Banker and Tie.
    EXPECT_EQ(world.Screen->HistoryCount(), 3U);
    world.Press("bet-undo");
    world.Press("bet-undo");
    world.Press("bet-undo");
    // Three presses empty the history. This fourth one finds nothing to undo and must leave the
    // placed 100 alone.
    world.Press("bet-undo");
    EXPECT_EQ(world.Screen->Placed(BaccaratBet::Player), Decimal(100))
        << "undo never takes back a placed bet";
    EXPECT_EQ(world.Text("stake-spot-player-value"), "\u20b9100.00");
    EXPECT_TRUE(world.Has("spot-player", "is-placed"));
    // A placed bet does not count towards the next confirmation, so with nothing staged the button
    // asks for a spot.
    EXPECT_EQ(world.Text("confirm-label"), "PICK A SPOT");
    EXPECT_EQ(world.Text("bet-error"), "") << "undo clears the line";
}

struct AckRow
{
    const char* Why;
    // The count as the server sends it, which can lie outside the range from 0 to the number of
    // selections sent.
    int Accepted;
    int PlacedSpots;
};

class BaccaratAckCount : public ::testing::TestWithParam<AckRow>
{
};

// The count decides how many sent selections are walked through, so a value out of range has to be
// brought back to between 0 and 2 here.
TEST_P(BaccaratAckCount, ClampsTheAcceptedCountToWhatWasSent)
{
    TableWorld world;
    world.Open(5);
    // No balance is set in this test; as the last staging row shows, chips are then taken without
    // a funds check.
    world.Spot(BaccaratBet::Player);
    world.Spot(BaccaratBet::Banker);
    world.Press("confirm");
    world.Answer(0, GetParam().Accepted, "800.0000");
    int placed = 0;
    for (const BaccaratBet bet : {BaccaratBet::Player, BaccaratBet::Banker})
        placed += world.Screen->Placed(bet) > Decimal() ? 1 : 0;
    EXPECT_EQ(placed, GetParam().PlacedSpots);
    // The answers here name no error code, so the line stays empty even when no spot was accepted.
    EXPECT_EQ(world.Text("bet-error"), "");
}

// With two selections sent, 5 becomes 2 and -3 becomes 0, while 1 lies in range and is used as it
// is.
INSTANTIATE_TEST_SUITE_P(Table, BaccaratAckCount,
                         ::testing::Values(AckRow{"more than was sent counts as all", 5, 2},
                                           AckRow{"a negative count as none", -3, 0},
                                           AckRow{"exactly one", 1, 1}),
                         TestNames::From(&AckRow::Why));

// An answer has two parts with different lifetimes. The balance belongs to the player and is valid
// whenever it arrives, but the accepted count refers to the spots of round 20, which are gone once
// round 21 opens.
TEST(BaccaratScreen, AnAnswerForAnEarlierRoundMovesOnlyTheBalance)
{
    TableWorld world;
    world.Open(20);
    world.SetBalance("1000.0000");
    world.Spot(BaccaratBet::Player);
    world.Press("confirm");
    // The answer is slow: round 20 closes and round 21 opens before it arrives.
    world.Lock(20);
    world.Open(21);
    world.Answer(0, 1, "900.0000");
    EXPECT_EQ(world.Text("balance-amount"), "900.00");
    EXPECT_EQ(world.Screen->Placed(BaccaratBet::Player), Decimal()) << "round 20's stake is not on round 21";
    EXPECT_FALSE(world.Has("spot-player", "is-placed"));
    EXPECT_FALSE(world.Has("stake-spot-player", "is-shown"));
    // The late answer must still end the busy state, or round 21 would take no chips.
    EXPECT_FALSE(world.Screen->Busy());
    world.Spot(BaccaratBet::Banker);
    EXPECT_EQ(world.Screen->Staged(BaccaratBet::Banker), Decimal(100)) << "round 21 takes chips again";
}

TEST(BaccaratScreen, TheServersMessageWinsOverTheMappedText)
{
    TableWorld world;
    world.Open(5);
    world.Spot(BaccaratBet::Player);
    world.Press("confirm");
    // Without a message this code would read "That stake is outside this table's limits." The null
    // means that the answer holds no balance figure.
    world.Answer(0, 0, nullptr, "stake_out_of_range", "Stake above 50000.00");
    EXPECT_EQ(world.Text("bet-error"), "Stake above 50000.00");
    EXPECT_TRUE(world.Has("dock", "is-error"));
    world.Open(6);
    // Opening a round empties the spots but not this line, so a player can still read why the last
    // bet failed. Undo does clear it, as the partial confirmation test shows.
    EXPECT_EQ(world.Text("bet-error"), "Stake above 50000.00") << "the next round leaves the line";
}

struct DescribeRow
{
    const char* Code;
    const char* Text;
};

class BaccaratDescribe : public ::testing::TestWithParam<DescribeRow>
{
};

// The empty message forces the lookup by code; a message from the server would be shown in its
// place.
TEST_P(BaccaratDescribe, MapsTheCodeWithoutAMessage)
{
    EXPECT_EQ(BaccaratScreen::Describe(GetParam().Code, ""), GetParam().Text);
}

// round_closed and invalid_state share one text, because to the player both mean that betting is
// over. The code teapot is not in the map and stands for unknown codes, which get the general
// line.
INSTANTIATE_TEST_SUITE_P(
    Codes, BaccaratDescribe,
    ::testing::Values(DescribeRow{"insufficient_funds", "Not enough balance for those bets."},
                      DescribeRow{"round_closed", "Betting has closed on this round."},
                      DescribeRow{"invalid_state", "Betting has closed on this round."},
                      DescribeRow{"not_found", "That round is no longer open."},
                      DescribeRow{"stake_out_of_range", "That stake is outside this table's limits."},
                      DescribeRow{"validation_error", "That bet is not valid right now."},
                      DescribeRow{"timeout", "No connection to the table. Check your network."},
                      DescribeRow{"demo_session_expired",
                                  "The demo session ended. Start another, it is free."},
                      DescribeRow{"teapot", "Something went wrong. Try again."}),
    TestNames::From(&DescribeRow::Code));

struct FaceRow
{
    const char* Value;
    const char* Face;
};

class BaccaratChipFace : public ::testing::TestWithParam<FaceRow>
{
};

TEST_P(BaccaratChipFace, WritesThousandsAsK)
{
    EXPECT_EQ(BaccaratScreen::ChipFace(Decimal::Parse(GetParam().Value)), GetParam().Face);
}

// The short form is used for whole thousands: 1000 gives 1K, but 2500 is written out so that no
// part of its value is lost. A fraction is written with two decimals, so 12.5 gives 12.50, while
// whole values such as 20 and 100 have none.
INSTANTIATE_TEST_SUITE_P(Faces, BaccaratChipFace,
                         ::testing::Values(FaceRow{"20", "20"}, FaceRow{"1000", "1K"}, FaceRow{"5000", "5K"},
                                           FaceRow{"2500", "2500"}, FaceRow{"12.5", "12.50"},
                                           FaceRow{"100", "100"}),
                         TestNames::From([](const FaceRow& r) { return std::string("of ") + r.Value; }));

// --- the clock and the status line

TEST(BaccaratScreen, TheCountdownRunsDownTheWindowAndClosesAtTheLock)
{
    // The time is moved by hand and TickCountdown is called after each move, so the expected
    // labels do not depend on real time.
    TableWorld world;
    world.Open(3, 8000);
    EXPECT_EQ(world.Text("status"), "PLACE YOUR BETS");
    EXPECT_EQ(world.Text("countdown-label"), "8s");
    EXPECT_FALSE(world.Has("countdown-fill", "is-closing"));
    // 6000 of the 8000 ms are gone and 2000 are left, which is exactly the quarter at which the
    // closing style begins; the limit itself is included.
    world.Advance(6000);
    world.Screen->TickCountdown();
    EXPECT_EQ(world.Text("countdown-label"), "2s");
    EXPECT_TRUE(world.Has("countdown-fill", "is-closing")) << "exactly a quarter of the window is closing";
    // This makes 7995 ms in all. The 5 ms left are rounded up, so the label does not read 0s while
    // bets can still be made.
    world.Advance(1995);
    world.Screen->TickCountdown();
    EXPECT_EQ(world.Text("countdown-label"), "1s") << "5 ms left reads as a whole second";
    // Now 8005 ms have passed, 5 more than the window. The label stops at 0s and does not go
    // negative while the lock is awaited.
    world.Advance(10);
    world.Screen->TickCountdown();
    EXPECT_EQ(world.Text("countdown-label"), "0s");
    world.Lock(3);
    EXPECT_EQ(world.Text("status"), "BETS CLOSED  \u00b7  DEALING");
    EXPECT_EQ(world.Text("countdown-label"), "CLOSED");
    EXPECT_TRUE(world.Has("countdown-fill", "is-locked"));
    // The locked style replaces the closing one, so the two must not be set together.
    EXPECT_FALSE(world.Has("countdown-fill", "is-closing"));
}

TEST(BaccaratScreen, ThePulseCountsBetsAndNamesTheLastOtherPlayer)
{
    TableWorld world;
    // The event is raised directly on the client, and no round is opened first: the pulse line
    // follows the table event by itself.
    BaccaratTable table;
    table.RoundId = 3;
    // HasLast is left unset in this first event, so the line for the last player must stay empty.
    // The count of 1 also tests the singular "bet".
    table.BetCount = 1;
    world.Client->Table.Raise(table);
    EXPECT_EQ(world.Text("pulse-count"), "1 bet on this round");
    EXPECT_EQ(world.Text("pulse-last"), "");
    // The same table object is changed and raised again, so the second event has to replace both
    // lines written by the first.
    table.BetCount = 4;
    table.HasLast = true;
    table.Last.DisplayName = "Ravi";
    table.Last.Stake = "250.0000";
    world.Client->Table.Raise(table);
    EXPECT_EQ(world.Text("pulse-count"), "4 bets on this round");
    // The name and the stake are joined by two spaces, and the stake's four decimals are cut to
    // two for display.
    EXPECT_EQ(world.Text("pulse-last"), "Ravi  \u20b9250.00");
}

// The panel and its button hold the open style separately, so both are checked after each press;
// setting one alone would leave the button showing the wrong state.
TEST(BaccaratScreen, TheContextPanelOpensAndClosesWithItsToggle)
{
    TableWorld world;
    world.Press("context-toggle");
    EXPECT_TRUE(world.Has("context", "is-open"));
    EXPECT_TRUE(world.Has("context-toggle", "is-open"));
    world.Press("context-toggle");
    EXPECT_FALSE(world.Has("context", "is-open"));
    EXPECT_FALSE(world.Has("context-toggle", "is-open"));
}

} // namespace
} // namespace Casino::Games::Baccarat
