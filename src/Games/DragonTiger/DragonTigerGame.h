#pragma once

#include "GameKit/RoundCards/RoundTableComponent.h"
#include "Games/DragonTiger/DragonTigerScreen.h"

namespace Casino::Games::DragonTiger {

// The table's component on a game layer, as every card table has it.
using DragonTigerScreenComponent = RoundCards::RoundTableComponent<DragonTigerScreen>;

class DragonTigerGame
{
public:
    DragonTigerGame() = delete;
    // Registers the table's component for "dragon_tiger" with the game-layer registry (Boot, once).
    static void Install();
};

} // namespace Casino::Games::DragonTiger
