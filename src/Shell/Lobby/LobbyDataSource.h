#pragma once

#include "Shell/Lobby/ILobbyData.h"

#include <memory>

namespace Casino::Net {
class ApiClient;
class SocketClient;
} // namespace Casino::Net

namespace Casino::Shell {

struct ShellHooks;

// Makes the lobby's data object; the shell makes one and shares it with the lobby screen.
class LobbyDataSource
{
public:
    LobbyDataSource() = delete;

    // A LiveLobbyData over the clients; a missing one fails with ArgumentNullException.
    [[nodiscard]] static std::shared_ptr<ILobbyData> Create(std::shared_ptr<Net::ApiClient> api,
                                                            std::shared_ptr<Net::SocketClient> socket);
    // Lets the shell make its lobby data through Create (ShellHooks::CreateLobbyData).
    static void Install(ShellHooks& hooks);
};

} // namespace Casino::Shell
