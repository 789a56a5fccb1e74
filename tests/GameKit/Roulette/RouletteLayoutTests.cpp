/*
 * Pins the arithmetic of the roulette table: the wheel's order, pocket colours, grid cells, the
 * numbers that each kind of bet covers and the wire names of bet types. The functions are called
 * statically and share no state, so the tests can run in any order. Most tests are tables of
 * inputs and expected results, including numbers just off the grid. Functions that take two
 * numbers are also called with them swapped, because a bet must not depend on which number was
 * tapped first.
 */
#include "GameKit/Roulette/RouletteLayout.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Casino::Games::Roulette {
namespace {

using Numbers = std::vector<int32_t>;
using MaybeNumbers = std::optional<Numbers>;

TEST(RouletteWheel, HoldsEveryPocketOnceAndFindsItsIndex)
{
    // A set drops duplicates, so 37 entries with a lowest of 0 and a highest of 36 can only be
    // each pocket once.
    std::set<int32_t> pockets(RouletteLayout::WheelOrder.begin(), RouletteLayout::WheelOrder.end());
    ASSERT_EQ(pockets.size(), 37U);
    EXPECT_EQ(*pockets.begin(), 0);
    EXPECT_EQ(*pockets.rbegin(), 36);
    // A round trip: looking up the pocket at position i must give i back. That holds for every
    // position only if no pocket is repeated.
    for (int32_t i = 0; i < RouletteLayout::kPockets; ++i)
        EXPECT_EQ(RouletteLayout::WheelIndexOf(RouletteLayout::WheelOrder[static_cast<size_t>(i)]), i);
    EXPECT_EQ(RouletteLayout::WheelIndexOf(0), 0) << "the wheel starts at the zero";
    EXPECT_EQ(RouletteLayout::WheelIndexOf(26), 36) << "the pocket before the zero";
    // Numbers outside 0 to 36 give -1, a value a caller has to check before using it as an index.
    EXPECT_EQ(RouletteLayout::WheelIndexOf(37), -1);
    EXPECT_EQ(RouletteLayout::WheelIndexOf(-1), -1);
}

// A pocket with its colour and the word shown for it, checked together so that the two can't drift
// apart.
struct ColourRow
{
    int32_t Number;
    PocketColour Colour;
    const char* Word;
};

class RouletteColour : public ::testing::TestWithParam<ColourRow>
{
};

// Both functions take the bare number, and neither fails on one that isn't a pocket.
TEST_P(RouletteColour, ReadsThePocketsColourAndWord)
{
    const ColourRow& row = GetParam();
    EXPECT_EQ(RouletteLayout::ColourOf(row.Number), row.Colour);
    EXPECT_EQ(RouletteLayout::ColourWord(row.Number), row.Word);
}

// Besides ordinary pockets, 37 and -1 pin the fallback: what is neither zero nor a listed red
// reads black, so a colour doesn't prove that a number is valid.
INSTANTIATE_TEST_SUITE_P(
    Table, RouletteColour,
    ::testing::Values(ColourRow{0, PocketColour::Green, "ZERO"}, ColourRow{1, PocketColour::Red, "RED"},
                      ColourRow{2, PocketColour::Black, "BLACK"}, ColourRow{10, PocketColour::Black, "BLACK"},
                      ColourRow{19, PocketColour::Red, "RED"}, ColourRow{36, PocketColour::Red, "RED"},
                      ColourRow{37, PocketColour::Black, "BLACK"},
                      ColourRow{-1, PocketColour::Black, "BLACK"}),
    TestNames::From([](const ColourRow& r) { return "pocket " + std::to_string(r.Number); }));

// Checks the two lists as a partition of the grid; the zero belongs to neither.
TEST(RouletteColour, SplitsTheGridIntoEighteenRedAndEighteenBlack)
{
    const Numbers reds = RouletteLayout::Reds();
    const Numbers blacks = RouletteLayout::Blacks();
    // Compares the order too, so Reds must return the pockets just as RedPockets lists them.
    EXPECT_EQ(reds, Numbers(RouletteLayout::RedPockets.begin(), RouletteLayout::RedPockets.end()));
    ASSERT_EQ(blacks.size(), 18U);
    EXPECT_TRUE(std::is_sorted(blacks.begin(), blacks.end()));
    // Joined and sorted, the lists must equal 1 to 36 exactly. A number in both would appear twice
    // and one in neither would be missing.
    Numbers all = reds;
    all.insert(all.end(), blacks.begin(), blacks.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, RouletteLayout::Range(1, 36)) << "each of 1 to 36 is red or black, never both";
}

// A number with its zero-based row and column, or -1 for both when it is off the grid.
struct CellRow
{
    int32_t Number;
    bool OnGrid;
    int32_t Row;
    int32_t Column;
};

class RouletteCell : public ::testing::TestWithParam<CellRow>
{
};

TEST_P(RouletteCell, PlacesANumberOnTheGrid)
{
    const CellRow& row = GetParam();
    // Starts at 99, a value no cell has, to show that TryCell writes -1 itself on failure and
    // doesn't leave the caller's values alone.
    int32_t r = 99;
    int32_t c = 99;
    EXPECT_EQ(RouletteLayout::TryCell(row.Number, r, c), row.OnGrid);
    EXPECT_EQ(r, row.Row);
    EXPECT_EQ(c, row.Column);
    // The way back is tested for real cells alone, as -1 and -1 name no number.
    if (row.OnGrid) {
        EXPECT_EQ(RouletteLayout::NumberAt(r, c), row.Number);
    }
}

// The grid has 12 rows of 3, counted from 1. For 14, (14 - 1) / 3 = 4 is the row and the remainder
// 1 the column. The zero lies outside the grid, just as 37 does.
INSTANTIATE_TEST_SUITE_P(
    Table, RouletteCell,
    ::testing::Values(CellRow{0, false, -1, -1}, CellRow{37, false, -1, -1}, CellRow{-3, false, -1, -1},
                      CellRow{1, true, 0, 0}, CellRow{3, true, 0, 2}, CellRow{14, true, 4, 1},
                      CellRow{34, true, 11, 0}, CellRow{36, true, 11, 2}),
    TestNames::From([](const CellRow& r) { return "number " + std::to_string(r.Number); }));

// Two numbers and whether a split bet can join them.
struct PairRow
{
    const char* Why;
    int32_t A;
    int32_t B;
    bool Adjacent;
};

class RouletteAdjacency : public ::testing::TestWithParam<PairRow>
{
};

// Asks each pair both ways round, since adjacency has to be symmetric.
TEST_P(RouletteAdjacency, JoinsOnlySideNeighboursAndTheZerosRow)
{
    const PairRow& row = GetParam();
    EXPECT_EQ(RouletteLayout::AreAdjacent(row.A, row.B), row.Adjacent) << row.Why;
    EXPECT_EQ(RouletteLayout::AreAdjacent(row.B, row.A), row.Adjacent) << row.Why << ", reversed";
}

// Numbers that differ by one aren't always neighbours: 3 ends row 0 and 4 starts row 1. Numbers
// that differ by three are, when both lie on the grid, as 1 and 4 do. The pairs with 37 and -1
// make sure that this arithmetic isn't applied beyond the edges.
INSTANTIATE_TEST_SUITE_P(
    Table, RouletteAdjacency,
    ::testing::Values(PairRow{"the zero touches 2", 0, 2, true}, PairRow{"the zero touches 3", 0, 3, true},
                      PairRow{"the zero does not touch 4", 0, 4, false},
                      PairRow{"a number is not its own neighbour", 0, 0, false},
                      PairRow{"a number is not its own neighbour on the grid", 17, 17, false},
                      PairRow{"diagonal neighbours are not adjacent", 1, 5, false},
                      PairRow{"the ends of two rows are not adjacent", 3, 4, false},
                      PairRow{"the same row, next column", 1, 2, true},
                      PairRow{"the same column, next row", 1, 4, true},
                      PairRow{"two rows apart", 1, 7, false}, PairRow{"the last row", 35, 36, true},
                      PairRow{"off the grid above", 36, 37, false},
                      PairRow{"off the grid below", -1, 0, false},
                      PairRow{"a negative number never touches the first row", -1, 1, false}),
    TestNames::From(&PairRow::Why));

TEST(RouletteAdjacency, CountsEverySplitOfTheTable)
{
    // 12 rows with 2 splits across, 11 row gaps with 3 down, and the zero's 3.
    int32_t splits = 0;
    // b starts above a, so each pair is counted once and no number is paired with itself.
    for (int32_t a = 0; a <= 36; ++a)
        for (int32_t b = a + 1; b <= 36; ++b)
            if (RouletteLayout::AreAdjacent(a, b)) ++splits;
    // 24 + 33 + 3 = 60. One wrong join or one missing anywhere on the table changes the sum.
    EXPECT_EQ(splits, 12 * 2 + 11 * 3 + 3);
}

// Two taps and the numbers they select, shared by the corner and the line tests.
struct SetRow
{
    const char* Why;
    int32_t A;
    int32_t B;
    // Empty when the two taps form no such bet, which is different from a bet that covers an empty
    // list.
    MaybeNumbers Expected;
};

class RouletteCorner : public ::testing::TestWithParam<SetRow>
{
};

// The two taps are opposite corners of a square, and the result is always in rising order.
TEST_P(RouletteCorner, SpansTheSquareInEitherOrder)
{
    const SetRow& row = GetParam();
    EXPECT_EQ(RouletteLayout::Corner(row.A, row.B), row.Expected) << row.Why;
    EXPECT_EQ(RouletteLayout::Corner(row.B, row.A), row.Expected) << row.Why << ", reversed";
}

// 33 is row 10, column 2 and 35 is row 11, column 1. The square spans rows 10 and 11 and columns 1
// and 2, hence 32, 33, 35, 36. A corner needs a step of exactly one in both directions, so 1 and 2
// fail on the row and 1 and 4 on the column.
INSTANTIATE_TEST_SUITE_P(Table, RouletteCorner,
                         ::testing::Values(SetRow{"down and right", 1, 5, Numbers{1, 2, 4, 5}},
                                           SetRow{"down and left", 2, 4, Numbers{1, 2, 4, 5}},
                                           SetRow{"the top right square", 33, 35, Numbers{32, 33, 35, 36}},
                                           SetRow{"the same row is no square", 1, 2, std::nullopt},
                                           SetRow{"rows two apart are no square", 1, 7, std::nullopt},
                                           SetRow{"columns two apart are no square", 3, 4, std::nullopt},
                                           SetRow{"the same column is no square", 1, 4, std::nullopt},
                                           SetRow{"the zero has no corner", 0, 2, std::nullopt},
                                           SetRow{"off the grid has no corner", 35, 37, std::nullopt}),
                         TestNames::From(&SetRow::Why));

// Goes through all 39 * 39 pairs from -1 to 37, so the off-grid numbers on both sides are
// included. ASSERT stops at the first mismatch instead of printing hundreds.
TEST(RouletteCorner, NeverDependsOnTheOrderOfTheTaps)
{
    for (int32_t a = -1; a <= 37; ++a)
        for (int32_t b = -1; b <= 37; ++b)
            ASSERT_EQ(RouletteLayout::Corner(a, b), RouletteLayout::Corner(b, a)) << a << " and " << b;
}

class RouletteLine : public ::testing::TestWithParam<SetRow>
{
};

// A line is two whole rows, so only the rows of the taps matter.
TEST_P(RouletteLine, JoinsTwoNeighbouringRows)
{
    const SetRow& row = GetParam();
    EXPECT_EQ(RouletteLayout::Line(row.A, row.B), row.Expected) << row.Why;
    EXPECT_EQ(RouletteLayout::Line(row.B, row.A), row.Expected) << row.Why << ", reversed";
}

// 35 is on row 11 and 31 on row 10, which gives 31 to 36. 3 and 4 sit at opposite ends of their
// rows and still give 1 to 6, although the same pair makes no corner.
INSTANTIATE_TEST_SUITE_P(Table, RouletteLine,
                         ::testing::Values(SetRow{"the last two rows", 35, 31,
                                                  Numbers{31, 32, 33, 34, 35, 36}},
                                           SetRow{"columns do not matter", 3, 4, Numbers{1, 2, 3, 4, 5, 6}},
                                           SetRow{"the zero has no line", 0, 1, std::nullopt},
                                           SetRow{"one row is no line", 1, 3, std::nullopt},
                                           SetRow{"rows two apart are no line", 1, 7, std::nullopt},
                                           SetRow{"off the grid has no line", 36, 37, std::nullopt}),
                         TestNames::From(&SetRow::Why));

// A single tap with the street and the trio it selects, either of which may be absent.
struct OneRow
{
    const char* Why;
    int32_t Number;
    MaybeNumbers Street;
    MaybeNumbers Trio;
};

class RouletteRowBets : public ::testing::TestWithParam<OneRow>
{
};

// Both bets are read from the same tap, because one number can offer a street, a trio, both or
// neither.
TEST_P(RouletteRowBets, BuildsTheStreetAndTheTrioOfATap)
{
    const OneRow& row = GetParam();
    EXPECT_EQ(RouletteLayout::Street(row.Number), row.Street) << row.Why;
    EXPECT_EQ(RouletteLayout::Trio(row.Number), row.Trio) << row.Why;
}

// A street is the tapped number's whole row: 14 is on row 4, which starts at 4 * 3 + 1 = 13. A
// trio joins the zero with two numbers of the first row, so a tap must tell which two are meant.
INSTANTIATE_TEST_SUITE_P(
    Table, RouletteRowBets,
    ::testing::Values(OneRow{"1 picks the trio 0-1-2", 1, Numbers{1, 2, 3}, Numbers{0, 1, 2}},
                      OneRow{"3 picks the trio 0-2-3", 3, Numbers{1, 2, 3}, Numbers{0, 2, 3}},
                      OneRow{"2 lies in both trios and picks none", 2, Numbers{1, 2, 3}, std::nullopt},
                      OneRow{"the zero has no street", 0, std::nullopt, std::nullopt},
                      OneRow{"the last street", 36, Numbers{34, 35, 36}, std::nullopt},
                      OneRow{"a middle street", 14, Numbers{13, 14, 15}, std::nullopt},
                      OneRow{"off the grid", 37, std::nullopt, std::nullopt}),
    TestNames::From(&OneRow::Why));

// Covers the bets on large groups, by size and by content.
TEST(RouletteOutsideBets, CoverTheirNumbers)
{
    for (int32_t column = 0; column < RouletteLayout::kColumns; ++column) {
        const Numbers numbers = RouletteLayout::Column(column);
        ASSERT_EQ(numbers.size(), 12U);
        for (const int32_t n : numbers) {
            int32_t r = 0;
            int32_t c = 0;
            // Maps each number back to its cell and compares the column, so the test doesn't
            // repeat the formula that built the list. The ASSERT keeps r and c from being used for
            // a number off the grid.
            ASSERT_TRUE(RouletteLayout::TryCell(n, r, c));
            EXPECT_EQ(c, column) << n;
        }
    }
    // Dozens are counted from 0, and dozen d starts at 12 * d + 1.
    EXPECT_EQ(RouletteLayout::Dozen(0), RouletteLayout::Range(1, 12));
    EXPECT_EQ(RouletteLayout::Dozen(2), RouletteLayout::Range(25, 36));
    EXPECT_EQ(RouletteLayout::Basket(), (Numbers{0, 1, 2, 3}));
    const Numbers odds = RouletteLayout::Odds();
    const Numbers evens = RouletteLayout::Evens();
    ASSERT_EQ(odds.size(), 18U);
    // Eighteen each: the zero is even by arithmetic but must not be covered by the even bet.
    ASSERT_EQ(evens.size(), 18U);
    EXPECT_EQ(odds.front(), 1);
    EXPECT_EQ(odds.back(), 35);
    EXPECT_EQ(evens.front(), 2);
    EXPECT_EQ(evens.back(), 36);
    EXPECT_TRUE(std::all_of(odds.begin(), odds.end(), [](int32_t n) { return n % 2 == 1; }));
    EXPECT_TRUE(std::all_of(evens.begin(), evens.end(), [](int32_t n) { return n % 2 == 0; }));
    // Range includes both ends: 36 - 19 + 1 = 18, and a range from 7 to 7 holds one number.
    EXPECT_EQ(RouletteLayout::Range(19, 36).size(), 18U);
    EXPECT_EQ(RouletteLayout::Range(7, 7), Numbers{7});
}

struct WireRow
{
    const char* Why;
    // Kept as a plain integer so that rows can hold values outside the enum, such as 14 and -1.
    int32_t Type;
    Numbers Covered;
    const char* Wire;
};

class RouletteWireName : public ::testing::TestWithParam<WireRow>
{
};

// The name depends on the covered numbers as well as the type, so both are passed.
TEST_P(RouletteWireName, NamesTheSelectionOnTheWire)
{
    const WireRow& row = GetParam();
    EXPECT_EQ(RouletteLayout::Wire(static_cast<RouletteBetType>(row.Type), row.Covered), row.Wire) << row.Why;
}

// The first rows fix the enum's numbering from 0 for straight to 13 for high; moving a value would
// send the wrong name. "trio" needs three things at once: the street type, exactly three numbers
// and the zero among them. The rows with two or four numbers and the basket with 0, 1, 2 each
// break one of these.
INSTANTIATE_TEST_SUITE_P(
    Table, RouletteWireName,
    ::testing::Values(WireRow{"a straight", 0, {17}, "straight"}, WireRow{"a split", 1, {0, 1}, "split"},
                      WireRow{"a street without the zero", 2, {1, 2, 3}, "street"},
                      WireRow{"a street with the zero is a trio", 2, {0, 2, 3}, "trio"},
                      WireRow{"the other trio", 2, {0, 1, 2}, "trio"},
                      WireRow{"a street of two with the zero stays a street", 2, {0, 1}, "street"},
                      WireRow{"a street of four with the zero stays a street", 2, {0, 1, 2, 3}, "street"},
                      WireRow{"the zero makes only a street a trio", 4, {0, 1, 2}, "basket"},
                      WireRow{"a corner", 3, {1, 2, 4, 5}, "corner"}, WireRow{"a line", 5, {1}, "line"},
                      WireRow{"a column", 6, {}, "column"}, WireRow{"a dozen", 7, {}, "dozen"},
                      WireRow{"red", 8, {}, "red"}, WireRow{"black", 9, {}, "black"},
                      WireRow{"odd", 10, {}, "odd"}, WireRow{"even", 11, {}, "even"},
                      WireRow{"low", 12, {}, "low"}, WireRow{"high", 13, {}, "high"},
                      WireRow{"a value beyond high reads high", 14, {}, "high"},
                      WireRow{"a negative value reads high", -1, {}, "high"}),
    TestNames::From(&WireRow::Why));

// The overload without numbers can't see a zero, so a caller that needs "trio" must pass the
// covered numbers.
TEST(RouletteWireName, NamesATypeAloneByItsValue)
{
    EXPECT_EQ(RouletteLayout::Wire(RouletteBetType::Street), "street") << "a type alone is never a trio";
    EXPECT_EQ(RouletteLayout::Wire(RouletteBetType::Straight), "straight");
    // An unknown value falls back to "high" here as well, the same as in the overload with
    // numbers.
    EXPECT_EQ(RouletteLayout::Wire(static_cast<RouletteBetType>(40)), "high");
}

} // namespace
} // namespace Casino::Games::Roulette
