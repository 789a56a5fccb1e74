/*
 * Maps a heat tier linearly to the Rising loop's pitch and volume: a tier of value 2 gives pitch
 * 1.0 + 0.18 * 2 = 1.36 and volume 0.44.
 */
#include "GameKit/Framework/RisingLoop.h"

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Sound/GameSound.h"

namespace Casino::Client::Framework {

float RisingLoop::Pitch(Feel::HeatTier tier)
{
    return BasePitch + PitchPerTier * static_cast<float>(tier);
}

float RisingLoop::Volume(Feel::HeatTier tier)
{
    return BaseVolume + VolumePerTier * static_cast<float>(tier);
}

void RisingLoop::Start(Feel::GameFeedback& feedback, Feel::HeatTier tier)
{
    feedback.StartLoop(Feel::GameSound::Rising, Pitch(tier), Volume(tier));
}

} // namespace Casino::Client::Framework
