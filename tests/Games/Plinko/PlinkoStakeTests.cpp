// The Plinko stake: the setter's rule as a table (the floor, the ceiling and a known balance, cut to
// cents), and the slip's buttons, the ceiling from the paytable and the cap note on the screen.
#include "PlinkoTestWorld.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Plinko {
namespace {

using Platform::Decimal;
using Testing::PlinkoWorld;
using Testing::TableOf;

// Amounts are texts, so that they reach Decimal without passing through a binary fraction. An
// empty Balance means it is not known, which is different from a balance of zero.
struct StakeRow
{
    const char* Why;
    const char* Value;
    const char* Ceiling;
    std::optional<const char*> Balance;
    const char* Stake;
};

class PlinkoStakeRule : public ::testing::TestWithParam<StakeRow>
{
};

TEST_P(PlinkoStakeRule, FloorsCapsAndCuts)
{
    const StakeRow& row = GetParam();
    // The optional is spelled out because a Decimal and nullopt have no common type for the
    // conditional operator.
    const std::optional<Decimal> balance =
        row.Balance ? std::optional<Decimal>(Decimal::Parse(*row.Balance)) : std::nullopt;
    // The rule is static and takes all it needs as arguments, so these cases need no screen,
    // client or running time.
    EXPECT_EQ(PlinkoScreen::StakeRule(Decimal::Parse(row.Value), Decimal::Parse(row.Ceiling), balance),
              Decimal::Parse(row.Stake));
}

// The floor is 10. A ceiling or balance below it is passed over as a limit: 100 with a ceiling of
// 5 stays 100 and does not drop to 5 or 10. Of the limits that count, the smaller applies. Cents
// are cut and not rounded, so 12.775 becomes 12.77, and a value that falls short, such as 7.775,
// is raised to 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlinkoStakeRule,
    ::testing::Values(StakeRow{"the ceiling caps", "100", "50", "1000", "50"},
                      StakeRow{"a balance under the ceiling caps", "100", "500", "35", "35"},
                      StakeRow{"a ceiling under the floor caps nothing", "100", "5", "1000", "100"},
                      StakeRow{"no ceiling, a balance of 35", "100", "0", "35", "35"},
                      StakeRow{"a balance under the floor caps nothing", "100", "0", "5", "100"},
                      StakeRow{"below the floor", "5", "0", "1000", "10"},
                      StakeRow{"half of 15.55 is raised to the floor", "7.775", "0", "1000", "10"},
                      StakeRow{"half of 25.55 is cut, not rounded", "12.775", "0", "1000", "12.77"},
                      StakeRow{"an unknown balance caps nothing", "5000", "0", std::nullopt, "5000"},
                      StakeRow{"an unknown balance under a ceiling", "100", "50", std::nullopt, "50"}),
    TestNames::From(&StakeRow::Why));

class PlinkoStake : public PlinkoWorld
{
};

TEST_F(PlinkoStake, ACeilingOfFiftyCutsTheStakeAndShowsTheCapNote)
{
    Open();
    // Opening the screen has to ask for a paytable, as back() on an empty list is undefined.
    ASSERT_FALSE(client->Tables.empty());
    // Nine empty multipliers with a ceiling: the limit is taken from the answer even when it
    // prices no bucket. The opening stake of 100 is then cut to 50 without a button being pressed.
    client->Tables.back().Answer(TableOf(8, PlinkoRisk::Low, std::vector<std::string>(9), "50.0000"));
    Frame();
    EXPECT_EQ(screen->Stake(), Decimal(50));
    EXPECT_EQ(Text("slip-amount"), "50.00");
    EXPECT_TRUE(Has("cap", "is-shown"));
    EXPECT_EQ(Text("cap-text"), "Up to " + context.Amounts().Amount(Decimal(50)) +
                                    " a ball. A board that pays more may take less.");
}

class PlinkoLowCeiling : public PlinkoWorld, public ::testing::WithParamInterface<const char*>
{
};

// A ceiling of 0 and one of 5 both lie under the floor of 10, so the screen treats them alike: no
// cut and no note.
TEST_P(PlinkoLowCeiling, ShowsNoNoteAndLimitsNothing)
{
    Open();
    client->Tables.back().Answer(TableOf(8, PlinkoRisk::Low, std::vector<std::string>(9), GetParam()));
    Frame();
    EXPECT_EQ(screen->Stake(), Decimal(100));
    EXPECT_FALSE(Has("cap", "is-shown"));
    // The unchanged 100 could also come from an answer that was never applied to the stake.
    // Doubling to 200 shows that later changes are not limited either.
    Press("slip-double");
    EXPECT_EQ(screen->Stake(), Decimal(200));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlinkoLowCeiling, ::testing::Values("0.0000", "5.0000"),
                         TestNames::From([](const char* max) { return std::string("max ") + max; }));

// As in the rule's table, an empty Balance is an unknown one. It is handed on to Open, so the
// screen itself starts without a balance.
struct MaxRow
{
    const char* Why;
    std::optional<const char*> Balance;
    const char* Ceiling;
    const char* Stake;
};

class PlinkoMax : public PlinkoWorld, public ::testing::WithParamInterface<MaxRow>
{
};

TEST_P(PlinkoMax, ReachesForTheAffordableMaximum)
{
    const MaxRow& row = GetParam();
    Open(row.Balance ? std::optional<std::string>(*row.Balance) : std::nullopt);
    // The ceiling has to be in place before the button is pressed, because the maximum is worked
    // out from the limits known at that moment.
    client->Tables.back().Answer(TableOf(8, PlinkoRisk::Low, std::vector<std::string>(9), row.Ceiling));
    Frame();
    Press("slip-max");
    EXPECT_EQ(screen->Stake(), Decimal::Parse(row.Stake));
}

// The button aims at the smaller of balance and ceiling and the floor still holds, so a balance of
// 5 gives 10. With one limit unknown or zero the other decides. With neither there is no maximum
// to aim at, and the stake stays at its opening 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlinkoMax,
    ::testing::Values(MaxRow{"a balance of 35", "35.0000", "0", "35"},
                      MaxRow{"a balance of 5 gives the floor", "5.0000", "0", "10"},
                      MaxRow{"the ceiling under the balance", "1000.0000", "250.0000", "250"},
                      MaxRow{"an unknown balance takes the ceiling", std::nullopt, "250.0000", "250"},
                      MaxRow{"an unknown balance without a ceiling leaves the stake", std::nullopt, "0",
                             "100"}),
    TestNames::From(&MaxRow::Why));

// The presses build on each other: 100 is halved to 50, one step down of 10 gives 40, and the
// quick add gives 140. Three doublings would give 280, 560 and 1120, and the last is held at the
// balance of 1000. Reordering them changes each expected amount that follows.
TEST_F(PlinkoStake, TheStepsHalveAndTheQuickAddFollowTheRule)
{
    Open("1000.0000");
    EXPECT_EQ(Text("slip-plus100-label"), "+100");
    Press("slip-half");
    EXPECT_EQ(screen->Stake(), Decimal(50));
    Press("slip-minus");
    EXPECT_EQ(screen->Stake(), Decimal(40));
    Press("slip-plus100");
    EXPECT_EQ(screen->Stake(), Decimal(140));
    Press("slip-double");
    Press("slip-double");
    Press("slip-double");
    EXPECT_EQ(screen->Stake(), Decimal(1000)) << "capped at the known balance";
    EXPECT_EQ(Text("slip-amount"), "1000.00");
    // Six buttons were pressed and each is expected to tick, the last one too, although the cap
    // cut its result. The count is a lower bound, so further ticks do not fail the test.
    EXPECT_GE(Sounds(Client::Feel::GameSound::BetTick), 6U);
    EXPECT_TRUE(Has("slip-amount", "is-bumped"));
}

} // namespace
} // namespace Casino::Games::Plinko
