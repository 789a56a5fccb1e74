// The Seven Up Down table as a player sees it, from its shipped layout and sheets, driven through
// a hand-held feed so every capture is the same: the open round with stakes on the board over a
// rail of earlier rolls, the dice rolling, the result banner of a win and of a loss, and the open
// doubles and my-bets drawers. Rendered with the Cairo painter at the window's size and at
// 720 x 1280 and compared with committed references; CASINO_UPDATE_REFERENCE=1 rewrites them
// (look at them before committing).

#include "Games/SevenUpDown/SevenUpDownScreen.h"

#include "GameKit/RoundCards/RoundTableCapture.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::SevenUpDown {
namespace {

using RoundCards::Testing::kCaptureSettleMs;
using RoundCards::Testing::WindowSize;

enum class Scene
{
    Open,
    Rolling,
    Won,
    Lost,
    Drawer,
};

using CaptureCase = RoundCards::Testing::CaptureCase<Scene>;

struct Table : RoundCards::Testing::RoundTableCapture<SevenUpDownScreen>
{
    explicit Table(const WindowSize& size) : RoundTableCapture(size, "1730") {}

    void Roll(int64_t round, int first, int second)
    {
        DrawOutcome(round, "{\"dice\":[" + std::to_string(first) + "," + std::to_string(second) +
                               "],\"total\":" + std::to_string(first + second) +
                               ",\"double\":" + (first == second ? "true" : "false") + "}");
    }
    // A finished round with no bets of the player's: its roll goes on the rail.
    void PlayRound(int64_t round, int first, int second)
    {
        Open(round);
        Lock(round);
        Roll(round, first, second);
        Run(1400);
        Settle(round, "[]");
    }
};

class SevenUpDownCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(SevenUpDownCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    Table table(row.Size);
    ASSERT_TRUE(table.Load()) << "the shipped layout (CASINO_ASSETS_DIR)";
    table.SetBalance("1500");
    const int rolls[][2] = {{2, 3}, {6, 4}, {3, 4}, {1, 1}, {5, 6}};
    int64_t round = 4210;
    for (const auto& dice : rolls)
        table.PlayRound(round++, dice[0], dice[1]);

    table.Open(round);
    table.Peer(7);
    table.Tap("stake-100");
    table.Tap("bet-up");
    table.Accept(0, "1400");
    table.Tap("stake-10");
    table.Tap("bet-total_9");
    table.Accept(1, "1390");
    table.Tap("bet-seven");
    table.Accept(2, "1380");
    if (row.Shot == Scene::Drawer) {
        table.Tap("doubles-toggle");
        table.Tap("bet-double_6");
        table.Accept(3, "1370");
        table.Tap("betline-total");
    }
    if (row.Shot == Scene::Rolling || row.Shot == Scene::Won || row.Shot == Scene::Lost) {
        table.Lock(round);
        table.Run(300);
        if (row.Shot == Scene::Lost)
            table.Roll(round, 2, 3);
        else
            table.Roll(round, 4, 5);
    }
    if (row.Shot == Scene::Rolling) table.Run(200);
    if (row.Shot == Scene::Won) {
        table.Settle(
            round,
            R"([{"betId":50,"stake":"100","selection":"up","multiplier":"2.3","payout":"230","won":true},
            {"betId":51,"stake":"10","selection":"total_9","multiplier":"8.5","payout":"85","won":true},
            {"betId":52,"stake":"10","selection":"seven","multiplier":"0","payout":"0","won":false}])");
    }
    if (row.Shot == Scene::Lost) {
        table.SettledBalance = "1380";
        table.Settle(
            round,
            R"([{"betId":50,"stake":"100","selection":"up","multiplier":"0","payout":"0","won":false},
            {"betId":51,"stake":"10","selection":"total_9","multiplier":"0","payout":"0","won":false},
            {"betId":52,"stake":"10","selection":"seven","multiplier":"0","payout":"0","won":false}])");
    }
    if (row.Shot != Scene::Rolling) table.Run(kCaptureSettleMs);
    table.Screen.Render();

    if (row.Shot == Scene::Open) {
        EXPECT_EQ(table.Text("betline-total-label"), "\u20b9120.00 on 3 bets");
    }
    if (row.Shot == Scene::Won) {
        EXPECT_EQ(table.Text("result-label"), "WON");
    }
    if (row.Shot == Scene::Lost) {
        EXPECT_EQ(table.Text("result-label"), "LOST");
    }
    if (row.Shot == Scene::Rolling) {
        EXPECT_EQ(table.Text("total-verdict"), "ROLLING");
    }
    table.ExpectRailFits("sud-root", "stake-500");

    table.CheckReference(RoundCards::Testing::ReferenceDirBeside(__FILE__), row.File);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SevenUpDownCapture,
    ::testing::ValuesIn(RoundCards::Testing::AtBothSizes<Scene>("sud", {{"open", Scene::Open},
                                                                        {"rolling", Scene::Rolling},
                                                                        {"won", Scene::Won},
                                                                        {"lost", Scene::Lost},
                                                                        {"drawer", Scene::Drawer}})),
    TestNames::From(&CaptureCase::Why));

} // namespace
} // namespace Casino::Games::SevenUpDown
