// The lottery screen's draws: round adoption, the reveal on a fake scheduler, the held
// settlement, the banner, the mine labels, snapshots, the results strip, the clock and the
// fairness records, over a hand feed on the manual clock (reveal 40 ms, normal 20, spring 20).
#include "Games/Lottery/LotteryScreenWorld.h"

#include "Games/Lottery/LotteryDrumArt.h"
#include "TestNames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Lottery {
namespace {

using ::testing::HasSubstr;
using Testing::LotteryWorld;

// The same timings as the world's, in ms. The waits below are worked out from them: ball i lands
// at (i + 1) * 40, and the reveal ends at 20 + 5 * 40 = 220.
constexpr int64_t kReveal = 40;
constexpr int64_t kNormal = 20;

// The wells that show a dropped ball, as "1100".
std::string Dropped(LotteryWorld& w)
{
    // Reads the wells from left to right, so a single string compare checks both how many balls
    // have landed and which ones.
    std::string marks;
    for (int i = 0; i < 4; ++i)
        marks += w.Has("ball-" + std::to_string(i), "is-dropped") ? '1' : '0';
    return marks;
}

// Bet 100 is the id the world gives the first acknowledged ticket. The payout is 95 times the
// stake of 100, a win that stays below the grand one.
const char* kWin = R"([{"betId":100,"stake":"100","payout":"9500","multiplier":"95","won":true}])";

// An opening is taken whatever its id, since it starts a new draw. Other events must name the
// current draw, or a late lock would close sales on the wrong one.
TEST(LotteryRounds, AdoptsEveryOpeningAndDropsEventsOfAnotherDraw)
{
    LotteryWorld w;
    w.Open(0);
    EXPECT_EQ(w.Screen->Phase(), Models::RoundPhase::Open) << "an opening with no id is still adopted";
    w.Open(9);
    EXPECT_EQ(w.Text("draw-id"), "DRAW 9");
    w.Lock(8);
    EXPECT_EQ(w.Screen->Phase(), Models::RoundPhase::Open) << "a lock of another draw changes nothing";
    w.Open(4);
    EXPECT_EQ(w.Screen->RoundId(), 4) << "an opening of any id is adopted, an earlier one too";
    w.Lock(4);
    EXPECT_EQ(w.Screen->Phase(), Models::RoundPhase::Locked);
    EXPECT_EQ(w.Text("phase-label"), "SALES CLOSED");
    // The lock alone starts the balls charging and the drum spinning, before any digits are known.
    EXPECT_TRUE(w.Has("ball-0", "is-charging"));
    EXPECT_TRUE(w.Screen->Drum()->Spinning());
}

TEST(LotteryReveal, DropsBallIAtIPlusOneRevealsAndEndsAtNormalPlusFive)
{
    LotteryWorld w;
    w.Open(5);
    w.Lock(5);
    w.Draw(5, "5903");
    EXPECT_EQ(w.Text("phase-label"), "DRAWING");
    EXPECT_TRUE(w.Has("ball-0", "is-tumbling"));
    EXPECT_TRUE(w.Screen->RevealRunning());
    std::vector<std::string> seen;
    // Runs to 240 ms in 5 ms steps, past the end at 220, so the last ball, the stopped drum and
    // the pushed result are all covered.
    for (int64_t t = 0; t < kNormal + 5 * kReveal + 20; t += 5) {
        w.Advance(5);
        // Keeps a state only when it differs from the one before. Two balls landing in one step
        // would lose an entry, and a ball lifted again would add one.
        if (seen.empty() || seen.back() != Dropped(w)) seen.push_back(Dropped(w));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0000", "1000", "1100", "1110", "1111"}));
    EXPECT_EQ(w.Text("ball-digit-3"), "3");
    EXPECT_EQ(w.Text("wells-caption"), "THIS DRAW");
    EXPECT_FALSE(w.Screen->RevealRunning());
    EXPECT_FALSE(w.Screen->Drum()->Spinning());
    // The result joins the strip at the end of the reveal, so the history does not give the digits
    // away while balls are still falling.
    ASSERT_EQ(w.Screen->Results().size(), 1U);
    EXPECT_EQ(w.Screen->Results()[0].Result, "5903");
}

TEST(LotteryReveal, TheFirstBallLandsOnlyAfterOneReveal)
{
    LotteryWorld w;
    w.Open(5);
    w.Draw(5, "5903");
    // 35 ms is just short of the first landing at 40. The further 30 reach 65, past the first ball
    // and before the second at 80.
    w.Advance(kReveal - 5);
    EXPECT_EQ(Dropped(w), "0000");
    EXPECT_NE(w.Text("ball-digit-0"), "") << "the balls tumble through digits meanwhile";
    w.Advance(30);
    EXPECT_EQ(Dropped(w), "1000");
}

TEST(LotteryReveal, ANewOpeningKillsThePendingStepsOfTheReveal)
{
    LotteryWorld w;
    w.Open(5);
    w.Draw(5, "5903");
    // 65 ms in, one ball is down and three steps and the ending are still pending when draw 6
    // opens.
    w.Advance(kReveal + 25);
    ASSERT_EQ(Dropped(w), "1000");
    w.Open(6);
    EXPECT_EQ(Dropped(w), "0000");
    EXPECT_EQ(w.Text("wells-caption"), "WAITING FOR THE FIRST DRAW");
    // Another 260 ms goes well past the old ending at 220, so a step that was still alive would
    // have marked a well or pushed a result by now.
    w.Advance(kNormal + 5 * kReveal + 40);
    EXPECT_EQ(Dropped(w), "0000") << "a step of the old generation does nothing";
    EXPECT_TRUE(w.Screen->Results().empty()) << "the cut reveal never ends, so pushes nothing";
    EXPECT_EQ(w.Screen->Phase(), Models::RoundPhase::Open);
}

// Three digits cannot fill four wells, so no reveal starts. Without a running reveal there is
// nothing to wait for, and the settlement shows with no time advanced.
TEST(LotteryReveal, ADrawWithoutFourDigitsRevealsNothingAndSettlesAtOnce)
{
    LotteryWorld w;
    w.SetBalance("1000");
    w.Open(5);
    w.Key("1234");
    w.Press("place");
    w.Ack(0, true, 5);
    w.DrawOutcome(5, R"({"digits":[1,2,3]})");
    EXPECT_FALSE(w.Screen->RevealRunning());
    w.Settle(5, kWin);
    EXPECT_TRUE(w.Has("result", "is-shown"));
}

TEST(LotterySettlement, HeldThroughTheRevealReplacedByALaterOneAndShownAtItsEnd)
{
    LotteryWorld w;
    w.SetBalance("1000");
    w.Open(5);
    w.Key("1234");
    w.Press("place");
    w.Ack(0, true, 5);
    w.Draw(5, "5903");
    // Arrives while the balls are falling, so it is held. Showing it now would tell the player the
    // outcome before the digits do.
    w.Settle(5, R"([{"betId":100,"stake":"100","payout":"0","multiplier":"0","won":false}])", "900");
    w.Settle(5, kWin, "10400");
    EXPECT_FALSE(w.Has("result", "is-shown"));
    // 210 ms is still inside the reveal; the next 15 pass its end at 220. Banner, verdict and
    // balance then appear together, from the later settlement only.
    w.Advance(kNormal + 5 * kReveal - 10);
    EXPECT_FALSE(w.Has("result", "is-shown")) << "held until the reveal's end";
    w.Advance(15);
    EXPECT_TRUE(w.Has("result", "is-shown"));
    EXPECT_EQ(w.Text("result-label"), "WON") << "the later settlement replaced the held one";
    EXPECT_EQ(w.Text("balance-amount"), "10400.00");
}

// The held settlement belongs to draw 5 and must go with it. The wait of 240 ms passes the time at
// which the old reveal would have shown it.
TEST(LotterySettlement, AnOpeningDropsAHeldSettlement)
{
    LotteryWorld w;
    w.SetBalance("1000");
    w.Open(5);
    w.Key("1234");
    w.Press("place");
    w.Ack(0, true, 5);
    w.Draw(5, "5903");
    w.Settle(5, kWin);
    w.Open(6);
    w.Advance(kNormal + 5 * kReveal + 20);
    EXPECT_FALSE(w.Has("result", "is-shown"));
}

// Replacement works only while a settlement is held. With no reveal running the first one is
// presented at once, and a later one for the same draw must not change the verdict, the balance or
// the slip row, nor celebrate again.
TEST(LotterySettlement, ASecondSettlementOfTheSameDrawIsDropped)
{
    LotteryWorld w;
    w.SetBalance("1000");
    w.Open(5);
    w.Key("1234");
    w.Press("place");
    w.Ack(0, true, 5);
    w.Settle(5, R"([{"betId":100,"stake":"100","payout":"0","multiplier":"0","won":false}])", "900");
    ASSERT_EQ(w.Text("result-label"), "LOST");
    const int celebrations = w.Pulses();
    w.Settle(5, kWin, "10400");
    EXPECT_EQ(w.Text("result-label"), "LOST");
    EXPECT_EQ(w.Text("balance-amount"), "900.00") << "a repeat moves no money";
    EXPECT_EQ(w.Pulses(), celebrations);
    EXPECT_TRUE(w.SlipRow(0)->HasClass("is-lost"));
}

// One settlement of the single ticket of 100 and what the player should read from it. Amount and
// Row are matched as parts of the shown text, Word and KindClass exactly.
struct BannerRow
{
    // Also supplies the name of the test case.
    const char* Why;
    const char* Bets;
    const char* Word;
    const char* Amount;
    const char* KindClass;
    bool Grand;
    // Looked for in the amount on the ticket's own slip row, which may differ from the banner: a
    // win of 95 shows its multiplier there.
    const char* Row;
};

class LotteryBanner : public ::testing::TestWithParam<BannerRow>
{
};

TEST_P(LotteryBanner, NamesTheVerdictWithWhatCameBack)
{
    const BannerRow& row = GetParam();
    LotteryWorld w;
    w.SetBalance("100000");
    w.Open(5);
    w.Key("1234");
    w.Press("place");
    w.Ack(0, true, 5);
    // No draw was revealed, so the settlement is presented without moving the clock.
    w.Settle(5, row.Bets);
    EXPECT_EQ(w.Text("result-label"), row.Word);
    EXPECT_THAT(w.Text("result-amount"), HasSubstr(row.Amount));
    EXPECT_TRUE(w.Has("result", row.KindClass));
    EXPECT_EQ(w.Has("result", "is-grand"), row.Grand);
    EXPECT_THAT(w.SlipAmount(0), HasSubstr(row.Row));
}

// The verdict follows the money, not the won flag: 50 back on 100 is marked won and 100 back is
// marked lost, yet both read PART BACK. Nothing back reads LOST, more than the stake reads WON. Of
// the two wins, only the one at 400 is grand.
INSTANTIATE_TEST_SUITE_P(
    Table, LotteryBanner,
    ::testing::Values(
        BannerRow{"a win", R"([{"betId":100,"stake":"100","payout":"9500","multiplier":"95","won":true}])",
                  "WON", "+\u20b99500.00", "lt__result--won", false, "  \u00b7  95.00\u00d7"},
        BannerRow{"a grand win from 400",
                  R"([{"betId":100,"stake":"100","payout":"40000","multiplier":"400","won":true}])", "WON",
                  "40000.00", "lt__result--won", true, "+\u20b940000.00"},
        BannerRow{"a part return shows what came back",
                  R"([{"betId":100,"stake":"100","payout":"50","multiplier":"0.5","won":true}])", "PART BACK",
                  "50.00", "lt__result--push", false, "+\u20b950.00"},
        BannerRow{"a refund of the whole stake is a part return too",
                  R"([{"betId":100,"stake":"100","payout":"100","multiplier":"1","won":false}])", "PART BACK",
                  "100.00", "lt__result--push", false, "+\u20b9100.00"},
        BannerRow{"lost with the stake only when nothing came back",
                  R"([{"betId":100,"stake":"100","payout":"0","multiplier":"0","won":false}])", "LOST",
                  "\u2212\u20b9100.00", "lt__result--lost", false, "\u2212\u20b9100.00"}),
    TestNames::From(&BannerRow::Why));

// A player without a ticket still receives a settlement, and has no verdict to be shown.
TEST(LotterySettlement, ASettlementWithNoBetsShowsNoBanner)
{
    LotteryWorld w;
    w.Open(5);
    w.Settle(5, "[]");
    EXPECT_FALSE(w.Has("result", "is-shown"));
}

TEST(LotteryMine, MarksAStraightsDigitsHitAsTheirBallsLand)
{
    LotteryWorld w;
    w.Open(5);
    w.Press("tab-straight");
    // A straight of length 2 covers the last two wells, so "03" sits in wells 2 and 3 and the
    // first two show "-". Against 5903 both digits match their own position.
    w.Press("len-2");
    w.Key("03");
    EXPECT_EQ(w.Text("mine-0"), "-");
    EXPECT_EQ(w.Text("mine-2"), "0");
    EXPECT_TRUE(w.Has("mine-2", "is-open"));
    w.Draw(5, "5903");
    w.Advance(kNormal + 5 * kReveal + 10);
    EXPECT_EQ(w.Text("mine-2"), "0 HIT");
    EXPECT_EQ(w.Text("mine-3"), "3 HIT");
    EXPECT_TRUE(w.Has("mine-3", "is-hit"));
    EXPECT_EQ(w.Text("mine-1"), "-");
}

// 3095 holds the same digits as 5903, so a check by value would mark it. A box has no fixed
// positions, and its wells stay open whatever lands.
TEST(LotteryMine, NeverMarksABox)
{
    LotteryWorld w;
    w.Open(5);
    w.Press("tab-box4");
    w.Key("3095");
    w.Draw(5, "5903");
    w.Advance(kNormal + 5 * kReveal + 10);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(w.Has("mine-" + std::to_string(i), "is-open"));
        EXPECT_THAT(w.Text("mine-" + std::to_string(i)), ::testing::Not(HasSubstr("HIT")));
    }
}

// A snapshot can stand in for an opening the client missed. For the same draw it only refreshes,
// for another it clears the slip and the total and moves the accepted ticket to LastDraw, where
// repeat can find it.
TEST(LotterySnapshot, OfAnotherDrawRunsTheOpeningResetFirst)
{
    LotteryWorld w;
    w.SetBalance("1000");
    w.Open(5);
    w.Key("1234");
    w.Press("place");
    w.Ack(0, true, 5);
    ASSERT_EQ(w.SlipRows(), 1U);
    w.Resync(R"({"roundId":5,"phase":"open","locksInMs":3000})", R"(,"betCount":4)");
    EXPECT_EQ(w.SlipRows(), 1U) << "a snapshot of the same draw keeps its slip";
    EXPECT_EQ(w.Text("draw-count"), "4 tickets in");
    w.Resync(R"({"roundId":7,"phase":"open","locksInMs":3000})");
    EXPECT_EQ(w.SlipRows(), 0U);
    EXPECT_EQ(w.Text("betline-total"), "-");
    EXPECT_EQ(w.Screen->LastDraw().size(), 1U);
    EXPECT_EQ(w.Text("draw-id"), "DRAW 7");
    w.Settle(5, kWin);
    EXPECT_FALSE(w.Has("result", "is-shown")) << "the old draw's settlement is another draw's now";
}

// Someone who joins after the draw gets all four balls down with no reveal. The same snapshot can
// arrive again after another resync, so the strip must not list draw 8 twice.
TEST(LotterySnapshot, ARejoinWhileDrawnShowsTheDigitsAtOnceAndPushesThemOnce)
{
    LotteryWorld w;
    const std::string drawn =
        R"({"roundId":8,"phase":"drawn","endsInMs":900,"outcome":{"digits":[0,3,7,1]}})";
    w.Resync(drawn);
    EXPECT_EQ(Dropped(w), "1111");
    EXPECT_EQ(w.Text("wells-caption"), "THIS DRAW");
    EXPECT_EQ(w.Text("ball-digit-1"), "3");
    w.Resync(drawn);
    ASSERT_EQ(w.Screen->Results().size(), 1U);
    EXPECT_EQ(w.Screen->Results()[0].Result, "0371");
}

TEST(LotteryHistory, KeepsTheNewestEightAndCountsTheLastDigits)
{
    LotteryWorld w;
    // Nine settled rounds, each with its own number as last digit. Round 1 drops off, and the
    // newest comes first.
    for (int round = 1; round <= 9; ++round) {
        w.Resync("{\"roundId\":" + std::to_string(round) +
                 ",\"phase\":\"settled\",\"outcome\":{\"digits\":[1,2,3," + std::to_string(round) + "]}}");
    }
    ASSERT_EQ(w.Screen->Results().size(), 8U);
    EXPECT_EQ(w.Screen->Results().front().RoundId, 9);
    EXPECT_EQ(w.Get<Platform::Ui::Element>("history")->ContentContainer()->ChildCount(), 8U);
    // Last digits 9..2: odd 9 7 5 3, even 8 6 4 2; low 4 3 2, high 9 8 7 6 5.
    EXPECT_EQ(w.Text("trend-line"), "Last digit over 8 draws  \u00b7  ODD 4  EVEN 4  \u00b7  LOW 3  HIGH 5");
}

TEST(LotteryHistory, StartsEmpty)
{
    LotteryWorld w;
    // With no results the strip holds a placeholder item, so its child count alone does not tell
    // whether there is any history.
    EXPECT_EQ(w.Text("trend-line"), "Results land here as draws settle.");
    EXPECT_TRUE(w.Get<Platform::Ui::Element>("history")->ContentContainer()->ChildAt(0)->HasClass(
        "lt__history-item--empty"));
}

TEST(LotteryClock, ReadsSecondsUnderAMinuteAndMinutesAbove)
{
    LotteryWorld w;
    // Set before the opening that carries it. The clock rounds up: 59,001 ms counts as 60 seconds
    // and reads "1:00", and 100 ms later 58,901 counts as 59.
    w.LocksInMs = 59'001;
    w.Open(5);
    w.Advance(0);
    EXPECT_EQ(w.Text("phase-clock"), "1:00");
    w.Advance(100);
    EXPECT_EQ(w.Text("phase-clock"), "59s");
}

// The hash comes with the opening and the seed with the settlement, so neither event has the full
// record. They are joined under the round id. Round 0 names no draw, and keeping it would mix the
// records of unrelated draws.
TEST(LotteryFairness, MergesARoundsRecordsAndIgnoresRoundZero)
{
    LotteryWorld w;
    w.Open(5, R"(,"fairness":{"seedHash":"abc"})");
    w.PublicSettle(5, R"(,"fairness":{"serverSeed":"s33d"})");
    w.Open(0, R"(,"fairness":{"seedHash":"zero"})");
    ASSERT_EQ(w.Screen->Fairness().size(), 1U);
    const LtFairness& record = w.Screen->Fairness().at(5);
    EXPECT_EQ(record.SeedHash, "abc") << "a missing hash is filled from the stored record";
    EXPECT_EQ(record.ServerSeed, "s33d");
}

TEST(LotteryDemo, RebuildsTheSettlementAfterThePublicOneAndPresentsIt)
{
    // Left unmounted so that the demo view can be put in the context before the screen reads it.
    LotteryWorld w(false);
    auto demo = std::make_shared<RoundCards::Testing::HandDemoView>();
    w.Context.Demo = demo;
    w.MountNow();
    EXPECT_EQ(w.Text("balance-amount"), "500.00") << "demo credits show";
    w.Open(5);
    w.Key("1234");
    w.Press("place");
    EXPECT_EQ(w.Text("place-label"), "DEMO PLACE BET");
    // The acknowledgement carries a balance of 400, which a real bet would show; in demo it is
    // ignored.
    w.Ack(0, true, 5, "400");
    EXPECT_EQ(w.Text("balance-amount"), "500.00") << "credits come from the demo session, not the answer";
    // The public settlement knows nothing of the player's bets. It makes the screen ask the feed
    // for draw 5 and refresh the credits once.
    w.PublicSettle(5);
    ASSERT_EQ(w.Feed->DemoAsked, (std::vector<int64_t>{5}));
    EXPECT_EQ(demo->Refreshes, 1);
    Models::RoundSettledEvent rebuilt = Models::RoundSettledEvent::FromJson(
        Net::JsonValue::Parse(std::string(R"({"roundId":5,"bets":)") + kWin + "}"), w.Now());
    // Plays the feed's answer by hand. From here the rebuilt event is presented like a real
    // settlement, and its win is reported to the demo view.
    w.Feed->OnDemo(rebuilt);
    EXPECT_EQ(w.Text("result-label"), "WON");
    EXPECT_EQ(demo->Wins, 1);
}

} // namespace
} // namespace Casino::Games::Lottery
