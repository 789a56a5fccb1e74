// The slip's stake rule: the floor, the cap that binds, the cut, and a balance never read, which
// caps nothing.
#include "Games/Limbo/LimboStakeRules.h"

#include <gtest/gtest.h>

#include <optional>

namespace Casino::Games::Limbo {
namespace {

using Platform::Decimal;
using Balance = std::optional<Decimal>;

// Parses exact decimals, so cuts such as 12.345 to 12.34 are compared without binary rounding.
Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

// No value at all, which the rules treat differently from a balance of zero.
const Balance kUnknown = std::nullopt;

// Either limit may be absent: a ceiling of 0 stands for none, and an empty wallet value for one
// not yet read. With both absent the result is empty, so callers must test it before use.
TEST(LimboStake, MaxAffordableIsTheLowerOfCeilingAndBalance)
{
    struct Row
    {
        const char* Ceiling;
        Balance Wallet;
        std::optional<Decimal> Max;
        const char* Why;
    };
    const Row rows[] = {
        {"0", D("50"), D("50"), "no ceiling: the balance"},
        {"500", D("1000"), D("500"), "a ceiling below the balance"},
        {"500", D("300"), D("300"), "a balance below the ceiling"},
        {"500", D("500"), D("500"), "equal"},
        {"0", kUnknown, std::nullopt, "nothing known"},
        {"500", kUnknown, D("500"), "an unknown balance leaves the ceiling"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LimboStakeRules::MaxAffordableStake(D(row.Ceiling), row.Wallet), row.Max) << row.Why;
}

// A cap counts only when it is not below the floor of 10, so the floor wins over a balance of 5.
// Whatever remains is cut to cents, never rounded up: 99.999 gives 99.99.
TEST(LimboStake, ClampFloorsCapsAndCuts)
{
    struct Row
    {
        const char* Value;
        std::optional<Decimal> Cap;
        const char* Stake;
        const char* Why;
    };
    const Row rows[] = {
        {"5", std::nullopt, "10", "below the floor"},
        {"12.345", std::nullopt, "12.34", "cut to cents"},
        {"800", D("500"), "500", "a quote's ceiling binds"},
        {"800", D("5"), "800", "a cap below the floor caps nothing"},
        {"5", D("5"), "10", "balance 5: the stake stays at the floor"},
        {"60", D("50"), "50", "a balance of 50"},
        {"50", D("50"), "50", "at the cap"},
        {"99.999", D("1000"), "99.99", "cut after the cap"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LimboStakeRules::Clamp(D(row.Value), row.Cap), D(row.Stake)) << row.Why;
}

// Chains the two rules as the max button does, with the same value serving as both the wish and
// the cap.
TEST(LimboStake, ABalanceOfFiveLeavesTheStakeOnTheFloor)
{
    // "slip-max" asks for the balance, 5, which the floor lifts back to 10.
    const auto max = LimboStakeRules::MaxAffordableStake(D("0"), D("5"));
    // Guards the dereference below.
    ASSERT_TRUE(max.has_value());
    EXPECT_EQ(LimboStakeRules::Clamp(*max, max), D("10"));
}

// The notice needs a ceiling that is really the limit: at least the floor of 10, and strictly
// below a known balance. At 500 against 500 the balance limits the stake just as much, so nothing
// is shown.
TEST(LimboStake, TheCapNoticeShowsOnlyWhenTheCeilingBindsBelowAKnownBalance)
{
    EXPECT_TRUE(LimboStakeRules::CapShown(D("500"), D("1000")));
    EXPECT_FALSE(LimboStakeRules::CapShown(D("500"), D("500")));
    EXPECT_FALSE(LimboStakeRules::CapShown(D("5"), D("1000")));
    EXPECT_FALSE(LimboStakeRules::CapShown(D("0"), D("1000")));
    EXPECT_FALSE(LimboStakeRules::CapShown(D("500"), kUnknown));
}

} // namespace
} // namespace Casino::Games::Limbo
