// The tray of a roulette table: position keys, chips merging on a spot, undo by position, a
// partial acceptance, chips put down while the bets are out, repeat, and what the board shows on
// each anchor.
#include "GameKit/Roulette/RouletteBetTray.h"

#include "GameKit/Roulette/RouletteLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Roulette {
namespace {

using Platform::Decimal;
using Type = RouletteBetType;

TEST(TrayKeys, KeysNameTheTypeAndItsNumbers)
{
    struct Row
    {
        Type T;
        std::vector<int32_t> Numbers;
        std::string Key;
    };
    // A key is the type's word, a colon and the numbers joined by dashes. Dozen counts from zero,
    // so Dozen(1) is 13 to 24, and a bet with no numbers still keeps its colon.
    const Row rows[] = {
        {Type::Straight, {17}, "straight:17"},
        {Type::Split, {1, 2}, "split:1-2"},
        // A trio's key is a street's: the wire name "trio" is the selection's, not the key's.
        {Type::Street, {0, 1, 2}, "street:0-1-2"},
        {Type::Corner, {1, 2, 4, 5}, "corner:1-2-4-5"},
        {Type::Dozen, RouletteLayout::Dozen(1), "dozen:13-14-15-16-17-18-19-20-21-22-23-24"},
        {Type::High, {}, "high:"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(RouletteBetTray::KeyOf(row.T, row.Numbers), row.Key);
}

TEST(Tray, ChipsOnOneSpotMergeAndUndoTakesTheLastSpotWhole)
{
    RouletteBetTray tray;
    // Two chips of 50 on 7 share one entry with stake 100 and count 2; the 10 on 8 opens a second
    // entry, so the tray totals 110.
    tray.AddChip(Type::Straight, {7}, Decimal(50));
    tray.AddChip(Type::Straight, {7}, Decimal(50));
    tray.AddChip(Type::Straight, {8}, Decimal(10));
    ASSERT_EQ(tray.Tray().size(), 2U);
    EXPECT_EQ(tray.Tray()[0].Stake, Decimal(100));
    EXPECT_EQ(tray.Tray()[0].Chips, 2);
    EXPECT_EQ(tray.TrayTotal(), Decimal(110));

    EXPECT_TRUE(tray.UndoLast());
    ASSERT_EQ(tray.Tray().size(), 1U) << "the bet on 8 goes whole";
    EXPECT_EQ(tray.Tray()[0].Key, "straight:7");
    EXPECT_TRUE(tray.UndoLast());
    EXPECT_TRUE(tray.Tray().empty()) << "both chips on 7 go together";
    EXPECT_FALSE(tray.UndoLast());
    EXPECT_FALSE(tray.Clear());
}

TEST(Tray, APartialAcceptanceMovesOnlyTheAcceptedBets)
{
    RouletteBetTray tray;
    tray.AddChip(Type::Straight, {7}, Decimal(10));
    tray.AddChip(Type::Red, RouletteLayout::Reds(), Decimal(50));
    tray.AddChip(Type::Dozen, RouletteLayout::Dozen(0), Decimal(100));
    const std::vector<TrayBet> sent = tray.Sending();
    // The count says how many bets from the front of the sent list were accepted. With 1, the 10
    // on 7 moves to the placed bets, while red's 50 and the dozen's 100 remain.
    tray.Accept(sent, 1);
    ASSERT_EQ(tray.Placed().size(), 1U);
    EXPECT_EQ(tray.Placed()[0].Key, "straight:7");
    ASSERT_EQ(tray.Tray().size(), 2U) << "the refused and the unsent stay to be confirmed again";
    EXPECT_EQ(tray.Tray()[0].Type, Type::Red);
    EXPECT_EQ(tray.StakedOn("straight:7"), Decimal(10));

    // Confirmed again: the placed bet of a key grows instead of doubling.
    tray.AddChip(Type::Straight, {7}, Decimal(10));
    // A count beyond the three bets sent takes just those three. The 10 on 7 joins the 10 already
    // placed, and the total is 20 + 50 + 100 = 170.
    tray.Accept(tray.Sending(), 99);
    EXPECT_TRUE(tray.Tray().empty());
    ASSERT_EQ(tray.Placed().size(), 3U);
    EXPECT_EQ(tray.Placed()[0].Stake, Decimal(20));
    EXPECT_EQ(tray.Placed()[0].Chips, 2);
    EXPECT_EQ(tray.PlacedTotal(), Decimal(170));
}

TEST(Tray, ChipsPutDownWhileTheBetsAreOutStayOnTheTray)
{
    RouletteBetTray tray;
    tray.AddChip(Type::Straight, {7}, Decimal(10));
    // The list is copied here, so the chip added next raises the tray's entry to 20 in two chips
    // but leaves the sent bet at 10 in one.
    const std::vector<TrayBet> sent = tray.Sending();
    tray.AddChip(Type::Straight, {7}, Decimal(10));
    // Acceptance takes the sent amount off the entry: 20 less 10 leaves 10 and one chip. Dropping
    // the whole entry by its key would lose the late chip.
    tray.Accept(sent, 1);
    ASSERT_EQ(tray.Placed().size(), 1U);
    EXPECT_EQ(tray.Placed()[0].Stake, Decimal(10)) << "only what was sent is placed";
    ASSERT_EQ(tray.Tray().size(), 1U);
    EXPECT_EQ(tray.Tray()[0].Stake, Decimal(10));
    EXPECT_EQ(tray.Tray()[0].Chips, 1);
}

TEST(Tray, AnAcceptanceAfterTheTrayEmptiedOnlyPlaces)
{
    RouletteBetTray tray;
    tray.AddChip(Type::Straight, {7}, Decimal(10));
    const std::vector<TrayBet> sent = tray.Sending();
    tray.AddChip(Type::Straight, {9}, Decimal(10));
    tray.UndoLast();
    tray.Clear();
    // This spot has the same key as the bet that was sent, but that entry was cleared. Matching by
    // key alone would take the 10 off the new bet and leave 40 where 50 is expected.
    tray.AddChip(Type::Straight, {7}, Decimal(50));
    tray.Accept(sent, 1);
    ASSERT_EQ(tray.Tray().size(), 1U) << "a new bet on the same spot is not the one sent";
    EXPECT_EQ(tray.Tray()[0].Stake, Decimal(50));
}

TEST(Tray, RepeatCopiesTheLastSettledRoundIntoTheTray)
{
    RouletteBetTray tray;
    EXPECT_FALSE(tray.Repeat());
    tray.AddChip(Type::Straight, {7}, Decimal(10));
    tray.AddChip(Type::Straight, {7}, Decimal(10));
    tray.AddChip(Type::Odd, RouletteLayout::Odds(), Decimal(50));
    tray.Accept(tray.Sending(), 2);
    // Must come before NewRound, which empties the placed bets being kept. The kept round is 20 on
    // 7 in two chips and 50 on odd, so LastTotal is 70, and Repeat brings the chip counts back
    // too.
    tray.KeepPlacedForRepeat();
    tray.NewRound();
    EXPECT_TRUE(tray.Tray().empty());
    EXPECT_TRUE(tray.Placed().empty());
    EXPECT_EQ(tray.LastTotal(), Decimal(70));
    EXPECT_TRUE(tray.Repeat());
    ASSERT_EQ(tray.Tray().size(), 2U);
    EXPECT_EQ(tray.Tray()[0].Chips, 2);
    EXPECT_EQ(tray.TrayTotal(), Decimal(70));
}

TEST(TrayCoverage, BetsWithoutAPositionShowOnTheCellOfTheirFirstNumber)
{
    RouletteBetTray tray;
    tray.AddChip(Type::Split, {1, 2}, Decimal(10));
    tray.AddChip(Type::Straight, {1}, Decimal(50));
    tray.AddChip(Type::Straight, {1}, Decimal(50));
    tray.AddChip(Type::Red, RouletteLayout::Reds(), Decimal(100));
    const std::string redKey = RouletteBetTray::KeyOf(Type::Red, RouletteLayout::Reds());
    // The predicate says which keys have an anchor on the board. The split has none, so its 10 in
    // one chip joins the 100 in two chips on the cell of 1, giving 110 and 3. Covered still goes
    // by the split's real numbers, so 2 is in it.
    const BoardCoverage coverage =
        tray.Coverage([&](std::string_view key) { return key.starts_with("straight:") || key == redKey; });
    ASSERT_TRUE(coverage.Spots.contains("straight:1"));
    EXPECT_EQ(coverage.Spots.at("straight:1").Amount, Decimal(110))
        << "the split and the straight-up together";
    EXPECT_EQ(coverage.Spots.at("straight:1").Chips, 3);
    EXPECT_FALSE(coverage.Spots.contains("split:1-2"));
    EXPECT_EQ(coverage.Spots.at(redKey).Amount, Decimal(100));
    EXPECT_TRUE(coverage.Covered.contains(2));
    EXPECT_TRUE(coverage.Covered.contains(36)) << "a red pocket is covered by the red bet";
    EXPECT_FALSE(coverage.Covered.contains(4)) << "4 is black and not split";
}

} // namespace
} // namespace Casino::Games::Roulette
