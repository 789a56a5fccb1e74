// The Pump client on the wire: the bet's and the steps' bodies, the placed record, refusals that
// are never turned into a resume, bet id texts that never reach the server, the step records over
// the remembered ladder, and silence after Dispose.
#include "Games/Pump/PumpLiveClient.h"

#include "GameKit/Ladder/LadderTestWorld.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Pump {
namespace {

// The reply behind most tests here. The id is a number on the wire but text in the records, nMax
// is lower than maxPumps so the two cannot be mixed up, and the ladder has just three rungs, so
// its top is reached at step 3.
constexpr const char* kPlaced = R"({"betId":812,"status":"open","stake":"10.0000","step":0,"nMax":18,
  "balance":"990.0000","ladder":["1.0400","1.0900","1.1500"],"view":{"difficulty":"medium","maxPumps":24}})";

class PumpWire : public ::testing::Test
{
protected:
    // The world must stay declared before the client. Members are built in declaration order, and
    // the client's initializer reads the world's Api.
    Ladder::Testing::LadderWorld world;
    std::shared_ptr<PumpLiveClient> client = std::make_shared<PumpLiveClient>(world.Kit.Api);
    // Answers are collected in arrival order, so a test can check how many callbacks ran as well
    // as what each one carried.
    std::vector<PumpBetPlaced> placed;
    std::vector<PumpStepResult> steps;

    std::function<void(PumpBetPlaced)> OnPlaced()
    {
        // The callback holds a bare pointer to the fixture, so it must not run after the test body
        // has ended and the fixture is gone.
        return [this](PumpBetPlaced p) { placed.push_back(std::move(p)); };
    }
    std::function<void(PumpStepResult)> OnStep()
    {
        return [this](PumpStepResult s) { steps.push_back(std::move(s)); };
    }
};

TEST_F(PumpWire, ABetSendsTheDifficultyAndReadsTheBet)
{
    world.Reply(200, kPlaced);
    client->PlaceBet("10", "medium", OnPlaced());
    world.Settle();
    ASSERT_EQ(world.Sent(), 1U);
    EXPECT_TRUE(world.Url(0).ends_with("/games/pump/bet")) << world.Url(0);
    // The stake is normalized before it is sent: the text 10 goes out with four decimals, as
    // 10.0000.
    EXPECT_EQ(world.Body(0), R"({"stake":"10.0000","selection":{"difficulty":"medium"}})");
    ASSERT_EQ(placed.size(), 1U);
    const PumpBetPlaced& p = placed[0];
    EXPECT_FALSE(p.Failed());
    EXPECT_EQ(p.BetId, "812");
    EXPECT_EQ(p.Balance, "990.0000");
    EXPECT_EQ(p.Stake, "10.0000");
    EXPECT_EQ(p.Ladder, (std::vector<std::string>{"1.0400", "1.0900", "1.1500"}));
    EXPECT_EQ(p.Step, 0);
    // At step 0 no rung has been reached, so there is no current multiplier. The rung still ahead
    // is reported separately as FirstMultiplier.
    EXPECT_TRUE(p.Multiplier.empty());
    EXPECT_FALSE(p.Resumed);
    EXPECT_EQ(p.Difficulty, "medium");
    EXPECT_EQ(p.MaxPumps, 24);
    EXPECT_EQ(p.NMax, 18);
    // The first multiplier is the ladder entry at index step, which at step 0 is the first one.
    EXPECT_EQ(p.FirstMultiplier, "1.0400");
}

TEST_F(PumpWire, ANewBetWithoutAViewDifficultyReportsTheRequestedKey)
{
    // With an empty view the difficulty falls back to the key that was requested, while the pump
    // count has nothing to fall back to and reads 0. Step 3 points just past indexes 0 to 2 of the
    // ladder, so the next multiplier must come out empty and not be read out of bounds.
    world.Reply(200, R"({"betId":812,"status":"open","step":3,"ladder":["1.1","1.2","1.3"],"view":{}})");
    client->PlaceBet("10", "expert", OnPlaced());
    world.Settle();
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_EQ(placed[0].Difficulty, "expert");
    EXPECT_EQ(placed[0].MaxPumps, 0);
    EXPECT_TRUE(placed[0].FirstMultiplier.empty()) << "step 3 of a three-rung ladder has no rung after it";
}

// ---- refusals: Pump never resumes

struct RefusalRow
{
    const char* Why;
    int Status;
    const char* Refusal;
    // The code expected in the record, which can differ from the one on the wire: an empty code
    // with status 402 becomes insufficient_funds.
    const char* Error;
    std::optional<std::string> Message;
};

class PumpRefusal : public ::testing::TestWithParam<RefusalRow>
{
};

TEST_P(PumpRefusal, IsReportedAsItIsWithoutAnotherRequest)
{
    const RefusalRow& row = GetParam();
    Ladder::Testing::LadderWorld world;
    // The demo session is active and knows the handle used by the demo row, so the client would
    // have all it needs to look that bet up. The request count below shows that it does not.
    world.Demo->Active = true;
    world.Demo->Handles["demo_bet_9"] = 812;
    auto client = std::make_shared<PumpLiveClient>(world.Kit.Api);
    world.Reply(row.Status, row.Refusal);
    std::vector<PumpBetPlaced> placed;
    client->PlaceBet("10", "easy", [&](PumpBetPlaced p) { placed.push_back(std::move(p)); });
    world.Settle();
    EXPECT_EQ(world.Sent(), 1U) << "no bet read, no history search";
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_EQ(placed[0].Error, row.Error);
    EXPECT_EQ(placed[0].Message, row.Message);
    // The refusal bodies of the first two rows do name a bet. Its id must not leak into the
    // record, or the caller could take the refusal for a bet it can play.
    EXPECT_TRUE(placed[0].BetId.empty());
    EXPECT_FALSE(placed[0].Resumed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PumpRefusal,
    ::testing::Values(
        RefusalRow{"a refusal naming an open bet", 409,
                   R"({"error":"bet_already_open","message":"Open.","details":{"betId":812}})",
                   "bet_already_open", "Open."},
        RefusalRow{"a refusal naming a demo bet", 409,
                   R"({"error":"demo_bet_already_open","message":"Demo.","details":{"betId":"demo_bet_9"}})",
                   "demo_bet_already_open", "Demo."},
        RefusalRow{"validation_error", 400, R"({"error":"validation_error","message":"Bad."})",
                   "validation_error", "Bad."},
        RefusalRow{"the server's own code with its ceiling", 400,
                   R"({"error":"stake_out_of_range","message":"Stake must be at most 5000.0000"})",
                   "stake_out_of_range", "Stake must be at most 5000.0000"},
        RefusalRow{"an empty wire code reads as its kind", 402, R"({"error":"","message":"Low."})",
                   "insufficient_funds", "Low."}),
    TestNames::From(&RefusalRow::Why));

TEST_F(PumpWire, AStakeThatIsNoAmountAndARoundReplyFailWithTheirCodes)
{
    // The text cannot be read as an amount, so the call fails locally with internal_error and no
    // request goes out.
    client->PlaceBet("lots", "easy", OnPlaced());
    world.Settle();
    EXPECT_EQ(world.Sent(), 0U);
    // Status 200 is not enough to count as a placed bet: a body with a roundId and no open bet
    // state is reported as malformed_response.
    world.Reply(200, R"({"betId":5,"roundId":9})");
    client->PlaceBet("10", "easy", OnPlaced());
    world.Settle();
    ASSERT_EQ(placed.size(), 2U);
    EXPECT_EQ(placed[0].Error, "internal_error");
    EXPECT_EQ(placed[1].Error, "malformed_response");
}

// ---- bet id texts

TEST_F(PumpWire, AStepOnABetIdThatIsNoPositiveNumberIsNotFoundAtOnce)
{
    for (const char* id : {"0", "-5", "abc", "-4", "x7"}) {
        client->Pump(id, OnStep());
        // The refusal arrives inside the call itself, not on a later turn. A caller must therefore
        // have its own state ready before it calls Pump.
        ASSERT_FALSE(steps.empty()) << "answered before Pump returned";
        client->CashOut(id, OnStep());
    }
    EXPECT_EQ(world.Sent(), 0U);
    // Five ids with one pump and one cash-out each give ten answers.
    ASSERT_EQ(steps.size(), 10U);
    for (const PumpStepResult& s : steps) {
        EXPECT_EQ(s.Error, "not_found");
        // Idle is the state of a step that failed. It says nothing about the bet itself, so
        // callers have to look at Error first.
        EXPECT_EQ(s.State, PumpBetState::Idle);
    }
    // Answers come in pairs for each id, so index 4 is the pump on the third id, abc. The bad text
    // is echoed as given, which lets a caller match the answer to its request.
    EXPECT_EQ(steps[4].BetId, "abc");
}

TEST_F(PumpWire, StepsPostThePumpAndCashOutActions)
{
    // Replies are handed out in the order they were queued: the first answers the pump and the
    // second the cash-out.
    world.Reply(200, R"({"betId":12,"status":"open","step":1})");
    world.Reply(200, R"({"betId":12,"status":"won","step":1})");
    // Spaces around the id are accepted. The body carries the number 12, while the result keeps
    // the text exactly as passed in.
    client->Pump(" 12 ", OnStep());
    client->CashOut("12", OnStep());
    world.Settle();
    ASSERT_EQ(world.Sent(), 2U);
    EXPECT_TRUE(world.Url(0).ends_with("/games/pump/action"));
    EXPECT_EQ(world.Body(0), R"({"betId":12,"action":{"type":"pump"}})");
    EXPECT_EQ(world.Body(1), R"({"betId":12,"action":{"type":"cashout"}})");
    ASSERT_EQ(steps.size(), 2U);
    EXPECT_EQ(steps[0].BetId, " 12 ") << "the caller's text is echoed unchanged";
}

// ---- steps over the remembered ladder

struct StepRow
{
    const char* Why;
    // The bet to pump. 812 is the one placed beforehand; another id stands for a bet whose ladder
    // the client has not seen.
    const char* BetId;
    const char* Reply;
    // Pumps survived. A burst does not add to it, so a balloon that bursts on its third pump
    // reports 2.
    int32_t Pumps;
    bool Burst;
    // The pump it burst on, or 0 when the reply has null or no value.
    int32_t BurstAt;
    PumpBetState State;
    // Falls back to the text 0 when the reply carries no multiplier, while a missing next rung or
    // payout is an empty text.
    const char* Multiplier;
    const char* Next;
    const char* Payout;
    // No value means that the reply held no board, which is not the same as a board on which no
    // pump bursts.
    std::optional<std::vector<bool>> Board;
    bool Forced;
};

class PumpStepRead : public ::testing::TestWithParam<StepRow>
{
};

TEST_P(PumpStepRead, FromTheReplyAndTheRememberedLadder)
{
    const StepRow& row = GetParam();
    Ladder::Testing::LadderWorld world;
    auto client = std::make_shared<PumpLiveClient>(world.Kit.Api);
    world.Reply(200, kPlaced);
    // Placing the bet first is what gives the client a ladder to remember for 812. Step replies
    // bring no ladder, so without this the next rung would be empty in the first row too.
    client->PlaceBet("10", "medium", [](PumpBetPlaced) {});
    world.Settle();
    world.Reply(200, row.Reply);
    std::vector<PumpStepResult> steps;
    client->Pump(row.BetId, [&](PumpStepResult s) { steps.push_back(std::move(s)); });
    world.Settle();
    ASSERT_EQ(steps.size(), 1U);
    const PumpStepResult& s = steps[0];
    EXPECT_TRUE(s.Error.empty()) << s.Error;
    EXPECT_EQ(s.Pumps, row.Pumps);
    EXPECT_EQ(s.Burst, row.Burst);
    EXPECT_EQ(s.BurstAt, row.BurstAt);
    EXPECT_EQ(s.State, row.State);
    EXPECT_EQ(s.Multiplier, row.Multiplier);
    EXPECT_EQ(s.NextMultiplier, row.Next);
    EXPECT_EQ(s.Payout, row.Payout);
    EXPECT_EQ(s.Board, row.Board);
    EXPECT_EQ(s.Forced, row.Forced);
}

// An open bet at step 1 gets the ladder entry at index 1, 1.0900. Settled bets get none, whatever
// the ladder says. In the lenient row the text 1 is accepted as a pump number, and among the flags
// the number 1 counts as true but the text true does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, PumpStepRead,
    ::testing::Values(
        StepRow{"a survived pump names the next rung", "812",
                R"({"betId":812,"status":"open","step":1,"multiplier":"1.0400","view":{"burstAt":null}})", 1,
                false, 0, PumpBetState::Open, "1.0400", "1.0900", "", std::nullopt, false},
        StepRow{
            "a burst on the third pump discloses the board", "812",
            R"({"betId":812,"status":"lost","step":2,"payout":"0.0000","view":{"burstAt":3,"burst":[false,false,true]}})",
            2, true, 3, PumpBetState::SettledLoss, "0", "", "0.0000", std::vector<bool>{false, false, true},
            false},
        StepRow{"a win names no next rung even with the ladder known", "812",
                R"({"betId":812,"status":"won","step":1,"multiplier":"1.0400","payout":"10.4000"})", 1, false,
                0, PumpBetState::SettledWin, "1.0400", "", "10.4000", std::nullopt, false},
        StepRow{"a void names no next rung", "812", R"({"betId":812,"status":"void","step":1})", 1, false, 0,
                PumpBetState::Void, "0", "", "", std::nullopt, false},
        StepRow{"the top of the ladder is a forced win", "812",
                R"({"betId":812,"status":"won","step":3,"multiplier":"1.1500","forced":true})", 3, false, 0,
                PumpBetState::SettledWin, "1.1500", "", "", std::nullopt, true},
        StepRow{"a bet this client never saw gets no next rung", "900",
                R"({"betId":900,"status":"open","step":1,"multiplier":"1.0400"})", 1, false, 0,
                PumpBetState::Open, "1.0400", "", "", std::nullopt, false},
        StepRow{"a burst flag read leniently", "812",
                R"({"betId":812,"status":"lost","step":0,"view":{"burstAt":"1","burst":[1,"true",0]}})", 0,
                true, 1, PumpBetState::SettledLoss, "0", "", "", std::vector<bool>{true, false, false},
                false}),
    TestNames::From(&StepRow::Why));

TEST_F(PumpWire, ARefusedStepCarriesTheBetCodeAndMessage)
{
    world.Reply(409, R"({"error":"invalid_state","message":"Settled."})");
    client->CashOut("812", OnStep());
    world.Settle();
    ASSERT_EQ(steps.size(), 1U);
    EXPECT_EQ(steps[0].BetId, "812");
    EXPECT_EQ(steps[0].Error, "invalid_state");
    // The server's message is passed on beside the code, so the screen can choose which of the two
    // to show.
    EXPECT_EQ(steps[0].Message, "Settled.");
    EXPECT_EQ(steps[0].State, PumpBetState::Idle);
}

TEST_F(PumpWire, NothingAnswersAfterDispose)
{
    // Holding the reply keeps the bet in flight, so Dispose happens while a callback is still
    // waiting.
    world.Hold();
    client->PlaceBet("10", "easy", OnPlaced());
    world.Settle();
    client->Dispose();
    world.Settle();
    // Before Dispose a bad id is answered at once, inside the call. Afterwards even that local
    // answer must not come, which the empty list of steps confirms.
    client->Pump("x", OnStep());
    EXPECT_TRUE(placed.empty());
    EXPECT_TRUE(steps.empty());
}

} // namespace
} // namespace Casino::Games::Pump
