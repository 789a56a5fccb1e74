/*
 * Follows a race through its phases and a player's settlement onto the screen: phase word and bar,
 * result banner, sounds, demo settlement and balance. Events are raised by hand on the feed and
 * the texts and classes are read back straight after. A personal result first passes a check on
 * its race's age, then its bets are totalled: paid more than staked reads WON with the payout,
 * otherwise LOST with the stakes.
 */
#include "Games/DogRacing/DrScreenTestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Casino::Games::DogRacing {
namespace {

using Client::Feel::GameSound;
using Testing::DrScreenTestWorld;
using Testing::HandDemoView;
using Testing::Order;
using Testing::SettledBet;

TEST(DrRoundPhases, EachPhaseHasItsWordAndClass)
{
    DrScreenTestWorld w;
    w.Mount();
    EXPECT_EQ(w.Text("phase-label"), "CONNECTING");
    EXPECT_EQ(w.Dog->Attaches, 1);
    EXPECT_EQ(w.Dog->Subscribes, 1);
    struct Row
    {
        std::function<void()> Event;
        const char* Word;
        const char* Class;
        bool BarLocked;
    };
    // The rows share one screen and build on each other, so they must stay in the order of a race:
    // open, lock, draw, settle. Racing and result have the same label class, so the word alone
    // tells them apart.
    const Row rows[] = {
        {[&] { w.OpenRace(4); }, "BETTING", "dr__phase-label--open", false},
        {[&] { w.LockRace(4); }, "RACING", "dr__phase-label--locked", true},
        {[&] {
             // Drawn at once, so no reveal steps are still pending when the next row settles the
             // race.
             w.DrawRace(Order({1, 2, 3, 4, 5, 6}), true);
         },
         "RESULT", "dr__phase-label--locked", true},
        {[&] { w.SettleRace(4); }, "NEXT RACE", "dr__phase-label--settled", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Word);
        row.Event();
        EXPECT_EQ(w.Text("phase-label"), row.Word);
        EXPECT_TRUE(w.Has("phase-label", row.Class));
        EXPECT_EQ(w.Has("phase-bar", "dr__phase-bar--locked"), row.BarLocked);
    }
}

// The screen gets an empty feed factory here. The hand feed still exists beside it, so its counter
// can show that nobody subscribed, even after 300 ms.
TEST(DrRoundPhases, WithoutATransportTheScreenStaysConnectingAndSubscribesNothing)
{
    DrScreenTestWorld w;
    w.Mount(false);
    w.Advance(300);
    EXPECT_EQ(w.Text("phase-label"), "CONNECTING");
    EXPECT_EQ(w.Dog->Subscribes, 0);
}

// A personal result is dropped only when both ids are positive and it is the older.
TEST(DrPersonalResult, OnlyAnOlderRacesResultIsDropped)
{
    struct Row
    {
        int64_t Shown;
        int64_t Result;
        bool Presented;
    };
    const Row rows[] = {{5, 4, false}, {5, 5, true}, {5, 6, true}, {5, 0, true}, {0, 3, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.Shown) + " <- " + std::to_string(row.Result));
        DrScreenTestWorld w;
        w.Mount();
        // Shown 0 means that no race has been opened, so the screen has no id to compare with.
        if (row.Shown > 0) w.OpenRace(row.Shown);
        w.MyResultOf(row.Result, {SettledBet(1, "100.0000", "0", "0")}, "640.0000");
        EXPECT_EQ(w.Has("result", "is-shown"), row.Presented);
        // The dropped result's balance is dropped with it.
        EXPECT_EQ(w.Text("balance-amount") != "\u2014", row.Presented);
    }
}

TEST(DrPersonalResult, ASettlementPayingExactlyItsStakesIsLostWithTheStakeTotal)
{
    DrScreenTestWorld w;
    w.Mount();
    w.OpenRace(5);
    w.MyResultOf(5, {SettledBet(1, "100.0000", "1.00", "100.0000"), SettledBet(2, "50.0000", "0", "0"),
                     SettledBet(3, "50.0000", "2.00", "100.0000")});
    // Staked 200, paid 200: not more than staked.
    EXPECT_EQ(w.Text("result-label"), "LOST");
    // The banner gives the whole stake of 200, not the net of 0. Bet 3 doubled its own stake, but
    // the verdict goes by the totals of all three bets.
    EXPECT_EQ(w.Text("result-amount"), "\u2212" + w.Amount("200"));
    EXPECT_TRUE(w.Has("result", "dr__result--lost"));
}

TEST(DrPersonalResult, AWinPlaysTheSoundOfItsBestMultipliersTier)
{
    struct Row
    {
        const char* Multiplier;
        const char* Payout;
        GameSound Sound;
        float Volume;
        bool Shower;
    };
    // 1.8 is the middle tier, 25 the top one.
    const Row rows[] = {{"1.80", "180.0000", GameSound::WinChime, 0.7f, false},
                        {"25.00", "2500.0000", GameSound::WinBig, 1.0f, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Multiplier);
        // A new world for each row keeps the first row's sounds out of the second row's counts.
        DrScreenTestWorld w;
        w.Mount();
        w.OpenRace(5);
        w.MyResultOf(5, {SettledBet(1, "100.0000", row.Multiplier, row.Payout)});
        EXPECT_EQ(w.Text("result-label"), "WON");
        // The amount is the full payout, stake included: 100 at 1.80 reads +180, not +80.
        EXPECT_EQ(w.Text("result-amount"), "+" + w.Amount(row.Payout));
        EXPECT_GE(w.SoundCount(row.Sound, row.Volume), 1);
        EXPECT_EQ(w.SoundCount(GameSound::CoinShower, 0.8f), row.Shower ? 1 : 0);
    }
}

TEST(DrPersonalResult, ASettlementWithoutBetsShowsNoBanner)
{
    DrScreenTestWorld w;
    w.Mount();
    w.OpenRace(5);
    w.DrawRace(Order({1, 2, 3, 4, 5, 6}));
    // 8 x 600 = 4800 ms is past the finish at 4200, so no reveal is holding the result back: the
    // banner stays away because the settlement has no bets.
    w.Advance(8 * Testing::kRevealMs);
    w.MyResultOf(5, {});
    EXPECT_FALSE(w.Has("result", "is-shown"));
    EXPECT_FALSE(w.RunnerButton(1)->HasClass("is-won"));
}

TEST(DrDemoPlay, ThePublicSettlementRefreshesCreditsAndAsksForTheRacesDemoSettlement)
{
    DrScreenTestWorld w;
    auto demo = std::make_shared<HandDemoView>();
    // Must be set before Mount, which hands Context to the screen.
    w.Context.Demo = demo;
    w.Mount();
    w.OpenRace(9);
    w.Dog->Seen.Raise(DrBetSeen{"Asha", "50.0000", 2, false});
    w.SettleRace(9, 5);
    EXPECT_EQ(demo->Refreshes, 1);
    ASSERT_EQ(w.Dog->DemoReads.size(), 1u);
    EXPECT_EQ(w.Dog->DemoReads[0].first, 9);
    // Demo play lists nobody's bets, yet counts them.
    EXPECT_EQ(w.Get<Platform::Ui::Element>("proof")->ChildCount(), 0u);
    // One bet was seen during the race, but the line takes the 5 that came with the public
    // settlement.
    EXPECT_EQ(w.Text("proof-count"), "5 BETS THIS RACE");
    // The rebuilt settlement shows like a pushed one.
    w.Dog->DemoReads[0].second(MyRoundResult{9, {SettledBet(1, "10.0000", "3.00", "30.0000")}, "510"});
    EXPECT_EQ(w.Text("result-label"), "WON");
}

TEST(DrBalance, ABalancePushIsShownAndAnUnknownOneLeavesTheFigure)
{
    DrScreenTestWorld w;
    w.Mount();
    w.PushBalance("750.0000");
    const std::string shown = w.Text("balance-amount");
    EXPECT_NE(shown, "\u2014");
    w.PushBalance("");
    EXPECT_EQ(w.Text("balance-amount"), shown);
    // A result without a balance leaves it too.
    w.OpenRace(2);
    // The helper's default sends no balance at all with this result.
    w.MyResultOf(2, {SettledBet(1, "10.0000", "0", "0")});
    EXPECT_EQ(w.Text("balance-amount"), shown);
}

} // namespace
} // namespace Casino::Games::DogRacing
