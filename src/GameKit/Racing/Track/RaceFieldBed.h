#pragma once

#include "Feel/Feedback/GameFeedback.h"

#include <cstdint>
#include <memory>

namespace Casino::Games::Racing {

// A race's running loop (the field bed) and its beats (hoofs or paws), tuned from floor to
// ceiling as the locked window runs down.
struct RaceFieldBedTuning
{
    float PitchFloor = 1.0f;
    float PitchCeil = 1.0f;
    float VolumeFloor = 0.5f;
    float VolumeCeil = 0.5f;
    float BeatVolume = 1.0f;
    int32_t TicksPerBeat = 3;
};

// Plays through the screen's feedback (null: silent). UI thread.
class RaceFieldBed
{
public:
    RaceFieldBed(RaceFieldBedTuning tuning, std::shared_ptr<Client::Feel::GameFeedback> feedback);

    // The loop (`WheelBed`) at the floors.
    void Start();
    // The loop at progress p (clamped to 0..1): floor + (ceiling − floor) × p for pitch and volume.
    void Tune(double p);
    // Counts one tick; every TicksPerBeat-th call plays `PawlTick` at BeatVolume. The count runs
    // for the screen's life: it is never reset between races.
    void Beat();
    void Stop();

    [[nodiscard]] int32_t Ticks() const { return _ticks; }
    [[nodiscard]] const RaceFieldBedTuning& Tuning() const { return _tuning; }

private:
    RaceFieldBedTuning _tuning;
    std::shared_ptr<Client::Feel::GameFeedback> _feedback;
    int32_t _ticks = 0;
};

} // namespace Casino::Games::Racing
