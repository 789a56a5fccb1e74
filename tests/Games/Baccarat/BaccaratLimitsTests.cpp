/*
 * Pins the fixed tables of the Baccarat bets: each bet's wire name, felt label and layout spot,
 * the way back from wire name to bet, the display order and the table minimum. Both directions
 * share one fallback, either pair, for values they don't recognise.
 */
#include "Games/Baccarat/BaccaratLimits.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::Baccarat {
namespace {

struct NamesRow
{
    const char* Why;
    BaccaratBet Bet;
    const char* Wire;
    const char* Label;
    const char* Spot;
};

class BaccaratBetNames : public ::testing::TestWithParam<NamesRow>
{
};

TEST_P(BaccaratBetNames, NameEachBetOnTheWireTheFeltAndTheLayout)
{
    const NamesRow& row = GetParam();
    EXPECT_EQ(BaccaratLimits::Wire(row.Bet), row.Wire);
    EXPECT_EQ(BaccaratLimits::Label(row.Bet), row.Label);
    EXPECT_EQ(BaccaratLimits::SpotName(row.Bet), row.Spot);
}

// The last two rows cast numbers on either side of the named bets, 17 and -1, so the fallback is
// checked both above and below the range.
INSTANTIATE_TEST_SUITE_P(
    Table, BaccaratBetNames,
    ::testing::Values(NamesRow{"player", BaccaratBet::Player, "player", "PLAYER", "spot-player"},
                      NamesRow{"banker", BaccaratBet::Banker, "banker", "BANKER", "spot-banker"},
                      NamesRow{"tie", BaccaratBet::Tie, "tie", "TIE", "spot-tie"},
                      NamesRow{"player pair", BaccaratBet::PlayerPair, "player_pair", "P PAIR", "spot-ppair"},
                      NamesRow{"banker pair", BaccaratBet::BankerPair, "banker_pair", "B PAIR", "spot-bpair"},
                      NamesRow{"either pair", BaccaratBet::EitherPair, "either_pair", "EITHER PAIR",
                               "spot-either"},
                      NamesRow{"a value outside the enumeration reads as either pair",
                               static_cast<BaccaratBet>(17), "either_pair", "EITHER PAIR", "spot-either"},
                      NamesRow{"a negative value reads as either pair", static_cast<BaccaratBet>(-1),
                               "either_pair", "EITHER PAIR", "spot-either"}),
    TestNames::From(&NamesRow::Why));

// The round trip covers every listed bet. Matching is exact: "Player" differs only by case and "
// tie" only by a leading space, and both fall back. "either_pair" gives the same bet whether it is
// matched or falls through.
TEST(BaccaratLimitsTable, ReadsEveryWireNameBackAndAnythingElseAsEitherPair)
{
    for (const BaccaratBet bet : BaccaratLimits::All())
        EXPECT_EQ(BaccaratLimits::BetOf(BaccaratLimits::Wire(bet)), bet) << BaccaratLimits::Wire(bet);
    for (const char* other : {"", "Player", "dragon", " tie", "either_pair"})
        EXPECT_EQ(BaccaratLimits::BetOf(other), BaccaratBet::EitherPair) << other;
}

// The arrays are compared element by element, so swapping two spots fails even though the same six
// remain. The tie sits between player and banker, and either pair between the two side pairs.
TEST(BaccaratLimitsTable, ListsTheSixSpotsInDisplayOrderAndStartsAtTwenty)
{
    const std::array<BaccaratBet, 6> order = {BaccaratBet::Player,     BaccaratBet::Tie,
                                              BaccaratBet::Banker,     BaccaratBet::PlayerPair,
                                              BaccaratBet::EitherPair, BaccaratBet::BankerPair};
    EXPECT_EQ(BaccaratLimits::All(), order);
    EXPECT_EQ(BaccaratLimits::TableMin, Platform::Decimal::Parse("20"));
}

} // namespace
} // namespace Casino::Games::Baccarat
