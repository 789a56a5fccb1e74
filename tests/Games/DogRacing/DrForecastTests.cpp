/*
 * Drives the dog racing screen through a test world to pin down how two taps on runners become one
 * ordered forecast bet. Each test starts with race 1 open and the forecast tab pressed, then
 * compares the screen's two picks, where 0 means none, with the runners' marks and the bets
 * recorded in w.Dog->Bets.
 */
#include "Games/DogRacing/DrScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::DogRacing {
namespace {

using Testing::DrScreenTestWorld;

struct ForecastMarket : ::testing::Test
{
    void SetUp() override
    {
        w.Mount();
        w.OpenRace(1);
        w.Press("tab-forecast");
    }
    DrScreenTestWorld w;
};

TEST_F(ForecastMarket, TheSecondTapPlacesTheForecastAndAnAcceptanceClearsThePicks)
{
    EXPECT_EQ(w.Text("forecast-line"),
              "FIRST AND SECOND, IN ORDER  \u00B7  tap the winner, then the runner-up.");
    w.TapRunner(3);
    EXPECT_EQ(w.RunnerMark(3), "1st");
    EXPECT_EQ(w.Text("forecast-line"), "Now tap the dog to finish SECOND. That tap places the bet.");
    EXPECT_TRUE(w.Dog->Bets.empty());
    w.TapRunner(5);
    ASSERT_EQ(w.Dog->Bets.size(), 1u);
    EXPECT_EQ(w.Dog->Bets[0].Selection, DrSelection::Forecast(3, 5));
    // Placing the bet leaves both marks standing; they go once AckBet accepts it.
    EXPECT_EQ(w.RunnerMark(3), "1st");
    EXPECT_EQ(w.RunnerMark(5), "2nd");
    w.AckBet(0);
    EXPECT_EQ(w.Screen->PickFirst(), 0);
    EXPECT_EQ(w.Screen->PickSecond(), 0);
    EXPECT_EQ(w.RunnerMark(3), "");
    EXPECT_EQ(w.RunnerMark(5), "");
}

TEST_F(ForecastMarket, TappingTheFirstPickAgainClearsBoth)
{
    w.TapRunner(3);
    // A repeated tap undoes the pick instead of forecasting 3 to finish both first and second.
    w.TapRunner(3);
    EXPECT_EQ(w.Screen->PickFirst(), 0);
    EXPECT_TRUE(w.Dog->Bets.empty());
}

TEST_F(ForecastMarket, ARefusalKeepsThePicksAndAnotherSecondReplacesTheOld)
{
    w.TapRunner(3);
    w.TapRunner(5);
    w.AckBet(0, std::string("invalid_selection"));
    EXPECT_EQ(w.Screen->PickFirst(), 3);
    EXPECT_EQ(w.Screen->PickSecond(), 5);
    // First stays 3 after the refusal, so this single tap turns (3, 5) into (3, 6) and sends a
    // second bet.
    w.TapRunner(6);
    ASSERT_EQ(w.Dog->Bets.size(), 2u);
    EXPECT_EQ(w.Dog->Bets[1].Selection, DrSelection::Forecast(3, 6));
}

TEST_F(ForecastMarket, AFirstTapWhileLockedOnlyMarksWhereAWinTapIsRefused)
{
    w.LockRace(1);
    w.TapRunner(2);
    EXPECT_EQ(w.RunnerMark(2), "1st");
    EXPECT_EQ(w.Text("betline-error"), "");
    // Changing market drops the pending pick, so the next tap is a win bet, which the lock
    // refuses.
    w.Press("tab-win");
    EXPECT_EQ(w.Screen->PickFirst(), 0);
    w.TapRunner(2);
    EXPECT_EQ(w.Text("betline-error"), "Betting is closed on this race.");
    EXPECT_TRUE(w.Dog->Bets.empty());
}

TEST_F(ForecastMarket, ClearEmptiesThePicksAndAnOpeningKeepsThem)
{
    w.TapRunner(4);
    w.OpenRace(2);
    EXPECT_EQ(w.Screen->PickFirst(), 4);
    w.Press("forecast-clear");
    EXPECT_EQ(w.Screen->PickFirst(), 0);
    EXPECT_EQ(w.RunnerMark(4), "");
}

} // namespace
} // namespace Casino::Games::DogRacing
