// The Dediver Odave table as a player sees it, from its shipped layout and sheets, driven through
// a hand-held feed so every capture is the same: the open over with bets on the board and the
// side-bet drawer open, the bowler's run-up, the turned cards with the delivery call and the
// banner, an over's proof sheet, and a long results road. Rendered with the Cairo painter at
// 390 x 844 and 720 x 1280 and compared with committed references; CASINO_UPDATE_REFERENCE=1
// rewrites them (look at them before committing).

#include "Games/DediverOdave/DediverOdaveScreen.h"

#include "DediverOdaveTestKit.h"
#include "GameKit/RoundCards/RoundTableCapture.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/DediverOdave/CcPitchElement.h"
#include "Models/FairnessRecords.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::DediverOdave {
namespace {

using RoundCards::Testing::kCaptureFrameMs;
using RoundCards::Testing::kCaptureSettleMs;
using RoundCards::Testing::WindowSize;

enum class Scene
{
    Open,
    Bowling,
    Verdict,
    Proof,
    Road,
};

using CaptureCase = RoundCards::Testing::CaptureCase<Scene>;

// The ground on a screen of the size, its feed held by the test, with the batter and bowler deal.
struct Ground : RoundCards::Testing::RoundTableCapture<DediverOdaveScreen>
{
    explicit Ground(const WindowSize& size) : RoundTableCapture(size, "2480") {}

    void Draw(int64_t round, int batter, const char* batterSuit, int bowler, const char* bowlerSuit)
    {
        const char* result = batter > bowler ? "batter" : bowler > batter ? "bowler" : "tie";
        DrawOutcome(round, R"({"batter":{"rank":)" + std::to_string(batter) + R"(,"suit":")" + batterSuit +
                               R"("},"bowler":{"rank":)" + std::to_string(bowler) + R"(,"suit":")" +
                               bowlerSuit + R"("},"result":")" + result + R"("})");
    }
    void PlayOver(int64_t round, int batter, const char* batterSuit, int bowler, const char* bowlerSuit)
    {
        Open(round);
        Lock(round);
        Draw(round, batter, batterSuit, bowler, bowlerSuit);
        Run(1400);
        Settle(round, "[]");
    }
};

class DediverOdaveCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(DediverOdaveCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    Ground ground(row.Size);
    ASSERT_TRUE(ground.Load()) << "the shipped layout (CASINO_ASSETS_DIR)";
    ground.PushBalance("1500");
    struct Over
    {
        int Batter;
        const char* BatterSuit;
        int Bowler;
        const char* BowlerSuit;
    };
    const Over overs[] = {{9, "s", 4, "h"},  {3, "d", 12, "c"}, {11, "h", 2, "s"}, {6, "c", 6, "d"},
                          {13, "s", 8, "h"}, {5, "h", 10, "d"}, {1, "c", 7, "s"}};
    const int repeats = row.Shot == Scene::Road ? 3 : 1;
    int64_t round = 610;
    for (int r = 0; r < repeats; ++r)
        for (const Over& o : overs)
            ground.PlayOver(round++, o.Batter, o.BatterSuit, o.Bowler, o.BowlerSuit);

    ground.Open(round);
    ground.Peer(7, round);
    ground.Tap("bet-batter");
    ground.Accept(0, "1400");
    ground.Game->Rail()->Set(Models::Money::Parse("10"));
    ground.Tap("bet-tie");
    ground.Accept(1, "1390");
    if (row.Shot == Scene::Open) {
        ground.Tap("more-bets");
        ground.Tap("bet-batter_big");
        ground.Accept(2, "1380");
        ground.Tap("bet-batter_suit_h");
    }
    if (row.Shot != Scene::Open && row.Shot != Scene::Road) {
        ground.Lock(round);
        ground.Run(row.Shot == Scene::Bowling ? 400 : 300);
    }
    if (row.Shot == Scene::Verdict || row.Shot == Scene::Proof) {
        ground.Draw(round, 12, "h", 5, "c");
        ground.Run(1400);
        ground.Settle(
            round,
            R"([{"betId":50,"stake":"100","selection":"batter","multiplier":"2","payout":"200","won":true},
            {"betId":51,"stake":"10","selection":"tie","multiplier":"0","payout":"0","won":false}])");
        ground.Run(kCaptureSettleMs);
    }
    if (row.Shot == Scene::Proof) {
        ground.Game->OpenRoundProof(round);
        Models::RoundFairness record;
        record.RoundId = round;
        record.GameSlug = "dediver_odave";
        record.Algo = "hmac-sha256";
        record.ServerSeed = "5f0c9e2a7b4d18e3a6c1f09b2d7e4a8c3b6f1e0d9a2c5b8e7f4a1d0c3b6e9f2a";
        record.SeedHash = "c3a91f7e5b2d8046f1e9c7a3b5d2f8e0a6c4b1d9e7f3a5c2b8d0e6f4a1c9b7e3";
        record.ChainId = 14;
        record.ChainIndex = 386;
        record.Commitment = "8b1e4d7a0c3f6b9e2d5a8c1f4b7e0a3d6c9f2b5e8a1d4c7f0b3e6a9d2c5f8b1e";
        record.Context = "dediver_odave:" + std::to_string(round);
        ground.Feed->OnFairness(record);
        ground.Run(kCaptureSettleMs);
    }
    if (row.Shot == Scene::Open || row.Shot == Scene::Road) ground.Run(kCaptureSettleMs);
    // A signed-in player's table: the capture has no session, so the guest call is put away.
    ground.Find("guest-cta")->RemoveClass("is-shown");
    ground.Find("rebet")->RemoveClass("is-hidden");
    ground.Run(2 * kCaptureFrameMs);
    ground.Screen.Render();

    if (row.Shot == Scene::Open) {
        EXPECT_EQ(ground.Text("betline-total"), "On the table  \u20b9120.00");
        EXPECT_EQ(ground.Text("pulse-count"), "7 bets on this over");
    }
    if (row.Shot == Scene::Bowling) {
        EXPECT_EQ(ground.Text("phase-label"), "BOWLING");
        EXPECT_TRUE(ground.Game->Pitch()->RunningUp());
    }
    if (row.Shot == Scene::Verdict) {
        EXPECT_EQ(ground.Text("delivery"), "SIX!");
        EXPECT_EQ(ground.Text("result-label"), "WON");
    }
    if (row.Shot == Scene::Road) {
        EXPECT_EQ(ground.Game->Road().size(), 21U);
    }
    ground.ExpectRailFits("cc-root", "rebet");

    ground.CheckReference(RoundCards::Testing::ReferenceDirBeside(__FILE__), row.File);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DediverOdaveCapture,
    ::testing::ValuesIn(RoundCards::Testing::AtBothSizes<Scene>("cc", {{"open", Scene::Open},
                                                                       {"bowling", Scene::Bowling},
                                                                       {"verdict", Scene::Verdict},
                                                                       {"proof", Scene::Proof},
                                                                       {"road", Scene::Road}})),
    TestNames::From(&CaptureCase::Why));

} // namespace
} // namespace Casino::Games::DediverOdave
