// Single-zero roulette in the whole app against the development server: a signed-in player puts
// chips down on an open round with the board's own buttons, confirms them, and watches the wheel
// land on the pocket the server was told to draw, with the verdict and the balance it settled; a
// confirm that the server takes only in part; a link that drops after the draw; a guest's demo
// round on practice credits; and the table's captures at both phone sizes.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Json/JsonValue.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/ProofSheetRead.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;
using Platform::Ui::Element;

// Plays rounds the way a player would: elements are found by name, clicked, and their text and
// classes polled until they match or a time limit passes. A test waits for a newly opened round,
// pins the pocket, then stakes and confirms, so that the draw, verdict and balance can be written
// down as fixed figures. The signed-in tests share a fixture that boots the app and opens the
// table, while the guest and capture tests do this in their own bodies. The limit here covers a
// whole round, since the longest set of phases below adds up to 16.7 seconds.
constexpr std::chrono::milliseconds kRoundBound{20000};

// Flags and values alternate in one flat list, so an entry must be added or removed together with
// its partner. The four phases make a round of 4500 + 2500 + 700 + 4000 = 11700 ms, which has to
// stay under kRoundBound.
std::vector<std::string> PhaseOptions()
{
    return {"--round-slugs", "roulette_eu", "--open-ms",    "4500", "--locked-ms", "2500",
            "--drawn-ms",    "700",         "--settled-ms", "4000", "--card-bots", "2"};
}

AppFixtureOptions TableOptions()
{
    AppFixtureOptions options;
    options.ServerOptions = PhaseOptions();
    return options;
}

// The board's cell of a number, found by its tooltip ("17 BLACK").
Element* CellOf(AppFixture& app, int number, const char* colour)
{
    Element* grid = app.Find("grid");
    // Zero has an element name of its own and is looked up by it on both paths, so the colour is
    // ignored for it. Any other number without a grid gives null.
    if (grid == nullptr) return number == 0 ? app.Find("cell-0") : nullptr;
    if (number == 0) return app.Find("cell-0");
    const std::string tooltip = std::to_string(number) + " " + colour;
    Element* found = nullptr;
    grid->Walk([&](Element& each) {
        // The walk goes on after a match, so the null check keeps the first cell found. The
        // tooltip must match in full, which means a wrong colour for the number finds nothing.
        if (found == nullptr && each.Tooltip() == tooltip) found = &each;
    });
    return found;
}

// Waits for a round to open afresh, so a bet has the whole betting window.
bool WaitForFreshRound(AppFixture& app)
{
    // The caption must first leave the betting phase. Without this wait a round that is already
    // open would pass the second one at once, perhaps with too little time left to stake and
    // confirm. Each wait has its own limit, so the call can take up to twice kRoundBound.
    if (!app.WaitFor([&] { return app.TextOf("phase-caption") != "PLACE YOUR BETS"; }, kRoundBound))
        return false;
    return app.WaitFor([&] { return app.TextOf("phase-caption") == "PLACE YOUR BETS"; }, kRoundBound);
}

// Tests call this just after a round has opened, and the draw they then expect is that same
// round's. The control's reply is dropped, so a pin that did not take shows up only later, as a
// wrong verdict or number.
void PinPocket(AppFixture& app, int number)
{
    (void)app.Control("roulette", Net::JsonValue::Object()
                                      .Set("slug", Net::JsonValue::Str("roulette_eu"))
                                      .Set("nextNumber", Net::JsonValue::Num(number)));
}

class RouletteFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip or a failed assertion here keeps the test body from running, but GoogleTest still
        // calls TearDown, so Close also runs when no table was opened.
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
        app.SignInDirectly();
        GameScreenRegistry::Open("roulette_eu");
        app.Frames(3);
        ASSERT_NE(app.Find("roulette-root"), nullptr) << "the table's layout is on the layer";
        // The balance arrives some time after sign-in, so it is polled. The sums in the tests
        // start from this 1000.00.
        ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "1000.00"; }))
            << app.TextOf("balance-amount");
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    bool Placed(const std::string& label = "BETS PLACED")
    {
        return app.WaitFor([&] { return app.TextOf("slip-action-label") == label; });
    }
    // Asks for the class and the label in the same poll, so text sitting in a hidden verdict does
    // not count. It takes the round limit because the verdict comes only after betting has closed
    // and the wheel has been drawn.
    bool Verdict(const std::string& label)
    {
        return app.WaitFor(
            [&] { return app.HasClass("verdict", "is-shown") && app.TextOf("verdict-label") == label; },
            kRoundBound);
    }

    // GoogleTest builds a new fixture object for each test, so no balance, bet or history passes
    // from one test to the next through this member.
    AppFixture app{TableOptions()};
};

TEST_F(RouletteFlow, AStraightUpWinsAndARedBetLosesOnThePocketsTheServerDrew)
{
    ASSERT_TRUE(WaitForFreshRound(app));
    PinPocket(app, 17);
    // The pointer is kept and read again after the draw for the winner mark, so the board must
    // keep this cell element through the round.
    Element* seventeen = CellOf(app, 17, "BLACK");
    ASSERT_NE(seventeen, nullptr);
    ASSERT_TRUE(app.Click(*seventeen));
    app.Frames(2);
    EXPECT_EQ(app.TextOf("slip-action-label"), "CONFIRM");
    EXPECT_EQ(app.TextOf("slip-action-value"), "\u20b9100");
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(Placed()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("tray-label"), "On the table \u00b7 placed \u20b9100");

    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-caption") == "NO MORE BETS"; }, kRoundBound));
    EXPECT_EQ(app.TextOf("slip-action-label"), "NO MORE BETS");
    // The figure is the whole return with the stake in it: 36 x 100 = 3600, a net gain of 3500.
    ASSERT_TRUE(Verdict("PAID 3600")) << app.TextOf("verdict-label");
    EXPECT_EQ(app.TextOf("mult-value"), "36.00");
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("drawn-number") == "17"; }, kRoundBound));
    EXPECT_EQ(app.TextOf("drawn-word"), "BLACK");
    EXPECT_TRUE(seventeen->HasClass("is-winner"));
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "4500.00"; }))
        << "1000 less 100, and 36 times 100 back: " << app.TextOf("balance-amount");
    // Rounds watched before this one may have scored too, so the count is kept as a starting point
    // and the second 17 is checked as one more, not as a fixed total.
    const int blacks = std::stoi(app.TextOf("score-black"));
    EXPECT_GE(blacks, 1) << "17 is black";

    // The next round: the same pocket again, a chip on red loses.
    ASSERT_TRUE(WaitForFreshRound(app));
    EXPECT_FALSE(app.HasClass("banner", "is-shown"));
    EXPECT_EQ(app.TextOf("drawn-word"), "LAST BLACK");
    // 17 is black, so the chip on red must lose, and the balance goes from 4500 to 4400 with
    // nothing coming back.
    PinPocket(app, 17);
    ASSERT_TRUE(app.Click("bet-red"));
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(Placed()) << app.TextOf("slip-error");
    ASSERT_TRUE(Verdict("NO WIN")) << app.TextOf("verdict-label");
    EXPECT_TRUE(app.HasClass("verdict", "verdict--lost"));
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "4400.00"; }))
        << app.TextOf("balance-amount");
    ASSERT_TRUE(WaitForFreshRound(app));
    EXPECT_EQ(app.TextOf("slip-action-label"), "REPEAT") << "the lost bet is offered again";
    EXPECT_EQ(app.TextOf("score-black"), std::to_string(blacks + 1)) << "the second 17";
}

TEST_F(RouletteFlow, AConfirmTheServerTakesInPartKeepsTheRestOnTheTray)
{
    ASSERT_TRUE(WaitForFreshRound(app));
    // Pocket 4 misses both the straight-up on 17 and the separate bet on 5, so no win blurs the
    // balance checked below.
    PinPocket(app, 4);
    ASSERT_TRUE(app.Click(*CellOf(app, 17, "BLACK")));
    // A chip button sets the value for the clicks that follow: 100 on 17 with the starting chip,
    // 500 on red, then 100 on odd, 700 in all.
    ASSERT_TRUE(app.Click("chip-500"));
    ASSERT_TRUE(app.Click("bet-red"));
    ASSERT_TRUE(app.Click("chip-100"));
    ASSERT_TRUE(app.Click("bet-odd"));
    app.Frames(2);
    ASSERT_EQ(app.TextOf("slip-action-value"), "\u20b9700");
    // Another bet of the same player spends 600 first, so the red 500 is more than is left.
    Models::PlaceBetRequest spend;
    spend.Stake = Models::Money::Parse("600");
    spend.Selection = Net::JsonValue::Parse(R"({"type":"straight","numbers":[5]})");
    auto task = app.Root()->Api()->PlaceBetAsync("roulette_eu", spend);
    // The spend has to be answered before the confirm, or the wallet could still cover all 700.
    // With it, 1000 - 600 leaves 400; the straight-up takes 100, and the red 500 no longer fits
    // into 300.
    ASSERT_TRUE(app.WaitFor([&] { return task.IsCompleted(); }));
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return !app.TextOf("slip-error").empty(); })) << "the refusal";
    EXPECT_EQ(app.TextOf("slip-error"), "Not enough balance.") << "the server's own message";
    EXPECT_TRUE(app.HasClass("slip", "is-error"));
    EXPECT_EQ(app.TextOf("tray-label"), "On the table \u00b7 placed \u20b9100") << "the straight-up went";
    EXPECT_EQ(app.TextOf("slip-action-label"), "CONFIRM") << "the red and the odd wait";
    // The 600 is the refused red 500 plus the odd 100. The odd bet would have fitted into the
    // remaining 300, so its staying here shows that the confirm stops at the first refusal and
    // does not try later bets.
    EXPECT_EQ(app.TextOf("slip-action-value"), "\u20b9600");
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "300.00"; }))
        << app.TextOf("balance-amount");
    ASSERT_TRUE(Verdict("NO WIN")) << "only the placed straight-up is settled";
}

TEST_F(RouletteFlow, ALinkThatDropsAfterTheDrawComesBackToTheTable)
{
    ASSERT_TRUE(WaitForFreshRound(app));
    PinPocket(app, 32);
    ASSERT_TRUE(app.Click(*CellOf(app, 32, "RED")));
    ASSERT_TRUE(app.Click("slip-action"));
    // The bet must be with the server before the drop is asked for, since the win is checked after
    // the link returns.
    ASSERT_TRUE(Placed()) << app.TextOf("slip-error");
    (void)app.Control("drop?mode=close&slug=roulette_eu&phase=drawn");
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("drawn-number") == "32"; }, kRoundBound))
        << "the draw that went out before the drop lands";
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(WaitForFreshRound(app)) << "the table follows the rounds again";
    // 1000 - 100 + 3600. The balance is read after the reconnect, so a win settled while the link
    // was down must still show.
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "4500.00"; }))
        << "the win reached the wallet: " << app.TextOf("balance-amount");
    ASSERT_TRUE(app.Click(*CellOf(app, 8, "BLACK")));
    ASSERT_TRUE(app.Click("slip-action"));
    EXPECT_TRUE(Placed()) << "bets go again: " << app.TextOf("slip-error");
}

// A guest on practice credits: the stake comes off the credits and the demo settlement of the
// round shows the verdict.
TEST(RouletteDemoFlow, AGuestPlaysARoundOnPracticeCredits)
{
    // Demo state is held statically and would outlive an earlier test in the same process, so both
    // parts are reset before the app boots.
    Demo::DemoPlay::ResetForTests();
    Demo::DemoSession::ResetForTests();
    AppFixture app{TableOptions()};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    // Supports is asked only once the catalogue has loaded, since the answer depends on the
    // server's list.
    ASSERT_TRUE(app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); }));
    ASSERT_TRUE(Demo::DemoPlay::Supports("roulette_eu"));
    GameScreenRegistry::Open("roulette_eu");
    app.Frames(3);
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("slip-hint") == "Demo 1000.00 CREDITS"; }))
        << app.TextOf("slip-hint");
    ASSERT_TRUE(WaitForFreshRound(app));
    PinPocket(app, 0);
    ASSERT_TRUE(app.Click("cell-0"));
    app.Frames(2);
    EXPECT_EQ(app.TextOf("slip-action-value"), "100 CREDITS");
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("slip-action-label") == "BETS PLACED"; }))
        << app.TextOf("slip-error");
    ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("verdict", "is-shown"); }, kRoundBound))
        << "the demo settlement";
    EXPECT_EQ(app.TextOf("verdict-label"), "PAID 3600");
    // The credits follow the same sum as real money: 1000 - 100 + 36 x 100 = 4500.
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("slip-hint") == "Demo 4500.00 CREDITS"; }))
        << app.TextOf("slip-hint");
    EXPECT_EQ(app.Find("book-rows")->ChildCount(), 0U) << "no other players' names in demo play";
    // A plain TEST has no TearDown of its own, so the table is closed here while the app still
    // exists.
    GameScreenRegistry::Close();
}

// ---- Captures at both phone sizes ----

class RouletteCapture : public TableCapture
{
protected:
    RouletteCapture() : TableCapture("roulette") {}
};

TEST_P(RouletteCapture, OpenSpinningRevealedAndHistory)
{
    AppFixtureOptions options = Options();
    // A long settled phase: the landing runs on frames, which are slow at the larger size.
    for (const char* each : {"--round-slugs", "roulette_eu", "--open-ms", "4500", "--locked-ms", "2500",
                             "--drawn-ms", "700", "--settled-ms", "9000", "--card-bots", "2"})
        options.ServerOptions.emplace_back(each);
    options.ServerOptions.push_back("--seed");
    options.ServerOptions.push_back("17");
    AppFixture app{options};
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    app.SignInDirectly();
    GameScreenRegistry::Open("roulette_eu");
    app.Frames(3);
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "1000.00"; }));

    // Two quiet rounds fill the history and the score board.
    for (const int pocket : {26, 7}) {
        ASSERT_TRUE(WaitForFreshRound(app));
        // The pinned round is drawn during the next wait: 26 lands while the second pass waits,
        // and 7 while the call after the loop does.
        PinPocket(app, pocket);
    }
    ASSERT_TRUE(WaitForFreshRound(app));
    PinPocket(app, 17);
    ASSERT_TRUE(app.Click(*CellOf(app, 17, "BLACK")));
    ASSERT_TRUE(app.Click("chip-50"));
    ASSERT_TRUE(app.Click("bet-black"));
    ASSERT_TRUE(app.Click("dozen-1"));
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("slip-action-label") == "BETS PLACED"; }));
    // The split is chosen after the confirm was answered, so this click is not among the bets
    // already placed.
    ASSERT_TRUE(app.Click("mode-split"));
    ASSERT_TRUE(app.Click(*CellOf(app, 20, "BLACK")));
    app.Frames(20);
    Check(app, "open");

    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-caption") == "NO MORE BETS"; }, kRoundBound));
    app.Frames(30);
    Check(app, "spinning");

    ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("verdict", "is-shown"); }, kRoundBound));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("drawn-number") == "17"; }, kRoundBound));
    // A new round takes the banner away, so this fails if the waits above ran past the settled
    // phase, before a picture of the wrong state is taken.
    ASSERT_TRUE(app.HasClass("banner", "is-shown")) << "still the settled round";
    app.Frames(40);
    Check(app, "revealed");

    ASSERT_TRUE(WaitForFreshRound(app));
    app.Frames(40);
    Check(app, "history");

    // The chrome's shield opens the proof of the round just settled, over the open one.
    ASSERT_TRUE(app.Click("game-chrome-verify"));
    // The proof's content is polled because it is not taken to be there as soon as the click
    // returns.
    ASSERT_TRUE(app.WaitFor([&] { return FairnessSettledRound(app, "roulette-root").starts_with("#"); }));
    app.Frames(40);
    Check(app, "proof");
}

// Runs the capture test once for each size, with the size's tag as the test name.
INSTANTIATE_TEST_SUITE_P(Sizes, RouletteCapture, CaptureSizes(), TestNames::From(&WindowSize::Tag));

} // namespace
} // namespace Casino::AppLevel
