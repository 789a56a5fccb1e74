/*
 * Forwards the game's one-time install call to the screen's table component.
 */
#include "Games/AndarBahar/AndarBaharGame.h"

namespace Casino::Games::AndarBahar {

void AndarBaharGame::Install()
{
    AndarBaharScreenComponent::Install();
}

} // namespace Casino::Games::AndarBahar
