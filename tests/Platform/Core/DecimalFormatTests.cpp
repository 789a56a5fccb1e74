/*
 * Checks the text that Decimal values give for standard formats such as "F2" and for custom
 * patterns such as "#,##0.00". Two tables of rows run through one parameterised body, which parses
 * the value, formats it and compares the whole text. The plain tests after them cover refused
 * formats, the empty format and the settings that come from a culture. Those settings are tried
 * either on a culture built from a NumberFormatInfo or on one looked up by name.
 */
#include "Platform/Core/Culture.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/NumberFormatter.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

using Platform::Culture;
using Platform::DateTimeFormatInfo;
using Platform::Decimal;
using Platform::FormatException;
using Platform::NumberFormatInfo;
using Platform::NumberFormatter;
using Platform::NumberStyles;

namespace {

// Float style reads a sign, a point and an exponent, and the parse keeps the scale. The rows rely
// on that: "2.50" must arrive with two places for "G" to write "2.50" and "G0" to write "2.5".
Decimal D(std::string_view text)
{
    return Decimal::Parse(text, NumberStyles::Float);
}

struct FormatCase
{
    const char* Value;
    const char* Format;
    // Compared as a whole, so padding, sign, spaces and the UTF-8 bytes of a symbol count as much
    // as the digits.
    std::string Expected;
    // Must not be null, because NameOf reads its first character. An empty text marks a row that
    // needs no reason.
    const char* Why;
};

// A row without a reason is a plain use of its format and is named by it: "F0 of minus 2.5".
std::string NameOf(const FormatCase& c)
{
    if (*c.Why != '\0') return c.Why;
    // GoogleTest names hold only letters, digits and underscores, so a bare minus could not tell
    // the "F0" rows of 2.5 and -2.5 apart. Signed puts the sign into words.
    return std::string(c.Format) + " of " + TestNames::Signed(c.Value);
}

// Holds no state and exists so that both tables can feed the same body. No row passes a culture,
// so the separators and symbols expected are the invariant ones.
class DecimalFormatInvariant : public testing::TestWithParam<FormatCase>
{
};

TEST_P(DecimalFormatInvariant, WritesTheDotNetText)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(D(c.Value).ToString(c.Format), c.Expected) << c.Value << " with " << c.Format << ": " << c.Why;
}

// Midpoints go away from zero: 0.5 and 2.5 under "F0" give 1 and 3, where half-even would give 0
// and 2. The sign is settled after rounding, so -0.001 under "F2" loses its minus and -0.005 keeps
// it as -0.01. Percent multiplies first: -0.125 becomes -12.5 and then -13. The currency texts are
// split after \xA4 because a hex escape takes in every hex digit that follows, so a joined "\xA41"
// would be one escape.
INSTANTIATE_TEST_SUITE_P(
    Standard, DecimalFormatInvariant,
    testing::Values(
        FormatCase{"1234.567", "F2", "1234.57", ""}, FormatCase{"1234.567", "N2", "1,234.57", ""},
        FormatCase{"1234.567", "N0", "1,235", ""},
        FormatCase{"1234.567", "N", "1,234.57", "2 places by default"},
        FormatCase{"0.5", "F0", "1", "half away from zero, not to even"}, FormatCase{"2.5", "F0", "3", ""},
        FormatCase{"-2.5", "F0", "-3", ""}, FormatCase{"12.345", "F2", "12.35", ""},
        FormatCase{"-0.001", "F2", "0.00", "rounds to zero: no sign"},
        FormatCase{"-0.005", "F2", "-0.01", "the midpoint goes away from zero"},
        FormatCase{"1234567", "f2", "1234567.00", ""}, FormatCase{"0.1", "F4", "0.1000", ""},
        FormatCase{"1.5", "F30", "1.500000000000000000000000000000", "more places than the type has"},
        FormatCase{"999.995", "N2", "1,000.00", "the carry adds a group"},
        FormatCase{"1234.5", "E", "1.234500E+003", "6 places, 3 exponent digits"},
        FormatCase{"1234.5", "e2", "1.23e+003", ""}, FormatCase{"0", "E2", "0.00E+000", ""},
        FormatCase{"-0.00012", "E1", "-1.2E-004", ""},
        FormatCase{"9.99", "E1", "1.0E+001", "the carry moves the exponent"},
        FormatCase{"2.50", "G", "2.50", "G keeps a decimal's scale"},
        FormatCase{"2.50", "G0", "2.5", "an explicit 0 drops trailing zeros"},
        FormatCase{"12345", "G3", "1.23E+04", "too wide for 3 digits"},
        FormatCase{"0.00001", "G", "0.00001", "a decimal never takes an exponent in plain G"},
        FormatCase{"0.00001", "G5", "1E-05", ""}, FormatCase{"-0.00", "G", "0.00", "negative zero"},
        FormatCase{"123.456", "G4", "123.5", ""}, FormatCase{"-1234.5", "g2", "-1.2e+03", ""},
        FormatCase{"0.125", "P1", "12.5 %", "invariant percent pattern 0"},
        FormatCase{"-0.125", "P0", "-13 %", ""}, FormatCase{"1234.5", "P", "123,450.00 %", ""},
        FormatCase{"1234.5", "C",
                   "\xC2\xA4"
                   "1,234.50",
                   "invariant currency sign"},
        FormatCase{"-1234.5", "C",
                   "(\xC2\xA4"
                   "1,234.50)",
                   "invariant negative currency pattern 0"},
        FormatCase{"-0.001", "C",
                   "\xC2\xA4"
                   "0.00",
                   "rounds to zero: positive pattern"}),
    TestNames::From(NameOf));

// A section is picked after rounding: -0.001 under "0.00;(0.00);zero" rounds to zero and takes the
// third section, not the second. Commas right after the last digit placeholder scale instead of
// grouping: "#,##0,," turns 1234567890 into 1234.56789 and writes 1,235. With two integer digits
// in a scientific pattern, 1234.5 becomes 12.345 with exponent 2 and rounds to 12.35E02.
INSTANTIATE_TEST_SUITE_P(
    Custom, DecimalFormatInvariant,
    testing::Values(
        FormatCase{"12.345", "0.00", "12.35", "half away from zero"},
        FormatCase{"-0.005", "0.00", "-0.01", "half away from zero keeps the sign"},
        FormatCase{"-0.001", "0.00", "0.00", "rounds to zero: no sign"},
        FormatCase{"1234567", "0.00", "1234567.00", "no grouping without a comma"},
        FormatCase{"0.1", "0.0000", "0.1000", "zeros pad the fraction"},
        FormatCase{"0.05", "0.00", "0.05", "exactly the places shown"},
        FormatCase{"1.005", "0.##", "1.01", "optional places round half away from zero"},
        FormatCase{"1.5", "0.##", "1.5", "unused optional places are dropped"},
        FormatCase{"1", "0.##", "1", "no point without digits after it"},
        FormatCase{"1234.5", "#,##0.##", "1,234.5", "a comma between placeholders groups thousands"},
        FormatCase{"0", "#,##0.##", "0", "the forced zero shows a zero value"},
        FormatCase{"1234567.891", "#,##0.00", "1,234,567.89", "grouping repeats past a million"},
        FormatCase{"0", "#.##", "", "nothing is forced"},
        FormatCase{"0.5", "#", "1", "a lone hash rounds to a whole number"},
        FormatCase{"-5", "0.00;(0.00);zero", "(5.00)", "the negative section has no sign"},
        FormatCase{"0", "0.00;(0.00);zero", "zero", "zero takes the third section"},
        FormatCase{"-0.001", "0.00;(0.00);zero", "zero", "rounding to zero picks the zero section"},
        FormatCase{"5", "0.00;(0.00);zero", "5.00", "a positive value takes the first section"},
        FormatCase{"-5", "0.00;;zero", "-5.00", "an empty section falls back to the first"},
        FormatCase{"1234567890", "#,##0,,", "1,235", "two scaling commas divide by a million"},
        FormatCase{"0.256", "0%", "26%", "a percent sign multiplies by 100"},
        FormatCase{"0.2564", "0.0%", "25.6%", "a percent with one place"},
        FormatCase{"0.0256", "0\xE2\x80\xB0", "26\xE2\x80\xB0", "per mille"},
        FormatCase{"5", "'$'0.00", "$5.00", "single-quoted text"},
        FormatCase{"5", "\"abc\"0", "abc5", "double-quoted text"},
        FormatCase{"5", "\\#0", "#5", "a backslash escapes a hash"},
        FormatCase{"5", "0 'units'", "5 units", "quoted text after the digits"},
        FormatCase{"5", "0 '0.0;'", "5 0.0;", "quoted text hides placeholders and ';'"},
        FormatCase{"12345", "0.00E+00", "1.23E+04", "E+ always writes the exponent sign"},
        FormatCase{"0.00012345", "0.0e0", "1.2e-4", "e0 writes only a minus"},
        FormatCase{"0", "0E+0", "0E+0", "zero in scientific form"},
        FormatCase{"1234.5", "00.00E-00", "12.35E02", "two integer digits shift the exponent"},
        FormatCase{"5", "0e", "5e", "an e without zeros is text"},
        FormatCase{"123", "00000", "00123", "zeros pad the integer"},
        FormatCase{"-123", "00000", "-00123", "the sign goes before the padding"},
        FormatCase{"5", "#0.0#", "5.0", "forced and optional places together"},
        FormatCase{"-0.00", "0.00", "0.00", "negative zero has no sign"},
        FormatCase{"-0.5", "#.0", "-.5", "no forced integer digit before the point"}),
    TestNames::From(NameOf));

TEST(DecimalFormat, RefusesInvalidStandardFormats)
{
    // One letter, alone or followed by digits, is read as a standard format, so these are refused
    // and not written out as literal text. The last one has a known letter but a precision of ten
    // digits.
    for (const char* format : {"D", "d2", "X", "R", "K", "F1234567890"}) {
        EXPECT_THROW((void)D("1.5").ToString(format), FormatException) << format;
    }
    // A letter followed by more than digits is a custom pattern of literal text.
    EXPECT_EQ(D("1.5").ToString("F2x"), "F2x");
}

// The two entry points treat an empty format differently. ToString leaves the culture aside and
// writes a point, while NumberFormatter::Format follows the culture and writes the German comma.
TEST(DecimalFormat, AnEmptyFormatIsTheInvariantText)
{
    const Culture* german = Culture::Find("de-DE");
    // ASSERT leaves the test here when the culture is not found, so the checks below never run
    // with a null pointer.
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(D("2.50").ToString("", german), "2.50");
    // The formatter itself reads an empty format as G, in the culture.
    EXPECT_EQ(NumberFormatter::Format(D("2.50"), "", german), "2,50");
}

// A culture that differs from the invariant one only where a test says so.
Culture Custom(const NumberFormatInfo& number)
{
    // Callers start from a default NumberFormatInfo and change a field or two, so a failing row
    // points at the field it set.
    return Culture("x-test", number, DateTimeFormatInfo{});
}

TEST(DecimalFormat, NumberNegativePatterns)
{
    // The index is the pattern number, so the order of these texts matters. The loop bound below
    // must match their count.
    const char* expected[] = {"(1,234.50)", "-1,234.50", "- 1,234.50", "1,234.50-", "1,234.50 -"};
    for (int pattern = 0; pattern < 5; ++pattern) {
        NumberFormatInfo number;
        number.NumberNegativePattern = pattern;
        // Needs a name of its own: ToString takes a pointer, and the address of a temporary cannot
        // be taken.
        const Culture culture = Custom(number);
        EXPECT_EQ(D("-1234.5").ToString("N2", &culture), expected[pattern]) << pattern;
        // The control for the line above: a negative pattern must leave a positive value
        // untouched.
        EXPECT_EQ(D("1234.5").ToString("N2", &culture), "1,234.50") << pattern;
    }
}

TEST(DecimalFormat, CurrencyNegativePatterns)
{
    // The pattern numbers have gaps, so they are stored beside the text instead of being taken
    // from the index. The rows vary where the minus, the symbol and the space stand, and two of
    // them use parentheses in place of a minus.
    const std::pair<int, const char*> rows[] = {{0, "($1.5)"},   {1, "-$1.5"},  {5, "-1.5$"},
                                                {8, "-1.5 $"},   {9, "-$ 1.5"}, {12, "$ -1.5"},
                                                {14, "($ 1.5)"}, {16, "$- 1.5"}};
    for (const auto& [pattern, text] : rows) {
        NumberFormatInfo number;
        number.CurrencySymbol = "$";
        number.CurrencyNegativePattern = pattern;
        const Culture culture = Custom(number);
        EXPECT_EQ(D("-1.5").ToString("C1", &culture), text) << pattern;
    }
}

TEST(DecimalFormat, GroupSizes)
{
    struct Row
    {
        // Sizes count from the decimal point leftwards. With {3, 2}, 1234567 splits off 567, then
        // 34, then 12.
        std::vector<int> Sizes;
        const char* Expected;
        const char* Why;
    };
    // The last size repeats until the digits run out, so {2} gives 67, 45, 23 and 1. A 0 ends
    // grouping: {3, 0} splits off 567 and leaves 1234 whole. An empty list groups nothing.
    const Row rows[] = {{{3}, "1,234,567", ""},
                        {{3, 2}, "12,34,567", "Indian grouping"},
                        {{3, 0}, "1234,567", "0 stops grouping"},
                        {{0}, "1234567", "no grouping"},
                        {{}, "1234567", "no sizes"},
                        {{2}, "1,23,45,67", "the last size repeats"}};
    for (const Row& row : rows) {
        NumberFormatInfo number;
        number.GroupSizes = row.Sizes;
        const Culture culture = Custom(number);
        EXPECT_EQ(D("1234567").ToString("N0", &culture), row.Expected) << row.Why;
        // The comma in a custom pattern just turns grouping on. The sizes still come from the
        // culture, so "#,0" must agree with "N0".
        EXPECT_EQ(D("1234567").ToString("#,0", &culture), row.Expected) << "custom: " << row.Why;
    }
}

TEST(DecimalFormat, CustomPatternsUseTheCulturesSeparators)
{
    const Culture* german = Culture::Find("de-DE");
    const Culture* indian = Culture::Find("en-IN");
    ASSERT_NE(german, nullptr);
    ASSERT_NE(indian, nullptr);
    // In the pattern ',' and '.' are fixed placeholders, not output characters. The German culture
    // writes them as '.' and ','.
    EXPECT_EQ(D("1234.567").ToString("#,##0.00", german), "1.234,57");
    EXPECT_EQ(D("1234567").ToString("#,##0", indian), "12,34,567");
    // The value is multiplied by 100 to 50.0 and gets the German comma, while the space before the
    // percent sign is copied from the pattern.
    EXPECT_EQ(D("0.5").ToString("0.0 %", german), "50,0 %");
}

} // namespace
