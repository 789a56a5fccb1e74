// The shared-round card tables in demo play, in the whole app against the development server: a
// guest (or a signed-in player who picks demo) opens a table on practice credits, stakes on an
// open round, keeps the credits in view across a dropped link, and after the round's public
// settlement sees the banner and the credits the demo history the server kept gives, while no
// real money moves.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Models/BetHistory.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/DemoRouting.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;
using Models::Money;

constexpr std::chrono::milliseconds kRoundBound{15000};
// Only the Dragon Tiger banner names the play it settled.
constexpr const char* kDemoSuffix = "  \u00b7  DEMO";

struct DemoTable
{
    const char* Why;
    const char* Slug;
    const char* Root;
    const char* Cell;
    // The banner's word when some but not all of the stake came back, and what follows every
    // word in demo play.
    const char* PushWord;
    const char* DemoSuffix;
    // Phase lengths after "--open-ms", "--locked-ms", "--drawn-ms", "--settled-ms": long enough
    // for the table's reveal to end before the next round opens.
    std::vector<std::string> Phases;
    bool SignedIn = false;
};

AppFixtureOptions OptionsFor(const DemoTable& table)
{
    AppFixtureOptions options;
    options.ServerOptions = {"--round-slugs",      table.Slug,
                             "--guest-namespaces", "/rt",
                             "--card-bots",        "2",
                             "--feed-bot-ms",      "0",
                             "--open-ms",          table.Phases[0],
                             "--locked-ms",        table.Phases[1],
                             "--drawn-ms",         table.Phases[2],
                             "--settled-ms",       table.Phases[3]};
    return options;
}

class RoundDemoFlow : public ::testing::TestWithParam<DemoTable>
{
protected:
    // Each row starts its own server: the demo catalogue and session of an earlier row's are gone.
    void SetUp() override
    {
        Demo::DemoPlay::ResetForTests();
        Demo::DemoSession::ResetForTests();
    }
    void TearDown() override
    {
        GameScreenRegistry::Close();
        Demo::DemoPlay::Prefer(false);
    }

    template <typename T> static T Run(AppFixture& app, Platform::Task<T> task)
    {
        if (!app.WaitFor([&] { return task.IsCompleted(); })) throw std::runtime_error("no answer");
        return task.Result();
    }
    // The figure on the table; none while it shows the dash of no figure yet.
    static std::optional<Money> Shown(AppFixture& app)
    {
        Money shown;
        if (!Money::TryParse(app.TextOf("balance-amount"), shown)) return std::nullopt;
        return shown;
    }
};

TEST_P(RoundDemoFlow, APracticeStakeSettlesAtTheServersVerdictOnTheCreditsAlone)
{
    const DemoTable& table = GetParam();
    AppFixture app{OptionsFor(table)};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    ASSERT_TRUE(app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); }));
    ASSERT_TRUE(Demo::DemoPlay::Supports(table.Slug)) << "the server lists the table for demo play";
    std::optional<Money> realBefore;
    if (table.SignedIn) {
        app.SignInDirectly();
        realBefore = Run(app, app.Root()->Api()->GetBalanceAsync());
        Demo::DemoPlay::Prefer(true);
    }

    GameScreenRegistry::Open(table.Slug);
    app.Frames(3);
    ASSERT_NE(app.Find(table.Root), nullptr) << "the table's layout is on the layer";
    ASSERT_TRUE(Net::DemoRouting::RoutesFor(table.Slug));
    ASSERT_TRUE(app.WaitFor([&] { return Shown(app) == Money::Parse("1000"); }))
        << app.TextOf("balance-amount");

    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") != "BETS OPEN"; }, kRoundBound));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") == "BETS OPEN"; }, kRoundBound));
    ASSERT_TRUE(app.Click(table.Cell));
    ASSERT_TRUE(app.WaitFor([&] { return app.Find(table.Cell)->HasClass("is-staked"); }))
        << app.TextOf("betline-error");
    ASSERT_TRUE(app.WaitFor([&] { return Shown(app) == Money::Parse("900"); }))
        << "the stake comes off the credits: " << app.TextOf("balance-amount");
    // A link that drops and returns refills the balance pills; the credits stay the figure.
    (void)app.Control("drop");
    ASSERT_TRUE(app.WaitOutConnectionPill());
    EXPECT_EQ(Shown(app), Money::Parse("900")) << app.TextOf("balance-amount");

    ASSERT_TRUE(app.WaitFor([&] { return app.Find("result")->HasClass("is-shown"); }, kRoundBound))
        << "the demo settlement is presented";
    const Models::GameHistoryPage page = Run(app, app.Root()->Api()->GetGameHistoryAsync(table.Slug, 25));
    ASSERT_FALSE(page.Bets.empty());
    const Models::BetHistoryEntry& bet = page.Bets.front();
    ASSERT_TRUE(bet.IsSettled()) << "settled before the room heard of the round's end";
    const Money stake = Money::Parse("100");
    const Money paid = bet.Payout.value_or(Money::Zero);
    EXPECT_EQ(bet.Stake, stake);
    const std::string word = paid > stake ? "WON" : paid > Money::Zero ? table.PushWord : "LOST";
    EXPECT_EQ(app.TextOf("result-label"), word + table.DemoSuffix);
    EXPECT_EQ(app.Find(table.Cell)->HasClass("is-won"), paid > stake);
    ASSERT_TRUE(app.WaitFor([&] { return Shown(app) == Money::Parse("900") + paid; }))
        << "the credits the server settled: " << app.TextOf("balance-amount");
    EXPECT_EQ(Money::FromServer(Demo::DemoPlay::Credits()), Money::Parse("900") + paid);
    app.Frames(20);
    app.Capture(std::string(table.Slug) + "-demo-verdict");

    if (realBefore) {
        EXPECT_EQ(Run(app, app.Root()->Api()->GetBalanceAsync()), *realBefore) << "no real money moved";
    } else {
        EXPECT_FALSE(app.Root()->Tokens()->HasSession()) << "the guest played without signing in";
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, RoundDemoFlow,
                         ::testing::Values(DemoTable{"dragon tiger as a guest",
                                                     "dragon_tiger",
                                                     "dt-root",
                                                     "bet-dragon",
                                                     "HALF BACK",
                                                     kDemoSuffix,
                                                     {"2500", "2500", "400", "1200"}},
                                           DemoTable{"lucky seven as a guest",
                                                     "lucky_seven",
                                                     "ls-root",
                                                     "bet-below",
                                                     "PART BACK",
                                                     "",
                                                     {"2500", "700", "1200", "1200"}},
                                           DemoTable{"andar bahar as a guest",
                                                     "andar_bahar",
                                                     "ab-root",
                                                     "bet-andar",
                                                     "PART BACK",
                                                     "",
                                                     {"2500", "700", "5000", "1200"}},
                                           DemoTable{"dediver odave as a guest",
                                                     "dediver_odave",
                                                     "cc-root",
                                                     "bet-batter",
                                                     "HALF BACK",
                                                     "",
                                                     {"2500", "700", "1200", "1200"}},
                                           DemoTable{"dragon tiger for a player who picks demo",
                                                     "dragon_tiger",
                                                     "dt-root",
                                                     "bet-tiger",
                                                     "HALF BACK",
                                                     kDemoSuffix,
                                                     {"2500", "2500", "400", "1200"},
                                                     true}),
                         TestNames::From(&DemoTable::Why));

} // namespace
} // namespace Casino::AppLevel
