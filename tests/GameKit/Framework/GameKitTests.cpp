/*
 * Installs the kit into the hook table of the game layer and checks that the layer reaches the kit
 * through it. The hooks, the demo routing and the balance trust are static state, so the fixture
 * resets them around each test. Requests are answered from scripted replies and counted with Sent,
 * and Frame lets an answer arrive before the result is checked. Two tests follow the demo
 * catalogue from the start of the app to the opening of a game.
 */
#include "GameKit/Framework/GameKit.h"

#include "App/GameLayerKit.h"
#include "App/GameScreenRegistry.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoWorld.h"
#include "GameKit/Framework/BalanceTrust.h"
#include "GameKit/Live/StageBackdrop.h"
#include "Net/Rest/DemoRouting.h"

#include <gtest/gtest.h>

namespace Casino::Client::Framework {
namespace {

// The kit in the places the layers below ask through, in an app whose catalogue makes limbo
// demo-playable: the hooks the installer fills replace the test world's own.
class GameKitInstall : public Demo::Testing::DemoWorld
{
protected:
    GameKitInstall()
    {
        // The resets come before Install, so a hook found filled afterwards was filled by the
        // installer.
        App::GameLayerKit::ResetForTests();
        Net::DemoRouting::ResetForTests();
        Demo::DemoPlay::ResetForTests();
        GameKit::Install();
    }
    ~GameKitInstall() override { BalanceTrust::ResetForTests(); }
};

TEST_F(GameKitInstall, FillsEveryHookOfTheGameLayer)
{
    const App::GameLayerKit& kit = App::GameLayerKit::Current();
    EXPECT_TRUE(kit.BeginLayer && kit.EndLayer && kit.Supports && kit.Prefer && kit.PlayForReal);
    EXPECT_TRUE(kit.InstallFairness && kit.MountDemoBadge && kit.WatchBalance && kit.SetBalanceTrust);
    EXPECT_TRUE(kit.ApplyScreenBands && kit.MakeStageBackdrop);
    EXPECT_NE(dynamic_cast<Games::Live::StageBackdrop*>(kit.MakeStageBackdrop().get()), nullptr);

    kit.SetBalanceTrust(false);
    EXPECT_FALSE(BalanceTrust::Trusted());
    kit.SetBalanceTrust(true);
    // Lost trust is checked at once, but regained trust only after a frame has run.
    Frame();
    EXPECT_TRUE(BalanceTrust::Trusted());
}

TEST_F(GameKitInstall, AGuestOpensADemoGameWithTheCataloguePrimedAtStartAndTheRestClientRouted)
{
    GameKit::PrimeDemoCatalogue();
    Frame();
    EXPECT_EQ(Sent("GET", "/demo/games"), 1u);
    EXPECT_TRUE(App::GameLayerKit::Current().Supports("limbo"));

    OpenGame("limbo");
    EXPECT_TRUE(Demo::DemoPlay::IsActive());
    EXPECT_TRUE(Net::DemoRouting::IsActive()) << "the REST client and the amount texts see demo play";
    EXPECT_TRUE(Net::DemoRouting::RoutesFor("limbo"));
    EXPECT_FALSE(Net::DemoRouting::RoutesFor("mines"));
    // Still the one request sent by PrimeDemoCatalogue: opening the game added none.
    EXPECT_EQ(Sent("GET", "/demo/games"), 1u) << "a loaded catalogue is not asked for again";

    App::GameScreenRegistry::Close();
    EXPECT_FALSE(Net::DemoRouting::IsActive());
}

TEST_F(GameKitInstall, ACatalogueThatFailedAtStartIsAskedForAgainWhenAGameOpens)
{
    // The usual reply is cleared first, so the request at start meets the 503 and the one made by
    // the opening gets the catalogue.
    Clear("GET", "/demo/games");
    On("GET", "/demo/games", 503, R"({"error":"internal_error"})");
    On("GET", "/demo/games", 200, Demo::Testing::DefaultCatalogue());
    GameKit::PrimeDemoCatalogue();
    Frame();
    EXPECT_FALSE(App::GameLayerKit::Current().Supports("limbo"));

    OpenGame("limbo");
    EXPECT_EQ(Sent("GET", "/demo/games"), 2u) << "the opening asked again";
    // The first opening began without a catalogue, so demo play is checked on a second one, which
    // must leave the count at 2.
    App::GameScreenRegistry::Close();
    Frame();
    OpenGame("limbo");
    EXPECT_TRUE(Demo::DemoPlay::IsActive());
    EXPECT_EQ(Sent("GET", "/demo/games"), 2u) << "and only until it loaded";
}

} // namespace
} // namespace Casino::Client::Framework
