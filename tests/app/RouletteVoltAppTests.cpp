// The struck-number roulette table in the whole app against the development server, the pocket
// and its strikes pinned through the server's roulette control: a straight-up win on a struck
// pocket paid at its level, a loss, a confirm the server takes only in part, a link that drops
// after the draw (the draw still lands once), and a guest's practice round; then the table's
// captures at both phone sizes.
#include "App/GameScreenRegistry.h"
#include "Feel/Money/Money.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Games/RouletteVolt/RouletteVoltScreen.h"
#include "Json/JsonValue.h"
#include "Net/Rest/DemoRouting.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/World.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/ProofSheetRead.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;
using Games::RouletteVolt::RouletteVoltScreen;
using Games::RouletteVolt::RouletteVoltScreenComponent;

// Runs a table whose pocket and struck numbers are both pinned, so payouts by strike level can be
// checked as exact figures. VoltTable holds the steps shared by the signed-in, guest and capture
// tests: open the table, wait for a new betting window, pin, confirm, and wait for the verdict.
// The order matters, because a pin is meant for the round now open and a confirm needs betting
// time left. Most results are read from the elements on screen, and a few from the screen object,
// such as the placed bets and the history entries.
constexpr std::chrono::milliseconds kRoundBound{20000};

// The settled phase is long enough for the banner and its celebration to end before the next round.
std::vector<std::string> TableServerOptions(std::vector<std::string> extra, const char* settledMs = "2500")
{
    // With the default settled time a round lasts 4000 + 2500 + 3500 + 2500 = 12500 ms; the
    // captures pass 7000 for the last phase and reach 17000 ms. Both must stay under kRoundBound,
    // or a wait for the next round could give up too early.
    std::vector<std::string> options = {"--round-slugs", "roulette_volt", "--open-ms",     "4000",
                                        "--locked-ms",   "2500",          "--drawn-ms",    "3500",
                                        "--settled-ms",  settledMs,       "--feed-bot-ms", "0"};
    // The caller's flags go behind the table's own and must come as whole flag and value pairs.
    options.insert(options.end(), extra.begin(), extra.end());
    return options;
}

AppFixtureOptions TableServer(std::vector<std::string> extra)
{
    AppFixtureOptions options;
    options.ServerOptions = TableServerOptions(std::move(extra));
    return options;
}

// A strike as the roulette control takes it.
Net::JsonValue Strike(int number, int level)
{
    return Net::JsonValue::Object()
        .Set("number", Net::JsonValue::Num(number))
        .Set("level", Net::JsonValue::Num(level));
}

// The table's steps in the running app.
struct VoltTable
{
    explicit VoltTable(AppFixture& fixture) : app(fixture) {}

    // Looks the component up anew on every call, so no pointer is kept past the table's closing.
    // The result is null until a component exists, which is why Open waits for it before tests use
    // it directly.
    RouletteVoltScreen* Screen()
    {
        auto found = app.Application().World().FindObjectsOfType<RouletteVoltScreenComponent>();
        return found.empty() ? nullptr : found.front()->Screen();
    }
    bool Open()
    {
        GameScreenRegistry::Open(std::string(RouletteVoltScreen::kSlug));
        // Both the layout and the screen object are needed: tests click elements under the root
        // and also read the bets and history through Screen.
        return app.WaitFor([&] { return app.Find("rlv-root") != nullptr && Screen() != nullptr; });
    }
    bool Betting() { return app.HasClass("rlv-root", "is-betting"); }
    // Waits out the round under way and into the next one's betting window.
    bool NextBettingWindow()
    {
        // Seeing betting closed first rules out a window that is already partly used. If that wait
        // times out, the second is not tried and the result is false.
        return app.WaitFor([&] { return !Betting(); }, kRoundBound) &&
               app.WaitFor([&] { return Betting(); }, kRoundBound);
    }
    // Pins the pocket and the strikes of the round now open.
    void Pin(int number, const std::vector<std::pair<int, int>>& strikes)
    {
        // An empty strikes vector still sends a list, an empty one, rather than leaving the field
        // out.
        Net::JsonValue list = Net::JsonValue::Array();
        for (const auto& [pocket, level] : strikes)
            list.Add(Strike(pocket, level));
        (void)app.Control("roulette", Net::JsonValue::Object()
                                          .Set("slug", Net::JsonValue::Str("roulette_volt"))
                                          .Set("nextNumber", Net::JsonValue::Num(number))
                                          .Set("nextStrikes", list));
    }
    // Presses the action button and runs until the server answered the confirm.
    bool Confirm()
    {
        // A click that fails ends here, without waiting for a loading state that would not come.
        if (!app.Click("slip-action")) return false;
        // The loading class must be seen to appear before it is seen to go; otherwise the slip's
        // idle state before the request would pass as an answer. True means answered, not
        // accepted, so callers check the label or the error afterwards.
        return app.WaitFor([&] { return app.HasClass("slip", "is-loading"); }) &&
               app.WaitFor([&] { return !app.HasClass("slip", "is-loading"); });
    }
    bool VerdictShown()
    {
        return app.WaitFor([&] { return app.HasClass("verdict", "is-shown"); }, kRoundBound);
    }
    // Needs an open table, because the history element is used without a check for null.
    std::size_t HistoryCount() { return app.Find("history")->ChildCount(); }

    // Only a reference, so the fixture must outlive this object.
    AppFixture& app;
};

class RouletteVoltFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
        app.SignInDirectly();
        ASSERT_TRUE(table.Open());
        // The dash stands in the field until a figure arrives, so any other text means the first
        // balance is there.
        ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; }))
            << "the first balance";
        // Each test body starts at the opening of a window and can pin and stake at once.
        ASSERT_TRUE(table.NextBettingWindow());
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    AppFixture app{TableServer({"--card-bots", "2"})};
    // Declared after app because it binds to it: members are built in this order and destroyed in
    // reverse.
    VoltTable table{app};
};

TEST_F(RouletteVoltFlow, AStraightUpOnAStruckPocketIsPaidAtItsLevelAndAMissIsLost)
{
    struct Row
    {
        const char* Case;
        int Number;
        std::string Verdict;
        std::string Word;
    };
    // 100 on the zero each round; the zero struck at level 3 pays 30 x 3.
    const Row rows[] = {
        {"the struck zero comes up", 0, "PAID 9000", "ZERO \u00b7 STRUCK \u00d73"},
        {"another pocket comes up", 5, "NO WIN", "RED"},
    };
    for (const Row& row : rows) {
        // Taken before the round is played, so exactly one new entry is expected, whatever earlier
        // rounds left in the history.
        const std::size_t history = table.HistoryCount();
        table.Pin(row.Number, {{0, 3}, {32, 2}});
        ASSERT_TRUE(app.Click("cell-0"));
        ASSERT_TRUE(table.Confirm()) << row.Case;
        EXPECT_EQ(app.TextOf("slip-action-label"), "BETS PLACED")
            << row.Case << ": " << app.TextOf("slip-error");
        // The waits follow the round: strikes shown, verdict, drawn number, paid, next window.
        // Moving one ahead of its phase would use up its time limit or miss a state that has
        // passed.
        ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("storm", "is-shown"); }, kRoundBound)) << row.Case;
        EXPECT_TRUE(app.Find("cell-0")->HasClass("is-struck")) << row.Case;
        EXPECT_EQ(app.TextOf("storm-label"), "STRUCK") << row.Case;
        ASSERT_TRUE(table.VerdictShown()) << row.Case;
        EXPECT_EQ(app.TextOf("verdict-label"), row.Verdict) << row.Case;
        ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("drawn-number") == std::to_string(row.Number); },
                                kRoundBound))
            << row.Case;
        EXPECT_EQ(app.TextOf("drawn-word"), row.Word) << row.Case;
        // Checked after both the verdict and the number are up. Had the settlement landed the draw
        // a second time, the count would be history + 2.
        EXPECT_EQ(table.HistoryCount(), history + 1)
            << row.Case << ": the settlements' reveals land nothing again";
        // The countdown reads PAID in both rows, so it marks the end of settlement and not a win.
        EXPECT_TRUE(app.WaitForText("countdown-label", "PAID"))
            << row.Case << ": " << app.TextOf("countdown-label");
        // Also serves the next pass of the loop, which pins and stakes without a wait of its own.
        ASSERT_TRUE(table.NextBettingWindow()) << row.Case;
        EXPECT_FALSE(app.HasClass("storm", "is-shown")) << row.Case << ": the strikes go with the round";
    }
    // Two rounds were played in the loop: the zero was struck and came up, while 5 came up without
    // a strike.
    EXPECT_EQ(app.TextOf("storm-tally"), "struck numbers landed 1 of the last 2 you watched");
}

TEST_F(RouletteVoltFlow, AConfirmTheServerTakesInPartKeepsTheRestOnTheTray)
{
    ASSERT_TRUE(app.Click("cell-0"));
    ASSERT_TRUE(app.Click("bet-red"));
    ASSERT_TRUE(app.Click("bet-black"));
    // Waits for the slip to take up the chips before the wallet is changed. No pocket is pinned,
    // as nothing here depends on the draw.
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("slip-action-label") != "PLACE YOUR BETS"; }));
    // The wallet now covers one chip only: the second bet is refused.
    (void)app.Control("players", Net::JsonValue::Object()
                                     .Set("username", Net::JsonValue::Str(std::string(AppFixture::kPlayer)))
                                     .Set("password", Net::JsonValue::Str(std::string(AppFixture::kPassword)))
                                     .Set("balance", Net::JsonValue::Str("150.0000")));
    ASSERT_TRUE(table.Confirm());
    EXPECT_TRUE(app.HasClass("slip", "is-error"));
    EXPECT_FALSE(app.TextOf("slip-error").empty());
    // The 150 covers the first bet of 100 and leaves 50. Red is then refused and black is not
    // sent, which gives one placed bet and two on the tray.
    EXPECT_EQ(table.Screen()->Bets().Placed().size(), 1U);
    EXPECT_EQ(table.Screen()->Bets().Tray().size(), 2U) << "the refused and the unsent bet stay";
    EXPECT_TRUE(app.Find("cell-0")->HasClass("is-staked"));
}

TEST_F(RouletteVoltFlow, ALinkThatDropsAfterTheDrawStillLandsTheDrawOnce)
{
    const std::size_t history = table.HistoryCount();
    // The strike is on the drawn pocket itself, so its level can be read back from the history.
    // The chip is on zero and loses; only the landing matters here.
    table.Pin(17, {{17, 2}});
    ASSERT_TRUE(app.Click("cell-0"));
    ASSERT_TRUE(table.Confirm());
    // Noted before the drop, so the higher count at the end shows that a new connection was really
    // opened.
    const int64_t opened = app.Control("connections")["opened"].AsLong(0);
    // The drop is armed for the drawn phase and does not happen now. Checking the reply matters,
    // since without a drop the test would go through an ordinary round.
    EXPECT_TRUE(app.Control("drop?mode=close&slug=roulette_volt&phase=drawn")["armed"].AsBool(false));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("drawn-number") == "17"; }, kRoundBound));
    ASSERT_TRUE(table.NextBettingWindow()) << "the table follows the rounds again";
    // Counted after the link is back and the next round is open, so a draw repeated on
    // reconnecting would show as a second entry.
    EXPECT_EQ(table.HistoryCount(), history + 1);
    EXPECT_EQ(table.Screen()->History().front().Number, 17);
    EXPECT_EQ(table.Screen()->History().front().Level, 2);
    EXPECT_GT(app.Control("connections")["opened"].AsLong(0), opened) << "the link dropped and came back";
    EXPECT_NE(app.TextOf("balance-amount"), "\u2014") << "the balance is back with the link";
}

TEST(RouletteVoltDemo, AGuestPlaysAPracticeRoundOnTheCredits)
{
    // The demo state is static, so credits and catalogue from an earlier test are cleared before
    // this app boots.
    Demo::DemoPlay::ResetForTests();
    Demo::DemoSession::ResetForTests();
    AppFixture app{TableServer({"--guest-namespaces", "/rt", "--card-bots", "2"})};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    ASSERT_TRUE(app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); }));
    VoltTable table{app};
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(Net::DemoRouting::RoutesFor("roulette_volt"));
    // The hint's prefix shows that the table has turned to practice credits before any stake is
    // laid.
    ASSERT_TRUE(app.WaitFor([&] {
        return app.TextOf("slip-hint").starts_with(Client::Feel::Money::kDemoPrefix);
    })) << app.TextOf("slip-hint");
    ASSERT_TRUE(table.NextBettingWindow());
    table.Pin(0, {{0, 2}});
    ASSERT_TRUE(app.Click("cell-0"));
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY DEMO");
    ASSERT_TRUE(table.Confirm());
    EXPECT_EQ(app.TextOf("slip-action-label"), "BETS PLACED") << app.TextOf("slip-error");
    ASSERT_TRUE(table.VerdictShown()) << "the practice settlement is read back";
    // The zero is struck at level 2 this time: 100 x 30 x 2 = 6000.
    EXPECT_EQ(app.TextOf("verdict-label"), "PAID 6000");
    EXPECT_EQ(app.Find("book-rows")->ChildCount(), 0U) << "no names in demo play";
    GameScreenRegistry::Close();
    // The preference is static as well and is put back so that a later test in the same process
    // does not start in demo.
    Demo::DemoPlay::Prefer(false);
}

// --- captures

class RouletteVoltCapture : public TableCapture
{
protected:
    RouletteVoltCapture() : TableCapture("roulettevolt") {}

    AppFixtureOptions CaptureOptions() const
    {
        AppFixtureOptions options = Options();
        // Assigns the whole list, so server flags from Options are replaced, while its other
        // settings are kept.
        options.ServerOptions = TableServerOptions({"--card-bots", "0", "--seed", "7"}, "7000");
        return options;
    }
};

TEST_P(RouletteVoltCapture, TheTableThroughAStruckWinAndTheNextRound)
{
    AppFixture app{CaptureOptions()};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    VoltTable table{app};
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    app.SignInDirectly();
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(table.NextBettingWindow());
    // A first round with nothing on it, so the history has an entry before the win.
    table.Pin(26, {{26, 4}});
    ASSERT_TRUE(table.NextBettingWindow());
    // The zero wins at level 3 and the chip on red loses, so the pictures hold a paid bet and a
    // lost one. The other two strikes are there only to be shown.
    table.Pin(0, {{0, 3}, {32, 2}, {15, 5}});
    ASSERT_TRUE(app.Click("cell-0"));
    ASSERT_TRUE(app.Click("bet-red"));
    ASSERT_TRUE(table.Confirm());
    // Waited out before the first picture, so the connection pill does not appear in it.
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("rlv-root", "is-storm"); }, kRoundBound));
    // Into the storm, past the strip's fade.
    app.AdvanceMs(300);
    Check(app, "storm");
    ASSERT_TRUE(app.WaitFor([&] { return !app.HasClass("rlv-root", "is-storm"); }));
    // The wheel is in motion at this point, which is why this picture goes through CheckTurning
    // and not Check.
    CheckTurning(app, "spinning");
    ASSERT_TRUE(table.VerdictShown());
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("drawn-number") == "0"; }, kRoundBound));
    // These four seconds have to fit in what is left of the round, which the 7000 ms settled phase
    // allows for.
    app.AdvanceMs(4000);
    Check(app, "revealed");
    ASSERT_TRUE(table.NextBettingWindow());
    // Lays an unconfirmed chip in the new round, so the history picture shows the table in use
    // again.
    ASSERT_TRUE(app.Click("cell-0"));
    app.AdvanceMs(1000);
    Check(app, "history");

    // The chrome's shield opens the proof of the struck round just settled.
    ASSERT_TRUE(app.Click("game-chrome-verify"));
    ASSERT_TRUE(app.WaitFor([&] { return FairnessSettledRound(app, "rlv-root").starts_with("#"); }));
    app.AdvanceMs(1000);
    Check(app, "proof");
}

// One run for each capture size, named by the size's tag.
INSTANTIATE_TEST_SUITE_P(Sizes, RouletteVoltCapture, CaptureSizes(), TestNames::From(&WindowSize::Tag));

} // namespace
} // namespace Casino::AppLevel
