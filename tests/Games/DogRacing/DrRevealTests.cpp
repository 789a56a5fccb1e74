/*
 * Takes a drawn finishing order through the screen's timed reveal on a hand-moved clock and reads
 * back what shows at each moment. A draw puts the first place up at once and schedules the rest,
 * ending in a finish that names the winner, adds it to the trend and lets a waiting result show.
 * An immediate draw shows that end state with no steps in between.
 */
#include "Games/DogRacing/DrScreenTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::DogRacing {
namespace {

using Client::Feel::GameSound;
using Testing::DrScreenTestWorld;
using Testing::kRevealMs;
using Testing::Order;
using Testing::SettledBet;

// How many of the six places the lanes show now.
int PlacesShown(DrScreenTestWorld& w)
{
    int shown = 0;
    for (int trap = 1; trap <= 6; ++trap)
        if (!w.LanePlace(trap).empty()) ++shown;
    return shown;
}

// Each test starts with race 7 opened and locked but not drawn, on a world of its own, so sounds,
// trend and generation carry nothing over.
struct DrawnRace : ::testing::Test
{
    void SetUp() override
    {
        w.Mount();
        w.OpenRace(7);
        w.LockRace(7);
    }
    DrScreenTestWorld w;
};

// With a reveal step a of 600 ms: places at 0, a, ..., 5a; the finish at 7a, or the photo at 8a
// and the finish at 9a.
TEST_F(DrawnRace, PlacesComeOneRevealStepApartAndTheFinishAStepAfterTheLast)
{
    struct Row
    {
        const char* Margin;
        int64_t PhotoAt; // 0: none
        int64_t FinishAt;
    };
    const Row rows[] = {{"neck", 0, 7 * kRevealMs}, {"nose", 8 * kRevealMs, 9 * kRevealMs}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Margin);
        w.OpenRace(w.Screen->RoundId() + 1);
        w.LockRace(0);
        w.DrawRace(Order({5, 1, 2, 3, 4, 6}, std::string(row.Margin)));
        int64_t at = 0;
        for (int place = 1; place <= 6; ++place) {
            // Each place is up at its own step, and the next not yet.
            EXPECT_EQ(PlacesShown(w), place) << "at " << at;
            // The check comes before the step: place 1 is up with the draw at 0 ms, place 6 at
            // 3000 ms, and the loop leaves at on 3600.
            w.Advance(kRevealMs);
            at += kRevealMs;
        }
        // 6a: nothing new; the caption still reads the run home.
        EXPECT_EQ(w.Text("track-caption"), "THE RUN HOME");
        EXPECT_TRUE(w.Screen->RevealRunning());
        if (row.PhotoAt > 0) {
            // 4800 - 3600 - 5 = 1195 ms stops 5 ms short of the photo, so the checks on either
            // side pin its moment.
            w.Advance(row.PhotoAt - at - 5);
            EXPECT_FALSE(w.Has("photo", "is-shown"));
            w.Advance(5);
            EXPECT_TRUE(w.Has("photo", "is-shown"));
            EXPECT_EQ(w.Text("track-caption"), "PHOTO FINISH");
            EXPECT_EQ(w.Text("photo-first"), "1st  Trap 5");
            EXPECT_EQ(w.Text("photo-second"), "2nd  Trap 1");
            at = row.PhotoAt;
        }
        // Both rows wait 595 ms here: 4200 - 3600 - 5 for the neck, and 5400 - 4800 - 5 for the
        // nose, whose at has moved on to the photo.
        w.Advance(row.FinishAt - at - 5);
        EXPECT_TRUE(w.Screen->RevealRunning()) << "the finish comes at " << row.FinishAt;
        w.Advance(5);
        EXPECT_FALSE(w.Screen->RevealRunning());
        EXPECT_EQ(w.Text("track-caption"), "TRAP 5 WINS");
    }
}

TEST_F(DrawnRace, TheDrawDingsAndMarksTheTrackAsFinishing)
{
    w.DrawRace(Order({2, 1, 3, 4, 5, 6}));
    EXPECT_EQ(w.SoundCount(GameSound::CashOutDing, 0.65f), 1);
    EXPECT_TRUE(w.Has("track", "is-finishing"));
    EXPECT_FALSE(w.Has("track", "is-running"));
    EXPECT_EQ(w.LanePlace(2), "1st");
    EXPECT_TRUE(w.Lane(2)->HasClass("is-won"));
}

// The reveal generation: an opening or a later draw moves it, and the older steps do nothing.
TEST_F(DrawnRace, AnOpeningTwoSecondsAfterTheDrawCancelsTheRestOfTheReveal)
{
    w.DrawRace(Order({3, 5, 1, 2, 4, 6}, "nose", {"Chandni", "Titli"}));
    // Arrives while the reveal runs, so it is held for the finish; the opening of race 8 has to
    // drop it too.
    w.MyResultOf(7, {SettledBet(1, "100.0000", "2.50", "250.0000")});
    w.Advance(2000);
    // Places 1-4 are up (0, 600, 1200, 1800 ms); 5 and 6 are still to come.
    EXPECT_EQ(PlacesShown(w), 4);
    w.OpenRace(8);
    // 2000 + 6000 = 8000 ms after the draw is past the nose finish at 5400, so a surviving step
    // would have left its mark by now.
    w.Advance(10 * kRevealMs);
    EXPECT_EQ(PlacesShown(w), 0);
    EXPECT_EQ(w.Text("track-caption"), "AT THE TRAPS");
    EXPECT_TRUE(w.Screen->TrendTraps().empty());
    EXPECT_FALSE(w.Has("result", "is-shown"));
    EXPECT_FALSE(w.Has("photo", "is-shown"));
    EXPECT_FALSE(w.Screen->HoldsResult());
}

TEST_F(DrawnRace, ALaterDrawTakesOverTheRevealAndTheFirstOnesStepsDoNothing)
{
    w.DrawRace(Order({3, 5, 1, 2, 4, 6}));
    const int64_t first = w.Screen->RevealGeneration();
    w.Advance(kRevealMs);
    w.DrawRace(Order({6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(w.Screen->RevealGeneration(), first + 1);
    // 7200 ms passes both finishes: the first draw's would fall 3600 ms from here, the second's
    // falls at 4200. Had the first still run, trap 3 would be in the trend as well.
    w.Advance(12 * kRevealMs);
    // One finish, the later one's: one trend entry, its winner.
    EXPECT_EQ(w.Screen->TrendTraps(), std::vector<int32_t>{6});
}

TEST_F(DrawnRace, AResultDuringTheRevealWaitsForTheVerdictAndTheTrendThenTheLatestShows)
{
    w.DrawRace(Order({3, 5, 1, 2, 4, 6}));
    w.MyResultOf(7, {SettledBet(1, "100.0000", "0", "0")});
    // A second result for the race replaces the one still held, so the banner later reads the win
    // of 200 and not the loss.
    w.MyResultOf(7, {SettledBet(1, "100.0000", "2.00", "200.0000")});
    EXPECT_FALSE(w.Has("result", "is-shown"));
    w.Advance(7 * kRevealMs);
    ASSERT_TRUE(w.Has("result", "is-shown"));
    EXPECT_EQ(w.Text("result-label"), "WON");
    EXPECT_EQ(w.Text("result-amount"), "+" + w.Amount("200"));
    EXPECT_EQ(w.Text("track-caption"), "TRAP 3 WINS");
    EXPECT_EQ(w.Screen->TrendTraps(), std::vector<int32_t>{3});
    // After the finish a result shows at once.
    w.MyResultOf(7, {SettledBet(1, "100.0000", "0", "0")});
    EXPECT_EQ(w.Text("result-label"), "LOST");
}

TEST_F(DrawnRace, AnOrderShownAtOnceShowsTheWholeFinishWithoutDingOrSteps)
{
    const int64_t generation = w.Screen->RevealGeneration();
    w.DrawRace(Order({1, 2, 3, 4, 5, 6}, "short_head"), true);
    EXPECT_EQ(PlacesShown(w), 6);
    EXPECT_TRUE(w.Has("photo", "is-shown"));
    EXPECT_EQ(w.Text("track-caption"), "TRAP 1 WINS");
    EXPECT_EQ(w.Text("margin-line"), "BY A SHORT HEAD  \u00B7  PHOTO FINISH");
    EXPECT_EQ(w.Screen->TrendTraps(), std::vector<int32_t>{1});
    EXPECT_TRUE(w.RunnerButton(1)->HasClass("is-won"));
    EXPECT_TRUE(w.RunnerButton(2)->HasClass("is-placed"));
    EXPECT_TRUE(w.RunnerButton(6)->HasClass("is-beaten"));
    EXPECT_EQ(w.SoundCount(GameSound::CashOutDing), 0);
    EXPECT_FALSE(w.Has("track", "is-finishing"));
    EXPECT_FALSE(w.Screen->RevealRunning());
    // A stepped draw moves the generation by one; this one has no steps to guard and leaves it
    // alone.
    EXPECT_EQ(w.Screen->RevealGeneration(), generation);
}

TEST_F(DrawnRace, TheMarginLineNamesTheMarginAndANullOneLeavesItHidden)
{
    struct Row
    {
        std::optional<std::string> Margin;
        const char* Line;
    };
    // A known key has its own wording, while an unknown one is shown in capitals as it came, hence
    // the doubled BY. The nose adds the photo note; two lengths does not.
    const Row rows[] = {{"two_lengths", "BY TWO LENGTHS"},
                        {"nose", "BY A NOSE  \u00B7  PHOTO FINISH"},
                        {"by_a_mile", "BY BY_A_MILE"},
                        {std::nullopt, ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Line);
        w.OpenRace(w.Screen->RoundId() + 1);
        w.LockRace(0);
        w.DrawRace(Order({1, 2, 3, 4, 5, 6}, row.Margin), true);
        EXPECT_EQ(w.Text("margin-line"), row.Line);
        EXPECT_EQ(w.Has("margin-line", "is-shown"), row.Margin.has_value());
    }
}

} // namespace
} // namespace Casino::Games::DogRacing
