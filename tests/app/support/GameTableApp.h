#pragma once

#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "GameKit/Demo/DemoPlay.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/World.h"
#include "app/support/AppFixture.h"

#include <string>
#include <utility>

namespace Casino::AppLevel {

// One game's layer in the booted app against the development server, opened as a player opens
// it; each game's app tests derive from it for their own steps.
template <class TScreen> class GameTableApp
{
public:
    explicit GameTableApp(AppFixtureOptions options = {}) : app(std::move(options)) {}

    // Boots to the shell, signed in unless a guest is asked for, waits for the demo catalogue
    // (it decides whether a guest plays on practice credits) and opens the table.
    bool Open(bool signIn = true)
    {
        app.Boot();
        if (!app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; })) return false;
        if (signIn) app.SignInDirectly();
        if (!app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); })) return false;
        return Reopen();
    }
    // Opens the layer again, as the lobby's tile does, and waits for its screen to start.
    bool Reopen()
    {
        App::GameScreenRegistry::Open(std::string(TScreen::kSlug));
        return app.WaitFor([&] { return Screen() != nullptr && Screen()->Started(); });
    }
    [[nodiscard]] TScreen* Screen()
    {
        auto screens = app.Application().World().template FindObjectsOfType<TScreen>();
        return screens.empty() ? nullptr : screens.front().get();
    }

    AppFixture app;
};

} // namespace Casino::AppLevel
