#pragma once

#include "Feel/Haptics/HapticStrength.h"
#include "Feel/Haptics/IHapticDriver.h"
#include "Feel/HeatTier.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Casino::Client::Feel {

// The one entry point for vibration feedback. Honours the user's switch (Enabled) and the
// reduce-motion softening (Damped), read afresh on every request, and hands what passes to a
// driver chosen once per process: the app's haptics class when it answers available, else the
// plain-vibration fallback. Never fails. UI thread only.
class Haptics
{
public:
    Haptics() = delete;

    // The stored vibration setting the profile copies into Enabled: 1 (the default) is on,
    // anything else off.
    static constexpr std::string_view kSettingKey = "casino.a11y.haptics";
    static constexpr int32_t kSettingOn = 1;
    static constexpr int32_t kErrorPulses = 2;
    struct WinHaptic
    {
        HapticStrength Strength;
        int32_t Pulses;
    };
    // Indexed by tier.
    static constexpr std::array<WinHaptic, HeatTierCount> WinHapticOf = {{
        {HapticStrength::Light, 1},
        {HapticStrength::Medium, 1},
        {HapticStrength::Heavy, 2},
        {HapticStrength::Heavy, 4},
    }};

    // While damped no request is stronger than this or longer than one pulse.
    static constexpr HapticStrength kDampedMaxStrength = HapticStrength::Medium;

    // One request: nothing for pulses <= 0, strength None, or while disabled.
    static void Play(HapticStrength strength, int32_t pulses = 1);
    // Low Light x1, Mid Medium x1, High Heavy x2, Max Heavy x4; any other value nothing.
    static void PlayWin(HeatTier tier);
    // Light x2.
    static void PlayError();

    // The driver, selected on first read and kept for the process.
    [[nodiscard]] static IHapticDriver& Driver();

    // The user's vibration switch (starts true).
    [[nodiscard]] static bool Enabled();
    static void SetEnabled(bool enabled);
    // The reduce-motion softening (starts false).
    [[nodiscard]] static bool Damped();
    static void SetDamped(bool damped);
    // Copies the stored setting kSettingKey into Enabled (absent counts as on).
    static void LoadStoredSetting();

    // Both switches back to their start and the driver forgotten.
    static void ResetForTests();
};

} // namespace Casino::Client::Feel
