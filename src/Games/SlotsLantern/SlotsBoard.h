#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Casino::Games::SlotsLantern {

// The lantern machine's fixed description: one strip of 20 stops shared by its three reels, and
// five fixed paylines. A winning line's number indexes the paylines.
class SlotsBoard
{
public:
    SlotsBoard() = delete;

    static constexpr std::size_t StripLength = 20;
    static constexpr std::size_t LineCount = 5;
    static constexpr std::size_t ReelCount = 3;
    // What a line number outside the table is called.
    static constexpr std::string_view UnknownLine = "LINE";

    static constexpr std::array<std::string_view, StripLength> Strip = {
        "CHERRY", "BAR1",   "BELL", "CHERRY", "BAR2", "BAR1",  "SEVEN",  "CHERRY", "BELL", "BAR3",
        "BAR1",   "CHERRY", "BAR2", "DIYA",   "BAR1", "SEVEN", "CHERRY", "BELL",   "BAR2", "BAR3"};

    // Element k is the row (0 top, 1 middle, 2 bottom) the line crosses on reel k.
    static constexpr std::array<std::array<int32_t, ReelCount>, LineCount> Paylines = {
        {{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}}};
    static constexpr std::array<std::string_view, LineCount> PaylineLabels = {
        "L1 MIDDLE", "L2 TOP", "L3 BOTTOM", "L4 FALLING", "L5 RISING"};

    // The strip's key at any position, wrapping both ways (-1 is the last stop): what the reels
    // show while they spin.
    [[nodiscard]] static std::string_view StripAt(int64_t at);
    // The payline's label, or "LINE" for a number outside the table.
    [[nodiscard]] static std::string_view LineLabel(int32_t line);
};

} // namespace Casino::Games::SlotsLantern
