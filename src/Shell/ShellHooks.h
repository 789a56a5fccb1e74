#pragma once

#include "Platform/Async/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform::Ui {
class Element;
class UiDocument;
} // namespace Platform::Ui
namespace Casino::Net {
class ApiClient;
class SocketClient;
} // namespace Casino::Net

namespace Casino::Shell {

class IShellScreen;

// The lobby's data as the shell needs it for the balance pill; the lobby, built above the shell,
// implements it.
class IShellLobbyData
{
public:
    virtual ~IShellLobbyData() = default;
    // Raised with the new balance as decimal text.
    [[nodiscard]] virtual Platform::Event<std::string>& BalanceChanged() = 0;
    [[nodiscard]] virtual bool BalanceInFlight() const = 0;
    [[nodiscard]] virtual std::optional<std::string> Balance() const = 0;
    // The shell is hidden: stop background work until the next load.
    virtual void Suspend() = 0;
};

// The tab screens are built by the libraries above the shell; Boot fills these at start. An
// empty factory leaves its tab on a placeholder. Main thread.
struct ShellHooks
{
    std::function<std::shared_ptr<IShellLobbyData>(std::shared_ptr<Net::ApiClient>,
                                                   std::shared_ptr<Net::SocketClient>)>
        CreateLobbyData;
    // The lobby over its layout document, its data and the shell's game callback.
    std::function<std::shared_ptr<IShellScreen>(std::shared_ptr<const Platform::Ui::UiDocument> layout,
                                                std::shared_ptr<IShellLobbyData> data,
                                                std::function<void(const std::string&)> requestGame)>
        CreateLobby;
    // The lobby clears its search or category; false when there was nothing to clear.
    std::function<bool(IShellScreen& lobby)> TryClearCategory;
    std::function<void(IShellScreen& lobby, bool trusted)> SetLobbyBalanceTrusted;
    std::function<std::shared_ptr<IShellScreen>()> CreateWallet;
    std::function<std::shared_ptr<IShellScreen>(std::shared_ptr<Net::ApiClient>)> CreateBets;
    std::function<std::shared_ptr<IShellScreen>(std::shared_ptr<Net::ApiClient>)> CreateProfile;
    std::function<std::shared_ptr<IShellScreen>(std::shared_ptr<Net::ApiClient>)> CreatePromos;
    // Shows a wallet panel (0 deposit, 1 withdraw, 2 history) when the screen is the wallet's.
    std::function<void(IShellScreen& wallet, int panel)> SelectWalletPanel;

    [[nodiscard]] static ShellHooks& Current();
    static void ResetForTests();
};

} // namespace Casino::Shell
