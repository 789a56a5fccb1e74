#include "Games/DogRacing/DrScreenTestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::DogRacing {
namespace {

using Testing::DrScreenTestWorld;
using Testing::kFastMs;
using Testing::kRevealMs;
using Testing::Order;
using Testing::SettledBet;

// Once the screen stops nothing under way reaches it: reveal steps, the error clearing, a bet's
// answer and a demo settlement. (The rail's bump still ends on its label: the kit schedules it
// on the label itself.)
TEST(DrStop, NothingScheduledOrAnsweredAfterTheStopTouchesTheScreen)
{
    DrScreenTestWorld w;
    auto demo = std::make_shared<Testing::HandDemoView>();
    w.Context.Demo = demo;
    w.Mount();
    w.OpenRace(1);
    w.TapRunner(2);
    w.LockRace(1);
    w.TapRunner(2); // the error line, with its clearing to come
    w.DrawRace(Order({2, 1, 3, 4, 5, 6}, "nose"));
    w.SettleRace(1);
    ASSERT_EQ(w.Dog->DemoReads.size(), 1u);
    const std::string error = w.Text("betline-error");
    ASSERT_FALSE(error.empty());
    w.Screen->Detach();
    EXPECT_EQ(w.Dog->Detaches, 1);
    EXPECT_EQ(w.Dog->Unsubscribes, 1);
    w.AckBet(0);
    w.Dog->DemoReads[0].second(MyRoundResult{1, {SettledBet(100, "100.0000", "2.00", "200.0000")}, "700"});
    w.Advance(12 * kRevealMs + 20 * kFastMs);
    // The reveal stopped at its first place; the line and the bump stay as they were left.
    EXPECT_EQ(w.LanePlace(2), "1st");
    EXPECT_EQ(w.LanePlace(1), "");
    EXPECT_FALSE(w.Has("photo", "is-shown"));
    EXPECT_EQ(w.Text("betline-error"), error);
    EXPECT_FALSE(w.Has("result", "is-shown"));
    EXPECT_TRUE(w.SlipRow(0)->HasClass("is-pending"));
    EXPECT_EQ(w.Text("betline-total"), "No bets on this race");
}

} // namespace
} // namespace Casino::Games::DogRacing
