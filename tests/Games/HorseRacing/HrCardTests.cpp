/*
 * Checks the fixed eight-runner card and what is built on it: chances, bet selections with their
 * texts and JSON, race outcomes and the small wording helpers. The card's weights are the root of
 * it all: the place chances, forecast chances and percent texts expected here are worked from
 * them, so a changed weight moves expectations in several tables. Most checks are table rows fed
 * to a parameterised test, with the row's Why as its name. Outcomes are parsed from JSON text,
 * including malformed input, and fall back to the card for a missing winner's name.
 */
#include "Games/HorseRacing/HrBoard.h"
#include "Games/HorseRacing/HrOutcome.h"
#include "Games/HorseRacing/HrSelection.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::HorseRacing {
namespace {

// The card's place chances are constants; each must be the Harville chance of finishing first
// or second worked from the weights: P(i) = w(i) + Σ_{j≠i} w(j) × w(i) / (1 − w(j)).
TEST(HrCardPlaceChances, EqualTheHarvilleChanceOfTheWeightsToEightPlaces)
{
    const std::vector<HrRunner>& card = HrBoard::All();
    // Stops here on a wrong size, since every sum below assumes the full field.
    ASSERT_EQ(card.size(), 8u);
    // Weights are whole percents adding up to exactly 100, which is why dividing by 100 gives a
    // win chance without any further scaling.
    int weights = 0;
    double placeSum = 0;
    for (std::size_t i = 0; i < card.size(); ++i) {
        SCOPED_TRACE(card[i].Name());
        EXPECT_EQ(card[i].Number(), static_cast<int>(i) + 1) << "card order is number order";
        const double wi = card[i].Weight() / 100.0;
        // Starts with the chance of winning, then adds, for every other runner j, the chance that
        // j wins and this one comes second. For runner 1 the term for runner 2 is 0.20 × 0.25 /
        // 0.80 = 0.0625.
        double harville = wi;
        for (std::size_t j = 0; j < card.size(); ++j)
            if (j != i) harville += (card[j].Weight() / 100.0) * wi / (1.0 - card[j].Weight() / 100.0);
        // Half a unit in the eighth decimal, the most a constant rounded to eight places can be
        // off.
        EXPECT_NEAR(card[i].PlaceProbability(), harville, 5e-9);
        weights += card[i].Weight();
        // This sum is held to 1e-12, far tighter than the single constants. Eight constants could
        // each pass with an error near 5e-9 and still miss 2 by almost 4e-8, so changing one may
        // mean adjusting another.
        placeSum += card[i].PlaceProbability();
    }
    EXPECT_EQ(weights, 100);
    // Two places are filled in every race.
    EXPECT_NEAR(placeSum, 2.0, 1e-12);
}

TEST(HrCardRunners, FoundByNumberWithTheirChanceLabels)
{
    // ASSERT, because the next lines dereference the result and Find gives null for a number off
    // the card.
    ASSERT_NE(HrBoard::Find(1), nullptr);
    EXPECT_EQ(HrBoard::Find(1)->Name(), "Rani Jaan");
    EXPECT_EQ(HrBoard::Find(1)->WinChanceLabel(), "25.00%");
    EXPECT_EQ(HrBoard::Find(1)->PlaceChanceLabel(), "46.73%");
    ASSERT_NE(HrBoard::Find(8), nullptr);
    EXPECT_EQ(HrBoard::Find(8)->Name(), "Baadal");
    EXPECT_EQ(HrBoard::Find(8)->WinChanceLabel(), "4.00%");
    EXPECT_EQ(HrBoard::Find(8)->PlaceChanceLabel(), "8.64%");
    // The numbers just outside both ends of 1 to 8, and a negative one, must give null rather than
    // read past the card.
    for (int offCard : {0, 9, -1})
        EXPECT_EQ(HrBoard::Find(offCard), nullptr) << offCard;
    EXPECT_EQ(HrBoard::MinStake(), Models::Money::Parse("10"));
}

// Chance is written as the sum itself, so a row shows where its number comes from; Shown is the
// same value as a percent with two decimals.
struct ForecastRow
{
    const char* Why;
    int First;
    int Second;
    double Chance;
    const char* Shown;
};

class HrCardForecast : public ::testing::TestWithParam<ForecastRow>
{
};

// Order matters: 1 then 2 is 0.25 × 20 / 75 = 0.0667, while 2 then 1 is 0.20 × 25 / 80 = 0.0625.
// The same runner twice, or a first pick off the card, has chance 0 and still prints 0.00%.
TEST_P(HrCardForecast, ChanceAndItsSlipLine)
{
    const ForecastRow& row = GetParam();
    EXPECT_NEAR(HrBoard::ForecastProbability(row.First, row.Second), row.Chance, 1e-12);
    EXPECT_EQ(HrSelection::Forecast(row.First, row.Second).ChanceLine(),
              std::string("First and second, in that order  \u00B7  ") + row.Shown);
}

// (w1 / 100) × (w2 / (100 − w1)) with the card's weights.
INSTANTIATE_TEST_SUITE_P(
    Table, HrCardForecast,
    ::testing::Values(ForecastRow{"Rani Jaan then Bijli", 1, 2, 0.25 * 20.0 / 75.0, "6.67%"},
                      ForecastRow{"Baadal then Rani Jaan", 8, 1, 0.04 * 25.0 / 96.0, "1.04%"},
                      ForecastRow{"Bijli then Rani Jaan", 2, 1, 0.20 * 25.0 / 80.0, "6.25%"},
                      ForecastRow{"Mirza twice", 3, 3, 0.0, "0.00%"},
                      ForecastRow{"a first off the card", 9, 1, 0.0, "0.00%"}),
    TestNames::From(&ForecastRow::Why));

// Label is the bet's name on the slip and Chance the line that explains it; both are compared
// whole, double spaces included.
struct TextRow
{
    const char* Why;
    HrSelection Selection;
    const char* Label;
    const char* Chance;
};

class HrCardTexts : public ::testing::TestWithParam<TextRow>
{
};

TEST_P(HrCardTexts, LabelAndChanceLine)
{
    const TextRow& row = GetParam();
    EXPECT_EQ(row.Selection.Label(), row.Label);
    EXPECT_EQ(row.Selection.ChanceLine(), row.Chance);
}

// Runners off the card read differently by market: win and place print the bare number and leave
// the chance blank, whereas a forecast prints ? and 0.00%. The cast to 7 makes a market outside
// the known ones, which must take the forecast branch with 4 as first and 1 as second.
INSTANTIATE_TEST_SUITE_P(
    Table, HrCardTexts,
    ::testing::Values(
        TextRow{"win", HrSelection::Win(2), "WIN  Bijli", "Finishes first  \u00B7  20.00%"},
        TextRow{"place", HrSelection::Place(8), "PLACE  Baadal", "Finishes first or second  \u00B7  8.64%"},
        TextRow{"win off the card keeps the number and no chance", HrSelection::Win(9), "WIN  9",
                "Finishes first  \u00B7  "},
        TextRow{"place off the card", HrSelection::Place(0), "PLACE  0",
                "Finishes first or second  \u00B7  "},
        TextRow{"forecast", HrSelection::Forecast(1, 2), "FORECAST  Rani Jaan then Bijli",
                "First and second, in that order  \u00B7  6.67%"},
        TextRow{"forecast second off the card", HrSelection::Forecast(2, 12), "FORECAST  Bijli then ?",
                "First and second, in that order  \u00B7  0.00%"},
        TextRow{"an unknown market reads as a forecast", HrSelection{static_cast<HrMarket>(7), 4, 1},
                "FORECAST  Tara then Rani Jaan", "First and second, in that order  \u00B7  3.41%"}),
    TestNames::From(&TextRow::Why));

struct JsonRow
{
    const char* Why;
    HrSelection Selection;
    // Values are kept as written JSON, quotes included, so a runner sent as the text "3" would not
    // match the number 3.
    std::vector<std::pair<std::string, std::string>> Members; // key, written value
};

class HrCardSelectionJson : public ::testing::TestWithParam<JsonRow>
{
};

// Comparing the whole list, not single keys, also fails on an extra member or a changed order.
TEST_P(HrCardSelectionJson, MembersInWireOrder)
{
    const JsonRow& row = GetParam();
    const Net::JsonValue json = row.Selection.ToJson();
    ASSERT_TRUE(json.IsObject());
    std::vector<std::pair<std::string, std::string>> members;
    for (const Net::JsonValue::Member& member : json.GetMembers())
        members.emplace_back(std::string(member.Key), member.Value.ToJson());
    EXPECT_EQ(members, row.Members);
}

// Win and place send one runner; a forecast sends first and second instead and must not send
// runner at all.
INSTANTIATE_TEST_SUITE_P(
    Table, HrCardSelectionJson,
    ::testing::Values(JsonRow{"win", HrSelection::Win(3), {{"type", "\"win\""}, {"runner", "3"}}},
                      JsonRow{"place", HrSelection::Place(5), {{"type", "\"place\""}, {"runner", "5"}}},
                      JsonRow{"forecast has no runner",
                              HrSelection::Forecast(4, 1),
                              {{"type", "\"forecast\""}, {"first", "4"}, {"second", "1"}}},
                      JsonRow{"an unknown market in forecast form",
                              HrSelection{static_cast<HrMarket>(7), 6, 2},
                              {{"type", "\"forecast\""}, {"first", "6"}, {"second", "2"}}}),
    TestNames::From(&JsonRow::Why));

// Overwrites the runner in one result and asks again: the second object must still say 1, so no
// JSON is shared between calls.
TEST(HrCardSelectionJson, EachCallBuildsANewObject)
{
    const HrSelection selection = HrSelection::Win(1);
    Net::JsonValue first = selection.ToJson();
    first.Set("runner", 7);
    EXPECT_EQ(selection.ToJson()["runner"].AsInt(0), 1);
}

struct OutcomeRow
{
    const char* Why;
    const char* Json;
    // Null means the input was no outcome at all; a list of the wrong length is still kept and
    // compared.
    std::optional<std::vector<int32_t>> Order;
    // True only with exactly eight entries. Seven or nine leave it false, and the winner's name is
    // then empty.
    bool Present;
    const char* Winner;
    // Read independently of the field size: the row with seven finishers still has its margin, but
    // one without an order loses it.
    std::optional<std::string> Margin;
};

class HrCardOutcome : public ::testing::TestWithParam<OutcomeRow>
{
};

TEST_P(HrCardOutcome, ReadsOrderNamesAndMargin)
{
    const OutcomeRow& row = GetParam();
    const HrOutcome outcome = HrOutcome::FromJson(Net::JsonValue::Parse(row.Json));
    EXPECT_EQ(outcome.Order, row.Order);
    EXPECT_EQ(outcome.IsPresent(), row.Present);
    EXPECT_EQ(outcome.WinnerName(), row.Winner);
    EXPECT_EQ(outcome.Margin, row.Margin);
}

using Order = std::vector<int32_t>;

// Entries that are not numbers become 0 and keep their place, so ["5",true,"x",null,4,6,7,8] still
// counts eight and runner 5 wins. Presence goes by that count, not by the values: a winner
// numbered 9 is present but has no name. A given first name wins over the card's; an empty,
// missing or non-text one falls back to it.
INSTANTIATE_TEST_SUITE_P(
    Table, HrCardOutcome,
    ::testing::Values(
        OutcomeRow{"a full field", R"({"order":[3,1,2,4,5,6,7,8],"names":["Mirza X"],"margin":"neck"})",
                   Order{3, 1, 2, 4, 5, 6, 7, 8}, true, "Mirza X", "neck"},
        OutcomeRow{"seven finishers are read but not a result",
                   R"({"order":[3,1,2,4,5,6,7],"margin":"head"})", Order{3, 1, 2, 4, 5, 6, 7}, false, "",
                   "head"},
        OutcomeRow{"nine finishers are not a result", R"({"order":[1,2,3,4,5,6,7,8,1]})",
                   Order{1, 2, 3, 4, 5, 6, 7, 8, 1}, false, "", std::nullopt},
        OutcomeRow{"an empty first name gives the card name",
                   R"({"order":[2,1,3,4,5,6,7,8],"names":["","A"]})", Order{2, 1, 3, 4, 5, 6, 7, 8}, true,
                   "Bijli", std::nullopt},
        OutcomeRow{"no names gives the card name", R"({"order":[8,1,2,3,4,5,6,7],"names":null})",
                   Order{8, 1, 2, 3, 4, 5, 6, 7}, true, "Baadal", std::nullopt},
        OutcomeRow{"a first name that is not text gives the card name",
                   R"({"order":["6",1,2,3,4,5,7,8],"names":[{"n":1}]})", Order{6, 1, 2, 3, 4, 5, 7, 8}, true,
                   "Kajal", std::nullopt},
        OutcomeRow{"numeric text is a number, other entries 0", R"({"order":["5",true,"x",null,4,6,7,8]})",
                   Order{5, 0, 0, 0, 4, 6, 7, 8}, true, "Sultan", std::nullopt},
        OutcomeRow{"a winner off the card has no name", R"({"order":[9,1,2,3,4,5,6,7]})",
                   Order{9, 1, 2, 3, 4, 5, 6, 7}, true, "", std::nullopt},
        OutcomeRow{"an array is no outcome", R"([3,1,2,4,5,6,7,8])", std::nullopt, false, "", std::nullopt},
        OutcomeRow{"JSON null is no outcome", "null", std::nullopt, false, "", std::nullopt},
        OutcomeRow{"a null order is no outcome", R"({"order":null,"margin":"nose"})", std::nullopt, false, "",
                   std::nullopt},
        OutcomeRow{"no order is no outcome", R"({"names":["Tara"],"margin":"nose"})", std::nullopt, false, "",
                   std::nullopt}),
    TestNames::From(&OutcomeRow::Why));

// A null name stays as a null entry, because dropping it would shift later names onto the wrong
// finishers. Numbers and booleans are turned into text.
TEST(HrCardOutcome, NamesKeepTheirPlacesAndDefaultIsAllNull)
{
    const HrOutcome outcome = HrOutcome::FromJson(
        Net::JsonValue::Parse(R"({"order":[1,2,3,4,5,6,7,8],"names":["A",5,true,null]})"));
    ASSERT_TRUE(outcome.Names.has_value());
    const std::vector<std::optional<std::string>> names{"A", "5", "true", std::nullopt};
    EXPECT_EQ(*outcome.Names, names);

    // An object with an order, even an empty one, counts as an outcome, so its names are an empty
    // list; the default value below gives null for all three members.
    const HrOutcome missing = HrOutcome::FromJson(Net::JsonValue::Parse(R"({"order":[]})"));
    ASSERT_TRUE(missing.Names.has_value()) << "a missing \"names\" reads as an empty list";
    EXPECT_TRUE(missing.Names->empty());

    const HrOutcome none = HrOutcome::FromJson(Net::JsonValue());
    EXPECT_FALSE(none.Order.has_value());
    EXPECT_FALSE(none.Names.has_value());
    EXPECT_FALSE(none.Margin.has_value());
}

// Text that matches no known margin comes back unchanged, and null stays null. Only the two
// closest margins tested here, nose and short_head, count as a photo; head does not.
TEST(HrCardWords, MarginsPhotosAndOrdinals)
{
    EXPECT_EQ(HrBoard::MarginLabel(std::string("Neck")), "Neck") << "compared exactly";
    EXPECT_EQ(HrBoard::MarginLabel(std::string("one_length")), "a length");
    EXPECT_EQ(HrBoard::MarginLabel(std::string("short_head")), "a short head");
    EXPECT_EQ(HrBoard::MarginLabel(std::nullopt), std::nullopt);
    EXPECT_TRUE(HrBoard::IsPhoto(std::string("nose")));
    EXPECT_TRUE(HrBoard::IsPhoto(std::string("short_head")));
    EXPECT_FALSE(HrBoard::IsPhoto(std::string("head")));
    EXPECT_FALSE(HrBoard::IsPhoto(std::nullopt));
    // 11 guards against going by the last digit alone, which would give 11st.
    const std::vector<std::pair<int, std::string>> ordinals{{1, "1st"}, {2, "2nd"},   {3, "3rd"},
                                                            {4, "4th"}, {11, "11th"}, {0, "0th"}};
    for (const auto& [place, text] : ordinals)
        EXPECT_EQ(HrBoard::Ordinal(place), text) << place;
    EXPECT_EQ(HrBoard::Percent(0.08643489), "8.64%");
}

} // namespace
} // namespace Casino::Games::HorseRacing
