/*
 * Names the four card suits, with zero meaning no suit.
 */
#pragma once

#include <cstdint>

namespace Casino::Games::Table {

enum class CardSuit : int32_t
{
    None = 0,
    Spades = 1,
    Hearts = 2,
    Diamonds = 3,
    Clubs = 4,
};

} // namespace Casino::Games::Table
