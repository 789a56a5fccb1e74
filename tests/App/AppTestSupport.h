#pragma once
// The application root's small world: an application on a manual clock with no sound, a
// scripted HTTP transport and in-memory token storage for the root's REST client, a realtime
// socket that never connects, and a stand-in shell that records what the root asks of it. The
// root's own layer uses the real splash and sign-in layouts from assets/.
#include "App/AppRoot.h"
#include "App/IAppShell.h"
#include "Net/Realtime/IClientWebSocket.h"
#include "Net/Rest/ApiConfig.h"
#include "Net/Rest/FakeTransport.h"
#include "Net/Rest/RestTestSupport.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/StartHooks.h"
#include "Platform/Host/Time.h"
#include "Platform/Host/World.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Documents/UiSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::App::Testing {

// A socket whose every connect fails at once, so the realtime client retries quietly on the
// manual clock and never reaches the network.
class OfflineWebSocket final : public Net::IClientWebSocket
{
public:
    [[nodiscard]] bool IsOpen() const override { return false; }
    void DisableKeepAlive() override {}
    Platform::Task<> ConnectAsync(std::string, Platform::CancellationToken) override
    {
        throw std::runtime_error("offline in tests");
        co_return;
    }
    Platform::Task<> SendTextAsync(std::string, Platform::CancellationToken) override { co_return; }
    Platform::Task<Platform::Net::WebSocketMessage> ReceiveMessageAsync(Platform::CancellationToken) override
    {
        throw std::runtime_error("offline in tests");
        co_return {};
    }
    Platform::Task<> CloseAsync(int, std::string, Platform::CancellationToken) override { co_return; }
    void Dispose() override {}
};

// The shell as the root sees it: every call is written into the journal.
class FakeShell final : public Platform::Host::Component, public IAppShell
{
public:
    struct Toast
    {
        std::string Title, Body;
        Shell::ToastKind Kind;
    };

    Platform::Event<std::string>& GameRequested() override { return Requested; }
    Platform::Ui::Element* Overlay() const override { return nullptr; }
    Shell::ShellTab ActiveTab() const override { return Tab; }
    void SelectTab(Shell::ShellTab tab, bool) override
    {
        Tab = tab;
        Selected.push_back(tab);
    }
    void ShowToast(const std::string& title, const std::string& body, Shell::ToastKind kind,
                   const std::optional<std::string>&) override
    {
        Toasts.push_back({title, body, kind});
    }
    void ResyncActiveScreen() override { ++Resyncs; }
    void SetBalanceTrusted(bool trusted) override { Trust.push_back(trusted); }
    bool TryStepBackInLobby() override { return StepBack && StepBack(); }

    Platform::Event<std::string> Requested;
    Shell::ShellTab Tab = Shell::ShellTab::Play;
    std::vector<Shell::ShellTab> Selected;
    std::vector<Toast> Toasts;
    std::vector<bool> Trust;
    int Resyncs = 0;
    std::function<bool()> StepBack;
};

class AppWorld : public ::testing::Test
{
protected:
    AppWorld() : AppWorld(nullptr) {}
    // With a text measurer of the caller's (captures measure with the painter's own).
    explicit AppWorld(std::shared_ptr<Platform::Ui::ITextMeasurer> measurer)
        : app(Options(clock, std::move(measurer)))
    {
        // Delays and timers follow the frames, as in the headless host.
        Platform::Clock::SetCurrent(&clock);
        Platform::Host::Device::ResetForTests();
        Platform::Host::StartHooks::ResetForTests();
        app.SetScreenSize({390, 844});
        Net::ApiConfig::SetActive(Net::Testing::TestConfig());
        AppRoot::SetServicesForTests({[storage = storage] { return storage; },
                                      [transport = transport] { return transport; },
                                      [] { return std::make_shared<OfflineWebSocket>(); }});
    }

    ~AppWorld() override
    {
        app.Shutdown();
        // Shutting down cancels the root's waits; their continuations are posted, and a frame
        // left in the queue at the end of the process would be a leaked coroutine with its root.
        for (int round = 0; round < 8 && Platform::MainThread::RunPending() > 0; ++round) {
        }
        AppRoot::SetServicesForTests({});
        Net::ApiConfig::SetActive(nullptr);
        Platform::Host::Device::ResetForTests();
        Platform::Clock::SetCurrent(nullptr);
    }

    static Platform::Host::ApplicationOptions
    Options(Platform::ManualClock& clock, std::shared_ptr<Platform::Ui::ITextMeasurer> measurer = nullptr)
    {
        Platform::Host::ApplicationOptions options;
        options.TimeSource = &clock;
        options.TextMeasurer = std::move(measurer);
        options.AudioOutput = std::make_unique<Platform::Audio::SilentAudioBackend>();
        return options;
    }

    // The first scene as Boot builds it, with the stand-in shell; then the root's start hook.
    void StartApp(bool withShell = true)
    {
        app.World().LoadScene("Main", [&](Platform::Host::World& world) {
            if (!withShell) return;
            auto object = world.CreateObject("Shell");
            object->AddComponent<Platform::Host::DocumentView>()->SetDocument(
                Platform::Ui::UiDocument::Parse("<UI><VisualElement name=\"shell\"/></UI>", "Shell.xml"));
            shell = object->AddComponent<FakeShell>();
        });
        AppRoot::Bootstrap();
        Frame();
    }

    // One frame after the clock moved on by ms.
    void Frame(int64_t ms = 16)
    {
        clock.Advance(ms);
        app.RunFrame();
    }

    // Frames of 16 ms until ms have passed.
    void Run(int64_t ms)
    {
        for (int64_t spent = 0; spent < ms; spent += 16)
            Frame(16);
    }

    [[nodiscard]] AppRoot& Root() const { return *AppRoot::Current(); }

    void StoreRefreshToken(std::string token) { storage->SaveRefreshToken(token); }

    Platform::LogCapture log;
    Platform::ManualClock clock;
    Platform::Host::Application app;
    std::shared_ptr<Net::Testing::FakeTransport> transport = std::make_shared<Net::Testing::FakeTransport>();
    std::shared_ptr<Net::Testing::MemoryTokenStorage> storage =
        std::make_shared<Net::Testing::MemoryTokenStorage>();
    std::shared_ptr<FakeShell> shell;
};

} // namespace Casino::App::Testing
