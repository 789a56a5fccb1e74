// The shell's lobby hooks as Boot fills them: the lobby is built over the shell's layout and
// data, and the back step and balance trust reach it through the hooks; any other screen in the
// Play slot is left alone.
#include "LobbyTestKit.h"

#include "Shell/Lobby/LobbyInstall.h"
#include "Shell/ShellHooks.h"
#include "ShellKit/PlaceholderScreen.h"

#include <gtest/gtest.h>

namespace Casino::Shell {
namespace {

class LobbyHooks : public ::testing::Test
{
protected:
    LobbyHooks()
    {
        ShellHooks::ResetForTests();
        LobbyInstall::Install();
    }
    ~LobbyHooks() override { ShellHooks::ResetForTests(); }
};

TEST_F(LobbyHooks, BuildTheLobbyAndReachItsBackStepAndBalanceTrust)
{
    ScreenTest::ScreenWorld world;
    world.Data->GameList = {ScreenTest::Tile("crash", "Crash", "round")};
    world.Data->BalanceText = "10.0000";
    std::vector<std::string> requested;
    ShellHooks& hooks = ShellHooks::Current();
    ASSERT_TRUE(hooks.CreateLobby && hooks.TryClearCategory && hooks.SetLobbyBalanceTrusted);
    ASSERT_NE(LobbyInstall::Layout(), nullptr);

    const std::shared_ptr<IShellScreen> screen = hooks.CreateLobby(
        LobbyInstall::Layout(), world.Data, [&](const std::string& slug) { requested.push_back(slug); });
    auto* lobby = dynamic_cast<LobbyController*>(screen.get());
    ASSERT_NE(lobby, nullptr);
    world.PanelRoot().Add(lobby->Root());
    lobby->OnShown();
    world.Frame();
    ASSERT_TRUE(world.Data->FinishLoad(true));

    EXPECT_FALSE(hooks.TryClearCategory(*screen));
    lobby->SelectCategory("round");
    EXPECT_TRUE(hooks.TryClearCategory(*screen));
    EXPECT_EQ(lobby->SelectedCategory(), "__all");

    auto* balance = lobby->Root()->Q<Platform::Ui::Label>("player-balance");
    hooks.SetLobbyBalanceTrusted(*screen, false);
    EXPECT_EQ(balance->Text(), "—");
    lobby->Open("crash");
    EXPECT_EQ(requested, (std::vector<std::string>{"crash"}));
}

TEST_F(LobbyHooks, LeaveAnyOtherScreenAlone)
{
    PlaceholderScreen placeholder("Starting up", "The lobby opens in a moment.", IconGlyph::Bolt);
    EXPECT_FALSE(ShellHooks::Current().TryClearCategory(placeholder));
    ShellHooks::Current().SetLobbyBalanceTrusted(placeholder, false);
}

} // namespace
} // namespace Casino::Shell
