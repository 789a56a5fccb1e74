/*
 * Checks the car table from mounting to betting: how it hooks the feed, keeps the stake within
 * limits, sends bets, shows other players' bets, runs the countdown and fits long text into narrow
 * space. A CarWorld supplies the panel, the clock and a hand-driven feed that records calls and
 * bets, so a bet stays in flight until the test accepts or refuses it. Opening a round is the
 * pivot: it brings the limits, unlocks betting, and clears stakes and pulse when the round is a
 * different one. The last two groups add small style sheets of their own before mounting, since
 * the world strips the layout's.
 */
#include "CarScreenWorld.h"

#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::CarRoulette {
namespace {

using Models::RoundPhase;
using Platform::Decimal;
using Testing::CarWorld;
using Testing::HandDemoView;

// Formats through the world's own context, so expectations follow the same money format as the
// screen and do not repeat it by hand.
std::string Amount(const CarWorld& w, const char* value)
{
    return w.Context.Amounts().Amount(Decimal::Parse(value));
}

// The social hook must come before the subscription, and no round is open yet, so the board starts
// locked although the feed is wired.
TEST(CarRouletteScreenStart, BuildsTheBoardAndHooksTheTableBeforeTheRound)
{
    CarWorld w;
    w.Mount();
    EXPECT_EQ(w.Feed->Calls, (std::vector<std::string>{"attach-social", "subscribe"}));
    EXPECT_TRUE(w.Screen->Wired());
    EXPECT_EQ(w.Tile("hatchback")->Q<Platform::Ui::Label>({}, "car__tile-odds")->Text(), "12/48");
    EXPECT_EQ(w.Tile("supercar")->Q<Platform::Ui::Label>({}, "car__tile-pay")->Text(), "1 / 48");
    EXPECT_EQ(w.Tile("coupe")->Q<Platform::Ui::Label>({}, "car__tile-name")->Text(), "Coup\u00e9");
    EXPECT_EQ(w.Text("countdown-label"), "WAITING");
    EXPECT_EQ(w.Text("stake-amount"), "100.00");
    EXPECT_TRUE(w.Has("board", "is-locked"));
}

TEST(CarRouletteScreenStart, RestsOnTheExampleLimousineBeforeAnyResult)
{
    CarWorld w;
    w.Mount();
    EXPECT_EQ(w.Text("hub-caption"), "EXAMPLE");
    EXPECT_EQ(w.Text("hub-value"), "Limousine");
    EXPECT_TRUE(w.Has("wheel-strip", "is-example"));
    EXPECT_TRUE(w.Has("stamp-art", "car__mark--limousine"));
    ASSERT_NE(w.Screen->Wheel(), nullptr);
    // The angle is compared directly and not modulo whole turns, because the wheel has not spun
    // yet: it stands at position 8, a limousine segment, from the start.
    EXPECT_FLOAT_EQ(w.Screen->Spin()->Angle(), Wheels::WheelElement::RotationForPosition(8, 48));
}

TEST(CarRouletteScreenStart, StopsInTheOrderTheTableWasHooked)
{
    CarWorld w;
    w.Mount();
    // Destroying the screen must unhook it without an explicit Detach. The world holds its own
    // share of the feed, so the recorded calls and handler counts can still be read afterwards.
    // Teardown repeats the order of the hooking, social first, and does not reverse it.
    w.Screen.reset();
    EXPECT_EQ(w.Feed->Calls,
              (std::vector<std::string>{"attach-social", "subscribe", "detach-social", "unsubscribe"}));
    EXPECT_EQ(w.Feed->Peer.HandlerCount(), 0U);
    EXPECT_EQ(w.Feed->OpenedEvent.HandlerCount(), 0U);
}

// ---- stakes

struct StakeRow
{
    // Min and Max are the limits of the round under test, Start is the stake before it opens, and
    // Stake is what must be left after the Presses, which are button names clicked in order.
    const char* Why;
    std::optional<std::string> Min;
    std::optional<std::string> Max;
    const char* Start;
    std::vector<std::string> Presses;
    const char* Stake;
};

class CarStakeRule : public ::testing::TestWithParam<StakeRow>
{
};

TEST_P(CarStakeRule, KeepsTheStakeInsideTheRoundsLimits)
{
    const StakeRow& row = GetParam();
    CarWorld w;
    w.Mount();
    w.Open(1, "0", "0");
    // Reach the start stake from the default through the plain limits, then take the round's.
    while (w.Screen->Stake() < Decimal::Parse(row.Start))
        w.Press("stake-plus");
    while (w.Screen->Stake() > Decimal::Parse(row.Start))
        w.Press("stake-minus");
    // Limits act as soon as the round opens, before a button is pressed. A stake of 100 meeting a
    // maximum of 60 is therefore already 60 here.
    w.Open(2, row.Min, row.Max);
    for (const std::string& press : row.Presses)
        w.Press(press);
    EXPECT_EQ(w.Screen->Stake(), Decimal::Parse(row.Stake)) << row.Why;
}

// A maximum of "0" means no maximum, and a minimum of "0" leaves the earlier minimum in force. Six
// presses of minus from 100 give 90, 80, 70, 60, 50 and then 50 again. Doubling 400 would give 800
// and is cut to 500. When the limits contradict each other, as with 50 and 20, the maximum wins
// and the stake is 20.
INSTANTIATE_TEST_SUITE_P(
    Table, CarStakeRule,
    ::testing::Values(
        StakeRow{"a minimum of 50 without a maximum keeps 100", "50", "0", "100", {}, "100"},
        StakeRow{"minus steps down by ten and stops at the minimum",
                 "50",
                 "0",
                 "100",
                 {"stake-minus", "stake-minus", "stake-minus", "stake-minus", "stake-minus", "stake-minus"},
                 "50"},
        StakeRow{"max without a maximum leaves the stake", "50", "0", "100", {"stake-max"}, "100"},
        StakeRow{"double stops at the maximum", "10", "500", "400", {"stake-double"}, "500"},
        StakeRow{"max takes the maximum", "10", "500", "400", {"stake-max"}, "500"},
        StakeRow{"half is truncated, then raised to the minimum", "10", "0", "15", {"stake-half"}, "10"},
        StakeRow{"a minimum of 0 keeps the previous minimum",
                 "0",
                 "0",
                 "20",
                 {"stake-minus", "stake-minus", "stake-minus"},
                 "10"},
        StakeRow{"a maximum below the stake pulls it down at the open", "10", "60", "100", {}, "60"},
        StakeRow{"a cap below the minimum wins over it", "50", "20", "100", {}, "20"}));

// ---- bets

TEST(CarRouletteScreenBets, TwoAcceptedBetsOnOneCarAddUpOnItsTileAndTheBoard)
{
    CarWorld w;
    w.Mount();
    w.Open(7);
    EXPECT_EQ(w.Text("board-stake-caption"), "TAP A CAR TO BET");
    EXPECT_TRUE(w.Has("board-stake-caption", "is-act"));
    // Each bet has to be answered before the next tap, because the board is busy while one is in
    // flight. Two accepted stakes of 100 then add up to 200 on the tile and on the board. The
    // stake goes out as text with four decimals.
    for (int i = 0; i < 2; ++i) {
        w.Tap("sedan");
        ASSERT_EQ(w.Feed->Bets.size(), static_cast<std::size_t>(i + 1));
        EXPECT_TRUE(w.Has("board", "is-busy"));
        w.Feed->Accept(static_cast<std::size_t>(i), "800.0000");
    }
    EXPECT_EQ(w.Feed->Bets[0].Selection, "sedan");
    EXPECT_EQ(w.Feed->Bets[0].Stake, "100.0000");
    EXPECT_EQ(w.TileStake("sedan"), Amount(w, "200"));
    EXPECT_TRUE(w.TileHas("sedan", "is-staked"));
    EXPECT_EQ(w.Text("board-stake-total"), Amount(w, "200"));
    EXPECT_EQ(w.Text("board-stake-caption"), "ON THIS ROUND");
    EXPECT_FALSE(w.Has("board-stake-caption", "is-act"));
    EXPECT_FALSE(w.Has("board", "is-busy"));
}

TEST(CarRouletteScreenBets, APressOutsideAnOpenRoundOrWhileABetIsInFlightSendsNothing)
{
    CarWorld w;
    w.Mount();
    w.Tap("suv");
    EXPECT_TRUE(w.Feed->Bets.empty()) << "no round yet";
    w.Open(3);
    w.Tap("suv");
    w.Tap("suv");
    EXPECT_EQ(w.Feed->Bets.size(), 1U) << "one bet in flight at a time";
    // The answer clears the bet in flight before the lock. Without it the last tap would be
    // refused for being busy, and the lock itself would go untested.
    w.Feed->Accept(0);
    w.Lock(3);
    w.Tap("suv");
    EXPECT_EQ(w.Feed->Bets.size(), 1U) << "locked";
}

TEST(CarRouletteScreenBets, AGuestOutsideDemoPlayIsAskedToSignInInstead)
{
    CarWorld w;
    int asked = 0;
    // Returning false means that there is no session, so the tap stops before a bet is sent. The
    // counter shows that one tap asks exactly once and that mounting does not ask.
    w.Context.DemandSession = [&asked] {
        ++asked;
        return false;
    };
    w.Mount();
    w.Open(3);
    w.Tap("pickup");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(w.Feed->Bets.empty());
    EXPECT_TRUE(w.Has("guest-cta", "is-shown"));
}

// Pairs a refusal code with the toast's body text and with the number of times the demo view must
// be told that the credits have run out.
struct RefusalRow
{
    const char* Code;
    const char* Text;
    int OutOfCredits;
};

class CarBetRefusal : public ::testing::TestWithParam<RefusalRow>
{
};

TEST_P(CarBetRefusal, ShowsWhyAndLeavesTheStakes)
{
    const RefusalRow& row = GetParam();
    CarWorld w;
    auto demo = std::make_shared<HandDemoView>();
    // The demo view is attached but inactive, so it can count the out-of-credits calls while the
    // table is not in demo play.
    demo->Active = false;
    w.Context.Demo = demo;
    w.Mount();
    w.Open(3);
    w.Tap("coupe");
    w.Feed->Refuse(0, row.Code);
    w.Frames(2);
    auto* toast = w.Get<Platform::Ui::Element>("toasts")->Q<Platform::Ui::Element>({}, "toast--loss");
    ASSERT_NE(toast, nullptr) << row.Code;
    EXPECT_EQ(toast->Q<Platform::Ui::Label>({}, "toast__title")->Text(), "Bet not placed");
    EXPECT_EQ(toast->Q<Platform::Ui::Label>({}, "toast__body")->Text(), row.Text);
    EXPECT_EQ(demo->OutOfCredits, row.OutOfCredits);
    EXPECT_EQ(w.Screen->BoardTotal(), Decimal(0));
    EXPECT_FALSE(w.Screen->Busy()) << "usable again at once";
}

// Only demo_credits_exhausted also reaches the demo view, hence the single 1 in the last column.
INSTANTIATE_TEST_SUITE_P(
    Table, CarBetRefusal,
    ::testing::Values(RefusalRow{"insufficient_funds", "Not enough balance for this bet.", 0},
                      RefusalRow{"demo_credits_exhausted", "Out of demo credits.", 1},
                      RefusalRow{"demo_session_expired", "The demo session ended. Try again.", 0},
                      RefusalRow{"invalid_state", "Betting closed for this round.", 0},
                      RefusalRow{"validation_error", "That stake is outside the limits.", 0},
                      RefusalRow{"unauthorized", "Sign in again to keep playing.", 0},
                      RefusalRow{"rate_limited", "Try again.", 0}));

TEST(CarRouletteScreenBets, WithoutAFeedAPressSaysNotConnected)
{
    CarWorld w;
    // The feed has to go before Mount, which copies the pointer into the factory it gives to the
    // screen.
    w.Feed.reset();
    w.Mount();
    ASSERT_FALSE(w.Screen->Wired());
    // No feed: no round opens, so the phase is forced open by hand through a feed attached late.
    auto late = std::make_shared<Testing::HandCarRouletteFeed>();
    w.Screen->Attach(late);
    // The event is raised on the late feed directly, because Open goes through the world's own
    // feed and that one is gone.
    late->OpenedEvent.Raise(Rounds::RoundOpened{4, 10000, std::nullopt, std::nullopt});
    // Attaching an empty pointer unhooks the late feed but leaves the round open. The tap
    // therefore gets past the phase check and fails for want of a connection, which is the case
    // wanted here.
    w.Screen->Attach(std::shared_ptr<ICarRouletteFeed>());
    w.Tap("sedan");
    w.Frames(2);
    auto* toast = w.Get<Platform::Ui::Element>("toasts")->Q<Platform::Ui::Element>({}, "toast--pending");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->Q<Platform::Ui::Label>({}, "toast__title")->Text(), "Not connected");
    EXPECT_EQ(late->Calls,
              (std::vector<std::string>{"attach-social", "subscribe", "detach-social", "unsubscribe"}));
}

// The bet is sent in round 7 and answered in round 8. Its stake must not appear on the new round's
// tiles, but the balance in the answer is still current and is shown, and the board becomes usable
// again.
TEST(CarRouletteScreenBets, AnAnswerForARoundNoLongerShownMovesOnlyTheBalance)
{
    CarWorld w;
    w.Mount();
    w.Open(7);
    w.Tap("limousine");
    w.Open(8);
    w.Feed->Accept(0, "650.0000");
    EXPECT_EQ(w.Screen->StakedOn(6), Decimal(0)) << "the stake belongs to round 7's tiles";
    EXPECT_FALSE(w.TileHas("limousine", "is-staked"));
    EXPECT_EQ(w.Text("board-stake-total"), "");
    EXPECT_EQ(w.Text("balance-amount"), w.Context.Amounts().BalanceFigure(Decimal::Parse("650")));
    EXPECT_FALSE(w.Screen->Busy());
}

// Stakes are cleared by a change of round id, not by the open event as such, so a repeated open of
// round 7 keeps the 100 and round 8 removes it.
TEST(CarRouletteScreenBets, TheSameRoundOpenedAgainKeepsItsStakes)
{
    CarWorld w;
    w.Mount();
    w.Open(7);
    w.Tap("suv");
    w.Feed->Accept(0);
    w.Open(7);
    EXPECT_EQ(w.TileStake("suv"), Amount(w, "100"));
    w.Open(8);
    EXPECT_EQ(w.TileStake("suv"), "");
}

// ---- the table's pulse

CarPeerBet Peer(std::string name, int32_t count)
{
    // The stake is the same for every peer bet, since these tests look only at the name and at the
    // table's bet count carried with it.
    return CarPeerBet{std::move(name), "25.0000", count};
}

// Tree order is display order, so the first name is the newest bet when bets arrive one by one.
std::vector<std::string> RailNames(CarWorld& w)
{
    std::vector<std::string> names;
    for (auto* label :
         w.Get<Platform::Ui::Element>("pulse-rail")->Query<Platform::Ui::Label>({}, "car__peer-name"))
        names.push_back(label->Text());
    return names;
}

// The count is taken from the message and kept as a maximum, not added up: after 6, a late message
// saying 2 leaves 6. The rail works separately. It puts a new name first and drops the fifth, and
// an unnamed bet moves only the count.
TEST(CarRouletteScreenPulse, TheRailKeepsTheFourNewestNamedBetsAndTheCountNeverDrops)
{
    CarWorld w;
    w.Mount();
    w.Open(5);
    for (int i = 1; i <= 5; ++i)
        w.Feed->Peer.Raise(Peer("P" + std::to_string(i), i));
    EXPECT_EQ(RailNames(w), (std::vector<std::string>{"P5", "P4", "P3", "P2"}));
    w.Feed->Peer.Raise(Peer("", 6));
    EXPECT_EQ(RailNames(w).size(), 4U) << "an unnamed bet only counts";
    EXPECT_EQ(w.Text("pulse-count"), "6 bets on this round");
    EXPECT_EQ(w.Text("pulse-chip-label"), "6 IN");
    w.Feed->Peer.Raise(Peer("Late", 2));
    EXPECT_EQ(w.Screen->Pulse().Bets(), 6) << "a lower count leaves it";
    w.Open(6);
    EXPECT_EQ(w.Text("pulse-count"), "");
    EXPECT_TRUE(w.Has("pulse-chip", "is-empty"));
    EXPECT_TRUE(RailNames(w).empty());
}

TEST(CarRouletteScreenPulse, ASnapshotRefillsTheRailWithItsFirstFourNamedBets)
{
    CarWorld w;
    w.Mount();
    // The first four entries are taken and the unnamed one among them is dropped, so A, an empty
    // name, C and D leave three names. E does not move up to fill the gap.
    CarTableSnapshot snapshot{
        5, 9, {Peer("A", 0), Peer("", 0), Peer("C", 0), Peer("D", 0), Peer("E", 0), Peer("F", 0)}};
    w.Feed->Snapshot.Raise(snapshot);
    EXPECT_EQ(RailNames(w), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(w.Text("pulse-count"), "9 bets on this round");
    // An empty list does not wipe the rail, and its count of 1 is below the 9 already known, so
    // the larger number stays.
    w.Feed->Snapshot.Raise(CarTableSnapshot{5, 1, {}});
    EXPECT_EQ(RailNames(w), (std::vector<std::string>{"A", "C", "D"})) << "an empty snapshot leaves the rail";
    EXPECT_EQ(w.Screen->Pulse().Bets(), 9);
}

// Other players' names are held back in demo play, yet the count still moves, and one bet takes
// the singular wording.
TEST(CarRouletteScreenPulse, DemoPlayKeepsTheRailEmptyButCounts)
{
    CarWorld w;
    w.Context.Demo = std::make_shared<HandDemoView>();
    w.Mount();
    w.Open(5);
    w.Feed->Peer.Raise(Peer("Ana", 1));
    EXPECT_TRUE(RailNames(w).empty());
    EXPECT_EQ(w.Text("pulse-count"), "1 bet on this round");
}

// ---- the countdown

struct CountdownRow
{
    // LeftMs is the time left at the mark, Width the bar's expected percentage of the betting
    // window and Closing whether the bar must warn that betting is about to end.
    int64_t LeftMs;
    float Width;
    bool Closing;
    const char* Clock;
};

class CarCountdown : public ::testing::TestWithParam<CountdownRow>
{
};

TEST_P(CarCountdown, MarksTheLastQuarterOfTheBettingWindow)
{
    const CountdownRow& row = GetParam();
    CarWorld w;
    w.Mount();
    w.Open(5, std::nullopt, std::nullopt, 120000);
    // One tick past the mark, so the tick reads a moment under it.
    w.Advance(120000 - row.LeftMs + CarRouletteScreen::kTickMs);
    auto* bar = w.Get<Platform::Ui::Element>("countdown-bar");
    const auto* width = bar->Style().Get(Platform::Ui::PropertyId::Width);
    ASSERT_NE(width, nullptr);
    // The tolerance of 0.1 percent of a 120 second window is 120 ms.
    EXPECT_NEAR(std::get<Platform::Ui::Length>(*width).Value, row.Width, 0.1f);
    EXPECT_EQ(bar->HasClass("is-closing"), row.Closing);
    EXPECT_EQ(w.Text("countdown-clock"), row.Clock);
}

INSTANTIATE_TEST_SUITE_P(Table, CarCountdown,
                         ::testing::Values(CountdownRow{30000, 24.92f, true, "30s"},
                                           CountdownRow{31000, 25.75f, false, "31s"},
                                           CountdownRow{90000, 74.92f, false, "90s"}));

TEST(CarCountdown, WordsEachPhase)
{
    CarWorld w;
    w.Mount();
    w.Open(5);
    EXPECT_EQ(w.Text("countdown-label"), "BETS OPEN");
    w.Lock(5);
    EXPECT_EQ(w.Text("countdown-label"), "SPINNING");
    EXPECT_TRUE(w.Has("countdown-label", "car__countdown-label--locked"));
    EXPECT_TRUE(w.Has("countdown-bar", "is-locked"));
    // Only the draw is raised and no time passes, so the wheel is still on its way and the label
    // can be caught at LANDING.
    w.Draw(3, "sedan");
    EXPECT_EQ(w.Text("countdown-label"), "LANDING");
    w.Settle(5);
    EXPECT_EQ(w.Text("countdown-label"), "NEXT ROUND");
    EXPECT_TRUE(w.Has("countdown-label", "car__countdown-label--settled"));
    EXPECT_FALSE(w.Has("countdown-label", "car__countdown-label--locked"));
}

} // namespace
} // namespace Casino::Games::CarRoulette

namespace Casino::Games::CarRoulette {
namespace {

// The row is fixed at 90 px and the text may neither wrap nor shrink by layout, so a long amount
// overflows unless the screen reduces the font itself.
constexpr const char* kFitCss = R"(
.car__stake-fit { width: 90px; flex-direction: row; }
.car__stake-amount { font-size: 20px; white-space: nowrap; flex-shrink: 0; }
)";

TEST(CarRouletteStakeFit, ALongStakeShrinksToItsRowDownToAFloorAndGrowsBack)
{
    CarWorld w;
    w.World.panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kFitCss, "fit.css"));
    w.Mount();
    auto* stake = w.Get<Platform::Ui::Label>("stake-amount");
    // Reads the resolved size anew on every call, so that each check sees the value after the
    // latest frames.
    const auto size = [&] { return stake->Resolved().FontSize(); };
    EXPECT_FLOAT_EQ(size(), 20.0f) << "100.00 fits";
    // Two frames follow each press so that the new text is laid out and measured before the next
    // one.
    for (int i = 0; i < 14; ++i) {
        w.Press("stake-double");
        w.Frames(2);
    }
    EXPECT_LT(size(), 19.5f) << w.Text("stake-amount") << " no longer fits at 20";
    EXPECT_GE(size(), 0.6f * 20.0f - 0.01f);
    // These further doublings push the text well past the row, and the size must stop at 0.6 x 20
    // = 12 px instead of shrinking on.
    for (int i = 0; i < 24; ++i) {
        w.Press("stake-double");
        w.Frames(2);
    }
    EXPECT_NEAR(size(), 12.0f, 0.01f) << "never below six tenths of the designed size";
    // Forty halvings outnumber the 38 doublings, so the amount is short again and the size has to
    // return to exactly 20 px.
    for (int i = 0; i < 40; ++i) {
        w.Press("stake-half");
        w.Frames(2);
    }
    EXPECT_FLOAT_EQ(size(), 20.0f) << "back at the designed size once it fits";
}

} // namespace
} // namespace Casino::Games::CarRoulette

namespace Casino::Games::CarRoulette {
namespace {

// Designed and Floor pick the expected size. With both false it must lie strictly between the two,
// and both are not set together.
struct NameFitRow
{
    const char* Why;
    float TileWidth;
    // The names' size: the designed 14 px, the floor, or in between.
    bool Designed;
    bool Floor;
};

class CarTileNameFit : public ::testing::TestWithParam<NameFitRow>
{
};

// The names must share one size, so a long name shrinks the short ones too. Names of different
// lengths are compared with each other first, and only then is the common size checked against the
// row.
TEST_P(CarTileNameFit, TheWidestNameSetsOneSizeForAllEight)
{
    const NameFitRow& row = GetParam();
    CarWorld w;
    // The tile width is the only thing that differs between rows. Names are 14 px and cannot wrap,
    // so the width alone decides whether they fit.
    const std::string css =
        ".car__board-row { flex-direction: row; } .car__tile { width: " + std::to_string(row.TileWidth) +
        "px; } .car__tile-name { font-size: 14px; white-space: nowrap; flex-shrink: 0; }";
    w.World.panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(css, "names.css"));
    w.Mount();
    w.Frames(4);
    std::vector<float> sizes;
    for (const char* key : {"hatchback", "convertible", "supercar"})
        sizes.push_back(w.Tile(key)->Q<Platform::Ui::Label>({}, "car__tile-name")->Resolved().FontSize());
    EXPECT_FLOAT_EQ(sizes[0], sizes[1]) << row.Why;
    EXPECT_FLOAT_EQ(sizes[1], sizes[2]) << row.Why;
    if (row.Designed) {
        EXPECT_FLOAT_EQ(sizes[0], 14.0f) << row.Why;
    }
    if (row.Floor) {
        // The floor is 0.72 x 14 = 10.08 px, and the names stay at that size even when they are
        // still too wide.
        EXPECT_NEAR(sizes[0], 0.72f * 14.0f, 0.01f) << row.Why;
    }
    if (!row.Designed && !row.Floor) {
        EXPECT_LT(sizes[0], 14.0f) << row.Why;
        EXPECT_GT(sizes[0], 0.72f * 14.0f) << row.Why;
    }
}

// The same names meet a tile of 400 px, where they keep 14 px, one of 70 px, where they shrink a
// little, and one of 20 px, where they hit the floor.
INSTANTIATE_TEST_SUITE_P(Table, CarTileNameFit,
                         ::testing::Values(NameFitRow{"room to spare", 400.0f, true, false},
                                           NameFitRow{"a little short", 70.0f, false, false},
                                           NameFitRow{"far too narrow", 20.0f, false, true}));

} // namespace
} // namespace Casino::Games::CarRoulette
