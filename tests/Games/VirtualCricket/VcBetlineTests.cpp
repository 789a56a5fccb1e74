// The answers to cricket bets on the cells, the totals and the bet line: accepted stakes add up
// per selection in the order first backed, a refusal puts the cell back to what was accepted, and
// an answer for a match gone by moves only the money.

#include "VcScreenTestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::VirtualCricket::Testing {
namespace {

TEST(VcBetline, TwoAcceptedBetsOnOneSelectionShowOneRowOfTheirSum)
{
    VcScreenTestWorld w;
    w.MountWithBalance("5000");
    w.OpenMatch(9);
    EXPECT_EQ(w.Text("betline-total"), "No bets on this match");
    EXPECT_FALSE(w.Has("slip", "is-shown"));
    w.StakeOf(50);
    w.PickAndPlace("total_over_185");
    w.AckBet(0, true, 9, "4950");
    w.StakeOf(30);
    w.Place();
    w.AckBet(1, true, 9, "4920");
    EXPECT_EQ(w.Screen->RoundTotal(), Models::Money::Parse("80"));
    EXPECT_EQ(w.Text("betline-total"), "Total  " + w.Sym() + "80.00");
    ASSERT_EQ(w.SlipRows(), 1u);
    EXPECT_EQ(VcScreenTestWorld::LabelIn(w.SlipRow(0), "vc__slip-name"), "Over 18.5");
    EXPECT_EQ(VcScreenTestWorld::LabelIn(w.SlipRow(0), "vc__slip-stake"), w.Sym() + "80.00");
    EXPECT_EQ(w.Text("stakeon-total_over_185"), w.Sym() + "80.00");
    EXPECT_TRUE(w.Cell("total_over_185")->HasClass("is-staked"));
    EXPECT_TRUE(w.Has("slip", "is-shown"));
    EXPECT_EQ(w.Text("balance-amount").find("4,920") != std::string::npos ||
                  w.Text("balance-amount").find("4920") != std::string::npos,
              true)
        << w.Text("balance-amount");
}

TEST(VcBetline, RowsKeepTheOrderOfEachSelectionsFirstBet)
{
    VcScreenTestWorld w;
    w.MountWithBalance("5000");
    w.OpenMatch(9);
    w.PickAndPlace("six_no");
    w.PickAndPlace("result_tie");
    w.PickAndPlace("six_no");
    // Answers out of order: the second bet's first.
    w.AckBet(1, true, 9);
    w.AckBet(0, true, 9);
    w.AckBet(2, true, 9);
    ASSERT_EQ(w.SlipRows(), 2u);
    EXPECT_EQ(VcScreenTestWorld::LabelIn(w.SlipRow(0), "vc__slip-name"), "Tie");
    EXPECT_EQ(VcScreenTestWorld::LabelIn(w.SlipRow(1), "vc__slip-name"), "No six");
    EXPECT_EQ(VcScreenTestWorld::LabelIn(w.SlipRow(1), "vc__slip-stake"), w.Sym() + "200.00");
    EXPECT_EQ(w.Text("betline-total"), "Total  " + w.Sym() + "300.00");
}

TEST(VcBetline, ARefusedSecondBetPutsTheCellBackToItsAcceptedStake)
{
    VcScreenTestWorld w;
    w.MountWithBalance("5000");
    w.OpenMatch(9);
    w.StakeOf(50);
    w.PickAndPlace("wkt_bowled");
    w.AckBet(0, true, 9, "4950");
    w.StakeOf(30);
    w.Place();
    EXPECT_TRUE(w.Cell("wkt_bowled")->HasClass("is-pending"));
    w.AckBet(1, false, 0, std::nullopt, "round_closed", "closed");
    EXPECT_EQ(w.Text("stakeon-wkt_bowled"), w.Sym() + "50.00");
    EXPECT_TRUE(w.Cell("wkt_bowled")->HasClass("is-staked"));
    EXPECT_FALSE(w.Cell("wkt_bowled")->HasClass("is-pending"));
    EXPECT_EQ(w.Screen->RoundTotal(), Models::Money::Parse("50"));
    EXPECT_EQ(w.Text("betline-error"), "Betting closed before this reached the ground.");
}

TEST(VcBetline, ARefusedFirstBetBlanksTheCell)
{
    VcScreenTestWorld w;
    w.MountWithBalance("5000");
    w.OpenMatch(9);
    w.PickAndPlace("six_yes");
    w.AckBet(0, false, 0, std::nullopt, "insufficient_funds", "no money");
    EXPECT_EQ(w.Text("stakeon-six_yes"), "");
    EXPECT_FALSE(w.Cell("six_yes")->HasClass("is-staked"));
    EXPECT_FALSE(w.Cell("six_yes")->HasClass("is-pending"));
    EXPECT_EQ(w.SlipRows(), 0u);
    EXPECT_EQ(w.Text("betline-error"), "Not enough balance for this bet.");
}

TEST(VcBetline, TappingARowShowsItsMarketAndHighlightsItsCell)
{
    VcScreenTestWorld w;
    w.MountWithBalance("5000");
    w.OpenMatch(9);
    w.Press("tab-band");
    w.PickAndPlace("a_band_11_15");
    w.AckBet(0, true, 9);
    w.Press("tab-six");
    ASSERT_EQ(w.SlipRows(), 1u);
    Platform::Testing::Click(*static_cast<Platform::Ui::Button*>(w.SlipRow(0)));
    EXPECT_TRUE(w.Has("group-band", "is-shown"));
    EXPECT_FALSE(w.Has("group-six", "is-shown"));
    EXPECT_TRUE(w.Cell("a_band_11_15")->HasClass("is-highlit"));
    EXPECT_FALSE(w.Cell("a_band_0_6")->HasClass("is-highlit"));
}

// An answer is booked on the match it was sent in (the one it names, else the one on screen when
// sent): after the next opening only the balance it carries moves.
struct AcrossCase
{
    const char* Name;
    int64_t AckRound; // the round the acceptance names; 0 names none
    bool Booked;      // whether it lands on the cell and the line
};

TEST(VcBetline, AnAnswerIsBookedOnTheMatchItWasSentIn)
{
    const AcrossCase cases[] = {
        {"names the old match", 5, false},
        {"names none: the match it was sent in", 0, false},
        {"names the new match", 6, true},
    };
    for (const AcrossCase& c : cases) {
        SCOPED_TRACE(c.Name);
        VcScreenTestWorld w;
        w.MountWithBalance("5000");
        w.OpenMatch(5);
        w.PickAndPlace("result_b");
        w.OpenMatch(6);
        w.AckBet(0, true, c.AckRound, "4321");
        EXPECT_NE(w.Text("balance-amount").find("4"), std::string::npos);
        EXPECT_TRUE(w.Text("balance-amount").find("321") != std::string::npos) << w.Text("balance-amount");
        EXPECT_EQ(w.SlipRows(), c.Booked ? 1u : 0u);
        EXPECT_EQ(w.Screen->RoundTotal(), c.Booked ? Models::Money::Parse("100") : Models::Money());
        EXPECT_EQ(w.Cell("result_b")->HasClass("is-staked"), c.Booked);
        EXPECT_EQ(w.Text("betline-total"),
                  c.Booked ? "Total  " + w.Sym() + "100.00" : "No bets on this match");
    }
}

TEST(VcBetline, ARefusalForAMatchGoneByLeavesTheNewMatchAlone)
{
    VcScreenTestWorld w;
    w.MountWithBalance("5000");
    w.OpenMatch(5);
    w.PickAndPlace("result_b");
    w.OpenMatch(6);
    w.PickAndPlace("result_b");
    w.AckBet(1, true, 6);
    // The old bet's refusal arrives late: the new match's accepted stake stays, no error shows.
    w.AckBet(0, false, 0, std::nullopt, "round_closed");
    EXPECT_EQ(w.Text("stakeon-result_b"), w.Sym() + "100.00");
    EXPECT_TRUE(w.Cell("result_b")->HasClass("is-staked"));
    EXPECT_EQ(w.Text("betline-error"), "");
}

} // namespace
} // namespace Casino::Games::VirtualCricket::Testing
