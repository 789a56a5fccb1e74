/*
 * Keeps the app's device facts and host hooks in one function-local static record that the static
 * methods read and write. Window code pushes sizes, key presses and callbacks in, and app code
 * reads them back or triggers a callback. A hook left unset gives a defined answer: false for the
 * clipboard and vibration, the desktop opener for URLs. The back key flag lasts one frame, so
 * BeginFrame has to run before that frame's PressBack calls. Nothing here locks.
 */
#include "Platform/Host/Device.h"

#include "Platform/Host/Application.h"
#include "Platform/Host/ProcessLauncher.h"

#include <array>
#include <cctype>
#include <utility>

namespace Platform::Host {

namespace {

// Entries must be lowercase, because SchemeIs lowers only the URL's side before comparing.
constexpr std::array<std::string_view, 4> kOpenableSchemes = {"http", "https", "upi", "mailto"};
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

struct DeviceState
{
    Ui::Vec2 ScreenSize;
    std::optional<Ui::Rect> SafeArea;
    bool BackPressed = false;
    Device::ClipboardWriter Clipboard;
    Device::UrlLauncher Launcher;
    Device::Vibrator Vibrator;
    PlatformKind Kind = PlatformKind::Desktop;
    std::string PageUrl;
    int VersionCode = Device::kBuildVersionCode;
    std::string VersionText{Device::kBuildVersionText};
    std::string ProductName{Device::kProductName};
};

// Built on first use, so a call made during static initialisation still finds a constructed
// record.
DeviceState& State()
{
    static DeviceState state;
    return state;
}

bool SchemeIs(std::string_view scheme, std::string_view expected)
{
    if (scheme.size() != expected.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        // The cast matters: std::tolower is undefined for a negative char, which a non-ASCII byte
        // can be.
        if (std::tolower(static_cast<unsigned char>(scheme[i])) != expected[i]) return false;
    }
    return true;
}

} // namespace

Ui::Vec2 Device::ScreenSize()
{
    return State().ScreenSize;
}

void Device::SetScreenSize(Ui::Vec2 pixels)
{
    State().ScreenSize = pixels;
}

Ui::Rect Device::SafeArea()
{
    const DeviceState& state = State();
    // The fallback is worked out on each call, so it follows later size changes: with no area set,
    // a 1080 by 1920 screen gives {0, 0, 1080, 1920}.
    if (state.SafeArea) return *state.SafeArea;
    return {0, 0, state.ScreenSize.X, state.ScreenSize.Y};
}

void Device::SetSafeArea(std::optional<Ui::Rect> area)
{
    State().SafeArea = area;
}

bool Device::BackPressed()
{
    return State().BackPressed;
}

// The flag stays up until the next BeginFrame, so several presses in one frame count as one.
void Device::PressBack()
{
    State().BackPressed = true;
}

bool Device::IsBackKey(Ui::KeyCode key)
{
    return key == Ui::KeyCode::Escape || key == Ui::KeyCode::Back;
}

void Device::BeginFrame()
{
    State().BackPressed = false;
}

bool Device::SetClipboardText(std::string_view text)
{
    const ClipboardWriter& writer = State().Clipboard;
    // Calling an empty std::function throws, hence the test first.
    if (!writer) return false;
    return writer(text);
}

void Device::SetClipboardWriter(ClipboardWriter writer)
{
    State().Clipboard = std::move(writer);
}

bool Device::IsOpenableUrl(std::string_view url)
{
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    const std::string_view scheme = url.substr(0, colon);
    bool known = false;
    for (std::string_view openable : kOpenableSchemes)
        known = known || SchemeIs(scheme, openable);
    if (!known) return false;
    // Control characters have no place in a URL and could split it for the opener.
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        // Spaces and bytes above 0x7F pass; only control characters are turned away.
        if (byte < kFirstPrintable || byte == kDelete) return false;
    }
    return true;
}

bool Device::OpenUrl(std::string_view url)
{
    // Checked before either launcher is chosen, so an installed one also receives accepted URLs
    // only.
    if (!IsOpenableUrl(url)) return false;
    const std::string text(url);
    const UrlLauncher& launcher = State().Launcher;
    if (launcher) return launcher(text);
    return ProcessLauncher::SpawnDetached(kUrlOpenerProgram, text);
}

void Device::SetUrlLauncher(UrlLauncher launcher)
{
    State().Launcher = std::move(launcher);
}

bool Device::CanVibrate()
{
    return static_cast<bool>(State().Vibrator);
}

bool Device::Vibrate()
{
    const Vibrator& vibrator = State().Vibrator;
    return vibrator && vibrator();
}

void Device::SetVibrator(Vibrator vibrator)
{
    State().Vibrator = std::move(vibrator);
}

void Device::Quit()
{
    // Does nothing when no application is running.
    if (Application* app = Application::Current()) app->Quit();
}

PlatformKind Device::Kind()
{
    return State().Kind;
}

void Device::SetKind(PlatformKind kind)
{
    State().Kind = kind;
}

std::string_view Device::PlatformName()
{
    switch (State().Kind) {
    case PlatformKind::Desktop:
        return "Desktop";
    case PlatformKind::Android:
        return "Android";
    case PlatformKind::Web:
        return "Web";
    case PlatformKind::Editor:
        return "Editor";
    }
    // Reached only if Kind holds a value outside the enumerators.
    return "Desktop";
}

std::string Device::PageUrl()
{
    const DeviceState& state = State();
    // The stored address survives a change of kind: it is hidden while the kind is not Web and
    // returned again once it is.
    return state.Kind == PlatformKind::Web ? state.PageUrl : std::string();
}

void Device::SetPageUrl(std::string url)
{
    State().PageUrl = std::move(url);
}

int Device::AppVersionCode()
{
    return State().VersionCode;
}

void Device::SetAppVersionCode(int code)
{
    State().VersionCode = code;
}

std::string Device::VersionText()
{
    return State().VersionText;
}

void Device::SetVersionText(std::string text)
{
    State().VersionText = std::move(text);
}

std::string Device::ProductName()
{
    return State().ProductName;
}

void Device::SetProductName(std::string name)
{
    State().ProductName = std::move(name);
}

void Device::ResetForTests()
{
    // Also drops the installed clipboard writer, launcher and vibrator, since they live in the
    // same record.
    State() = DeviceState{};
}

} // namespace Platform::Host
