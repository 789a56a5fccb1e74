// The ladder games on practice credits, in the whole app against the development server: a guest's
// balance pill reads the credits the demo session holds, in every ladder game.
#include "App/GameScreenRegistry.h"
#include "Feel/Money/Money.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/GameTableApp.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;
using Client::Feel::Money;

struct LadderGame
{
    const char* Why;
    const char* Slug;
};

class LadderDemoFlow : public ::testing::TestWithParam<LadderGame>
{
protected:
    // Each row starts its own server: the demo catalogue and session of an earlier row's are gone.
    void SetUp() override
    {
        Demo::DemoPlay::ResetForTests();
        Demo::DemoSession::ResetForTests();
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    // Opens the game as a guest and waits until its practice session has opened.
    static bool OpenAsGuest(AppFixture& app, const LadderGame& game)
    {
        if (!BootToShell(app, false)) return false;
        GameScreenRegistry::Open(game.Slug);
        return Demo::DemoPlay::IsActive() && app.WaitFor([] { return Demo::DemoSession::IsOpen(); });
    }
    // The practice credits as a balance figure: two decimals, as the card tables' pills write them.
    static std::string CreditsText() { return Money::ToDisplay(Money::Parse(Demo::DemoPlay::Credits())); }
};

TEST_P(LadderDemoFlow, AGuestsBalancePillReadsThePracticeCredits)
{
    const LadderGame& game = GetParam();
    AppFixture app;
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    ASSERT_TRUE(OpenAsGuest(app, game));
    ASSERT_TRUE(Money::Parse(Demo::DemoPlay::Credits()).IsPositive()) << "the session opened with its grant";
    // The screen writes the credits a frame or two after the session's answer.
    (void)app.WaitFor([&] { return app.TextOf("balance-amount") == CreditsText(); });
    EXPECT_EQ(app.TextOf("balance-amount"), CreditsText()) << "not the dash of a guest's missing wallet";
}

INSTANTIATE_TEST_SUITE_P(Games, LadderDemoFlow,
                         ::testing::Values(LadderGame{"mines", "mines"},
                                           LadderGame{"rickshaw run", "rickshaw_run"},
                                           LadderGame{"pump", "pump"},
                                           LadderGame{"dragon tower", "dragon_tower"}),
                         TestNames::From(&LadderGame::Why));

} // namespace
} // namespace Casino::AppLevel
