#include "GameKit/Framework/RisingLoop.h"

#include "Feel/HeatTier.h"
#include "Feel/Sound/GameSound.h"
#include "Games/support/RecordingFeedback.h"

#include <gtest/gtest.h>

namespace Casino::Client::Framework {
namespace {

using Feel::GameSound;
using Feel::HeatTier;
using Games::Testing::RecordingFeedback;

// The loop climbs with the multiplier's tier and, once playing, is never restarted: a hotter
// tier retunes the one bed the player already hears.
TEST(RisingLoop, EachTierRaisesPitchAndVolumeOfTheOneBed)
{
    struct Row
    {
        HeatTier Tier;
        float Pitch, Volume;
    };
    const Row rows[] = {{HeatTier::Low, 1.0f, 0.28f},
                        {HeatTier::Mid, 1.18f, 0.36f},
                        {HeatTier::High, 1.36f, 0.44f},
                        {HeatTier::Max, 1.54f, 0.52f}};
    RecordingFeedback feedback;
    for (const Row& row : rows) {
        RisingLoop::Start(feedback, row.Tier);
        ASSERT_TRUE(feedback.Looping());
        EXPECT_EQ(feedback.Loop().Sound, GameSound::Rising);
        EXPECT_FLOAT_EQ(feedback.Loop().Pitch, row.Pitch) << HeatTierName(row.Tier);
        EXPECT_FLOAT_EQ(feedback.Loop().Volume, row.Volume) << HeatTierName(row.Tier);
    }
    std::size_t starts = 0;
    for (const RecordingFeedback::Cue& cue : feedback.Cues)
        if (cue.What == RecordingFeedback::Kind::LoopStart) ++starts;
    EXPECT_EQ(starts, 1u);
}

} // namespace
} // namespace Casino::Client::Framework
