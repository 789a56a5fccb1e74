#include "GameKit/Framework/RisingTone.h"

#include "FrameworkTestKit.h"
#include "Games/support/RecordingFeedback.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace Casino::Client::Framework {
namespace {

using Feel::GameSound;
using Games::Testing::RecordingFeedback;

constexpr RisingTone::Range kDice{0.85f, 1.32f, 0.22f, 0.52f, 32};

// The level is the share of the span gone by, clamped: the tone climbs over the beat and holds.
TEST(RisingTone, LevelIsTheClampedShareOfTheSpan)
{
    struct Row
    {
        double ElapsedMs;
        int64_t SpanMs;
        float Level;
    };
    const Row rows[] = {
        {0, 500, 0.0f},   {250, 500, 0.5f},
        {500, 500, 1.0f}, {900, 500, 1.0f}, // past the beat: holds at the ceiling
        {-5, 500, 0.0f},  {3, 0, 1.0f},     // a span under 1 ms counts as 1
    };
    for (const Row& row : rows)
        EXPECT_FLOAT_EQ(RisingTone::Level(row.ElapsedMs, row.SpanMs), row.Level)
            << row.ElapsedMs << " of " << row.SpanMs;
    RisingTone tone(kDice);
    EXPECT_FLOAT_EQ(tone.PitchAt(0.5f), 0.85f + 0.47f * 0.5f);
    EXPECT_FLOAT_EQ(tone.VolumeAt(1.0f), 0.52f);
}

// Played on a panel: the loop starts at the floor, each tick retunes it by the time gone by, and
// after the span it stays at the ceiling until stopped.
TEST(RisingTone, ClimbsOverTheSpanThenHoldsUntilStopped)
{
    Testing::PanelWorld world;
    RecordingFeedback feedback;
    RisingTone tone(kDice);
    tone.Start(world.Root(), feedback, 320);
    ASSERT_TRUE(feedback.Looping());
    EXPECT_EQ(feedback.Loop().Sound, GameSound::Rising);
    EXPECT_FLOAT_EQ(feedback.Loop().Pitch, 0.85f);
    EXPECT_FLOAT_EQ(feedback.Loop().Volume, 0.22f);

    float lastPitch = feedback.Loop().Pitch;
    for (int i = 0; i < 10; ++i) {
        world.Advance(32);
        EXPECT_GE(feedback.Loop().Pitch, lastPitch) << "tick " << i;
        lastPitch = feedback.Loop().Pitch;
    }
    EXPECT_FLOAT_EQ(feedback.Loop().Pitch, 1.32f);
    EXPECT_FLOAT_EQ(feedback.Loop().Volume, 0.52f);
    world.Advance(500);
    EXPECT_FLOAT_EQ(feedback.Loop().Pitch, 1.32f);

    tone.Stop();
    EXPECT_FALSE(feedback.Looping());
    EXPECT_FALSE(tone.IsSounding());
    world.Advance(64);
    EXPECT_FALSE(feedback.Looping());
    tone.Stop(); // a second stop plays nothing more
    std::size_t stops = 0;
    for (const RecordingFeedback::Cue& cue : feedback.Cues)
        if (cue.What == RecordingFeedback::Kind::LoopStop) ++stops;
    EXPECT_EQ(stops, 1u);
}

// A new roll starts from the floor again, whatever the last one reached.
TEST(RisingTone, ARestartBeginsAtTheFloor)
{
    Testing::PanelWorld world;
    RecordingFeedback feedback;
    RisingTone tone(RisingTone::Range{0.7f, 1.24f, 0.2f, 0.5f, 40});
    tone.Start(world.Root(), feedback, 200);
    for (int i = 0; i < 6; ++i)
        world.Advance(40);
    EXPECT_FLOAT_EQ(feedback.Loop().Pitch, 1.24f);
    tone.Start(world.Root(), feedback, 200);
    EXPECT_FLOAT_EQ(feedback.Loop().Pitch, 0.7f);
    world.Advance(40);
    EXPECT_LT(feedback.Loop().Pitch, 1.0f);
}

// The tuner dies with whichever goes first: a tone dropped mid-climb is never ticked again, and a
// host that leaves its panel takes its tuner with it.
TEST(RisingTone, TheTunerEndsWithTheToneOrItsHost)
{
    Testing::PanelWorld world;
    RecordingFeedback feedback;
    {
        RisingTone tone(kDice);
        tone.Start(world.Root(), feedback, 500);
        tone.Stop();
    }
    world.Advance(64); // would touch the dropped tone if its tuner lived on

    auto host = std::make_shared<Platform::Ui::Element>();
    world.Root().Add(host);
    RisingTone tone(kDice);
    tone.Start(*host, feedback, 500);
    world.Advance(32);
    const float pitch = feedback.Loop().Pitch;
    host->RemoveFromHierarchy();
    world.Advance(200);
    EXPECT_FLOAT_EQ(feedback.Loop().Pitch, pitch);
    tone.Stop();
    EXPECT_FALSE(feedback.Looping());
}

// A tone held at the caller's level: the level is held to 0..1 on its way to the loop.
TEST(RisingTone, TuneToHoldsTheLoopAtTheLevelGivenWithinTheRange)
{
    const RisingTone::Range climb{0.8f, 1.6f, 0.25f, 0.62f, 32};
    struct Row
    {
        const char* Why;
        float Level;
        float Share; // of the way from floor to ceiling
    };
    const Row rows[] = {
        {"the floor", 0.0f, 0.0f},
        {"a quarter", 0.25f, 0.25f},
        {"the ceiling", 1.0f, 1.0f},
        {"below the floor", -0.5f, 0.0f},
        {"over the ceiling", 1.7f, 1.0f},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {"infinite", std::numeric_limits<float>::infinity(), 1.0f},
    };
    for (const Row& row : rows) {
        RecordingFeedback feedback;
        RisingTone tone(climb);
        tone.Start(feedback);
        tone.TuneTo(row.Level);
        EXPECT_FLOAT_EQ(feedback.Loop().Pitch, 0.8f + 0.8f * row.Share) << row.Why;
        EXPECT_FLOAT_EQ(feedback.Loop().Volume, 0.25f + 0.37f * row.Share) << row.Why;
    }
}

// Held by the caller, the tone no longer follows the span: neither a span's tuner nor the time
// gone by moves it; only the next TuneTo does.
TEST(RisingTone, TuneToStopsTheSpansTunerAndAStartWithoutAHostHasNone)
{
    Testing::PanelWorld world;
    RecordingFeedback feedback;
    RisingTone tone(kDice);
    tone.Start(world.Root(), feedback, 320);
    world.Advance(64);
    tone.TuneTo(0.5f);
    const float held = 0.85f + 0.47f * 0.5f;
    EXPECT_FLOAT_EQ(feedback.Loop().Pitch, held);
    world.Advance(640);
    EXPECT_FLOAT_EQ(feedback.Loop().Pitch, held) << "the span would have reached the ceiling";
    tone.TuneTo(0.0f);
    EXPECT_FLOAT_EQ(feedback.Loop().Pitch, 0.85f) << "a held tone may fall again";

    RecordingFeedback held2;
    RisingTone loose(kDice);
    loose.Start(held2);
    ASSERT_TRUE(held2.Looping());
    EXPECT_EQ(held2.Loop().Sound, GameSound::Rising);
    EXPECT_FLOAT_EQ(held2.Loop().Pitch, 0.85f);
    EXPECT_FLOAT_EQ(held2.Loop().Volume, 0.22f);
    world.Advance(640);
    EXPECT_FLOAT_EQ(held2.Loop().Pitch, 0.85f) << "no tuner of its own";
    loose.TuneTo(1.0f);
    EXPECT_FLOAT_EQ(held2.Loop().Pitch, 1.32f);
    loose.Stop();
    EXPECT_FALSE(held2.Looping());
}

// A tone that does not sound never touches the loop, which may be another player's.
TEST(RisingTone, TuneToWithoutASoundingToneDoesNothing)
{
    RecordingFeedback feedback;
    feedback.StartLoop(GameSound::WheelBed, 0.78f, 0.13f);
    RisingTone tone(kDice);
    tone.TuneTo(1.0f);
    EXPECT_FLOAT_EQ(feedback.Loop().Pitch, 0.78f) << "never started";
    tone.Start(feedback);
    tone.Stop();
    feedback.StartLoop(GameSound::WheelBed, 0.78f, 0.13f);
    tone.TuneTo(1.0f);
    EXPECT_FLOAT_EQ(feedback.Loop().Pitch, 0.78f) << "stopped";
    EXPECT_FALSE(tone.IsSounding());
}

} // namespace
} // namespace Casino::Client::Framework
