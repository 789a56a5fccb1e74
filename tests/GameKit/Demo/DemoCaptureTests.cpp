// Demo play as a player sees it: the demo strip across a game layer (a guest's and a signed-in
// player's) and each sign-up sheet over it, rendered with the Cairo painter at the window's size
// and at 720 x 1280, compared with committed references. CASINO_UPDATE_REFERENCE=1 rewrites the
// references (look at them before committing).

#include "DemoWorld.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Paint/Surface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Demo {
namespace {

using Platform::Testing::CaptureSize;
using Testing::ErrorAnswer;
using Testing::SessionAnswer;

// Past the panel's rise and the scrim's fade.
constexpr int64_t kSettledMs = 700;

std::filesystem::path ReferenceDir()
{
    return std::filesystem::path(__FILE__).parent_path() / "reference";
}

// A plain chrome bar in the house's colours: the strip is what these captures are about.
constexpr const char* kCaptureChrome = R"(<UI>
  <VisualElement name="game-chrome" style="flex-direction: row; align-items: center; height: 56px; padding: 0 14px 0 14px; background-color: #121a29">
    <Button name="game-chrome-back" style="width: 40px; height: 40px; border-radius: 20px; background-color: #213050; align-items: center; justify-content: center"><Label text="&lt;" style="color: #f3efe6; font-size: 18px"/></Button>
    <Label text="Limbo" style="margin-left: 12px; color: #f3efe6; font-size: 18px; -unity-font-style: bold"/>
    <VisualElement style="flex-grow: 1"/>
    <Button name="game-chrome-signin" style="height: 36px; padding: 0 14px 0 14px; border-radius: 18px; background-color: #e9b949; align-items: center; justify-content: center"><Label text="Sign in" style="color: #2a1b05; font-size: 13px"/></Button>
  </VisualElement>
</UI>)";

// A game's stage behind the strip: a round table and a bet bar.
constexpr const char* kCaptureGame = R"(<UI>
  <VisualElement name="screen" class="game-screen" style="flex-grow: 1; padding: 18px; background-color: #0c111c; justify-content: space-between">
    <VisualElement style="flex-grow: 1; margin-bottom: 18px; border-radius: 28px; background-color: #0d5a3b; border-width: 2px; border-color: #3a2212; align-items: center; justify-content: center">
      <Label text="2.00x" style="color: #ffe29a; font-size: 44px"/>
    </VisualElement>
    <VisualElement style="height: 58px; border-radius: 18px; background-color: #e9b949; align-items: center; justify-content: center">
      <Label text="PLAY DEMO" style="color: #2a1b05; font-size: 18px"/>
    </VisualElement>
  </VisualElement>
</UI>)";

struct Scene
{
    const char* Name;
    bool SignedIn;
    // The session's open answer.
    int64_t OpenStatus;
    std::string OpenBody;
    std::function<void()> Stage;
};

const std::vector<Scene>& Scenes()
{
    static const std::vector<Scene> scenes = {
        {"strip-guest", false, 201, SessionAnswer("ds_1", "1000.0000"), [] {}},
        {"strip-player", true, 201, SessionAnswer("ds_1", "987.5000"), [] {}},
        {"after-win", false, 201, SessionAnswer("ds_1", "1012.5000"),
         [] { DemoPlay::NoteWin(Platform::Decimal::Parse("2.5"), Platform::Decimal::Parse("12.5")); }},
        {"out-of-credits", false, 201, SessionAnswer("ds_1", "0.0000"), [] { DemoPlay::NoteOutOfCredits(); }},
        {"unavailable-busy", false, 429, ErrorAnswer("demo_rate_limited", R"({"retryAfterMs":60000})"),
         [] { DemoPlay::NoteOutOfCredits(); }},
        {"unavailable", false, 500, ErrorAnswer("internal_error"), [] { DemoPlay::NoteOutOfCredits(); }},
    };
    return scenes;
}

struct SceneAtSize
{
    std::size_t Index;
    CaptureSize Size;
};

std::vector<SceneAtSize> ScenesAtBothSizes()
{
    std::vector<SceneAtSize> all;
    for (std::size_t i = 0; i < Scenes().size(); ++i) {
        all.push_back({i, Platform::Testing::kPhone});
        all.push_back({i, Platform::Testing::kTall});
    }
    return all;
}

class DemoCaptureWorld : public Testing::DemoWorld
{
public:
    DemoCaptureWorld() : DemoWorld(Measurer()) {}

    static std::shared_ptr<Platform::Paint::PangoTextMeasurer> Measurer()
    {
        static auto measurer = std::make_shared<Platform::Paint::PangoTextMeasurer>();
        return measurer;
    }

    void Capture(const SceneAtSize& at)
    {
        const Scene& scene = Scenes()[at.Index];
        ChromeLayout = kCaptureChrome;
        GameLayout = kCaptureGame;
        app.SetScreenSize({static_cast<float>(at.Size.Width), static_cast<float>(at.Size.Height)});
        Prime();
        if (scene.SignedIn) {
            SignIn();
            DemoPlay::Prefer(true);
        }
        On("POST", "/demo/session", scene.OpenStatus, scene.OpenBody);
        OpenGame("limbo");
        ASSERT_TRUE(DemoPlay::IsActive());
        scene.Stage();
        Run(kSettledMs);
        // The test socket never connects, so a signed-in player's reconnecting pill would cover
        // the strip; these captures are about the strip and the sheets.
        if (auto* banner = Root().ModalLayer() != nullptr ? Root().ModalLayer()->Q("conn-layer") : nullptr)
            banner->Style().SetDisplay(Platform::Ui::Display::None);
        Frame();

        Platform::Paint::PanelRenderer renderer(Measurer());
        Platform::Paint::Surface surface(at.Size.Width, at.Size.Height);
        (void)renderer.Render(app.Ui().PanelsInDrawOrder(), surface, 1.0f);
        const auto path =
            ReferenceDir() / (std::string(scene.Name) + "-" + std::string(at.Size.Tag) + ".png");
        Platform::Testing::CheckAgainstReference(surface, path);
    }
};

class DemoCapture : public DemoCaptureWorld, public ::testing::WithParamInterface<SceneAtSize>
{
};

TEST_P(DemoCapture, LooksAsItsReference)
{
    Capture(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scenes, DemoCapture, ::testing::ValuesIn(ScenesAtBothSizes()),
                         [](const ::testing::TestParamInfo<SceneAtSize>& row) {
                             std::string name = std::string(Scenes()[row.param.Index].Name) + "_" +
                                                std::string(row.param.Size.Tag);
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

} // namespace
} // namespace Casino::Demo
