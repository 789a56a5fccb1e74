// Animal Roulette in the whole app against the development server, every draw pinned through the
// server's control and every bet tapped on the screen's own boards: a win, a loss, several bets in
// one round, a link dropped while the wheel turns, and a guest on practice credits; then the
// table's captures at both sizes.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Json/JsonValue.h"
#include "Net/Rest/DemoRouting.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "app/support/AppFixture.h"
#include "app/support/RoundTableSteps.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;

// Each wait on the server's rounds gets this bound by itself, so a step with two waits, such as
// FreshRound, may take up to twice as long before it fails.
constexpr std::chrono::milliseconds kRoundBound{40000};
// One key opens the screen, picks the server's game, aims the link drop and looks up demo support,
// so all of them have to know the table by the same slug.
constexpr const char* kSlug = "animal_roulette";

// Long enough a drawn phase for the wheel's landing to end inside it.
std::vector<std::string> RoundServerOptions()
{
    // The signed-in flows and the guest test both start from this list. The captures pass the same
    // first four numbers with 0 as the last, so a change to the pace here has to be made there
    // too.
    return SharedRoundServer(kSlug, 5000, 1200, 2500, 2000, 3);
}

AppFixtureOptions RoundOptions()
{
    AppFixtureOptions options;
    options.ServerOptions = RoundServerOptions();
    return options;
}

// What every flow does at the wheel: open it, wait for a fresh round, tap a board, pin the draw.
class AnimalTable
{
public:
    explicit AnimalTable(AppFixture& app) : _app(app) {}

    ::testing::AssertionResult Open()
    {
        GameScreenRegistry::Open(kSlug);
        _app.Frames(3);
        if (_app.Find("animal-root") == nullptr) return ::testing::AssertionFailure() << "no animal-root";
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult FreshRound()
    {
        const auto phase = [&] { return _app.TextOf("countdown-label"); };
        if (!_app.WaitFor([&] { return phase() != "BETS OPEN"; }, kRoundBound) ||
            !_app.WaitFor([&] { return phase() == "BETS OPEN"; }, kRoundBound))
            return ::testing::AssertionFailure() << "no fresh round: " << phase();
        return ::testing::AssertionSuccess();
    }
    // The board button of an animal or group key.
    Platform::Ui::Button* Board(const std::string& key)
    {
        return static_cast<Platform::Ui::Button*>(_app.Find("bet-" + key));
    }
    // Animal tiles and group boards carry their stake under different label classes, so the tile's
    // is tried first and the group's second. A missing board, a missing label and a label without
    // text all read as the empty string.
    std::string StakeOn(const std::string& key)
    {
        Platform::Ui::Button* button = Board(key);
        auto* label = button == nullptr ? nullptr : button->Q<Platform::Ui::Label>({}, "animal__tile-stake");
        if (label == nullptr && button != nullptr)
            label = button->Q<Platform::Ui::Label>({}, "animal__group-stake");
        return label == nullptr ? std::string() : label->Text();
    }
    // Taps the key's board button and waits for its stake to read total.
    ::testing::AssertionResult Stake(const std::string& key, const std::string& total)
    {
        Platform::Ui::Button* button = Board(key);
        if (button == nullptr || !_app.Click(*button))
            return ::testing::AssertionFailure() << "no board " << key;
        if (!_app.WaitFor([&] { return StakeOn(key) == total && Board(key)->HasClass("is-staked"); }))
            return ::testing::AssertionFailure() << key << " shows \"" << StakeOn(key) << "\"";
        return ::testing::AssertionSuccess();
    }
    // The next draw pinned to a ring segment (and the control's other knobs); the round's id.
    int64_t Pin(int position)
    {
        const Net::JsonValue reply = _app.Control(
            "animal-roulette",
            Net::JsonValue::Object().Set(
                "nextDeal", Net::JsonValue::Object().Set("position", Net::JsonValue::Num(position))));
        return reply["roundId"].AsLong(0);
    }
    bool WaitForVerdict()
    {
        // Looks only at whether a verdict is up, not at whose round it is. Going through
        // FreshRound first keeps an earlier round's verdict from satisfying it.
        return _app.WaitFor([&] { return _app.HasClass("verdict", "is-shown"); }, kRoundBound);
    }
    bool WaitForBalance(const std::string& figure)
    {
        // Compares the text exactly, without a currency sign or thousands separator, and waits
        // because the money need not arrive in the same frame as the verdict.
        return _app.WaitFor([&] { return _app.TextOf("balance-amount") == figure; }, kRoundBound);
    }

private:
    AppFixture& _app;
};

class AnimalRouletteFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip here keeps the test body from running, but TearDown still runs, so Close is also
        // called when no table was opened.
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
        app.SignInDirectly();
        ASSERT_TRUE(table.Open());
        // Every balance these flows expect is worked out from this 1000.00, so a different start
        // stops the test here and not at a later sum.
        ASSERT_TRUE(table.WaitForBalance("1000.00")) << app.TextOf("balance-amount");
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    // Order matters: members are built in the order they are declared, and the table takes a
    // reference to the app.
    AppFixture app{RoundOptions()};
    AnimalTable table{app};
};

TEST_F(AnimalRouletteFlow, AWinAndALossLandAndSettleAsTheServerPays)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Stake("hunters", "\u20b9100.00"));
    ASSERT_GT(table.Pin(30), 0);
    ASSERT_TRUE(table.WaitForVerdict()) << app.TextOf("countdown-label");
    // The verdict gives the full return, stake included: 290 back on 100, a net gain of 190.
    EXPECT_EQ(app.TextOf("verdict-label"), "WON \u20b9290.00");
    EXPECT_TRUE(table.Board("hunters")->HasClass("is-won"));
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("hub-value") == "Lion"; }, kRoundBound));
    EXPECT_EQ(app.TextOf("hub-group"), "HUNTERS");
    EXPECT_TRUE(table.WaitForBalance("1190.00"))
        << "1000 less 100, plus 290: " << app.TextOf("balance-amount");

    ASSERT_TRUE(table.FreshRound());
    EXPECT_FALSE(app.HasClass("verdict", "is-shown"));
    EXPECT_EQ(app.TextOf("hub-caption"), "LAST RESULT");
    ASSERT_TRUE(table.Stake("birds", "\u20b9100.00"));
    ASSERT_GT(table.Pin(0), 0);
    ASSERT_TRUE(table.WaitForVerdict());
    EXPECT_EQ(app.TextOf("verdict-label"), "LOST \u20b9100.00");
    EXPECT_TRUE(table.Board("birds")->HasClass("is-lost"));
    // The second round starts from the 1190 the first one left, and the lost 100 is not returned:
    // 1190 - 100 = 1090.
    EXPECT_TRUE(table.WaitForBalance("1090.00")) << app.TextOf("balance-amount");
}

TEST_F(AnimalRouletteFlow, SeveralBetsInOneRoundSettleTogether)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Stake("rabbit", "\u20b9100.00"));
    ASSERT_TRUE(table.Stake("rabbit", "\u20b9200.00")) << "a second tap adds to the tile";
    ASSERT_TRUE(table.Stake("grazers", "\u20b9100.00"));
    ASSERT_TRUE(table.Stake("tiger", "\u20b9100.00"));
    EXPECT_EQ(app.TextOf("board-stake-total"), "ON THIS ROUND  \u20b9400.00");
    ASSERT_GT(table.Pin(6), 0);
    ASSERT_TRUE(table.WaitForVerdict());
    // Rabbit 200 x 4.8 and grazers 100 x 2.9; the tiger loses.
    EXPECT_EQ(app.TextOf("verdict-label"), "WON \u20b91250.00");
    EXPECT_TRUE(table.Board("tiger")->HasClass("is-lost"));
    EXPECT_TRUE(table.Board("rabbit")->HasClass("is-won"));
    EXPECT_TRUE(table.WaitForBalance("1850.00"))
        << "1000 less 400, plus 1250: " << app.TextOf("balance-amount");
}

TEST_F(AnimalRouletteFlow, ALinkDroppedWhileTheWheelTurnsStillEndsOnTheMoney)
{
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Stake("hunters", "\u20b9100.00"));
    ASSERT_GT(table.Pin(31), 0);
    (void)app.Control("drop", Net::JsonValue::Object()
                                  .Set("slug", Net::JsonValue::Str(kSlug))
                                  .Set("phase", Net::JsonValue::Str("locked")));
    // The drop is asked for in the locked phase, so the test leaves the open phase before it waits
    // for the connection pill to go.
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("countdown-label") != "BETS OPEN"; }, kRoundBound));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    // No verdict is asserted here, only the money: 1000 - 100 + 290 = 1190 has to show whether or
    // not the table saw the landing.
    EXPECT_TRUE(table.WaitForBalance("1190.00"))
        << "the balance read after the resync: " << app.TextOf("balance-amount");
    ASSERT_TRUE(table.FreshRound());
    EXPECT_EQ(table.StakeOn("hunters"), "");
    ASSERT_TRUE(table.Stake("deer", "\u20b9100.00")) << "the table plays on after the drop";
}

TEST(AnimalRouletteDemo, AGuestsPracticeWinSettlesOnTheCreditsAlone)
{
    // The demo state is static and outlives a single test, so it is reset before the app is built.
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
    // Support for the slug is asked only once the catalogue has loaded, as the answer depends on
    // it.
    ASSERT_TRUE(app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); }));
    ASSERT_TRUE(Demo::DemoPlay::Supports(kSlug));
    AnimalTable table{app};
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(Net::DemoRouting::RoutesFor(kSlug));
    ASSERT_TRUE(table.WaitForBalance("1000.00")) << app.TextOf("balance-amount");
    ASSERT_TRUE(table.FreshRound());
    ASSERT_TRUE(table.Stake("grazers", "100.00 CREDITS"));
    ASSERT_GT(table.Pin(2), 0);
    ASSERT_TRUE(table.WaitForVerdict()) << "the demo settlement is presented";
    EXPECT_EQ(app.TextOf("verdict-label"), "WON 290.00 CREDITS");
    EXPECT_TRUE(table.WaitForBalance("1190.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(app.Find("pulse-rail")->ChildCount(), 0U) << "no peers in demo play";
    EXPECT_FALSE(app.Root()->Tokens()->HasSession()) << "the guest played without signing in";
    // A plain TEST has no fixture TearDown, so the screen is closed here while the app still
    // exists.
    GameScreenRegistry::Close();
}

// --- the captures

class AnimalRouletteCapture : public TableCapture
{
protected:
    AnimalRouletteCapture() : TableCapture("animal-roulette") {}
    void TearDown() override { GameScreenRegistry::Close(); }
    [[nodiscard]] AppFixtureOptions CaptureOptions() const
    {
        // Starts from the base class's options and appends to them, so whatever TableCapture set
        // for the capture stays in place.
        AppFixtureOptions options = Options();
        // No bots: when their bets land against the app's frames varies run to run, and the rail
        // would with it. The player's own bets fill the rail and the count.
        for (const std::string& each : SharedRoundServer(kSlug, 5000, 1200, 2500, 2000, 0))
            options.ServerOptions.push_back(each);
        return options;
    }

    // CaptureOptions runs while this object is still being built. That works because it uses only
    // the finished base class and constants; it must not read app or table.
    AppFixture app{CaptureOptions()};
    AnimalTable table{app};
};

TEST_P(AnimalRouletteCapture, ARoundFromTheRestingExampleToTheTrends)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    ASSERT_TRUE(table.Open());
    app.Frames(10);
    EXPECT_EQ(app.TextOf("hub-value"), "Wolf");
    Check(app, "guest");

    // The guest's table is closed before signing in and opened anew afterwards, so the remaining
    // captures come from a table opened by a signed-in player.
    GameScreenRegistry::Close();
    app.Frames(3);
    app.SignInDirectly();
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(table.WaitForBalance("1000.00")) << app.TextOf("balance-amount");
    ASSERT_TRUE(table.FreshRound());
    EXPECT_EQ(app.TextOf("hub-caption"), "EXAMPLE");
    Check(app, "resting");
    ASSERT_TRUE(table.Stake("lion", "\u20b9100.00"));
    // The lion is also one of the hunters, so the single draw at 30 pays both the animal's bet and
    // the group's.
    ASSERT_TRUE(table.Stake("hunters", "\u20b9100.00"));
    ASSERT_GT(table.Pin(30), 0);
    app.AdvanceMs(200);
    Check(app, "open");

    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("countdown-label") == "SPINNING"; }, kRoundBound));
    app.AdvanceMs(400);
    CheckTurning(app, "spinning");

    ASSERT_TRUE(table.WaitForVerdict());
    // The verdict and the hub's caption are waited for separately, so the capture needs both
    // without relying on which comes first.
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("hub-caption") == "LANDED ON"; }, kRoundBound));
    EXPECT_EQ(app.TextOf("verdict-label"), "WON \u20b96050.00") << "5760 for the lion and 290 for hunters";
    app.AdvanceMs(1800);
    // The celebration's last coins fall at random.
    CheckTurning(app, "landed");

    ASSERT_TRUE(app.Click("context-toggle"));
    app.AdvanceMs(300);
    EXPECT_EQ(app.TextOf("context-toggle-label"), "TRENDS 1");
    Check(app, "trends");
}

// Runs the whole capture once per window size, each with its own fixture and app. The size's Tag
// becomes part of the test name, so tags must be unique.
INSTANTIATE_TEST_SUITE_P(Sizes, AnimalRouletteCapture, CaptureSizes(), TestNames::From(&WindowSize::Tag));

} // namespace
} // namespace Casino::AppLevel
