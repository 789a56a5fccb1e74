#pragma once

#include <memory>
#include <string_view>

namespace Casino::Shell {
class IShellScreen;
}

namespace Casino::Wallet {

// Builds the Wallet tab for the shell, and plugs it into the shell's hooks.
class WalletScreen
{
public:
    static constexpr std::string_view kLayoutPath = "UI/Wallet/Wallet";

    WalletScreen() = delete;

    // A placeholder while the root has no REST client, or when the layout is missing; else the tab.
    [[nodiscard]] static std::shared_ptr<Shell::IShellScreen> Create();
    // Fills the shell's wallet hooks (the tab's factory and its panel selection). Called by Boot.
    static void Install();
};

} // namespace Casino::Wallet
