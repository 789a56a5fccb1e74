// What the Jackpot 3 Patti table's presses sound and feel like, against the screen's own list:
// a stake button only pulses (and nothing at all while a hand is dealt); the context toggle
// pulses and ticks at 0.3; the deal pulses, ticks at full volume and draws from the shoe at 0.34.
#include "Games/support/FeedbackRecorder.h"
#include "J3PTestWorld.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Jackpot3Patti::Testing {
namespace {

using Client::Feel::GameSound;
using Games::Testing::FeedbackCase;
using Games::Testing::kLightPulse;

using Jackpot3PattiFeedback = Games::Testing::FeedbackTable<J3PWorld>;

TEST_P(Jackpot3PattiFeedback, APressPlaysWhatTheScreenListsForIt)
{
    const FeedbackCase& row = GetParam();
    Open();
    if (client->PendingBalance) client->AnswerBalance("1000.0000");
    if (row.InHand) Press("slip-action");
    ExpectThePress();
}

const std::vector<FeedbackCase> kTable{
    {"minus", "slip-minus", false, {}, {kLightPulse}},
    {"plus", "slip-plus", false, {}, {kLightPulse}},
    {"half", "slip-half", false, {}, {kLightPulse}},
    {"double", "slip-double", false, {}, {kLightPulse}},
    {"plus 100", "slip-plus100", false, {}, {kLightPulse}},
    {"max", "slip-max", false, {}, {kLightPulse}},
    // Not while the hand is dealt.
    {"double while dealing", "slip-double", true, {}, {}},
    {"context toggle", "context-toggle", false, {{GameSound::BetTick, 0.3f}}, {kLightPulse}},
    {"deal", "slip-action", false, {{GameSound::BetTick, 1.0f}, {GameSound::ShoeDraw, 0.34f}}, {kLightPulse}},
};

INSTANTIATE_TEST_SUITE_P(Presses, Jackpot3PattiFeedback, ::testing::ValuesIn(kTable),
                         TestNames::From(&FeedbackCase::Name));

} // namespace
} // namespace Casino::Games::Jackpot3Patti::Testing
