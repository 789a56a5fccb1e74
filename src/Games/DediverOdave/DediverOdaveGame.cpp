/*
 * Installs the table by passing the call to its screen component.
 */
#include "Games/DediverOdave/DediverOdaveGame.h"

namespace Casino::Games::DediverOdave {

void DediverOdaveGame::Install()
{
    DediverOdaveScreenComponent::Install();
}

} // namespace Casino::Games::DediverOdave
