/*
 * Passes the game's installation on to the shared round-table component.
 */
#include "Games/DragonTiger/DragonTigerGame.h"

namespace Casino::Games::DragonTiger {

void DragonTigerGame::Install()
{
    DragonTigerScreenComponent::Install();
}

} // namespace Casino::Games::DragonTiger
