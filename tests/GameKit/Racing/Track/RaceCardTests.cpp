/*
 * Pins the texts, keys, chances and JSON that the race card derives from a runner list and a
 * chosen market. Most tests share one small card and look runners up by number, so a number
 * missing from it is an ordinary input with its own expected result. The chance worked out from
 * the weights comes back in the forecast's slip text, which ties the two tables together. The
 * readers at the end go from JSON to plain lists and turn bad entries into placeholders instead of
 * failing.
 */
#include "GameKit/Racing/Track/RaceCard.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Racing {
namespace {

// Three runners whose weights make the forecast chances easy to work by hand (place chances are
// labels only here, not checked against the weights).
constexpr std::array<CardEntry, 3> kCard{{
    {1, "Ash", 50, 0.70},
    {2, "Birch", 30, 0.60},
    {4, "Cedar", 20, 0.123456},
}};

struct PercentRow
{
    const char* Why;
    // A fraction, not a percentage: 1.0 is the whole.
    double P;
    const char* Text;
};

class RaceCardPercent : public ::testing::TestWithParam<PercentRow>
{
};

// The value is multiplied by 100 and then rounded to two decimals: 0.08643489 gives 8.643489 and
// so 8.64, while 0.274756 gives 27.4756 and so 27.48.
TEST_P(RaceCardPercent, WritesTwoDecimalsAndAPercentSign)
{
    EXPECT_EQ(RaceCard::Percent(GetParam().P), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Table, RaceCardPercent,
                         ::testing::Values(PercentRow{"a quarter", 0.25, "25.00%"},
                                           PercentRow{"rounded down", 0.08643489, "8.64%"},
                                           PercentRow{"rounded up", 0.274756, "27.48%"},
                                           PercentRow{"zero", 0.0, "0.00%"},
                                           PercentRow{"a whole", 1.0, "100.00%"}),
                         TestNames::From(&PercentRow::Why));

// The match is exact and minds the case, so "Neck" comes back as it went in. An unknown code is
// passed through for display, and no code stays no value, which is kept apart from the empty text.
TEST(RaceCardMargins, WordsForTheEightCodesAndOthersUnchanged)
{
    const std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> rows{
        {"nose", "a nose"},
        {"short_head", "a short head"},
        {"head", "a head"},
        {"neck", "a neck"},
        {"half_length", "half a length"},
        {"one_length", "a length"},
        {"two_lengths", "two lengths"},
        {"three_plus", "three lengths or more"},
        {"Neck", "Neck"},
        {"", ""},
        {"dead_heat", "dead_heat"},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [code, words] : rows)
        EXPECT_EQ(RaceCard::MarginLabel(code), words) << code.value_or("(none)");
}

// Here too the case counts: "Nose" is no photo, and neither is a missing code.
TEST(RaceCardMargins, OnlyNoseAndShortHeadArePhotos)
{
    EXPECT_TRUE(RaceCard::IsPhoto(std::string("nose")));
    EXPECT_TRUE(RaceCard::IsPhoto(std::string("short_head")));
    for (const char* code : {"head", "neck", "Nose", "", "three_plus"})
        EXPECT_FALSE(RaceCard::IsPhoto(std::string(code))) << code;
    EXPECT_FALSE(RaceCard::IsPhoto(std::nullopt));
}

// Past third place the ending is a plain "th", even for 21. Zero and negative places get the same
// ending and are not refused.
TEST(RaceCardOrdinal, FirstThreeByNameOthersByTh)
{
    const std::vector<std::pair<int, const char*>> rows{{1, "1st"}, {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                        {8, "8th"}, {11, "11th"}, {12, "12th"}, {21, "21th"},
                                                        {0, "0th"}, {-1, "-1th"}};
    for (const auto& [place, text] : rows)
        EXPECT_EQ(RaceCard::Ordinal(place), text) << place;
}

// First and Second are runner numbers from the card, not positions in it; Chance is a fraction.
struct ForecastRow
{
    const char* Why;
    int First;
    int Second;
    double Chance;
};

class RaceCardForecast : public ::testing::TestWithParam<ForecastRow>
{
};

// The second runner is drawn from the weight left once the first is out, so the order matters: 1
// then 2 is 0.5 x 30 / 50 = 0.3, but 2 then 1 is 0.3 x 50 / 70, about 0.214. The same runner
// twice, or a number not on the card, gives exactly 0 and no error.
TEST_P(RaceCardForecast, IsTheWeightedDrawOfTheTwoInOrder)
{
    const ForecastRow& row = GetParam();
    EXPECT_NEAR(RaceCard::ForecastProbability(kCard, row.First, row.Second), row.Chance, 1e-12) << row.Why;
}

// (w1 / 100) × (w2 / (100 − w1)).
INSTANTIATE_TEST_SUITE_P(Table, RaceCardForecast,
                         ::testing::Values(ForecastRow{"favourite then second", 1, 2, 0.5 * 30.0 / 50.0},
                                           ForecastRow{"second then favourite", 2, 1, 0.3 * 50.0 / 70.0},
                                           ForecastRow{"outsider then favourite", 4, 1, 0.2 * 50.0 / 80.0},
                                           ForecastRow{"the same runner twice", 2, 2, 0.0},
                                           ForecastRow{"a first off the card", 3, 1, 0.0},
                                           ForecastRow{"a second off the card", 1, 9, 0.0}),
                         TestNames::From(&ForecastRow::Why));

// The card skips number 3, which shows up a lookup by position: the third entry is Cedar, whose
// number is 4. A number not on the card gives null, so callers must check before they read the
// entry.
TEST(RaceCardFind, ByNumberNotByPosition)
{
    ASSERT_NE(RaceCard::Find(kCard, 4), nullptr);
    EXPECT_EQ(RaceCard::Find(kCard, 4)->Name, "Cedar");
    EXPECT_EQ(RaceCard::Find(kCard, 3), nullptr);
    EXPECT_EQ(RaceCard::Find(kCard, 0), nullptr);
    // The win label comes from the weight, 30 of 100. The place label comes from the entry's own
    // place chance, 0.123456, and not from Cedar's weight of 20.
    EXPECT_EQ(RaceCard::WinChanceLabel(kCard[1]), "30.00%");
    EXPECT_EQ(RaceCard::PlaceChanceLabel(kCard[2]), "12.35%");
}

// One row holds a selection and the four texts made from it. Second matters to a forecast alone;
// the win and place rows pass 0 there.
struct SelectionRow
{
    const char* Why;
    RaceMarket Market;
    int First;
    int Second;
    const char* Json;
    const char* Key;
    const char* Label;
    const char* Chance;
};

class RaceCardSelection : public ::testing::TestWithParam<SelectionRow>
{
};

TEST_P(RaceCardSelection, WireFormKeyAndSlipTexts)
{
    const SelectionRow& row = GetParam();
    // The JSON is compared as text, so the order of the fields and the lack of spaces are part of
    // what is checked.
    EXPECT_EQ(RaceCard::SelectionJson(row.Market, row.First, row.Second).ToJson(), row.Json) << row.Why;
    EXPECT_EQ(RaceCard::SelectionKey(row.Market, row.First, row.Second), row.Key) << row.Why;
    EXPECT_EQ(RaceCard::Label(kCard, row.Market, row.First, row.Second), row.Label) << row.Why;
    EXPECT_EQ(RaceCard::ChanceLine(kCard, row.Market, row.First, row.Second), row.Chance) << row.Why;
}

// An unknown runner is treated differently by market. Win and place show the bare number and leave
// the chance empty after the dot, while a forecast shows "?" for the runner and a chance of 0.00%.
// For 4 then 1 the chance is 0.2 x 50 / 80 = 0.125, written 12.50%. The cast to 7 makes a value
// outside the three named markets used here, to pin the fallback to forecast.
INSTANTIATE_TEST_SUITE_P(
    Table, RaceCardSelection,
    ::testing::Values(
        SelectionRow{"win on the card", RaceMarket::Win, 1, 0, R"({"type":"win","runner":1})", "win_1",
                     "WIN  Ash", "Finishes first  \u00B7  50.00%"},
        SelectionRow{"place on the card", RaceMarket::Place, 4, 0, R"({"type":"place","runner":4})",
                     "place_4", "PLACE  Cedar", "Finishes first or second  \u00B7  12.35%"},
        SelectionRow{"win off the card: the number, no chance", RaceMarket::Win, 9, 0,
                     R"({"type":"win","runner":9})", "win_9", "WIN  9", "Finishes first  \u00B7  "},
        SelectionRow{"place off the card: the number, no chance", RaceMarket::Place, 3, 0,
                     R"({"type":"place","runner":3})", "place_3", "PLACE  3",
                     "Finishes first or second  \u00B7  "},
        SelectionRow{"forecast: first and second, no runner", RaceMarket::Forecast, 4, 1,
                     R"({"type":"forecast","first":4,"second":1})", "fc_4_1", "FORECAST  Cedar then Ash",
                     "First and second, in that order  \u00B7  12.50%"},
        SelectionRow{"forecast off the card names a question mark", RaceMarket::Forecast, 2, 12,
                     R"({"type":"forecast","first":2,"second":12})", "fc_2_12", "FORECAST  Birch then ?",
                     "First and second, in that order  \u00B7  0.00%"},
        SelectionRow{"forecast of one runner twice has no chance", RaceMarket::Forecast, 2, 2,
                     R"({"type":"forecast","first":2,"second":2})", "fc_2_2", "FORECAST  Birch then Birch",
                     "First and second, in that order  \u00B7  0.00%"},
        SelectionRow{"any other market is a forecast", static_cast<RaceMarket>(7), 1, 2,
                     R"({"type":"forecast","first":1,"second":2})", "fc_1_2", "FORECAST  Ash then Birch",
                     "First and second, in that order  \u00B7  30.00%"}),
    TestNames::From(&SelectionRow::Why));

// An entry that can't be read becomes 0 and is not skipped, so the entries after it keep their
// places: 8 stays sixth. A flag counts as unreadable here, and a root that is no array gives an
// empty list.
TEST(RaceCardReaders, OrderReadsNumbersAndNumericTextElseZero)
{
    const auto order = Net::JsonValue::Parse(R"([3, "5", "x", null, true, 8])");
    EXPECT_EQ(RaceCard::ReadOrder(order), (std::vector<int32_t>{3, 5, 0, 0, 0, 8}));
    EXPECT_TRUE(RaceCard::ReadOrder(Net::JsonValue::Parse(R"({"0": 1})")).empty());
    EXPECT_TRUE(RaceCard::ReadOrder(Net::JsonValue::Null()).empty());
}

// Flags do have a text here, unlike in the order. Null, objects and arrays leave an empty optional
// in their place, while "" stays a real, empty name. A lone string is not taken as a list of one.
TEST(RaceCardReaders, NamesReadTextNumbersAndFlagsElseNone)
{
    const auto names = Net::JsonValue::Parse(R"(["Ash", 7, true, false, null, {}, [], ""])");
    const std::vector<std::optional<std::string>> expected{"Ash",        "7",          "true",       "false",
                                                           std::nullopt, std::nullopt, std::nullopt, ""};
    EXPECT_EQ(RaceCard::ReadNames(names), expected);
    EXPECT_TRUE(RaceCard::ReadNames(Net::JsonValue::Parse(R"("Ash")")).empty());
}

} // namespace
} // namespace Casino::Games::Racing
