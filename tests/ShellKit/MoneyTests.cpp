/*
 * Checks the text shown for amounts of money and for the legal lines. Money::ToDisplay puts the
 * active currency's symbol before an amount with grouped thousands and two decimals, or before a
 * dash when the text is no plain decimal. The active currency is shared by the whole process, so
 * the tests that set it also reset it before and after.
 */
#include "TestNames.h"

#include "ShellKit/LegalCopy.h"
#include "ShellKit/Money.h"

#include "Models/Currencies.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Shell {
namespace {

struct DisplayCase
{
    const char* Why;
    const char* Currency;
    // No value and an empty string are separate cases, though both show the dash.
    std::optional<std::string> Text;
    const char* Expected;
};

class MoneyDisplay : public ::testing::TestWithParam<DisplayCase>
{
protected:
    MoneyDisplay() { Models::Currencies::ResetForTests(); }
    ~MoneyDisplay() override { Models::Currencies::ResetForTests(); }
};

TEST_P(MoneyDisplay, WritesTheSymbolAndTheGroupedAmount)
{
    Models::Currencies::Set(GetParam().Currency);
    const auto& text = GetParam().Text;
    // The view points into the parameter's own string, which outlives the call.
    EXPECT_EQ(Money::ToDisplay(text ? std::optional<std::string_view>(*text) : std::nullopt),
              GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyDisplay,
    ::testing::Values(DisplayCase{"none", "INR", std::nullopt, "\u20B9\u2014"},
                      DisplayCase{"empty", "INR", "", "\u20B9\u2014"},
                      DisplayCase{"not a number", "USD", "12abc", "$\u2014"},
                      DisplayCase{"only blanks", "USD", "   ", "$\u2014"},
                      DisplayCase{"grouped and rounded", "USD", "1234567.891", "$1,234,567.89"},
                      DisplayCase{"negative after the symbol", "INR", "-5", "\u20B9-5.00"},
                      DisplayCase{"a midpoint rounds away from zero", "USD", "2.345", "$2.35"},
                      DisplayCase{"a negative midpoint too", "USD", "-2.345", "$-2.35"},
                      DisplayCase{"a trailing sign and blanks", "EUR", " 12.5- ", "\u20AC-12.50"},
                      DisplayCase{"group separators are read", "USD", "1,000.5", "$1,000.50"},
                      DisplayCase{"the wire's four decimals", "BRL", "10.0000", "R$10.00"},
                      DisplayCase{"an unknown code and its space", "GBP", "3", "GBP 3.00"},
                      DisplayCase{"an exponent is not a decimal", "USD", "1e3", "$\u2014"}),
    TestNames::From(&DisplayCase::Why));

// Symbol and ToDisplay must look the currency up on each call; a cached symbol would fail after
// the second Set. After a reset the rupee sign is expected.
TEST(MoneySymbol, FollowsTheActiveCurrencyOnEveryCall)
{
    Models::Currencies::ResetForTests();
    EXPECT_EQ(Money::Symbol(), "\u20B9");
    Models::Currencies::Set("USD");
    EXPECT_EQ(Money::Symbol(), "$");
    EXPECT_EQ(Money::ToDisplay("1"), "$1.00");
    Models::Currencies::Set("EUR");
    EXPECT_EQ(Money::ToDisplay("1"), "\u20AC1.00");
    Models::Currencies::ResetForTests();
}

TEST(LegalCopyLines, AreEmptyInThisBuildAndNamedOnlyWhenNotBlank)
{
    EXPECT_EQ(LegalCopy::LicenceLine(), "");
    EXPECT_EQ(LegalCopy::OperatorLine(), "");
    EXPECT_EQ(LegalCopy::LineOf(LegalCopy::kLicencePrefix, "Gaming Board"), "Licensed by Gaming Board");
    // A name of only a space and a tab counts as blank and gives an empty line, not a prefix with
    // nothing behind it.
    EXPECT_EQ(LegalCopy::LineOf(LegalCopy::kOperatorPrefix, " \t"), "");
}

} // namespace
} // namespace Casino::Shell
