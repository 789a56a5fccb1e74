// The realtime link as a player lives with it, end to end against the development server: a
// guest's shell keeps one quiet link, and a sign-in's relink shows no pill and blanks nothing.
#include "App/AppRoot.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Ui/Tree/Element.h"
#include "ShellKit/ConnectionBanner.h"
#include "app/support/AppFixture.h"
#include "integration/support/DevServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace Casino::AppLevel {
namespace {

using App::AppScreen;
using namespace std::chrono_literals;

bool PillShown(const AppFixture& app)
{
    const auto* pill = app.Find(Shell::ConnectionBanner::kPillName);
    return pill != nullptr && pill->HasClass(Shell::ConnectionBanner::kVisibleClass);
}

int64_t LinksOpened(AppFixture& app)
{
    return app.Control("connections")["opened"].AsLong(-1);
}

// A server where no namespace admits a guest closes a link that joined nothing after its
// connect time-out (10 s), and the client must neither call on the namespaces that refused it
// (the server closes the link for that at once) nor come back in a loop, nor tell the player
// about a link that carried nothing.
TEST(RealtimeLinkFlow, AGuestShellHoldsOneQuietLinkForThirtySeconds)
{
    AppFixtureOptions options;
    options.ServerOptions = {"--guest-namespaces", ""};
    AppFixture app(options);
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == AppScreen::Shell; }));
    ASSERT_TRUE(app.WaitFor([&] { return app.Root()->Socket()->IsConnected(); }));

    int pillFrames = 0;
    (void)app.WaitFor(
        [&] {
            if (PillShown(app)) ++pillFrames;
            return false;
        },
        30s);
    EXPECT_EQ(pillFrames, 0) << "no \"Reconnecting\u2026\" for a guest";
    EXPECT_EQ(LinksOpened(app), 1) << "one link in 30 s";
    EXPECT_FALSE(app.IsShown("balance-pill") && app.TextOf("balance-amount") == "\u2014");
}

// A guest whose "/rt" is admitted (as scripts/run starts the server) has a link that carries
// something; signing in cycles it to join with the token, and the new link is up well within
// the banner's grace.
TEST(RealtimeLinkFlow, SigningInRelinksWithoutAPillOrABlankedBalance)
{
    AppFixtureOptions options;
    options.ServerOptions = {"--guest-namespaces", "/rt"};
    AppFixture app(options);
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == AppScreen::Shell; }));
    ASSERT_TRUE(app.WaitFor([&] { return app.Root()->Socket()->IsNamespaceConnected("/rt"); }));
    ASSERT_EQ(LinksOpened(app), 1);

    app.SignInDirectly();
    int pillFrames = 0;
    int blankFrames = 0;
    bool balanceShown = false;
    (void)app.WaitFor(
        [&] {
            if (PillShown(app)) ++pillFrames;
            const auto* pill = app.Find("balance-pill");
            const bool loading = pill == nullptr || pill->HasClass("is-loading");
            if (!loading) balanceShown = true;
            if (balanceShown && loading) ++blankFrames;
            return false;
        },
        4s);
    ASSERT_TRUE(app.Root()->Socket()->IsNamespaceConnected("/seats")) << "the link joined with the token";
    EXPECT_EQ(LinksOpened(app), 2) << "the sign-in relinked once";
    EXPECT_EQ(pillFrames, 0) << "no \"Reconnecting\u2026\" for a relink";
    EXPECT_TRUE(balanceShown);
    EXPECT_EQ(blankFrames, 0) << "the balance pill never blanked again";
    EXPECT_EQ(app.TextOf("balance-amount"), "\u20b91,000.00");
}

// A restart that forgets every session: the link's return is refused, the sign-in sheet says the
// session expired, and the client closes the link itself. Nothing is reconnecting then, so no
// "Reconnecting…" may stand over the sheet for as long as the player takes to sign in.
TEST(RealtimeLinkFlow, ASessionLostToARestartLeavesNoReconnectingPillOverTheSheet)
{
    AppFixture app;
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == AppScreen::Shell; }));
    app.SignInDirectly();
    ASSERT_TRUE(app.WaitFor([&] { return app.Root()->Socket()->IsNamespaceConnected("/seats"); }));

    app.Server().Restart();
    ASSERT_TRUE(
        app.WaitFor([&] { return app.Screen() == AppScreen::Auth && app.IsShown("auth-banner"); }, 30s))
        << "the refused return ends the session";
    int pillFrames = 0;
    (void)app.WaitFor(
        [&] {
            if (PillShown(app)) ++pillFrames;
            return false;
        },
        10s);
    EXPECT_EQ(pillFrames, 0) << "no \"Reconnecting\u2026\" over the sheet once the client closed the link";
    EXPECT_FALSE(app.Root()->Socket()->IsConnected());
}

} // namespace
} // namespace Casino::AppLevel
