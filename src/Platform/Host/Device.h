#pragma once

#include "Platform/Host/PlatformKind.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Host {

// The device the app runs on: screen, safe area, back key, clipboard, URL opener, vibration,
// quit, platform kind, page URL and version facts. A static service on the main thread; the
// window side fills in what only it knows (sizes, the back key, the clipboard writer).
class Device
{
public:
    // Writes text to the system clipboard; false when it could not.
    using ClipboardWriter = std::function<bool(std::string_view text)>;
    // Hands a checked URL to the system; false when it could not.
    using UrlLauncher = std::function<bool(const std::string& url)>;
    // One plain vibration; false when there is none.
    using Vibrator = std::function<bool()>;

    static constexpr int kBuildVersionCode = 1;
    static constexpr std::string_view kBuildVersionText = "1.0.0";
    static constexpr std::string_view kProductName = "Zorvan";
    // The opener the desktop hands URLs to (no shell in between).
    static constexpr std::string_view kUrlOpenerProgram = "xdg-open";

    // Physical pixels. The window sets it (Application::SetScreenSize does).
    [[nodiscard]] static Ui::Vec2 ScreenSize();
    static void SetScreenSize(Ui::Vec2 pixels);
    // The part of the screen clear of notches and bars, in pixels with y measured from the
    // bottom edge as phones report it; the whole screen unless the window set one.
    [[nodiscard]] static Ui::Rect SafeArea();
    static void SetSafeArea(std::optional<Ui::Rect> area);

    // Whether the back key (Escape on the desktop, the phone's back key) went down this frame.
    [[nodiscard]] static bool BackPressed();
    static void PressBack();
    [[nodiscard]] static bool IsBackKey(Ui::KeyCode key);
    // The frame loop clears the back key here, before the window's events.
    static void BeginFrame();

    // False when nothing could take the text (no window on the desktop).
    [[nodiscard]] static bool SetClipboardText(std::string_view text);
    // The window installs its writer while it exists; null removes it.
    static void SetClipboardWriter(ClipboardWriter writer);

    // Hands url to the system browser or the app that owns its scheme, as one argument with no
    // shell. Only http, https, upi and mailto URLs without control characters are handed over;
    // anything else, or a launcher that fails, gives false.
    [[nodiscard]] static bool OpenUrl(std::string_view url);
    [[nodiscard]] static bool IsOpenableUrl(std::string_view url);
    // Replaces the launcher (tests, other hosts); null restores xdg-open.
    static void SetUrlLauncher(UrlLauncher launcher);

    // The platform's plain vibration: false on the desktop, which has none.
    [[nodiscard]] static bool CanVibrate();
    [[nodiscard]] static bool Vibrate();
    static void SetVibrator(Vibrator vibrator);

    // Asks the running Application to quit after this frame.
    static void Quit();

    [[nodiscard]] static PlatformKind Kind();
    static void SetKind(PlatformKind kind);
    // "Desktop", "Android", "Web" or "Editor".
    [[nodiscard]] static std::string_view PlatformName();
    // The page's address in the web build; empty on every other kind.
    [[nodiscard]] static std::string PageUrl();
    static void SetPageUrl(std::string url);

    [[nodiscard]] static int AppVersionCode();
    static void SetAppVersionCode(int code);
    [[nodiscard]] static std::string VersionText();
    static void SetVersionText(std::string text);
    [[nodiscard]] static std::string ProductName();
    static void SetProductName(std::string name);

    static void ResetForTests();
};

} // namespace Platform::Host
