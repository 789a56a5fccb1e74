#include "Games/DogRacing/DrScreenTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::DogRacing {
namespace {

using Testing::DrScreenTestWorld;

// From the default 100: each row's taps and the stake they leave (a whole number, 10 at least).
TEST(DrStakeRail, TheRailKeepsWholeStakesOfTenOrMoreWithoutACeiling)
{
    struct Row
    {
        const char* Name;
        std::vector<const char*> Taps;
        const char* Stake;
        const char* Label;
    };
    const Row rows[] = {
        {"default", {}, "100", "100.00"},
        // 30, then 15, then half of 15 is 7, raised to the floor.
        {"half of 15",
         {"stake-minus", "stake-minus", "stake-minus", "stake-minus", "stake-minus", "stake-minus",
          "stake-minus", "stake-half", "stake-half"},
         "10",
         "10.00"},
        // 50, then 25, then the whole part of 12.5.
        {"half of 25", {"stake-half", "stake-half", "stake-half"}, "12", "12.00"},
        {"minus at 10", {"stake-10", "stake-minus"}, "10", "10.00"},
        {"plus", {"stake-plus"}, "110", "110.00"},
        {"presets", {"stake-500", "stake-100"}, "100", "100.00"},
        {"double without a ceiling",
         {"stake-500", "stake-double", "stake-double", "stake-double", "stake-double", "stake-double"},
         "16000",
         "16,000.00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        DrScreenTestWorld w;
        w.Mount();
        for (const char* tap : row.Taps)
            w.Press(tap);
        EXPECT_EQ(w.Screen->Stake(), Models::Money::Parse(row.Stake));
        // The label is the stake with two decimals, grouped: what is shown is what is sent.
        EXPECT_EQ(w.Text("stake-amount"), row.Label);
    }
}

TEST(DrStakeRail, TheStakeSentIsTheStakeShownInFourPlaces)
{
    DrScreenTestWorld w;
    w.Mount();
    w.OpenRace(1);
    for (int i = 0; i < 3; ++i)
        w.Press("stake-half");
    w.TapRunner(1);
    ASSERT_EQ(w.Dog->Bets.size(), 1u);
    EXPECT_EQ(w.Dog->Bets[0].Stake, "12.0000");
}

TEST(DrStakeRail, AStakeChangeIsFeltNotHeard)
{
    DrScreenTestWorld w;
    w.Mount();
    const std::size_t before = w.Sounds->Cues.size();
    w.Press("stake-plus");
    int pulses = 0;
    for (std::size_t i = before; i < w.Sounds->Cues.size(); ++i)
        if (w.Sounds->Cues[i].What == Games::Testing::RecordingFeedback::Kind::Pulse) ++pulses;
    EXPECT_EQ(pulses, 1);
    EXPECT_EQ(w.SoundCount(Client::Feel::GameSound::BetTick, 1.0f), 0);
}

} // namespace
} // namespace Casino::Games::DogRacing
