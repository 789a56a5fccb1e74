// The Dediver Odave table as a player sees it, from its shipped layout and sheets, driven through
// a hand-held feed so every capture is the same: the open over with bets on the board and the
// side-bet drawer open, the bowler's run-up, the turned cards with the delivery call and the
// banner, an over's proof sheet, and a long results road. Rendered with the Cairo painter at
// 390 x 844 and 720 x 1280 and compared with committed references; CASINO_UPDATE_REFERENCE=1
// rewrites them (look at them before committing).

#include "Games/DediverOdave/DediverOdaveScreen.h"

#include "DediverOdaveTestKit.h"
#include "Gallery/Feel/GalleryScreenKit.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/DediverOdave/CcPitchElement.h"
#include "Models/FairnessRecords.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Casino::Games::DediverOdave {
namespace {

using Platform::Ui::Element;
using WindowSize = Platform::Testing::CaptureSize;

constexpr int64_t kFrameMs = 16;
// Past the sheets' slowest transition and the celebration's hold.
constexpr int64_t kSettleMs = 1800;

std::filesystem::path ReferenceDir()
{
    return std::filesystem::path(__FILE__).parent_path() / "reference";
}

enum class Scene
{
    Open,
    Bowling,
    Verdict,
    Proof,
    Road,
};

struct CaptureCase
{
    const char* Why;
    Scene Shot;
    WindowSize Size;
    const char* File;
};

struct Ground
{
    explicit Ground(const WindowSize& size) : Screen(size.Width, size.Height) {}

    bool Load()
    {
        if (!Platform::Host::Resources::Root()) return false;
        Platform::Ui::UiDocument::ClearCache();
        const auto document =
            Platform::Host::Resources::LoadDocument("UI/" + std::string(DediverOdaveScreen::kDocumentPath));
        if (!document) return false;
        auto container = document->Instantiate(Screen.Root());
        container->Style().SetFlexGrow(1.0f);
        Table = std::make_unique<DediverOdaveScreen>([feed = Feed] { return feed; });
        Table->Attach(container.get(), Client::Framework::GameContext::Offline());
        Run(5 * kFrameMs);
        return Table->FeedStarted();
    }
    void Run(int64_t ms)
    {
        for (int64_t t = 0; t < ms; t += kFrameMs) {
            NowMs += kFrameMs;
            Screen.UpdateAt(NowMs);
        }
    }
    double Now() { return Screen.Clock().RealtimeSeconds(); }
    Element* Find(std::string_view name) { return Screen.Root().Q(name); }
    std::string Text(std::string_view name) { return Screen.Root().Q<Platform::Ui::Label>(name)->Text(); }
    void Tap(std::string_view name)
    {
        Platform::Testing::Click(*Screen.Root().Q<Platform::Ui::Button>(name));
    }

    void Open(int64_t round)
    {
        Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse(
                R"({"roundId":)" + std::to_string(round) +
                R"(,"gameSlug":"dediver_odave","locksInMs":9000,"minStake":"10","maxStake":"50000"})"),
            Now()));
    }
    void Lock(int64_t round)
    {
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + std::to_string(round) + R"(,"drawsInMs":3000})"),
            Now()));
    }
    void Draw(int64_t round, int batter, const char* batterSuit, int bowler, const char* bowlerSuit)
    {
        const char* result = batter > bowler ? "batter" : bowler > batter ? "bowler" : "tie";
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(
            R"({"roundId":)" + std::to_string(round) + R"(,"outcome":{"batter":{"rank":)" +
            std::to_string(batter) + R"(,"suit":")" + batterSuit + R"("},"bowler":{"rank":)" +
            std::to_string(bowler) + R"(,"suit":")" + bowlerSuit + R"("},"result":")" + result + R"("}})")));
    }
    void Settle(int64_t round, const std::string& bets)
    {
        Feed->Settled.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + std::to_string(round) + R"(,"userId":7,"bets":)" + bets +
                                  R"(,"balance":"2480","nextRoundInMs":4000})"),
            Now()));
    }
    void Accept(std::size_t bet, const char* balance)
    {
        RoundCards::BetAck ack;
        ack.Ok = true;
        ack.BetId = 50 + static_cast<int64_t>(bet);
        ack.RoundId = Table->RoundId();
        ack.Balance = Models::Money::Parse(balance);
        Feed->Bets.at(bet).OnAck(ack);
    }
    void PlayOver(int64_t round, int batter, const char* batterSuit, int bowler, const char* bowlerSuit)
    {
        Open(round);
        Lock(round);
        Draw(round, batter, batterSuit, bowler, bowlerSuit);
        Run(1400);
        Settle(round, "[]");
    }
    void Balance(const char* amount)
    {
        Models::BalanceChangedEvent e;
        e.Balance = Models::Money::Parse(amount);
        Feed->Balance.Raise(e);
    }

    Gallery::ScreenKit::Screen Screen;
    std::shared_ptr<Testing::HandFeed> Feed = std::make_shared<Testing::HandFeed>();
    std::unique_ptr<DediverOdaveScreen> Table;
    int64_t NowMs = 0;
};

class DediverOdaveCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(DediverOdaveCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    Ground ground(row.Size);
    ASSERT_TRUE(ground.Load()) << "the shipped layout (CASINO_ASSETS_DIR)";
    ground.Balance("1500");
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
    ground.Feed->Peer.Raise(RoundCards::PeerBet{"Meera", Models::Money::Parse("250"), 7, round});
    ground.Tap("bet-batter");
    ground.Accept(0, "1400");
    ground.Table->Rail()->Set(Models::Money::Parse("10"));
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
        ground.Run(kSettleMs);
    }
    if (row.Shot == Scene::Proof) {
        ground.Table->OpenRoundProof(round);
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
        ground.Run(kSettleMs);
    }
    if (row.Shot == Scene::Open || row.Shot == Scene::Road) ground.Run(kSettleMs);
    // A signed-in player's table: the capture has no session, so the guest call is put away.
    ground.Find("guest-cta")->RemoveClass("is-shown");
    ground.Find("rebet")->RemoveClass("is-hidden");
    ground.Run(2 * kFrameMs);
    const Platform::Paint::Surface& shot = ground.Screen.Render();

    if (row.Shot == Scene::Open) {
        EXPECT_EQ(ground.Text("betline-total"), "On the table  \u20b9120.00");
        EXPECT_EQ(ground.Text("pulse-count"), "7 bets on this over");
    }
    if (row.Shot == Scene::Bowling) {
        EXPECT_EQ(ground.Text("phase-label"), "BOWLING");
        EXPECT_TRUE(ground.Table->Pitch()->RunningUp());
    }
    if (row.Shot == Scene::Verdict) {
        EXPECT_EQ(ground.Text("delivery"), "SIX!");
        EXPECT_EQ(ground.Text("result-label"), "WON");
    }
    if (row.Shot == Scene::Road) {
        EXPECT_EQ(ground.Table->Road().size(), 21U);
    }
    const auto root = ground.Find("cc-root")->WorldBound();
    EXPECT_LE(ground.Find("rebet")->WorldBound().Bottom(), root.Bottom()) << "the rail fits the screen";

    ground.Screen.Save(row.File);
    Platform::Testing::CheckAgainstReference(shot, ReferenceDir() / row.File);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DediverOdaveCapture,
    ::testing::Values(
        CaptureCase{"open_phone", Scene::Open, Platform::Testing::kPhone, "cc-open-390x844.png"},
        CaptureCase{"open_tall", Scene::Open, Platform::Testing::kTall, "cc-open-720x1280.png"},
        CaptureCase{"bowling_phone", Scene::Bowling, Platform::Testing::kPhone, "cc-bowling-390x844.png"},
        CaptureCase{"bowling_tall", Scene::Bowling, Platform::Testing::kTall, "cc-bowling-720x1280.png"},
        CaptureCase{"verdict_phone", Scene::Verdict, Platform::Testing::kPhone, "cc-verdict-390x844.png"},
        CaptureCase{"verdict_tall", Scene::Verdict, Platform::Testing::kTall, "cc-verdict-720x1280.png"},
        CaptureCase{"proof_phone", Scene::Proof, Platform::Testing::kPhone, "cc-proof-390x844.png"},
        CaptureCase{"proof_tall", Scene::Proof, Platform::Testing::kTall, "cc-proof-720x1280.png"},
        CaptureCase{"road_phone", Scene::Road, Platform::Testing::kPhone, "cc-road-390x844.png"},
        CaptureCase{"road_tall", Scene::Road, Platform::Testing::kTall, "cc-road-720x1280.png"}),
    TestNames::From(&CaptureCase::Why));

} // namespace
} // namespace Casino::Games::DediverOdave
