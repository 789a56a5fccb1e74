/*
 * Turns a WavShape into the bytes of a WAV file, in memory or on disk. A test starts from Shape,
 * wraps the result in modifiers that each take a shape and return a changed one, and passes it to
 * BuildWav or WriteWav. The fields are written as given, without validation, so a shape can
 * describe a file that a reader ought to reject.
 */
#pragma once

// Builds WAV bytes for the audio tests: a RIFF header, a "fmt " chunk and a "data" chunk,
// with room to bend any field.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Audio::Testing {

// The defaults describe mono 16-bit PCM at 8000 Hz with no samples.
struct WavShape
{
    uint16_t Format = 1;
    uint16_t Channels = 1;
    uint32_t Rate = 8000;
    uint16_t Bits = 16;
    std::vector<std::byte> Data;
    bool Extensible = false;
    // Declared data size when it should differ from Data.size().
    std::optional<uint32_t> DeclaredDataSize;
    // Chunks placed before "fmt " (id and payload).
    std::vector<std::pair<std::string_view, std::vector<std::byte>>> Before;
};

inline WavShape Shape(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                      std::vector<std::byte> data)
{
    WavShape shape;
    shape.Format = format;
    shape.Channels = channels;
    shape.Rate = rate;
    shape.Bits = bits;
    shape.Data = std::move(data);
    return shape;
}

// Taking the shape by value leaves the caller's untouched and lets the modifiers nest, as in
// Extensible(DeclaringDataSize(shape, 10)).
inline WavShape Extensible(WavShape shape)
{
    shape.Extensible = true;
    return shape;
}

inline WavShape DeclaringDataSize(WavShape shape, uint32_t size)
{
    shape.DeclaredDataSize = size;
    return shape;
}

inline WavShape WithChunkBefore(WavShape shape, std::string_view id, std::vector<std::byte> payload)
{
    // The id is stored as a view, so its characters must outlive the shape; a string literal does.
    shape.Before.emplace_back(id, std::move(payload));
    return shape;
}

inline void PutU16(std::vector<std::byte>& out, uint16_t v)
{
    // Writes the low byte first whatever the host's byte order, as RIFF requires: 0x1234 becomes
    // 34 12.
    out.push_back(std::byte(v & 0xFFU));
    out.push_back(std::byte(v >> 8U));
}

inline void PutU32(std::vector<std::byte>& out, uint32_t v)
{
    PutU16(out, static_cast<uint16_t>(v & 0xFFFFU));
    PutU16(out, static_cast<uint16_t>(v >> 16U));
}

inline void PutTag(std::vector<std::byte>& out, std::string_view tag)
{
    for (char c : tag)
        out.push_back(std::byte(c));
}

inline std::vector<std::byte> Pcm16(std::initializer_list<int16_t> samples)
{
    std::vector<std::byte> out;
    // The cast keeps the two's complement bits, so -2 becomes 0xFFFE and is written as FE FF.
    for (int16_t s : samples)
        PutU16(out, static_cast<uint16_t>(s));
    return out;
}

inline std::vector<std::byte> Float32(std::initializer_list<float> samples)
{
    std::vector<std::byte> out;
    // Copies the bit pattern instead of converting the number: 1.0f is 0x3F800000, written as 00
    // 00 80 3F.
    for (float s : samples)
        PutU32(out, std::bit_cast<uint32_t>(s));
    return out;
}

inline std::vector<std::byte> BuildWav(const WavShape& shape)
{
    // Built before the RIFF header because the header's size field counts everything that follows
    // it, from "WAVE" on.
    std::vector<std::byte> body;
    PutTag(body, "WAVE");
    for (const auto& [id, payload] : shape.Before) {
        PutTag(body, id);
        PutU32(body, static_cast<uint32_t>(payload.size()));
        body.insert(body.end(), payload.begin(), payload.end());
        // RIFF chunks start at even offsets. The pad byte is not part of the declared size: a
        // 3-byte payload declares 3 and takes 4.
        if (payload.size() % 2 != 0) body.push_back(std::byte{0});
    }
    PutTag(body, "fmt ");
    // The extensible form adds a 2-byte length and 22 more bytes to the basic 16. Its tag is
    // 0xFFFE, and the real format code moves into the extension.
    PutU32(body, shape.Extensible ? 40 : 16);
    PutU16(body, shape.Extensible ? 0xFFFE : shape.Format);
    PutU16(body, shape.Channels);
    PutU32(body, shape.Rate);
    // Bytes per frame over all channels: 2 channels of 16 bits give 4, and at 8000 Hz a byte rate
    // of 32000.
    const uint16_t block = static_cast<uint16_t>(shape.Channels * shape.Bits / 8);
    PutU32(body, shape.Rate * block);
    PutU16(body, block);
    PutU16(body, shape.Bits);
    if (shape.Extensible) {
        // The 22 bytes are 2 for the valid bits, 4 for the channel mask and 16 for the subformat,
        // whose first two carry Format.
        PutU16(body, 22);
        PutU16(body, shape.Bits);
        PutU32(body, 0);
        PutU16(body, shape.Format);
        for (int i = 0; i < 14; ++i)
            body.push_back(std::byte{0});
    }
    PutTag(body, "data");
    // An override changes just this number. The bytes written and the RIFF size still follow the
    // actual data, so a larger value makes the chunk claim more than the file holds.
    PutU32(body, shape.DeclaredDataSize.value_or(static_cast<uint32_t>(shape.Data.size())));
    body.insert(body.end(), shape.Data.begin(), shape.Data.end());
    std::vector<std::byte> out;
    PutTag(out, "RIFF");
    PutU32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Writes the WAV of the shape to a file: a clip on disk, for a test's own assets folder.
inline bool WriteWav(const std::filesystem::path& path, const WavShape& shape)
{
    const std::vector<std::byte> bytes = BuildWav(shape);
    // Binary mode stops Windows from expanding newline bytes in the samples. The folder must
    // already exist: if the open fails, the write fails too and the result is false.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace Platform::Audio::Testing
