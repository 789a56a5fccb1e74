/*
 * Turns the host's pause and focus signals into one absence with a start and an end. GoAway notes
 * the time and raises Paused; ComeBack measures the absence, calls Resync and raises Resumed. The
 * backgrounded flag is shared by the process, while the pause time and the handled mark belong to
 * the component. Resync reaches the socket and the active screen through AppServices, so it does
 * nothing while no root is installed.
 */
#include "App/Frame/AppLifecycle.h"

#include "App/Frame/AppServices.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Time.h"
#include "Platform/Host/World.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

namespace Casino::App {

namespace {

bool& Backgrounded()
{
    static bool backgrounded = false;
    return backgrounded;
}

double Now()
{
    return Platform::Host::Time::RealtimeSinceStartup();
}

// A subscriber that throws is logged and stops nothing else of the step.
template <typename Raise> void RaiseGuarded(std::string_view what, Raise&& raise)
{
    try {
        raise();
    } catch (const std::exception& error) {
        Platform::Log::Exception(error, std::string("[lifecycle] a handler of ") + std::string(what));
    } catch (...) {
        Platform::Log::Exception(std::current_exception(),
                                 std::string("[lifecycle] a handler of ") + std::string(what));
    }
}

} // namespace

void AppLifecycle::Bootstrap()
{
    if (auto* app = Platform::Host::Application::Current()) Bootstrap(app->World());
}

void AppLifecycle::Bootstrap(Platform::Host::World& world)
{
    // Calling Bootstrap again is harmless to the count: an existing component in this world ends
    // it here.
    if (world.FindObjectOfType<AppLifecycle>(true)) return;
    const auto object = world.CreateObject(std::string(kObjectName));
    object->SetPersistent(true);
    object->AddComponent<AppLifecycle>();
}

bool AppLifecycle::IsBackgrounded()
{
    return Backgrounded();
}

Platform::Event<>& AppLifecycle::Paused()
{
    static Platform::Event<> paused;
    return paused;
}

Platform::Event<double>& AppLifecycle::Resumed()
{
    static Platform::Event<double> resumed;
    return resumed;
}

float AppLifecycle::CycleThresholdSeconds(std::optional<float> socketHeartbeatSeconds)
{
    // A heartbeat of 25 gives a threshold of 25 s; 0, as before a handshake, or none gives 2 s.
    if (socketHeartbeatSeconds && *socketHeartbeatSeconds > 0.0f) return *socketHeartbeatSeconds;
    return MinimumCycleThresholdSeconds;
}

void AppLifecycle::Resync(double secondsAway)
{
    const std::shared_ptr<IAppServices> services = AppServices::Current();
    if (!services) return;
    const std::optional<float> heartbeat = services->SocketHeartbeatSeconds();
    if (secondsAway < CycleThresholdSeconds(heartbeat)) return;
    // Without a realtime client only the socket step is skipped; the active screen still reloads.
    if (heartbeat) {
        // Halves to even, as the reason has always read.
        const auto whole = static_cast<long long>(std::nearbyint(secondsAway));
        services->ResyncSocket("app resumed after " + std::to_string(whole) + "s away");
    }
    (void)services->ResyncActiveScreen();
}

void AppLifecycle::ResetForTests()
{
    Backgrounded() = false;
}

void AppLifecycle::OnApplicationPause(bool paused)
{
    if (paused)
        GoAway();
    else
        ComeBack();
}

void AppLifecycle::OnApplicationFocus(bool focused)
{
    if (focused)
        ComeBack();
    else
        GoAway();
}

void AppLifecycle::OnApplicationQuit()
{
    Backgrounded() = false;
}

void AppLifecycle::GoAway()
{
    // Pause and focus loss may both arrive for one absence. The second stops here, so _pausedAt
    // keeps the earlier time and Paused is not raised again.
    if (Backgrounded()) return;
    _handledResume = false;
    Backgrounded() = true;
    _pausedAt = Now();
    RaiseGuarded("Paused", [] { Paused().Raise(); });
}

void AppLifecycle::ComeBack()
{
    // Whichever return signal comes first does the work, and the other ends here. _handledResume
    // starts true, so a focus signal at start-up, before any absence, does nothing.
    if (!Backgrounded() && _handledResume) return;
    Backgrounded() = false;
    // Reached with the flag set but no absence noted by this component; clearing the shared flag
    // is then all there is to do.
    if (_handledResume) return;
    _handledResume = true;
    if (std::isinf(_pausedAt)) return;
    const double away = Now() - _pausedAt;
    // Paused has already been raised by now, so a short absence gives a Paused without a Resumed.
    // After 1.5 s Resumed is raised, but Resync stops at its own threshold of at least 2 s when
    // there is no heartbeat.
    if (away < MinimumAwaySeconds) return;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", away);
    Platform::Log::Info(std::string("[lifecycle] resumed after ") + seconds +
                        "s \u2014 re-syncing from the server");
    // Before Resumed, so a failing subscriber cannot stop the resync.
    Resync(away);
    RaiseGuarded("Resumed", [away] { Resumed().Raise(away); });
}

} // namespace Casino::App
