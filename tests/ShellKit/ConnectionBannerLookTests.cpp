#include "ConnectionBannerTestKit.h"
#include "RasterScreen.h"

#include <gtest/gtest.h>

namespace Casino::Shell {
namespace {

using KitTest::BannerFixture;
using KitTest::Near;
using Platform::Ui::Color;

// The banner as the house sheets dress it over a shell top bar, captured for the eye while
// reconnecting and once back online: a dark pill edged in gold with a red, then green, dot.
TEST_F(BannerFixture, LooksLikeTheHousePillOverTheTopBar)
{
    KitTest::RasterScreen screen(390, 200);
    ASSERT_TRUE(screen.UseHouseSheets());
    screen.UseSheet(R"(
.room { position: absolute; left: 0; top: 0; right: 0; bottom: 0; background-color: var(--room-1); }
#topbar { height: 56px; background-color: var(--surface-0); border-bottom-width: 1px; border-color: var(--line); }
)");
    auto room = std::make_shared<Platform::Ui::Element>();
    room->AddClass("room");
    auto topbar = std::make_shared<Platform::Ui::Element>();
    topbar->SetName("topbar");
    room->Add(topbar);
    screen.Root().Add(room);
    ConnectionBanner::SetShellRootSource([room] { return room; });
    ConnectionBanner shown(&screen.Root(), client);
    for (int i = 0; i < 4; ++i)
        screen.Frame();

    client->Connected.Raise();
    client->Disconnected.Raise();
    // Past the house sheet's grace (3 x 700 ms) and well into the pill's entry.
    for (int i = 0; i < 180; ++i)
        screen.Frame();
    screen.Save("shell-kit-banner-reconnecting.png");
    const auto pill = shown.Pill()->WorldBound();
    EXPECT_GE(pill.Y, 56) << "below the top bar";
    // Red, though it may be dimmed mid-blink over the dark pill.
    const Color dot = screen.At(*shown.Dot(), 0.5f, 0.5f);
    EXPECT_GT(dot.R, dot.G + 0.05f);
    EXPECT_GT(dot.R, dot.B + 0.05f);

    client->Connected.Raise();
    for (int i = 0; i < 20; ++i)
        screen.Frame();
    screen.Save("shell-kit-banner-online.png");
    const Color win{57 / 255.f, 210 / 255.f, 127 / 255.f, 1};
    EXPECT_TRUE(Near(screen.At(*shown.Dot(), 0.5f, 0.5f), win, 0.12f)) << "a steady green dot";
    // The label keeps to one line inside the pill.
    EXPECT_LE(shown.Text()->WorldBound().Height, shown.Pill()->WorldBound().Height);
}

} // namespace
} // namespace Casino::Shell
