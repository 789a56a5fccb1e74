#pragma once

#include <functional>
#include <string_view>

namespace Platform::Host {

// Stands in for the app's Android haptics class reached through the host's bridge to Android
// classes. The desktop build has no such class: IsInBuild and Available answer false and Play
// does nothing. Tests install a stand-in to play the phone. Main thread.
class HapticBridge
{
public:
    static constexpr std::string_view kClassName = "app.zorvan.casino.haptics.HapticBridge";

    // Receives strength (1..3) and pulses (1 or more) of each accepted Play.
    using Player = std::function<void(int strength, int pulses)>;

    // Whether the bridge can reach the class at all (obtaining it fails when false).
    [[nodiscard]] static bool IsInBuild();
    // The class's own "available" answer; false whenever it is not in the build.
    [[nodiscard]] static bool Available();
    // The class's "play": true when it was handed over, false when the class is absent or
    // unavailable.
    static bool Play(int strength, int pulses);

    // Makes the class present with the given "available" answer, forwarding plays to player.
    static void InstallForTests(bool available, Player player);
    static void ResetForTests();
};

} // namespace Platform::Host
