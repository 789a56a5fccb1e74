// The Car Roulette table as a player sees it, from its shipped layout and sheets, driven through a
// hand-held feed so every capture is the same: bets open with stakes on the board and the peers in
// the rail, the wheel turning after the lock, the landing with its hub stamp and verdict (won and
// lost), the trends open, the resting example, and a guest. Rendered at the window's size and at
// 720 x 1280 and compared with committed references; CASINO_UPDATE_REFERENCE=1 rewrites them
// (look at them before committing).

#include "Games/CarRoulette/CarRouletteScreen.h"

// The capture kit reads the card tables' records from here.
#include "GameKit/RoundCards/RoundTableFlow.h"

#include "Gallery/Feel/GalleryScreenKit.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/RoundTableCapture.h"
#include "HandCarRouletteFeed.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Casino::Games::CarRoulette {
namespace {

using RoundCards::Testing::kCaptureFrameMs;
using RoundCards::Testing::kCaptureSettleMs;
using RoundCards::Testing::WindowSize;

// The moment of the round a picture shows. The test body branches on it, so a new value needs its
// own steps there and an entry in the list at the end.
enum class Scene
{
    Open,
    Spinning,
    Won,
    Lost,
    Trends,
    Resting,
    Guest,
};

using CaptureCase = RoundCards::Testing::CaptureCase<Scene>;

// Holds one screen, the feed that drives it and the game under test. Load has to succeed before
// anything else is used, since Game is null until then and the layout's elements are not in the
// tree.
struct Table
{
    explicit Table(const WindowSize& size) : Screen(size.Width, size.Height) {}

    // Returns false when there is no asset root, when the document cannot be loaded, or when the
    // game does not report itself wired after its first frames.
    bool Load(Client::Framework::GameContext context)
    {
        if (!Platform::Host::Resources::Root()) return false;
        // Documents cached by an earlier case in the same process are dropped, so each case loads
        // the layout afresh.
        Platform::Ui::UiDocument::ClearCache();
        const auto document =
            Platform::Host::Resources::LoadDocument("UI/" + std::string(CarRouletteScreen::kDocumentPath));
        if (!document) return false;
        auto container = document->Instantiate(Screen.Root());
        // Lets the layout grow into the free space of the root instead of keeping to the size of
        // its content.
        container->Style().SetFlexGrow(1.0f);
        // The factory hands out the same shared feed that the test raises events on; a new feed
        // made here would leave the screen deaf to them.
        Game = std::make_unique<CarRouletteScreen>([feed = Feed] { return feed; });
        Game->Attach(container.get(), std::move(context));
        Run(5 * kCaptureFrameMs);
        return Game->Wired();
    }
    // Time moves in whole frames and NowMs carries over between calls, so the clock never goes
    // back. A length that is not a multiple of the frame is rounded up to the next one, and zero
    // runs nothing.
    void Run(int64_t ms)
    {
        for (int64_t t = 0; t < ms; t += kCaptureFrameMs) {
            NowMs += kCaptureFrameMs;
            Screen.UpdateAt(NowMs);
        }
    }
    // The name must belong to a Label in the loaded layout, because the query's result is used
    // straight away.
    std::string Text(std::string_view name) { return Screen.Root().Q<Platform::Ui::Label>(name)->Text(); }
    void Tap(std::string_view name)
    {
        Platform::Testing::Click(*Screen.Root().Q<Platform::Ui::Button>(name));
    }
    void Open(int64_t round)
    {
        Feed->OpenedEvent.Raise(Rounds::RoundOpened{round, 20000, "10.0000", "5000.0000"});
    }
    void Lock(int64_t round) { Feed->Locked.Raise(Rounds::RoundLocked{round, 4000}); }
    // The draw is raised first and 5000 ms pass before returning, so whatever the caller raises
    // next, such as Settled, arrives after the wheel has had that time.
    void Land(int position, const char* car)
    {
        Feed->DrawnEvent.Raise(CarOutcome{position, std::string(car)});
        Run(5000);
    }
    void Balance(const char* amount) { Feed->Balance.Raise(Rounds::BalanceChanged{amount, "0", "snapshot"}); }
    // A whole round without the player's bets, to fill the trends.
    void PlayRound(int64_t round, int position)
    {
        // The events follow a round's order of opened, locked, drawn and settled, all under one
        // round number.
        Open(round);
        Lock(round);
        // The car is looked up on the ring, so it agrees with the position. The position must be a
        // valid index into CarWheel::Ring.
        Land(position, CarWheel::Ring[static_cast<std::size_t>(position)].data());
        Feed->Settled.Raise(Rounds::RoundSettled{round, 4000, 9});
    }
    // The picture is saved before the comparison, so it is there to look at when the check fails.
    // Render must have been called first, as this reads the surface as it stands.
    void CheckReference(const std::string& file)
    {
        Screen.Save(file);
        Platform::Testing::CheckAgainstReference(Screen.Surface(),
                                                 RoundCards::Testing::ReferenceDirBeside(__FILE__) / file);
    }

    // Members are destroyed in reverse order, so Game goes before the feed and the screen it is
    // attached to.
    Gallery::ScreenKit::Screen Screen;
    std::shared_ptr<Testing::HandCarRouletteFeed> Feed = std::make_shared<Testing::HandCarRouletteFeed>();
    std::unique_ptr<CarRouletteScreen> Game;
    int64_t NowMs = 0;
};

class CarRouletteCapture : public ::testing::TestWithParam<CaptureCase>
{
};

// Each scene takes the same road up to a point: load, seven finished rounds, an open round with
// stakes, then its own steps. Resting leaves early, before any feed event is raised.
TEST_P(CarRouletteCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    Table table(row.Size);
    Client::Framework::GameContext context = Client::Framework::GameContext::Offline();
    // A guest keeps the offline context's own HasSession; the other scenes replace it to count as
    // signed in.
    if (row.Shot != Scene::Guest) context.HasSession = [] { return true; };
    ASSERT_TRUE(table.Load(context)) << "the shipped layout (CASINO_ASSETS_DIR)";
    if (row.Shot == Scene::Resting) {
        table.Run(kCaptureSettleMs);
        table.Screen.Render();
        EXPECT_EQ(table.Text("hub-caption"), "EXAMPLE");
        table.CheckReference(row.File);
        return;
    }
    // A guest has no wallet to read.
    if (row.Shot != Scene::Guest) table.Balance("2500.0000");
    // The seven rounds below take the numbers 610 to 616, which leaves 617 for the round in the
    // picture.
    int64_t round = 610;
    for (int position : {1, 10, 45, 8, 19, 2, 13})
        table.PlayRound(round++, position);

    table.Open(round);
    // Raised after Open and with the same round number, so the peers belong to the round now
    // taking bets.
    table.Feed->Snapshot.Raise(CarTableSnapshot{round,
                                                14,
                                                {{"Meera", "250.0000", 0},
                                                 {"Kabir", "100.0000", 0},
                                                 {"Isha", "500.0000", 0},
                                                 {"Arjun", "50.0000", 0}}});
    // The balances follow the stakes: 2500 less 100 on the sedan leaves 2400, and the doubled
    // stake of 200 on the supercar leaves 2200. Each bet is accepted before the next tap, and
    // Accept's first argument counts them from 0.
    if (row.Shot != Scene::Guest) {
        table.Tap("bet-sedan");
        table.Feed->Accept(0, "2400.0000");
        table.Tap("stake-double");
        table.Tap("bet-supercar");
        table.Feed->Accept(1, "2200.0000");
    }
    table.Run(400);
    // Locked but never drawn, so after 900 ms the table is still waiting for its result.
    if (row.Shot == Scene::Spinning) {
        table.Lock(round);
        table.Run(900);
    }
    if (row.Shot == Scene::Won || row.Shot == Scene::Lost) {
        table.Lock(round);
        table.Run(600);
        // Position 45 is the supercar, which the player backed. Position 24 is the suv, which
        // carries neither bet, so both stakes lose.
        table.Land(row.Shot == Scene::Won ? 45 : 24, row.Shot == Scene::Won ? "supercar" : "suv");
        table.Feed->Settled.Raise(Rounds::RoundSettled{round, 4000, 16});
        const bool won = row.Shot == Scene::Won;
        // In the winning case 200 at 45.6 pays 9120, and 2200 plus 9120 gives the balance of
        // 11320. The sedan bet loses in both cases, and a lost round leaves the balance at 2200.
        table.Feed->Mine.Raise(
            Rounds::MyRoundResult{round,
                                  {Rounds::MyBet{50, "sedan", "100.0000", "0", "0.0000", false},
                                   Rounds::MyBet{51, "supercar", "200.0000", won ? "45.6" : "0",
                                                 won ? "9120.0000" : "0.0000", won}},
                                  won ? "11320.0000" : "2200.0000"});
        table.Run(kCaptureSettleMs);
    }
    // Opened only now, when the seven finished rounds have given the trends something to show.
    if (row.Shot == Scene::Trends) {
        table.Tap("context-toggle");
        table.Run(kCaptureSettleMs);
    }
    // The other scenes have already run their time above. Spinning is left out on purpose, since
    // more frames would move it past the moment it is meant to show.
    if (row.Shot == Scene::Open || row.Shot == Scene::Guest) table.Run(kCaptureSettleMs);
    // Draws the final state, after the last frame and before the surface is compared.
    table.Screen.Render();

    // These text checks come before the picture, so a wrong state is reported in words and not
    // only as differing pixels. Trends and Guest rely on the picture alone.
    if (row.Shot == Scene::Open) {
        EXPECT_EQ(table.Text("board-stake-caption"), "ON THIS ROUND");
    }
    if (row.Shot == Scene::Spinning) {
        EXPECT_EQ(table.Text("countdown-label"), "SPINNING");
    }
    if (row.Shot == Scene::Won) {
        EXPECT_EQ(table.Text("hub-value"), "Supercar");
    }
    if (row.Shot == Scene::Lost) {
        EXPECT_EQ(table.Text("hub-value"), "SUV");
    }
    table.CheckReference(row.File);
}

// Seven scenes at two sizes make fourteen cases, each with its own reference file.
INSTANTIATE_TEST_SUITE_P(
    Cases, CarRouletteCapture,
    ::testing::ValuesIn(RoundCards::Testing::AtBothSizes<Scene>("car", {{"open", Scene::Open},
                                                                        {"spinning", Scene::Spinning},
                                                                        {"won", Scene::Won},
                                                                        {"lost", Scene::Lost},
                                                                        {"trends", Scene::Trends},
                                                                        {"resting", Scene::Resting},
                                                                        {"guest", Scene::Guest}})),
    TestNames::From(&CaptureCase::Why));

} // namespace
} // namespace Casino::Games::CarRoulette
