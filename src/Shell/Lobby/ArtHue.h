#pragma once

#include <cstdint>

namespace Casino::Shell {

// A game tile's colour family; the style sheet gives each one its four colours.
enum class ArtHue : int32_t
{
    Mint = 0,
    Blue = 1,
    Amber = 2,
    Rose = 3,
    Green = 4,
    Ember = 5
};

} // namespace Casino::Shell
