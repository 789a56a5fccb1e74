/*
 * Fixes the rules for turning text codes into Card values and for what a Card says about itself.
 * Parsing does not report errors: each bad or missing code in the tables gives Card::Unknown, and
 * the list form keeps that placeholder so positions still match the input. The derived properties
 * are also tried on cards that could not come from a text code, since a Card can be built with any
 * rank and suit.
 */
#include "GameArt/Table/Card.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Table {
namespace {

TEST(CardParse, ReadsEveryRankAndSuitSpelling)
{
    struct Row
    {
        const char* code;
        Card expected;
    };
    // The last character is the suit and everything before it is the rank, in either case. "007d"
    // leaves "007", which reads as the number 7, and "7 c" leaves "7 " with a blank that is
    // ignored.
    const Row rows[] = {
        {"As", {1, CardSuit::Spades}},     {"aS", {1, CardSuit::Spades}},
        {"10d", {10, CardSuit::Diamonds}}, {"Td", {10, CardSuit::Diamonds}},
        {"td", {10, CardSuit::Diamonds}},  {"10D", {10, CardSuit::Diamonds}},
        {"qh", {12, CardSuit::Hearts}},    {"Jc", {11, CardSuit::Clubs}},
        {"KH", {13, CardSuit::Hearts}},    {"2c", {2, CardSuit::Clubs}},
        {"9s", {9, CardSuit::Spades}},     {" 7c", {7, CardSuit::Clubs}},  // blanks around a number rank
        {"7 c", {7, CardSuit::Clubs}},     {"+5h", {5, CardSuit::Hearts}}, // a leading sign
        {"007d", {7, CardSuit::Diamonds}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Card::Parse(row.code), row.expected) << row.code;
}

TEST(CardParse, EveryBadCodeGivesTheUnknownCard)
{
    struct Row
    {
        // An optional view keeps a missing code and an empty one as separate rows.
        std::optional<std::string_view> code;
        const char* why;
    };
    // Numeric text ranks run from 2 to 9; ten must be exactly "10" or a T, and ace and court cards
    // need their letters. So "010d" fails although its number is ten, and "1s" fails although a
    // Card stores an ace as rank 1.
    const Row rows[] = {
        {std::nullopt, "missing"},
        {"", "empty"},
        {"A", "one character"},
        {"s", "a suit alone"},
        {"1s", "rank 1 is not a text rank"},
        {"11h", "rank 11 is not a text rank"},
        {"Ax", "unknown suit letter"},
        {"As ", "a trailing blank is the last character"},
        {"0d", "rank 0"},
        {"-5h", "negative rank"},
        {"5.0h", "not a whole number"},
        {"010d", "a number ten is only written 10"},
        {"AAs", "doubled rank"},
        {"Xs", "unknown rank letter"},
        {"JK", "the joker"},
        {"1e1s", "no exponent"},
        {"Ah\u2660", "a non-letter last character"},
        {"99999999999999999999999999999999s", "far too large"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Card::Parse(row.code), Card::Unknown) << row.why;
}

TEST(CardParseAll, KeepsOneCardPerCodeInOrder)
{
    const std::vector<std::string> codes = {"Kc", "zz", "2h"};
    const std::vector<Card> expected = {{13, CardSuit::Clubs}, Card::Unknown, {2, CardSuit::Hearts}};
    EXPECT_EQ(Card::ParseAll(codes), expected);
    EXPECT_EQ(Card::ParseAll(&codes), expected);
    // A bare nullptr carries no element type, so the cast names the pointer overload. A null array
    // gives an empty list, the same as an empty one.
    EXPECT_TRUE(Card::ParseAll(static_cast<const std::vector<std::string>*>(nullptr)).empty())
        << "a null array";
    EXPECT_TRUE(Card::ParseAll(std::vector<std::string>{}).empty());

    const std::vector<std::optional<std::string>> withGaps = {"Kc", std::nullopt, "2h"};
    EXPECT_EQ(Card::ParseAll(withGaps), expected) << "a missing code is the unknown card";
}

TEST(CardValue, DerivedPropertiesAndTexts)
{
    struct Row
    {
        Card card;
        bool known;
        bool red;
        bool court;
        const char* label;
        const char* spoken;
    };
    // The last four rows show which field each property depends on. Colour looks at the suit
    // alone, so rank 0 of hearts is still red; the label looks at the rank alone, so 5 without a
    // suit still reads "5". Only a valid rank together with a suit makes a card known and gives it
    // a spoken name.
    const Row rows[] = {
        {{1, CardSuit::Spades}, true, false, false, "A", "ace of spades"},
        {{12, CardSuit::Hearts}, true, true, true, "Q", "queen of hearts"},
        {{10, CardSuit::Clubs}, true, false, false, "10", "10 of clubs"},
        {{11, CardSuit::Diamonds}, true, true, true, "J", "jack of diamonds"},
        {{13, CardSuit::Clubs}, true, false, true, "K", "king of clubs"},
        {{2, CardSuit::Diamonds}, true, true, false, "2", "2 of diamonds"},
        {{0, CardSuit::Hearts}, false, true, false, "", "face down"},
        {{14, CardSuit::Spades}, false, false, false, "", "face down"},
        {{5, CardSuit::None}, false, false, false, "5", "face down"},
        {{-3, CardSuit::None}, false, false, false, "", "face down"},
    };
    for (const Row& row : rows) {
        const auto name = ::testing::PrintToString(row.card.Rank) + "/" +
                          ::testing::PrintToString(static_cast<int>(row.card.Suit));
        EXPECT_EQ(row.card.IsKnown(), row.known) << name;
        EXPECT_EQ(row.card.IsRed(), row.red) << name;
        EXPECT_EQ(row.card.IsCourt(), row.court) << name;
        EXPECT_EQ(row.card.RankLabel(), row.label) << name;
        EXPECT_EQ(row.card.Describe(), row.spoken) << name;
    }
    EXPECT_EQ(Card(), Card::Unknown);
    EXPECT_EQ(Card::Unknown.Rank, 0);
    EXPECT_EQ(Card::Unknown.Suit, CardSuit::None);
}

} // namespace
} // namespace Casino::Games::Table
