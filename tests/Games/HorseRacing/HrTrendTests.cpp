// The winners strip: twelve remembered, most recent first; the tally names the most frequent,
// the first on the card winning a tie.

#include "Games/HorseRacing/HrScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::HorseRacing::Testing {
namespace {

std::vector<int> OrderWon(int winner)
{
    std::vector<int> order{winner};
    for (int r = 1; r <= 8; ++r)
        if (r != winner) order.push_back(r);
    return order;
}

void Finish(HrScreenTestWorld& w, int64_t round, int winner)
{
    w.ResyncInto(R"({"roundId":)" + std::to_string(round) + R"(,"phase":"settled","outcome":)" +
                 OrderJson(OrderWon(winner)) + "}");
}

TEST(HrTrend, TalliesAndTies)
{
    struct Case
    {
        const char* Name;
        // Winners in the order the races finish.
        std::vector<int> Finishes;
        const char* Tally;
    };
    const Case cases[] = {
        {"none", {}, "No races watched yet"},
        // Remembered 2, 2, 1, 1: a tie, runner 1 first on the card.
        {"tie goes to the card", {1, 1, 2, 2}, "Rani Jaan 2 of 4"},
        {"clear leader", {7, 3, 7, 5, 7}, "Neelam 3 of 5"},
        {"one", {8}, "Baadal 1 of 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HrScreenTestWorld w;
        w.Mount();
        int64_t round = 1;
        for (const int winner : c.Finishes)
            Finish(w, round++, winner);
        EXPECT_EQ(w.Text("trend-tally"), c.Tally);
        EXPECT_EQ(w.Get<Platform::Ui::Element>("winners-rail")->ChildCount(), c.Finishes.size());
    }
}

TEST(HrTrend, ThirteenFinishesKeepTheLastTwelve)
{
    HrScreenTestWorld w;
    w.Mount();
    // Runner 1 wins first, then twelve more: 2, 3, ... cycling through 2..8.
    Finish(w, 1, 1);
    for (int i = 0; i < 12; ++i)
        Finish(w, 2 + i, 2 + i % 7);
    ASSERT_EQ(w.Screen->WinnersSeen().size(), 12u);
    EXPECT_EQ(std::count(w.Screen->WinnersSeen().begin(), w.Screen->WinnersSeen().end(), 1), 0);
    auto* rail = w.Get<Platform::Ui::Element>("winners-rail");
    ASSERT_EQ(rail->ChildCount(), 12u);
    // Most recent first: the thirteenth race's winner, 2 + 11 % 7 = 6.
    auto* newest = static_cast<Platform::Ui::Label*>(rail->ChildAt(0));
    EXPECT_EQ(newest->Text(), "6");
    EXPECT_TRUE(newest->HasClass("hr__winner-disc"));
    EXPECT_TRUE(newest->HasClass("hr__silk--6"));
    // Twelve winners 2..8 then 2..6: 2..6 twice each; the card's first of them leads.
    EXPECT_EQ(w.Text("trend-tally"), "Bijli 2 of 12");
}

} // namespace
} // namespace Casino::Games::HorseRacing::Testing
