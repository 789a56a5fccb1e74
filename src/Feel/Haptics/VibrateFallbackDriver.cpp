/*
 * Imitates strength on a device call that has none by repeating it: strength times pulses, held
 * between the two limits.
 */
#include "Feel/Haptics/VibrateFallbackDriver.h"

#include "Platform/Host/Device.h"

#include <algorithm>

namespace Casino::Client::Feel {

int32_t VibrateFallbackDriver::VibrationCount(int32_t strength, int32_t pulses)
{
    // Widened so that a huge pulse count cannot overflow before the cap.
    const int64_t wanted = static_cast<int64_t>(strength) * static_cast<int64_t>(pulses);
    // Medium x1 gives 2 vibrations; Heavy x4 wants 12 and gets 6. A zero or negative product still
    // gives 1.
    return static_cast<int32_t>(std::clamp<int64_t>(wanted, kMinVibrations, kMaxVibrations));
}

bool VibrateFallbackDriver::Available() const
{
    return Platform::Host::Device::CanVibrate();
}

void VibrateFallbackDriver::Play(int32_t strength, int32_t pulses)
{
    // Asked on every request, not remembered from construction.
    if (!Available()) return;
    const int32_t count = VibrationCount(strength, pulses);
    for (int32_t i = 0; i < count; ++i)
        static_cast<void>(Platform::Host::Device::Vibrate());
}

} // namespace Casino::Client::Feel
