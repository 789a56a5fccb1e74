#pragma once

#include "GameKit/RoundCards/RoundTableComponent.h"
#include "Games/AndarBahar/AndarBaharScreen.h"

namespace Casino::Games::AndarBahar {

// The table's component on a game layer, as every card table has it.
using AndarBaharScreenComponent = RoundCards::RoundTableComponent<AndarBaharScreen>;

class AndarBaharGame
{
public:
    AndarBaharGame() = delete;
    // Registers the table's component for "andar_bahar" with the game-layer registry (Boot, once).
    static void Install();
};

} // namespace Casino::Games::AndarBahar
