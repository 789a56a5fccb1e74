#pragma once

#include "Feel/HeatTier.h"

namespace Casino::Client::Feel {
class GameFeedback;
}

namespace Casino::Client::Framework {

// The rising loop under a climbing multiplier: one step of pitch and volume per heat tier, so the
// player hears the bet get hotter. Stateless; the sound goes through the screen's feedback.
class RisingLoop
{
public:
    RisingLoop() = delete;

    static constexpr float BasePitch = 1.0f;
    static constexpr float PitchPerTier = 0.18f;
    static constexpr float BaseVolume = 0.28f;
    static constexpr float VolumePerTier = 0.08f;

    [[nodiscard]] static float Pitch(Feel::HeatTier tier);
    [[nodiscard]] static float Volume(Feel::HeatTier tier);
    // Starts the loop at the tier's pitch and volume; a loop already playing keeps playing and
    // moves to them (the loop output retunes on a start), so one call serves "start and tune".
    static void Start(Feel::GameFeedback& feedback, Feel::HeatTier tier);
};

} // namespace Casino::Client::Framework
