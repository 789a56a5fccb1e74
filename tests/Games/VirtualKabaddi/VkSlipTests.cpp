// The kabaddi slip and stake line: one row per selection, newest on top, each accepted bet
// adding to its cell, its row and the duel's total; a refusal back to what was accepted; a tap
// on a row shows its market.

#include "Feel/Money/Money.h"
#include "Games/VirtualKabaddi/VkBoard.h"
#include "Games/VirtualKabaddi/VkScreenTestWorld.h"
#include "Games/VirtualKabaddi/VkSlipRow.h"

#include <gtest/gtest.h>

namespace Casino::Games::VirtualKabaddi::Testing {
namespace {

// The rail starts at 100, so one press of stake-half makes the stake 50. Both commits go out
// before either answer, and the cell then follows the accepted sum: 50 after the first answer, 100
// after the second. The balance shown is the one the last answer carried, 900.
TEST(VkSlip, TwoBetsOnOnePickMakeOneRowOfTheirSum)
{
    VkScreenTestWorld w;
    w.MountOpen("1000");
    w.Press("stake-half");
    w.TapCell("margin_1_3");
    w.Commit();
    w.Commit();
    ASSERT_EQ(w.Duel->Bets.size(), 2u);
    w.AckBet(0, std::nullopt, "950");
    EXPECT_EQ(w.CellLabel("margin_1_3", "vk__cell-stake"), w.Amount("50"));
    w.AckBet(1, std::nullopt, "900");
    EXPECT_EQ(w.CellLabel("margin_1_3", "vk__cell-stake"), w.Amount("100"));
    EXPECT_TRUE(w.CellHas("margin_1_3", "is-staked"));
    EXPECT_FALSE(w.CellHas("margin_1_3", "is-pending"));
    ASSERT_EQ(w.SlipRows(), 1u);
    EXPECT_EQ(w.SlipText(0, "vk__betslip-name"), "BY 1-3");
    EXPECT_EQ(w.SlipText(0, "vk__betslip-stake"), w.Amount("100"));
    EXPECT_EQ(w.Text("betline-total"), "On this duel  " + w.Amount("100"));
    EXPECT_EQ(w.Text("balance-amount"), w.Figure("900"));
    EXPECT_TRUE(w.Has("betslip", "is-shown"));
}

// Rows stand in reverse order of betting, so the later pick is row 0. The total is taken over both
// picks at the untouched stake: 100 + 100 = 200.
TEST(VkSlip, TheNewestSelectionIsOnTopAndTheTotalCountsEveryBet)
{
    VkScreenTestWorld w;
    w.MountOpen("1000");
    w.TapCell("winner_a");
    w.Commit();
    w.TapCell("super_no");
    w.Commit();
    w.AckBet(0);
    w.AckBet(1);
    ASSERT_EQ(w.SlipRows(), 2u);
    EXPECT_EQ(w.SlipText(0, "vk__betslip-name"), "NO SUPER RAID");
    EXPECT_EQ(w.SlipText(1, "vk__betslip-name"), "ANGAAR");
    EXPECT_EQ(w.Text("betline-total"), "On this duel  " + w.Amount("200"));
}

// The first bet of 50 is accepted and the second, also 50, is refused. The cell, the row and the
// total must then read 50: neither 100, which would count the refused bet, nor blank, which would
// lose the accepted one. The last code is an unknown one and gets the general text.
TEST(VkSlip, ARefusalFallsBackToWhatThePickHeldAndSpeaksItsCode)
{
    struct Row
    {
        const char* Code;
        const char* Text;
    };
    const Row table[] = {
        {"round_closed", "Betting closed before this reached the mat."},
        {"invalid_selection", "That bet is not on this card."},
        {"bogus_code", "Something went wrong. Try again."},
    };
    // A new world for each code, so that neither the error line nor the stakes of one row can
    // satisfy the checks of the next. The trace names the code when a check fails.
    for (const Row& row : table) {
        SCOPED_TRACE(row.Code);
        VkScreenTestWorld w;
        w.MountOpen("1000");
        w.Press("stake-half");
        w.TapCell("first_touch");
        w.Commit();
        w.AckBet(0);
        w.Commit();
        w.AckBet(1, row.Code);
        EXPECT_EQ(w.Text("betline-error"), row.Text);
        EXPECT_EQ(w.CellLabel("first_touch", "vk__cell-stake"), w.Amount("50"));
        EXPECT_TRUE(w.CellHas("first_touch", "is-staked"));
        EXPECT_EQ(w.SlipText(0, "vk__betslip-stake"), w.Amount("50"));
        EXPECT_EQ(w.Text("betline-total"), "On this duel  " + w.Amount("50"));
    }
}

// The cell shows the 100 as soon as the bet is sent, before any answer. With nothing accepted
// earlier there is no amount to fall back to, so the refusal leaves the text empty, the staked
// class off and the slip without a row.
TEST(VkSlip, ARefusedFirstBetBlanksTheCell)
{
    VkScreenTestWorld w;
    w.MountOpen("1000");
    w.TapCell("first_touch");
    w.Commit();
    EXPECT_EQ(w.CellLabel("first_touch", "vk__cell-stake"), w.Amount("100"));
    w.AckBet(0, "insufficient_funds");
    EXPECT_EQ(w.CellLabel("first_touch", "vk__cell-stake"), "");
    EXPECT_FALSE(w.CellHas("first_touch", "is-staked"));
    EXPECT_EQ(w.SlipRows(), 0u);
    EXPECT_EQ(w.Text("betline-error"), "Not enough balance for this bet.");
}

TEST(VkSlip, AnAcceptedAnswerThatNamesNoStakeBooksTheStakeSent)
{
    VkScreenTestWorld w;
    w.MountOpen("1000");
    w.Press("stake-plus");
    w.TapCell("raids_under_135");
    w.Commit();
    // The answer is built by hand because AckBet would fill in the stake and a balance. One press
    // of stake-plus takes 100 to 110, and that sent amount is what must be booked when the answer
    // leaves Stake unset.
    BetAck ack;
    ack.BetId = 9;
    ack.Selection = "raids_under_135";
    w.Duel->Bets.at(0).OnAck(ack);
    EXPECT_EQ(w.Screen->CurrentStakeOn("raids_under_135"), Platform::Decimal(110));
    EXPECT_EQ(w.CellLabel("raids_under_135", "vk__cell-stake"), w.Amount("110"));
    // No balance in the answer: the figure stays.
    EXPECT_EQ(w.Text("balance-amount"), w.Figure("1000"));
}

TEST(VkSlip, ATapOnARowShowsItsMarketWhicheverTabIsOpen)
{
    VkScreenTestWorld w;
    w.MountOpen("1000");
    w.Press("tab-super");
    w.TapCell("super_yes");
    w.Commit();
    w.AckBet(0);
    w.Press("tab-margin");
    // Confirms that the margin market, index 1, is really showing before the row is tapped;
    // otherwise the super market, index 4, could still be open from the bet and the tap would
    // prove nothing.
    ASSERT_EQ(w.Screen->OpenMarket(), 1);
    Platform::Testing::Click(*w.SlipRow(0));
    EXPECT_EQ(w.Screen->OpenMarket(), 4);
    EXPECT_TRUE(w.Has("group-super", "is-shown"));
}

// The bet is accepted in duel 3 before duel 4 opens, so there is a row, a staked cell and a total
// to clear. The pick itself must go too, not just the money on it.
TEST(VkSlip, ANewDuelEmptiesTheSlipTheCellsAndThePick)
{
    VkScreenTestWorld w;
    w.MountOpen("1000", 3);
    w.TapCell("winner_b");
    w.Commit();
    w.AckBet(0);
    w.OpenDuel(4);
    EXPECT_EQ(w.SlipRows(), 0u);
    EXPECT_FALSE(w.Has("betslip", "is-shown"));
    EXPECT_FALSE(w.CellHas("winner_b", "is-staked"));
    EXPECT_FALSE(w.CellHas("winner_b", "is-selected"));
    EXPECT_EQ(w.Text("betline-total"), "No bets on this duel yet");
    EXPECT_EQ(w.Text("live-label"), "DUEL 4");
}

// Drives a row directly, without the screen. Class and figure are decided separately: 97 back on
// 50 is won and reads +97.00, the payout and not the profit of 47; 0 back is lost and reads the
// stake after U+2212, which is not the ASCII hyphen; 50 back is not above the stake, so it is
// lost, yet reads +50.00.
TEST(VkSlipRowSettled, TheRowShowsWhatCameBackOrTheMinusSignAndTheStake)
{
    struct Row
    {
        const char* Stake;
        const char* Payout;
        const char* Class;
        std::string Figure;
    };
    const VirtualSports::AmountWriter amount = [](const Platform::Decimal& v) {
        return Client::Feel::Money::ToDisplay(v);
    };
    const Row table[] = {
        {"50", "97", "is-won", "+97.00"},
        {"50", "0", "is-lost", "\u221250.00"},
        // A refund is no win, but something came back.
        {"50", "50", "is-lost", "+50.00"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.Payout);
        // The row needs a selection, so the board's first one serves; the tap handler is an empty
        // function because no row is tapped here.
        VkSlipRow slip(VkBoard::All()[0], Platform::Decimal::Parse("50"), amount, std::function<void()>());
        slip.OnSettled(Platform::Decimal::Parse(row.Stake), Platform::Decimal::Parse(row.Payout));
        EXPECT_TRUE(slip.Root()->HasClass(row.Class));
        EXPECT_EQ(slip.StakeText(), row.Figure);
    }
}

} // namespace
} // namespace Casino::Games::VirtualKabaddi::Testing
