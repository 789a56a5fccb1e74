// The cricket screen once it stops: the feed is let go, and nothing still under way (a bet's
// answer, the error line's clearing) reaches the screen's elements afterwards.

#include "VcScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::VirtualCricket::Testing {
namespace {

TEST(VcStop, AStoppedScreenLetsItsFeedGoAndHearsNoLateAnswer)
{
    VcScreenTestWorld w;
    w.MountWithBalance("5000");
    EXPECT_EQ(w.Cricket->Subscribes, 1);
    w.OpenMatch(3);
    w.PickAndPlace("result_a");
    w.Screen->Detach();
    EXPECT_EQ(w.Cricket->Unsubscribes, 1);
    w.AckBet(0, true, 3, "4900");
    w.Advance(50);
    EXPECT_EQ(w.SlipRows(), 0u);
    EXPECT_EQ(w.Text("betline-total"), "No bets on this match");
    EXPECT_FALSE(w.Cell("result_a")->HasClass("is-staked"));
}

TEST(VcStop, AnErrorShownBeforeTheStopIsNotClearedAfterIt)
{
    VcScreenTestWorld w;
    w.MountWithBalance("5000");
    w.OpenMatch(3, R"(,"minStake":"200.0000")");
    w.PickAndPlace("result_a");
    const std::string shown = w.Text("betline-error");
    ASSERT_FALSE(shown.empty());
    w.Screen->Detach();
    // The clearing's time passes: it went with the screen.
    w.Advance(20 * kFastMs);
    EXPECT_EQ(w.Text("betline-error"), shown);
}

} // namespace
} // namespace Casino::Games::VirtualCricket::Testing
