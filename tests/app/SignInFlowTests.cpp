// The app's first minutes, end to end against the development server: the splash, the guest
// shell, signing in and out, a refused password, an inactive account, the guest gate of a tab,
// a dropped realtime link and the back key's chain.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Host/Application.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Tree/Element.h"
#include "Shell/ShellController.h"
#include "app/support/AppFixture.h"

#include <gtest/gtest.h>

namespace Casino::AppLevel {
namespace {

using App::AppScreen;

// Every test runs on its own instance of this fixture, so each one boots an app of its own and
// shares no session or screen with the others. The helpers only drive the interface. What the
// server or the app does in answer is awaited in the test itself, since the outcome differs from
// test to test.
class AppFlow : public ::testing::Test
{
protected:
    // Boot is the last step and nothing is awaited here, so a test body starts while the splash is
    // still up. A skip raised in SetUp keeps the test body from running at all.
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
    }

    // Gives false on a timeout instead of failing, so callers wrap it in ASSERT_TRUE to stop
    // there.
    bool ReachShell()
    {
        return app.WaitFor([&] { return app.Screen() == AppScreen::Shell; });
    }

    // Returns straight after the tap on submit, before any answer, so it serves accepted and
    // refused sign-ins alike. An ASSERT that fails in here leaves only this helper, not the
    // calling test. It needs the shell on screen, because it opens the sheet with the shell's own
    // button.
    void SignInThroughTheSheet(std::string_view user, std::string_view password)
    {
        ASSERT_TRUE(app.Click("signin-button"));
        ASSERT_EQ(app.Screen(), AppScreen::Auth);
        ASSERT_TRUE(app.Type("input-username", user));
        ASSERT_TRUE(app.Type("input-password", password));
        ASSERT_TRUE(app.Click("auth-submit"));
    }

    // The registration form is longer than the window: the player scrolls to its button first.
    bool ClickBelowTheFold(std::string_view name)
    {
        // A dynamic_cast of a null pointer is null again, so the one check below covers a missing
        // scroll view and an element of another type.
        auto* scroll = dynamic_cast<Platform::Ui::ScrollView*>(app.Find("auth-scroll"));
        Platform::Ui::Element* target = app.Find(name);
        if (scroll == nullptr || target == nullptr) return false;
        scroll->ScrollTo(*target);
        app.Frames(2);
        return app.Click(name);
    }

    // A missing topbar also reads as false, so the tests that expect a signed-in player check the
    // token store as well.
    [[nodiscard]] bool Guest() const
    {
        const Platform::Ui::Element* topbar = app.Find("topbar");
        return topbar != nullptr && topbar->HasClass("is-guest");
    }

    AppFixture app;
};

TEST_F(AppFlow, AFreshInstallShowsTheSplashThenTheShellAsAGuest)
{
    // These checks must come before any wait, since waiting runs the app on and takes it past the
    // splash.
    EXPECT_EQ(app.Screen(), AppScreen::Splash);
    EXPECT_TRUE(app.IsShown("splash"));
    EXPECT_EQ(app.TextOf("splash-status"), "Restoring your session\u2026");
    app.Capture("splash-restoring");
    ASSERT_TRUE(ReachShell());
    EXPECT_FALSE(app.IsShown("splash"));
    EXPECT_FALSE(app.IsShown("auth")) << "a guest is not asked to sign in at start";
    EXPECT_TRUE(Guest());
    app.Capture("shell-guest");
}

TEST_F(AppFlow, SigningInAsPlayer1EntersTheShellSignedIn)
{
    ASSERT_TRUE(ReachShell());
    SignInThroughTheSheet(AppFixture::kPlayer, AppFixture::kPassword);
    // The helper has already seen the Auth screen, so Shell here means the sheet closed after the
    // submit and not that it never opened.
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == AppScreen::Shell; }));
    EXPECT_FALSE(Guest());
    EXPECT_TRUE(app.Root()->Tokens()->HasSession());
    app.Capture("shell-signed-in");
}

TEST_F(AppFlow, RegisteringANewPlayerEntersTheShellSignedIn)
{
    ASSERT_TRUE(ReachShell());
    ASSERT_TRUE(app.Click("signin-button"));
    ASSERT_TRUE(app.Click("auth-switch"));
    // Signing in and registering use the same names for the username and password fields, so the
    // form's mode is checked before anything is typed.
    ASSERT_TRUE(app.Find("auth")->HasClass("is-register"));
    ASSERT_TRUE(app.Type("input-username", "newplayer7"));
    ASSERT_TRUE(app.Type("input-password", "longer-secret-9"));
    ASSERT_TRUE(app.Type("input-birthdate-day", "02"));
    ASSERT_TRUE(app.Type("input-birthdate-month", "01"));
    ASSERT_TRUE(app.Type("input-birthdate-year", "1990"));
    app.Capture("auth-register-filled");
    ASSERT_TRUE(ClickBelowTheFold("auth-submit"));
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == AppScreen::Shell; }))
        << "banner: " << app.TextOf("auth-banner-text");
    EXPECT_TRUE(app.Root()->Tokens()->HasSession());
    EXPECT_FALSE(Guest());
}

TEST_F(AppFlow, RegisteringATakenNameSaysItIsTakenAndTheFormCountsWhatIsRequired)
{
    ASSERT_TRUE(ReachShell());
    ASSERT_TRUE(app.Click("signin-button"));
    ASSERT_TRUE(app.Click("auth-switch"));
    ASSERT_TRUE(app.Find("auth")->HasClass("is-register"));
    // Name, password and date of birth lead the form, and all three are required.
    EXPECT_EQ(app.TextOf("auth-subtitle"), "A few details to start. Only the first three are required.");
    ASSERT_TRUE(app.Type("input-username", std::string(AppFixture::kPlayer)));
    ASSERT_TRUE(app.Type("input-password", "longer-secret-9"));
    ASSERT_TRUE(app.Type("input-birthdate-day", "02"));
    ASSERT_TRUE(app.Type("input-birthdate-month", "01"));
    ASSERT_TRUE(app.Type("input-birthdate-year", "1990"));
    ASSERT_TRUE(ClickBelowTheFold("auth-submit"));
    // Waits for any text at all and compares the wording afterwards, so a changed message fails as
    // a text mismatch and not as a timeout.
    ASSERT_TRUE(app.WaitFor([&] { return !app.TextOf("error-username").empty(); }));
    EXPECT_EQ(app.TextOf("error-username"), "That username is not available. Try another one.");
    EXPECT_EQ(app.Screen(), AppScreen::Auth);
    EXPECT_FALSE(app.Root()->Tokens()->HasSession());
}

TEST_F(AppFlow, TheSignInButtonStaysPutWhileFieldErrorsShowAndClear)
{
    ASSERT_TRUE(ReachShell());
    ASSERT_TRUE(app.Click("signin-button"));
    // The button's resting place is the baseline for the whole test, so time runs on before it is
    // measured.
    app.AdvanceMs(700);
    // Looks the button up again on every call, so each reading comes from the tree as it stands
    // then.
    const auto submitTop = [&] { return app.Find("auth-submit")->WorldBound().Y; };
    const float top = submitTop();
    // Both fields blank: two errors.
    ASSERT_TRUE(app.Click("auth-submit"));
    app.Frames(2);
    // The errors are asserted before the position: an unmoved button proves nothing unless the
    // messages are really showing.
    ASSERT_EQ(app.TextOf("error-username"), "Choose a username.");
    ASSERT_EQ(app.TextOf("error-password"), "Enter your password.");
    // The comparison is exact, so even a shift of part of a pixel fails.
    EXPECT_EQ(submitTop(), top);
    // Filled in: each edit re-checks its field and the errors go.
    ASSERT_TRUE(app.Type("input-username", "someone"));
    // One character is enough to clear the error, as this form only asks that the password is not
    // blank.
    ASSERT_TRUE(app.Type("input-password", "x"));
    app.Frames(2);
    ASSERT_EQ(app.TextOf("error-username"), "");
    ASSERT_EQ(app.TextOf("error-password"), "");
    EXPECT_EQ(submitTop(), top);
}

TEST_F(AppFlow, AWrongPasswordKeepsTheSheetWithTheServersMessage)
{
    ASSERT_TRUE(ReachShell());
    SignInThroughTheSheet(AppFixture::kPlayer, "not-the-password");
    // The screen is already Auth when the submit is tapped, so only the banner can tell that the
    // refusal has arrived.
    ASSERT_TRUE(app.WaitFor([&] { return app.IsShown("auth-banner"); }));
    EXPECT_EQ(app.Screen(), AppScreen::Auth);
    EXPECT_FALSE(app.TextOf("auth-banner-text").empty());
    EXPECT_FALSE(app.Root()->Tokens()->HasSession());
    app.Capture("auth-wrong-password");
}

TEST_F(AppFlow, AnInactiveAccountIsToldWhy)
{
    ASSERT_TRUE(ReachShell());
    // The account must exist before the sign-in. Its password is the one typed below, which leaves
    // the inactive flag as the reason for the refusal.
    app.Control("players", Net::JsonValue::Object()
                               .Set("username", "closed1")
                               .Set("password", "secret123")
                               .Set("active", Net::JsonValue::Bool(false)));
    SignInThroughTheSheet("closed1", "secret123");
    ASSERT_TRUE(app.WaitFor([&] { return app.IsShown("auth-banner"); }));
    EXPECT_FALSE(app.TextOf("auth-banner-text").empty());
    EXPECT_FALSE(app.Root()->Tokens()->HasSession());
}

TEST_F(AppFlow, SigningOutShowsTheSignedOutBannerNotTheExpiredOne)
{
    ASSERT_TRUE(ReachShell());
    SignInThroughTheSheet(AppFixture::kPlayer, AppFixture::kPassword);
    ASSERT_TRUE(
        app.WaitFor([&] { return app.Root()->Tokens()->HasSession() && app.Screen() == AppScreen::Shell; }));
    app.Root()->SignOut();
    ASSERT_TRUE(app.WaitFor([&] { return !app.Root()->Tokens()->HasSession(); }));
    // The session is gone before the screen has caught up, so two frames run before the sheet,
    // banner and toasts are read.
    app.Frames(2);
    EXPECT_EQ(app.Screen(), AppScreen::Auth);
    EXPECT_EQ(app.TextOf("auth-banner-text"), "You have been signed out.");
    EXPECT_EQ(app.Find("toast-layer")->QueryByClass("toast").size(), 0U)
        << "no toast about the old account stays";
    EXPECT_TRUE(app.Find("balance-pill")->HasClass("is-loading")) << "no balance of the old account stays";
}

TEST_F(AppFlow, AGuestSentToSignInForTheWalletLandsOnTheWallet)
{
    ASSERT_TRUE(ReachShell());
    // The request opens the sheet by itself and carries the tab to land on. SignInThroughTheSheet
    // does not fit here, because it would tap the shell's button first.
    app.Root()->RequestSignInForTab(Shell::ShellTab::Wallet, App::AuthMode::Login);
    app.Frames(1);
    ASSERT_TRUE(app.Type("input-username", AppFixture::kPlayer));
    ASSERT_TRUE(app.Type("input-password", AppFixture::kPassword));
    ASSERT_TRUE(app.Click("auth-submit"));
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == AppScreen::Shell; }));
    const Platform::Ui::Element* walletTab = app.Find("tab-wallet");
    ASSERT_NE(walletTab, nullptr);
    EXPECT_TRUE(walletTab->HasClass("is-active"));
    EXPECT_FALSE(App::GameScreenRegistry::IsOpen());
}

TEST_F(AppFlow, ADroppedLinkShowsTheBannerUntilItIsBack)
{
    ASSERT_TRUE(ReachShell());
    SignInThroughTheSheet(AppFixture::kPlayer, AppFixture::kPassword);
    // The link has to be up before it is cut, or the drop below would have nothing to end.
    ASSERT_TRUE(app.WaitFor([&] { return app.Root()->Socket()->IsConnected(); }));
    // Down for longer than the banner's grace: the server cuts the link and holds the next one.
    app.Control("silent");
    // Sent after "silent", so the app's next attempt already meets a server that holds it. In the
    // other order a quick reconnect could end the outage within the grace.
    app.Control("drop", Net::JsonValue::Object().Set("mode", "terminate"));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("conn").find("Reconnecting") != std::string::npos; }));
    app.Capture("banner-reconnecting");
    app.Control("resume");
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("conn").find("Back online") != std::string::npos; }));
}

TEST_F(AppFlow, EscapeWalksTheBackChain)
{
    ASSERT_TRUE(ReachShell());
    ASSERT_TRUE(app.Click("signin-button"));
    ASSERT_EQ(app.Screen(), AppScreen::Auth);
    app.PressBack();
    EXPECT_EQ(app.Screen(), AppScreen::Shell) << "the sheet closes back to the shell";
    app.Click("tab-bets");
    app.PressBack();
    EXPECT_TRUE(app.Find("tab-play")->HasClass("is-active")) << "another tab steps back to Play";
    app.PressBack();
    ASSERT_TRUE(app.IsShown("exit-sheet")) << "on Play the back key asks before closing";
    app.Capture("exit-sheet");
    // The fourth press answers the exit sheet itself: it closes the sheet and must not count as a
    // yes to quitting.
    app.PressBack();
    app.AdvanceMs(600);
    EXPECT_FALSE(app.IsShown("exit-sheet"));
    EXPECT_FALSE(app.Application().QuitRequested());
}

} // namespace
} // namespace Casino::AppLevel
