/*
 * Checks the prize frequencies computed from a machine's reel strip against counts written out by
 * hand. A parameterised test runs five machines through SlotsBatchFrequencies::For and compares
 * rows, totals and bonus trigger counts. Separate tests then look at the wording of one board, at
 * the trigger rule on a strip made for the purpose, and at the payline table. A way is one
 * combination of three reel stops, so with 20 stops on each reel the counts are out of 20 × 20 ×
 * 20 = 8000. Changing a strip therefore means working out its expected row again.
 */
#include "Games/SlotsBatch/SlotsBatchBoard.h"
#include "Games/SlotsBatch/SlotsMachines.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::SlotsBatch {
namespace {

// One machine with its expected board. Rows pairs a prize key with its ways, in display order.
// Machine is a reference, so a case has to be built from an object that outlives the test run, not
// from a temporary.
struct BoardCase
{
    const SlotsMachine& Machine;
    std::vector<std::pair<std::string, int32_t>> Rows;
    int32_t AnyWin;
    int32_t Trigger;
};

class SlotsBatchFrequenciesTest : public ::testing::TestWithParam<BoardCase>
{
};

TEST_P(SlotsBatchFrequenciesTest, CountsEveryPrizeFromTheStrip)
{
    const BoardCase& c = GetParam();
    const SlotsBatchFrequencies board = SlotsBatchFrequencies::For(c.Machine);
    // Fatal on purpose: the loop indexes both lists by the expected size, and a shorter board
    // would be read past its end.
    ASSERT_EQ(board.Rows.size(), c.Rows.size()) << c.Machine.Slug;
    for (std::size_t i = 0; i < c.Rows.size(); ++i) {
        EXPECT_EQ(board.Rows[i].Key, c.Rows[i].first) << c.Machine.Slug << " row " << i;
        EXPECT_EQ(board.Rows[i].Ways, c.Rows[i].second) << c.Machine.Slug << " " << c.Rows[i].first;
    }
    // In the five cases this total equals the sum of the rows, so a combination is counted under
    // one prize and not twice. For the first machine, 1 + 26 + 63 + 63 + 63 + 124 + 124 + 1080 =
    // 1544.
    EXPECT_EQ(board.AnyWinWays, c.AnyWin);
    // The same count is expected of all five machines, so it stands here and not in BoardCase.
    EXPECT_EQ(board.ScatterWays, 27);
    EXPECT_EQ(board.TriggerWays, c.Trigger);
    // The trigger count is also reachable without building a board; both ways must agree.
    EXPECT_EQ(SlotsBatchFrequencies::TriggerWaysOf(c.Machine), c.Trigger);
}

// The three-of-a-kind counts are cubes less one: 26 = 3³ - 1, 63 = 4³ - 1, 124 = 5³ - 1 and 215 =
// 6³ - 1. The one taken off matches the single way of the top row, which is counted there. MIX
// closes each list as the largest row, and the last machine alone has combinations that trigger a
// bonus.
INSTANTIATE_TEST_SUITE_P(FiveMachines, SlotsBatchFrequenciesTest,
                         ::testing::Values(BoardCase{SlotsMachines::Volt77(),
                                                     {{"VOLT", 1},
                                                      {"SEVEN77", 26},
                                                      {"SEVEN", 63},
                                                      {"COIL", 63},
                                                      {"BATTERY", 63},
                                                      {"SPARK", 124},
                                                      {"FUSE", 124},
                                                      {"MIX", 1080}},
                                                     1544,
                                                     0},
                                           BoardCase{SlotsMachines::FruitBazaar(),
                                                     {{"RUPEE", 1},
                                                      {"MELON", 26},
                                                      {"POMEGRANATE", 26},
                                                      {"ORANGE", 63},
                                                      {"GUAVA", 63},
                                                      {"BANANA", 124},
                                                      {"MANGO", 215},
                                                      {"MIX", 1794}},
                                                     2312,
                                                     0},
                                           BoardCase{SlotsMachines::RanisJewels(),
                                                     {{"CROWN", 1},
                                                      {"RUBY", 26},
                                                      {"DIAMOND", 26},
                                                      {"EMERALD", 63},
                                                      {"SAPPHIRE", 124},
                                                      {"PEARL", 124},
                                                      {"AMBER", 124},
                                                      {"MIX", 1824}},
                                                     2312,
                                                     0},
                                           BoardCase{SlotsMachines::SuperOverSpins(),
                                                     {{"TROPHY", 1},
                                                      {"SIXER", 26},
                                                      {"BAT", 63},
                                                      {"HELMET", 63},
                                                      {"BALL", 63},
                                                      {"STUMPS", 124},
                                                      {"GLOVES", 124},
                                                      {"MIX", 1416}},
                                                     1880,
                                                     0},
                                           BoardCase{SlotsMachines::DiwaliRockets(),
                                                     {{"ROCKET", 1},
                                                      {"ANAR", 26},
                                                      {"CHAKRA", 26},
                                                      {"PHULJHARI", 63},
                                                      {"LADDU", 124},
                                                      {"DIYA", 124},
                                                      {"MIX", 1416}},
                                                     1780,
                                                     192}));

// Keys and labels are separate: the key BATTERY is shown as CELL and SEVEN77 as DOUBLE 77. The
// order checked is that of the rows, from the rarest prize down to the group prize, whose label
// names its members.
TEST(SlotsBatchFrequenciesTest, VoltRowsReadAsThePlayerSeesThem)
{
    const SlotsBatchFrequencies board = SlotsBatchFrequencies::For(SlotsMachines::Volt77());
    std::vector<std::string> labels;
    for (const auto& row : board.Rows)
        labels.push_back(row.Label);
    EXPECT_EQ(labels, (std::vector<std::string>{"THREE VOLT BOLT", "THREE DOUBLE 77", "THREE SEVEN",
                                                "THREE COIL", "THREE CELL", "THREE SPARK", "THREE FUSE",
                                                "ANY THREE OF COIL·CELL·SPARK"}));
    EXPECT_EQ(board.Rows.back().Mark, SlotsBatchMark::Group);
    EXPECT_EQ(board.Rows.front().Mark, SlotsBatchMark::Bolt);
}

// A reel rule other than "row1" counts each stop whose window holds the symbol once, even when
// the symbol stands twice in it.
TEST(SlotsBatchFrequenciesTest, AnyRuleCountsAStopOnce)
{
    // A copy, so the strip can be rewritten here without touching the machine the other tests use.
    // Filling it first removes its own crackers and leaves exactly the two set below.
    SlotsMachine m = SlotsMachines::DiwaliRockets();
    m.Strip.fill("DIYA");
    m.Strip[0] = "CRACKER";
    m.Strip[1] = "CRACKER";
    // row1 needs the cracker at s+1: stops 19 and 0. any: windows holding stop 0 or 1: 18, 19, 0, 1.
    EXPECT_EQ(SlotsBatchFrequencies::TriggerWaysOf(m), 2 * 4 * 2);
    m.Bonus.reset();
    // The crackers are still on the strip, so the zero comes from the missing bonus rule.
    EXPECT_EQ(SlotsBatchFrequencies::TriggerWaysOf(m), 0);
}

// A payline gives one window row per reel, left to right, with row 0 at the top: {2, 1, 0} climbs
// from bottom to top and is the rising line. Labels count from 1 while indexes count from 0, so
// index 4 reads L5.
TEST(SlotsBatchBoardTest, PaylinesAndLabels)
{
    EXPECT_EQ(SlotsBatchBoard::Paylines[3], (std::array<int32_t, 3>{0, 1, 2}));
    EXPECT_EQ(SlotsBatchBoard::Paylines[4], (std::array<int32_t, 3>{2, 1, 0}));
    EXPECT_EQ(SlotsBatchBoard::PaylineLabels[0], "L1 MIDDLE");
    EXPECT_EQ(SlotsBatchBoard::PaylineLabels[4], "L5 RISING");
}

} // namespace
} // namespace Casino::Games::SlotsBatch
