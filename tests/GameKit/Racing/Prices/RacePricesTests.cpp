#include "GameKit/Racing/Prices/RacePrices.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Games::Racing {
namespace {

TEST(RacePrices, RunnerKeysAreThePrefixAndTheInvariantNumber)
{
    EXPECT_EQ(RacePrices::WinKey(12), "win_12");
    EXPECT_EQ(RacePrices::WinKey(3), "win_3");
    EXPECT_EQ(RacePrices::PlaceKey(3), "place_3");
    EXPECT_EQ(RacePrices::PlaceKey(10000), "place_10000") << "no group separator";
}

// Every price on a card reads to the hundredth, so a column of them lines up; a finer price is
// cut down, since a label above the published maximum would promise more than the race pays.
TEST(RacePrices, LabelsReadAlikeToTheHundredth)
{
    struct Case
    {
        std::optional<std::string> published;
        std::optional<std::string> label;
    };
    const Case cases[] = {
        {"3.8", "3.80x"},      {"4.75", "4.75x"},  {"19", "19.00x"},   {"4.50", "4.50x"},
        {"23.7500", "23.75x"}, {"3.875", "3.87x"}, {"1.999", "1.99x"}, {"1234.5", "1234.50x"},
        {"0.5", "0.50x"},      {"abc", "abcx"},    {"", std::nullopt}, {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RacePrices::Label(c.published), c.label) << c.published.value_or("(none)");
    }
}

} // namespace
} // namespace Casino::Games::Racing
