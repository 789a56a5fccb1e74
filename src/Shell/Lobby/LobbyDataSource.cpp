/*
 * Connects the shell to the lobby's live data: Install stores a capture-free factory in the hooks,
 * and that factory calls Create and hands its ILobbyData back under the shell's own
 * IShellLobbyData interface.
 */
#include "Shell/Lobby/LobbyDataSource.h"

#include "Shell/Lobby/LiveLobbyData.h"
#include "Shell/ShellHooks.h"

#include <utility>

namespace Casino::Shell {

std::shared_ptr<ILobbyData> LobbyDataSource::Create(std::shared_ptr<Net::ApiClient> api,
                                                    std::shared_ptr<Net::SocketClient> socket)
{
    return std::make_shared<LiveLobbyData>(std::move(api), std::move(socket));
}

void LobbyDataSource::Install(ShellHooks& hooks)
{
    hooks.CreateLobbyData = [](std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket)
        -> std::shared_ptr<IShellLobbyData> { return Create(std::move(api), std::move(socket)); };
}

} // namespace Casino::Shell
