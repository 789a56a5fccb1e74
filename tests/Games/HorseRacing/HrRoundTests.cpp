// The round rules: an older race's lock, draw or settlement is dropped, an opening never; a
// resync enters the view's phase without the finish's sound, a drawn or settled view showing
// its order at once.

#include "Games/HorseRacing/HrScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::HorseRacing::Testing {
namespace {

using Client::Feel::GameSound;
using Models::RoundPhase;

// Each case raises one event on a fresh screen showing race 10, then checks phase and race id
// together, since an event could wrongly change one and leave the other.
TEST(HrRound, AnOlderRacesEventsAreDroppedButAnOpeningIsNot)
{
    struct Case
    {
        const char* Name;
        std::function<void(HrScreenTestWorld&)> Event;
        RoundPhase Phase;
        int64_t RoundShown;
    };
    // The draw cases capture this string by reference, so it has to outlive the table.
    const std::string order = OrderJson({3, 1, 2, 4, 5, 6, 7, 8});
    // With race 10 open, 9 is older and 11 later. The opening of 9 is taken, so the id shown goes
    // down from 10 to 9. An id of 0 does not count as older: it locks the race shown, and the id
    // stays 10. A lock or draw for 11 moves the screen to that race without an opening.
    const Case cases[] = {
        {"older lock", [](HrScreenTestWorld& w) { w.LockRace(9); }, RoundPhase::Open, 10},
        {"older draw", [&](HrScreenTestWorld& w) { w.DrawRace(9, order); }, RoundPhase::Open, 10},
        {"older settlement", [](HrScreenTestWorld& w) { w.SettleRace(9, "[]"); }, RoundPhase::Open, 10},
        {"older opening", [](HrScreenTestWorld& w) { w.OpenRace(9); }, RoundPhase::Open, 9},
        {"lock without id", [](HrScreenTestWorld& w) { w.LockRace(0); }, RoundPhase::Locked, 10},
        {"later lock", [](HrScreenTestWorld& w) { w.LockRace(11); }, RoundPhase::Locked, 11},
        {"later draw", [&](HrScreenTestWorld& w) { w.DrawRace(11, order); }, RoundPhase::Drawn, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HrScreenTestWorld w;
        w.Mount();
        w.OpenRace(10);
        c.Event(w);
        EXPECT_EQ(w.Screen->Phase(), c.Phase);
        EXPECT_EQ(w.Screen->RoundId(), c.RoundShown);
    }
}

// The dropped draw names runner 3 as winner, so lane 3 is the one that would leave the gate if its
// order were used. The 100 ms waited is more than twice the 40 ms reveal.
TEST(HrRound, AnOlderDrawPlacesNoHorse)
{
    HrScreenTestWorld w;
    w.Mount();
    w.OpenRace(10);
    w.DrawRace(9, OrderJson({3, 1, 2, 4, 5, 6, 7, 8}));
    w.Advance(100);
    EXPECT_DOUBLE_EQ(w.Screen->LanePosition(3), HorseRacingScreen::GatePercent);
    EXPECT_FALSE(w.Has("track", "is-finishing"));
    EXPECT_EQ(w.SoundCount(GameSound::CashOutDing), 0);
}

// The screen has heard no opening before the view, so race id, phase, order and bet count can come
// only from the resync.
TEST(HrRound, AResyncEntersTheViewsPhaseWithoutTheFinishSound)
{
    struct Case
    {
        const char* Name;
        std::string View;
        RoundPhase Phase;
        const char* Word;
        // True where the view carries an outcome, which must then place the field.
        bool Placed;
    };
    const std::string order = OrderJson({5, 2, 1, 3, 4, 6, 7, 8}, "head");
    const Case cases[] = {
        {"open", R"({"roundId":21,"phase":"open","locksInMs":4000})", RoundPhase::Open, "BETTING", false},
        {"locked", R"({"roundId":21,"phase":"locked","drawsInMs":4000})", RoundPhase::Locked, "NO MORE BETS",
         false},
        {"drawn", R"({"roundId":21,"phase":"drawn","outcome":)" + order + "}", RoundPhase::Drawn, "RESULT",
         true},
        {"settled", R"({"roundId":21,"phase":"settled","endsInMs":3000,"outcome":)" + order + "}",
         RoundPhase::Settled, "NEXT RACE", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HrScreenTestWorld w;
        w.Mount();
        // The second argument is spliced in right after the round object, so it starts with its
        // own comma and the bet count lands beside the round, not inside it.
        w.ResyncInto(c.View, R"(,"betCount":3)");
        w.Advance(200);
        EXPECT_EQ(w.Screen->Phase(), c.Phase);
        EXPECT_EQ(w.Screen->RoundId(), 21);
        EXPECT_EQ(w.Text("phase-label"), c.Word);
        EXPECT_EQ(w.Text("social-line"), "3 bets");
        EXPECT_EQ(w.SoundCount(GameSound::CashOutDing), 0);
        EXPECT_FALSE(w.Screen->RevealRunning());
        if (c.Placed) {
            // The settled snapshot at once: winner at 70, second 2.1 behind (a head), lanes in order.
            EXPECT_DOUBLE_EQ(w.Screen->LanePosition(5), 70.0);
            EXPECT_DOUBLE_EQ(w.Screen->LanePosition(2), 67.9);
            EXPECT_EQ(w.Screen->LaneOrder(), (std::vector<int32_t>{5, 2, 1, 3, 4, 6, 7, 8}));
            EXPECT_EQ(w.Text("track-caption"), "SULTAN WINS");
            EXPECT_EQ(w.Text("margin-line"), "By a head.");
            EXPECT_FALSE(w.Has("photo", "is-shown"));
            // One view adds its winner to the strip once.
            ASSERT_EQ(w.Screen->WinnersSeen().size(), 1u);
            EXPECT_EQ(w.Screen->WinnersSeen().front(), 5);
        } else {
            // An open or locked view has no outcome, so there is no winner to add.
            EXPECT_TRUE(w.Screen->WinnersSeen().empty());
        }
    }
}

// The same view twice is not recognised as one race: the strip holds runner 4 two times, and the
// tally counts entries, giving 2 of 2.
TEST(HrRound, EachResyncOfASettledRacePushesItsWinnerAgain)
{
    HrScreenTestWorld w;
    w.Mount();
    const std::string view =
        R"({"roundId":30,"phase":"settled","outcome":)" + OrderJson({4, 1, 2, 3, 5, 6, 7, 8}) + "}";
    w.ResyncInto(view);
    w.ResyncInto(view);
    EXPECT_EQ(w.Screen->WinnersSeen(), (std::deque<int32_t>{4, 4}));
    EXPECT_EQ(w.Text("trend-tally"), "Tara 2 of 2");
}

// Seven finishers are one short of the field, so the order is not used: no finish, photo, winner
// or sound. The phase still becomes drawn and the running that the lock started still ends.
TEST(HrRound, ADrawWithoutEightFinishersOnlyMovesThePhase)
{
    HrScreenTestWorld w;
    w.Mount();
    w.OpenRace(4);
    w.LockRace(4);
    w.DrawRace(4, R"({"order":[1,2,3,4,5,6,7],"margin":"nose"})");
    w.Advance(200);
    EXPECT_EQ(w.Screen->Phase(), RoundPhase::Drawn);
    EXPECT_FALSE(w.Has("track", "is-running"));
    EXPECT_FALSE(w.Has("track", "is-finishing"));
    EXPECT_FALSE(w.Has("photo", "is-shown"));
    EXPECT_TRUE(w.Screen->WinnersSeen().empty());
    EXPECT_EQ(w.SoundCount(GameSound::CashOutDing), 0);
}

TEST(HrRound, WithoutATransportTheScreenSaysSoAndRunsNothing)
{
    HrScreenTestWorld w;
    // Leaves the feed factory empty, so the screen mounts with nothing to subscribe to.
    w.Mount(/*withFeed=*/false);
    EXPECT_EQ(w.Text("betline-error"), "Not connected. Reopen the game to bet.");
    // Five tick periods of 100 ms, so a running clock would have written its text by now.
    w.Advance(500);
    EXPECT_EQ(w.Text("phase-label"), "NEXT RACE");
    EXPECT_TRUE(w.Has("phase-label", "hr__phase-label--settled"));
    EXPECT_EQ(w.Text("phase-clock"), "") << "no tick runs";
    EXPECT_FALSE(w.Screen->FeedStarted());
}

// Each change of phase must take the previous tone class off as well as put the new one on. The
// checks follow the events with no time advanced, so labels and classes have to change while the
// event is handled.
TEST(HrRound, ThePhaseLabelTakesOneToneAndTheBarLocksOutsideBetting)
{
    HrScreenTestWorld w;
    w.Mount();
    w.OpenRace(2);
    EXPECT_TRUE(w.Has("phase-label", "hr__phase-label--open"));
    EXPECT_FALSE(w.Has("phase-label", "hr__phase-label--settled"));
    EXPECT_FALSE(w.Has("phase-bar", "hr__phase-bar--locked"));
    EXPECT_EQ(w.Text("track-caption"), "AT THE GATE");
    w.LockRace(2);
    EXPECT_TRUE(w.Has("phase-label", "hr__phase-label--locked"));
    EXPECT_FALSE(w.Has("phase-label", "hr__phase-label--open"));
    EXPECT_TRUE(w.Has("phase-bar", "hr__phase-bar--locked"));
    EXPECT_TRUE(w.Has("track", "is-running"));
    EXPECT_EQ(w.Text("track-caption"), "RESULT SEALED \u00B7 RUNNING");
    EXPECT_EQ(w.Text("margin-line"), "Drawn when betting closed. Nothing from here can change it.");
}

// Follows the balance through two settlements: race 6 brings its own figure, race 7 brings none
// and falls back on the wallet.
TEST(HrRound, TheSettlementsBalanceOrTheWalletsAndTheSocialLine)
{
    HrScreenTestWorld w;
    w.MountWithBalance("1000");
    w.OpenRace(6);
    Models::RoundBetEvent one;
    // A count of 1 takes the singular, where the resync's 3 reads "3 bets".
    one.BetCount = 1;
    w.Horse->Public.Raise(one);
    EXPECT_EQ(w.Text("social-line"), "1 bet");
    // The balance is passed as JSON text and so carries its own quotes; an empty string, as for
    // race 7, leaves the field out of the message.
    w.SettleRace(6, "[]", "\"1250\"");
    EXPECT_EQ(w.Text("balance-amount"), w.Context.Amounts().BalanceFigure(Platform::Decimal(1250)));
    // The mount's read was already answered and cleared, so an empty list means this settlement
    // asked for none.
    EXPECT_TRUE(w.Horse->BalanceReads.empty());
    // Without one the wallet is asked once, and its answer shown.
    w.OpenRace(7);
    // The opening clears the count of the race before.
    EXPECT_EQ(w.Text("social-line"), "");
    w.SettleRace(7, "[]", "");
    ASSERT_EQ(w.Horse->BalanceReads.size(), 1u);
    // Until the wallet answers, the 1250 from race 6 stays on show; the answer then replaces it
    // with 1175.
    EXPECT_EQ(w.Text("balance-amount"), w.Context.Amounts().BalanceFigure(Platform::Decimal(1250)));
    w.AnswerBalance("1175");
    EXPECT_EQ(w.Text("balance-amount"), w.Context.Amounts().BalanceFigure(Platform::Decimal(1175)));
}

} // namespace
} // namespace Casino::Games::HorseRacing::Testing
