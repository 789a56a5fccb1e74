// The Andar Bahar table as a player sees it, from its shipped layout and sheets, driven through a
// hand-held feed so every capture is the same: the open round with bets on the board over the
// last deal's ghost, the deal half-way, the verdict with its banner over a filled history rail,
// and a past round's fairness panel. Rendered with the Cairo painter at the window's size and at
// 720 x 1280 and compared with committed references; CASINO_UPDATE_REFERENCE=1 rewrites them
// (look at them before committing).

#include "Games/AndarBahar/AndarBaharScreen.h"

#include "AbTableKit.h"
#include "GameKit/RoundCards/RoundTableCapture.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::AndarBahar {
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

// A fixed deal: joker 9 of hearts, eleven cards, the match on bahar's sixth card (position 12).
constexpr const char* kDeal =
    R"({"joker":{"rank":9,"suit":"h"},)"
    R"("andar":[{"rank":4,"suit":"s"},{"rank":12,"suit":"d"},{"rank":2,"suit":"c"},{"rank":13,"suit":"h"},{"rank":6,"suit":"s"},{"rank":1,"suit":"d"}],)"
    R"("bahar":[{"rank":10,"suit":"c"},{"rank":3,"suit":"h"},{"rank":11,"suit":"s"},{"rank":5,"suit":"d"},{"rank":8,"suit":"c"},{"rank":9,"suit":"s"}],)"
    R"("position":12,"winner":"bahar"})";

// The table on a screen of the size, its feed held by the test; earlier rounds arrive as resyncs.
struct Table : RoundCards::Testing::RoundTableCapture<AndarBaharScreen>
{
    explicit Table(const WindowSize& size) : RoundTableCapture(size, "1725") {}

    // A settled round laid at once, as a resync would, its deal ending on the ranks' last.
    void Settled(int64_t round, std::initializer_list<int> ranks)
    {
        Feed->Resync.Raise(Models::SubscribeAck::FromJson(
            Net::JsonValue::Parse(R"({"ok":true,"gameSlug":")" + std::string(AndarBaharScreen::kSlug) +
                                  R"(","round":{"roundId":)" + std::to_string(round) +
                                  R"(,"phase":"settled","outcome":)" + Testing::Deal(ranks) + "}}"),
            Now()));
    }
};

class AndarBaharCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(AndarBaharCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    Table table(row.Size);
    ASSERT_TRUE(table.Load()) << "the shipped layout (CASINO_ASSETS_DIR)";
    table.SetBalance("1500");
    // Earlier rounds, each laid at once as a resync would: bahar on a run of two at the end.
    const std::initializer_list<int> deals[] = {{3, 7},     {7}, {2, 5, 7},          {4, 7}, {1, 2, 3, 7},
                                                {9, 10, 7}, {7}, {2, 3, 4, 5, 6, 7}, {5, 7}, {8, 9, 10, 7}};
    int64_t round = 400;
    for (const auto& ranks : deals)
        table.Settled(round++, ranks);
    table.Open(round);
    table.Peer(6);
    table.Tap("stake-100");
    table.Tap("bet-bahar");
    table.Accept(0, "1400");
    table.Tap("stake-10");
    table.Tap("bet-count_11_15");
    table.Accept(1, "1390");
    table.Tap("bet-count_6_10");
    table.Accept(2, "1380");
    table.Tap("stake-100");
    if (row.Shot != Scene::Open) {
        table.Lock(round);
        table.Run(300);
        table.DrawOutcome(round, kDeal);
        // The deal's timetable with the shipped tokens; half-way for the deal, whole for the rest.
        table.Run(row.Shot == Scene::Deal ? 1300 : 2400);
    }
    if (row.Shot == Scene::Verdict || row.Shot == Scene::Proof) {
        table.Settle(round,
                     R"([{"betId":50,"stake":"100","selection":"bahar","multiplier":"2","payout":"200"},
            {"betId":51,"stake":"10","selection":"count_11_15","multiplier":"5.5","payout":"55"},
            {"betId":52,"stake":"10","selection":"count_6_10","multiplier":"0","payout":"0"}])");
    }
    if (row.Shot == Scene::Proof) {
        table.Run(kCaptureSettleMs);
        table.Game->OpenRoundProof(round - 1);
    }
    table.Run(kCaptureSettleMs);
    table.Screen.Render();

    // What must hold whatever the pixels: the figures the player reads.
    if (row.Shot == Scene::Open) {
        EXPECT_EQ(table.Text("betline-total"), "On the table  \u20b9120.00");
        EXPECT_EQ(table.Text("social-ticker"), "Meera  \u20b9250.00");
        EXPECT_EQ(table.Text("deal-readout"), "LAST DEAL");
    }
    if (row.Shot == Scene::Verdict) {
        EXPECT_EQ(table.Text("result-label"), "WON");
        EXPECT_EQ(table.Text("deal-readout"), "BAHAR on card 12");
        EXPECT_EQ(table.Text("streak-text"), "B RUN 4")
            << "three bahar results close the rail, the verdict a fourth";
    }
    table.ExpectRailFits("ab-root", "stake-amount");

    table.CheckReference(RoundCards::Testing::ReferenceDirBeside(__FILE__), row.File);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AndarBaharCapture,
    ::testing::ValuesIn(RoundCards::Testing::AtBothSizes<Scene>("ab", {{"open", Scene::Open},
                                                                       {"deal", Scene::Deal},
                                                                       {"verdict", Scene::Verdict},
                                                                       {"proof", Scene::Proof}})),
    TestNames::From(&CaptureCase::Why));

} // namespace
} // namespace Casino::Games::AndarBahar
