// The lobby's panels on the real layout: the carousel and its timer, the big-win row, the live
// crash card with its history, and the race panel.
#include "LobbyTestKit.h"

#include "Platform/Store/StoredSettings.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/TapKit.h"

#include <gtest/gtest.h>

namespace Casino::Shell {
namespace {

using Platform::Ui::Element;
using ScreenTest::ScreenWorld;
using ScreenTest::Tile;
using ScreenTest::Win;

// Holds a lobby world of its own for each test, with two games already in the data. Tests add
// wins, a race or crash rounds before BuildLoaded to see the first display, or change them
// afterwards and raise the event to see the update.
class LobbyPanels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        World.Data->GameList = {Tile("crash", "Crash", "round"), Tile("mines", "Mines", "instant")};
    }

    // Looks the slides up in the built lobby, so call it after BuildLoaded. The pointers belong to
    // the lobby's tree and own nothing.
    std::vector<Element*> Slides() { return World.Find("carousel")->QueryByClass("lobby__slide"); }

    ScreenWorld World;
};

TEST_F(LobbyPanels, TheCarouselWrapsBothWaysAndMovesItsTrack)
{
    World.BuildLoaded();
    auto slides = Slides();
    // An ASSERT, since the lines below index up to slide 3.
    ASSERT_EQ(slides.size(), 4u);
    EXPECT_EQ(World.Find("carousel-dots")->ChildCount(), 4u);
    // The count comes from the data: the two tiles put in by SetUp.
    EXPECT_EQ(World.TextOf("slide-floor-title"), "2 games. Live now.");

    // One step before the first slide wraps to the last: -1 becomes 3 of 4.
    World.Lobby->ShowSlide(-1);
    EXPECT_EQ(World.Lobby->CarouselIndex(), 3);
    EXPECT_TRUE(slides[3]->HasClass("is-active"));
    EXPECT_FALSE(slides[0]->HasClass("is-active"));
    // The slides share one track, so a slide that is not current must give up its pointer input,
    // or it could take taps meant for the one on show.
    EXPECT_EQ(slides[0]->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(slides[3]->Picking(), Platform::Ui::PickingMode::Position);
    EXPECT_TRUE(World.Find("carousel-dots")->ChildAt(3)->HasClass("is-active"));
    World.AdvanceMs(600); // past the slide's transition
    // The track moves by -100 for each slide, so index 3 rests at -300. Read before the transition
    // ends, the computed value would still be on its way.
    EXPECT_NEAR(World.Find("carousel-track")->Computed().TranslateX.Value, -300.0f, 0.01f);

    // An index far past the end wraps too: 9 modulo 4 is 1.
    World.Lobby->ShowSlide(9);
    EXPECT_EQ(World.Lobby->CarouselIndex(), 1);
    Platform::Testing::Click(*World.Find("carousel-dots")->ChildAt(2));
    EXPECT_EQ(World.Lobby->CarouselIndex(), 2);
}

TEST_F(LobbyPanels, TheCarouselAdvancesEverySixSecondsOnlyWhileShown)
{
    World.BuildLoaded();
    ASSERT_TRUE(World.Lobby->CarouselRunning());
    // Stops just short of the six-second period; the next 200 ms bring the total to 6100 and cross
    // it once.
    World.AdvanceMs(5900);
    EXPECT_EQ(World.Lobby->CarouselIndex(), 0) << "the first turn comes a whole period after showing";
    World.AdvanceMs(200);
    EXPECT_EQ(World.Lobby->CarouselIndex(), 1);

    World.Lobby->OnHidden();
    EXPECT_FALSE(World.Lobby->CarouselRunning());
    // More than two whole periods, so a timer still running would have moved the index.
    World.AdvanceMs(13000);
    EXPECT_EQ(World.Lobby->CarouselIndex(), 1);
}

TEST_F(LobbyPanels, WithReducedMotionTheCarouselNeverTurnsByItself)
{
    // Set before the lobby is built, so the preference is in place when the carousel decides
    // whether to start.
    Platform::StoredSettings::Shared().SetInt("casino.a11y.reduceMotion", 1);
    World.BuildLoaded();
    EXPECT_FALSE(World.Lobby->CarouselRunning());
    World.AdvanceMs(13000);
    EXPECT_EQ(World.Lobby->CarouselIndex(), 0);
    // The settings object is shared beyond this test, so the value is put back. The checks above
    // are EXPECTs, which let the test reach this line even when they fail.
    Platform::StoredSettings::Shared().SetInt("casino.a11y.reduceMotion", 0);
}

TEST_F(LobbyPanels, TheBigWinRowShowsItsTextsAndJumpsToANewWin)
{
    // Newest first, with falling ids. The middle entry has nothing usable: no name, no title, an
    // amount that is not a number and a zero multiplier.
    World.Data->Wins = {Win(3, "<b>Ravi</b>", "Crash", "2500", "12.50"), Win(2, "", "", "oops", "0"),
                        Win(1, "Meera", "Mines", "40")};
    World.BuildLoaded();
    EXPECT_FALSE(World.Has("bigwin-row", "is-hidden"));
    EXPECT_TRUE(World.Has("bigwin-empty", "is-hidden"));
    EXPECT_EQ(World.TextOf("bigwin-who"), "<b>Ravi</b>") << "names are plain text";
    // The multiplier loses its trailing zero here, "12.50" to "12.5", unlike the crash card, which
    // keeps two decimals.
    EXPECT_EQ(World.TextOf("bigwin-game"), "Crash  ·  12.5×");
    // Looks for the grouped figure inside the text, leaving open how the currency is written
    // around it.
    EXPECT_NE(World.TextOf("bigwin-amount").find("2,500.00"), std::string::npos);

    World.Lobby->ShowWin(1);
    EXPECT_EQ(World.TextOf("bigwin-who"), "Someone");
    EXPECT_EQ(World.TextOf("bigwin-game"), "a game");
    EXPECT_NE(World.TextOf("bigwin-amount").find("—"), std::string::npos);

    ASSERT_TRUE(World.Lobby->BigWinLoopRunning());
    // Long enough for the loop to go on by itself from index 1 to index 2.
    World.AdvanceMs(4300);
    EXPECT_EQ(World.Lobby->BigWinIndex(), 2);

    // A win newer than what was held jumps to the front; a change without one stays put.
    World.Data->Wins.insert(World.Data->Wins.begin(), Win(4, "Arjun", "Crash", "90"));
    // The argument is the newest id held before the change. The front win now has id 4, which is
    // above 3, so the row jumps to it.
    World.Data->WinsEvent.Raise(3);
    EXPECT_EQ(World.Lobby->BigWinIndex(), 0);
    EXPECT_EQ(World.TextOf("bigwin-who"), "Arjun");
    World.Lobby->ShowWin(2);
    // Now the front id equals the argument, so nothing is new and the reader keeps the win at
    // index 2.
    World.Data->WinsEvent.Raise(4);
    EXPECT_EQ(World.Lobby->BigWinIndex(), 2);

    World.Data->Wins.clear();
    World.Data->WinsEvent.Raise(4);
    EXPECT_TRUE(World.Has("bigwin-row", "is-hidden"));
    EXPECT_FALSE(World.Has("bigwin-empty", "is-hidden"));
    // With no wins there is nothing to turn through, so the loop must stop as well as the row
    // being hidden.
    EXPECT_FALSE(World.Lobby->BigWinLoopRunning());
}

TEST_F(LobbyPanels, AWinsChangeWhileHiddenUpdatesTheRowWithoutStartingTheLoop)
{
    World.Data->Wins = {Win(2, "A", "Crash", "1"), Win(1, "B", "Crash", "2")};
    World.BuildLoaded();
    World.Lobby->OnHidden();
    World.Data->Wins.insert(World.Data->Wins.begin(), Win(3, "C", "Crash", "3"));
    World.Data->WinsEvent.Raise(2);
    // The text is brought up to date even while hidden, so the lobby does not show an old win when
    // it comes back; the loop stays off until then.
    EXPECT_EQ(World.TextOf("bigwin-who"), "C");
    EXPECT_FALSE(World.Lobby->BigWinLoopRunning());
}

TEST_F(LobbyPanels, TheCrashCardFollowsThePhasesAndHeat)
{
    World.BuildLoaded();
    // The card is left at its defaults here, which stand for a table not reached yet.
    EXPECT_TRUE(World.Has("hero-badge", "is-hidden")) << "connecting hides the badge";
    EXPECT_TRUE(World.Has("hero-mult", "is-placeholder"));
    EXPECT_EQ(World.TextOf("hero-status"), "Connecting to the table");

    World.Data->Card.Phase = CrashPhase::Betting;
    World.Data->Card.SecondsToLock = 3;
    // The card is read when the event is raised, so all its fields are set first; raising between
    // them would show a mixed state.
    World.Data->Ticked.Raise();
    EXPECT_EQ(World.TextOf("hero-status"), "Bets close in 3s");
    EXPECT_EQ(World.TextOf("hero-badge-label"), "OPEN");
    EXPECT_FALSE(World.Has("hero-badge", "is-hidden"));
    EXPECT_FALSE(World.Has("hero-mult", "is-placeholder"));
    EXPECT_TRUE(World.Has("hero-mult", "is-idle"));
    // Betting has no multiplier to show. The dash takes its place, and the suffix is emptied so
    // that no "×" follows it.
    EXPECT_EQ(World.TextOf("hero-mult-value"), "—");
    EXPECT_EQ(World.TextOf("hero-mult-suffix"), "");

    World.Data->Card.Phase = CrashPhase::Flying;
    World.Data->Card.SecondsToLock = 0;
    World.Data->Card.Multiplier = "6.20";
    World.Data->Ticked.Raise();
    EXPECT_TRUE(World.Has("hero-badge", "tile__badge--live"));
    // A multiplier of 6.20 falls in the high band, which colours the figure and the plot alike.
    EXPECT_TRUE(World.Has("hero-mult", "mult--high"));
    EXPECT_TRUE(World.Has("hero-plot", "is-heat-high"));
    EXPECT_EQ(World.TextOf("hero-mult-suffix"), "×");

    EXPECT_EQ(World.TextOf("hero-mult-value"), "6.20");

    // A bust of 25 in the server's wire form: the figure burns at max heat with the flying
    // figure's two decimals, and the plot only shows the bust.
    World.Data->Card.Phase = CrashPhase::Crashed;
    World.Data->Card.Multiplier = "25.0000";
    // The bust also goes to the front of Recent, because the history row is drawn from that list
    // and not from Multiplier.
    World.Data->Card.Recent.insert(World.Data->Card.Recent.begin(), "25.0000");
    // Settled alone has to refresh the whole card: figure, badge, plot and history are checked
    // below with no tick raised.
    World.Data->Settled.Raise();
    EXPECT_EQ(World.TextOf("hero-mult-value"), "25.00");
    EXPECT_TRUE(World.Has("hero-mult", "mult--max"));
    EXPECT_TRUE(World.Has("hero-mult", "is-busted"));
    EXPECT_FALSE(World.Has("hero-badge", "tile__badge--live"));
    // The flight left is-heat-high on the plot, so this shows that the old heat class is taken off
    // and that the 25 does not put a new one on.
    for (const char* heat : {"is-heat-mid", "is-heat-high", "is-heat-max"})
        EXPECT_FALSE(World.Has("hero-plot", heat)) << heat;
    EXPECT_TRUE(World.Has("hero-plot", "is-busted"));
    EXPECT_EQ(World.TextOf("hero-badge-label"), "ENDED");
    auto* history = World.Find("hero-history");
    ASSERT_EQ(history->ChildCount(), 1u);
    EXPECT_TRUE(history->ChildAt(0)->HasClass("mult--max"));
    EXPECT_FALSE(history->HasClass("is-empty"));
}

TEST_F(LobbyPanels, TicksWhileHiddenAreSkippedButSettlementsStillCount)
{
    World.BuildLoaded();
    World.Lobby->OnHidden();
    World.Data->Card.Phase = CrashPhase::Betting;
    World.Data->Card.SecondsToLock = 4;
    World.Data->Ticked.Raise();
    // The status still has its first text although the data is in the betting phase, since the
    // tick came while hidden.
    EXPECT_EQ(World.TextOf("hero-status"), "Connecting to the table");
    World.Data->Card.Recent = {"1.20"};
    World.Data->Settled.Raise();
    EXPECT_EQ(World.Find("hero-history")->ChildCount(), 1u);
    // The settlement redraws the status too, so the betting state that the skipped tick left out
    // appears now.
    EXPECT_EQ(World.TextOf("hero-status"), "Bets close in 4s");
}

TEST_F(LobbyPanels, TheHistoryKeepsEightNewestFirst)
{
    World.Data->Card.Recent = {"2.00", "1.10"};
    World.BuildLoaded();
    auto* history = World.Find("hero-history");
    ASSERT_EQ(history->ChildCount(), 2u);
    // Adds 10.00 to 18.00 one by one, each at the front. The data then holds 11 results, of which
    // the row shows the newest eight, 18.00 down to 11.00.
    for (int i = 0; i < 9; ++i) {
        World.Data->Card.Recent.insert(World.Data->Card.Recent.begin(), std::to_string(10 + i) + ".00");
        World.Data->Settled.Raise();
    }
    ASSERT_EQ(history->ChildCount(), LobbyController::MaxHistoryItems);
    EXPECT_EQ(history->ChildAt(0)->Q<Platform::Ui::Label>({}, "mult__value")->Text(), "18.00");
    EXPECT_TRUE(history->ChildAt(0)->HasClass("is-entering"));
    World.Frames(2);
    // The entering class is on the new item for a moment only, so that its style can move from the
    // entering look to the normal one; two frames later it is gone.
    EXPECT_FALSE(history->ChildAt(0)->HasClass("is-entering"));
}

TEST_F(LobbyPanels, ARaceNotRunningWithAnOtherMetricShowsOnlyTheStartFigure)
{
    // Has no prize, a metric without a text of its own and a start time that cannot be read, so
    // what is checked is how the panel does without them.
    LobbyRace race;
    race.Id = 7;
    race.Name = "Weekend Sprint";
    race.State = "scheduled";
    race.Metric = "wins";
    race.StartsAt = "not a time";
    World.Data->Race = race;
    World.BuildLoaded();
    EXPECT_FALSE(World.Has("promo-panel", "is-hidden"));
    EXPECT_EQ(World.TextOf("promo-kicker"), "RACE · STARTING SOON");
    EXPECT_EQ(World.TextOf("promo-title"), "Weekend Sprint");
    EXPECT_EQ(World.TextOf("promo-line"), "");
    auto figures = World.Find("promo-figures")->QueryByClass("lobby__panel-figure");
    // The missing prize leaves out its whole figure, while the unreadable start keeps its figure
    // and shows a dash.
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0]->Q<Platform::Ui::Label>({}, "lobby__panel-figure-label")->Text(), "STARTS");
    EXPECT_EQ(figures[0]->Q<Platform::Ui::Label>({}, "lobby__panel-figure-value")->Text(), "—");
    // The mark goes to whichever figure ends the row, here the single one.
    EXPECT_TRUE(figures[0]->HasClass("is-last"));
}

TEST_F(LobbyPanels, ARunningRaceShowsItsPrizeInRupeesAndItsEnd)
{
    // The full counterpart of the race above: a known metric, a prize and a readable end time,
    // which give a filled line and two figures.
    LobbyRace race;
    race.Name = "Diwali Dash";
    race.State = "running";
    race.Metric = "weighted_turnover";
    race.TopPrize = "50000";
    race.PlacesPaid = 10;
    race.EndsAt = "2024-01-02T10:00:00Z";
    World.Data->Race = race;
    World.BuildLoaded();
    EXPECT_EQ(World.TextOf("promo-kicker"), "RACE · LIVE NOW");
    EXPECT_EQ(World.TextOf("promo-line"), "Ranks weighted wagering  ·  10 places paid");
    EXPECT_EQ(World.TextOf("promo-cta-label"), "See the board");
    auto figures = World.Find("promo-figures")->QueryByClass("lobby__panel-figure");
    ASSERT_EQ(figures.size(), 2u);
    // The first five bytes are "INR" and a non-breaking space, which takes two bytes in UTF-8. The
    // digits after them are not checked here.
    EXPECT_EQ(figures[0]->Q<Platform::Ui::Label>({}, "lobby__panel-figure-label")->Text(), "TOP PRIZE");
    EXPECT_EQ(figures[0]->Q<Platform::Ui::Label>({}, "lobby__panel-figure-value")->Text().substr(0, 5),
              "INR\u00A0");
    EXPECT_EQ(figures[1]->Q<Platform::Ui::Label>({}, "lobby__panel-figure-label")->Text(), "ENDS");
    // A running race shows when it ends instead of when it starts, in a short form without year or
    // seconds.
    EXPECT_EQ(figures[1]->Q<Platform::Ui::Label>({}, "lobby__panel-figure-value")->Text(), "2 Jan 10:00");

    World.Data->Race.reset();
    // Clearing the race has no effect on the screen until this event makes the lobby read it again
    // and hide the panel.
    World.Data->RacesEvent.Raise();
    EXPECT_TRUE(World.Has("promo-panel", "is-hidden"));
}

} // namespace
} // namespace Casino::Shell
