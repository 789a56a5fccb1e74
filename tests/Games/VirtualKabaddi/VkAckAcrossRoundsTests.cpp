// A bet's answer is booked on the duel it was sent in: one that lands after the next duel opened
// moves only the balance, never the new duel's cells, slip or stake line.

#include "Games/VirtualKabaddi/VkScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::VirtualKabaddi::Testing {
namespace {

TEST(VkAckAcrossRounds, AnAnswerAfterTheNextDuelOpenedMovesOnlyTheBalance)
{
    VkScreenTestWorld w;
    w.MountOpen("1000", 41);
    w.TapCell("raids_over_115");
    w.Commit();
    w.OpenDuel(42);
    w.AckBet(0, std::nullopt, "850");
    EXPECT_EQ(w.Text("balance-amount"), w.Figure("850"));
    EXPECT_TRUE(w.Screen->RoundTotal().IsZero());
    EXPECT_TRUE(w.Screen->CurrentStakeOn("raids_over_115").IsZero());
    EXPECT_FALSE(w.CellHas("raids_over_115", "is-staked"));
    EXPECT_EQ(w.CellLabel("raids_over_115", "vk__cell-stake"), "");
    EXPECT_EQ(w.SlipRows(), 0u);
    EXPECT_EQ(w.Text("betline-total"), "No bets on this duel yet");
}

TEST(VkAckAcrossRounds, ARefusalAfterTheNextDuelOpenedSaysNothing)
{
    VkScreenTestWorld w;
    w.MountOpen("1000", 41);
    w.TapCell("raids_over_115");
    w.Commit();
    w.OpenDuel(42);
    w.AckBet(0, "round_closed");
    EXPECT_EQ(w.Text("betline-error"), "");
    EXPECT_EQ(w.Text("balance-amount"), w.Figure("1000"));
}

TEST(VkAckAcrossRounds, AnAnswerInItsOwnDuelIsBookedAndAReopenOfThatDuelKeepsIt)
{
    VkScreenTestWorld w;
    w.MountOpen("1000", 41);
    w.TapCell("raids_over_115");
    w.Commit();
    // The same duel announced again (a reconnect) is not a new duel.
    w.OpenDuel(41);
    w.AckBet(0, std::nullopt, "900");
    EXPECT_EQ(w.Screen->RoundTotal(), Platform::Decimal(100));
    EXPECT_TRUE(w.CellHas("raids_over_115", "is-staked"));
    EXPECT_EQ(w.SlipRows(), 1u);
    EXPECT_EQ(w.Text("balance-amount"), w.Figure("900"));
    w.OpenDuel(41);
    EXPECT_EQ(w.SlipRows(), 1u);
    EXPECT_EQ(w.Screen->SelectedKey(), "raids_over_115");
    EXPECT_EQ(w.Text("betline-total"), "On this duel  " + w.Amount("100"));
}

} // namespace
} // namespace Casino::Games::VirtualKabaddi::Testing
