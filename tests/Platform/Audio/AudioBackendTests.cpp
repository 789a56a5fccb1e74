/*
 * Checks how an audio backend is chosen and that the silent and the SDL one treat the loop voice
 * alike. The shared contract function is run against both through the AudioBackend interface,
 * while the OpenDefault tests steer the choice with the SDL_AUDIODRIVER variable and read the
 * outcome from the backend's name and the log.
 */
#include "Platform/Audio/AudioBackend.h"
#include "Platform/Audio/SdlAudioBackend.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Core/Log.h"
#include "Platform/Store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Platform::Audio {
namespace {

std::shared_ptr<const AudioClip> Clip(const char* name)
{
    // At 48000 frames a second the 64 mono samples last about 1.3 ms, so a clip is cheap to build.
    // The contract compares clips by pointer, so each call gives a distinct one.
    return std::make_shared<AudioClip>(name, 48000, 1, std::vector<float>(64, 0.25f));
}

// What any backend promises about the loop voice, device or not.
void ExpectLoopContract(AudioBackend& backend)
{
    // Expects a backend whose loop has not been started, and leaves it stopped with the wheel clip
    // assigned.
    const auto engine = Clip("engine");
    const auto wheel = Clip("wheel");
    EXPECT_FALSE(backend.IsLoopPlaying());
    backend.SetLoopClip(engine);
    backend.SetLoopPitch(1.8f);
    backend.SetLoopVolume(-3.0f);
    backend.PlayLoop();
    EXPECT_TRUE(backend.IsLoopPlaying());
    EXPECT_EQ(backend.LoopClip(), engine);
    EXPECT_FLOAT_EQ(backend.LoopPitch(), 1.8f) << "pitch is not clamped";
    EXPECT_FLOAT_EQ(backend.LoopVolume(), 0.0f) << "volume is clamped to 0..1";
    backend.SetLoopClip(wheel);
    EXPECT_TRUE(backend.IsLoopPlaying()) << "a new clip keeps the loop playing";
    EXPECT_EQ(backend.LoopClip(), wheel);
    backend.StopLoop();
    EXPECT_FALSE(backend.IsLoopPlaying());
    EXPECT_EQ(backend.LoopClip(), wheel) << "stopping keeps the clip";
    // No outcome is checked here: a volume above 1 and a null clip just have to be accepted by
    // either backend.
    backend.PlayOneShot(engine, 2.0f);
    backend.PlayOneShot(nullptr, 1.0f);
}

TEST(SilentAudioBackend, KeepsTheLoopStateAndPlaysNothing)
{
    SilentAudioBackend backend;
    ExpectLoopContract(backend);
    EXPECT_EQ(backend.PlayingOneShotCount(), 0U);
    EXPECT_GT(backend.OutputRate(), 0);
}

TEST(AudioBackend, TheDummyDriverVariableGivesTheSilentBackend)
{
    // The variable must be set, and the log capture in place, before OpenDefault runs, since both
    // the choice and its log line are made in that call.
    Testing::ScopedEnvironment driver("SDL_AUDIODRIVER", std::string("dummy"));
    LogCapture log;
    const std::unique_ptr<AudioBackend> backend = AudioBackend::OpenDefault();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->Name(), "silent");
    EXPECT_TRUE(log.Contains("[audio]"));
}

TEST(AudioBackend, ADriverThatCannotStartFallsBackToSilence)
{
    Testing::ScopedEnvironment driver("SDL_AUDIODRIVER", std::string("no-such-driver"));
    LogCapture log;
    const std::unique_ptr<AudioBackend> backend = AudioBackend::OpenDefault();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->Name(), "silent");
    EXPECT_TRUE(log.Contains("[audio] no audio device"));
}

TEST(SdlAudioBackend, OpensOnSdlsDummyDriverAndKeepsTheLoopContract)
{
    std::string error;
    // The driver is named in the call, so this test does not depend on the environment. Failure to
    // open is a skip, because an SDL build may lack this driver.
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open(error, std::string("dummy"));
    if (!backend) GTEST_SKIP() << "this SDL has no dummy audio driver: " << error;
    EXPECT_EQ(backend->Name(), "sdl");
    EXPECT_GT(backend->OutputRate(), 0);
    // The callback runs on SDL's thread meanwhile; every call here goes through the device lock.
    ExpectLoopContract(*backend);
}

} // namespace
} // namespace Platform::Audio
