/*
 * Checks the step that turns JSON values into card code strings, and how those strings then parse
 * into cards. Tables of JSON text go through CardCodes::Read, through Read followed by
 * Card::Parse, and through CardCodes::ReadAll for arrays. Reading only shapes text, so "zz" gets
 * through it, and parsing is where such a code turns into Card::Unknown. An unreadable value is
 * std::nullopt, which the tables keep apart from an empty text.
 */
#include "GameArt/Table/CardCodes.h"

#include "GameArt/Table/Card.h"
#include "Json/JsonValue.h"

#include <gtest/gtest.h>

namespace Casino::Games::Table {
namespace {

using Net::JsonValue;

TEST(CardCodes, TurnsStringsAndRankSuitObjectsIntoCodes)
{
    struct Row
    {
        const char* json;
        std::optional<std::string> expected;
        const char* why;
    };
    // Ranks 1, 11, 12 and 13 become letters, 2 to 10 stay digits, and the suit text is appended
    // with its case and length untouched. So 12.9 with "h" is cut to 12, becomes Q and gives "Qh".
    const Row rows[] = {
        {R"("As")", "As", "a string unchanged"},
        {R"("zz")", "zz", "even one that is no card"},
        {R"("")", "", "an empty string is still a text"},
        {R"({"rank":12,"suit":"h"})", "Qh", ""},
        {R"({"rank":10,"suit":"d"})", "10d", ""},
        {R"({"rank":1,"suit":"S"})", "AS", ""},
        {R"({"rank":11,"suit":"c"})", "Jc", ""},
        {R"({"rank":13,"suit":"s"})", "Ks", ""},
        {R"({"rank":2,"suit":"h"})", "2h", ""},
        {R"({"rank":"7","suit":"c"})", "7c", "a numeric text reads as the rank"},
        {R"({"rank":12.9,"suit":"h"})", "Qh", "the integer rule cuts toward zero"},
        {R"({"rank":5,"suit":"hearts"})", "5hearts", "the suit text is joined whole"},
        {R"(null)", std::nullopt, "JSON null"},
        {R"(7)", std::nullopt, "a number"},
        {R"(true)", std::nullopt, "a boolean"},
        {R"(["As"])", std::nullopt, "an array"},
        {R"({})", std::nullopt, "no rank, no suit"},
        {R"({"rank":12})", std::nullopt, "a missing suit"},
        {R"({"rank":12,"suit":""})", std::nullopt, "an empty suit"},
        {R"({"rank":12,"suit":null})", std::nullopt, "a null suit"},
        {R"({"suit":"h"})", std::nullopt, "a missing rank"},
        {R"({"rank":0,"suit":"h"})", std::nullopt, "rank 0"},
        {R"({"rank":14,"suit":"h"})", std::nullopt, "rank 14"},
        {R"({"rank":-1,"suit":"h"})", std::nullopt, "rank -1"},
        {R"({"rank":"Q","suit":"h"})", std::nullopt, "a rank that is not numeric"},
        {R"({"rank":true,"suit":"h"})", std::nullopt, "a boolean rank"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CardCodes::Read(JsonValue::Parse(row.json)), row.expected) << row.json << " " << row.why;
    // A default-built value and the result of a failed lookup do not come straight from parsed
    // text, so they cannot be rows of the table.
    EXPECT_EQ(CardCodes::Read(JsonValue()), std::nullopt) << "a missing value";
    EXPECT_EQ(CardCodes::Read(JsonValue::Parse("{}")["card"]), std::nullopt) << "a missed lookup";
}

TEST(CardCodes, CodesReadBackAsTheirCards)
{
    struct Row
    {
        const char* json;
        Card expected;
    };
    // Failures arise at different stages: rank 99 is already std::nullopt after Read, while
    // "Aspades" is a proper string that only Card::Parse turns down.
    const Row rows[] = {
        {R"({"rank":12,"suit":"h"})", {12, CardSuit::Hearts}},
        {R"({"rank":10,"suit":"d"})", {10, CardSuit::Diamonds}},
        {R"({"rank":1,"suit":"spades"})", Card::Unknown}, // the joined "Aspades" has no readable rank
        {R"("Td")", {10, CardSuit::Diamonds}},
        {R"({"rank":99,"suit":"h"})", Card::Unknown},
        {R"(null)", Card::Unknown},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Card::Parse(CardCodes::Read(JsonValue::Parse(row.json))), row.expected) << row.json;
}

TEST(CardCodes, ReadsEveryElementOfAnArrayInItsPlace)
{
    struct Row
    {
        const char* json;
        // The elements are optional so that an unreadable entry can hold its index; dropping it
        // would shift every later card by one seat.
        std::vector<std::optional<std::string>> expected;
        const char* why;
    };
    const Row rows[] = {
        {R"([{"rank":1,"suit":"S"},null])", {"AS", std::nullopt}, "an unreadable entry keeps its place"},
        {R"(["7H",{"rank":14,"suit":"S"},{"rank":13,"suit":"C"}])", {"7H", std::nullopt, "KC"}, ""},
        {R"([])", {}, "an empty array"},
        {R"({})", {}, "an object is no list"},
        {R"("AS")", {}, "a single code is no list"},
        {R"(null)", {}, "JSON null"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CardCodes::ReadAll(JsonValue::Parse(row.json)), row.expected) << row.json << " " << row.why;
    EXPECT_TRUE(CardCodes::ReadAll(JsonValue()).empty()) << "a missing value";
}

} // namespace
} // namespace Casino::Games::Table
