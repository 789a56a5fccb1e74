/*
 * Numbers the pictograms a game tile can show; GameArt picks one by slug and falls back on Chip
 * for a game without a row of its own.
 */
#pragma once

#include <cstdint>

namespace Casino::Shell {

// A game tile's pictogram.
enum class ArtMotif : int32_t
{
    Chip = 0,
    Curve = 1,
    Rocket = 2,
    Bomb = 3,
    Plinko = 4,
    Dice = 5,
    DiceTrio = 6,
    Ladder = 7,
    Wheel = 8,
    WheelBall = 9,
    WheelCar = 10,
    WheelPaw = 11,
    Coin = 12,
    Scratch = 13,
    Tower = 14,
    Goal = 15,
    Keno = 16,
    Cards2 = 17,
    Cards3 = 18,
    CardsDuel = 19,
    CardsSplit = 20,
    Discs = 21,
    SevenUpDown = 22,
    Ludo = 23,
    HiLo = 24,
    Swords = 25
};

} // namespace Casino::Shell
