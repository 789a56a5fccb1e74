/*
 * Checks the real sound clips in the source tree against the service's naming and against limits
 * on format, length and size. One test loads every clip through Resources, with the root pointed
 * at the source assets for its duration; the other compares path strings alone and needs no files.
 */
#include "Feel/Sound/AudioService.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace Casino::Client::Feel {
namespace {

// The committed clips, straight from the source tree (this file is tests/Feel/Sound/...).
std::filesystem::path SourceAssets()
{
    // One step drops the file name, the next three drop Sound, Feel and tests, leaving the source
    // root. Moving this file to another depth means changing the number.
    constexpr int kDepthBelowSource = 4;
    std::filesystem::path at(__FILE__);
    for (int i = 0; i < kDepthBelowSource; ++i)
        at = at.parent_path();
    return at / "assets";
}

class SoundAssets : public ::testing::Test
{
protected:
    SoundAssets() { Platform::Host::Resources::SetRoot(SourceAssets()); }
    // The root is shared by the whole process, so it is cleared again for the tests that follow.
    ~SoundAssets() override { Platform::Host::Resources::SetRoot(std::nullopt); }
};

TEST_F(SoundAssets, EverySoundHasAShortMonoClipAtItsPath)
{
    constexpr int kRate = 44'100;
    // Both limits matter: at 16 bits a sample, 61,440 bytes hold just under 0.7 s of mono sound,
    // so the size can fail before the length does.
    constexpr std::uintmax_t kMaxBytes = 60U * 1024U;
    constexpr double kMaxSeconds = 0.7;
    Platform::LogCapture log;
    std::set<std::string_view> paths;
    // Walking the raw values picks up a new sound without an edit here, provided the values run
    // from 0 without gaps.
    for (int32_t value = 0; value < GameSoundCount; ++value) {
        const std::string_view path = AudioService::ClipPathOf(static_cast<GameSound>(value));
        SCOPED_TRACE(std::string(path));
        EXPECT_TRUE(path.starts_with("GameAudio/"));
        EXPECT_TRUE(paths.insert(path).second) << "two sounds share a clip";
        const std::shared_ptr<Platform::Audio::AudioClip> clip =
            Platform::Host::Resources::LoadAudioClip(path);
        // Ends the test at once, since the checks below dereference the clip.
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->SampleRate(), kRate);
        EXPECT_GT(clip->FrameCount(), 0U);
        EXPECT_LE(clip->DurationSeconds(), kMaxSeconds);
        const auto file = Platform::Host::Resources::Locate(std::string(path) + ".wav");
        ASSERT_TRUE(file.has_value());
        EXPECT_LE(std::filesystem::file_size(*file), kMaxBytes);
    }
    // Catches a load that succeeds but still logs something.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SoundClipNames, PathsThatAreNotTheMemberNameFollowTheFixedMap)
{
    struct Row
    {
        GameSound sound;
        std::string_view path;
    };
    const Row rows[] = {
        {GameSound::BetTick, "GameAudio/bet-tick"},         {GameSound::Rising, "GameAudio/rising-loop"},
        {GameSound::CashOutDing, "GameAudio/cashout-ding"}, {GameSound::WheelBed, "GameAudio/wheel-bed"},
        {GameSound::EngineLoop, "GameAudio/engine-loop"},   {GameSound::CoinShower, "GameAudio/coin-shower"},
        {GameSound::ClockWarn, "GameAudio/clock-warn"},     {GameSound::Error, "GameAudio/error"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(AudioService::ClipPathOf(row.sound), row.path);
}

} // namespace
} // namespace Casino::Client::Feel
