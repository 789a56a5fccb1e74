// The stake rule as the slip's buttons use it: the floor, the cap of the bound or the balance, the
// cut to cents, and an unknown balance that caps nothing.
#include "Games/NumberGuess/NumberGuessStake.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Games::NumberGuess {
namespace {

using Platform::Decimal;

// Amounts are kept as text and parsed to decimals because a value such as 25.55 has no exact
// binary floating point form, and these tests compare exactly.
Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

// A MaxStake of "0" means no bound, not a cap of zero. A Balance of nullopt means unread.
struct StakeRow
{
    const char* Why;
    const char* Proposed;
    const char* MaxStake;
    std::optional<const char*> Balance;
    const char* Stake;
};

class NumberGuessStakeRule : public ::testing::TestWithParam<StakeRow>
{
};

// Clamp gets the amount a button proposes, not the stake before the press, so a row such as "300"
// already includes the plus 100.
TEST_P(NumberGuessStakeRule, PutsTheProposalOnTheRule)
{
    const StakeRow& row = GetParam();
    // An unread balance has to reach Clamp as nullopt; turned into a zero it would be a known
    // balance.
    const std::optional<Decimal> balance =
        row.Balance ? std::optional<Decimal>(D(*row.Balance)) : std::nullopt;
    EXPECT_EQ(NumberGuessStake::Clamp(D(row.Proposed), D(row.MaxStake), balance), D(row.Stake));
}

// The smaller cap wins: 110 under a bound of 50 and a balance of 1000 gives 50. A balance below
// the floor of 10 is left out, so 100 on a balance of 5 stays 100. Cents are cut, not rounded:
// 12.775 gives 12.77 and 4321.999 gives 4321.99.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberGuessStakeRule,
    ::testing::Values(StakeRow{"minus on the floor stays on it", "0", "0", "1000", "10"},
                      StakeRow{"half of 15 is floored", "7.5", "0", "1000", "10"},
                      StakeRow{"double of 25.55", "51.10", "0", "1000", "51.10"},
                      // 25.55 / 2 = 12.775, cut toward zero.
                      StakeRow{"half of 25.55 is cut to cents", "12.775", "0", "1000", "12.77"},
                      StakeRow{"plus 100 on 200 stops at a balance of 250", "300", "0", "250", "250"},
                      StakeRow{"a balance under the floor caps nothing", "100", "0", "5", "100"},
                      StakeRow{"the bound caps under a larger balance", "110", "50", "1000", "50"},
                      StakeRow{"the balance caps under a larger bound", "900", "5000", "800", "800"},
                      // The mend: an unread balance is no balance of zero.
                      StakeRow{"an unknown balance caps nothing", "4321.999", "0", std::nullopt, "4321.99"},
                      StakeRow{"an unknown balance leaves the bound to cap", "110", "50", std::nullopt,
                               "50"}),
    TestNames::From(&StakeRow::Why));

struct OfferRow
{
    const char* Why;
    const char* MaxStake;
    std::optional<const char*> Balance;
    const char* Offer;
};

class NumberGuessMaxOffer : public ::testing::TestWithParam<OfferRow>
{
};

// The offer goes through Clamp before it is compared, so Offer holds the stake after both steps
// and not the raw result of MaxOffer.
TEST_P(NumberGuessMaxOffer, ReachesForTheCapOnTheRule)
{
    const OfferRow& row = GetParam();
    const std::optional<Decimal> balance =
        row.Balance ? std::optional<Decimal>(D(*row.Balance)) : std::nullopt;
    // The current stake matters when neither a bound nor a balance is known: the offer is then
    // this 100, as in the last row.
    const Decimal stake{100};
    const Decimal offer = NumberGuessStake::MaxOffer(stake, D(row.MaxStake), balance);
    EXPECT_EQ(NumberGuessStake::Clamp(offer, D(row.MaxStake), balance), D(row.Offer));
}

// Compare the balance of 5 with the clamp rows: a plain proposal of 100 stays there, but max
// reaches for the balance and is lifted to the floor of 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberGuessMaxOffer,
    ::testing::Values(OfferRow{"the balance", "0", "640.5", "640.50"},
                      OfferRow{"the bound under the balance", "50", "1000", "50"},
                      OfferRow{"a balance of 5 gives the floor", "0", "5", "10"},
                      OfferRow{"an unknown balance with a bound gives the bound", "300", std::nullopt, "300"},
                      OfferRow{"nothing known leaves the stake", "0", std::nullopt, "100"}),
    TestNames::From(&OfferRow::Why));

} // namespace
} // namespace Casino::Games::NumberGuess
