// The ladder games on practice credits, in the whole app against the development server: a guest's
// balance pill reads the credits the demo session holds, in every ladder game; and a practice bet
// whose session the server no longer knows (it restarted, or ended its sessions) leaves the board
// with a clear text on its next step, so that a new bet opens a fresh session and play goes on.
#include "App/GameScreenRegistry.h"
#include "Feel/Money/Money.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Games/DragonTower/DragonTowerScreen.h"
#include "Json/JsonValue.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/World.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/GameTableApp.h"
#include "integration/support/DevServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;
using Client::Feel::Money;
using Net::JsonValue;

// What every ladder screen says of a step on a bet the server does not hold.
constexpr std::string_view kBetGone = "That bet is no longer open.";

struct LadderGame
{
    const char* Why;
    const char* Slug;
};

template <typename TCase> class LadderDemoTest : public ::testing::TestWithParam<TCase>
{
protected:
    // Each row starts its own server: the demo catalogue and session of an earlier row's are gone.
    void SetUp() override
    {
        Demo::DemoPlay::ResetForTests();
        Demo::DemoSession::ResetForTests();
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    // Opens the game as a guest and waits until its practice session has opened.
    static bool OpenAsGuest(AppFixture& app, const char* slug)
    {
        if (!BootToShell(app, false)) return false;
        GameScreenRegistry::Open(slug);
        return Demo::DemoPlay::IsActive() && app.WaitFor([] { return Demo::DemoSession::IsOpen(); });
    }
    // The practice credits as a balance figure: two decimals, as the card tables' pills write them.
    static std::string CreditsText() { return Money::ToDisplay(Money::Parse(Demo::DemoPlay::Credits())); }
};

using LadderDemoFlow = LadderDemoTest<LadderGame>;

TEST_P(LadderDemoFlow, AGuestsBalancePillReadsThePracticeCredits)
{
    const LadderGame& game = GetParam();
    AppFixture app;
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    ASSERT_TRUE(this->OpenAsGuest(app, game.Slug));
    ASSERT_TRUE(Money::Parse(Demo::DemoPlay::Credits()).IsPositive()) << "the session opened with its grant";
    // The screen writes the credits a frame or two after the session's answer.
    (void)app.WaitFor([&] { return app.TextOf("balance-amount") == this->CreditsText(); });
    EXPECT_EQ(app.TextOf("balance-amount"), this->CreditsText())
        << "not the dash of a guest's missing wallet";
}

INSTANTIATE_TEST_SUITE_P(Games, LadderDemoFlow,
                         ::testing::Values(LadderGame{"mines", "mines"},
                                           LadderGame{"rickshaw run", "rickshaw_run"},
                                           LadderGame{"pump", "pump"},
                                           LadderGame{"dragon tower", "dragon_tower"}),
                         TestNames::From(&LadderGame::Why));

// ---- a practice bet its session took along

// The body of the server's ladder control: the next board of that game.
JsonValue NextBoard(std::string_view slug, JsonValue board)
{
    JsonValue body = JsonValue::Object();
    body.Set("slug", JsonValue::Str(std::string(slug)));
    body.Set("nextBoard", std::move(board));
    return body;
}

// A board on which the first steps are safe, as each game's control takes it.
JsonValue SafeMines()
{
    JsonValue mines = JsonValue::Array();
    for (int tile : {20, 22, 24})
        mines.Add(JsonValue::Num(tile));
    JsonValue board = JsonValue::Object();
    board.Set("mineTiles", mines);
    return NextBoard("mines", board);
}
JsonValue SafeTower()
{
    JsonValue rows = JsonValue::Array();
    for (int row = 0; row < 9; ++row) {
        JsonValue eggs = JsonValue::Array();
        for (int tile : {0, 1, 2})
            eggs.Add(JsonValue::Num(tile));
        rows.Add(eggs);
    }
    JsonValue board = JsonValue::Object();
    board.Set("difficulty", JsonValue::Str("easy"));
    board.Set("rows", rows);
    return NextBoard("dragon_tower", board);
}
JsonValue SafeRoad()
{
    JsonValue board = JsonValue::Object();
    board.Set("difficulty", JsonValue::Str("easy"));
    board.Set("hitAt", 0);
    return NextBoard("rickshaw_run", board);
}
JsonValue SafeBalloon()
{
    JsonValue board = JsonValue::Object();
    board.Set("difficulty", JsonValue::Str("easy"));
    board.Set("burstAt", 0);
    return NextBoard("pump", board);
}

bool TapFirstCell(AppFixture& app)
{
    Platform::Ui::Element* board = app.Find("board");
    if (board == nullptr) return false;
    const auto cells = board->Query<Platform::Ui::Button>({}, "mines__cell");
    return !cells.empty() && app.Click(*cells.front());
}
bool TapTowerEgg(AppFixture& app)
{
    const auto screens = app.Application().World().FindObjectsOfType<Games::DragonTower::DragonTowerScreen>();
    if (screens.empty()) return false;
    const auto& screen = screens.front();
    const Platform::Ui::Button* tile = screen->ProbeTile(screen->CurrentRow(), 1);
    return tile != nullptr && app.Click(*tile);
}

// How a case takes the server's practice sessions away.
enum class Ending
{
    // The development server restarts: its sessions lived in memory.
    Restart,
    // The server ends every session it holds (demo_session_expired).
    Expire,
};

struct GoneBetCase
{
    const char* Why;
    const char* Slug;
    Ending End;
    std::function<JsonValue()> SafeBoard;
    // The element and class that show the bet open.
    const char* OpenElement;
    const char* OpenClass;
    // Taps the control that moves the open bet on by one step.
    std::function<bool(AppFixture&)> TapStep;
};

class LadderGoneBet : public LadderDemoTest<GoneBetCase>
{
protected:
    static bool Open(AppFixture& app, const GoneBetCase& c)
    {
        return app.HasClass(c.OpenElement, c.OpenClass);
    }
    // Pins a safe board and places the bet from the slip's own button; whether it opened.
    static bool Bet(AppFixture& app, const GoneBetCase& c)
    {
        (void)app.Control("ladder", c.SafeBoard());
        if (!app.Click("slip-action")) return false;
        const bool open = app.WaitFor([&] { return Open(app, c); });
        app.AdvanceMs(300);
        return open;
    }
    static void EndSessions(AppFixture& app, Ending end)
    {
        if (end == Ending::Restart) {
            app.Server().Restart();
            return;
        }
        JsonValue body = JsonValue::Object();
        body.Set("expire", JsonValue::Bool(true));
        (void)app.Control("demo", body);
    }
};

TEST_P(LadderGoneBet, AStepOnABetTheServerForgotDropsItAndANewBetOpensAFreshSession)
{
    const GoneBetCase& c = GetParam();
    AppFixture app;
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    ASSERT_TRUE(OpenAsGuest(app, c.Slug));
    ASSERT_TRUE(Bet(app, c)) << app.TextOf("slip-error");
    const std::string session = Demo::DemoSession::Id();

    EndSessions(app, c.End);
    ASSERT_TRUE(c.TapStep(app));
    EXPECT_TRUE(app.WaitFor([&] { return !Open(app, c); }))
        << "the dead bet stays on the board: " << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("slip-error"), kBetGone);

    ASSERT_TRUE(Bet(app, c)) << "a new bet is taken: " << app.TextOf("slip-error");
    EXPECT_NE(Demo::DemoSession::Id(), session) << "under a fresh practice session";
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == CreditsText(); }))
        << app.TextOf("balance-amount") << " against " << CreditsText();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LadderGoneBet,
    ::testing::Values(GoneBetCase{"mines after a restart", "mines", Ending::Restart, SafeMines, "dock",
                                  "is-playing", TapFirstCell},
                      GoneBetCase{"dragon tower after a restart", "dragon_tower", Ending::Restart, SafeTower,
                                  "dock", "is-climbing", TapTowerEgg},
                      GoneBetCase{"rickshaw run after a restart", "rickshaw_run", Ending::Restart, SafeRoad,
                                  "rr-root", "is-open",
                                  [](AppFixture& app) { return app.Click("advance-action"); }},
                      GoneBetCase{"pump after a restart", "pump", Ending::Restart, SafeBalloon, "slip",
                                  "is-hidden", [](AppFixture& app) { return app.Click("pump-action"); }},
                      GoneBetCase{"dragon tower when the sessions end", "dragon_tower", Ending::Expire,
                                  SafeTower, "dock", "is-climbing", TapTowerEgg},
                      GoneBetCase{"rickshaw run when the sessions end", "rickshaw_run", Ending::Expire,
                                  SafeRoad, "rr-root", "is-open",
                                  [](AppFixture& app) { return app.Click("advance-action"); }}),
    TestNames::From(&GoneBetCase::Why));

} // namespace
} // namespace Casino::AppLevel
