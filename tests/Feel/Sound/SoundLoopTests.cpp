/*
 * Checks how the audio service steers its single loop voice: starting, swapping, retuning and
 * stopping. Requests go through the static service to the recording backend, whose counters tell a
 * fresh start from a change made while the loop runs. The SoundLoop fixture writes two clips and
 * arms the service up front, so its tests begin with a silent, ready output.
 */
#include "Feel/Sound/SoundTestSupport.h"
#include "TestNames.h"

#include <ostream>

namespace Casino::Client::Feel {
namespace {

using Testing::SoundTest;

class SoundLoop : public SoundTest
{
protected:
    // The base constructor has already reset the service and pointed it at the test folders. The
    // clips are written before any request because a sound once found missing stays missing.
    SoundLoop()
    {
        WriteClip(GameSound::EngineLoop);
        WriteClip(GameSound::WheelBed);
        AudioService::Arm();
    }
};

TEST_F(SoundLoop, StartingTheSameLoopTwiceKeepsOneContinuousLoopAndRetunesIt)
{
    AudioService::StartLoop(GameSound::EngineLoop, 1.0f, 0.4f);
    AudioService::StartLoop(GameSound::EngineLoop, 1.18f, 0.5f);
    EXPECT_TRUE(backend->IsLoopPlaying());
    EXPECT_EQ(backend->LoopStarts, 1);
    // The second start hands over the same clip, which the backend does not count as a change, and
    // a playing loop does not count as started again. Only pitch and volume move, to 1.18 and 0.5.
    EXPECT_EQ(backend->ClipChanges, 1);
    EXPECT_EQ(backend->LoopClip(), AudioService::ClipOf(GameSound::EngineLoop));
    EXPECT_EQ(backend->LoopPitch(), 1.18f);
    EXPECT_EQ(backend->LoopVolume(), 0.5f);
}

TEST_F(SoundLoop, StartingAnotherLoopSwapsTheClipOnTheSameRunningOutput)
{
    AudioService::StartLoop(GameSound::EngineLoop);
    AudioService::StartLoop(GameSound::WheelBed, 0.9f, 0.3f);
    EXPECT_EQ(backend->LoopClip(), AudioService::ClipOf(GameSound::WheelBed));
    EXPECT_EQ(backend->ClipChanges, 2);
    EXPECT_EQ(backend->LoopStarts, 1); // the output went on playing
    EXPECT_TRUE(backend->IsLoopPlaying());
    EXPECT_EQ(backend->LoopVolume(), 0.3f);
}

TEST_F(SoundLoop, StartLoopUsesTheDefaultPitchAndVolume)
{
    AudioService::StartLoop(GameSound::EngineLoop);
    EXPECT_EQ(backend->LoopPitch(), AudioService::kDefaultLoopPitch);
    EXPECT_EQ(backend->LoopVolume(), AudioService::kDefaultLoopVolume);
}

TEST_F(SoundLoop, AMissingClipLeavesTheRunningLoopAlone)
{
    AudioService::StartLoop(GameSound::EngineLoop, 1.2f, 0.4f);
    // No clip was written for this sound. The request must be dropped whole: applying its pitch or
    // volume would retune the engine loop still playing.
    AudioService::StartLoop(GameSound::DiceRattle, 2.0f, 1.0f);
    EXPECT_TRUE(backend->IsLoopPlaying());
    EXPECT_EQ(backend->LoopClip(), AudioService::ClipOf(GameSound::EngineLoop));
    EXPECT_EQ(backend->LoopPitch(), 1.2f);
    EXPECT_EQ(backend->LoopVolume(), 0.4f);
}

struct TuneCase
{
    const char* why;
    float pitch;
    float volume;
    // What the backend should receive, as opposed to the pitch and volume asked for above.
    float heardPitch;
    float heardVolume;
    friend void PrintTo(const TuneCase& c, std::ostream* os) { *os << c.why; }
};

class SoundTune : public SoundLoop, public ::testing::WithParamInterface<TuneCase>
{
};

TEST_P(SoundTune, StartAndTuneClampTheVolumeButNotThePitch)
{
    AudioService::StartLoop(GameSound::EngineLoop, GetParam().pitch, GetParam().volume);
    EXPECT_EQ(backend->LoopPitch(), GetParam().heardPitch);
    EXPECT_EQ(backend->LoopVolume(), GetParam().heardVolume);

    // Puts neutral values in between, so the checks after TuneLoop cannot pass on what the first
    // StartLoop left behind. Asking for 2.5 and 3.0, for example, goes from 1.0 and 0.5 to 2.5 and
    // 1.0.
    AudioService::StartLoop(GameSound::EngineLoop, 1.0f, 0.5f);
    AudioService::TuneLoop(GetParam().pitch, GetParam().volume);
    EXPECT_EQ(backend->LoopPitch(), GetParam().heardPitch);
    EXPECT_EQ(backend->LoopVolume(), GetParam().heardVolume);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundTune,
    ::testing::Values(TuneCase{"inside the range", 1.36f, 0.44f, 1.36f, 0.44f},
                      TuneCase{"a loud volume is capped, a high pitch kept", 2.5f, 3.0f, 2.5f, 1.0f},
                      TuneCase{"a negative volume is zero", 0.8f, -0.5f, 0.8f, 0.0f},
                      TuneCase{"a zero pitch is passed on as asked", 0.0f, 0.2f, 0.0f, 0.2f}),
    TestNames::From(&TuneCase::why));

TEST_F(SoundLoop, TuningAStoppedLoopHasNoEffect)
{
    AudioService::StartLoop(GameSound::EngineLoop, 1.0f, 0.4f);
    AudioService::StopLoop();
    // The backend itself would accept new values while stopped, so it is the service that has to
    // hold them back.
    AudioService::TuneLoop(1.54f, 0.52f);
    EXPECT_FALSE(backend->IsLoopPlaying());
    EXPECT_EQ(backend->LoopPitch(), 1.0f);
    EXPECT_EQ(backend->LoopVolume(), 0.4f);
}

TEST_F(SoundLoop, StoppingKeepsTheClipAndTheNextStartPlaysItAgain)
{
    AudioService::StartLoop(GameSound::EngineLoop);
    AudioService::StopLoop();
    EXPECT_FALSE(backend->IsLoopPlaying());
    EXPECT_EQ(backend->LoopClip(), AudioService::ClipOf(GameSound::EngineLoop));
    AudioService::StartLoop(GameSound::EngineLoop);
    EXPECT_TRUE(backend->IsLoopPlaying());
    // Two starts but one clip change: the stop left the clip in place, so the second start only
    // has to set the voice playing.
    EXPECT_EQ(backend->LoopStarts, 2);
    EXPECT_EQ(backend->ClipChanges, 1);
}

// Built on SoundTest because the SoundLoop fixture arms the service in its constructor.
TEST_F(SoundTest, UnarmedLoopRequestsAreIgnored)
{
    WriteClip(GameSound::EngineLoop);
    // Started behind the service's back, so that a StopLoop wrongly let through would be visible.
    backend->PlayLoop();
    const int starts = backend->LoopStarts;
    AudioService::StartLoop(GameSound::EngineLoop, 1.2f, 0.4f);
    AudioService::TuneLoop(1.5f, 0.9f);
    AudioService::StopLoop();
    EXPECT_TRUE(backend->IsLoopPlaying());
    EXPECT_EQ(backend->LoopStarts, starts);
    EXPECT_EQ(backend->LoopClip(), nullptr);
    EXPECT_EQ(backend->LoopStopCalls, 0);
}

} // namespace
} // namespace Casino::Client::Feel
