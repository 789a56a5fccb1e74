/*
 * Keeps one shared link table; resetting empties it in place, so references stay valid.
 */
#include "Shell/Lobby/LobbyLinks.h"

namespace Casino::Shell {

LobbyLinks& LobbyLinks::Current()
{
    static LobbyLinks links;
    return links;
}

void LobbyLinks::ResetForTests()
{
    Current() = LobbyLinks{};
}

} // namespace Casino::Shell
