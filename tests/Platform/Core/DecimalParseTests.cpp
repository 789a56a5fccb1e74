/*
 * Checks which texts Decimal::TryParse reads under a given set of NumberStyles, and which value
 * and scale it makes of them. Five tables feed one body: four go by style set, and the fifth holds
 * texts with more digits than a decimal can keep. A row expects either the exact text of the value
 * or a refusal. The plain tests cover negative zero, the separators of cultures, and Parse, which
 * raises different exceptions for unreadable and for too large text where TryParse returns an
 * empty optional.
 */
#include "Platform/Core/Culture.h"
#include "Platform/Core/Decimal.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using Platform::Culture;
using Platform::Decimal;
using Platform::FormatException;
using Platform::NumberStyles;
using Platform::OverflowException;

namespace {

// The money rule: a sign, digits and one point, nothing else.
constexpr NumberStyles kMoney = NumberStyles::AllowLeadingSign | NumberStyles::AllowDecimalPoint;
// Has no sign flag, so parentheses are the one way to a negative value here. The white space flags
// cover the outside of the parentheses, not the inside.
constexpr NumberStyles kParens = NumberStyles::AllowParentheses | NumberStyles::AllowDecimalPoint |
                                 NumberStyles::AllowLeadingWhite | NumberStyles::AllowTrailingWhite;

// 2^96 - 1, the largest value the 96-bit coefficient holds. It is a std::string so that rows can
// append digits to it.
const std::string kMax = "79228162514264337593543950335";

struct ParseCase
{
    std::string Text;
    // The full set of what the text may contain; anything not flagged must make the parse fail.
    NumberStyles Styles;
    std::optional<std::string> Expected; // the value's text form; none when the text is refused
    // Also becomes the test's name, through the member pointer handed to TestNames::From.
    const char* Why;
};

class DecimalParse : public testing::TestWithParam<ParseCase>
{
};

// Takes both kinds of row: a text that should be refused ends in the first branch, and one that
// should be read goes on to the comparison.
TEST_P(DecimalParse, ReadsExactlyTheGrammarOfItsStyles)
{
    const ParseCase& c = GetParam();
    const std::optional<Decimal> parsed = Decimal::TryParse(c.Text, c.Styles);
    if (!c.Expected) {
        // Reading *parsed in the message is sound because the streamed part runs only when the
        // check fails, and it fails only when a value is present.
        EXPECT_FALSE(parsed.has_value())
            << "'" << c.Text << "' read as " << parsed->ToString() << ": " << c.Why;
        // Without this return a refused text would go on to the ASSERT below and fail there.
        return;
    }
    // ASSERT and not EXPECT, as the next line dereferences the optional.
    ASSERT_TRUE(parsed.has_value()) << "'" << c.Text << "' refused: " << c.Why;
    // Comparing text and not values makes the scale count: 12.50 and 12.5 are equal as decimals
    // but would fail here.
    EXPECT_EQ(parsed->ToString(), *c.Expected) << c.Why;
}

// Digits may be missing on one side of the point but not on both, so ".5" and "5." are read while
// "." is refused. Leading zeros vanish, but zeros after the point set the scale: "007" gives 7 and
// "0.000" stays 0.000. Outer white space is refused too, so callers of this style set have to trim
// first.
INSTANTIATE_TEST_SUITE_P(
    MoneyRule, DecimalParse,
    testing::Values(ParseCase{"+5", kMoney, "5", "leading plus"},
                    ParseCase{".5", kMoney, "0.5", "no integer digits"},
                    ParseCase{"5.", kMoney, "5", "no fraction digits"},
                    ParseCase{"12.50", kMoney, "12.50", "the scale is kept"},
                    ParseCase{"-0.50", kMoney, "-0.50", "a leading minus keeps the scale"},
                    ParseCase{"007", kMoney, "7", "leading zeros"},
                    ParseCase{"0.000", kMoney, "0.000", "a zero keeps its scale"},
                    ParseCase{"1e3", kMoney, std::nullopt, "no exponent"},
                    ParseCase{"1,000", kMoney, std::nullopt, "no group separators"},
                    ParseCase{"12 .5", kMoney, std::nullopt, "no inner space"},
                    ParseCase{" 5", kMoney, std::nullopt, "the caller trims"},
                    ParseCase{"(5)", kMoney, std::nullopt, "no parentheses"},
                    ParseCase{"", kMoney, std::nullopt, "empty"},
                    ParseCase{".", kMoney, std::nullopt, "no digit"},
                    ParseCase{"+", kMoney, std::nullopt, "no digit"},
                    ParseCase{"5-", kMoney, std::nullopt, "no trailing sign"},
                    ParseCase{"--5", kMoney, std::nullopt, "one sign"},
                    ParseCase{"1.2.3", kMoney, std::nullopt, "one point"},
                    ParseCase{"0x10", kMoney, std::nullopt, "no hex"},
                    ParseCase{"\xEF\xBC\x95", kMoney, std::nullopt, "only ASCII digits (fullwidth 5)"},
                    ParseCase{"true", kMoney, std::nullopt, "a word is not a number"}),
    TestNames::From(&ParseCase::Why));

// The exponent is taken off the scale: "1.50e1" is 150 at scale 2, which becomes scale 1 and
// prints 15.0. A scale that would go below 0 is made up with zeros, so "1e3" prints 1000. Beyond
// 28 places the value is rounded half-even: 5e-29 is half of the last place and goes to 0, while
// 5.1e-29 goes up to 1e-28. Huge exponents must saturate and not wrap round, and a zero mantissa
// stays zero under any of them.
INSTANTIATE_TEST_SUITE_P(
    FloatStyle, DecimalParse,
    testing::Values(
        ParseCase{"1e3", NumberStyles::Float, "1000", "an exponent is read"},
        ParseCase{" 1.5E-3 ", NumberStyles::Float, "0.0015", "white space around"},
        ParseCase{"\t\n1.5\r\v\f", NumberStyles::Float, "1.5", "every ASCII white space"},
        ParseCase{"1.50e1", NumberStyles::Float, "15.0", "the exponent moves the point"},
        ParseCase{"100e-2", NumberStyles::Float, "1.00", "a negative exponent adds places"},
        ParseCase{"-2.5e+1", NumberStyles::Float, "-25", "signs on the mantissa and the exponent"},
        ParseCase{"1e", NumberStyles::Float, std::nullopt, "an exponent needs digits"},
        ParseCase{"1e+", NumberStyles::Float, std::nullopt, "an exponent needs digits"},
        ParseCase{"e5", NumberStyles::Float, std::nullopt, "a mantissa needs digits"},
        ParseCase{"1,000", NumberStyles::Float, std::nullopt, "no group separators"},
        ParseCase{"\xC2\xA0"
                  "5",
                  NumberStyles::Float, std::nullopt, "no-break space is not white space"},
        ParseCase{"1e28", NumberStyles::Float, "10000000000000000000000000000", "the largest power of ten"},
        ParseCase{"7.9228162514264337593543950335e28", NumberStyles::Float, kMax,
                  "the largest value with an exponent"},
        ParseCase{"1e-28", NumberStyles::Float, "0.0000000000000000000000000001", "the smallest step"},
        ParseCase{"1e-29", NumberStyles::Float, "0.0000000000000000000000000000", "too small: zero"},
        ParseCase{"5e-29", NumberStyles::Float, "0.0000000000000000000000000000", "a tie rounds to even 0"},
        ParseCase{"5.1e-29", NumberStyles::Float, "0.0000000000000000000000000001", "above the tie"},
        ParseCase{"0.00e-30", NumberStyles::Float, "0.0000000000000000000000000000", "scale capped"},
        ParseCase{"0e999999999999", NumberStyles::Float, "0", "zero with any exponent"},
        ParseCase{"1e-999999999999", NumberStyles::Float, "0.0000000000000000000000000000",
                  "a negative exponent saturates to zero"},
        ParseCase{"1e29", NumberStyles::Float, std::nullopt, "beyond the range"},
        ParseCase{"1e999999999999", NumberStyles::Float, std::nullopt, "the exponent saturates"}),
    TestNames::From(&ParseCase::Why));

// Group separators are skipped wherever they come after a digit and before the point, so "1,,2"
// reads as 12 while ",5" and "1.5,0" are refused. White space may stand before a trailing sign but
// not after a leading one. The last two rows use Integer, which has no decimal point.
INSTANTIATE_TEST_SUITE_P(
    NumberStyle, DecimalParse,
    testing::Values(ParseCase{" 1,234.5 ", NumberStyles::Number, "1234.5", "groups and white space"},
                    ParseCase{"5-", NumberStyles::Number, "-5", "trailing sign"},
                    ParseCase{"5 -", NumberStyles::Number, "-5", "white space before the trailing sign"},
                    ParseCase{"1,,2", NumberStyles::Number, "12", "separators are not checked for placement"},
                    ParseCase{"- 5", NumberStyles::Number, std::nullopt, "no space after a leading sign"},
                    ParseCase{"-5-", NumberStyles::Number, std::nullopt, "one sign"},
                    ParseCase{",5", NumberStyles::Number, std::nullopt,
                              "a separator needs a digit before it"},
                    ParseCase{"1.5,0", NumberStyles::Number, std::nullopt, "no separator after the point"},
                    ParseCase{"(5)", NumberStyles::Number, std::nullopt, "no parentheses"},
                    ParseCase{"1e3", NumberStyles::Number, std::nullopt, "no exponent"},
                    ParseCase{"\t42\n", NumberStyles::Integer, "42", "Integer allows white space"},
                    ParseCase{"4.2", NumberStyles::Integer, std::nullopt, "no point"}),
    TestNames::From(&ParseCase::Why));

// Parentheses count as the sign, so "-(5)" is refused even though both flags are set. The last
// three rows allow a trailing sign and nothing else, which shows that the two sign flags are
// independent.
INSTANTIATE_TEST_SUITE_P(
    SignsAndParentheses, DecimalParse,
    testing::Values(ParseCase{"(5.5)", kParens, "-5.5", "parentheses are a minus"},
                    ParseCase{" (5) ", kParens, "-5", "white space outside the parentheses"},
                    ParseCase{"(5", kParens, std::nullopt, "unclosed"},
                    ParseCase{"5)", kParens, std::nullopt, "unopened"},
                    ParseCase{"( 5)", kParens, std::nullopt, "no space inside"},
                    ParseCase{"-(5)", kParens | NumberStyles::AllowLeadingSign, std::nullopt, "one sign"},
                    ParseCase{"5+", NumberStyles::AllowTrailingSign, "5", "a trailing plus"},
                    ParseCase{"5-", NumberStyles::AllowTrailingSign, "-5", "a trailing minus"},
                    ParseCase{"-5", NumberStyles::AllowTrailingSign, std::nullopt, "no leading sign"}),
    TestNames::From(&ParseCase::Why));

// Round brackets pick the constructor that takes a count and a character; braces would make a
// string of two characters.
const std::string kZeros28(28, '0');

// Rounding is half-even, done once over all the digits, so a 1 far behind a 5 still breaks the
// tie. The kept places are those that fit both 28 places and 96 bits. For
// 7922816251426433759354395033.55, one place would round up to the coefficient 2^96, so both
// places go and the result ends in 034. With kMax there is no place left to give up: ".4" rounds
// down into range, while ".5" is a tie after an odd 5, goes up to 2^96 and is refused.
INSTANTIATE_TEST_SUITE_P(
    OverLongDigits, DecimalParse,
    testing::Values(
        ParseCase{"0." + std::string(32, '3'), kMoney, "0." + std::string(28, '3'), "cut to 28 places"},
        ParseCase{"0." + std::string(31, '6'), kMoney, "0." + std::string(27, '6') + "7",
                  "rounded at 28 places"},
        ParseCase{"2.5" + std::string(27, '0') + "5", kMoney, "2.5" + std::string(27, '0'),
                  "a tie after an even digit stays"},
        ParseCase{"2.5" + std::string(26, '0') + "15", kMoney, "2.5" + std::string(26, '0') + "2",
                  "a tie after an odd digit goes up"},
        ParseCase{"2." + kZeros28 + "5" + "0000001", kMoney, "2." + std::string(27, '0') + "1",
                  "a non-zero digit far after the tie breaks it upward"},
        ParseCase{"2." + kZeros28 + "5" + "0000000", kMoney, "2." + kZeros28,
                  "zeros after the tie keep it a tie"},
        ParseCase{"1." + std::string(40, '0'), kMoney, "1." + kZeros28, "trailing zeros beyond 28 places"},
        ParseCase{kMax, kMoney, kMax, "the largest value"},
        ParseCase{kMax + ".4", kMoney, kMax, "rounds down into range"},
        ParseCase{"7922816251426433759354395033.55", kMoney, "7922816251426433759354395034",
                  "29 digits round up to 2^96, so one place fewer"},
        ParseCase{"0000000000000000000000000000000001.5", kMoney, "1.5", "leading zeros are not digits"},
        ParseCase{"79228162514264337593543950336", kMoney, std::nullopt, "2^96"},
        ParseCase{kMax + ".5", kMoney, std::nullopt, "rounds up out of range"},
        ParseCase{"123456789012345678901234567890", kMoney, std::nullopt, "30 integer digits"}),
    TestNames::From(&ParseCase::Why));

TEST(DecimalParse, NegativeZeroKeepsItsSignBitButNotItsText)
{
    const Decimal zero = Decimal::Parse("-0.00", kMoney);
    // The sign bit is stored apart from the digits and survives the parse, while IsNegative asks
    // about the value and is false for a zero.
    EXPECT_TRUE(zero.IsSignNegative());
    EXPECT_FALSE(zero.IsNegative());
    EXPECT_EQ(zero.ToString(), "0.00");
    // Equality looks past both differences here, the set sign bit and the scale of 2.
    EXPECT_EQ(zero, Decimal::Zero);
}

TEST(DecimalParse, UsesTheCulturesSeparators)
{
    // These three cultures group with different characters: German with '.', French with the
    // narrow no-break space and Russian with the no-break space. All three use a decimal comma.
    const Culture* german = Culture::Find("de-DE");
    const Culture* french = Culture::Find("fr-FR");
    const Culture* russian = Culture::Find("ru-RU");
    ASSERT_NE(german, nullptr);
    ASSERT_NE(french, nullptr);
    ASSERT_NE(russian, nullptr);
    struct Row
    {
        const char* Text;
        // Null stands for the invariant culture.
        const Culture* In;
        std::optional<std::string> Expected;
    };
    // The same text can be valid in one culture and not in another: "1.234,5" is 1234.5 in German,
    // but under the invariant culture its comma is a group separator after the point. The no-break
    // space counts as a group separator for Russian, though the Float rows above refuse it as
    // white space. Both spaced cultures take a plain space as well.
    const Row rows[] = {
        {"1.234,5", german, "1234.5"},
        {"1,234.5", german, std::nullopt}, // the '.' after the decimal comma is a group separator too late
        {"1\xE2\x80\xAF"
         "234,5",
         french, "1234.5"},
        {"1 234,5", french, "1234.5"}, // a plain space stands in for the narrow no-break space
        {"1\xC2\xA0"
         "234,5",
         russian, "1234.5"},
        {"1 234,5", russian, "1234.5"},
        {"1.234,5", nullptr, std::nullopt}, // invariant
    };
    for (const Row& row : rows) {
        const auto parsed = Decimal::TryParse(row.Text, NumberStyles::Number, row.In);
        // Once the two sides agree on whether there is a value, one test of parsed is enough to
        // dereference both. A mismatch ends the test, so later rows are not tried.
        ASSERT_EQ(parsed.has_value(), row.Expected.has_value()) << row.Text;
        if (parsed) {
            EXPECT_EQ(parsed->ToString(), *row.Expected) << row.Text;
        }
    }
}

TEST(DecimalParse, ParseTellsUnreadableTextFromOutOfRangeText)
{
    // Written as try and catch because the message is checked as well, which EXPECT_THROW does not
    // do. An exception of another type leaves the block and fails the test.
    try {
        (void)Decimal::Parse("abc");
        FAIL() << "no exception";
    } catch (const FormatException& e) {
        // The offending text is quoted inside the message, so changing the wording or the quotes
        // breaks this line.
        EXPECT_STREQ(e.what(), "The input string 'abc' was not in a correct format.");
    }
    // The text follows the grammar and only its value is too large, hence the other exception
    // type.
    EXPECT_THROW((void)Decimal::Parse("1e29", NumberStyles::Float), OverflowException);
    EXPECT_THROW((void)Decimal::Parse(kMax + "0"), OverflowException);
    // Under the default styles the commas are acceptable and the second point is not, so this is a
    // format error.
    EXPECT_THROW((void)Decimal::Parse("1,2,3.4.5"), FormatException);
    EXPECT_EQ(Decimal::Parse(" 1,234.5 ").ToString(), "1234.5");
    // TryParse does not tell the two failures apart: text that makes Parse raise OverflowException
    // gives an empty optional here.
    EXPECT_FALSE(Decimal::TryParse("1e29", NumberStyles::Float).has_value());
}

} // namespace
