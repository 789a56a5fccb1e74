#pragma once

#include "Games/SlotsLantern/SlotsMark.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Casino::Games::SlotsLantern {

// The lantern slot's seven symbols as the server names them in a spin's window, with their display
// labels and art marks. The diya is the wild and also the scatter. Keys compare exactly.
class SlotsSymbols
{
public:
    SlotsSymbols() = delete;

    static constexpr std::size_t Count = 7;
    static constexpr std::string_view Wild = "DIYA";
    static constexpr std::array<std::string_view, Count> Keys = {"DIYA", "SEVEN", "BAR3",  "BAR2",
                                                                 "BELL", "BAR1",  "CHERRY"};
    static constexpr std::array<std::string_view, Count> Labels = {
        "DIYA", "SEVEN", "TRIPLE BAR", "DOUBLE BAR", "BELL", "SINGLE BAR", "CHERRY"};
    static constexpr std::array<SlotsMark, Count> Marks = {
        SlotsMark::Diya, SlotsMark::Seven, SlotsMark::Bar3,  SlotsMark::Bar2,
        SlotsMark::Bell, SlotsMark::Bar1,  SlotsMark::Cherry};
    static constexpr std::array<std::string_view, 3> Bars = {"BAR1", "BAR2", "BAR3"};

    // The key's place in Keys; -1 for an empty key or one not in the table.
    [[nodiscard]] static int32_t IndexOf(std::string_view key);
    // None for a key not in the table.
    [[nodiscard]] static SlotsMark MarkOf(std::string_view key);
    // The key itself for a key not in the table.
    [[nodiscard]] static std::string LabelOf(std::string_view key);
    // How many stops of the reel strip show the key.
    [[nodiscard]] static int32_t CountOn(std::string_view key);
    [[nodiscard]] static bool IsBar(std::string_view key);
};

} // namespace Casino::Games::SlotsLantern
