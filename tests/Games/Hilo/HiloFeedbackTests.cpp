// What the Hi-Lo table's presses sound and feel like, against the screen's own list: every stake
// button ticks at 0.45 with a light pulse between chains and does nothing while one is open; a bet
// pulses (its chip lands with the reply); a call and the context toggle pulse and tap at 0.5.
#include "Games/support/FeedbackRecorder.h"
#include "HiloTestWorld.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Hilo::Testing {
namespace {

using Client::Feel::GameSound;
using Games::Testing::FeedbackCase;
using Games::Testing::kLightPulse;

using HiloFeedback = Games::Testing::FeedbackTable<HiloWorld>;

TEST_P(HiloFeedback, APressPlaysWhatTheScreenListsForIt)
{
    const FeedbackCase& row = GetParam();
    if (row.InHand) {
        OpenChain(ViewOn(CardOf(7)));
    } else {
        Open();
        ScriptedClient::Answer(client->PendingBalance, std::string("1000.0000"));
    }
    ExpectThePress();
}

const std::vector<FeedbackCase> kTable{
    {"minus", "slip-minus", false, {{GameSound::BetTick, 0.45f}}, {kLightPulse}},
    {"plus", "slip-plus", false, {{GameSound::BetTick, 0.45f}}, {kLightPulse}},
    {"half", "slip-half", false, {{GameSound::BetTick, 0.45f}}, {kLightPulse}},
    {"double", "slip-double", false, {{GameSound::BetTick, 0.45f}}, {kLightPulse}},
    {"plus 100", "slip-plus100", false, {{GameSound::BetTick, 0.45f}}, {kLightPulse}},
    {"max", "slip-max", false, {{GameSound::BetTick, 0.45f}}, {kLightPulse}},
    // While a chain is open the stake stays as it is, silently.
    {"half during a chain", "slip-half", true, {}, {}},
    {"bet", "slip-action", false, {}, {kLightPulse}},
    {"call higher", "call-hi", true, {{GameSound::Button, 0.5f}}, {kLightPulse}},
    {"context toggle", "context-toggle", false, {{GameSound::Button, 0.5f}}, {kLightPulse}},
};

INSTANTIATE_TEST_SUITE_P(Presses, HiloFeedback, ::testing::ValuesIn(kTable),
                         TestNames::From(&FeedbackCase::Name));

} // namespace
} // namespace Casino::Games::Hilo::Testing
