#pragma once

#include "Platform/Async/Event.h"
#include "Platform/Host/Component.h"

#include <limits>
#include <optional>
#include <string_view>

namespace Platform::Host {
class World;
}

namespace Casino::App {

// Notices that the app went to the background and came back. The host's pause and focus
// signals both count, but each absence raises at most one Paused and one Resumed (seconds
// away); after long enough away the realtime link and the shell's active tab resync. Lives on
// the persistent object "~AppLifecycle", made by Bootstrap. Main thread only.
class AppLifecycle final : public Platform::Host::Component
{
public:
    static constexpr std::string_view kObjectName = "~AppLifecycle";
    // Shorter absences are a blink (a notification shade), not a return.
    static constexpr double MinimumAwaySeconds = 1.0;
    // The resync threshold when the realtime link announces no heartbeat.
    static constexpr float MinimumCycleThresholdSeconds = 2.0f;

    // The start hook: creates "~AppLifecycle" in the running application's world when no
    // AppLifecycle exists there yet (inactive ones included).
    static void Bootstrap();
    static void Bootstrap(Platform::Host::World& world);

    [[nodiscard]] static bool IsBackgrounded();
    static Platform::Event<>& Paused();
    // Seconds away.
    static Platform::Event<double>& Resumed();

    // Resyncs the realtime link and the active tab when at least the threshold has passed;
    // nothing without the root's services.
    static void Resync(double secondsAway);
    // The heartbeat when it is above 0, else MinimumCycleThresholdSeconds (also with no socket).
    [[nodiscard]] static float CycleThresholdSeconds(std::optional<float> socketHeartbeatSeconds);

    // Forgets IsBackgrounded (the events keep their subscribers: their owners drop them).
    static void ResetForTests();

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void GoAway();
    void ComeBack();

    double _pausedAt = -std::numeric_limits<double>::infinity();
    bool _handledResume = true;
};

} // namespace Casino::App
