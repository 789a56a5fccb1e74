// The fish tank as a player sees it, against committed references at the window's size and at
// 720x1280: the tank levels before a buy-in, a tank of scripted fish with the cannon ready, the
// paytable sheet, and the settlement after a cash-out. The fish swim on the server's clock, so
// the tank's scenes allow the few pixels a frame's pace moves them.
#include "Games/FishShooting/FishShootingScreen.h"
#include "Json/JsonValue.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/GameTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::FishShooting {
namespace {

using AppLevel::AppFixture;

class FishCapture : public AppLevel::TableCapture
{
protected:
    FishCapture() : TableCapture("fish") {}
};

TEST_P(FishCapture, LevelsATankOfFishThePaytableAndTheSettlement)
{
    AppLevel::GameTableApp<FishShootingScreen> table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    // Only the scripted fish, and no bot firing at them.
    (void)app.Control("arena", Net::JsonValue::Parse(R"({"reset":true,"autoSpawn":false,"botsFire":false,
        "spawn":[{"key":"golden_dragon","lane":0,"heading":1,"lifeMs":60000},
                 {"key":"shark","lane":1,"heading":-1,"lifeMs":60000},
                 {"key":"manta_ray","lane":2,"heading":1,"lifeMs":60000},
                 {"key":"turtle","lane":3,"heading":-1,"lifeMs":60000},
                 {"key":"pufferfish","lane":4,"heading":1,"lifeMs":60000},
                 {"key":"clownfish","lane":5,"heading":-1,"lifeMs":60000}]})"));
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("level-low") != nullptr && app.IsShown("level-low"); }));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    app.AdvanceMs(600);
    Check(app, "levels");

    ASSERT_TRUE(app.Click("level-low"));
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->State() == FishState::Playing; }));
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->PoolSize() >= 6; }));
    app.AdvanceMs(900);
    CheckTurning(app, "tank");

    ASSERT_TRUE(app.Click("paytable-open"));
    app.AdvanceMs(600);
    CheckTurning(app, "paytable");
    ASSERT_TRUE(app.Click("paytable-close"));
    app.AdvanceMs(600);

    ASSERT_TRUE(app.Click("cash-out"));
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->State() == FishState::Settled; }));
    app.AdvanceMs(900);
    CheckTurning(app, "settled");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, FishCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::FishShooting
