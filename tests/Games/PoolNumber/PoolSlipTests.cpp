// The Pool Number stake slip on the manual clock: the stake table through the player's buttons
// (floor, a known balance as the ceiling, cents cut, an unknown balance with none), the press
// feedback, and no change while a draw is out.
#include "PoolTestWorld.h"

#include "Feel/Money/Money.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::PoolNumber::Testing {
namespace {

using Client::Feel::GameSound;
using Kind = Games::Testing::RecordingFeedback::Kind;

// One case: the opening balance, with nullopt for unknown, the buttons in the order pressed, and
// the stake as the slip shows it. Why also supplies the test's name, so it has to differ from row
// to row.
struct StakeRow
{
    const char* Why;
    std::optional<const char*> Balance;
    std::vector<const char*> Presses;
    const char* Stake;
};

class PoolStakeButtons : public PoolWorld, public ::testing::WithParamInterface<StakeRow>
{
};

// Each case starts from the opening stake of 100, and the rule applies after every press, not once
// at the end.
TEST_P(PoolStakeButtons, FollowTheStakeRule)
{
    const StakeRow& row = GetParam();
    Open(row.Balance ? std::optional<std::string>(*row.Balance) : std::nullopt);
    for (const char* press : row.Presses)
        Press(press);
    EXPECT_EQ(Text("slip-amount"), row.Stake);
    // The label and the stake the screen holds must agree, so a right text over a wrong amount
    // fails.
    EXPECT_EQ(Client::Feel::Money::ToDisplay(screen->Stake()), row.Stake);
}

// Minus takes 10, so 100 reaches the floor after nine presses and the other three change nothing;
// eight presses leave 20, which halves to 10. Doubling under 450 goes 200, 400, then 450 in place
// of 800. Six doublings with no known balance give 100 * 64 = 6400. 25.55 halves to 12.775, cut to
// 12.77.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoolStakeButtons,
    ::testing::Values(
        StakeRow{"minus stops at the floor", "1000.0000", std::vector<const char*>(12, "slip-minus"),
                 "10.00"},
        StakeRow{"half of twenty goes to the floor",
                 "1000.0000",
                 {"slip-minus", "slip-minus", "slip-minus", "slip-minus", "slip-minus", "slip-minus",
                  "slip-minus", "slip-minus", "slip-half"},
                 "10.00"},
        StakeRow{"max with a balance of 250", "250.0000", {"slip-max"}, "250.00"},
        StakeRow{"plus one hundred from 200 stops at a balance of 250",
                 "250.0000",
                 {"slip-plus100", "slip-plus100"},
                 "250.00"},
        StakeRow{"25.55 halved is cut to 12.77, not rounded", "25.5500", {"slip-max", "slip-half"}, "12.77"},
        StakeRow{
            "doubling is capped by a known balance", "450.0000", {"slip-double", "slip-double"}, "400.00"},
        StakeRow{"doubling is capped by a known balance at its figure",
                 "450.0000",
                 {"slip-double", "slip-double", "slip-double"},
                 "450.00"},
        StakeRow{"a balance below the floor caps nothing", "5.0000", {"slip-double"}, "200.00"},
        StakeRow{"an unknown balance has no ceiling",
                 std::nullopt,
                 {"slip-double", "slip-double", "slip-double", "slip-double", "slip-double", "slip-double"},
                 "6400.00"},
        StakeRow{"max with an unknown balance leaves the stake",
                 std::nullopt,
                 {"slip-double", "slip-max"},
                 "200.00"}),
    TestNames::From(&StakeRow::Why));

using PoolSlip = PoolWorld;

// One press must give exactly one pulse and one tick, at the stake's own level.
TEST_F(PoolSlip, AStakeChangeBumpsPulsesAndTicksAtItsLevel)
{
    Open();
    // Clears what opening recorded, so the counts below belong to the press.
    feedback->Cues.clear();
    Press("slip-plus");
    EXPECT_EQ(Text("slip-amount"), "110.00");
    EXPECT_TRUE(Has("slip-amount", "is-bumped"));
    EXPECT_EQ(Count(Kind::Pulse, GameSound::BetTick), 1U);
    EXPECT_EQ(Volumes(GameSound::BetTick), (std::vector<float>{PoolNumberScreen::StakeTickLevel}));
    // The bump is temporary: it is gone once the fast duration and a little slack have passed.
    Run(FastMs() + 32);
    EXPECT_FALSE(Has("slip-amount", "is-bumped"));
}

TEST_F(PoolSlip, NothingChangesTheStakeWhileADrawIsOut)
{
    Open();
    // The bet is left unanswered, which holds the screen in Drawing for the rest of the test.
    Press("slip-action");
    ASSERT_EQ(screen->State(), PoolNumberBetState::Drawing);
    // All six stake buttons are pressed, so one that skipped the state check would move the amount
    // off 100.00.
    for (const char* press :
         {"slip-plus", "slip-minus", "slip-double", "slip-half", "slip-plus100", "slip-max"})
        Press(press);
    EXPECT_EQ(Text("slip-amount"), "100.00");
    EXPECT_FALSE(Enabled("slip-minus"));
    EXPECT_FALSE(Enabled("slip-plus"));
    // The market is locked as well, so the draw that is out keeps the market it was placed on.
    EXPECT_FALSE(Enabled("market-change"));
}

} // namespace
} // namespace Casino::Games::PoolNumber::Testing
