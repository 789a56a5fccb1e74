/*
 * Drives a race's looping sound and its periodic tick through one feedback object. Start, Tune and
 * Stop act on the loop, while Beat works from its own counter, which the other three leave alone.
 */
#include "GameKit/Racing/Track/RaceFieldBed.h"

#include "Feel/Sound/GameSound.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Casino::Games::Racing {

using Client::Feel::GameSound;

RaceFieldBed::RaceFieldBed(RaceFieldBedTuning tuning, std::shared_ptr<Client::Feel::GameFeedback> feedback)
    : _tuning(tuning), _feedback(feedback ? std::move(feedback) : Client::Feel::GameFeedback::Silent())
{
}

void RaceFieldBed::Start()
{
    _feedback->StartLoop(GameSound::WheelBed, _tuning.PitchFloor, _tuning.VolumeFloor);
}

void RaceFieldBed::Tune(double p)
{
    // Clamping does not remove NaN, so anything not finite counts as 0, infinity included. With a
    // floor of 0.5 and a ceiling of 0.9, p = 0.25 gives 0.6.
    const float share = std::isfinite(p) ? static_cast<float>(std::clamp(p, 0.0, 1.0)) : 0.0f;
    _feedback->TuneLoop(_tuning.PitchFloor + (_tuning.PitchCeil - _tuning.PitchFloor) * share,
                        _tuning.VolumeFloor + (_tuning.VolumeCeil - _tuning.VolumeFloor) * share);
}

void RaceFieldBed::Beat()
{
    ++_ticks;
    // The first test also keeps the remainder from dividing by zero; a count of 0 or less mutes
    // the beats while ticks still add up.
    if (_tuning.TicksPerBeat > 0 && _ticks % _tuning.TicksPerBeat == 0)
        _feedback->Play(GameSound::PawlTick, _tuning.BeatVolume);
}

void RaceFieldBed::Stop()
{
    _feedback->StopLoop();
}

} // namespace Casino::Games::Racing
