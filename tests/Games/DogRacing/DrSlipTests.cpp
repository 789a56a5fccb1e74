/*
 * Checks the bet slip as bets are tapped, answered and settled. A tap places a bet on the hand
 * feed, which keeps its answer handler; AckBet then accepts or refuses it by its index in tapping
 * order, and an accepted bet gets the id 100 plus that index. Settlements have to use those ids to
 * reach their rows. Rows stand newest first, so row and bet indexes run opposite ways.
 */
#include "Games/DogRacing/DrScreenTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::DogRacing {
namespace {

using Testing::DrScreenTestWorld;
using Testing::SettledBet;

std::string RowAmount(Platform::Ui::Element* row)
{
    auto* label = DrScreenTestWorld::LabelWithClass(row, "dr__slip-amount");
    return label != nullptr ? label->Text() : "(no amount)";
}

struct OpenRace : ::testing::Test
{
    void SetUp() override
    {
        w.Mount();
        w.OpenRace(1);
    }
    DrScreenTestWorld w;
};

TEST_F(OpenRace, ARowGoesPendingThenStakedAndARefusedOneLeaves)
{
    EXPECT_EQ(w.Text("slip-toggle-label"), "SLIP");
    w.TapRunner(1);
    w.TapRunner(2);
    ASSERT_EQ(w.SlipRows(), 2u);
    EXPECT_EQ(w.Text("slip-toggle-label"), "SLIP 2");
    // Newest on top.
    EXPECT_TRUE(w.SlipRow(0)->HasClass("is-pending"));
    w.AckBet(1);
    EXPECT_TRUE(w.SlipRow(0)->HasClass("is-staked"));
    // Bet 0 is the older row, at index 1; refusing it removes that row and turns the error code
    // into a sentence.
    w.AckBet(0, std::string("round_closed"));
    EXPECT_EQ(w.SlipRows(), 1u);
    EXPECT_EQ(w.Text("slip-toggle-label"), "SLIP 1");
    EXPECT_EQ(w.Text("betline-error"), "Betting closed before this reached the track.");
    w.Press("slip-toggle");
    EXPECT_EQ(w.Text("slip-toggle-label"), "HIDE");
    EXPECT_TRUE(w.Has("slip-panel", "is-open"));
    w.Press("slip-toggle");
    EXPECT_FALSE(w.Has("slip-panel", "is-open"));
}

TEST_F(OpenRace, TheThirteenthBetPushesTheOldestOffButItStillCounts)
{
    for (int i = 0; i < 13; ++i) {
        w.TapRunner(1 + i % 6);
        w.AckBet(static_cast<std::size_t>(i));
    }
    EXPECT_EQ(w.SlipRows(), 12u);
    EXPECT_EQ(w.Text("slip-toggle-label"), "SLIP 12");
    // Thirteen bets of 100: 1,300 staked, every one lost.
    std::vector<MyBet> bets;
    // Ids 100 to 112 are those AckBet gave out; bet 100 no longer has a row.
    for (int i = 0; i < 13; ++i)
        bets.push_back(SettledBet(100 + i, "100.0000", "0", "0"));
    w.MyResultOf(1, bets);
    EXPECT_EQ(w.Text("result-amount"), "\u2212" + w.Amount("1300"));
}

TEST_F(OpenRace, ARowThatPaidBackItsStakeIsLostYetReadsItsPayout)
{
    w.TapRunner(1);
    w.TapRunner(2);
    w.AckBet(0);
    w.AckBet(1);
    // Bet 100 is paid 100 for a stake of 100, which is not more than staked, so its row is lost
    // although its amount carries a plus.
    w.MyResultOf(1, {SettledBet(100, "100.0000", "1.00", "100.0000"),
                     SettledBet(101, "100.0000", "3.50", "350.0000")});
    // Row 0 (newest) is bet 101, row 1 bet 100.
    EXPECT_TRUE(w.SlipRow(1)->HasClass("is-lost"));
    EXPECT_EQ(RowAmount(w.SlipRow(1)), "+" + w.Amount("100") + "  \u00B7  1.00\u00D7");
    EXPECT_TRUE(w.SlipRow(0)->HasClass("is-won"));
    EXPECT_EQ(RowAmount(w.SlipRow(0)), "+" + w.Amount("350") + "  \u00B7  3.50\u00D7");
}

TEST_F(OpenRace, TheBetLineTotalsTheAcceptedStakesOfTheRace)
{
    EXPECT_EQ(w.Text("betline-total"), "No bets on this race");
    w.TapRunner(1);
    EXPECT_EQ(w.Text("betline-total"), "No bets on this race");
    w.AckBet(0);
    EXPECT_EQ(w.Text("betline-total"), "On this race  " + w.Amount("100"));
    // The next race clears the total and the rows even though the accepted bet was never settled.
    w.OpenRace(2);
    EXPECT_EQ(w.Text("betline-total"), "No bets on this race");
    EXPECT_EQ(w.SlipRows(), 0u);
}

} // namespace
} // namespace Casino::Games::DogRacing
