/*
 * Checks how a deal is read from the server's JSON and how the board's bets are laid out. The
 * reading tests feed in whole, partial and malformed deals, and expect an outcome object each
 * time, with IsPresent telling a real deal from an unusable one. The board tests take the count
 * bets' keys apart into ranges and then use that same parsing to show that the offered ranges
 * leave no gap.
 */
#include "Games/AndarBahar/AbBoard.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Games::AndarBahar {
namespace {

using Net::JsonValue;

TEST(AbOutcome, ReadsAWholeDealAndItsDealingOrder)
{
    const AbOutcome outcome = AbOutcome::FromJson(JsonValue::Parse(
        R"({"joker":{"rank":7,"suit":"d"},"andar":[{"rank":3,"suit":"s"},{"rank":7,"suit":"s"}],)"
        R"("bahar":[{"rank":12,"suit":"d"}],"position":3,"winner":"andar"})"));
    ASSERT_TRUE(outcome.IsPresent());
    EXPECT_EQ(outcome.Joker.Rank, 7);
    EXPECT_EQ(outcome.Joker.Suit, "d");
    // Stops the test if the pile is short, because the next lines index into it.
    ASSERT_EQ(outcome.Andar.size(), 2u);
    EXPECT_EQ(outcome.Andar[1].Rank, 7);
    EXPECT_EQ(outcome.Andar[1].Suit, "s");
    ASSERT_EQ(outcome.Bahar.size(), 1u);
    EXPECT_EQ(outcome.Bahar[0].Rank, 12);
    EXPECT_TRUE(outcome.AndarWins());
    // Card 1 andar, 2 bahar, 3 andar: the match is the winner's last card.
    ASSERT_NE(outcome.CardAt(2), nullptr);
    EXPECT_EQ(outcome.CardAt(2)->Rank, 12);
    // Cards count from 1 and alternate, so an odd number n is andar's card (n - 1) / 2 and an even
    // one bahar's n / 2 - 1: card 3 is Andar[1]. The equal address shows that the pointer leads
    // into the outcome, which must therefore outlive it.
    EXPECT_EQ(outcome.CardAt(3), &outcome.Andar[1]);
    // Card 4 would be Bahar[1]; a place past the end of a pile gives null.
    EXPECT_EQ(outcome.CardAt(4), nullptr) << "bahar holds one card only";
    EXPECT_EQ(outcome.CardAt(0), nullptr);
}

struct OutcomeRow
{
    const char* Why;
    const char* Json;
    // True needs both a joker that is a card and a position above 0.
    bool Present;
    // The rank as read, even when it is no card: 14 is kept while Present is false.
    int32_t JokerRank;
    std::size_t AndarCards;
};

class AbOutcomeReading : public ::testing::TestWithParam<OutcomeRow>
{
};

TEST_P(AbOutcomeReading, NeverFailsAndSaysWhenItIsADeal)
{
    const OutcomeRow& row = GetParam();
    const AbOutcome outcome = AbOutcome::FromJson(JsonValue::Parse(row.Json));
    EXPECT_EQ(outcome.IsPresent(), row.Present);
    EXPECT_EQ(outcome.Joker.Rank, row.JokerRank);
    EXPECT_EQ(outcome.Andar.size(), row.AndarCards);
}

// Elements that are no cards keep their place because card numbers depend on it: dropping the 5
// and the null would turn {"rank":4} from card 5 into card 1.
INSTANTIATE_TEST_SUITE_P(
    Table, AbOutcomeReading,
    ::testing::Values(
        OutcomeRow{"no position is no deal", R"({"joker":{"rank":7,"suit":"d"}})", false, 7, 0},
        OutcomeRow{"position 0 is no deal", R"({"joker":{"rank":7,"suit":"d"},"position":0})", false, 7, 0},
        OutcomeRow{"a joker of rank 14 is no card", R"({"joker":{"rank":14,"suit":"d"},"position":2})", false,
                   14, 0},
        OutcomeRow{"a joker of rank 0 is no card", R"({"joker":{"rank":0},"position":2})", false, 0, 0},
        OutcomeRow{"a rank sent as a numeric string", R"({"joker":{"rank":"11","suit":"h"},"position":"1"})",
                   true, 11, 0},
        OutcomeRow{"a fractional rank is cut to its whole part", R"({"joker":{"rank":7.9},"position":1})",
                   true, 7, 0},
        OutcomeRow{"an andar that is null", R"({"joker":{"rank":2},"andar":null,"position":1})", true, 2, 0},
        OutcomeRow{"an andar that is an object", R"({"joker":{"rank":2},"andar":{"rank":3},"position":1})",
                   true, 2, 0},
        OutcomeRow{"elements that are no cards stay as empty cards",
                   R"({"joker":{"rank":2},"andar":[5,null,{"rank":4}],"position":1})", true, 2, 3},
        OutcomeRow{"JSON null is the empty outcome", "null", false, 0, 0}),
    TestNames::From(&OutcomeRow::Why));

TEST(AbOutcome, AnyWinnerButAndarIsBaharAndACardWithoutSuitHasNone)
{
    const AbOutcome outcome =
        AbOutcome::FromJson(JsonValue::Parse(R"({"joker":{"rank":5},"position":2,"winner":"ANDAR"})"));
    EXPECT_FALSE(outcome.AndarWins()) << "winners compare exactly";
    // A missing suit is nullopt, which differs from a suit sent as empty text.
    EXPECT_EQ(outcome.Joker.Suit, std::nullopt);
}

struct RangeRow
{
    const char* Why;
    const char* Key;
    // Is nullopt for any key that is not a valid count range, side bets included.
    std::optional<CountRange> Range;
};

class AbCountRange : public ::testing::TestWithParam<RangeRow>
{
};

TEST_P(AbCountRange, FollowsTheCountGrammar)
{
    EXPECT_EQ(AbBoard::CountRangeOf(GetParam().Key), GetParam().Range);
}

// A valid key has the exact prefix and two whole numbers, the lower at least 1 and the upper not
// below it. Equal bounds are allowed, so "count_7_7" covers one card.
INSTANTIATE_TEST_SUITE_P(Table, AbCountRange,
                         ::testing::Values(RangeRow{"a board range", "count_16_25", CountRange{16, 25}},
                                           RangeRow{"a range of one card", "count_7_7", CountRange{7, 7}},
                                           RangeRow{"a lower bound of 0", "count_0_5", std::nullopt},
                                           RangeRow{"an upper bound below the lower", "count_9_3",
                                                    std::nullopt},
                                           RangeRow{"one bound only", "count_5", std::nullopt},
                                           RangeRow{"three parts", "count_1_5_9", std::nullopt},
                                           RangeRow{"non-numeric bounds", "count_a_b", std::nullopt},
                                           RangeRow{"a bound with trailing text", "count_1_5x", std::nullopt},
                                           RangeRow{"the prefix compares exactly", "Count_1_5", std::nullopt},
                                           RangeRow{"a side bet", "andar", std::nullopt}),
                         TestNames::From(&RangeRow::Why));

TEST(AbBoard, OffersTheTwoSidesThenSixCountRangesThatCoverEveryMatch)
{
    const auto& all = AbBoard::All();
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[0].Key, "andar");
    EXPECT_EQ(all[1].Key, "bahar");
    // The ranges tile card 1 to 49 (the latest match possible with 51 cards after the joker).
    int32_t next = 1;
    // Each range must start where the one before ended: after 1 to 5 the next has to begin at 6.
    // An overlap fails as well as a gap.
    for (std::size_t i = 2; i < all.size(); ++i) {
        const auto range = AbBoard::CountRangeOf(all[i].Key);
        ASSERT_TRUE(range) << all[i].Key;
        EXPECT_EQ(range->Lo, next) << all[i].Key;
        next = range->Hi + 1;
    }
    // Three of the 51 cards match the joker, so at most 48 others can come first and the match is
    // card 49 at the latest. The last range ends there, which leaves next at 50.
    EXPECT_EQ(next, 50);
    EXPECT_EQ(AbBoard::MinStake(), Models::Money::Parse("10"));
    EXPECT_EQ(AbBoard::MaxRoundTotal(), Models::Money::Parse("150000"));
}

} // namespace
} // namespace Casino::Games::AndarBahar
