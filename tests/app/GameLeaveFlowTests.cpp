// Every registered game opened from the shell and left in each phase it can reach, as a player
// leaves it: at once while its first answers are still coming, idle, with a bet just sent, while
// its cards turn or its plane flies, once settled, at a table holding its seats or dealt, and
// with a sheet open. Nothing is asserted of the game's own play here: what this pins is that a
// screen's life holds no dangling pointer, which the sanitizer build (scripts/asan-flows) turns
// into a failure, and that the app comes back to a working shell each time.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "Json/JsonValue.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Ui/Tree/Element.h"
#include "app/support/AppFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;

enum class Family
{
    // A hand the player drives: each tap waits for the one before it to be answered.
    Instant,
    // Timed rounds from the server: the bets go in while the round is open.
    Round,
    // A seat at a table the server runs: it holds the seats open for players, fills the rest
    // with bots and then deals, and the buy-in is taken at the deal.
    Seated,
};

struct GameRow
{
    const char* Slug;
    Family Kind;
    // The taps of one whole hand (instant), the stakes of one round (round) or the taps that take
    // a seat (seated), in order.
    std::vector<const char*> Hand;
    // A server control and its body sent before each hand, where a hand's taps need a deal
    // that allows them; none when any deal does.
    const char* Control = nullptr;
    const char* ControlBody = nullptr;
    // Seated: the taps that give a kept seat up, whichever the table offers first (a table
    // still filling is left; a dealt hand may only be dropped on the player's turn).
    std::vector<const char*> SeatLeave = {"leave"};
};

const std::vector<GameRow>& Games()
{
    static const std::vector<GameRow> rows = {
        {"crash", Family::Round, {"slip-a-action"}},
        {"dragon_tiger", Family::Round, {"bet-dragon"}},
        {"andar_bahar", Family::Round, {"bet-andar"}},
        {"lucky_seven", Family::Round, {"bet-below"}},
        {"dediver_odave", Family::Round, {"bet-bowler"}},
        {"roulette_eu", Family::Round, {"bet-red", "slip-action"}},
        {"roulette_volt", Family::Round, {"cell-0", "slip-action"}},
        {"baccarat", Family::Round, {"spot-player", "confirm"}},
        {"crazy_time", Family::Round, {"bet-n1"}},
        {"neon_time", Family::Round, {"bet-n1"}},
        {"color_prediction", Family::Round, {"bet-green"}},
        {"dream_catcher", Family::Round, {"bet-n1"}},
        {"seven_up_down", Family::Round, {"bet-up"}},
        {"sic_bo", Family::Round, {"bet-big"}},
        {"lottery", Family::Round, {"ticket-edit", "tab-parity", "pair-a", "ticket-done", "place"}},
        {"crypto_prediction", Family::Round, {"bet-up"}},
        {"spin_wheel", Family::Round, {"slip-action"}},
        {"car_roulette", Family::Round, {"bet-sedan"}},
        {"teen_patti_dealer", Family::Instant, {"slip-action", "act-play"}},
        {"jackpot_3patti", Family::Instant, {"slip-action"}},
        // Ten and queen against the dealer's eight up: no insurance to offer, a stand to make.
        {"blackjack",
         Family::Instant,
         {"slip-action", "act-stand"},
         "blackjack",
         R"({"nextShoe":["Ts","8d","Qh","Kc"]})"},
        {"card_finding", Family::Instant, {"card-1", "slip-action"}},
        {"casino_dice", Family::Instant, {"slip-action"}},
        {"head_tail", Family::Instant, {"coin-0", "slip-action"}},
        {"dice_rolling", Family::Instant, {"slip-action"}},
        // One ball dropped on the default eight-row board.
        {"plinko", Family::Instant, {"slip-action"}},
        // Paper against the house in the classic market: one throw settles it.
        {"rps", Family::Instant, {"throw-paper", "slip-action"}},
        // The opening market takes no numbers of the player's: one draw settles it.
        {"pool_number", Family::Instant, {"slip-action"}},
        // The five lowest numbers picked, then one draw.
        {"number_guess", Family::Instant, {"size-5", "slip-action"}},
        {"diamonds", Family::Instant, {"slip-action"}},
        // A four then a two: HIGHER is a call to make, and it loses, so every chain ends there.
        {"hilo",
         Family::Instant,
         {"slip-action", "call-hi"},
         "hilo",
         R"({"nextSequence":[{"rank":4,"suit":0},{"rank":2,"suit":1},{"rank":3,"suit":2}]})"},
        {"video_poker_jb", Family::Instant, {"slip-action", "slip-action"}},
        // Three mines under the top-left corner: the first tile ends every board.
        {"mines",
         Family::Instant,
         {"slip-action", "tile-0"},
         "ladder",
         R"({"slug":"mines","nextBoard":{"mineTiles":[0,1,2]}})"},
        {"pai_gow_poker", Family::Instant, {"slip-action", "auto-set"}},
        // Traffic on the first lane: the first crossing ends every run there.
        {"rickshaw_run",
         Family::Instant,
         {"slip-action", "advance-action"},
         "ladder",
         R"({"slug":"rickshaw_run","nextBoard":{"difficulty":"easy","hitAt":1}})"},
        // A balloon drawn to burst on its first pump: every bet ends on its one pump.
        {"pump",
         Family::Instant,
         {"slip-action", "pump-action"},
         "ladder",
         R"({"slug":"pump","nextBoard":{"difficulty":"easy","burstAt":1}})"},
        // A dragon under the bottom row's first tile: the first pick burns every climb.
        {"dragon_tower",
         Family::Instant,
         {"slip-action", "tile-0-0"},
         "ladder",
         R"({"slug":"dragon_tower","nextBoard":{"difficulty":"easy","rows":[[1,2,3],[0,1,2],[0,1,2],[0,1,2],[0,1,2],[0,1,2],[0,1,2],[0,1,2],[0,1,2]]}})"},
        // One roll: the dice tumble, land one by one and settle.
        {"jhandi_munda", Family::Instant, {"slip-action"}},
        {"keno", Family::Round, {"keno-cell-7", "keno-cell-21", "slip-action"}},
        {"animal_roulette", Family::Round, {"bet-hunters"}},
        // A win bet on trap 1 at the rail's opening stake.
        {"dog_racing", Family::Round, {"runner-1"}},
        // A win bet on the favourite: a tap on its card row in the opening market sends it.
        {"horse_racing", Family::Round, {"runner-1"}},
        // One spin: the reels run, stop one by one, and the lines are walked.
        {"slots_lantern", Family::Instant, {"slip-action"}},
        // One spin: the reels run, land on the window and walk its lines.
        {"slots_volt77", Family::Instant, {"slip-action"}},
        {"slots_fruit_bazaar", Family::Instant, {"slip-action"}},
        {"slots_gems", Family::Instant, {"slip-action"}},
        {"slots_cricket", Family::Instant, {"slip-action"}},
        {"slots_diwali", Family::Instant, {"slip-action"}},
        // One session: buy into the low tank, cash out, back to the levels.
        {"fish_shooting", Family::Instant, {"level-low", "cash-out", "play-again"}},
        // One roll to a draw of 1.00: every target misses, after the climb's slow crawl.
        {"limbo", Family::Instant, {"slip-action"}, "one-shot", R"({"slug":"limbo","next":{"x":"1.00"}})"},
        // One bronze case drawn at 0: an empty case, after the rattle and the opening beat.
        {"cases", Family::Instant, {"slip-action"}, "one-shot", R"({"slug":"cases","next":{"r":0}})"},
        // The first open stake level: a seat that bots join after the hold.
        {"ludo", Family::Seated, {"join"}},
        {"rummy", Family::Seated, {"join"}, nullptr, nullptr, {"waiting-leave", "act-drop"}},
    };
    return rows;
}

// Short phases and flights, so that a table reaches every phase of a round within a few seconds; the bots
// keep their bets and cash-outs coming into the screens as they go.
AppFixtureOptions LeaveOptions()
{
    AppFixtureOptions options;
    options.ServerOptions = {
        "--round-slugs",
        "crash,dragon_tiger,lucky_seven,andar_bahar,dediver_odave,roulette_eu,roulette_"
        "volt,baccarat,crazy_time,color_prediction,dream_catcher,neon_time,sic_bo,seven_up_down,lottery,"
        "crypto_prediction,spin_wheel,car_roulette,keno,animal_roulette,dog_racing,horse_racing",
        "--open-ms",
        "1500",
        "--locked-ms",
        "600",
        "--drawn-ms",
        "1500",
        "--settled-ms",
        "1200",
        "--race-finish-ms",
        "1500",
        "--crash-flight-ms",
        "3000",
        "--table-hold-ms",
        "1500"};
    return options;
}

constexpr std::chrono::milliseconds kRoundBound{12000};
// Long enough for a reveal to be under way after its answer came, short of its end.
constexpr int64_t kMidRevealMs = 400;
// Real time for a screen's first reads (balance, an open bet to resume) to be answered.
constexpr std::chrono::milliseconds kResumeReadMs{700};
// Past every game's reveal, settlement and celebration.
constexpr int64_t kSettledMs = 4000;

class GameLeave : public ::testing::TestWithParam<GameRow>
{
protected:
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
        app.SignInDirectly();
    }
    void TearDown() override
    {
        GameScreenRegistry::Close();
        app.Frames(2);
    }

    [[nodiscard]] const GameRow& Row() const { return GetParam(); }

    ::testing::AssertionResult Open()
    {
        GameScreenRegistry::Open(Row().Slug);
        app.Frames(1);
        if (!GameScreenRegistry::IsOpen()) return ::testing::AssertionFailure() << "the layer did not open";
        return ::testing::AssertionSuccess();
    }
    [[nodiscard]] bool Live(std::string_view name) const
    {
        const Platform::Ui::Element* element = app.Find(name);
        return element != nullptr && app.IsShown(name) && element->EnabledInHierarchy();
    }
    // Waits until the element shows and takes taps, then taps it.
    ::testing::AssertionResult Tap(std::string_view name,
                                   std::chrono::milliseconds bound = AppFixture::kWaitBound)
    {
        if (!app.WaitFor([&] { return Live(name); }, bound) || !app.Click(name))
            return ::testing::AssertionFailure() << "no live " << name;
        return ::testing::AssertionSuccess();
    }
    // A hand left half-played is resumed when its game opens again (the server keeps it open):
    // play it out with the hand's later taps until the first one can start a new hand.
    ::testing::AssertionResult ToAFreshHand()
    {
        const auto& hand = Row().Hand;
        // The open bet is read when the screen starts: let that answer land before judging.
        (void)app.WaitFor([] { return false; }, kResumeReadMs);
        for (int pass = 0; pass < 3; ++pass) {
            if (app.WaitFor([&] { return Live(hand.front()); }, std::chrono::milliseconds(2000))) {
                if (Row().Control != nullptr)
                    (void)app.Control(Row().Control, Net::JsonValue::Parse(Row().ControlBody));
                return ::testing::AssertionSuccess();
            }
            for (std::size_t i = 1; i < hand.size(); ++i) {
                if (Live(hand[i]) && app.Click(hand[i])) app.AdvanceMs(kMidRevealMs);
            }
            app.AdvanceMs(kSettledMs);
        }
        return ::testing::AssertionFailure() << "no fresh hand: " << hand.front() << " never came back";
    }
    // The back key, or the game chrome's own way back to the lobby.
    void Leave(bool byChrome)
    {
        if (!byChrome || !app.Click("game-chrome-back")) app.PressBack();
        app.Frames(2);
    }
    // The layer is gone and the shell works: a frame later the lobby still draws and picks.
    ::testing::AssertionResult BackInTheShell(const std::string& when)
    {
        if (!app.WaitFor([] { return !GameScreenRegistry::IsOpen(); }))
            return ::testing::AssertionFailure() << when << ": the layer stayed open";
        app.AdvanceMs(300);
        if (app.Screen() != App::AppScreen::Shell)
            return ::testing::AssertionFailure() << when << ": the shell is not shown";
        return ::testing::AssertionSuccess();
    }
    // The lines of the server's wallet ledger: a bet and its payout each write one.
    [[nodiscard]] int64_t LedgerLines() { return app.Control("status")["ledgerLines"].AsLong(-1); }
    // The server's own phase of this game's current round.
    [[nodiscard]] std::string ServerPhase()
    {
        return app.Control("status")["rounds"][std::string(Row().Slug)]["phase"].AsString("");
    }
    bool WaitForServerPhase(std::string_view phase)
    {
        return WaitForServerToSay([this] { return ServerPhase(); }, phase);
    }
    // Real time passes for the server while frames step; it is asked at most every 100 ms.
    bool WaitForServerToSay(const std::function<std::string()>& ask, std::string_view said)
    {
        auto lastAsked = std::chrono::steady_clock::now() - std::chrono::seconds(1);
        bool reached = false;
        return app.WaitFor(
            [&] {
                const auto now = std::chrono::steady_clock::now();
                if (now - lastAsked >= std::chrono::milliseconds(100)) {
                    lastAsked = now;
                    reached = ask() == said;
                }
                return reached;
            },
            kRoundBound);
    }

    // The state of the seated table of this game that holds the player ("WAITING", "STARTING",
    // "IN_PROGRESS"); empty while the player holds no seat at one.
    [[nodiscard]] std::string PlayersTable()
    {
        for (const Net::JsonValue& table : app.Control("status")["seats"].GetItems())
            if (table["gameSlug"].AsString("") == Row().Slug && table["players"].AsInt(0) > 0)
                return table["state"].AsString("");
        return "";
    }
    // The server's hold and deal run in real time.
    bool WaitForPlayersTable(std::string_view state)
    {
        return WaitForServerToSay([this] { return PlayersTable(); }, state);
    }
    // A seat is asked for over "/seats": the screen's link to the tables comes up after it opens.
    bool SeatsLinked()
    {
        return app.WaitFor([&] {
            const auto socket = app.Root()->Socket();
            return socket != nullptr && socket->IsConnected() && socket->IsNamespaceConnected("/seats");
        });
    }
    // A seat kept from a layer left earlier (the server plays its hand on) is given up through
    // the screen, as a player does: joining finds it again, and the play panel leaves it.
    ::testing::AssertionResult ToAFreeSeat()
    {
        if (!SeatsLinked()) return ::testing::AssertionFailure() << "the table link never came up";
        if (PlayersTable().empty()) return ::testing::AssertionSuccess();
        for (const char* tap : Row().Hand)
            if (!Tap(tap)) return ::testing::AssertionFailure() << "no live " << tap << " to find the seat";
        const auto& leaves = Row().SeatLeave;
        const auto live = [&] {
            return std::any_of(leaves.begin(), leaves.end(), [&](const char* n) { return Live(n); });
        };
        if (!app.WaitFor(live, kRoundBound))
            return ::testing::AssertionFailure() << "the kept seat showed no leave";
        for (const char* leave : leaves) {
            if (Live(leave)) {
                (void)app.Click(leave);
                break;
            }
        }
        if (!app.WaitFor([&] { return PlayersTable().empty(); }, kRoundBound))
            return ::testing::AssertionFailure() << "the kept seat was never given up";
        return ::testing::AssertionSuccess();
    }

    AppFixture app{LeaveOptions()};
};

TEST_P(GameLeave, LeavingBeforeItsFirstAnswersIdleAndWithASheetOpenLeavesAWorkingShell)
{
    ASSERT_TRUE(Open());
    Leave(false);
    ASSERT_TRUE(BackInTheShell("at once"));

    ASSERT_TRUE(Open());
    app.AdvanceMs(1500);
    Leave(true);
    ASSERT_TRUE(BackInTheShell("idle, by the chrome"));

    // The provably-fair sheet over the game: one back key starts its close, the next leaves
    // the game while the sheet is still going.
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Tap("game-chrome-verify"));
    app.AdvanceMs(600);
    app.PressBack();
    app.Frames(1);
    app.PressBack();
    app.Frames(2);
    ASSERT_TRUE(BackInTheShell("with the sheet closing"));

    // And the layer closed from outside while the sheet is up (another game asked for).
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Tap("game-chrome-verify"));
    app.AdvanceMs(600);
    GameScreenRegistry::Close();
    app.Frames(2);
    ASSERT_TRUE(BackInTheShell("with the sheet up"));
}

TEST_P(GameLeave, LeavingInEachPhaseOfAHandOrARoundLeavesAWorkingShell)
{
    const GameRow& row = Row();
    if (row.Kind == Family::Seated) {
        // Leave as the seat is asked for, while the table holds its seats open, and once it has
        // dealt: the hand plays on without the layer, and its buy-in is in the server's wallet.
        for (const std::string_view state : {"", "WAITING", "IN_PROGRESS"}) {
            const std::string when = state.empty() ? std::string("joining") : std::string(state);
            ASSERT_TRUE(Open());
            ASSERT_TRUE(ToAFreeSeat()) << when;
            const int64_t linesBefore = LedgerLines();
            for (const char* tap : row.Hand)
                ASSERT_TRUE(Tap(tap)) << when;
            if (!state.empty()) {
                ASSERT_TRUE(WaitForPlayersTable(state)) << when << " (the table is " << PlayersTable() << ")";
            }
            if (state == "IN_PROGRESS") {
                EXPECT_GT(LedgerLines(), linesBefore) << "the buy-in reached the server's wallet";
            } else if (!state.empty()) {
                EXPECT_EQ(LedgerLines(), linesBefore) << "no buy-in before the deal";
            }
            Leave(state == "WAITING");
            ASSERT_TRUE(BackInTheShell(when));
        }
        return;
    }
    if (row.Kind == Family::Instant) {
        // For each tap of the hand: leave as its answer is on the way, and again mid-reveal.
        for (std::size_t step = 0; step < row.Hand.size(); ++step) {
            for (const int64_t after : {int64_t{0}, kMidRevealMs}) {
                ASSERT_TRUE(Open());
                ASSERT_TRUE(ToAFreshHand());
                for (std::size_t i = 0; i <= step; ++i) {
                    ASSERT_TRUE(Tap(row.Hand[i])) << "step " << i;
                    if (i < step) app.AdvanceMs(kMidRevealMs);
                }
                if (after > 0) app.AdvanceMs(after);
                Leave(step % 2 == 1);
                ASSERT_TRUE(BackInTheShell("after " + std::string(row.Hand[step]) + " +" +
                                           std::to_string(after) + " ms"));
            }
        }
        ASSERT_TRUE(Open());
        ASSERT_TRUE(ToAFreshHand());
        const int64_t linesBefore = LedgerLines();
        for (const char* tap : row.Hand) {
            ASSERT_TRUE(Tap(tap));
            app.AdvanceMs(kMidRevealMs);
        }
        app.AdvanceMs(kSettledMs);
        EXPECT_GT(LedgerLines(), linesBefore) << "the hand reached the server's wallet";
        Leave(true);
        ASSERT_TRUE(BackInTheShell("settled"));
        return;
    }

    // Round tables and crash: stake in an open round, then leave in each phase the server moves
    // that round through.
    for (const std::string_view phase : {"open", "locked", "drawn", "settled"}) {
        ASSERT_TRUE(Open());
        // A fresh round, so the stakes go in with its whole open phase ahead.
        if (ServerPhase() == "open") {
            ASSERT_TRUE(WaitForServerPhase("locked")) << phase;
        }
        ASSERT_TRUE(WaitForServerPhase("open")) << "an open round";
        for (const char* stake : row.Hand)
            ASSERT_TRUE(Tap(stake, kRoundBound)) << phase;
        if (phase != "open") {
            ASSERT_TRUE(WaitForServerPhase(phase)) << phase;
        }
        Leave(phase == "drawn");
        ASSERT_TRUE(BackInTheShell(std::string(phase)));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, GameLeave, ::testing::ValuesIn(Games()),
                         [](const ::testing::TestParamInfo<GameRow>& game) {
                             return std::string(game.param.Slug);
                         });

TEST(GameLeaveTable, NamesEveryRegisteredGame)
{
    AppFixture app;
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    std::set<std::string> listed;
    for (const GameRow& row : Games())
        listed.insert(row.Slug);
    std::set<std::string> registered;
    for (const auto& [slug, entry] : GameScreenRegistry::Screens())
        if (entry.AttachScreen) registered.insert(slug);
    EXPECT_EQ(listed, registered) << "a game added to the registry needs its row here";
}

} // namespace
} // namespace Casino::AppLevel
