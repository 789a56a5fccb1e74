/*
 * Checks how cultures are found by name, what number and date conventions they hold, and how the
 * process picks its current one. Most tests fetch a culture through Named and either read its data
 * or pass its address to Decimal::ToString and compare exact UTF-8 text. The display test is
 * parameterised, with one row per culture. The locale tests change environment variables and the
 * current culture, which are shared by the whole process, so their fixture saves the variables
 * before each test and restores them afterwards.
 */
#include "Platform/Core/Culture.h"
#include "Platform/Core/Decimal.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

using Platform::Culture;
using Platform::Decimal;
using Platform::NumberStyles;

namespace {

// Looks up a culture that the test takes for granted. An unknown name throws, which GoogleTest
// reports as a failure of that one test, instead of a null pointer being dereferenced.
const Culture& Named(std::string_view name)
{
    const Culture* culture = Culture::Find(name);
    if (culture == nullptr) {
        throw std::runtime_error("missing culture " + std::string(name));
    }
    return *culture;
}

TEST(CultureFind, MatchesNamesLooselyAndRefusesUnknownOnes)
{
    // Case is ignored, '_' counts as '-', and a suffix from '.' or '@' on is dropped: "de_DE@euro"
    // becomes de-DE.
    const std::pair<const char*, const char*> found[] = {{"en-US", "en-US"},       {"en_us", "en-US"},
                                                         {"EN-in.UTF-8", "en-IN"}, {"de_DE@euro", "de-DE"},
                                                         {"hi_IN.utf8", "hi-IN"},  {"", ""}};
    for (const auto& [name, expected] : found) {
        const Culture* culture = Culture::Find(name);
        ASSERT_NE(culture, nullptr) << name;
        EXPECT_EQ(culture->Name(), expected);
    }
    // There is no fallback to a near match: a bare language such as "en" does not choose a region,
    // and "en-USA" does not match on its first five letters. "C" is refused here too, although
    // FromEnvironment gives it a meaning of its own.
    for (const char* name : {"xx-YY", "C", "en", "en-USA", ".UTF-8"}) {
        EXPECT_EQ(Culture::Find(name), nullptr) << name;
    }
    // Compared by address: the lookup must return the shared invariant object and not an equal
    // copy.
    EXPECT_EQ(Culture::Find(""), &Culture::Invariant());
}

TEST(CultureInvariant, HasTheDotNetInvariantConventions)
{
    const auto& number = Culture::Invariant().Number();
    // The pattern values are .NET's indices, each choosing a layout: 1 here is "-n", and
    // CurrencyNegativePattern 0 wraps the amount in parentheses.
    EXPECT_EQ(number.NumberNegativePattern, 1);
    // UTF-8 for U+00A4, the generic currency sign.
    EXPECT_EQ(number.CurrencySymbol, "\xC2\xA4");
    EXPECT_EQ(number.CurrencyPositivePattern, 0);
    EXPECT_EQ(number.CurrencyNegativePattern, 0);
    EXPECT_EQ(number.PercentPositivePattern, 0);
    EXPECT_EQ(number.PercentNegativePattern, 0);
    const auto& dates = Culture::Invariant().Dates();
    EXPECT_EQ(dates.ShortDatePattern, "MM/dd/yyyy");
    EXPECT_EQ(dates.LongDatePattern, "dddd, dd MMMM yyyy");
    EXPECT_EQ(dates.ShortTimePattern, "HH:mm");
    EXPECT_EQ(dates.LongTimePattern, "HH:mm:ss");
    EXPECT_EQ(dates.AMDesignator, "AM");
    EXPECT_EQ(dates.PMDesignator, "PM");
    EXPECT_EQ(dates.MonthNames[0], "January");
    // Days count from Sunday as 0, so index 6 is Saturday.
    EXPECT_EQ(dates.AbbreviatedDayNames[6], "Sat");
}

struct DisplayCase
{
    // Also names the generated test, and GoogleTest requires those names to be unique, so a second
    // row for the same culture would collide.
    const char* Culture;
    std::string Number;   // N2 of -1234567.891
    std::string Currency; // C of -1234.5, then of 1234.5
    std::string PositiveCurrency;
    std::string Percent; // P1 of 0.125
};

// U+202F here and U+00A0 below look like an ordinary space when printed. Named constants keep
// apart the French separator and the Russian one.
const std::string kNarrowNoBreak = "\xE2\x80\xAF";
const std::string kNoBreak = "\xC2\xA0";

class CultureDisplay : public testing::TestWithParam<DisplayCase>
{
};

TEST_P(CultureDisplay, FormatsWithTheCulturesRealConventions)
{
    const DisplayCase& c = GetParam();
    const Culture& culture = Named(c.Culture);
    // Inputs are parsed from text with a decimal point whatever the culture, so it is the output
    // alone that varies from row to row.
    EXPECT_EQ(Decimal::Parse("-1234567.891").ToString("N2", &culture), c.Number);
    EXPECT_EQ(Decimal::Parse("-1234.5").ToString("C", &culture), c.Currency);
    EXPECT_EQ(Decimal::Parse("1234.5").ToString("C", &culture), c.PositiveCurrency);
    EXPECT_EQ(Decimal::Parse("0.125").ToString("P1", &culture), c.Percent);
}

// The pound and rupee literals are split after the symbol because a hex escape takes in every hex
// digit that follows: "\xA3" joined to "1,234.50" would be read as \xA31. The Indian rows group
// the last three digits and then pairs, giving 12,34,567; four digits are too few to show this, so
// their currency looks like the English grouping.
INSTANTIATE_TEST_SUITE_P(
    BuiltIn, CultureDisplay,
    testing::Values(
        DisplayCase{"en-US", "-1,234,567.89", "-$1,234.50", "$1,234.50", "12.5%"},
        DisplayCase{"en-GB", "-1,234,567.89",
                    "-\xC2\xA3"
                    "1,234.50",
                    "\xC2\xA3"
                    "1,234.50",
                    "12.5%"},
        DisplayCase{"en-IN", "-12,34,567.89",
                    "-\xE2\x82\xB9"
                    "1,234.50",
                    "\xE2\x82\xB9"
                    "1,234.50",
                    "12.5%"},
        DisplayCase{"hi-IN", "-12,34,567.89",
                    "-\xE2\x82\xB9"
                    "1,234.50",
                    "\xE2\x82\xB9"
                    "1,234.50",
                    "12.5%"},
        DisplayCase{"de-DE", "-1.234.567,89", "-1.234,50 \xE2\x82\xAC", "1.234,50 \xE2\x82\xAC", "12,5 %"},
        DisplayCase{"es-ES", "-1.234.567,89", "-1.234,50 \xE2\x82\xAC", "1.234,50 \xE2\x82\xAC", "12,5 %"},
        DisplayCase{"fr-FR", "-1" + kNarrowNoBreak + "234" + kNarrowNoBreak + "567,89",
                    "-1" + kNarrowNoBreak + "234,50 \xE2\x82\xAC",
                    "1" + kNarrowNoBreak + "234,50 \xE2\x82\xAC", "12,5 %"},
        DisplayCase{"pt-BR", "-1.234.567,89", "-R$ 1.234,50", "R$ 1.234,50", "12,5%"},
        DisplayCase{"ru-RU", "-1" + kNoBreak + "234" + kNoBreak + "567,89",
                    "-1" + kNoBreak + "234,50 \xE2\x82\xBD", "1" + kNoBreak + "234,50 \xE2\x82\xBD",
                    "12,5 %"}),
    TestNames::From(&DisplayCase::Culture));

// A plain TEST, so the parameterised class of the same name is not its fixture. The parameterised
// cases run under the BuiltIn/ prefix, which keeps the two suites apart.
TEST(CultureDisplay, TwoDecimalsOfTheMoneyExamples)
{
    EXPECT_EQ(Decimal::Parse("1234.567").ToString("N2", &Named("en-US")), "1,234.57");
    EXPECT_EQ(Decimal::Parse("1234.567").ToString("N2", &Named("de-DE")), "1.234,57");
    EXPECT_EQ(Decimal::Parse("1234567").ToString("N2", &Named("en-IN")), "12,34,567.00");
}

TEST(CultureData, EveryBuiltInCultureHasCompleteDateNames)
{
    // The list is written out by hand; a culture added to the library is checked here only once
    // its name is added too.
    for (const char* name :
         {"en-US", "en-GB", "en-IN", "hi-IN", "de-DE", "fr-FR", "es-ES", "pt-BR", "ru-RU"}) {
        const auto& dates = Named(name).Dates();
        for (const auto& month : dates.MonthNames) {
            EXPECT_FALSE(month.empty()) << name;
        }
        for (const auto& month : dates.AbbreviatedMonthNames) {
            EXPECT_FALSE(month.empty()) << name;
        }
        for (const auto& day : dates.DayNames) {
            EXPECT_FALSE(day.empty()) << name;
        }
        for (const auto& day : dates.AbbreviatedDayNames) {
            EXPECT_FALSE(day.empty()) << name;
        }
        EXPECT_FALSE(dates.ShortDatePattern.empty()) << name;
        EXPECT_FALSE(dates.LongTimePattern.empty()) << name;
    }
    // Month arrays start at 0, so index 2 is March; the escape is the UTF-8 form of "ä".
    EXPECT_EQ(Named("de-DE").Dates().MonthNames[2], "M\xC3\xA4rz");
    EXPECT_EQ(Named("en-US").Dates().ShortDatePattern, "M/d/yyyy");
}

// Sets the three locale variables for one test and puts the old values back.
class LocaleEnvironment : public testing::Test
{
protected:
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

    void SetUp() override
    {
        for (size_t i = 0; i < std::size(kVariables); ++i) {
            const char* value = std::getenv(kVariables[i]);
            // Copied into a string at once, because the pointer from getenv may become invalid
            // when setenv changes the variable. nullopt records that it was not set, which differs
            // from set but empty.
            _saved[i] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    // GoogleTest runs this after a failed assertion as well, so neither the variables nor a chosen
    // culture leak into later tests.
    void TearDown() override
    {
        for (size_t i = 0; i < std::size(kVariables); ++i) {
            Set(kVariables[i], _saved[i]);
        }
        Culture::SetCurrent(nullptr);
    }
    // nullopt removes the variable, while an empty string sets it to empty; the tests need both
    // states. The last argument of setenv makes it overwrite an existing value.
    static void Set(const char* variable, const std::optional<std::string>& value)
    {
        if (value) {
            setenv(variable, value->c_str(), 1);
        } else {
            unsetenv(variable);
        }
    }

private:
    // Parallel to kVariables, index by index. Both loops run to the size of kVariables, so a
    // fourth name there needs a fourth slot here.
    std::optional<std::string> _saved[3];
};

TEST_F(LocaleEnvironment, TheFirstNonEmptyVariableDecides)
{
    struct Row
    {
        std::optional<std::string> All, Numeric, Lang;
        const char* Expected;
        const char* Why;
    };
    // The columns stand in order of priority. "C" and "POSIX" stop the search: with LC_ALL as "C",
    // an en_US in LANG is not consulted.
    const Row rows[] = {
        {std::nullopt, std::nullopt, "en_IN.UTF-8", "en-IN", "LANG alone"},
        {"de_DE.UTF-8", "fr_FR.UTF-8", "en_IN.UTF-8", "de-DE", "LC_ALL first"},
        {"", "fr_FR.UTF-8", "en_US.UTF-8", "fr-FR", "an empty LC_ALL is skipped"},
        {"C", std::nullopt, "en_US.UTF-8", "", "C decides: invariant"},
        {std::nullopt, "POSIX", "en_US.UTF-8", "", "POSIX decides: invariant"},
        {std::nullopt, std::nullopt, "C.UTF-8", "", ""},
        {std::nullopt, std::nullopt, "tlh_KL.UTF-8", "", "unknown: invariant"},
        {std::nullopt, std::nullopt, std::nullopt, "", "nothing set: invariant"},
    };
    for (const Row& row : rows) {
        // Every row sets or clears all three variables, so nothing remains from the row before.
        Set("LC_ALL", row.All);
        Set("LC_NUMERIC", row.Numeric);
        Set("LANG", row.Lang);
        EXPECT_EQ(Culture::FromEnvironment().Name(), row.Expected) << row.Why;
    }
}

TEST_F(LocaleEnvironment, SetCurrentOverridesAndNullRestores)
{
    const Culture* before = &Culture::Current();
    const Culture& german = Named("de-DE");
    // The next check compares addresses, so the pointer itself is kept; a culture passed here must
    // live as long as it is current.
    Culture::SetCurrent(&german);
    EXPECT_EQ(&Culture::Current(), &german);
    EXPECT_EQ(Decimal::Parse("2.5").ToString("F2", &Culture::Current()), "2,50");
    Culture::SetCurrent(nullptr);
    EXPECT_EQ(&Culture::Current(), before);
}

} // namespace
