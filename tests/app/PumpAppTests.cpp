// Whole Pump bets in the app against the development server, each board pinned through its ladder
// control and played with the screen's own buttons: pumps banked by a cash-out, a burst, a balloon
// left open and found again when the layer reopens, a guest's demo balloon and a bet closed for
// idling; and the table as a player sees it (idle, mid-climb, settled won and lost) at the window's
// size and at 720x1280 against committed references.
#include "GameKit/Demo/DemoPlay.h"
#include "Games/Pump/PumpScreen.h"
#include "Json/JsonValue.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/GameTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::Pump {
namespace {

using AppLevel::AppFixture;

// Medium rungs: 0.99 x (10 / 9)^k, cut to four places.
constexpr std::string_view kRung1 = "1.10";
constexpr std::string_view kRung2 = "1.22";

class PumpTable : public AppLevel::GameTableApp<PumpScreen>
{
public:
    using GameTableApp::GameTableApp;

    // The next bet on that difficulty bursts on that pump (0: never within the ladder).
    void Pin(std::string_view difficulty, int burstAt)
    {
        Net::JsonValue board = Net::JsonValue::Object();
        board.Set("difficulty", Net::JsonValue::Str(std::string(difficulty)));
        board.Set("burstAt", burstAt);
        Net::JsonValue body = Net::JsonValue::Object();
        body.Set("slug", Net::JsonValue::Str("pump"));
        body.Set("nextBoard", board);
        (void)app.Control("ladder", body);
    }
    [[nodiscard]] bool BalloonOpen()
    {
        return Screen() != nullptr && Screen()->State() == PumpBetState::Open;
    }
    // Picks the difficulty and inflates a balloon on the board pinned for it.
    bool Inflate(std::string_view difficulty, int burstAt)
    {
        Pin(difficulty, burstAt);
        if (!app.Click("difficulty-" + std::string(difficulty))) return false;
        app.Frames(2);
        if (!app.Click("slip-action")) return false;
        return app.WaitFor([&] { return BalloonOpen() && !Screen()->Busy(); });
    }
    // One pump, run until the screen has applied its answer.
    bool PumpOnce()
    {
        if (!app.Click("pump-action")) return false;
        if (!app.WaitFor([&] { return Screen()->Busy(); })) return false;
        return app.WaitFor([&] { return !Screen()->Busy(); });
    }
    bool Settle()
    {
        return SettleWhen([&] { return !BalloonOpen() && app.HasClass("verdict", "is-shown"); });
    }
};

using PumpBets = AppLevel::GameTableTest<PumpTable>;

TEST_F(PumpBets, TwoPumpsAreBankedByACashOutAndTheBalanceFollows)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.Inflate("medium", 0)) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("cash-label"), "PUMP ONCE");
    EXPECT_EQ(app.TextOf("next-rung"), std::string(kRung1) + "\u00d7");
    ASSERT_TRUE(table.PumpOnce());
    ASSERT_TRUE(table.PumpOnce());
    EXPECT_EQ(app.TextOf("pumps"), "2 OF 24 PUMPS");
    EXPECT_EQ(app.TextOf("mult-value"), kRung2);
    EXPECT_EQ(app.TextOf("cash-value"), "₹122.22");
    ASSERT_TRUE(app.Click("cash-action"));
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("status"), "CASHED OUT");
    EXPECT_EQ(app.TextOf("verdict-label"), "TAKEN");
    EXPECT_EQ(app.TextOf("verdict-value"), "₹122.22");
    EXPECT_EQ(app.TextOf("disclosure"), "Drawn never to burst, before your first press.");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1022.22")) << app.TextOf("balance-amount");
    EXPECT_TRUE(app.IsShown("slip-action"));
}

TEST_F(PumpBets, ABurstOnTheSecondPumpTakesTheStake)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.Inflate("medium", 2)) << app.TextOf("slip-error");
    ASSERT_TRUE(table.PumpOnce());
    ASSERT_TRUE(table.PumpOnce());
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("status"), "BURST ON PUMP 2");
    EXPECT_EQ(app.TextOf("verdict-label"), "BALLOON BURST");
    EXPECT_EQ(app.TextOf("mult-value"), "0.00");
    EXPECT_EQ(app.TextOf("disclosure"), "Drawn to burst on pump 2, before your first press.");
    EXPECT_EQ(table.Screen()->ProbeLadderBurstAt(), 2);
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("history").starts_with("BURST 2"); }))
        << "the trend rail reads the burst back from the server";
}

TEST_F(PumpBets, ABalloonLeftOpenIsFoundAgainWhenTheLayerReopens)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.Inflate("medium", 0)) << app.TextOf("slip-error");
    ASSERT_TRUE(table.PumpOnce());
    table.Close();
    ASSERT_TRUE(table.Reopen());
    ASSERT_TRUE(app.WaitFor([&] { return table.BalloonOpen(); }));
    EXPECT_EQ(app.TextOf("status"), "CLIMB RESUMED \u2014 PUMP IT");
    EXPECT_EQ(app.TextOf("pumps"), "1 OF 24 PUMPS");
    EXPECT_EQ(app.TextOf("mult-value"), kRung1);
    EXPECT_TRUE(app.HasClass("difficulty-medium", "is-locked"));
    ASSERT_TRUE(table.PumpOnce());
    EXPECT_EQ(app.TextOf("mult-value"), kRung2);
    ASSERT_TRUE(app.Click("cash-action"));
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("verdict-value"), "₹122.22");
}

TEST_F(PumpBets, ABalloonClosedForIdlingSaysSoAndIsGoneOnReopening)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.Inflate("easy", 0)) << app.TextOf("slip-error");
    ASSERT_TRUE(table.PumpOnce());
    Net::JsonValue body = Net::JsonValue::Object();
    body.Set("slug", Net::JsonValue::Str("pump"));
    body.Set("advanceClockMs", 301000);
    (void)app.Control("ladder", body);
    ASSERT_TRUE(table.PumpOnce());
    EXPECT_EQ(app.TextOf("slip-error"), "This balloon was closed after 300 s without a move.");
    EXPECT_TRUE(app.HasClass("errorbar", "is-shown"));
    table.Close();
    ASSERT_TRUE(table.Reopen());
    app.AdvanceMs(1000);
    EXPECT_FALSE(table.BalloonOpen());
    EXPECT_TRUE(app.IsShown("slip-action"));
}

TEST(PumpDemo, AGuestInflatesABalloonOnPracticeCredits)
{
    PumpTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("slip-hint").starts_with("Demo"); }))
        << app.TextOf("slip-hint");
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY DEMO");
    ASSERT_TRUE(table.Inflate("medium", 0)) << app.TextOf("slip-error");
    ASSERT_TRUE(table.PumpOnce());
    ASSERT_TRUE(app.Click("cash-action"));
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("verdict-value"), "110.00 CREDITS");
    table.Close();
}

// ---- captures

class PumpCapture : public AppLevel::TableCapture
{
protected:
    PumpCapture() : TableCapture("pump") {}
};

TEST_P(PumpCapture, IdleClimbingSettledAndStats)
{
    PumpTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(table.WaitForBalance());
    app.AdvanceMs(600);
    Check(app, "idle");

    ASSERT_TRUE(table.Inflate("medium", 0));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(table.PumpOnce());
    app.AdvanceMs(600);
    Check(app, "climbing");

    ASSERT_TRUE(app.Click("cash-action"));
    ASSERT_TRUE(table.Settle());
    Check(app, "settled-win");

    ASSERT_TRUE(table.Inflate("medium", 3));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(table.PumpOnce());
    ASSERT_TRUE(table.Settle());
    Check(app, "settled-loss");

    ASSERT_TRUE(app.Click("context-toggle"));
    app.AdvanceMs(300);
    Check(app, "stats");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, PumpCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::Pump
