/*
 * Runs the program from parsed options to an exit code. Plan settles window or headless, size,
 * limits and screenshot without side effects; Run then checks the assets and the document, opens
 * the window or falls back to the headless host, builds the application on it, loads the first
 * scene and runs the frames. A window that fails to open leads to a second plan, so later steps
 * read the plan and not the raw options for what the mode decides. The screenshot is taken before
 * the application is shut down.
 */
#include "Platform/Desktop/Launcher.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Audio/AudioBackend.h"
#include "Platform/Core/Log.h"
#include "Platform/Desktop/DesktopWindow.h"
#include "Platform/Desktop/HeadlessHost.h"
#include "Platform/Desktop/ScreenshotFile.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/AssetsRoot.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/Resources.h"
#include "Platform/Net/NetService.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/PixelMemory.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Documents/UiSystem.h"

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace Platform::Desktop {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
// The drivers that put a window on a screen a DISPLAY or WAYLAND_DISPLAY names; SDL's others
// (offscreen, dummy, and the console's KMSDRM and evdev) are what it falls back to without one.
constexpr std::string_view kDisplayDrivers[] = {"x11", "wayland"};

std::string EnvOrEmpty(const char* name)
{
    // getenv returns null for an unset variable, which std::string cannot be built from. Unset and
    // empty therefore look the same to callers.
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

int WriteScreenshot(const Paint::Surface& frame, const std::string& path)
{
    if (std::string error; !WriteScreenshotFile(frame, path, error)) {
        std::cerr << "zorvan-casino: could not write the screenshot " << path << ": " << error << "\n";
        return kExitFailure;
    }
    // Messages go to stderr, which leaves stdout to the memory report.
    std::cerr << "zorvan-casino: wrote " << path << " (" << frame.Width() << "x" << frame.Height() << ")\n";
    return kExitOk;
}

} // namespace

DisplayEnvironment DisplayEnvironment::FromProcess()
{
    return {EnvOrEmpty("DISPLAY"), EnvOrEmpty("WAYLAND_DISPLAY"), EnvOrEmpty("SDL_VIDEODRIVER")};
}

LaunchPlan Launcher::Plan(const LaunchOptions& options, const DisplayEnvironment& environment)
{
    LaunchPlan plan;
    plan.Frames = options.Frames;
    plan.DurationMs = options.DurationMs;
    plan.Screenshot = options.ScreenshotPath;
    // Only the fallback sets a notice; a headless run that was asked for needs no explanation.
    if (options.Headless) {
        plan.Mode = LaunchMode::Headless;
    } else if (!environment.HasDisplay()) {
        plan.Mode = LaunchMode::Headless;
        plan.Notice = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set): running headless";
    }
    // The mode must be settled first, since the default size, screenshot and limit depend on it.
    // An explicit width or height wins in either mode.
    const bool headless = plan.Mode == LaunchMode::Headless;
    plan.Width =
        options.Width.value_or(headless ? HeadlessOptions::kDefaultWidth : WindowOptions::kDefaultWidth);
    plan.Height =
        options.Height.value_or(headless ? HeadlessOptions::kDefaultHeight : WindowOptions::kDefaultHeight);
    if (headless) {
        if (!plan.Screenshot) plan.Screenshot = std::string(LaunchOptions::kDefaultScreenshot);
        // With neither limit the headless host would stop after one frame. If only --frames is
        // given, the duration stays unset and the count alone ends the run.
        if (!plan.Frames && !plan.DurationMs) plan.DurationMs = kDefaultHeadlessMs;
    }
    return plan;
}

// Returns a notice when SDL settled on a driver that cannot show a window on the display the
// environment names, and nothing when the driver is acceptable.
std::optional<std::string> Launcher::UnreachableDisplay(const DisplayEnvironment& environment,
                                                        std::string_view videoDriver)
{
    // A driver named in SDL_VIDEODRIVER is the user's own choice, even an offscreen one.
    if (!environment.VideoDriver.empty()) return std::nullopt;
    // Without a named display there is none that could be out of reach.
    if (environment.Display.empty() && environment.WaylandDisplay.empty()) return std::nullopt;
    for (const std::string_view shown : kDisplayDrivers)
        if (videoDriver == shown) return std::nullopt;
    // With DISPLAY ":1" and WAYLAND_DISPLAY "wayland-0" the text reads ":1 or wayland-0"; with one
    // of them set, just that one.
    std::string display = environment.Display.empty() ? environment.WaylandDisplay : environment.Display;
    if (!environment.Display.empty() && !environment.WaylandDisplay.empty())
        display += " or " + environment.WaylandDisplay;
    const std::string fallback = videoDriver.empty() ? std::string("no video driver")
                                                     : "its " + std::string(videoDriver) + " video driver";
    return "the display " + display + " cannot be reached: running headless (SDL fell back to " + fallback +
           ")";
}

void Launcher::ShutDownClean(Host::Application& app)
{
    app.Shutdown();
    // The I/O thread ends what is still in flight (a read waiting on an open socket, an exchange
    // under way) and posts each end to the main thread; draining once more lets those coroutines
    // finish, so nothing of a session is left for exit to tear down half-way.
    Net::NetService::Shutdown();
    MainThread::RunUntilIdle(Host::Application::kShutdownDrainPasses);
}

int Launcher::Run(const LaunchOptions& options, const SceneDressing& dress)
{
    // Before the first raster: a closed screen's pixels must go back to the system.
    (void)Paint::PixelMemory::KeepLargeBlocksOutOfHeap();
    const DisplayEnvironment environment = DisplayEnvironment::FromProcess();
    LaunchPlan plan = Plan(options, environment);
    if (!plan.Notice.empty()) std::cerr << "zorvan-casino: " << plan.Notice << "\n";

    // The folder and the document are checked before any window opens, so a wrong path ends with a
    // message and no window. Separate checks tell a missing folder from a missing document.
    const auto assetsRoot = Host::Resources::Root();
    if (!assetsRoot) {
        std::cerr << "zorvan-casino: no assets folder found (set " << Host::AssetsRoot::kVariable << ")\n";
        return kExitFailure;
    }
    const auto document = Ui::UiDocument::Load(options.DocumentPath, Host::Resources::TextResolver());
    if (!document) {
        std::cerr << "zorvan-casino: no layout document \"" << options.DocumentPath << "\" under "
                  << assetsRoot->string() << "\n";
        return kExitFailure;
    }

    // Must happen before the application opens sound, because SDL reads the variable when audio
    // starts. A value already in the environment is kept, even an empty one. The dummy driver
    // accepts sound and plays none.
    if (std::getenv("SDL_AUDIODRIVER") == nullptr && !AudioDeviceLikely())
        setenv("SDL_AUDIODRIVER", "dummy", 0);

    const auto text = std::make_shared<Paint::PangoTextMeasurer>();
    std::unique_ptr<DesktopWindow> window;
    if (plan.Mode == LaunchMode::Window) {
        WindowOptions windowOptions;
        windowOptions.Width = plan.Width;
        windowOptions.Height = plan.Height;
        windowOptions.Limits = {plan.Frames, plan.DurationMs};
        bool unreachable = false;
        // The callback writes to a local of this block through a reference, so it must not be
        // called once the block has ended.
        windowOptions.RefuseDriver = [&environment, &unreachable](std::string_view driver) {
            std::optional<std::string> notice = UnreachableDisplay(environment, driver);
            unreachable = notice.has_value();
            return notice;
        };
        std::string error;
        window = DesktopWindow::Open(windowOptions, text, error);
        if (!window) {
            // The unreachable display's notice already says where the run goes.
            std::cerr << "zorvan-casino: " << error << (unreachable ? "" : "; running headless") << "\n";
            LaunchOptions headlessOptions = options;
            // Forcing Headless makes Plan skip the display test, so the empty environment is never
            // looked at and no second notice appears. Planning again also swaps in the headless
            // size and fills in the screenshot and limit, while values given on the command line
            // stay.
            headlessOptions.Headless = true;
            plan = Plan(headlessOptions, {});
        }
    }
    // Declared before the application, so it is destroyed after it: the application is handed a
    // pointer to this host's clock.
    std::unique_ptr<HeadlessHost> headless;
    if (!window) {
        HeadlessOptions headlessOptions;
        headlessOptions.Width = plan.Width;
        headlessOptions.Height = plan.Height;
        headlessOptions.Scale = options.Scale.value_or(1.0f);
        headlessOptions.Limits = {plan.Frames, plan.DurationMs};
        headlessOptions.RealClock = options.RealClock;
        headless = std::make_unique<HeadlessHost>(headlessOptions, text);
    }

    // Sound needs no window: the application opens SDL audio when a device answers, else the
    // silent backend.
    Host::ApplicationOptions appOptions;
    appOptions.TextMeasurer = text;
    // Has to be set before the application is built. On the manual clock, timers then follow the
    // frames and not real time.
    if (headless) appOptions.TimeSource = &headless->TimeSource();
    Host::Application app(std::move(appOptions));
    Log::Info("audio: " + std::string(app.Audio().Name()));

    LoadFirstScene(app, document, dress, options.DocumentPath);

    int exitCode = kExitOk;
    if (window) {
        window->Run(app);
        // A window run writes a picture only when asked; a headless run does so each time.
        if (plan.Screenshot) exitCode = WriteScreenshot(window->Frame(), *plan.Screenshot);
    } else {
        headless->Run(app);
        exitCode = WriteScreenshot(headless->Frame(),
                                   plan.Screenshot.value_or(std::string(LaunchOptions::kDefaultScreenshot)));
    }
    // Comes after the screenshot, while the window or host is still alive. A failed screenshot
    // still gets the full shutdown, and its exit code is returned afterwards.
    ShutDownClean(app);
    // Read after the shutdown, so the peak covers that too.
    if (options.ReportRss) std::cout << "peak-rss-kib " << PeakResidentKiB() << "\n";
    return exitCode;
}

// Puts one object with a document view into the first scene. The dressing step is optional and
// runs last, when the view already has its document.
void Launcher::LoadFirstScene(Host::Application& app, std::shared_ptr<const Ui::UiDocument> document,
                              const SceneDressing& dress, std::string_view documentPath)
{
    app.World().LoadScene(std::string(kFirstScene), [&](Host::World& world) {
        auto shell = world.CreateObject(std::string(kShellObject));
        // The document is moved out of the parameter, so this callback is good for one call.
        shell->AddComponent<Host::DocumentView>()->SetDocument(std::move(document));
        if (dress) dress(*shell, documentPath);
    });
}

bool Launcher::AudioDeviceLikely()
{
    namespace fs = std::filesystem;
    // The error_code overloads keep an unreadable path from throwing during startup.
    std::error_code ec;
    // Looks for a sound server first, named by address or by its socket in the runtime folder, and
    // for kernel devices last. It is a guess from what exists; nothing is opened.
    if (!EnvOrEmpty("PULSE_SERVER").empty()) return true;
    if (const std::string runtime = EnvOrEmpty("XDG_RUNTIME_DIR"); !runtime.empty()) {
        if (fs::exists(fs::path(runtime) / "pulse" / "native", ec) ||
            fs::exists(fs::path(runtime) / "pipewire-0", ec))
            return true;
    }
    return fs::is_directory("/dev/snd", ec) && !fs::is_empty("/dev/snd", ec);
}

long Launcher::PeakResidentKiB()
{
    rusage usage{};
    // A failed query reports 0. The value is a high-water mark, so memory freed earlier still
    // counts.
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return usage.ru_maxrss; // KiB on Linux
}

} // namespace Platform::Desktop
