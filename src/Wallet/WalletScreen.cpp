/*
 * Builds the Wallet tab and plugs it into the shell through two hooks. Create yields a sign-in
 * placeholder, an alert placeholder or the real controller, depending on whether the API client
 * and then the layout are there. Nothing is cached, so each call checks again and a later one can
 * replace a placeholder.
 */
#include "Wallet/WalletScreen.h"

#include "App/AppRoot.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Resources.h"
#include "Shell/ShellHooks.h"
#include "ShellKit/IconGlyph.h"
#include "ShellKit/PlaceholderScreen.h"
#include "Wallet/WalletController.h"

#include <string>

namespace Casino::Wallet {

std::shared_ptr<Shell::IShellScreen> WalletScreen::Create()
{
    // 1.
    App::AppRoot* root = App::AppRoot::Current();
    // The root is tested first because Api() is called through it.
    if (root == nullptr || !root->Api()) {
        return std::make_shared<Shell::PlaceholderScreen>(
            "Signing in", "Your wallet opens as soon as your session is ready.", Shell::IconGlyph::Wallet);
    }
    // 2.
    auto layout = Platform::Host::Resources::LoadDocument(kLayoutPath);
    if (!layout) {
        Platform::Log::Error("[wallet] The wallet layout " + std::string(kLayoutPath) +
                             " could not be loaded.");
        return std::make_shared<Shell::PlaceholderScreen>("Wallet unavailable",
                                                          "The wallet layout (Wallet/Wallet, at " +
                                                              std::string(kLayoutPath) +
                                                              ".xml) is missing from this build.",
                                                          Shell::IconGlyph::Alert);
    }
    // 3.
    return WalletController::Create(std::move(layout), root->Api(), root->Socket());
}

void WalletScreen::Install()
{
    auto& hooks = Shell::ShellHooks::Current();
    hooks.CreateWallet = [] { return Create(); };
    // The screen passed in may be one of Create's placeholders; the cast then gives null and the
    // selection is dropped. The number is WalletPanel's own value, so 2 selects History.
    hooks.SelectWalletPanel = [](Shell::IShellScreen& screen, int panel) {
        if (auto* wallet = dynamic_cast<WalletController*>(&screen))
            wallet->Select(static_cast<WalletPanel>(panel));
    };
}

} // namespace Casino::Wallet
