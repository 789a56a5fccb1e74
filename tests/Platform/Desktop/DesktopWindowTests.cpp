/*
 * Runs a real SDL window without a display and checks what it draws, uploads and does with input.
 * The fixture opens the window, builds an application with a coloured box and a button, and lets
 * each test run a set number of frames. Tests put events into SDL's queue or change the element
 * tree, run frames, then read the window's counters, its pixels or the application's state. The
 * driver is chosen through an environment variable that has to be set before the window opens.
 */
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Desktop/DesktopWindow.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Device.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace Platform::Desktop {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 300;
constexpr int kBytesPerPixel = 4;
constexpr int kFastFrameRate = 1000;

// The fixed positions fix the points the tests use: the box covers x 20 to 70 and y 30 to 70, so
// (40, 50) is inside it; the button covers x 100 to 180 and y 200 to 260, with its centre at (140,
// 230).
constexpr const char* kSheet = R"(
.page { flex-grow: 1; background-color: #000080; }
.box { position: absolute; left: 20px; top: 30px; width: 50px; height: 40px; background-color: #ff0000; }
.box.on { background-color: #00ff00; }
.press { position: absolute; left: 100px; top: 200px; width: 80px; height: 60px; background-color: #ffffff; }
)";

// The real window on SDL's offscreen video driver with a software renderer: no display needed,
// the same event and present paths as on screen.
class DesktopWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Host::Device::ResetForTests();
        const auto text = std::make_shared<Paint::PangoTextMeasurer>();
        WindowOptions options;
        options.Width = kWidth;
        options.Height = kHeight;
        options.Software = true;
        options.VSync = false;
        std::string error;
        _window = DesktopWindow::Open(options, text, error);
        // A skip leaves SetUp here, with the application not yet created. The test body does not
        // run but TearDown does, so it has to cope with empty pointers.
        if (!_window) GTEST_SKIP() << "SDL's offscreen driver is not available here: " << error;

        Host::ApplicationOptions appOptions;
        appOptions.TextMeasurer = text;
        appOptions.AudioOutput = std::make_unique<Audio::SilentAudioBackend>();
        _app = std::make_unique<Host::Application>(std::move(appOptions));
        // The window paces to the app's rate; a fast one keeps the test from waiting on it.
        _app->SetTargetFrameRate(kFastFrameRate);
        auto panel = _app->Ui().CreatePanel();
        auto page = std::make_shared<Ui::Element>();
        page->AddClass("page");
        page->AddStyleSheet(Ui::StyleSheet::Parse(kSheet, "window-test.css"));
        auto box = std::make_shared<Ui::Element>();
        box->AddClass("box");
        // The raw pointer is taken before the move, which empties the shared pointer. The element
        // tree owns the box from then on.
        _box = box.get();
        page->Add(std::move(box));
        auto button = std::make_shared<Ui::Button>();
        button->AddClass("press");
        _button = button.get();
        _clicks = _button->Clicked.Subscribe([this] { ++_clickCount; });
        page->Add(std::move(button));
        panel->Root().Add(std::move(page));
    }

    void TearDown() override
    {
        // The subscription is released while the button still exists, and the application goes
        // before the window.
        _clicks = {};
        _app.reset();
        _window.reset();
        unsetenv("SDL_VIDEODRIVER");
    }

    // The frame limit applies to each call, and the result is the number of frames run. The
    // window's own counters keep adding up over the calls.
    int RunFrames(int frames)
    {
        _window->SetLimits({frames, std::nullopt});
        return _window->Run(*_app);
    }

    // The ASSERT macros need a function that returns void. A failure leaves only this helper, and
    // the calling test goes on.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    static SDL_Event Button(Uint32 type, int x, int y)
    {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        return e;
    }

    std::unique_ptr<DesktopWindow> _window;
    std::unique_ptr<Host::Application> _app;
    Ui::Element* _box = nullptr;
    Ui::Button* _button = nullptr;
    Platform::Subscription _clicks;
    int _clickCount = 0;
};

TEST_F(DesktopWindowTest, PresentsOnlyWhenSomethingChangedAndUploadsOnlyThatArea)
{
    EXPECT_EQ(RunFrames(1), 1);
    EXPECT_EQ(_window->LogicalSize(), (Ui::Vec2{kWidth, kHeight}));
    EXPECT_EQ(_app->Ui().ScreenSize(), (Ui::Vec2{kWidth, kHeight}));
    EXPECT_EQ(_window->PresentCount(), 1);
    // 200 * 300 * 4 = 240,000 bytes.
    const int64_t full = static_cast<int64_t>(kWidth) * kHeight * kBytesPerPixel;
    EXPECT_EQ(_window->UploadedBytes(), full) << "the first frame is the whole screen";
    EXPECT_EQ(_window->Frame().PixelAt(40, 50), 0xFFFF0000u);
    EXPECT_EQ(_window->Frame().PixelAt(5, 5), 0xFF000080u);

    EXPECT_EQ(RunFrames(5), 5);
    EXPECT_EQ(_window->PresentCount(), 1) << "idle frames present nothing";
    EXPECT_EQ(_window->UploadedBytes(), full);

    _box->AddClass("on");
    EXPECT_EQ(RunFrames(1), 1);
    EXPECT_EQ(_window->PresentCount(), 2);
    // The counter is a running total, so the first full frame is subtracted. The upper bound below
    // is 52 * 42 * 4 = 8,736 bytes.
    const int64_t uploaded = _window->UploadedBytes() - full;
    EXPECT_GT(uploaded, 0);
    // The box and at most a pixel of anti-aliasing around it.
    EXPECT_LE(uploaded, static_cast<int64_t>(50 + 2) * (40 + 2) * kBytesPerPixel);
    EXPECT_EQ(_window->Frame().PixelAt(40, 50), 0xFF00FF00u);
}

TEST_F(DesktopWindowTest, MouseClicksTheButtonAndEscapeIsTheBackKey)
{
    EXPECT_EQ(RunFrames(1), 1);
    // All three events are queued before the next run, so a single frame has to handle press,
    // release and key together.
    Push(Button(SDL_MOUSEBUTTONDOWN, 140, 230));
    Push(Button(SDL_MOUSEBUTTONUP, 140, 230));
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Push(escape);
    EXPECT_EQ(RunFrames(1), 1);
    EXPECT_EQ(_clickCount, 1);
    EXPECT_TRUE(Host::Device::BackPressed()) << "the frame that saw Escape has the back key down";

    // A press outside the button clicks nothing.
    Push(Button(SDL_MOUSEBUTTONDOWN, 10, 10));
    Push(Button(SDL_MOUSEBUTTONUP, 10, 10));
    EXPECT_EQ(RunFrames(1), 1);
    EXPECT_EQ(_clickCount, 1);
    // No key-up event was sent, so the back state ends with its frame and does not wait for a
    // release.
    EXPECT_FALSE(Host::Device::BackPressed()) << "the back key lasts one frame";
}

TEST_F(DesktopWindowTest, ClosingTheWindowQuitsTheApp)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // Ten frames are allowed, so a result of 1 shows that the quit request ended the run and not
    // the limit.
    EXPECT_EQ(RunFrames(10), 1) << "the frame that saw the close request is the last";
    EXPECT_TRUE(_app->QuitRequested());
}

TEST(DesktopWindowDriver, ARefusedDriverOpensNoWindowAndStopsSdlVideoAgain)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.Software = true;
    std::string seen;
    bool asked = false;
    // A returned text refuses the driver and comes out as the error from Open. The name is copied
    // into a string, so it does not depend on the view after the callback.
    options.RefuseDriver = [&](std::string_view driver) -> std::optional<std::string> {
        asked = true;
        seen = driver;
        return "nobody would see it";
    };
    std::string error;
    const auto window = DesktopWindow::Open(options, std::make_shared<Paint::PangoTextMeasurer>(), error);
    unsetenv("SDL_VIDEODRIVER");
    // A null window alone could also mean that the driver failed to start. Only a callback that
    // ran shows a refusal. The variable is already unset, so the skip leaves nothing behind.
    if (!asked) GTEST_SKIP() << "SDL's offscreen driver is not available here: " << error;
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(seen, "offscreen");
    EXPECT_EQ(error, "nobody would see it");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0U) << "a refused driver leaves SDL video stopped";
}

} // namespace
} // namespace Platform::Desktop
