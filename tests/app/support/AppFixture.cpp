/*
 * Runs the whole app headless, in the test's own process, against a development server of its own,
 * and drives it frame by frame. The constructor starts the server and points the process-wide
 * settings, API configuration and device state at this run; Boot then loads the first scene. Taps,
 * typing and the back button are queued and delivered inside a frame, while waits step frames at a
 * real pace so that the server can answer. Where the server cannot run, the constructor stops
 * early, so a test must check for that before it boots or looks anything up.
 */
#include "app/support/AppFixture.h"

#include "App/AppRoot.h"
#include "Boot/StartList.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/ApiConfig.h"
#include "Net/Session/SettingsTokenStorage.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Core/Log.h"
#include "Platform/Desktop/HeadlessHost.h"
#include "Platform/Desktop/Launcher.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/IEventSource.h"
#include "Platform/Host/Resources.h"
#include "Platform/Host/StartHooks.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Store/StoredSettings.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "ShellKit/ConnectionBanner.h"
#include "integration/support/DevServer.h"
#include "integration/support/PacedWait.h"

#include <atomic>
#include <deque>
#include <stdexcept>
#include <unistd.h>

namespace Casino::AppLevel {

using Platform::Ui::Element;

// Input queued by the test and delivered in the events step of the next frame, as the window
// delivers what the player did.
class FixtureInput final : public Platform::Host::IEventSource
{
public:
    void Queue(std::function<void(Platform::Host::Application&)> step) { _steps.push_back(std::move(step)); }

    void PumpEvents(Platform::Host::Application& app) override
    {
        std::deque<std::function<void(Platform::Host::Application&)>> steps;
        // Takes the whole queue before running it. A step that queues another leaves it for the
        // next frame and does not disturb this loop.
        steps.swap(_steps);
        for (auto& step : steps)
            step(app);
    }

private:
    std::deque<std::function<void(Platform::Host::Application&)>> _steps;
};

struct AppFixture::LogTap
{
    Platform::LogCapture Capture;
};

namespace {

std::filesystem::path ScratchHome()
{
    static std::atomic<int> counter{0};
    // The process id and the counter keep apart both parallel runs and fixtures within one run, as
    // in zorvan-app-4321-0 and zorvan-app-4321-1. A directory left by an earlier process with the
    // same id is cleared first.
    std::filesystem::path home =
        std::filesystem::temp_directory_path() /
        ("zorvan-app-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    return home;
}

// An element counts as visible only if neither it nor an ancestor is hidden, and it is attached
// with a real size. Its position is not considered, so one scrolled out of view still passes.
bool Visible(const Element& element)
{
    // Hidden keeps an element's space (a dock held while cards turn) but shows nothing of it.
    for (const Element* at = &element; at != nullptr; at = at->Parent()) {
        const auto& style = at->Resolved();
        if (style.Display() == Platform::Ui::Display::None) return false;
        if (style.Visibility() == Platform::Ui::Visibility::Hidden) return false;
    }
    return element.IsAttached() && element.Layout().Width > 0 && element.Layout().Height > 0;
}

} // namespace

AppFixture::AppFixture(AppFixtureOptions options) : _options(std::move(options))
{
    _unavailable = Integration::DevServer::Unavailable();
    // Leaves the server, host and app unset. Frames, LogLines and the destructor allow for that;
    // lookups and input do not.
    if (_unavailable) return;
    _log = std::make_unique<LogTap>();
    _home = _options.Home.empty() ? ScratchHome() : _options.Home;
    // Set before the app exists, because the token storage created for it below reads from the
    // shared settings.
    Platform::StoredSettings::SetDirectoryForTests(_home);
    _server = std::make_unique<Integration::DevServer>(_options.ServerOptions);
    _server->Start();

    Net::ApiConfigFields fields;
    fields.UseLocalhost = true;
    fields.LocalBaseUrl = _server->Origin();
    // Zero or less keeps the configuration's own default.
    if (_options.RequestTimeoutSeconds > 0) fields.RequestTimeoutSeconds = _options.RequestTimeoutSeconds;
    Net::ApiConfig::SetActive(std::make_shared<Net::ApiConfig>(fields, "app fixture"));
    App::AppRoot::SetServicesForTests(
        {[] { return std::make_shared<Net::SettingsTokenStorage>(Platform::StoredSettings::Shared()); },
         {},
         {}});

    // Each app plays against its own server: the demo catalogue, session and credits of an
    // earlier fixture's server are gone, and a table must not show them.
    Demo::DemoPlay::ResetForTests();
    Demo::DemoSession::ResetForTests();
    // The device state belongs to the process, so an earlier fixture's values are dropped before
    // this one's are set.
    Platform::Host::Device::ResetForTests();
    Platform::Host::Device::SetKind(_options.Kind);
    Platform::Host::Device::SetPageUrl(_options.PageUrl);
    Platform::Host::StartHooks::ResetForTests();

    Platform::Desktop::HeadlessOptions headless;
    headless.Width = _options.Width;
    headless.Height = _options.Height;
    headless.Limits.Frames = 1;
    // The host and the app share one measurer, so both measure text alike.
    auto text = std::make_shared<Platform::Paint::PangoTextMeasurer>();
    _host = std::make_unique<Platform::Desktop::HeadlessHost>(headless, text);
    Platform::Host::ApplicationOptions appOptions;
    appOptions.TextMeasurer = text;
    // Points into the host, which must therefore outlive the app; the destructor resets them in
    // that order.
    appOptions.TimeSource = &_host->TimeSource();
    appOptions.AudioOutput = std::make_unique<Platform::Audio::SilentAudioBackend>();
    _app = std::make_unique<Platform::Host::Application>(std::move(appOptions));
    _input = std::make_shared<FixtureInput>();
    _app->SetEventSource(_input);
}

AppFixture::~AppFixture()
{
    if (_app) {
        // The app is shut down while its server still runs, and the shared services and
        // configuration are cleared only once nothing uses them.
        Platform::Desktop::Launcher::ShutDownClean(*_app);
        _app.reset();
    }
    _host.reset();
    App::AppRoot::SetServicesForTests({});
    Net::ApiConfig::SetActive(nullptr);
    Platform::Host::Device::ResetForTests();
    Platform::Host::StartHooks::ResetForTests();
    if (_server) _server->Stop();
    std::error_code ignored;
    // Only a scratch directory is deleted; one named by the caller stays, so that a later fixture
    // can start from its settings. The error code keeps a failed delete from throwing out of the
    // destructor.
    if (!_home.empty() && _options.Home.empty()) std::filesystem::remove_all(_home, ignored);
}

void AppFixture::Boot()
{
    if (_unavailable) throw std::logic_error("the app fixture cannot run here: " + *_unavailable);
    const std::string path(Boot::StartList::kAppDocument);
    // The start hooks must be in place before the first scene loads.
    Boot::StartList::RegisterStartHooks(path);
    const auto document = Platform::Ui::UiDocument::Load(path, Platform::Host::Resources::TextResolver());
    if (!document) throw std::runtime_error("no app document at " + path);
    Platform::Desktop::Launcher::LoadFirstScene(*_app, document, &Boot::StartList::DressFirstScene, path);
    Frames(1);
}

void AppFixture::Frames(int n)
{
    // Nothing runs where the fixture cannot: a test's TearDown still steps frames after its
    // SetUp skipped.
    if (_unavailable) return;
    _host->SetLimits({n, std::nullopt});
    _host->Run(*_app);
}

void AppFixture::AdvanceMs(int64_t ms)
{
    // Rounds up to whole frames and steps at least one. At 60 frames a second, 300 ms gives 18
    // frames, 20 ms gives 2, and 0 still gives 1.
    const int frames =
        static_cast<int>((ms * Platform::Desktop::HeadlessHost::kFramesPerSecond + 999) / 1000);
    Frames(frames < 1 ? 1 : frames);
}

bool AppFixture::WaitOutConnectionPill()
{
    const bool gone = WaitFor([&] {
        const auto* pill = Find(Shell::ConnectionBanner::kPillName);
        return pill == nullptr || !pill->HasClass(Shell::ConnectionBanner::kVisibleClass);
    });
    // Stepped after the class has gone, and also when the wait ran out, so the time passes
    // whatever is returned.
    AdvanceMs(1000);
    return gone;
}

bool AppFixture::WaitFor(const std::function<bool()>& done, std::chrono::milliseconds bound)
{
    // The server answers in real time, so frames are spaced as they would be on screen and not run
    // flat out, which would use up many frames before an answer came.
    return Integration::WaitPaced(
        done, [this] { Frames(1); },
        std::chrono::microseconds(1'000'000 / Platform::Desktop::HeadlessHost::kFramesPerSecond), bound);
}

Element* AppFixture::Find(std::string_view name) const
{
    const auto panels = _app->Ui().PanelsInDrawOrder();
    Element* hidden = nullptr;
    // Goes from the topmost panel down and prefers a visible match, so a sheet's element wins over
    // one of the same name beneath it. Otherwise the first hidden match is returned, which lets
    // tests check elements that are present but not shown.
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        for (Element* candidate : (*it)->Root().Query<Element>(name)) {
            if (Visible(*candidate)) return candidate;
            if (hidden == nullptr) hidden = candidate;
        }
    }
    return hidden;
}

bool AppFixture::IsShown(std::string_view name) const
{
    const Element* element = Find(name);
    return element != nullptr && Visible(*element);
}

std::string AppFixture::TextOf(std::string_view name) const
{
    Element* element = Find(name);
    if (element == nullptr) return {};
    // A label or field gives its own text; a container such as a button gives that of the first
    // label inside it. A missing element reads as empty text.
    if (auto* label = dynamic_cast<Platform::Ui::Label*>(element)) return label->Text();
    if (auto* field = dynamic_cast<Platform::Ui::TextField*>(element)) return field->Value();
    if (auto* label = element->Q<Platform::Ui::Label>()) return label->Text();
    return {};
}

bool AppFixture::HasClass(std::string_view name, std::string_view cls) const
{
    const Element* element = Find(name);
    return element != nullptr && element->HasClass(cls);
}

bool AppFixture::WaitForText(std::string_view name, std::string_view text, std::chrono::milliseconds bound)
{
    return WaitFor([&] { return TextOf(name) == text; }, bound);
}

bool AppFixture::Click(std::string_view name)
{
    Element* element = Find(name);
    return element != nullptr && Click(*element);
}

bool AppFixture::Click(const Element& element)
{
    const Platform::Ui::Rect bound = element.WorldBound();
    if (bound.Width <= 0 || bound.Height <= 0) return false;
    const Platform::Ui::Vec2 centre{bound.X + bound.Width / 2, bound.Y + bound.Height / 2};
    // The tap goes to a point, so whatever lies on top there receives it. True means that a tap
    // was delivered, not that this element handled it.
    _input->Queue([centre](Platform::Host::Application& app) {
        app.Ui().PointerDown(centre, 1, 0, Platform::Ui::PointerKind::Touch);
        app.Ui().PointerUp(centre, 1, 0, Platform::Ui::PointerKind::Touch);
    });
    Frames(1);
    return true;
}

bool AppFixture::Type(std::string_view name, std::string_view text)
{
    Element* element = Find(name);
    if (element == nullptr) return false;
    auto* field = dynamic_cast<Platform::Ui::TextField*>(element);
    if (field == nullptr) field = element->Q<Platform::Ui::TextField>();
    if (field == nullptr) return false;
    // The field may be removed before the queued step runs, in which case the text is dropped.
    std::weak_ptr<Element> weak = field->Self();
    _input->Queue([weak, text = std::string(text)](Platform::Host::Application& app) {
        if (auto alive = weak.lock()) {
            // Text input carries no target, so the field has to take the focus first.
            alive->Focus();
            app.Ui().TextInput(text);
        }
    });
    Frames(1);
    return true;
}

void AppFixture::PressBack()
{
    _input->Queue([](Platform::Host::Application&) { Platform::Host::Device::PressBack(); });
    Frames(1);
}

std::filesystem::path AppFixture::Capture(std::string_view name)
{
    // Draws the latest changes before the picture is written. The path is relative to the working
    // directory.
    Frames(1);
    std::filesystem::path path = std::filesystem::path("build") / "app-captures" /
                                 (std::string(name) + "-" + std::to_string(_options.Width) + "x" +
                                  std::to_string(_options.Height) + ".png");
    if (!_host->WriteScreenshot(path.string())) throw std::runtime_error("could not write " + path.string());
    return path;
}

Net::JsonValue AppFixture::Control(const std::string& path, std::optional<Net::JsonValue> body)
{
    Platform::Task<Net::JsonValue> call = _server->ControlAsync(path, std::move(body));
    // Frames keep running during the call, so a push the control causes may already have reached
    // the app on return.
    if (!WaitFor([&] { return call.IsCompleted(); }))
        throw std::runtime_error("no answer to control " + path);
    return call.Result();
}

const Platform::Paint::Surface& AppFixture::Shot() const
{
    return _host->Frame();
}

void AppFixture::SignInDirectly(std::string_view user, std::string_view password)
{
    auto login = Root()->Api()->LoginAsync(std::string(user), std::string(password));
    if (!WaitFor([&] { return login.IsCompleted(); })) throw std::runtime_error("no answer to the sign-in");
    (void)login.Result();
    // Gives the app time to act on the new session before the test goes on.
    Frames(2);
}

App::AppRoot* AppFixture::Root() const
{
    return App::AppRoot::Current();
}

App::AppScreen AppFixture::Screen() const
{
    App::AppRoot* root = Root();
    // None stands for an app with no root yet, so a test can poll for a screen.
    return root != nullptr ? root->CurrentScreen() : App::AppScreen::None;
}

std::vector<std::string> AppFixture::LogLines() const
{
    std::vector<std::string> lines;
    if (!_log) return lines;
    for (const auto& line : _log->Capture.Lines())
        lines.push_back(line.Text);
    return lines;
}

} // namespace Casino::AppLevel
