/*
 * Checks the rules of the board's data types as plain values, with no screen or feed involved.
 * Cards and outcomes are read from JSON that may be incomplete, and a bad rank has to give an
 * absent card instead of an error. The list of bets is tested for its order and its unique keys,
 * and the lookups by key for the chance, suit glyph and colour they derive from a key's form. Most
 * cases stand in tables whose first column names the test.
 */
#include "Games/DediverOdave/CcBoard.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Casino::Games::DediverOdave {
namespace {

// The separator between the parts of a caption, with two spaces on either side of the dot. The
// expected captions are built from it, so it has to stay defined above the table.
const std::string kSep = "  \u00b7  ";

struct CaptionRow
{
    const char* Why;
    const char* Json;
    // A std::string and not a plain pointer, because the rows join their words with kSep.
    std::string Caption;
    bool Present;
};

class CcCardCaption : public ::testing::TestWithParam<CaptionRow>
{
};

// Sizes are small up to six, big above seven, and seven stands as a size of its own. An unknown
// suit keeps the size and parity and leaves the caption ending in a separator, while an unusable
// rank empties it altogether.
TEST_P(CcCardCaption, ReadsLenientlyAndCaptionsSizeParityAndSuit)
{
    const CaptionRow& row = GetParam();
    const CcCard card = CcCard::FromJson(Net::JsonValue::Parse(row.Json));
    EXPECT_EQ(card.IsPresent(), row.Present);
    EXPECT_EQ(card.SideBetCaption(), row.Caption);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CcCardCaption,
    ::testing::Values(CaptionRow{"a seven of clubs is its own size", R"({"rank":7,"suit":"c"})",
                                 "SEVEN" + kSep + "ODD" + kSep + "CLUB", true},
                      CaptionRow{"an odd suit letter keeps the rank words and ends bare",
                                 R"({"rank":7,"suit":"x"})", "SEVEN" + kSep + "ODD" + kSep, true},
                      CaptionRow{"the suit letter is case-sensitive", R"({"rank":12,"suit":"H"})",
                                 "BIG" + kSep + "EVEN" + kSep, true},
                      CaptionRow{"the king is big and odd", R"({"rank":13,"suit":"h"})",
                                 "BIG" + kSep + "ODD" + kSep + "HEART", true},
                      CaptionRow{"the ace is small and odd", R"({"rank":1,"suit":"d"})",
                                 "SMALL" + kSep + "ODD" + kSep + "DIAMOND", true},
                      CaptionRow{"a six is small and even", R"({"rank":6,"suit":"s"})",
                                 "SMALL" + kSep + "EVEN" + kSep + "SPADE", true},
                      CaptionRow{"a missing rank is the absent card", R"({"suit":"s"})", "", false},
                      CaptionRow{"a rank past the king is absent", R"({"rank":14,"suit":"s"})", "", false},
                      CaptionRow{"a rank sent as text is read leniently", R"({"rank":"9","suit":"s"})",
                                 "BIG" + kSep + "ODD" + kSep + "SPADE", true},
                      CaptionRow{"JSON null is the absent card", "null", "", false}),
    TestNames::From(&CaptionRow::Why));

// Presence depends on the two cards and not on the result. The result word is passed on exactly as
// it came, so "TIE" stays in capitals.
TEST(CcOutcome, IsPresentOnlyWithBothCardsAndKeepsTheResultAsSent)
{
    const CcOutcome full = CcOutcome::FromJson(Net::JsonValue::Parse(
        R"({"batter":{"rank":10,"suit":"h"},"bowler":{"rank":4,"suit":"c"},"result":"TIE"})"));
    EXPECT_TRUE(full.IsPresent());
    EXPECT_EQ(full.Batter.Rank, 10);
    EXPECT_EQ(full.Bowler.Suit, std::optional<std::string>("c"));
    EXPECT_EQ(full.ResultWord(), "TIE") << "the client never decides or normalises the result";

    // The batter's card has a suit but no rank. Its rank reads as 0, which makes the card absent
    // and the outcome with it, even though the bowler's card is complete.
    const CcOutcome noRank = CcOutcome::FromJson(
        Net::JsonValue::Parse(R"({"batter":{"suit":"h"},"bowler":{"rank":4,"suit":"c"}})"));
    EXPECT_EQ(noRank.Batter.Rank, 0);
    EXPECT_FALSE(noRank.IsPresent());
    EXPECT_FALSE(noRank.Result.has_value());
    EXPECT_FALSE(CcOutcome::FromJson(Net::JsonValue::Parse("null")).IsPresent());
}

// The order matters because places are checked by index: three main bets at 0 to 2, then eight on
// the batter's card at 3 to 10 and eight on the bowler's at 11 to 18, 19 in all.
TEST(CcBoard, ListsTheNineteenBetsInBoardOrder)
{
    const auto& all = CcBoard::All();
    ASSERT_EQ(all.size(), 19U);
    EXPECT_EQ(all[0].Key, "batter");
    EXPECT_EQ(all[1].Key, "tie");
    EXPECT_EQ(all[2].Key, "bowler");
    EXPECT_EQ(all[3].Key, "batter_big");
    EXPECT_EQ(all[10].Key, "batter_suit_c");
    EXPECT_EQ(all[11].Key, "bowler_big");
    EXPECT_EQ(all[18].Key, "bowler_suit_c");
    // A set drops duplicates, so its final size equals the number of bets only if no key occurs
    // twice.
    std::set<std::string> keys;
    std::size_t side = 0;
    for (const CcBet& bet : all) {
        keys.insert(bet.Key);
        // Adds one for every bet outside the main group, to be compared with the board's own
        // constant below.
        side += bet.Group == CcGroup::Main ? 0 : 1;
        // A key without a known chance gives an empty text, so a bet added to the list but not to
        // the lookup fails here by name.
        EXPECT_FALSE(CcBoard::WinChanceOf(bet.Key).empty()) << bet.Key;
        if (bet.Group == CcGroup::BowlerCard) {
            EXPECT_TRUE(bet.Key.starts_with("bowler_")) << bet.Key;
        }
    }
    EXPECT_EQ(keys.size(), 19U) << "every key once";
    EXPECT_EQ(side, CcBoard::kSideBetCount);
    // The flag is set for the batter and for bowler_small, but not for the tie or for bowler_odd.
    EXPECT_TRUE(all[0].HasHalfBack);
    EXPECT_FALSE(all[1].HasHalfBack);
    EXPECT_TRUE(all[12].HasHalfBack) << "bowler_small";
    EXPECT_FALSE(all[13].HasHalfBack) << "bowler_odd";
    EXPECT_EQ(CcBoard::MinStake(), Models::Money::Parse("10"));
    EXPECT_EQ(CcBoard::MaxRoundTotal(), Models::Money::Parse("150000"));
}

struct KeyRow
{
    const char* Why;
    const char* Key;
    const char* Chance;
    const char* Glyph;
    bool Red;
};

class CcBoardKeys : public ::testing::TestWithParam<KeyRow>
{
};

// The three lookups take any text and answer with empty or false for a key they do not know, so
// they can be called without checking the key first.
TEST_P(CcBoardKeys, GiveChanceGlyphAndColourBySuffix)
{
    const KeyRow& row = GetParam();
    EXPECT_EQ(CcBoard::WinChanceOf(row.Key), row.Chance);
    EXPECT_EQ(CcBoard::SuitGlyphOf(row.Key), row.Glyph);
    EXPECT_EQ(CcBoard::IsRedSuitCell(row.Key), row.Red);
}

// The card chances follow from 13 ranks: seven are odd, 7/13 = 53.85%, and six are even or small,
// 6/13 = 46.15%; one suit of four is 25%. A key of the suit form with an unknown letter still gets
// its 25% but neither glyph nor colour.
INSTANTIATE_TEST_SUITE_P(
    Table, CcBoardKeys,
    ::testing::Values(KeyRow{"the tie", "tie", "7.47%", "", false},
                      KeyRow{"a main side", "batter", "46.27%", "", false},
                      KeyRow{"the bowler's even card", "bowler_even", "46.15%", "", false},
                      KeyRow{"odd is the likelier parity", "batter_odd", "53.85%", "", false},
                      KeyRow{"small", "bowler_small", "46.15%", "", false},
                      KeyRow{"spades are black", "batter_suit_s", "25.00%", "\u2660", false},
                      KeyRow{"hearts are red", "bowler_suit_h", "25.00%", "\u2665", true},
                      KeyRow{"diamonds are red", "batter_suit_d", "25.00%", "\u2666", true},
                      KeyRow{"clubs are black", "bowler_suit_c", "25.00%", "\u2663", false},
                      KeyRow{"a key of no known form", "batter_pair", "", "", false},
                      KeyRow{"the empty key", "", "", "", false},
                      KeyRow{"an unknown suit letter has no glyph", "batter_suit_x", "25.00%", "", false}),
    TestNames::From(&KeyRow::Why));

struct BeadRow
{
    const char* Why;
    const char* Result;
    bool Batter;
    bool Bowler;
    bool Tie;
};

class CcBeadSides : public ::testing::TestWithParam<BeadRow>
{
};

// Only the exact lower-case words name a side, and everything else is a tie, including "BATTER"
// and the empty text. Exactly one of the three answers is true in every row, so each bead has one
// kind.
TEST_P(CcBeadSides, CountsEverythingButTheTwoSidesAsATie)
{
    const BeadRow& row = GetParam();
    const CcBead bead{9, row.Result};
    EXPECT_EQ(bead.IsBatter(), row.Batter);
    EXPECT_EQ(bead.IsBowler(), row.Bowler);
    EXPECT_EQ(bead.IsTie(), row.Tie);
}

INSTANTIATE_TEST_SUITE_P(Table, CcBeadSides,
                         ::testing::Values(BeadRow{"batter", "batter", true, false, false},
                                           BeadRow{"bowler", "bowler", false, true, false},
                                           BeadRow{"tie", "tie", false, false, true},
                                           BeadRow{"the tie word in capitals", "TIE", false, false, true},
                                           BeadRow{"a side word in capitals", "BATTER", false, false, true},
                                           BeadRow{"the empty result", "", false, false, true}),
                         TestNames::From(&BeadRow::Why));

} // namespace
} // namespace Casino::Games::DediverOdave
