#pragma once

#include "Feel/Haptics/IHapticDriver.h"

#include <string_view>

namespace Casino::Client::Feel {

// The platform's plain vibration, which knows no strength: strength x pulses vibrations back to
// back, at least one and at most kMaxVibrations. Unavailable where the device cannot vibrate
// (the desktop).
class VibrateFallbackDriver final : public IHapticDriver
{
public:
    static constexpr int32_t kMaxVibrations = 6;
    static constexpr int32_t kMinVibrations = 1;
    // The plain-vibration call, as the fallback warning names it.
    static constexpr std::string_view kVibrateCallName = "Device::Vibrate";

    void Play(int32_t strength, int32_t pulses) override;
    [[nodiscard]] bool Available() const override;

    // How many plain vibrations a request becomes.
    [[nodiscard]] static int32_t VibrationCount(int32_t strength, int32_t pulses);
};

} // namespace Casino::Client::Feel
