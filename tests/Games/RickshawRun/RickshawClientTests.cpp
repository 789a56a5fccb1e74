// The Rickshaw Run client on the wire: the bet's and the steps' bodies, the placed record, a
// refusal that names or implies an open run (a bet read for a named one, a search of the 20 newest
// for "validation_error" and "invalid_state"), refusals without a wire code, bet id texts that
// never reach the server, the step records over the ladder cache, and silence after Dispose.
#include "Games/RickshawRun/RickshawLiveClient.h"

#include "GameKit/Ladder/LadderTestWorld.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::RickshawRun {
namespace {

// The reply most tests build on: run 812 with three rungs on its ladder. nMax sits at the top
// level while maxLanes sits in the view, and they differ (12 and 20) so that a mix-up of the two
// shows.
constexpr const char* kPlaced = R"({"betId":812,"status":"open","stake":"10.0000","step":0,"nMax":12,
  "balance":"990.0000","ladder":["1.0500","1.1000","1.1600"],"view":{"difficulty":"hard","maxLanes":20,"lanes":0}})";

class RickshawWire : public ::testing::Test
{
protected:
    // Declared before client because members are initialised in declaration order, and the client
    // is built from this world's Api and Demo.
    Ladder::Testing::LadderWorld world;
    std::shared_ptr<RickshawLiveClient> client =
        std::make_shared<RickshawLiveClient>(world.Kit.Api, world.Demo);
    std::vector<RickshawBetPlaced> placed;
    std::vector<RickshawStepResult> steps;

    // The callbacks append instead of overwriting, so a test can check both that an answer came
    // and that it came once. They capture this, so they must not outlive the fixture.
    std::function<void(RickshawBetPlaced)> OnPlaced()
    {
        return [this](RickshawBetPlaced p) { placed.push_back(std::move(p)); };
    }
    std::function<void(RickshawStepResult)> OnStep()
    {
        return [this](RickshawStepResult s) { steps.push_back(std::move(s)); };
    }
};

TEST_F(RickshawWire, ABetSendsTheDifficultyAndReadsTheRun)
{
    world.Reply(200, kPlaced);
    client->PlaceBet("10", "hard", OnPlaced());
    world.Settle();
    ASSERT_EQ(world.Sent(), 1U);
    EXPECT_TRUE(world.Url(0).ends_with("/games/rickshaw_run/bet")) << world.Url(0);
    // The stake "10" goes out with four decimals, and the whole body is compared as text, so key
    // order counts too.
    EXPECT_EQ(world.Body(0), R"({"stake":"10.0000","selection":{"difficulty":"hard"}})");
    ASSERT_EQ(placed.size(), 1U);
    const RickshawBetPlaced& p = placed[0];
    EXPECT_FALSE(p.Failed());
    // The wire sends the id as a number, while the record holds it as text.
    EXPECT_EQ(p.BetId, "812");
    EXPECT_EQ(p.Balance, "990.0000");
    EXPECT_EQ(p.Difficulty, "hard");
    EXPECT_EQ(p.MaxLanes, 20);
    EXPECT_EQ(p.NMax, 12);
    EXPECT_EQ(p.Lanes, 0);
    EXPECT_EQ(p.Ladder, (std::vector<std::string>{"1.0500", "1.1000", "1.1600"}));
}

TEST_F(RickshawWire, AViewWithoutItsKeysFallsBackToTheStepTheRequestAndZero)
{
    // The view is present but empty, so each field read from it has to come from its fallback.
    // Step 3 becomes 3 lanes, the difficulty is the "medium" of the request, and maxLanes has no
    // other source and reads 0.
    world.Reply(200, R"({"betId":812,"status":"open","step":3,"view":{}})");
    client->PlaceBet("10", "medium", OnPlaced());
    world.Settle();
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_EQ(placed[0].Lanes, 3) << "lanes crossed default to the state's step";
    EXPECT_EQ(placed[0].MaxLanes, 0);
    EXPECT_EQ(placed[0].Difficulty, "medium");
    EXPECT_TRUE(placed[0].Ladder.empty());
}

TEST_F(RickshawWire, AStakeThatIsNoAmountIsAnInternalErrorWithoutARequest)
{
    // "ten" cannot be read as an amount, so the answer comes from the client itself and the
    // request count stays at zero.
    client->PlaceBet("ten", "easy", OnPlaced());
    world.Settle();
    EXPECT_EQ(world.Sent(), 0U);
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_EQ(placed[0].Error, "internal_error");
}

TEST_F(RickshawWire, ARoundReplyIsAMalformedResponse)
{
    // The reply has a bet id but a roundId in place of a run's status. The record must not pass on
    // the id 5, or the caller would hold a run that cannot be stepped.
    world.Reply(200, R"({"betId":5,"roundId":9,"stake":"10.0000"})");
    client->PlaceBet("10", "easy", OnPlaced());
    world.Settle();
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_EQ(placed[0].Error, "malformed_response");
    EXPECT_TRUE(placed[0].BetId.empty());
}

TEST_F(RickshawWire, AnUnreadableBetReplyReadsTheOpenRunBackInsteadOfGuessing)
{
    // The stake may have been taken: the newest run is read back and adopted while it is open.
    world.Reply(200, R"({"status":"open"})");
    // The first bet uses three replies: the unreadable one above, this history with its newest run
    // open, and the full read of run 812 below.
    world.Reply(200, R"({"bets":[{"betId":812,"status":"open"}]})");
    world.Reply(200, kPlaced);
    // The second bet uses the last two: an array where an object is expected, then a history whose
    // newest run is lost. With nothing to adopt, no third request follows, which makes five in
    // all.
    world.Reply(200, "[]");
    world.Reply(200, R"({"bets":[{"betId":811,"status":"lost"}]})");
    client->PlaceBet("10", "hard", OnPlaced());
    world.Settle();
    client->PlaceBet("10", "hard", OnPlaced());
    world.Settle();
    ASSERT_EQ(world.Sent(), 5U);
    EXPECT_TRUE(world.UrlHas(1, "/games/rickshaw_run/history?limit=1")) << world.Url(1);
    EXPECT_TRUE(world.Url(2).ends_with("/games/rickshaw_run/bets/812")) << world.Url(2);
    ASSERT_EQ(placed.size(), 2U);
    EXPECT_EQ(placed[0].BetId, "812");
    EXPECT_FALSE(placed[0].Failed());
    EXPECT_EQ(placed[1].Error, "malformed_response") << "nothing open: no run to show";
}

// ---- a refusal that names or implies an open run

struct RefusalRow
{
    const char* Why;
    bool DemoOn;
    int Status;
    const char* Refusal;
    // The replies after the refusal, in order, with the path each is expected on.
    std::vector<std::tuple<int, const char*, const char*>> Then;
    bool Resumed;
    const char* Error;
    std::optional<std::string> Message;
};

class RickshawRefusal : public ::testing::TestWithParam<RefusalRow>
{
};

TEST_P(RickshawRefusal, ResumesOnlyARunStillOpen)
{
    const RefusalRow& row = GetParam();
    Ladder::Testing::LadderWorld world;
    world.Demo->Active = row.DemoOn;
    // The handle is known in every row, but only the demo row's refusal names it. That row expects
    // the read on bets/812, so the handle has to be turned into the numeric id first.
    world.Demo->Handles["demo_bet_9"] = 812;
    auto client = std::make_shared<RickshawLiveClient>(world.Kit.Api, world.Demo);
    world.Reply(row.Status, row.Refusal);
    for (const auto& [status, body, path] : row.Then)
        world.Reply(status, body);
    std::vector<RickshawBetPlaced> placed;
    client->PlaceBet("10", "hard", [&](RickshawBetPlaced p) { placed.push_back(std::move(p)); });
    world.Settle();
    // An exact count, so a needless search or a second read fails the row as surely as a missing
    // one.
    ASSERT_EQ(world.Sent(), 1U + row.Then.size());
    for (std::size_t i = 0; i < row.Then.size(); ++i) {
        // Request 0 is the bet itself, so follow-up i is found at i + 1.
        EXPECT_TRUE(world.UrlHas(i + 1, std::get<2>(row.Then[i]))) << world.Url(i + 1);
    }
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_EQ(placed[0].Error, row.Error);
    EXPECT_EQ(placed[0].Message, row.Message);
    // A refusal that was not resumed must leave the id empty, even when its details named run 812.
    EXPECT_EQ(placed[0].BetId, row.Resumed ? "812" : "");
}

constexpr const char* kOpenRun =
    R"({"betId":812,"status":"open","step":2,"view":{"difficulty":"easy","lanes":2}})";
constexpr const char* kSettledRun = R"({"betId":812,"status":"lost","step":2})";
// The newest run is closed and two older ones are open. The search has to skip 900 and stop at
// 812; picking 700 would ask for another path than kBetPath and fail the row.
constexpr const char* kHistoryOpen =
    R"({"bets":[{"betId":900,"status":"won"},{"betId":812,"status":"open"},{"betId":700,"status":"open"}]})";
constexpr const char* kHistoryClosed =
    R"({"bets":[{"betId":900,"status":"won"},{"betId":899,"status":"lost"}]})";
constexpr const char* kBetPath = "/games/rickshaw_run/bets/812";
// This search looks through 20 runs, unlike the limit=1 read after an unreadable bet reply.
constexpr const char* kSearchPath = "/games/rickshaw_run/history?limit=20";
constexpr const char* kValidation = R"({"error":"validation_error","message":"A run is open."})";

// The rows cover three routes. A refusal whose details name a run leads straight to a read of that
// run; "validation_error" and "invalid_state" lead to a search and then a read of the first open
// run; "insufficient_funds" leads nowhere. With an empty wire code the status decides: 402 becomes
// "insufficient_funds" and 409 "invalid_state", which then searches. Whenever a follow-up fails or
// finds the run settled, the first refusal is reported. GoogleTest needs unique case names, so
// each Why must differ.
INSTANTIATE_TEST_SUITE_P(
    Cases, RickshawRefusal,
    ::testing::Values(
        RefusalRow{"a named run is read, not searched for",
                   false,
                   409,
                   R"({"error":"bet_already_open","message":"Open.","details":{"betId":812}})",
                   {{200, kOpenRun, kBetPath}},
                   true,
                   "",
                   std::nullopt},
        RefusalRow{"a named run settled meanwhile shows the refusal",
                   false,
                   409,
                   R"({"error":"bet_already_open","message":"Open.","details":{"betId":812}})",
                   {{200, kSettledRun, kBetPath}},
                   false,
                   "bet_already_open",
                   "Open."},
        RefusalRow{"a failed read of the named run shows the refusal",
                   false,
                   409,
                   R"({"error":"bet_already_open","message":"Open.","details":{"betId":812}})",
                   {{404, R"({"error":"not_found","message":"Gone."})", kBetPath}},
                   false,
                   "bet_already_open",
                   "Open."},
        RefusalRow{"a demo run in demo play is read by its handle",
                   true,
                   409,
                   R"({"error":"demo_bet_already_open","message":"Demo.","details":{"betId":"demo_bet_9"}})",
                   {{200, kOpenRun, kBetPath}},
                   true,
                   "",
                   std::nullopt},
        RefusalRow{"validation_error finds the first open run of the 20 newest",
                   false,
                   400,
                   kValidation,
                   {{200, kHistoryOpen, kSearchPath}, {200, kOpenRun, kBetPath}},
                   true,
                   "",
                   std::nullopt},
        RefusalRow{"validation_error with no open run shows the refusal",
                   false,
                   400,
                   kValidation,
                   {{200, kHistoryClosed, kSearchPath}},
                   false,
                   "validation_error",
                   "A run is open."},
        RefusalRow{"invalid_state searches too, and a run settled meanwhile shows the refusal",
                   false,
                   409,
                   R"({"error":"invalid_state","message":"Busy."})",
                   {{200, kHistoryOpen, kSearchPath}, {200, kSettledRun, kBetPath}},
                   false,
                   "invalid_state",
                   "Busy."},
        RefusalRow{"a failed search shows the refusal, never its own error",
                   false,
                   400,
                   kValidation,
                   {{500, R"({"error":"internal_error","message":"boom"})", kSearchPath}},
                   false,
                   "validation_error",
                   "A run is open."},
        RefusalRow{"insufficient funds is unchanged, without a resume",
                   false,
                   402,
                   R"({"error":"insufficient_funds","message":"Top up."})",
                   {},
                   false,
                   "insufficient_funds",
                   "Top up."},
        RefusalRow{"a refusal without a wire code still fails, as its kind",
                   false,
                   402,
                   R"({"error":"","message":"Low."})",
                   {},
                   false,
                   "insufficient_funds",
                   "Low."},
        RefusalRow{"a conflict without a wire code is an invalid state and searches",
                   false,
                   409,
                   R"({"error":"","message":"Busy."})",
                   {{200, kHistoryClosed, kSearchPath}},
                   false,
                   "invalid_state",
                   "Busy."}),
    TestNames::From(&RefusalRow::Why));

TEST_F(RickshawWire, AResumeAskedWithAnEmptyCodeStillFails)
{
    world.Reply(200, kHistoryClosed);
    // The 0 names no run, so the client searches the history. With none open it must fall back on
    // the given code, but an empty Error would read as success, so "internal_error" takes its
    // place while the message is kept.
    client->ResumeOpen(OnPlaced(), 0, "", std::string("Nothing."));
    world.Settle();
    ASSERT_EQ(world.Sent(), 1U);
    EXPECT_TRUE(world.UrlHas(0, kSearchPath));
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_EQ(placed[0].Error, "internal_error") << "no phantom run with an empty id";
    EXPECT_EQ(placed[0].Message, "Nothing.");
}

// ---- bet id texts

TEST_F(RickshawWire, AStepOnABetIdThatIsNoPositiveNumberIsNotFoundWithoutARequest)
{
    // Three ids with two calls each give six answers. There is no Settle before the checks, so the
    // client has to answer within the call itself.
    for (const char* id : {"0", "-4", "x7"}) {
        client->Advance(id, OnStep());
        client->CashOut(id, OnStep());
    }
    EXPECT_EQ(world.Sent(), 0U);
    ASSERT_EQ(steps.size(), 6U);
    for (const RickshawStepResult& s : steps) {
        EXPECT_EQ(s.Error, "not_found");
        EXPECT_FALSE(s.BetId.empty()) << "the step echoes the text";
    }
    // Answers arrive in call order, two for each id, so index 4 is the Advance on "x7".
    EXPECT_EQ(steps[4].BetId, "x7");
}

TEST_F(RickshawWire, StepsPostTheAdvanceAndCashOutActions)
{
    world.Reply(200, R"({"betId":12,"status":"open","step":1})");
    world.Reply(200, R"({"betId":12,"status":"won","step":1})");
    // The spaces around the id are dropped and the body carries the bare number 12, so padded text
    // still counts as a valid id.
    client->Advance(" 12 ", OnStep());
    client->CashOut("12", OnStep());
    world.Settle();
    ASSERT_EQ(world.Sent(), 2U);
    EXPECT_TRUE(world.Url(0).ends_with("/games/rickshaw_run/action"));
    EXPECT_EQ(world.Body(0), R"({"betId":12,"action":{"type":"advance"}})");
    EXPECT_EQ(world.Body(1), R"({"betId":12,"action":{"type":"cashout"}})");
}

// ---- steps over the ladder cache

struct StepRow
{
    const char* Why;
    const char* BetId;
    const char* Reply;
    bool Hit;
    int32_t HitAt;
    RickshawBetState State;
    const char* Multiplier;
    const char* Next;
    const char* Payout;
    std::optional<std::vector<bool>> Board;
    bool Forced;
};

class RickshawStepRead : public ::testing::TestWithParam<StepRow>
{
};

TEST_P(RickshawStepRead, FromTheReplyAndThePlacedLadder)
{
    const StepRow& row = GetParam();
    Ladder::Testing::LadderWorld world;
    auto client = std::make_shared<RickshawLiveClient>(world.Kit.Api, world.Demo);
    world.Reply(200, kPlaced);
    // The bet is placed only to fill the client's ladder cache for run 812, so its answer is
    // ignored. It has to settle before the step, or there would be no rungs to look up.
    client->PlaceBet("10", "hard", [](RickshawBetPlaced) {});
    world.Settle();
    world.Reply(200, row.Reply);
    std::vector<RickshawStepResult> steps;
    client->Advance(row.BetId, [&](RickshawStepResult s) { steps.push_back(std::move(s)); });
    world.Settle();
    ASSERT_EQ(steps.size(), 1U);
    const RickshawStepResult& s = steps[0];
    EXPECT_TRUE(s.Error.empty()) << s.Error;
    EXPECT_EQ(s.BetId, row.BetId);
    EXPECT_EQ(s.Hit, row.Hit);
    EXPECT_EQ(s.HitAt, row.HitAt);
    EXPECT_EQ(s.State, row.State);
    EXPECT_EQ(s.Multiplier, row.Multiplier);
    EXPECT_EQ(s.NextMultiplier, row.Next);
    EXPECT_EQ(s.Payout, row.Payout);
    EXPECT_EQ(s.Board, row.Board);
    EXPECT_EQ(s.Forced, row.Forced);
}

// The next rung is found by using the step as an index into the cached ladder 1.0500, 1.1000,
// 1.1600. Step 1 gives index 1, so "1.1000"; step 3 is past the end and gives an empty text. Run
// 900 gets no rung at step 1 either, because the cache belongs to run 812. In the hit row the step
// stays at 2 while hitAt is 3, since the lane of the hit was not crossed.
INSTANTIATE_TEST_SUITE_P(
    Cases, RickshawStepRead,
    ::testing::Values(
        StepRow{"a crossing names the rung after the lane", "812",
                R"({"betId":812,"status":"open","step":1,"multiplier":"1.0500","view":{"hitAt":null}})",
                false, 0, RickshawBetState::Open, "1.0500", "1.1000", "", std::nullopt, false},
        StepRow{
            "a hit on lane three", "812",
            R"({"betId":812,"status":"lost","step":2,"payout":"0.0000","view":{"hitAt":3,"hit":[false,false,true]}})",
            true, 3, RickshawBetState::SettledLoss, "0", "", "0.0000", std::vector<bool>{false, false, true},
            false},
        StepRow{
            "a win at the far kerb names no next rung", "812",
            R"({"betId":812,"status":"won","step":3,"multiplier":"1.1600","payout":"11.6000","forced":true})",
            false, 0, RickshawBetState::SettledWin, "1.1600", "", "11.6000", std::nullopt, true},
        StepRow{"past the cached ladder there is no rung", "812", R"({"betId":812,"status":"open","step":3})",
                false, 0, RickshawBetState::Open, "0", "", "", std::nullopt, false},
        StepRow{"another run's step learns nothing of the cached ladder", "900",
                R"({"betId":900,"status":"open","step":1})", false, 0, RickshawBetState::Open, "0", "", "",
                std::nullopt, false},
        StepRow{"an unreadable hit lane is no hit", "812",
                R"({"betId":812,"status":"void","step":1,"view":{"hitAt":"x"}})", false, 0,
                RickshawBetState::Void, "0", "", "", std::nullopt, false}),
    TestNames::From(&StepRow::Why));

TEST_F(RickshawWire, ARefusedStepCarriesTheBetCodeAndMessage)
{
    world.Reply(409, R"({"error":"invalid_state","message":"Settled."})");
    client->Advance("812", OnStep());
    world.Settle();
    ASSERT_EQ(steps.size(), 1U);
    EXPECT_EQ(steps[0].BetId, "812");
    EXPECT_EQ(steps[0].Error, "invalid_state");
    EXPECT_EQ(steps[0].Message, "Settled.");
    // A refusal says nothing about how the run stands, so the state stays Idle, and the caller has
    // to look at Error before State.
    EXPECT_EQ(steps[0].State, RickshawBetState::Idle);
}

TEST_F(RickshawWire, NothingAnswersAfterDispose)
{
    world.Hold();
    client->PlaceBet("10", "easy", OnPlaced());
    world.Settle();
    client->Dispose();
    world.Settle();
    // Before Dispose this call would answer at once with "not_found" and no request. It shows that
    // Dispose also silences answers the client makes by itself, not just late replies.
    client->Advance("0", OnStep());
    EXPECT_TRUE(placed.empty());
    EXPECT_TRUE(steps.empty());
}

} // namespace
} // namespace Casino::Games::RickshawRun
