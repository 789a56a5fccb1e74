// Whole Pool Number bets in the booted app against the development server, played as a player
// plays them: a market from the sheet, the player's own numbers tapped in the pool where the
// market takes any, the stake on the slip, DRAW, with the three balls pinned by the server's
// one-shot control; what the verdict and the balance then show, and what the server's wallet
// holds. A win, a loss, a win on the player's own number, a reply held past the reveal beat, a
// guest's practice draw, a reply without a balance, a bet sent before the wallet has answered;
// then the captures at both sizes.
#include "GameKit/Demo/DemoPlay.h"
#include "Games/PoolNumber/PoolMarkets.h"
#include "Games/PoolNumber/PoolNumberScreen.h"
#include "Json/JsonValue.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/OneShotTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::PoolNumber {
namespace {

using AppLevel::AppFixture;

class PoolTable : public AppLevel::OneShotTableApp<PoolNumberScreen>
{
public:
    using OneShotTableApp::OneShotTableApp;

    // The three balls of the next draw, in the order they come out.
    void PinDraw(const std::vector<int32_t>& drawn)
    {
        Net::JsonValue list = Net::JsonValue::Array();
        for (const int32_t ball : drawn)
            list.Add(Net::JsonValue::Num(ball));
        OneShot(Net::JsonValue::Object().Set("next", Net::JsonValue::Object().Set("drawn", list)));
    }
    bool DrawAndSettle()
    {
        if (!app.Click("slip-action")) return false;
        return SettleWhen(
            [&] { return Screen() != nullptr && Screen()->State() == PoolNumberBetState::Settled; });
    }
};

struct DrawRow
{
    const char* Why;
    // Sheet and pool taps before the draw: none keeps the opening market.
    std::vector<const char*> Taps;
    std::vector<int32_t> Drawn;
    const char* Word;
    const char* Balance;
    const char* Wallet;
};

class PoolDraws : public AppLevel::GameTableTest<PoolTable>, public ::testing::WithParamInterface<DrawRow>
{
};

TEST_P(PoolDraws, SettleOnThePinnedBalls)
{
    const DrawRow& row = GetParam();
    for (const char* tap : row.Taps)
        ASSERT_TRUE(app.Click(tap)) << tap;
    table.PinDraw(row.Drawn);
    ASSERT_TRUE(table.DrawAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("verdict-word"), row.Word);
    EXPECT_TRUE(app.WaitForText("balance-amount", row.Balance)) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), row.Wallet);
    EXPECT_EQ(app.TextOf("slip-error"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Markets, PoolDraws,
    ::testing::Values(
        // Two odd balls of three hold the opening market, 110 ways of 220: floor(0.97 x 2 x 100)
        // / 100 = 1.94 on 100.
        DrawRow{"a majority of odd balls", {}, {1, 3, 4}, "WON", "1094.00", "1094.0000"},
        DrawRow{"a majority of even balls", {}, {2, 4, 5}, "LOST", "900.00", "900.0000"},
        // One number of the player's, 55 ways: floor(0.97 x 4 x 100) / 100 = 3.88 on 100.
        DrawRow{"the single number drawn last",
                {"market-change", "market-single", "well-7"},
                {2, 11, 7},
                "WON",
                "1288.00",
                "1288.0000"}),
    TestNames::From(&DrawRow::Why));

using PoolBets = AppLevel::GameTableTest<PoolTable>;

TEST_F(PoolBets, TheDrawnSingleIsTheNumberThePlayerTapped)
{
    ASSERT_TRUE(app.Click("market-change"));
    ASSERT_TRUE(app.Click("market-single"));
    ASSERT_TRUE(app.Click("well-9"));
    EXPECT_EQ(table.Screen()->Picks(), std::vector<int32_t>{9});
    table.PinDraw({9, 1, 2});
    ASSERT_TRUE(table.DrawAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("verdict-head"), "1 OF YOUR 1 DRAWN");
    EXPECT_EQ(app.TextOf("verdict-sub"), "every one of yours came up");
}

TEST_F(PoolBets, AReplyHeldPastTheBeatKeepsTheBallsTumblingUntilItComes)
{
    table.PinDraw({5, 7, 9});
    table.OneShot(Net::JsonValue::Object().Set("holdMs", int32_t{1500}));
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(1000);
    EXPECT_EQ(table.Screen()->State(), PoolNumberBetState::Drawing) << "past the beat, no answer yet";
    EXPECT_TRUE(table.Screen()->ProbeTumbling());
    EXPECT_EQ(app.TextOf("verdict-word"), "DRAWING");
    ASSERT_TRUE(table.SettleWhen([&] { return table.Screen()->State() == PoolNumberBetState::Settled; }));
    EXPECT_EQ(app.TextOf("verdict-word"), "WON");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1094.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "1094.0000");
}

TEST_F(PoolBets, AReplyWithoutABalanceKeepsTheShownOneUntilTheWalletIsReadAgain)
{
    table.PinDraw({2, 4, 6});
    table.OneShot(
        Net::JsonValue::Object().Set("unset", Net::JsonValue::Array().Add(Net::JsonValue::Str("balance"))));
    AppLevel::SlowTheWalletReads(app, 1500);
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->State() == PoolNumberBetState::Settled; }));
    EXPECT_EQ(app.TextOf("balance-amount"), "1000.00") << "no balance came, none is made up";
    EXPECT_EQ(app.TextOf("verdict-word"), "LOST");
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "900.0000");
}

TEST(PoolFirstBet, ABetBeforeTheWalletHasAnsweredIsLeftToTheServer)
{
    PoolTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(AppLevel::BootToShell(app));
    // The wallet read is held, so the table opens with no balance known.
    AppLevel::SlowTheWalletReads(app, 3000);
    ASSERT_TRUE(table.Reopen());
    EXPECT_FALSE(table.Screen()->Balance().has_value());
    table.PinDraw({1, 3, 5});
    ASSERT_TRUE(table.DrawAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("verdict-word"), "WON") << "an unknown balance refuses nothing";
    EXPECT_TRUE(app.WaitForText("balance-amount", "1094.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "1094.0000");
    table.Close();
}

TEST(PoolDemo, AGuestDrawsOnPracticeCredits)
{
    PoolTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    EXPECT_TRUE(app.WaitForText("slip-action-label", "PLAY DEMO")) << app.TextOf("slip-action-label");
    table.PinDraw({1, 3, 5});
    ASSERT_TRUE(table.DrawAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("verdict-word"), "WON");
    EXPECT_EQ(app.TextOf("verdict-head"), std::string(PoolMarkets::Find("majority_odd").Label) + " HELD");
    EXPECT_EQ(table.ServerBalance(), "1000.0000") << "practice credits leave the wallet alone";
    table.Close();
}

// ---- captures

class PoolNumberCapture : public AppLevel::TableCapture
{
protected:
    PoolNumberCapture() : TableCapture("pool_number") {}
};

TEST_P(PoolNumberCapture, IdleDrawingWonLostAndTheMarkets)
{
    PoolTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.Click("market-change"));
    ASSERT_TRUE(app.Click("market-any_three"));
    for (const char* well : {"well-2", "well-7", "well-11"})
        ASSERT_TRUE(app.Click(well));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    app.AdvanceMs(300);
    Check(app, "idle");

    table.PinDraw({7, 4, 9});
    table.OneShot(Net::JsonValue::Object().Set("holdMs", int32_t{1500}));
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(420);
    CheckTurning(app, "drawing");
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->State() == PoolNumberBetState::Settled; }));
    app.AdvanceMs(300);
    CheckTurning(app, "won");
    app.AdvanceMs(AppLevel::kPastRevealMs);

    table.PinDraw({1, 4, 9});
    ASSERT_TRUE(table.DrawAndSettle());
    Check(app, "lost");

    ASSERT_TRUE(app.Click("market-change"));
    app.AdvanceMs(300);
    Check(app, "markets");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, PoolNumberCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::PoolNumber
