// The three start hooks of the app run once the first scene is in place, in any order: every
// order gives one root, one lifecycle and one update check, and the app reaches its splash and
// then the shell as a guest.
#include "App/AppRoot.h"
#include "App/Frame/AppLifecycle.h"
#include "Boot/BootWorld.h"
#include "Boot/StartList.h"
#include "Boot/UpdateCheck.h"
#include "Net/Rest/ApiConfig.h"
#include "Net/Rest/RestTestSupport.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Core/Log.h"
#include "Platform/Desktop/Launcher.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/Resources.h"
#include "Platform/Host/StartHooks.h"
#include "Platform/Host/Time.h"
#include "Platform/Host/World.h"
#include "Platform/Ui/Documents/UiDocument.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Boot {
namespace {

// The order of the names matters to EveryOrder, which sorts by it and walks the permutations from
// there.
enum class Hook
{
    Root,
    Lifecycle,
    Update
};

// Becomes part of the test's name, for example "root lifecycle update " with a space at the end.
// Different orders give different texts, as googletest needs for parameter names.
std::string NameOf(const std::array<Hook, 3>& order)
{
    std::string name;
    for (Hook hook : order)
        name += hook == Hook::Root ? "root " : hook == Hook::Lifecycle ? "lifecycle " : "update ";
    return name;
}

std::vector<std::array<Hook, 3>> EveryOrder()
{
    std::array<Hook, 3> order{Hook::Lifecycle, Hook::Root, Hook::Update};
    // next_permutation stops after the last order in sequence and does not go back, so the walk
    // must begin at the smallest. Started from Lifecycle, Root, Update, it would give four orders
    // and miss the two that begin with Root; sorted first, it gives all six.
    std::sort(order.begin(), order.end());
    std::vector<std::array<Hook, 3>> all;
    do {
        all.push_back(order);
    } while (std::next_permutation(order.begin(), order.end()));
    return all;
}

class StartOrder : public ::testing::TestWithParam<std::array<Hook, 3>>
{
protected:
    StartOrder()
    {
        // This clears the active ApiConfig, so it has to run before the configuration is set
        // below. All of this is done before a test makes the application, whose hooks may read
        // these statics.
        Testing::ResetBootStatics();
        App::AppLifecycle::ResetForTests();
        Platform::MainThread::ResetForTests();
        Platform::Host::StartHooks::ResetForTests();
        Platform::Host::Time::ResetForTests();
        Platform::Host::Device::ResetForTests();
        Platform::Clock::SetCurrent(&clock);
        // Nothing here reaches a network: the update check's manifest is on a closed local port.
        Net::ApiConfigFields fields;
        fields.UseLocalhost = true;
        fields.LocalBaseUrl = "http://127.0.0.1:9";
        Net::ApiConfig::SetActive(std::make_shared<Net::ApiConfig>(fields, "start order test"));
        // The refresh token stays in memory: no test touches the user's own stores.
        App::AppRoot::SetServicesForTests(
            {[] { return std::make_shared<Net::Testing::MemoryTokenStorage>(); }, {}, {}});
    }

    ~StartOrder() override
    {
        // The application goes first, while the clock, the configuration and the test services it
        // runs on are still set. Left to the member's own destructor, it would go after this body,
        // with the statics already reset under it.
        app.reset();
        App::AppRoot::SetServicesForTests({});
        Net::ApiConfig::SetActive(nullptr);
        Platform::Clock::SetCurrent(nullptr);
        Platform::Host::StartHooks::ResetForTests();
        Platform::Host::Device::ResetForTests();
        App::AppLifecycle::ResetForTests();
        Testing::ResetBootStatics();
    }

    // Destroyed objects can still be in the list, so they are skipped; a duplicate that has been
    // destroyed again does not count.
    int CountOf(std::string_view name) const
    {
        int count = 0;
        for (const auto& object : app->World().Objects())
            if (object->Name() == name && !object->IsDestroyed()) ++count;
        return count;
    }

    void Frame()
    {
        // Time moves before the frame runs, so the first frame already sees 16 ms.
        clock.Advance(16);
        app->RunFrame();
    }

    // Declared first and so destroyed last: it captures the log until the application and the
    // clock are gone.
    Platform::LogCapture log;
    Platform::ManualClock clock;
    std::unique_ptr<Platform::Host::Application> app;
};

TEST_P(StartOrder, EveryOrderStartsTheSameApp)
{
    Platform::Host::ApplicationOptions options;
    options.TimeSource = &clock;
    options.AudioOutput = std::make_unique<Platform::Audio::SilentAudioBackend>();
    // Made here and not in the fixture's constructor, after all statics are ready. The options are
    // moved because they own the audio backend through a unique_ptr.
    app = std::make_unique<Platform::Host::Application>(std::move(options));
    app->SetScreenSize({390, 844});

    const std::string path(StartList::kAppDocument);
    // Hooks are registered in the order under test and must be in place before the first scene
    // loads, since that is the phase they wait for. One of the three conditions holds for any
    // Hook, so run is never empty.
    for (Hook hook : GetParam()) {
        std::function<void()> run;
        if (hook == Hook::Root) run = [] { App::AppRoot::Bootstrap(); };
        if (hook == Hook::Lifecycle) run = [] { App::AppLifecycle::Bootstrap(); };
        if (hook == Hook::Update) run = [] { UpdateCheck::AutoInstall(); };
        Platform::Host::StartHooks::Register(run, Platform::Host::StartPhase::AfterSceneLoad);
    }
    Platform::Desktop::Launcher::LoadFirstScene(*app, Platform::Host::Resources::LoadDocument(path),
                                                &StartList::DressFirstScene, path);
    // Counted before any frame has run: the objects must exist as soon as the scene is loaded.
    EXPECT_EQ(CountOf(App::AppRoot::ObjectName), 1);
    EXPECT_EQ(CountOf("~AppLifecycle"), 1);
    EXPECT_EQ(CountOf(UpdateCheck::kObjectName), 1);
    Frame();
    ASSERT_NE(App::AppRoot::Current(), nullptr);
    EXPECT_EQ(App::AppRoot::Current()->CurrentScreen(), App::AppScreen::Splash);
    // Waits for at most 60 more frames, 960 ms by the manual clock, and stops at the first screen
    // that is not the splash. If the app stays on the splash, the loop still ends and the check
    // below fails.
    for (int i = 0; i < 60 && App::AppRoot::Current()->CurrentScreen() == App::AppScreen::Splash; ++i)
        Frame();
    EXPECT_EQ(App::AppRoot::Current()->CurrentScreen(), App::AppScreen::Shell) << "a guest enters the shell";

    // A second run of the hooks (a later scene) makes nothing new.
    App::AppRoot::Bootstrap();
    // Called directly rather than through a scene load, so what is tested is that each hook itself
    // notices its object is already there.
    App::AppLifecycle::Bootstrap();
    UpdateCheck::AutoInstall();
    EXPECT_EQ(CountOf(App::AppRoot::ObjectName), 1);
    EXPECT_EQ(CountOf("~AppLifecycle"), 1);
    EXPECT_EQ(CountOf(UpdateCheck::kObjectName), 1);
}

// One test per order, six in all; the list is built once, when the tests are registered.
INSTANTIATE_TEST_SUITE_P(Orders, StartOrder, ::testing::ValuesIn(EveryOrder()),
                         TestNames::From([](const std::array<Hook, 3>& order) { return NameOf(order); }));

} // namespace
} // namespace Casino::Boot
