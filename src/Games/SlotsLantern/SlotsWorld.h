#pragma once

#include <cstdint>
#include <string_view>

namespace Casino::Games::SlotsLantern {

// The six worlds a slot machine is dressed in. The lantern slot always plays in LanternNights; a
// themed machine in the world of its catalogue row. Every piece of cabinet art carries the world's
// class, and the style sheets give each world its palette through it.
enum class SlotsWorld : int32_t
{
    LanternNights = 0,
    Volt77 = 1,
    FruitBazaar = 2,
    RanisJewels = 3,
    SuperOver = 4,
    DiwaliRockets = 5
};

// The world's style class; any value outside 1 to 5 is dressed as the lantern nights.
[[nodiscard]] constexpr std::string_view SlotsWorldClass(SlotsWorld world)
{
    switch (world) {
    case SlotsWorld::Volt77:
        return "sl-world--volt77";
    case SlotsWorld::FruitBazaar:
        return "sl-world--fruit";
    case SlotsWorld::RanisJewels:
        return "sl-world--gems";
    case SlotsWorld::SuperOver:
        return "sl-world--cricket";
    case SlotsWorld::DiwaliRockets:
        return "sl-world--diwali";
    case SlotsWorld::LanternNights:
    default:
        return "sl-world--lantern";
    }
}

// The world a painter dispatches on: the value itself for 1 to 5, LanternNights for anything else.
[[nodiscard]] constexpr SlotsWorld SlotsWorldOrLantern(SlotsWorld world)
{
    const auto v = static_cast<int32_t>(world);
    return v >= 1 && v <= 5 ? world : SlotsWorld::LanternNights;
}

} // namespace Casino::Games::SlotsLantern
