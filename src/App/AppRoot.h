#pragma once

#include <memory>

namespace Casino::Net {
class TokenStore;
}

namespace Casino::App {

// The application's single root, so far as the presentation kit needs it: whether one exists,
// and the token store of its REST client. The first root made becomes Current and answers the
// kit's wallet question (Money::HasWallet) from that store; a second one leaves it unchanged
// (and is not current), and destroying the current root clears both. Main thread only.
// FIXME: the rest of the root (services, session restore, the shell) comes with the app itself.
class AppRoot
{
public:
    AppRoot();
    ~AppRoot();
    AppRoot(const AppRoot&) = delete;
    AppRoot& operator=(const AppRoot&) = delete;

    // The single root; null before start-up, after shutdown and in screens shown without the app.
    [[nodiscard]] static AppRoot* Current();

    // The token store of the root's REST client; null while the root has none.
    [[nodiscard]] std::shared_ptr<Net::TokenStore> Tokens() const { return _tokens; }
    // Where the root's REST client (or a test) hands over its token store; null removes it.
    void SetTokens(std::shared_ptr<Net::TokenStore> tokens) { _tokens = std::move(tokens); }

    [[nodiscard]] bool IsCurrent() const { return Current() == this; }

private:
    std::shared_ptr<Net::TokenStore> _tokens;
};

} // namespace Casino::App
