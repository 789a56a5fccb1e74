// A draw's outcome read from the server's JSON (an absent member gives its default), the colours
// it carries, and the bead the result history keeps for it.
#include "Games/ColorPrediction/CpBead.h"
#include "Games/ColorPrediction/CpBoard.h"
#include "Games/ColorPrediction/CpOutcome.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::ColorPrediction {
namespace {

using Net::JsonValue;
using Entries = std::vector<std::optional<std::string>>;

// What one JSON text must turn into. IsPresent has to be checked beside the digit, because an
// absent outcome and a real draw of 0 both leave Digit at 0.
struct ReadCase
{
    std::string_view Json; // empty: the absent outcome (the shared Null)
    bool Present;
    int32_t Digit;
    // There are two levels of "none" here: no list at all belongs to an absent outcome, an empty
    // list to a draw without usable colours, and an empty entry inside the list to a colour that
    // could not be read as text.
    std::optional<Entries> Colors;
    std::string_view Why;
};

class CpOutcomeRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(CpOutcomeRead, FromJson)
{
    const ReadCase& row = GetParam();
    // An empty text is not JSON, so it is not parsed; a default JsonValue takes its place and acts
    // as the missing member.
    const JsonValue json = row.Json.empty() ? JsonValue() : JsonValue::Parse(row.Json);
    const CpOutcome outcome = CpOutcome::FromJson(json);
    EXPECT_EQ(outcome.IsPresent, row.Present) << row.Why;
    EXPECT_EQ(outcome.Digit, row.Digit) << row.Why;
    EXPECT_EQ(outcome.Colors, row.Colors) << row.Why;
}

// Presence hangs on the digit member existing, not on its value. With a null digit the outcome is
// present, has digit 0 and keeps its colours; with no digit member the colours are dropped too, so
// ["green"] ends as no list. Entries keep their places: in the mixed list the number 1 becomes
// "1", true becomes "true", and null, the object and the array become empty entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, CpOutcomeRead,
    ::testing::Values(
        ReadCase{R"({"digit": 5, "colors": ["green", "violet"]})", true, 5, Entries{"green", "violet"},
                 "a dual digit"},
        ReadCase{R"({"digit": 0, "colors": ["red", "violet"]})", true, 0, Entries{"red", "violet"},
                 "digit 0 is a real draw"},
        ReadCase{R"({"colors": ["violet", "red"], "digit": 0})", true, 0, Entries{"violet", "red"},
                 "the server's colour order is kept"},
        ReadCase{R"({"digit": 3})", true, 3, Entries{}, "no colours gives an empty list"},
        ReadCase{R"({"digit": null, "colors": ["green"]})", true, 0, Entries{"green"},
                 "a null digit still counts as present"},
        ReadCase{R"({"digit": "7", "colors": ["red"]})", true, 7, Entries{"red"}, "a numeric string digit"},
        ReadCase{R"({"digit": 8.9})", true, 8, Entries{}, "a fraction is truncated"},
        ReadCase{R"({"digit": 12})", true, 12, Entries{}, "no range test"},
        ReadCase{R"({"digit": "seven"})", true, 0, Entries{}, "an unreadable digit gives 0"},
        ReadCase{R"({"digit": 2, "colors": "green"})", true, 2, Entries{}, "colours as a string"},
        ReadCase{R"({"digit": 2, "colors": {"0": "green"}})", true, 2, Entries{}, "colours as an object"},
        ReadCase{R"({"digit": 2, "colors": null})", true, 2, Entries{}, "null colours"},
        ReadCase{R"({"digit": 4, "colors": ["green", 1, true, null, {}, []]})", true, 4,
                 Entries{"green", "1", "true", std::nullopt, std::nullopt, std::nullopt},
                 "each entry read as text or none"},
        ReadCase{R"({"colors": ["green"]})", false, 0, std::nullopt, "no digit member"},
        ReadCase{"{}", false, 0, std::nullopt, "an empty object"},
        ReadCase{"null", false, 0, std::nullopt, "JSON null"}, ReadCase{"", false, 0, std::nullopt, "absent"},
        ReadCase{"[5]", false, 0, std::nullopt, "an array"},
        ReadCase{"5", false, 0, std::nullopt, "a bare number"}),
    TestNames::From(&ReadCase::Why));

// The colour must equal a whole entry, case included. The second outcome puts a null before "red"
// to show that the search goes on past an unreadable entry, and that such an entry does not match
// the empty text either.
TEST(CpOutcomeCarries, OrdinalMatchOfAnyEntry)
{
    const CpOutcome dual =
        CpOutcome::FromJson(JsonValue::Parse(R"({"digit": 5, "colors": ["green", "violet"]})"));
    EXPECT_TRUE(dual.Carries("violet"));
    EXPECT_TRUE(dual.Carries("green"));
    EXPECT_FALSE(dual.Carries("red"));
    EXPECT_FALSE(dual.Carries("Violet")) << "ordinal";
    EXPECT_FALSE(dual.Carries(""));

    const CpOutcome odd = CpOutcome::FromJson(JsonValue::Parse(R"({"digit": 1, "colors": [null, "red"]})"));
    EXPECT_TRUE(odd.Carries("red")) << "a null entry is skipped, not the end";
    EXPECT_FALSE(odd.Carries("")) << "a null entry is not an empty text";
}

TEST(CpOutcomeCarries, TheEmptyOutcomeCarriesNothing)
{
    // A default-built outcome and one read from an absent value have to behave alike. Neither has
    // a colour list, so Carries must cope with the list itself being missing, not just empty.
    for (const CpOutcome& empty : {CpOutcome{}, CpOutcome::FromJson(JsonValue())}) {
        EXPECT_FALSE(empty.Colors.has_value());
        for (const std::string_view colour : {"green", "red", "violet", ""})
            EXPECT_FALSE(empty.Carries(colour)) << colour;
    }
}

// The unnamed namespace keeps this type local to its source file, so it does not clash with the
// BeadCase of the board tests.
struct BeadCase
{
    std::string_view Json;
    int32_t Digit;
    bool Green;
    bool Red;
    bool Violet;
    std::string_view Class;
    std::string_view Why;
};

class CpOutcomeBead : public ::testing::TestWithParam<BeadCase>
{
};

// Runs the whole path of a history entry: the JSON becomes an outcome, the outcome a bead, and the
// bead's flags a style class. The round id is an arbitrary number that must come through
// unchanged.
TEST_P(CpOutcomeBead, BeadOfTheDraw)
{
    const BeadCase& row = GetParam();
    const CpBead bead(4711, CpOutcome::FromJson(JsonValue::Parse(row.Json)));
    EXPECT_EQ(bead.RoundId, 4711);
    EXPECT_EQ(bead.Digit, row.Digit) << row.Why;
    EXPECT_EQ(bead.Green, row.Green) << row.Why;
    EXPECT_EQ(bead.Red, row.Red) << row.Why;
    EXPECT_EQ(bead.Violet, row.Violet) << row.Why;
    EXPECT_EQ(CpBoard::HistoryModifier(bead), row.Class) << row.Why;
}

// The flags follow the colours sent, not the digit: digit 3 without colours sets no flag, and
// "RED" sets none because the match is by case. An absent outcome gives digit 0 with no flags,
// unlike a drawn 0, which carries red and violet.
INSTANTIATE_TEST_SUITE_P(
    Cases, CpOutcomeBead,
    ::testing::Values(BeadCase{R"({"digit": 5, "colors": ["green", "violet"]})", 5, true, false, true,
                               "cp__history-item--violet", "green and violet take the violet class"},
                      BeadCase{R"({"digit": 0, "colors": ["red", "violet"]})", 0, false, true, true,
                               "cp__history-item--violet", "red and violet"},
                      BeadCase{R"({"digit": 7, "colors": ["green"]})", 7, true, false, false,
                               "cp__history-item--green", "green"},
                      BeadCase{R"({"digit": 2, "colors": ["red"]})", 2, false, true, false,
                               "cp__history-item--red", "red"},
                      BeadCase{R"({"digit": 3})", 3, false, false, false, "", "no colour, no class"},
                      BeadCase{R"({"digit": 6, "colors": ["RED"]})", 6, false, false, false, "",
                               "colours are case-sensitive"},
                      BeadCase{"{}", 0, false, false, false, "", "an absent outcome"}),
    TestNames::From(&BeadCase::Why));

} // namespace
} // namespace Casino::Games::ColorPrediction
