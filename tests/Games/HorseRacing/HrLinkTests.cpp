// A dropped realtime link: the phase says so, the field stops and no runner is offered until the
// course answers again; the room's answer then puts the race back in its phase, without a sound,
// and the wallet is read once for what a race settled meanwhile did.

#include "Games/HorseRacing/HrScreenTestWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace Casino::Games::HorseRacing::Testing {
namespace {

using Client::Feel::GameSound;
using Models::RoundPhase;

// Asks each of the eight runner buttons for its own enabled flag, so 8 means the whole field can
// be tapped and 0 that no runner can.
int EnabledRows(HrScreenTestWorld& w)
{
    int n = 0;
    for (int runner = 1; runner <= 8; ++runner)
        n += w.Get<Platform::Ui::Button>("runner-" + std::to_string(runner))->EnabledSelf() ? 1 : 0;
    return n;
}

TEST(HrLink, ADroppedLinkSaysSoAndOffersNoRunner)
{
    struct Case
    {
        const char* Name;
        std::function<void(HrScreenTestWorld&)> Race;
    };
    // Both cases end in the same checks, so what the screen shows after a drop may not depend on
    // the phase it was in.
    const Case cases[] = {
        {"while betting", [](HrScreenTestWorld& w) { w.OpenRace(12); }},
        {"while the field runs",
         [](HrScreenTestWorld& w) {
             w.OpenRace(12);
             // The draw is 10000 ms away and only 1000 ms pass, so the link drops with about 9000
             // ms of running left and a moving field to stop.
             w.LockRace(12, 10000);
             w.Advance(1000);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HrScreenTestWorld w;
        w.MountWithBalance("1000");
        c.Race(w);
        w.Horse->Link.Raise(false);
        // Three tick periods of 100 ms, long enough for a clock that still ticked to write a
        // countdown over the empty text.
        w.Advance(300);
        EXPECT_TRUE(w.Screen->LinkDown());
        EXPECT_EQ(w.Screen->Phase(), RoundPhase::Unknown);
        EXPECT_EQ(w.Text("phase-label"), "LINK DOWN");
        EXPECT_TRUE(w.Has("phase-label", "is-link-down"));
        EXPECT_EQ(w.Text("phase-clock"), "") << "no countdown to a moment nobody will tell";
        EXPECT_EQ(w.Text("margin-line"),
                  "Lost the link to the course. Bets placed stand; the race comes back with the link.");
        EXPECT_EQ(EnabledRows(w), 0);
        EXPECT_FALSE(w.Sounds->Looping()) << "the running loop stops with the field";
        EXPECT_FALSE(w.Has("track", "is-running"));
        // Sampled after the drop and compared exactly a second later, so even a slow drift of the
        // lane fails.
        const double held = w.Screen->LanePosition(3);
        w.Advance(1000);
        EXPECT_DOUBLE_EQ(w.Screen->LanePosition(3), held) << "the field waits for the course";
        // The count above reads only the flags; this tap shows that no bet reaches the feed
        // either. Neither case placed one before, so the list must be empty.
        w.TapRunner(3);
        EXPECT_TRUE(w.Horse->Bets.empty());
    }
}

TEST(HrLink, TheRoomsAnswerPutsTheRaceBackInItsPhaseWithoutASound)
{
    struct Case
    {
        const char* Name;
        std::string View;
        RoundPhase Phase;
        const char* Word;
        int Rows;
    };
    // Runner 4 wins here, the one backed below, so the settled case is a race the player won while
    // the link was down.
    const std::string order = OrderJson({4, 1, 2, 3, 5, 6, 7, 8}, "nose");
    const Case cases[] = {
        {"betting again", R"({"roundId":13,"phase":"open","locksInMs":4000})", RoundPhase::Open, "BETTING",
         8},
        {"running", R"({"roundId":12,"phase":"locked","drawsInMs":4000})", RoundPhase::Locked, "NO MORE BETS",
         0},
        {"settled while down", R"({"roundId":12,"phase":"settled","endsInMs":3000,"outcome":)" + order + "}",
         RoundPhase::Settled, "NEXT RACE", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HrScreenTestWorld w;
        w.MountWithBalance("1000");
        w.OpenRace(12);
        w.TapRunner(4);
        // The bet is taken in race 12 before the drop. The open case then comes back in race 13,
        // the other two in race 12 itself.
        w.AckBet(0, true, 12);
        w.Horse->Link.Raise(false);
        w.Advance(200);
        w.Horse->Link.Raise(true);
        EXPECT_EQ(w.Text("phase-label"), "NEXT RACE") << "back, waiting for the room's answer";
        EXPECT_FALSE(w.Has("phase-label", "is-link-down"));
        // Mounting answered and cleared its own read, so the one counted here was asked for later.
        EXPECT_EQ(w.Horse->BalanceReads.size(), 1U) << "the wallet, for what the race left";
        // Cues from the tap and the bet's answer are dropped, so the counts below cover only what
        // the room's answer sets off.
        w.Sounds->Cues.clear();
        w.ResyncInto(c.View);
        w.Advance(200);
        EXPECT_FALSE(w.Screen->LinkDown());
        EXPECT_EQ(w.Screen->Phase(), c.Phase);
        EXPECT_EQ(w.Text("phase-label"), c.Word);
        EXPECT_EQ(EnabledRows(w), c.Rows);
        for (GameSound sound : {GameSound::CashOutDing, GameSound::WinSmall, GameSound::WinChime,
                                GameSound::WinBig, GameSound::CoinShower})
            EXPECT_EQ(w.SoundCount(sound), 0);
        EXPECT_FALSE(w.Has("photo", "is-shown")) << "a finish missed is shown at once, not replayed";
        // Runs the pending read's callback; 1380 must replace the 900 that came with the bet's
        // answer.
        w.AnswerBalance("1380");
        EXPECT_EQ(w.Text("balance-amount"),
                  w.Context.Amounts().BalanceFigure(Platform::Decimal::Parse("1380")));
    }
}

// The room may answer before the link's return is heard: the answer alone brings the race back,
// and the return that follows changes nothing.
TEST(HrLink, AnAnswerBeforeTheReturnStandsAndTheWalletIsReadOnce)
{
    HrScreenTestWorld w;
    w.MountWithBalance("1000");
    w.OpenRace(20);
    w.Horse->Link.Raise(false);
    // The screen still counts the link as down when this view arrives.
    w.ResyncInto(R"({"roundId":20,"phase":"locked","drawsInMs":5000})");
    w.Horse->Link.Raise(true);
    w.Advance(200);
    EXPECT_EQ(w.Screen->Phase(), RoundPhase::Locked);
    EXPECT_EQ(w.Text("phase-label"), "NO MORE BETS");
    EXPECT_EQ(w.Horse->BalanceReads.size(), 1U);
    // The pending read was never answered, so it is still in the list and a second one would make
    // the count 2.
    w.Horse->Link.Raise(true);
    EXPECT_EQ(w.Horse->BalanceReads.size(), 1U) << "a second return without a drop is no news";
}

} // namespace
} // namespace Casino::Games::HorseRacing::Testing
