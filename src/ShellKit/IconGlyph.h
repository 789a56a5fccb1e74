#pragma once

#include <cstdint>

namespace Casino::Shell {

// The interface icons; the names are the contract with the layout documents ("icon-" + name).
// None is no icon and is never painted.
enum class IconGlyph : int32_t
{
    None = 0,
    Play = 1,
    Wallet = 2,
    Bets = 3,
    Profile = 4,
    Coin = 5,
    Plus = 6,
    Chevron = 7,
    Bolt = 8,
    Trophy = 9,
    Rocket = 10,
    Lock = 11,
    Alert = 12,
    Diya = 13,
    Shield = 14,
    Heart = 15,
    Search = 16,
    Gift = 17,
    Live = 18,
    Slots = 19,
    Table = 20,
    Seat = 21,
    Refer = 22,
    Withdraw = 23,
    Deposit = 24,
    Support = 25,
    Star = 26,
    Clock = 27,
};

inline constexpr int32_t kIconGlyphCount = 27; // Play to Clock

} // namespace Casino::Shell
