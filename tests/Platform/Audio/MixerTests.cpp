/*
 * Renders short, hand-made clips into sample buffers and compares the numbers, with no audio
 * device involved. The Mixer tests pass their voices directly, and mixing advances each voice's
 * position in place, so a test can inspect the voice afterwards. The VoiceBank tests go one level
 * up, where the bank owns the loop and the one-shots and successive renders continue from the
 * place the last one reached. Clips use the output rate unless a test says otherwise, which makes
 * one clip frame equal one output frame at pitch 1.
 */
#include "Platform/Audio/Mixer.h"
#include "Platform/Audio/VoiceBank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace Platform::Audio {
namespace {

constexpr int kRate = 48000;

std::shared_ptr<const AudioClip> Mono(std::vector<float> samples, int rate = kRate)
{
    return std::make_shared<AudioClip>("mono", rate, 1, std::move(samples));
}

std::shared_ptr<const AudioClip> Constant(float value, std::size_t frames, int rate = kRate)
{
    return Mono(std::vector<float>(frames, value), rate);
}

// The left side of every output frame.
std::vector<float> Left(const std::vector<float>& stereo)
{
    std::vector<float> left;
    // Output is interleaved, so stepping by the channel count picks the first sample of each
    // frame.
    for (std::size_t i = 0; i < stereo.size(); i += Mixer::kOutputChannels)
        left.push_back(stereo[i]);
    return left;
}

// The voices come in by reference because mixing moves their positions. The buffer holds frames
// times the channel count, so 4 stereo frames need 8 samples.
std::vector<float> Render(std::vector<Voice>& voices, std::size_t frames, int rate = kRate)
{
    // Garbage first: Mix overwrites, it never adds to what was there.
    std::vector<float> out(frames * Mixer::kOutputChannels, 9.0f);
    Mixer::Mix(voices, out, rate);
    return out;
}

Voice OneShot(std::shared_ptr<const AudioClip> clip, float volume = 1)
{
    // Pitch, Loop, Playing and Position keep their defaults, which play the clip once from its
    // start at normal speed.
    Voice voice;
    voice.Clip = std::move(clip);
    voice.Volume = volume;
    return voice;
}

TEST(Mixer, PlaysEachVoiceAtItsVolumeClampedToZeroToOne)
{
    struct Row
    {
        float Volume;
        float Expected;
        const char* Why;
    };
    const Row rows[] = {
        {1.0f, 0.5f, "full volume plays the clip as is"},
        {0.5f, 0.25f, "half volume halves it"},
        {1.7f, 0.5f, "above 1 plays at 1"},
        {-0.2f, 0.0f, "below 0 plays at 0"},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f, "not a number plays at 0"},
    };
    for (const Row& row : rows) {
        std::vector<Voice> voices{OneShot(Constant(0.5f, 4), row.Volume)};
        const std::vector<float> out = Render(voices, 4);
        for (float sample : out)
            EXPECT_FLOAT_EQ(sample, row.Expected) << row.Why;
    }
}

TEST(Mixer, OverlappingVoicesAreSummedThenClipped)
{
    struct Row
    {
        float A;
        float B;
        float Expected;
        const char* Why;
    };
    const Row rows[] = {
        {0.4f, 0.3f, 0.7f, "two quiet voices add up"},
        {0.8f, 0.8f, 1.0f, "a loud sum clips at 1"},
        {-0.8f, -0.8f, -1.0f, "a loud negative sum clips at -1"},
        {0.9f, -0.4f, 0.5f, "opposite signs cancel"},
    };
    for (const Row& row : rows) {
        // The sum is clipped after the voices are added: 0.8 + 0.8 = 1.6 becomes 1. Equal lengths
        // keep both voices sounding in every checked frame.
        std::vector<Voice> voices{OneShot(Constant(row.A, 3)), OneShot(Constant(row.B, 3))};
        for (float sample : Render(voices, 3))
            EXPECT_FLOAT_EQ(sample, row.Expected) << row.Why;
    }
}

TEST(Mixer, AOneShotEndsAfterItsLastFrameAndLeavesSilence)
{
    std::vector<Voice> voices{OneShot(Mono({0.1f, 0.2f, 0.3f}))};
    const std::vector<float> left = Left(Render(voices, 5));
    // Three clip frames fill the first three outputs, and the remaining two must be written as
    // silence over the buffer's garbage.
    EXPECT_EQ(left, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.0f, 0.0f}));
    EXPECT_TRUE(voices[0].Finished());
}

TEST(Mixer, AMonoClipFeedsBothSidesAndAStereoClipKeepsThem)
{
    std::vector<Voice> mono{OneShot(Mono({0.25f}))};
    const std::vector<float> monoOut = Render(mono, 1);
    EXPECT_EQ(monoOut, (std::vector<float>{0.25f, 0.25f}));

    std::vector<Voice> stereo{
        OneShot(std::make_shared<AudioClip>("stereo", kRate, 2, std::vector<float>{0.25f, -0.5f}))};
    const std::vector<float> stereoOut = Render(stereo, 1);
    EXPECT_EQ(stereoOut, (std::vector<float>{0.25f, -0.5f}));
}

TEST(Mixer, AClipAtAnotherRateIsResampledToTheOutputRate)
{
    // Half the output rate: every clip frame lasts two output frames, halfway values between.
    std::vector<Voice> voices{OneShot(Mono({0.0f, 0.4f, 0.8f}, kRate / 2))};
    const std::vector<float> left = Left(Render(voices, 6));
    // The read position advances by 0.5: 0, 0.5, 1, 1.5, 2, 2.5. Position 1.5 lies between 0.4 and
    // 0.8 and gives 0.6. At 2.5 there is no next frame to blend with, so the last value is held,
    // and the step to 3 ends the voice.
    const std::vector<float> expected{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.8f};
    ASSERT_EQ(left.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(left[i], expected[i], 1e-6) << "frame " << i;
    EXPECT_TRUE(voices[0].Finished());
}

TEST(Mixer, ALoopWrapsToItsStart)
{
    Voice loop = OneShot(Mono({0.1f, 0.2f}));
    loop.Loop = true;
    std::vector<Voice> voices{loop};
    EXPECT_EQ(Left(Render(voices, 5)), (std::vector<float>{0.1f, 0.2f, 0.1f, 0.2f, 0.1f}));
    EXPECT_FALSE(voices[0].Finished());
    // Five steps over a two-frame loop leave the position at 5 - 2 * 2 = 1, wrapped back into the
    // clip instead of growing with time.
    EXPECT_DOUBLE_EQ(voices[0].Position, 1.0);
}

TEST(Mixer, APitchThatCannotPlayGivesSilenceAndHoldsThePlace)
{
    for (float pitch :
         {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        Voice voice = OneShot(Constant(0.5f, 4));
        voice.Pitch = pitch;
        // Starting at 1 tells holding the place apart from both a reset to 0 and an advance.
        voice.Position = 1;
        std::vector<Voice> voices{voice};
        for (float sample : Render(voices, 2))
            EXPECT_FLOAT_EQ(sample, 0.0f) << "pitch " << pitch;
        EXPECT_DOUBLE_EQ(voices[0].Position, 1.0) << "pitch " << pitch;
    }
}

TEST(Mixer, AStoppedVoiceIsSilentAndStandsStill)
{
    Voice voice = OneShot(Constant(0.5f, 4));
    voice.Playing = false;
    std::vector<Voice> voices{voice};
    for (float sample : Render(voices, 2))
        EXPECT_FLOAT_EQ(sample, 0.0f);
    // The clip has sound at this position, so the silence comes from Playing alone, and a voice
    // switched on later would start from the same frame.
    EXPECT_DOUBLE_EQ(voices[0].Position, 0.0);
}

// A ramp whose frame i holds i / 10, so the output tells where the voice read.
std::shared_ptr<const AudioClip> Ramp(std::size_t frames)
{
    std::vector<float> samples;
    for (std::size_t i = 0; i < frames; ++i)
        samples.push_back(static_cast<float>(i) / 10.0f);
    return Mono(std::move(samples));
}

std::vector<float> RenderBank(VoiceBank& bank, std::size_t frames)
{
    // The bank keeps its voices between calls, so consecutive calls with the same bank give
    // consecutive stretches of sound.
    std::vector<float> out(frames * Mixer::kOutputChannels);
    bank.Render(out, kRate);
    return Left(out);
}

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected, const char* why)
{
    // A failed ASSERT leaves just this helper, not the calling test, but it does keep the loop
    // below from reading past the shorter vector.
    ASSERT_EQ(actual.size(), expected.size()) << why;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6) << why << " frame " << i;
}

TEST(VoiceBank, TheLoopChangesPitchAndVolumeWhilePlayingWithoutRestarting)
{
    VoiceBank bank;
    bank.SetLoopClip(Ramp(8));
    bank.PlayLoop();
    ExpectNear(RenderBank(bank, 2), {0.0f, 0.1f}, "pitch 1 reads every frame");
    bank.SetLoopPitch(2.0f);
    // The first render stopped at frame 2, so pitch 2 reads frames 2 and 4 and leaves the position
    // at 6.
    ExpectNear(RenderBank(bank, 2), {0.2f, 0.4f}, "pitch 2 goes on from frame 2, two frames a step");
    bank.SetLoopVolume(0.5f);
    // Frame 6 holds 0.6, halved to 0.3. The next step lands on 8, which wraps to frame 0 of the
    // eight-frame clip and gives 0.
    ExpectNear(RenderBank(bank, 2), {0.3f, 0.0f}, "half volume, and the loop wraps past frame 7");
    EXPECT_TRUE(bank.IsLoopPlaying());
}

TEST(VoiceBank, PlayingTheLoopAgainDoesNotRestartIt)
{
    VoiceBank bank;
    bank.SetLoopClip(Ramp(8));
    bank.PlayLoop();
    RenderBank(bank, 3);
    bank.PlayLoop();
    // Assigns the very clip that is already there, which must count as no change. Three frames
    // were played, so the next value is frame 3, or 0.3.
    bank.SetLoopClip(bank.LoopClip());
    ExpectNear(RenderBank(bank, 1), {0.3f}, "the same clip keeps its place");
}

TEST(VoiceBank, StoppingTheLoopSilencesItAndAStartBeginsAgain)
{
    VoiceBank bank;
    bank.SetLoopClip(Ramp(8));
    bank.SetLoopVolume(1.5f);
    EXPECT_FLOAT_EQ(bank.LoopVolume(), 1.0f);
    EXPECT_FALSE(bank.IsLoopPlaying()) << "a clip alone does not start the loop";
    bank.PlayLoop();
    RenderBank(bank, 3);
    bank.StopLoop();
    ExpectNear(RenderBank(bank, 2), {0.0f, 0.0f}, "stopped");
    EXPECT_NE(bank.LoopClip(), nullptr) << "the clip stays assigned";
    bank.PlayLoop();
    // Starting after a stop differs from calling PlayLoop on a running loop: the position returns
    // to 0 instead of staying at 3. The values are unscaled because the volume of 1.5 was clamped
    // to 1.
    ExpectNear(RenderBank(bank, 2), {0.0f, 0.1f}, "started again from the top");
}

TEST(VoiceBank, ADifferentLoopClipReplacesTheBedFromItsStart)
{
    VoiceBank bank;
    bank.SetLoopClip(Ramp(8));
    bank.PlayLoop();
    RenderBank(bank, 3);
    bank.SetLoopClip(Constant(0.7f, 4));
    EXPECT_TRUE(bank.IsLoopPlaying()) << "swapping the clip keeps the loop playing";
    // Three frames of the old clip had been played, so 0 shows that the position was reset along
    // with the clip.
    EXPECT_DOUBLE_EQ(bank.LoopPosition(), 0.0);
    ExpectNear(RenderBank(bank, 2), {0.7f, 0.7f}, "the new bed sounds");
}

TEST(VoiceBank, EndedOneShotsAreDroppedAndTheLoopStays)
{
    VoiceBank bank;
    bank.SetLoopClip(Constant(0.1f, 2));
    bank.PlayLoop();
    bank.PlayOneShot(Constant(0.2f, 2), 1.0f);
    bank.PlayOneShot(Constant(0.3f, 5), 1.0f);
    bank.PlayOneShot(nullptr, 1.0f);
    EXPECT_EQ(bank.OneShotCount(), 2U) << "a null clip is not a voice";
    // Two frames give 0.1 + 0.2 + 0.3 = 0.6. The 0.2 clip then ends, leaving 0.1 + 0.3 = 0.4,
    // while the two-frame loop has wrapped and still sounds.
    ExpectNear(RenderBank(bank, 3), {0.6f, 0.6f, 0.4f}, "all three, then the short one has ended");
    EXPECT_EQ(bank.OneShotCount(), 1U);
    // Three frames plus these two reach the end of the five-frame clip, and the bank drops the
    // voice in the same render that finishes it.
    RenderBank(bank, 2);
    EXPECT_EQ(bank.OneShotCount(), 0U);
    EXPECT_TRUE(bank.IsLoopPlaying());
}

TEST(VoiceBank, BeyondTheVoiceLimitTheOldestOneShotGivesWay)
{
    VoiceBank bank;
    bank.PlayOneShot(Constant(0.5f, 100), 1.0f);
    // Together with the loud clip this starts one voice more than the limit. The added clips are
    // silent and each lasts 100 frames, so none ends by itself and any sound left in the output
    // could come only from the first.
    for (std::size_t i = 0; i < VoiceBank::kMaxOneShots; ++i)
        bank.PlayOneShot(Constant(0.0f, 100), 1.0f);
    EXPECT_EQ(bank.OneShotCount(), VoiceBank::kMaxOneShots);
    ExpectNear(RenderBank(bank, 1), {0.0f}, "the loud oldest one was dropped");
}

} // namespace
} // namespace Platform::Audio
