/*
 * Sums voices into one stereo buffer. Mix clears the buffer, lets MixVoice add each playable voice
 * while moving its Position, and clips the total at the end. Position persists in the Voice
 * between calls, so consecutive buffers join without a gap.
 */
#include "Platform/Audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace Platform::Audio {

namespace {

constexpr float kMinSample = -1.0f;
constexpr float kMaxSample = 1.0f;

// The clip's value between frames, wrapping for a loop and holding the last frame otherwise.
float Interpolated(const AudioClip& clip, double position, int channel, bool loop)
{
    const std::size_t frames = clip.FrameCount();
    const auto index = static_cast<std::size_t>(position);
    const float fraction = static_cast<float>(position - static_cast<double>(index));
    std::size_t next = index + 1;
    // With 4 frames and position 3.25, a loop blends frame 3 with frame 0; a one-shot blends frame
    // 3 with itself.
    if (next >= frames) next = loop ? 0 : frames - 1;
    const float a = clip.Sample(index, channel);
    const float b = clip.Sample(next, channel);
    return a + (b - a) * fraction;
}

void MixVoice(Voice& voice, std::span<float> out, int outputRate)
{
    const AudioClip& clip = *voice.Clip;
    const auto frames = static_cast<double>(clip.FrameCount());
    // Clip frames per output frame: a 24000 Hz clip at pitch 1 into 48000 Hz output advances by
    // 0.5.
    const double step = static_cast<double>(voice.Pitch) * clip.SampleRate() / outputRate;
    // The negated comparison also catches NaN. Returning here leaves Position untouched.
    if (!(step > 0) || !std::isfinite(step)) return;
    const float volume = Mixer::ClampVolume(voice.Volume);
    const std::size_t outFrames = out.size() / Mixer::kOutputChannels;
    for (std::size_t f = 0; f < outFrames; ++f) {
        if (voice.Loop) {
            // fmod keeps the fraction and copes with a step longer than the clip: 4.5 in 4 frames
            // becomes 0.5.
            if (voice.Position >= frames) voice.Position = std::fmod(voice.Position, frames);
        } else if (voice.Position >= frames) {
            return;
        }
        for (int c = 0; c < Mixer::kOutputChannels; ++c) {
            out[f * Mixer::kOutputChannels + static_cast<std::size_t>(c)] +=
                Interpolated(clip, voice.Position, c, voice.Loop) * volume;
        }
        voice.Position += step;
    }
    if (voice.Loop && voice.Position >= frames) voice.Position = std::fmod(voice.Position, frames);
}

} // namespace

float Mixer::ClampVolume(float volume)
{
    if (!(volume > 0)) return 0; // negative and NaN
    return std::min(volume, 1.0f);
}

void Mixer::Mix(std::span<Voice> voices, std::span<float> out, int outputRate)
{
    std::fill(out.begin(), out.end(), 0.0f);
    if (outputRate <= 0) return;
    for (Voice& voice : voices) {
        // Empty clips must not reach MixVoice: there would be no frame to read and fmod by 0 gives
        // NaN.
        if (!voice.Playing || !voice.Clip || voice.Clip->FrameCount() == 0) continue;
        MixVoice(voice, out, outputRate);
    }
    // Clipping waits for the full sum, so 0.8 + 0.7 - 0.6 comes out as 0.9 instead of 0.4.
    for (float& sample : out) {
        sample = std::clamp(sample, kMinSample, kMaxSample);
    }
}

} // namespace Platform::Audio
