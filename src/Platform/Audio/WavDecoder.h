#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform::Audio {

// Reads RIFF/WAVE bytes: format 1 (PCM, 8-bit unsigned or 16-bit signed), format 3 (32-bit
// IEEE float) and the extensible form of either, mono or stereo, at any rate. Chunks other
// than "fmt " and "data" are skipped. Pure: no logging, no allocation beyond the result.
class WavDecoder
{
public:
    struct Pcm
    {
        int SampleRate = 0;
        int Channels = 0;
        std::vector<float> Samples; // interleaved, -1..1
    };

    static constexpr int kMinSampleRate = 1'000;
    static constexpr int kMaxSampleRate = 384'000;

    // The PCM, or none with the reason in error ("truncated data chunk", ...).
    [[nodiscard]] static std::optional<Pcm> Decode(std::span<const std::byte> bytes, std::string& error);
};

} // namespace Platform::Audio
