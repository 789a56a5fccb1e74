#pragma once

#include <cstdint>

namespace Casino::Client::Feel {

// The vector icons that stand in for symbol characters in game labels. Each is drawn in a
// square centred in the element's content box, at the label's font size and text colour.
enum class GameIcon : int32_t
{
    None = 0,
    Spade = 1,
    Heart = 2,
    Diamond = 3,
    Club = 4,
    Cross = 5,
    Check = 6,
    Flag = 7,
    Crown = 8,
    Rock = 9,
    Paper = 10,
    Scissors = 11,
    Circle = 12,
    Rhomb = 13,
    Triangle = 14,
    TriangleDown = 15,
    Square = 16,
    Star = 17,
    Sparkle = 18,
    Pentagon = 19,
    Ring = 20,
    Rhombus = 21,
    Corner = 22,
    Hollow = 23,
    Burst = 24,
    Skip = 25,
    Sun = 26,
};

} // namespace Casino::Client::Feel
