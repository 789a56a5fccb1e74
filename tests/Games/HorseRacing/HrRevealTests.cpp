// The finish reveal: a settlement that arrives while it runs waits for its end (after the caption,
// the photo and the winners strip), the latest replacing an earlier one; one that arrives after it
// shows at once; an opening discards a held one and the overtaken reveal.

#include "Games/HorseRacing/HrScreenTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Casino::Games::HorseRacing::Testing {
namespace {

using Client::Feel::GameSound;

// One lost bet of 100 and one won bet paying 350 on 100.
const char* kWonBets =
    R"([{"betId":100,"stake":"100","payout":"0","multiplier":"0","won":false},
        {"betId":101,"stake":"100","payout":"350","multiplier":"3.5","won":true}])";
const char* kLostBets = R"([{"betId":100,"stake":"100","payout":"0","multiplier":"0","won":false}])";

void DrawPhoto(HrScreenTestWorld& w, int64_t round)
{
    w.OpenRace(round);
    w.LockRace(round);
    w.DrawRace(round, OrderJson({2, 7, 1, 3, 4, 5, 6, 8}, "short_head"));
}

TEST(HrReveal, ASettlementDuringTheRevealWaitsForCaptionPhotoAndTrend)
{
    HrScreenTestWorld w;
    w.Mount();
    DrawPhoto(w, 8);
    EXPECT_EQ(w.Text("track-caption"), "THE FINISH");
    EXPECT_EQ(w.SoundCount(GameSound::CashOutDing), 1);
    w.SettleRace(8, kWonBets);
    EXPECT_TRUE(w.Screen->HoldsSettlement());
    EXPECT_FALSE(w.Has("result", "is-shown"));
    EXPECT_TRUE(w.Screen->WinnersSeen().empty());
    EXPECT_EQ(w.Text("phase-label"), "NEXT RACE");

    w.Advance(kRevealMs + 5);
    EXPECT_FALSE(w.Screen->HoldsSettlement());
    EXPECT_EQ(w.Text("track-caption"), "BIJLI WINS");
    EXPECT_EQ(w.Text("margin-line"), "By a short head.");
    EXPECT_TRUE(w.Has("photo", "is-shown"));
    EXPECT_EQ(w.Text("photo-line"), "Bijli from Neelam, by a short head.");
    EXPECT_EQ(w.Screen->WinnersSeen(), (std::deque<int32_t>{2}));
    EXPECT_EQ(w.Screen->LaneOrder(), (std::vector<int32_t>{2, 7, 1, 3, 4, 5, 6, 8}));
    EXPECT_TRUE(w.Has("result", "is-shown"));
    EXPECT_TRUE(w.Has("result", "hr__result--won"));
    EXPECT_EQ(w.Text("result-label"), "WON");
    // The photo stays two reveal times.
    w.Advance(2 * kRevealMs + 10);
    EXPECT_FALSE(w.Has("photo", "is-shown"));
}

TEST(HrReveal, TheHeldSettlementIsTheLatest)
{
    HrScreenTestWorld w;
    w.Mount();
    DrawPhoto(w, 8);
    w.SettleRace(8, kWonBets);
    w.SettleRace(8, kLostBets);
    w.Advance(kRevealMs + 5);
    EXPECT_TRUE(w.Has("result", "hr__result--lost"));
    EXPECT_EQ(w.Text("result-label"), "LOST");
}

TEST(HrReveal, ASettlementAfterTheRevealShowsAtOnce)
{
    HrScreenTestWorld w;
    w.Mount();
    DrawPhoto(w, 8);
    w.Advance(kRevealMs + 5);
    w.SettleRace(8, kWonBets);
    EXPECT_TRUE(w.Has("result", "is-shown"));
    EXPECT_EQ(w.Text("result-label"), "WON");
}

TEST(HrReveal, AnOpeningDiscardsTheHeldSettlementAndTheOvertakenReveal)
{
    HrScreenTestWorld w;
    w.Mount();
    DrawPhoto(w, 8);
    w.SettleRace(8, kWonBets);
    w.OpenRace(9);
    w.Advance(4 * kRevealMs);
    EXPECT_FALSE(w.Screen->HoldsSettlement());
    EXPECT_FALSE(w.Has("result", "is-shown"));
    EXPECT_EQ(w.Text("track-caption"), "AT THE GATE");
    EXPECT_FALSE(w.Has("photo", "is-shown"));
    EXPECT_TRUE(w.Screen->WinnersSeen().empty());
    EXPECT_EQ(w.Screen->LaneOrder(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(HrReveal, PayingBackExactlyTheStakesIsLost)
{
    struct Case
    {
        const char* Name;
        const char* Bets;
        const char* Word;
        const char* Kind;
    };
    const Case cases[] = {
        {"paid its stake", R"([{"betId":1,"stake":"100","payout":"100","multiplier":"1","won":true}])",
         "LOST", "hr__result--lost"},
        {"paid a cent more",
         R"([{"betId":1,"stake":"100","payout":"100.01","multiplier":"1.0001","won":true}])", "WON",
         "hr__result--won"},
        {"nothing back", kLostBets, "LOST", "hr__result--lost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HrScreenTestWorld w;
        w.Mount();
        w.OpenRace(8);
        w.SettleRace(8, c.Bets);
        EXPECT_EQ(w.Text("result-label"), c.Word);
        EXPECT_TRUE(w.Has("result", c.Kind));
    }
}

TEST(HrReveal, AWinPlaysTheRaceWinSoundOfItsTier)
{
    struct Case
    {
        const char* Multiplier;
        GameSound Sound;
        float Volume;
    };
    // Heat tiers from 1.5 (mid), 5 (high) and 20 (max); the race's own sound besides the ladder's.
    const Case cases[] = {
        {"1.2", GameSound::WinSmall, 0.55f},
        {"3.5", GameSound::WinChime, 0.7f},
        {"8", GameSound::CoinShower, 0.5f},
        {"25", GameSound::CoinShower, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Multiplier);
        HrScreenTestWorld w;
        w.Mount();
        w.OpenRace(8);
        const std::string m = c.Multiplier;
        w.SettleRace(8, R"([{"betId":1,"stake":"100","payout":")" +
                            std::to_string(static_cast<int>(std::stod(m) * 100)) + R"(","multiplier":")" + m +
                            R"(","won":true}])");
        bool found = false;
        for (const auto& cue : w.Sounds->Cues)
            found = found || (cue.What == RecordingFeedback::Kind::Sound && cue.Sound == c.Sound &&
                              std::abs(cue.Volume - c.Volume) < 1e-4f);
        EXPECT_TRUE(found);
    }
}

TEST(HrReveal, DemoPlayAsksForTheRacesSettlementOnceAndDropsAStaleAnswer)
{
    HrScreenTestWorld w;
    auto demo = std::make_shared<HandDemoView>();
    w.Context.Demo = demo;
    w.Mount();
    DrawPhoto(w, 8);
    w.Advance(kRevealMs + 5);
    ASSERT_EQ(w.Horse->DemoReads.size(), 1u);
    EXPECT_EQ(w.Horse->DemoReads[0].first, 8);
    EXPECT_EQ(demo->Refreshes, 1);
    // The same race resynced asks nothing again.
    w.ResyncInto(R"({"roundId":8,"phase":"drawn","outcome":)" + OrderJson({2, 7, 1, 3, 4, 5, 6, 8}) + "}");
    EXPECT_EQ(w.Horse->DemoReads.size(), 1u);
    const auto bets = std::vector<Models::SettledBet>{Models::SettledBet::FromJson(
        Net::JsonValue::Parse(R"({"betId":1,"stake":"100","payout":"300","multiplier":"3","won":true})"))};
    w.Horse->DemoReads[0].second(bets);
    EXPECT_EQ(w.Text("result-label"), "WON");
    EXPECT_EQ(demo->Wins, 1);

    // An answer that comes once the next race opened is dropped.
    DrawPhoto(w, 9);
    w.Advance(kRevealMs + 5);
    ASSERT_EQ(w.Horse->DemoReads.size(), 2u);
    w.OpenRace(10);
    w.Horse->DemoReads[1].second(bets);
    EXPECT_FALSE(w.Has("result", "is-shown"));
}

// The finish is revealed while the server still holds the drawn phase, so the first demo read
// finds the bets open and answers nothing: the screen asks again every half second until the
// race's bets come, then presents them and reads the credits once more; an opening ends the asking.
TEST(HrReveal, DemoPlayAsksAgainUntilTheRacesBetsHaveSettled)
{
    HrScreenTestWorld w;
    auto demo = std::make_shared<HandDemoView>();
    w.Context.Demo = demo;
    w.Mount();
    DrawPhoto(w, 8);
    w.Advance(kRevealMs + 5);
    ASSERT_EQ(w.Horse->DemoReads.size(), 1u) << "asked at the reveal";
    w.Advance(450);
    EXPECT_EQ(w.Horse->DemoReads.size(), 1u) << "not before half a second";
    w.Advance(60);
    ASSERT_EQ(w.Horse->DemoReads.size(), 2u) << "the first read heard nothing: asked again";
    EXPECT_EQ(w.Horse->DemoReads[1].first, 8);
    const auto bets = std::vector<Models::SettledBet>{Models::SettledBet::FromJson(
        Net::JsonValue::Parse(R"({"betId":1,"stake":"100","payout":"380","multiplier":"3.8","won":true})"))};
    w.Horse->DemoReads[1].second(bets);
    EXPECT_EQ(w.Text("result-label"), "WON");
    EXPECT_EQ(demo->Refreshes, 2) << "the credits are read again once the race has paid";
    w.Advance(2000);
    EXPECT_EQ(w.Horse->DemoReads.size(), 2u) << "answered: no more asking";
    // A late answer to the first read presents nothing twice.
    w.Horse->DemoReads[0].second(bets);
    EXPECT_EQ(demo->Wins, 1);

    DrawPhoto(w, 9);
    w.Advance(kRevealMs + 5 + 510);
    ASSERT_EQ(w.Horse->DemoReads.size(), 4u);
    w.OpenRace(10);
    w.Advance(2000);
    EXPECT_EQ(w.Horse->DemoReads.size(), 4u) << "the next race opened: race 9 is no longer asked for";
}

} // namespace
} // namespace Casino::Games::HorseRacing::Testing
