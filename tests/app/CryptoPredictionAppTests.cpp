// Crypto up-or-down in the whole app against the development server, each round's direction
// pinned through the server's control and every bet tapped on the screen's own sides: a win, a
// loss and a void round ("NO PRICE") that the tape reveals and the banner settles, captured at
// both phone sizes with the fairness sheet open; a bet answered only after the next round opened;
// a link dropped while the prices reveal; and a guest on practice credits.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Json/JsonValue.h"
#include "Net/Rest/DemoRouting.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/ProofSheetRead.h"
#include "app/support/RoundTableSteps.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;

// A bound, not a pace: on a loaded machine the app's frames fall far behind the server's clock.
constexpr std::chrono::milliseconds kRoundBound{40000};
constexpr const char* kSlug = "crypto_prediction";

// Long enough that the two reads reveal well inside the drawn phase and a tap fits the open one.
std::vector<std::string> RoundServerOptions(int bots)
{
    return SharedRoundServer(kSlug, 5000, 1500, 3000, 2000, bots, WinsFeed::On);
}

// What every flow does at the market: wait for a fresh round, take a side, pin the direction.
class CpMarket : public SharedRoundSteps
{
public:
    explicit CpMarket(AppFixture& app) : SharedRoundSteps(app, {kSlug, "cp-root"}) {}

    ::testing::AssertionResult Take(const std::string& side, const std::string& total)
    {
        if (!_app.Click("bet-" + side)) return ::testing::AssertionFailure() << "no side " << side;
        if (!_app.WaitFor([&] {
                return _app.TextOf("stakeon-" + side) == total && _app.HasClass("bet-" + side, "is-staked");
            }))
            return ::testing::AssertionFailure()
                   << side << " shows \"" << _app.TextOf("stakeon-" + side) << "\"; error line \""
                   << _app.TextOf("betline-error") << "\"";
        return ::testing::AssertionSuccess();
    }
    // The direction the round now open draws ("up", "down", "flat", "void"); the round's id.
    int64_t Pin(const char* direction)
    {
        return ControlRound(_app.Control(
            "crypto-prediction",
            Net::JsonValue::Object().Set("nextDeal", Net::JsonValue::Object().Set("direction", direction))));
    }
    bool WaitForBanner()
    {
        return _app.WaitFor([&] { return _app.HasClass("result", "is-shown"); }, kRoundBound);
    }
    bool WaitForBalance(const std::string& figure)
    {
        return _app.WaitFor([&] { return _app.TextOf("balance-amount") == figure; }, kRoundBound);
    }
};

// --- a win, a loss and a void round, captured at both sizes

class CryptoPredictionCapture : public TableCapture
{
protected:
    CryptoPredictionCapture() : TableCapture("crypto-prediction") {}
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
        app.SignInDirectly();
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    [[nodiscard]] AppFixtureOptions CaptureOptions() const
    {
        AppFixtureOptions options = Options();
        // No bots: the room's count is the player's alone, the same on every run.
        for (const std::string& each : RoundServerOptions(0))
            options.ServerOptions.push_back(each);
        return options;
    }

    AppFixture app{CaptureOptions()};
    CpMarket market{app};
};

TEST_P(CryptoPredictionCapture, AWinALossAndAVoidRoundSettleAsTheTapeSays)
{
    // The rounds to come draw their seeds from one fixed chain under fixed ids: the anchors and
    // the round numbers are the same on every run.
    (void)app.Control("round-table", Net::JsonValue::Object()
                                         .Set("slug", kSlug)
                                         .Set("lastLink", std::string(64, 'c'))
                                         .Set("roundId", Net::JsonValue::Num(int64_t{5000})));
    ASSERT_TRUE(market.Open());
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; })) << "the first balance";
    ASSERT_TRUE(market.FreshRound());
    EXPECT_EQ(app.TextOf("chance-up"), "1.95x") << "the published price over the chance";
    ASSERT_TRUE(market.Take("up", "\u20b9100.00"));
    EXPECT_EQ(app.TextOf("betline-total"), "On this round  \u20b9100.00");
    EXPECT_EQ(app.TextOf("balance-amount"), "900.00");
    ASSERT_GT(market.Pin("up"), 0);
    CheckTurning(app, "open");

    ASSERT_TRUE(market.WaitForBanner());
    EXPECT_EQ(app.TextOf("verdict"), "UP");
    EXPECT_TRUE(app.HasClass("bet-up", "is-landed"));
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_EQ(app.TextOf("result-amount"), "+\u20b9195.00");
    EXPECT_TRUE(market.WaitForBalance("1095.00"))
        << "1000 less 100, plus 195: " << app.TextOf("balance-amount");
    EXPECT_EQ(app.TextOf("streak"), "UP");
    // Once the celebration's coins have gone, with the banner still up.
    app.AdvanceMs(1800);
    CheckTurning(app, "won");

    // A loss: the chart holds its last observed price while the window runs and the reads charge.
    ASSERT_TRUE(market.FreshRound());
    EXPECT_FALSE(app.HasClass("result", "is-shown"));
    ASSERT_TRUE(market.Take("down", "\u20b9100.00"));
    ASSERT_GT(market.Pin("up"), 0);
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") == "IN THE MARKET"; }, kRoundBound));
    EXPECT_TRUE(app.HasClass("anchor-well", "is-charging"));
    app.AdvanceMs(300);
    CheckTurning(app, "charging");
    ASSERT_TRUE(market.WaitForBanner());
    EXPECT_EQ(app.TextOf("result-label"), "LOST");
    EXPECT_EQ(app.TextOf("result-amount"), "\u2212\u20b9100.00");
    EXPECT_TRUE(market.WaitForBalance("995.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(app.TextOf("streak"), "2 UP IN A ROW");
    app.AdvanceMs(600);
    CheckTurning(app, "lost");

    // A void round: no price, every stake back.
    ASSERT_TRUE(market.FreshRound());
    ASSERT_TRUE(market.Take("up", "\u20b9100.00"));
    ASSERT_GT(market.Pin("void"), 0);
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("verdict") == "NO PRICE"; }, kRoundBound));
    EXPECT_EQ(app.TextOf("result-label"), "NO PRICE \u00b7 STAKES RETURNED");
    EXPECT_TRUE(market.WaitForBalance("995.00")) << app.TextOf("balance-amount");
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("result-amount") == "+\u20b9100.00"; }, kRoundBound));
    EXPECT_EQ(app.TextOf("streak"), "2 UP IN A ROW") << "a void round leaves the streak";
    app.AdvanceMs(600);
    CheckTurning(app, "noprice");

    // The fairness sheet over the market.
    ASSERT_TRUE(app.Click("game-chrome-verify"));
    app.AdvanceMs(800);
    CheckTurning(app, "fairness");
    app.PressBack();
    app.AdvanceMs(600);
    EXPECT_TRUE(GameScreenRegistry::IsOpen()) << "the back key closed the sheet, not the market";
}

INSTANTIATE_TEST_SUITE_P(Sizes, CryptoPredictionCapture, CaptureSizes(), TestNames::From(&WindowSize::Tag));

// --- the other flows at the phone's size, with bots in the room

class CryptoPredictionFlow : public ::testing::Test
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

    static AppFixtureOptions FlowOptions()
    {
        AppFixtureOptions options;
        options.ServerOptions = RoundServerOptions(3);
        options.ServerOptions.push_back("--feed-bot-ms");
        options.ServerOptions.push_back("0");
        return options;
    }

    AppFixture app{FlowOptions()};
    CpMarket market{app};
};

TEST_F(CryptoPredictionFlow, ABetAnsweredAfterTheNextRoundOpenedStaysOffThatRound)
{
    ASSERT_TRUE(market.Open());
    ASSERT_TRUE(market.FreshRound());
    (void)app.Control(
        "round-table",
        Net::JsonValue::Object().Set("slug", kSlug).Set("holdBetAck", Net::JsonValue::Bool(true)));
    ASSERT_GT(market.Pin("down"), 0);
    ASSERT_TRUE(app.Click("bet-up"));
    app.Frames(3);
    EXPECT_TRUE(app.HasClass("bet-up", "is-pending"));
    // The round settles the bet (a loss) while its answer is still held: the feed knows no bet of
    // its own on that round yet, so its settlement shows nothing; the next round opens first.
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("verdict") == "DOWN"; }, kRoundBound));
    ASSERT_TRUE(market.FreshRound());
    ASSERT_TRUE(app.WaitFor([&] { return !app.HasClass("bet-up", "is-pending"); }, kRoundBound))
        << "the late answer";
    EXPECT_FALSE(app.HasClass("bet-up", "is-staked")) << "the new round holds no stake of the old one";
    EXPECT_EQ(app.TextOf("stakeon-up"), "");
    EXPECT_EQ(app.TextOf("betline-total"), "No bets on this round");
    EXPECT_TRUE(market.WaitForBalance("900.00")) << app.TextOf("balance-amount");
    ASSERT_TRUE(market.Take("down", "\u20b9100.00")) << "the new round takes its own bets";
}

TEST_F(CryptoPredictionFlow, ALinkDroppedWhileThePricesRevealEndsOnTheVerdictAndTheMoney)
{
    ASSERT_TRUE(market.Open());
    ASSERT_TRUE(market.FreshRound());
    ASSERT_TRUE(market.Take("down", "\u20b9100.00"));
    ASSERT_GT(market.Pin("down"), 0);
    (void)app.Control("drop", Net::JsonValue::Object().Set("slug", kSlug).Set("phase", "drawn"));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") == "RESULT"; }, kRoundBound));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("verdict") == "DOWN"; }, kRoundBound))
        << "the verdict shows once the link is back: " << app.TextOf("verdict");
    EXPECT_TRUE(app.HasClass("bet-down", "is-landed"));
    EXPECT_TRUE(market.WaitForBalance("1095.00"))
        << "1000 less 100, plus 195: " << app.TextOf("balance-amount");
    ASSERT_TRUE(market.FreshRound());
    EXPECT_EQ(app.TextOf("stakeon-down"), "");
    ASSERT_TRUE(market.Take("up", "\u20b9100.00")) << "the market plays on after the drop";
}

// --- a guest on practice credits

TEST(CryptoPredictionDemo, AGuestsPracticeWinSettlesOnTheCreditsAlone)
{
    Demo::DemoPlay::ResetForTests();
    Demo::DemoSession::ResetForTests();
    AppFixtureOptions options;
    options.ServerOptions = RoundServerOptions(2);
    for (const char* each : {"--guest-namespaces", "/rt", "--feed-bot-ms", "0"})
        options.ServerOptions.emplace_back(each);
    AppFixture app{options};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    ASSERT_TRUE(app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); }));
    ASSERT_TRUE(Demo::DemoPlay::Supports(kSlug));
    CpMarket market{app};
    ASSERT_TRUE(market.Open());
    ASSERT_TRUE(Net::DemoRouting::RoutesFor(kSlug));
    ASSERT_TRUE(market.WaitForBalance("1000.00")) << app.TextOf("balance-amount");
    ASSERT_TRUE(market.FreshRound());
    ASSERT_TRUE(market.Take("up", "100.00 CREDITS"));
    ASSERT_GT(market.Pin("up"), 0);
    ASSERT_TRUE(market.WaitForBanner()) << "the demo settlement is rebuilt and presented";
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_EQ(app.TextOf("result-amount"), "+195.00 CREDITS");
    EXPECT_TRUE(market.WaitForBalance("1095.00")) << app.TextOf("balance-amount");
    EXPECT_FALSE(app.Root()->Tokens()->HasSession()) << "the guest played without signing in";
    GameScreenRegistry::Close();
}

} // namespace
} // namespace Casino::AppLevel
