#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Audio {

// Decoded PCM: interleaved float samples in -1..1 at the file's own rate and channel count.
// The mixer converts the rate to the output's as it plays. Immutable once made, so the audio
// thread may read it while the main thread holds it too.
class AudioClip
{
public:
    static constexpr int kMinChannels = 1;
    static constexpr int kMaxChannels = 2;

    // samples.size() must be a multiple of channels; channels 1 or 2; rate above 0.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    // The clip in a WAV file's bytes (8- or 16-bit PCM or 32-bit float, mono or stereo, any
    // rate); none for anything else, with one "[audio] " warning naming the clip and the fault.
    [[nodiscard]] static std::shared_ptr<AudioClip> FromWav(std::span<const std::byte> bytes,
                                                            std::string_view name);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int SampleRate() const { return _sampleRate; }
    [[nodiscard]] int Channels() const { return _channels; }
    [[nodiscard]] std::size_t FrameCount() const
    {
        return _samples.size() / static_cast<std::size_t>(_channels);
    }
    [[nodiscard]] double DurationSeconds() const;
    [[nodiscard]] std::span<const float> Samples() const { return _samples; }
    // One channel of one frame; a mono clip answers its one channel for either side.
    [[nodiscard]] float Sample(std::size_t frame, int channel) const
    {
        const int source = channel < _channels ? channel : 0;
        return _samples[frame * static_cast<std::size_t>(_channels) + static_cast<std::size_t>(source)];
    }

private:
    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<float> _samples;
};

} // namespace Platform::Audio
