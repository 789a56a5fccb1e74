// Whole Mines boards in the app against the development server, on boards pinned through its
// ladder control: safe tiles banked by a cash-out, a mine, a climb to the last rung, a board left
// open and found again when the layer reopens or when the server refuses a second bet, a guest's
// demo board, and a board the server closed for idling; and the screen as a player sees it (idle,
// mid-climb, settled won and lost, the stats panel open) at the window's size and at 720x1280
// against committed references.
#include "GameKit/Demo/DemoPlay.h"
#include "Games/Mines/MinesScreen.h"
#include "Json/JsonValue.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Host/Application.h"
#include "Platform/Ui/Controls/Button.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/GameTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace Casino::Games::Mines {
namespace {

using AppLevel::AppFixture;

constexpr std::string_view kWonVerdict = "mines-screen__verdict--won";
constexpr std::string_view kLostVerdict = "mines-screen__verdict--lost";

// The body of the server's ladder control for Mines.
Net::JsonValue Ladder()
{
    Net::JsonValue body = Net::JsonValue::Object();
    body.Set("slug", Net::JsonValue::Str("mines"));
    return body;
}

// The next bet of that many mines draws its mines under these tiles.
Net::JsonValue NextBoard(std::initializer_list<int> mineTiles)
{
    Net::JsonValue tiles = Net::JsonValue::Array();
    for (int tile : mineTiles)
        tiles.Add(Net::JsonValue::Num(tile));
    Net::JsonValue board = Net::JsonValue::Object();
    board.Set("mineTiles", tiles);
    Net::JsonValue body = Ladder();
    body.Set("nextBoard", board);
    return body;
}

// Three mines along the bottom row: every tile above it is safe.
const auto kBottomRow = [] { return NextBoard({20, 22, 24}); };
// Three mines in the top-left corner.
const auto kTopCorner = [] { return NextBoard({0, 1, 5}); };
// Twenty-four mines around the centre tile: its one rung is the whole ladder.
const auto kAllButCentre = [] {
    return NextBoard({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
};

class MinesTable : public AppLevel::GameTableApp<MinesScreen>
{
public:
    using GameTableApp::GameTableApp;

    [[nodiscard]] bool BoardOpen() const { return app.HasClass("dock", "is-playing"); }

    // Pins the next board and places the bet from the slip's own button.
    bool Bet(const Net::JsonValue& board)
    {
        (void)app.Control("ladder", board);
        if (!app.Click("slip-action")) return false;
        return app.WaitFor([&] { return BoardOpen(); });
    }
    [[nodiscard]] const Platform::Ui::Button* Tile(int index) const
    {
        Platform::Ui::Element* board = app.Find("board");
        if (board == nullptr) return nullptr;
        const auto cells = board->Query<Platform::Ui::Button>({}, "mines__cell");
        return index >= 0 && index < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(index)]
                                                                    : nullptr;
    }
    [[nodiscard]] bool TileHas(int index, std::string_view cls) const
    {
        const Platform::Ui::Button* tile = Tile(index);
        return tile != nullptr && tile->HasClass(cls);
    }
    // Places a bet of that stake and mine count on the next board straight over REST with the
    // player's session, as another device would: the screen is not told. Its bet id, 0 when refused.
    int64_t BetBehindTheScreen(const Net::JsonValue& board, std::string_view stake, int mines)
    {
        (void)app.Control("ladder", board);
        Models::PlaceBetRequest request;
        request.Stake = Models::Money::FromServer(stake);
        request.Selection = Net::JsonValue::Object();
        request.Selection.Set("mines", mines);
        auto placing = app.Root()->Api()->PlaceBetAsync("mines", request);
        if (!app.WaitFor([&] { return placing.IsCompleted(); })) return 0;
        return placing.Result().BetId;
    }
    // Taps the tile and runs until the screen shows its answer (safe, or the bet over).
    bool OpenTile(int index)
    {
        const Platform::Ui::Button* tile = Tile(index);
        if (tile == nullptr || !app.Click(*tile)) return false;
        const bool done = app.WaitFor([&] { return TileHas(index, "is-safe") || !BoardOpen(); });
        app.AdvanceMs(300);
        return done;
    }
    // Runs until the board has settled with its verdict shown, and past its reveal.
    bool Settle()
    {
        return SettleWhen([&] { return !BoardOpen() && app.HasClass("verdict", "is-shown"); });
    }
};

using MinesBoards = AppLevel::GameTableTest<MinesTable>;

TEST_F(MinesBoards, TwoSafeTilesAreBankedByACashOutAndTheBalanceFollows)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.Bet(kBottomRow()));
    EXPECT_EQ(app.TextOf("status"), "PICK A TILE · 3 MINES IN 25 TILES");
    EXPECT_EQ(app.Find("ladder-chips")->Q<Platform::Ui::Element>({}, "mines-screen__rung-cap") != nullptr,
              true);
    ASSERT_TRUE(table.OpenTile(6));
    ASSERT_TRUE(table.OpenTile(12));
    EXPECT_EQ(app.TextOf("status"), "2 SAFE · 3 MINES IN 23 TILES");
    // Rung 2 of three mines: 0.99 x C(25, 2) / C(22, 2), cut to four places; the readout counts
    // up to it.
    EXPECT_TRUE(app.WaitForText("mult-value", "1.29")) << app.TextOf("mult-value");
    EXPECT_EQ(app.TextOf("slip-action-label"), "CASH OUT");
    EXPECT_EQ(app.TextOf("slip-action-value"), "₹128.57");
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(table.Settle());
    EXPECT_TRUE(app.HasClass("verdict", kWonVerdict));
    EXPECT_EQ(app.TextOf("verdict-label"), "CASHED OUT");
    EXPECT_EQ(app.TextOf("status"), "CASHED OUT \u2014 ₹128.57");
    EXPECT_TRUE(table.TileHas(20, "is-revealed")) << "the mines are disclosed once the board is over";
    EXPECT_TRUE(app.WaitForText("balance-amount", "1028.57")) << app.TextOf("balance-amount");
}

TEST_F(MinesBoards, AMineTakesTheStakeAndDisclosesTheOthers)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.Bet(kTopCorner()));
    ASSERT_TRUE(table.OpenTile(1));
    ASSERT_TRUE(table.Settle());
    EXPECT_TRUE(app.HasClass("verdict", kLostVerdict));
    EXPECT_EQ(app.TextOf("status"), "HIT A MINE");
    EXPECT_EQ(app.TextOf("verdict-value"), "₹100.00 LOST");
    EXPECT_TRUE(table.TileHas(1, "is-hit"));
    EXPECT_TRUE(table.TileHas(0, "is-revealed"));
    EXPECT_TRUE(table.TileHas(5, "is-revealed"));
    EXPECT_FALSE(table.TileHas(1, "is-revealed"));
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");
    EXPECT_TRUE(app.WaitFor([&] {
        const auto* items = app.Find("history-strip-items");
        return items != nullptr && items->ChildCount() > 0;
    })) << "the strip reloads with the settled board";
}

TEST_F(MinesBoards, ABoardLeftOpenIsFoundAgainWhenTheLayerReopensAtItsOwnStake)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(app.Click("slip-double"));
    ASSERT_TRUE(table.Bet(kBottomRow()));
    ASSERT_TRUE(table.OpenTile(3));
    table.Close();
    ASSERT_TRUE(table.Reopen());
    ASSERT_TRUE(app.WaitFor([&] { return table.BoardOpen(); }));
    EXPECT_EQ(app.TextOf("status"), "BOARD RESUMED · 3 MINES IN 24 TILES");
    EXPECT_TRUE(table.TileHas(3, "is-safe"));
    EXPECT_EQ(app.TextOf("slip-live-stake"), "₹200.00") << "the bet's stake, not the new slip's";
    // Rung 1 of three mines: 0.99 x 25 / 22 = 1.125.
    EXPECT_EQ(app.TextOf("slip-action-value"), "₹225.00");
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("status"), "CASHED OUT \u2014 ₹225.00");
}

TEST_F(MinesBoards, TheLastSafeTileTopsTheLadderAndTheServerPaysItWithoutACashOut)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(app.Click("mines-24"));
    ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("mines-24", "is-selected"); }));
    ASSERT_TRUE(table.Bet(kAllButCentre()));
    EXPECT_EQ(app.TextOf("status"), "PICK A TILE · 24 MINES IN 25 TILES");
    ASSERT_TRUE(table.OpenTile(12));
    ASSERT_TRUE(table.Settle());
    // The only rung of twenty-four mines: 0.99 x 25 / 1 = 24.75, paid on the stake of 100.
    EXPECT_TRUE(app.HasClass("verdict", kWonVerdict));
    EXPECT_EQ(app.TextOf("verdict-label"), "TOP OF THE LADDER");
    EXPECT_EQ(app.TextOf("status"), "TOP OF THE LADDER \u2014 ₹2475.00");
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLACE BET") << "a settled board offers the next bet";
    EXPECT_TRUE(table.TileHas(0, "is-revealed"));
    EXPECT_TRUE(table.TileHas(24, "is-revealed"));
    EXPECT_TRUE(app.WaitForText("balance-amount", "3375.00")) << app.TextOf("balance-amount");
}

// The player's bet of 5 mines at 50 is open on the server but not on this screen: pressing the
// slip's bet button is refused with the open bet's id, and the screen takes that bet up at its
// own stake and mine count rather than showing the refusal.
TEST_F(MinesBoards, ABetRefusedForTheOneAlreadyOpenTakesThatBetUp)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_GT(table.BetBehindTheScreen(NextBoard({20, 21, 22, 23, 24}), "50.0000", 5), 0);
    EXPECT_FALSE(table.BoardOpen());
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return table.BoardOpen(); })) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("status"), "BOARD RESUMED · 5 MINES IN 25 TILES");
    EXPECT_EQ(app.TextOf("slip-error"), "") << "the refusal is not shown: its bet is";
    EXPECT_EQ(app.TextOf("slip-live-stake"), "₹50.00");
    EXPECT_EQ(app.TextOf("mines-live"), "5");
    EXPECT_TRUE(app.HasClass("mines-5", "is-selected"));
    EXPECT_FALSE(app.HasClass("mines-3", "is-selected"));
    ASSERT_TRUE(table.OpenTile(0));
    // Rung 1 of five mines: 0.99 x 25 / 20 = 1.2375 on the open bet's stake of 50: 61.875 shown to
    // the cent.
    EXPECT_EQ(app.TextOf("slip-action-value"), "₹61.88");
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("status"), "CASHED OUT \u2014 ₹61.88");
    // One stake of 50 taken, 61.875 paid: the screen's own default stake never went out.
    EXPECT_TRUE(app.WaitForText("balance-amount", "1011.88")) << app.TextOf("balance-amount");
}

TEST_F(MinesBoards, ABoardLeftIdlePastTheTimeOutIsClosedByTheServerAndSaysSo)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.Bet(kBottomRow()));
    ASSERT_TRUE(table.OpenTile(7));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("slip-clock").starts_with("CLOSES IN 4:"); }));
    // The player puts the app away for five minutes; the server's clock moves past the time-out.
    app.Application().SignalPause(true);
    app.AdvanceMs(1500);
    Net::JsonValue later = Ladder();
    later.Set("advanceClockMs", Net::JsonValue::Num(int64_t{300001}));
    (void)app.Control("ladder", later);
    app.Application().SignalPause(false);
    ASSERT_TRUE(app.WaitFor([&] { return !table.BoardOpen(); })) << app.TextOf("status");
    // Closed at its rung after a safe tile: cashed out at 1.125.
    EXPECT_EQ(app.TextOf("status"), "BOARD CLOSED \u2014 PAID ₹112.50");
    EXPECT_EQ(app.TextOf("slip-clock"), "");
    EXPECT_FALSE(table.Tile(8)->EnabledSelf()) << "a closed board takes no press";
}

TEST(MinesDemo, AGuestPlaysABoardOnPracticeCredits)
{
    MinesTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    ASSERT_TRUE(table.WaitForBalance()) << app.TextOf("slip-hint");
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY DEMO");
    ASSERT_TRUE(table.Bet(kBottomRow())) << app.TextOf("slip-error");
    ASSERT_TRUE(table.OpenTile(0));
    EXPECT_EQ(app.TextOf("slip-clock"), "") << "practice boards run no idle clock";
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(table.Settle());
    EXPECT_TRUE(app.HasClass("verdict", kWonVerdict));
    EXPECT_EQ(app.TextOf("status"), "CASHED OUT \u2014 112.50 CREDITS");
    table.Close();
}

// ---- captures

class MinesCapture : public AppLevel::TableCapture
{
protected:
    MinesCapture() : TableCapture("mines") {}
};

TEST_P(MinesCapture, IdleClimbingSettledAndTheStatsPanel)
{
    MinesTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(table.WaitForBalance());
    app.AdvanceMs(600);
    Check(app, "idle");

    ASSERT_TRUE(table.Bet(kBottomRow()));
    for (int tile : {6, 12, 8})
        ASSERT_TRUE(table.OpenTile(tile));
    app.AdvanceMs(600);
    Check(app, "climbing");

    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(table.Settle());
    Check(app, "settled-win");

    ASSERT_TRUE(table.Bet(kTopCorner()));
    ASSERT_TRUE(table.OpenTile(6));
    ASSERT_TRUE(table.OpenTile(5));
    ASSERT_TRUE(table.Settle());
    Check(app, "settled-loss");

    // The stats panel over the settled board: the two boards in the strip, the best of them.
    ASSERT_TRUE(app.Click("context-toggle"));
    ASSERT_TRUE(app.WaitForText("context-toggle-label", "HIDE"));
    app.AdvanceMs(600);
    Check(app, "stats");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, MinesCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::Mines
