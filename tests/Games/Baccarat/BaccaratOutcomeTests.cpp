/*
 * Checks how an outcome is read from JSON and copied into a round record. Parsing is lenient
 * inside an object: missing or unusable fields turn into zeros, false, no winner or missing cards,
 * and the outcome still exists. Only a value that isn't an object gives no outcome. The first
 * table looks at the parsed cards directly, the second at the record after the outcome has filled
 * it in.
 */
#include "Games/Baccarat/BaccaratOutcome.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Baccarat {
namespace {

using Codes = std::vector<std::optional<std::string>>;

struct CardRow
{
    const char* Why;
    // Raw JSON for the value of "player", brackets and quotes included, so a row can also send
    // something that isn't an array.
    const char* Cards;
    Codes Expected;
};

class BaccaratCardCodes : public ::testing::TestWithParam<CardRow>
{
};

// The row's text is spliced into an object, so ["Qh","x9"] is parsed as {"player":["Qh","x9"]}.
// The outcome must exist even when no card in it can be read.
TEST_P(BaccaratCardCodes, ReadEachCardInPlace)
{
    const CardRow& row = GetParam();
    const std::optional<BaccaratOutcome> read =
        BaccaratOutcome::FromJson(Net::JsonValue::Parse(std::string(R"({"player":)") + row.Cards + "}"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->PlayerCards, row.Expected);
}

// Strings pass through without a check, as "x9" shows, while objects need a rank from 1 to 13 and
// a suit that isn't empty. An unreadable card keeps its place as an empty entry: with rank 14 in
// the middle, "2d" stays at index 2 and doesn't move up to 1.
INSTANTIATE_TEST_SUITE_P(
    Table, BaccaratCardCodes,
    ::testing::Values(
        CardRow{"a string is taken unchanged", R"(["Qh","x9"])", {"Qh", "x9"}},
        CardRow{"rank 1 is the ace", R"([{"rank":1,"suit":"s"}])", {"As"}},
        CardRow{"rank 10 is written in digits", R"([{"rank":10,"suit":"d"}])", {"10d"}},
        CardRow{"ranks 11 to 13 are the court",
                R"([{"rank":11,"suit":"c"},{"rank":12,"suit":"h"},{"rank":13,"suit":"s"}])",
                {"Jc", "Qh", "Ks"}},
        CardRow{"the suit text is kept as sent", R"([{"rank":2,"suit":"hearts"}])", {"2hearts"}},
        CardRow{"rank 14 is a missing entry",
                R"(["As",{"rank":14,"suit":"c"},"2d"])",
                {"As", std::nullopt, "2d"}},
        CardRow{"rank 0 is a missing entry", R"([{"rank":0,"suit":"c"}])", {std::nullopt}},
        CardRow{"an empty suit is a missing entry", R"([{"rank":5,"suit":""}])", {std::nullopt}},
        CardRow{"a number or null is a missing entry", R"([7,null])", {std::nullopt, std::nullopt}},
        CardRow{"no array is no cards", R"("As")", {}}, CardRow{"an empty array is no cards", R"([])", {}}),
    TestNames::From(&CardRow::Why));

struct OutcomeRow
{
    const char* Why;
    const char* Outcome;
    int32_t PlayerTotal;
    int32_t BankerTotal;
    // Has a value when that side lists exactly two entries; in the rows it then equals the side's
    // total. Sides with no cards or with three have none.
    std::optional<int32_t> PlayerTwoCard;
    std::optional<int32_t> BankerTwoCard;
    bool Natural;
    BaccaratSide Winner;
    bool PlayerPair;
    bool BankerPair;
};

class BaccaratOutcomeFill : public ::testing::TestWithParam<OutcomeRow>
{
};

// The record starts out default-built, so the expected values for fields absent from the JSON show
// what is left after filling in.
TEST_P(BaccaratOutcomeFill, ReadsTheHandLeniently)
{
    const OutcomeRow& row = GetParam();
    const std::optional<BaccaratOutcome> read = BaccaratOutcome::FromJson(Net::JsonValue::Parse(row.Outcome));
    ASSERT_TRUE(read.has_value());
    BaccaratRound record;
    read->FillIn(record);
    EXPECT_EQ(record.PlayerTotal, row.PlayerTotal);
    EXPECT_EQ(record.BankerTotal, row.BankerTotal);
    EXPECT_EQ(record.PlayerTwoCardTotal, row.PlayerTwoCard);
    EXPECT_EQ(record.BankerTwoCardTotal, row.BankerTwoCard);
    EXPECT_EQ(record.Natural, row.Natural);
    EXPECT_EQ(record.Winner, row.Winner);
    EXPECT_EQ(record.PlayerPair, row.PlayerPair);
    EXPECT_EQ(record.BankerPair, row.BankerPair);
}

// Entries are counted, not readable cards: an ace and a rank 14 still make two, so the two-card
// total is 1. Numbers are read loosely, "7" as 7 and 6.9 as 6. Flags accept true or a non-zero
// number, so 2 is true while the string "true" is false. Result names are matched exactly, so
// "Player" with a capital gives no winner.
INSTANTIATE_TEST_SUITE_P(
    Table, BaccaratOutcomeFill,
    ::testing::Values(
        OutcomeRow{
            "two cards each give both two-card totals",
            R"({"player":["9s","Kd"],"banker":["2h","4c"],"playerTotal":9,"bankerTotal":6,"natural":true,"result":"player"})",
            9, 6, 9, 6, true, BaccaratSide::Player, false, false},
        OutcomeRow{
            "a third card drops that side's two-card total",
            R"({"player":["2s","3d","4h"],"banker":["Kh","7c"],"playerTotal":9,"bankerTotal":7,"result":"player"})",
            9, 7, std::nullopt, 7, false, BaccaratSide::Player, false, false},
        OutcomeRow{"an unreadable card still counts toward two",
                   R"({"player":["As",{"rank":14,"suit":"s"}],"playerTotal":1,"result":"banker"})", 1, 0, 1,
                   std::nullopt, false, BaccaratSide::Banker, false, false},
        OutcomeRow{"numeric strings read, fractions truncate toward zero",
                   R"({"playerTotal":"7","bankerTotal":6.9,"result":"tie"})", 7, 6, std::nullopt,
                   std::nullopt, false, BaccaratSide::Tie, false, false},
        OutcomeRow{"a number is true unless it is 0; a string is false",
                   R"({"natural":2,"playerPair":0,"bankerPair":"true"})", 0, 0, std::nullopt, std::nullopt,
                   true, BaccaratSide::None, false, false},
        OutcomeRow{"pairs as booleans", R"({"playerPair":true,"bankerPair":1,"result":"banker"})", 0, 0,
                   std::nullopt, std::nullopt, false, BaccaratSide::Banker, true, true},
        OutcomeRow{"a result outside the three names is none", R"({"result":"Player"})", 0, 0, std::nullopt,
                   std::nullopt, false, BaccaratSide::None, false, false},
        OutcomeRow{"a result that is a number is none", R"({"result":1})", 0, 0, std::nullopt, std::nullopt,
                   false, BaccaratSide::None, false, false},
        OutcomeRow{"an empty object is all empty", R"({})", 0, 0, std::nullopt, std::nullopt, false,
                   BaccaratSide::None, false, false}),
    TestNames::From(&OutcomeRow::Why));

// An empty array is refused as well, whereas an empty object is accepted and reads as an outcome
// with everything empty. Callers can thus tell a missing outcome from a blank one.
TEST(BaccaratOutcomeRead, AnythingButAnObjectIsNoOutcome)
{
    for (const char* json : {"null", "[]", R"("player")", "3", "true"})
        EXPECT_FALSE(BaccaratOutcome::FromJson(Net::JsonValue::Parse(json)).has_value()) << json;
}

} // namespace
} // namespace Casino::Games::Baccarat
