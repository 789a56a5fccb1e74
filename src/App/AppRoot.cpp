#include "App/AppRoot.h"

#include "Client/Feel/Money/Money.h"
#include "Net/Session/TokenStore.h"

namespace Casino::App {

namespace {

AppRoot*& CurrentRoot()
{
    static AppRoot* root = nullptr;
    return root;
}

} // namespace

AppRoot::AppRoot()
{
    if (CurrentRoot() != nullptr) return;
    CurrentRoot() = this;
    // The presentation kit's amount texts ask the current root whether a wallet is signed in.
    Client::Feel::Money::SetWalletSource([this] {
        const auto tokens = _tokens;
        return tokens != nullptr && tokens->HasSession();
    });
}

AppRoot::~AppRoot()
{
    if (CurrentRoot() != this) return;
    CurrentRoot() = nullptr;
    Client::Feel::Money::SetWalletSource({});
}

AppRoot* AppRoot::Current()
{
    return CurrentRoot();
}

} // namespace Casino::App
