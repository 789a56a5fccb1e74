/*
 * Stages nine states of the sign-in layer, seven on the sheet and two on the splash, and compares
 * a rendered frame of each with a stored PNG at two window sizes. A scene table supplies the
 * staging callbacks, and pairing it with the sizes makes 18 parameterized tests. Each test builds
 * a screen, runs one frame, stages its scene, runs 700 ms on the manual clock, checks the log and
 * then renders. The main-thread queue and the haptics are process-wide, so the screen resets them
 * at both ends of its life, and the sheet has to be gone before the closing reset.
 */
#include "App/Auth/AuthController.h"
#include "App/Auth/Spinner.h"
#include "AuthTestKit.h"
#include "Feel/Depth/ScreenDepth.h"
#include "Gallery/Feel/GalleryScreenKit.h"
#include "Net/Rest/FakeTransport.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Paint/Surface.h"
#include "TestNames.h"

#include "Platform/Paint/ReferenceImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::App {
namespace {

using Platform::Ui::Element;

using WindowSize = Platform::Testing::CaptureSize;
using Platform::Testing::kPhone;
using Platform::Testing::kTall;

constexpr double kFramesPerSecond = 60.0;
// Long enough for the layout, the depth layers and a few spinner steps.
constexpr int64_t kCaptureMs = 700;

std::filesystem::path ReferenceDir()
{
    // The path comes from __FILE__, so a relative one resolves against the working directory of
    // the test run.
    return std::filesystem::path(__FILE__).parent_path() / "reference";
}

// One screen of the sign-in layer: the splash or the sheet from the shipped layouts, full size,
// stepped at 60 Hz on the screen's manual clock.
class LayerScreen
{
public:
    explicit LayerScreen(WindowSize size) : _screen(size.Width, size.Height)
    {
        Platform::MainThread::ResetForTests();
        Platform::Ui::UiDocument::ClearCache();
        // Fields entering their error state buzz; the desktop's fallback would say so in the log.
        Client::Feel::Haptics::ResetForTests();
        Platform::Host::HapticBridge::InstallForTests(true, [](int, int) {});
    }
    ~LayerScreen()
    {
        // Work still queued at this point is dropped, so the owner of pending work has to drain
        // the queue first, as DrainOnExit does below.
        Platform::Host::HapticBridge::ResetForTests();
        Client::Feel::Haptics::ResetForTests();
        Platform::MainThread::ResetForTests();
    }
    // The destructor resets process-wide state, so a copy going out of scope would reset it under
    // the screen still in use.
    LayerScreen(const LayerScreen&) = delete;
    LayerScreen& operator=(const LayerScreen&) = delete;

    Element* Load(std::string_view document, std::string_view rootName)
    {
        return AuthKit::LoadSheet(_screen.Root(), document, rootName);
    }
    // Runs the frames due within ms of the last frame run; they fall at 0, 17, 33, 50 ms and so
    // on. RunFor(16) on a new screen runs just frame 0, because frame 1 falls at 17. RunFor(700)
    // then runs frames 1 to 42, the last at exactly 700. A span that ends before the next frame
    // runs nothing.
    void RunFor(int64_t ms)
    {
        const int64_t endMs = _nowMs + ms;
        for (;; ++_frame) {
            // Computed from the frame number instead of adding 17 ms a step, so rounding does not
            // pile up: frame 42 lands on 700, not 714.
            const auto nowMs =
                static_cast<int64_t>(std::lround(static_cast<double>(_frame) * 1000.0 / kFramesPerSecond));
            if (nowMs > endMs) break;
            // The clock moves first, then queued main-thread work runs, then the UI updates, so a
            // frame already shows the effect of work posted before it.
            _screen.Clock().Advance(nowMs - _screen.Clock().ElapsedMs());
            (void)Platform::MainThread::RunPending();
            _screen.Ui().Update(nowMs);
            _nowMs = nowMs;
        }
    }
    const Platform::Paint::Surface& Render() { return _screen.Render(); }
    Element& Root() { return _screen.Root(); }

private:
    Gallery::ScreenKit::Screen _screen;
    // The next frame to run, kept between calls so that a second RunFor neither repeats nor skips
    // one.
    int64_t _frame = 0;
    // Time of the last frame run, which can be earlier than the end that was asked for.
    int64_t _nowMs = 0;
};

// What a capture shows, staged on the sheet (and its client) or on the splash.
struct Scene
{
    // Goes into both the test name and the reference file name, so it must be unique: two equal
    // names would share one PNG.
    const char* Name;
    bool Splash;
    // Filled when Splash is false, as StageSplash is when it is true. The test calls the one the
    // flag picks, and calling an empty std::function throws.
    std::function<void(AuthController&, Element& root, Net::Testing::FakeTransport&)> StageSheet;
    std::function<void(Element& splash, Spinner& spinner)> StageSplash;
};

Platform::Ui::TextField& Input(Element& root, std::string_view field)
{
    return *root.Q<Platform::Ui::TextField>("input-" + std::string(field));
}

const std::vector<Scene>& Scenes()
{
    // Static because the test parameters keep pointers to its elements, and const so that no
    // growth can move them.
    static const std::vector<Scene> scenes = {
        {"login-banner",
         false,
         [](AuthController& sheet, Element&, Net::Testing::FakeTransport&) {
             sheet.Show(AuthMode::Login, "Your session has expired. Sign in again.", true);
         },
         {}},
        {"login-errors",
         false,
         [](AuthController& sheet, Element& root, Net::Testing::FakeTransport&) {
             sheet.Show(AuthMode::Login);
             Input(root, "password").SetValue("x");
             sheet.Submit(); // no username
         },
         {}},
        {"login-busy",
         false,
         [](AuthController& sheet, Element& root, Net::Testing::FakeTransport& transport) {
             sheet.Show(AuthMode::Login);
             Input(root, "username").SetValue("lucky_ana");
             Input(root, "password").SetValue("correct horse");
             transport.Hold(); // the request stays in flight
             sheet.Submit();
         },
         {}},
        {"register-errors",
         false,
         [](AuthController& sheet, Element& root, Net::Testing::FakeTransport&) {
             sheet.Show(AuthMode::Register);
             Input(root, "username").SetValue("ana-maria");
             Input(root, "password").SetValue("short");
             // 2001 is not a leap year, so this date does not exist although its day and month are
             // each in range.
             Input(root, "birthdate-day").SetValue("29");
             Input(root, "birthdate-month").SetValue("02");
             Input(root, "birthdate-year").SetValue("2001");
             Input(root, "email").SetValue("ana@example");
             Input(root, "country").SetValue("IND");
             sheet.Submit();
         },
         {}},
        {"forgot",
         false,
         [](AuthController& sheet, Element& root, Net::Testing::FakeTransport&) {
             sheet.Show(AuthMode::Forgot, "We could not record the request. Try again in a minute.", false);
             Input(root, "identifier").SetValue("ana@example.com");
         },
         {}},
        {"forgot-sent",
         false,
         [](AuthController& sheet, Element& root, Net::Testing::FakeTransport& transport) {
             sheet.Show(AuthMode::Forgot);
             Input(root, "identifier").SetValue("ana@example.com");
             // The reply has to be queued before Submit sends the request. Its body carries no
             // message, so the sheet shows its own text.
             transport.ReplyJson(200, "{}");
             sheet.Submit();
         },
         {}},
        {"reset-errors",
         false,
         [](AuthController& sheet, Element& root, Net::Testing::FakeTransport&) {
             sheet.ShowReset("7f3a9c");
             Input(root, "password").SetValue("new-password-2024");
             sheet.Submit(); // the code is too short
         },
         {}},
        {"splash-restoring",
         true,
         {},
         [](Element& splash, Spinner& spinner) {
             splash.Q<Platform::Ui::Label>("splash-status")->SetText("Restoring your session\u2026");
             spinner.Start();
         }},
        {"splash-offline",
         true,
         {},
         [](Element& splash, Spinner& spinner) {
             splash.AddClass("is-offline");
             splash.Q<Platform::Ui::Label>("splash-status")
                 ->SetText("We could not reach the casino. Check your connection and try again.");
             spinner.Stop();
         }},
    };
    return scenes;
}

struct SceneAtSize
{
    const Scene* Shown;
    WindowSize Size;
};

std::vector<SceneAtSize> ScenesAtBothSizes()
{
    std::vector<SceneAtSize> all;
    for (const Scene& scene : Scenes())
        for (const WindowSize size : {kPhone, kTall})
            all.push_back({&scene, size});
    return all;
}

class AuthCapture : public ::testing::TestWithParam<SceneAtSize>
{
};

// Each scene looks as its reference for that window size does, and loads without a log line.
TEST_P(AuthCapture, LooksAsItsReference)
{
    const Scene& scene = *GetParam().Shown;
    const WindowSize size = GetParam().Size;
    // Declared before the screen, so it also catches what is logged while the screen is built and
    // the layout loads.
    Platform::LogCapture log;
    LayerScreen screen(size);
    auto transport = std::make_shared<Net::Testing::FakeTransport>();
    auto api = std::make_shared<Net::ApiClient>(
        Net::Testing::TestConfig(), std::make_shared<Net::Testing::MemoryTokenStorage>(), transport);
    std::unique_ptr<AuthController> sheet;
    std::unique_ptr<Spinner> spinner;
    // A request still held when the scene ends is cancelled with the sheet; its continuation
    // must run before the screen drops the main-thread queue, or its frames are never freed.
    struct DrainOnExit
    {
        // Refers to the test's pointer, not to the sheet, so the guard can be set up while the
        // pointer is still null and also covers an early return from the ASSERT lines.
        std::unique_ptr<AuthController>& Sheet;
        ~DrainOnExit()
        {
            Sheet.reset();
            // One continuation may post another, so this repeats until a pass finds nothing to
            // run.
            while (Platform::MainThread::RunPending() > 0) {
            }
        }
    } drain{sheet};
    if (scene.Splash) {
        Element* splash = screen.Load("UI/Auth/Splash", "splash");
        ASSERT_NE(splash, nullptr);
        splash->Q<Platform::Ui::Label>("splash-wordmark")->SetText("Zorvan");
        // The splash view stands on the same depth backdrop as the sheet.
        Client::Feel::ScreenDepth::Backdrop(splash);
        spinner = std::make_unique<Spinner>(splash->Q("splash-spinner"));
        // Runs frame 0 alone, so the staging acts on a screen that has been updated once.
        screen.RunFor(16);
        scene.StageSplash(*splash, *spinner);
    } else {
        Element* root = screen.Load("UI/Auth/Auth", "auth");
        ASSERT_NE(root, nullptr);
        sheet = std::make_unique<AuthController>(root, api);
        screen.RunFor(16);
        scene.StageSheet(*sheet, *root, *transport);
    }
    screen.RunFor(kCaptureMs);
    // These failures are not fatal, so the image is still compared after a stray log line.
    for (const auto& line : log.Lines())
        ADD_FAILURE() << "logged: " << line.Text;

    const Platform::Paint::Surface& capture = screen.Render();
    const auto path = ReferenceDir() / (std::string(scene.Name) + "-" + std::string(size.Tag) + ".png");
    Platform::Testing::CheckAgainstReference(capture, path);
}

INSTANTIATE_TEST_SUITE_P(Scenes, AuthCapture, ::testing::ValuesIn(ScenesAtBothSizes()),
                         TestNames::From([](const SceneAtSize& shown) {
                             return std::string(shown.Shown->Name) + " " + std::string(shown.Size.Tag);
                         }));

} // namespace
} // namespace Casino::App
