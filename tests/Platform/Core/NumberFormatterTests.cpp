/*
 * Tables of value, format and expected text drive two parameterised suites, one for 64-bit
 * integers and one for doubles, and both go through NumberFormatter::Format. The expected strings
 * follow the .NET numeric format rules. A row's reason also serves as its test name, and a name is
 * built from format and value when the reason is empty. Plain tests add other integer widths,
 * cultures, special values and refused formats.
 */
#include "Platform/Core/Culture.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/NumberFormatter.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

using Platform::Culture;
using Platform::FormatException;
using Platform::NumberFormatter;

namespace {

// Value is int64_t, so the rows exercise the 64-bit width only. Why may be empty but not null,
// since IntegerName reads its first character. gtest needs unique names within an instantiation,
// so two rows should not share a reason.
struct IntegerCase
{
    int64_t Value;
    const char* Format;
    const char* Expected;
    const char* Why;
};

// A row without a reason is a plain use of its format and is named by it: "D of minus 42".
std::string IntegerName(const IntegerCase& c)
{
    if (*c.Why != '\0') return c.Why;
    return std::string(c.Format) + " of " + TestNames::Signed(std::to_string(c.Value));
}

class IntegerFormat : public testing::TestWithParam<IntegerCase>
{
};

TEST_P(IntegerFormat, WritesTheDotNetText)
{
    const IntegerCase& c = GetParam();
    EXPECT_EQ(NumberFormatter::Format(c.Value, c.Format), c.Expected)
        << c.Value << " " << c.Format << ": " << c.Why;
}

// Some rows worked through: 12345 with G3 has exponent 4, not below the precision 3, so it turns
// scientific; G writes at least two exponent digits and E at least three. In "#,#,K" the comma
// after the last digit place divides by 1000, so 1500 becomes 1.5, rounds to 2, and K is copied as
// text. With "0," the value -4 becomes -0.004 and rounds to 0, which drops the sign. Negating the
// int64 minimum would overflow, so its magnitude needs an unsigned type.
INSTANTIATE_TEST_SUITE_P(
    Int64, IntegerFormat,
    testing::Values(IntegerCase{42, "D5", "00042", "zero padding"}, IntegerCase{-42, "D", "-42", ""},
                    IntegerCase{-42, "D5", "-00042", "the sign is not a digit"}, IntegerCase{0, "D", "0", ""},
                    IntegerCase{0, "D3", "000", ""}, IntegerCase{255, "X", "FF", ""},
                    IntegerCase{255, "x4", "00ff", ""},
                    IntegerCase{-1, "X", "FFFFFFFFFFFFFFFF", "two's complement of 64 bits"},
                    IntegerCase{std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808",
                                "the magnitude does not fit int64"},
                    IntegerCase{0, "G", "0", ""}, IntegerCase{1000, "G", "1000", "trailing zeros are digits"},
                    IntegerCase{12345, "G3", "1.23E+04", ""}, IntegerCase{12345, "E2", "1.23E+004", ""},
                    IntegerCase{1234567, "#,##0", "1,234,567", "a custom pattern groups thousands"},
                    IntegerCase{1, "P0", "100 %", ""}, IntegerCase{5, "F2", "5.00", ""},
                    IntegerCase{-5, "N1", "-5.0", ""}, IntegerCase{123, "R", "123", ""},
                    IntegerCase{5, "00.0", "05.0", "a custom pattern pads with zeros"},
                    IntegerCase{-5, "0;(0)", "(5)", "a negative section"},
                    IntegerCase{1500, "#,#,K", "2K", "scaling comma rounds"},
                    IntegerCase{-4, "0,", "0", "rounds to zero without a sign"}),
    TestNames::From(IntegerName));

// The parameterised tests run under the name Int64/IntegerFormat, so this plain test can use the
// bare suite name.
TEST(IntegerFormat, OtherWidthsAndErrors)
{
    // The argument's type decides the number of hex digits: -1 gives eight here but sixteen as
    // int64_t.
    EXPECT_EQ(NumberFormatter::Format(int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(NumberFormatter::Format(7, "D2"), "07");
    // This value lies above the int64 range; passing it through a signed type would print -1.
    EXPECT_EQ(NumberFormatter::Format(std::numeric_limits<uint64_t>::max(), "N0"),
              "18,446,744,073,709,551,615");
    EXPECT_EQ(NumberFormatter::Format(std::numeric_limits<uint32_t>::max(), "X"), "FFFFFFFF");
    // A lone letter is read as a standard specifier and K is not one, although the same letter is
    // plain text inside a longer custom pattern.
    EXPECT_THROW((void)NumberFormatter::Format(5, "K"), FormatException);
    // A ten-digit precision is refused outright instead of being padded out.
    EXPECT_THROW((void)NumberFormatter::Format(5, "D1234567890"), FormatException);
    const Culture* indian = Culture::Find("en-IN");
    ASSERT_NE(indian, nullptr);
    // Indian grouping takes three digits first and then pairs, so 1234567 reads 12,34,567.
    EXPECT_EQ(NumberFormatter::Format(int64_t{-1234567}, "N0", indian), "-12,34,567");
}

// Value holds the double nearest to the literal, so the expected text may describe that binary
// value and not the decimal in the source.
struct DoubleCase
{
    double Value;
    const char* Format;
    const char* Expected;
    const char* Why;
};

// The value in its shortest round-trip text: "G of 0.1", "G of 1e+300".
std::string DoubleName(const DoubleCase& c)
{
    if (*c.Why != '\0') return c.Why;
    // The shortest form of a double needs at most 24 characters, so 32 are enough and the error
    // code can go unchecked. to_chars writes no terminator, hence the view bounded by end.
    char text[32];
    const auto end = std::to_chars(std::begin(text), std::end(text), c.Value).ptr;
    return std::string(c.Format) + " of " + TestNames::Signed(std::string_view(text, end));
}

class DoubleFormat : public testing::TestWithParam<DoubleCase>
{
};

TEST_P(DoubleFormat, WritesTheDotNetText)
{
    const DoubleCase& c = GetParam();
    EXPECT_EQ(NumberFormatter::Format(c.Value, c.Format), c.Expected)
        << c.Value << " " << c.Format << ": " << c.Why;
}

// The rows sit on both sides of the switch to scientific form: 1e14 has 15 integer digits and
// stays plain, 1e15 has 16 and switches; 0.0001 stays plain and 1e-5 switches. A lower-case g
// gives a lower-case exponent letter.
INSTANTIATE_TEST_SUITE_P(Shortest, DoubleFormat,
                         testing::Values(DoubleCase{0.1, "", "0.1", "shortest round trip"},
                                         DoubleCase{0.1, "G", "0.1", ""},
                                         DoubleCase{1e15, "G", "1E+15", "more than 15 integer digits"},
                                         DoubleCase{1e14, "G", "100000000000000", ""},
                                         DoubleCase{1e-5, "G", "1E-05", "below 1E-05"},
                                         DoubleCase{0.0001, "G", "0.0001", ""},
                                         DoubleCase{-0.0, "G", "-0", "IEEE negative zero"},
                                         DoubleCase{123.456, "G", "123.456", ""},
                                         DoubleCase{1.0 / 3.0, "G", "0.3333333333333333", ""},
                                         DoubleCase{0.30000000000000004, "R", "0.30000000000000004", ""},
                                         DoubleCase{1e300, "G", "1E+300", ""},
                                         DoubleCase{5e-324, "g", "5e-324", "the smallest denormal"}),
                         TestNames::From(DoubleName));

// Rounding has to start from the exact binary value and happen once. 0.125 is stored exactly, so
// it is a true tie and goes up to 0.13, while 2.675 is stored slightly lower and gives 2.67.
// Shortening it to 2.675 first would wrongly create a tie. F20 asks for more digits than a round
// trip needs, so the exact expansion is required.
INSTANTIATE_TEST_SUITE_P(
    WithPrecision, DoubleFormat,
    testing::Values(DoubleCase{0.125, "F2", "0.13", "an exact tie goes away from zero"},
                    DoubleCase{1.005, "F2", "1.00", "1.005 is really 1.00499999..."},
                    DoubleCase{2.675, "F2", "2.67", "2.675 is really 2.67499999..."},
                    DoubleCase{-0.001, "F2", "-0.00", "a double keeps the sign of zero"},
                    DoubleCase{2.5, "F0", "3", ""},
                    DoubleCase{1e21, "F0", "1000000000000000000000", "no exponent in F"},
                    DoubleCase{0.1, "F20", "0.10000000000000000555", "the exact binary value"},
                    DoubleCase{0.1, "G17", "0.10000000000000001", ""},
                    DoubleCase{1234.5, "G3", "1.23E+03", ""}, DoubleCase{1234.5, "E", "1.234500E+003", ""},
                    DoubleCase{0.5, "P0", "50 %", ""}, DoubleCase{1234.5, "N2", "1,234.50", ""}),
    TestNames::From(DoubleName));

// The same 2.675 that gives 2.67 with F2 gives 2.68 here: cut to 15 significant digits it is
// exactly 2.675, and that tie then goes away from zero. A double rounded to zero keeps its minus
// sign, unlike the integer row with "0,".
INSTANTIATE_TEST_SUITE_P(
    Custom, DoubleFormat,
    testing::Values(DoubleCase{2.675, "0.00", "2.68", "custom patterns start from 15 digits"},
                    DoubleCase{0.125, "0.00", "0.13", "an exact tie goes away from zero"},
                    DoubleCase{-0.001, "0.00", "-0.00", "a double keeps the sign of zero"},
                    DoubleCase{1234.5678, "#,##0.0", "1,234.6", "grouping and one place"}),
    TestNames::From(DoubleName));

TEST(DoubleFormat, SpecialValuesUseTheCulturesSymbols)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // NaN and the infinities have no digits, so precision and custom patterns are ignored and the
    // culture's symbol is written instead.
    EXPECT_EQ(NumberFormatter::Format(nan, "F2"), "NaN");
    EXPECT_EQ(NumberFormatter::Format(infinity, "0.00"), "Infinity");
    EXPECT_EQ(NumberFormatter::Format(-infinity, ""), "-Infinity");
    const Culture* german = Culture::Find("de-DE");
    ASSERT_NE(german, nullptr);
    // The three bytes are the UTF-8 form of the infinity sign.
    EXPECT_EQ(NumberFormatter::Format(infinity, "G", german), "\xE2\x88\x9E");
    EXPECT_EQ(NumberFormatter::Format(1234.5, "N2", german), "1.234,50");
}

TEST(DoubleFormat, RefusesIntegerOnlyFormats)
{
    // D and X are valid for integers, so the refusal depends on the argument being a double; Q is
    // refused as an unknown letter.
    EXPECT_THROW((void)NumberFormatter::Format(1.5, "D"), FormatException);
    EXPECT_THROW((void)NumberFormatter::Format(1.5, "X2"), FormatException);
    EXPECT_THROW((void)NumberFormatter::Format(1.5, "Q"), FormatException);
}

} // namespace
