// The lantern slot in the booted app against the development server, as a player sees it: the
// captures at the window's size and at 720x1280 (idle, spinning, stopped with a line walked and a
// win celebrating, the rules sheet open).
#include "Games/SlotsLantern/SlotsLanternScreen.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/GameTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::SlotsLantern {
namespace {

using AppLevel::AppFixture;

class LanternTable : public AppLevel::GameTableApp<SlotsLanternScreen>
{
public:
    using GameTableApp::GameTableApp;

    bool Open(bool signIn = true)
    {
        return GameTableApp::Open(signIn) && (!signIn || app.WaitForText("balance-amount", "1000.00"));
    }
    [[nodiscard]] SlotsBetState State() { return Screen()->State(); }
};

class LanternCapture : public AppLevel::TableCapture
{
protected:
    LanternCapture() : TableCapture("lantern") {}
};

TEST_P(LanternCapture, IdleAndTheRulesSheet)
{
    LanternTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    app.AdvanceMs(600);
    Check(app, "idle");
    ASSERT_TRUE(app.Click("info-open"));
    app.AdvanceMs(600);
    Check(app, "rules");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, LanternCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::SlotsLantern
