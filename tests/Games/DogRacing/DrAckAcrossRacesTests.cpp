#include "Games/DogRacing/DrScreenTestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::DogRacing {
namespace {

using Testing::DrScreenTestWorld;

// An answer that arrives after the next race opened belongs to the race it was sent in: only
// the money it moved shows; the new race's total, trap stakes and slip stay untouched.
TEST(DrAckAcrossRaces, ALateAcceptanceMovesOnlyTheBalance)
{
    DrScreenTestWorld w;
    w.MountWithBalance("1000.0000");
    w.OpenRace(5);
    w.TapRunner(4);
    w.OpenRace(6);
    const std::string before = w.Text("balance-amount");
    w.AckBet(0, std::nullopt, "900.0000");
    EXPECT_NE(w.Text("balance-amount"), before);
    EXPECT_EQ(w.Screen->RoundTotal(), Models::Money());
    EXPECT_EQ(w.Text("betline-total"), "No bets on this race");
    EXPECT_EQ(w.Screen->StakedOn(4), Models::Money());
    EXPECT_EQ(w.RunnerStake(4), "");
    EXPECT_EQ(w.SlipRows(), 0u);
    EXPECT_EQ(w.Text("slip-toggle-label"), "SLIP");
}

TEST(DrAckAcrossRaces, ALateRefusalSaysNothingInTheNewRace)
{
    DrScreenTestWorld w;
    w.Mount();
    w.OpenRace(5);
    w.TapRunner(4);
    w.OpenRace(6);
    w.TapRunner(2);
    w.AckBet(0, std::string("round_closed"));
    EXPECT_EQ(w.Text("betline-error"), "");
    // The new race's own row is still there.
    EXPECT_EQ(w.SlipRows(), 1u);
}

TEST(DrAckAcrossRaces, AnAcceptanceInItsOwnRaceWithoutABalanceLeavesTheFigure)
{
    DrScreenTestWorld w;
    w.MountWithBalance("1000.0000");
    w.OpenRace(5);
    w.TapRunner(4);
    const std::string before = w.Text("balance-amount");
    w.AckBet(0, std::nullopt, std::nullopt);
    EXPECT_EQ(w.Text("balance-amount"), before);
    EXPECT_EQ(w.Screen->StakedOn(4), Models::Money::Parse("100"));
}

} // namespace
} // namespace Casino::Games::DogRacing
