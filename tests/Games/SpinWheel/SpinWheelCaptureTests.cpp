// The Spin Wheel table as a player sees it, from its shipped layout and sheets, driven through a
// hand-held feed so every capture is the same: the open round with stakes on two rings, the wheel
// turning after the lock, the landed wheel with its hub and a won verdict, the history panel open
// after a run of spins, the resting example before any draw, and a guest's table. Rendered at the
// phone's size and at 720 x 1280 and compared with committed references; CASINO_UPDATE_REFERENCE=1
// rewrites them (look at them before committing).

#include "Games/SpinWheel/SpinWheelScreen.h"

#include "Feel/Money/Money.h"
#include "Gallery/Feel/GalleryScreenKit.h"
#include "GameKit/RoundCards/RoundTableCapture.h"
#include "HandSpinWheelFeed.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Casino::Games::SpinWheel {
namespace {

using RoundCards::Testing::kCaptureFrameMs;
using RoundCards::Testing::kCaptureSettleMs;
using RoundCards::Testing::WindowSize;

// The scene decides which steps the test takes. Resting and Guest leave early without stakes; the
// other four share nine watched rounds and two bets, then part ways at the panel, the lock or the
// draw.
enum class Scene
{
    Open,
    Spinning,
    Landed,
    History,
    Resting,
    Guest,
};

using CaptureCase = RoundCards::Testing::CaptureCase<Scene>;

// One capture's world: a window of the given size, a feed raised by hand and a clock that moves
// only in Run. Members are destroyed in reverse order, so Game goes before the Feed and the Screen
// it was attached to.
struct Table
{
    explicit Table(const WindowSize& size) : Screen(size.Width, size.Height) {}

    // False when there is no resource root, the layout does not load, or the screen ends up
    // without a feed. The factory holds its own copy of the shared pointer, so the screen listens
    // to the same feed object the helpers below raise on.
    bool Load(Client::Framework::GameContext context)
    {
        if (!Platform::Host::Resources::Root()) return false;
        Platform::Ui::UiDocument::ClearCache();
        const auto document =
            Platform::Host::Resources::LoadDocument("UI/" + std::string(SpinWheelScreen::kDocumentPath));
        if (!document) return false;
        auto container = document->Instantiate(Screen.Root());
        container->Style().SetFlexGrow(1.0f);
        Game = std::make_unique<SpinWheelScreen>([feed = Feed] { return feed; });
        Game->Attach(container.get(), std::move(context));
        Run(5 * kCaptureFrameMs);
        return Game->Wired();
    }
    // Advances the clock in whole frames, so a time that is no multiple of kCaptureFrameMs is
    // rounded up to the next frame. NowMs carries on between calls, so the screen sees time only
    // grow.
    void Run(int64_t ms)
    {
        for (int64_t t = 0; t < ms; t += kCaptureFrameMs) {
            NowMs += kCaptureFrameMs;
            Screen.UpdateAt(NowMs);
        }
    }
    void Tap(std::string_view name)
    {
        Platform::Testing::Click(*Screen.Root().Q<Platform::Ui::Button>(name));
    }
    std::string Text(std::string_view name) { return Screen.Root().Q<Platform::Ui::Label>(name)->Text(); }
    void Balance(const char* figure) { Feed->Balance.Raise({figure, "0", "snapshot"}); }
    void Open(int64_t round) { Feed->OpenedEvent.Raise({round, 9000, "10.0000", "5000.0000"}); }
    void Lock(int64_t round) { Feed->Locked.Raise({round, 3000}); }
    // Raises a draw whose three tier keys are built from the printed rims at that position, as
    // ring name, underscore and rim number, so keys and picture agree. The position indexes the
    // rims directly and must lie from 0 to 49.
    void Draw(int position)
    {
        const auto key = [position](int ring) {
            return std::string(SpinRings::Rings[static_cast<std::size_t>(ring)]) + "_" +
                   std::to_string(SpinRings::RimOf(ring)[static_cast<std::size_t>(position)]);
        };
        Feed->DrawnEvent.Raise(SpinOutcome{position, key(0), key(1), key(2)});
    }
    void Settle(int64_t round, int32_t bets) { Feed->Settled.Raise({round, 4000, bets}); }
    // A whole round the player sat out.
    void Watch(int64_t round, int position)
    {
        Open(round);
        Lock(round);
        Run(300);
        Draw(position);
        // Gives the landing its time before the next Open, which would otherwise cut the reveal
        // short.
        Run(3600);
        Settle(round, 5);
    }
    // Bets the selected ring at the shown stake; the server leaves balance.
    void Bet(const char* balance)
    {
        // The tap adds a bet to Feed->Bets and the answer goes to the newest one. This needs an
        // open round and no bet still waiting, or the tap adds none.
        Tap("slip-action");
        Feed->Accept(Feed->Bets.size() - 1, Client::Feel::Money::ToWire(Game->Stake()), balance);
    }
    // The wheel may bleed past its frame, never past the window nor onto the stamp and the ring
    // rail, and its pointer stays below the phase bar.
    void CheckHeldByTheStage(const WindowSize& size)
    {
        // Reads laid-out bounds, so frames must have run first. Y grows downwards, and touching
        // edges pass.
        auto& root = Screen.Root();
        const auto stack = root.Q<Platform::Ui::Element>("wheel-stack")->WorldBound();
        const auto pointer = root.Q<Platform::Ui::Element>("pointer")->WorldBound();
        const auto strip = root.Q<Platform::Ui::Element>("wheel-strip")->WorldBound();
        const auto rail = root.Q<Platform::Ui::Element>("ring-board")->WorldBound();
        const auto bar = root.Q<Platform::Ui::Element>("countdown-bar")->WorldBound();
        EXPECT_GE(stack.X, 0.0f);
        EXPECT_LE(stack.X + stack.Width, static_cast<float>(size.Width));
        EXPECT_LE(stack.Y + stack.Height, strip.Y);
        EXPECT_LE(strip.Y + strip.Height, rail.Y);
        EXPECT_GE(pointer.Y, bar.Y + bar.Height);
    }
    void CheckReference(const std::string& file)
    {
        // Saved before the comparison, so the picture is there to look at when the comparison
        // fails.
        Screen.Save(file);
        Platform::Testing::CheckAgainstReference(Screen.Surface(),
                                                 RoundCards::Testing::ReferenceDirBeside(__FILE__) / file);
    }

    Gallery::ScreenKit::Screen Screen;
    std::shared_ptr<Testing::HandSpinWheelFeed> Feed = std::make_shared<Testing::HandSpinWheelFeed>();
    std::unique_ptr<SpinWheelScreen> Game;
    int64_t NowMs = 0;
};

class SpinWheelCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(SpinWheelCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    Table table(row.Size);
    Client::Framework::GameContext context = Client::Framework::GameContext::Offline();
    // Load takes the context by value, so the session must be taken away before that call.
    if (row.Shot == Scene::Guest) context.HasSession = [] { return false; };
    ASSERT_TRUE(table.Load(context)) << "the shipped layout (CASINO_ASSETS_DIR)";
    if (row.Shot == Scene::Resting || row.Shot == Scene::Guest) {
        if (row.Shot == Scene::Guest) table.Open(4120);
        table.Run(kCaptureSettleMs);
        table.Screen.Render();
        EXPECT_EQ(table.Text("hub-cap"), "EXAMPLE");
        table.CheckReference(row.File);
        return;
    }
    table.Balance("1500.0000");
    // Rounds 4100 to 4108 are watched without a bet and leave nine spins behind; the loop ends
    // with round at 4109, the one played below.
    int64_t round = 4100;
    for (int position : {13, 36, 6, 25, 2, 30, 18, 41, 23})
        table.Watch(round++, position);

    table.Open(round);
    // The balances follow the stakes: 1500 less 100 on calm is 1400, and after half of 100 goes on
    // wild, 1400 less 50 is 1350.
    table.Bet("1400.0000");
    table.Tap("ring-wild");
    table.Tap("stake-half");
    table.Bet("1350.0000");
    if (row.Shot == Scene::History) table.Tap("context-toggle");
    if (row.Shot == Scene::Spinning || row.Shot == Scene::Landed) {
        table.Lock(round);
        // The 420 ms fix how far the wheel has turned in the Spinning picture, which gets no
        // further run below.
        table.Run(row.Shot == Scene::Spinning ? 420 : 300);
    }
    if (row.Shot == Scene::Landed) {
        table.Draw(25);
        table.Run(3600);
        // Calm pays 100 x 1.50 = 150 and wild 50 x 12.00 = 600, which takes the balance from 1350
        // to 2100. Raised after the landing, the result has nothing to wait for.
        table.Feed->Mine.Raise({round,
                                {{50, "calm", "100.0000", "1.50", "150.0000", true},
                                 {51, "wild", "50.0000", "12.00", "600.0000", true}},
                                "2100.0000"});
        table.Run(400);
    }
    if (row.Shot != Scene::Spinning) table.Run(row.Shot == Scene::Landed ? 200 : kCaptureSettleMs);
    table.Screen.Render();

    if (row.Shot == Scene::Open) {
        // Only the start is compared, because the seconds left may follow it.
        EXPECT_EQ(table.Text("countdown-label").rfind("BETS OPEN", 0), 0U);
    }
    if (row.Shot == Scene::Spinning) {
        EXPECT_EQ(table.Text("countdown-label"), "SPINNING");
    }
    if (row.Shot == Scene::Landed) {
        EXPECT_EQ(table.Text("hub-pos"), "26");
        EXPECT_EQ(table.Text("ring-result-wild"), "12.00\u00d7");
    }
    table.CheckHeldByTheStage(row.Size);
    table.CheckReference(row.File);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpinWheelCapture,
    ::testing::ValuesIn(RoundCards::Testing::AtBothSizes<Scene>("spin", {{"open", Scene::Open},
                                                                         {"spinning", Scene::Spinning},
                                                                         {"landed", Scene::Landed},
                                                                         {"history", Scene::History},
                                                                         {"resting", Scene::Resting},
                                                                         {"guest", Scene::Guest}})),
    TestNames::From(&CaptureCase::Why));

} // namespace
} // namespace Casino::Games::SpinWheel
