#pragma once

#include "Games/DragonTower/DragonTowerRecords.h"

#include <optional>
#include <string_view>

namespace Casino::Games::DragonTower {

// The difficulties' wire names, the bet's selection and the view's "difficulty".
class DifficultyNames
{
public:
    DifficultyNames() = delete;

    // "easy", "medium", "hard", "expert", "master"; "easy" for a value outside them.
    [[nodiscard]] static std::string_view ToWire(Difficulty difficulty) noexcept;
    // The exact (ordinal, case-sensitive) name; Easy for any other, empty or missing text.
    [[nodiscard]] static Difficulty FromWire(std::optional<std::string_view> text) noexcept;
};

} // namespace Casino::Games::DragonTower
