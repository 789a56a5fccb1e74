// The slip's stake rule (maximum first with its note, minimum, a known balance, minimum again,
// cut to cents), what "slip-max" offers, the bounds adopted, the local balance test that never
// refuses on an unknown balance, and the settled hand's verdict, glow and trend pill class.
#include "Games/Diamonds/DiamondsRules.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Games::Diamonds {
namespace {

using Platform::Decimal;

// Amounts are written as text so that a value such as 10.555 is held exactly in decimal, with no
// binary rounding before the rule cuts it.
Decimal D(std::string_view text)
{
    return Decimal::Parse(text);
}

// A missing Balance means that it is not known, which the rule treats differently from a balance
// of zero. OverMax is the flag behind the note about the maximum.
struct StakeRow
{
    const char* Why;
    const char* Value;
    const char* Max;
    std::optional<const char*> Balance;
    const char* Stake;
    bool OverMax;
};

class DiamondsStakeRule : public ::testing::TestWithParam<StakeRow>
{
};

TEST_P(DiamondsStakeRule, ClampsInItsOrder)
{
    const StakeRow& row = GetParam();
    const std::optional<Decimal> balance =
        row.Balance ? std::optional<Decimal>(D(*row.Balance)) : std::nullopt;
    // The order shows in 60 with a maximum of 50 and a balance of 40: the maximum cuts it to 50
    // and sets the flag, then the balance cuts it to 40 and the flag stays. A balance of 5 is
    // below the minimum of 10 and is passed over, since obeying it would give a stake under the
    // minimum.
    const DiamondsStake::Clamped got = DiamondsStake::Clamp(D(row.Value), D("10"), D(row.Max), balance);
    EXPECT_EQ(got.Value, D(row.Stake)) << got.Value.ToString();
    // Only the maximum raises the flag; 5000 cut to 250 by the balance leaves it false.
    EXPECT_EQ(got.OverMax, row.OverMax);
}

// The minimum is 10 throughout; a max of 0 is none.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiamondsStakeRule,
    ::testing::Values(
        StakeRow{"double 15 is 30 within everything", "30", "50", "40", "30", false},
        StakeRow{"double 30 is cut to the max then to the balance", "60", "50", "40", "40", true},
        StakeRow{"half of 15 is raised to the minimum", "7.5", "50", "40", "10", false},
        StakeRow{"a balance under the minimum sets no limit", "30", "50", "5", "30", false},
        StakeRow{"over the max with a large balance", "100", "50", "1000", "50", true},
        StakeRow{"within bounds again clears the note", "40", "50", "1000", "40", false},
        StakeRow{"cut toward zero never rounded up", "10.555", "0", "1000", "10.55", false},
        StakeRow{"cut at the second place", "12.999", "0", std::nullopt, "12.99", false},
        StakeRow{"an unknown balance caps nothing", "5000", "0", std::nullopt, "5000", false},
        StakeRow{"an unknown balance still meets the max", "5000", "500", std::nullopt, "500", true},
        StakeRow{"no max and the balance caps", "5000", "0", "250", "250", false},
        StakeRow{"a negative value is the minimum", "-5", "0", "100", "10", false}),
    TestNames::From(&StakeRow::Why));

TEST(DiamondsStakeOffer, SlipMaxOffersTheBalanceUnderASetMaximum)
{
    EXPECT_EQ(DiamondsStake::MaxOffer(D("500"), D("1000")), D("500"));
    // A maximum of 0 stands for no maximum, so the whole balance is offered and not 0.
    EXPECT_EQ(DiamondsStake::MaxOffer(D("0"), D("1000")), D("1000"));
    EXPECT_EQ(DiamondsStake::MaxOffer(D("500"), std::nullopt), D("500")) << "the known maximum";
    EXPECT_EQ(DiamondsStake::MaxOffer(D("0"), std::nullopt), std::nullopt) << "the stake stays as it is";
}

TEST(DiamondsStakeOffer, OnlyABoundAboveZeroIsAdopted)
{
    // The bound arrives as text and is compared by value, so the trailing zeros make no
    // difference. Zero, negative and empty text all give nothing to adopt.
    EXPECT_EQ(DiamondsStake::AdoptBound("25.0000"), D("25"));
    EXPECT_EQ(DiamondsStake::AdoptBound("0.0000"), std::nullopt);
    EXPECT_EQ(DiamondsStake::AdoptBound(""), std::nullopt);
    EXPECT_EQ(DiamondsStake::AdoptBound("-3.0000"), std::nullopt);
}

TEST(DiamondsStakeOffer, OnlyAKnownBalanceBelowTheStakeRefusesATap)
{
    EXPECT_TRUE(DiamondsStake::Covers(D("100"), std::nullopt)) << "unknown is not zero: the server decides";
    EXPECT_FALSE(DiamondsStake::Covers(D("30"), D("5")));
    // A balance equal to the stake is enough.
    EXPECT_TRUE(DiamondsStake::Covers(D("30"), D("30")));
    // A known zero does refuse, unlike the unknown balance in the first check.
    EXPECT_FALSE(DiamondsStake::Covers(D("10"), D("0")));
}

struct VerdictRow
{
    const char* Why;
    bool Won;
    const char* Paid;
    DiamondsVerdictKind Kind;
    const char* Status;
    const char* StatusModifier;
    const char* Glyph;
    const char* Label;
    const char* VerdictModifier;
    const char* Pill;
};

class DiamondsVerdictOf : public ::testing::TestWithParam<VerdictRow>
{
};

// A win that pays even money or less is told as the stake coming back, so 1.00 and 0.5 share one
// verdict and take no modifier classes.
TEST_P(DiamondsVerdictOf, ReadsTheStatusAndThePaidMultiplier)
{
    const VerdictRow& row = GetParam();
    const DiamondsVerdict v = DiamondsVerdict::Of(row.Won, D(row.Paid));
    EXPECT_EQ(v.Kind, row.Kind);
    EXPECT_EQ(v.Status, row.Status);
    EXPECT_EQ(v.StatusModifier, row.StatusModifier);
    EXPECT_EQ(v.Glyph, row.Glyph);
    EXPECT_EQ(v.Label, row.Label);
    EXPECT_EQ(v.VerdictModifier, row.VerdictModifier);
    // The pill is chosen from the multiplier alone, without the won flag: anything above zero
    // takes the won class. That is why the last row, lost but with a multiplier of 3, has a loss
    // verdict beside a won pill.
    EXPECT_EQ(DiamondsVerdict::PillClass(D(row.Paid)), row.Pill);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiamondsVerdictOf,
    ::testing::Values(VerdictRow{"a real win", true, "2.5", DiamondsVerdictKind::Win, "HAND SETTLED",
                                 "dm-screen__status--win", "✓", "WON", "dm-screen__verdict--won",
                                 "history-strip__item--won"},
                      VerdictRow{"two pair at even money", true, "1.00", DiamondsVerdictKind::StakeBack,
                                 "STAKE RETURNED", "", "=", "STAKE BACK", "", "history-strip__item--won"},
                      VerdictRow{"won under even money", true, "0.5", DiamondsVerdictKind::StakeBack,
                                 "STAKE RETURNED", "", "=", "STAKE BACK", "", "history-strip__item--won"},
                      VerdictRow{"a loss at zero", false, "0", DiamondsVerdictKind::Loss, "HAND SETTLED",
                                 "dm-screen__status--loss", "✕", "NO RETURN", "dm-screen__verdict--lost",
                                 "history-strip__item--lost"},
                      VerdictRow{"a lost status whatever the multiplier", false, "3",
                                 DiamondsVerdictKind::Loss, "HAND SETTLED", "dm-screen__status--loss", "✕",
                                 "NO RETURN", "dm-screen__verdict--lost", "history-strip__item--won"}),
    TestNames::From(&VerdictRow::Why));

// Each tier is pinned to its exact strength, ending at full strength for Max.
TEST(DiamondsVerdictGlow, RisesWithTheHeatTier)
{
    EXPECT_FLOAT_EQ(DiamondsVerdict::GlowFor(Client::Feel::HeatTier::Low), 0.24f);
    EXPECT_FLOAT_EQ(DiamondsVerdict::GlowFor(Client::Feel::HeatTier::Mid), 0.46f);
    EXPECT_FLOAT_EQ(DiamondsVerdict::GlowFor(Client::Feel::HeatTier::High), 0.72f);
    EXPECT_FLOAT_EQ(DiamondsVerdict::GlowFor(Client::Feel::HeatTier::Max), 1.0f);
}

} // namespace
} // namespace Casino::Games::Diamonds
