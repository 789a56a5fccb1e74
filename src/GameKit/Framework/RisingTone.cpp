/*
 * Moves the Rising loop in one of two ways: a repeating tuner that adds up elapsed time, or levels
 * handed in by the caller. Both turn a level of 0 to 1 into pitch and volume by the same linear
 * blend. The feedback pointer doubles as the sounding flag, so a tick or a TuneTo that comes after
 * Stop does nothing.
 */
#include "GameKit/Framework/RisingTone.h"

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Sound/GameSound.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>

namespace Casino::Client::Framework {

RisingTone::~RisingTone()
{
    // The scheduled tick captures this, so it must not run once the object is gone.
    _tuner.Cancel();
}

void RisingTone::Start(Platform::Ui::Element& host, Feel::GameFeedback& feedback, int64_t spanMs)
{
    Stop();
    _elapsedMs = 0;
    _spanMs = std::max<int64_t>(1, spanMs);
    _feedback = &feedback;
    feedback.StartLoop(Feel::GameSound::Rising, _range.PitchFloor, _range.VolumeFloor);
    _tuner = host.Schedule()
                 .Execute([this](const Platform::Ui::TimerState& timer) { Tick(timer.DeltaMs); })
                 .Every(std::max<int64_t>(1, _range.TickMs));
}

void RisingTone::Start(Feel::GameFeedback& feedback)
{
    Stop();
    _feedback = &feedback;
    feedback.StartLoop(Feel::GameSound::Rising, _range.PitchFloor, _range.VolumeFloor);
}

void RisingTone::TuneTo(float level)
{
    if (_feedback == nullptr) return;
    _tuner.Cancel();
    // NaN fails every comparison: it would pass clamp and reach the loop as pitch NaN.
    const float held = std::isnan(level) ? 0.0f : std::clamp(level, 0.0f, 1.0f);
    _feedback->TuneLoop(PitchAt(held), VolumeAt(held));
}

void RisingTone::Stop()
{
    _tuner.Cancel();
    if (_feedback == nullptr) return;
    Feel::GameFeedback* feedback = _feedback;
    // Cleared before the call, so IsSounding already reads false while StopLoop runs.
    _feedback = nullptr;
    feedback->StopLoop();
}

float RisingTone::Level(double elapsedMs, int64_t spanMs)
{
    // A span of 0 or less counts as 1, so the division holds: 500 ms of 2000 gives 0.25, 2500 ms
    // gives 1.
    const double span = static_cast<double>(std::max<int64_t>(1, spanMs));
    return static_cast<float>(std::clamp(elapsedMs / span, 0.0, 1.0));
}

float RisingTone::PitchAt(float level) const
{
    // With the default range, level 0.5 gives 0.85 + 0.47 * 0.5 = 1.085.
    return _range.PitchFloor + (_range.PitchCeil - _range.PitchFloor) * level;
}

float RisingTone::VolumeAt(float level) const
{
    return _range.VolumeFloor + (_range.VolumeCeil - _range.VolumeFloor) * level;
}

void RisingTone::Tick(int64_t deltaMs)
{
    if (_feedback == nullptr) return;
    // A timer that reports no time since its last run still moves the tone one period on.
    _elapsedMs += deltaMs < 1 ? static_cast<double>(_range.TickMs) : static_cast<double>(deltaMs);
    const float level = Level(_elapsedMs, _spanMs);
    _feedback->TuneLoop(PitchAt(level), VolumeAt(level));
}

} // namespace Casino::Client::Framework
