#pragma once
// The whole app, headless, on the manual clock, against its own development server: boots the
// first scene exactly as the program does (the shell object, the start hooks), then clicks and
// types by element name, presses the back key, steps frames and captures PNGs.
//
//   AppFixture app;                      // skips the test when the server cannot run here
//   app.Boot();
//   ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
//   app.Click("signin-button");
//   app.Type("username", "player1");
#include "App/AppScreen.h"
#include "Json/JsonValue.h"
#include "Platform/Host/PlatformKind.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Desktop {
class HeadlessHost;
}
namespace Platform::Host {
class Application;
}
namespace Platform::Paint {
class Surface;
}
namespace Platform::Ui {
class Element;
}
namespace Casino::App {
class AppRoot;
}
namespace Casino::Integration {
class DevServer;
}

namespace Casino::AppLevel {

class FixtureInput;

struct AppFixtureOptions
{
    int Width = 390;
    int Height = 844;
    // Server options after "--port".
    std::vector<std::string> ServerOptions;
    Platform::Host::PlatformKind Kind = Platform::Host::PlatformKind::Desktop;
    std::string PageUrl;
    // A refresh token stored before the app starts (a returning player); none: a fresh install.
    bool SignedInBefore = false;
    // The stored-settings folder of an earlier run, kept after this one ends (a restart of the
    // app on the same device); empty: a scratch folder removed at the end.
    std::filesystem::path Home;
    // The REST client's bound on one request, in seconds; 0: the configured default. A short one
    // lets a flow meet a time-out in real time.
    int32_t RequestTimeoutSeconds = 0;
};

class AppFixture
{
public:
    static constexpr std::string_view kPlayer = "player1";
    static constexpr std::string_view kPassword = "secret123";
    // A bound on real time for a wait: network answers arrive in real time while frames step
    // the manual clock.
    static constexpr std::chrono::milliseconds kWaitBound{10000};

    explicit AppFixture(AppFixtureOptions options = {});
    ~AppFixture();
    AppFixture(const AppFixture&) = delete;
    AppFixture& operator=(const AppFixture&) = delete;

    // Why the fixture cannot run here (no development server); none when it can.
    [[nodiscard]] const std::optional<std::string>& Unavailable() const { return _unavailable; }

    // Loads the first scene and runs its first frame.
    void Boot();
    // Runs n frames of 1/60 s on the manual clock.
    void Frames(int n = 1);
    // Runs frames for ms of clock time.
    void AdvanceMs(int64_t ms);
    // Runs frames until done() holds or the bound of real time passes; whether it held.
    bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds bound = kWaitBound);
    // Runs frames until the connection pill is gone and its fade has ended (a link down past the
    // banner's grace shows it for a moment); whether it went. For captures of a screen.
    bool WaitOutConnectionPill();

    // The element of that name on the topmost panel that has one and shows it; null when none.
    [[nodiscard]] Platform::Ui::Element* Find(std::string_view name) const;
    // Whether that element is there for the eye: laid out with a size, neither it nor a parent
    // out of the layout or hidden.
    [[nodiscard]] bool IsShown(std::string_view name) const;
    // The text of the label of that name (or of the first label inside it); empty when none.
    [[nodiscard]] std::string TextOf(std::string_view name) const;
    // Whether the element of that name carries the class; false when there is none.
    [[nodiscard]] bool HasClass(std::string_view name, std::string_view cls) const;
    // Runs frames until TextOf(name) reads the text or the bound of real time passes; whether it did.
    bool WaitForText(std::string_view name, std::string_view text,
                     std::chrono::milliseconds bound = kWaitBound);
    // A press and release at the element's centre, delivered in the next frame; false when the
    // element is missing or has no size.
    bool Click(std::string_view name);
    // The same press and release on an element found some other way (a grid tile, a chip).
    bool Click(const Platform::Ui::Element& element);
    // Focuses the text field of that name and types the text into it (next frame).
    bool Type(std::string_view name, std::string_view text);
    // The back key (Escape), delivered in the next frame.
    void PressBack();

    // The last presented frame.
    [[nodiscard]] const Platform::Paint::Surface& Shot() const;
    // Signs in as the player through the REST client (not the sheet), run to its answer.
    void SignInDirectly(std::string_view user = kPlayer, std::string_view password = kPassword);

    // Writes a PNG of the screen under build/app-captures and returns its path.
    std::filesystem::path Capture(std::string_view name);

    // One call of the server's loopback control ("/__control/<path>"), run to its answer while
    // frames step; throws what it failed with.
    Net::JsonValue Control(const std::string& path, std::optional<Net::JsonValue> body = std::nullopt);

    [[nodiscard]] App::AppRoot* Root() const;
    [[nodiscard]] App::AppScreen Screen() const;
    [[nodiscard]] Integration::DevServer& Server() { return *_server; }
    [[nodiscard]] Platform::Host::Application& Application() { return *_app; }
    [[nodiscard]] Platform::Desktop::HeadlessHost& Host() { return *_host; }
    // Log lines written since the fixture started.
    [[nodiscard]] std::vector<std::string> LogLines() const;

private:
    AppFixtureOptions _options;
    std::optional<std::string> _unavailable;
    std::filesystem::path _home;
    std::unique_ptr<Integration::DevServer> _server;
    std::unique_ptr<Platform::Desktop::HeadlessHost> _host;
    std::unique_ptr<Platform::Host::Application> _app;
    std::shared_ptr<FixtureInput> _input;
    struct LogTap;
    std::unique_ptr<LogTap> _log;
};

} // namespace Casino::AppLevel
