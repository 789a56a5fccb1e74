#pragma once

#include "Platform/Audio/Voice.h"

#include <span>

namespace Platform::Audio {

// The pure mixing step, shared by the device callback and the tests: no locks, no allocation.
class Mixer
{
public:
    // Interleaved stereo output.
    static constexpr int kOutputChannels = 2;

    // Overwrites out (interleaved stereo frames at outputRate) with the sum of the playing
    // voices, each at its volume clamped to 0..1, resampled from its clip's rate times its
    // pitch by linear interpolation, and advances them; the sum is clipped to -1..1. A mono
    // clip feeds both sides. A loop wraps to its start; a one-shot stops at its end.
    static void Mix(std::span<Voice> voices, std::span<float> out, int outputRate);

    [[nodiscard]] static float ClampVolume(float volume);
};

} // namespace Platform::Audio
