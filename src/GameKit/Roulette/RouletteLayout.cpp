/*
 * Works out which numbers a roulette bet covers, and what that bet is called on the wire, by plain
 * arithmetic on the grid cell of a number. The small helpers turn a number into a zero-based row
 * and column, and the set builders go back from cells to numbers. Nothing is stored between calls,
 * so the order of calls is free. The zero has no cell, so the functions that accept it deal with
 * it before any row or column is computed.
 */
#include "GameKit/Roulette/RouletteLayout.h"

#include <algorithm>
#include <cstdlib>

namespace Casino::Games::Roulette {

namespace {

// Indexed by the value of RouletteBetType, so the order here has to follow that enum exactly:
// value 0 reads "straight" and value 13 reads "high". A new bet type needs its name at the
// matching place.
constexpr std::array<std::string_view, 14> kWireNames{"straight", "split",  "street", "corner", "basket",
                                                      "line",     "column", "dozen",  "red",    "black",
                                                      "odd",      "even",   "low",    "high"};
constexpr std::string_view kTrioWire = "trio";
constexpr int32_t kDozenSize = 12;

bool OnGrid(int32_t number)
{
    return number >= 1 && number <= RouletteLayout::kHighest;
}

// Right only for 1 to 36, so callers test OnGrid first. 17 gives 16 / 3 = row 5 and 16 % 3 =
// column 1, while 0 would land in row 0 with column -1.
int32_t RowOf(int32_t number)
{
    return (number - 1) / RouletteLayout::kColumns;
}

int32_t ColumnOf(int32_t number)
{
    return (number - 1) % RouletteLayout::kColumns;
}

bool InFirstRow(int32_t number)
{
    return number >= 1 && number <= RouletteLayout::kColumns;
}

template <typename Keep> std::vector<int32_t> GridWhere(Keep keep)
{
    std::vector<int32_t> numbers;
    for (int32_t n = 1; n <= RouletteLayout::kHighest; ++n)
        if (keep(n)) numbers.push_back(n);
    return numbers;
}

} // namespace

int32_t RouletteLayout::WheelIndexOf(int32_t number)
{
    const auto* found = std::find(WheelOrder.begin(), WheelOrder.end(), number);
    return found == WheelOrder.end() ? -1 : static_cast<int32_t>(found - WheelOrder.begin());
}

PocketColour RouletteLayout::ColourOf(int32_t number)
{
    if (number == 0) return PocketColour::Green;
    const bool red = std::find(RedPockets.begin(), RedPockets.end(), number) != RedPockets.end();
    return red ? PocketColour::Red : PocketColour::Black;
}

std::string_view RouletteLayout::ColourWord(int32_t number)
{
    switch (ColourOf(number)) {
    case PocketColour::Green:
        return "ZERO";
    case PocketColour::Red:
        return "RED";
    case PocketColour::Black:
        break;
    }
    return "BLACK";
}

int32_t RouletteLayout::NumberAt(int32_t row, int32_t column)
{
    return row * kColumns + column + 1;
}

bool RouletteLayout::TryCell(int32_t number, int32_t& row, int32_t& column)
{
    if (!OnGrid(number)) {
        row = -1;
        column = -1;
        return false;
    }
    row = RowOf(number);
    column = ColumnOf(number);
    return true;
}

bool RouletteLayout::AreAdjacent(int32_t a, int32_t b)
{
    // In this order: the same number, the zero's side, off the grid, then side neighbours only.
    if (a == b) return false;
    // The zero has to be dealt with before the OnGrid test below, which would reject it and so
    // refuse the splits 0-1, 0-2 and 0-3.
    if (a == 0) return InFirstRow(b);
    if (b == 0) return InFirstRow(a);
    if (!OnGrid(a) || !OnGrid(b)) return false;
    const int32_t rows = std::abs(RowOf(a) - RowOf(b));
    const int32_t columns = std::abs(ColumnOf(a) - ColumnOf(b));
    // Consecutive numbers are not enough: 3 and 4 differ by one row and by two columns, so they do
    // not touch, while 3 and 6 share column 2 in neighbouring rows.
    return (rows == 0 && columns == 1) || (columns == 0 && rows == 1);
}

std::optional<std::vector<int32_t>> RouletteLayout::Street(int32_t number)
{
    if (!OnGrid(number)) return std::nullopt;
    // For 17 the row is 5, so the street starts at 16 and reads 16, 17, 18.
    const int32_t first = RowOf(number) * kColumns + 1;
    return std::vector<int32_t>{first, first + 1, first + 2};
}

std::optional<std::vector<int32_t>> RouletteLayout::Corner(int32_t a, int32_t b)
{
    if (!OnGrid(a) || !OnGrid(b)) return std::nullopt;
    // Both distances must be exactly 1, so two numbers side by side are refused, because they
    // leave open which of two squares is meant.
    if (std::abs(RowOf(a) - RowOf(b)) != 1 || std::abs(ColumnOf(a) - ColumnOf(b)) != 1) return std::nullopt;
    // The smaller row and the smaller column give the top left cell even when neither number lies
    // there: 2 and 4 give row 0, column 0, and so 1, 2, 4, 5, the same as 1 and 5.
    const int32_t base = NumberAt(std::min(RowOf(a), RowOf(b)), std::min(ColumnOf(a), ColumnOf(b)));
    return std::vector<int32_t>{base, base + 1, base + kColumns, base + kColumns + 1};
}

std::optional<std::vector<int32_t>> RouletteLayout::Line(int32_t a, int32_t b)
{
    if (!OnGrid(a) || !OnGrid(b)) return std::nullopt;
    // The columns are free here; only the rows have to be neighbours. 5 and 9 lie in rows 1 and 2,
    // which gives 4 to 9.
    if (std::abs(RowOf(a) - RowOf(b)) != 1) return std::nullopt;
    const int32_t first = std::min(RowOf(a), RowOf(b)) * kColumns + 1;
    return Range(first, first + 2 * kColumns - 1);
}

std::optional<std::vector<int32_t>> RouletteLayout::Trio(int32_t withNumber)
{
    // The second number tapped picks the trio: 1 for 0-1-2, 3 for 0-2-3; 2 lies in both.
    if (withNumber == 1) return std::vector<int32_t>{0, 1, 2};
    if (withNumber == 3) return std::vector<int32_t>{0, 2, 3};
    return std::nullopt;
}

std::vector<int32_t> RouletteLayout::Basket()
{
    return {0, 1, 2, 3};
}

std::vector<int32_t> RouletteLayout::Column(int32_t column)
{
    std::vector<int32_t> numbers;
    // The column counts from 0 and is not checked: column 2 gives 3, 6, 9 and so on up to 36.
    for (int32_t row = 0; row < kRows; ++row)
        numbers.push_back(column + 1 + kColumns * row);
    return numbers;
}

std::vector<int32_t> RouletteLayout::Dozen(int32_t index)
{
    // The index counts from 0 and is not checked: index 1 gives 13 to 24.
    return Range(kDozenSize * index + 1, kDozenSize * index + kDozenSize);
}

std::vector<int32_t> RouletteLayout::Reds()
{
    return GridWhere([](int32_t n) { return ColourOf(n) == PocketColour::Red; });
}

std::vector<int32_t> RouletteLayout::Blacks()
{
    return GridWhere([](int32_t n) { return ColourOf(n) == PocketColour::Black; });
}

std::vector<int32_t> RouletteLayout::Odds()
{
    return GridWhere([](int32_t n) { return n % 2 == 1; });
}

std::vector<int32_t> RouletteLayout::Evens()
{
    // Zero would pass this test too; it stays out because GridWhere starts at 1.
    return GridWhere([](int32_t n) { return n % 2 == 0; });
}

std::vector<int32_t> RouletteLayout::Range(int32_t from, int32_t to)
{
    std::vector<int32_t> numbers;
    for (int32_t n = from; n <= to; ++n)
        numbers.push_back(n);
    return numbers;
}

std::string_view RouletteLayout::Wire(RouletteBetType type)
{
    const auto value = static_cast<int32_t>(type);
    // The value may have been cast from any integer, so it is checked before it indexes the table.
    if (value < 0 || value >= static_cast<int32_t>(kWireNames.size())) return kWireNames.back();
    return kWireNames[static_cast<std::size_t>(value)];
}

std::string_view RouletteLayout::Wire(RouletteBetType type, std::span<const int32_t> numbers)
{
    // A trio has no bet type of its own and travels as a street; only the zero among its numbers
    // tells them apart. 0, 1, 2 reads "trio" and 1, 2, 3 reads "street".
    const bool trio = type == RouletteBetType::Street && numbers.size() == 3 &&
                      std::find(numbers.begin(), numbers.end(), 0) != numbers.end();
    return trio ? kTrioWire : Wire(type);
}

} // namespace Casino::Games::Roulette
