/*
 * Filters each vibration request through process-wide switches and hands what is left to a lazily
 * chosen driver. The win and error calls only translate to a strength and a pulse count, so Play
 * is the one place where the switches apply. All state sits in one function-local static.
 */
#include "Feel/Haptics/Haptics.h"

#include "Feel/Haptics/AndroidVibrationDriver.h"
#include "Feel/Haptics/VibrateFallbackDriver.h"
#include "Platform/Store/StoredSettings.h"

#include <algorithm>
#include <array>
#include <memory>

namespace Casino::Client::Feel {

namespace {

constexpr int32_t kDampedPulses = 1;

struct State
{
    bool Enabled = true;
    bool Damped = false;
    std::unique_ptr<IHapticDriver> Driver;
};

State& Service()
{
    static State state;
    return state;
}

} // namespace

void Haptics::Play(HapticStrength strength, int32_t pulses)
{
    if (pulses <= 0 || strength == HapticStrength::None) return;
    State& state = Service();
    if (!state.Enabled) return;
    // Caps the strength but never raises it: Heavy x4 becomes Medium x1, while Light x2 becomes
    // Light x1.
    if (state.Damped) {
        strength = static_cast<HapticStrength>(
            std::min(static_cast<int32_t>(strength), static_cast<int32_t>(kDampedMaxStrength)));
        pulses = kDampedPulses;
    }
    try {
        // Driver() stays inside the try because the first call builds the driver, and a failure
        // there must not reach the game either.
        Driver().Play(static_cast<int32_t>(strength), pulses);
    } catch (...) {
        // Haptics never interrupt a game flow.
    }
}

void Haptics::PlayWin(HeatTier tier)
{
    if (!IsHeatTier(tier)) return;
    const WinHaptic& haptic = WinHapticOf[static_cast<std::size_t>(tier)];
    Play(haptic.Strength, haptic.Pulses);
}

void Haptics::PlayError()
{
    Play(HapticStrength::Light, kErrorPulses);
}

IHapticDriver& Haptics::Driver()
{
    State& state = Service();
    // Availability is asked only here. The fallback is kept even when the device cannot vibrate,
    // since its own Play then does nothing.
    if (!state.Driver) {
        auto bridged = std::make_unique<AndroidVibrationDriver>();
        if (bridged->Available())
            state.Driver = std::move(bridged);
        else
            state.Driver = std::make_unique<VibrateFallbackDriver>();
    }
    return *state.Driver;
}

bool Haptics::Enabled()
{
    return Service().Enabled;
}

void Haptics::SetEnabled(bool enabled)
{
    Service().Enabled = enabled;
}

bool Haptics::Damped()
{
    return Service().Damped;
}

void Haptics::SetDamped(bool damped)
{
    Service().Damped = damped;
}

void Haptics::LoadStoredSetting()
{
    SetEnabled(Platform::StoredSettings::Shared().GetInt(kSettingKey, kSettingOn) == kSettingOn);
}

void Haptics::ResetForTests()
{
    State& state = Service();
    state.Enabled = true;
    state.Damped = false;
    // Destroys the driver, so a reference obtained earlier from Driver() dangles. The next call
    // selects again.
    state.Driver.reset();
}

} // namespace Casino::Client::Feel
