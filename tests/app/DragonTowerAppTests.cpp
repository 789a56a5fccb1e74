// Whole Dragon Tower climbs in the app against the development server, on boards pinned through
// its ladder control: two rows cleared and cashed out, a dragon on the first row, a climb to the
// top of the tower and one to its win cap, a climb left open and found again when the layer
// reopens or when the server refuses a second bet, a guest's climb on practice credits and a
// climb the server closes after its idle time-out; and the tower as a player sees it (idle, mid-climb,
// the statistics open, settled won and lost, a guest's climb with its foot line in credits) at the
// window's size and at 720x1280 against committed references.
#include "GameKit/Demo/DemoPlay.h"
#include "Games/DragonTower/DragonTowerScreen.h"
#include "Json/JsonValue.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/GameTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::DragonTower {
namespace {

using AppLevel::AppFixture;

constexpr std::string_view kWonVerdict = "dragontower-screen__verdict--won";
constexpr std::string_view kLostVerdict = "dragontower-screen__verdict--lost";
// The easy tower's rungs as the server cuts them: 0.99 x (4 / 3)^k.
constexpr std::string_view kFirstRow = "ROW 1 CLEARED \u2014 1.32x BANKED";
constexpr std::string_view kSecondRow = "ROW 2 CLEARED \u2014 1.76x BANKED";
// Past the server's idle time-out of five minutes.
constexpr int64_t kPastIdleMs = 301000;

// The next bet's board of that difficulty: each row's egg tiles, bottom first.
Net::JsonValue Board(const std::vector<std::vector<int>>& rows, std::string_view difficulty = "easy")
{
    Net::JsonValue eggs = Net::JsonValue::Array();
    for (const auto& row : rows) {
        Net::JsonValue tiles = Net::JsonValue::Array();
        for (int tile : row)
            tiles.Add(Net::JsonValue::Num(tile));
        eggs.Add(tiles);
    }
    Net::JsonValue board = Net::JsonValue::Object();
    board.Set("difficulty", Net::JsonValue::Str(std::string(difficulty)));
    board.Set("rows", eggs);
    Net::JsonValue body = Net::JsonValue::Object();
    body.Set("slug", Net::JsonValue::Str(std::string(DragonTowerScreen::kSlug)));
    body.Set("nextBoard", board);
    return body;
}

// Eggs on tiles 0 to 2 of every row, the dragon on tile 3.
const auto kLeftEggs = [] { return Board(std::vector<std::vector<int>>(9, {0, 1, 2})); };
// The dragon on tile 0 of the bottom row.
const auto kDragonFirst = [] {
    return Board(
        {{1, 2, 3}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}});
};

// The master tower, 7 tiles a row and one egg, on tile 0 of each of its 5 rows.
const auto kMasterEggsLeft = [] { return Board(std::vector<std::vector<int>>(5, {0}), "master"); };

class TowerTable : public AppLevel::GameTableApp<DragonTowerScreen>
{
public:
    using GameTableApp::GameTableApp;

    // Picks the difficulty through the chip's sheet, as a player does, and waits for its tower.
    bool ChooseDifficulty(std::string_view name, int32_t rows)
    {
        if (!app.Click("diff-chip")) return false;
        if (!app.WaitFor([&] { return app.HasClass("diff-sheet", "is-entered"); })) return false;
        Platform::Ui::Element* sheet = app.Find("diff-sheet-rows");
        if (sheet == nullptr) return false;
        for (auto* row : sheet->Query<Platform::Ui::Button>()) {
            const auto* label = row->Q<Platform::Ui::Label>();
            if (label == nullptr || label->Text() != name) continue;
            if (!app.Click(*row)) return false;
            return app.WaitFor([&] {
                return app.TextOf("diff-chip-label") == name && Screen()->BuiltRows() == rows &&
                       !app.HasClass("diff-sheet", "is-open");
            });
        }
        return false;
    }
    // Lowers the slip's stake with its minus button until it reads that amount.
    bool StakeDownTo(std::string_view amount)
    {
        for (int taps = 0; taps < 100 && app.TextOf("slip-amount") != amount; ++taps)
            if (!app.Click("slip-minus")) return false;
        return app.TextOf("slip-amount") == amount;
    }
    // Places a bet of that stake and difficulty on the next board straight over REST with the
    // player's session, as another device would: the screen is not told. Its bet id, 0 when refused.
    int64_t BetBehindTheScreen(const Net::JsonValue& board, std::string_view stake,
                               std::string_view difficulty)
    {
        (void)app.Control("ladder", board);
        Models::PlaceBetRequest request;
        request.Stake = Models::Money::FromServer(stake);
        request.Selection = Net::JsonValue::Object();
        request.Selection.Set("difficulty", Net::JsonValue::Str(std::string(difficulty)));
        auto placing = app.Root()->Api()->PlaceBetAsync(std::string(DragonTowerScreen::kSlug), request);
        if (!app.WaitFor([&] { return placing.IsCompleted(); })) return 0;
        return placing.Result().BetId;
    }
    // Taps the tile of the current row and waits until the climb has gone one row higher.
    bool PickEgg(int32_t tile)
    {
        DragonTowerScreen* screen = Screen();
        if (screen == nullptr) return false;
        const int32_t row = screen->CurrentRow();
        const Platform::Ui::Button* button = screen->ProbeTile(row, tile);
        if (button == nullptr || !app.Click(*button)) return false;
        const bool climbed = app.WaitFor([&] { return screen->CurrentRow() == row + 1 && !screen->Busy(); });
        app.AdvanceMs(400);
        return climbed;
    }

    [[nodiscard]] bool ClimbOpen() const { return app.HasClass("dock", "is-climbing"); }

    // Waits for the first tower the screen draws.
    bool WaitForTower()
    {
        return app.WaitFor([&] { return Screen() != nullptr && Screen()->BuiltRows() > 0; });
    }
    bool Bet(const Net::JsonValue& board)
    {
        (void)app.Control("ladder", board);
        if (!app.Click("slip-action")) return false;
        const bool open = app.WaitFor([&] { return ClimbOpen(); });
        app.AdvanceMs(300);
        return open;
    }
    // Taps the tile of the current row as a player does and waits for the status it ends on.
    bool PickAndAwait(int32_t tile, std::string_view status)
    {
        DragonTowerScreen* screen = Screen();
        if (screen == nullptr) return false;
        const Platform::Ui::Button* button = screen->ProbeTile(screen->CurrentRow(), tile);
        if (button == nullptr || !app.Click(*button)) return false;
        const bool done = app.WaitForText("status", status);
        app.AdvanceMs(400);
        return done;
    }
    bool PickAndSettle(int32_t tile)
    {
        DragonTowerScreen* screen = Screen();
        if (screen == nullptr) return false;
        const Platform::Ui::Button* button = screen->ProbeTile(screen->CurrentRow(), tile);
        return button != nullptr && app.Click(*button) && Settle();
    }
    // Runs until the climb has closed with its verdict shown, and past its disclosure.
    bool Settle()
    {
        return SettleWhen([&] { return !ClimbOpen() && app.HasClass("verdict", "is-shown"); });
    }
};

using TowerClimbs = AppLevel::GameTableTest<TowerTable>;

TEST_F(TowerClimbs, TwoClearedRowsAreCashedOutAndTheBalanceFollows)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.WaitForTower());
    ASSERT_TRUE(table.Bet(kLeftEggs()));
    EXPECT_EQ(app.TextOf("status"), "CLIMB");
    EXPECT_EQ(app.TextOf("next-value"), "1.32x") << "the server's first rung";
    ASSERT_TRUE(table.PickAndAwait(1, kFirstRow)) << app.TextOf("status");
    ASSERT_TRUE(table.PickAndAwait(2, kSecondRow)) << app.TextOf("status");
    EXPECT_EQ(app.TextOf("mult-value"), "1.76");
    EXPECT_EQ(app.TextOf("slip-action-value"), "₹176.00");
    ASSERT_TRUE(table.PressAndAwait("slip-action"));
    ASSERT_TRUE(table.Settle());
    EXPECT_TRUE(app.HasClass("verdict", kWonVerdict));
    EXPECT_EQ(app.TextOf("verdict-label"), "CASHED OUT");
    EXPECT_EQ(app.TextOf("status"), "CASHED OUT \u2014 ₹176.00");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1076.00")) << app.TextOf("balance-amount");
    // The server disclosed the board: the tiles left covered show what lay there.
    DragonTowerScreen* screen = table.Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->ProbeTile(8, 3)->HasClass("is-revealed"));
    EXPECT_EQ(screen->ProbeGlyph(8, 3), TowerMark::Dragon);
    EXPECT_EQ(screen->ProbeGlyph(8, 0), TowerMark::Egg);
}

TEST_F(TowerClimbs, ADragonBurnsTheStake)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.WaitForTower());
    ASSERT_TRUE(table.Bet(kDragonFirst()));
    ASSERT_TRUE(table.PickAndSettle(0));
    EXPECT_TRUE(app.HasClass("verdict", kLostVerdict));
    EXPECT_EQ(app.TextOf("status"), "A DRAGON");
    EXPECT_EQ(app.TextOf("verdict-label"), "BURNED");
    EXPECT_TRUE(app.HasClass("mult", "is-busted"));
    DragonTowerScreen* screen = table.Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->ProbeTile(0, 0)->HasClass("is-dragon"));
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");
}

TEST_F(TowerClimbs, AClimbLeftOpenIsFoundAgainWhenTheLayerReopens)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.WaitForTower());
    ASSERT_TRUE(table.Bet(kLeftEggs()));
    ASSERT_TRUE(table.PickAndAwait(2, kFirstRow)) << app.TextOf("status");
    table.Close();
    ASSERT_TRUE(table.Reopen());
    ASSERT_TRUE(app.WaitFor([&] { return table.ClimbOpen(); }));
    EXPECT_EQ(app.TextOf("status"), "CLIMB RESUMED \u2014 ROW 1 BANKED");
    EXPECT_EQ(app.TextOf("mult-value"), "1.32");
    EXPECT_EQ(app.TextOf("slip-action-value"), "₹132.00");
    DragonTowerScreen* screen = table.Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->ProbeTile(0, 2)->HasClass("is-egg")) << "the egg picked before leaving";
    ASSERT_TRUE(table.PickAndAwait(0, kSecondRow)) << app.TextOf("status");
    ASSERT_TRUE(table.PressAndAwait("slip-action"));
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("status"), "CASHED OUT \u2014 ₹176.00");
}

// Master rungs are 0.99 x 7^k: a stake of 10 climbs all five rows within the server's win cap of
// 1000000, one of 100 only four (100 x 16638.93 would pass it). Either way the last reachable
// row settles as won without a cash-out.
struct TopCase
{
    const char* Name;
    const char* Stake;
    int32_t Rows;
    const char* CapNote; // empty: no cap under the tower's height
    const char* Status;
    const char* Balance;
};
void PrintTo(const TopCase& top, std::ostream* out)
{
    *out << top.Name;
}

class TowerTops : public AppLevel::GameTableTest<TowerTable>, public ::testing::WithParamInterface<TopCase>
{
};

TEST_P(TowerTops, TheLastReachableRowIsPaidAsTheTopOfTheTower)
{
    const TopCase& c = GetParam();
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.WaitForTower());
    ASSERT_TRUE(table.ChooseDifficulty("MASTER", 5));
    ASSERT_TRUE(table.StakeDownTo(c.Stake)) << app.TextOf("slip-amount");
    ASSERT_TRUE(table.Bet(kMasterEggsLeft())) << app.TextOf("slip-error");
    const std::string_view capNote = c.CapNote;
    EXPECT_EQ(app.HasClass("cap", "is-shown"), !capNote.empty());
    if (!capNote.empty()) {
        EXPECT_EQ(app.TextOf("cap-text"), capNote);
    }
    DragonTowerScreen* screen = table.Screen();
    ASSERT_NE(screen, nullptr);
    for (int32_t row = 0; row + 1 < c.Rows; ++row)
        ASSERT_TRUE(table.PickEgg(0)) << "row " << row << ": " << app.TextOf("status");
    EXPECT_TRUE(app.HasClass("slip-action", "betslip__action--cashout"));
    ASSERT_TRUE(table.PickAndSettle(0)) << app.TextOf("status");
    EXPECT_TRUE(app.HasClass("verdict", kWonVerdict));
    EXPECT_EQ(app.TextOf("verdict-label"), "TOP OF THE TOWER");
    EXPECT_EQ(app.TextOf("status"), c.Status);
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLACE BET") << "a settled climb offers the next bet";
    EXPECT_FALSE(app.HasClass("cap", "is-shown"));
    // The server disclosed the board up to the top row, climbed or not.
    EXPECT_EQ(screen->ProbeGlyph(4, 0), TowerMark::Egg);
    EXPECT_EQ(screen->ProbeGlyph(4, 6), TowerMark::Dragon);
    EXPECT_TRUE(app.WaitForText("balance-amount", c.Balance)) << app.TextOf("balance-amount");
}

INSTANTIATE_TEST_SUITE_P(
    Master, TowerTops,
    ::testing::Values(TopCase{"TheTowersTop", "10.00", 5, "", "TOP OF THE TOWER \u2014 ₹166389.30",
                              "167379.30"},
                      TopCase{"TheWinCap", "100.00", 4, "This stake tops out at row 4 \u2014 the win cap.",
                              "TOP OF THE TOWER \u2014 ₹237699.00", "238599.00"}),
    [](const ::testing::TestParamInfo<TopCase>& tested) { return std::string(tested.param.Name); });

// The player's medium climb at 50 is open on the server but not on this screen: pressing the
// slip's bet button is refused with the open bet's id, and the screen takes that climb up at its
// own stake and difficulty rather than showing the refusal.
TEST_F(TowerClimbs, ABetRefusedForTheClimbAlreadyOpenTakesThatClimbUp)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.WaitForTower());
    ASSERT_GT(table.BetBehindTheScreen(Board(std::vector<std::vector<int>>(9, {0, 1}), "medium"), "50.0000",
                                       "medium"),
              0);
    EXPECT_FALSE(table.ClimbOpen());
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return table.ClimbOpen(); })) << app.TextOf("slip-error");
    app.AdvanceMs(300);
    EXPECT_EQ(app.TextOf("status"), "CLIMB RESUMED — ROW 0 BANKED");
    EXPECT_EQ(app.TextOf("slip-error"), "") << "the refusal is not shown: its climb is";
    EXPECT_EQ(app.TextOf("slip-live-stake"), "₹50.00");
    EXPECT_EQ(app.TextOf("diff-chip-label"), "MEDIUM");
    DragonTowerScreen* screen = table.Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ProbeTile(0, 3), nullptr) << "three tiles a row";
    // Rung 1 of the medium tower: 0.99 x 3 / 2 = 1.485 on the open climb's stake of 50.
    ASSERT_TRUE(table.PickAndAwait(1, "ROW 1 CLEARED — 1.49x BANKED")) << app.TextOf("status");
    EXPECT_EQ(app.TextOf("slip-action-value"), "₹74.25");
    ASSERT_TRUE(table.PressAndAwait("slip-action"));
    ASSERT_TRUE(table.Settle());
    EXPECT_EQ(app.TextOf("status"), "CASHED OUT — ₹74.25");
    // One stake of 50 taken, 74.25 paid: the slip's own stake of 100 never went out.
    EXPECT_TRUE(app.WaitForText("balance-amount", "1024.25")) << app.TextOf("balance-amount");
}

TEST_F(TowerClimbs, AClimbLeftIdleIsClosedByTheServerAndShownSo)
{
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.WaitForTower());
    ASSERT_TRUE(table.Bet(kLeftEggs()));
    ASSERT_TRUE(table.PickAndAwait(0, kFirstRow)) << app.TextOf("status");
    EXPECT_TRUE(app.IsShown("climb-clock"));
    Net::JsonValue later = Net::JsonValue::Object();
    later.Set("slug", Net::JsonValue::Str(std::string(DragonTowerScreen::kSlug)));
    later.Set("advanceClockMs", kPastIdleMs);
    (void)app.Control("ladder", later);
    // The screen counts the same five minutes and then asks the server how the climb ended.
    app.AdvanceMs(kPastIdleMs);
    ASSERT_TRUE(app.WaitForText("status", "CLIMB CLOSED \u2014 PAID ₹132.00")) << app.TextOf("status");
    EXPECT_FALSE(table.ClimbOpen());
    EXPECT_FALSE(app.HasClass("climb-clock", "is-shown"));
    EXPECT_TRUE(app.WaitForText("balance-amount", "1032.00")) << app.TextOf("balance-amount");
}

TEST(TowerDemo, AGuestClimbsOnPracticeCredits)
{
    TowerTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    ASSERT_TRUE(table.WaitForBalance()) << app.TextOf("slip-hint");
    ASSERT_TRUE(table.WaitForTower());
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY DEMO");
    ASSERT_TRUE(table.Bet(kLeftEggs())) << app.TextOf("slip-error");
    ASSERT_TRUE(table.PickAndAwait(1, kFirstRow)) << app.TextOf("status");
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(table.Settle());
    EXPECT_TRUE(app.HasClass("verdict", kWonVerdict));
    EXPECT_EQ(app.TextOf("status"), "CASHED OUT \u2014 132.00 CREDITS");
    table.Close();
}

// ---- captures

class TowerCapture : public AppLevel::TableCapture
{
protected:
    TowerCapture() : TableCapture("dragontower") {}
};

TEST_P(TowerCapture, IdleClimbingAndSettled)
{
    TowerTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(table.WaitForBalance());
    ASSERT_TRUE(table.WaitForTower());
    app.AdvanceMs(600);
    Check(app, "idle");

    ASSERT_TRUE(table.Bet(kLeftEggs()));
    ASSERT_TRUE(table.PickAndAwait(1, kFirstRow)) << app.TextOf("status");
    ASSERT_TRUE(table.PickAndAwait(2, kSecondRow)) << app.TextOf("status");
    app.AdvanceMs(600);
    Check(app, "climbing");

    ASSERT_TRUE(app.Click("context-toggle"));
    app.AdvanceMs(300);
    EXPECT_EQ(app.TextOf("context-toggle-label"), "HIDE");
    Check(app, "stats");
    ASSERT_TRUE(app.Click("context-toggle"));

    ASSERT_TRUE(table.PressAndAwait("slip-action"));
    ASSERT_TRUE(table.Settle());
    Check(app, "settled-win");

    ASSERT_TRUE(table.Bet(kDragonFirst()));
    ASSERT_TRUE(table.PickAndSettle(0));
    Check(app, "settled-loss");
    table.Close();
}

// Practice credits spell their unit out: the slip's foot line carries the longest texts it gets,
// and its in-play and cash-out pair must stand clear of the balance.
TEST_P(TowerCapture, DemoClimbFootLine)
{
    TowerTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(table.WaitForBalance()) << app.TextOf("slip-hint");
    ASSERT_TRUE(table.WaitForTower());
    ASSERT_TRUE(table.Bet(kLeftEggs())) << app.TextOf("slip-error");
    ASSERT_TRUE(table.PickAndAwait(1, kFirstRow)) << app.TextOf("status");
    app.AdvanceMs(600);
    EXPECT_EQ(app.TextOf("slip-payout"), "132.00 CREDITS");
    Check(app, "demo-climbing");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, TowerCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::DragonTower
