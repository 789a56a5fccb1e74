/*
 * Plugs the lobby controller into the shell by storing callbacks in the current ShellHooks. The
 * callbacks take the shell's general screen and data types and cast them back to the lobby's own.
 */
#include "Shell/Lobby/LobbyInstall.h"

#include "Shell/Lobby/ILobbyData.h"
#include "Shell/Lobby/LobbyController.h"
#include "Shell/ShellHooks.h"

#include "Platform/Host/Resources.h"

namespace Casino::Shell {

void LobbyInstall::Install()
{
    ShellHooks& hooks = ShellHooks::Current();
    hooks.CreateLobby =
        [](std::shared_ptr<const Platform::Ui::UiDocument> layout, std::shared_ptr<IShellLobbyData> data,
           std::function<void(const std::string&)> requestGame) -> std::shared_ptr<IShellScreen> {
        // The layout is dereferenced here, so callers must pass a non-null one. Data of another
        // type becomes a null pointer.
        return std::make_shared<LobbyController>(*layout, std::dynamic_pointer_cast<ILobbyData>(data),
                                                 std::move(requestGame));
    };
    hooks.TryClearCategory = [](IShellScreen& lobby) {
        auto* controller = dynamic_cast<LobbyController*>(&lobby);
        // A screen that is not a LobbyController answers false.
        return controller != nullptr && controller->TryClearCategory();
    };
    hooks.SetLobbyBalanceTrusted = [](IShellScreen& lobby, bool trusted) {
        if (auto* controller = dynamic_cast<LobbyController*>(&lobby)) controller->SetBalanceTrusted(trusted);
    };
}

std::shared_ptr<const Platform::Ui::UiDocument> LobbyInstall::Layout()
{
    return Platform::Host::Resources::LoadDocument(LayoutPath);
}

} // namespace Casino::Shell
