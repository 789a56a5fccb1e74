/*
 * Checks the Dragon Tiger card, outcome, bet-board and bead types as plain values, with no screen
 * or panel involved. Two table-driven suites push rows of input and expected text through a single
 * assertion, and the remaining tests cover reading an outcome from JSON, the order of the bet
 * codes and the meaning of a bead's result. No test leaves state behind for another.
 */
#include "Games/DragonTiger/DtBoard.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Casino::Games::DragonTiger {
namespace {

struct CaptionRow
{
    const char* Why;
    int Rank;
    const char* Suit;
    const char* Caption;
};

class DtCardCaption : public ::testing::TestWithParam<CaptionRow>
{
};

TEST_P(DtCardCaption, NamesSizeParityAndSuit)
{
    const CaptionRow& row = GetParam();
    // A null Suit becomes an absent optional, since building a std::string from a null pointer is
    // undefined. That keeps a missing suit apart from an unknown one such as "x".
    DtCard card{row.Rank, row.Suit == nullptr ? std::nullopt : std::optional<std::string>(row.Suit)};
    EXPECT_EQ(card.SideBetCaption(), row.Caption);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DtCardCaption,
    ::testing::Values(
        CaptionRow{"a queen of hearts", 12, "h", "BIG  \u00b7  EVEN  \u00b7  HEART"},
        CaptionRow{"an ace of clubs", 1, "c", "SMALL  \u00b7  ODD  \u00b7  CLUB"},
        CaptionRow{"a seven is its own size", 7, "d", "SEVEN  \u00b7  ODD  \u00b7  DIAMOND"},
        CaptionRow{"an unknown suit leaves the last word empty", 9, "x", "BIG  \u00b7  ODD  \u00b7  "},
        CaptionRow{"an absent card has no caption", 14, "s", ""},
        CaptionRow{"a card without a suit still captions", 2, nullptr, "SMALL  \u00b7  EVEN  \u00b7  "}),
    TestNames::From(&CaptionRow::Why));

TEST(DtOutcome, IsPresentOnlyWithTwoRealCards)
{
    const auto read = [](const char* json) { return DtOutcome::FromJson(Net::JsonValue::Parse(json)); };
    const DtOutcome full =
        read(R"({"dragon":{"rank":13,"suit":"s"},"tiger":{"rank":1,"suit":"h"},"result":"dragon"})");
    EXPECT_TRUE(full.IsPresent());
    EXPECT_EQ(full.Dragon.Rank, 13);
    EXPECT_EQ(full.Tiger.Suit, std::optional<std::string>("h"));
    EXPECT_EQ(full.ResultText(), "dragon");
    // Both cards are readable here, so the rank alone decides: 0 and 14 lie just outside the 1 to
    // 13 of real cards.
    EXPECT_FALSE(read(R"({"dragon":{"rank":5,"suit":"s"},"tiger":{"rank":0,"suit":"h"}})").IsPresent());
    EXPECT_FALSE(read(R"({"dragon":{"rank":5,"suit":"s"},"tiger":{"rank":14,"suit":"h"}})").IsPresent());
    EXPECT_FALSE(read("null").IsPresent());
    EXPECT_FALSE(read("null").Result.has_value());
    // A rank of the wrong JSON type reads as 0, which is no real card.
    EXPECT_EQ(read(R"({"dragon":{"rank":"x"}})").Dragon.Rank, 0);
}

struct ChanceRow
{
    const char* Why;
    const char* Key;
    const char* Chance;
};

class DtBoardChance : public ::testing::TestWithParam<ChanceRow>
{
};

TEST_P(DtBoardChance, IsTheStoredTextOfTheCodesForm)
{
    EXPECT_EQ(DtBoard::WinChanceOf(GetParam().Key), GetParam().Chance);
}

// Odd covers 1, 3, 5, 7, 9, 11 and 13, so 7/13 gives 53.85%; even has six ranks, and 6/13 gives
// 46.15%.
INSTANTIATE_TEST_SUITE_P(
    Table, DtBoardChance,
    ::testing::Values(ChanceRow{"tie", "tie", "7.47%"}, ChanceRow{"a main side", "tiger", "46.27%"},
                      ChanceRow{"odd counts the seven", "dragon_odd", "53.85%"},
                      ChanceRow{"even", "tiger_even", "46.15%"}, ChanceRow{"small", "dragon_small", "46.15%"},
                      ChanceRow{"a suit", "tiger_suit_c", "25.00%"},
                      ChanceRow{"a code of no known form", "dragon_pair", ""}, ChanceRow{"no code", "", ""}),
    TestNames::From(&ChanceRow::Why));

TEST(DtBoard, HoldsNineteenDistinctCodesInBoardOrder)
{
    const auto& all = DtBoard::All();
    // Stops the test on a short list, because the checks below index up to 18.
    ASSERT_EQ(all.size(), 19U);
    std::set<std::string> keys;
    for (const DtBet& bet : all)
        keys.insert(bet.Key);
    EXPECT_EQ(keys.size(), 19U);
    EXPECT_EQ(all[0].Key, "dragon");
    EXPECT_EQ(all[2].Key, "tiger");
    EXPECT_EQ(all[7].Key, "dragon_suit_s");
    EXPECT_EQ(all[11].Key, "tiger_big");
    EXPECT_EQ(all[11].Group, DtGroup::TigerCard);
    EXPECT_TRUE(all[12].HasHalfBack) << "small can end in half back";
    EXPECT_FALSE(all[13].HasHalfBack);
    EXPECT_EQ(all[18].Key, "tiger_suit_c");
}

TEST(DtBead, AnyResultButTheTwoSidesIsATie)
{
    EXPECT_TRUE((DtBead{1, "dragon"}.IsDragon()));
    EXPECT_TRUE((DtBead{1, "tiger"}.IsTiger()));
    // The match is on exact lower-case text, so "Dragon" with a capital counts as a tie.
    for (const char* result : {"", "tie", "Dragon", "draw"})
        EXPECT_TRUE((DtBead{1, result}.IsTie())) << result;
}

} // namespace
} // namespace Casino::Games::DragonTiger
