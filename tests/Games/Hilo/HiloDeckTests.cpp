// The deck's rules as the screen shows them: which calls a card offers, how many ranks each
// wins on (ace low) and the texts of ranks and suits, each as a table of cards.
#include "Games/Hilo/HiloDeck.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Hilo {
namespace {

// One card rank with the offers and win counts it should give. The counts are ranks out of 13 with
// the card's own rank included: a seven wins hi on 7 to 13 and lo on 1 to 7, which is seven each.
struct RankRow
{
    const char* Why;
    int32_t Rank;
    // Only hi and lo vary by card; the test expects same and skip to be on offer in every row.
    bool HiOffered, LoOffered;
    int32_t Hi, Lo, Same, Skip;
};

class DeckRanks : public ::testing::TestWithParam<RankRow>
{
};

TEST_P(DeckRanks, OffersAndWinningRanks)
{
    const RankRow& row = GetParam();
    const std::vector<HiloOffer> offers = HiloDeck::OffersFor(row.Rank);
    // This has to be fatal, because the lines below index four entries. Their order is fixed as
    // hi, lo, same, skip.
    ASSERT_EQ(offers.size(), 4U);
    EXPECT_EQ(offers[0].Call, HiloCall::Hi);
    EXPECT_EQ(offers[1].Call, HiloCall::Lo);
    EXPECT_EQ(offers[2].Call, HiloCall::Same);
    EXPECT_EQ(offers[3].Call, HiloCall::Skip);
    EXPECT_EQ(offers[0].Offered, row.HiOffered);
    EXPECT_EQ(offers[1].Offered, row.LoOffered);
    EXPECT_TRUE(offers[2].Offered);
    EXPECT_TRUE(offers[3].Offered);
    // The deck knows chances but no prices, so its offers must come without multipliers and
    // without a cap block.
    for (const HiloOffer& offer : offers) {
        EXPECT_FALSE(offer.StepMultiplier.has_value());
        EXPECT_FALSE(offer.NextMultiplier.has_value());
        EXPECT_FALSE(offer.CapBlocked);
    }
    // A call that is not offered wins on no rank here: hi on an ace gives 0, although all 13 ranks
    // are the same or higher.
    EXPECT_EQ(HiloDeck::WinningRanks(HiloCall::Hi, row.Rank), row.Hi);
    EXPECT_EQ(HiloDeck::WinningRanks(HiloCall::Lo, row.Rank), row.Lo);
    EXPECT_EQ(HiloDeck::WinningRanks(HiloCall::Same, row.Rank), row.Same);
    EXPECT_EQ(HiloDeck::WinningRanks(HiloCall::Skip, row.Rank), row.Skip);
}

// The rows sit on both edges of the deck. Ranks 0 and 14 show that offering and winning are
// separate answers: all four calls are offered there, yet none has a winning rank.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeckRanks,
    ::testing::Values(RankRow{"an ace offers no hi, which would win on all 13", 1, false, true, 0, 1, 1, 0},
                      RankRow{"a two wins hi on twelve ranks", 2, true, true, 12, 2, 1, 0},
                      RankRow{"a seven offers all four", 7, true, true, 7, 7, 1, 0},
                      RankRow{"a queen wins lo on twelve ranks", 12, true, true, 2, 12, 1, 0},
                      RankRow{"a king offers no lo and wins hi only on itself", 13, true, false, 1, 0, 1, 0},
                      RankRow{"no card offers all four and wins nothing", 0, true, true, 0, 0, 0, 0},
                      RankRow{"a rank past the king wins nothing", 14, true, true, 0, 0, 0, 0}),
    TestNames::From(&RankRow::Why));

// These counts ignore what is on offer, so the ace gives 13 here while WinningRanks gives 0 for
// its hi. Ranks outside 1 to 13 count as 0 instead of running negative or past 13.
TEST(DeckCounts, HigherAndLowerCountTheSameRankAndNothingOutsideTheDeck)
{
    EXPECT_EQ(HiloDeck::HigherOrSameRanks(1), 13);
    EXPECT_EQ(HiloDeck::HigherOrSameRanks(13), 1);
    EXPECT_EQ(HiloDeck::LowerOrSameRanks(1), 1);
    EXPECT_EQ(HiloDeck::LowerOrSameRanks(13), 13);
    EXPECT_EQ(HiloDeck::HigherOrSameRanks(0), 0);
    EXPECT_EQ(HiloDeck::LowerOrSameRanks(-3), 0);
    // A call value outside the four is never offered.
    EXPECT_FALSE(HiloDeck::IsOffered(static_cast<HiloCall>(9), 7));
    EXPECT_EQ(HiloDeck::WinningRanks(static_cast<HiloCall>(9), 7), 0);
}

// One value is read both as a rank and as a suit. Ranks start at 1 and suits at 0, so 0 is a suit
// without a rank, and 4 is a rank without a suit.
struct TextRow
{
    const char* Why;
    int32_t Value;
    const char* Rank;
    const char* Suit;
};

class DeckTexts : public ::testing::TestWithParam<TextRow>
{
};

TEST_P(DeckTexts, RankAndSuit)
{
    const TextRow& row = GetParam();
    EXPECT_EQ(HiloDeck::RankLabel(row.Value), row.Rank);
    EXPECT_EQ(HiloDeck::SuitGlyph(row.Value), row.Suit);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeckTexts,
                         ::testing::Values(TextRow{"below every rank and suit", -1, "?", "?"},
                                           TextRow{"spades but no rank", 0, "?", "\u2660"},
                                           TextRow{"the ace and hearts", 1, "A", "\u2665"},
                                           TextRow{"clubs is the last suit", 3, "3", "\u2663"},
                                           TextRow{"past the suits", 4, "4", "?"},
                                           TextRow{"ten has two characters", 10, "10", "?"},
                                           TextRow{"the king", 13, "K", "?"},
                                           TextRow{"past the king", 14, "?", "?"}),
                         TestNames::From(&TextRow::Why));

} // namespace
} // namespace Casino::Games::Hilo
