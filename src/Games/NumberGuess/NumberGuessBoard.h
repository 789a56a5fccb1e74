#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::NumberGuess {

// The board of 00 to 99 without the screen: picks as flags (index = number), the toggle with its
// 95 limit, the preset chips and the server's echo. Stateless.
class NumberGuessBoard
{
public:
    NumberGuessBoard() = delete;

    static constexpr int32_t Columns = 10;
    static constexpr int32_t Rows = 10;
    static constexpr int32_t Numbers = Columns * Rows;
    // A board of 96 or more numbers cannot pay more than the stake.
    static constexpr int32_t MaxPicks = 95;
    // "set-invert" under this many picks would pick more than MaxPicks.
    static constexpr int32_t InvertFloor = Numbers - MaxPicks;

    using Flags = std::array<bool, Numbers>;

    struct SizePreset
    {
        std::string_view Name;
        int32_t Size = 0;
    };
    static constexpr std::array<SizePreset, 5> SizePresets{{
        {"size-1", 1},
        {"size-5", 5},
        {"size-10", 10},
        {"size-25", 25},
        {"size-50", 50},
    }};
    // The chips that carry "is-selected" when they made the picks.
    static constexpr std::array<std::string_view, 10> MarkedChips{
        "set-low", "set-high", "set-odd", "set-even", "set-repeat",
        "size-1",  "size-5",   "size-10", "size-25",  "size-50",
    };
    // The chips that show how many numbers they hold.
    static constexpr std::array<std::string_view, 4> BadgeChips{"set-low", "set-high", "set-odd", "set-even"};

    enum class Toggled : uint8_t
    {
        Picked,
        Unpicked,
        // The board already holds MaxPicks: nothing changed.
        Full,
        // Not a number of the board: nothing changed.
        Outside,
    };

    enum class PresetOutcome : uint8_t
    {
        Applied,
        // "set-invert" on fewer than InvertFloor picks: nothing changed.
        TooFew,
        // "set-repeat" before any settled bet: nothing changed.
        NothingToRepeat,
        // Not a preset chip.
        Unknown,
    };

    struct Preset
    {
        PresetOutcome Outcome = PresetOutcome::Unknown;
        Flags Picks{};
        // The chip that made the picks, or none (also for a preset that picked nothing).
        std::optional<std::string> ActiveChip;
    };

    [[nodiscard]] static int32_t CountOf(const Flags& picks) noexcept;
    static Toggled Toggle(Flags& picks, int32_t number) noexcept;
    // The picks a preset chip makes from the current picks and the last settled bet's picks.
    [[nodiscard]] static Preset Apply(std::string_view chip, const Flags& current,
                                      std::span<const int32_t> lastPicks);
    // How many numbers of the board a badge chip holds; 0 for any other name.
    [[nodiscard]] static int32_t BadgeCount(std::string_view chip) noexcept;
    // The picked numbers, ascending.
    [[nodiscard]] static std::vector<int32_t> Ascending(const Flags& picks);
    // The flags of numbers: those in 0 to 99, each once.
    [[nodiscard]] static Flags FlagsOf(std::span<const int32_t> numbers) noexcept;
    [[nodiscard]] static bool IsNumber(int32_t n) noexcept { return n >= 0 && n < Numbers; }
};

} // namespace Casino::Games::NumberGuess
