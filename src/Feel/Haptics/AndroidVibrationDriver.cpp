/*
 * Passes haptic requests to the host's bridge, which it probes once in the constructor. The two
 * flags keep the probe's result for every later Play, and Haptics reads Available to decide
 * between this driver and the fallback.
 */
#include "Feel/Haptics/AndroidVibrationDriver.h"

#include "Feel/Haptics/VibrateFallbackDriver.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/HapticBridge.h"

#include <stdexcept>
#include <string>

namespace Casino::Client::Feel {

namespace Host = Platform::Host;

AndroidVibrationDriver::AndroidVibrationDriver()
{
    try {
        // Thrown to reach the catch below, so that a missing class and a bridge call that throws
        // end alike: both flags false and one log line.
        if (!Host::HapticBridge::IsInBuild()) throw std::runtime_error("class not found");
        _bridge = true;
        _available = Host::HapticBridge::Available();
    } catch (...) {
        _bridge = false;
        _available = false;
        // A desktop build never has the phone's class: the normal case, told once, not warned.
        Platform::Log::Info("[haptics] " + std::string(Host::HapticBridge::kClassName) +
                            " is not in this build — falling back to " +
                            std::string(VibrateFallbackDriver::kVibrateCallName) +
                            ", which has no strength channel.");
    }
}

void AndroidVibrationDriver::Play(int32_t strength, int32_t pulses)
{
    if (!_available || !_bridge) return;
    static_cast<void>(Host::HapticBridge::Play(strength, pulses));
}

} // namespace Casino::Client::Feel
