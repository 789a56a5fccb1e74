// Whole Pump bets in the app against the development server, each board pinned through its ladder
// control and played with the screen's own buttons: pumps banked by a cash-out, a burst, a climb
// to the top of its ladder, a balloon left open and found again when the layer reopens, a second
// bet refused while one is open, a guest's demo balloon and a bet closed for idling; and the table
// as a player sees it (idle, mid-climb, settled won and lost, stats) at the window's size and at
// 720x1280 against committed references.
#include "GameKit/Demo/DemoPlay.h"
#include "Games/Pump/PumpScreen.h"
#include "Json/JsonValue.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Net/Rest/ApiClient.h"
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
    // Places a bet of that stake on the next board of that difficulty straight over REST with the
    // player's session, as another device would: the screen is not told. Its bet id, 0 when refused.
    int64_t BetBehindTheScreen(std::string_view difficulty, int burstAt, std::string_view stake)
    {
        Pin(difficulty, burstAt);
        Net::JsonValue selection = Net::JsonValue::Object();
        selection.Set("difficulty", Net::JsonValue::Str(std::string(difficulty)));
        auto placing = app.Root()->Api()->PlaceBetAsync("pump", Models::Money::FromServer(stake), selection);
        if (!app.WaitFor([&] { return placing.IsCompleted(); })) return 0;
        return placing.Result().BetId;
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

// The player's balloon of 50 on medium is open on the server but not on this screen (placed from
// another device): the bet button is refused, and since Pump never takes a bet up from a refusal,
// the open-bet check that the refusal sets off finds it at its own stake and difficulty.
TEST_F(PumpBets, ASecondBetIsRefusedAndTheOpenBalloonIsFoundByTheCheck)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_GT(table.BetBehindTheScreen("medium", 0, "50.0000"), 0);
    EXPECT_FALSE(table.BalloonOpen());
    ASSERT_TRUE(app.Click("slip-action"));
    // The refusal's bet is not read from it: the open-bet check that follows finds it.
    ASSERT_TRUE(app.WaitFor([&] { return table.BalloonOpen(); }));
    EXPECT_FALSE(app.HasClass("errorbar", "is-shown")) << "the bet found answers the refusal";
    EXPECT_EQ(app.TextOf("status"), "CLIMB RESUMED \u2014 PUMP IT");
    EXPECT_EQ(app.TextOf("pumps"), "0 OF 24 PUMPS");
    EXPECT_EQ(app.TextOf("bet-stake"), "₹50.00");
    EXPECT_EQ(app.TextOf("cash-label"), "PUMP ONCE");
    EXPECT_TRUE(app.HasClass("difficulty-medium", "is-locked"))
        << "the open bet's difficulty, not the slip's";
    ASSERT_TRUE(table.PumpOnce());
    EXPECT_EQ(app.TextOf("cash-value"), "₹55.00");
    ASSERT_TRUE(app.Click("cash-action"));
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("verdict-value"), "₹55.00");
    // One stake of 50 taken, 55 paid: the slip's own stake of 100 never went out.
    EXPECT_TRUE(app.WaitForText("balance-amount", "1005.00")) << app.TextOf("balance-amount");
}

// A climb that reaches its last rung is settled by the server as a forced win: on expert (rung k
// = 0.99 x 2^k, 15 pumps) a stake of 100 is capped at rung 13, 811008.00 within the million, and
// one of 10 runs to the board's end at 324403.20.
struct TopRow
{
    const char* Why;
    int StakeTaps; // presses of the slip's minus from the default stake of 100
    int Top;
    bool Capped;
    const char* Multiplier;
    const char* Payout;
    const char* Balance;
};

class PumpTop : public AppLevel::GameTableTest<PumpTable>, public ::testing::WithParamInterface<TopRow>
{
};

TEST_P(PumpTop, AClimbToTheTopOfItsLadderIsBankedForThePlayer)
{
    const TopRow& row = GetParam();
    ASSERT_TRUE(table.WaitForBalance());
    for (int i = 0; i < row.StakeTaps; ++i)
        ASSERT_TRUE(app.Click("slip-minus"));
    app.Frames(2);
    ASSERT_TRUE(table.Inflate("expert", 0)) << app.TextOf("slip-error");
    const std::string top = std::to_string(row.Top);
    EXPECT_EQ(app.TextOf("pumps"), "0 OF " + top + " PUMPS") << row.Why;
    EXPECT_EQ(app.HasClass("cap", "is-shown"), row.Capped) << row.Why;
    if (row.Capped) {
        EXPECT_EQ(app.TextOf("cap-text"), "This stake tops out at " + top + " pumps \u2014 the win cap.");
    }
    for (int i = 0; i < row.Top; ++i)
        ASSERT_TRUE(table.PumpOnce()) << row.Why << ": pump " << i + 1;
    ASSERT_TRUE(table.Settle()) << row.Why << ": " << app.TextOf("slip-error");
    EXPECT_EQ(table.Screen()->State(), PumpBetState::SettledWin) << row.Why;
    EXPECT_EQ(app.TextOf("status"), "BALLOON FULL") << row.Why;
    EXPECT_EQ(app.TextOf("verdict-label"), "TOP OF THE LADDER") << row.Why;
    EXPECT_EQ(app.TextOf("verdict-value"), row.Payout) << row.Why;
    EXPECT_EQ(app.TextOf("mult-value"), row.Multiplier) << row.Why;
    EXPECT_EQ(app.TextOf("pumps"), top + " OF " + top + " PUMPS") << row.Why;
    EXPECT_EQ(app.TextOf("disclosure"), "Drawn never to burst, before your first press.") << row.Why;
    EXPECT_TRUE(app.WaitForText("balance-amount", row.Balance))
        << row.Why << ": " << app.TextOf("balance-amount");
    EXPECT_TRUE(app.IsShown("slip-action")) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(
    Ladders, PumpTop,
    ::testing::Values(TopRow{"the win cap", 0, 13, true, "8110.08", "₹811008.00", "811908.00"},
                      TopRow{"the end of the board", 9, 15, false, "32440.32", "₹324403.20", "325393.20"}),
    TestNames::From(&TopRow::Why));

// The server closes a balloon left idle at its next pump: the refusal says so and sends the screen
// looking for the bet, which finds it settled (banked at its rung) and clears the balloon at once.
TEST_F(PumpBets, ABalloonClosedForIdlingSaysSoAndIsClearedByTheCheck)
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
    ASSERT_TRUE(app.WaitFor([&] { return !table.BalloonOpen(); }))
        << "the refused pump looks for the bet again";
    EXPECT_EQ(app.TextOf("status"), "THAT CLIMB HAS BEEN SETTLED \u2014 CHECK YOUR BETS");
    EXPECT_TRUE(app.IsShown("slip-action"));
    // Easy rung 1, 0.99 x 25 / 24 cut to 1.0312, banked on the stake of 100.
    EXPECT_TRUE(app.WaitForText("balance-amount", "1003.12")) << app.TextOf("balance-amount");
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
