/*
 * Feeds WAV files built in memory to the decoder and checks the sound that comes out or the error
 * that is reported. Tables drive most of it: a row pairs a file layout, or raw bytes, with the
 * samples or the error text it must give, and one loop per table decodes and compares. The rows
 * carry a reason that is printed on failure, so a broken row can be told from its neighbours. The
 * last two tests go through AudioClip::FromWav, where a refusal becomes a null result plus a log
 * entry.
 */
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/WavBuilder.h"
#include "Platform/Audio/WavDecoder.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

namespace Platform::Audio {
namespace {

using Testing::BuildWav;
using Testing::DeclaringDataSize;
using Testing::Extensible;
using Testing::Float32;
using Testing::Pcm16;
using Testing::Shape;
using Testing::WavShape;
using Testing::WithChunkBefore;

// One accepted file and the sound it must give. Samples is interleaved by frame (channel 0,
// channel 1, channel 0, ...), so its length is frames times channels.
struct ValidCase
{
    const char* Why;
    WavShape Layout;
    int Channels;
    int Rate;
    std::vector<float> Samples;
};

TEST(WavDecoder, DecodesEverySupportedFormatToFloatSamples)
{
    // Integer samples are divided by half their range: 16384 / 32768 is 0.5 and -32768 / 32768 is
    // exactly -1. 8-bit data loses its bias first, so 192 gives (192 - 128) / 128 = 0.5. The LIST
    // chunk has a 3-byte body, which RIFF pads to 4; without skipping the pad byte the decoder
    // would look for fmt one byte too early.
    const ValidCase cases[] = {
        {"16-bit mono: full scale negative is -1",
         Shape(1, 1, 8000, 16, Pcm16({0, 16384, -32768})),
         1,
         8000,
         {0.0f, 0.5f, -1.0f}},
        {"16-bit stereo keeps the interleaving",
         Shape(1, 2, 44100, 16, Pcm16({16384, -16384})),
         2,
         44100,
         {0.5f, -0.5f}},
        {"8-bit is unsigned around 128",
         Shape(1, 1, 22050, 8, {std::byte{128}, std::byte{0}, std::byte{192}}),
         1,
         22050,
         {0.0f, -1.0f, 0.5f}},
        {"32-bit float is taken as is",
         Shape(3, 2, 48000, 32, Float32({0.25f, -0.75f})),
         2,
         48000,
         {0.25f, -0.75f}},
        {"float NaN and infinity become silence",
         Shape(3, 1, 48000, 32,
               Float32({std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})),
         1,
         48000,
         {0.0f, 0.0f}},
        {"extensible PCM reads its sub-format",
         Extensible(Shape(1, 1, 16000, 16, Pcm16({-16384}))),
         1,
         16000,
         {-0.5f}},
        {"extensible float reads its sub-format",
         Extensible(Shape(3, 1, 96000, 32, Float32({0.125f}))),
         1,
         96000,
         {0.125f}},
        {"a partial frame at the end is dropped",
         Shape(1, 2, 8000, 16,
               [] {
                   auto data = Pcm16({16384, 16384});
                   // Makes five bytes where a 16-bit stereo frame takes four: the first frame must
                   // survive, and the odd byte must neither add a sample nor fail the file.
                   data.push_back(std::byte{1});
                   return data;
               }()),
         2,
         8000,
         {0.5f, 0.5f}},
        {"other chunks before fmt are skipped, odd sizes padded",
         WithChunkBefore(Shape(1, 1, 8000, 16, Pcm16({16384})), "LIST",
                         {std::byte{1}, std::byte{2}, std::byte{3}}),
         1,
         8000,
         {0.5f}},
    };
    for (const ValidCase& row : cases) {
        std::string error;
        const auto pcm = WavDecoder::Decode(BuildWav(row.Layout), error);
        // An assertion that ends the test, because the lines below dereference the optional.
        ASSERT_TRUE(pcm.has_value()) << row.Why << ": " << error;
        EXPECT_EQ(pcm->Channels, row.Channels) << row.Why;
        EXPECT_EQ(pcm->SampleRate, row.Rate) << row.Why;
        // The sizes must agree before the loop indexes both vectors with the same i.
        ASSERT_EQ(pcm->Samples.size(), row.Samples.size()) << row.Why;
        for (std::size_t i = 0; i < row.Samples.size(); ++i)
            EXPECT_FLOAT_EQ(pcm->Samples[i], row.Samples[i]) << row.Why << " sample " << i;
    }
}

TEST(WavDecoder, FloatSamplesAreHeldToTheUnitRange)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Row
    {
        float Stored;
        float Decoded;
        const char* Why;
    };
    // Finite values clip to the nearest edge, but infinity goes to 0 and not to 1. NaN needs its
    // own check in the decoder, since it compares neither above 1 nor below -1 and would slip
    // through a plain range test.
    const Row rows[] = {
        {0.5f, 0.5f, "inside the range: as is"},
        {1.0f, 1.0f, "the top edge"},
        {-1.0f, -1.0f, "the bottom edge"},
        {1.5f, 1.0f, "above full scale: clipped"},
        {-2.0f, -1.0f, "below full scale: clipped"},
        {std::nextafter(1.0f, 2.0f), 1.0f, "the float just above 1"},
        {std::numeric_limits<float>::max(), 1.0f, "the largest float"},
        {-std::numeric_limits<float>::max(), -1.0f, "the most negative float"},
        {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::denorm_min(),
         "a denormal is in range"},
        {kNaN, 0.0f, "NaN is silence"},
        {-kNaN, 0.0f, "a negative NaN is silence"},
        {kInfinity, 0.0f, "infinity is silence, as NaN"},
        {-kInfinity, 0.0f, "so is minus infinity"},
    };
    // All rows go into one mono file, so decoded sample i belongs to rows[i]; with a second
    // channel or another order this pairing would break.
    std::vector<std::byte> data;
    for (const Row& row : rows) {
        const auto bytes = Float32({row.Stored});
        data.insert(data.end(), bytes.begin(), bytes.end());
    }
    // The same bytes are decoded under the plain float tag and under the extensible header, so
    // both ways of announcing float data must end in the same clamping.
    for (const bool extensible : {false, true}) {
        WavShape shape = Shape(3, 1, 48000, 32, data);
        if (extensible) shape = Extensible(shape);
        std::string error;
        const auto pcm = WavDecoder::Decode(BuildWav(shape), error);
        ASSERT_TRUE(pcm.has_value()) << error;
        ASSERT_EQ(pcm->Samples.size(), std::size(rows));
        // Exact comparison on purpose: EXPECT_FLOAT_EQ allows a few units in the last place and
        // would accept the float just above 1 as 1. A NaN that got through fails too, as it equals
        // nothing.
        for (std::size_t i = 0; i < std::size(rows); ++i)
            EXPECT_EQ(pcm->Samples[i], rows[i].Decoded) << rows[i].Why << (extensible ? " (extensible)" : "");
    }
}

// One refused input. Error is a fragment that must occur somewhere in the message, so the decoder
// may add details around it.
struct BadCase
{
    const char* Why;
    std::vector<std::byte> Bytes;
    const char* Error;
};

// Shortens a file to its first keep bytes. keep must not exceed the size, or resize would append
// zero bytes instead of cutting. The copy taken by value leaves the caller's file whole for the
// next row.
std::vector<std::byte> Cut(std::vector<std::byte> bytes, std::size_t keep)
{
    bytes.resize(keep);
    return bytes;
}

// Turns characters into bytes one for one, zero bytes included. Text with embedded zeros needs a
// string_view with an explicit length, because one made from a bare literal ends at the first
// zero.
std::vector<std::byte> Text(std::string_view text)
{
    std::vector<std::byte> out;
    for (char c : text)
        out.push_back(std::byte(c));
    return out;
}

TEST(WavDecoder, RefusesMalformedAndUnsupportedFiles)
{
    // 52 bytes: 12 of RIFF header, 8 + 16 of fmt chunk, 8 of data header and 8 of samples. The
    // cuts below follow from this: 12 leaves the RIFF header alone, 20 ends right after the fmt
    // chunk's own header, and 36 ends where the data chunk would start.
    const auto good = BuildWav(Shape(1, 1, 8000, 16, Pcm16({1, 2, 3, 4})));
    const BadCase cases[] = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"garbage text", Text("this is not a sound file at all"), "not a RIFF/WAVE file"},
        {"RIFF of another kind",
         Text(std::string_view("RIFF\x04\x00\x00\x00"
                               "AVI ",
                               12)),
         "not a RIFF/WAVE file"},
        {"data cut short", Cut(good, good.size() - 3), "truncated data chunk"},
        {"declared data beyond the file",
         BuildWav(DeclaringDataSize(Shape(1, 1, 8000, 16, Pcm16({1})), 1000)), "truncated data chunk"},
        {"header only", Cut(good, 12), "no fmt chunk"},
        {"fmt cut inside", Cut(good, 20), "truncated chunk"},
        {"fmt without data", Cut(good, 36), "no data chunk"},
        {"24-bit PCM is not supported", BuildWav(Shape(1, 1, 8000, 24, std::vector<std::byte>(6))),
         "unsupported sample format"},
        {"ADPCM is not supported", BuildWav(Shape(2, 1, 8000, 16, Pcm16({1}))), "unsupported sample format"},
        {"64-bit float is not supported", BuildWav(Shape(3, 1, 8000, 64, std::vector<std::byte>(8))),
         "unsupported sample format"},
        {"three channels", BuildWav(Shape(1, 3, 8000, 16, Pcm16({1, 2, 3}))), "unsupported channel count"},
        {"zero channels", BuildWav(Shape(1, 0, 8000, 16, Pcm16({1}))), "unsupported channel count"},
        {"rate zero", BuildWav(Shape(1, 1, 0, 16, Pcm16({1}))), "unsupported sample rate"},
        {"absurd rate", BuildWav(Shape(1, 1, 10'000'000, 16, Pcm16({1}))), "unsupported sample rate"},
        {"no frames", BuildWav(Shape(1, 2, 8000, 16, std::vector<std::byte>(3))), "no audio frames"},
    };
    for (const BadCase& row : cases) {
        std::string error;
        EXPECT_FALSE(WavDecoder::Decode(row.Bytes, error).has_value()) << row.Why;
        // Checking the text as well as the refusal shows that a file was turned down for the
        // intended reason and not by an earlier check.
        EXPECT_NE(error.find(row.Error), std::string::npos) << row.Why << ": got \"" << error << "\"";
    }
}

TEST(WavDecoder, ABlockSizeThatDisagreesWithTheFormatIsRefused)
{
    // The layout itself is sound, with 2 channels of 2 bytes making 4 per frame, so the patched
    // field is the one thing left to refuse.
    auto bytes = BuildWav(Shape(1, 2, 8000, 16, Pcm16({1, 2})));
    // blockAlign sits at offset 32: claim 2 bytes per frame for 16-bit stereo.
    bytes[32] = std::byte{2};
    std::string error;
    EXPECT_FALSE(WavDecoder::Decode(bytes, error).has_value());
    EXPECT_NE(error.find("block size"), std::string::npos) << error;
}

TEST(AudioClip, AMalformedFileGivesNoneAndOneWarningNamingTheClip)
{
    LogCapture log;
    // These 12 characters are long enough for a RIFF header and start with the right tag, but
    // bytes 8 to 11 read "bage" where WAVE belongs.
    EXPECT_EQ(AudioClip::FromWav(Text("RIFF garbage"), "GameAudio/horn"), nullptr);
    // Exactly one entry is required, and it must exist before Lines()[0] is read.
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_EQ(log.Lines()[0].Level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains("[audio] cannot read WAV GameAudio/horn"));
}

TEST(AudioClip, AValidFileGivesAClipWithItsShape)
{
    // Four interleaved values make two stereo frames. Sample(0, 1) below is frame 0, channel 1:
    // -16384 / 32768 = -0.5. With the arguments swapped it would read a 0.
    const auto clip =
        AudioClip::FromWav(BuildWav(Shape(1, 2, 8000, 16, Pcm16({16384, -16384, 0, 0}))), "two-frames");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "two-frames");
    EXPECT_EQ(clip->FrameCount(), 2U);
    EXPECT_DOUBLE_EQ(clip->DurationSeconds(), 2.0 / 8000.0);
    EXPECT_FLOAT_EQ(clip->Sample(0, 1), -0.5f);
}

} // namespace
} // namespace Platform::Audio
