/*
 * Translates difficulties to wire names and back by searching one table in both directions, so a
 * pair added there works both ways, and whatever the table lacks becomes easy.
 */
#include "Games/DragonTower/DifficultyNames.h"

#include <array>
#include <utility>

namespace Casino::Games::DragonTower {

namespace {

constexpr std::string_view kEasy = "easy";
// Easy is left out: it is what every other text reads as.
constexpr std::array<std::pair<std::string_view, Difficulty>, 4> kNamed{{
    {"medium", Difficulty::Medium},
    {"hard", Difficulty::Hard},
    {"expert", Difficulty::Expert},
    {"master", Difficulty::Master},
}};

} // namespace

std::string_view DifficultyNames::ToWire(Difficulty difficulty) noexcept
{
    for (const auto& [name, value] : kNamed)
        if (value == difficulty) return name;
    return kEasy;
}

Difficulty DifficultyNames::FromWire(std::optional<std::string_view> text) noexcept
{
    // A missing text must return before the loop, which dereferences the optional.
    if (!text) return Difficulty::Easy;
    for (const auto& [name, value] : kNamed)
        if (name == *text) return value;
    return Difficulty::Easy;
}

} // namespace Casino::Games::DragonTower
