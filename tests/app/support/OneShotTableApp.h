#pragma once

// The instant one-shot tables against the development server: a signed-in table opens on the
// wallet's 1000.00, the next bet's outcome is pinned through the one-shot control, the wallet is
// read as the server keeps it, and wallet reads can be held back.

#include "app/support/GameTableApp.h"

#include <cstdint>
#include <string>

namespace Casino::AppLevel {

// The next `count` wallet reads answer `ms` late, so what a table shows before they come can be seen.
inline void SlowTheWalletReads(AppFixture& app, int32_t ms, int32_t count = 3)
{
    (void)app.Control("fault", Net::JsonValue::Object()
                                   .Set("method", "GET")
                                   .Set("path", "/wallet/balance")
                                   .Set("delayMs", ms)
                                   .Set("count", count));
}

template <class TScreen> class OneShotTableApp : public GameTableApp<TScreen>
{
public:
    using GameTableApp<TScreen>::GameTableApp;

    // Signed in, the table is open once the wallet's 1000.00 shows; a guest's as it opens.
    bool Open(bool signIn = true)
    {
        return GameTableApp<TScreen>::Open(signIn) &&
               (!signIn || this->app.WaitForText("balance-amount", "1000.00"));
    }
    // One call of the one-shot control for this game's next bet ("next", "holdMs", "demo", "unset").
    void OneShot(Net::JsonValue body)
    {
        (void)this->app.Control("one-shot", body.Set("slug", std::string(TScreen::kSlug)));
    }
    // The player's wallet as the server keeps it.
    std::string ServerBalance()
    {
        return this->app
            .Control("players", Net::JsonValue::Object()
                                    .Set("username", std::string(AppFixture::kPlayer))
                                    .Set("password", std::string(AppFixture::kPassword)))["balance"]
            .AsString("");
    }
};

} // namespace Casino::AppLevel
