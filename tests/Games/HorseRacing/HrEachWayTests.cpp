// Each-way: two bets of the rail's stake, win then place on one runner, the balance checked
// against both; each has its own row and answer.

#include "Games/HorseRacing/HrScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::HorseRacing::Testing {
namespace {

// 150 would pay for one bet but not two, and must send neither: the pair is refused whole, never
// cut down to its win half. 200 is exactly enough, so the check must accept equality.
TEST(HrEachWay, TheBalanceMustCoverBothBets)
{
    struct Case
    {
        const char* Balance;
        std::size_t Bets;
        const char* Error;
    };
    // Stake 100: the pair needs 200.
    const Case cases[] = {
        {"150", 0, "An each-way bet is two bets. Not enough balance for both."},
        {"199.99", 0, "An each-way bet is two bets. Not enough balance for both."},
        {"200", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Balance);
        HrScreenTestWorld w;
        w.MountWithBalance(c.Balance);
        w.OpenRace(3);
        w.TapTab("tab-eachway");
        w.TapRunner(5);
        // ASSERT, because the block below indexes both bets.
        ASSERT_EQ(w.Horse->Bets.size(), c.Bets);
        EXPECT_EQ(w.SlipRows(), c.Bets);
        EXPECT_EQ(w.Text("betline-error"), c.Error);
        if (c.Bets == 2) {
            // The order is fixed, win at 0 and place at 1; the next test answers the bets by these
            // indexes.
            EXPECT_EQ(w.Horse->Bets[0].Selection, HrSelection::Win(5));
            EXPECT_EQ(w.Horse->Bets[1].Selection, HrSelection::Place(5));
            for (const auto& bet : w.Horse->Bets)
                EXPECT_EQ(bet.Stake, Models::Money::Parse("100"));
        }
    }
}

// The halves settle separately. The refused place bet loses its row and its 100 leaves the round
// total, while the accepted win bet stays staked.
TEST(HrEachWay, OneHalfAcceptedTheOtherRefused)
{
    HrScreenTestWorld w;
    w.MountWithBalance("1000");
    w.OpenRace(3);
    w.TapTab("tab-eachway");
    w.TapRunner(5);
    w.AckBet(0, true, 3, "900");
    // No message comes with the refusal, so the line shows the fixed text for this code.
    w.AckBet(1, false, 3, std::nullopt, "stake_out_of_range", "");
    EXPECT_EQ(w.SlipRows(), 1u);
    EXPECT_TRUE(w.SlipRow(0)->HasClass("is-staked"));
    EXPECT_EQ(w.Screen->RoundTotal(), Models::Money::Parse("100"));
    EXPECT_EQ(w.Text("betline-error"), "That stake is outside this bet's limits.");
}

// The stake is per bet, so one step of 10 raises the total by 20, from 200 to 220. The line needs
// no open race and is hidden again on leaving the each-way tab.
TEST(HrEachWay, TheBuilderLineShowsThePair)
{
    HrScreenTestWorld w;
    w.Mount();
    w.TapTab("tab-eachway");
    const auto amount = [&](const char* a) {
        return w.Context.Amounts().Amount(Platform::Decimal::Parse(a));
    };
    EXPECT_FALSE(w.Has("builder-row", "is-hidden"));
    EXPECT_EQ(w.Text("builder-line"), "2 bets  \u00B7  " + amount("100") + " Win + " + amount("100") +
                                          " Place  \u00B7  " + amount("200") + " total.");
    w.Press("stake-plus");
    EXPECT_EQ(w.Text("builder-line"), "2 bets  \u00B7  " + amount("110") + " Win + " + amount("110") +
                                          " Place  \u00B7  " + amount("220") + " total.");
    w.TapTab("tab-win");
    EXPECT_TRUE(w.Has("builder-row", "is-hidden"));
}

} // namespace
} // namespace Casino::Games::HorseRacing::Testing
