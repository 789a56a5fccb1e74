// The bet memory: the rail's capacity and order, the landing heat per board, the prices learned
// per board and pick count, and that failed and voided bets leave no trace.
#include "Games/CardFinding/CardFindingMemory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::CardFinding {
namespace {

using Platform::Decimal;

// Leaves Error and Voided unset, so Remember takes the bet. The id defaults to "1", as only the
// rail test tells bets apart; the heat test repeats it and still expects every valid landing to
// count.
CardFindingResult Bet(int32_t layout, std::vector<int32_t> picks, int32_t prize, bool won,
                      std::string id = "1")
{
    CardFindingResult r;
    r.BetId = std::move(id);
    r.Layout = layout;
    r.Picks = std::move(picks);
    r.Prize = prize;
    r.Won = won;
    return r;
}

TEST(CardFindingMemoryRail, KeepsTheTwentyNewestNewestFirst)
{
    CardFindingMemory memory;
    // One bet more than the rail holds: with ids 1 to 21 sent in, "1" has to drop out and the ends
    // read "21" and "2".
    for (int i = 1; i <= 21; ++i)
        EXPECT_TRUE(memory.Remember(Bet(5, {0}, 1, false, std::to_string(i)), 0, 5));
    // A wrong size stops the test here, before front() and back() are read from a rail that might
    // be empty.
    ASSERT_EQ(memory.History().size(), CardFindingMemory::kRailCapacity);
    EXPECT_EQ(memory.History().front().BetId, "21");
    EXPECT_EQ(memory.History().back().BetId, "2") << "the oldest was pushed off";
}

TEST(CardFindingMemoryRail, FailedAndVoidedBetsAreNeverRememberedNorCountedAsLosses)
{
    CardFindingMemory memory;
    CardFindingResult failed;
    failed.Error = "insufficient_funds";
    // Has a real board and prize position, so position 3 would show heat if the void were counted.
    CardFindingResult voided = Bet(5, {1}, 3, false);
    voided.Voided = true;
    EXPECT_FALSE(memory.Remember(failed, 0, 5));
    EXPECT_FALSE(memory.Remember(voided, 0, 5));
    EXPECT_TRUE(memory.History().empty());
    EXPECT_EQ(memory.Heat(5), std::vector<LandingHeat>(5, LandingHeat::None)) << "a void lands nowhere";
}

TEST(CardFindingMemoryHeat, TheMostFrequentLandingIsHotOthersWarmPerBoard)
{
    CardFindingMemory memory;
    memory.Remember(Bet(5, {0}, 1, false), 0, 5);
    memory.Remember(Bet(5, {0}, 1, false), 0, 5);
    memory.Remember(Bet(5, {0}, 3, false), 0, 5);
    // Lands on the 10-card board while 5 is passed as the current one: the bet's own layout
    // decides where it counts.
    memory.Remember(Bet(10, {0}, 9, false), 0, 5);
    memory.Remember(Bet(5, {0}, -1, false), 0, 5);
    using enum LandingHeat;
    // Position 1 was landed on twice and position 3 once, hence hot and warm.
    EXPECT_EQ(memory.Heat(5), (std::vector<LandingHeat>{None, Hot, None, Warm, None}))
        << "a prize of -1 adds no landing";
    std::vector<LandingHeat> ten(10, None);
    ten[9] = Hot;
    EXPECT_EQ(memory.Heat(10), ten);
    EXPECT_EQ(memory.Heat(20), std::vector<LandingHeat>(20, None)) << "a board without bets is plain";

    // With layout 0 the last argument stands in, so position 2 counts for the 3-card board.
    memory.Remember(Bet(0, {0}, 2, false), 0, 3);
    EXPECT_EQ(memory.Heat(3), (std::vector<LandingHeat>{None, None, Hot}))
        << "no board size counts on the current";
}

TEST(CardFindingMemoryPrices, AWinTeachesThePriceOfItsBoardAndPickCount)
{
    CardFindingMemory memory;
    EXPECT_FALSE(memory.ToWin(Decimal(100), 5, 2).has_value()) << "nothing before the first win";
    memory.Remember(Bet(5, {1, 3}, 3, true), Decimal::Parse("1.9"), 5);
    // An empty optional never equals a value, so this also fails if no price was learned.
    EXPECT_EQ(memory.ToWin(Decimal(100), 5, 2), Decimal::Parse("190.00"));
    EXPECT_EQ(memory.ToWin(Decimal::Parse("33.33"), 5, 2), Decimal::Parse("63.32"))
        << "63.327 is cut, not rounded";
    EXPECT_FALSE(memory.ToWin(Decimal(100), 5, 3).has_value())
        << "three named cards have a price of their own";
    EXPECT_FALSE(memory.ToWin(Decimal(100), 10, 2).has_value()) << "so has the 10-card board";
    EXPECT_FALSE(memory.ToWin(Decimal(100), 5, 0).has_value());

    // Both bets name two cards on the 5-card board, the pair already priced at 1.9, so a price of
    // 0 taken from either would show in the next check.
    memory.Remember(Bet(5, {0, 1}, 3, false), 0, 5);
    memory.Remember(Bet(5, {0, 1}, 0, true), 0, 5);
    EXPECT_EQ(memory.ToWin(Decimal(100), 5, 2), Decimal::Parse("190.00"))
        << "a loss or a win paying 0 teach nothing";
    memory.Remember(Bet(5, {2, 4}, 4, true), Decimal::Parse("2.425"), 5);
    EXPECT_EQ(memory.ToWin(Decimal(100), 5, 2), Decimal::Parse("242.50")) << "a later win replaces the price";
    EXPECT_EQ(CardFindingMemory::PriceKey(52, 1), 52001);
}

} // namespace
} // namespace Casino::Games::CardFinding
