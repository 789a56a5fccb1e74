/*
 * Builds clips whose shape is checked once, at construction, so the accessors can divide and index
 * without checks of their own. FromWav runs the decoder first and constructs a clip only from a
 * successful result, turning a decoding failure into a warning and a null pointer.
 */
#include "Platform/Audio/AudioClip.h"

#include "Platform/Audio/WavDecoder.h"
#include "Platform/Core/Log.h"

#include <stdexcept>
#include <utility>

namespace Platform::Audio {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : _name(std::move(name)), _sampleRate(sampleRate), _channels(channels), _samples(std::move(samples))
{
    // Must precede the modulo below, which would divide by zero for 0 channels.
    if (channels < kMinChannels || channels > kMaxChannels)
        throw std::invalid_argument("AudioClip: channels must be 1 or 2");
    if (sampleRate <= 0) throw std::invalid_argument("AudioClip: sample rate must be positive");
    if (_samples.size() % static_cast<std::size_t>(channels) != 0)
        throw std::invalid_argument("AudioClip: samples must hold whole frames");
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const std::byte> bytes, std::string_view name)
{
    std::string error;
    std::optional<WavDecoder::Pcm> pcm = WavDecoder::Decode(bytes, error);
    if (!pcm) {
        Log::Warning("[audio] cannot read WAV " + std::string(name) + ": " + error);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::string(name), pcm->SampleRate, pcm->Channels,
                                       std::move(pcm->Samples));
}

double AudioClip::DurationSeconds() const
{
    // For example, 24000 frames at 48000 a second last 0.5 seconds.
    return static_cast<double>(FrameCount()) / static_cast<double>(_sampleRate);
}

} // namespace Platform::Audio
