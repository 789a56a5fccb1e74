// The two start hooks of this folder in a running application: each makes its persistent
// object once, both survive a scene load, and one absence driven through the frame loop counts
// once for the lifecycle while the update check keeps to its own resume rule.

#include "App/Frame/AppLifecycle.h"
#include "App/Frame/ModalStack.h"
#include "Boot/BootWorld.h"
#include "Boot/UpdateCheck.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/StartHooks.h"
#include "Platform/Host/Time.h"
#include "Platform/Host/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Casino::Boot {
namespace {

Platform::Host::ApplicationOptions Options(Platform::ManualClock& clock)
{
    Platform::Host::ApplicationOptions options;
    options.TimeSource = &clock;
    options.AudioOutput = std::make_unique<Platform::Audio::SilentAudioBackend>();
    return options;
}

// Runs before the application is made and after it is gone: the statics it and the hooks use.
struct CleanStatics
{
    CleanStatics() { Reset(); }
    ~CleanStatics() { Reset(); }
    static void Reset()
    {
        Testing::ResetBootStatics();
        App::AppLifecycle::ResetForTests();
        Platform::MainThread::ResetForTests();
        Platform::Host::StartHooks::ResetForTests();
        Platform::Host::Time::ResetForTests();
    }
};

class StartHooks : public ::testing::Test
{
protected:
    int CountOf(std::string_view name)
    {
        int count = 0;
        for (const auto& object : app.World().Objects())
            if (object->Name() == name && !object->IsDestroyed()) ++count;
        return count;
    }

    CleanStatics clean;
    Platform::ManualClock clock;
    Platform::Host::Application app{Options(clock)};
};

TEST_F(StartHooks, EachHookMakesItsPersistentObjectOnceAndBothOutliveASceneLoad)
{
    app.World().LoadScene("Main");
    UpdateCheck::AutoInstall();
    UpdateCheck::AutoInstall();
    App::AppLifecycle::Bootstrap();
    App::AppLifecycle::Bootstrap();
    EXPECT_EQ(CountOf(UpdateCheck::kObjectName), 1);
    EXPECT_EQ(CountOf(App::AppLifecycle::kObjectName), 1);
    ASSERT_TRUE(UpdateCheck::Instance());

    // Assigned before the first frame, as the app's author would: no network in this test.
    auto transport = std::make_shared<Testing::ScriptedTransport>();
    transport->Publish(Testing::Manifest("1.0.0", 1, false));
    UpdateCheckSettings settings;
    settings.ManifestUrl = "https://api.zorvan.casino/app/version.json";
    settings.Transport = transport;
    UpdateCheck::Instance()->SetSettings(settings);

    app.RunFrame();
    EXPECT_EQ(transport->Requests.size(), 1u) << "the first check runs at Start";
    app.World().LoadScene("Next");
    app.RunFrame();
    EXPECT_EQ(CountOf(UpdateCheck::kObjectName), 1);
    EXPECT_EQ(CountOf(App::AppLifecycle::kObjectName), 1);
    EXPECT_EQ(transport->Requests.size(), 1u) << "a scene load starts no second check";
}

TEST_F(StartHooks, AnAbsenceThroughTheFrameLoopResumesOnceAndChecksOnlyAfterItsOwnTime)
{
    app.World().LoadScene("Main");
    UpdateCheck::AutoInstall();
    App::AppLifecycle::Bootstrap();
    auto transport = std::make_shared<Testing::ScriptedTransport>();
    transport->Publish(Testing::Manifest("1.0.0", 1, false));
    UpdateCheckSettings settings;
    settings.ManifestUrl = "https://api.zorvan.casino/app/version.json";
    settings.Transport = transport;
    UpdateCheck::Instance()->SetSettings(settings);
    std::vector<double> resumes;
    const Platform::Subscription resumed =
        App::AppLifecycle::Resumed().Subscribe([&resumes](double away) { resumes.push_back(away); });
    app.RunFrame();

    const auto absence = [&](int64_t ms) {
        app.SignalPause(true);
        app.SignalFocus(false);
        app.RunFrame();
        clock.Advance(ms);
        app.SignalFocus(true);
        app.SignalPause(false);
        app.RunFrame();
    };
    absence(30'000);
    ASSERT_EQ(resumes.size(), 1u) << "pause and focus of one absence count once";
    EXPECT_NEAR(resumes[0], 30.0, 1e-6);
    EXPECT_EQ(transport->Requests.size(), 1u) << "30 s is no reason to read the manifest again";

    absence(180LL * 60'000);
    EXPECT_EQ(resumes.size(), 2u);
    EXPECT_EQ(transport->Requests.size(), 2u) << "three hours since the last check";
}

} // namespace
} // namespace Casino::Boot
