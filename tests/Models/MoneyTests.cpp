/*
 * Checks Money from text and JSON through arithmetic and rounding to its wire and display texts.
 * Equality ignores the scale, so 1.5 equals 1.5000; where the number of decimals matters, the
 * tests compare Value().ToString() instead. Amounts that can't be read become zero, no value or an
 * error, depending on the method called. The current culture and the active currency are shared
 * state, so the tests that change them put them back.
 */
#include "Json/JsonValue.h"
#include "Models/Currencies.h"
#include "Models/Money.h"
#include "Platform/Core/Culture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>

namespace Casino::Models {
namespace {

using Platform::Culture;
using Platform::Decimal;

// Goes through Decimal::Parse and not Money::Parse, so the other tests don't depend on the money
// rule that this file also tests.
Money M(std::string_view text)
{
    return Money(Decimal::Parse(text));
}

// Gives a reference, and callers pass its address where a culture pointer is wanted.
const Culture& EnUs()
{
    const Culture* culture = Culture::Find("en-US");
    // An ASSERT can't be used in a function that returns a value. A missing culture is therefore
    // recorded as a failure, and the invariant one stands in so that no null pointer is
    // dereferenced.
    EXPECT_NE(culture, nullptr);
    return culture != nullptr ? *culture : Culture::Invariant();
}

struct ParseCase
{
    std::optional<std::string_view> Text;
    bool Ok;
    // For a text that is refused this is "0", the value TryParse leaves behind.
    const char* Held; // the decimal's own text, scale included
    const char* Why;
};

TEST(MoneyTryParse, FollowsTheMoneyRuleAndKeepsTheScale)
{
    // In the row with Unicode white space the literal is split before the 7, because a hex escape
    // takes in every hex digit that follows it and would swallow the 7.
    const ParseCase cases[] = {
        {" 12.50 ", true, "12.50", "ends trimmed, scale kept"},
        {"+5", true, "5", "leading plus"},
        {"-1.25", true, "-1.25", ""},
        {".5", true, "0.5", "no integer digits"},
        {"5.", true, "5", "no fraction digits"},
        {"\xC2\xA0"
         "7\xE3\x80\x80",
         true, "7", "Unicode white space trimmed too"},
        {"1e3", false, "0", "no exponent"},
        {"1,000", false, "0", "no group separators"},
        {"12 .5", false, "0", "no inner white space"},
        {"(5)", false, "0", "no parentheses"},
        {"5-", false, "0", "no trailing sign"},
        {"$5", false, "0", "no currency sign"},
        {"1.2.3", false, "0", "one point at most"},
        {"-", false, "0", "a sign alone"},
        {"", false, "0", "empty"},
        {" \t ", false, "0", "blank"},
        {std::nullopt, false, "0", "missing"},
        {"99999999999999999999999999999", false, "0", "beyond the decimal range"},
    };
    for (const ParseCase& c : cases) {
        // Starting from 3 shows that a failed parse overwrites the result with zero. If it left
        // the result alone, the check below would see "3".
        Money result = M("3");
        EXPECT_EQ(Money::TryParse(c.Text, result), c.Ok)
            << c.Why << " [" << c.Text.value_or("<missing>") << "]";
        EXPECT_EQ(result.Value().ToString(), c.Held) << c.Why;
        // FromServer follows the same rule but reports nothing: a refused text simply gives zero.
        EXPECT_EQ(Money::FromServer(c.Text), result) << c.Why;
        if (!c.Ok) {
            EXPECT_EQ(result, Money::Zero) << c.Why;
        }
    }
}

TEST(MoneyParse, RaisesAFormatErrorQuotingTheTextVerbatim)
{
    EXPECT_EQ(Money::Parse(" 4.20 ").Value().ToString(), "4.20");
    // The message quotes the text before trimming, so the spaces around 1e3 show up in it. A
    // missing text is quoted as an empty one.
    const std::pair<std::optional<std::string_view>, std::string> failures[] = {
        {"abc", "'abc' is not a decimal amount."},
        {" 1e3 ", "' 1e3 ' is not a decimal amount."},
        {std::nullopt, "'' is not a decimal amount."},
        {"  ", "'  ' is not a decimal amount."},
    };
    for (const auto& [text, message] : failures) {
        try {
            (void)Money::Parse(text);
            // Reached only when Parse returns normally; without this line a missing error would
            // pass unnoticed.
            ADD_FAILURE() << "no error for " << message;
        } catch (const Platform::FormatException& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

struct JsonCase
{
    const char* Member;                  // the JSON text of "v"; null leaves it out
    // Has no value where the member can't be read as money, while the plain reading gives 0 for
    // the same input. Only this form tells a real 0 from an unreadable one.
    std::optional<std::string> Nullable; // FromJsonNullable, as the held text
    const char* Plain;                   // FromJson, as the held text
};

TEST(MoneyFromJson, ReadsNumbersAndStringsAndFallsBackForTheRest)
{
    // The scale of -3.10 survives although it is sent as a JSON number, which a detour through a
    // double would lose. 1e3 is a valid JSON number, yet the money rule refuses its exponent.
    const JsonCase cases[] = {
        {"12.5", "12.5", "12.5"},       {"\"12.5\"", "12.5", "12.5"},
        {"\" 12.5 \"", "12.5", "12.5"}, {"0", "0", "0"},
        {"-3.10", "-3.10", "-3.10"},    {"1e3", std::nullopt, "0"},
        {"true", std::nullopt, "0"},    {"{}", std::nullopt, "0"},
        {"[1]", std::nullopt, "0"},     {"\"x\"", std::nullopt, "0"},
        {"null", std::nullopt, "0"},    {nullptr, std::nullopt, "0"},
    };
    for (const JsonCase& c : cases) {
        // A null pointer gives {}, while the text "null" gives {"v":null}, so absent and JSON null
        // are tested separately.
        const std::string text = c.Member ? std::string(R"({"v":)") + c.Member + "}" : "{}";
        // Held by value, because the parsed document is a temporary that is gone after this
        // statement.
        const Net::JsonValue member = Net::JsonValue::Parse(text)["v"];
        EXPECT_EQ(Money::FromJson(member).Value().ToString(), c.Plain) << text;
        const std::optional<Money> nullable = Money::FromJsonNullable(member);
        ASSERT_EQ(nullable.has_value(), c.Nullable.has_value()) << text;
        if (nullable) {
            EXPECT_EQ(nullable->Value().ToString(), *c.Nullable) << text;
        }
    }
}

TEST(MoneyToWire, RoundsHalfToEvenToExactlyFourDecimals)
{
    // Only exact halves go to the even digit. 1.23456 is past the half, so it goes up to 1.2346
    // whatever the digit before.
    const std::pair<const char*, const char*> cases[] = {
        {"10", "10.0000"},
        {"2.5", "2.5000"},
        {"-1.5", "-1.5000"},
        {"1.23456", "1.2346"},
        {"0.00005", "0.0000"},         // half to even: down to 0
        {"0.00015", "0.0002"},         // half to even: up to 2
        {"1234567.5", "1234567.5000"}, // never grouped
        {"-0.00001", "0.0000"},        // a negative amount that rounds to zero has no sign
    };
    for (const auto& [value, wire] : cases) {
        EXPECT_EQ(M(value).ToWire(), wire) << value;
        EXPECT_EQ(M(value).ToString(), wire) << value;
    }
    EXPECT_EQ(Money::Zero.ToString(), "0.0000");
}

TEST(MoneyToString, UsesTheFormatOrFallsBackToTheWireText)
{
    // An empty format gives the four decimals of the wire text, while F2 gives two.
    EXPECT_EQ(M("2.5").ToString("", nullptr), "2.5000");
    EXPECT_EQ(M("2.5").ToString("F2", nullptr), "2.50");
    EXPECT_EQ(M("1234.5").ToString("N1", &EnUs()), "1,234.5");
}

TEST(MoneyValue, ComparesAndHashesByValueWhateverTheScale)
{
    EXPECT_EQ(M("1.5"), M("1.5000"));
    // Equal amounts must hash alike, or the set below would keep 1.5, 1.50 and 1.500 as three
    // elements.
    EXPECT_EQ(M("1.5").Hash(), M("1.5000").Hash());
    EXPECT_NE(M("1.5"), M("1.5001"));
    EXPECT_LT(M("-2"), M("1.5"));
    EXPECT_GT(M("10.01"), M("10"));
    EXPECT_EQ(M("3").CompareTo(M("3.00")), 0);
    EXPECT_EQ(M("2").CompareTo(M("3")), -1);
    const std::unordered_set<Money> set{M("1.5"), M("1.50"), M("1.500")};
    EXPECT_EQ(set.size(), 1u);

    EXPECT_TRUE(M("0.000").IsZero());
    EXPECT_TRUE(M("-0").IsZero());
    EXPECT_FALSE(M("-0").IsNegative()); // a signed zero is still zero
    EXPECT_TRUE(M("0.0001").IsPositive());
    EXPECT_TRUE(M("-0.0001").IsNegative());
}

TEST(MoneyArithmetic, IsExactAndKeepsTheScale)
{
    // A sum takes the longer scale of its operands, so 1.10 + 2.205 gives three decimals. A
    // product adds the scales: 0.1 * 0.1 gives two decimals, and 2.50 * 2 keeps its two as 5.00.
    EXPECT_EQ((M("1.10") + M("2.205")).Value().ToString(), "3.305");
    EXPECT_EQ((M("5") - M("7.25")).Value().ToString(), "-2.25");
    EXPECT_EQ((M("2.50") * Decimal(2)).Value().ToString(), "5.00");
    EXPECT_EQ((M("0.1") * Decimal::Parse("0.1")).Value().ToString(), "0.01");
    Money total = M("1");
    total += M("0.5");
    total -= M("0.25");
    EXPECT_EQ(total.Value().ToString(), "1.25");
    // Going past the largest decimal raises an error instead of wrapping or saturating.
    EXPECT_THROW((void)(Money(Decimal::MaxValue) + M("1")), Platform::OverflowException);
}

TEST(MoneyArithmetic, RoundsAbsAndBounds)
{
    // Both amounts are ties and meet at 1.2346: the first goes up from the odd 5, the second stays
    // at the even 6.
    EXPECT_EQ(M("1.23455").Rounded().Value().ToString(), "1.2346");
    EXPECT_EQ(M("1.23465").Rounded().Value().ToString(), "1.2346");
    EXPECT_EQ(M("2.5").Rounded().Value().ToString(), "2.5"); // fewer places stay as they are
    EXPECT_EQ(M("-3.5").Abs(), M("3.5"));

    EXPECT_EQ(M("50").Clamp(M("10"), M("20")), M("20"));
    EXPECT_EQ(M("5").Clamp(M("10"), M("20")), M("10"));
    EXPECT_EQ(M("15").Clamp(M("10"), M("20")), M("15"));
    // The result is as if the lower bound came first: 5 is raised to 30 and then cut to 10.
    EXPECT_EQ(M("5").Clamp(M("30"), M("10")), M("10")) << "the upper bound wins when min > max";
    // Ties give the first argument, scale and all.
    EXPECT_EQ(Money::Min(M("1.5"), M("1.50")).Value().ToString(), "1.5");
    EXPECT_EQ(Money::Max(M("1.50"), M("1.5")).Value().ToString(), "1.50");
    EXPECT_EQ(Money::Min(M("2"), M("-1")), M("-1"));
    EXPECT_EQ(Money::Max(M("2"), M("-1")), M("2"));
}

struct DisplayCase
{
    const char* Value;
    int Decimals;
    const char* Plain;
    // The symbol is written as its UTF-8 bytes in a literal of its own, so that the digits after
    // it aren't read as part of the last hex escape.
    const char* WithRupee;
};

TEST(MoneyToDisplay, RoundsHalfToEvenAndGroupsInTheCulture)
{
    // 2.345 goes down to the even 4 and 2.355 up to the even 6. In the last row the plain text
    // drops the sign of the rounded zero, but the text with a symbol keeps it.
    const DisplayCase cases[] = {
        {"1234.567", 2, "1,234.57",
         "\xE2\x82\xB9"
         "1,234.57"},
        {"2.345", 2, "2.34",
         "\xE2\x82\xB9"
         "2.34"},
        {"2.355", 2, "2.36",
         "\xE2\x82\xB9"
         "2.36"},
        {"5", 2, "5.00",
         "\xE2\x82\xB9"
         "5.00"},
        {"-5", 2, "-5.00",
         "-\xE2\x82\xB9"
         "5.00"},
        {"-1234.5", 0, "-1,234",
         "-\xE2\x82\xB9"
         "1,234"},
        // Below zero before rounding keeps the sign in front of the symbol.
        {"-0.001", 2, "0.00",
         "-\xE2\x82\xB9"
         "0.00"},
    };
    for (const DisplayCase& c : cases) {
        EXPECT_EQ(M(c.Value).ToDisplay(&EnUs(), c.Decimals), c.Plain) << c.Value;
        EXPECT_EQ(M(c.Value).ToDisplay("\xE2\x82\xB9", &EnUs(), c.Decimals), c.WithRupee) << c.Value;
    }
    EXPECT_EQ(M("-5").ToDisplay("", &EnUs(), 2), "-5.00") << "no symbol gives the plain text";
    // The symbol goes in exactly as given, so the space after GBP has to be part of it.
    EXPECT_EQ(M("5").ToDisplay("GBP ", &EnUs(), 2), "GBP 5.00");
}

TEST(MoneyToDisplay, UsesTheCurrentCultureWhenNoneIsGiven)
{
    const Culture* german = Culture::Find("de-DE");
    // Comes before the culture is switched, so an early return here can't leave later tests
    // running in German.
    ASSERT_NE(german, nullptr);
    Culture::SetCurrent(german);
    const std::string shown = M("1234.5").ToDisplay();
    const std::string grouped = M("1234.5").ToDisplay(german, 2);
    // Put back before the checks, so the current culture is reset whether or not they pass.
    Culture::SetCurrent(nullptr);
    EXPECT_EQ(shown, grouped);
    // Without arguments the text has two decimals, a point between groups and a decimal comma.
    EXPECT_EQ(shown, "1.234,50");
}

class MoneyToAmount : public ::testing::Test
{
protected:
    // The active currency is static, so each test starts from the state after a reset, which the
    // first check below shows to be the rupee.
    void SetUp() override { Currencies::ResetForTests(); }
    void TearDown() override { Currencies::ResetForTests(); }
};

TEST_F(MoneyToAmount, FollowsTheActiveCurrency)
{
    EXPECT_EQ(M("5").ToAmount(&EnUs()), "\xE2\x82\xB9"
                                        "5.00");
    Currencies::Set("USD");
    // 12.345 is a tie and goes to the even 4, and the minus sign stands before the symbol.
    EXPECT_EQ(M("-12.345").ToAmount(&EnUs()), "-$12.34");
    Currencies::Set("GBP");
    // This currency is shown by its code and a space instead of a sign.
    EXPECT_EQ(M("1000").ToAmount(&EnUs(), 0), "GBP 1,000");
    Currencies::Set("");
    EXPECT_EQ(M("-1").ToAmount(&EnUs()), "-1.00");
}

} // namespace
} // namespace Casino::Models
