// The Andar Bahar table as a player sees it, from its shipped layout and sheets, driven through a
// hand-held feed so every capture is the same: the open round with bets on the board over the
// last deal's ghost, the deal half-way, the verdict with its banner over a filled history rail,
// and a past round's fairness panel. Rendered with the Cairo painter at the window's size and at
// 720 x 1280 and compared with committed references; CASINO_UPDATE_REFERENCE=1 rewrites them
// (look at them before committing).

#include "Games/AndarBahar/AndarBaharScreen.h"

#include "AbTableKit.h"
#include "Gallery/Feel/GalleryScreenKit.h"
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

namespace Casino::Games::AndarBahar {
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

// A fixed deal: joker 9 of hearts, eleven cards, the match on bahar's sixth card (position 12).
constexpr const char* kDeal =
    R"({"joker":{"rank":9,"suit":"h"},)"
    R"("andar":[{"rank":4,"suit":"s"},{"rank":12,"suit":"d"},{"rank":2,"suit":"c"},{"rank":13,"suit":"h"},{"rank":6,"suit":"s"},{"rank":1,"suit":"d"}],)"
    R"("bahar":[{"rank":10,"suit":"c"},{"rank":3,"suit":"h"},{"rank":11,"suit":"s"},{"rank":5,"suit":"d"},{"rank":8,"suit":"c"},{"rank":9,"suit":"s"}],)"
    R"("position":12,"winner":"bahar"})";

struct Table
{
    explicit Table(const WindowSize& size) : Screen(size.Width, size.Height) {}

    bool Load()
    {
        if (!Platform::Host::Resources::Root()) return false;
        Platform::Ui::UiDocument::ClearCache();
        const auto document =
            Platform::Host::Resources::LoadDocument("UI/" + std::string(AndarBaharScreen::kDocumentPath));
        if (!document) return false;
        auto container = document->Instantiate(Screen.Root());
        container->Style().SetFlexGrow(1.0f);
        Table_ = std::make_unique<AndarBaharScreen>([feed = Feed] { return feed; });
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
    std::string Text(std::string_view name) { return Screen.Root().Q<Platform::Ui::Label>(name)->Text(); }

    void Open(int64_t round)
    {
        Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse(
                R"({"roundId":)" + std::to_string(round) +
                R"(,"gameSlug":"andar_bahar","locksInMs":9000,"minStake":"10","maxStake":"50000"})"),
            Now()));
    }
    void Lock(int64_t round)
    {
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + std::to_string(round) + R"(,"drawsInMs":3000})"),
            Now()));
    }
    void Draw(int64_t round, const std::string& outcome)
    {
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(
            R"({"roundId":)" + std::to_string(round) + R"(,"outcome":)" + outcome + "}")));
    }
    void Settle(int64_t round, const std::string& bets)
    {
        Feed->Settled.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + std::to_string(round) + R"(,"userId":7,"bets":)" + bets +
                                  R"(,"balance":"1725","nextRoundInMs":4000})"),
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

    Gallery::ScreenKit::Screen Screen;
    std::shared_ptr<Testing::HandFeed> Feed = std::make_shared<Testing::HandFeed>();
    std::unique_ptr<AndarBaharScreen> Table_;
    int64_t NowMs = 0;
};

class AndarBaharCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(AndarBaharCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    Table table(row.Size);
    ASSERT_TRUE(table.Load()) << "the shipped layout (CASINO_ASSETS_DIR)";
    table.Feed->OnBalance(Models::Money::Parse("1500"));
    // Earlier rounds, each laid at once as a resync would: bahar on a run of two at the end.
    const std::initializer_list<int> deals[] = {{3, 7},     {7}, {2, 5, 7},          {4, 7}, {1, 2, 3, 7},
                                                {9, 10, 7}, {7}, {2, 3, 4, 5, 6, 7}, {5, 7}, {8, 9, 10, 7}};
    int64_t round = 400;
    for (const auto& ranks : deals) {
        table.Feed->Resync.Raise(Models::SubscribeAck::FromJson(
            Net::JsonValue::Parse(R"({"ok":true,"gameSlug":"andar_bahar","round":{"roundId":)" +
                                  std::to_string(round++) + R"(,"phase":"settled","outcome":)" +
                                  Testing::Deal(ranks) + "}}"),
            table.Now()));
    }
    table.Open(round);
    table.Feed->Peer.Raise(RoundCards::PeerBet{"Meera", Models::Money::Parse("250"), 6});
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
        table.Draw(round, kDeal);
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
        table.Run(kSettleMs);
        table.Table_->OpenRoundProof(round - 1);
    }
    table.Run(kSettleMs);
    const Platform::Paint::Surface& shot = table.Screen.Render();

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
    const auto root = table.Find("ab-root")->WorldBound();
    EXPECT_LE(table.Find("stake-amount")->WorldBound().Bottom(), root.Bottom()) << "the rail fits the screen";

    table.Screen.Save(row.File);
    Platform::Testing::CheckAgainstReference(shot, ReferenceDir() / row.File);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AndarBaharCapture,
    ::testing::Values(
        CaptureCase{"open_phone", Scene::Open, Platform::Testing::kPhone, "ab-open-390x844.png"},
        CaptureCase{"open_tall", Scene::Open, Platform::Testing::kTall, "ab-open-720x1280.png"},
        CaptureCase{"deal_phone", Scene::Deal, Platform::Testing::kPhone, "ab-deal-390x844.png"},
        CaptureCase{"deal_tall", Scene::Deal, Platform::Testing::kTall, "ab-deal-720x1280.png"},
        CaptureCase{"verdict_phone", Scene::Verdict, Platform::Testing::kPhone, "ab-verdict-390x844.png"},
        CaptureCase{"verdict_tall", Scene::Verdict, Platform::Testing::kTall, "ab-verdict-720x1280.png"},
        CaptureCase{"proof_phone", Scene::Proof, Platform::Testing::kPhone, "ab-proof-390x844.png"},
        CaptureCase{"proof_tall", Scene::Proof, Platform::Testing::kTall, "ab-proof-720x1280.png"}),
    TestNames::From(&CaptureCase::Why));

} // namespace
} // namespace Casino::Games::AndarBahar
