// The screen's decisions without elements: the stake rule against a known and an unknown balance,
// the checks before a bet, naming cards up to the board's limit, and the status and error texts.
#include "Games/CardFinding/CardFindingRules.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace Casino::Games::CardFinding {
namespace {

using Platform::Decimal;
using Refusal = CardFindingRules::Refusal;
using PickChange = CardFindingRules::PickChange;

// Amounts are kept as text and parsed in the test body, so a row shows the exact decimals it is
// about, such as 55.555.
struct StakeRow
{
    const char* Why;
    const char* Value;
    // Empty means the balance is not known, which the rule treats differently from any known
    // amount, zero included.
    std::optional<const char*> Balance;
    const char* Stake;
};

// Shares its name with the rule under test, so the call in the body has to be qualified with
// CardFindingRules.
class ClampStake : public ::testing::TestWithParam<StakeRow>
{
};

TEST_P(ClampStake, KeepsTheStakeInBounds)
{
    const StakeRow& row = GetParam();
    // The text is dereferenced only when present; an unknown balance goes on as an empty optional
    // and is not turned into 0.
    const std::optional<Decimal> balance =
        row.Balance ? std::optional<Decimal>(Decimal::Parse(*row.Balance)) : std::nullopt;
    EXPECT_EQ(CardFindingRules::ClampStake(Decimal::Parse(row.Value), balance), Decimal::Parse(row.Stake));
}

// Cents are cut, so 55.555 gives 55.55 and not 55.56. The balance caps a stake only when it
// reaches the minimum of 10: 1200 against 1000 stops at 1000, but 300 against 4 stays 300. A
// clamped stake can therefore still exceed the balance, and it is CheckBet that refuses it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClampStake,
    ::testing::Values(StakeRow{"max on an odd balance is cut to cents", "55.555", "55.555", "55.55"},
                      StakeRow{"max on a balance under the minimum gives the minimum", "4", "4", "10"},
                      StakeRow{"half of 25", "12.5", "1000", "12.50"},
                      StakeRow{"half of 15 is raised to the minimum", "7.5", "1000", "10"},
                      StakeRow{"double of 600 stops at the balance", "1200", "1000", "1000"},
                      StakeRow{"minus at the minimum stays there", "0", "1000", "10"},
                      StakeRow{"an unknown balance is no cap, not a balance of zero", "5000", std::nullopt,
                               "5000"},
                      StakeRow{"a balance under the minimum caps nothing", "300", "4", "300"}),
    TestNames::From(&StakeRow::Why));

struct CheckRow
{
    const char* Why;
    // Only the number of named cards matters to the check, not their positions.
    std::size_t Picks;
    const char* Stake;
    std::optional<const char*> Balance;
    // Changes which refusal is given for a stake above the balance, not whether it is refused.
    bool Demo;
    Refusal Expected;
};

class CheckBet : public ::testing::TestWithParam<CheckRow>
{
};

TEST_P(CheckBet, RefusesLocallyOnlyWhatIsKnown)
{
    const CheckRow& row = GetParam();
    const std::optional<Decimal> balance =
        row.Balance ? std::optional<Decimal>(Decimal::Parse(*row.Balance)) : std::nullopt;
    EXPECT_EQ(CardFindingRules::CheckBet(row.Picks, Decimal::Parse(row.Stake), balance, row.Demo),
              row.Expected);
}

// The first row breaks two rules at once, no pick and 100 against 50, and so fixes their order.
// The comparison is strict: 50 against 50 passes. An empty balance refuses nothing, while a known
// "0" refuses a stake of 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckBet,
    ::testing::Values(
        CheckRow{"no named card comes first", 0, "100", "50", false, Refusal::NoPick},
        CheckRow{"a stake above a known balance", 1, "100", "50", false, Refusal::NotEnoughBalance},
        CheckRow{"in demo play it is credits", 1, "100", "50", true, Refusal::NotEnoughDemoCredits},
        CheckRow{"a stake equal to the balance goes", 2, "50", "50", false, Refusal::None},
        CheckRow{"an unknown balance leaves the stake to the server", 1, "100", std::nullopt, false,
                 Refusal::None},
        CheckRow{"a known zero balance still refuses", 1, "10", "0", false, Refusal::NotEnoughBalance}),
    TestNames::From(&CheckRow::Why));

// The limit is one less than the board size: four names on five cards, two on three. TogglePick
// changes the set it is given, so each call below depends on the ones before it.
TEST(CardFindingRulesPicks, AtLeastOneCardStaysUnnamed)
{
    std::set<int32_t> picks;
    for (const int32_t p : {0, 1, 2, 3})
        EXPECT_EQ(CardFindingRules::TogglePick(picks, p, 5), PickChange::Named);
    EXPECT_EQ(CardFindingRules::TogglePick(picks, 4, 5), PickChange::TooMany);
    EXPECT_EQ(picks.size(), 4U) << "the refused tap leaves four named";
    // Brings the count from four to three, which is why card 4, refused just before, is accepted
    // next.
    EXPECT_EQ(CardFindingRules::TogglePick(picks, 2, 5), PickChange::Unnamed) << "unnaming is always allowed";
    EXPECT_EQ(CardFindingRules::TogglePick(picks, 4, 5), PickChange::Named);

    std::set<int32_t> three;
    EXPECT_EQ(CardFindingRules::TogglePick(three, 0, 3), PickChange::Named);
    EXPECT_EQ(CardFindingRules::TogglePick(three, 2, 3), PickChange::Named);
    // Card 1 would be the third name on three cards, leaving none unnamed.
    EXPECT_EQ(CardFindingRules::TogglePick(three, 1, 3), PickChange::TooMany);
    EXPECT_EQ(CardFindingRules::RefusalText(Refusal::NoPick), "Name at least one card first.");
}

struct StatusRow
{
    const char* Why;
    bool Won;
    // Counted from zero, with -1 for a bet that has no prize position; the text adds one.
    int32_t Prize;
    bool Voided;
    const char* Status;
};

class OutcomeStatus : public ::testing::TestWithParam<StatusRow>
{
};

TEST_P(OutcomeStatus, NamesThePrizeCardCountingFromOne)
{
    const StatusRow& row = GetParam();
    // Fields not set by the row keep their defaults, as the status is expected to follow from
    // these three alone.
    CardFindingResult result;
    result.Won = row.Won;
    result.Prize = row.Prize;
    result.Voided = row.Voided;
    EXPECT_EQ(CardFindingRules::OutcomeStatus(result), row.Status);
}

// Position 0 is a real prize and reads CARD 1, so a check for "no prize" must not treat 0 as
// missing. The void row is neither won nor without a prize: unless Voided is looked at first, it
// would read as a loss on card 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutcomeStatus,
    ::testing::Values(StatusRow{"a win at position 2", true, 2, false, "FOUND IT \u00b7 CARD 3"},
                      StatusRow{"a loss at position 0", false, 0, false, "PRIZE WAS CARD 1"},
                      StatusRow{"a loss without a prize position names no card 0", false, -1, false,
                                "NOT FOUND"},
                      StatusRow{"a win without a prize position", true, -1, false, "FOUND IT"},
                      StatusRow{"a void is no loss", false, 3, true, "BET VOIDED \u00b7 STAKE RETURNED"}),
    TestNames::From(&StatusRow::Why));

struct DescribeRow
{
    const char* Why;
    const char* Code;
    // Empty when the server sent no words. The table also has a row with an empty string, which
    // must give the same kind of fallback.
    std::optional<std::string> Message;
    const char* Text;
};

class Describe : public ::testing::TestWithParam<DescribeRow>
{
};

TEST_P(Describe, GivesTheSlipText)
{
    const DescribeRow& row = GetParam();
    EXPECT_EQ(CardFindingRules::Describe(row.Code, row.Message), row.Text);
}

// The code decides whether the server's message may be shown. A refused selection and exhausted
// demo credits pass it on, insufficient funds replaces it with a fixed text, and an unknown code
// hides it behind the general one. Matching is case-sensitive, so "Timeout" with a capital T
// counts as unknown.
INSTANTIATE_TEST_SUITE_P(
    Cases, Describe,
    ::testing::Values(DescribeRow{"the servers word on a selection", "invalid_selection", "Name fewer cards.",
                                  "Name fewer cards."},
                      DescribeRow{"a selection refused without words", "invalid_selection", std::nullopt,
                                  "That selection is not one this game takes."},
                      DescribeRow{"an empty message counts as none", "stake_out_of_range", "",
                                  "That stake is outside this game's limits."},
                      DescribeRow{"our own words on funds whatever the server says", "insufficient_funds",
                                  "Balance 3.00", "Not enough balance for this bet."},
                      DescribeRow{"the servers word on demo credits", "demo_credits_exhausted",
                                  "Top up to continue.", "Top up to continue."},
                      DescribeRow{"demo credits without words", "demo_credits_exhausted", std::nullopt,
                                  "Something went wrong. Try again."},
                      DescribeRow{"a reply without a bet", "malformed_response", std::nullopt,
                                  "Something went wrong. Try again."},
                      DescribeRow{"an unknown code hides its message", "teapot", "I am a teapot",
                                  "Something went wrong. Try again."},
                      DescribeRow{"codes match exactly", "Timeout", std::nullopt,
                                  "Something went wrong. Try again."},
                      DescribeRow{"a transport failure", "network_unreachable", std::nullopt,
                                  "Cannot reach the server. Check your connection."}),
    TestNames::From(&DescribeRow::Why));

TEST(CardFindingRulesChance, ReadsTheNamedCardsAgainstTheBoard)
{
    EXPECT_EQ(CardFindingRules::ChanceText(2, 5), "2 IN 5");
    // With nothing named the text is a prompt instead of "0 IN 5".
    EXPECT_EQ(CardFindingRules::ChanceText(0, 5), "PICK YOUR ODDS");
}

} // namespace
} // namespace Casino::Games::CardFinding
