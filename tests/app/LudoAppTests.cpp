// Ludo in the app against the development server, through the screen's own buttons: a table with
// three bots played to its end on pinned dice (a capture on the way, every token home, the pot
// less the rake paid into the balance), a link dropped mid-game and the turn taken up again after
// the resync, and a leave the server refuses. The whole game is captured as a player sees it (the
// stake levels, the move picks of a capture, the result) at the window's size and at 720x1280.
#include "App/AppRoot.h"
#include "Feel/Money/Money.h"
#include "Games/Ludo/LudoScreen.h"
#include "Json/JsonValue.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/GameTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Ludo {
namespace {

using AppLevel::AppFixture;
using AppLevel::AppFixtureOptions;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

// Real time for a whole game: about fifty turns of the player's, each answered over the socket,
// and three bot turns after each.
constexpr std::chrono::milliseconds kGameBound{90000};
// Real time for a turn to be offered after a resync: well inside the clock of a seat that was
// away (a third of the 20 s turn the flow sets).
constexpr std::chrono::milliseconds kWellInsideTheClock{3000};
// A bot's roll on a one in the yard: nothing moves, the turn passes.
constexpr int kStay = 1;

// The faces of a whole game at four seats, seat 0 the player's: the bots roll ones in the yard
// except seat 1 once, which brings a token out (6, then 1: square 14) and steps it to square 15.
// The player brings token 0 out (6, 4), steps it to 9, then a six offers it the capture on 15
// beside three tokens that could leave the yard; it walks home in fives and a one, and so does
// every other token after its six. The bots' part is kept whole, so the player's faces fall on
// the player's rolls.
std::vector<int> WholeGame()
{
    const std::vector<int> bots{kStay, kStay, kStay};
    std::vector<int> dice{6, 4, 6, 1, kStay, kStay, 5, 1, kStay, kStay, 6, 5};
    const auto then = [&](std::initializer_list<int> mine, bool botsAfter = true) {
        dice.insert(dice.end(), mine);
        if (botsAfter) dice.insert(dice.end(), bots.begin(), bots.end());
    };
    dice.insert(dice.end(), bots.begin(), bots.end());
    // Token 0 from square 20: seven fives to the end of the home column, a one home.
    for (int i = 0; i < 7; ++i)
        then({5});
    then({1});
    for (int token = 1; token < 4; ++token) {
        then({6, 5});
        for (int i = 0; i < 10; ++i)
            then({5});
        then({1}, token < 3);
    }
    return dice;
}

Net::JsonValue Faces(const std::vector<int>& faces)
{
    Net::JsonValue list = Net::JsonValue::Array();
    for (const int face : faces)
        list.Add(Net::JsonValue::Num(face));
    return list;
}

// Short bot turns, so that a game runs in seconds of real time, and the seats held that long
// before the bots fill them.
AppFixtureOptions Quick(AppFixtureOptions options = {}, int holdMs = 300)
{
    for (const std::string& option : {std::string("--table-hold-ms"), std::to_string(holdMs),
                                      std::string("--bot-turn-ms"), std::string("20")})
        options.ServerOptions.push_back(option);
    return options;
}

std::string Figure(int amount)
{
    return Client::Feel::Money::BalanceFigure(Platform::Decimal(amount));
}

class LudoApp : public AppLevel::GameTableApp<LudoScreen>
{
public:
    using GameTableApp::GameTableApp;

    [[nodiscard]] bool Live(std::string_view name) const
    {
        const Element* element = app.Find(name);
        return element != nullptr && app.IsShown(name) && element->EnabledInHierarchy();
    }
    // The stake levels have come and the table link is up (its strip gone): a seat can be asked
    // for.
    bool Ready()
    {
        return app.WaitFor([&] {
            const auto socket = app.Root()->Socket();
            return Live("join") && app.TextOf("join-label") == "FIND A TABLE" &&
                   !app.HasClass("link", "is-shown") && socket != nullptr &&
                   socket->IsNamespaceConnected("/seats");
        });
    }
    ::testing::AssertionResult Control(const Net::JsonValue& body)
    {
        try {
            (void)app.Control("seats", body);
        } catch (const std::exception& e) {
            return ::testing::AssertionFailure() << "the seat control failed: " << e.what();
        }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult PinDice(const std::vector<int>& faces)
    {
        return Control(Net::JsonValue::Object().Set("slug", "ludo").Set("dice", Faces(faces)));
    }
    // Asks for a seat and waits for the play panel.
    bool Seat()
    {
        return app.Click("join") && app.WaitFor([&] { return PlayShown(); });
    }
    [[nodiscard]] bool PlayShown() const
    {
        return app.HasClass("play-panel", "is-shown") && app.HasClass("lobby-panel", "is-hidden");
    }
    [[nodiscard]] bool LobbyShown() const
    {
        return !app.HasClass("play-panel", "is-shown") && !app.HasClass("lobby-panel", "is-hidden");
    }
    // The move picks over the board, in the server's order.
    [[nodiscard]] std::vector<Button*> Picks() const
    {
        Element* layer = app.Find("pick-layer");
        return layer == nullptr ? std::vector<Button*>{}
                                : layer->Query<Button>(std::string_view{}, "ludo__pick");
    }
    [[nodiscard]] static std::string PickText(Button& pick)
    {
        const auto* label = pick.Q<Label>();
        return label == nullptr ? std::string() : label->Text();
    }
    // The titles and bodies of the toasts standing now.
    [[nodiscard]] std::vector<std::string> Toasts(std::string_view part) const
    {
        std::vector<std::string> texts;
        if (Element* host = app.Find("toasts"))
            for (const Label* label : host->Query<Label>(std::string_view{}, part))
                texts.push_back(label->Text());
        return texts;
    }
    [[nodiscard]] bool RollReady() const { return Live("roll") && app.TextOf("roll-label") == "ROLL"; }
    // The server's current turn number at the player's table; -1 while it has none.
    [[nodiscard]] int32_t ServerTurnNo()
    {
        for (const Net::JsonValue& t : app.Control("status")["seats"].GetItems())
            if (t["gameSlug"].AsString("") == "ludo" && t["players"].AsInt(0) > 0)
                return t["turnNo"].AsInt(-1);
        return -1;
    }

    // One press of the player's, where the table waits for one: the roll, else a pick (a token
    // already out before one leaving the yard). Whether it pressed.
    bool PressOnce()
    {
        if (RollReady()) return app.Click("roll");
        const std::vector<Button*> picks = Picks();
        if (picks.empty()) return false;
        const auto out =
            std::find_if(picks.begin(), picks.end(), [](Button* p) { return PickText(*p) != "OUT"; });
        Button* pick = out != picks.end() ? *out : picks.front();
        return pick->WorldBound().Width > 0 && app.Click(*pick);
    }
    // Notes the toasts standing now.
    void Hear()
    {
        for (const std::string& title : Toasts("toast__title"))
            titlesSeen.insert(title);
        for (const std::string& body : Toasts("toast__body"))
            bodiesSeen.insert(body);
    }
    // Hears the toasts until one with that title has stood; whether one did.
    bool HeardToast(std::string_view title, std::chrono::milliseconds bound = AppFixture::kWaitBound)
    {
        return app.WaitFor(
            [&] {
                Hear();
                return titlesSeen.contains(std::string(title));
            },
            bound);
    }
    // Plays the player's turns until done() holds, hearing each frame's toasts; whether it held.
    bool PlayUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = kGameBound)
    {
        return app.WaitFor(
            [&] {
                Hear();
                if (done()) return true;
                (void)PressOnce();
                return false;
            },
            bound);
    }

    std::set<std::string> titlesSeen;
    std::set<std::string> bodiesSeen;
};

// --- a whole game, captured at each size

class LudoGame : public AppLevel::TableCapture
{
protected:
    LudoGame() : TableCapture("ludo") {}
};

TEST_P(LudoGame, PlayedToItsEndWithACaptureThePotLessTheRakeReachesTheBalance)
{
    LudoApp table(Quick(Options()));
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(table.Ready());
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == Figure(1000); }))
        << app.TextOf("balance-amount");
    ASSERT_TRUE(app.WaitOutConnectionPill());
    app.AdvanceMs(600);
    Check(app, "lobby");

    ASSERT_TRUE(table.PinDice(WholeGame()));
    ASSERT_TRUE(table.Seat());
    // The six that can take the bot's token, beside three that could leave the yard.
    const auto captureOffered = [&] {
        const std::vector<Button*> picks = table.Picks();
        const bool laidOut =
            std::all_of(picks.begin(), picks.end(), [](Button* p) { return p->WorldBound().Width > 0; });
        return picks.size() == 4 && laidOut && std::count_if(picks.begin(), picks.end(), [](Button* p) {
                                                   return LudoApp::PickText(*p) == "+6";
                                               }) == 1;
    };
    ASSERT_TRUE(table.PlayUntil(captureOffered)) << app.TextOf("turn-label") << " / " << app.TextOf("hint");
    EXPECT_EQ(app.TextOf("roll-label"), "TAP A TOKEN");
    EXPECT_EQ(app.TextOf("hint"), "4 tokens can move. Tap one on the board.");
    EXPECT_EQ(app.TextOf("balance-amount"), Figure(980)) << "the buy-in was taken at the deal";
    app.AdvanceMs(600);
    CheckTurning(app, "picks");

    ASSERT_TRUE(table.PlayUntil([&] { return app.HasClass("result", "is-shown"); }))
        << app.TextOf("turn-label") << " / " << app.TextOf("hint");
    EXPECT_TRUE(table.titlesSeen.contains("Capture"));
    EXPECT_TRUE(table.bodiesSeen.contains("You sent Bot Arjun back to the yard."));
    EXPECT_TRUE(table.titlesSeen.contains("Every token home"));
    EXPECT_EQ(app.TextOf("result-verdict"), "YOU WIN");
    const std::string symbol = Client::Feel::Money::Symbol();
    EXPECT_EQ(app.TextOf("result-amount"), "+" + symbol + "72.00") << "the pot of 80 less its rake of 8";
    EXPECT_EQ(app.TextOf("result-mult-value"), "3.60");
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == Figure(1052); }))
        << app.TextOf("balance-amount");
    EXPECT_TRUE(table.LobbyShown());
    EXPECT_EQ(app.TextOf("join-label"), "PLAY AGAIN");
    ASSERT_EQ(table.Screen()->Hands().size(), 1U);
    EXPECT_TRUE(table.Screen()->Hands().front().Won);
    app.AdvanceMs(1200);
    CheckTurning(app, "result");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, LudoGame, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

// --- the link and the leave

// The table open in the signed-in app, its stake levels in; the seats held holdMs.
template <int HoldMs> class LudoFlows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        ASSERT_TRUE(table.Open());
        ASSERT_TRUE(table.Ready());
        ASSERT_TRUE(app.WaitOutConnectionPill());
    }
    void TearDown() override { table.Close(); }

    LudoApp table{Quick({}, HoldMs)};
    AppFixture& app = table.app;
};

using LudoLink = LudoFlows<300>;
// Seats held long past the test: nothing of the table's own changes the hint under it.
using LudoLeave = LudoFlows<60000>;

TEST_F(LudoLink, ATurnThatBeganWhileTheLinkWasDownIsPlayedAfterTheResync)
{
    // Token 0 out and on to 4; the link drops as seat 2 begins (the player's last answer long
    // out), and the bots play on to the player's next turn while it is down: only the resync's
    // table tells of that turn.
    ASSERT_TRUE(table.PinDice({6, 4, kStay, kStay, kStay, 5}));
    ASSERT_TRUE(table.Control(Net::JsonValue::Object()
                                  .Set("slug", "ludo")
                                  .Set("dropAfter", "turn.begin")
                                  .Set("dropSeat", 2)
                                  .Set("turnMs", 20000)));
    ASSERT_TRUE(table.Seat());
    // The player's two turns, up to the drop.
    ASSERT_TRUE(table.PlayUntil([&] { return app.HasClass("link", "is-shown"); }))
        << "the link never dropped: " << app.TextOf("turn-label");
    ASSERT_TRUE(table.HeardToast("Back at the table")) << "no resync: " << app.TextOf("link-label");
    // Well inside the shorter clock of a seat that was away: the turn is playable at once.
    ASSERT_TRUE(app.WaitFor([&] { return table.RollReady(); }, kWellInsideTheClock))
        << "the turn the resync brought is not offered: " << app.TextOf("roll-label");
    EXPECT_EQ(app.TextOf("turn-label"), "YOUR TURN");
    EXPECT_FALSE(app.HasClass("link", "is-shown"));
    EXPECT_EQ(table.Screen()->TurnNo(), table.ServerTurnNo()) << "the turn the resync brought";
    ASSERT_TRUE(app.Click("roll"));
    ASSERT_TRUE(app.WaitFor([&] {
        table.Hear();
        return table.Picks().size() == 1 || table.titlesSeen.contains("That did not work");
    })) << "hint="
        << app.TextOf("hint") << " label=" << app.TextOf("roll-label") << " "
        << ::testing::PrintToString(table.bodiesSeen);
    const std::vector<Button*> picks = table.Picks();
    ASSERT_EQ(picks.size(), 1U) << "the roll was refused: "
                                << ::testing::PrintToString(table.Toasts("toast__body"));
    EXPECT_EQ(LudoApp::PickText(*picks.front()), "+5");
    EXPECT_EQ(app.TextOf("roll-value"), "5");
    EXPECT_FALSE(table.titlesSeen.contains("Played for you")) << "the player's turn ran out";
}

TEST_F(LudoLeave, ARefusedLeaveKeepsThePlayPanelAndSaysWhyAndTheNextOneLeaves)
{
    ASSERT_TRUE(table.Seat());
    ASSERT_TRUE(table.Control(Net::JsonValue::Object().Set("refuseLeave", "table_busy")));
    ASSERT_TRUE(app.Click("leave"));
    ASSERT_TRUE(app.WaitForText("hint", "The table was busy. Try that again."));
    EXPECT_TRUE(app.HasClass("hint", "is-warning"));
    app.AdvanceMs(600);
    EXPECT_TRUE(table.PlayShown()) << "the seat is still held";
    EXPECT_TRUE(app.IsShown("leave"));
    const std::vector<std::string> titles = table.Toasts("toast__title");
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Left the table"), 0);

    ASSERT_TRUE(app.Click("leave"));
    ASSERT_TRUE(app.WaitFor([&] { return table.LobbyShown(); }));
    EXPECT_TRUE(table.HeardToast("Left the table"));
    EXPECT_TRUE(table.bodiesSeen.contains("No stake was taken."));
}

} // namespace
} // namespace Casino::Games::Ludo
