#pragma once

#include "GameKit/RoundCards/RoundTableComponent.h"
#include "Games/LuckySeven/LuckySevenScreen.h"

namespace Casino::Games::LuckySeven {

// The table's component on a game layer, as every card table has it.
using LuckySevenScreenComponent = RoundCards::RoundTableComponent<LuckySevenScreen>;

class LuckySevenGame
{
public:
    LuckySevenGame() = delete;
    // Registers the table's component for "lucky_seven" with the game-layer registry (Boot, once).
    static void Install();
};

} // namespace Casino::Games::LuckySeven
