// The screen's rules that need no screen: the stake table (an unknown balance never caps), the
// rail of one tier's history, how an opening settles by its multiplier, and the wins line.
#include "Games/Cases/CasesRules.h"

#include "Feel/Money/Money.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Cases {
namespace {

using Client::Feel::HeatTier;
using Platform::Decimal;

// Values are kept as text and parsed in the test, so a stake such as 24.69 never passes through a
// binary float. A Balance of nullopt means unknown, which is a different case from a known small
// balance.
struct StakeRow
{
    const char* Why;
    const char* Value;
    std::optional<const char*> Balance;
    const char* Stake;
};

class CasesStake : public ::testing::TestWithParam<StakeRow>
{
};

// The null test on Balance keeps an unknown balance as nullopt instead of turning it into a
// number. The expected stake is parsed as well, so decimals are compared with decimals and the
// text form appears just in the failure message.
TEST_P(CasesStake, FollowsTheStakeRule)
{
    const StakeRow& row = GetParam();
    const std::optional<Decimal> balance =
        row.Balance ? std::optional<Decimal>(Decimal::Parse(*row.Balance)) : std::nullopt;
    const Decimal stake = CasesRules::Stake(Decimal::Parse(row.Value), balance);
    EXPECT_EQ(stake, Decimal::Parse(row.Stake)) << stake.ToString();
}

// The rows pin how the limits combine. The stake is cut down to cents, not rounded: 12.345 gives
// 12.34. A balance caps it when that balance is at least 10: 300 against 250.567 gives 250.56, but
// 300 against 5 stays 300. The floor of 10 holds even above a smaller balance, so 4 against 5
// gives 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasesStake,
    ::testing::Values(StakeRow{"below the floor is the floor", "5", "1000", "10"},
                      StakeRow{"a stake between floor and balance stays", "15", "1000", "15"},
                      StakeRow{"halving 24.69 cuts to 12.34", "12.345", "1000", "12.34"},
                      StakeRow{"max with a balance of 250.5", "250.5", "250.5", "250.50"},
                      StakeRow{"above the balance is the balance", "300", "250", "250"},
                      StakeRow{"the balance is cut to cents too", "300", "250.567", "250.56"},
                      StakeRow{"a balance of 5 caps nothing", "300", "5", "300"},
                      StakeRow{"a balance of 5 still floors at 10", "4", "5", "10"},
                      StakeRow{"a balance equal to the floor caps", "30", "10", "10"},
                      StakeRow{"an unknown balance never caps", "5000", std::nullopt, "5000"},
                      StakeRow{"an unknown balance still cuts", "99.999", std::nullopt, "99.99"},
                      StakeRow{"an unknown balance still floors", "0", std::nullopt, "10"}),
    TestNames::From(&StakeRow::Why));

// The tier is optional because a history entry may carry none. It is taken by value and moved into
// the entry, so a temporary string is not copied again.
CasesHistoryEntry Entry(std::optional<std::string> tier, const char* multiplier, bool won)
{
    return CasesHistoryEntry{std::move(tier), Decimal::Parse(multiplier), won};
}

// The history mixes entries that must not count for gold: another tier, no tier, and "Gold" with a
// capital, as the match is case-sensitive. Their multipliers of 50, 30 and 40 are all above gold's
// best of 8, so letting one in would change Best as well as Opened.
TEST(CasesRail, TakesOnlyTheTiersEntriesAndCapsThePills)
{
    std::vector<CasesHistoryEntry> history;
    history.push_back(Entry("silver", "50", true));
    history.push_back(Entry(std::nullopt, "30", true));
    history.push_back(Entry("Gold", "40", true));
    // Fourteen gold openings: paid 2.5 first, then alternately lost and paid 1.2; the last one
    // (beyond the rail's twelve) paid the best, 8.
    history.push_back(Entry("gold", "2.5", true));
    // Even turns lose and odd turns pay, giving six of each. With the 2.5 before the loop and the
    // 8 after it, gold has 1 + 12 + 1 = 14 openings, 6 of them empty.
    for (int i = 0; i < 12; ++i)
        history.push_back(i % 2 == 0 ? Entry("gold", "0", false) : Entry("gold", "1.2", true));
    history.push_back(Entry("gold", "8", true));
    // Marked as won but with a multiplier of 0, so the flag and the multiplier disagree. The
    // bronze checks below show that the multiplier decides: the pill is not paid.
    history.push_back(Entry("bronze", "0", true));

    const RailView gold = CasesRules::RailOf(history, "gold");
    EXPECT_EQ(gold.Opened, 14);
    EXPECT_EQ(gold.Empty, 6);
    EXPECT_EQ(gold.Best, Decimal::Parse("8")) << "the tally counts beyond the rail";
    // The twelve pills are the 2.5 and the first eleven entries of the loop, so the last 1.2 and
    // the 8 fall off the rail. This must be an ASSERT, because the lines below index into the
    // list.
    ASSERT_EQ(gold.Pills.size(), 12U);
    EXPECT_TRUE(gold.Pills[0].Paid);
    EXPECT_EQ(gold.Pills[0].Multiplier, Decimal::Parse("2.5"));
    EXPECT_FALSE(gold.Pills[1].Paid);
    EXPECT_TRUE(gold.Pills[2].Paid);
    ASSERT_TRUE(gold.Last.has_value());
    EXPECT_EQ(gold.Last->Multiplier, Decimal::Parse("2.5")) << "the tier's first entry, not the history's";

    const RailView bronze = CasesRules::RailOf(history, "bronze");
    EXPECT_EQ(bronze.Opened, 1);
    EXPECT_EQ(bronze.Empty, 1) << "won with multiplier 0 reads empty";
    EXPECT_EQ(bronze.Best, Decimal::Zero);
    ASSERT_EQ(bronze.Pills.size(), 1U);
    EXPECT_FALSE(bronze.Pills[0].Paid);

    // A tier with no entries gives a zero tally, no pills and an empty Last, so a caller has to
    // test Last before reading it.
    const RailView none = CasesRules::RailOf(history, "platinum");
    EXPECT_EQ(none.Opened, 0);
    EXPECT_TRUE(none.Pills.empty());
    EXPECT_FALSE(none.Last.has_value());
}

// Heat, Shape and Rays are compared for won rows only. A lost row still has to fill them in, but
// its values there prove nothing.
struct SettleRow
{
    const char* Why;
    bool Won;
    const char* Multiplier;
    const char* Tier;
    HeatTier Heat;
    PrizeShape Shape;
    int32_t Rays;
    const char* Status;
    std::string_view StatusClass;
    const char* Glyph;
    const char* Verdict;
    std::string_view VerdictClass;
    bool Celebrates;
};

class CasesSettle : public ::testing::TestWithParam<SettleRow>
{
};

// The payout text is the same "$25.00" for each row, so a status that shows it must have taken the
// text as given and not worked it out from the multiplier.
TEST_P(CasesSettle, ReadsTheMultiplier)
{
    const SettleRow& row = GetParam();
    const Settlement s = CasesRules::Settle(row.Won, Decimal::Parse(row.Multiplier), row.Tier, "$25.00");
    EXPECT_EQ(s.Won, row.Won);
    EXPECT_EQ(s.Status, row.Status);
    EXPECT_EQ(s.StatusClass, row.StatusClass);
    EXPECT_EQ(s.Glyph, row.Glyph);
    EXPECT_EQ(s.Verdict, row.Verdict);
    EXPECT_EQ(s.VerdictClass, row.VerdictClass);
    EXPECT_EQ(s.Celebrates, row.Celebrates);
    // A lost bet has no prize to draw, so its heat and look are left unchecked.
    if (!row.Won) return;
    EXPECT_EQ(s.Heat, row.Heat);
    EXPECT_EQ(s.Look.Shape, row.Shape);
    EXPECT_EQ(s.Look.Rays, row.Rays);
}

constexpr std::string_view kNone{};

// The result is read in steps: lost first, whatever the multiplier, then below 1, exactly 1 and
// above 1. A win at 0.5 is a partial return, 1.0000 is the stake back, and 1.2 is the lowest row
// that celebrates. Paid rows put the tier in capitals, so "silver" reads "SILVER CASE PAID
// $25.00".
INSTANTIATE_TEST_SUITE_P(
    Cases, CasesSettle,
    ::testing::Values(SettleRow{"a lost bet is an empty case", false, "0", "gold", HeatTier::Low,
                                PrizeShape::None, 0, "EMPTY CASE", CasesRules::kStatusLoss, "\u2715",
                                "NOTHING INSIDE", CasesRules::kVerdictLost, false},
                      SettleRow{"a lost bet is empty whatever its multiplier", false, "3", "gold",
                                HeatTier::Low, PrizeShape::None, 0, "EMPTY CASE", CasesRules::kStatusLoss,
                                "\u2715", "NOTHING INSIDE", CasesRules::kVerdictLost, false},
                      SettleRow{"multiplier 1 is the stake back", true, "1.0000", "bronze", HeatTier::Low,
                                PrizeShape::Coin, 4, "STAKE RETURNED \u2014 $25.00", kNone, "=", "STAKE BACK",
                                kNone, false},
                      SettleRow{"multiplier 0.5 is a partial return", true, "0.5", "bronze", HeatTier::Low,
                                PrizeShape::Coin, 4, "PART OF YOUR STAKE \u2014 $25.00", kNone, "\u2013",
                                "PARTIAL RETURN", kNone, false},
                      SettleRow{"a won bet without a multiplier is a partial return", true, "0", "bronze",
                                HeatTier::Low, PrizeShape::Coin, 4, "PART OF YOUR STAKE \u2014 $25.00", kNone,
                                "\u2013", "PARTIAL RETURN", kNone, false},
                      SettleRow{"a low prize", true, "1.2", "bronze", HeatTier::Low, PrizeShape::Coin, 4,
                                "BRONZE CASE PAID $25.00", CasesRules::kStatusWin, "\u2713", "PRIZE INSIDE",
                                CasesRules::kVerdictWon, true},
                      SettleRow{"a mid prize is a gem", true, "2.5", "silver", HeatTier::Mid, PrizeShape::Gem,
                                7, "SILVER CASE PAID $25.00", CasesRules::kStatusWin, "\u2713",
                                "PRIZE INSIDE", CasesRules::kVerdictWon, true},
                      SettleRow{"a high prize is a star", true, "5", "gold", HeatTier::High, PrizeShape::Star,
                                11, "GOLD CASE PAID $25.00", CasesRules::kStatusWin, "\u2713", "PRIZE INSIDE",
                                CasesRules::kVerdictWon, true},
                      SettleRow{"multiplier 20 is the max star", true, "20", "gold", HeatTier::Max,
                                PrizeShape::Star, 15, "GOLD CASE PAID $25.00", CasesRules::kStatusWin,
                                "\u2713", "PRIZE INSIDE", CasesRules::kVerdictWon, true}),
    TestNames::From(&SettleRow::Why));

// The payout text is empty because only the look is read here. Force has to land on 1.0 itself at
// 20, not merely come near it.
TEST(CasesSettleForce, MultiplierTwentyOpensAtFullForce)
{
    EXPECT_DOUBLE_EQ(CasesRules::Settle(true, Decimal::Parse("20"), "gold", "").Look.Force, 1.0);
}

// The payout is text, as the feed event holds it. An empty string stands for a win that came
// without a payout.
Models::FeedWinEvent Win(const char* name, const char* payout)
{
    Models::FeedWinEvent win;
    win.DisplayName = name;
    win.GameSlug = "cases";
    win.Payout = payout;
    win.Currency = "EUR";
    return win;
}

// The expected amounts come from the same Money::Feed formatter, so this test pins the choice of
// wins, their order and the separator, and a change in money format alone does not break it.
TEST(CasesWinsLine, ShowsTwoWinsWithAPayout)
{
    const std::string asha = "Asha " + Client::Feel::Money::Feed(std::string_view("400.0000"), "EUR");
    const std::string meera = "Meera " + Client::Feel::Money::Feed(std::string_view("12.5000"), "EUR");
    // The limit of two counts wins that are shown, not entries that are read. Dev is skipped
    // without using a place, so Meera still appears and Ravi is the one left out.
    EXPECT_EQ(CasesRules::WinsLine(
                  {Win("Asha", "400.0000"), Win("Dev", ""), Win("Meera", "12.5000"), Win("Ravi", "9.0000")}),
              asha + "   \u00b7   " + meera)
        << "the one without a payout is skipped and the third is not shown";
    // One win stands alone with no separator after it, and a list with nothing to show gives an
    // empty line.
    EXPECT_EQ(CasesRules::WinsLine({Win("Asha", "400.0000")}), asha);
    EXPECT_EQ(CasesRules::WinsLine({Win("Dev", "")}), "");
    EXPECT_EQ(CasesRules::WinsLine({}), "");
}

} // namespace
} // namespace Casino::Games::Cases
