/*
 * Pins the text forms of runner keys and price labels: plain digits after the prefix, and a
 * trailing zero dropped, so "4.50" reads "4.5x".
 */
#include "GameKit/Racing/Prices/RacePrices.h"

#include <gtest/gtest.h>

namespace Casino::Games::Racing {
namespace {

TEST(RacePrices, RunnerKeysAreThePrefixAndTheInvariantNumber)
{
    EXPECT_EQ(RacePrices::WinKey(12), "win_12");
    EXPECT_EQ(RacePrices::WinKey(3), "win_3");
    EXPECT_EQ(RacePrices::PlaceKey(3), "place_3");
    EXPECT_EQ(RacePrices::PlaceKey(10000), "place_10000") << "no group separator";
    EXPECT_EQ(RacePrices::Label(std::string("4.50")), std::optional<std::string>("4.5x"));
}

} // namespace
} // namespace Casino::Games::Racing
