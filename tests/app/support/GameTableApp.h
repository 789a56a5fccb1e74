#pragma once

#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "Feel/Money/Money.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/World.h"
#include "app/support/AppFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Casino::AppLevel {

// Past any card flight, flip, turn and celebration the games' styles time once a hand has settled.
inline constexpr int64_t kPastRevealMs = 3000;

// Boots to the shell, signed in unless a guest is asked for, and waits for the demo catalogue (it
// decides whether a guest plays on practice credits); whether both came.
inline bool BootToShell(AppFixture& app, bool signIn = true)
{
    app.Boot();
    if (!app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; })) return false;
    if (signIn) app.SignInDirectly();
    return app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); });
}

// One game's layer in the booted app against the development server, opened as a player opens
// it; each game's app tests derive from it for their own steps.
template <class TScreen> class GameTableApp
{
public:
    explicit GameTableApp(AppFixtureOptions options = {}) : app(std::move(options)) {}

    // Boots to the shell (BootToShell) and opens the table.
    bool Open(bool signIn = true) { return BootToShell(app, signIn) && Reopen(); }
    // Opens the layer again, as the lobby's tile does, and waits for its screen to start.
    bool Reopen()
    {
        App::GameScreenRegistry::Open(std::string(TScreen::kSlug));
        return app.WaitFor([&] { return Screen() != nullptr && Screen()->Started(); });
    }
    // Closes the layer and lets its screen go.
    void Close()
    {
        App::GameScreenRegistry::Close();
        app.Frames(2);
    }
    [[nodiscard]] TScreen* Screen()
    {
        auto screens = app.Application().World().template FindObjectsOfType<TScreen>();
        return screens.empty() ? nullptr : screens.front().get();
    }
    // Waits until the slip's hint reads the balance (or the practice credits); until the table
    // knows it the hint says it is unavailable.
    bool WaitForBalance()
    {
        using Client::Feel::Money;
        const std::string balance = std::string(Money::kBalancePrefix) + Money::Symbol();
        return app.WaitFor([&] {
            const std::string hint = app.TextOf("slip-hint");
            return hint.starts_with(balance) || hint.starts_with(Money::kDemoPrefix);
        });
    }
    // Presses the button and runs until the table has the answer: the slip shows the request under
    // way from the press on, and stops once the answer is in.
    bool PressAndAwait(std::string_view button)
    {
        if (!app.Click(button)) return false;
        return app.WaitFor([&] { return SlipBusy(); }) && app.WaitFor([&] { return !SlipBusy(); });
    }
    // Whether the bet slip shows a request under way.
    [[nodiscard]] bool SlipBusy() const
    {
        return app.HasClass("slip", Client::Framework::StakeSlip::kLoadingClass);
    }
    // Waits until the hand has settled and then past its reveal; whether it settled.
    bool SettleWhen(const std::function<bool()>& settled)
    {
        const bool done = app.WaitFor(settled);
        app.AdvanceMs(kPastRevealMs);
        return done;
    }

    AppFixture app;
};

// A test on one table opened by the signed-in player, closed again at its end; skipped where the
// development server cannot run.
template <class TTable> class GameTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
        ASSERT_TRUE(table.Open());
    }
    void TearDown() override { table.Close(); }

    TTable table;
    AppFixture& app = table.app;
};

} // namespace Casino::AppLevel
