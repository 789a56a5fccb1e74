/*
 * Stores the loop settings in plain fields that the getters read back, and discards one-shots. No
 * playback position exists, so starting or stopping the loop only flips a flag.
 */
#include "Platform/Audio/SilentAudioBackend.h"

#include "Platform/Audio/Mixer.h"

#include <utility>

namespace Platform::Audio {

void SilentAudioBackend::PlayOneShot(std::shared_ptr<const AudioClip> /*clip*/, float /*volume*/) {}

void SilentAudioBackend::SetLoopClip(std::shared_ptr<const AudioClip> clip)
{
    _loopClip = std::move(clip);
}

void SilentAudioBackend::SetLoopPitch(float pitch)
{
    // Kept as given, even when zero or negative.
    _loopPitch = pitch;
}

void SilentAudioBackend::SetLoopVolume(float volume)
{
    // Clamped on storing, so LoopVolume reads back the same value VoiceBank would give.
    _loopVolume = Mixer::ClampVolume(volume);
}

void SilentAudioBackend::PlayLoop()
{
    _loopPlaying = true;
}

void SilentAudioBackend::StopLoop()
{
    _loopPlaying = false;
}

bool SilentAudioBackend::IsLoopPlaying() const
{
    return _loopPlaying;
}

std::shared_ptr<const AudioClip> SilentAudioBackend::LoopClip() const
{
    return _loopClip;
}

float SilentAudioBackend::LoopPitch() const
{
    return _loopPitch;
}

float SilentAudioBackend::LoopVolume() const
{
    return _loopVolume;
}

} // namespace Platform::Audio
