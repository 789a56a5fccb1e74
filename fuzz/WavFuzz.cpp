// libFuzzer target for the WAV decoder: any bytes either are refused with a reason or decode to
// mono or stereo samples in -1..1 at a rate in the supported range. Decoded samples written
// back as a 32-bit float WAV decode to the very same samples, and AudioClip::FromWav agrees
// with the decoder (one warning naming the clip when it refuses).

#include "FuzzSupport.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/WavDecoder.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Casino::Fuzz::Require;
using Platform::Audio::AudioClip;
using Platform::Audio::WavDecoder;

namespace {

constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFloatBits = 32;
constexpr uint32_t kBytesPerSample = 4;

void Append(std::vector<std::byte>& out, std::string_view tag)
{
    for (const char c : tag)
        out.push_back(static_cast<std::byte>(c));
}

// WAV numbers are little-endian, so the low byte goes first: 0x1234 is written as 34 12. Shifting
// gives that order whatever the host's own byte order is.
void AppendU16(std::vector<std::byte>& out, uint16_t value)
{
    out.push_back(static_cast<std::byte>(value & 0xFFU));
    out.push_back(static_cast<std::byte>(value >> 8U));
}

// The low half goes first, so 0x12345678 is written as 78 56 34 12.
void AppendU32(std::vector<std::byte>& out, uint32_t value)
{
    AppendU16(out, static_cast<uint16_t>(value & 0xFFFFU));
    AppendU16(out, static_cast<uint16_t>(value >> 16U));
}

// The samples as a canonical 32-bit float WAV file.
std::vector<std::byte> WriteFloatWav(const WavDecoder::Pcm& pcm)
{
    const auto channels = static_cast<uint16_t>(pcm.Channels);
    const auto rate = static_cast<uint32_t>(pcm.SampleRate);
    const auto dataBytes = static_cast<uint32_t>(pcm.Samples.size() * kBytesPerSample);
    std::vector<std::byte> out;
    Append(out, "RIFF");
    // The RIFF size counts everything after itself: 4 for "WAVE", 8 for the fmt chunk's header, 16
    // for its body, 8 for the data chunk's header, then the samples. Two mono samples take 8 bytes
    // and give 44.
    AppendU32(out, 4 + 8 + 16 + 8 + dataBytes);
    // The form type and the first chunk's id are written together; the trailing space belongs to
    // the id, which is four bytes long.
    Append(out, "WAVEfmt ");
    AppendU32(out, 16);
    AppendU16(out, kFormatFloat);
    AppendU16(out, channels);
    AppendU32(out, rate);
    // Bytes per second, then bytes per frame: stereo at 44100 gives 352800 and 8.
    AppendU32(out, rate * channels * kBytesPerSample);
    AppendU16(out, static_cast<uint16_t>(channels * kBytesPerSample));
    AppendU16(out, kFloatBits);
    Append(out, "data");
    AppendU32(out, dataBytes);
    for (const float sample : pcm.Samples)
        AppendU32(out, std::bit_cast<uint32_t>(sample));
    return out;
}

void CheckPcm(const WavDecoder::Pcm& pcm)
{
    Require(pcm.SampleRate >= WavDecoder::kMinSampleRate && pcm.SampleRate <= WavDecoder::kMaxSampleRate,
            "the rate is in the supported range");
    // This comes before the remainder below, which would divide by zero if there were no channels.
    Require(pcm.Channels == 1 || pcm.Channels == 2, "mono or stereo");
    Require(!pcm.Samples.empty(), "a decoded clip has samples");
    Require(pcm.Samples.size() % static_cast<std::size_t>(pcm.Channels) == 0, "whole frames only");
    for (const float sample : pcm.Samples)
        Require(std::isfinite(sample) && sample >= -1.0f && sample <= 1.0f, "samples are in -1..1");
}

void CheckRewritten(const WavDecoder::Pcm& pcm)
{
    const std::vector<std::byte> file = WriteFloatWav(pcm);
    std::string error;
    const std::optional<WavDecoder::Pcm> again = WavDecoder::Decode(file, error);
    Require(again.has_value(), "decoded samples written as float decode again");
    Require(again->SampleRate == pcm.SampleRate && again->Channels == pcm.Channels,
            "rate and channels are kept");
    // The loop indexes both sample lists by the first one's size, so the sizes have to agree
    // before it runs.
    Require(again->Samples.size() == pcm.Samples.size(), "every sample is kept");
    // Bits are compared because == would let 0.0 pass for -0.0.
    for (std::size_t i = 0; i < pcm.Samples.size(); ++i)
        Require(std::bit_cast<uint32_t>(again->Samples[i]) == std::bit_cast<uint32_t>(pcm.Samples[i]),
                "a float sample is kept bit for bit");
}

void CheckClip(std::span<const std::byte> bytes, const std::optional<WavDecoder::Pcm>& pcm)
{
    // The capture has to exist before FromWav runs, or the warning it is meant to count would be
    // missed.
    const Platform::LogCapture capture;
    const std::shared_ptr<AudioClip> clip = AudioClip::FromWav(bytes, "fuzz-clip");
    Require((clip != nullptr) == pcm.has_value(), "a clip exactly when the decoder reads the file");
    if (!clip) {
        Require(capture.Lines().size() == 1 && capture.Contains("[audio] ") && capture.Contains("fuzz-clip"),
                "one warning naming the clip");
        return;
    }
    Require(clip->SampleRate() == pcm->SampleRate && clip->Channels() == pcm->Channels, "the clip's format");
    Require(clip->FrameCount() * static_cast<std::size_t>(clip->Channels()) == pcm->Samples.size(),
            "the clip's frames");
    Require(clip->DurationSeconds() > 0, "a clip lasts");
    // The subtraction cannot wrap: CheckPcm has required samples, and the frame count was just
    // matched against them.
    const std::size_t last = clip->FrameCount() - 1;
    // Asks the last frame for side 1. With five stereo frames the expected index is 4 * 2 + 1 = 9;
    // with five mono frames it is 4 * 1 + 0 = 4, the only sample there.
    Require(clip->Sample(last, 1) == pcm->Samples[last * static_cast<std::size_t>(pcm->Channels) +
                                                  static_cast<std::size_t>(pcm->Channels - 1)],
            "a mono clip answers for either side");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
    std::string error;
    const std::optional<WavDecoder::Pcm> pcm = WavDecoder::Decode(bytes, error);
    if (pcm) {
        CheckPcm(*pcm);
        CheckRewritten(*pcm);
    } else {
        // The decoder reports failure only through the empty result, so the reason must be in the
        // string by then.
        Require(!error.empty(), "a refusal says why");
    }
    // Runs for refused input too, since the clip loader must refuse exactly what the decoder
    // refuses.
    CheckClip(bytes, pcm);
    return 0;
}
