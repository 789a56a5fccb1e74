// What the percentile dice table sounds and feels like: each press against the screen's list, the
// rising tone from the tap to the result, the landings' ticks, and a win's haptic and sound played
// once (through the celebration ladder) where a loss thumps.
#include "DiceRollingTestWorld.h"
#include "Games/support/FeedbackRecorder.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Casino::Games::DiceRolling::Testing {
namespace {

using Client::Feel::GameSound;
using Games::Testing::FeedbackCase;
using Games::Testing::kLightPulse;
using Games::Testing::PlayedSound;
using Games::Testing::RecordingFeedback;

using DiceRollingFeedback = Games::Testing::FeedbackTable<DiceRollingWorld>;

// Each row of kTable becomes one test that opens a fresh screen and compares the sounds and pulses
// of a single press with the row.
TEST_P(DiceRollingFeedback, APressPlaysWhatTheScreenListsForIt)
{
    const FeedbackCase& row = GetParam();
    Open();
    // Starting the roll is only preparation here. The rows played in hand expect silence, although
    // the roll press has a sound and a pulse of its own.
    if (row.InHand) Press("slip-action");
    ExpectThePress();
}

// A row holds its name, the element pressed, whether a roll is already running, the sounds with
// their levels and the pulses. Empty lists assert silence: the screen opens in under mode, so
// pressing mode-under changes nothing and plays nothing.
const std::vector<FeedbackCase> kTable{
    {"minus", "slip-minus", false, {{GameSound::BetTick, 0.45f}}, {kLightPulse}},
    {"plus", "slip-plus", false, {{GameSound::BetTick, 0.45f}}, {kLightPulse}},
    {"double", "slip-double", false, {{GameSound::BetTick, 0.45f}}, {kLightPulse}},
    {"plus 100", "slip-plus100", false, {{GameSound::BetTick, 0.45f}}, {kLightPulse}},
    {"line up", "target-plus", false, {{GameSound::BetTick, 0.3f}}, {kLightPulse}},
    {"line down", "target-minus", false, {{GameSound::BetTick, 0.3f}}, {kLightPulse}},
    // The line's tick, then one more pulse for the mode itself.
    {"mode over", "mode-over", false, {{GameSound::BetTick, 0.3f}}, {kLightPulse, kLightPulse}},
    {"mode already under", "mode-under", false, {}, {}},
    {"details", "details-open", false, {}, {kLightPulse}},
    {"roll", "slip-action", false, {{GameSound::BetTick, 1.0f}}, {kLightPulse}},
    // Nothing moves while the dice roll.
    {"double while rolling", "slip-double", true, {}, {}},
    {"line up while rolling", "target-plus", true, {}, {}},
    {"roll while rolling", "slip-action", true, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Presses, DiceRollingFeedback, ::testing::ValuesIn(kTable),
                         TestNames::From(&FeedbackCase::Name));

class DiceRollingRollFeedback : public DiceRollingWorld
{
protected:
    // The recorder is put into the context before a test calls Open, so it also hears what opening
    // plays.
    DiceRollingRollFeedback() { feedback.Into(context); }

    [[nodiscard]] std::size_t Count(GameSound sound) const
    {
        const auto sounds = feedback.Sounds();
        return static_cast<std::size_t>(std::count_if(
            sounds.begin(), sounds.end(), [sound](const PlayedSound& s) { return s.Sound == sound; }));
    }

    Games::Testing::FeedbackRecorder feedback;
};

TEST_F(DiceRollingRollFeedback, TheRisingToneRunsFromTheTapToTheResultAndEachDieTicksAsItLands)
{
    Open();
    Press("slip-action");
    // Drops the tap's own tick and pulse, so that the counts below hold only what follows the
    // press.
    feedback.Clear();
    // The reply arrives halfway through the reveal and has to wait for the beat. The two runs
    // after it cover the rest of the reveal and then the landings.
    Run(RevealMs() / 2);
    client->AnswerBet(Rolled("under", "50.00", "46.79", true, "1.9800"));
    Run(RevealMs());
    // The result was applied at the beat: the tone had stopped before the landings.
    Run(LandingMs());
    const auto sounds = feedback.Sounds();
    // Matches the level as well as the sound, because presses play BetTick too, at other levels.
    // One tick is expected for each of the four digits of 46.79.
    const std::size_t landings = static_cast<std::size_t>(std::count(
        sounds.begin(), sounds.end(), PlayedSound{GameSound::BetTick, DiceRollingScreen::DieLandLevel}));
    EXPECT_EQ(landings, 4U);
    EXPECT_EQ(Count(GameSound::WinChime), 1U) << "the win's chime plays once, through the ladder";
    EXPECT_EQ(Count(GameSound::BustThump), 0U);
    const auto haptics = feedback.Haptics();
    const Games::Testing::PlayedHaptic medium{static_cast<int>(Client::Feel::HapticStrength::Medium), 1};
    EXPECT_EQ(std::count(haptics.begin(), haptics.end(), medium), 1) << "one win pulse for a mid-heat win";
}

// Records raw cues in order, so that a loop's start and stop can be checked with pitch and volume.
class DiceRollingToneFeedback : public DiceRollingWorld
{
protected:
    // The recorder already exists at this point: member initialisers run before the constructor's
    // body, even for a member declared further down.
    DiceRollingToneFeedback() { context.Feedback = feel; }

    // Returns a copy of the loop cues so far, so a test has to call it again after more has
    // happened.
    [[nodiscard]] std::vector<RecordingFeedback::Cue> Loop() const
    {
        std::vector<RecordingFeedback::Cue> loop;
        for (const auto& cue : feel->Cues)
            if (cue.What == RecordingFeedback::Kind::LoopStart ||
                cue.What == RecordingFeedback::Kind::LoopStop)
                loop.push_back(cue);
        return loop;
    }

    std::shared_ptr<RecordingFeedback> feel = std::make_shared<RecordingFeedback>();
};

TEST_F(DiceRollingToneFeedback, TheToneStartsAtItsFloorOnTheTapAndStopsWithTheResult)
{
    Open();
    feel->Cues.clear();
    Press("slip-action");
    // Two full reveals pass without a reply. One cue in the list means that the tone started and
    // nothing has stopped it yet.
    Run(RevealMs() * 2);
    auto loop = Loop();
    ASSERT_EQ(loop.size(), 1U) << "the tone holds past the beat while the reply is out";
    EXPECT_EQ(loop[0].Sound, GameSound::Rising);
    EXPECT_FLOAT_EQ(loop[0].Pitch, DiceRollingScreen::RisePitchFloor);
    EXPECT_FLOAT_EQ(loop[0].Volume, DiceRollingScreen::RiseVolumeFloor);
    // A refusal has to end the tone just as a result does, or it would go on sounding behind the
    // error text.
    client->AnswerBet(Refused("timeout"));
    Frame();
    loop = Loop();
    ASSERT_EQ(loop.size(), 2U);
    EXPECT_EQ(loop[1].What, RecordingFeedback::Kind::LoopStop);
    EXPECT_EQ(Text("slip-error"), "The server took too long to answer.");
}

TEST_F(DiceRollingRollFeedback, ALossThumpsOnceAndPlaysNoWinSound)
{
    Open();
    Press("slip-action");
    // 75.00 loses under a line of 50.00. The reply comes before the reveal has run, so clearing
    // the recorder next removes the tap's cues and leaves the thump to be counted.
    client->AnswerBet(Rolled("under", "50.00", "75.00", false));
    feedback.Clear();
    Run(RevealMs() + 5 * FastMs() + 48);
    ASSERT_TRUE(screen->ProbeVerdictShown());
    EXPECT_EQ(Count(GameSound::BustThump), 1U);
    EXPECT_EQ(Count(GameSound::WinChime), 0U);
    EXPECT_EQ(Count(GameSound::CoinShimmer), 0U);
    EXPECT_TRUE(Has("wash", "is-washing")) << "the loss wash runs";
    // The wash's class has to be gone again after the normal duration and 32 ms more.
    Run(NormalMs() + 32);
    EXPECT_FALSE(Has("wash", "is-wash-loss"));
}

} // namespace
} // namespace Casino::Games::DiceRolling::Testing
