/*
 * Gives an update-check test a closed world in which time, network, settings and the browser are
 * in the test's hands. A test scripts the transport's answer, makes the component with MakeCheck,
 * runs its first check with Start, then moves the clock or sends the pause signal and reads the
 * sheet back through the find helpers. Work posted to the main thread and UI changes show up after
 * Pump, which Start, Advance and ReturnToApp call themselves. The statics are shared by the whole
 * process, so one BootWorld may live at a time.
 */
#pragma once

// The world of one update-check test: a manual clock, a UI panel the sheet is drawn into, a host
// world for the component, stored settings in a folder of the test's own, a scripted transport
// and a recording URL opener, with every static the check touches reset before and after.

#include "App/Frame/AppServices.h"
#include "App/Frame/ModalStack.h"
#include "Boot/UpdateCheck.h"
#include "Net/Rest/ApiConfig.h"
#include "Net/Rest/IHttpTransport.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/FireAndForget.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/Time.h"
#include "Platform/Host/World.h"
#include "Platform/Store/StoredSettings.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/TapKit.h"
#include "Platform/Ui/Tree/Element.h"
#include "ShellKit/ReduceMotion.h"
#include "ShellKit/SafeArea.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Boot::Testing {

inline void ResetBootStatics()
{
    UpdateCheck::ResetForTests();
    App::ModalStack::ResetForTests();
    App::AppServices::ResetForTests();
    Shell::SafeArea::ResetForTests();
    Shell::ReduceMotion::ResetForTests();
    Platform::Host::Device::ResetForTests();
    Platform::Host::Time::ResetForTests();
    Net::ApiConfig::SetActive(nullptr);
}

// Answers every request with Next and keeps what it was asked.
class ScriptedTransport final : public Net::IHttpTransport
{
public:
    // Grows by one entry per request in the order sent, so its size tells how many checks have
    // asked for the manifest.
    std::vector<Platform::Net::HttpRequest> Requests;
    // Until a test publishes something, a request ends as a connection failure, the same result as
    // a device with no network.
    Platform::Net::HttpResult Next = Platform::Net::HttpResult::ConnectionFailure("nothing scripted");

    void Publish(std::string_view json)
    {
        Next = Platform::Net::HttpResult::Answered(200, std::string(json));
    }

    // The answer stays in Next, a member that co_return does not move from, so repeated requests
    // get the same result until a test changes it. The token is ignored: a cancelled request is
    // still recorded and answered.
    [[nodiscard]] Platform::Task<Platform::Net::HttpResult> Send(Platform::Net::HttpRequest request,
                                                                 Platform::CancellationToken) override
    {
        Requests.push_back(std::move(request));
        co_return Next;
    }
};

// Texts are pasted in unescaped, so a quote or a backslash in version, notes or url would break
// the JSON. Manifest("1.1.0", 2, true) starts with {"version":"1.1.0","versionCode":2 and ends
// with "mandatory":true}, the flag being a bare boolean and not a text.
inline std::string Manifest(std::string_view version, int code, bool mandatory, std::string_view notes = "",
                            std::string_view url = "https://api.zorvan.casino/downloads/zorvan.apk")
{
    return std::string(R"({"version":")") + std::string(version) + R"(","versionCode":)" +
           std::to_string(code) + R"(,"url":")" + std::string(url) + R"(","sha256":"ab12","notes":")" +
           std::string(notes) + R"(","mandatory":)" + (mandatory ? "true" : "false") + "}";
}

class BootWorld
{
public:
    // Shares its host with the default download url of Manifest(), which is what
    // DownloadLinkPolicy asks of a link when no other host is trusted.
    static constexpr std::string_view kManifestUrl = "https://api.zorvan.casino/app/version.json";

    BootWorld()
    {
        // The reset comes first because it also covers Device, whose launcher and version are set
        // further down; run later, it would wipe them.
        ResetBootStatics();
        Platform::MainThread::ResetForTests();
        Platform::MainThread::SetMainThread();
        Platform::Clock::SetCurrent(&clock);
        // Needs a running test: outside one, current_test_info() is null. The folder is emptied
        // before use, so settings left by a run that broke off cannot reach this one.
        _settingsDir =
            std::filesystem::path(::testing::TempDir()) /
            ("boot-settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_settingsDir);
        Platform::StoredSettings::SetDirectoryForTests(_settingsDir);
        // The launcher holds this world's address, so Device must drop it before the world is
        // gone; the reset in the destructor is there for that. Returning true reports the link as
        // opened.
        Platform::Host::Device::SetUrlLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Platform::Host::Device::SetAppVersionCode(1);
        Platform::Host::Device::SetVersionText("1.0.0");
        _ui.SetScreenSize({390, 844});
        _panel = _ui.CreatePanel();
    }
    ~BootWorld()
    {
        // Components go first, while the panel, the transport, the clock and the statics they may
        // use are still there. The member destructors run after this body, too late for that.
        host.DestroyAll();
        ResetBootStatics();
        Platform::MainThread::ResetForTests();
        Platform::Clock::SetCurrent(nullptr);
        std::filesystem::remove_all(_settingsDir);
    }
    BootWorld(const BootWorld&) = delete;
    BootWorld& operator=(const BootWorld&) = delete;

    // The component on its object, drawing into this world's panel, asking the scripted transport.
    std::shared_ptr<UpdateCheck> MakeCheck(UpdateCheckSettings settings = {})
    {
        // Adding the component does not run its first check; that waits for Start, so the settings
        // given here are in place in time. Values a test has set itself are kept, and the gaps
        // alone are filled.
        const auto object = host.CreateObject(std::string(UpdateCheck::kObjectName));
        auto check = object->AddComponent<UpdateCheck>();
        if (!settings.ManifestUrl) settings.ManifestUrl = std::string(kManifestUrl);
        if (!settings.DocumentOverride) settings.DocumentOverride = Root().shared_from_this();
        if (!settings.Transport) settings.Transport = transport;
        check->SetSettings(std::move(settings));
        return check;
    }
    // The start step: the component's first check runs.
    void Start()
    {
        host.RunPendingStarts();
        Pump();
    }
    void Pump()
    {
        (void)Platform::MainThread::RunPending();
        // Comes after the pending main-thread work, so a sheet which that work adds is updated in
        // the same pump.
        _ui.Update(clock.ElapsedMs());
    }
    // Fractions of a minute work: 1.5 becomes 90,000 ms. What is left below a millisecond is cut
    // off.
    void AdvanceMinutes(double minutes) { Advance(static_cast<int64_t>(minutes * 60'000.0)); }
    void Advance(int64_t ms)
    {
        // The clock jumps in one step and is pumped once, so code sees the end time and none of
        // the moments between.
        clock.Advance(ms);
        Pump();
    }
    // Away and back by the host's pause signal.
    void ReturnToApp()
    {
        // No time passes between the two signals. A test about the time since the last check
        // advances the clock before calling this.
        host.BroadcastPause(true);
        host.BroadcastPause(false);
        Pump();
    }

    [[nodiscard]] Platform::Ui::Element& Root() { return _panel->Root(); }
    [[nodiscard]] Platform::Ui::Element* Sheet() { return Root().Q(UpdateCheck::Sheet::kSheetName); }
    template <typename T = Platform::Ui::Element> T* Find(std::string_view name) { return Root().Q<T>(name); }
    [[nodiscard]] std::string Text(std::string_view className)
    {
        auto* sheet = Sheet();
        auto* label = sheet ? sheet->Q<Platform::Ui::Label>({}, className) : nullptr;
        return label ? label->Text() : "<none>";
    }
    [[nodiscard]] std::string Caption(std::string_view buttonName)
    {
        // Searches the whole panel by the button's name, not just the sheet.
        auto* button = Find(buttonName);
        auto* label = button ? button->Q<Platform::Ui::Label>({}, "btn__label") : nullptr;
        return label ? label->Text() : "<none>";
    }

    Platform::ManualClock clock;
    Platform::Host::World host;
    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
    std::vector<std::string> opened;

private:
    std::filesystem::path _settingsDir;
    Platform::Ui::UiSystem _ui;
    std::shared_ptr<Platform::Ui::Panel> _panel;
};

// The root's services with only a modal layer (no socket, no shell).
class LayerServices final : public App::IAppServices
{
public:
    // Not owned: the element must outlive its use through ModalLayer(). While it is null, the
    // services report no modal layer.
    Platform::Ui::Element* Layer = nullptr;

    [[nodiscard]] std::optional<float> SocketHeartbeatSeconds() const override { return std::nullopt; }
    void ResyncSocket(std::string_view) override {}
    bool ResyncActiveScreen() override { return false; }
    [[nodiscard]] Platform::Ui::Element* ModalLayer() const override { return Layer; }
};

using Platform::Testing::Click;
using Platform::Testing::Press;

} // namespace Casino::Boot::Testing
