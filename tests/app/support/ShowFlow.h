#pragma once

// What every money-wheel show's app flows share against the development server: the short rounds
// they play, the player's steps at the show (open it, wait for a fresh round, stake on a cell,
// wait for the banner, read the balance), the signed-in, guest and capture fixtures. A show's own
// steps (how its landing is pinned, its bonus picks) derive from ShowFlow in the show's file.
//
//   struct Show : ShowFlow { explicit Show(AppFixture& app) : ShowFlow(app, kNames) {} ... };
//   class CrazyTimeFlow : public SignedInShow<Show> { ... };
#include "App/GameScreenRegistry.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "app/support/AppFixture.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::AppLevel {

// A bound, not a pace: a round takes seconds, but on a loaded machine the app's frames fall far
// behind the server's clock, and a wait that gives up early fails a round that was right.
inline constexpr std::chrono::milliseconds kShowRound{40000};

// Which show: its slug, the development server's control path for it, and its screen's root.
struct ShowNames
{
    const char* Slug;
    const char* Control;
    const char* Root;
};

// Where ShowPhases keeps the lock's length, for a show that needs a longer one to pick in.
inline constexpr std::size_t kLockedMsAt = 5;

// Short enough rounds for a few in one test; the draw phase is shorter than the landing, so the
// settlement comes while the wheel still turns. settledMs is the wait after it, which must outlast
// the landing: a round that opened before the landing ended would take its banner away.
inline std::vector<std::string> ShowPhases(const char* slug, const char* settledMs)
{
    return {"--round-slugs", slug,         "--open-ms", "2500",         "--locked-ms",
            "1200",          "--drawn-ms", "1000",      "--settled-ms", settledMs};
}

inline AppFixtureOptions WithServerOptions(std::vector<std::string> serverOptions)
{
    AppFixtureOptions options;
    options.ServerOptions = std::move(serverOptions);
    return options;
}

// The show in the app: the player's steps every show has.
class ShowFlow
{
public:
    ShowFlow(AppFixture& fixture, ShowNames names) : app(fixture), _names(names) {}

    bool OpenSignedIn()
    {
        app.Boot();
        if (!app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; })) return false;
        app.SignInDirectly();
        return OpenShow();
    }
    // The app booted as a guest, with the demo catalogue read; the show not opened yet.
    bool BootAsGuest()
    {
        app.Boot();
        return app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }) &&
               app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); });
    }
    bool OpenShow()
    {
        App::GameScreenRegistry::Open(_names.Slug);
        app.Frames(3);
        if (app.Find(_names.Root) == nullptr) return false;
        return app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; });
    }
    // A round whose whole open phase is ahead.
    bool FreshRound()
    {
        return app.WaitFor([&] { return app.TextOf("phase-label") != "BETS OPEN"; }, kShowRound) &&
               app.WaitFor([&] { return app.TextOf("phase-label") == "BETS OPEN"; }, kShowRound);
    }
    bool Stake(const char* cell)
    {
        const std::string name = std::string("bet-") + cell;
        return app.Click(name) &&
               app.WaitFor([&] { return app.Find(name)->HasClass("is-staked"); }, kShowRound);
    }
    // The hub says the wheel stopped on value, whether the landing played out or a snapshot laid
    // it down.
    bool StoppedOn(const char* value)
    {
        return app.WaitFor(
            [&] { return app.TextOf("hub-caption") == "STOPPED ON" && app.TextOf("hub-value") == value; },
            kShowRound);
    }
    bool WaitForBanner()
    {
        return app.WaitFor([&] { return app.Find("result")->HasClass("is-shown"); }, kShowRound);
    }
    std::optional<Models::Money> Shown() const
    {
        Models::Money shown;
        if (!Models::Money::TryParse(app.TextOf("balance-amount"), shown)) return std::nullopt;
        return shown;
    }

    AppFixture& app;

protected:
    // The show's control answers with what it now holds.
    Net::JsonValue Control(const Net::JsonValue& body) { return app.Control(_names.Control, body); }

private:
    ShowNames _names;
};

// A signed-in player at the show, on the rounds options give.
template <class TShow> class SignedInShow : public ::testing::Test
{
protected:
    explicit SignedInShow(AppFixtureOptions options) : app(std::move(options)) {}
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        ASSERT_TRUE(show.OpenSignedIn());
    }
    void TearDown() override { App::GameScreenRegistry::Close(); }

    AppFixture app;
    TShow show{app};
};

// A guest on practice credits, on the rounds options give; the test boots the app itself.
template <class TShow> class GuestAtShow : public ::testing::Test
{
protected:
    explicit GuestAtShow(AppFixtureOptions options) : app(WithGuests(std::move(options))) {}
    void SetUp() override
    {
        Demo::DemoPlay::ResetForTests();
        Demo::DemoSession::ResetForTests();
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    }
    void TearDown() override
    {
        App::GameScreenRegistry::Close();
        Demo::DemoPlay::Prefer(false);
    }

    AppFixture app;
    TShow show{app};

private:
    static AppFixtureOptions WithGuests(AppFixtureOptions options)
    {
        options.ServerOptions.insert(options.ServerOptions.end(), {"--guest-namespaces", "/rt"});
        return options;
    }
};

// One show's captures at a size of CaptureSizes(), on seeded rounds without bots.
class ShowCapture : public TableCapture
{
protected:
    using TableCapture::TableCapture;
    void TearDown() override { App::GameScreenRegistry::Close(); }

    [[nodiscard]] AppFixtureOptions ShowOptions(const std::vector<std::string>& phases) const
    {
        AppFixtureOptions options = Options();
        options.ServerOptions.insert(options.ServerOptions.end(), phases.begin(), phases.end());
        options.ServerOptions.insert(options.ServerOptions.end(), {"--seed", "7", "--card-bots", "0"});
        return options;
    }
    // The round staked on, captured open, then 30 frames after the lock as the wheel turns.
    // Call through ASSERT_NO_FATAL_FAILURE.
    void CheckOpenAndSpinning(AppFixture& app) const
    {
        ASSERT_TRUE(app.WaitOutConnectionPill());
        app.Frames(20);
        Check(app, "open");
        ASSERT_TRUE(app.WaitForText("phase-label", "SPINNING", kShowRound));
        app.Frames(30);
        Check(app, "spinning");
    }
};

} // namespace Casino::AppLevel
