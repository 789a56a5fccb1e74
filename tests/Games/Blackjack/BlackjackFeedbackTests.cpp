// What the blackjack table's presses sound and feel like, against the table's own list: every
// stake button ticks at full volume with a light pulse between hands and does nothing during one;
// a deal, a move and the context toggle only pulse.
#include "BlackjackTestWorld.h"
#include "Games/support/FeedbackRecorder.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Blackjack::Testing {
namespace {

using Client::Feel::GameSound;
using Games::Testing::FeedbackCase;
using Games::Testing::kLightPulse;

using BlackjackFeedback = Games::Testing::FeedbackTable<BlackjackWorld>;

TEST_P(BlackjackFeedback, APressPlaysWhatTheTableListsForIt)
{
    const FeedbackCase& row = GetParam();
    Open();
    if (row.InHand) DealTo(Opening());
    ExpectThePress();
}

const std::vector<FeedbackCase> kTable{
    {"minus", "slip-minus", false, {{GameSound::BetTick, 1.0f}}, {kLightPulse}},
    {"plus", "slip-plus", false, {{GameSound::BetTick, 1.0f}}, {kLightPulse}},
    {"half", "slip-half", false, {{GameSound::BetTick, 1.0f}}, {kLightPulse}},
    {"double", "slip-double", false, {{GameSound::BetTick, 1.0f}}, {kLightPulse}},
    {"plus 100", "slip-plus100", false, {{GameSound::BetTick, 1.0f}}, {kLightPulse}},
    {"max", "slip-max", false, {{GameSound::BetTick, 1.0f}}, {kLightPulse}},
    // During a hand the stake stays as it is, silently.
    {"double during a hand", "slip-double", true, {}, {}},
    {"deal", "slip-action", false, {}, {kLightPulse}},
    {"hit", "act-hit", true, {}, {kLightPulse}},
    {"context toggle", "context-toggle", false, {}, {kLightPulse}},
};

INSTANTIATE_TEST_SUITE_P(Presses, BlackjackFeedback, ::testing::ValuesIn(kTable),
                         TestNames::From(&FeedbackCase::Name));

} // namespace
} // namespace Casino::Games::Blackjack::Testing
