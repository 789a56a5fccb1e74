// What the video poker machine's presses sound and feel like, against the screen's own list:
// every stake button ticks at 0.45 with a light pulse between hands and does nothing while a hand
// is held; the deal pulses and places a chip at 0.9; the draw pulses and taps at 0.55.
#include "Games/support/FeedbackRecorder.h"
#include "TestNames.h"
#include "VideoPokerTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::VideoPoker::Testing {
namespace {

using Client::Feel::GameSound;
using Games::Testing::FeedbackCase;
using Games::Testing::kLightPulse;

using VideoPokerFeedback = Games::Testing::FeedbackTable<VideoPokerWorld>;

TEST_P(VideoPokerFeedback, APressPlaysWhatTheScreenListsForIt)
{
    const FeedbackCase& row = GetParam();
    Open();
    KnowBalance();
    if (row.InHand) DealTo();
    ExpectThePress();
}

const std::vector<FeedbackCase> kTable{
    {"minus", "slip-minus", false, {{GameSound::BetTick, 0.45f}}, {kLightPulse}},
    {"plus", "slip-plus", false, {{GameSound::BetTick, 0.45f}}, {kLightPulse}},
    {"half", "slip-half", false, {{GameSound::BetTick, 0.45f}}, {kLightPulse}},
    {"double", "slip-double", false, {{GameSound::BetTick, 0.45f}}, {kLightPulse}},
    {"plus 20", "slip-plus20", false, {{GameSound::BetTick, 0.45f}}, {kLightPulse}},
    {"max", "slip-max", false, {{GameSound::BetTick, 0.45f}}, {kLightPulse}},
    // While the hand is held the stake stays as it is, silently.
    {"double while holding", "slip-double", true, {}, {}},
    {"deal", "slip-action", false, {{GameSound::ChipPlace, 0.9f}}, {kLightPulse}},
    {"draw", "slip-action", true, {{GameSound::Button, 0.55f}}, {kLightPulse}},
};

INSTANTIATE_TEST_SUITE_P(Presses, VideoPokerFeedback, ::testing::ValuesIn(kTable),
                         TestNames::From(&FeedbackCase::Name));

} // namespace
} // namespace Casino::Games::VideoPoker::Testing
