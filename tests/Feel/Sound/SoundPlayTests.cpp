/*
 * Checks what reaches the output when the audio service plays one-shot sounds, and what keeps a
 * request from getting there. A request passes the armed check, the stored sound setting and the
 * clip lookup, and its volume is limited before the backend records it. The setting and the clips,
 * missing ones included, are remembered after first use, so tests must write files and settings
 * before the first request. Wins are tried both directly and through GameFeedback, which has an
 * app variant that reaches the service and a silent one that does not.
 */
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Sound/SoundTestSupport.h"
#include "TestNames.h"

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace Casino::Client::Feel {
namespace {

using Testing::SoundTest;

// The full message has to match, the long dash included, so a change to the service's wording must
// be repeated here.
constexpr std::string_view kHornWarning = "[audio] clip missing: GameAudio/horn — staying silent.";

struct VolumeCase
{
    const char* why;
    float asked;
    float played;
    // GoogleTest finds this overload by the argument's type and prints the reason instead of the
    // raw bytes. The same text goes to TestNames::From for the test name, so keep it distinct
    // within the table.
    friend void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.why; }
};

class SoundVolume : public SoundTest, public ::testing::WithParamInterface<VolumeCase>
{
};

// A request of 1.7 arrives as 1.0 and -0.2 as 0. NaN needs care of its own, since each ordered
// comparison with it is false and a plain min and max clamp can let it through.
TEST_P(SoundVolume, PlayClampsTheVolumeToZeroToOne)
{
    WriteClip(GameSound::BetTick);
    AudioService::Arm();
    AudioService::Play(GameSound::BetTick, GetParam().asked);
    // Guards the indexing below: with nothing recorded, OneShots[0] would be out of bounds.
    ASSERT_EQ(backend->OneShots.size(), 1U);
    EXPECT_EQ(backend->OneShots[0].Volume, GetParam().played);
    EXPECT_EQ(backend->OneShots[0].Clip, AudioService::ClipOf(GameSound::BetTick));
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundVolume,
                         ::testing::Values(VolumeCase{"above one plays at full volume", 1.7f, 1.0f},
                                           VolumeCase{"below zero plays at zero", -0.2f, 0.0f},
                                           VolumeCase{"inside the range is kept", 0.45f, 0.45f},
                                           VolumeCase{"the upper edge is kept", 1.0f, 1.0f},
                                           VolumeCase{"not a number plays at zero",
                                                      std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                           VolumeCase{"infinity plays at full volume",
                                                      std::numeric_limits<float>::infinity(), 1.0f}),
                         TestNames::From(&VolumeCase::why));

TEST_F(SoundTest, OneShotsOverlapOnTheSharedOutput)
{
    WriteClip(GameSound::ChipPlace);
    WriteClip(GameSound::CardSnap);
    AudioService::Arm();
    AudioService::Play(GameSound::ChipPlace, 0.9f);
    AudioService::Play(GameSound::CardSnap, 0.55f);
    AudioService::Play(GameSound::ChipPlace);
    ASSERT_EQ(backend->OneShots.size(), 3U);
    EXPECT_EQ(backend->OneShots[1].Clip, AudioService::ClipOf(GameSound::CardSnap));
    // The third play gave no volume, so the default must not be influenced by the 0.9 used earlier
    // for the same sound.
    EXPECT_EQ(backend->OneShots[2].Volume, AudioService::kDefaultVolume);
    // The clip is loaded once and shared by every play.
    EXPECT_EQ(backend->OneShots[0].Clip, backend->OneShots[2].Clip);
}

struct SettingCase
{
    const char* why;
    // Empty means the key is never written, which differs from a stored 0: the first leaves sound
    // on, the second turns it off.
    std::optional<int> stored;
    bool heard;
    friend void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.why; }
};

class SoundSetting : public SoundTest, public ::testing::WithParamInterface<SettingCase>
{
};

TEST_P(SoundSetting, TheStoredSettingSwitchesPlayAndStartLoop)
{
    // Has to come before the first use of the service, which reads the setting once and keeps it.
    if (GetParam().stored) StoreSoundSetting(*GetParam().stored);
    WriteClip(GameSound::BetTick);
    WriteClip(GameSound::EngineLoop);
    AudioService::Arm();
    AudioService::Play(GameSound::BetTick);
    AudioService::StartLoop(GameSound::EngineLoop);
    EXPECT_EQ(AudioService::Enabled(), GetParam().heard);
    EXPECT_EQ(backend->OneShots.size(), GetParam().heard ? 1U : 0U);
    EXPECT_EQ(backend->IsLoopPlaying(), GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundSetting,
                         ::testing::Values(SettingCase{"an absent key counts as on", std::nullopt, true},
                                           SettingCase{"zero is off", 0, false},
                                           SettingCase{"one is on", 1, true},
                                           SettingCase{"any other non-zero value is on", 7, true},
                                           SettingCase{"a negative value is on", -1, true}),
                         TestNames::From(&SettingCase::why));

TEST_F(SoundTest, TheSettingIsReadOnceAndKeptForTheProcess)
{
    WriteClip(GameSound::BetTick);
    AudioService::Arm();
    AudioService::Play(GameSound::BetTick);
    // The first Play has already fixed the setting as on, so this change goes unnoticed and the
    // second sound is still recorded.
    StoreSoundSetting(0);
    AudioService::Play(GameSound::BetTick);
    EXPECT_TRUE(AudioService::Enabled());
    EXPECT_EQ(backend->OneShots.size(), 2U);
}

TEST_F(SoundTest, WithSoundOffStopAndTuneStillReachTheLoopOutput)
{
    StoreSoundSetting(0);
    // Arming stops the loop output, so it must come before the loop is started by hand.
    AudioService::Arm();
    // Something else left the loop voice playing: the service still retunes and stops it.
    backend->PlayLoop();
    AudioService::TuneLoop(1.36f, 0.44f);
    EXPECT_EQ(backend->LoopPitch(), 1.36f);
    EXPECT_EQ(backend->LoopVolume(), 0.44f);
    // Arming may have added stop calls of its own, so the check compares against the count at this
    // point.
    const int stopsBefore = backend->LoopStopCalls;
    AudioService::StopLoop();
    EXPECT_EQ(backend->LoopStopCalls, stopsBefore + 1);
    EXPECT_FALSE(backend->IsLoopPlaying());
}

TEST_F(SoundTest, AMissingClipWarnsOnceAndStaysSilentForTheProcess)
{
    WriteClip(GameSound::BetTick);
    AudioService::Arm();
    for (int i = 0; i < 3; ++i)
        AudioService::Play(GameSound::Horn);
    // A loop request shares the memory of the failed lookup: three plays and one loop start leave
    // a single warning.
    AudioService::StartLoop(GameSound::Horn);
    EXPECT_EQ(log.Count(kHornWarning), 1U);
    EXPECT_TRUE(backend->OneShots.empty());
    EXPECT_FALSE(backend->IsLoopPlaying());

    // Once missing, never tried again, even when the file turns up later.
    WriteClip(GameSound::Horn);
    EXPECT_EQ(AudioService::ClipOf(GameSound::Horn), nullptr);
    EXPECT_EQ(log.Count(kHornWarning), 1U);

    // Other sounds are unaffected.
    AudioService::Play(GameSound::BetTick);
    EXPECT_EQ(backend->OneShots.size(), 1U);
}

TEST_F(SoundTest, AnUnreadableClipCountsAsMissing)
{
    // The file is found but cannot be parsed as a clip. The outcome is the same as for an absent
    // file: one warning, then silence.
    WriteAsset(GameSound::Splash, "not a wave file at all");
    AudioService::Arm();
    AudioService::Play(GameSound::Splash);
    AudioService::Play(GameSound::Splash);
    EXPECT_TRUE(backend->OneShots.empty());
    EXPECT_EQ(log.Count("[audio] clip missing: GameAudio/splash — staying silent."), 1U);
}

TEST_F(SoundTest, AValueOutsideTheEnumerationHasNoClipAndPlaysNothing)
{
    AudioService::Arm();
    // The count is the first value past the last sound, so it tests the edge of the range.
    const auto stray = static_cast<GameSound>(GameSoundCount);
    EXPECT_TRUE(AudioService::ClipPathOf(stray).empty());
    AudioService::Play(stray);
    EXPECT_EQ(AudioService::ClipOf(stray), nullptr);
    EXPECT_TRUE(backend->OneShots.empty());
}

struct WinCase
{
    const char* why;
    HeatTier tier;
    // The expected one-shots in the order they should reach the backend, each with its volume. An
    // empty list means the win makes no sound.
    std::vector<std::pair<GameSound, float>> plays;
    friend void PrintTo(const WinCase& c, std::ostream* os) { *os << c.why; }
};

class SoundWin : public SoundTest, public ::testing::WithParamInterface<WinCase>
{
};

// The service's own call, and the same win through the seam a game screen is handed: a screen's
// celebration must sound as the service's.
TEST_P(SoundWin, PlayWinPlaysTheTiersSoundsTogether)
{
    // The clips of all tiers are written for each case. A wrong extra sound would otherwise be
    // swallowed as a missing clip and the count would still look right.
    for (GameSound sound : {GameSound::WinSmall, GameSound::WinChime, GameSound::CoinShimmer,
                            GameSound::CoinShower, GameSound::WinBig})
        WriteClip(sound);
    AudioService::Arm();
    const std::function<void()> ways[] = {[] { AudioService::PlayWin(GetParam().tier); },
                                          [] { GameFeedback::App()->PlayWin(GetParam().tier); }};
    for (const auto& play : ways) {
        // Both ways record into the same backend, so the first one's sounds must go before the
        // second is counted.
        backend->OneShots.clear();
        play();
        // Protects the loop below from reading past the end, and is the whole check for tiers that
        // expect no sound.
        ASSERT_EQ(backend->OneShots.size(), GetParam().plays.size());
        for (std::size_t i = 0; i < GetParam().plays.size(); ++i) {
            const auto& [sound, volume] = GetParam().plays[i];
            EXPECT_EQ(backend->OneShots[i].Clip, AudioService::ClipOf(sound)) << "play " << i;
            EXPECT_FLOAT_EQ(backend->OneShots[i].Volume, volume) << "play " << i;
        }
    }
}

TEST_F(SoundTest, TheSilentSeamPlaysNothingEvenArmed)
{
    WriteClip(GameSound::BetTick);
    AudioService::Arm();
    // The service is armed and the clip exists, so only the seam itself can explain the silence
    // that follows.
    const auto silent = GameFeedback::Silent();
    silent->Play(GameSound::BetTick);
    silent->PlayWin(HeatTier::Max);
    silent->StartLoop(GameSound::BetTick);
    EXPECT_TRUE(backend->OneShots.empty());
    EXPECT_EQ(backend->LoopStarts, 0);
    // Asking for 2.0 and hearing 1.0 shows that the call went through the service's volume limit.
    GameFeedback::App()->Play(GameSound::BetTick, 2.0f);
    ASSERT_EQ(backend->OneShots.size(), 1U) << "the app's seam reaches the service";
    EXPECT_FLOAT_EQ(backend->OneShots[0].Volume, 1.0f);
}

// The last two rows sit just outside the range on either side: the tier count and -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundWin,
    ::testing::Values(
        WinCase{"low", HeatTier::Low, {{GameSound::WinSmall, 0.45f}}},
        WinCase{"mid", HeatTier::Mid, {{GameSound::WinChime, 0.7f}, {GameSound::CoinShimmer, 0.4f}}},
        WinCase{"high", HeatTier::High, {{GameSound::WinChime, 0.9f}, {GameSound::CoinShower, 0.65f}}},
        WinCase{"max", HeatTier::Max, {{GameSound::WinBig, 1.0f}, {GameSound::CoinShower, 0.9f}}},
        WinCase{"a value outside the tiers plays nothing", static_cast<HeatTier>(HeatTierCount), {}},
        WinCase{"a negative value plays nothing", static_cast<HeatTier>(-1), {}}),
    TestNames::From(&WinCase::why));

TEST_F(SoundTest, AFailingOutputNeverBreaksTheCaller)
{
    WriteClip(GameSound::BetTick);
    WriteClip(GameSound::EngineLoop);
    AudioService::Arm();
    // Set only after arming, which uses the output too. From here the backend throws before it
    // records anything, so the failed calls leave no trace in OneShots.
    backend->Throws = true;
    EXPECT_NO_THROW(AudioService::Play(GameSound::BetTick));
    EXPECT_NO_THROW(AudioService::StartLoop(GameSound::EngineLoop));
    EXPECT_NO_THROW(AudioService::TuneLoop(1.2f, 0.4f));
    EXPECT_NO_THROW(AudioService::StopLoop());
    EXPECT_NO_THROW(AudioService::PlayWin(HeatTier::Max));
    backend->Throws = false;
    // A failure must not disarm the service or mark the clip as missing: once the device works
    // again, the next play is the one recorded.
    AudioService::Play(GameSound::BetTick);
    EXPECT_EQ(backend->OneShots.size(), 1U);
}

} // namespace
} // namespace Casino::Client::Feel
