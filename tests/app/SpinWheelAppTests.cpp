// Spin Wheel in the whole app against the development server, every draw pinned through the
// server's control and every bet tapped on the screen's own rings and slip: a win, a loss,
// bets on two rings in one round, a draw off the wheel, a link dropped while the wheel lands,
// and a guest on practice credits.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Json/JsonValue.h"
#include "Net/Rest/DemoRouting.h"
#include "Net/Session/TokenStore.h"
#include "app/support/AppFixture.h"
#include "app/support/RoundTableSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;

// The longest wait for anything paced by the round itself: a phase change, a verdict or a settled
// balance. FreshRound spends it on two waits in turn, so one call can take up to twice this long.
constexpr std::chrono::milliseconds kRoundBound{40000};
constexpr const char* kSlug = "spin_wheel";

// A drawn phase long enough for the landing, the ring steps and the hub.
std::vector<std::string> RoundServerOptions()
{
    return SharedRoundServer(kSlug, 5000, 800, 3500, 2000, 2);
}

// What every flow does on the table: wait for a fresh round, pick a ring, bet, pin the draw.
class SpinTable
{
public:
    // Keeps only a reference, so the fixture has to outlive the table.
    explicit SpinTable(AppFixture& app) : _app(app) {}

    ::testing::AssertionResult Open()
    {
        // Opens by slug through the registry's static call, with no lobby tap. The screen stays
        // open until someone calls Close: TearDown for the flows, the last line of the test for
        // the guest.
        GameScreenRegistry::Open(kSlug);
        _app.Frames(3);
        if (_app.Find("spin-root") == nullptr) return ::testing::AssertionFailure() << "no spin-root";
        return ::testing::AssertionSuccess();
    }
    // The label reads the seconds left while open, so an open round is one it begins with.
    [[nodiscard]] bool Betting() const { return _app.TextOf("countdown-label").starts_with("BETS OPEN"); }
    ::testing::AssertionResult FreshRound()
    {
        // Waiting for betting to be shut first means a round already under way is never taken as
        // fresh. Without it a test could join with a second left and have its bet or its pin miss
        // the round.
        if (!_app.WaitFor([&] { return !Betting(); }, kRoundBound) ||
            !_app.WaitFor([&] { return Betting(); }, kRoundBound))
            return ::testing::AssertionFailure() << "no fresh round: " << _app.TextOf("countdown-label");
        return ::testing::AssertionSuccess();
    }
    // Picks the ring, taps the bet button and waits for the ring's stake to read total.
    ::testing::AssertionResult Bet(const std::string& ring, const std::string& total)
    {
        // The ring has to be tapped before the button, since the slip bets on the picked ring. No
        // amount is entered, so each tap stakes what the slip holds, 100.00 in these flows. The
        // total is the ring's running sum: a second tap on calm is awaited as 200.00, not 100.00.
        if (!_app.Click("ring-" + ring)) return ::testing::AssertionFailure() << "no ring " << ring;
        if (!_app.Click("slip-action")) return ::testing::AssertionFailure() << "no bet button";
        if (!_app.WaitFor([&] { return _app.TextOf("ring-stake-" + ring) == total; }))
            return ::testing::AssertionFailure() << ring << " shows \"" << _app.TextOf("ring-stake-" + ring)
                                                 << "\"; slip \"" << _app.TextOf("slip-error") << "\"";
        return ::testing::AssertionSuccess();
    }
    // The next draw (the control's other knobs in extra); the round open now.
    int64_t Pin(Net::JsonValue deal, Net::JsonValue extra = Net::JsonValue::Object())
    {
        extra.Set("nextDeal", std::move(deal));
        const Net::JsonValue answer = _app.Control("spin-wheel", extra);
        // An answer without a round id reads as 0, which is why callers assert that the result is
        // above 0 before waiting on the draw.
        return answer["roundId"].AsInt(0);
    }
    int64_t PinPosition(int position)
    {
        // Positions count from 0 here and from 1 on the hub: a pin of 30 is shown as 31.
        return Pin(Net::JsonValue::Object().Set("position", Net::JsonValue::Num(position)));
    }
    bool WaitForVerdict(const std::string& ring, const std::string& verdict)
    {
        return _app.WaitFor([&] { return _app.HasClass("ring-" + ring, verdict); }, kRoundBound);
    }
    bool WaitForBalance(const std::string& figure)
    {
        // Compares the whole text, so the figure must be written as the balance shows it, with two
        // decimals and no currency sign.
        return _app.WaitFor([&] { return _app.TextOf("balance-amount") == figure; }, kRoundBound);
    }

private:
    AppFixture& _app;
};

class SpinWheelFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip here, like a failed assertion below, keeps the test body from running.
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
        app.SignInDirectly();
        ASSERT_TRUE(table.Open());
        // Every later figure is worked out from 1000.00, so no bet is placed until that balance is
        // on screen.
        ASSERT_TRUE(table.WaitForBalance("1000.00")) << app.TextOf("balance-amount");
    }
    // Runs after a skipped or failed SetUp too, so Close may be called when no table was opened.
    void TearDown() override { GameScreenRegistry::Close(); }

    static AppFixtureOptions Options()
    {
        AppFixtureOptions options;
        options.ServerOptions = RoundServerOptions();
        return options;
    }

    // Declared before the table, which binds to it: members are built in this order and destroyed
    // in reverse.
    AppFixture app{Options()};
    SpinTable table{app};
};

TEST_F(SpinWheelFlow, AWinAndALossLandAndSettleAsTheServerPays)
{
    ASSERT_TRUE(table.FreshRound());
    EXPECT_EQ(app.TextOf("ring-stake-wild"), "");
    ASSERT_TRUE(table.Bet("wild", "\u20b9100.00 on"));
    ASSERT_GT(table.PinPosition(30), 0);
    ASSERT_TRUE(table.WaitForVerdict("wild", "is-won")) << app.TextOf("countdown-label");
    EXPECT_EQ(app.TextOf("hub-pos"), "31");
    EXPECT_EQ(app.TextOf("ring-result-wild"), "15.00\u00d7");
    EXPECT_EQ(app.TextOf("stamp-amount"), "\u20b91500.00");
    EXPECT_TRUE(table.WaitForBalance("2400.00"))
        << "1000 less 100, plus 1500: " << app.TextOf("balance-amount");

    ASSERT_TRUE(table.FreshRound());
    EXPECT_EQ(app.TextOf("hub-cap"), "LAST SPIN");
    EXPECT_EQ(app.TextOf("ring-stake-wild"), "") << "the new round starts clean";
    ASSERT_TRUE(table.Bet("calm", "\u20b9100.00 on"));
    ASSERT_GT(table.PinPosition(6), 0);
    ASSERT_TRUE(table.WaitForVerdict("calm", "is-lost"));
    EXPECT_EQ(app.TextOf("ring-result-calm"), "0.00\u00d7");
    // The second round starts from 2400, and the lost 100 brings no return.
    EXPECT_TRUE(table.WaitForBalance("2300.00")) << app.TextOf("balance-amount");
}

TEST_F(SpinWheelFlow, BetsOnTwoRingsInOneRoundSettleEachOnItsTier)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Bet("calm", "\u20b9100.00 on"));
    ASSERT_TRUE(table.Bet("wild", "\u20b9100.00 on"));
    ASSERT_TRUE(table.Bet("calm", "\u20b9200.00 on")) << "a second bet on a ring adds to it";
    // Position 24: calm pays 3.50, wild nothing.
    ASSERT_GT(table.PinPosition(23), 0);
    ASSERT_TRUE(table.WaitForVerdict("calm", "is-won"));
    EXPECT_TRUE(app.HasClass("ring-wild", "is-lost"));
    // No bet was placed on steady, so it must carry neither verdict.
    EXPECT_FALSE(app.HasClass("ring-steady", "is-won") || app.HasClass("ring-steady", "is-lost"));
    // Calm pays on its combined stake, 200 times 3.50 = 700, while the 100 on wild is lost.
    EXPECT_TRUE(table.WaitForBalance("1400.00"))
        << "1000 less 300, plus 700: " << app.TextOf("balance-amount");
}

TEST_F(SpinWheelFlow, ADrawOffTheWheelClaimsNoPositionAndStillPaysItsTiers)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Bet("steady", "\u20b9100.00 on"));
    const Net::JsonValue tiers = Net::JsonValue::Object()
                                     .Set("calm", Net::JsonValue::Str("calm_0"))
                                     .Set("steady", Net::JsonValue::Str("steady_3"))
                                     .Set("wild", Net::JsonValue::Str("wild_0"));
    // The tiers are named outright because position 77 has none of its own to read them from. Only
    // steady is bet on: 100 times 3.00 = 300, so 1000 - 100 + 300 = 1200.
    ASSERT_GT(
        table.Pin(Net::JsonValue::Object().Set("position", Net::JsonValue::Num(77)).Set("tiers", tiers)), 0);
    ASSERT_TRUE(table.WaitForVerdict("steady", "is-won"));
    EXPECT_EQ(app.TextOf("ring-result-steady"), "3.00\u00d7");
    EXPECT_EQ(app.TextOf("hub-pos"), "\u2014") << "no position is claimed";
    EXPECT_TRUE(table.WaitForBalance("1200.00")) << app.TextOf("balance-amount");
}

TEST_F(SpinWheelFlow, ALinkDroppedWhileTheWheelLandsStillEndsOnTheResultAndTheMoney)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Bet("steady", "\u20b9100.00 on"));
    ASSERT_GT(table.PinPosition(25), 0);
    (void)app.Control("drop?mode=close&slug=spin_wheel&phase=drawn");
    // The drop is tied to the drawn phase, so betting must end first; otherwise the wait for the
    // connection pill could pass while the link is still up.
    ASSERT_TRUE(app.WaitFor([&] { return !table.Betting(); }, kRoundBound));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    EXPECT_TRUE(table.WaitForBalance("1650.00"))
        << "1000 less 100, plus 750: " << app.TextOf("balance-amount");
    // Reaching another open round shows that round updates arrive again after the drop.
    ASSERT_TRUE(table.FreshRound());
    EXPECT_EQ(app.TextOf("ring-stake-steady"), "");
    ASSERT_TRUE(table.Bet("calm", "\u20b9100.00 on")) << "the table plays on after the drop";
}

TEST(SpinWheelDemo, AGuestsPracticeWinSettlesOnTheCreditsAlone)
{
    // Demo state is static and outlasts any one fixture, so it is cleared before this app boots.
    Demo::DemoPlay::ResetForTests();
    Demo::DemoSession::ResetForTests();
    AppFixtureOptions options;
    options.ServerOptions = RoundServerOptions();
    for (const char* each : {"--guest-namespaces", "/rt"})
        options.ServerOptions.emplace_back(each);
    // This test builds its own fixture because SpinWheelFlow signs in during SetUp and its server
    // options lack the guest namespace.
    AppFixture app{options};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    // Support for a slug is only asked once the catalogue has loaded, so a slow load isn't
    // mistaken for an unsupported game.
    ASSERT_TRUE(app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); }));
    ASSERT_TRUE(Demo::DemoPlay::Supports(kSlug));
    SpinTable table{app};
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(Net::DemoRouting::RoutesFor(kSlug));
    ASSERT_TRUE(table.WaitForBalance("1000.00")) << app.TextOf("balance-amount");
    ASSERT_TRUE(table.FreshRound());
    // A guest's stake reads in CREDITS with no rupee sign, though the sums match the signed-in
    // win: 1000 - 100 + 1500 = 2400.
    ASSERT_TRUE(table.Bet("wild", "100.00 CREDITS on"));
    ASSERT_GT(table.PinPosition(30), 0);
    ASSERT_TRUE(table.WaitForVerdict("wild", "is-won")) << "the demo settlement is presented";
    EXPECT_EQ(app.TextOf("stamp-amount"), "1500.00 CREDITS");
    EXPECT_TRUE(table.WaitForBalance("2400.00")) << app.TextOf("balance-amount");
    EXPECT_FALSE(app.Root()->Tokens()->HasSession()) << "the guest played without signing in";
    GameScreenRegistry::Close();
}

} // namespace
} // namespace Casino::AppLevel
