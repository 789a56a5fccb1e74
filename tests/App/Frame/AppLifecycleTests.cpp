/*
 * Drives the app lifecycle through host pause, focus and quit signals, and checks when a return
 * raises Resumed and when it resyncs the socket and the active screen. The fixture bootstraps the
 * lifecycle in its own host world, installs scripted services and subscribes to both events. A
 * test then sets the heartbeat, sends the away signal, moves the manual clock and sends the return
 * signal. Time away comes from that clock, so the clock must move between the two signals. The
 * results are read from the fixture's counters and the lists kept by the services.
 */
#include "App/Frame/AppLifecycle.h"
#include "App/Frame/AppServices.h"
#include "App/Frame/FrameWorld.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/World.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Casino::App {
namespace {

using Testing::FakeServices;
using Testing::FrameWorld;

// The lifecycle on its persistent object in a world of its own, the root's services scripted,
// and what it raised recorded.
class LifecycleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppLifecycle::Bootstrap(host);
        AppServices::Install(services);
        paused = AppLifecycle::Paused().Subscribe([this] { ++pauses; });
        resumed = AppLifecycle::Resumed().Subscribe([this](double away) { resumes.push_back(away); });
    }

    // Away by the pause signal, back by the pause signal.
    void Absence(double seconds)
    {
        // The order matters: the clock moves only between the two signals, so the measured absence
        // is the given seconds, rounded to a whole millisecond by the frame world.
        host.BroadcastPause(true);
        world.AdvanceSeconds(seconds);
        host.BroadcastPause(false);
    }

    // Declared first, so its constructor resets the statics before any other member exists.
    // Members are destroyed in reverse, so the subscriptions and the host go before its destructor
    // resets the statics again.
    FrameWorld world;
    Platform::Host::World host;
    // The fixture keeps its own reference, so a test can change the heartbeat after Install and
    // still read the counters after Uninstall.
    std::shared_ptr<FakeServices> services = std::make_shared<FakeServices>();
    Platform::Subscription paused;
    Platform::Subscription resumed;
    int pauses = 0;
    std::vector<double> resumes;
};

TEST_F(LifecycleTest, BootstrapMakesOnePersistentObject)
{
    // SetUp has already bootstrapped this host, so this is the second run.
    AppLifecycle::Bootstrap(host);
    int found = 0;
    for (const auto& object : host.Objects()) {
        if (!object->GetComponent<AppLifecycle>()) continue;
        ++found;
        EXPECT_EQ(object->Name(), "~AppLifecycle");
        EXPECT_TRUE(object->IsPersistent());
    }
    EXPECT_EQ(found, 1) << "a second hook run finds the first";

    // An inactive one counts too.
    Platform::Host::World other;
    const auto hidden = other.CreateObject("hidden");
    hidden->AddComponent<AppLifecycle>();
    hidden->SetActive(false);
    AppLifecycle::Bootstrap(other);
    EXPECT_EQ(other.Objects().size(), 1u);
}

struct AwayCase
{
    std::string_view Why;
    double Seconds;
    // No value means there is no socket, while zero means a socket whose heartbeat is not known
    // yet. Both give a threshold of two seconds, but only the second can resync a socket.
    std::optional<float> Heartbeat;
    bool Resumes;
    // The socket's resync reason; empty when the socket does not resync.
    std::string_view Reason;
    bool ScreenResyncs;
};

class LifecycleAway : public LifecycleTest, public ::testing::WithParamInterface<AwayCase>
{
};

TEST_P(LifecycleAway, ResumesAndResyncsByTimeAwayAndHeartbeat)
{
    const AwayCase& row = GetParam();
    services->Heartbeat = row.Heartbeat;
    Absence(row.Seconds);

    // Paused is raised even for the 0.8 s blink, so a Paused is not always followed by a Resumed.
    EXPECT_EQ(pauses, 1);
    if (row.Resumes) {
        ASSERT_EQ(resumes.size(), 1u);
        EXPECT_NEAR(resumes[0], row.Seconds, 1e-9);
    } else {
        EXPECT_TRUE(resumes.empty());
    }
    if (row.Reason.empty())
        EXPECT_TRUE(services->SocketResyncs.empty());
    else
        EXPECT_EQ(services->SocketResyncs, std::vector<std::string>{std::string(row.Reason)});
    EXPECT_EQ(services->ScreenResyncs, row.ScreenResyncs ? 1 : 0);
    EXPECT_FALSE(AppLifecycle::IsBackgrounded());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleAway,
    ::testing::Values(
        AwayCase{"a blink of 0.8 s raises nothing", 0.8, 25.0f, false, "", false},
        AwayCase{"1.5 s under a 25 s heartbeat resumes only", 1.5, 25.0f, true, "", false},
        AwayCase{"30 s over a 25 s heartbeat resyncs both", 30.0, 25.0f, true, "app resumed after 30s away",
                 true},
        AwayCase{"no handshake yet: 2 s threshold, 2.5 rounds to even", 2.5, 0.0f, true,
                 "app resumed after 2s away", true},
        AwayCase{"3.5 rounds to even upwards", 3.5, 0.0f, true, "app resumed after 4s away", true},
        AwayCase{"1.9 s is under the 2 s threshold", 1.9, 0.0f, true, "", false},
        AwayCase{"no socket: the tab still resyncs past 2 s", 5.0, std::nullopt, true, "", true}),
    TestNames::From(&AwayCase::Why));

TEST_F(LifecycleTest, PauseAndFocusSignalsOfOneAbsenceCountOnce)
{
    host.BroadcastPause(true);
    host.BroadcastFocus(false);
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(AppLifecycle::IsBackgrounded());
    world.AdvanceSeconds(40.0);
    host.BroadcastFocus(true);
    // The focus gain has already ended the absence, so this second return signal must not raise
    // Resumed again.
    host.BroadcastPause(false);
    ASSERT_EQ(resumes.size(), 1u);
    EXPECT_NEAR(resumes[0], 40.0, 1e-9);
    // No heartbeat was set, so the threshold is 2 s and 40 s passes it. The count of one shows
    // that the second signal did not resync either.
    EXPECT_EQ(services->ScreenResyncs, 1);

    // A focus gain with nothing away in between does nothing.
    host.BroadcastFocus(true);
    EXPECT_EQ(resumes.size(), 1u);
}

TEST_F(LifecycleTest, LogsTheReturnWithOneDecimal)
{
    Platform::LogCapture log;
    services->Heartbeat = 25.0f;
    // The absence has to pass the 25 s heartbeat for the line to speak of re-syncing. One decimal
    // turns 30.04 into 30.0.
    Absence(30.04);
    EXPECT_TRUE(log.Contains("[lifecycle] resumed after 30.0s \u2014 re-syncing from the server"));
}

TEST_F(LifecycleTest, AFailingSubscriberIsLoggedAndCannotStopTheResync)
{
    const Platform::Subscription failing =
        AppLifecycle::Resumed().Subscribe([](double) { throw std::runtime_error("refresh blew up"); });
    const Platform::Subscription failingPause =
        AppLifecycle::Paused().Subscribe([] { throw std::runtime_error("pause blew up"); });
    Platform::LogCapture log;
    services->Heartbeat = 2.0f;
    Absence(10.0);
    EXPECT_TRUE(log.Contains("pause blew up"));
    EXPECT_TRUE(log.Contains("refresh blew up"));
    EXPECT_EQ(services->SocketResyncs.size(), 1u) << "the resync ran before Resumed was raised";
    // The flag must be cleared even though a handler threw on the way out and another on the way
    // back.
    EXPECT_FALSE(AppLifecycle::IsBackgrounded());
}

TEST_F(LifecycleTest, WithoutTheRootsServicesItStillResumesButResyncsNothing)
{
    AppServices::Uninstall(services.get());
    Absence(60.0);
    EXPECT_EQ(resumes.size(), 1u);
    EXPECT_TRUE(services->SocketResyncs.empty());
    EXPECT_EQ(services->ScreenResyncs, 0);
}

TEST_F(LifecycleTest, QuittingWhileAwayClearsTheBackgroundFlag)
{
    host.BroadcastPause(true);
    // No return signal is sent, so the quit alone has to clear the flag.
    host.BroadcastQuit();
    EXPECT_FALSE(AppLifecycle::IsBackgrounded());
}

TEST(AppLifecycleThreshold, IsTheHeartbeatAboveZeroElseTwoSeconds)
{
    EXPECT_FLOAT_EQ(AppLifecycle::CycleThresholdSeconds(25.0f), 25.0f);
    EXPECT_FLOAT_EQ(AppLifecycle::CycleThresholdSeconds(0.0f), 2.0f);
    // A negative heartbeat is treated like zero, so the threshold never drops to or below zero.
    EXPECT_FLOAT_EQ(AppLifecycle::CycleThresholdSeconds(-1.0f), 2.0f);
    EXPECT_FLOAT_EQ(AppLifecycle::CycleThresholdSeconds(std::nullopt), 2.0f);
}

} // namespace
} // namespace Casino::App
