/*
 * Keeps the loop voice and the one-shots in a single vector that goes to the mixer as it is. The
 * constructor puts the loop at index 0, and erasing starts at index 1, so front() is valid in
 * every method.
 */
#include "Platform/Audio/VoiceBank.h"

#include <algorithm>
#include <utility>

namespace Platform::Audio {

VoiceBank::VoiceBank()
{
    // Room for the loop and all one-shots, so later push_back calls never reallocate.
    _voices.reserve(kMaxOneShots + 1);
    Voice loop;
    loop.Loop = true;
    loop.Playing = false;
    loop.Pitch = kDefaultLoopPitch;
    loop.Volume = kDefaultLoopVolume;
    _voices.push_back(std::move(loop));
}

void VoiceBank::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume)
{
    if (!clip || clip->FrameCount() == 0) return;
    // Index 1 is the oldest one-shot. Dropping it before the push keeps the vector within its
    // reserved capacity.
    if (OneShotCount() >= kMaxOneShots) _voices.erase(_voices.begin() + 1);
    Voice voice;
    voice.Clip = std::move(clip);
    voice.Volume = Mixer::ClampVolume(volume);
    _voices.push_back(std::move(voice));
}

void VoiceBank::SetLoopClip(std::shared_ptr<const AudioClip> clip)
{
    Voice& loop = _voices.front();
    if (loop.Clip == clip) return;
    loop.Clip = std::move(clip);
    loop.Position = 0;
}

void VoiceBank::PlayLoop()
{
    Voice& loop = _voices.front();
    if (loop.Playing) return;
    loop.Position = 0;
    loop.Playing = true;
}

void VoiceBank::Render(std::span<float> out, int outputRate)
{
    Mixer::Mix(_voices, out, outputRate);
    // The loop voice (index 0) stays whatever happens to it.
    const auto ended =
        std::remove_if(_voices.begin() + 1, _voices.end(), [](const Voice& v) { return v.Finished(); });
    // remove_if preserves the order of the survivors, so the oldest stays at index 1.
    _voices.erase(ended, _voices.end());
}

} // namespace Platform::Audio
