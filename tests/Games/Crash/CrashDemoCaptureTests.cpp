// The crash screen in demo play, opened by the game-layer registry inside the application with the
// shipped chrome and layout: practice credits in the balance and the slip, "PLAY DEMO" on the
// action. The catalogue the scripted transport answers lets crash be played on demo credits; the
// rounds come from the test's own feed. Compared with committed references at both sizes.
#include "GameKit/Demo/DemoWorld.h"

#include "CrashScreenTestKit.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/ScreenBands.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Paint/Surface.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Casino::Games::Crash::ScreenTest {
namespace {

using Platform::Testing::CaptureSize;

// One measurer, built on first use and kept until the process ends, serves the demo world and the
// renderer of both sizes, so text is laid out and painted from the same measurements.
const std::shared_ptr<Platform::Paint::PangoTextMeasurer>& Measurer()
{
    static const auto measurer = std::make_shared<Platform::Paint::PangoTextMeasurer>();
    return measurer;
}

class CrashDemo : public Demo::Testing::DemoWorld, public ::testing::WithParamInterface<CaptureSize>
{
protected:
    // The layout source, the screen factory and the scripted answers are all in place before
    // Prime, and the test body opens the screen only after that. The factory captures this, so it
    // must not run once the fixture is gone.
    CrashDemo() : DemoWorld(Measurer())
    {
        App::GameScreenRegistry::SetLayoutSourceForTests(
            [](std::string_view path) -> std::shared_ptr<const Platform::Ui::UiDocument> {
                return Platform::Host::Resources::LoadDocument(
                    std::string(App::GameScreenRegistry::ResourceFolder) + std::string(path));
            });
        App::GameLayerKit::Current().ApplyScreenBands = &Client::Framework::ScreenBands::Apply;
        (void)App::GameScreenRegistry::SetScreen("crash", [this](Platform::Host::GameObject& layer) {
            CrashScreen::Services services;
            // Hands out the fixture's own feed, not a new one, so events the test raises on it
            // reach the screen.
            services.MakeFeed = [this]() -> std::shared_ptr<ICrashFeed> { return feed; };
            // Runs when the registry builds the layer, so the screen pointer stays null until
            // crash is opened.
            screen = layer.AddComponent<CrashScreen>(Client::Framework::GameContext::ForApp(), services);
        });
        Clear("GET", "/demo/games");
        On("GET", "/demo/games", 200, Demo::Testing::Marked(R"("games":[{"slug":"crash","demo":true}])"));
        On("POST", "/demo/session", 201, Demo::Testing::SessionAnswer("ds_1", "1000.0000"));
        Prime();
    }

    // Advances in whole 16 ms frames, rounding up: 400 ms is 25 frames, while 100 ms would be 7
    // frames and 112 ms. The feed's clock moves before each frame, so a frame sees the time it
    // stands for.
    void Step(int64_t ms)
    {
        for (int64_t spent = 0; spent < ms; spent += 16) {
            feed->NowMs += 16;
            Frame(16);
        }
    }

    // Created by its initializer before the constructor body runs, so the factory registered there
    // has a feed to hand out.
    std::shared_ptr<ManualCrashFeed> feed = std::make_shared<ManualCrashFeed>();
    std::shared_ptr<CrashScreen> screen;
    Platform::Paint::PanelRenderer renderer{Measurer()};
};

TEST_P(CrashDemo, PlaysOnPracticeCreditsAndMatchesItsReference)
{
    const CaptureSize& size = GetParam();
    app.SetScreenSize({static_cast<float>(size.Width), static_cast<float>(size.Height)});
    App::GameScreenRegistry::Open("crash");
    // Gives the opened layer 25 frames to build the screen, start the demo session and subscribe;
    // the asserts below stop the test if that has not happened, since the rest dereferences the
    // screen and raises events on the feed.
    Step(400);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    ASSERT_EQ(feed->Subscribes, 1);
    EXPECT_TRUE(screen->CreditsBound());

    RoundOpen open;
    open.RoundId = "8812";
    open.ServerNowUnixMs = feed->NowMs;
    // The lock lies 5000 ms ahead and the test steps 1200 ms before it looks, so the picture is
    // taken with 3800 ms of countdown left and the round still open.
    open.LockAtUnixMs = feed->NowMs + 5000;
    open.SeedHash = "c0ffee";
    feed->Opened.Raise(open);
    feed->PeerBets.Raise(PeerBet{"Ravi", "250.0000", 1});
    feed->PeerBets.Raise(PeerBet{"Ananya", "100.0000", 2});
    // A pushed balance is not the demo credits and is ignored.
    feed->Balance.Raise(std::string("5.0000"));
    Step(1200);

    auto* layer = App::GameScreenRegistry::OpenLayerRoot();
    ASSERT_NE(layer, nullptr);
    // Checked for null before use, and it comes from the same slip as the value and hint labels
    // read after it.
    auto* label = layer->Q<Platform::Ui::Label>("slip-a-action-label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "PLAY DEMO");
    EXPECT_EQ(layer->Q<Platform::Ui::Label>("slip-a-action-value")->Text(), "100.00 CREDITS");
    EXPECT_EQ(layer->Q<Platform::Ui::Label>("slip-a-hint")->Text(), "Demo 1000.00 CREDITS");
    EXPECT_EQ(screen->Balance(), Platform::Decimal(1000)) << "the credits, not the pushed balance";

    Platform::Paint::Surface surface(size.Width, size.Height);
    (void)renderer.Render(app.Ui().PanelsInDrawOrder(), surface, 1.0f);
    // The reference is found beside this source file, one image for each size tag, so a new size
    // needs its own image.
    Platform::Testing::CheckAgainstReference(surface,
                                             std::filesystem::path(__FILE__).parent_path() / "reference" /
                                                 ("screen-demo-" + std::string(size.Tag) + ".png"),
                                             {40, 0.02});
}

INSTANTIATE_TEST_SUITE_P(Sizes, CrashDemo,
                         ::testing::Values(Platform::Testing::kPhone, Platform::Testing::kTall),
                         [](const ::testing::TestParamInfo<CaptureSize>& row) {
                             // Test names may hold only letters, digits and underscores, so the
                             // size is joined with an x.
                             return "size_" + std::to_string(row.param.Width) + "x" +
                                    std::to_string(row.param.Height);
                         });

} // namespace
} // namespace Casino::Games::Crash::ScreenTest
