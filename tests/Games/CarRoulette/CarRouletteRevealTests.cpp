/*
 * Drives the mounted car table through drawn outcomes, player results, demo play and shutdown, and
 * checks what the player then sees. Apart from the trend counts, a test builds its own CarWorld,
 * mounts it and raises feed events by hand, usually Open, Lock and then Land, which draws an
 * outcome and runs the clock until the wheel rests. A landing is read from the wheel's first band
 * (Marked for this round, Recalled for the last), the hub, the tiles and the history. Money comes
 * by a separate event, Mine, or in demo play through a read that the test answers itself.
 */
#include "CarScreenWorld.h"

#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelMarkArt.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::CarRoulette {
namespace {

using Models::RoundPhase;
using Platform::Decimal;
using Testing::CarWorld;
using Testing::HandDemoView;

// Whether the wheel rests with segment position under the pointer (whole turns aside).
bool RestsOn(CarWorld& w, int position)
{
    const float off =
        w.Screen->Wheel()->RotationDeg() - Wheels::WheelElement::RotationForPosition(position, 48);
    // The wheel may have made several full turns, so only the fraction of a turn counts. One of 48
    // segments is about 0.0208 of a turn, so the 1e-4 tolerance, 0.036 degrees, cannot take a
    // neighbouring segment for the right one.
    const float turns = off / 360.0f;
    return std::abs(turns - std::round(turns)) < 1e-4f;
}

// Reads the marks in tree order. A history without results still has one pill, an em dash, so an
// empty history gives a vector of one element and not an empty one.
std::vector<std::string> PillMarks(CarWorld& w)
{
    std::vector<std::string> marks;
    for (auto* label :
         w.Get<Platform::Ui::Element>("history")->Query<Platform::Ui::Label>({}, "car__pill-mark"))
        marks.push_back(label->Text());
    return marks;
}

TEST(CarRouletteLanding, TheSupercarLandsOnItsSegmentAndNamesItself)
{
    CarWorld w;
    w.Mount();
    w.Open(1);
    w.Lock(1);
    EXPECT_TRUE(w.Screen->Spin()->IsSpinning());
    EXPECT_FALSE(w.Has("wheel-strip", "is-example")) << "no example while the wheel turns";
    w.Land(45, "supercar");
    EXPECT_TRUE(RestsOn(w, 45));
    // The hub's count is the number of segments the class has on the ring, not the position: the
    // supercar has 1 of 48, though it sits at position 45.
    EXPECT_EQ(w.Screen->Wheel()->Bands()[0].Marked, 45);
    EXPECT_EQ(w.Text("hub-caption"), "LANDED  \u00B7  1 OF 48");
    EXPECT_EQ(w.Text("hub-value"), "Supercar");
    EXPECT_TRUE(w.Has("wheel-strip", "is-landed"));
    EXPECT_TRUE(w.Has("hub-disc", "is-landed"));
    EXPECT_TRUE(w.TileHas("supercar", "is-landed"));
    EXPECT_EQ(PillMarks(w), std::vector<std::string>{"SC"});
    EXPECT_EQ(w.Text("context-toggle-label"), "TRENDS 1");
}

// The two halves of an outcome are used independently: the position alone decides where the wheel
// stops, and the car alone decides the hub's name and count. With 0 and "limousine" the wheel
// rests at 0 while the hub reads 3 of 48, the limousine's share.
TEST(CarRouletteLanding, APositionAndCarThatDisagreeTurnToThePositionAndNameTheCar)
{
    CarWorld w;
    w.Mount();
    w.Open(1);
    w.Lock(1);
    w.Land(0, "limousine");
    EXPECT_TRUE(RestsOn(w, 0));
    EXPECT_EQ(w.Text("hub-value"), "Limousine");
    EXPECT_EQ(w.Text("hub-caption"), "LANDED  \u00B7  3 OF 48");
}

// One drawn outcome and where it must end up. Position and Car are what the feed sends, Value is
// the hub's text, and Warned says whether the log must mention the drawn position.
struct OffRingRow
{
    const char* Why;
    int Position;
    std::optional<std::string> Car;
    // The segment landed on; -1: none.
    int Landed;
    const char* Value;
    bool Warned;
};

class CarOffRingLanding : public ::testing::TestWithParam<OffRingRow>
{
};

TEST_P(CarOffRingLanding, NeverLandsOnAPositionOffTheRingAsIfDrawn)
{
    const OffRingRow& row = GetParam();
    // Created ahead of the world, so it is already listening when the screen mounts and when the
    // outcome arrives.
    Platform::LogCapture log;
    CarWorld w;
    w.Mount();
    w.Open(1);
    w.Lock(1);
    w.Land(row.Position, row.Car);
    EXPECT_EQ(w.Screen->Wheel()->Bands()[0].Marked, row.Landed) << row.Why;
    EXPECT_EQ(w.Screen->LastPosition(), row.Landed) << row.Why;
    // With nowhere to land there is no segment whose angle could be compared, so the resting angle
    // is checked only for a real position.
    if (row.Landed >= 0) {
        EXPECT_TRUE(RestsOn(w, row.Landed));
    }
    EXPECT_FALSE(w.Screen->Spin()->IsSpinning()) << "the wheel comes to rest either way";
    EXPECT_EQ(w.Text("hub-value"), row.Value);
    EXPECT_EQ(log.Contains("car_roulette: drawn position"), row.Warned) << row.Why;
}

// Valid positions run from 0 to 47, so 48 is the first one past the ring. An invalid position
// falls back to a segment of the named car: 60 with "sedan" goes to 3. When the car is unknown or
// absent too, nothing is marked and the hub stays blank. Each fallback is logged, while a position
// on the ring is not.
INSTANTIATE_TEST_SUITE_P(
    Table, CarOffRingLanding,
    ::testing::Values(OffRingRow{"on the ring: as drawn", 17, "limousine", 17, "Limousine", false},
                      OffRingRow{"past the ring: the first sedan", 60, "sedan", 3, "Sedan", true},
                      OffRingRow{"missing: the one supercar", -1, "supercar", 45, "Supercar", true},
                      OffRingRow{"past the ring with no known car: nowhere", 48, "truck", -1, "", true},
                      OffRingRow{"missing with no car: nowhere", -1, std::nullopt, -1, "", true}));

// The position 3 is valid, so the wheel lands, but "truck" matches no class. What depends on the
// class stays empty: the hub's name and count, the stamp's mark and the history. The next round
// can still recall the segment, because that needs only the position.
TEST(CarRouletteLanding, AnOutcomeWithoutAKnownClassLandsWithoutANameOrHistory)
{
    CarWorld w;
    w.Mount();
    w.Open(1);
    w.Lock(1);
    w.Land(3, "truck");
    EXPECT_EQ(w.Text("hub-caption"), "LANDED");
    EXPECT_EQ(w.Text("hub-value"), "");
    EXPECT_FALSE(Wheels::WheelMarkArt::BoundMark(*w.Get<Platform::Ui::Label>("stamp-art")).has_value());
    EXPECT_TRUE(w.Screen->Recent().empty());
    EXPECT_EQ(PillMarks(w), std::vector<std::string>{"\u2014"});
    w.Open(2);
    EXPECT_EQ(w.Screen->Wheel()->Bands()[0].Recalled, 3) << "the recall stays on the wheel alone";
    EXPECT_EQ(w.Text("hub-caption"), "");
}

// Opening a round moves the result from current to previous: Marked goes back to -1, Recalled
// takes 13, and the tile swaps is-landed for is-previous. The recall also takes the place of the
// example, so the strip must not carry both classes.
TEST(CarRouletteLanding, TheNextRoundRecallsTheLastResultOnTheWheelTileAndStamp)
{
    CarWorld w;
    w.Mount();
    w.Open(1);
    w.Lock(1);
    w.Land(13, "hatchback");
    w.Open(2);
    EXPECT_EQ(w.Screen->Wheel()->Bands()[0].Recalled, 13);
    EXPECT_EQ(w.Screen->Wheel()->Bands()[0].Marked, -1);
    EXPECT_TRUE(w.TileHas("hatchback", "is-previous"));
    EXPECT_FALSE(w.TileHas("hatchback", "is-landed"));
    EXPECT_EQ(w.Text("hub-caption"), "LAST  \u00B7  12 OF 48");
    EXPECT_TRUE(w.Has("wheel-strip", "is-recall"));
    EXPECT_FALSE(w.Has("wheel-strip", "is-example"));
}

TEST(CarRouletteLanding, APreviewRehearsesALandingWithoutTouchingTheRound)
{
    CarWorld w;
    w.Mount();
    w.Open(3);
    // Both neighbours of the valid range, 48 and -1, must be refused without starting the wheel.
    // They come first because a running spin would hide a wrongly accepted position.
    w.Screen->PreviewLandOn(48);
    w.Screen->PreviewLandOn(-1);
    EXPECT_FALSE(w.Screen->Spin()->IsSpinning()) << "only positions on the ring";
    w.Screen->PreviewLandOn(17);
    EXPECT_TRUE(w.Screen->Spin()->IsSpinning());
    // This waits 480 ms, 120 more than the 360 ms that Land allows, since the preview starts from
    // a resting wheel in an open round and not from one already turning after a lock.
    w.Advance(3 * Testing::kRevealMs + 4 * Testing::kRevealMs + 200);
    EXPECT_TRUE(RestsOn(w, 17));
    EXPECT_EQ(w.Text("hub-caption"), "LANDED  \u00B7  3 OF 48");
    EXPECT_EQ(w.Text("hub-value"), "Limousine");
    // Recent holds class indexes, not positions: segment 17 is a limousine, class 6. The preview
    // does add to this list, but the last position and the phase keep their values.
    EXPECT_EQ(w.Screen->Recent(), std::deque<int>{6});
    EXPECT_EQ(w.Screen->LastPosition(), -1) << "the last result stays as it was";
    EXPECT_EQ(w.Screen->Phase(), RoundPhase::Open);
}

// Thirteen results overflow the limit of twelve by one. The first twelve are hatchbacks and the
// last is the supercar, so the oldest hatchback drops out and 11 HB and 1 SC remain. The newest
// result stands at the front, which is why front() is 7, the supercar's class.
TEST(CarRouletteHistory, KeepsTwelveResultsAndFiveInTheMiniHistory)
{
    CarWorld w;
    w.Mount();
    for (int round = 1; round <= 13; ++round) {
        w.Open(round);
        w.Lock(round);
        w.Land(round == 13 ? 45 : 1, round == 13 ? "supercar" : "hatchback");
    }
    EXPECT_EQ(w.Screen->Recent().size(), 12U);
    EXPECT_EQ(w.Screen->Recent().front(), 7);
    EXPECT_EQ(PillMarks(w).size(), 12U);
    EXPECT_EQ(w.Get<Platform::Ui::Element>("history-mini")->ChildCount(), 5U);
    EXPECT_EQ(w.Text("context-toggle-label"), "TRENDS 12");
    EXPECT_EQ(w.Text("trends-counts"), "HB 11  \u00B7  SC 1");
    w.Press("context-toggle");
    EXPECT_TRUE(w.Has("context", "is-open"));
    w.Press("context-toggle");
    EXPECT_FALSE(w.Has("context", "is-open"));
}

struct CountsRow
{
    const char* Why;
    std::deque<int> Recent;
    const char* Text;
};

class CarTrendCounts : public ::testing::TestWithParam<CountsRow>
{
};

TEST_P(CarTrendCounts, NamesTheThreeCommonestClasses)
{
    EXPECT_EQ(CarRouletteScreen::TrendCounts(GetParam().Recent), GetParam().Text) << GetParam().Why;
}

// Counts go from high to low and equal counts by class index, whatever order the results came in.
// In the fourth row class 0 has 5, class 1 has 3, class 2 has 2 and class 5 has 1, so class 5 is
// the fourth and is left out.
INSTANTIATE_TEST_SUITE_P(
    Table, CarTrendCounts,
    ::testing::Values(
        CountsRow{"none", {}, ""},
        CountsRow{"a tie goes to the lower class", {0, 1, 0, 1}, "HB 2  \u00B7  SD 2"},
        CountsRow{"a tie in reverse order still", {1, 0, 1, 0}, "HB 2  \u00B7  SD 2"},
        CountsRow{"three of four", {0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 5}, "HB 5  \u00B7  SD 3  \u00B7  SUV 2"},
        CountsRow{"one class", {7}, "SC 1"}));

// ---- the player's result

TEST(CarRouletteResult, AWinAmongLossesIsWonWithTheBestMultiplier)
{
    CarWorld w;
    w.Mount();
    w.Open(42);
    w.Lock(42);
    w.Land(3, "sedan");
    w.Settle(42);
    // The round has one lost and one won bet, and a single win makes the verdict a win. It shows
    // the payout, 50 x 3.9 = 195, without taking off the 150 staked.
    Rounds::MyRoundResult result{42,
                                 {CarWorld::Bet(1, "suv", "100.0000", "0", "0.0000", false),
                                  CarWorld::Bet(2, "sedan", "50.0000", "3.9", "195.0000", true)},
                                 "1095.0000"};
    w.Feed->Mine.Raise(result);
    w.Frames(2);
    EXPECT_TRUE(w.TileHas("sedan", "is-won"));
    EXPECT_TRUE(w.TileHas("suv", "is-lost"));
    EXPECT_TRUE(w.Has("verdict", "car__verdict--won"));
    EXPECT_TRUE(w.Has("verdict", "is-shown"));
    EXPECT_EQ(w.Text("verdict-label"), "WON " + w.Context.Amounts().Amount(Decimal::Parse("195")));
    EXPECT_EQ(w.Text("verdict-detail"), "ROUND 42");
    EXPECT_EQ(w.Text("hub-mult-value"), "3.90");
    EXPECT_FALSE(w.Has("hub-mult", "is-idle"));
    EXPECT_TRUE(w.Has("hub-mult", "mult--mid"));
    EXPECT_EQ(w.Text("balance-amount"), w.Context.Amounts().BalanceFigure(Decimal::Parse("1095")));
    EXPECT_EQ(w.Screen->LastSettledRound(), 42);
}

// An empty stake, a selection that is no plain car key and a missing balance must all be
// tolerated. The verdict still appears, with a zero amount.
TEST(CarRouletteResult, ALossWithoutStakeReadsLostZero)
{
    CarWorld w;
    w.Mount();
    w.Open(5);
    w.Feed->Mine.Raise(
        Rounds::MyRoundResult{5, {CarWorld::Bet(1, "{\"car\":1}", "", "0", "0", false)}, std::nullopt});
    EXPECT_TRUE(w.Has("verdict", "car__verdict--lost"));
    EXPECT_EQ(w.Text("verdict-label"), "LOST " + w.Context.Amounts().Amount(Decimal(0)));
    EXPECT_EQ(w.Text("balance-amount"), "\u2014") << "a result without a balance leaves the figure";
}

TEST(CarRouletteResult, AResultOfAnOlderRoundThanTheOneOpenIsIgnored)
{
    CarWorld w;
    w.Mount();
    w.Open(42);
    w.Feed->Mine.Raise(Rounds::MyRoundResult{41, {CarWorld::Bet(1, "sedan", "10", "5.7", "57", true)}, "10"});
    EXPECT_FALSE(w.Has("verdict", "is-shown"));
    EXPECT_FALSE(w.TileHas("sedan", "is-won"));
    // No Settle is raised in this test, so the result itself sets the last settled round to 42.
    // The one for round 41 before it was dropped because round 42 was already open.
    w.Feed->Mine.Raise(Rounds::MyRoundResult{42, {CarWorld::Bet(1, "sedan", "10", "5.7", "57", true)}, "10"});
    EXPECT_TRUE(w.Has("verdict", "is-shown"));
    w.Feed->Mine.Raise(
        Rounds::MyRoundResult{0, {CarWorld::Bet(2, "suv", "10", "0", "0", false)}, std::nullopt});
    EXPECT_EQ(w.Screen->LastSettledRound(), 42) << "a round id of 0 is taken but names no round";
    EXPECT_TRUE(w.Has("verdict", "car__verdict--lost"));
}

TEST(CarRouletteResult, ANewRoundClearsTheTilesVerdictAndMultiplier)
{
    CarWorld w;
    w.Mount();
    w.Open(42);
    w.Tap("sedan");
    w.Feed->Accept(0);
    w.Feed->Mine.Raise(
        Rounds::MyRoundResult{42, {CarWorld::Bet(1, "sedan", "100", "5.7", "570", true)}, "10"});
    // Opening another round resets what the last one left behind, the accepted stake included, so
    // the board total is zero again.
    w.Open(43);
    EXPECT_FALSE(w.TileHas("sedan", "is-won"));
    EXPECT_FALSE(w.Has("verdict", "is-shown"));
    EXPECT_TRUE(w.Has("hub-mult", "is-idle"));
    EXPECT_EQ(w.Text("hub-mult-value"), "0.00");
    EXPECT_EQ(w.Screen->BoardTotal(), Decimal(0));
}

// ---- demo play

TEST(CarRouletteDemo, EachSettledRoundRefreshesAndReadsTheDemoResult)
{
    CarWorld w;
    auto demo = std::make_shared<HandDemoView>();
    w.Context.Demo = demo;
    w.Mount();
    EXPECT_EQ(w.Text("balance-amount"), "500.00") << "the credits";
    EXPECT_FALSE(w.Has("guest-cta", "is-shown"));
    w.Open(9);
    w.Tap("pickup");
    w.Feed->Accept(0, "9999.0000");
    EXPECT_EQ(w.Text("balance-amount"), "500.00") << "an answer's balance is not the credits";
    // In demo play the settlement triggers one refresh of the credits and one read of the result.
    // The test keeps that read pending until it calls OnResult, which then brings the verdict and
    // counts a win.
    w.Settle(9, 3);
    EXPECT_EQ(demo->Refreshes, 1);
    ASSERT_EQ(w.Feed->DemoReads.size(), 1U);
    EXPECT_EQ(w.Feed->DemoReads[0].RoundId, 9);
    w.Feed->DemoReads[0].OnResult(Rounds::MyRoundResult{
        9, {CarWorld::Bet(5, "pickup", "100.0000", "11.4", "1140.0000", true)}, "1540.0000"});
    EXPECT_TRUE(w.Has("verdict", "car__verdict--won"));
    EXPECT_EQ(demo->Wins, 1);
    EXPECT_EQ(w.Text("balance-amount"), "500.00") << "the credits alone move the figure in demo play";
}

TEST(CarRouletteDemo, RealMoneyReadsNoDemoResult)
{
    CarWorld w;
    w.Mount();
    w.Open(9);
    w.Settle(9);
    EXPECT_TRUE(w.Feed->DemoReads.empty());
}

// ---- after the screen has stopped

TEST(CarRouletteStop, NothingUnderWayReachesAStoppedScreen)
{
    CarWorld w;
    w.Context.Demo = std::make_shared<HandDemoView>();
    w.Mount();
    w.Open(9);
    w.Tap("suv");
    w.Settle(9);
    ASSERT_EQ(w.Feed->DemoReads.size(), 1U);
    // The elements are fetched before the stop and belong to the panel's tree, so they can still
    // be inspected once the screen has detached.
    auto* verdict = w.Get<Platform::Ui::Element>("verdict");
    auto* suv = w.Tile("suv");
    w.Screen->Detach();
    // Two answers are still outstanding at the stop, the bet's and the demo read's. Both arrive
    // late here, and neither may change a tile or the verdict.
    w.Feed->Accept(0);
    w.Feed->DemoReads[0].OnResult(
        Rounds::MyRoundResult{9, {CarWorld::Bet(5, "suv", "100", "5.7", "570", true)}, "1"});
    w.Advance(500);
    EXPECT_FALSE(suv->HasClass("is-staked"));
    EXPECT_FALSE(suv->HasClass("is-won"));
    EXPECT_FALSE(verdict->HasClass("is-shown"));
    EXPECT_EQ(w.Feed->Mine.HandlerCount(), 0U);
}

TEST(CarRouletteStop, ALandingUnderWayStopsWithTheScreen)
{
    CarWorld w;
    w.Mount();
    w.Open(1);
    w.Lock(1);
    // Draw is used in place of Land, which would run the landing to its end. The assertion that
    // follows makes sure there is a landing to interrupt.
    w.Draw(45, "supercar");
    ASSERT_TRUE(w.Screen->Spin()->IsLanding());
    w.Screen->Detach();
    w.Advance(1000);
    EXPECT_FALSE(w.Screen->Spin()->IsLanding());
    EXPECT_TRUE(w.Screen->Recent().empty()) << "the landing's end never ran";
}

// The sheet is looked up from the panel's root by its class, after two frames for it to appear.
TEST(CarRouletteProof, OpensTheRoundsProofSheet)
{
    CarWorld w;
    w.Mount();
    w.Open(42);
    w.Settle(42);
    w.Press("verdict-verify");
    w.Frames(2);
    EXPECT_NE(w.World.panel.Root().Q<Platform::Ui::Element>({}, "fairness"), nullptr);
}

} // namespace
} // namespace Casino::Games::CarRoulette
