#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Casino::Games::Pump {

// One difficulty as its chip shows it: the burst odds per pump ("1 in " BurstIn) and the ladder
// length shown until a bet brings its own ("maxPumps" in the view). Neither is sent.
struct PumpDifficultyInfo
{
    constexpr PumpDifficultyInfo(std::string_view key, std::string_view label, int32_t burstIn,
                                 int32_t maxPumps)
        : Key(key), Label(label), BurstIn(burstIn), MaxPumps(maxPumps)
    {
    }

    std::string_view Key;
    std::string_view Label;
    int32_t BurstIn;
    int32_t MaxPumps;
};

// The difficulties in chip order; row 0 ("easy") is the fallback of Find.
class PumpDifficulties
{
public:
    PumpDifficulties() = delete;

    static constexpr std::array<PumpDifficultyInfo, 4> All{{
        {"easy", "EASY", 25, 25},
        {"medium", "MEDIUM", 10, 24},
        {"hard", "HARD", 5, 22},
        {"expert", "EXPERT", 2, 15},
    }};

    // The first row with this key (ordinal, case-sensitive); -1 when none.
    [[nodiscard]] static int32_t IndexOf(std::optional<std::string_view> key);
    // That row, or row 0 when no row has the key (a missing key included).
    [[nodiscard]] static const PumpDifficultyInfo& Find(std::optional<std::string_view> key);
};

} // namespace Casino::Games::Pump
