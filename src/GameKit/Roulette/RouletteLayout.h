#pragma once

#include "GameKit/Roulette/RouletteSelection.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Casino::Games::Roulette {

// A pocket's colour; the value is also the index of its ink in the wheel's palette.
enum class PocketColour : int32_t
{
    Green = 0,
    Red = 1,
    Black = 2,
};

// The rules table of single-zero roulette: the wheel order, the red pockets, the betting grid of
// 12 rows by 3 columns (number = row * 3 + column + 1, the zero beside row 0 touching 1, 2 and 3),
// the numbers each bet type covers and the bet types' wire names. Pure functions over two
// read-only tables; no payouts (those are the server's). A set that cannot be made is none.
class RouletteLayout
{
public:
    static constexpr int32_t kPockets = 37;
    static constexpr int32_t kRows = 12;
    static constexpr int32_t kColumns = 3;
    static constexpr int32_t kHighest = 36;

    // The pockets round the wheel from the zero; a pocket's index here is its wheel index.
    static constexpr std::array<int32_t, kPockets> WheelOrder{
        0, 32, 15, 19, 4, 21, 2,  25, 17, 34, 6,  27, 13, 36, 11, 30, 8, 23, 10,
        5, 24, 16, 33, 1, 20, 14, 31, 9,  22, 18, 29, 7,  28, 12, 35, 3, 26};
    static constexpr std::array<int32_t, 18> RedPockets{1,  3,  5,  7,  9,  12, 14, 16, 18,
                                                        19, 21, 23, 25, 27, 30, 32, 34, 36};

    RouletteLayout() = delete;

    // The first index of the number in WheelOrder, or -1.
    [[nodiscard]] static int32_t WheelIndexOf(int32_t number);
    // Green for 0, Red for a red pocket, Black for every other number (no range check).
    [[nodiscard]] static PocketColour ColourOf(int32_t number);
    // "RED", "BLACK" or "ZERO".
    [[nodiscard]] static std::string_view ColourWord(int32_t number);
    // row * 3 + column + 1, unchecked.
    [[nodiscard]] static int32_t NumberAt(int32_t row, int32_t column);
    // For 1 to 36 its cell; otherwise false with row and column -1.
    [[nodiscard]] static bool TryCell(int32_t number, int32_t& row, int32_t& column);
    // Whether a split may join a and b: grid neighbours across a side, or 0 with 1, 2 or 3.
    [[nodiscard]] static bool AreAdjacent(int32_t a, int32_t b);

    [[nodiscard]] static std::optional<std::vector<int32_t>> Street(int32_t number);
    // The square that a and b span diagonally, in either order.
    [[nodiscard]] static std::optional<std::vector<int32_t>> Corner(int32_t a, int32_t b);
    // The two neighbouring rows of a and b, ascending.
    [[nodiscard]] static std::optional<std::vector<int32_t>> Line(int32_t a, int32_t b);
    // 0, 1, 2 for 1; 0, 2, 3 for 3; none for any other number.
    [[nodiscard]] static std::optional<std::vector<int32_t>> Trio(int32_t withNumber);
    [[nodiscard]] static std::vector<int32_t> Basket();
    [[nodiscard]] static std::vector<int32_t> Column(int32_t column);
    [[nodiscard]] static std::vector<int32_t> Dozen(int32_t index);
    [[nodiscard]] static std::vector<int32_t> Reds();
    [[nodiscard]] static std::vector<int32_t> Blacks();
    [[nodiscard]] static std::vector<int32_t> Odds();
    [[nodiscard]] static std::vector<int32_t> Evens();
    // from to to inclusive; callers pass from <= to.
    [[nodiscard]] static std::vector<int32_t> Range(int32_t from, int32_t to);

    // The type's wire name; a value outside the table reads "high".
    [[nodiscard]] static std::string_view Wire(RouletteBetType type);
    // A selection's wire name: "trio" for a street of three numbers holding the zero.
    [[nodiscard]] static std::string_view Wire(RouletteBetType type, std::span<const int32_t> numbers);
};

} // namespace Casino::Games::Roulette
