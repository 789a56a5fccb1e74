// The Dragon Tiger table as a player sees it, from its shipped layout and sheets, driven through
// a hand-held feed so every capture is the same: the open round with bets on the board and the
// side-bet drawer open, the deal, the verdict with its banner over a filled results road, and a
// round's proof sheet. Rendered with the Cairo painter at the window's size and at 720 x 1280 and
// compared with committed references; CASINO_UPDATE_REFERENCE=1 rewrites them (look at them
// before committing).

#include "Games/DragonTiger/DragonTigerScreen.h"

#include "Gallery/Feel/GalleryScreenKit.h"
#include "GameKit/RoundCards/RoundProofSheet.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"
#include "ScreenTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Casino::Games::DragonTiger {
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
    Deal,
    Verdict,
    Proof,
};

struct CaptureCase
{
    const char* Why;
    Scene Shot;
    WindowSize Size;
    const char* File;
};

// The table on a screen of the size, its feed held by the test.
struct Table
{
    explicit Table(const WindowSize& size) : Screen(size.Width, size.Height) {}

    bool Load()
    {
        if (!Platform::Host::Resources::Root()) return false;
        Platform::Ui::UiDocument::ClearCache();
        const auto document =
            Platform::Host::Resources::LoadDocument("UI/" + std::string(DragonTigerScreen::kDocumentPath));
        if (!document) return false;
        auto container = document->Instantiate(Screen.Root());
        container->Style().SetFlexGrow(1.0f);
        Table_ = std::make_unique<DragonTigerScreen>([feed = Feed] { return feed; });
        Table_->Attach(container.get(), Client::Framework::GameContext::Offline());
        Run(5 * kFrameMs);
        return Table_->FeedStarted();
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
    void Tap(std::string_view name)
    {
        Platform::Testing::Click(*Screen.Root().Q<Platform::Ui::Button>(name));
    }

    void Open(int64_t round)
    {
        Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse(
                R"({"roundId":)" + std::to_string(round) +
                R"(,"gameSlug":"dragon_tiger","locksInMs":9000,"minStake":"10","maxStake":"50000"})"),
            Now()));
    }
    void Lock(int64_t round)
    {
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + std::to_string(round) + R"(,"drawsInMs":3000})"),
            Now()));
    }
    void Draw(int64_t round, int dragon, const char* dragonSuit, int tiger, const char* tigerSuit,
              const char* result)
    {
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(
            R"({"roundId":)" + std::to_string(round) + R"(,"outcome":{"dragon":{"rank":)" +
            std::to_string(dragon) + R"(,"suit":")" + dragonSuit + R"("},"tiger":{"rank":)" +
            std::to_string(tiger) + R"(,"suit":")" + tigerSuit + R"("},"result":")" + result + R"("}})")));
    }
    void Settle(int64_t round, const std::string& bets)
    {
        Feed->Settled.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + std::to_string(round) + R"(,"userId":7,"bets":)" + bets +
                                  R"(,"balance":"1480","nextRoundInMs":4000})"),
            Now()));
    }
    void Accept(std::size_t bet, const char* balance)
    {
        RoundCards::BetAck ack;
        ack.Ok = true;
        ack.BetId = 50 + static_cast<int64_t>(bet);
        ack.RoundId = Table_->RoundId();
        ack.Balance = Models::Money::Parse(balance);
        Feed->Bets.at(bet).OnAck(ack);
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
    void Peers() { Feed->Peer.Raise(RoundCards::PeerBet{"Meera", Models::Money::Parse("250"), 6}); }

    Gallery::ScreenKit::Screen Screen;
    std::shared_ptr<Testing::HandFeed> Feed = std::make_shared<Testing::HandFeed>();
    std::unique_ptr<DragonTigerScreen> Table_;
    int64_t NowMs = 0;
};

class DragonTigerCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(DragonTigerCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    Table table(row.Size);
    ASSERT_TRUE(table.Load()) << "the shipped layout (CASINO_ASSETS_DIR)";
    table.Feed->OnBalance(Models::Money::Parse("1500"));
    // A road of earlier results, dragons on a run at the end.
    const int roads[][2] = {{9, 4},  {3, 11}, {6, 6},  {12, 2}, {1, 8}, {10, 10},
                            {13, 7}, {5, 9},  {11, 3}, {8, 2},  {12, 6}};
    int64_t round = 300;
    for (const auto& cards : roads)
        table.PlayRound(round++, cards[0], cards[1]);

    table.Open(round);
    table.Peers();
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
        table.Run(kSettleMs);
        table.Table_->OpenRoundProof(round - 2);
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
    table.Run(kSettleMs);
    const Platform::Paint::Surface& shot = table.Screen.Render();

    // What must hold whatever the pixels: the figures the player reads.
    const auto text = [&](std::string_view name) {
        return table.Screen.Root().Q<Platform::Ui::Label>(name)->Text();
    };
    const bool settled = row.Shot == Scene::Verdict || row.Shot == Scene::Proof;
    EXPECT_EQ(text("road-streak"), settled ? "D \u00d74" : "D \u00d73")
        << "three dragons close the road, the verdict a fourth";
    if (row.Shot == Scene::Open) {
        EXPECT_EQ(text("betline-total"), "On the table  \u20b9120.00");
        EXPECT_EQ(text("pulse-last"), "Meera  \u20b9250.00");
    }
    if (row.Shot == Scene::Verdict) {
        EXPECT_EQ(text("result-label"), "WON");
    }
    const auto root = table.Find("dt-root")->WorldBound();
    EXPECT_LE(table.Find("stake-amount")->WorldBound().Bottom(), root.Bottom()) << "the rail fits the screen";

    table.Screen.Save(row.File);
    Platform::Testing::CheckAgainstReference(shot, ReferenceDir() / row.File);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DragonTigerCapture,
    ::testing::Values(
        CaptureCase{"open_phone", Scene::Open, Platform::Testing::kPhone, "dt-open-390x844.png"},
        CaptureCase{"open_tall", Scene::Open, Platform::Testing::kTall, "dt-open-720x1280.png"},
        CaptureCase{"deal_phone", Scene::Deal, Platform::Testing::kPhone, "dt-deal-390x844.png"},
        CaptureCase{"deal_tall", Scene::Deal, Platform::Testing::kTall, "dt-deal-720x1280.png"},
        CaptureCase{"verdict_phone", Scene::Verdict, Platform::Testing::kPhone, "dt-verdict-390x844.png"},
        CaptureCase{"verdict_tall", Scene::Verdict, Platform::Testing::kTall, "dt-verdict-720x1280.png"},
        CaptureCase{"proof_phone", Scene::Proof, Platform::Testing::kPhone, "dt-proof-390x844.png"},
        CaptureCase{"proof_tall", Scene::Proof, Platform::Testing::kTall, "dt-proof-720x1280.png"}),
    TestNames::From(&CaptureCase::Why));

} // namespace
} // namespace Casino::Games::DragonTiger
