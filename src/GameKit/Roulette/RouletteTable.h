#pragma once

#include "GameArt/Table/ChipStackElement.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Casino::Games::Roulette {

// The roulette tables' dressing of the chip rail and the bet spots.
class RouletteTable
{
public:
    RouletteTable() = delete;

    static constexpr std::string_view ChipClass = "rl__chip";
    static constexpr std::string_view StackClass = "rl__chips";
    // The chip inks, given to the rail buttons in turn by their place in the names.
    static constexpr std::array<std::string_view, 5> ChipInks{"rl__chip--a", "rl__chip--b", "rl__chip--c",
                                                              "rl__chip--d", "rl__chip--e"};

    // Each named button under root gets the chip class, the ink of its place among the names
    // (a name without a button still takes its place) and one painted chip face.
    static void DressRail(Platform::Ui::Element* root, std::span<const std::string> names);
    // The spot's chip stack (made as its first child when absent), classed "rl__chips"; null
    // for a null spot.
    static std::shared_ptr<Table::ChipStackElement> Stack(Platform::Ui::Element* spot);
};

} // namespace Casino::Games::Roulette
