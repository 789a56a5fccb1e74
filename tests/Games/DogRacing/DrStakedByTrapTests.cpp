#include "Games/DogRacing/DrScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::DogRacing {
namespace {

using Testing::DrScreenTestWorld;

TEST(DrStakedByTrap, AcceptedStakesAddUpOnTheFirstTrapOfEachBet)
{
    DrScreenTestWorld w;
    w.Mount();
    w.OpenRace(1);
    w.TapRunner(4);
    // Not yet accepted: nothing on the button.
    EXPECT_EQ(w.RunnerStake(4), "");
    EXPECT_FALSE(w.RunnerButton(4)->HasClass("is-staked"));
    w.AckBet(0);
    w.Press("tab-place");
    w.TapRunner(4);
    w.AckBet(1);
    EXPECT_EQ(w.RunnerStake(4), w.Amount("200"));
    EXPECT_TRUE(w.RunnerButton(4)->HasClass("is-staked"));
    // A forecast 4 then 2 counts on 4 alone.
    w.Press("tab-forecast");
    w.TapRunner(4);
    w.TapRunner(2);
    w.AckBet(2);
    EXPECT_EQ(w.RunnerStake(4), w.Amount("300"));
    EXPECT_EQ(w.RunnerStake(2), "");
    EXPECT_FALSE(w.RunnerButton(2)->HasClass("is-staked"));
    // A new race starts from nothing.
    w.OpenRace(2);
    EXPECT_EQ(w.RunnerStake(4), "");
    EXPECT_FALSE(w.RunnerButton(4)->HasClass("is-staked"));
}

} // namespace
} // namespace Casino::Games::DogRacing
