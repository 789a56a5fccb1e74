// The Dragon Tiger table as a player sees it, from its shipped layout and sheets, driven through
// a hand-held feed so every capture is the same: the open round with bets on the board and the
// side-bet drawer open, the deal, the verdict with its banner over a filled results road, and a
// round's proof sheet. Rendered with the Cairo painter at the window's size and at 720 x 1280 and
// compared with committed references; CASINO_UPDATE_REFERENCE=1 rewrites them (look at them
// before committing).

#include "Games/DragonTiger/DragonTigerScreen.h"

#include "GameKit/RoundCards/RoundProofSheet.h"
#include "GameKit/RoundCards/RoundTableCapture.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Models/FairnessRecords.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::DragonTiger {
namespace {

using RoundCards::Testing::kCaptureSettleMs;
using RoundCards::Testing::WindowSize;

enum class Scene
{
    Open,
    Deal,
    Verdict,
    Proof,
};

using CaptureCase = RoundCards::Testing::CaptureCase<Scene>;

// The table on a screen of the size, its feed held by the test, with the dragon and tiger deal.
struct Table : RoundCards::Testing::RoundTableCapture<DragonTigerScreen>
{
    explicit Table(const WindowSize& size) : RoundTableCapture(size, "1480") {}

    void Draw(int64_t round, int dragon, const char* dragonSuit, int tiger, const char* tigerSuit,
              const char* result)
    {
        DrawOutcome(round, R"({"dragon":{"rank":)" + std::to_string(dragon) + R"(,"suit":")" + dragonSuit +
                               R"("},"tiger":{"rank":)" + std::to_string(tiger) + R"(,"suit":")" + tigerSuit +
                               R"("},"result":")" + result + R"("})");
    }
    // A finished round with no bets of the player's: its result goes on the road.
    void PlayRound(int64_t round, int dragon, int tiger)
    {
        const char* result = dragon > tiger ? "dragon" : tiger > dragon ? "tiger" : "tie";
        Open(round);
        Lock(round);
        Draw(round, dragon, "s", tiger, "h", result);
        Run(1200);
        Settle(round, "[]");
    }
};

class DragonTigerCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(DragonTigerCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    Table table(row.Size);
    ASSERT_TRUE(table.Load()) << "the shipped layout (CASINO_ASSETS_DIR)";
    table.SetBalance("1500");
    // A road of earlier results, dragons on a run at the end.
    const int roads[][2] = {{9, 4},  {3, 11}, {6, 6},  {12, 2}, {1, 8}, {10, 10},
                            {13, 7}, {5, 9},  {11, 3}, {8, 2},  {12, 6}};
    int64_t round = 300;
    for (const auto& cards : roads)
        table.PlayRound(round++, cards[0], cards[1]);

    table.Open(round);
    table.Peer(6);
    table.Tap("stake-100");
    table.Tap("bet-dragon");
    table.Accept(0, "1400");
    table.Tap("stake-10");
    table.Tap("bet-tie");
    table.Accept(1, "1390");
    table.Tap("sidebets-toggle");
    table.Tap("bet-dragon_suit_h");
    table.Accept(2, "1380");
    if (row.Shot != Scene::Open) {
        table.Tap("sidebets-toggle");
        table.Lock(round);
        table.Run(row.Shot == Scene::Deal ? 600 : 300);
    }
    if (row.Shot == Scene::Verdict || row.Shot == Scene::Proof) {
        table.Draw(round, 12, "h", 5, "c", "dragon");
        table.Run(300);
        table.Settle(
            round,
            R"([{"betId":50,"stake":"100","selection":"dragon","multiplier":"2","payout":"200","won":true},
            {"betId":51,"stake":"10","selection":"tie","multiplier":"0","payout":"0","won":false},
            {"betId":52,"stake":"10","selection":"dragon_suit_h","multiplier":"3.8","payout":"38","won":true}])");
    }
    if (row.Shot == Scene::Proof) {
        table.Run(kCaptureSettleMs);
        table.Game->OpenRoundProof(round - 2);
        Models::RoundFairness record;
        record.RoundId = round - 2;
        record.Algo = "hmac-v1";
        record.SeedHash = "53ff82fc12114ba7ae198963953630b0a9eafaa743f833fa494875bc1d7629e2";
        record.ServerSeed = "bea827e53e9b0f64ddb061aab36c47e05c4576e83388261891abb20fdfad78d3";
        record.ChainId = 1;
        record.ChainIndex = 311;
        record.Commitment = "0c3d51f2b3b1e0a3f7a8a3c4cde5a9d6f5b0e8b2c4a3f1e0d9c8b7a6f5e4d3c2";
        record.Context = "dragon_tiger:" + std::to_string(round - 2);
        table.Feed->OnFairness(record);
    }
    // The captures show a signed-in player's table: no sign-in call to action.
    table.Find("guest-cta")->RemoveClass("is-shown");
    table.Run(kCaptureSettleMs);
    table.Screen.Render();

    // What must hold whatever the pixels: the figures the player reads.
    const bool settled = row.Shot == Scene::Verdict || row.Shot == Scene::Proof;
    EXPECT_EQ(table.Text("road-streak"), settled ? "D \u00d74" : "D \u00d73")
        << "three dragons close the road, the verdict a fourth";
    if (row.Shot == Scene::Open) {
        EXPECT_EQ(table.Text("betline-total"), "On the table  \u20b9120.00");
        EXPECT_EQ(table.Text("pulse-last"), "Meera  \u20b9250.00");
    }
    if (row.Shot == Scene::Verdict) {
        EXPECT_EQ(table.Text("result-label"), "WON");
    }
    table.ExpectRailFits("dt-root", "stake-amount");

    table.CheckReference(RoundCards::Testing::ReferenceDirBeside(__FILE__), row.File);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DragonTigerCapture,
    ::testing::ValuesIn(RoundCards::Testing::AtBothSizes<Scene>("dt", {{"open", Scene::Open},
                                                                       {"deal", Scene::Deal},
                                                                       {"verdict", Scene::Verdict},
                                                                       {"proof", Scene::Proof}})),
    TestNames::From(&CaptureCase::Why));

} // namespace
} // namespace Casino::Games::DragonTiger
