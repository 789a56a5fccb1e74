#pragma once

#include "GameKit/RoundCards/RoundTableComponent.h"
#include "Games/DediverOdave/DediverOdaveScreen.h"

namespace Casino::Games::DediverOdave {

// The table's component on a game layer, as every card table has it.
using DediverOdaveScreenComponent = RoundCards::RoundTableComponent<DediverOdaveScreen>;

class DediverOdaveGame
{
public:
    DediverOdaveGame() = delete;
    // Registers the table's component for "dediver_odave" with the game-layer registry (Boot, once).
    static void Install();
};

} // namespace Casino::Games::DediverOdave
