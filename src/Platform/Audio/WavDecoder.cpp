/*
 * Turns the bytes of a WAV file into float samples. Decode checks the file header, walks the
 * chunks to find the format and the data, and converts samples only after both are known, so their
 * order in the file does not matter. ReadFormat rejects what DecodeSample could not handle, which
 * lets the conversion loop run without checks. Each failure sets error and returns nothing.
 */
#include "Platform/Audio/WavDecoder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace Platform::Audio {

namespace {

constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kFmtMinBytes = 16;
constexpr std::size_t kFmtExtensibleBytes = 40;
constexpr std::size_t kSubFormatOffset = 24;
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kBitsPerByte = 8;
constexpr float kUnsigned8Center = 128.0f;
constexpr float kSigned16Scale = 32768.0f;

// Filled by ReadFormat, and handed to Decode only when its fields agree with each other.
struct Format
{
    uint16_t Code = 0;
    int Channels = 0;
    int SampleRate = 0;
    int BlockAlign = 0;
    int Bits = 0;
};

// Little-endian and without a bounds check: the caller guarantees that at + 1 lies inside bytes.
// The bytes 0x34 0x12 give 0x1234.
uint16_t ReadU16(std::span<const std::byte> bytes, std::size_t at)
{
    return static_cast<uint16_t>(std::to_integer<unsigned>(bytes[at]) |
                                 (std::to_integer<unsigned>(bytes[at + 1]) << 8U));
}

uint32_t ReadU32(std::span<const std::byte> bytes, std::size_t at)
{
    return static_cast<uint32_t>(ReadU16(bytes, at)) | (static_cast<uint32_t>(ReadU16(bytes, at + 2)) << 16U);
}

// The caller guarantees that tag.size() bytes are present from at on.
bool HasTag(std::span<const std::byte> bytes, std::size_t at, std::string_view tag)
{
    for (std::size_t i = 0; i < tag.size(); ++i) {
        if (std::to_integer<char>(bytes[at + i]) != tag[i]) return false;
    }
    return true;
}

std::optional<Format> ReadFormat(std::span<const std::byte> chunk, std::string& error)
{
    if (chunk.size() < kFmtMinBytes) {
        error = "short fmt chunk";
        return std::nullopt;
    }
    Format format;
    format.Code = ReadU16(chunk, 0);
    format.Channels = ReadU16(chunk, 2);
    // Stays unsigned until the range check has passed, so a huge value cannot turn negative in the
    // cast to int.
    const uint32_t rate = ReadU32(chunk, 4);
    format.BlockAlign = ReadU16(chunk, 12);
    format.Bits = ReadU16(chunk, 14);
    // The real sample code sits in the sub-format field, so it replaces Code before the checks
    // below. The longer minimum size covers that read.
    if (format.Code == kFormatExtensible) {
        if (chunk.size() < kFmtExtensibleBytes) {
            error = "short extensible fmt chunk";
            return std::nullopt;
        }
        format.Code = ReadU16(chunk, kSubFormatOffset);
    }
    // Past this check Bits alone identifies the encoding: 8 and 16 are integer PCM, 32 is float.
    // DecodeSample relies on that, so a new format must be added in both places.
    const bool pcm = format.Code == kFormatPcm && (format.Bits == 8 || format.Bits == 16);
    const bool floating = format.Code == kFormatFloat && format.Bits == 32;
    if (!pcm && !floating) {
        error = "unsupported sample format " + std::to_string(format.Code) + " with " +
                std::to_string(format.Bits) + " bits";
        return std::nullopt;
    }
    if (format.Channels < 1 || format.Channels > 2) {
        error = "unsupported channel count " + std::to_string(format.Channels);
        return std::nullopt;
    }
    if (rate < static_cast<uint32_t>(WavDecoder::kMinSampleRate) ||
        rate > static_cast<uint32_t>(WavDecoder::kMaxSampleRate)) {
        error = "unsupported sample rate " + std::to_string(rate);
        return std::nullopt;
    }
    format.SampleRate = static_cast<int>(rate);
    // 16-bit stereo must state 2 * 16 / 8 = 4 bytes. Equality also rules out 0, by which Decode
    // later divides.
    if (format.BlockAlign != format.Channels * format.Bits / kBitsPerByte) {
        error = "block size does not match the format";
        return std::nullopt;
    }
    return format;
}

float DecodeSample(const Format& format, std::span<const std::byte> data, std::size_t at)
{
    switch (format.Bits) {
    case 8:
        // 8-bit samples are unsigned around 128: 0 becomes -1, 128 becomes 0 and 255 becomes about
        // 0.992.
        return (static_cast<float>(std::to_integer<unsigned>(data[at])) - kUnsigned8Center) /
               kUnsigned8Center;
    case 16:
        // The cast to int16_t restores the sign: 0x8000 is -32768 and becomes exactly -1, while
        // 0x7FFF stays just below 1.
        return static_cast<float>(static_cast<int16_t>(ReadU16(data, at))) / kSigned16Scale;
    default: {
        // A file's NaN or infinity would poison the whole mix, and a float file may hold samples
        // past full scale that the clip's -1..1 promise leaves out.
        const float value = std::bit_cast<float>(ReadU32(data, at));
        return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    }
    }
}

} // namespace

std::optional<WavDecoder::Pcm> WavDecoder::Decode(std::span<const std::byte> bytes, std::string& error)
{
    // The length test comes first because HasTag does not check bounds. The size field between the
    // two tags is not read; the span's own length limits the walk.
    if (bytes.size() < kRiffHeaderBytes || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    std::optional<Format> format;
    std::optional<std::span<const std::byte>> data;
    std::size_t at = kRiffHeaderBytes;
    // Runs while a whole chunk header fits; fewer than 8 leftover bytes are ignored.
    while (at + kChunkHeaderBytes <= bytes.size()) {
        const std::size_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + kChunkHeaderBytes;
        const bool isFormat = HasTag(bytes, at, "fmt ");
        const bool isData = HasTag(bytes, at, "data");
        // The loop condition ensures body <= bytes.size(), so this subtraction cannot wrap.
        // Comparing against the remainder avoids adding an unchecked size to an offset.
        if (size > bytes.size() - body) {
            error = isData ? "truncated data chunk" : "truncated chunk";
            return std::nullopt;
        }
        const std::span<const std::byte> chunk = bytes.subspan(body, size);
        // The first chunk of each kind wins; repeated ones and unknown tags are skipped.
        if (isFormat && !format) {
            format = ReadFormat(chunk, error);
            if (!format) return std::nullopt;
        } else if (isData && !data) {
            data = chunk;
        }
        // Chunks are padded to an even length.
        at = body + size + (size % 2);
    }
    if (!format) {
        error = "no fmt chunk";
        return std::nullopt;
    }
    if (!data) {
        error = "no data chunk";
        return std::nullopt;
    }
    // A partial frame at the end is dropped.
    const std::size_t frames = data->size() / static_cast<std::size_t>(format->BlockAlign);
    // Reached when data holds less than one frame, such as 3 bytes with 4-byte frames.
    if (frames == 0) {
        error = "no audio frames";
        return std::nullopt;
    }
    Pcm pcm;
    pcm.SampleRate = format->SampleRate;
    pcm.Channels = format->Channels;
    const std::size_t count = frames * static_cast<std::size_t>(format->Channels);
    // Bytes per single sample, not per frame. For 10 bytes of 16-bit stereo there are 2 frames,
    // count is 4 and step is 2, so the last sample is read at offset 6 and the 2 spare bytes are
    // left alone.
    const std::size_t step = static_cast<std::size_t>(format->Bits / kBitsPerByte);
    pcm.Samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        pcm.Samples[i] = DecodeSample(*format, *data, i * step);
    }
    return pcm;
}

} // namespace Platform::Audio
