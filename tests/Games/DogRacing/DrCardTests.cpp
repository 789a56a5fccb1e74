/*
 * Checks the fixed card of six traps and what is built on it: selections, drawn outcomes and the
 * short texts the screen shows. The chances are worked out again from the weights, so an error in
 * the card's stored figures shows up as a difference. Selections and outcomes are tables in which
 * a row holds an input with its expected results, and one test body runs for every row. Several
 * rows use traps off the card or broken JSON, because these types answer such input with fallback
 * values.
 */
#include "Games/DogRacing/DrBoard.h"
#include "Games/DogRacing/DrOutcome.h"
#include "Games/DogRacing/DrSelection.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Casino::Games::DogRacing {
namespace {

// The weighted draw worked from the weights alone: first with w_i / 100, or second behind any
// other trap j with (w_j / 100) × (w_i / (100 − w_j)).
double HarvillePlace(int trap)
{
    // For trap 1, weight 30, the win part is 0.30. Trap 2, weight 22, adds 0.22 × 30/78 = 0.0846
    // to the second part, and the other four traps add theirs in the same way.
    double first = 0;
    double second = 0;
    for (const DrRunner& other : DrBoard::All()) {
        // A trap cannot finish second behind itself, so its own turn gives the win part and skips
        // the sum.
        if (other.Trap() == trap) {
            first = other.Weight() / 100.0;
            continue;
        }
        // Find returns null for a trap off the card, so this helper may only be called with traps
        // that are on it.
        const double own = DrBoard::Find(trap)->Weight();
        second += (other.Weight() / 100.0) * (own / (100.0 - other.Weight()));
    }
    return first + second;
}

TEST(DrCard, SixTrapsInOrderWhoseWeightsMakeAHundred)
{
    const std::vector<std::pair<int, const char*>> card{{1, "Raftaar"},  {2, "Jugnu"}, {3, "Chandni"},
                                                        {4, "Sikandar"}, {5, "Titli"}, {6, "Badshah"}};
    // The loop indexes both lists by the same position, so unequal sizes must end the test first.
    ASSERT_EQ(DrBoard::All().size(), card.size());
    int weights = 0;
    for (size_t i = 0; i < card.size(); ++i) {
        EXPECT_EQ(DrBoard::All()[i].Trap(), card[i].first);
        EXPECT_EQ(DrBoard::All()[i].Name(), card[i].second);
        // Find hands out the address of the entry inside All(), not of a copy.
        EXPECT_EQ(DrBoard::Find(card[i].first), &DrBoard::All()[i]);
        weights += DrBoard::All()[i].Weight();
    }
    // A total of 100 is what lets a weight be read directly as a win chance in percent.
    EXPECT_EQ(weights, 100);
    // Traps count from 1, so 0 and 7 are the nearest numbers on either side of the card.
    EXPECT_EQ(DrBoard::Find(0), nullptr);
    EXPECT_EQ(DrBoard::Find(7), nullptr);
    EXPECT_EQ(DrBoard::MinStake, Platform::Decimal(10));
}

TEST(DrCard, PlaceChancesAreTheWeightedDrawRoundedToSixPlaces)
{
    // Without rounding the six place chances would add up to exactly two, as two dogs fill the
    // first two places in every race.
    double sum = 0;
    for (const DrRunner& runner : DrBoard::All()) {
        // Half a unit of the sixth decimal is the most that correct rounding can move a value.
        EXPECT_NEAR(runner.PlaceProbability(), HarvillePlace(runner.Trap()), 0.5e-6) << runner.Name();
        sum += runner.PlaceProbability();
    }
    // Six roundings leave the sum a millionth short of two.
    EXPECT_NEAR(sum, 1.999999, 1e-9);
}

TEST(DrCard, ChanceLabelsOfARunner)
{
    const DrRunner& raftaar = *DrBoard::Find(1);
    // The win label comes from the weight, 30, and the place label from 0.550309, cut to two
    // decimals of a percent.
    EXPECT_EQ(raftaar.WinChanceLabel(), "30.00%");
    EXPECT_EQ(raftaar.PlaceChanceLabel(), "55.03%");
    const DrRunner& badshah = *DrBoard::Find(6);
    EXPECT_EQ(badshah.WinChanceLabel(), "8.00%");
    EXPECT_EQ(badshah.PlaceChanceLabel(), "17.41%");
}

TEST(DrCard, ForecastChanceFromTheTwoWeights)
{
    // Trap 1 wins with 0.30, then trap 2 is drawn with its 22 out of the remaining 70, about
    // 0.0943. The order matters, as the second dog's share depends on the weight the winner takes
    // away.
    EXPECT_NEAR(DrBoard::ForecastProbability(1, 2), 0.3 * 22 / 70, 1e-12);
    EXPECT_NEAR(DrBoard::ForecastProbability(6, 1), 0.08 * 30 / 92, 1e-12);
    // One dog cannot fill both places, and traps 7 and 0 are off the card: such pairs have a
    // chance of zero.
    EXPECT_EQ(DrBoard::ForecastProbability(3, 3), 0.0);
    EXPECT_EQ(DrBoard::ForecastProbability(2, 7), 0.0);
    EXPECT_EQ(DrBoard::ForecastProbability(0, 2), 0.0);
}

// One selection with the four texts it must produce, each compared in full.
struct SelectionRow
{
    // Also gives the generated test its name, through TestNames::From.
    const char* Why;
    DrSelection Selection;
    // Compared as text, so the order of the members and the absence of spaces count too.
    const char* Json;
    const char* Key;
    const char* Label;
    // The wording and the figure together; for a win off the card the line ends after the
    // separator.
    const char* Chance;
};

class DrCardSelection : public ::testing::TestWithParam<SelectionRow>
{
};

// Off the card the texts fall back in different ways: Win(7) shows its number and no figure, while
// a forecast to trap 9 shows a question mark and 0.00%. A market value outside the enum takes the
// forecast path in all four texts.
TEST_P(DrCardSelection, WireFormKeyAndSlipTexts)
{
    const SelectionRow& row = GetParam();
    // The first call builds the JSON value and the second writes it out as text.
    EXPECT_EQ(row.Selection.ToJson().ToJson(), row.Json);
    EXPECT_EQ(row.Selection.Key(), row.Key);
    EXPECT_EQ(row.Selection.Label(), row.Label);
    EXPECT_EQ(row.Selection.ChanceLine(), row.Chance);
}

// Chances: win 22/100; place trap 4 0.274756; forecast 6→1 0.08 × 30/92 = 0.02609; 1→2
// 0.3 × 22/70 = 0.09429.
INSTANTIATE_TEST_SUITE_P(
    Table, DrCardSelection,
    ::testing::Values(
        SelectionRow{"win on trap 2", DrSelection::Win(2), R"({"type":"win","runner":2})", "win_2",
                     "WIN  Jugnu", "Finishes first  \u00B7  22.00%"},
        SelectionRow{"place on trap 4", DrSelection::Place(4), R"({"type":"place","runner":4})", "place_4",
                     "PLACE  Sikandar", "Finishes first or second  \u00B7  27.48%"},
        SelectionRow{"forecast 6 then 1", DrSelection::Forecast(6, 1),
                     R"({"type":"forecast","first":6,"second":1})", "fc_6_1",
                     "FORECAST  Badshah then Raftaar", "First and second, in that order  \u00B7  2.61%"},
        SelectionRow{"forecast 1 then 2", DrSelection::Forecast(1, 2),
                     R"({"type":"forecast","first":1,"second":2})", "fc_1_2", "FORECAST  Raftaar then Jugnu",
                     "First and second, in that order  \u00B7  9.43%"},
        SelectionRow{"win off the card shows its number and no chance", DrSelection::Win(7),
                     R"({"type":"win","runner":7})", "win_7", "WIN  7", "Finishes first  \u00B7  "},
        SelectionRow{"forecast to a trap off the card", DrSelection::Forecast(2, 9),
                     R"({"type":"forecast","first":2,"second":9})", "fc_2_9", "FORECAST  Jugnu then ?",
                     "First and second, in that order  \u00B7  0.00%"},
        SelectionRow{"an unknown market is written as a forecast",
                     DrSelection{static_cast<DrMarket>(7), 3, 5},
                     R"({"type":"forecast","first":3,"second":5})", "fc_3_5", "FORECAST  Chandni then Titli",
                     "First and second, in that order  \u00B7  2.05%"}),
    TestNames::From(&SelectionRow::Why));

TEST(DrCardSelection, FactoriesCheckNothing)
{
    // Win and place leave the second trap at 0, and equality compares it as well. The factories
    // accept 0, 9 or the same trap twice, so a caller must check the traps itself.
    EXPECT_EQ(DrSelection::Win(0), (DrSelection{DrMarket::Win, 0, 0}));
    EXPECT_EQ(DrSelection::Place(9), (DrSelection{DrMarket::Place, 9, 0}));
    EXPECT_EQ(DrSelection::Forecast(4, 4), (DrSelection{DrMarket::Forecast, 4, 4}));
}

// One JSON text with everything that must be read from it; a row that is not present expects empty
// values throughout.
struct OutcomeRow
{
    const char* Why;
    const char* Json;
    bool Present;
    // Stays empty for an order of the wrong length; the entries that could be read are not kept.
    std::vector<int32_t> Order;
    // NameAt 0, 2 and 5 (empty when not present).
    const char* Winner;
    const char* Third;
    const char* Last;
    bool HasMargin;
};

class DrCardOutcome : public ::testing::TestWithParam<OutcomeRow>
{
};

// The body reads the fields of absent outcomes as well, so names must come back empty there rather
// than fail on an empty order.
TEST_P(DrCardOutcome, ReadWholeOrNotAtAll)
{
    const OutcomeRow& row = GetParam();
    const DrOutcome outcome = DrOutcome::FromJson(Net::JsonValue::Parse(row.Json));
    EXPECT_EQ(outcome.IsPresent, row.Present);
    EXPECT_EQ(outcome.Order, row.Order);
    EXPECT_EQ(outcome.WinnerName(), row.Winner);
    EXPECT_EQ(outcome.NameAt(2), row.Third);
    EXPECT_EQ(outcome.NameAt(5), row.Last);
    // A margin does not survive alone: the rows with a null or missing order carry "nose" and
    // still expect none.
    EXPECT_EQ(outcome.Margin.has_value(), row.HasMargin);
    // Off the order's end, and before its start, there is no name.
    EXPECT_EQ(outcome.NameAt(6), "");
    EXPECT_EQ(outcome.NameAt(-1), "");
}

// The number of entries decides whether an outcome is present, not their values: ["4",1,2,3,"x",6]
// is kept as 4 1 2 3 0 6, while five or eight good numbers are dropped. A missing name falls back
// by position, so order [5,4,3,2,1,6] with two names gives "Trap 3" for third place.
INSTANTIATE_TEST_SUITE_P(
    Table, DrCardOutcome,
    ::testing::Values(
        OutcomeRow{
            "whole",
            R"({"order":[3,1,2,6,5,4],"names":["Chandni","Raftaar","Jugnu","Badshah","Titli","Sikandar"],"margin":"neck"})",
            true,
            {3, 1, 2, 6, 5, 4},
            "Chandni",
            "Jugnu",
            "Sikandar",
            true},
        OutcomeRow{"six without names or margin: trap numbers stand in, never the card",
                   R"({"order":[3,1,2,6,5,4]})",
                   true,
                   {3, 1, 2, 6, 5, 4},
                   "Trap 3",
                   "Trap 2",
                   "Trap 4",
                   false},
        OutcomeRow{"two names: the third is its trap",
                   R"({"order":[5,4,3,2,1,6],"names":["Titli","Sikandar"]})",
                   true,
                   {5, 4, 3, 2, 1, 6},
                   "Titli",
                   "Trap 3",
                   "Trap 6",
                   false},
        OutcomeRow{"an empty name gives the trap",
                   R"({"order":[2,1,3,4,5,6],"names":["","Raftaar","Chandni"]})",
                   true,
                   {2, 1, 3, 4, 5, 6},
                   "Trap 2",
                   "Chandni",
                   "Trap 6",
                   false},
        OutcomeRow{"names not an array read as none",
                   R"({"order":[1,2,3,4,5,6],"names":"Raftaar"})",
                   true,
                   {1, 2, 3, 4, 5, 6},
                   "Trap 1",
                   "Trap 3",
                   "Trap 6",
                   false},
        OutcomeRow{"numeric text reads as the number, other text as 0",
                   R"({"order":["4",1,2,3,"x",6]})",
                   true,
                   {4, 1, 2, 3, 0, 6},
                   "Trap 4",
                   "Trap 2",
                   "Trap 6",
                   false},
        OutcomeRow{"eight entries", R"({"order":[1,2,3,4,5,6,7,8]})", false, {}, "", "", "", false},
        OutcomeRow{"five entries",
                   R"({"order":[1,2,3,4,5],"names":["a","b","c","d","e"]})",
                   false,
                   {},
                   "",
                   "",
                   "",
                   false},
        OutcomeRow{"an array", R"([1,2,3,4,5,6])", false, {}, "", "", "", false},
        OutcomeRow{"a JSON null", "null", false, {}, "", "", "", false},
        OutcomeRow{"a null order", R"({"order":null,"margin":"nose"})", false, {}, "", "", "", false},
        OutcomeRow{"no order", R"({"names":["Raftaar"],"margin":"nose"})", false, {}, "", "", "", false}),
    TestNames::From(&OutcomeRow::Why));

TEST(DrCardOutcome, MarginIsTheCodeAsText)
{
    EXPECT_EQ(
        DrOutcome::FromJson(Net::JsonValue::Parse(R"({"order":[1,2,3,4,5,6],"margin":"short_head"})")).Margin,
        "short_head");
    // A null margin reads as no margin at all, not as an empty text.
    EXPECT_EQ(DrOutcome::FromJson(Net::JsonValue::Parse(R"({"order":[1,2,3,4,5,6],"margin":null})")).Margin,
              std::nullopt);
}

TEST(DrCardTexts, MarginWordsPhotoAndOrdinalsAsTheKitWritesThem)
{
    EXPECT_EQ(DrBoard::MarginLabel(std::string("half_length")), "half a length");
    // The capital letter matters: this text comes back unchanged.
    EXPECT_EQ(DrBoard::MarginLabel(std::string("Neck")), "Neck");
    EXPECT_TRUE(DrBoard::IsPhoto(std::string("nose")));
    EXPECT_FALSE(DrBoard::IsPhoto(std::string("head")));
    EXPECT_EQ(DrBoard::Ordinal(2), "2nd");
    EXPECT_EQ(DrBoard::Ordinal(6), "6th");
    // 0.0260869 is 2.60869 percent, rounded up to 2.61.
    EXPECT_EQ(DrBoard::Percent(0.0260869), "2.61%");
}

} // namespace
} // namespace Casino::Games::DogRacing
