// The limbo screen's error table and its composed lines.
#include "Games/Limbo/LimboTexts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Games::Limbo {
namespace {

// One expected answer of LimboTexts::Describe: the code handed in, the text it gives when no
// message comes along, and whether a message may replace that text.
struct Row
{
    const char* Code;
    const char* Text;
    // A non-empty server message is shown as sent.
    bool MessageFirst;
};

// Six rows set MessageFirst, the six the test name counts. A code added to Describe needs its row
// here, and a change of that flag changes what the player reads whenever the server sends words of
// its own.
const Row kTable[] = {
    {"stake_out_of_range", "That stake is outside this game's limits.", true},
    {"max_win_exceeded", "That stake and target could pay more than the win cap. Lower one of them.", false},
    {"validation_error", "That target is not one we can take.", true},
    {"invalid_selection", "That selection is not one this game takes.", true},
    {"insufficient_funds", "Not enough balance for this bet.", false},
    {"unauthorized", "Sign in to keep playing.", false},
    {"account_inactive", "This account is not active.", false},
    {"rate_limited", "Too many attempts. Wait a moment.", false},
    {"network_unreachable", "Cannot reach the server. Check your connection.", false},
    {"timeout", "The server took too long to answer.", false},
    {"not_found", "That bet is no longer open.", false},
    {"invalid_state", "This bet is already settled.", false},
    {"game_unavailable", "This game is not available right now.", false},
    {"demo_not_available", "This game cannot be played in demo.", false},
    {"demo_bet_already_open", "You already have a demo bet open here.", false},
    {"demo_credits_exhausted", "Out of demo credits.", true},
    {"demo_session_expired", "The demo session ended. Start another, it is free.", true},
    {"demo_topup_refused", "You still have demo credits to play with.", true},
    {"demo_rate_limited", "Too many demo bets. Wait a moment.", false},
    {"internal_error", "Something went wrong. Try again.", false},
    {"malformed_response", "Something went wrong. Try again.", false},
    {"", "Something went wrong. Try again.", false},
};

// Four calls per row cover each way a message can be missing or present: left out, nullopt, empty
// and filled. The row's code is streamed into each failure, since all rows share one test.
TEST(LimboDescribe, EachCodeReadsItsTextAndOnlyTheSixShowTheServersMessage)
{
    const std::optional<std::string> said = std::string("The server's own words.");
    for (const Row& row : kTable) {
        EXPECT_EQ(LimboTexts::Describe(row.Code), row.Text) << row.Code;
        EXPECT_EQ(LimboTexts::Describe(row.Code, std::nullopt), row.Text) << row.Code;
        // An empty message counts as no message, so even a MessageFirst row falls back to its
        // table text instead of showing a blank line.
        EXPECT_EQ(LimboTexts::Describe(row.Code, std::string()), row.Text) << row.Code << ": empty message";
        // With the same message, "validation_error" gives the server's words back, while "timeout"
        // still gives "The server took too long to answer."
        EXPECT_EQ(LimboTexts::Describe(row.Code, said), row.MessageFirst ? *said : std::string(row.Text))
            << row.Code << " with a message";
    }
}

// Multipliers and amounts arrive as finished strings and go into the lines unchanged. The "x" and
// the words around them come from LimboTexts, so a caller that adds its own "x" would show it
// twice.
TEST(LimboTexts, ComposedLines)
{
    EXPECT_EQ(LimboTexts::TargetCaption("2.00"), "TARGET 2.00x");
    EXPECT_EQ(LimboTexts::StepHint("0.10"), "STEP 0.10");
    EXPECT_EQ(LimboTexts::StatusOver("2.00", "$200.00"), "OVER 2.00x \u2014 $200.00");
    EXPECT_EQ(LimboTexts::StatusUnder("2.00"), "UNDER 2.00x");
    EXPECT_EQ(LimboTexts::CapNotice("5.00", "$500.00"), "At 5.00x the win cap holds this bet to $500.00.");
    EXPECT_EQ(LimboTexts::Trend(3, 12, "2.00"), "3 of your last 12 draws reached 2.00x");
    EXPECT_EQ(LimboTexts::Trend(0, 1, "9700.00"), "0 of your last 1 draws reached 9700.00x");
    // The draw count decides whether there is a line at all: 0 of 1 draws still reads as a
    // sentence, 0 of 0 gives an empty string.
    EXPECT_EQ(LimboTexts::Trend(0, 0, "2.00"), "") << "no history, no trend";
}

} // namespace
} // namespace Casino::Games::Limbo
