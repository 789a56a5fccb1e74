// What the Card Finding table's presses sound and feel like, against the screen's own list: a
// stake button only pulses (and nothing at all while the board is searched); naming a card ticks
// at 0.5, clearing the picks and the context toggle at 0.26, the bet at full volume, each with a
// light pulse; a new layout only pulses.
#include "CardFindingTestWorld.h"
#include "Games/support/FeedbackRecorder.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::CardFinding::Testing {
namespace {

using Client::Feel::GameSound;
using Games::Testing::FeedbackCase;
using Games::Testing::kLightPulse;

// The row that taps the board's first card rather than a button.
constexpr std::string_view kFirstCard = "card 0";

using CardFindingFeedback = Games::Testing::FeedbackTable<CardFindingWorld>;

TEST_P(CardFindingFeedback, APressPlaysWhatTheScreenListsForIt)
{
    const FeedbackCase& row = GetParam();
    Open();
    if (client->PendingBalance) client->AnswerBalance("1000.0000");
    // Two cards named, as a player about to bet; with a hand in play the board is being searched.
    Tap(1);
    Tap(2);
    if (row.InHand) Press("slip-action");
    if (row.Press == kFirstCard)
        ExpectThePress([this] { Tap(0); });
    else
        ExpectThePress();
}

const std::vector<FeedbackCase> kTable{
    {"minus", "slip-minus", false, {}, {kLightPulse}},
    {"plus", "slip-plus", false, {}, {kLightPulse}},
    {"half", "slip-half", false, {}, {kLightPulse}},
    {"double", "slip-double", false, {}, {kLightPulse}},
    {"plus 100", "slip-plus100", false, {}, {kLightPulse}},
    {"max", "slip-max", false, {}, {kLightPulse}},
    // Not while the board is searched.
    {"double while finding", "slip-double", true, {}, {}},
    {"card named", std::string(kFirstCard), false, {{GameSound::BetTick, 0.5f}}, {kLightPulse}},
    {"picks cleared", "picks-clear", false, {{GameSound::BetTick, 0.26f}}, {kLightPulse}},
    {"context toggle", "context-toggle", false, {{GameSound::BetTick, 0.26f}}, {kLightPulse}},
    {"layout changed", "layout-10", false, {}, {kLightPulse}},
    {"bet", "slip-action", false, {{GameSound::BetTick, 1.0f}}, {kLightPulse}},
};

INSTANTIATE_TEST_SUITE_P(Presses, CardFindingFeedback, ::testing::ValuesIn(kTable),
                         TestNames::From(&FeedbackCase::Name));

} // namespace
} // namespace Casino::Games::CardFinding::Testing
