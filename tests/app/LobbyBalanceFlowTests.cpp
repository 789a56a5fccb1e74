// The shell's balance pill over the lobby data, end to end against the development server.
#include "App/AppRoot.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Ui/Tree/Element.h"
#include "app/support/AppFixture.h"

#include <gtest/gtest.h>

namespace Casino::AppLevel {
namespace {

using App::AppScreen;

class LobbyBalanceFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == AppScreen::Shell; }));
    }

    AppFixture app;
};

TEST_F(LobbyBalanceFlow, SigningInShowsThePlayersBalanceInThePillAndSigningOutTakesItAway)
{
    EXPECT_TRUE(app.Find("balance-pill")->HasClass("is-loading")) << "a guest has no balance";
    app.SignInDirectly();
    ASSERT_TRUE(app.WaitFor([&] { return !app.Find("balance-pill")->HasClass("is-loading"); }));
    EXPECT_EQ(app.TextOf("balance-amount"), "\u20b91,000.00");
    app.Root()->SignOut();
    ASSERT_TRUE(app.WaitFor([&] { return !app.Root()->Tokens()->HasSession(); }));
    app.Frames(2);
    EXPECT_NE(app.TextOf("balance-amount"), "\u20b91,000.00") << "no balance of the old account stays";
}

} // namespace
} // namespace Casino::AppLevel
