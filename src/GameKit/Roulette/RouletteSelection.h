#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Roulette {

// The bet types of single-zero roulette; each value has its wire name (RouletteLayout::Wire).
enum class RouletteBetType : int32_t
{
    Straight = 0,
    Split = 1,
    // A row of the grid, or a trio with the zero ("trio" on the wire).
    Street = 2,
    Corner = 3,
    Basket = 4,
    Line = 5,
    Column = 6,
    Dozen = 7,
    Red = 8,
    Black = 9,
    Odd = 10,
    Even = 11,
    Low = 12,
    High = 13,
};

// One bet to place: its type, the numbers it covers (as the layout returns them) and the stake
// as a wire decimal ("0.0000"). Copied by value.
struct RouletteSelection
{
    RouletteSelection() = default;
    RouletteSelection(RouletteBetType type, std::vector<int32_t> numbers, std::string stake)
        : Type(type), Numbers(std::move(numbers)), Stake(std::move(stake))
    {
    }

    RouletteBetType Type = RouletteBetType::Straight;
    std::vector<int32_t> Numbers;
    std::string Stake;
};

} // namespace Casino::Games::Roulette
