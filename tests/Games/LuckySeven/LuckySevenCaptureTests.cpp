// The Lucky Seven table as a player sees it, from its shipped layout and sheets, driven through a
// hand-held feed so every capture is the same: the open round with bets on the board, the rank
// walk, the landed card with its verdict and banner over a filled history row, and the trends
// tab. The fairness sheet reads the server through the app root, so its references are checked by
// the app-level tests (tests/app/LuckySevenFlowTests.cpp) on a round the development server pins.
// Rendered with the Cairo painter at the window's size and at 720 x 1280 and compared with
// committed references; CASINO_UPDATE_REFERENCE=1 rewrites them (look at them before committing).

#include "Games/LuckySeven/LuckySevenScreen.h"

#include "Gallery/Feel/GalleryScreenKit.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "LuckySevenTestKit.h"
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

namespace Casino::Games::LuckySeven {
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
    Walk,
    Verdict,
    Trends,
};

struct CaptureCase
{
    const char* Why;
    Scene Shot;
    WindowSize Size;
    const char* File;
};

struct Table
{
    explicit Table(const WindowSize& size) : Screen(size.Width, size.Height) {}

    bool Load()
    {
        if (!Platform::Host::Resources::Root()) return false;
        Platform::Ui::UiDocument::ClearCache();
        const auto document =
            Platform::Host::Resources::LoadDocument("UI/" + std::string(LuckySevenScreen::kDocumentPath));
        if (!document) return false;
        auto container = document->Instantiate(Screen.Root());
        container->Style().SetFlexGrow(1.0f);
        Table_ = std::make_unique<LuckySevenScreen>([feed = Feed] { return feed; });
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
                R"(,"gameSlug":"lucky_seven","locksInMs":9000,"minStake":"10","maxStake":"50000"})"),
            Now()));
    }
    void Lock(int64_t round)
    {
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + std::to_string(round) + R"(,"drawsInMs":3000})"),
            Now()));
    }
    void Draw(int64_t round, int rank, const char* suit)
    {
        const char* zone = rank < 7 ? "below" : rank > 7 ? "above" : "seven";
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(
            R"({"roundId":)" + std::to_string(round) + R"(,"outcome":{"card":{"rank":)" +
            std::to_string(rank) + R"(,"suit":")" + suit + R"("},"zone":")" + zone + R"("}})")));
    }
    void Settle(int64_t round, const std::string& bets)
    {
        Feed->Settled.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + std::to_string(round) + R"(,"userId":7,"bets":)" + bets +
                                  R"(,"balance":"2330","nextRoundInMs":4000})"),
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
    void PlayRound(int64_t round, int rank, const char* suit)
    {
        Open(round);
        Lock(round);
        Draw(round, rank, suit);
        Run(1400);
        Settle(round, "[]");
    }

    Gallery::ScreenKit::Screen Screen;
    std::shared_ptr<Testing::HandFeed> Feed = std::make_shared<Testing::HandFeed>();
    std::unique_ptr<LuckySevenScreen> Table_;
    int64_t NowMs = 0;
};

class LuckySevenCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(LuckySevenCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    Table table(row.Size);
    ASSERT_TRUE(table.Load()) << "the shipped layout (CASINO_ASSETS_DIR)";
    table.Feed->OnBalance(Models::Money::Parse("1500"));
    const std::pair<int, const char*> cards[] = {{3, "s"},  {9, "h"}, {7, "d"},  {12, "c"}, {1, "h"},
                                                 {10, "s"}, {5, "d"}, {13, "h"}, {8, "c"}};
    int64_t round = 410;
    for (const auto& [rank, suit] : cards)
        table.PlayRound(round++, rank, suit);

    table.Open(round);
    table.Feed->Peer.Raise(RoundCards::PeerBet{"Meera", Models::Money::Parse("250"), 6, round});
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
    if (row.Shot != Scene::Walk) table.Run(kSettleMs);
    const Platform::Paint::Surface& shot = table.Screen.Render();

    const auto text = [&](std::string_view name) {
        return table.Screen.Root().Q<Platform::Ui::Label>(name)->Text();
    };
    if (row.Shot == Scene::Open) {
        EXPECT_EQ(text("betline-total"), "On the table  \u20b9300.00");
        EXPECT_EQ(text("table-live"), "6 bets on this round");
    }
    if (row.Shot == Scene::Walk) {
        EXPECT_TRUE(table.Table_->Revealing()) << "caught while the light walks";
        EXPECT_EQ(text("zone-word"), "DRAWING");
    }
    if (row.Shot == Scene::Verdict) {
        EXPECT_EQ(text("result-label"), "WON");
        EXPECT_EQ(text("zone-word"), "LUCKY 7");
    }
    const auto root = table.Find("ls-root")->WorldBound();
    EXPECT_LE(table.Find("stake-max")->WorldBound().Bottom(), root.Bottom()) << "the rail fits the screen";

    table.Screen.Save(row.File);
    Platform::Testing::CheckAgainstReference(shot, ReferenceDir() / row.File);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LuckySevenCapture,
    ::testing::Values(
        CaptureCase{"open_phone", Scene::Open, Platform::Testing::kPhone, "ls-open-390x844.png"},
        CaptureCase{"open_tall", Scene::Open, Platform::Testing::kTall, "ls-open-720x1280.png"},
        CaptureCase{"walk_phone", Scene::Walk, Platform::Testing::kPhone, "ls-walk-390x844.png"},
        CaptureCase{"walk_tall", Scene::Walk, Platform::Testing::kTall, "ls-walk-720x1280.png"},
        CaptureCase{"verdict_phone", Scene::Verdict, Platform::Testing::kPhone, "ls-verdict-390x844.png"},
        CaptureCase{"verdict_tall", Scene::Verdict, Platform::Testing::kTall, "ls-verdict-720x1280.png"},
        CaptureCase{"trends_phone", Scene::Trends, Platform::Testing::kPhone, "ls-trends-390x844.png"},
        CaptureCase{"trends_tall", Scene::Trends, Platform::Testing::kTall, "ls-trends-720x1280.png"}),
    TestNames::From(&CaptureCase::Why));

} // namespace
} // namespace Casino::Games::LuckySeven
