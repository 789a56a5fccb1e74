#pragma once

#include "Platform/Desktop/LaunchOptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Host {
class Application;
class GameObject;
} // namespace Platform::Host

namespace Platform::Ui {
class UiDocument;
}

namespace Platform::Desktop {

// Where the program draws, decided before SDL is touched.
enum class LaunchMode : uint8_t
{
    Window,
    Headless
};

struct LaunchPlan
{
    LaunchMode Mode = LaunchMode::Window;
    std::string Notice;                    // why a window was not tried, for stderr
    std::optional<std::string> Screenshot; // where the last frame goes, if anywhere
    int Width = 0;                         // logical pixels
    int Height = 0;
    std::optional<int> Frames;
    std::optional<int64_t> DurationMs;
};

// The display environment as the launcher sees it (the variables' values, empty when unset).
struct DisplayEnvironment
{
    std::string Display;
    std::string WaylandDisplay;
    std::string VideoDriver; // SDL_VIDEODRIVER: set, SDL is asked for that driver regardless

    [[nodiscard]] static DisplayEnvironment FromProcess();
    [[nodiscard]] bool HasDisplay() const
    {
        return !Display.empty() || !WaylandDisplay.empty() || !VideoDriver.empty();
    }
};

class Launcher
{
public:
    // A headless run with no limit given stops here, after the toolkit gallery's first class
    // toggle has finished its transitions.
    static constexpr int64_t kDefaultHeadlessMs = 1500;
    // The first scene and its one object, which shows the launched document.
    static constexpr std::string_view kFirstScene = "Main";
    static constexpr std::string_view kShellObject = "Shell";

    // Window or headless, sizes, limits and the screenshot path. Pure, for the tests.
    [[nodiscard]] static LaunchPlan Plan(const LaunchOptions& options, const DisplayEnvironment& environment);

    // Whether the video driver SDL started on can show the window the environment asked for.
    // A DISPLAY or WAYLAND_DISPLAY that cannot be reached makes SDL fall back to its offscreen
    // or dummy driver without a word, and the window would run unseen for ever: then the notice
    // for stderr, else none. A driver asked for by SDL_VIDEODRIVER is always taken. Pure.
    [[nodiscard]] static std::optional<std::string> UnreachableDisplay(const DisplayEnvironment& environment,
                                                                       std::string_view videoDriver);

    // Runs the program: the first scene showing the document (from Host::Resources) in a
    // window, or headless with a screenshot (also when the window cannot open). The start hooks
    // registered before the call run around that scene's load. Returns the process exit code.
    // dress: what else the first scene's shell object carries (components after its view), as a
    // scene file would add them; called with the object and the document's path.
    using SceneDressing = std::function<void(Host::GameObject& shell, std::string_view documentPath)>;
    static int Run(const LaunchOptions& options, const SceneDressing& dress = {});

    // Loads the first scene: the shell object with a Host::DocumentView showing the document on
    // a full-screen panel, then dressed. The program does exactly this; tests call it to run the
    // same path.
    static void LoadFirstScene(Host::Application& app, std::shared_ptr<const Ui::UiDocument> document,
                               const SceneDressing& dress = {}, std::string_view documentPath = {});
    // The program's way out, also the tests': the app shut down, the I/O thread stopped and the
    // main-thread queue drained until idle, so no coroutine of a session outlives the app.
    static void ShutDownClean(Host::Application& app);

    // Whether a sound server or card is visible: a pulse or pipewire socket, PULSE_SERVER, or
    // /dev/snd. Without one SDL_AUDIODRIVER is set to "dummy" (when unset) so the silent
    // backend is chosen at once instead of after the sound libraries complained on stderr.
    [[nodiscard]] static bool AudioDeviceLikely();

    // The process's peak resident memory in KiB (0 when unknown).
    [[nodiscard]] static long PeakResidentKiB();
};

} // namespace Platform::Desktop
