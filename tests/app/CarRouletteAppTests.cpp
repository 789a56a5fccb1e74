// Car Roulette in the whole app against the development server, every draw pinned through the
// server's control and every bet tapped on the screen's own tiles: a win and a loss, several bets
// in one round, a bet answered only once the next round opened, a link dropped while the wheel
// lands, a draw without a position, a guest on practice credits, and the wheel sized to its
// frame among the app's own bands, again once the table is left mid-spin and reopened.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Json/JsonValue.h"
#include "Net/Rest/DemoRouting.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Ui/Controls/Label.h"
#include "app/support/AppFixture.h"
#include "app/support/ProofSheetRead.h"
#include "app/support/RoundTableSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;

// Passed to the waits that may span several phases of a round. FreshRound applies it to each of
// its two waits, so it can take up to twice this long.
constexpr std::chrono::milliseconds kRoundBound{40000};
// Names the table to the registry, the round server, the demo routing and the held-answer control.
// Pin's control path spells it with a hyphen and the drop command has it written out, so neither
// follows a change here.
constexpr const char* kSlug = "car_roulette";

// A drawn phase long enough for the wheel's landing to end inside it.
std::vector<std::string> RoundServerOptions()
{
    return SharedRoundServer(kSlug, 5000, 900, 4000, 2000, 2);
}

AppFixtureOptions RoundOptions()
{
    AppFixtureOptions options;
    options.ServerOptions = RoundServerOptions();
    return options;
}

// Steps shared by the signed-in and the guest tests. The steps that return an AssertionResult put
// what the screen showed into the failure text.
class CarTable
{
public:
    explicit CarTable(AppFixture& app) : _app(app) {}

    ::testing::AssertionResult Open()
    {
        GameScreenRegistry::Open(kSlug);
        // The lookup below is made once and not polled, so the layout must be up by the end of
        // these frames.
        _app.Frames(3);
        if (_app.Find("car-root") == nullptr) return ::testing::AssertionFailure() << "no car-root";
        return ::testing::AssertionSuccess();
    }
    // The first opening after a phase past betting.
    ::testing::AssertionResult FreshRound()
    {
        const auto label = [&] { return _app.TextOf("countdown-label"); };
        // Leaving BETS OPEN has to be seen before reaching it. With the second wait alone, a table
        // already taking bets would pass at once, with perhaps too little time left to tap a
        // stake.
        if (!_app.WaitFor([&] { return label() != "BETS OPEN"; }, kRoundBound) ||
            !_app.WaitFor([&] { return label() == "BETS OPEN"; }, kRoundBound))
            return ::testing::AssertionFailure() << "no fresh round: " << label();
        return ::testing::AssertionSuccess();
    }
    // Taps the car's tile and waits for its stake to read total.
    ::testing::AssertionResult Stake(const std::string& car, const std::string& total)
    {
        // One call is one tap. The total is what the tile should read afterwards, not what the tap
        // adds: two taps on the sedan expect 100.00, then 200.00.
        if (!_app.Click("bet-" + car)) return ::testing::AssertionFailure() << "no tile " << car;
        // Both the figure and the is-staked mark must hold in the same poll. If the failure text
        // shows the right figure, the mark was what was missing.
        if (!_app.WaitFor([&] { return _app.TextOf("stakeon-" + car) == total && Staked(car); }))
            return ::testing::AssertionFailure()
                   << car << " shows \"" << _app.TextOf("stakeon-" + car) << "\"";
        return ::testing::AssertionSuccess();
    }
    [[nodiscard]] std::string Pay(const std::string& car) const
    {
        Platform::Ui::Element* tile = _app.Find("bet-" + car);
        auto* pay = tile != nullptr ? tile->Q<Platform::Ui::Label>({}, "car__tile-pay") : nullptr;
        return pay != nullptr ? pay->Text() : std::string();
    }
    [[nodiscard]] bool Staked(const std::string& car) const
    {
        return _app.HasClass("bet-" + car, "is-staked");
    }
    // The next draw: a segment, or (position below 0) the car alone; the round now open.
    int64_t Pin(int position, const char* car = nullptr)
    {
        auto deal = Net::JsonValue::Object();
        // Segment 0 is a valid position, so only negative numbers select the draw by car. The
        // caller must then pass a car, since its default is null.
        if (position >= 0)
            deal.Set("position", Net::JsonValue::Num(position));
        else
            deal.Set("car", Net::JsonValue::Str(car));
        // Callers require the returned round to be above 0, which stops a test before it waits on
        // a draw that was not pinned.
        return ControlRound(_app.Control("car-roulette", Net::JsonValue::Object().Set("nextDeal", deal)));
    }
    bool WaitForVerdict()
    {
        // A verdict left from an earlier round would satisfy this at once, so a test with several
        // rounds calls FreshRound before waiting again.
        return _app.WaitFor([&] { return _app.HasClass("verdict", "is-shown"); }, kRoundBound);
    }
    bool WaitForBalance(const std::string& figure)
    {
        // The whole text must match, two decimals included and no currency sign or unit.
        return _app.WaitFor([&] { return _app.TextOf("balance-amount") == figure; }, kRoundBound);
    }
    bool WaitForLanding(const std::string& car)
    {
        return _app.WaitFor(
            [&] {
                // All three signs are needed in one poll: the car in the hub, the strip marked as
                // landed and the caption. The caption is matched by its start because its tail
                // varies, as in "8 OF 48".
                return _app.TextOf("hub-value") == car && _app.HasClass("wheel-strip", "is-landed") &&
                       _app.TextOf("hub-caption").starts_with("LANDED");
            },
            kRoundBound);
    }

private:
    // Not owned: the fixture must outlive the table, so it is declared before it wherever the two
    // are created.
    AppFixture& _app;
};

// GoogleTest builds a new object for each test, so each gets its own app and starts signed in,
// with the table open and 1000.00 on the balance.
class CarRouletteFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
        app.SignInDirectly();
        ASSERT_TRUE(table.Open());
        // The sums in the tests below start from this figure, so no bet may be tapped before it
        // shows.
        ASSERT_TRUE(table.WaitForBalance("1000.00")) << app.TextOf("balance-amount");
    }
    // GoogleTest runs this even after SetUp skipped or failed, so it can be reached with no table
    // open. It runs before the app member is destroyed.
    void TearDown() override { GameScreenRegistry::Close(); }

    AppFixture app{RoundOptions()};
    CarTable table{app};
};

// The stage's rows span its width inside the app's bands as they do alone: the wheel is as big
// as its frame allows, the peer rail and the trends run the frame's width. Again after the table
// is left mid-spin and opened anew.
TEST_F(CarRouletteFlow, TheWheelFillsItsFrameOnceOpenAndOnceReopenedMidSpin)
{
    // Looks the elements up anew on each call, because reopening replaces them. A failed ASSERT in
    // here leaves only the lambda, and the test body carries on.
    const auto expectFitted = [&](const char* when) {
        Platform::Ui::Element* frame = app.Find("wheel-frame");
        Platform::Ui::Element* stack = app.Find("wheel-stack");
        Platform::Ui::Element* rail = app.Find("pulse-rail");
        Platform::Ui::Element* mini = app.Find("history-mini");
        ASSERT_TRUE(frame && stack && rail && mini && mini->Parent()) << when;
        const Platform::Ui::Rect box = frame->Layout();
        // The wheel is square, so the shorter side limits it: a frame of 360 by 300 allows a wheel
        // of 300.
        const float side = std::min(box.Width, box.Height);
        // Without a minimum, a frame collapsed to nothing would match a wheel collapsed with it
        // and the comparisons below would pass.
        EXPECT_GT(side, 200.0f) << when << ": the frame takes the stage's room";
        EXPECT_NEAR(stack->Layout().Width, side, 1.0f) << when;
        EXPECT_NEAR(stack->Layout().Height, side, 1.0f) << when;
        EXPECT_NEAR(rail->Layout().Width, box.Width, 1.0f) << when;
        EXPECT_NEAR(mini->Parent()->Layout().Width, box.Width, 1.0f) << when;
    };
    app.Frames(3);
    expectFitted("opened");

    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("countdown-label") == "SPINNING"; }, kRoundBound));
    GameScreenRegistry::Close();
    app.Frames(3);
    // Shows that the old layout is gone, so the second measurement cannot be taken from it.
    ASSERT_EQ(app.Find("car-root"), nullptr);
    ASSERT_TRUE(table.Open());
    app.Frames(3);
    expectFitted("reopened");
    ASSERT_TRUE(table.FreshRound()) << "the reopened table plays on";
    ASSERT_TRUE(table.Stake("coupe", "\u20b9100.00"));
}

TEST_F(CarRouletteFlow, AWinAndALossLandAndSettleAsTheServerPays)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Stake("sedan", "\u20b9100.00"));
    ASSERT_GT(table.Pin(3), 0);
    ASSERT_TRUE(table.WaitForVerdict()) << app.TextOf("countdown-label");
    // The verdict names the whole return, stake included, not the gain of 470.00.
    EXPECT_EQ(app.TextOf("verdict-label"), "WON \u20b9570.00");
    EXPECT_TRUE(app.HasClass("bet-sedan", "is-won"));
    ASSERT_TRUE(table.WaitForLanding("Sedan"));
    EXPECT_EQ(app.TextOf("hub-caption"), "LANDED  \u00b7  8 OF 48");
    EXPECT_TRUE(table.WaitForBalance("1470.00"))
        << "1000 less 100, plus 570: " << app.TextOf("balance-amount");

    ASSERT_TRUE(table.FreshRound());
    // The old verdict must be gone here, or the next WaitForVerdict would pass on it before the
    // second draw.
    EXPECT_FALSE(app.HasClass("verdict", "is-shown"));
    EXPECT_EQ(app.TextOf("stakeon-sedan"), "");
    EXPECT_TRUE(app.HasClass("bet-sedan", "is-previous"));
    ASSERT_TRUE(table.Stake("suv", "\u20b9100.00"));
    // Segment 3 is a sedan again, so the bet on the suv loses: 1470 less 100 leaves 1370.
    ASSERT_GT(table.Pin(3), 0);
    ASSERT_TRUE(table.WaitForVerdict());
    EXPECT_EQ(app.TextOf("verdict-label"), "LOST \u20b9100.00");
    EXPECT_TRUE(app.HasClass("bet-suv", "is-lost"));
    EXPECT_TRUE(table.WaitForBalance("1370.00")) << app.TextOf("balance-amount");
}

TEST_F(CarRouletteFlow, SeveralBetsInOneRoundSettleTogether)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Stake("sedan", "\u20b9100.00"));
    ASSERT_TRUE(table.Stake("sedan", "\u20b9200.00"));
    ASSERT_TRUE(table.Stake("hatchback", "\u20b9100.00"));
    EXPECT_EQ(app.TextOf("board-stake-total"), "\u20b9300.00");
    // The stakes leave the balance before the draw: 1000 less 200 on the sedan and 100 on the
    // hatchback.
    EXPECT_TRUE(table.WaitForBalance("700.00")) << app.TextOf("balance-amount");
    ASSERT_GT(table.Pin(1), 0);
    ASSERT_TRUE(table.WaitForVerdict());
    // Only the hatchback's return is named; the sedan's lost 200.00 is not taken off it. The
    // balance goes from 700 to 1080, a gain of 80 over the round.
    EXPECT_EQ(app.TextOf("verdict-label"), "WON \u20b9380.00") << "one win among the bets is a won round";
    EXPECT_TRUE(app.HasClass("bet-hatchback", "is-won"));
    EXPECT_TRUE(app.HasClass("bet-sedan", "is-lost"));
    EXPECT_TRUE(table.WaitForBalance("1080.00")) << app.TextOf("balance-amount");
}

TEST_F(CarRouletteFlow, ABetAnsweredAfterTheNextRoundOpenedMovesOnlyTheBalance)
{
    ASSERT_TRUE(table.FreshRound());
    (void)app.Control("round-table", Net::JsonValue::Object()
                                         .Set("slug", Net::JsonValue::Str(kSlug))
                                         .Set("holdBetAck", Net::JsonValue::Bool(true)));
    ASSERT_GT(table.Pin(24), 0);
    // Tapped directly, because Stake would wait for a figure that cannot appear while the answer
    // is held. The hold is set before the tap so that the answer cannot slip through first.
    ASSERT_TRUE(app.Click("bet-limousine"));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("countdown-label") == "SPINNING"; }, kRoundBound));
    EXPECT_FALSE(table.Staked("limousine")) << "no answer yet";
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.WaitForBalance("900.00"))
        << "the late answer's balance: " << app.TextOf("balance-amount");
    // An absence cannot be waited for, so time is run on to let any late change reach the tile
    // before it is checked.
    app.AdvanceMs(300);
    EXPECT_EQ(app.TextOf("stakeon-limousine"), "") << "the new round's tile knows nothing of it";
    EXPECT_FALSE(table.Staked("limousine"));
    EXPECT_EQ(app.TextOf("board-stake-total"), "");
    ASSERT_TRUE(table.Stake("coupe", "\u20b9100.00")) << "the new round takes bets as usual";
}

TEST_F(CarRouletteFlow, ALinkDroppedWhileTheWheelLandsStillEndsOnTheDrawAndTheMoney)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Stake("supercar", "\u20b9100.00"));
    ASSERT_GT(table.Pin(45), 0);
    (void)app.Control("drop?mode=close&slug=car_roulette&phase=drawn");
    // The drop is set for the drawn phase. Waiting for the connection pill while bets are still
    // open could finish before the link had gone down at all.
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("countdown-label") != "BETS OPEN"; }, kRoundBound));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(table.WaitForLanding("Supercar"))
        << "the draw shows once the link is back: " << app.TextOf("hub-value");
    EXPECT_TRUE(table.WaitForBalance("5460.00"))
        << "1000 less 100, plus 4560: " << app.TextOf("balance-amount");
    ASSERT_TRUE(table.FreshRound());
    EXPECT_EQ(app.TextOf("stakeon-supercar"), "");
    ASSERT_TRUE(table.Stake("pickup", "\u20b9100.00")) << "the table plays on after the drop";
}

TEST_F(CarRouletteFlow, ADrawWithoutAPositionLandsOnASegmentOfItsCar)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Stake("pickup", "\u20b9100.00"));
    // Sends the car alone, so the draw names no segment and the landing is checked by the car's
    // name.
    ASSERT_GT(table.Pin(-1, "pickup"), 0);
    ASSERT_TRUE(table.WaitForLanding("Pickup"));
    ASSERT_TRUE(table.WaitForVerdict());
    // 1000 less the stake of 100, plus 1140, gives the 2040 expected below.
    EXPECT_EQ(app.TextOf("verdict-label"), "WON \u20b91140.00");
    EXPECT_TRUE(table.WaitForBalance("2040.00")) << app.TextOf("balance-amount");
}

// A plain TEST, since the fixture class signs in during SetUp and this player must stay a guest.
// The boot steps are repeated here without the sign-in.
TEST(CarRouletteDemo, AGuestsPracticeWinSettlesOnTheCreditsAlone)
{
    // Demo state is held statically and outlives a single test, so it is cleared before the app is
    // built.
    Demo::DemoPlay::ResetForTests();
    Demo::DemoSession::ResetForTests();
    AppFixtureOptions options;
    options.ServerOptions = RoundServerOptions();
    // The option and its value go in as two separate arguments, in this order.
    for (const char* each : {"--guest-namespaces", "/rt"})
        options.ServerOptions.emplace_back(each);
    AppFixture app{options};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    // Support for the game is asked only once the catalogue is loaded.
    ASSERT_TRUE(app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); }));
    ASSERT_TRUE(Demo::DemoPlay::Supports(kSlug));
    CarTable table{app};
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(Net::DemoRouting::RoutesFor(kSlug));
    ASSERT_TRUE(table.WaitForBalance("1000.00")) << app.TextOf("balance-amount");
    EXPECT_FALSE(app.HasClass("guest-cta", "is-shown"));
    ASSERT_TRUE(table.FreshRound());
    // A guest's stake spells out its unit where a signed-in player's carries the rupee sign; the
    // balance figure shows neither.
    ASSERT_TRUE(table.Stake("sedan", "100.00 CREDITS"));
    // Segment 10 is a sedan, as segment 3 is, so the return and the final balance match the
    // signed-in win.
    ASSERT_GT(table.Pin(10), 0);
    ASSERT_TRUE(table.WaitForVerdict()) << "the demo settlement is presented";
    EXPECT_EQ(app.TextOf("verdict-label"), "WON 570.00 CREDITS");
    EXPECT_TRUE(table.WaitForBalance("1470.00")) << app.TextOf("balance-amount");
    EXPECT_FALSE(app.Root()->Tokens()->HasSession()) << "the guest played without signing in";
    // There is no TearDown here, so the table is closed by hand while the app still exists.
    GameScreenRegistry::Close();
}

} // namespace
} // namespace Casino::AppLevel
