#include "GameKit/RoundCards/BetChecks.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Games::RoundCards {
namespace {

using Models::Money;
using Models::RoundPhase;

Money M(const char* text)
{
    return Money(Platform::Decimal::Parse(text));
}

// Short words in place of real sentences, so an expected error names the check that spoke. The
// last entry formats the amount handed to the two limit texts: a smallest stake of 1 arrives as
// "1.00" and gives "min 1.00".
const BetCheckTexts kTexts{
    "closed",
    "offline",
    "short",
    [](std::string_view amount) { return "min " + std::string(amount); },
    [](std::string_view amount) { return "max " + std::string(amount); },
    [](const Money& amount) { return amount.Value().ToString("0.00"); },
};

struct BetRow
{
    const char* Why;
    RoundPhase Phase;
    bool Complete;
    bool Connected;
    const char* Stake;
    const char* Min;
    const char* Max;
    // The amount compared with the balance, kept apart from the stake that the limits are applied
    // to. A stake of 10 that must cover 20 passes the limits yet fails on a balance of 15.
    const char* Covers;
    const char* Balance; // nullptr: none known
    bool Go;
    // Empty does not mean that the bet goes: an incomplete pick is stopped with no message, so Go
    // has to be read as well.
    const char* Error;
    // True in the rows stopped by the balance, and false for the other refusals.
    bool OutOfCredits;
};

class BetChecksOrder : public ::testing::TestWithParam<BetRow>
{
};

TEST_P(BetChecksOrder, FirstFailingCheckSpeaks)
{
    const BetRow& row = GetParam();
    BetCheckAsk ask;
    ask.Phase = row.Phase;
    ask.SelectionComplete = row.Complete;
    ask.Connected = row.Connected;
    ask.Stake = M(row.Stake);
    ask.Min = M(row.Min);
    ask.Max = M(row.Max);
    ask.Covers = M(row.Covers);
    // Leaves the balance unset for nullptr. An unknown balance skips the last check, whereas a
    // balance of zero would refuse the bet.
    if (row.Balance != nullptr) ask.Balance = M(row.Balance);
    const BetCheckVerdict verdict = CheckBet(ask, kTexts);
    EXPECT_EQ(verdict.Go, row.Go);
    EXPECT_EQ(verdict.Error, row.Error);
    EXPECT_EQ(verdict.OutOfCredits, row.OutOfCredits);
}

constexpr RoundPhase O = RoundPhase::Open;

// The locked row also has an incomplete pick, no feed, a stake of 0.5 under the smallest and 900
// to cover from 5, yet "closed" is the answer; the rows after it mend one condition at a time to
// reach the next check. Both limits and the balance are inclusive, so 1, 100 and a stake of the
// whole 50 go. A largest stake of 0 means no upper limit, which lets 150 through.
INSTANTIATE_TEST_SUITE_P(
    Table, BetChecksOrder,
    ::testing::Values(
        BetRow{"all within", O, true, true, "10", "1", "100", "10", "50", true, "", false},
        BetRow{"locked before all else", RoundPhase::Locked, false, false, "0.5", "1", "100", "900", "5",
               false, "closed", false},
        BetRow{"phase unknown is closed", RoundPhase::Unknown, true, true, "10", "1", "100", "10", "50",
               false, "closed", false},
        BetRow{"settled is closed", RoundPhase::Settled, true, true, "10", "1", "100", "10", "50", false,
               "closed", false},
        BetRow{"incomplete pick says nothing", O, false, false, "0.5", "1", "100", "900", "5", false, "",
               false},
        BetRow{"no feed before the limits", O, true, false, "0.5", "1", "100", "900", "5", false, "offline",
               false},
        BetRow{"below the smallest before the balance", O, true, true, "0.5", "1", "100", "900", "5", false,
               "min 1.00", false},
        BetRow{"the smallest itself goes", O, true, true, "1", "1", "100", "1", "50", true, "", false},
        BetRow{"above the largest before the balance", O, true, true, "150", "1", "100", "150", "5", false,
               "max 100.00", false},
        BetRow{"the largest itself goes", O, true, true, "100", "1", "100", "100", "100", true, "", false},
        BetRow{"no largest while not positive", O, true, true, "150", "1", "0", "150", "500", true, "",
               false},
        BetRow{"more than the balance", O, true, true, "60", "1", "100", "60", "50", false, "short", true},
        BetRow{"the whole balance goes", O, true, true, "50", "1", "100", "50", "50", true, "", false},
        BetRow{"what the rule covers, not the stake", O, true, true, "10", "1", "100", "20", "15", false,
               "short", true},
        BetRow{"no balance known leaves it to the server", O, true, true, "90", "1", "100", "180", nullptr,
               true, "", false}),
    TestNames::From(&BetRow::Why));

} // namespace
} // namespace Casino::Games::RoundCards
