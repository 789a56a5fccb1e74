/*
 * Mounts the dog racing screen in a test world, taps runners and looks at what comes of it: a bet
 * recorded by the world's feed, or a text on the error line. The checks before a bet depend on the
 * race's state, its announced limits, the known balance and the session gate, so the tests arrange
 * those first and tap last. Whatever a test puts on the world's Context has to be there before
 * Mount. The last test places no bet and follows the chance labels as the market tab changes.
 */
#include "Games/DogRacing/DrScreenTestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Casino::Games::DogRacing {
namespace {

using Testing::DrScreenTestWorld;
using Testing::HandDemoView;

// Each failing check: its text on the error line, nothing sent and no slip row.
TEST(DrBetChecks, EachFailingCheckSaysWhyAndSendsNothing)
{
    struct Row
    {
        const char* Name;
        std::function<void(DrScreenTestWorld&)> Setup;
        std::function<std::string(DrScreenTestWorld&)> Text;
        // Set on the balance row alone, where the demo view must be told once that credits ran
        // out; the other rows must leave its count at 0.
        bool NotesOutOfCredits = false;
    };
    const Row rows[] = {
        {"closed", [](DrScreenTestWorld& w) { w.LockRace(1); },
         [](DrScreenTestWorld&) { return std::string("Betting is closed on this race."); }},
        {"below the announced minimum",
         [](DrScreenTestWorld& w) {
             // The rail's stake starts at 100, so a minimum of 50 needs several steps down before
             // the stake is too small.
             w.OpenRace(2, "50.0000");
             for (int i = 0; i < 8; ++i)
                 w.Press("stake-minus");
         },
         [](DrScreenTestWorld& w) { return "The smallest bet on this card is " + w.Amount("50") + "."; }},
        {"above the announced maximum",
         [](DrScreenTestWorld& w) {
             // The minimum is left out and the maximum is 500, so doubling a stake of 500 goes
             // past it.
             w.OpenRace(2, std::nullopt, "500.0000");
             w.Press("stake-500");
             w.Press("stake-double");
         },
         [](DrScreenTestWorld& w) { return "This card takes at most " + w.Amount("500") + " a bet."; }},
        {"a later opening without a maximum keeps it",
         [](DrScreenTestWorld& w) {
             w.OpenRace(2, std::nullopt, "500.0000");
             // Race 3 announces no limits. The 500 from race 2 must still hold, or the doubled
             // stake would go out as a bet.
             w.OpenRace(3);
             w.Press("stake-500");
             w.Press("stake-double");
         },
         [](DrScreenTestWorld& w) { return "This card takes at most " + w.Amount("500") + " a bet."; }},
        {"over a known balance", [](DrScreenTestWorld& w) { w.PushBalance("50.0000"); },
         [](DrScreenTestWorld&) { return std::string("Not enough balance for this bet."); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // A new world for each row keeps a lock, limit or balance from leaking into the next one.
        DrScreenTestWorld w;
        auto demo = std::make_shared<HandDemoView>();
        // The view is present but not in demo play, and the balance row still expects its notice
        // to be counted.
        demo->Active = false;
        w.Context.Demo = demo;
        w.Mount();
        // Race 1 opens before the row's setup, which may then lock it, replace it with race 2 or
        // change the balance.
        w.OpenRace(1);
        row.Setup(w);
        w.TapRunner(2);
        EXPECT_EQ(w.Text("betline-error"), row.Text(w));
        EXPECT_TRUE(w.Has("betline-error", "is-shown"));
        EXPECT_TRUE(w.Dog->Bets.empty());
        EXPECT_EQ(w.SlipRows(), 0u);
        EXPECT_EQ(demo->OutOfCredits, row.NotesOutOfCredits ? 1 : 0);
    }
}

TEST(DrBetChecks, WithoutAFeedNoRaceOpensSoABetFindsBettingClosed)
{
    DrScreenTestWorld w;
    w.Mount(false);
    // No feed, no race: the closed check comes before the connection check.
    w.TapRunner(1);
    EXPECT_EQ(w.Text("betline-error"), "Betting is closed on this race.");
    EXPECT_EQ(w.SlipRows(), 0u);
}

TEST(DrBetChecks, AnUnknownBalanceLetsTheServerDecide)
{
    DrScreenTestWorld w;
    w.Mount();
    w.OpenRace(1);
    w.TapRunner(3);
    // Stops the test here when no bet was recorded, since the next lines index the first one.
    ASSERT_EQ(w.Dog->Bets.size(), 1u);
    EXPECT_EQ(w.Dog->Bets[0].Selection, DrSelection::Win(3));
    // The rail's 100 as the wire writes money.
    EXPECT_EQ(w.Dog->Bets[0].Stake, "100.0000");
    EXPECT_EQ(w.Text("betline-error"), "");
    EXPECT_EQ(w.SlipRows(), 1u);
}

TEST(DrBetChecks, AKnownBalanceThatCoversTheStakePlacesTheBetInThePlaceMarket)
{
    DrScreenTestWorld w;
    // The balance equals the rail's stake of 100 exactly, so a check that refused equal amounts
    // would fail here.
    w.MountWithBalance("100.0000");
    w.OpenRace(1);
    // The tab picks the market and the tap picks the trap, which together make Place(6).
    w.Press("tab-place");
    w.TapRunner(6);
    ASSERT_EQ(w.Dog->Bets.size(), 1u);
    EXPECT_EQ(w.Dog->Bets[0].Selection, DrSelection::Place(6));
}

TEST(DrBetChecks, AGuestTurnedAwayByTheGateSeesNoMessage)
{
    DrScreenTestWorld w;
    // The gate refuses the session, so the tap ends without a bet and without an error text.
    w.Context.DemandSession = [] { return false; };
    w.Mount();
    w.OpenRace(1);
    w.TapRunner(1);
    EXPECT_TRUE(w.Dog->Bets.empty());
    EXPECT_EQ(w.Text("betline-error"), "");
}

TEST(DrCard, ChanceLabelsShowThePublishedChanceOfTheMarket)
{
    DrScreenTestWorld w;
    w.Mount();
    auto chance = [&](int trap) { return w.RunnerChance(trap); };
    // Raftaar's weight 30 and first-or-second chance 0.550309.
    EXPECT_EQ(chance(1), "30.00%");
    EXPECT_EQ(w.Text("forecast-line"),
              "FINISHES FIRST  \u00B7  one tap backs the dog. The figure is its published chance.");
    w.Press("tab-place");
    EXPECT_EQ(chance(1), "55.03%");
    EXPECT_TRUE(w.Get<Platform::Ui::Element>("tab-place")->HasClass("is-selected"));
    EXPECT_FALSE(w.Get<Platform::Ui::Element>("tab-win")->HasClass("is-selected"));
    w.Press("tab-forecast");
    // The forecast tab goes back to the win chance: 30.00% again, not the 55.03% of the place tab.
    EXPECT_EQ(chance(1), "30.00%");
    EXPECT_TRUE(w.Has("forecast-row", "is-forecast"));
    // Two rows of three, the third of each the last.
    auto* card = w.Get<Platform::Ui::Element>("card");
    ASSERT_EQ(card->ChildCount(), 2u);
    EXPECT_TRUE(w.RunnerButton(3)->HasClass("is-last"));
    EXPECT_TRUE(w.RunnerButton(6)->HasClass("is-last"));
    // Trap 4 opens the second row, so it must not carry the class that marks a row's end.
    EXPECT_FALSE(w.RunnerButton(4)->HasClass("is-last"));
}

} // namespace
} // namespace Casino::Games::DogRacing
