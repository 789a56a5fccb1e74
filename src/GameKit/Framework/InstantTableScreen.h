#pragma once

#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/NamedLookups.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Host/Component.h"
#include "Platform/Ui/Tree/Element.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Casino::Client::Framework {

// What every instant card screen has around its own table: the registration for its slug, the
// root it binds its layout under (the kit's lookups by name look there), the client it talks
// through, and the reduced-motion mark on that root. TScreen has kSlug and is built from a
// GameContext; TClient is its game's client interface (with `Balance` and `Dispose()`). The screen sets
// `_root` when it binds and builds its live client at start unless one was handed in. Main thread.
template <class TScreen, class TClient>
class InstantTableScreen : public Platform::Host::Component, protected NamedLookups<TScreen>
{
public:
    static constexpr std::string_view kReduceMotionClass = "reduce-motion";

    // Registers the screen for its slug with the game-layer registry (Boot calls it once).
    static void Install() { InstallScreen<TScreen>(); }

    // A client set before the table starts is used in place of the game's live client, for that
    // opening of the table (a null one changes nothing).
    void UseClient(std::shared_ptr<TClient> client)
    {
        if (client) _client = std::move(client);
    }
    void SetReducedMotion(bool on)
    {
        if (_root) _root->EnableClass(kReduceMotionClass, on);
    }

protected:
    InstantTableScreen() = default;

    // The table closes: its client is disposed (its requests end) and let go, so the table opened
    // again builds its own or is handed another.
    void DropClient()
    {
        if (_client) _client->Dispose();
        _client.reset();
    }

    // The table's balance watch over context under the root, reading the wallet through the client
    // (nothing while there is none) and handing every change to onChange. Not started yet: the
    // screen keeps it first, since a start in demo play answers at once.
    [[nodiscard]] std::unique_ptr<BalanceWatch>
    WatchBalance(const GameContext& context, const Platform::Lifetime& life, BalanceWatch::Changed onChange)
    {
        return std::make_unique<BalanceWatch>(
            context, life, _root.get(),
            [this](std::function<void(const std::string&)> done) {
                if (_client) _client->Balance(std::move(done));
            },
            std::move(onChange));
    }

    std::shared_ptr<Platform::Ui::Element> _root;
    std::shared_ptr<TClient> _client;

private:
    friend class NamedLookups<TScreen>;
    [[nodiscard]] Platform::Ui::Element* LookupRoot() const { return _root.get(); }
};

} // namespace Casino::Client::Framework
