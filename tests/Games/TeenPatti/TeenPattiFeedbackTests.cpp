// What the Teen Patti table's presses sound and feel like, against the table's own list: every
// stake button ticks at full volume with a light pulse on an idle table and does nothing while a
// hand is decided; the deal pulses and lands its chip; the context toggle and the fold's first
// press only pulse.
#include "Games/support/FeedbackRecorder.h"
#include "TeenPattiTestWorld.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::TeenPatti::Testing {
namespace {

using Client::Feel::GameSound;
using Games::Testing::FeedbackCase;
using Games::Testing::kLightPulse;

using TeenPattiFeedback = Games::Testing::FeedbackTable<TeenPattiWorld>;

TEST_P(TeenPattiFeedback, APressPlaysWhatTheTableListsForIt)
{
    const FeedbackCase& row = GetParam();
    Open();
    if (row.InHand) DealToDecision();
    ExpectThePress();
}

const std::vector<FeedbackCase> kTable{
    {"minus", "slip-minus", false, {{GameSound::BetTick, 1.0f}}, {kLightPulse}},
    {"plus", "slip-plus", false, {{GameSound::BetTick, 1.0f}}, {kLightPulse}},
    {"half", "slip-half", false, {{GameSound::BetTick, 1.0f}}, {kLightPulse}},
    {"double", "slip-double", false, {{GameSound::BetTick, 1.0f}}, {kLightPulse}},
    {"plus 100", "slip-plus100", false, {{GameSound::BetTick, 1.0f}}, {kLightPulse}},
    {"max", "slip-max", false, {{GameSound::BetTick, 1.0f}}, {kLightPulse}},
    // While the hand is decided the stake buttons are ignored entirely.
    {"half while deciding", "slip-half", true, {}, {}},
    {"max while deciding", "slip-max", true, {}, {}},
    {"deal", "slip-action", false, {{GameSound::ChipPlace, TeenPattiScreen::ChipVolume}}, {kLightPulse}},
    {"context toggle", "context-toggle", false, {}, {kLightPulse}},
    {"ranking sheet", "ranking-toggle", false, {}, {kLightPulse}},
    // The first fold press only arms the fold.
    {"fold armed", "act-fold", true, {}, {kLightPulse}},
};

INSTANTIATE_TEST_SUITE_P(Presses, TeenPattiFeedback, ::testing::ValuesIn(kTable),
                         TestNames::From(&FeedbackCase::Name));

} // namespace
} // namespace Casino::Games::TeenPatti::Testing
