/*
 * Checks the texts built for chances, prices and market keys against tables of input and expected
 * output, with one named test per row. The chance and price tests ask for the same text twice,
 * first under the culture in force and then under a German one, so a locale that leaks into the
 * formatting shows up as a decimal comma. The current culture is shared state, which is why a
 * guard object sets it and clears it again. The key tests need no such guard and compare one call
 * with one string.
 */
#include "GameKit/VirtualSports/SportText.h"

#include "Platform/Core/Culture.h"
#include "Platform/Core/Decimal.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace Casino::Games::VirtualSports {
namespace {

using Platform::Decimal;

// The boards' chances and the screens' prices read the same under a culture that writes "," for
// the decimal point: the texts are the system's own, never the player's locale.
class GermanCulture
{
public:
    // Changes the culture for all code that asks for the current one while the object lives, so it
    // has to be declared after the check that is meant to run without it.
    GermanCulture() { Platform::Culture::SetCurrent(Platform::Culture::Find("de-DE")); }
    // Clears the current culture instead of bringing back the one found at construction. Guards
    // must not be nested: the end of the inner one would end the German culture for the outer one
    // too.
    ~GermanCulture() { Platform::Culture::SetCurrent(nullptr); }
    // A copy would clear the culture when it is destroyed, while the first object is still in use.
    GermanCulture(const GermanCulture&) = delete;
    GermanCulture& operator=(const GermanCulture&) = delete;
};

// ---- Percent ---------------------------------------------------------------------------------

struct PercentRow
{
    // Names the test in the output through TestNames::From, so it must differ from the other rows
    // of its table.
    const char* Why;
    // A share of one, not of a hundred: 0.5 gives "50.00%". NaN and infinity have no percentage
    // and give the empty text.
    double P;
    const char* Text;
};

class SportTextPercent : public ::testing::TestWithParam<PercentRow>
{
};

TEST_P(SportTextPercent, WritesTheChanceTimesAHundredWithTwoDecimals)
{
    const PercentRow& row = GetParam();
    EXPECT_EQ(SportText::Percent(row.P), row.Text);
    // The culture now writes a decimal comma; the second call must still give "47.20%", not
    // "47,20%".
    const GermanCulture german;
    EXPECT_EQ(SportText::Percent(row.P), row.Text) << "under de-DE";
}

// 47.19756118 rounds up to 47.20; 41.85962975 to 41.86; 5.60487764 down to 5.60.
INSTANTIATE_TEST_SUITE_P(
    Table, SportTextPercent,
    ::testing::Values(PercentRow{"cricket_result", 0.4719756118, "47.20%"},
                      PercentRow{"cricket_tie", 0.0560487764, "5.60%"},
                      PercentRow{"no_six", 0.4185962975, "41.86%"}, PercentRow{"half", 0.5, "50.00%"},
                      PercentRow{"never", 0.0, "0.00%"}, PercentRow{"always", 1.0, "100.00%"},
                      PercentRow{"not_a_number", std::numeric_limits<double>::quiet_NaN(), ""},
                      PercentRow{"infinite", std::numeric_limits<double>::infinity(), ""}),
    TestNames::From(&PercentRow::Why));

// ---- published win chances -------------------------------------------------------------------

struct ChanceRow
{
    const char* Why;
    // Keeps a chance that was not sent (nullopt) apart from one sent as empty text, though both
    // give the empty text.
    std::optional<std::string> WinChance;
    const char* Text;
};

class SportTextWinChance : public ::testing::TestWithParam<ChanceRow>
{
};

TEST_P(SportTextWinChance, ReadsTheServersFractionAsAPercentOrNothing)
{
    const ChanceRow& row = GetParam();
    EXPECT_EQ(SportText::WinChanceText(row.WinChance), row.Text);
    const GermanCulture german;
    EXPECT_EQ(SportText::WinChanceText(row.WinChance), row.Text) << "under de-DE";
}

// Spaces around the number and an exponent are accepted: "1e-1" is 0.1 and reads "10.00%". Text
// that is no number gives nothing, and so does 1e40, which is far above the largest 96-bit decimal
// of about 7.9e28.
INSTANTIATE_TEST_SUITE_P(Table, SportTextWinChance,
                         ::testing::Values(ChanceRow{"cricket_example", "0.4125", "41.25%"},
                                           ChanceRow{"kabaddi_example", "0.4121", "41.21%"},
                                           ChanceRow{"football_example", "0.412", "41.20%"},
                                           ChanceRow{"short_text", "0.3", "30.00%"},
                                           ChanceRow{"ten_decimals", "0.4185962975", "41.86%"},
                                           ChanceRow{"exponent", "1e-1", "10.00%"},
                                           ChanceRow{"padded", " 0.5 ", "50.00%"},
                                           ChanceRow{"none", std::nullopt, ""}, ChanceRow{"empty", "", ""},
                                           ChanceRow{"a_bool_text", "true", ""},
                                           ChanceRow{"a_word", "n/a", ""},
                                           ChanceRow{"beyond_the_range", "1e40", ""}),
                         TestNames::From(&ChanceRow::Why));

// ---- published prices ------------------------------------------------------------------------

struct PriceRow
{
    const char* Why;
    const char* Multiplier;
    const char* Text;
};

class SportTextPrice : public ::testing::TestWithParam<PriceRow>
{
};

TEST_P(SportTextPrice, WritesTwoDecimalsAndTheTimesSign)
{
    const PriceRow& row = GetParam();
    EXPECT_EQ(SportText::PriceText(row.Multiplier), row.Text);
    const GermanCulture german;
    EXPECT_EQ(SportText::PriceText(row.Multiplier), row.Text) << "under de-DE";
}

// The two decimals are fixed whatever the input carries: "2.5000" loses two zeros and "12" gains
// two. Unreadable text gives a zero price here, whereas an unreadable win chance gives the empty
// text.
INSTANTIATE_TEST_SUITE_P(Table, SportTextPrice,
                         ::testing::Values(PriceRow{"one_decimal", "1.9", "1.90\u00d7"},
                                           PriceRow{"two_decimals", "1.85", "1.85\u00d7"},
                                           PriceRow{"wire_four_places", "2.5000", "2.50\u00d7"},
                                           PriceRow{"whole", "12", "12.00\u00d7"},
                                           PriceRow{"unreadable_reads_zero", "n/a", "0.00\u00d7"}),
                         TestNames::From(&PriceRow::Why));

// ---- key parts -------------------------------------------------------------------------------

struct LineRow
{
    const char* Why;
    const char* Line;
    // Is nullopt when ten times the line no longer fits the decimal type, as with the largest
    // value in the table.
    std::optional<std::string> Key;
};

class SportTextLineKey : public ::testing::TestWithParam<LineRow>
{
};

TEST_P(SportTextLineKey, TakesTenTimesTheLineRoundedHalfToEven)
{
    const LineRow& row = GetParam();
    // The line is parsed from text as a decimal, so 0.35 is held exactly and ten times it is a
    // true tie at 3.5.
    EXPECT_EQ(SportText::LineKey(Decimal::Parse(row.Line)), row.Key);
}

// 0.25 x 10 = 2.5 rounds to the even 2, 0.35 x 10 = 3.5 to the even 4; -0.04 x 10 = -0.4 rounds to
// zero, written without a sign.
INSTANTIATE_TEST_SUITE_P(
    Table, SportTextLineKey,
    ::testing::Values(LineRow{"cricket_line", "18.5", "185"}, LineRow{"football_line", "2.5", "25"},
                      LineRow{"kabaddi_line", "13.5", "135"}, LineRow{"scale_kept_in_text", "14.50", "145"},
                      LineRow{"half_to_even_down", "0.25", "2"}, LineRow{"half_to_even_up", "0.35", "4"},
                      LineRow{"whole_line", "3", "30"}, LineRow{"just_below_zero", "-0.04", "0"},
                      LineRow{"negative", "-1.5", "-15"},
                      LineRow{"beyond_the_range", "79228162514264337593543950335", std::nullopt}),
    TestNames::From(&LineRow::Why));

struct BandRow
{
    const char* Why;
    const char* Band;
    const char* Key;
};

class SportTextBandKey : public ::testing::TestWithParam<BandRow>
{
};

TEST_P(SportTextBandKey, TurnsDashesIntoUnderscoresThenPlusIntoAWord)
{
    const BandRow& row = GetParam();
    // Each plus becomes "_plus" with its own underscore, so "a-b+c-+" first turns into "a_b+c_+"
    // and then into "a_b_plusc__plus", where the two underscores come from the dash and the plus.
    EXPECT_EQ(SportText::BandKey(row.Band), row.Key);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SportTextBandKey,
    ::testing::Values(BandRow{"runs_band", "0-6", "0_6"}, BandRow{"open_band", "16+", "16_plus"},
                      BandRow{"margin_band", "7+", "7_plus"}, BandRow{"two_digit_band", "11-15", "11_15"},
                      BandRow{"empty", "", ""}, BandRow{"every_mark", "a-b+c-+", "a_b_plusc__plus"}),
    TestNames::From(&BandRow::Why));

TEST(SportTextUpper, UpperCasesByTheInvariantCulture)
{
    EXPECT_EQ(SportText::Upper("Sher XI"), "SHER XI");
    EXPECT_EQ(SportText::Upper("Run out"), "RUN OUT");
    // The "i" is the letter on which cultures differ: Turkish rules would give a dotted capital,
    // the invariant ones give a plain "I".
    EXPECT_EQ(SportText::Upper("Super raid"), "SUPER RAID");
    EXPECT_EQ(SportText::Upper(""), "");
}

} // namespace
} // namespace Casino::Games::VirtualSports
