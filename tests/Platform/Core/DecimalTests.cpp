/*
 * Checks the arithmetic, rounding, comparison, text and conversions of Decimal. Operands mostly
 * come in as text through D, and results are mostly compared as text, so the scale is checked
 * along with the value. Arithmetic rows name their operator with Op, and Apply runs it, which lets
 * one body compare results and another expect an overflow. The remaining tests are plain ones,
 * apart from the table of rounding modes, and no test depends on another.
 */
#include "Platform/Core/Decimal.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using Platform::Decimal;
using Platform::DivideByZeroException;
using Platform::MidpointRounding;
using Platform::NumberStyles;
using Platform::OverflowException;

namespace {

// Float style keeps the written scale, so "1.10" and "1.1" are different inputs for the scale
// rules. Taking a string_view lets rows pass either a std::string or a literal.
Decimal D(std::string_view text)
{
    return Decimal::Parse(text, NumberStyles::Float);
}

// 2^96 - 1, the largest coefficient. Its last digit is an odd 5, so a tie just above it rounds up
// and out of range.
const std::string kMax = "79228162514264337593543950335";

// Lets a table row carry the operator as data, which Apply turns back into a call.
enum class Op
{
    Add,
    Sub,
    Mul,
    Div,
    Mod,
};

// Catches nothing, so an OverflowException from the operator reaches the EXPECT_THROW of the
// failure rows.
Decimal Apply(Op op, const Decimal& a, const Decimal& b)
{
    switch (op) {
    case Op::Add:
        return a + b;
    case Op::Sub:
        return a - b;
    case Op::Mul:
        return a * b;
    case Op::Div:
        return a / b;
    case Op::Mod:
        return a % b;
    }
    // Reached only with a value outside the enumerators; it gives the function a result on that
    // path too.
    return {};
}

struct ArithmeticCase
{
    std::string A;
    Op Operation;
    std::string B;
    std::string Expected; // the exact text, so the scale is checked too
    const char* Why;
};

class DecimalArithmetic : public testing::TestWithParam<ArithmeticCase>
{
};

TEST_P(DecimalArithmetic, GivesValueAndScaleOfTheDotNetRules)
{
    const ArithmeticCase& c = GetParam();
    // For "1.10" plus "2.205" the operands meet at scale 3, as 1100 and 2205, and give 3305, which
    // prints as 3.305. Comparing decimals instead would let a wrong scale through.
    EXPECT_EQ(Apply(c.Operation, D(c.A), D(c.B)).ToString(), c.Expected) << c.Why;
}

// The result takes the larger scale unless it outgrows 96 bits; then places are dropped with
// half-even rounding. So kMax minus 0.5 is ...334.5 and ends on the even 334. In the ...5033.5 row
// the exact sum is ...5033.55: one place would give ...5033.6, whose coefficient is 2^96, so both
// places are dropped from the exact sum and it becomes ...5034.
INSTANTIATE_TEST_SUITE_P(
    AddSub, DecimalArithmetic,
    testing::Values(ArithmeticCase{"1.10", Op::Add, "2.205", "3.305", "scale is the larger one"},
                    ArithmeticCase{"5.00", Op::Sub, "0.5", "4.50", "the longer scale survives"},
                    ArithmeticCase{"0.1", Op::Sub, "0.3", "-0.2", "sign flips when the subtrahend is larger"},
                    ArithmeticCase{"-1.5", Op::Add, "1.25", "-0.25", "mixed signs"},
                    ArithmeticCase{"0.5", Op::Add, "-0.5", "0.0", "zero keeps the scale, no sign"},
                    ArithmeticCase{"1", Op::Add, "0.0000000000000000000000000001",
                                   "1.0000000000000000000000000001", "29 digits still fit"},
                    ArithmeticCase{kMax, Op::Add, "0.1", kMax, "the fraction rounds away to fit 96 bits"},
                    ArithmeticCase{kMax, Op::Add, "-0.5", "79228162514264337593543950334",
                                   "...334.5 does not fit: half-even keeps the even 4"},
                    ArithmeticCase{"7922816251426433759354395032.5", Op::Add, "0.05",
                                   "7922816251426433759354395032.6",
                                   "...32.55 loses one place: half-even goes to the even 6"},
                    ArithmeticCase{"7922816251426433759354395033.5", Op::Add, "0.05",
                                   "7922816251426433759354395034",
                                   "...33.6 would be 2^96, so ...33.55 loses both places"},
                    ArithmeticCase{"-" + kMax, Op::Sub, "-" + kMax, "0", "MinValue minus MinValue"}),
    TestNames::From(&ArithmeticCase::Why));

// The scale of a product is the sum of both scales, cut to 28 places and to 96 bits with half-even
// rounding. 1e-14 times 5e-15 is exactly half of the last place and goes to 0, while 1.5 of the
// last place goes to 2. Rounding must see the full product: 2e-28 times 0.251 is 0.502 of the last
// place, which a look at the first dropped digit alone would take for a tie and round to 0.
INSTANTIATE_TEST_SUITE_P(
    Multiply, DecimalArithmetic,
    testing::Values(
        ArithmeticCase{"2.50", Op::Mul, "2", "5.00", "scales add"},
        ArithmeticCase{"0.1", Op::Mul, "0.1", "0.01", "scales add"},
        ArithmeticCase{"1.5", Op::Mul, "-2", "-3.0", "sign"},
        ArithmeticCase{"0.0000000000000001", Op::Mul, "0.0000000000000001", "0.0000000000000000000000000000",
                       "1e-32 rounds to zero at scale 28"},
        ArithmeticCase{"0.00000000000001", Op::Mul, "0.000000000000005", "0.0000000000000000000000000000",
                       "0.5e-28 is a tie: half-even goes down to 0"},
        ArithmeticCase{"0.000000000000015", Op::Mul, "0.00000000000001", "0.0000000000000000000000000002",
                       "1.5e-28 is a tie: half-even goes up to 2"},
        ArithmeticCase{"0.0000000000000000000000000002", Op::Mul, "0.251", "0.0000000000000000000000000001",
                       "0.502e-28: the digits after the 5 break the tie upward"},
        ArithmeticCase{"1.0000000000000000000000000001", Op::Mul, "1.0000000000000000000000000001",
                       "1.0000000000000000000000000002", "the 56-place product is cut to 28 places"},
        ArithmeticCase{kMax, Op::Mul, "0.5", "39614081257132168796771975168",
                       "...167.5 is too wide at scale 1: rounds to even"},
        ArithmeticCase{"-0.5", Op::Mul, "0", "0.0", "a zero product has no sign"}),
    TestNames::From(&ArithmeticCase::Why));

// Division starts at the dividend's scale minus the divisor's, raised to 0 if negative, and adds
// places while a remainder is left and the quotient still fits. 10 / 4 is 2 with a remainder, so
// one place is added and 2.5 is exact. 100 / 3 stops at 27 places, since its 29 digits fill the
// coefficient, and 1 / 3 stops at the limit of 28. The last rows use operands that do not fit in
// 32 or 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Divide, DecimalArithmetic,
    testing::Values(
        ArithmeticCase{"10", Op::Div, "4", "2.5", "digits are added only while a remainder is left"},
        ArithmeticCase{"1", Op::Div, "3", "0.3333333333333333333333333333", "stops at 28 places"},
        ArithmeticCase{"2", Op::Div, "3", "0.6666666666666666666666666667", "rounds the last place"},
        ArithmeticCase{"100", Op::Div, "3", "33.333333333333333333333333333", "29 digits when they fit"},
        ArithmeticCase{"1", Op::Div, "7", "0.1428571428571428571428571429", "rounds the last place"},
        ArithmeticCase{"1.00", Op::Div, "1", "1.00", "starts at scale s1 - s2"},
        ArithmeticCase{"1", Op::Div, "1.00", "1", "a negative start scale is raised to 0"},
        ArithmeticCase{"-7", Op::Div, "2", "-3.5", "sign"},
        ArithmeticCase{"1", Op::Div, "8", "0.125", "exact"},
        ArithmeticCase{"0.00", Op::Div, "5", "0.00", "zero dividend"},
        ArithmeticCase{kMax, Op::Div, "10", "7922816251426433759354395033.5", "the full range"},
        ArithmeticCase{"1", Op::Div, "12345678901", "0.0000000000810000007305390066",
                       "a divisor above 32 bits"},
        ArithmeticCase{"1", Op::Div, "0.0000000000000000000000000003", "3333333333333333333333333333.3",
                       "a tiny divisor"},
        ArithmeticCase{"12345678901234567890", Op::Div, "0.987654321987654321",
                       "12499999874843750115.18945301", "wide dividend and divisor"}),
    TestNames::From(&ArithmeticCase::Why));

INSTANTIATE_TEST_SUITE_P(
    Remainder, DecimalArithmetic,
    testing::Values(ArithmeticCase{"5.5", Op::Mod, "2", "1.5", "a fraction is left"},
                    ArithmeticCase{"-5.5", Op::Mod, "2", "-1.5", "the dividend's sign"},
                    ArithmeticCase{"10", Op::Mod, "3", "1", "whole numbers"},
                    ArithmeticCase{"1", Op::Mod, "0.3", "0.1", "the larger scale"},
                    ArithmeticCase{"0.3", Op::Mod, "1", "0.3", "a smaller dividend comes back as is"},
                    ArithmeticCase{kMax, Op::Mod, "0.0000000000000000000000000011",
                                   "0.0000000000000000000000000008", "the scaled dividend is 190 bits wide"}),
    TestNames::From(&ArithmeticCase::Why));

// Has no expected text, since the row passes by raising.
struct FailureCase
{
    std::string A;
    Op Operation;
    std::string B;
    const char* Why;
};

class DecimalOverflow : public testing::TestWithParam<FailureCase>
{
};

TEST_P(DecimalOverflow, Raises)
{
    const FailureCase& c = GetParam();
    // The operands are parsed inside the checked statement too, so they must be in range
    // themselves; otherwise the parse would raise the same exception and the row would prove
    // nothing.
    EXPECT_THROW((void)Apply(c.Operation, D(c.A), D(c.B)), OverflowException) << c.Why;
}

// Rounding can save a result only when there is a fraction to drop. kMax plus 0.5 has one, but the
// tie after the odd 5 goes up to 2^96. The products and quotients here are whole numbers above the
// range, such as kMax / 0.1, which is ten times kMax at scale 0.
INSTANTIATE_TEST_SUITE_P(
    RangeEdge, DecimalOverflow,
    testing::Values(FailureCase{kMax, Op::Add, "1", "MaxValue plus 1"},
                    FailureCase{kMax, Op::Add, "0.5", "the tie rounds up to 2^96"},
                    FailureCase{"-" + kMax, Op::Sub, "1", "MinValue minus 1"},
                    FailureCase{kMax, Op::Mul, "2", "MaxValue times 2"},
                    FailureCase{"10000000000000000000000000000", Op::Mul, "10", "1e28 times 10 is 1e29"},
                    FailureCase{kMax, Op::Div, "0.1", "the quotient at scale 0 is too wide"},
                    FailureCase{"10", Op::Div, "0.0000000000000000000000000001", "10 over 1e-28 is 1e29"}),
    TestNames::From(&FailureCase::Why));

// The rows above run under the name RangeEdge/DecimalOverflow, so this plain test can use the bare
// suite name.
TEST(DecimalOverflow, TheNeighboursOfTheEdgeStillFit)
{
    // Beside the failing rows: the largest results that fit must not raise.
    EXPECT_EQ((D("1") / D("0.0000000000000000000000000001")).ToString(), "10000000000000000000000000000");
    EXPECT_EQ((D("79228162514264337593543950334") + D("1")).ToString(), kMax);
    // The operand is kMax halved and rounded down, the largest integer that can be doubled without
    // leaving the range.
    EXPECT_EQ((D("39614081257132168796771975167") * D("2")).ToString(), "79228162514264337593543950334");
}

TEST(DecimalDivision, ByZeroRaises)
{
    // A zero written with places is still a zero divisor, so the check must look at the value and
    // not at the scale.
    EXPECT_THROW((void)(D("1") / D("0.00")), DivideByZeroException);
    EXPECT_THROW((void)(D("1") % D("0")), DivideByZeroException);
}

// Goes further into the scale of a quotient than the Divide rows: trailing zeros are stripped from
// a rounded quotient, but an exact one keeps the scale at which the remainder ran out.
TEST(DecimalDivision, AnExactQuotientKeepsItsScaleAndARoundedOneLosesItsTrailingZeros)
{
    struct Row
    {
        const char* A;
        // Some rows point into kMax through c_str(), which stays valid because kMax is constant
        // and outlives the rows.
        const char* B;
        std::string Expected; // the exact text, so the scale is checked too
        const char* Why;
    };
    // 1.00 / 2 is 100 / 2 at scale 2, exact at once, so it stays 0.50. 1.10 / 2.205 still has a
    // remainder at 28 places, so the 0 it ends in is stripped. For the same reason 1 / kMax, about
    // 1.26e-29, rounds to zero and prints a bare 0 and not 28 zeros, whereas the exact 0.00 / 5
    // keeps its two places.
    const Row rows[] = {
        {"1.10", "2.205", "0.498866213151927437641723356",
         "28 places end ...3560 after rounding: the 0 goes"},
        {"1", kMax.c_str(), "0", "rounds to zero at 28 places, which ends at scale 0"},
        {"-1", kMax.c_str(), "0", "the same zero, with no sign"},
        {"0.0000000000000000000000000001", "3", "0", "starts at scale 28 with a remainder: zero, scale 0"},
        {"1", "3", "0.3333333333333333333333333333", "inexact, no zeros to lose: 28 places"},
        {"2", "3", "0.6666666666666666666666666667", "the last place rounds up"},
        {"10", "3", "3.3333333333333333333333333333", "29 digits at scale 28 still fit 96 bits"},
        {"100", "3", "33.333333333333333333333333333", "30 digits would not fit: scale 27"},
        {"-1", "3", "-0.3333333333333333333333333333", "the sign"},
        {"1", "7", "0.1428571428571428571428571429", "the last place rounds up"},
        {"2.000", "2.0000000000000000000000000001", "1",
         "0.99999999999999999999999999995 rounds up to 1.0000000000000000000000000000"},
        {"1.00", "2", "0.50", "exact at scale s1 - s2: the zero is the dividend's"},
        {"10", "4", "2.5", "exact once a digit is added: no zeros added"},
        {"1", "8", "0.125", "exact after three added digits"},
        {"6.0", "1.5", "4", "exact at scale 0"},
        {"0.00", "5", "0.00", "a zero dividend divides exactly"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ((D(row.A) / D(row.B)).ToString(), row.Expected)
            << row.A << " / " << row.B << ": " << row.Why;
    }
}

TEST(DecimalValue, EqualityAndHashIgnoreScaleAndTheSignOfZero)
{
    // The pairs differ in how they are stored, not in value: 1.5 is 15 at scale 1 and 1.5000 is
    // 15000 at scale 4.
    const std::pair<const char*, const char*> equal[] = {{"1.5", "1.5000"},
                                                         {"0", "-0.00"},
                                                         {"100", "100.0"},
                                                         {"-2.50", "-2.5"},
                                                         {"0.0000000000000000000000000000", "0"}};
    for (const auto& [a, b] : equal) {
        EXPECT_EQ(D(a), D(b)) << a << " vs " << b;
        // Equal values must hash alike, or a hash container could hold 1.5 and 1.5000 as two keys.
        EXPECT_EQ(D(a).Hash(), D(b).Hash()) << a << " vs " << b;
        // The standard hash is what unordered containers use by default, so it has to keep the
        // same rule as Hash().
        EXPECT_EQ(std::hash<Decimal>{}(D(a)), std::hash<Decimal>{}(D(b)));
    }
    // Chosen to catch a hash that throws away too much: -1 and 1 differ only in sign, and 10 and 1
    // become the same digits if trailing zeros are stripped without keeping their weight.
    const std::pair<const char*, const char*> different[] = {{"1.5", "1.51"}, {"-1", "1"}, {"10", "1"}};
    for (const auto& [a, b] : different) {
        EXPECT_NE(D(a), D(b)) << a << " vs " << b;
        // A hash may collide in general, so this holds for these pairs and is no rule for other
        // values. A new hash function could fail here and still be correct.
        EXPECT_NE(D(a).Hash(), D(b).Hash()) << a << " vs " << b;
    }
}

TEST(DecimalValue, OrdersByValueAcrossScalesAndSigns)
{
    // Must stay strictly ascending, because neighbours are compared with "less than". The list
    // mixes scales, so -1.5 against -1.4999 fails if coefficients are compared before they are
    // aligned.
    const char* ascending[] = {"-79228162514264337593543950335",
                               "-1.5",
                               "-1.4999",
                               "-0.0000000000000000000000000001",
                               "0",
                               "0.0000000000000000000000000001",
                               "1.4999",
                               "1.5",
                               "2",
                               "79228162514264337593543950335"};
    // Writing i + 1 on the left stops at the last pair without subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < std::size(ascending); ++i) {
        EXPECT_LT(D(ascending[i]), D(ascending[i + 1])) << ascending[i] << " < " << ascending[i + 1];
        // Compares in the opposite order and asks for exactly 1, so returning some other positive
        // number would fail.
        EXPECT_EQ(Decimal::Compare(D(ascending[i + 1]), D(ascending[i])), 1);
    }
}

// Value and Expected are text, so the scale left after rounding is part of the check.
struct RoundCase
{
    const char* Value;
    // The number of places to keep, which must lie between 0 and 28.
    int Decimals;
    MidpointRounding Mode;
    const char* Expected;
    const char* Why;
};

class DecimalRound : public testing::TestWithParam<RoundCase>
{
};

TEST_P(DecimalRound, RoundsTheMidpointByMode)
{
    const RoundCase& c = GetParam();
    EXPECT_EQ(D(c.Value).Round(c.Decimals, c.Mode).ToString(), c.Expected) << c.Why;
}

// The modes differ only at or beyond the midpoint: -2.5 gives -2 to even, -3 away from zero and -2
// toward zero. Anything above a tie goes up under ToEven, as 2.3451 does to 2.35. Rounding cuts
// places but never pads: 2.34 at 4 places stays 2.34, while 1.0049999 at 2 places keeps its zeros
// as 1.00. The last row uses the digits of kMax, so the coefficient starts out full.
INSTANTIATE_TEST_SUITE_P(
    Modes, DecimalRound,
    testing::Values(
        RoundCase{"2.345", 2, MidpointRounding::ToEven, "2.34", "tie to the even 4"},
        RoundCase{"2.355", 2, MidpointRounding::ToEven, "2.36", "tie to the even 6"},
        RoundCase{"2.3451", 2, MidpointRounding::ToEven, "2.35", "above the midpoint"},
        RoundCase{"-2.5", 0, MidpointRounding::ToEven, "-2", "a negative tie to even"},
        RoundCase{"-2.5", 0, MidpointRounding::AwayFromZero, "-3", "a negative tie away from zero"},
        RoundCase{"-2.5", 0, MidpointRounding::ToZero, "-2", "a negative tie toward zero"},
        RoundCase{"3.5", 0, MidpointRounding::ToEven, "4", "a tie to even goes up from an odd digit"},
        RoundCase{"1.005", 2, MidpointRounding::AwayFromZero, "1.01", "a tie away from zero goes up"},
        RoundCase{"1.0049999", 2, MidpointRounding::AwayFromZero, "1.00", "below the midpoint"},
        RoundCase{"2.99", 1, MidpointRounding::ToZero, "2.9", "toward zero drops the rest"},
        RoundCase{"2.34", 4, MidpointRounding::ToEven, "2.34", "fewer places: unchanged"},
        RoundCase{"0.00005", 4, MidpointRounding::ToEven, "0.0000", "the wire's 4 places"},
        RoundCase{"0.00015", 4, MidpointRounding::ToEven, "0.0002", "the wire's 4 places"},
        RoundCase{"79228162514264337593543950.335", 2, MidpointRounding::AwayFromZero,
                  "79228162514264337593543950.34", "the top of the range"}),
    TestNames::From(&RoundCase::Why));

TEST(DecimalRound, RefusesPlacesOutsideTheScaleRange)
{
    // 29 and -1 are the first values outside the range on either side. The exception is the
    // standard std::out_of_range, not one of the Platform types.
    EXPECT_THROW((void)D("1.5").Round(29), std::out_of_range);
    EXPECT_THROW((void)D("1.5").Round(-1), std::out_of_range);
}

TEST(DecimalRound, TruncateFloorAndCeilingGiveScaleZero)
{
    struct Row
    {
        const char* Value;
        const char* Truncated;
        const char* Floor;
        const char* Ceiling;
    };
    // For negative values truncation agrees with the ceiling and not with the floor: -2.7 gives
    // -2, -3 and -2. A value between -1 and 0 must come out as 0 without a minus, and 2.00 loses
    // its places even though nothing is rounded.
    const Row rows[] = {{"2.7", "2", "2", "3"},
                        {"-2.7", "-2", "-3", "-2"},
                        {"2.00", "2", "2", "2"},
                        {"-0.0001", "0", "-1", "0"},
                        {"0.9999999999999999999999999999", "0", "0", "1"}};
    for (const Row& row : rows) {
        EXPECT_EQ(D(row.Value).Truncate().ToString(), row.Truncated) << row.Value;
        EXPECT_EQ(D(row.Value).Floor().ToString(), row.Floor) << row.Value;
        // The step up must depend on the whole dropped fraction: 28 nines after the point go up to
        // 1, while 2.00 stays at 2.
        EXPECT_EQ(D(row.Value).Ceiling().ToString(), row.Ceiling) << row.Value;
    }
}

TEST(DecimalValue, AbsAndNegationKeepTheScale)
{
    EXPECT_EQ(D("-2.50").Abs().ToString(), "2.50");
    EXPECT_EQ((-D("2.50")).ToString(), "-2.50");
    // The sign is kept apart from the coefficient, so the range is symmetric and negating an
    // extreme cannot overflow, unlike with a two's complement integer.
    EXPECT_EQ((-Decimal::MaxValue), Decimal::MinValue);
}

TEST(DecimalText, KeepsTheScaleAndNeverUsesAnExponent)
{
    // The arguments are the low, middle and high 32-bit words, the sign and the scale. 100000 at
    // scale 4 is 10.0000, and the zeros must stay in the text.
    EXPECT_EQ(Decimal::FromParts(100000, 0, 0, false, 4).ToString(), "10.0000");
    // The sign is set on a zero, and the text leaves it out.
    EXPECT_EQ(Decimal::FromParts(0, 0, 0, true, 2).ToString(), "0.00");
    EXPECT_EQ(Decimal::FromParts(1, 0, 0, true, 28).ToString(), "-0.0000000000000000000000000001");
    EXPECT_EQ(Decimal::MaxValue.ToString(), kMax);
    EXPECT_EQ(Decimal::MinValue.ToString(), "-" + kMax);
    // The braces fix the argument type and would reject a literal that does not fit, so the
    // conversion starts from a true 64-bit value.
    EXPECT_EQ(Decimal(int64_t{-1234567890123456789}).ToString(), "-1234567890123456789");
    // Above the int64_t range, so it would come out negative if it passed through the signed type.
    EXPECT_EQ(Decimal(std::numeric_limits<uint64_t>::max()).ToString(), "18446744073709551615");
    // A 1 in the third word is 2^64, or 18446744073709551616, and scale 10 puts the point ten
    // digits from the right. This proves the word order.
    EXPECT_EQ(Decimal::FromParts(0, 0, 1, false, 10).ToString(), "1844674407.3709551616");
}

TEST(DecimalText, ConstantsHaveTheirValues)
{
    EXPECT_EQ(Decimal::Zero.ToString(), "0");
    EXPECT_EQ(Decimal::One.ToString(), "1");
    EXPECT_EQ(Decimal::MinusOne.ToString(), "-1");
    // Text alone would not show how the words are laid out, so the outer two are checked for
    // having all their bits set.
    EXPECT_EQ(Decimal::MaxValue.Lo(), 0xFFFFFFFFu);
    EXPECT_EQ(Decimal::MaxValue.Hi(), 0xFFFFFFFFu);
    // 28 is the largest scale. FromParts reports a bad one with std::invalid_argument, where Round
    // raises std::out_of_range for a bad number of places.
    EXPECT_THROW((void)Decimal::FromParts(1, 0, 0, false, 29), std::invalid_argument);
}

TEST(DecimalConversion, ToIntegersTruncatesAndRaisesOutOfRange)
{
    EXPECT_EQ(D("12.9").ToInt64(), 12);
    EXPECT_EQ(D("-12.9").ToInt32(), -12);
    // The fraction is dropped before the range is checked, so a value slightly above the largest
    // int64_t still converts. A check on the untruncated value would wrongly raise.
    EXPECT_EQ(D("9223372036854775807.9").ToInt64(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(D("-9223372036854775808").ToInt64(), std::numeric_limits<int64_t>::min());
    // The same order at the lower end: -2147483648.5 lies below the range, but its truncated value
    // is the smallest int32_t.
    EXPECT_EQ(D("-2147483648.5").ToInt32(), std::numeric_limits<int32_t>::min());
    // The first whole number past the end. It must raise and not wrap to a negative result.
    EXPECT_THROW((void)D("9223372036854775808").ToInt64(), OverflowException);
    EXPECT_THROW((void)D("2147483648").ToInt32(), OverflowException);
    EXPECT_THROW((void)D("-2147483649").ToInt32(), OverflowException);
    EXPECT_THROW((void)Decimal::MaxValue.ToInt64(), OverflowException);
}

TEST(DecimalConversion, ToDoubleIsTheNearestDouble)
{
    // Exact equality is meant, with no tolerance. The conversion has to land on the same double as
    // the literal, so an error of one unit in the last place fails.
    EXPECT_EQ(D("0.1").ToDouble(), 0.1);
    EXPECT_EQ(D("-2.50").ToDouble(), -2.5);
    EXPECT_EQ(Decimal::MaxValue.ToDouble(), 7.9228162514264337593543950335e28);
    EXPECT_EQ(D("0.0000000000000000000000000001").ToDouble(), 1e-28);
    EXPECT_EQ(D("0.00").ToDouble(), 0.0);
}

TEST(DecimalConversion, FromDoubleKeepsFifteenSignificantDigits)
{
    struct Row
    {
        double Value;
        const char* Expected;
    };
    // The limit is 15 significant digits: 1234567890123456789 becomes 123456789012346 followed by
    // four zeros. Small values reach the limit of 28 places first: 1.2345e-26 is 123.45 units of
    // the last place, so three digits remain. 1e-30 is below half a unit and gives a plain 0.
    const Row rows[] = {{0.1, "0.1"},
                        {1.0 / 3.0, "0.333333333333333"},
                        {-2.5, "-2.5"},
                        {1e20, "100000000000000000000"},
                        {123456789.123456789, "123456789.123457"},
                        {1234567890123456789.0, "1234567890123460000"},
                        {1e-30, "0"},
                        {-0.0, "0"},
                        {1.2345e-26, "0.0000000000000000000000000123"}};
    for (const Row& row : rows) {
        EXPECT_EQ(Decimal::FromDouble(row.Value).ToString(), row.Expected) << row.Value;
    }
    // NaN and infinity have no decimal value and raise the same exception as a number that is too
    // large.
    EXPECT_THROW((void)Decimal::FromDouble(std::nan("")), OverflowException);
    EXPECT_THROW((void)Decimal::FromDouble(std::numeric_limits<double>::infinity()), OverflowException);
    // This literal is the double equal to 2^96, one above the largest decimal, so it is the first
    // double that must be refused.
    EXPECT_THROW((void)Decimal::FromDouble(7.9228162514264338e28), OverflowException);
}

// .NET scales the double by a power of ten in double arithmetic (to 15 digits before the point,
// at most 28 places) and rounds that product half-even: where the product lands on .5, that is
// the tie, whatever digits the double has beyond it.
TEST(DecimalConversion, FromDoubleScalesAndRoundsAsDotNetDoes)
{
    struct Row
    {
        double Value;
        const char* Expected;
        const char* Why;
    };
    // Rows sit close to ties in the scaled product. 3.3276160818035499e-15 times 10^28 is about
    // 33276160818035.499, but doubles of that size are 1/256 apart and the nearest one is
    // ...035.5, which then rounds to the even ...036. Exact arithmetic would give ...035, so
    // replacing the double product with it would break this row. The tiny rows show the cut at 28
    // places, and their zeros come out as a bare 0.
    const Row rows[] = {
        {0.1, "0.1", "15 digits, trailing zeros dropped"},
        {1e-20, "0.00000000000000000001", "15 digits would end at place 34: 28 places, then zeros dropped"},
        {1.23456789012345e-25, "0.0000000000000000000000001235", "only 4 digits reach place 28"},
        {1.2345000000000004e-25, "0.0000000000000000000000001235",
         "scaled to 1234.5000000000005: above the tie"},
        {-1.2345000000000004e-25, "-0.0000000000000000000000001235", "the sign"},
        {1.0000000000000502e-15, "0.0000000000000010000000000001", "scaled to ...0000.502: up"},
        {2.035922485851346e-15, "0.0000000000000020359224858513", "scaled to ...8513.457: down"},
        {3.3276160818035499e-15, "0.0000000000000033276160818036",
         "the exact ...8035|499 scales to ...8035.5, a tie, and goes to even (what .NET gives)"},
        {5.44939339955285e-15, "0.0000000000000054493933995528",
         "a double just above ...5528|5 scales onto the tie and goes to even, down"},
        {5e-29, "0", "the double is just below 0.5e-28"},
        {5.000000000000001e-29, "0.0000000000000000000000000001", "just above 0.5e-28"},
        {1e-29, "0", "below half of place 28"},
        {4.9e-324, "0", "the smallest subnormal"},
        {123456789.123456789, "123456789.123457", "15 significant digits"},
        {1e15 + 0.3, "1000000000000000", "the double is ...000.25: 15 digits leave none after the point"},
        {7.922816251426433e28, "79228162514264300000000000000", "the largest double below 2^96"},
        {-0.0, "0", "a zero has no sign"},
    };
    for (const Row& row : rows) {
        const Decimal d = Decimal::FromDouble(row.Value);
        EXPECT_EQ(d.ToString(), row.Expected) << row.Value << ": " << row.Why;
        // The text of a zero hides its sign bit, so scale and sign are read from the value itself.
        // -0.0 and values that round to zero must both end as a plain zero.
        if (d.IsZero()) {
            EXPECT_EQ(d.Scale(), 0) << row.Value << ": a zero has scale 0";
            EXPECT_FALSE(d.IsSignNegative()) << row.Value;
        }
    }
}

TEST(DecimalValue, CompoundAssignmentAccumulates)
{
    Decimal total = Decimal::Zero;
    for (int i = 0; i < 10; ++i) {
        // The total starts at scale 0 and takes scale 2 from the first addend. Ten additions give
        // exactly 1.00, where ten additions of 0.1 as a double would miss 1.
        total += D("0.10");
    }
    EXPECT_EQ(total.ToString(), "1.00");
    // 1.00 times 3 is 3.00, and dividing by 4 starts at scale 2 with 300 / 4, which is 75 without
    // a remainder, so the text is 0.75.
    total *= D("3");
    total /= D("4");
    EXPECT_EQ(total.ToString(), "0.75");
}

} // namespace
