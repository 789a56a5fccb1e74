// The balance pill of the four shared-round card tables in the whole app, on a narrow phone
// (320 px wide) against the development server: each shows the signed-in player's balance in the
// kit's one figure, on one line, and shows the very same text after the realtime link drops and
// the layer's balance watch refills the pill.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "Feel/Money/Money.h"
#include "GameKit/Framework/BalanceTrust.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Tree/Element.h"
#include "app/support/AppFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;

constexpr int kNarrowWidth = 320;
constexpr int kNarrowHeight = 640;
// Taller than one line of the figure's font, shorter than two.
constexpr float kOneLineOfFont = 1.8f;

struct PillCase
{
    const char* Slug;
    const char* Root;
};

AppFixtureOptions NarrowOptions()
{
    AppFixtureOptions options;
    options.Width = kNarrowWidth;
    options.Height = kNarrowHeight;
    options.ServerOptions = {"--round-slugs", "dragon_tiger,andar_bahar,lucky_seven,dediver_odave",
                             "--card-bots", "0"};
    return options;
}

class CardTablePill : public ::testing::TestWithParam<PillCase>
{
protected:
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
        app.SignInDirectly();
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    AppFixture app{NarrowOptions()};
};

TEST_P(CardTablePill, ShowsOneFigureOnOneLineBeforeAndAfterTheLinkReturns)
{
    const PillCase& table = GetParam();
    GameScreenRegistry::Open(table.Slug);
    app.Frames(3);
    ASSERT_NE(app.Find(table.Root), nullptr) << "the table's layout is on the layer";
    const auto shown = [&] { return app.TextOf("balance-amount"); };
    ASSERT_TRUE(app.WaitFor([&] { return shown() != Client::Feel::Money::kNoFigure; }))
        << "the first balance";
    app.Frames(3);

    // The development server's player starts with 1000.
    const std::string first = shown();
    EXPECT_EQ(first, Client::Feel::Money::ToDisplay(Platform::Decimal(1000)));
    const Platform::Ui::Element* figure = app.Find("balance-amount");
    ASSERT_NE(figure, nullptr);
    EXPECT_LT(figure->Layout().Height, kOneLineOfFont * figure->Resolved().FontSize())
        << "\"" << first << "\" wraps in a pill " << figure->Layout().Width << " wide";

    // The link drops and is held down (silenced first, so it cannot come straight back): the
    // layer's watch blanks the pill; once it is let back, the watch refills it.
    ASSERT_GE(Client::Framework::BalanceTrust::WatchedCount(), 1u);
    // The sign-in's own reconnection first.
    ASSERT_TRUE(app.WaitFor([&] { return app.Root()->Socket()->IsConnected(); }));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    (void)app.Control("silent");
    (void)app.Control("drop");
    ASSERT_TRUE(app.WaitFor([&] { return !Client::Framework::BalanceTrust::Trusted(); }))
        << "the link is down";
    ASSERT_TRUE(app.WaitFor([&] { return shown() == Client::Feel::Money::kNoFigure; }))
        << "the pill is blanked";
    int refills = 0;
    const Platform::Subscription refilled = Client::Framework::BalanceTrust::Restored([&] { ++refills; });
    (void)app.Control("resume");
    ASSERT_TRUE(app.WaitFor([&] { return refills > 0 && shown() != Client::Feel::Money::kNoFigure; }))
        << "the pill is refilled, it shows \"" << shown() << "\"";
    EXPECT_EQ(shown(), first) << "the refilled pill";
}

INSTANTIATE_TEST_SUITE_P(
    EveryCardTable, CardTablePill,
    ::testing::Values(PillCase{"dragon_tiger", "dt-root"}, PillCase{"andar_bahar", "ab-root"},
                      PillCase{"lucky_seven", "ls-root"}, PillCase{"dediver_odave", "cc-root"}),
    [](const ::testing::TestParamInfo<PillCase>& pill) { return std::string(pill.param.Slug); });

} // namespace
} // namespace Casino::AppLevel
