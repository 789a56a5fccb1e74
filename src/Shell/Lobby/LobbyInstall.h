#pragma once

#include <memory>
#include <string_view>

namespace Platform::Ui {
class UiDocument;
}

namespace Casino::Shell {

// How Boot plugs the lobby screen into the shell: the lobby's three shell hooks and its layout
// document.
class LobbyInstall
{
public:
    LobbyInstall() = delete;

    static constexpr std::string_view LayoutPath = "UI/Shell/Lobby";

    // Fills ShellHooks' CreateLobby, TryClearCategory and SetLobbyBalanceTrusted.
    static void Install();
    // The lobby layout loaded by path; null (logged by the loader) when it is missing.
    [[nodiscard]] static std::shared_ptr<const Platform::Ui::UiDocument> Layout();
};

} // namespace Casino::Shell
