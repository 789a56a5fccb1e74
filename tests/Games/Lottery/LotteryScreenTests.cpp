// The lottery screen's composer, stake checks, placing, acknowledgements and slip, over a hand
// feed on the manual clock.
#include "Games/Lottery/LotteryScreenWorld.h"

#include "App/Frame/SheetStack.h"

#include "GameKit/RoundCards/StakeRail.h"
#include "TestNames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Lottery {
namespace {

using ::testing::HasSubstr;
using Testing::LotteryWorld;

// The digits live apart from the chosen length: going from two places to one shows the first digit
// and asks for nothing again.
TEST(LotteryComposer, ComposesAStraightAndKeepsItsDigitsAcrossLengths)
{
    LotteryWorld w;
    w.OpenWithBalance(5);
    w.Press("tab-straight");
    EXPECT_FALSE(w.Has("len-4", "is-selected")) << "no length tab is marked until one is pressed";
    w.Press("len-2");
    w.Key("03");
    EXPECT_EQ(w.Text("composed"), "0 3");
    // Two fixed digits leave the other two free, so 10 * 10 = 100 of the 10,000 draws match.
    EXPECT_EQ(w.Text("chance-line"), "The last 2 digits, in order  \u00b7  100 in 10,000");
    EXPECT_EQ(w.Text("place-label"), "PLACE BET");
    EXPECT_TRUE(w.Has("len-2", "is-selected"));
    EXPECT_TRUE(w.Has("length-row", "is-shown"));
    w.Press("len-1");
    EXPECT_EQ(w.Text("composed"), "0");
}

// Each pair kind starts on its first choice, ODD or LOW, so it is complete at once. The typed
// digits are gone by then, and going back to four digits starts from empty places.
TEST(LotteryComposer, APairKindDropsTheDigitsAndABackSwitchAsksForFour)
{
    LotteryWorld w;
    w.OpenWithBalance(5);
    w.Key("1234");
    w.Press("tab-parity");
    EXPECT_EQ(w.Text("composed"), "ODD");
    EXPECT_EQ(w.Get<Platform::Ui::Button>("pair-a")->Q<Platform::Ui::Label>()->Text(), "ODD");
    EXPECT_TRUE(w.Has("pair-row", "is-shown"));
    EXPECT_FALSE(w.Has("keypad", "is-shown"));
    w.Press("pair-b");
    EXPECT_EQ(w.Text("ticket-digits"), "EVEN");
    w.Press("tab-range");
    EXPECT_EQ(w.Text("composed"), "LOW");
    w.Press("tab-ticket4");
    EXPECT_EQ(w.Text("chance-line"), "Choose 4 digits.");
    EXPECT_EQ(w.Text("ticket-digits"), "NOT CHOSEN");
    EXPECT_EQ(w.Text("composed"), "_ _ _ _");
}

TEST(LotteryComposer, AFifthDigitChangesNothingAndGivesNoPulse)
{
    LotteryWorld w;
    w.Key("1234");
    const int pulses = w.Pulses();
    // With four digits in place the key has no effect, and giving no pulse tells the player so.
    w.Press("key-5");
    EXPECT_EQ(w.Text("composed"), "1 2 3 4");
    EXPECT_EQ(w.Pulses(), pulses);
    w.Press("key-back");
    EXPECT_EQ(w.Text("composed"), "1 2 3 _");
    w.Press("key-clear");
    EXPECT_EQ(w.Text("composed"), "_ _ _ _");
    // Fills a whole ticket from an empty one, so it can be placed without touching the keypad.
    w.Press("lucky");
    EXPECT_TRUE(w.Screen->SelectionComplete());
}

// The phase comes before the ticket: with no draw open or with sales closed the label says so, and
// only an open draw asks for the missing digits.
TEST(LotteryComposer, PlaceReadsThePhase)
{
    LotteryWorld w;
    EXPECT_EQ(w.Text("place-label"), "WAITING FOR THE NEXT DRAW");
    w.Open(5);
    EXPECT_EQ(w.Text("place-label"), "CHOOSE YOUR TICKET");
    w.Lock(5);
    EXPECT_EQ(w.Text("place-label"), "SALES CLOSED");
    EXPECT_FALSE(w.Get<Platform::Ui::Button>("place")->EnabledSelf());
}

TEST(LotteryPlacing, AnIncompleteTicketOpensTheSheetAndSendsNothing)
{
    LotteryWorld w;
    w.OpenWithBalance(5);
    // No digits are chosen, so the button leads to the composer instead of showing an error.
    w.Press("place");
    EXPECT_TRUE(w.Has("ticket-sheet", "is-open"));
    // The sheet is marked open at once and entered only after the clock has moved, so a check made
    // right after the press would miss the second class.
    w.Advance(5);
    EXPECT_TRUE(w.Has("ticket-sheet", "is-entered"));
    EXPECT_TRUE(w.Feed->Bets.empty());
    w.Press("ticket-done");
    EXPECT_FALSE(w.Has("ticket-sheet", "is-open"));
}

// The back key reaches the open ticket sheet before the game; a sheet closed any way leaves the
// stack, and a screen that has gone leaves nothing on it.
TEST(LotteryPlacing, TheBackKeyClosesTheTicketSheetFirst)
{
    LotteryWorld w(false);
    auto sheets = std::make_shared<App::SheetStack>();
    // The stack must be in the context before MountNow, hence the world built unmounted.
    w.Context.Sheets = sheets;
    w.MountNow();
    w.OpenWithBalance(5);
    w.Press("ticket-edit");
    ASSERT_TRUE(w.Has("ticket-sheet", "is-open"));
    EXPECT_TRUE(sheets->Dismiss());
    EXPECT_FALSE(w.Has("ticket-sheet", "is-open"));
    EXPECT_FALSE(sheets->Dismiss()) << "closed, the sheet is off the stack";
    // The second press finds the sheet already open. A second entry on the stack would outlive the
    // close and swallow a later back key.
    w.Press("ticket-edit");
    w.Press("ticket-edit");
    w.Press("ticket-done");
    EXPECT_EQ(sheets->Count(), 0U) << "opened twice and closed by its button, no entry is left";
    w.Press("ticket-edit");
    // Destroying the screen with its sheet open must remove the entry too, or the stack would keep
    // one for a screen that no longer exists.
    w.Screen.reset();
    EXPECT_FALSE(sheets->Dismiss()) << "the screen that went took its sheet off the stack";
}

// The row appears as soon as the ticket is sent, but stays pending. Total, balance and ThisDraw
// change only with the acceptance, so a refused ticket never has to be taken out of them.
TEST(LotteryPlacing, SendsTheTicketWithItsRoundAndFilesItOnAcceptance)
{
    LotteryWorld w;
    w.OpenWithBalance(5);
    w.Press("tab-straight");
    w.Press("len-2");
    w.Key("03");
    w.Press("place");
    ASSERT_EQ(w.Feed->Bets.size(), 1U);
    EXPECT_EQ(w.BetBody(0), R"({"type":"straight","length":2,"digits":"03"})");
    EXPECT_EQ(w.Feed->Bets[0].RoundId, 5);
    EXPECT_EQ(w.Feed->Bets[0].Stake, Models::Money::Parse("100"));
    ASSERT_EQ(w.SlipRows(), 1U);
    EXPECT_TRUE(w.SlipRow(0)->HasClass("is-pending"));
    EXPECT_EQ(w.Text("betline-total"), "-") << "nothing counts before the server accepts it";
    w.Ack(0, true, 5, "900");
    EXPECT_TRUE(w.SlipRow(0)->HasClass("is-staked"));
    EXPECT_THAT(w.Text("betline-total"), HasSubstr("100.00"));
    EXPECT_EQ(w.Text("balance-amount"), "900.00");
    EXPECT_EQ(w.Screen->ThisDraw().size(), 1U);
}

TEST(LotteryPlacing, ARefusalTakesTheRowAwayAndSaysWhy)
{
    LotteryWorld w;
    w.OpenWithBalance(5);
    w.Key("1234");
    w.Press("place");
    // The server sent no words here, so the screen's own explanation is shown. The pending row
    // goes, and nothing is left for repeat.
    w.Ack(0, false, 0, "0", "stake_out_of_range", "");
    EXPECT_EQ(w.SlipRows(), 0U);
    EXPECT_EQ(
        w.Text("betline-error"),
        "That stake is too large for this ticket. The bigger the prize, the smaller the stake it takes.");
    EXPECT_TRUE(w.Screen->ThisDraw().empty());
}

// One stake tried against the draw's limits and the balance, with the error expected or none when
// the bet should go out.
struct CheckRow
{
    const char* Why;
    const char* ServerMin;
    // "0" means the draw sets no maximum.
    const char* ServerMax;
    const char* Stake;
    const char* Balance;
    // Confirmed tickets on the draw before this one.
    int Confirmed;
    // Matched as a part of the shown line, since the limit's amount may follow it.
    const char* Error;
};

class LotteryLocalChecks : public ::testing::TestWithParam<CheckRow>
{
};

TEST_P(LotteryLocalChecks, RefuseInOrderBeforeSending)
{
    const CheckRow& row = GetParam();
    LotteryWorld w;
    w.SetBalance(row.Balance);
    w.Open(5, std::string(",\"minStake\":\"") + row.ServerMin + "\",\"maxStake\":\"" + row.ServerMax + "\"");
    w.Key("1234");
    // Confirmed tickets of 50,000 each (above the server's maximum when it has one, so set by hand).
    for (int i = 0; i < row.Confirmed; ++i) {
        w.Screen->Rail()->Set(Models::Money::Parse("50000"));
        w.Press("place");
        // Answers the ticket just sent and hands the row's balance back, so the earlier tickets do
        // not use up the money and trip the balance check.
        w.Ack(w.Feed->Bets.size() - 1, true, 5, row.Balance);
    }
    w.Screen->Rail()->Set(Models::Money::Parse(row.Stake));
    // Counted after the confirmed tickets, so the comparison below sees the tried stake alone.
    const std::size_t before = w.Feed->Bets.size();
    w.Press("place");
    if (row.Error[0] == '\0') {
        EXPECT_EQ(w.Feed->Bets.size(), before + 1);
        return;
    }
    EXPECT_EQ(w.Feed->Bets.size(), before);
    EXPECT_THAT(w.Text("betline-error"), HasSubstr(row.Error));
}

// The cap row has 3 * 50,000 = 150,000 confirmed, and a further 100 is refused though the balance
// would cover it. In the last row a stake of 10 fails both the minimum of 20 and the balance of 5,
// and the minimum is the one reported.
INSTANTIATE_TEST_SUITE_P(Table, LotteryLocalChecks,
                         ::testing::Values(CheckRow{"below the server's minimum", "20", "0", "10", "1000", 0,
                                                    "The smallest bet on this draw is"},
                                           CheckRow{"a server minimum under the floor still lets 10 through",
                                                    "5", "0", "10", "1000", 0, ""},
                                           CheckRow{"above the server's maximum", "10", "500", "600", "1000",
                                                    0, "This draw takes at most"},
                                           CheckRow{"past the draw's cap on confirmed tickets", "10", "0",
                                                    "100", "1000000", 3, "One draw takes at most"},
                                           CheckRow{"above the balance", "10", "0", "600", "500", 0,
                                                    "Not enough balance for this bet."},
                                           CheckRow{"the minimum is told before the balance", "20", "0", "10",
                                                    "5", 0, "The smallest bet on this draw is"}),
                         TestNames::From(&CheckRow::Why));

TEST(LotteryPlacing, TheCapCountsOnlyConfirmedTickets)
{
    LotteryWorld w;
    w.OpenWithBalance(5, "1000000");
    w.Key("1234");
    w.Screen->Rail()->Set(Models::Money::Parse("50000"));
    // 200,000 in all, more than the confirmed 150,000 that stops a ticket in the table above. None
    // of these has been answered, so all four go out.
    for (int i = 0; i < 4; ++i)
        w.Press("place");
    EXPECT_EQ(w.Feed->Bets.size(), 4U)
        << "tickets in flight may yet be refused; the server has the last word";
}

TEST(LotteryPlacing, SettlesEachAcknowledgementByItsOwnKeyInTheOrderTheyCome)
{
    LotteryWorld w;
    w.OpenWithBalance(5);
    w.Key("1234");
    w.Press("place");
    w.Press("tab-parity");
    w.Press("place");
    // The second ticket is answered first. Matching answers by arrival order would drop the ODD
    // row on the refusal that follows and keep the wrong ticket.
    w.Ack(1, true, 5, "800");
    w.Ack(0, false, 0, "0", "insufficient_funds");
    ASSERT_EQ(w.SlipRows(), 1U);
    EXPECT_EQ(w.SlipRow(0)->Q<Platform::Ui::Label>({}, "lt__slip-name")->Text(), "ODD");
    EXPECT_EQ(w.Text("betline-error"), "Not enough balance for this bet.");
    ASSERT_EQ(w.Screen->ThisDraw().size(), 1U);
    EXPECT_EQ(w.Screen->ThisDraw()[0].Selection, LtSelection::Parity("odd"));
    // The accepted one settles under its bet id (100 + its place in the feed's list).
    w.Settle(5, R"([{"betId":101,"stake":"100","payout":"190","multiplier":"1.9","won":true}])", "990");
    // The bet id learned from the acknowledgement links the settlement to the row that is left.
    EXPECT_TRUE(w.SlipRow(0)->HasClass("is-won"));
}

// An answer that comes after its draw has gone still reports real money, so the balance takes it,
// even 700 after 800. Slip, total and ThisDraw belong to draw 6 and must not take in a ticket of
// draw 5.
TEST(LotteryPlacing, AnAnswerForAnEarlierDrawMovesOnlyTheBalance)
{
    LotteryWorld w;
    w.OpenWithBalance(5);
    w.Key("1234");
    w.Press("place");
    w.Open(6);
    w.Press("place");
    w.Ack(1, true, 6, "800");
    w.Ack(0, true, 5, "700");
    EXPECT_EQ(w.Text("balance-amount"), "700.00");
    EXPECT_EQ(w.Screen->ThisDraw().size(), 1U) << "the late ticket is not this draw's";
    EXPECT_THAT(w.Text("betline-total"), HasSubstr("100.00"));
    EXPECT_EQ(w.SlipRows(), 1U);
    // The opening turns ThisDraw into LastDraw, so a late ticket counted by mistake would show up
    // here and be bought again by repeat.
    w.Open(7);
    EXPECT_EQ(w.Screen->LastDraw().size(), 1U) << "repeat offers only the draw's own tickets";
}

TEST(LotteryPlacing, KeepsTwelveRowsInSightAndCountsTheThirteenth)
{
    LotteryWorld w;
    w.OpenWithBalance(5, "100000");
    w.Key("1234");
    // Each ticket is answered before the next. The thirteenth pushes one row out of sight, but the
    // total still counts it: 13 * 100 = 1300.
    for (std::size_t i = 0; i < 13; ++i) {
        w.Press("place");
        w.Ack(i, true, 5, "90000");
    }
    EXPECT_EQ(w.SlipRows(), 12U);
    EXPECT_THAT(w.Text("betline-total"), HasSubstr("1300.00"));
    // Bet 100 is the first ticket of the thirteen, and its settlement must cope with a row that is
    // no longer shown.
    w.Settle(5, R"([{"betId":100,"stake":"100","payout":"0","multiplier":"0","won":false}])");
    EXPECT_EQ(w.SlipRows(), 12U) << "a row out of sight still settles without error";
}

TEST(LotteryPlacing, RepeatSendsThePreviousDrawsTicketsEachWithItsStake)
{
    LotteryWorld w;
    w.OpenWithBalance(5);
    w.Key("1234");
    w.Press("repeat");
    EXPECT_EQ(w.Text("betline-error"), "Nothing to repeat yet.");
    const std::vector<const char*> stakes{"10", "20", "30"};
    // Different stakes show that repeat uses each ticket's own, not the 30 left on the rail.
    for (std::size_t i = 0; i < stakes.size(); ++i) {
        w.Screen->Rail()->Set(Models::Money::Parse(stakes[i]));
        w.Press("place");
        w.Ack(i, true, 5, "900");
    }
    w.Lock(5);
    w.Open(6);
    w.Press("repeat");
    // The three first bets plus three new ones, in the same order from index 3 on and sent for
    // draw 6 instead of the draw they came from.
    ASSERT_EQ(w.Feed->Bets.size(), 6U);
    for (std::size_t i = 0; i < stakes.size(); ++i) {
        EXPECT_EQ(w.Feed->Bets[3 + i].Stake, Models::Money::Parse(stakes[i]));
        EXPECT_EQ(w.Feed->Bets[3 + i].RoundId, 6);
    }
    // Repeat checks the phase for itself, so a lock stops it although there are tickets to send
    // again.
    w.Lock(6);
    w.Press("repeat");
    EXPECT_EQ(w.Text("betline-error"), "Sales are closed for this draw.");
}

TEST(LotteryPlacing, WithoutAFeedSaysNotConnected)
{
    LotteryWorld w(false);
    // Taken away before the mount, so the screen has to come up with no feed to listen to and say
    // why buying does not work.
    w.Feed = nullptr;
    w.MountNow();
    EXPECT_EQ(w.Text("betline-error"), "Not connected. Reopen the game to buy a ticket.");
    EXPECT_EQ(w.Text("phase-label"), "NEXT DRAW");
}

struct DescribeRow
{
    const char* Code;
    const char* Message;
    const char* Text;
};

// The server's words win for a stake out of range, for a validation error and for a code the
// screen does not know. Elsewhere the screen's own text stands, as the "x" messages show. An
// unmapped code with an empty message ends at the general line.
TEST(LotteryDescribe, MapsEveryCodeAndKeepsTheServersWordsOnlyWhereItShould)
{
    const std::vector<DescribeRow> rows{
        {"stake_out_of_range", "At most 111.11", "At most 111.11"},
        {"validation_error", "", "That ticket is not valid."},
        {"validation_error", "Bad digits", "Bad digits"},
        {"unauthorized", "x", "Sign in again to keep playing."},
        {"insufficient_funds", "x", "Not enough balance for this bet."},
        {"round_closed", "x", "Sales closed before this reached the draw."},
        {"network_unreachable", "x", "Cannot reach the draw. Check your connection."},
        {"account_inactive", "x", "This account cannot place bets."},
        {"cancelled", "x", "That bet was cancelled."},
        {"timeout", "x", "The draw took too long to answer. The bet was not placed."},
        {"not_found", "x", "This draw is not selling tickets."},
        {"demo_credits_exhausted", "x", "Out of demo credits."},
        {"invalid_state", "x", "The draw closed before this reached us."},
        {"game_unavailable", "x", "This draw is closed right now."},
        {"invalid_selection", "x", "That ticket is not on the menu."},
        {"unknown", "Socket closed", "Socket closed"},
        {"rate_limited", "", "Something went wrong. Try again."},
    };
    for (const DescribeRow& row : rows)
        EXPECT_EQ(LotteryScreen::Describe(row.Code, std::string(row.Message)), row.Text) << row.Code;
}

// The rail clamps instead of refusing. Minus at 10 stays at 10, and half of 15 would be 7.50, so
// it is lifted to 10. Doubling 100 gives 200, with no limit in the way.
TEST(LotteryRail, StaysAtTheFloorAndHalvesDown)
{
    LotteryWorld w;
    w.Press("stake-10");
    w.Press("stake-minus");
    EXPECT_EQ(w.Screen->Rail()->Stake(), Models::Money::Parse("10"));
    w.Screen->Rail()->Set(Models::Money::Parse("15"));
    w.Press("stake-half");
    EXPECT_EQ(w.Screen->Rail()->Stake(), Models::Money::Parse("10"));
    w.Press("stake-100");
    w.Press("stake-double");
    EXPECT_EQ(w.Screen->Rail()->Stake(), Models::Money::Parse("200"));
}

} // namespace
} // namespace Casino::Games::Lottery
