// The Sic Bo table as a player sees it, from its shipped layout and sheets, driven through a
// hand-held feed so every capture is the same: the open round with stakes on the board, the dice
// rattling in the basin, the revealed roll with its banner (won and lost), and the combos tab open.
// Rendered at the window's size and at 720 x 1280 and compared with committed references;
// CASINO_UPDATE_REFERENCE=1 rewrites them (look at them before committing).

#include "Games/SicBo/SicBoScreen.h"

#include "GameKit/RoundCards/RoundTableCapture.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::SicBo {
namespace {

using RoundCards::Testing::kCaptureSettleMs;
using RoundCards::Testing::WindowSize;

enum class Scene
{
    Open,
    Rolling,
    Won,
    Lost,
    Combos,
};

using CaptureCase = RoundCards::Testing::CaptureCase<Scene>;

struct Table : RoundCards::Testing::RoundTableCapture<SicBoScreen>
{
    // settledBalance: what the round's settlement leaves (1380 staked, plus what it pays).
    Table(const WindowSize& size, const char* settledBalance) : RoundTableCapture(size, settledBalance) {}

    void Roll(int64_t round, int a, int b, int c)
    {
        DrawOutcome(round, "{\"dice\":[" + std::to_string(a) + "," + std::to_string(b) + "," +
                               std::to_string(c) + "],\"total\":" + std::to_string(a + b + c) +
                               ",\"triple\":" + (a == b && b == c ? "true" : "false") + "}");
    }
    // A finished round without the player's bets: its total goes on the strip.
    void PlayRound(int64_t round, int a, int b, int c)
    {
        Open(round);
        Lock(round);
        Roll(round, a, b, c);
        Run(2600);
        Settle(round, "[]");
    }
};

class SicBoCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(SicBoCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    Table table(row.Size, row.Shot == Scene::Lost ? "1380" : "1650");
    ASSERT_TRUE(table.Load()) << "the shipped layout (CASINO_ASSETS_DIR)";
    table.SetBalance("1500");
    const int rolls[][3] = {{2, 3, 5}, {6, 4, 6}, {3, 3, 3}, {1, 2, 4}, {5, 6, 2}};
    int64_t round = 880;
    for (const auto& dice : rolls)
        table.PlayRound(round++, dice[0], dice[1], dice[2]);

    table.Open(round);
    table.Peer(7);
    table.Tap("stake-100");
    table.Tap("bet-big");
    table.Accept(0, "1400");
    table.Tap("stake-10");
    table.Tap("bet-any_triple");
    table.Accept(1, "1390");
    table.Tap("tab-totals");
    table.Tap("bet-total_11");
    table.Accept(2, "1380");
    table.Tap("tab-main");
    if (row.Shot == Scene::Combos) table.Tap("tab-combos");
    if (row.Shot != Scene::Open && row.Shot != Scene::Combos) {
        table.Lock(round);
        table.Run(400);
        if (row.Shot == Scene::Won)
            table.Roll(round, 6, 4, 1);
        else
            table.Roll(round, 1, 2, 2);
        table.Run(row.Shot == Scene::Rolling ? 300 : 200);
    }
    if (row.Shot == Scene::Won)
        table.Settle(
            round,
            R"([{"betId":50,"stake":"100","selection":"big","multiplier":"2","payout":"200","won":true},
            {"betId":51,"stake":"10","selection":"any_triple","multiplier":"0","payout":"0","won":false},
            {"betId":52,"stake":"10","selection":"total_11","multiplier":"7","payout":"70","won":true}])");
    if (row.Shot == Scene::Lost)
        table.Settle(
            round, R"([{"betId":50,"stake":"100","selection":"big","multiplier":"0","payout":"0","won":false},
            {"betId":51,"stake":"10","selection":"any_triple","multiplier":"0","payout":"0","won":false},
            {"betId":52,"stake":"10","selection":"total_11","multiplier":"0","payout":"0","won":false}])");
    if (row.Shot != Scene::Rolling) table.Run(kCaptureSettleMs);
    table.Screen.Render();

    if (row.Shot == Scene::Open) {
        EXPECT_EQ(table.Text("betline-total"), "On the table  \u20b9120.00");
    }
    if (row.Shot == Scene::Rolling) {
        EXPECT_EQ(table.Text("total-verdict"), "ROLLING");
    }
    if (row.Shot == Scene::Won) {
        EXPECT_EQ(table.Text("result-label"), "WON");
        EXPECT_EQ(table.Text("total-verdict"), "BIG  \u00b7  ODD");
    }
    if (row.Shot == Scene::Lost) {
        EXPECT_EQ(table.Text("result-label"), "LOST");
    }
    table.ExpectRailFits("sb-root", "stake-500");

    table.CheckReference(RoundCards::Testing::ReferenceDirBeside(__FILE__), row.File);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SicBoCapture,
    ::testing::ValuesIn(RoundCards::Testing::AtBothSizes<Scene>("sb", {{"open", Scene::Open},
                                                                       {"rolling", Scene::Rolling},
                                                                       {"won", Scene::Won},
                                                                       {"lost", Scene::Lost},
                                                                       {"combos", Scene::Combos}})),
    TestNames::From(&CaptureCase::Why));

} // namespace
} // namespace Casino::Games::SicBo
