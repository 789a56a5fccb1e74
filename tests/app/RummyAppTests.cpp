// The Rummy lobby as a player sees it, against committed references at the window's size and at
// 720x1280: the stake levels from the catalogue over the empty table, the first open level
// chosen and the join button showing its buy-in.
#include "Games/Rummy/RummyScreen.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/GameTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

namespace Casino::Games::Rummy {
namespace {

using AppLevel::AppFixture;

class RummyCapture : public AppLevel::TableCapture
{
protected:
    RummyCapture() : TableCapture("rummy") {}
};

TEST_P(RummyCapture, TheLobbyOfStakeLevels)
{
    AppLevel::GameTableApp<RummyScreen> table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(AppLevel::BootToShell(app));
    // The boot list does not carry the screen yet.
    RummyScreen::Install();
    ASSERT_TRUE(table.Reopen());
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("join-value") != ""; }));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    app.AdvanceMs(600);
    Check(app, "lobby");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, RummyCapture, AppLevel::CaptureSizes(), TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::Rummy
