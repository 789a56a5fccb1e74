// The Rickshaw road as a player sees it, in the game's own art sheet: four stages on the house's
// dark room (at the kerb before a run, mid-climb straining toward a capped far stretch, wrecked
// with the disclosed traffic, and cashed out with the sweep running over the crossed lanes),
// rendered with the Cairo painter at the window's size and at 720 x 1280 and compared with
// committed references; CASINO_UPDATE_REFERENCE=1 rewrites them (look at them before committing).

#include "Gallery/Feel/GalleryScreenKit.h"
#include "Games/RickshawRun/RickshawRoadArt.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::RickshawRun {
namespace {

using Gallery::ScreenKit::Screen;
using Kind = RickshawLaneKind;
using Platform::Ui::Color;
using Platform::Ui::Element;
using WindowSize = Platform::Testing::CaptureSize;

constexpr int64_t kFrameMs = 16;
// The house's motion tokens: spring, normal and slow.
constexpr float kSpringMs = 320;
constexpr float kWreckMs = 240;
constexpr float kSweepMs = 420;
constexpr int kLanes = 20;
constexpr int kCap = 12;
// The moves glide until here; then the wreck plays out; the sweep starts late so that its
// front is still over the crossed lanes when the shot is taken.
constexpr int64_t kMovedMs = 1200;
constexpr int64_t kSweepFromMs = 1600;
constexpr int64_t kShotMs = 1800;

enum class Scene
{
    Kerb,
    Climbing,
    Wrecked,
    CashedOut
};
constexpr std::array<Scene, 4> kScenes{Scene::Kerb, Scene::Climbing, Scene::Wrecked, Scene::CashedOut};

struct CaptureCase
{
    std::string_view Why;
    WindowSize Size;
};

std::filesystem::path ReferenceDir()
{
    return std::filesystem::path(__FILE__).parent_path() / "reference";
}

// Two rows of two stages, each a rounded window onto the road.
std::string Page(const WindowSize& size)
{
    std::string rows;
    for (int r = 0; r < 2; ++r) {
        rows += R"(<VisualElement style="flex-grow: 1; flex-direction: row; margin-bottom: 12px">)";
        for (int c = 0; c < 2; ++c) {
            const std::string n = std::to_string(2 * r + c);
            rows +=
                R"(<VisualElement name="stage-)" + n +
                R"(" style="flex-grow: 1; flex-basis: 0; overflow: hidden; border-radius: 18px; border-width: 1px; border-color: #2b3b5c; background-color: #03050c)" +
                (c == 0 ? "; margin-right: 12px" : "") + R"("/>)";
        }
        rows += "</VisualElement>";
    }
    return R"(<UI>
  <Style src="UI/Theme/Theme.css"/>
  <Style src="UI/RickshawRun/RickshawRunArt.css"/>
  <VisualElement name="page" class="theme-root" style="width: )" +
           std::to_string(size.Width) + "px; height: " + std::to_string(size.Height) +
           R"(px; padding: 16px; padding-bottom: 4px; background-color: #070a11">)" + rows + R"(
  </VisualElement>
</UI>)";
}

// The kinds the road track would hand over for each scene.
std::vector<Kind> KindsOf(Scene scene)
{
    std::vector<Kind> kinds(kLanes + 1, Kind::Ahead);
    const auto crossed = [&](int upTo) {
        for (int i = 1; i <= upTo; ++i)
            kinds[static_cast<std::size_t>(i)] = Kind::Crossed;
    };
    switch (scene) {
    case Scene::Kerb:
        kinds[1] = Kind::Live;
        break;
    case Scene::Climbing:
        crossed(5);
        kinds[6] = Kind::Live;
        for (int i = kCap + 1; i <= kLanes; ++i)
            kinds[static_cast<std::size_t>(i)] = Kind::Capped;
        break;
    case Scene::Wrecked:
        crossed(4);
        kinds[5] = Kind::Wreck;
        kinds[9] = Kind::Doomed;
        kinds[14] = Kind::Doomed;
        break;
    case Scene::CashedOut:
        crossed(7);
        break;
    }
    return kinds;
}

int CameraOf(Scene scene)
{
    switch (scene) {
    case Scene::Kerb:
        return 0;
    case Scene::Climbing:
        return 5;
    case Scene::Wrecked:
        return 5;
    case Scene::CashedOut:
        return 7;
    }
    return 0;
}

float Luma(const Color& c)
{
    return 0.2126f * c.R + 0.7152f * c.G + 0.0722f * c.B;
}

class RickshawRoadCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(RickshawRoadCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder";
    Screen screen(row.Size.Width, row.Size.Height);
    const Gallery::ScreenKit::FailOnLog quiet;
    Platform::Ui::UiDocument::ClearCache();
    const auto document = Platform::Ui::UiDocument::Parse(Page(row.Size), "RickshawRoadPage.xml",
                                                          Platform::Host::Resources::TextResolver());
    ASSERT_TRUE(document);
    document->Instantiate(screen.Root());

    std::array<std::shared_ptr<RickshawRoadArt>, kScenes.size()> roads;
    for (std::size_t i = 0; i < kScenes.size(); ++i) {
        Element* stage = screen.Root().Q("stage-" + std::to_string(i));
        ASSERT_NE(stage, nullptr);
        roads[i] = std::make_shared<RickshawRoadArt>();
        stage->Insert(0, roads[i]);
        roads[i]->SetDurations(kSpringMs, kWreckMs, kSweepMs);
        roads[i]->SetLaneCount(kLanes);
        roads[i]->SetLanes(KindsOf(kScenes[i]));
        roads[i]->MoveTo(0, true);
        roads[i]->SetReducedMotion(false);
    }
    int64_t now = 0;
    const auto runTo = [&](int64_t until) {
        for (; now <= until; now += kFrameMs)
            screen.UpdateAt(now);
    };
    runTo(3 * kFrameMs);
    for (std::size_t i = 0; i < kScenes.size(); ++i) {
        const Scene scene = kScenes[i];
        if (scene == Scene::Kerb) continue;
        roads[i]->MoveTo(CameraOf(scene), false);
        if (scene == Scene::Climbing) roads[i]->SetStraining(true);
    }
    runTo(kMovedMs);
    roads[2]->Wreck(5);
    runTo(kSweepFromMs);
    roads[3]->Celebrate();
    runTo(kShotMs);
    const Platform::Paint::Surface& shot = screen.Render();

    // What must hold whatever the pixels.
    for (std::size_t i = 0; i < kScenes.size(); ++i) {
        const RickshawRoadArt& road = *roads[i];
        ASSERT_TRUE(road.HasBox()) << "stage " << i;
        EXPECT_NEAR(road.Anchor(), static_cast<float>(CameraOf(kScenes[i])), 0.01f)
            << "stage " << i << " settled";
        const auto bound = road.WorldBound();
        // The rickshaw's bumper, beside its plate, just above its base point at the fixed depth.
        const float depth = road.DepthAt(road.Anchor());
        const float base = road.YAt(depth);
        const float width = 2 * road.HalfAt(depth) * RickshawRoadArt::RickSpan;
        const Color canopy =
            screen.At(Platform::Ui::Vec2{bound.X + road.CentreX() - 0.3f * width,
                                         bound.Y + base - 0.135f * RickshawRoadArt::RickRatio * width});
        if (kScenes[i] == Scene::Wrecked) {
            EXPECT_GT(canopy.R, canopy.G + 0.2f)
                << "the wrecked rickshaw turns red " << Gallery::ScreenKit::Describe(canopy);
        } else {
            EXPECT_GT(canopy.G, canopy.R + 0.15f)
                << "stage " << i << ": the rickshaw is emerald " << Gallery::ScreenKit::Describe(canopy);
        }
        const Color glow =
            screen.At(Platform::Ui::Vec2{bound.X + road.CentreX(), bound.Y + road.Horizon() - 2});
        const Color zenith =
            screen.At(Platform::Ui::Vec2{bound.X + road.CentreX(), bound.Y + 0.02f * bound.Height});
        EXPECT_GT(Luma(glow), Luma(zenith)) << "stage " << i << ": the city glows on the horizon";
    }
    EXPECT_FALSE(roads[2]->Straining());
    EXPECT_GT(roads[3]->SweepProgress(), 0.0f);
    EXPECT_LT(roads[3]->SweepProgress(), 0.5f) << "the sweep is still running over the crossed lanes";

    const std::string file = "rickshaw-road-" + std::string(row.Size.Tag) + ".png";
    screen.Save(file);
    Platform::Testing::CheckAgainstReference(shot, ReferenceDir() / file);
}

INSTANTIATE_TEST_SUITE_P(Cases, RickshawRoadCapture,
                         ::testing::Values(CaptureCase{"phone", Platform::Testing::kPhone},
                                           CaptureCase{"tall", Platform::Testing::kTall}),
                         TestNames::From(&CaptureCase::Why));

} // namespace
} // namespace Casino::Games::RickshawRun
