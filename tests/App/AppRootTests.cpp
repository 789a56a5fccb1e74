#include "App/AppRoot.h"
#include "App/AppTestSupport.h"
#include "App/Auth/AuthController.h"
#include "App/SplashController.h"
#include "Feel/Money/Money.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Ui/Controls/Label.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Casino::App::Testing {
namespace {

using Platform::Net::HttpResult;
using Platform::Ui::Element;

class AppRootTest : public AppWorld
{
protected:
    // Searches the root's modal layer, where the splash and the sign-in sheet live. It gives null
    // when there is no root, no layer or no such element.
    [[nodiscard]] Element* Named(std::string_view name) const
    {
        Element* layer = AppRoot::Current() != nullptr ? AppRoot::Current()->ModalLayer() : nullptr;
        return layer != nullptr ? layer->Q<Element>(name) : nullptr;
    }
    [[nodiscard]] std::string Text(std::string_view name) const
    {
        auto* label = dynamic_cast<Platform::Ui::Label*>(Named(name));
        // A missing element and an empty label both read as "", so an expectation of empty text
        // doesn't prove that the label exists.
        return label != nullptr ? label->Text() : std::string();
    }
    // Dereferences the element unchecked: call it only once the sign-in sheet is in the layer.
    [[nodiscard]] bool BannerShown() const { return Named("auth")->HasClass("is-banner"); }
    [[nodiscard]] bool BannerInformational() const
    {
        return Named("auth-banner")->HasClass("auth__banner--info");
    }

    // Frames until the root leaves the splash (or the splash turns offline); the time it took.
    int64_t RunUntilSettled(int64_t bound = 10000)
    {
        int64_t spent = 0;
        // The bound keeps a stuck splash from hanging the run: 10000 ms is 625 frames of 16 ms.
        // Reaching it isn't reported as a failure, so the caller must still check where the root
        // ended up.
        while (spent < bound && Root().CurrentScreen() == AppScreen::Splash &&
               !Root().Splash()->IsOffline()) {
            Frame(16);
            spent += 16;
        }
        return spent;
    }
};

TEST_F(AppRootTest, TheStartHookMakesOneRootAndASecondDestroysItself)
{
    StartApp();
    AppRoot* first = AppRoot::Current();
    ASSERT_NE(first, nullptr);
    // Taken before the second root appears, to show afterwards that the first root still holds the
    // same services.
    const auto api = first->Api();
    AppRoot::Bootstrap();
    EXPECT_EQ(AppRoot::Current(), first) << "the hook does nothing while a root exists";
    auto extra = app.World().CreateObject("Later");
    // Adding the component directly goes round the hook, which would have done nothing. The frame
    // that follows gives the extra root its chance to remove itself.
    extra->AddComponent<AppRoot>();
    Frame();
    EXPECT_EQ(AppRoot::Current(), first);
    EXPECT_EQ(first->Api(), api) << "a second root leaves the first one's services alone";
    EXPECT_TRUE(extra->IsDestroyed());
}

TEST_F(AppRootTest, TheLayerSitsTwoAboveTheShellOrAtTwoWithoutOne)
{
    StartApp();
    ASSERT_NE(Root().ModalLayer(), nullptr);
    // Measured against the shell's own order, so the test still holds if that number changes.
    EXPECT_EQ(Root().ModalLayer()->GetPanel()->SortingOrder(), Root().ShellDocument()->SortingOrder() + 2);
    EXPECT_TRUE(Root().ModalLayer()->HasClass("theme-root"));
    EXPECT_TRUE(Named("splash")->HasClass("theme-root"));
    EXPECT_TRUE(Named("auth")->HasClass("theme-root"));
}

TEST_F(AppRootTest, WithoutAShellTheLayerIsAtTwoAndTheSplashStillWorks)
{
    // No shell object is created, so the fixture's shell pointer stays null and must not be used
    // in this test.
    StartApp(false);
    EXPECT_TRUE(log.Contains("No ShellController in the scene"));
    ASSERT_NE(Root().ModalLayer(), nullptr);
    EXPECT_EQ(Root().ModalLayer()->GetPanel()->SortingOrder(), 2);
    RunUntilSettled();
    EXPECT_EQ(Root().CurrentScreen(), AppScreen::Shell) << "routing still sets the screen";
    EXPECT_TRUE(log.Contains("[app] No shell to show."));
}

TEST_F(AppRootTest, AFreshInstallWaitsOutTheSplashThenEntersAsAGuest)
{
    StartApp();
    ASSERT_EQ(Root().CurrentScreen(), AppScreen::Splash);
    EXPECT_TRUE(Root().Splash()->IsShown());
    EXPECT_EQ(Text("splash-status"), "Restoring your session\u2026");
    // Read from the running splash, not written here as a number, so the sheet can change its time
    // without breaking the test.
    const float dwell = Root().Splash()->MinimumDwellSeconds();
    ASSERT_GT(dwell, 0.0f) << "the splash sheet sets a minimum time";
    const int64_t spent = RunUntilSettled();
    EXPECT_EQ(Root().CurrentScreen(), AppScreen::Shell);
    // The 32 ms cover the frame StartApp has already played, which spent doesn't count, and one
    // frame of rounding. With a dwell of 2 s, spent must be at least 1968.
    EXPECT_GE(spent + 32, static_cast<int64_t>(dwell * 1000)) << "the splash stays its minimum time";
    EXPECT_FALSE(Root().Splash()->IsShown());
    EXPECT_TRUE(app.World().Find("Shell") != nullptr) << "the shell is shown";
    EXPECT_EQ(transport->Count(), 0U) << "nothing to restore, nothing asked";
}

// One way the start-up refresh can end, and what the player should then see.
struct RestoreCase
{
    const char* Why;
    // Queues the server's answer; it is called before the app starts.
    std::function<void(Net::Testing::FakeTransport&)> Script;
    AppScreen Screen;
    bool Offline;
    // The splash status when Offline is set, otherwise the sign-in banner. Empty means that no
    // banner may show.
    std::string Banner;
    // Compared only when a sign-in banner is expected; the other cases ignore it.
    bool Informational;
};

class Restore : public AppRootTest, public ::testing::WithParamInterface<RestoreCase>
{
};

TEST_P(Restore, EndsOnTheRightScreenWithTheRightWords)
{
    const RestoreCase& c = GetParam();
    // Without a stored token there would be no refresh request at all, and the scripted answer
    // would never be used.
    StoreRefreshToken("stored-refresh");
    c.Script(*transport);
    StartApp();
    RunUntilSettled();
    EXPECT_EQ(Root().CurrentScreen(), c.Screen);
    EXPECT_EQ(Root().Splash()->IsOffline(), c.Offline);
    // Exactly one request, also for the retryable answers: the root waits for the player and
    // doesn't repeat the call by itself.
    EXPECT_EQ(transport->CountFor("/auth/refresh"), 1U);
    if (c.Offline) {
        EXPECT_EQ(Text("splash-status"), c.Banner);
        EXPECT_TRUE(Named("splash")->HasClass("is-offline"));
    } else if (!c.Banner.empty()) {
        EXPECT_TRUE(BannerShown());
        EXPECT_EQ(Text("auth-banner-text"), c.Banner);
        EXPECT_EQ(BannerInformational(), c.Informational);
    } else {
        // The null test comes first because the sheet may not exist when the root went straight to
        // the shell.
        EXPECT_FALSE(Root().Auth() != nullptr && Named("auth")->HasClass("is-banner"));
    }
}

// Builds a body such as {"error":"rate_limited","message":"Slow down."} by joining text. Nothing
// is escaped, so a quote or backslash in either argument would break the JSON.
HttpResult Error(int status, std::string code, std::string message)
{
    return HttpResult::Answered(status, R"({"error":")" + code + R"(","message":")" + message + "\"}");
}

// The refused token is the one case whose words are the app's own: "Token expired" is replaced by
// the expired-session text and marked informational. The other failures show the server's message.
// 500 and 429 keep the splash and offer a retry, while 403 and 404 move on to the sign-in sheet.
INSTANTIATE_TEST_SUITE_P(
    Cases, Restore,
    ::testing::Values(
        RestoreCase{"refreshed",
                    [](auto& fake) {
                        fake.Reply(HttpResult::Answered(200, Net::Testing::SessionJson("a", "r2", 7)));
                    },
                    AppScreen::Shell, false, "", false},
        RestoreCase{"refused by the server",
                    [](auto& fake) { fake.Reply(Error(401, "unauthorized", "Token expired")); },
                    AppScreen::Auth, false, "Your session has expired. Sign in again.", true},
        RestoreCase{"account inactive",
                    [](auto& fake) { fake.Reply(Error(403, "account_inactive", "This account is closed.")); },
                    AppScreen::Auth, false, "This account is closed.", false},
        RestoreCase{
            "server fault is retryable",
            [](auto& fake) { fake.Reply(Error(500, "internal_error", "Something broke on our side.")); },
            AppScreen::Splash, true, "Something broke on our side.", false},
        RestoreCase{"rate limited is retryable",
                    [](auto& fake) { fake.Reply(Error(429, "rate_limited", "Slow down.")); },
                    AppScreen::Splash, true, "Slow down.", false},
        RestoreCase{"other api failure",
                    [](auto& fake) { fake.Reply(Error(404, "not_found", "No such thing.")); },
                    AppScreen::Auth, false, "No such thing.", false}),
    TestNames::From(&RestoreCase::Why));

TEST_F(AppRootTest, ANetworkFailureTurnsTheSplashOfflineAndRetryRestoresAgain)
{
    StoreRefreshToken("stored-refresh");
    transport->Reply(HttpResult::ConnectionFailure("Connection refused"));
    StartApp();
    RunUntilSettled();
    ASSERT_TRUE(Root().Splash()->IsOffline());
    EXPECT_EQ(Root().CurrentScreen(), AppScreen::Splash);
    // Only checked for being there, since this failure has no server message to compare with.
    EXPECT_FALSE(Text("splash-status").empty());

    // Queued before the retry is raised, because raising it starts the new request.
    transport->Reply(HttpResult::Answered(200, Net::Testing::SessionJson("a", "r2", 7)));
    Root().Splash()->RetryRequested.Raise();
    // No frame has run since the retry, so the splash must switch back within the event itself.
    EXPECT_FALSE(Root().Splash()->IsOffline()) << "restoring again";
    EXPECT_EQ(Text("splash-status"), "Restoring your session\u2026");
    Root().Splash()->RetryRequested.Raise();
    RunUntilSettled();
    EXPECT_EQ(Root().CurrentScreen(), AppScreen::Shell);
    EXPECT_EQ(transport->CountFor("/auth/refresh"), 2U) << "a second tap while restoring starts nothing";
}

TEST_F(AppRootTest, AnUnexpectedFailureOffersRetryInsteadOfSpinningForEver)
{
    StoreRefreshToken("stored-refresh");
    // An exception instead of an HttpResult takes a path that the table of server answers doesn't
    // cover. The restore must still end, with IsRestoring back to false.
    transport->SetResponder(
        [](const Platform::Net::HttpRequest&) -> HttpResult { throw std::logic_error("boom"); });
    StartApp();
    RunUntilSettled();
    EXPECT_TRUE(Root().Splash()->IsOffline());
    EXPECT_FALSE(Root().IsRestoring());
}

TEST_F(AppRootTest, ARefreshLongerThanTheSplashAddsNoWait)
{
    StoreRefreshToken("stored-refresh");
    transport->Hold();
    StartApp();
    // Plays 188 frames, 3008 ms, with the request still held, so the splash minimum passes while
    // the answer is outstanding.
    Run(3000);
    ASSERT_EQ(Root().CurrentScreen(), AppScreen::Splash);
    transport->Release(0, HttpResult::Answered(200, Net::Testing::SessionJson("a", "r2", 7)));
    // Seven frames, 112 ms: the answer has to route almost at once, with no fresh dwell counted
    // from its arrival.
    Run(100);
    EXPECT_EQ(Root().CurrentScreen(), AppScreen::Shell) << "the splash time ran out during the refresh";
}

TEST_F(AppRootTest, ShuttingDownDuringTheRefreshChangesNothing)
{
    StoreRefreshToken("stored-refresh");
    transport->Hold();
    StartApp();
    Frame();
    // The refresh is still held at this point, so its continuation outlives the root.
    app.Shutdown();
    EXPECT_EQ(AppRoot::Current(), nullptr);
    // The answer that still arrives finds no root to route: nothing happens, nothing crashes.
    transport->Release(0, HttpResult::Answered(200, Net::Testing::SessionJson("a", "r2", 7)));
    // No frame runs after the shutdown, so the posted continuations have to be run by hand for the
    // late answer to have any effect.
    Platform::MainThread::RunPending();
    EXPECT_EQ(AppRoot::Current(), nullptr);
}

TEST_F(AppRootTest, ARestoreOutcomeForAnEarlierSessionIsDropped)
{
    StoreRefreshToken("stored-refresh");
    transport->Hold();
    StartApp();
    Frame();
    // The player signs in another way while the old token is still being exchanged.
    Root().Tokens()->Adopt(
        Net::Testing::MakeSession("new", "r9", 9, clock.UtcNow() + Platform::TimeSpan::FromMinutes(60)));
    // The same answer opens the sign-in sheet in the table above; here it belongs to a token that
    // is no longer the current one.
    transport->Release(0, Error(401, "unauthorized", "Token expired"));
    Run(2000);
    EXPECT_NE(Root().CurrentScreen(), AppScreen::Auth) << "no expired-session sheet over the new session";
    // The late refusal must not clear the adopted session either.
    EXPECT_EQ(Root().Tokens()->UserId(), 9);
}

TEST_F(AppRootTest, SignInDemandsRememberWhereToReturn)
{
    StartApp();
    RunUntilSettled();
    Root().RequestSignInForTab(Shell::ShellTab::Wallet, AuthMode::Login);
    EXPECT_EQ(Root().PendingTab(), Shell::ShellTab::Wallet);
    // Asked for while the tab demand is still pending, so the test sees the old intent being
    // replaced and not just a new one being stored.
    Root().RequestSignInForGame("mines", AuthMode::Register);
    EXPECT_EQ(Root().PendingTab(), std::nullopt) << "a new demand replaces every intent";
    EXPECT_EQ(Root().PendingGameSlug(), "mines");
    // Closing the sheet without signing in forgets both and returns to the shell.
    Root().Auth()->Dismiss();
    EXPECT_EQ(Root().CurrentScreen(), AppScreen::Shell);
    EXPECT_EQ(Root().PendingGameSlug(), std::nullopt);
}

TEST_F(AppRootTest, ATabIntentWinsOverAGameIntentOnceSignedIn)
{
    StartApp();
    RunUntilSettled();
    Root().RequestSignInForTab(Shell::ShellTab::Bets, AuthMode::Login);
    Root().Tokens()->Adopt(
        Net::Testing::MakeSession("a", "r", 7, clock.UtcNow() + Platform::TimeSpan::FromMinutes(60)));
    // Plays the end of a sign-in: going to the shell with a session spends the pending tab, which
    // must then be empty.
    Root().GoToShell();
    // Stops the test here on failure, because back() on an empty vector is undefined.
    ASSERT_FALSE(shell->Selected.empty());
    EXPECT_EQ(shell->Selected.back(), Shell::ShellTab::Bets);
    EXPECT_EQ(Root().PendingTab(), std::nullopt);
}

TEST_F(AppRootTest, SignedOutInTheShellAsksToSignInAgainButNowhereElse)
{
    StartApp();
    RunUntilSettled();
    Root().Tokens()->Adopt(
        Net::Testing::MakeSession("a", "r", 7, clock.UtcNow() + Platform::TimeSpan::FromMinutes(60)));
    // Clearing the store is the sign-out. The sheet is expected at once, with no frame in between.
    Root().Tokens()->Clear();
    EXPECT_EQ(Root().CurrentScreen(), AppScreen::Auth);
    EXPECT_EQ(Text("auth-banner-text"), "Your session has expired. Sign in again.");
    EXPECT_TRUE(BannerInformational());
    // A second sign-out while the sheet shows changes nothing.
    Root().Tokens()->Adopt(
        Net::Testing::MakeSession("a", "r", 7, clock.UtcNow() + Platform::TimeSpan::FromMinutes(60)));
    // Shown again without a banner, so one that appears afterwards could only come from the second
    // sign-out.
    Root().Auth()->Show(AuthMode::Login, "", false);
    Root().Tokens()->Clear();
    EXPECT_FALSE(BannerShown());
}

TEST_F(AppRootTest, TheRealtimeLinkSetsTheShellsTrustAndReloadsOnReturn)
{
    StartApp();
    RunUntilSettled();
    ASSERT_NE(Root().Socket(), nullptr);
    // The test socket never connects, so the link's events are raised by hand. This first
    // connection isn't a return: it adds nothing to Trust or Resyncs.
    Root().Socket()->Connected.Raise();
    Root().Socket()->Disconnected.Raise();
    // Past the banner's grace: the drop is shown and the figures are no longer trusted.
    for (int i = 0; i < 200; ++i)
        Frame(16);
    Root().Socket()->Connected.Raise();
    // The false comes from the drop outlasting the grace and the true from the link's return,
    // which also accounts for the single resync.
    ASSERT_EQ(shell->Trust, (std::vector<bool>{false, true}));
    EXPECT_EQ(shell->Resyncs, 1);
}

TEST_F(AppRootTest, ALinkBackWithinTheGraceKeepsTheShellsTrustAndStillReloads)
{
    StartApp();
    RunUntilSettled();
    ASSERT_NE(Root().Socket(), nullptr);
    Root().Socket()->Connected.Raise();
    Root().Socket()->Disconnected.Raise();
    // One frame, 16 ms, stays inside the grace, so no false is recorded before the link returns.
    Frame(16);
    Root().Socket()->Connected.Raise();
    EXPECT_EQ(shell->Trust, (std::vector<bool>{true})) << "a blip never blanks the figures";
    EXPECT_EQ(shell->Resyncs, 1) << "what the gap missed is read again";
}

TEST_F(AppRootTest, TheKitsWalletQuestionFollowsTheSession)
{
    using Client::Feel::Money;
    StartApp();
    EXPECT_FALSE(Money::HasWallet()) << "a guest has no wallet";
    Root().Tokens()->Adopt(
        Net::Testing::MakeSession("a", "r", 7, clock.UtcNow() + Platform::TimeSpan::FromMinutes(60)));
    EXPECT_TRUE(Money::HasWallet());
    // Ends the root while a session is still held, so the last check shows the answer given when
    // no app is running, not a guest's.
    app.Shutdown();
    EXPECT_TRUE(Money::HasWallet()) << "without the app, screens always have one";
}

TEST_F(AppRootTest, AWebResetLinkOpensTheResetFormOnceAndLeavesTheAddressBar)
{
    // The platform and the page address must be set before StartApp, which reads them.
    Platform::Host::Device::SetKind(Platform::Host::PlatformKind::Web);
    Platform::Host::Device::SetPageUrl("https://play.test/?token=abcdefghijklmnopqrst&game=mines");
    StartApp();
    // Only the token parameter is removed; the game parameter stays. This is already done after
    // the first frame, before the splash ends.
    EXPECT_EQ(Platform::Host::Device::PageUrl(), "https://play.test/?game=mines");
    RunUntilSettled();
    EXPECT_EQ(Root().CurrentScreen(), AppScreen::Auth);
    EXPECT_TRUE(Named("auth")->HasClass("is-reset"));
    // If the reset link were still pending, this would lead back to the reset form instead of the
    // shell.
    Root().GoToShell();
    EXPECT_EQ(Root().CurrentScreen(), AppScreen::Shell) << "the link is used once";
}

TEST_F(AppRootTest, AGameLinkOpensOnlyWhatTheCatalogueHoldsAndOnlyOnce)
{
    Platform::Host::Device::SetKind(Platform::Host::PlatformKind::Web);
    Platform::Host::Device::SetPageUrl("https://play.test/?game=aviator_x");
    StartApp();
    RunUntilSettled();
    const std::vector<CatalogueGame> catalogue{{"mines", false}, {"keno", true}};
    // The link can be judged only now, because the slug has to be looked up among the catalogue's
    // games.
    Root().OnLobbyCatalogueLoaded(&catalogue);
    EXPECT_TRUE(log.Contains("[app] Deep link ?game=aviator_x is not in the catalogue; ignored."));
    // Emptied so that the last check sees only what the second load writes.
    log.Clear();
    Root().OnLobbyCatalogueLoaded(&catalogue);
    EXPECT_FALSE(log.Contains("Deep link")) << "not retried when the catalogue loads again";
}

} // namespace
} // namespace Casino::App::Testing
