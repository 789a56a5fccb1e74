// Whole Rickshaw Run runs in the app against the development server, each road pinned through
// its ladder control: lanes crossed and cashed out, a hit, a climb to the top that the server
// pays by itself (the far kerb, the win cap), a run left open and found again when the layer
// reopens or when a second start is refused, a guest's demo run and a run the server closes
// after its idle time-out; and the screen as a player sees it (idle, mid-climb, settled won and
// lost, the runs sheet) at the window's size and at 720x1280 against committed references.
#include "App/Frame/AppLifecycle.h"
#include "GameKit/Demo/DemoPlay.h"
#include "Games/RickshawRun/RickshawRunScreen.h"
#include "Json/JsonValue.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Net/Rest/ApiClient.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/GameTableApp.h"
#include "app/support/TableCapture.h"
#include "integration/support/DevServer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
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
    // Picks the difficulty on its chip (unless it is the one picked), pins its road and starts.
    bool Start(int hitAt, std::string_view difficulty = "easy")
    {
        if (difficulty != "easy" && !app.Click("difficulty-" + std::string(difficulty))) return false;
        PinRoad(hitAt, difficulty);
        if (!app.Click("slip-action")) return false;
        return app.WaitFor([&] { return RunOpen(); });
    }
    // Crosses one lane and waits until the screen counts it, out of the lanes this run can cross.
    bool Cross(int lanesAfter, int top = 20)
    {
        if (!app.Click("advance-action")) return false;
        const bool done =
            app.WaitForText("lanes", std::to_string(lanesAfter) + " / " + std::to_string(top) + " lanes");
        app.AdvanceMs(600);
        return done;
    }
    // Runs the app until a request of the test's own is answered.
    template <typename T> T Await(Platform::Task<T> task)
    {
        if (!app.WaitFor([&] { return task.IsCompleted(); })) throw std::runtime_error("no answer");
        return task.Result();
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

// A daredevil road without traffic climbed to its last rung: the server settles the crossing onto
// it as a win by itself, whether that rung is the far kerb or the win cap of a large stake.
struct TopRun
{
    std::string_view Why;
    bool StakeAll; // "slip-max": the whole balance of 1000
    int Top;       // the last rung: the road's 15 lanes, or the cap
    std::string_view Multiplier, Payout, Balance;
};

void PrintTo(const TopRun& run, std::ostream* out)
{
    *out << run.Why;
}

class RickshawTopRuns : public RickshawRuns, public ::testing::WithParamInterface<TopRun>
{
};

TEST_P(RickshawTopRuns, TheCrossingOntoTheLastRungIsPaidByTheServer)
{
    const TopRun& run = GetParam();
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(app.Click("difficulty-daredevil"));
    if (run.StakeAll) {
        ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("ceiling").starts_with("Stakes "); }));
        ASSERT_TRUE(app.Click("slip-max"));
        ASSERT_EQ(app.TextOf("slip-amount"), "1000.00");
    }
    ASSERT_TRUE(table.Start(0, "daredevil")) << app.TextOf("slip-error");
    const bool capped = run.Top < 15;
    EXPECT_EQ(app.HasClass("cap", "is-shown"), capped);
    if (capped) {
        EXPECT_EQ(app.TextOf("cap-text"),
                  "This stake tops out at lane " + std::to_string(run.Top) + " \u2014 the win cap.");
        EXPECT_TRUE(app.HasClass("lane-" + std::to_string(run.Top + 1), "is-capped"));
    }
    for (int lane = 1; lane < run.Top; ++lane)
        ASSERT_TRUE(table.Cross(lane, run.Top)) << lane << ": " << app.TextOf("slip-error");
    EXPECT_TRUE(table.RunOpen()) << "a rung below the top leaves the run open";
    ASSERT_TRUE(app.Click("advance-action"));
    ASSERT_TRUE(table.Settle()) << app.TextOf("status") << app.TextOf("slip-error");
    EXPECT_TRUE(app.HasClass("verdict", kWonVerdict));
    EXPECT_EQ(app.TextOf("verdict-label"), "CROSSED THE WHOLE ROAD");
    EXPECT_EQ(app.TextOf("status"), "ACROSS \u2014 " + std::string(run.Payout));
    EXPECT_EQ(app.TextOf("verdict-money"), run.Payout);
    EXPECT_EQ(app.TextOf("mult-value"), run.Multiplier);
    EXPECT_EQ(app.TextOf("lanes"), std::to_string(run.Top) + " / " + std::to_string(run.Top) + " lanes");
    EXPECT_TRUE(app.HasClass("lane-" + std::to_string(run.Top), "is-here"));
    EXPECT_EQ(app.TextOf("disclosure"),
              "The server drew this road with no hit lane at all, before your first move.");
    EXPECT_TRUE(app.WaitForText("balance-amount", run.Balance)) << app.TextOf("balance-amount");
}

// Rungs are 0.99 x (5/3)^k cut to four places; the cap is the last rung whose payout stays
// within 1000000. A stake of 100 at rung 15 (2105.5542); all of 1000 at rung 13 (757.9995).
INSTANTIATE_TEST_SUITE_P(Roads, RickshawTopRuns,
                         ::testing::Values(TopRun{"the far kerb of fifteen lanes", false, 15, "2105.55",
                                                  "\u20B9210555.42", "211455.42"},
                                           TopRun{"the win cap at lane thirteen for a stake of 1000", true,
                                                  13, "758.00", "\u20B9757999.50", "757999.50"}),
                         TestNames::From(&TopRun::Why));

int CountOf(const std::string& text, std::string_view part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST(RickshawResume, ASecondStartIsRefusedAndTheOpenRunIsTakenUp)
{
    AppLevel::AppFixtureOptions options;
    options.ServerOptions = {"--verbose"};
    RickshawTable table(options);
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(table.WaitForBalance());
    // The screen reads the game's history twice as it starts, for the rail and for an open run:
    // once both are answered its check has found nothing, and the run below is news to it.
    constexpr std::string_view kHistoryRead = "GET /games/rickshaw_run/history";
    ASSERT_TRUE(app.WaitFor([&] { return CountOf(app.Server().ErrorOutput(), kHistoryRead) >= 2; }));

    // The player's own run, started and driven one lane with their token elsewhere.
    table.PinRoad(0, "medium");
    Net::JsonValue selection = Net::JsonValue::Object();
    selection.Set("difficulty", Net::JsonValue::Str("medium"));
    const Models::BetResponse placed = table.Await(
        app.Root()->Api()->PlaceBetAsync("rickshaw_run", Models::Money::Parse("100.0000"), selection));
    ASSERT_TRUE(placed.Instant.has_value());
    Net::JsonValue advance = Net::JsonValue::Object();
    advance.Set("type", Net::JsonValue::Str("advance"));
    (void)table.Await(app.Root()->Api()->ActAsync("rickshaw_run", placed.Instant->BetId,
                                                  Models::StepAction::Custom(advance)));
    app.Frames(10);
    ASSERT_FALSE(table.RunOpen()) << "the screen has not heard of the run";

    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return table.RunOpen(); })) << app.TextOf("slip-error");
    EXPECT_EQ(CountOf(app.Server().ErrorOutput(), "POST /games/rickshaw_run/bet 409"), 1)
        << "the start was refused, naming the open run";
    EXPECT_EQ(app.TextOf("status"), "RUN RESUMED \u2014 CROSS OR CASH OUT");
    EXPECT_FALSE(app.HasClass("errorbar", "is-shown")) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("lanes"), "1 / 22 lanes");
    EXPECT_EQ(app.TextOf("locked"), "MEDIUM \u00B7 1 IN 8");
    EXPECT_TRUE(app.HasClass("difficulty-medium", "is-selected"));
    EXPECT_TRUE(app.HasClass("lane-1", "is-here"));
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");

    ASSERT_TRUE(table.Cross(2, 22)) << app.TextOf("slip-error");
    ASSERT_TRUE(app.Click("cash-action"));
    ASSERT_TRUE(table.Settle());
    // Medium's rung 2: 0.99 x (8/7)^2 cut to four places.
    EXPECT_EQ(app.TextOf("status"), "CASHED OUT \u2014 \u20B9129.30");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1029.30")) << app.TextOf("balance-amount");
    table.Close();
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

    // Two easy runs settled: lanes 1 and 2 reached by both, lane 3 by the win alone.
    ASSERT_TRUE(app.Click("runs-toggle"));
    app.AdvanceMs(600);
    ASSERT_TRUE(app.HasClass("rr-root", "is-sheet"));
    EXPECT_EQ(app.TextOf("trend-label"), "HOW FAR YOU GET ON EASY \u2014 2 SETTLED RUNS");
    Check(app, "runs-sheet");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, RickshawCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::RickshawRun
