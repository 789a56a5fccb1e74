#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Casino::Games::RickshawRun {

// One difficulty as the slip shows it before the server has spoken: HitTimes in HitIn is the
// chance that a lane ends the run, MaxLanes the road's length (the view's "maxLanes" wins once a
// bet exists).
struct RickshawDifficultyInfo
{
    constexpr RickshawDifficultyInfo(std::string_view key, std::string_view label, int32_t hitTimes,
                                     int32_t hitIn, int32_t maxLanes)
        : Key(key), Label(label), HitTimes(hitTimes), HitIn(hitIn), MaxLanes(maxLanes)
    {
    }

    std::string_view Key;
    std::string_view Label;
    int32_t HitTimes;
    int32_t HitIn;
    int32_t MaxLanes;
};

// The display table of the difficulties, in chip order; "easy" first, the fallback of Find.
class RickshawDifficulties
{
public:
    RickshawDifficulties() = delete;

    static constexpr std::array<RickshawDifficultyInfo, 4> All{{
        {"easy", "EASY", 1, 20, 20},
        {"medium", "MEDIUM", 1, 8, 22},
        {"hard", "HARD", 1, 4, 20},
        {"daredevil", "DAREDEVIL", 2, 5, 15},
    }};

    // The position of the entry with this key (ordinal, case-sensitive); -1 when none.
    [[nodiscard]] static int32_t IndexOf(std::optional<std::string_view> key);
    // That entry, or "easy" for an unknown, empty or missing key.
    [[nodiscard]] static const RickshawDifficultyInfo& Find(std::optional<std::string_view> key);
};

} // namespace Casino::Games::RickshawRun
