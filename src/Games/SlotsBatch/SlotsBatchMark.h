#pragma once

#include <cstdint>

namespace Casino::Games::SlotsBatch {

// What the themed machines' symbol art paints: one mark per symbol of the five machines (1 to
// 34), the bonus cracker, the frequency board's mixed-group and any-prize rows, and Unknown for a
// key a machine does not hold. None paints nothing.
enum class SlotsBatchMark : int32_t
{
    None = 0,
    Bolt = 1,
    DoubleSeven = 2,
    Seven = 3,
    Coil = 4,
    Battery = 5,
    Spark = 6,
    Fuse = 7,
    Rupee = 8,
    Melon = 9,
    Pomegranate = 10,
    Orange = 11,
    Guava = 12,
    Banana = 13,
    Mango = 14,
    Crown = 15,
    Ruby = 16,
    Diamond = 17,
    Emerald = 18,
    Sapphire = 19,
    Pearl = 20,
    Amber = 21,
    Trophy = 22,
    Sixer = 23,
    Bat = 24,
    Helmet = 25,
    Ball = 26,
    Stumps = 27,
    Gloves = 28,
    Rocket = 29,
    Anar = 30,
    Chakra = 31,
    Phuljhari = 32,
    Laddu = 33,
    Diya = 34,
    Cracker = 35,
    Group = 36,
    Sum = 37,
    Unknown = 38
};

inline constexpr int32_t SlotsBatchMarkCount = 39;

} // namespace Casino::Games::SlotsBatch
