// Sic Bo in the whole app against the development server, every roll pinned through the server's
// control and every bet tapped on the screen's own cells: a win, a loss and a part return that
// the dice land and the banner settles, a bet answer held into the next round, a link dropped
// while the dice roll, and a guest on practice credits.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Json/JsonValue.h"
#include "Net/Rest/DemoRouting.h"
#include "Net/Session/TokenStore.h"
#include "app/support/AppFixture.h"
#include "app/support/ProofSheetRead.h"
#include "app/support/RoundTableSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;

// A bound, not a pace: on a loaded machine the app's frames fall far behind the server's clock.
constexpr std::chrono::milliseconds kRoundBound{40000};
constexpr const char* kSlug = "sic_bo";

// Phases long enough that the tumble and the three knocks end inside the drawn phase.
std::vector<std::string> RoundServerOptions()
{
    return SharedRoundServer(kSlug, 5000, 800, 3500, 2000, 2);
}

AppFixtureOptions RoundOptions()
{
    AppFixtureOptions options;
    options.ServerOptions = RoundServerOptions();
    return options;
}

// What every flow does on the table: wait for a fresh round, tap, pin the roll.
class SbTable : public SharedRoundSteps
{
public:
    explicit SbTable(AppFixture& app) : SharedRoundSteps(app, {kSlug, "sb-root"}) {}

    // The dice of the round now open (and the control's other knobs); the round's id.
    int64_t Pin(int a, int b, int c, Net::JsonValue extra = Net::JsonValue::Object())
    {
        auto dice = Net::JsonValue::Array();
        for (const int face : {a, b, c})
            dice.Add(Net::JsonValue::Num(face));
        extra.Set("nextDeal", Net::JsonValue::Object().Set("dice", dice));
        return ControlRound(_app.Control("sic-bo", extra));
    }
    bool WaitForBanner()
    {
        return _app.WaitFor([&] { return _app.HasClass("result", "is-shown"); }, kRoundBound);
    }
    bool WaitForBalance(const std::string& figure)
    {
        return _app.WaitFor([&] { return _app.TextOf("balance-amount") == figure; }, kRoundBound);
    }
};

class SicBoFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
        app.SignInDirectly();
        ASSERT_TRUE(table.Open());
        ASSERT_TRUE(table.WaitForBalance("1000.00")) << app.TextOf("balance-amount");
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    AppFixture app{RoundOptions()};
    SbTable table{app};
};

TEST_F(SicBoFlow, AWinALossAndAPartReturnLandAndSettleAsTheServerPays)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Stake("big", "\u20b9100.00"));
    ASSERT_GT(table.Pin(6, 4, 1), 0);
    ASSERT_TRUE(table.WaitForBanner()) << app.TextOf("phase-label");
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_EQ(app.TextOf("result-amount"), "+\u20b9200.00");
    EXPECT_EQ(app.TextOf("total-value"), "11") << "the banner waits for the dice";
    EXPECT_EQ(app.TextOf("total-verdict"), "BIG  \u00b7  ODD");
    EXPECT_TRUE(app.HasClass("bet-big", "is-won"));
    EXPECT_TRUE(table.WaitForBalance("1100.00"))
        << "1000 less 100, plus 200: " << app.TextOf("balance-amount");

    ASSERT_TRUE(table.FreshRound());
    EXPECT_FALSE(app.HasClass("result", "is-shown"));
    EXPECT_EQ(app.TextOf("stakeon-big"), "");
    EXPECT_EQ(app.TextOf("total-verdict"), "LAST ROLL");
    ASSERT_TRUE(table.Stake("small", "\u20b9100.00"));
    ASSERT_GT(table.Pin(6, 6, 5), 0);
    ASSERT_TRUE(table.WaitForBanner());
    EXPECT_EQ(app.TextOf("result-label"), "LOST");
    EXPECT_EQ(app.TextOf("result-amount"), "\u2212\u20b9100.00");
    EXPECT_TRUE(app.HasClass("bet-small", "is-lost"));
    EXPECT_TRUE(table.WaitForBalance("1000.00")) << app.TextOf("balance-amount");

    // REBET puts the last round's stake down again; small and big on an eleven is money back.
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(app.Click("repeat-last"));
    ASSERT_TRUE(app.WaitFor([&] { return table.Staked("small"); })) << app.TextOf("betline-error");
    ASSERT_TRUE(table.Stake("big", "\u20b9100.00"));
    ASSERT_GT(table.Pin(5, 4, 2), 0);
    ASSERT_TRUE(table.WaitForBanner());
    EXPECT_EQ(app.TextOf("result-label"), "PART BACK");
    EXPECT_EQ(app.TextOf("result-amount"), "+\u20b9200.00");
    EXPECT_TRUE(table.WaitForBalance("1000.00")) << app.TextOf("balance-amount");
}

// An acceptance that names no balance leaves the figure to the wallet's own push, never zero;
// the round's settlement moves it as usual.
TEST_F(SicBoFlow, AnAcceptanceWithoutABalanceLeavesTheShownBalance)
{
    ASSERT_TRUE(table.FreshRound());
    (void)app.Control("round-table", Net::JsonValue::Object()
                                         .Set("slug", Net::JsonValue::Str(kSlug))
                                         .Set("betAckWithoutBalance", Net::JsonValue::Bool(true)));
    ASSERT_GT(table.Pin(1, 2, 3), 0);
    ASSERT_TRUE(table.Stake("small", "\u20b9100.00"));
    // The wallet's own push brings the figure after the bet; the answer never read as zero.
    bool zero = false;
    EXPECT_TRUE(app.WaitFor(
        [&] {
            zero = zero || app.TextOf("balance-amount") == "0.00";
            return app.TextOf("balance-amount") == "900.00";
        },
        kRoundBound))
        << app.TextOf("balance-amount");
    EXPECT_FALSE(zero);
    ASSERT_TRUE(table.WaitForBanner());
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_TRUE(table.WaitForBalance("1100.00"))
        << "1000 less 100, plus 200: " << app.TextOf("balance-amount");
}

TEST_F(SicBoFlow, ABetAnsweredAfterTheNextRoundOpenedMovesOnlyTheBalance)
{
    ASSERT_TRUE(table.FreshRound());
    // Small on a six wins nothing: the settlement and the late answer name the same balance.
    ASSERT_GT(table.Pin(1, 2, 3, Net::JsonValue::Object().Set("holdBetAnswer", Net::JsonValue::Bool(true))),
              0);
    ASSERT_TRUE(app.Click("bet-big"));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") == "SHAKING"; }, kRoundBound));
    EXPECT_FALSE(table.Staked("big")) << "no answer yet";
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.WaitForBalance("900.00"))
        << "the late answer's balance: " << app.TextOf("balance-amount");
    app.AdvanceMs(300);
    EXPECT_EQ(app.TextOf("stakeon-big"), "") << "the new round's cell knows nothing of it";
    EXPECT_FALSE(table.Staked("big"));
    EXPECT_EQ(app.TextOf("betline-total"), "No bets on this round");
    ASSERT_TRUE(table.Stake("big", "\u20b9100.00")) << "the new round takes bets as usual";
    EXPECT_EQ(app.TextOf("betline-total"), "On the table  \u20b9100.00");
}

TEST_F(SicBoFlow, ALinkDroppedWhileTheDiceRollStillEndsOnTheRollAndTheMoney)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Stake("big", "\u20b9100.00"));
    ASSERT_GT(table.Pin(5, 5, 6, Net::JsonValue::Object().Set("dropMidRoll", Net::JsonValue::Bool(true))), 0);
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") != "BETS OPEN"; }, kRoundBound));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("total-value") == "16"; }, kRoundBound))
        << "the roll shows once the link is back: " << app.TextOf("total-value");
    EXPECT_TRUE(table.WaitForBalance("1100.00"))
        << "1000 less 100, plus 200: " << app.TextOf("balance-amount");
    ASSERT_TRUE(table.FreshRound());
    EXPECT_EQ(app.TextOf("stakeon-big"), "");
    ASSERT_TRUE(table.Stake("odd", "\u20b9100.00")) << "the table plays on after the drop";
}

TEST(SicBoDemo, AGuestsPracticeWinSettlesOnTheCreditsAlone)
{
    Demo::DemoPlay::ResetForTests();
    Demo::DemoSession::ResetForTests();
    AppFixtureOptions options;
    options.ServerOptions = RoundServerOptions();
    for (const char* each : {"--guest-namespaces", "/rt"})
        options.ServerOptions.emplace_back(each);
    AppFixture app{options};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    ASSERT_TRUE(app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); }));
    ASSERT_TRUE(Demo::DemoPlay::Supports(kSlug));
    SbTable table{app};
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(Net::DemoRouting::RoutesFor(kSlug));
    ASSERT_TRUE(table.WaitForBalance("1000.00")) << app.TextOf("balance-amount");
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Stake("big", "100.00 CREDITS"));
    ASSERT_GT(table.Pin(6, 5, 4), 0);
    ASSERT_TRUE(table.WaitForBanner()) << "the demo settlement is presented";
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_EQ(app.TextOf("result-amount"), "+200.00 CREDITS");
    EXPECT_TRUE(table.WaitForBalance("1100.00")) << app.TextOf("balance-amount");
    EXPECT_FALSE(app.Root()->Tokens()->HasSession()) << "the guest played without signing in";
    GameScreenRegistry::Close();
}

} // namespace
} // namespace Casino::AppLevel
