// The ladder cache: a rung is named only for the bet the cache holds and only where it has one;
// a step reply without a ladder keeps the placement's; the wire list is whatever it holds.
#include "GameKit/Ladder/LadderCache.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Ladder {
namespace {

// Goes through FromServer because the tests compare rungs as text, trailing zeros included.
std::vector<Models::Multiplier> LadderOf(std::initializer_list<const char*> rungs)
{
    std::vector<Models::Multiplier> ladder;
    for (const char* rung : rungs)
        ladder.push_back(Models::Multiplier::FromServer(rung));
    return ladder;
}

struct RungRow
{
    const char* Why;
    int64_t BetId;
    // Counts from one, so a ladder of three rungs answers for 1 to 3.
    int32_t K;
    // Compared as text: "1.03" would not match "1.0300". An empty optional means there is no rung.
    std::optional<std::string> Expected;
};

class LadderRungs : public ::testing::TestWithParam<RungRow>
{
};

TEST_P(LadderRungs, AreNamedOnlyForTheCachedBet)
{
    const RungRow& row = GetParam();
    LadderCache cache;
    // The rows share this ladder, so they differ only in the bet and the rung they ask for.
    cache.Adopt(812, LadderOf({"1.0300", "1.0800", "1.1250"}));
    EXPECT_EQ(cache.RungAt(row.BetId, row.K), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LadderRungs,
                         ::testing::Values(RungRow{"rung one is the first", 812, 1, "1.0300"},
                                           RungRow{"the last rung is the top", 812, 3, "1.1250"},
                                           RungRow{"past the top there is no rung", 812, 4, std::nullopt},
                                           RungRow{"rung zero does not exist", 812, 0, std::nullopt},
                                           RungRow{"a negative rung does not exist", 812, -1, std::nullopt},
                                           RungRow{"another bet's step learns nothing of this ladder", 813, 2,
                                                   std::nullopt}),
                         TestNames::From(&RungRow::Why));

TEST(LadderCacheLife, StartsEmptyForNoBet)
{
    const LadderCache cache;
    EXPECT_EQ(cache.BetId(), LadderCache::kNoBet);
    EXPECT_TRUE(cache.Wire().empty());
    // The id asked for equals the one held here, so the id check alone would let it pass; the
    // empty ladder has to give no rung.
    EXPECT_EQ(cache.RungAt(LadderCache::kNoBet, 1), std::nullopt);
}

TEST(LadderCacheLife, AStepWithoutALadderKeepsThePlacementsLadder)
{
    LadderCache cache;
    cache.Adopt(7, LadderOf({"1.2000", "1.5000"}));
    // An empty list leaves the cache as it was, where Adopt would have cleared it.
    cache.AdoptIfAny(7, {});
    EXPECT_EQ(cache.RungAt(7, 2), "1.5000");
    // A list with rungs is taken whole and not merged: the single new rung must also remove the
    // old second one, 1.5000.
    cache.AdoptIfAny(7, LadderOf({"2.0000"}));
    EXPECT_EQ(cache.RungAt(7, 1), "2.0000");
    EXPECT_EQ(cache.RungAt(7, 2), std::nullopt) << "a step's ladder replaces the whole cache";
}

TEST(LadderCacheLife, AnotherBetAdoptedReplacesTheLadderEvenWhenEmpty)
{
    LadderCache cache;
    cache.Adopt(7, LadderOf({"1.2000"}));
    // Adopt takes an empty list as well. If it skipped it, bet 9 would be held together with the
    // rungs of bet 7.
    cache.Adopt(9, {});
    EXPECT_EQ(cache.BetId(), 9);
    EXPECT_EQ(cache.RungAt(7, 1), std::nullopt);
    EXPECT_TRUE(cache.Wire().empty());
}

TEST(LadderCacheLife, TheWireListKeepsTheServersDigitsWhicheverBetItHolds)
{
    LadderCache cache;
    // The three entries differ in their decimals on purpose: passing them through a number would
    // turn "24.75000" into "24.75" and fail the comparison.
    cache.Adopt(7, LadderOf({"1.03", "24.75000", "1000"}));
    EXPECT_EQ(cache.Wire(), (std::vector<std::string>{"1.03", "24.75000", "1000"}));
    EXPECT_EQ(cache.Rung(2), "24.75000") << "Rung reads the held ladder without a bet id";
}

} // namespace
} // namespace Casino::Games::Ladder
