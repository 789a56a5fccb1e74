// The horse stake rail: steps of 10 from 100, the card's floor of 10, "stake-max" to the race's
// announced maximum only, and every stake cut down to cents so the stake shown is the one sent.

#include "Games/HorseRacing/HrScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::HorseRacing::Testing {
namespace {

using Models::Money;

TEST(HrStakeRail, ButtonsMoveTheStake)
{
    struct Case
    {
        const char* Name;
        std::string Announce;
        std::vector<const char*> Presses;
        const char* Stake;
    };
    const Case cases[] = {
        // 100 - 70 = 30, half 15, half 7.5 raised to the floor.
        {"half to the floor",
         "",
         {"stake-minus", "stake-minus", "stake-minus", "stake-minus", "stake-minus", "stake-minus",
          "stake-minus", "stake-half", "stake-half"},
         "10"},
        {"half of 30",
         "",
         {"stake-minus", "stake-minus", "stake-minus", "stake-minus", "stake-minus", "stake-minus",
          "stake-minus", "stake-half"},
         "15"},
        {"minus stays at the floor",
         "",
         {"stake-minus", "stake-minus", "stake-minus", "stake-minus", "stake-minus", "stake-minus",
          "stake-minus", "stake-minus", "stake-minus", "stake-minus", "stake-minus"},
         "10"},
        {"double has no ceiling",
         "",
         {"stake-double", "stake-double", "stake-double", "stake-double"},
         "1600"},
        {"max without an announced maximum", "", {"stake-max"}, "100"},
        {"max with one", R"(,"maxStake":"500")", {"stake-max"}, "500"},
        // The mend: half of 25.55 is 12.775, cut to 12.77, never rounded up.
        {"half of 25.55", R"(,"maxStake":"25.55")", {"stake-max", "stake-half"}, "12.77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HrScreenTestWorld w;
        w.Mount();
        w.OpenRace(2, c.Announce);
        for (const char* press : c.Presses)
            w.Press(press);
        EXPECT_EQ(w.Screen->Stake(), Money::Parse(c.Stake));
    }
}

TEST(HrStakeRail, TheCutStakeIsTheOneShownAndSent)
{
    HrScreenTestWorld w;
    w.Mount();
    w.OpenRace(2, R"(,"maxStake":"25.55")");
    w.Press("stake-max");
    w.Press("stake-half");
    EXPECT_EQ(w.Text("stake-amount"), "12.77");
    EXPECT_TRUE(w.Has("stake-amount", "is-bumped"));
    w.Advance(kFastMs + 10);
    EXPECT_FALSE(w.Has("stake-amount", "is-bumped"));
    w.TapRunner(2);
    ASSERT_EQ(w.Horse->Bets.size(), 1u);
    EXPECT_EQ(w.Horse->Bets[0].Stake.ToWire(), "12.7700");
}

} // namespace
} // namespace Casino::Games::HorseRacing::Testing
