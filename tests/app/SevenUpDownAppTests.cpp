// Seven Up Down in the whole app against the development server, the dice pinned through the
// server's control and every bet tapped on the screen's own cells: a win and a loss that the dice
// roll and the banner settles, an acknowledgement held into the next round that moves only the
// money (the round settles before the player's feed knows the bet, so only the money shows), a link dropped
// while the dice roll, and a guest on practice credits.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Json/JsonValue.h"
#include "Net/Rest/DemoRouting.h"
#include "Net/Session/TokenStore.h"
#include "app/support/AppFixture.h"
#include "app/support/ProofSheetRead.h"
#include "app/support/RoundTableSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;

// A bound, not a pace: on a loaded machine the app's frames fall far behind the server's clock.
constexpr std::chrono::milliseconds kRoundBound{40000};
constexpr const char* kSlug = "seven_up_down";

// Phases long enough that the roll (reveal and two fast steps) ends inside the drawn phase.
std::vector<std::string> RoundServerOptions()
{
    return SharedRoundServer(kSlug, 5000, 800, 2500, 2000, 2);
}

// What every flow does on the table: wait for a fresh round, tap, pin the roll.
class SudTable : public SharedRoundSteps
{
public:
    explicit SudTable(AppFixture& app) : SharedRoundSteps(app, {kSlug, "sud-root"}) {}

    // The dice the round now open rolls; the round's id.
    int64_t Pin(int first, int second, bool holdAck = false)
    {
        auto dice = Net::JsonValue::Array();
        dice.Add(Net::JsonValue::Num(first));
        dice.Add(Net::JsonValue::Num(second));
        auto body = Net::JsonValue::Object().Set("nextDeal", Net::JsonValue::Object().Set("dice", dice));
        if (holdAck) body.Set("holdBetAck", Net::JsonValue::Bool(true));
        return ControlRound(_app.Control("seven-up-down", body));
    }
    bool WaitForBanner()
    {
        return _app.WaitFor([&] { return _app.HasClass("result", "is-shown"); }, kRoundBound);
    }
};

class SevenUpDownFlow : public ::testing::Test
{
protected:
    static AppFixtureOptions Options()
    {
        AppFixtureOptions options;
        options.ServerOptions = RoundServerOptions();
        return options;
    }
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
        app.SignInDirectly();
        ASSERT_TRUE(table.Open());
        ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; }))
            << "the first balance";
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    AppFixture app{Options()};
    SudTable table{app};
};

TEST_F(SevenUpDownFlow, AnUpBetOnElevenIsRolledAndWon)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Stake("up", "\u20b9100.00"));
    EXPECT_EQ(app.TextOf("betline-total-label"), "\u20b9100.00 on 1 bet");
    EXPECT_EQ(app.TextOf("chance-up"), "2.3x") << "the server's published price";
    EXPECT_EQ(app.TextOf("chance-total_2"), "34x");
    app.Capture("seven-up-down-open");
    ASSERT_GT(table.Pin(6, 5), 0);
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") == "SHAKING"; }, kRoundBound));
    ASSERT_TRUE(table.WaitForBanner());
    EXPECT_EQ(app.TextOf("total-value"), "11");
    EXPECT_EQ(app.TextOf("total-verdict"), "UP");
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_EQ(app.TextOf("result-amount"), "+\u20b9230.00");
    EXPECT_TRUE(app.HasClass("bet-up", "is-won"));
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "1130.00"; }, kRoundBound))
        << "1000 less 100, plus 230: " << app.TextOf("balance-amount");
    // The next round offers the same bet again.
    ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("rebet", "is-shown"); }, kRoundBound));
    EXPECT_EQ(app.TextOf("rebet-label"), "REBET  \u20b9100.00");
}

TEST_F(SevenUpDownFlow, ASevenBetOnFiveIsLost)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Stake("seven", "\u20b9100.00"));
    ASSERT_GT(table.Pin(2, 3), 0);
    ASSERT_TRUE(table.WaitForBanner());
    EXPECT_EQ(app.TextOf("total-verdict"), "DOWN");
    EXPECT_EQ(app.TextOf("result-label"), "LOST");
    EXPECT_EQ(app.TextOf("result-amount"), "\u2212\u20b9100.00");
    EXPECT_TRUE(app.HasClass("bet-seven", "is-lost"));
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "900.00"; }, kRoundBound))
        << app.TextOf("balance-amount");
}

TEST_F(SevenUpDownFlow, AnAnswerHeldIntoTheNextRoundMovesOnlyTheMoney)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_GT(table.Pin(4, 4, true), 0);
    ASSERT_TRUE(app.Click("bet-up"));
    ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("bet-up", "is-pending"); }));
    // The bet stands at the server, which settles it (eight is up) before the answer comes, just
    // after the next round opens.
    ASSERT_TRUE(
        app.WaitFor([&] { return app.TextOf("total-verdict") == "UP  \u00b7  DOUBLE"; }, kRoundBound));
    ASSERT_TRUE(table.FreshRound());
    app.Frames(30);
    EXPECT_EQ(app.TextOf("stakeon-up"), "") << "the late answer stakes nothing on the new round";
    EXPECT_FALSE(app.HasClass("bet-up", "is-staked"));
    EXPECT_EQ(app.TextOf("betline-total-label"), "Tap a bet to place your chip");
    ASSERT_TRUE(table.Stake("down", "\u20b9100.00")) << "the new round takes its own bets";
    EXPECT_EQ(app.TextOf("betline-total-label"), "\u20b9100.00 on 1 bet") << "the late bet is not on it";
    // 1000 less 100, plus 230 for the eight, less the new 100.
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "1030.00"; }, kRoundBound))
        << app.TextOf("balance-amount");
}

TEST_F(SevenUpDownFlow, ALinkDroppedWhileTheDiceRollStillEndsOnTheMoney)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Stake("down", "\u20b9100.00"));
    ASSERT_GT(table.Pin(1, 2), 0);
    (void)app.Control("drop", Net::JsonValue::Object()
                                  .Set("slug", Net::JsonValue::Str(kSlug))
                                  .Set("phase", Net::JsonValue::Str("drawn")));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") == "ROLLING"; }, kRoundBound));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    // Three is down: 100 back 230.
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "1130.00"; }, kRoundBound))
        << "1000 less 100, plus 230: " << app.TextOf("balance-amount");
    ASSERT_TRUE(table.FreshRound());
    EXPECT_EQ(app.TextOf("stakeon-down"), "");
    ASSERT_TRUE(table.Stake("up", "\u20b9100.00")) << "the table plays on after the drop";
}

TEST(SevenUpDownDemo, AGuestsPracticeWinSettlesOnTheCredits)
{
    Demo::DemoPlay::ResetForTests();
    Demo::DemoSession::ResetForTests();
    AppFixtureOptions options;
    options.ServerOptions = RoundServerOptions();
    for (const char* each : {"--guest-namespaces", "/rt"})
        options.ServerOptions.emplace_back(each);
    AppFixture app{options};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    ASSERT_TRUE(app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); }));
    ASSERT_TRUE(Demo::DemoPlay::Supports(kSlug));
    SudTable table{app};
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(Net::DemoRouting::RoutesFor(kSlug));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "1000.00"; }))
        << app.TextOf("balance-amount");
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Stake("seven", "100.00 CREDITS"));
    ASSERT_GT(table.Pin(3, 4), 0);
    ASSERT_TRUE(table.WaitForBanner()) << "the demo settlement is rebuilt and presented";
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_EQ(app.TextOf("result-amount"), "+575.00 CREDITS");
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "1475.00"; }, kRoundBound))
        << app.TextOf("balance-amount");
    EXPECT_FALSE(app.Root()->Tokens()->HasSession()) << "the guest played without signing in";
    GameScreenRegistry::Close();
}

} // namespace
} // namespace Casino::AppLevel
