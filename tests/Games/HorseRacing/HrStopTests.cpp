// After the screen stops nothing reaches it: bet answers, the wallet, a demo settlement, feed
// events, the finish reveal, the photo's hiding and the error line's clearing.

#include "Games/HorseRacing/HrScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::HorseRacing::Testing {
namespace {

// Stops a mounted screen with Detach at chosen moments, then sets off what it had left
// outstanding: held bet and balance answers, running timers and a held demo read. The screen's
// texts, classes and counters have to stay as they stood at the stop. Order matters in each test:
// the work is started before Detach, since with nothing outstanding the checks after it would
// prove nothing.
TEST(HrStop, LateWorkFindsAStoppedScreen)
{
    HrScreenTestWorld w;
    w.Mount();
    w.OpenRace(5);
    w.TapRunner(2);
    w.Screen->Detach();
    EXPECT_EQ(w.Horse->Unsubscribes, 1);
    EXPECT_EQ(w.Horse->Opened.HandlerCount(), 0u);
    EXPECT_EQ(w.Horse->Settled.HandlerCount(), 0u);
    const std::string balance = w.Text("balance-amount");
    w.AckBet(0, true, 5, "123");
    w.AnswerBalance("456");
    EXPECT_EQ(w.Text("balance-amount"), balance);
    // The tap had put this row up as pending and its ack came only after the stop, so the row
    // stays pending and the round's total stays zero.
    EXPECT_TRUE(w.SlipRow(0)->HasClass("is-pending"));
    EXPECT_TRUE(w.Screen->RoundTotal().IsZero());
    // Taps on the rail and the card reach nothing either.
    const std::string stake = w.Text("stake-amount");
    w.Press("stake-plus");
    w.TapRunner(3);
    EXPECT_EQ(w.Text("stake-amount"), stake);
    EXPECT_EQ(w.Horse->Bets.size(), 1u);
}

TEST(HrStop, TimersAfterStopDoNothing)
{
    struct Case
    {
        const char* Name;
        // Brings the screen to the moment before the timer, then stops it.
        std::function<void(HrScreenTestWorld&)> Before;
        std::function<void(HrScreenTestWorld&)> Check;
    };
    const Case cases[] = {
        {"finish reveal",
         [](HrScreenTestWorld& w) {
             w.OpenRace(5);
             w.LockRace(5);
             w.DrawRace(5, OrderJson({1, 2, 3, 4, 5, 6, 7, 8}, "nose"));
         },
         [](HrScreenTestWorld& w) {
             EXPECT_EQ(w.Text("track-caption"), "THE FINISH");
             EXPECT_FALSE(w.Has("photo", "is-shown"));
             EXPECT_TRUE(w.Screen->WinnersSeen().empty());
         }},
        {"photo hide",
         [](HrScreenTestWorld& w) {
             w.OpenRace(5);
             w.LockRace(5);
             w.DrawRace(5, OrderJson({1, 2, 3, 4, 5, 6, 7, 8}, "nose"));
             // Five milliseconds past the reveal: the photo is up and its hiding is still to come.
             w.Advance(kRevealMs + 5);
             ASSERT_TRUE(w.Has("photo", "is-shown"));
         },
         [](HrScreenTestWorld& w) { EXPECT_TRUE(w.Has("photo", "is-shown")); }},
        {"error clear",
         [](HrScreenTestWorld& w) {
             // The announced minimum of 500 lies above the starting stake of 100, so the tap below
             // fills the error line.
             w.OpenRace(5, R"(,"minStake":"500")");
             w.TapRunner(1);
             ASSERT_FALSE(w.Text("betline-error").empty());
         },
         [](HrScreenTestWorld& w) { EXPECT_FALSE(w.Text("betline-error").empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HrScreenTestWorld w;
        w.Mount();
        c.Before(w);
        w.Screen->Detach();
        w.Advance(20 * kRevealMs);
        c.Check(w);
    }
}

TEST(HrStop, ADemoSettlementAfterStopShowsNothing)
{
    HrScreenTestWorld w;
    auto demo = std::make_shared<HandDemoView>();
    w.Context.Demo = demo;
    w.Mount();
    w.OpenRace(5);
    w.LockRace(5);
    w.DrawRace(5, OrderJson({1, 2, 3, 4, 5, 6, 7, 8}));
    w.Advance(kRevealMs + 5);
    ASSERT_EQ(w.Horse->DemoReads.size(), 1u);
    EXPECT_EQ(w.Horse->DemoReads[0].first, 5);
    EXPECT_EQ(demo->Refreshes, 1);
    w.Screen->Detach();
    // The read was asked for before the stop and its callback kept, so it can still be called now,
    // with a won bet that has something to show: 100 at 3 paying 300.
    w.Horse->DemoReads[0].second({Models::SettledBet::FromJson(
        Net::JsonValue::Parse(R"({"betId":1,"stake":"100","payout":"300","multiplier":"3","won":true})"))});
    EXPECT_FALSE(w.Has("result", "is-shown"));
}

} // namespace
} // namespace Casino::Games::HorseRacing::Testing
