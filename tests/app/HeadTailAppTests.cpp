// Whole heads or tails bets in the booted app against the development server, played as a player
// plays them: the run set with the screen's own buttons, the stake on the slip, FLIP, with the
// flips pinned by the server's control; what the coins, the headline, the history and the balance
// then show. A held run, a broken one, refused stakes, a reply held past the reveal beat, a guest's
// demo run, and the table's captures.
#include "GameKit/Demo/DemoPlay.h"
#include "Games/HeadTail/HeadTailScreen.h"
#include "Json/JsonValue.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/DealControls.h"
#include "app/support/GameTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::HeadTail {
namespace {

using AppLevel::AppFixture;

class HeadTailTable : public AppLevel::GameTableApp<HeadTailScreen>
{
public:
    using GameTableApp::GameTableApp;

    bool Open(bool signIn = true)
    {
        return GameTableApp::Open(signIn) &&
               (!signIn || app.WaitFor([&] { return app.TextOf("balance-amount") == "1000.00"; }));
    }
    void PinFlips(const std::vector<std::string>& flips)
    {
        Net::JsonValue list = Net::JsonValue::Array();
        for (const std::string& flip : flips)
            list.Add(Net::JsonValue::Str(flip));
        (void)app.Control("head-tail", AppLevel::Setting("nextFlips", list));
    }
    // Taps the run's length controls until the run is n calls long.
    bool Calls(int32_t n)
    {
        for (int taps = 0; taps < 12 && Screen() != nullptr; ++taps) {
            const auto now = static_cast<int32_t>(Screen()->Calls().size());
            if (now == n) return true;
            if (!app.Click(now < n ? "streak-plus" : "streak-minus")) return false;
        }
        return false;
    }
    // Taps FLIP and runs until the run has settled, then past its celebration.
    bool FlipAndSettle()
    {
        if (!app.Click("slip-action")) return false;
        return SettleWhen(
            [&] { return Screen() != nullptr && Screen()->State() == HeadTailBetState::Settled; });
    }
    void HoldBetReply(int32_t ms)
    {
        (void)app.Control("fault", Net::JsonValue::Object()
                                       .Set("method", "POST")
                                       .Set("path", "/games/head_tail/bet")
                                       .Set("delayMs", ms));
    }
};

using HeadTailBets = AppLevel::GameTableTest<HeadTailTable>;

TEST_F(HeadTailBets, AHeldRunOfThreePaysTheRunsPrice)
{
    ASSERT_TRUE(table.Calls(3));
    ASSERT_TRUE(app.Click("coin-1"));
    EXPECT_EQ(app.TextOf("ribbon"), "CALLED  H \u00b7 T \u00b7 H");
    // The published price of three calls sits in the idle headline.
    EXPECT_TRUE(app.WaitForText("headline-mult", "7.76x")) << app.TextOf("headline-mult");
    table.PinFlips({"heads", "tails", "heads"});
    ASSERT_TRUE(table.FlipAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("status"), "3 OF 3 CALLED");
    EXPECT_EQ(app.TextOf("headline-label"), "STREAK HELD");
    EXPECT_EQ(app.TextOf("headline-mult"), "7.76\u00d7");
    EXPECT_EQ(app.TextOf("headline-pay"), "\u20b9776.00");
    for (const char* coin : {"coin-0", "coin-1", "coin-2"})
        EXPECT_TRUE(app.HasClass(coin, "is-hit")) << coin;
    // 2^3 less the house's three per cent on 100.
    EXPECT_TRUE(app.WaitForText("balance-amount", "1676.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.Screen()->ProbeHistoryTop(), "3 \u00b7 7.76\u00d7");
}

TEST_F(HeadTailBets, ARunBrokenOnItsFirstFlipTakesTheStake)
{
    ASSERT_TRUE(table.Calls(4));
    table.PinFlips({"tails"});
    ASSERT_TRUE(table.FlipAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("status"), "MISSED AT FLIP 1");
    EXPECT_EQ(app.TextOf("headline-label"), "STREAK BROKEN");
    // The server flips no further than the miss: the row shows the one coin it flipped.
    EXPECT_EQ(table.Screen()->ProbeCoinCount(), 1);
    EXPECT_TRUE(app.HasClass("coin-0", "is-miss"));
    EXPECT_TRUE(table.Screen()->ProbeCoinStruck(0));
    EXPECT_EQ(app.TextOf("ribbon"), "CALLED  H \u00b7 H \u00b7 H \u00b7 H");
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.Screen()->ProbeHistoryTop(), "1");
}

TEST_F(HeadTailBets, AStakeTheServerRefusesShowsItsWordsAndTakesNothing)
{
    (void)app.Control(
        "fault", Net::JsonValue::Object()
                     .Set("method", "POST")
                     .Set("path", "/games/head_tail/bet")
                     .Set("status", int32_t{400})
                     .Set("body", Net::JsonValue::Object()
                                      .Set("error", "stake_out_of_range")
                                      .Set("message", "This table takes stakes from 10.00 to 10000.00.")));
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitForText("slip-error", "This table takes stakes from 10.00 to 10000.00."))
        << app.TextOf("slip-error");
    EXPECT_EQ(table.Screen()->State(), HeadTailBetState::Idle);
    EXPECT_EQ(app.TextOf("status"), "TAP A COIN TO TURN ITS CALL");
    EXPECT_EQ(app.TextOf("balance-amount"), "1000.00");
    EXPECT_EQ(table.Screen()->ProbeHistoryCount(), 0);
}

TEST_F(HeadTailBets, AStakeOverAKnownBalanceIsRefusedBeforeAnyRequest)
{
    (void)app.Control("players", Net::JsonValue::Object()
                                     .Set("username", std::string(AppFixture::kPlayer))
                                     .Set("password", std::string(AppFixture::kPassword))
                                     .Set("balance", "5.0000"));
    table.Close();
    ASSERT_TRUE(table.Reopen());
    ASSERT_TRUE(app.WaitForText("balance-amount", "5.00")) << app.TextOf("balance-amount");
    // A balance under the table's minimum caps nothing: the stake stays, and the bet is refused.
    EXPECT_EQ(app.TextOf("slip-amount"), "100.00");
    table.PinFlips({"heads"});
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(AppLevel::kPastRevealMs);
    EXPECT_EQ(app.TextOf("slip-error"), "Not enough balance for this bet.");
    EXPECT_EQ(table.Screen()->State(), HeadTailBetState::Idle);
    EXPECT_EQ(table.Screen()->ProbeHistoryCount(), 0) << "no bet went out";
    // The pinned flips still wait for the first bet the server takes.
    EXPECT_EQ(app.Control("head-tail", Net::JsonValue::Object())["nextFlips"].Count(), 1);
}

TEST_F(HeadTailBets, AReplyHeldPastTheBeatKeepsTheCoinsInTheAirUntilItComes)
{
    ASSERT_TRUE(table.Calls(2));
    table.PinFlips({"heads", "heads"});
    table.HoldBetReply(1500);
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(1000);
    EXPECT_EQ(table.Screen()->State(), HeadTailBetState::Flipping) << "past the beat, no answer yet";
    EXPECT_TRUE(app.HasClass("coin-0", "is-spinning"));
    EXPECT_TRUE(table.Screen()->ToneSounding()) << "the rising tone holds at its top";
    EXPECT_EQ(app.TextOf("headline-label"), "FLIPPING");
    ASSERT_TRUE(table.SettleWhen([&] { return table.Screen()->State() == HeadTailBetState::Settled; }));
    EXPECT_EQ(app.TextOf("status"), "2 OF 2 CALLED");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1288.00")) << app.TextOf("balance-amount");
}

TEST(HeadTailDemo, AGuestCallsARunOnPracticeCredits)
{
    HeadTailTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    EXPECT_TRUE(app.WaitForText("slip-action-label", "PLAY DEMO")) << app.TextOf("slip-action-label");
    ASSERT_TRUE(app.Click("preset-tails"));
    table.PinFlips({"tails"});
    ASSERT_TRUE(table.FlipAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("status"), "1 OF 1 CALLED");
    EXPECT_EQ(app.TextOf("headline-pay"), "194.00 CREDITS");
    table.Close();
}

// ---- captures

class HeadTailCapture : public AppLevel::TableCapture
{
protected:
    HeadTailCapture() : TableCapture("headtail") {}
};

TEST_P(HeadTailCapture, IdleFlippingWonLostAndTheRules)
{
    HeadTailTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(table.Calls(5));
    ASSERT_TRUE(app.Click("coin-1"));
    ASSERT_TRUE(app.Click("coin-3"));
    ASSERT_TRUE(app.WaitForText("headline-mult", "31.04x"));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    Check(app, "idle");

    // Ten coins in the air, the reply held so the flight is what shows; the seventh flip misses.
    ASSERT_TRUE(table.Calls(10));
    ASSERT_TRUE(app.Click("preset-heads"));
    table.PinFlips({"heads", "heads", "heads", "heads", "heads", "heads", "tails"});
    table.HoldBetReply(1500);
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(420);
    Check(app, "flipping");
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->State() == HeadTailBetState::Settled; }));
    app.AdvanceMs(AppLevel::kPastRevealMs);

    // Three calls held: the headline's price and pay under the celebration.
    ASSERT_TRUE(table.Calls(3));
    ASSERT_TRUE(app.Click("preset-mix"));
    table.PinFlips({"heads", "tails", "heads"});
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->State() == HeadTailBetState::Settled; }));
    app.AdvanceMs(300);
    Check(app, "won");
    app.AdvanceMs(AppLevel::kPastRevealMs);

    ASSERT_TRUE(table.Calls(5));
    ASSERT_TRUE(app.Click("preset-mix"));
    table.PinFlips({"heads", "tails", "tails"});
    ASSERT_TRUE(table.FlipAndSettle());
    Check(app, "lost");

    ASSERT_TRUE(app.Click("context-toggle"));
    app.AdvanceMs(300);
    Check(app, "rules");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, HeadTailCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::HeadTail
