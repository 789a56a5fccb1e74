// The board's rules without a screen: the toggle's 95 limit, every preset chip, the invert floor,
// the repeat of the last settled picks and the badges.
#include "Games/NumberGuess/NumberGuessBoard.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::NumberGuess {
namespace {

using Board = NumberGuessBoard;

// Picks 00 to n - 1, so FirstN(5) picks 0 to 4 and the lowest free number is n itself. Callers
// keep n within the board; the largest used here is Board::MaxPicks.
Board::Flags FirstN(int32_t n)
{
    Board::Flags flags{};
    for (int32_t i = 0; i < n; ++i)
        flags[static_cast<std::size_t>(i)] = true;
    return flags;
}

TEST(NumberGuessBoardToggle, ANinetySixthPickIsRefusedAndAPickedNumberStillUnpicks)
{
    // A full board of 00 to 94 leaves 97 free and 40 picked, so the same state serves both the
    // refusal and the unpick below.
    Board::Flags picks = FirstN(Board::MaxPicks);
    EXPECT_EQ(Board::Toggle(picks, 97), Board::Toggled::Full);
    EXPECT_EQ(Board::CountOf(picks), 95);
    EXPECT_FALSE(picks[97]);
    // The limit holds back new picks only. If a full board refused this toggle too, no number
    // could be swapped; dropping from 95 to 94 is what lets 97 in on the next try.
    EXPECT_EQ(Board::Toggle(picks, 40), Board::Toggled::Unpicked);
    EXPECT_EQ(Board::CountOf(picks), 94);
    EXPECT_EQ(Board::Toggle(picks, 97), Board::Toggled::Picked) << "room again after an unpick";
    EXPECT_EQ(Board::CountOf(picks), 95);
}

TEST(NumberGuessBoardToggle, NumbersOffTheBoardChangeNothing)
{
    Board::Flags picks{};
    // 100 is the first number past the top edge, 99 being the last on the board, and -1 is the
    // first below it. The board starts empty, so the limit can't be the reason for a refusal.
    for (const int32_t n : {-1, 100, 250})
        EXPECT_EQ(Board::Toggle(picks, n), Board::Toggled::Outside) << n;
    EXPECT_EQ(Board::CountOf(picks), 0);
}

// One chip and what it must leave on the board. A negative In1, In2 or Out skips that check, which
// the clear row needs because it picks nothing.
struct PresetRow
{
    const char* Why;
    const char* Chip;
    int32_t Count;
    // Two numbers that must be picked and one that must not, worked from the chip's rule.
    int32_t In1, In2, Out;
    std::optional<std::string> Active;
};

class NumberGuessPresets : public ::testing::TestWithParam<PresetRow>
{
};

TEST_P(NumberGuessPresets, PickTheirNumbersAndNameTheirChip)
{
    const PresetRow& row = GetParam();
    // The board starts with 00, 01 and 02 picked, so a preset that added to the picks instead of
    // replacing them would be caught: "set-high" would count 53, not 50, and "set-clear" 3, not 0.
    const Board::Preset preset = Board::Apply(row.Chip, FirstN(3), {});
    ASSERT_EQ(preset.Outcome, Board::PresetOutcome::Applied);
    EXPECT_EQ(Board::CountOf(preset.Picks), row.Count);
    if (row.In1 >= 0) {
        EXPECT_TRUE(preset.Picks[static_cast<std::size_t>(row.In1)]);
    }
    if (row.In2 >= 0) {
        EXPECT_TRUE(preset.Picks[static_cast<std::size_t>(row.In2)]);
    }
    if (row.Out >= 0) {
        EXPECT_FALSE(preset.Picks[static_cast<std::size_t>(row.Out)]);
    }
    EXPECT_EQ(preset.ActiveChip, row.Active);
}

// Several Out numbers sit right at the edge of the range, such as 50 for low, 49 for high and 25
// for "size-25", so a range that is off by one fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberGuessPresets,
    ::testing::Values(PresetRow{"low is 00 to 49", "set-low", 50, 0, 49, 50, "set-low"},
                      PresetRow{"high is 50 to 99", "set-high", 50, 50, 99, 49, "set-high"},
                      PresetRow{"odd", "set-odd", 50, 1, 99, 0, "set-odd"},
                      PresetRow{"even holds 00", "set-even", 50, 0, 98, 99, "set-even"},
                      PresetRow{"clear picks nothing and names no chip", "set-clear", 0, -1, -1, 0,
                                std::nullopt},
                      PresetRow{"size 1 is 00 alone", "size-1", 1, 0, 0, 1, "size-1"},
                      PresetRow{"size 25 is 00 to 24", "size-25", 25, 0, 24, 25, "size-25"},
                      // The same numbers as "set-low", but its own chip is the one marked.
                      PresetRow{"size 50 names itself not low", "size-50", 50, 0, 49, 50, "size-50"}),
    TestNames::From(&PresetRow::Why));

TEST(NumberGuessBoardInvert, FewerThanFivePicksCannotBeInverted)
{
    // Inverting n picks leaves 100 - n. Four would give 96, one over the limit of 95, while five
    // gives exactly 95, so five is the floor.
    const Board::Flags four = FirstN(4);
    const Board::Preset refused = Board::Apply("set-invert", four, {});
    EXPECT_EQ(refused.Outcome, Board::PresetOutcome::TooFew);
    EXPECT_EQ(refused.Picks, four) << "nothing changes";
    const Board::Preset inverted = Board::Apply("set-invert", FirstN(5), {});
    EXPECT_EQ(inverted.Outcome, Board::PresetOutcome::Applied);
    EXPECT_EQ(Board::CountOf(inverted.Picks), 95);
    EXPECT_FALSE(inverted.Picks[4]);
    EXPECT_TRUE(inverted.Picks[5]);
}

TEST(NumberGuessBoardRepeat, RepeatsTheLastSettledPicksOnTheBoardOnly)
{
    // Six entries come down to three numbers: 120 and -4 are off the board and the second 17 is a
    // duplicate. The order sent doesn't matter, as Ascending reads the flags back sorted.
    const std::vector<int32_t> last{64, 3, 17, 120, -4, 17};
    const Board::Preset preset = Board::Apply("set-repeat", {}, last);
    ASSERT_EQ(preset.Outcome, Board::PresetOutcome::Applied);
    EXPECT_EQ(Board::Ascending(preset.Picks), (std::vector<int32_t>{3, 17, 64}));
    EXPECT_EQ(preset.ActiveChip, std::optional<std::string>("set-repeat"));

    // With no settled picks to repeat, the two picks passed in come back as they were, so the
    // player's board isn't wiped.
    const Board::Preset none = Board::Apply("set-repeat", FirstN(2), {});
    EXPECT_EQ(none.Outcome, Board::PresetOutcome::NothingToRepeat);
    EXPECT_EQ(Board::CountOf(none.Picks), 2);
}

TEST(NumberGuessBoardRepeat, AnUnknownChipChangesNothing)
{
    const Board::Preset preset = Board::Apply("set-prime", FirstN(2), {});
    EXPECT_EQ(preset.Outcome, Board::PresetOutcome::Unknown);
    EXPECT_EQ(Board::CountOf(preset.Picks), 2);
}

TEST(NumberGuessBoardBadges, EachHalfHoldsFiftyNumbers)
{
    for (const auto chip : Board::BadgeChips)
        EXPECT_EQ(Board::BadgeCount(chip), 50) << chip;
    // A size chip gives 0 here, not the 25 numbers it would pick.
    EXPECT_EQ(Board::BadgeCount("size-25"), 0) << "only the four sets carry a badge";
}

TEST(NumberGuessBoardFlags, ServerNumbersCountOnceAndOnlyOnTheBoard)
{
    // Both edges, 0 and 99, count; the second 9, 100 and -1 don't, so six values leave three
    // flags.
    const std::vector<int32_t> sent{9, 9, 0, 99, 100, -1};
    EXPECT_EQ(Board::Ascending(Board::FlagsOf(sent)), (std::vector<int32_t>{0, 9, 99}));
}

} // namespace
} // namespace Casino::Games::NumberGuess
