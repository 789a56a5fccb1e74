// The board's fifteen bets, their keys as the selections sent to the server, the stake limits,
// the win-chance labels and the colour class of a history bead.
#include "Games/ColorPrediction/CpBoard.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::ColorPrediction {
namespace {

using Net::JsonValue;

// The rows are compared index by index, so a bet that changes place on the board fails even when
// its key and group stay the same. The size is asserted first because the loop runs to the board's
// count and indexes the expected table with it; a sixteenth bet would otherwise read past the
// table's end.
TEST(CpBoardBets, FifteenBetsInBoardOrderWithTheirGroups)
{
    struct Row
    {
        std::string_view Key;
        CpGroup Group;
    };
    const std::vector<Row> expected{
        {"green", CpGroup::Colors},     {"violet", CpGroup::Colors},    {"red", CpGroup::Colors},
        {"small", CpGroup::Colors},     {"big", CpGroup::Colors},       {"number_0", CpGroup::Numbers},
        {"number_1", CpGroup::Numbers}, {"number_2", CpGroup::Numbers}, {"number_3", CpGroup::Numbers},
        {"number_4", CpGroup::Numbers}, {"number_5", CpGroup::Numbers}, {"number_6", CpGroup::Numbers},
        {"number_7", CpGroup::Numbers}, {"number_8", CpGroup::Numbers}, {"number_9", CpGroup::Numbers},
    };
    const std::vector<CpBet>& all = CpBoard::All();
    ASSERT_EQ(all.size(), expected.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].Key(), expected[i].Key) << i;
        EXPECT_EQ(all[i].Group(), expected[i].Group) << expected[i].Key;
    }
    // The addresses are compared, not the contents: a second call has to hand back the very same
    // vector, so an equal copy would fail.
    EXPECT_EQ(&CpBoard::All(), &all) << "built once";
}

TEST(CpBoardBets, EachKeyTravelsAsAPlainJsonStringSelection)
{
    // The feed sends the key as the selection string; a settled bet's selection read back as text
    // must find exactly one cell, so the keys are distinct and survive the JSON round trip unchanged.
    std::set<std::string> seen;
    for (const CpBet& bet : CpBoard::All()) {
        // The key is written out as JSON, spliced into a small object and parsed again, so both
        // the writing and the reading side are covered.
        const std::string wire = JsonValue::Str(bet.Key()).ToJson();
        // A character that needs an escape would make the wire text differ from the key between
        // two quotes.
        EXPECT_EQ(wire, "\"" + bet.Key() + "\"") << "nothing to escape in " << bet.Key();
        const JsonValue selection = JsonValue::Parse(R"({"selection": )" + wire + "}")["selection"];
        EXPECT_EQ(selection.AsString(""), bet.Key());
        // The insert reports false when the key is already in the set, which is how a duplicate
        // shows up.
        EXPECT_TRUE(seen.insert(bet.Key()).second) << bet.Key() << " twice";
    }
}

TEST(CpBoardLimits, MinimumStakeAndRoundCap)
{
    EXPECT_EQ(CpBoard::MinStake(), Models::Money::Parse("10"));
    EXPECT_EQ(CpBoard::MaxRoundTotal(), Models::Money::Parse("150000"));
}

// One key with the label it must get. An empty Chance means that the key has no win chance, and
// Why supplies both the test's name and its failure message.
struct ChanceCase
{
    std::string_view Key;
    std::string_view Chance;
    std::string_view Why;
};

class CpBoardWinChance : public ::testing::TestWithParam<ChanceCase>
{
};

TEST_P(CpBoardWinChance, LabelOfTheCell)
{
    const ChanceCase& row = GetParam();
    EXPECT_EQ(CpBoard::WinChanceOf(row.Key), row.Chance) << row.Why;
}

// Number keys are matched by prefix alone, so "number_12" gets 10.00% although the board has no
// such bet. The colour and size keys must match whole and in case: "green " with its trailing
// space gives the empty label.
INSTANTIATE_TEST_SUITE_P(
    Cases, CpBoardWinChance,
    ::testing::Values(ChanceCase{"violet", "20.00%", "violet"}, ChanceCase{"green", "50.00%", "green"},
                      ChanceCase{"red", "50.00%", "red"}, ChanceCase{"big", "50.00%", "big"},
                      ChanceCase{"small", "50.00%", "small"}, ChanceCase{"number_0", "10.00%", "digit 0"},
                      ChanceCase{"number_7", "10.00%", "digit 7"},
                      ChanceCase{"number_", "10.00%", "the prefix alone is a number key"},
                      ChanceCase{"number_12", "10.00%", "any key with the prefix"},
                      ChanceCase{"Green", "", "keys are case-sensitive"},
                      ChanceCase{"VIOLET", "", "upper-case violet"},
                      ChanceCase{"Number_3", "", "a capital prefix is no number key"},
                      ChanceCase{"", "", "an empty key"}, ChanceCase{"blue", "", "an unknown colour"},
                      ChanceCase{"green ", "", "a trailing space"}),
    TestNames::From(&ChanceCase::Why));

struct BeadCase
{
    // The three flags are independent, so a case can also combine green with red to pin which one
    // wins.
    bool Green;
    bool Red;
    bool Violet;
    std::string_view Class;
    std::string_view Why;
};

class CpBoardBeadClass : public ::testing::TestWithParam<BeadCase>
{
};

// The bead is filled by hand, without a draw's outcome, so only the choice of class is under test.
// Violet is looked at before the other two: green with violet gives the violet class, while green
// with red, having no violet, gives green.
TEST_P(CpBoardBeadClass, VioletFirstThenGreenThenRed)
{
    const BeadCase& row = GetParam();
    CpBead bead;
    bead.Green = row.Green;
    bead.Red = row.Red;
    bead.Violet = row.Violet;
    EXPECT_EQ(CpBoard::HistoryModifier(bead), row.Class) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CpBoardBeadClass,
    ::testing::Values(BeadCase{false, false, false, "", "no colour"},
                      BeadCase{true, false, false, "cp__history-item--green", "green"},
                      BeadCase{false, true, false, "cp__history-item--red", "red"},
                      BeadCase{false, false, true, "cp__history-item--violet", "violet"},
                      BeadCase{true, false, true, "cp__history-item--violet", "green and violet"},
                      BeadCase{false, true, true, "cp__history-item--violet", "red and violet"},
                      BeadCase{true, true, false, "cp__history-item--green", "green before red"}),
    TestNames::From(&BeadCase::Why));

} // namespace
} // namespace Casino::Games::ColorPrediction
