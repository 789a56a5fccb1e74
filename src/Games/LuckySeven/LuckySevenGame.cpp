/*
 * Passes the table's one-time registration on to its component type.
 */
#include "Games/LuckySeven/LuckySevenGame.h"

namespace Casino::Games::LuckySeven {

void LuckySevenGame::Install()
{
    LuckySevenScreenComponent::Install();
}

} // namespace Casino::Games::LuckySeven
