// Whole Rickshaw Run runs in the app against the development server, each road pinned through
// its ladder control: lanes crossed and cashed out, a hit, a run left open and found again when
// the layer reopens, a guest's demo run and a run the server closes after its idle time-out; and
// the screen as a player sees it (idle, mid-climb, settled won and lost) at the window's size and
// at 720x1280 against committed references.
#include "App/Frame/AppLifecycle.h"
#include "GameKit/Demo/DemoPlay.h"
#include "Games/RickshawRun/RickshawRunScreen.h"
#include "Json/JsonValue.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/GameTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::RickshawRun {
namespace {

using AppLevel::AppFixture;

constexpr std::string_view kWonVerdict = "rr-screen__verdict--won";
constexpr std::string_view kLostVerdict = "rr-screen__verdict--lost";

class RickshawTable : public AppLevel::GameTableApp<RickshawRunScreen>
{
public:
    using GameTableApp::GameTableApp;

    // The slip's hint goes back to the stake line on every render, so the balance is waited for
    // on the screen itself.
    bool WaitForBalance()
    {
        return app.WaitFor([&] { return Screen() != nullptr && Screen()->Balance().has_value(); });
    }
    [[nodiscard]] bool RunOpen() const { return app.HasClass("rr-root", "is-open"); }

    // The next easy road has traffic on hitAt only (0: none at all).
    void PinRoad(int hitAt, std::string_view difficulty = "easy")
    {
        Net::JsonValue board = Net::JsonValue::Object();
        board.Set("difficulty", Net::JsonValue::Str(std::string(difficulty)));
        board.Set("hitAt", hitAt);
        Net::JsonValue body = Net::JsonValue::Object();
        body.Set("slug", Net::JsonValue::Str("rickshaw_run"));
        body.Set("nextBoard", board);
        (void)app.Control("ladder", body);
    }
    bool Start(int hitAt)
    {
        PinRoad(hitAt);
        if (!app.Click("slip-action")) return false;
        return app.WaitFor([&] { return RunOpen(); });
    }
    // Crosses one lane and waits until the screen counts it.
    bool Cross(int lanesAfter)
    {
        if (!app.Click("advance-action")) return false;
        const bool done = app.WaitForText("lanes", std::to_string(lanesAfter) + " / 20 lanes");
        app.AdvanceMs(600);
        return done;
    }
    // Runs until the run has closed with its verdict shown, and past its celebration.
    bool Settle()
    {
        return SettleWhen([&] { return !RunOpen() && app.HasClass("verdict", "is-shown"); });
    }
};

using RickshawRuns = AppLevel::GameTableTest<RickshawTable>;

TEST_F(RickshawRuns, TwoLanesCrossedAreCashedOutAndTheBalanceFollows)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.Start(0));
    EXPECT_EQ(app.TextOf("status"), "CROSS THE ROAD");
    EXPECT_EQ(app.TextOf("next-note"), "Into lane 1 \u00B7 1 lane in 20 ends the run");
    ASSERT_TRUE(table.Cross(1)) << app.TextOf("status") << app.TextOf("slip-error");
    ASSERT_TRUE(table.Cross(2)) << app.TextOf("status") << app.TextOf("slip-error");
    // 0.99 x (20/19)^2 cut to four places, as the server's ladder has it.
    EXPECT_EQ(app.TextOf("mult-value"), "1.10");
    EXPECT_EQ(app.TextOf("cash-preview"), "Cash out now: \u20B9109.69");
    ASSERT_TRUE(app.Click("cash-action"));
    ASSERT_TRUE(table.Settle());
    EXPECT_TRUE(app.HasClass("verdict", kWonVerdict));
    EXPECT_EQ(app.TextOf("verdict-label"), "TAKEN");
    EXPECT_EQ(app.TextOf("status"), "CASHED OUT \u2014 \u20B9109.69");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1009.69")) << app.TextOf("balance-amount");
    EXPECT_EQ(app.TextOf("disclosure"),
              "The server drew this road with no hit lane at all, before your first move.");
    ASSERT_NE(app.Find("rail-items"), nullptr);
    EXPECT_EQ(app.Find("rail-items")->ChildCount(), 1U);
}

TEST_F(RickshawRuns, TrafficOnTheFirstLaneEndsTheRunAndTakesTheStake)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.Start(1));
    ASSERT_TRUE(app.Click("advance-action"));
    ASSERT_TRUE(table.Settle());
    EXPECT_TRUE(app.HasClass("verdict", kLostVerdict));
    EXPECT_EQ(app.TextOf("status"), "HIT ON LANE 1");
    EXPECT_EQ(app.TextOf("verdict-label"), "RICKSHAW HIT");
    EXPECT_TRUE(app.HasClass("lane-1", "is-hit"));
    EXPECT_EQ(app.TextOf("disclosure"),
              "The server drew the traffic before your first move: the first hit lane was 1.");
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");
}

TEST_F(RickshawRuns, ARunLeftOpenIsFoundAgainWhenTheLayerReopens)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.Start(0));
    ASSERT_TRUE(table.Cross(1));
    table.Close();
    ASSERT_TRUE(table.Reopen());
    ASSERT_TRUE(app.WaitFor([&] { return table.RunOpen(); }));
    EXPECT_EQ(app.TextOf("status"), "RUN RESUMED \u2014 CROSS OR CASH OUT");
    EXPECT_EQ(app.TextOf("lanes"), "1 / 20 lanes");
    EXPECT_TRUE(app.HasClass("lane-1", "is-here"));
    ASSERT_TRUE(table.Cross(2));
    ASSERT_TRUE(app.Click("cash-action"));
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("status"), "CASHED OUT \u2014 \u20B9109.69");
}

TEST_F(RickshawRuns, ARunLeftIdlePastTheTimeOutIsClosedByTheServer)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.Start(0));
    ASSERT_TRUE(table.Cross(1));
    Net::JsonValue clock = Net::JsonValue::Object();
    clock.Set("slug", Net::JsonValue::Str("rickshaw_run"));
    clock.Set("advanceClockMs", 301000);
    (void)app.Control("ladder", clock);
    ASSERT_TRUE(app.Click("advance-action"));
    ASSERT_TRUE(app.WaitForText("slip-error", "This run was closed after 300 s without a move."))
        << app.TextOf("slip-error") << " / " << app.TextOf("status");
    EXPECT_TRUE(table.RunOpen()) << "a refused step leaves the run as it stood";
    App::AppLifecycle::Resumed().Raise(2.0);
    ASSERT_TRUE(app.WaitFor([&] { return !table.RunOpen(); }));
    EXPECT_EQ(app.TextOf("status"), "RUN CLOSED \u2014 PAID \u20B9104.21")
        << "cashed out at the lane crossed";
}

TEST(RickshawDemo, AGuestPlaysARunOnPracticeCredits)
{
    RickshawTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    ASSERT_TRUE(table.WaitForBalance()) << app.TextOf("slip-hint");
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY DEMO");
    ASSERT_TRUE(table.Start(0)) << app.TextOf("slip-error");
    ASSERT_TRUE(table.Cross(1)) << app.TextOf("slip-error");
    ASSERT_TRUE(app.Click("cash-action"));
    ASSERT_TRUE(table.Settle());
    EXPECT_TRUE(app.HasClass("verdict", kWonVerdict));
    EXPECT_EQ(app.TextOf("status"), "CASHED OUT \u2014 104.21 CREDITS");
    table.Close();
}

// ---- captures

class RickshawCapture : public AppLevel::TableCapture
{
protected:
    RickshawCapture() : TableCapture("rickshaw") {}
};

TEST_P(RickshawCapture, IdleMidClimbAndSettled)
{
    RickshawTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(table.WaitForBalance());
    // The hint reads the balance or the stake line by which answer came last: a stake tap, as a
    // player makes one, settles it on the stake line.
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("ceiling").starts_with("Stakes "); }));
    ASSERT_TRUE(app.Click("slip-plus"));
    ASSERT_TRUE(app.Click("slip-minus"));
    app.AdvanceMs(600);
    EXPECT_EQ(app.TextOf("slip-hint"), "STAKE ₹100.00");
    Check(app, "idle");

    ASSERT_TRUE(table.Start(0));
    ASSERT_TRUE(table.Cross(1));
    ASSERT_TRUE(table.Cross(2));
    ASSERT_TRUE(table.Cross(3));
    app.AdvanceMs(900);
    Check(app, "mid-climb");

    ASSERT_TRUE(app.Click("cash-action"));
    ASSERT_TRUE(table.Settle());
    Check(app, "settled-win");

    ASSERT_TRUE(table.Start(3));
    ASSERT_TRUE(table.Cross(1));
    ASSERT_TRUE(table.Cross(2));
    ASSERT_TRUE(app.Click("advance-action"));
    ASSERT_TRUE(table.Settle());
    Check(app, "settled-loss");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, RickshawCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::RickshawRun
