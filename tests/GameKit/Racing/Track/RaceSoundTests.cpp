/*
 * Checks the two sound sources of a race through a recording feedback object that keeps what it
 * was asked to play. The field bed is a loop that is started, tuned by race progress and stopped,
 * with a tick sound on every third beat; the win sound is a short list of one-shots picked by heat
 * tier. Loop state is read from the recorder directly, while one-shots are filtered out of its
 * cues by SoundsOf.
 */
#include "GameKit/Racing/Track/RaceFieldBed.h"
#include "GameKit/Racing/Track/RaceWinSound.h"

#include "Feel/Sound/GameSound.h"
#include "Games/support/RecordingFeedback.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace Casino::Games::Racing {
namespace {

using Client::Feel::GameSound;
using Client::Feel::HeatTier;
using Games::Testing::RecordingFeedback;

struct Played
{
    GameSound Sound;
    float Volume;
};

// Keeps the order of the cues and drops the other kinds, so starting or stopping the loop does not
// add to the counts the tests compare.
std::vector<Played> SoundsOf(const RecordingFeedback& feel)
{
    std::vector<Played> played;
    for (const auto& cue : feel.Cues)
        if (cue.What == RecordingFeedback::Kind::Sound) played.push_back({cue.Sound, cue.Volume});
    return played;
}

// One tuning, a progress P, and the pitch and volume the loop should have after a single Tune to
// that progress.
struct BedRow
{
    const char* Why;
    RaceFieldBedTuning Tuning;
    double P;
    float Pitch;
    float Volume;
};

class RaceFieldBedTune : public ::testing::TestWithParam<BedRow>
{
};

TEST_P(RaceFieldBedTune, StartsAtTheFloorsAndTunesTowardTheCeilings)
{
    const BedRow& row = GetParam();
    auto feel = std::make_shared<RecordingFeedback>();
    RaceFieldBed bed(row.Tuning, feel);
    bed.Start();
    // Stops the test here if no loop is running, since the lines below read the loop's values.
    ASSERT_TRUE(feel->Looping());
    EXPECT_EQ(feel->Loop().Sound, GameSound::WheelBed);
    EXPECT_FLOAT_EQ(feel->Loop().Pitch, row.Tuning.PitchFloor);
    EXPECT_FLOAT_EQ(feel->Loop().Volume, row.Tuning.VolumeFloor);
    bed.Tune(row.P);
    EXPECT_NEAR(feel->Loop().Pitch, row.Pitch, 1e-5) << row.Why;
    EXPECT_NEAR(feel->Loop().Volume, row.Volume, 1e-5) << row.Why;
    bed.Stop();
    EXPECT_FALSE(feel->Looping());
}

constexpr RaceFieldBedTuning kHorse{0.7f, 1.05f, 0.16f, 0.34f, 0.22f, 3};
constexpr RaceFieldBedTuning kDog{0.78f, 1.12f, 0.13f, 0.28f, 0.18f, 3};

// floor + (ceiling − floor) × p, p clamped to 0..1.
INSTANTIATE_TEST_SUITE_P(
    Table, RaceFieldBedTune,
    ::testing::Values(BedRow{"horse halfway", kHorse, 0.5, 0.875f, 0.25f},
                      BedRow{"horse past the end is the ceiling", kHorse, 2.0, 1.05f, 0.34f},
                      BedRow{"horse before the start is the floor", kHorse, -1.0, 0.7f, 0.16f},
                      BedRow{"greyhound halfway", kDog, 0.5, 0.95f, 0.205f},
                      BedRow{"greyhound at the end", kDog, 1.0, 1.12f, 0.28f}),
    TestNames::From(&BedRow::Why));

TEST(RaceFieldBedBeat, EveryThirdTickBeatsAndTheCountRunsAcrossRaces)
{
    auto feel = std::make_shared<RecordingFeedback>();
    RaceFieldBed bed(kHorse, feel);
    bed.Start();
    for (int i = 0; i < 4; ++i)
        bed.Beat();
    // Ticks 1-4: one beat, at the third.
    ASSERT_EQ(SoundsOf(*feel).size(), 1u);
    EXPECT_EQ(SoundsOf(*feel)[0].Sound, GameSound::PawlTick);
    EXPECT_FLOAT_EQ(SoundsOf(*feel)[0].Volume, 0.22f);
    // Stop and Start leave the tick count at 4, so the next beat falls on the second tick of the
    // new run, not the third.
    bed.Stop();
    bed.Start();
    bed.Beat();
    EXPECT_EQ(SoundsOf(*feel).size(), 1u) << "tick 5 is no beat";
    bed.Beat();
    EXPECT_EQ(SoundsOf(*feel).size(), 2u) << "tick 6 beats: a new race does not restart the count";
    EXPECT_EQ(bed.Ticks(), 6);
}

// The sounds expected for a tier with their volumes, in playing order; the two upper tiers play a
// second sound after the first.
struct WinRow
{
    const char* Why;
    HeatTier Tier;
    std::vector<std::pair<GameSound, float>> Sounds;
};

class RaceWinSounds : public ::testing::TestWithParam<WinRow>
{
};

TEST_P(RaceWinSounds, PlayTheTiersOwnSoundsInOrder)
{
    const WinRow& row = GetParam();
    RecordingFeedback feel;
    RaceWinSound::Play(feel, row.Tier);
    const auto played = SoundsOf(feel);
    // The sizes must match before the loop, which indexes both lists with the same i.
    ASSERT_EQ(played.size(), row.Sounds.size()) << row.Why;
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(played[i].Sound, row.Sounds[i].first) << row.Why;
        EXPECT_FLOAT_EQ(played[i].Volume, row.Sounds[i].second) << row.Why;
    }
}

// The cast of 9 makes a tier outside the named ones, which must fall back to the single quiet
// sound of Low.
INSTANTIATE_TEST_SUITE_P(
    Table, RaceWinSounds,
    ::testing::Values(
        WinRow{"low", HeatTier::Low, {{GameSound::WinSmall, 0.55f}}},
        WinRow{"mid", HeatTier::Mid, {{GameSound::WinChime, 0.7f}}},
        WinRow{"high", HeatTier::High, {{GameSound::WinChime, 0.95f}, {GameSound::CoinShower, 0.5f}}},
        WinRow{"max", HeatTier::Max, {{GameSound::WinBig, 1.0f}, {GameSound::CoinShower, 0.8f}}},
        WinRow{"a tier out of range plays as low", static_cast<HeatTier>(9), {{GameSound::WinSmall, 0.55f}}}),
    TestNames::From(&WinRow::Why));

} // namespace
} // namespace Casino::Games::Racing
