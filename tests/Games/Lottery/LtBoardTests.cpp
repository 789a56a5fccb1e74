/*
 * Checks the lottery's bet texts, its counting helpers and its reading of a draw, without any
 * screen. Two tables drive most of it: one row holds a ready selection and the three texts it must
 * give, the other holds raw JSON and what must be read from it. The counting test covers the
 * arithmetic that the chance texts quote, so a wrong number there can be traced to either the sum
 * or the wording.
 */
#include "Games/Lottery/LtBoard.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::Lottery {
namespace {

// One selection with its expected texts. Why describes the case and also supplies the test's name,
// so it must differ from row to row, because gtest refuses duplicate names in a suite.
struct TicketRow
{
    const char* Why;
    LtSelection Selection;
    const char* Json;
    const char* Label;
    const char* Chance;
};

class LtTicketTexts : public ::testing::TestWithParam<TicketRow>
{
};

TEST_P(LtTicketTexts, WritesItsWireFormLabelAndChance)
{
    const TicketRow& row = GetParam();
    // The first ToJson gives a JSON value and the second its text. The texts are compared exactly,
    // so the order of the keys counts as well as their values.
    EXPECT_EQ(row.Selection.ToJson().ToJson(), row.Json);
    EXPECT_EQ(row.Selection.Label(), row.Label);
    EXPECT_EQ(row.Selection.ChanceLine(), row.Chance);
}

// Chances are counts out of the 10,000 possible draws. A straight of 2 fixes two digits and leaves
// 10 x 10 = 100 draws. The ticket's suffix classes exclude each other: ten draws share the last
// three digits, less the full match gives 9, then 100 - 10 = 90 and 1,000 - 100 = 900. The box
// 1123 has 4! / 2! = 12 orderings. Parity and range each take five of the ten last digits, hence
// 5,000. The cast to 9 reaches the fallback for a kind with no name of its own.
INSTANTIATE_TEST_SUITE_P(
    Table, LtTicketTexts,
    ::testing::Values(
        TicketRow{"a four-digit ticket", LtSelection::Ticket4("0371"),
                  R"({"type":"ticket4","digits":"0371"})", "TICKET 0371",
                  "Longest matching suffix: all four 1 in 10,000 \u00b7 last three 9 in 10,000 \u00b7 last "
                  "two 90 in "
                  "10,000 \u00b7 last digit 900 in 10,000"},
        TicketRow{"a straight keeps its leading zero and sends its length as a number",
                  LtSelection::Straight(2, "03"), R"({"type":"straight","length":2,"digits":"03"})",
                  "STRAIGHT 2  03", "The last 2 digits, in order  \u00b7  100 in 10,000"},
        TicketRow{"a straight of one digit says digit", LtSelection::Straight(1, "7"),
                  R"({"type":"straight","length":1,"digits":"7"})", "STRAIGHT 1  7",
                  "The last 1 digit, in order  \u00b7  1,000 in 10,000"},
        TicketRow{"a straight of four", LtSelection::Straight(4, "1234"),
                  R"({"type":"straight","length":4,"digits":"1234"})", "STRAIGHT 4  1234",
                  "The last 4 digits, in order  \u00b7  1 in 10,000"},
        TicketRow{"a box of a pair and two singles", LtSelection::Box4("1123"),
                  R"({"type":"box4","digits":"1123"})", "BOX 1123", "Any order  \u00b7  12 in 10,000"},
        TicketRow{"a box of four of a kind", LtSelection::Box4("7777"), R"({"type":"box4","digits":"7777"})",
                  "BOX 7777", "Any order  \u00b7  1 in 10,000"},
        TicketRow{"a box of four different digits", LtSelection::Box4("0123"),
                  R"({"type":"box4","digits":"0123"})", "BOX 0123", "Any order  \u00b7  24 in 10,000"},
        TicketRow{"an empty box has no orderings", LtSelection::Box4(""), R"({"type":"box4","digits":""})",
                  "BOX ", "Any order  \u00b7  0 in 10,000"},
        TicketRow{"parity sends only its type and value", LtSelection::Parity("odd"),
                  R"({"type":"parity","value":"odd"})", "ODD", "The last digit  \u00b7  5,000 in 10,000"},
        TicketRow{"range", LtSelection::Range("high"), R"({"type":"range","value":"high"})", "HIGH",
                  "The last digit, 0\u20134 low or 5\u20139 high  \u00b7  5,000 in 10,000"},
        TicketRow{"a kind outside the five is a range ticket",
                  LtSelection(static_cast<LtBetType>(9), "", 0, std::string("low")),
                  R"({"type":"range","value":"low"})", "LOW",
                  "The last digit, 0\u20134 low or 5\u20139 high  \u00b7  5,000 in 10,000"}),
    TestNames::From(&TicketRow::Why));

TEST(LtBoard, CountsOrderingsOfEveryDigitPattern)
{
    // The count is 4! divided by the factorial of each digit's number of repeats: 1122 gives 24 /
    // (2 x 2) = 6 and 1112 gives 24 / 6 = 4.
    EXPECT_EQ(LtBoard::BoxOrderings("0123"), 24);
    EXPECT_EQ(LtBoard::BoxOrderings("1123"), 12);
    EXPECT_EQ(LtBoard::BoxOrderings("1122"), 6);
    EXPECT_EQ(LtBoard::BoxOrderings("1112"), 4);
    EXPECT_EQ(LtBoard::BoxOrderings("9999"), 1);
    // No digits means no orderings, although 0! on its own is 1 as the next check shows.
    EXPECT_EQ(LtBoard::BoxOrderings(""), 0);
    EXPECT_EQ(LtBoard::Factorial(0), 1);
    EXPECT_EQ(LtBoard::Factorial(5), 120);
    EXPECT_EQ(LtBoard::PowTen(0), 1);
    EXPECT_EQ(LtBoard::PowTen(3), 1000);
    // The thousands separator is part of the text.
    EXPECT_EQ(LtBoard::InTenThousand(5000), "5,000 in 10,000");
}

// Result is compared even when Present is false, because a draw that does not count can still
// carry a result text.
struct OutcomeRow
{
    const char* Why;
    const char* Json;
    bool Present;
    const char* Result;
};

class LtOutcomeRead : public ::testing::TestWithParam<OutcomeRow>
{
};

TEST_P(LtOutcomeRead, ReadsFourDigitsOrNothing)
{
    const OutcomeRow& row = GetParam();
    const LtOutcome outcome = LtOutcome::FromJson(Net::JsonValue::Parse(row.Json));
    // Presence and text are separate checks: one does not follow from the other.
    EXPECT_EQ(outcome.IsPresent(), row.Present);
    EXPECT_EQ(outcome.ResultString(), row.Result);
}

// In the mixed row "4" is read as 4, 5.9 is cut to 5, "x" becomes 0 and 2 stays, which gives 4502.
// With three digits the draw is absent but the sent result 123 is still kept. When digits is
// missing, null or not an array, reading stops before the result, so the text stays empty even
// though 0371 was sent.
INSTANTIATE_TEST_SUITE_P(
    Table, LtOutcomeRead,
    ::testing::Values(
        OutcomeRow{"digits alone make the result", R"({"digits":[0,3,7,1]})", true, "0371"},
        OutcomeRow{"the server's result wins", R"({"digits":[0,3,7,1],"result":"0-3-7-1"})", true, "0-3-7-1"},
        OutcomeRow{"digits as text and fractions", R"({"digits":["4",5.9,"x",2]})", true, "4502"},
        OutcomeRow{"three digits are no draw", R"({"digits":[1,2,3],"result":"123"})", false, "123"},
        OutcomeRow{"no digits, no result read", R"({"result":"0371"})", false, ""},
        OutcomeRow{"null digits", R"({"digits":null,"result":"0371"})", false, ""},
        OutcomeRow{"digits not an array", R"({"digits":"0371"})", false, ""},
        OutcomeRow{"null", "null", false, ""}),
    TestNames::From(&OutcomeRow::Why));

} // namespace
} // namespace Casino::Games::Lottery
