// The crash screen as a player sees it, on the shipped layout and sheets with the Cairo painter at
// 390 x 844 and 720 x 1280: the betting window, flights at about 1.5x and 20x, the crash, a
// cash-out in its celebration and then under the crash stamp, a flight whose link dropped, the auto
// cash-out sheet and a guest. Compared
// with committed references; CASINO_UPDATE_REFERENCE=1 rewrites them (look at them before committing).
#include "CrashScreenTestKit.h"

#include "Feel/Depth/ScreenDepth.h"
#include "Feel/Dress/GameDress.h"
#include "GameKit/Framework/ScreenBands.h"
#include "Games/Crash/CrashCurve.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace Casino::Games::Crash::ScreenTest {
namespace {

using Platform::Decimal;
using Platform::Testing::CaptureSize;

// A new scene needs a case in Build and an entry in Shots; without the entry it is never captured.
enum class Scene
{
    Open,
    FlyingLow,
    FlyingHigh,
    Crashed,
    CashedOut,
    CashedOutThenCrashed,
    LinkLost,
    TargetSheet,
    Guest
};

// One picture to take. Name and the size's tag form both the test name and the file name of the
// reference, so renaming a scene leaves its old reference unused.
struct Shot
{
    Scene What;
    const char* Name;
    CaptureSize Size;
};

// Built from the path of this source file, so the references are found beside it whatever
// directory the tests are started from. It relies on the compiler having recorded a path that
// still exists at run time.
std::filesystem::path ReferenceDir()
{
    return std::filesystem::path(__FILE__).parent_path() / "reference";
}

class CrashScreenCapture : public ScreenWorld, public ::testing::WithParamInterface<Shot>
{
protected:
    // The measurer exists before the world: the base is built first.
    CrashScreenCapture() : ScreenWorld(Measurer()) {}

    // A static function with a local static, because the constructor needs the measurer before the
    // members of this class exist. The world and the renderer share the one instance, so text is
    // laid out and painted with the same measurements.
    static const std::shared_ptr<Platform::Paint::PangoTextMeasurer>& Measurer()
    {
        static const auto measurer = std::make_shared<Platform::Paint::PangoTextMeasurer>();
        return measurer;
    }

    // A few settled rounds behind the current one, so the history strip and trend show.
    void PastRounds()
    {
        // Played in this order, so 1.08 is the newest point. The ids run from 8800 to 8807 and
        // stay clear of 8812, the round the scenes use.
        const char* points[] = {"1.24", "3.87", "1.02", "12.40", "2.10", "1.55", "27.31", "1.08"};
        int id = 8800;
        // Takes every point through a whole round. The frame between lock and draw gives the round
        // a curve tick before it crashes.
        for (const char* point : points) {
            const std::string round = std::to_string(id++);
            OpenRound(round);
            LockRound(round, 0);
            Frame();
            DrawRound(round, point);
            SettleRound(round, 6);
        }
    }
    // What every game layer gets from the registry: the chrome's band and dress sheets, the
    // bands, the house dress (ribbon, glosses) and the depth walk.
    void DressAsTheRegistryDoes()
    {
        Platform::Ui::Element& layerRoot = Root();
        for (const char* sheet : {"UI/Feel/Dress.css", "UI/Framework/GameBands.css"}) {
            const auto text = Platform::Host::Resources::LoadText(sheet);
            // A missing sheet ends this helper at once, before the text is read through an empty
            // optional.
            ASSERT_TRUE(text.has_value()) << sheet;
            layerRoot.AddStyleSheet(Platform::Ui::StyleSheet::Parse(*text, sheet));
        }
        layerRoot.AddClass("game-layer");
        Client::Feel::ScreenDepth::AdoptWhenReady(&layerRoot);
        Client::Framework::ScreenBands::Apply(&layerRoot);
        Client::Feel::GameDress::Apply(&layerRoot, screen->Root());
        Run(200);
    }
    // Starts the flight of round 8812 and runs the clock until the curve has reached the given
    // multiple.
    void FlyTo(const char* multiple)
    {
        LockRound("8812", 0);
        // Inverts the curve to get the time for the multiple. Rounding up matters: cutting the
        // fraction would ask for a time just short of it, and for 1.52 the figure could still be a
        // step below.
        const auto ms =
            static_cast<int64_t>(std::ceil(CrashCurve::MillisecondsToReach(Decimal::Parse(multiple))));
        Run(ms);
    }
    void PlaceAccepted()
    {
        // The tap makes the slip send its bet, and the ack below answers that bet, the newest in
        // the feed. Round 8812 must therefore be open and the slip ready to bet, or there is no
        // call for back() to return.
        Tap("slip-a-action");
        BetPlaced ack;
        ack.BetId = "b1";
        ack.RoundId = "8812";
        ack.AutoCashOut = "2.0000";
        ack.CapMultiplier = "1000.0000";
        feed->Bets.back().OnPlaced(ack);
    }
    // Names and stakes are paired by index, so both lists must keep the same length as the loop's
    // five passes. The last value runs from 1 to 5.
    void Players()
    {
        const char* names[] = {"Ravi", "Ananya", "_max", "Kiran", "Sofia"};
        const char* stakes[] = {"250.0000", "100.0000", "40.0000", "500.0000", "75.0000"};
        for (int i = 0; i < 5; ++i)
            feed->PeerBets.Raise(PeerBet{names[i], stakes[i], i + 1});
    }

    // Brings the screen to the moment to be painted. The steps before the switch are common to the
    // scenes and their order counts: the guest flag is set before the screen opens, and the past
    // rounds are over before round 8812 opens.
    void Build(Scene scene)
    {
        if (scene == Scene::Guest) signedIn = false;
        Open();
        DressAsTheRegistryDoes();
        PastRounds();
        OpenRound("8812");
        PushBalance("2480.0000");
        Players();
        switch (scene) {
        case Scene::Open:
        case Scene::Guest:
            Run(1700);
            break;
        case Scene::FlyingLow:
            PlaceAccepted();
            FlyTo("1.52");
            break;
        case Scene::FlyingHigh:
            PlaceAccepted();
            FlyTo("20.30");
            break;
        case Scene::Crashed:
            PlaceAccepted();
            FlyTo("2.35");
            DrawRound("8812", "2.35");
            // Gives the crash time to play, so the picture shows the screen 700 ms after the draw
            // and not its first frame.
            Run(700);
            break;
        case Scene::CashedOut: {
            // Removes the slip's auto cash-out target before the bet is placed, as this scene
            // cashes out by a tap of its own.
            screen->SlipA().SetTarget(std::nullopt, false);
            PlaceAccepted();
            FlyTo("2.14");
            Tap("slip-a-action");
            CashOutAck paid;
            paid.BetId = "b1";
            paid.Multiplier = "2.14";
            paid.Payout = "214.0000";
            feed->CashOuts.back().OnAck(paid);
            // Only 300 ms after the paid answer, which catches the celebration while it is on.
            Run(300);
            break;
        }
        case Scene::CashedOutThenCrashed: {
            screen->SlipA().SetTarget(std::nullopt, false);
            PlaceAccepted();
            FlyTo("1.40");
            Tap("slip-a-action");
            CashOutAck paid;
            paid.BetId = "b1";
            paid.Multiplier = "1.40";
            paid.Payout = "140.0000";
            feed->CashOuts.back().OnAck(paid);
            // Much longer than the 300 ms of the scene above, so the draw comes well after the
            // cash-out and the crash stamp is captured over a slip that has already won.
            Run(2600);
            DrawRound("8812", "2.35");
            Run(700);
            break;
        }
        case Scene::LinkLost:
            PlaceAccepted();
            FlyTo("1.52");
            feed->Link.Raise(false);
            Run(400);
            break;
        case Scene::TargetSheet:
            Tap("slip-a-auto");
            Run(700);
            break;
        }
    }

    // The surface is kept in a member so that the returned reference stays valid; it lasts until
    // the next call, which replaces the surface.
    const Platform::Paint::Surface& Render(const CaptureSize& size)
    {
        surface = std::make_unique<Platform::Paint::Surface>(size.Width, size.Height);
        (void)renderer.Render(app.Ui().PanelsInDrawOrder(), *surface, 1.0f);
        return *surface;
    }

    Platform::Paint::PanelRenderer renderer{Measurer()};
    std::unique_ptr<Platform::Paint::Surface> surface;
};

TEST_P(CrashScreenCapture, MatchesItsReference)
{
    const Shot& shot = GetParam();
    // Set before the screen is built, so its layout is made for the size the picture is taken at.
    app.SetScreenSize({static_cast<float>(shot.Size.Width), static_cast<float>(shot.Size.Height)});
    Build(shot.What);
    // One more frame, so that what the scene changed last is laid out before the panels are
    // painted.
    Frame();
    Platform::Testing::CheckAgainstReference(
        Render(shot.Size),
        ReferenceDir() / (std::string("screen-") + shot.Name + "-" + std::string(shot.Size.Tag) + ".png"),
        {40, 0.02});
}

// Pairs the nine scenes with the two sizes, which makes eighteen captures.
std::vector<Shot> Shots()
{
    const std::pair<Scene, const char*> scenes[] = {{Scene::Open, "open"},
                                                    {Scene::FlyingLow, "flying-1.5x"},
                                                    {Scene::FlyingHigh, "flying-20x"},
                                                    {Scene::Crashed, "crashed"},
                                                    {Scene::CashedOut, "cashed-out"},
                                                    {Scene::CashedOutThenCrashed, "cashed-out-crashed"},
                                                    {Scene::LinkLost, "link-lost"},
                                                    {Scene::TargetSheet, "target-sheet"},
                                                    {Scene::Guest, "guest"}};
    std::vector<Shot> shots;
    for (const auto& [scene, name] : scenes)
        for (const CaptureSize& size : {Platform::Testing::kPhone, Platform::Testing::kTall})
            shots.push_back({scene, name, size});
    return shots;
}

INSTANTIATE_TEST_SUITE_P(Scenes, CrashScreenCapture, ::testing::ValuesIn(Shots()),
                         [](const ::testing::TestParamInfo<Shot>& row) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // flying-1.5x becomes flying_1_5x. The reference file keeps the
                             // original spelling, as its name is put together separately.
                             std::string name =
                                 std::string(row.param.Name) + "_" + std::string(row.param.Size.Tag);
                             // The cast in the loop is needed because isalnum is undefined for
                             // negative values, which a plain char can hold.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

} // namespace
} // namespace Casino::Games::Crash::ScreenTest
