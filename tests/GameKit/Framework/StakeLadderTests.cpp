/*
 * Pins down how StakeLadder brings a stake into range. Normalise and MaxFor run on a ladder object
 * whose bounds come from the rows, where a Max of 0 means no upper bound. Clamp is called without
 * a ladder and takes the minimum and an optional balance as arguments. All three cut extra decimal
 * places toward zero and do not round them.
 */
#include "GameKit/Framework/StakeLadder.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>

#include <string_view>

namespace Casino::Client::Framework {
namespace {

using Platform::Decimal;

struct NormaliseCase
{
    std::string_view Why;
    // Amounts are kept as text and parsed straight to Decimal, so 123.456 never passes through
    // binary floating point on its way into the test.
    std::string_view Min, Max, Value, Expected;
};

class StakeLadderNormalise : public ::testing::TestWithParam<NormaliseCase>
{
};

TEST_P(StakeLadderNormalise, CutsRaisesAndCaps)
{
    const NormaliseCase& row = GetParam();
    StakeLadder ladder;
    ladder.Min = Decimal::Parse(row.Min);
    ladder.Max = Decimal::Parse(row.Max);
    EXPECT_EQ(ladder.Normalise(Decimal::Parse(row.Value)), Decimal::Parse(row.Expected)) << row.Value;
}

// The cap has the last word when the bounds cross: with Min 50 and Max 20, a value of 30 gives 20
// and not 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, StakeLadderNormalise,
    ::testing::Values(NormaliseCase{"below the minimum rises to it", "10", "0", "7.999", "10"},
                      NormaliseCase{"cut to two places toward zero not rounded", "10", "0", "123.456",
                                    "123.45"},
                      NormaliseCase{"two places kept", "10", "0", "55.55", "55.55"},
                      NormaliseCase{"negative becomes the minimum", "10", "0", "-40", "10"},
                      NormaliseCase{"no upper bound at max 0", "10", "0", "1000000", "1000000"},
                      NormaliseCase{"above max comes down to it", "10", "500", "800", "500"},
                      NormaliseCase{"max itself stays", "10", "500", "500", "500"},
                      NormaliseCase{"max wins over a larger minimum", "50", "20", "30", "20"},
                      NormaliseCase{"a cut below the minimum still rises", "10", "0", "9.999", "10"}),
    TestNames::From(&NormaliseCase::Why));

struct MaxForCase
{
    std::string_view Why;
    std::string_view Max, Balance, Expected;
};

class StakeLadderMaxFor : public ::testing::TestWithParam<MaxForCase>
{
};

TEST_P(StakeLadderMaxFor, IsTheBalanceWithinTheBounds)
{
    const MaxForCase& row = GetParam();
    StakeLadder ladder;
    // Min is left at the ladder's default here. The row with a balance of 0 expects 10, so it
    // depends on that default and must change with it.
    ladder.Max = Decimal::Parse(row.Max);
    EXPECT_EQ(ladder.MaxFor(Decimal::Parse(row.Balance)), Decimal::Parse(row.Expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StakeLadderMaxFor,
    ::testing::Values(MaxForCase{"balance under the cap", "500", "320", "320"},
                      MaxForCase{"empty balance gives the minimum", "500", "0", "10"},
                      MaxForCase{"balance over the cap gives the cap", "500", "900", "500"},
                      MaxForCase{"no cap gives the balance cut", "0", "1234.567", "1234.56"}),
    TestNames::From(&MaxForCase::Why));

struct ClampCase
{
    std::string_view Why;
    // "" for a balance not known yet.
    std::string_view Value, Balance, Expected;
};

class StakeLadderClamp : public ::testing::TestWithParam<ClampCase>
{
};

// Over a minimum of 10.
TEST_P(StakeLadderClamp, FollowsAKnownBalanceThatCoversTheMinimum)
{
    const ClampCase& row = GetParam();
    // An unknown balance is passed as nullopt, not as zero, and the empty text never reaches
    // Parse.
    const std::optional<Decimal> balance =
        row.Balance.empty() ? std::nullopt : std::optional<Decimal>(Decimal::Parse(row.Balance));
    EXPECT_EQ(StakeLadder::Clamp(Decimal::Parse(row.Value), Decimal(10), balance),
              Decimal::Parse(row.Expected));
}

// The balance lowers a stake only when it covers the minimum of 10. So 800 against 320.5 comes
// down to 320.50, while 40 against 6 stays at 40, since following the balance would take the stake
// below the minimum.
INSTANTIATE_TEST_SUITE_P(
    Cases, StakeLadderClamp,
    ::testing::Values(ClampCase{"under the minimum is raised", "4", "500", "10"},
                      ClampCase{"over the balance is lowered to it", "800", "320.5", "320.50"},
                      ClampCase{"a balance under the minimum leaves the stake", "40", "6", "40"},
                      ClampCase{"an unknown balance leaves the stake", "800", "", "800"},
                      // Raised before it is cut: a hair under the minimum is the minimum.
                      ClampCase{"cut toward zero last", "9.999", "", "10.00"},
                      ClampCase{"cents cut, not rounded", "12.349", "", "12.34"}),
    TestNames::From(&ClampCase::Why));

} // namespace
} // namespace Casino::Client::Framework
