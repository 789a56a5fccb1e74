// The Animal Roulette screen's second half over the hand feed: the wheel's spin and landing, the
// hub, the trends, the player's verdict, the demo settlement and what a stopped screen ignores.
#include "AnimalScreenWorld.h"

#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelMarkArt.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Casino::Games::AnimalRoulette {
namespace {

using Models::RoundPhase;
using Testing::AnimalScreenWorld;

// Builds one settled bet. The leading 1 is the same for each bet, so bets in one result differ by
// their selection key, which is what the board checks look up. Amounts stay text, as a result
// carries them, and may be "0" or "0.0000".
Rounds::MyBet Bet(const char* selection, const char* stake, const char* multiplier, const char* payout,
                  bool won)
{
    return Rounds::MyBet{1, std::string(selection), stake, multiplier, payout, won};
}

// Reads the history from its first child to its last, newest result first. The placeholder child
// counts too, so an empty history gives one dash rather than an empty vector.
std::vector<std::string> Pills(AnimalScreenWorld& w)
{
    std::vector<std::string> pills;
    Platform::Ui::Element* content = w.Get<Platform::Ui::ScrollView>("history")->ContentContainer();
    for (std::size_t i = 0; i < content->ChildCount(); ++i)
        pills.push_back(content->ChildAt(i)->Q<Platform::Ui::Label>({}, "animal__pill-mark")->Text());
    return pills;
}

// The angle the wheel rests at for a segment under the pointer, modulo a turn.
bool RestsOn(const Wheels::WheelElement& wheel, int segment)
{
    // The wanted angle ignores how many turns the spin has made, so only the remainder of the
    // difference can be compared.
    const float want = Wheels::WheelElement::RotationForPosition(segment, 60);
    const float diff = std::fmod(std::fabs(wheel.RotationDeg() - want), 360.0f);
    // Both ends of the turn count as a match: a difference of 719.8 degrees leaves 359.8, which is
    // 0.2 short of a full turn. The half degree of slack stays far below the 6 degrees between two
    // of the 60 segments, so a neighbour can't pass.
    return diff < 0.5f || diff > 359.5f;
}

TEST(AnimalReveal, BeforeAnyResultTheWheelRestsOnTheExampleWolf)
{
    AnimalScreenWorld w;
    w.Mount();
    ASSERT_NE(w.Screen->Wheel(), nullptr);
    // Segment 5 is the wolf's, next to the fox on 4, so the wheel and the hub text have to agree
    // even for the example.
    EXPECT_TRUE(RestsOn(*w.Screen->Wheel(), 5));
    EXPECT_EQ(w.Text("hub-caption"), "EXAMPLE");
    EXPECT_EQ(w.Text("hub-value"), "Wolf");
    EXPECT_EQ(w.Text("hub-group"), "");
    EXPECT_TRUE(w.Has("stamp", "is-example"));
    EXPECT_TRUE(w.Has("stamp-art", "animal__mark--hunters"));
    // With no results the history isn't empty: it holds a single dash pill, marked by its own
    // class so that it can be told from a real result.
    EXPECT_EQ(Pills(w), std::vector<std::string>{"\u2014"});
    EXPECT_TRUE(w.Get<Platform::Ui::ScrollView>("history")->ContentContainer()->ChildAt(0)->HasClass(
        "animal__pill--empty"));
    EXPECT_EQ(w.Text("tally-birds"), "");
    EXPECT_EQ(w.Text("context-toggle-label"), "TRENDS");
}

// Follows one round through its three visible steps. The lock starts the spin before a segment is
// known, the draw fixes the target, and only the end of the landing fills the hub and lights the
// board.
TEST(AnimalReveal, ALockSpinsUpAndClearsTheHubThenTheDrawLandsOnItsSegment)
{
    AnimalScreenWorld w;
    w.MountSignedIn();
    w.Open(3);
    w.Lock(3);
    EXPECT_TRUE(w.Screen->Spin()->IsSpinning());
    EXPECT_EQ(w.Text("hub-caption"), "");
    EXPECT_FALSE(w.Has("stamp", "is-example"));
    w.Advance(200);
    w.Draw(30, "lion", "hunters");
    EXPECT_EQ(w.Screen->Phase(), RoundPhase::Drawn);
    // No time has passed since the draw, so both bands take the mark within the event itself,
    // while the hub text still waits.
    EXPECT_EQ(w.Screen->Wheel()->Bands()[0].Marked, 30);
    EXPECT_EQ(w.Screen->Wheel()->Bands()[1].Marked, 30);
    EXPECT_EQ(w.Text("hub-caption"), "") << "the hub waits for the landing";
    // A landing takes 160 ms under the test timings, so 400 ms runs it out with room to spare.
    w.Advance(400);
    EXPECT_TRUE(RestsOn(*w.Screen->Wheel(), 30));
    EXPECT_EQ(w.Text("hub-caption"), "LANDED ON");
    EXPECT_EQ(w.Text("hub-value"), "Lion");
    EXPECT_EQ(w.Text("hub-group"), "HUNTERS");
    EXPECT_TRUE(w.Has("hub-group", "animal__hub-group--hunters"));
    // The animal and its group both light up, while the tiger stays dark although it is a hunter
    // too and sits on the next segment, 31.
    EXPECT_TRUE(w.BoardHas("lion", "is-landed"));
    EXPECT_TRUE(w.BoardHas("hunters", "is-landed"));
    EXPECT_FALSE(w.BoardHas("tiger", "is-landed"));
    EXPECT_TRUE(w.Has("stamp", "is-landed"));
    EXPECT_TRUE(w.Has("hub-disc", "is-landed"));
    EXPECT_EQ(Wheels::WheelMarkArt::BoundMark(*w.Get<Platform::Ui::Label>("stamp-art")),
              static_cast<int>(AnimalMark::Lion));
    EXPECT_EQ(Pills(w), std::vector<std::string>{"LN"});
}

// A finished result stays visible while the next round takes bets, but in the recalled style
// rather than the landed one. The next lock must remove it before the new spin, or the old result
// would look like the current one.
TEST(AnimalReveal, TheNextRoundRecallsTheLastResult)
{
    AnimalScreenWorld w;
    w.MountSignedIn();
    w.PlayRound(3, 14);
    w.Open(4);
    EXPECT_EQ(w.Text("hub-caption"), "LAST RESULT");
    EXPECT_EQ(w.Text("hub-value"), "Eagle");
    EXPECT_EQ(w.Text("hub-group"), "BIRDS");
    EXPECT_TRUE(w.Has("stamp", "is-recalled"));
    EXPECT_TRUE(w.BoardHas("eagle", "is-previous"));
    EXPECT_FALSE(w.BoardHas("eagle", "is-landed"));
    // The recall holds the segment, 14, and not an animal index.
    EXPECT_EQ(w.Screen->Wheel()->Bands()[1].Recalled, 14);
    EXPECT_EQ(w.Screen->Wheel()->Bands()[0].Recalled, Wheels::WheelBand::None) << "the group band only";
    w.Lock(4);
    EXPECT_EQ(w.Screen->Wheel()->Bands()[1].Recalled, Wheels::WheelBand::None);
    EXPECT_EQ(w.Text("hub-caption"), "");
}

TEST(AnimalReveal, TrendsKeepTwelveNewestFirstWithGroupTallies)
{
    AnimalScreenWorld w;
    w.MountSignedIn();
    // Rabbit, pigeon, fox.
    w.PlayRound(1, 0);
    w.PlayRound(2, 1);
    w.PlayRound(3, 4);
    EXPECT_EQ(Pills(w), (std::vector<std::string>{"FX", "PG", "RB"}));
    EXPECT_EQ(w.Text("tally-birds"), "BIRDS 1");
    EXPECT_EQ(w.Text("tally-grazers"), "GRAZERS 1");
    EXPECT_EQ(w.Text("tally-hunters"), "HUNTERS 1");
    EXPECT_EQ(w.Text("context-toggle-label"), "TRENDS 3");
    // Ten tigers bring the total to 13 results, one more than the history keeps. The rabbit of
    // round 1 drops out, which leaves the pigeon last, and the hunters count 10 tigers and the
    // fox, 11.
    for (int round = 4; round <= 13; ++round)
        w.PlayRound(round, 31);
    const std::vector<std::string> pills = Pills(w);
    ASSERT_EQ(pills.size(), 12U);
    EXPECT_EQ(pills.back(), "PG") << "the oldest, the rabbit, is gone";
    EXPECT_EQ(w.Text("tally-hunters"), "HUNTERS 11");
    Platform::Ui::Element* content = w.Get<Platform::Ui::ScrollView>("history")->ContentContainer();
    // The newest mark belongs to the first pill alone and has to leave a pill once another one
    // arrives in front of it.
    EXPECT_TRUE(content->ChildAt(0)->HasClass("is-newest"));
    EXPECT_FALSE(content->ChildAt(1)->HasClass("is-newest"));
    EXPECT_TRUE(content->ChildAt(1)->HasClass("is-entered"));
}

TEST(AnimalReveal, TheContextToggleOpensAndClosesTheTrends)
{
    AnimalScreenWorld w;
    w.Mount();
    w.Press("context-toggle");
    EXPECT_TRUE(w.Has("context", "is-open"));
    EXPECT_TRUE(w.Has("context-toggle", "is-open"));
    w.Press("context-toggle");
    EXPECT_FALSE(w.Has("context", "is-open"));
}

// One draw and what the screen should make of it. Trend tells whether the result joins the recent
// ones, Warned whether the log names the drawn position. They vary separately: a draw can be shown
// without a trend, or land properly and still warn.
struct LandingRow
{
    const char* Why;
    int Position;
    std::optional<std::string> Animal;
    std::optional<std::string> Group;
    // The segment the wheel rests on; -1: the spin stops where it is.
    int RestsOn;
    const char* Caption;
    const char* Value;
    bool Trend;
    bool Warned;
};

class AnimalLanding : public ::testing::TestWithParam<LandingRow>
{
};

// A draw is resolved in order: a position on the ring wins, otherwise the first segment of the
// named animal is used, and with neither the spin just stops. The log capture is set up before
// mounting, so it covers the whole run.
TEST_P(AnimalLanding, NeverLandsOnAPositionOffTheWheelAsIfDrawn)
{
    const LandingRow& row = GetParam();
    AnimalScreenWorld w;
    Platform::LogCapture log;
    w.MountSignedIn();
    w.Open(3);
    w.Lock(3);
    w.Advance(100);
    // Taken right before the draw with no clock step between them, so a spin that has to stop must
    // stop at this very angle. One more frame of turning would fail the comparison below.
    const float before = w.Screen->Wheel()->RotationDeg();
    w.Draw(row.Position, row.Animal, row.Group);
    w.Advance(400);
    if (row.RestsOn >= 0) {
        EXPECT_TRUE(RestsOn(*w.Screen->Wheel(), row.RestsOn)) << w.Screen->Wheel()->RotationDeg();
    } else {
        EXPECT_FALSE(w.Screen->Spin()->IsSpinning() || w.Screen->Spin()->IsLanding());
        EXPECT_FLOAT_EQ(w.Screen->Wheel()->RotationDeg(), before)
            << "stopped where it was, no segment claimed";
    }
    // The bands mark only a position the draw really gave. Position 75 with an eagle turns the
    // wheel to 14, yet nothing is marked, while position 12 is marked even though its animal is
    // unknown.
    const bool onWheel = row.Position >= 0 && row.Position < 60;
    EXPECT_EQ(w.Screen->Wheel()->Bands()[0].Marked, onWheel ? row.Position : Wheels::WheelBand::None);
    EXPECT_EQ(w.Text("hub-caption"), row.Caption);
    EXPECT_EQ(w.Text("hub-value"), row.Value);
    EXPECT_EQ(w.Screen->Recent().size(), row.Trend ? 1U : 0U);
    EXPECT_EQ(log.Contains("animal_roulette: drawn position"), row.Warned);
}

// The lion's first segment is 30 and the eagle's is 14, which is where the two fallback rows end.
// An unknown animal on segment 12 gives the bare caption, no name and no trend, but no warning
// either, because the position itself is on the ring.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimalLanding,
    ::testing::Values(LandingRow{"a drawn segment", 47, "elephant", "grazers", 47, "LANDED ON", "Elephant",
                                 true, false},
                      LandingRow{"no position lands on the drawn animal's first segment", -1, "lion",
                                 "hunters", 30, "LANDED ON", "Lion", true, true},
                      LandingRow{"a position past the ring lands on the animal", 75, "eagle", "birds", 14,
                                 "LANDED ON", "Eagle", true, true},
                      LandingRow{"an unknown animal on a segment still lands there", 12, "cat", "hunters", 12,
                                 "LANDED", "", false, false},
                      LandingRow{"no position and no animal lands nowhere", -1, std::nullopt, std::nullopt,
                                 -1, "LANDED", "", false, true}),
    TestNames::From(&LandingRow::Why));

// --- the player's result

TEST(AnimalResult, AWinMarksTheBetsAndCelebratesTheBestMultiplier)
{
    // The clock doesn't move between the result and the checks, so verdict, multiplier and balance
    // all have to change within the event.
    AnimalScreenWorld w;
    w.MountSignedIn();
    w.Open(9);
    w.Feed->Mine.Raise(Rounds::MyRoundResult{9,
                                             {Bet("rabbit", "100.0000", "0", "0.0000", false),
                                              Bet("grazers", "200.0000", "2.9", "580.0000", true)},
                                             "1480.0000"});
    EXPECT_TRUE(w.BoardHas("rabbit", "is-lost"));
    EXPECT_TRUE(w.BoardHas("grazers", "is-won"));
    EXPECT_TRUE(w.Has("verdict", "is-shown"));
    EXPECT_TRUE(w.Has("verdict", "animal__verdict--won"));
    // The verdict shows the payout of 580, not the 280 left after both stakes of 100 and 200 are
    // taken off.
    EXPECT_EQ(w.Text("verdict-label"), "WON \u20B9580.00");
    EXPECT_EQ(w.Text("verdict-detail"), "ROUND 9");
    EXPECT_EQ(w.Text("hub-mult-value"), "2.90");
    EXPECT_FALSE(w.Has("hub-mult", "is-idle"));
    EXPECT_TRUE(w.Has("hub-mult", "mult--mid"));
    // The result's third value is the new balance. It replaces the shown amount and is cut to two
    // decimals.
    EXPECT_EQ(w.Text("balance-amount"), "1480.00");
    EXPECT_TRUE(w.Has("balance-pill", "is-credited"));
    EXPECT_EQ(w.Screen->LastSettledRound(), 9);
    w.Open(10);
    EXPECT_FALSE(w.Has("verdict", "is-shown")) << "a new round clears the verdict";
    EXPECT_TRUE(w.Has("hub-mult", "is-idle"));
    EXPECT_EQ(w.Text("hub-mult-value"), "0.00");
    EXPECT_FALSE(w.BoardHas("grazers", "is-won"));
}

// One result raised while round Open is running. With an empty Verdict the result must be dropped,
// and HubMult is then not looked at.
struct ResultRow
{
    const char* Why;
    int64_t Open;
    Rounds::MyRoundResult Result;
    // Empty: nothing shown.
    const char* Verdict;
    const char* HubMult;
};

class AnimalResults : public ::testing::TestWithParam<ResultRow>
{
};

TEST_P(AnimalResults, ShowTheVerdictTheirRoundsAllow)
{
    const ResultRow& row = GetParam();
    AnimalScreenWorld w;
    w.MountSignedIn();
    w.Open(row.Open);
    w.Feed->Mine.Raise(row.Result);
    // Compares the text and not the pointer, so a row has to give an empty string, never null.
    if (std::string_view(row.Verdict).empty()) {
        EXPECT_FALSE(w.Has("verdict", "is-shown"));
        return;
    }
    EXPECT_TRUE(w.Has("verdict", "is-shown"));
    EXPECT_EQ(w.Text("verdict-label"), row.Verdict);
    EXPECT_EQ(w.Text("hub-mult-value"), row.HubMult);
}

// Losses add up, 100 + 50 giving 150, but they aren't taken off a win: 100 lost next to a payout
// of 29 still reads 29. The won flag alone picks the word, so a payout of 0 can read WON. Round 5
// is stale once 6 is open, while round 0 names no round and goes to the open one.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimalResults,
    ::testing::Values(
        ResultRow{"only losses show the stakes lost",
                  5,
                  {5, {Bet("fox", "100.0000", "0", "0", false), Bet("wolf", "50.0000", "0", "0", false)}, {}},
                  "LOST \u20B9150.00",
                  "0.00"},
        ResultRow{"a win at multiplier 0 celebrates nothing",
                  5,
                  {5, {Bet("fox", "10.0000", "0", "0", true)}, {}},
                  "WON \u20B90.00",
                  "0.00"},
        ResultRow{
            "any won bet makes the round WON",
            5,
            {5, {Bet("fox", "100.0000", "0", "0", false), Bet("hunters", "10.0000", "2.9", "29", true)}, {}},
            "WON \u20B929.00",
            "2.90"},
        ResultRow{"an older round's result is dropped",
                  6,
                  {5, {Bet("fox", "10.0000", "2", "20", true)}, {}},
                  "",
                  ""},
        ResultRow{"a result without bets is dropped", 5, {5, {}, {}}, "", ""},
        ResultRow{"a result naming no round is used",
                  6,
                  {0, {Bet("fox", "10.0000", "0", "0", false)}, {}},
                  "LOST \u20B910.00",
                  "0.00"}),
    TestNames::From(&ResultRow::Why));

TEST(AnimalResult, ALossThumpsAndAWinChimes)
{
    // Keeps one-shot sounds with their volume in the order they were played. Loops and vibration
    // are ignored, so they can't disturb the counts.
    struct Recorder final : Client::Feel::GameFeedback
    {
        std::vector<std::pair<Client::Feel::GameSound, float>> Played;
        void Play(Client::Feel::GameSound sound, float volume) override
        {
            Played.emplace_back(sound, volume);
        }
        void StartLoop(Client::Feel::GameSound, float, float) override {}
        void TuneLoop(float, float) override {}
        void StopLoop() override {}
        void ArmOnFirstGesture(Platform::Ui::Element*) override {}
        void Vibrate(Client::Feel::HapticStrength, int32_t) override {}
    };
    auto recorder = std::make_shared<Recorder>();
    AnimalScreenWorld w;
    // Has to be set before mounting, since that is when the screen receives the context.
    w.Context.Feedback = recorder;
    w.MountSignedIn();
    w.Open(5);
    // Drops whatever mounting and opening the round played, so that the count below belongs to the
    // result alone.
    recorder->Played.clear();
    w.Feed->Mine.Raise(Rounds::MyRoundResult{5, {Bet("fox", "100.0000", "0", "0", false)}, {}});
    ASSERT_EQ(recorder->Played.size(), 1U);
    EXPECT_EQ(recorder->Played[0].first, Client::Feel::GameSound::BustThump);
    EXPECT_FLOAT_EQ(recorder->Played[0].second, 0.3f);
    recorder->Played.clear();
    // A second result for the same round is still taken, so the test needs no new round to hear
    // the win.
    w.Feed->Mine.Raise(Rounds::MyRoundResult{5, {Bet("fox", "100.0000", "11.5", "1150", true)}, {}});
    // More sounds may follow the first two, so only a lower bound is checked. It also protects the
    // index 1 below.
    ASSERT_GE(recorder->Played.size(), 2U);
    EXPECT_EQ(recorder->Played[0].first, Client::Feel::GameSound::CashOutDing);
    EXPECT_EQ(recorder->Played[1].first, Client::Feel::GameSound::CoinShimmer);
    EXPECT_FLOAT_EQ(recorder->Played[1].second, 0.6f);
}

// --- demo play

TEST(AnimalDemo, APublicSettlementRefreshesTheCreditsAndAsksTheFeedForTheRound)
{
    // In demo play the public settlement carries no bets of the player. The screen therefore asks
    // the feed for its own result of that round, and the test answers by calling the stored
    // callback by hand.
    AnimalScreenWorld w;
    w.MountInDemo();
    w.Open(21);
    w.Settle(21);
    EXPECT_EQ(w.Demo->Refreshes, 1);
    ASSERT_EQ(w.Feed->DemoReads.size(), 1U);
    EXPECT_EQ(w.Feed->DemoReads[0].RoundId, 21);
    // The answer brings a balance of 1066, but the shown 500.00 must not move: demo credits have a
    // single source, and a second one could overwrite it with an older amount.
    w.Feed->DemoReads[0].OnResult(
        Rounds::MyRoundResult{21, {Bet("tiger", "10.0000", "57.6", "576.0000", true)}, "1066.0000"});
    EXPECT_EQ(w.Text("verdict-label"), "WON 576.00 CREDITS");
    EXPECT_EQ(w.Demo->Wins, 1);
    EXPECT_EQ(w.Text("balance-amount"), "500.00") << "the credits come through their binding only";
}

// The counterpart of the demo case: with a session and no demo view, the same settlement must not
// cause a read.
TEST(AnimalDemo, RealMoneyPlayAsksForNoDemoSettlement)
{
    AnimalScreenWorld w;
    w.MountSignedIn();
    w.Open(21);
    w.Settle(21);
    EXPECT_TRUE(w.Feed->DemoReads.empty());
}

// --- a stopped screen

TEST(AnimalStopped, AnswersResultsAndALandingAfterTheStopDoNothing)
{
    // Leaves three things pending at the stop: the answer to the rabbit bet, the demo result of
    // round 21 and the landing of round 22. Each one then completes against the detached screen
    // and must leave no trace.
    AnimalScreenWorld w;
    w.MountInDemo();
    w.Open(21);
    w.Tap("rabbit");
    ASSERT_EQ(w.Feed->Bets.size(), 1U);
    w.Settle(21);
    ASSERT_EQ(w.Feed->DemoReads.size(), 1U);
    w.Open(22);
    w.Lock(22);
    w.Draw(30, "lion", "hunters");
    w.Screen->Detach();
    w.Feed->Accept(0, "100.0000");
    w.Feed->DemoReads[0].OnResult(
        Rounds::MyRoundResult{21, {Bet("rabbit", "100.0000", "0", "0", false)}, {}});
    // Far longer than a landing needs, so a landing that was still alive would have filled the hub
    // and the history by now.
    w.Advance(600);
    EXPECT_EQ(w.Screen->StakedOn("rabbit"), Platform::Decimal{});
    EXPECT_FALSE(w.Has("verdict", "is-shown"));
    EXPECT_EQ(w.Text("hub-caption"), "") << "the landing never showed";
    EXPECT_TRUE(w.Screen->Recent().empty());
    // The loop and the panel keep running once the screen is destroyed, so a callback or frame
    // step still tied to it would show up here.
    w.Screen.reset();
    w.Advance(100);
}

TEST(AnimalPreview, LandsOnAPositionWithoutARound)
{
    AnimalScreenWorld w;
    w.Mount();
    // 60 is the first position past the ring and -1 the last one before it. Both must be refused
    // without starting a spin.
    w.Screen->PreviewLandOn(60);
    w.Screen->PreviewLandOn(-1);
    EXPECT_FALSE(w.Screen->Spin()->IsSpinning());
    w.Screen->PreviewLandOn(31);
    w.Advance(600);
    EXPECT_TRUE(RestsOn(*w.Screen->Wheel(), 31));
    EXPECT_EQ(w.Text("hub-value"), "Tiger");
    EXPECT_EQ(w.Text("hub-group"), "HUNTERS");
    // The preview goes through the normal landing, hub and history included, but no round event
    // was raised, so the phase stays as it was at mounting.
    EXPECT_EQ(w.Screen->Phase(), RoundPhase::Unknown) << "no phase change";
    EXPECT_EQ(Pills(w), std::vector<std::string>{"TG"});
}

} // namespace
} // namespace Casino::Games::AnimalRoulette
