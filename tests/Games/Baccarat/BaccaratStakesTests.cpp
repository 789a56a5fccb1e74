// The table's staging map: the order in which the confirmation sends the spots.
#include "Games/Baccarat/BaccaratStakes.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Casino::Games::Baccarat {
namespace {

using Platform::Decimal;

// Insertion order; a re-entering spot takes the latest freed slot.
struct OrderRow
{
    // TestNames::From reads this field to name the case, and GoogleTest wants each name in a suite
    // to be different, so no two rows may share a text.
    const char* Why;
    // Runs on a newly built BaccaratStakes, so a row has to carry its whole history of adds and
    // removals.
    std::function<void(BaccaratStakes&)> Steps;
    // Serves twice: its sequence is compared with Entries(), and its length is the expected
    // Count().
    std::vector<BaccaratBet> Order;
};

class BaccaratStakeOrder : public ::testing::TestWithParam<OrderRow>
{
};

TEST_P(BaccaratStakeOrder, KeepsTheSendingOrder)
{
    BaccaratStakes stakes;
    GetParam().Steps(stakes);
    std::vector<BaccaratBet> order;
    // The amount is bound but not compared, because these rows are about position alone; sums are
    // checked in the separate test below.
    for (const auto& [bet, amount] : stakes.Entries())
        order.push_back(bet);
    EXPECT_EQ(order, GetParam().Order);
    // Count() is checked apart from the walk so that a freed slot cannot be counted as a spot. In
    // the third row six adds less two removals must give 4.
    EXPECT_EQ(stakes.Count(), GetParam().Order.size());
}

INSTANTIATE_TEST_SUITE_P(Map, BaccaratStakeOrder,
                         ::testing::Values(OrderRow{"spots in the order they entered",
                                                    [](BaccaratStakes& s) {
                                                        s.Add(BaccaratBet::Tie, 20);
                                                        s.Add(BaccaratBet::Player, 20);
                                                        // Tie is already staged, so this adds to its entry
                                                        // and keeps its first place. The result is two
                                                        // entries, not three.
                                                        s.Add(BaccaratBet::Tie, 20);
                                                    },
                                                    {BaccaratBet::Tie, BaccaratBet::Player}},
                                           OrderRow{"a spot entering after a removal takes the removed slot",
                                                    [](BaccaratStakes& s) {
                                                        s.Add(BaccaratBet::Player, 20);
                                                        s.Add(BaccaratBet::Tie, 20);
                                                        s.Add(BaccaratBet::Banker, 20);
                                                        s.Remove(BaccaratBet::Player);
                                                        // Player left slot 0, so EitherPair lands there and
                                                        // is listed before Tie and Banker although it
                                                        // entered last.
                                                        s.Add(BaccaratBet::EitherPair, 20);
                                                    },
                                                    {BaccaratBet::EitherPair, BaccaratBet::Tie,
                                                     BaccaratBet::Banker}},
                                           OrderRow{"the most recently removed slot is reused first",
                                                    [](BaccaratStakes& s) {
                                                        s.Add(BaccaratBet::Player, 20);
                                                        s.Add(BaccaratBet::Tie, 20);
                                                        s.Add(BaccaratBet::Banker, 20);
                                                        s.Remove(BaccaratBet::Banker);
                                                        // Banker freed slot 2 first and Tie slot 1 second,
                                                        // so slot 1 is now the latest freed one.
                                                        s.Remove(BaccaratBet::Tie);
                                                        // Takes slot 1. BankerPair then takes slot 2, and
                                                        // EitherPair finds no freed slot left and is
                                                        // appended as slot 3.
                                                        s.Add(BaccaratBet::PlayerPair, 20);
                                                        s.Add(BaccaratBet::BankerPair, 20);
                                                        s.Add(BaccaratBet::EitherPair, 20);
                                                    },
                                                    {BaccaratBet::Player, BaccaratBet::PlayerPair,
                                                     BaccaratBet::BankerPair, BaccaratBet::EitherPair}},
                                           OrderRow{"emptying forgets the freed slots",
                                                    [](BaccaratStakes& s) {
                                                        s.Add(BaccaratBet::Player, 20);
                                                        s.Add(BaccaratBet::Tie, 20);
                                                        s.Remove(BaccaratBet::Player);
                                                        // Removing Player left slot 0 marked as free.
                                                        // Clear() has to drop that mark with the entries, so
                                                        // that the two adds below count as first and second
                                                        // again.
                                                        s.Clear();
                                                        s.Add(BaccaratBet::Banker, 20);
                                                        s.Add(BaccaratBet::Player, 20);
                                                    },
                                                    {BaccaratBet::Banker, BaccaratBet::Player}}),
                         TestNames::From(&OrderRow::Why));

TEST(BaccaratStakes, AddsUpSetsInPlaceAndDropsRemovedSpots)
{
    BaccaratStakes stakes;
    stakes.Add(BaccaratBet::Player, Decimal(100));
    // Add on a staged spot sums: 100 + 20 = 120.
    stakes.Add(BaccaratBet::Player, Decimal(20));
    // Set on a spot without a stake creates its entry, which brings the total to 120 + 500 = 620.
    stakes.Set(BaccaratBet::Tie, Decimal(500));
    EXPECT_EQ(stakes.Amount(BaccaratBet::Player), Decimal(120));
    EXPECT_EQ(stakes.Total(), Decimal(620));
    stakes.Remove(BaccaratBet::Player);
    // Repeated on purpose: removing an absent spot has to change nothing.
    stakes.Remove(BaccaratBet::Player);
    EXPECT_FALSE(stakes.Has(BaccaratBet::Player));
    // An absent spot reads as a default Decimal and does not raise an error.
    EXPECT_EQ(stakes.Amount(BaccaratBet::Player), Decimal());
    EXPECT_EQ(stakes.Count(), 1U) << "a second removal of the same spot frees nothing more";
    // Two spots enter after the double removal. Had it recorded Player's slot twice, both could be
    // handed the same slot and the count below would fall short of 3.
    stakes.Add(BaccaratBet::Banker, Decimal(20));
    stakes.Add(BaccaratBet::Player, Decimal(20));
    EXPECT_EQ(stakes.Count(), 3U);
}

} // namespace
} // namespace Casino::Games::Baccarat
