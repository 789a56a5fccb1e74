/*
 * Checks how dog race winners are kept and summed up, first as the line of text built from a plain
 * list, then as the strip on a mounted screen. Finish plays one whole round through the screen,
 * and the winner it draws joins the front of a strip that holds twelve. The lists given to the
 * text are newest first while the rounds are played oldest first, so the two orders must be kept
 * apart.
 */
#include "Games/DogRacing/DrScreenTestWorld.h"
#include "Games/DogRacing/DrTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::DogRacing {
namespace {

using Testing::DrScreenTestWorld;
using Testing::Order;

// Six traps with the winner first, the rest in trap order.
std::vector<int32_t> WonBy(int32_t winner)
{
    std::vector<int32_t> order{winner};
    for (int32_t trap = 1; trap <= 6; ++trap)
        if (trap != winner) order.push_back(trap);
    return order;
}

void Finish(DrScreenTestWorld& w, int64_t round, int32_t winner)
{
    w.OpenRace(round);
    w.LockRace(round);
    w.DrawRace(Order(WonBy(winner)), true);
}

TEST(DrTrends, TheLeaderIsTheFirstTrapToReachTheBestCountNewestFirst)
{
    struct Row
    {
        std::vector<int32_t> NewestFirst;
        const char* Line;
    };
    const Row rows[] = {
        {{}, "Winners land here as races settle."},
        // Trap 5 reaches two before trap 3 does in the newest-first walk.
        {{3, 5, 5, 3}, "Titli 2/4 this session"},
        {{1, 1, 2, 2, 2}, "Jugnu 3/5 this session"},
        {{9}, "Trap 9 1/1 this session"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(DrTexts::CountLine(row.NewestFirst), row.Line);
}

TEST(DrTrends, EachFinishPushesItsWinnerAndTheStripKeepsTheLatestTwelve)
{
    DrScreenTestWorld w;
    w.Mount();
    EXPECT_EQ(w.Text("trend-note"), "Winners land here as races settle.");
    // Oldest first: 3, 5, 5, 3 - so newest first 3, 5, 5, 3.
    const std::vector<int32_t> winners{3, 5, 5, 3};
    // Round numbers start at 1 and keep rising through the later loop, which carries on at 5.
    for (std::size_t i = 0; i < winners.size(); ++i)
        Finish(w, static_cast<int64_t>(i + 1), winners[i]);
    EXPECT_EQ(w.Text("trend-note"), "Titli 2/4 this session");
    auto* strip = w.Get<Platform::Ui::Element>("trends");
    ASSERT_EQ(strip->ChildCount(), 4u);
    EXPECT_TRUE(strip->ChildAt(0)->HasClass("dr__trap--3"));
    EXPECT_EQ(strip->ChildAt(0)->Tooltip(), "Trap 3");
    for (int64_t round = 5; round <= 13; ++round)
        Finish(w, round, 6);
    // Thirteen races have finished by now, so the winner of round 1, trap 3, has dropped off the
    // end.
    EXPECT_EQ(strip->ChildCount(), 12u);
    EXPECT_EQ(w.Screen->TrendTraps().size(), 12u);
    // Nine 6s, then the newest three of the first four: 3, 5, 5.
    EXPECT_EQ(w.Text("trend-note"), "Badshah 9/12 this session");
    EXPECT_EQ(w.Screen->TrendTraps().back(), 5);
}

} // namespace
} // namespace Casino::Games::DogRacing
