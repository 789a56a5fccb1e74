/*
 * Builds the screen chrome on an empty panel, binds a GameHeader to it, and checks the title, the
 * icons, what is visible and which presses are raised. A test goes through BindWith first, since
 * the elements it looks up by name exist only after that. Clicks are sent to the elements
 * themselves, and the header's events are counted in locals. The last test skips the panel and
 * binds to nothing.
 */
#include "GameKit/Framework/GameHeader.h"

#include "FrameworkTestKit.h"
#include "GameKit/Framework/GameScreenChrome.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/TapKit.h"
#include "ShellKit/Icons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace Casino::Client::Framework {
namespace {

using Platform::Ui::Display;
using Platform::Ui::Element;

class GameHeaderTest : public ::testing::Test
{
protected:
    // Build has to come before Bind, which needs the elements in place. Bind gets its own shared
    // copy of the config, so the caller's may be a temporary. The update at time 0 resolves the
    // styles that the display checks read.
    std::shared_ptr<GameHeader> BindWith(const GameScreenConfig& config)
    {
        (void)GameScreenChrome::Build(&world.Root(), &config);
        auto header = GameHeader::Bind(&world.Root(), std::make_shared<const GameScreenConfig>(config));
        world.At(0);
        return header;
    }
    // The name must exist in the built chrome: the result is dereferenced without a check.
    Element& Named(std::string_view name) { return *world.Root().Q(name); }

    Testing::PanelWorld world;
};

TEST_F(GameHeaderTest, ShowsTheGameUpperCasedWithItsIcons)
{
    GameScreenConfig config;
    config.Identity.DisplayName = "Rocket Rush";
    auto header = BindWith(config);
    EXPECT_EQ(header->Title()->Text(), "ROCKET RUSH");
    EXPECT_EQ(Shell::Icons::BoundGlyph(Named("icon-chevron")), Shell::IconGlyph::Chevron);
    EXPECT_EQ(Shell::Icons::BoundGlyph(Named("icon-coin")), Shell::IconGlyph::Coin);
    EXPECT_EQ(Named("game-back").Resolved().Display(), Display::Flex);
    EXPECT_EQ(Named("balance-pill").Resolved().Display(), Display::Flex);
}

TEST_F(GameHeaderTest, WithoutANameTheTitleIsLeftAsTheLayoutHasIt)
{
    GameScreenConfig config;
    config.Identity.DisplayName = "";
    auto header = BindWith(config);
    EXPECT_EQ(header->Title()->Text(), "");
}

TEST_F(GameHeaderTest, SwitchesHideTheBackButtonOrThePillButKeepTheTitle)
{
    GameScreenConfig config;
    config.Identity.DisplayName = "dice";
    config.ShowBackButton = false;
    config.ShowBalance = false;
    auto header = BindWith(config);
    EXPECT_EQ(Named("game-back").Resolved().Display(), Display::None);
    EXPECT_EQ(Named("balance-pill").Resolved().Display(), Display::None);
    EXPECT_EQ(Named("game-title").Resolved().Display(), Display::Flex);
    EXPECT_EQ(header->Title()->Text(), "DICE");
}

TEST_F(GameHeaderTest, PressesRaiseBackAndAddFunds)
{
    auto header = BindWith(GameScreenConfig{});
    int back = 0;
    int funds = 0;
    auto backSub = header->BackPressed.Subscribe([&back] { ++back; });
    auto fundsSub = header->AddFundsPressed.Subscribe([&funds] { ++funds; });
    Platform::Testing::Click(Named("game-back"));
    Platform::Testing::Click(Named("balance-add")); // inside the pill: the pill's press
    Platform::Testing::Click(Named("balance-pill"));
    EXPECT_EQ(back, 1);
    // One for the add button inside the pill and one for the pill itself; an inner click counted
    // by both would make this 3.
    EXPECT_EQ(funds, 2);
}

TEST_F(GameHeaderTest, AHeaderGoneBeforeItsButtonsHearsNoMore)
{
    auto header = BindWith(GameScreenConfig{});
    int back = 0;
    auto backSub = header->BackPressed.Subscribe([&back] { ++back; });
    // Only the header goes: the button stays in the panel and the subscription is still held, so a
    // count of 0 shows that the header's hook on the button ended with it.
    header.reset();
    Platform::Testing::Click(Named("game-back"));
    EXPECT_EQ(back, 0);
}

TEST_F(GameHeaderTest, WithoutAPanelRootNothingIsBound)
{
    // Even with no root and no config Bind returns an object, whose accessors give null and a zero
    // amount.
    auto header = GameHeader::Bind(nullptr, nullptr);
    EXPECT_EQ(header->Root(), nullptr);
    EXPECT_EQ(header->Title(), nullptr);
    EXPECT_EQ(header->Amount(), Platform::Decimal(0));
}

} // namespace
} // namespace Casino::Client::Framework
