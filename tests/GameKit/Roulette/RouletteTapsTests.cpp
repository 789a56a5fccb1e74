// Taps on the board's numbers in each bet mode: which bet each sequence makes, which taps begin,
// cancel or are refused, and what stays pending.
#include "GameKit/Roulette/RouletteTaps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Roulette {
namespace {

using Kind = TapOutcome::Kind;

// One row of the sequence table: a mode, the numbers tapped in it, and what must hold after the
// last of them. Rows fill the fields by position, so a field added in the middle would shift the
// values behind it in the rows below; {} stands where a row has nothing to state.
struct TapCase
{
    // Printed beside a failed check. The suite below passes no name generator, so gtest numbers
    // its cases and this text is what tells one row from another.
    const char* Why;
    // The mode set before the first tap, which is not necessarily the type of the bet that
    // results: in Corner mode a tap on 0 makes a Basket bet.
    RouletteBetType Mode;
    // Tapped in this order on one RouletteTaps, so earlier taps matter. In Split mode 5 then 1 is
    // refused, and a following 4 still pairs with the 5 that stayed pending. A row needs at least
    // one tap, or the checks would read an outcome that no tap produced.
    std::vector<int32_t> Taps;
    // The outcome of the last tap.
    Kind Last;
    // Compared only when Last is AddBet. In the other rows {} gives the enum's zero value as a
    // filler, not as an expectation.
    RouletteBetType Type;
    // The covered numbers in ascending order, whatever the order of the taps: 8 then 5 must give
    // {5, 8}. They can include numbers nobody tapped, as a street tap on 8 gives {7, 8, 9}.
    std::vector<int32_t> Numbers;
    // Compared for every kind of outcome: a hint after Begin, a reason after Refuse, and empty
    // after AddBet or Cancel, so a bet that still carries a hint fails.
    std::string Text;
    // Empty means that no tap is waiting, which is not the same as a waiting 0. Street mode after
    // a tap on 0 expects 0 here; after 0 then 3 it expects empty.
    std::optional<int32_t> PendingAfter;
};

class TapSequences : public ::testing::TestWithParam<TapCase>
{
};

// Replays a row's taps on one object and judges the answer to the last one. Earlier answers are
// not checked directly, but a wrong one shows up in the final bet or in what stays pending. The
// checks are EXPECTs, so one failing row reports all its mismatches together.
TEST_P(TapSequences, TheLastTapOfASequenceMakesItsBet)
{
    const TapCase& c = GetParam();
    // Built anew for each row, so a number left pending by one sequence cannot complete a bet in
    // the next.
    RouletteTaps taps;
    // Has to come before the taps, because the mode decides what a tap means: 0 is a bet at once
    // in Straight, begins a trio in Street and makes the basket in Corner.
    taps.SetMode(c.Mode);
    TapOutcome outcome;
    // Each pass overwrites the outcome, so the last tap's answer is what remains. For the split
    // taps 5, 1, 4 the answers are Begin, Refuse and then AddBet with {4, 5}; only that third one
    // reaches the checks.
    for (const int32_t number : c.Taps)
        outcome = taps.Tap(number);
    EXPECT_EQ(outcome.What, c.Last) << c.Why;
    // Type and Numbers carry an expectation only for a bet. Without this guard the {} fillers of
    // the Begin, Refuse and Cancel rows would be compared with whatever the outcome holds.
    if (c.Last == Kind::AddBet) {
        EXPECT_EQ(outcome.Type, c.Type) << c.Why;
        EXPECT_EQ(outcome.Numbers, c.Numbers) << c.Why;
    }
    EXPECT_EQ(std::string(outcome.Text), c.Text) << c.Why;
    // Compares two optionals, so a pending 0 and no pending tap count as different. A refusal must
    // keep the first number, while a completed pair or a cancel must clear it; the basket bet is
    // the exception that leaves an earlier 5 waiting.
    EXPECT_EQ(taps.Pending(), c.PendingAfter) << c.Why;
}

// The felt has rows of three, 1-2-3, 4-5-6 and so on up to 34-35-36, with 0 beside the first row.
// So 5 and 1 are diagonal: no split, but the corner 1-2-4-5. Taps on 35 and 31 lie in the rows
// 34-36 and 31-33, which join into a line of six; 1 and 7 have the row 4-6 between them and are
// refused. Zero belongs to no row, so it has cases of its own in Split, Street, Corner and Line.
INSTANTIATE_TEST_SUITE_P(EveryMode, TapSequences,
                         ::testing::Values(TapCase{"straight: one tap",
                                                   RouletteBetType::Straight,
                                                   {17},
                                                   Kind::AddBet,
                                                   RouletteBetType::Straight,
                                                   {17},
                                                   "",
                                                   {}},
                                           TapCase{"straight: the zero",
                                                   RouletteBetType::Straight,
                                                   {0},
                                                   Kind::AddBet,
                                                   RouletteBetType::Straight,
                                                   {0},
                                                   "",
                                                   {}},
                                           TapCase{"split: the first tap waits",
                                                   RouletteBetType::Split,
                                                   {5},
                                                   Kind::Begin,
                                                   {},
                                                   {},
                                                   "Now tap a neighbouring number",
                                                   5},
                                           TapCase{"split: 0 and 2 touch",
                                                   RouletteBetType::Split,
                                                   {0, 2},
                                                   Kind::AddBet,
                                                   RouletteBetType::Split,
                                                   {0, 2},
                                                   "",
                                                   {}},
                                           TapCase{"split: smaller first",
                                                   RouletteBetType::Split,
                                                   {8, 5},
                                                   Kind::AddBet,
                                                   RouletteBetType::Split,
                                                   {5, 8},
                                                   "",
                                                   {}},
                                           TapCase{"split: a diagonal is refused and 5 stays",
                                                   RouletteBetType::Split,
                                                   {5, 1},
                                                   Kind::Refuse,
                                                   {},
                                                   {},
                                                   "A split covers two numbers that touch on the felt.",
                                                   5},
                                           TapCase{"split: after a refusal the next tap is a second tap",
                                                   RouletteBetType::Split,
                                                   {5, 1, 4},
                                                   Kind::AddBet,
                                                   RouletteBetType::Split,
                                                   {4, 5},
                                                   "",
                                                   {}},
                                           TapCase{"split: the pending number again cancels",
                                                   RouletteBetType::Split,
                                                   {5, 5},
                                                   Kind::Cancel,
                                                   {},
                                                   {},
                                                   "",
                                                   {}},
                                           TapCase{"street: a row of three",
                                                   RouletteBetType::Street,
                                                   {8},
                                                   Kind::AddBet,
                                                   RouletteBetType::Street,
                                                   {7, 8, 9},
                                                   "",
                                                   {}},
                                           TapCase{"street: the zero begins a trio",
                                                   RouletteBetType::Street,
                                                   {0},
                                                   Kind::Begin,
                                                   {},
                                                   {},
                                                   "Now tap 1 or 3 for a trio",
                                                   0},
                                           TapCase{"street: 0 then 3 is the trio 0-2-3",
                                                   RouletteBetType::Street,
                                                   {0, 3},
                                                   Kind::AddBet,
                                                   RouletteBetType::Street,
                                                   {0, 2, 3},
                                                   "",
                                                   {}},
                                           TapCase{"street: 0 then 1 is the trio 0-1-2",
                                                   RouletteBetType::Street,
                                                   {0, 1},
                                                   Kind::AddBet,
                                                   RouletteBetType::Street,
                                                   {0, 1, 2},
                                                   "",
                                                   {}},
                                           TapCase{"street: 0 then 2 is no trio and 0 stays",
                                                   RouletteBetType::Street,
                                                   {0, 2},
                                                   Kind::Refuse,
                                                   {},
                                                   {},
                                                   "A trio is 0-1-2 or 0-2-3. Tap 1 or 3.",
                                                   0},
                                           TapCase{"corner: two diagonal taps",
                                                   RouletteBetType::Corner,
                                                   {5, 1},
                                                   Kind::AddBet,
                                                   RouletteBetType::Corner,
                                                   {1, 2, 4, 5},
                                                   "",
                                                   {}},
                                           TapCase{"corner: a tap on 0 is the basket at once",
                                                   RouletteBetType::Corner,
                                                   {0},
                                                   Kind::AddBet,
                                                   RouletteBetType::Basket,
                                                   {0, 1, 2, 3},
                                                   "",
                                                   {}},
                                           TapCase{"corner: the basket leaves a pending tap",
                                                   RouletteBetType::Corner,
                                                   {5, 0},
                                                   Kind::AddBet,
                                                   RouletteBetType::Basket,
                                                   {0, 1, 2, 3},
                                                   "",
                                                   5},
                                           TapCase{"corner: the same row is refused",
                                                   RouletteBetType::Corner,
                                                   {1, 2},
                                                   Kind::Refuse,
                                                   {},
                                                   {},
                                                   "A corner needs two numbers diagonally opposite.",
                                                   1},
                                           TapCase{"line: neighbouring rows",
                                                   RouletteBetType::Line,
                                                   {35, 31},
                                                   Kind::AddBet,
                                                   RouletteBetType::Line,
                                                   {31, 32, 33, 34, 35, 36},
                                                   "",
                                                   {}},
                                           TapCase{"line: rows two apart are refused",
                                                   RouletteBetType::Line,
                                                   {1, 7},
                                                   Kind::Refuse,
                                                   {},
                                                   {},
                                                   "A line needs two numbers in neighbouring rows.",
                                                   1},
                                           TapCase{"line: 0 then any number is refused",
                                                   RouletteBetType::Line,
                                                   {0, 2},
                                                   Kind::Refuse,
                                                   {},
                                                   {},
                                                   "A line needs two numbers in neighbouring rows.",
                                                   0}));

// Guards against a first tap made in one mode being completed in another. If the 5 tapped in Split
// survived the change to Corner, the later tap on 1 would finish the corner 1-2-4-5 and answer
// AddBet; Begin shows that it was taken as a first tap.
TEST(TapModes, ANewModeDropsThePendingTap)
{
    RouletteTaps taps;
    taps.SetMode(RouletteBetType::Split);
    (void)taps.Tap(5);
    // An ASSERT, since without a waiting 5 the check after the mode change would pass without
    // proving anything.
    ASSERT_EQ(taps.Pending(), 5);
    taps.SetMode(RouletteBetType::Corner);
    // Tests whether a value is present, not what it is, so a pending 0 would fail here too.
    EXPECT_FALSE(taps.Pending());
    EXPECT_EQ(taps.Tap(1).What, Kind::Begin) << "the corner starts afresh";
}

// Checks the texts that depend on the mode alone, asked directly on the class with no taps made.
// Tap may answer with a more specific text: a street begun on 0 says "Now tap 1 or 3 for a trio",
// although the pending hint for Street in this table is the general one.
TEST(TapModes, HintsAndRefusalsByMode)
{
    struct Row
    {
        RouletteBetType Mode;
        // Tells two cases apart: Straight has a hint that is empty, while Basket and Dozen have no
        // hint at all. Folding both into an empty string would hide a change from one to the
        // other.
        std::optional<std::string> Idle;
        std::string Pending;
        std::string Refusal;
    };
    // Split, Corner and Line take two taps and have their own pending hint and refusal. The other
    // rows share the general "Tap a number" and "That is not a bet on this layout."; Street is
    // among them, though it does have an idle hint of its own. A mode that gains its own wording
    // needs its row changed here.
    const Row rows[] = {
        {RouletteBetType::Straight, "", "Tap a number", "That is not a bet on this layout."},
        {RouletteBetType::Split, "Tap two neighbouring numbers", "Now tap a neighbouring number",
         "A split covers two numbers that touch on the felt."},
        {RouletteBetType::Street, "Tap any number for its row of three", "Tap a number",
         "That is not a bet on this layout."},
        {RouletteBetType::Corner, "Tap two numbers diagonally for the square of four",
         "Now tap the number diagonally opposite", "A corner needs two numbers diagonally opposite."},
        {RouletteBetType::Basket, std::nullopt, "Tap a number", "That is not a bet on this layout."},
        {RouletteBetType::Line, "Tap two numbers in neighbouring rows for six",
         "Now tap a number in the row above or below", "A line needs two numbers in neighbouring rows."},
        {RouletteBetType::Dozen, std::nullopt, "Tap a number", "That is not a bet on this layout."},
    };
    // One test walks the whole table, so the EXPECTs let the remaining rows run after a mismatch.
    // The mode's number, streamed with each check, says which row failed.
    for (const Row& row : rows) {
        const auto idle = RouletteTaps::HintIdle(row.Mode);
        // Rebuilds the hint as an optional string so that absent and empty stay distinct in the
        // comparison. The first arm spells out the optional type because a plain string and
        // nullopt have no common type for the conditional.
        EXPECT_EQ(idle ? std::optional<std::string>(std::string(*idle)) : std::nullopt, row.Idle)
            << static_cast<int>(row.Mode);
        EXPECT_EQ(RouletteTaps::HintForPending(row.Mode), row.Pending) << static_cast<int>(row.Mode);
        EXPECT_EQ(RouletteTaps::RefusalFor(row.Mode), row.Refusal) << static_cast<int>(row.Mode);
    }
}

} // namespace
} // namespace Casino::Games::Roulette
