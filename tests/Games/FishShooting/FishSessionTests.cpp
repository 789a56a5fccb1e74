/*
 * Runs the buy-in and cash-out state machine and the text lookups against tables of fixed inputs
 * and expected results. The flow tests feed steps one at a time into a fresh FishSessionFlow, then
 * check the state it ends in and, where it matters, whether a cash-out is still unanswered. That
 * second fact outlives a change of state, so some cases look like a plain lobby yet must still
 * refuse a buy-in. The text tests call FishTexts with no session behind it and compare whole
 * strings.
 */
#include "Games/FishShooting/FishSessionFlow.h"
#include "Games/FishShooting/FishTexts.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::FishShooting {
namespace {

// Plays the steps in order and returns the flow by value, so a test can carry on from there. What
// Apply returns is dropped: a refused step passes silently, and the caller has to check the state
// it reached.
FishSessionFlow Through(std::initializer_list<FishStep> steps)
{
    FishSessionFlow flow;
    for (FishStep step : steps)
        flow.Apply(step);
    return flow;
}

// Each row starts from a new flow, so rows don't depend on their order. In these rows the flag is
// true exactly where the end state is Leaving; the next test covers a case where the state has
// moved on while the leave is unanswered.
TEST(FishSessionFlow, WalksOneSessionFromBuyInToPlayAgain)
{
    struct Row
    {
        std::vector<FishStep> Steps;
        FishState Ends;
        // Expected after the last step: true while a cash-out has had neither an answer nor a
        // failure.
        bool LeaveInFlight;
    };
    const Row rows[] = {
        {{FishStep::BuyIn}, FishState::Joining, false},
        {{FishStep::BuyIn, FishStep::JoinAnswered}, FishState::Playing, false},
        {{FishStep::BuyIn, FishStep::JoinFailed}, FishState::Lobby, false},
        // A second card pressed while joining or playing is ignored.
        {{FishStep::BuyIn, FishStep::BuyIn}, FishState::Joining, false},
        {{FishStep::BuyIn, FishStep::JoinAnswered, FishStep::BuyIn}, FishState::Playing, false},
        {{FishStep::BuyIn, FishStep::JoinAnswered, FishStep::CashOut}, FishState::Leaving, true},
        {{FishStep::BuyIn, FishStep::JoinAnswered, FishStep::CashOut, FishStep::LeaveAnswered},
         FishState::Settled,
         false},
        // A failed leave keeps the session: back to the cannon.
        {{FishStep::BuyIn, FishStep::JoinAnswered, FishStep::CashOut, FishStep::LeaveFailed},
         FishState::Playing,
         false},
        // The settlement overtook the answer; a leave error then changes nothing.
        {{FishStep::BuyIn, FishStep::JoinAnswered, FishStep::CashOut, FishStep::Settled,
          FishStep::LeaveFailed},
         FishState::Settled,
         false},
        {{FishStep::BuyIn, FishStep::JoinAnswered, FishStep::CashOut, FishStep::Settled,
          FishStep::LeaveAnswered},
         FishState::Settled,
         false},
        // The session was gone when the leave reached the server: over, not refused.
        {{FishStep::BuyIn, FishStep::JoinAnswered, FishStep::CashOut, FishStep::SessionGone},
         FishState::Settled,
         false},
        // A second cash-out while one is in flight is ignored.
        {{FishStep::BuyIn, FishStep::JoinAnswered, FishStep::CashOut, FishStep::CashOut},
         FishState::Leaving,
         true},
        {{FishStep::SessionAdopted}, FishState::Playing, false},
        // A resync during a cash-out does not take the cannon back.
        {{FishStep::BuyIn, FishStep::JoinAnswered, FishStep::CashOut, FishStep::SessionAdopted},
         FishState::Leaving,
         true},
        {{FishStep::BuyIn, FishStep::Settled}, FishState::Settled, false},
        {{FishStep::BuyIn, FishStep::JoinAnswered, FishStep::Settled, FishStep::PlayAgain},
         FishState::Lobby,
         false},
        {{FishStep::BuyIn, FishStep::JoinAnswered, FishStep::Settled, FishStep::BuyIn},
         FishState::Joining,
         false},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        FishSessionFlow flow;
        for (FishStep step : rows[i].Steps)
            flow.Apply(step);
        // Comparing names lets a failure print readable states; the index counts rows from zero.
        EXPECT_EQ(NameOf(flow.State()), NameOf(rows[i].Ends)) << "row " << i;
        EXPECT_EQ(flow.LeaveInFlight(), rows[i].LeaveInFlight) << "row " << i;
    }
}

TEST(FishSessionFlow, TakesNoBuyInWhileACashOutIsInFlight)
{
    // Leaving: the table has no buy-in from there.
    FishSessionFlow leaving = Through({FishStep::BuyIn, FishStep::JoinAnswered, FishStep::CashOut});
    EXPECT_FALSE(leaving.MayBuyIn());
    // A refused step returns false and leaves the state as it was, which the next check confirms.
    EXPECT_FALSE(leaving.Apply(FishStep::BuyIn));
    EXPECT_EQ(leaving.State(), FishState::Leaving);
    // Next is static and knows only the state and the step, so an empty result means the table
    // itself has no such move, whatever a flow remembers.
    EXPECT_FALSE(FishSessionFlow::Next(FishState::Leaving, FishStep::BuyIn).has_value());

    // Settled by the server while the cash-out is still unanswered: play again shows the levels,
    // but no card starts a second session until the leave is answered.
    FishSessionFlow overtaken = Through(
        {FishStep::BuyIn, FishStep::JoinAnswered, FishStep::CashOut, FishStep::Settled, FishStep::PlayAgain});
    // A buy-in normally leads from here to Joining, so the refusal below has to come from the
    // remembered leave and not from the state.
    EXPECT_EQ(overtaken.State(), FishState::Lobby);
    EXPECT_FALSE(overtaken.Apply(FishStep::BuyIn));
    // The late answer does one thing here: it lifts the block. The state stays Lobby, and the same
    // buy-in that was just refused is then accepted.
    overtaken.Apply(FishStep::LeaveAnswered);
    EXPECT_EQ(overtaken.State(), FishState::Lobby) << "a late paid answer does not settle the lobby";
    EXPECT_TRUE(overtaken.Apply(FishStep::BuyIn));
    EXPECT_EQ(overtaken.State(), FishState::Joining);
}

// From Leaving, a failed leave goes back to Playing. Once any of these three endings has arrived
// first, the same failure must be ignored, or the player would get a cannon for a session already
// over.
TEST(FishSessionFlow, NeverReturnsToPlayingOnceTheSessionIsSettledOrPaid)
{
    for (FishStep ended : {FishStep::LeaveAnswered, FishStep::Settled, FishStep::SessionGone}) {
        FishSessionFlow flow = Through({FishStep::BuyIn, FishStep::JoinAnswered, FishStep::CashOut, ended});
        flow.Apply(FishStep::LeaveFailed);
        EXPECT_EQ(flow.State(), FishState::Settled) << static_cast<int>(ended);
    }
}

// Codes fall into three groups. Some have a fixed text that beats the server's message, as "nope"
// shows for insufficient_funds. Two pass the server's message through. An unknown code such as
// "teapot" gets the general text even when a message came with it.
TEST(FishTexts, DescribesErrorsWithTheServerWordsOnlyWhereTheyWin)
{
    struct Row
    {
        std::string Code;
        // Absent and empty are treated alike: both fall back to the general text for codes that
        // would otherwise show the message.
        std::optional<std::string> Message;
        std::string Text;
    };
    const Row rows[] = {
        {"arena_full", "full up", "Every tank at that level is full. Try again in a moment."},
        {"validation_error", "Level must be named.", "Level must be named."},
        {"validation_error", std::nullopt, "Something went wrong. Try again."},
        {"validation_error", "", "Something went wrong. Try again."},
        {"stake_too_large", "Over the cap.", "Over the cap."},
        {"stake_too_large", std::nullopt, "Something went wrong. Try again."},
        {"illegal_action", std::nullopt, "That cannon power is not one this tank takes."},
        {"insufficient_funds", "nope", "Not enough balance for that buy-in."},
        {"arena_not_found", std::nullopt, "That tank is no longer open."},
        {"unauthorized", std::nullopt, "Sign in to play."},
        {"timeout", std::nullopt, "The server took too long to answer."},
        {"teapot", "I am a teapot", "Something went wrong. Try again."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FishTexts::Describe(row.Code, row.Message), row.Text) << row.Code;
}

// Matching is exact and case-sensitive: "left" has its own text, while "Left", an unknown reason
// and a missing one share the general ending.
TEST(FishTexts, NamesEveryEndingReasonExactly)
{
    struct Row
    {
        std::optional<std::string> Reason;
        std::string Text;
    };
    const Row rows[] = {
        {"left", "You cashed out."},
        {"spent_out", "The credit could not cover another shot."},
        {"disconnected", "You were away past the grace window; the credit was paid out."},
        {"idle", "No shot for a long while; the credit was paid out."},
        {"arena_closed", "The tank closed; the credit was paid out."},
        {"state_lost", "The session was recovered and the checkpointed credit was paid."},
        {"Left", "The session ended and the credit was paid out."},
        {"meteor", "The session ended and the credit was paid out."},
        {std::nullopt, "The session ended and the credit was paid out."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FishTexts::ReasonText(row.Reason), row.Text) << row.Reason.value_or("<none>");
}

TEST(FishTexts, WritesEdgesHeatAndFeedNames)
{
    // The edge is given in hundredths of a percent, so 250 reads 2.50%. The value 5 checks that
    // the fraction is padded to two digits: 0.05%, not 0.5%.
    EXPECT_EQ(FishTexts::EdgeText(250), "2.50%");
    EXPECT_EQ(FishTexts::EdgeText(5), "0.05%");
    EXPECT_EQ(FishTexts::EdgeText(0), "0.00%");
    // The bands start at 0, 2, 5 and 20. The rows hold the last value below each threshold and the
    // threshold itself, so a shift by one in either direction fails.
    const std::pair<int32_t, std::string_view> heat[] = {
        {0, "low"}, {1, "low"}, {2, "mid"}, {4, "mid"}, {5, "high"}, {19, "high"}, {20, "max"}, {200, "max"}};
    for (const auto& [multiple, suffix] : heat)
        EXPECT_EQ(FishTexts::HeatSuffix(multiple), suffix) << multiple;
    // Seats count from zero inside and from one on screen, so 2 becomes SEAT 3. A seat of -1 names
    // the tank, and the own-kill flag wins over the seat number: 0 gives YOU, not SEAT 1.
    EXPECT_EQ(FishTexts::KillWho(2, false), "SEAT 3");
    EXPECT_EQ(FishTexts::KillWho(-1, false), "TANK");
    EXPECT_EQ(FishTexts::KillWho(0, true), "YOU");
    EXPECT_EQ(FishTexts::Grouped(1234), "1,234");
    EXPECT_EQ(FishTexts::Grouped(12), "12");
}

} // namespace
} // namespace Casino::Games::FishShooting
