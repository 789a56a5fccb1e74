// The shell as a player sees it, at the window's size and at 720x1280, against committed
// references: each tab, a toast of each kind, the connection banner.
#include "App/AppRoot.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Tree/Element.h"
#include "Shell/ShellController.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace Casino::AppLevel {
namespace {

struct WindowSize
{
    const char* Tag;
    int Width;
    int Height;
};

class ShellCapture : public ::testing::TestWithParam<WindowSize>
{
protected:
    static std::filesystem::path ReferenceDir()
    {
        return std::filesystem::path(__FILE__).parent_path() / "reference";
    }

    void Check(AppFixture& app, const std::string& scene)
    {
        app.Frames(2);
        (void)app.Capture(scene);
        Platform::Testing::CheckAgainstReference(app.Shot(),
                                                 ReferenceDir() / (scene + "-" + GetParam().Tag + ".png"));
    }
};

TEST_P(ShellCapture, EachTabAToastOfEachKindAndTheBanner)
{
    AppFixtureOptions options;
    options.Width = GetParam().Width;
    options.Height = GetParam().Height;
    // No live crash rounds or bot wins: the lobby on the Play tab is the same picture every run.
    options.ServerOptions = {"--round-slugs", "roulette", "--feed-bot-ms", "0"};
    AppFixture app(options);
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    app.SignInDirectly();
    Check(app, "shell-play");
    for (const char* tab : {"wallet", "bets", "promos", "profile"}) {
        ASSERT_TRUE(app.Click(std::string("tab-") + tab));
        app.AdvanceMs(300);
        // The wallet reads its balance and rails from the server: capture it once they are in.
        if (std::string_view(tab) == "wallet") {
            ASSERT_TRUE(app.WaitFor([&] {
                const auto* rails = app.Find("deposit-methods");
                return rails != nullptr && rails->ChildCount() > 0;
            }));
        }
        // The bets tab reads every game's first page: capture it once they are all in.
        if (std::string_view(tab) == "bets") {
            ASSERT_TRUE(app.WaitFor([&] {
                const auto* bets = app.Find("bets-root");
                return bets != nullptr && bets->HasClass("is-ready");
            }));
            app.AdvanceMs(300);
        }
        Check(app, std::string("shell-") + tab);
    }
    ASSERT_TRUE(app.Click("tab-play"));
    Shell::ShellController* shell = Shell::ShellController::Current();
    ASSERT_NE(shell, nullptr);
    shell->ShowToast("Deposit received", "Your wallet has been topped up.", Shell::ToastKind::Info,
                     std::nullopt);
    shell->ShowToast("You won", "", Shell::ToastKind::Win, std::string("1250.5"));
    shell->ShowToast("Bet lost", "Better luck on the next round.", Shell::ToastKind::Loss, std::nullopt);
    shell->ShowToast("Withdrawal pending", "We will tell you when it lands.", Shell::ToastKind::Pending,
                     std::string("500"));
    app.AdvanceMs(400);
    Check(app, "shell-toasts");

    app.AdvanceMs(6000);
    ASSERT_TRUE(app.WaitFor([&] { return app.Root()->Socket()->IsConnected(); }));
    // A link that stays down past the banner's grace: the server cuts it and holds the next one.
    app.Control("silent");
    app.Control("drop", Net::JsonValue::Object().Set("mode", "terminate"));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("conn").find("Reconnecting") != std::string::npos; }));
    app.AdvanceMs(300);
    Check(app, "shell-banner");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShellCapture,
                         ::testing::Values(WindowSize{"390x844", 390, 844},
                                           WindowSize{"720x1280", 720, 1280}),
                         TestNames::From(&WindowSize::Tag));

} // namespace
} // namespace Casino::AppLevel
