// The Lucky Seven table as a player sees it, from its shipped layout and sheets, driven through a
// hand-held feed so every capture is the same: the open round with bets on the board, the rank
// walk, the landed card with its verdict and banner over a filled history row, and the trends
// tab. The fairness sheet reads the server through the app root, so its references are checked by
// the app-level tests (tests/app/LuckySevenFlowTests.cpp) on a round the development server pins.
// Rendered with the Cairo painter at the window's size and at 720 x 1280 and compared with
// committed references; CASINO_UPDATE_REFERENCE=1 rewrites them (look at them before committing).

#include "Games/LuckySeven/LuckySevenScreen.h"

#include "GameKit/RoundCards/RoundTableCapture.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "LuckySevenTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::LuckySeven {
namespace {

using RoundCards::Testing::kCaptureSettleMs;
using RoundCards::Testing::WindowSize;

enum class Scene
{
    Open,
    Walk,
    Verdict,
    Trends,
};

using CaptureCase = RoundCards::Testing::CaptureCase<Scene>;

// The table on a screen of the size, its feed held by the test, with the one-card deal.
struct Table : RoundCards::Testing::RoundTableCapture<LuckySevenScreen>
{
    explicit Table(const WindowSize& size) : RoundTableCapture(size, "2330") {}

    void Draw(int64_t round, int rank, const char* suit)
    {
        const char* zone = rank < 7 ? "below" : rank > 7 ? "above" : "seven";
        DrawOutcome(round, R"({"card":{"rank":)" + std::to_string(rank) + R"(,"suit":")" + suit +
                               R"("},"zone":")" + zone + R"("})");
    }
    void PlayRound(int64_t round, int rank, const char* suit)
    {
        Open(round);
        Lock(round);
        Draw(round, rank, suit);
        Run(1400);
        Settle(round, "[]");
    }
};

class LuckySevenCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(LuckySevenCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    Table table(row.Size);
    ASSERT_TRUE(table.Load()) << "the shipped layout (CASINO_ASSETS_DIR)";
    table.SetBalance("1500");
    const std::pair<int, const char*> cards[] = {{3, "s"},  {9, "h"}, {7, "d"},  {12, "c"}, {1, "h"},
                                                 {10, "s"}, {5, "d"}, {13, "h"}, {8, "c"}};
    int64_t round = 410;
    for (const auto& [rank, suit] : cards)
        table.PlayRound(round++, rank, suit);

    table.Open(round);
    table.Peer(6, round);
    table.Tap("bet-seven");
    table.Accept(0, "1400");
    table.Tap("half-below");
    table.Accept(1, "1300");
    table.Tap("tab-side");
    table.Tap("bet-suit_h");
    table.Accept(2, "1200");
    table.Tap("tab-main");
    if (row.Shot != Scene::Open) {
        table.Lock(round);
        table.Run(300);
        table.Draw(round, 7, "h");
        table.Run(row.Shot == Scene::Walk ? 260 : 1400);
    }
    if (row.Shot == Scene::Verdict || row.Shot == Scene::Trends) {
        table.Settle(
            round,
            R"([{"betId":50,"stake":"100","selection":"seven","multiplier":"11","payout":"1100","won":true},
            {"betId":51,"stake":"100","selection":"below","multiplier":"0","payout":"0","won":false},
            {"betId":52,"stake":"100","selection":"suit_h","multiplier":"3.8","payout":"380","won":true}])");
    }
    if (row.Shot == Scene::Trends) table.Tap("tab-trends");
    // The walk is caught halfway; every other scene has settled.
    if (row.Shot != Scene::Walk) table.Run(kCaptureSettleMs);
    table.Screen.Render();

    if (row.Shot == Scene::Open) {
        EXPECT_EQ(table.Text("betline-total"), "On the table  \u20b9300.00");
        EXPECT_EQ(table.Text("table-live"), "6 bets on this round");
    }
    if (row.Shot == Scene::Walk) {
        EXPECT_TRUE(table.Game->Revealing()) << "caught while the light walks";
        EXPECT_EQ(table.Text("zone-word"), "DRAWING");
    }
    if (row.Shot == Scene::Verdict) {
        EXPECT_EQ(table.Text("result-label"), "WON");
        EXPECT_EQ(table.Text("zone-word"), "LUCKY 7");
    }
    table.ExpectRailFits("ls-root", "stake-max");

    table.CheckReference(RoundCards::Testing::ReferenceDirBeside(__FILE__), row.File);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LuckySevenCapture,
    ::testing::ValuesIn(RoundCards::Testing::AtBothSizes<Scene>("ls", {{"open", Scene::Open},
                                                                       {"walk", Scene::Walk},
                                                                       {"verdict", Scene::Verdict},
                                                                       {"trends", Scene::Trends}})),
    TestNames::From(&CaptureCase::Why));

} // namespace
} // namespace Casino::Games::LuckySeven
