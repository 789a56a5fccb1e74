#pragma once

#include <cstdint>

namespace Casino::Games::SlotsLantern {

// The art mark of a lantern symbol or prize: what the symbol art draws into a reel cell, a board
// row or the strip.
enum class SlotsMark : int32_t
{
    None = 0,
    Cherry = 1,
    Bell = 2,
    Bar1 = 3,
    Bar2 = 4,
    Bar3 = 5,
    BarsMixed = 6,
    Seven = 7,
    Diya = 8
};

} // namespace Casino::Games::SlotsLantern
