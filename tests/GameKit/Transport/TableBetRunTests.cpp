/*
 * Runs table bets and demo tallies against a scripted transport, then checks which requests went
 * out and what came back to the caller. The tests that touch the network sign in, queue their
 * replies, start the call and pump the loop until it is idle; the callbacks collect into a vector
 * that the assertions read afterwards. Replies are consumed in request order, so they have to be
 * queued before the loop runs. The watched lifetime decides whether a late answer may still reach
 * its callback, and some tests end it while a request is in flight.
 */
#include "GameKit/Transport/TableBetRun.h"

#include "GameKit/Live/LiveTestSupport.h"
#include "GameKit/Transport/TableDemoTally.h"
#include "GameKit/Transport/TableTransport.h"
#include "Json/JsonValue.h"
#include "Models/BetHistory.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Table {
namespace {

using Live::Testing::KitWorld;
using Net::JsonValue;
using Platform::Net::HttpResult;

// Ids are bare JSON numbers while amounts are strings. The stake is fixed at "5" whatever was
// really bet, so a total that matches the bet lines cannot have been summed from these replies.
constexpr const char* kAccepted = R"({"betId":%ID%,"roundId":%ROUND%,"stake":"5","balance":"%BAL%"})";

// Fills the template by replacing each token once. The lengths 4, 7 and 5 are those of the tokens
// themselves, so renaming a token means changing its length here; a token that is not found makes
// std::string::replace throw std::out_of_range.
std::string Accepted(int betId, int64_t roundId, const std::string& balance)
{
    std::string body = kAccepted;
    body.replace(body.find("%ID%"), 4, std::to_string(betId));
    body.replace(body.find("%ROUND%"), 7, std::to_string(roundId));
    body.replace(body.find("%BAL%"), 5, balance);
    return body;
}

std::vector<TableBetLine> Lines(const std::vector<std::string>& stakes)
{
    std::vector<TableBetLine> lines;
    // The position is written into the selection, giving "spot0", "spot1" and so on, which lets a
    // test tell from a request body which line was sent.
    for (std::size_t i = 0; i < stakes.size(); ++i)
        lines.push_back(TableBetLine{stakes[i], JsonValue::Str("spot" + std::to_string(i))});
    return lines;
}

struct RunWorld : KitWorld
{
    // The run gets a watch on this lifetime, so calling End() on it stands for the table being
    // closed in the middle of a run.
    Platform::Lifetime Owner;
    // A vector rather than a single value, so that no answer, one answer and a repeated answer can
    // be told apart.
    std::vector<TableBetRunResult> Results;

    // The callback captures this, so the world must stay where it is until the loop has gone idle.
    // A round id of 0 means that no particular round is asked for.
    void Run(int64_t roundId, std::vector<TableBetLine> lines)
    {
        TableBetRun::Start(Owner.Watch(), Api, "baccarat", roundId, std::move(lines),
                           [this](const TableBetRunResult& r) { Results.push_back(r); });
    }
    // Indexes requests in the order they were sent, from 0. Check the request count first when the
    // request may not have been made.
    [[nodiscard]] JsonValue Body(std::size_t i) const
    {
        return JsonValue::Parse(Transport->Requests().at(i).Body);
    }
};

TEST(TableBetRun, SendsEachSelectionInOrderAndStopsAtTheFirstRefusal)
{
    RunWorld world;
    world.SignIn();
    world.Transport->ReplyJson(200, Accepted(1, 41, "95.5"));
    world.Transport->ReplyJson(409, R"({"error":"stake_out_of_range","message":"Too much on the tie."})");
    // Three lines but two replies: 5 is accepted, 700 is refused and 2 should stay unsent, which
    // leaves one accepted bet and 5.0000 staked.
    world.Run(41, Lines({"5.0000", "700.0000", "2.0000"}));
    world.Loop.RunUntilIdle();

    ASSERT_EQ(world.Transport->Count(), 2U) << "the third selection is never sent";
    EXPECT_EQ(world.Body(0)["selection"].AsString(""), "spot0");
    EXPECT_EQ(world.Body(1)["selection"].AsString(""), "spot1");
    EXPECT_EQ(world.Body(1)["stake"].AsString(""), "700.0000");
    EXPECT_EQ(world.Body(0)["roundId"].AsLong(0), 41);
    ASSERT_EQ(world.Results.size(), 1U);
    const TableBetRunResult& r = world.Results[0];
    EXPECT_EQ(r.Accepted, 1);
    EXPECT_EQ(TableTransport::Wire(r.Staked), "5.0000");
    // The refusal states no balance, so this is the one from the first reply, rewritten from
    // "95.5" to four decimals.
    EXPECT_EQ(r.Balance, std::optional<std::string>("95.5000"));
    EXPECT_EQ(r.Error, std::optional<std::string>("stake_out_of_range"));
    EXPECT_EQ(r.Message, std::optional<std::string>("Too much on the tie."));
}

TEST(TableBetRun, AllAcceptedReportsTheAcceptedRoundAndTheLastBalance)
{
    RunWorld world;
    world.SignIn();
    // Both replies claim a stake of "5" although the second line bets 2.5. The expected 7.5000 is
    // therefore the sum of the lines sent, 5 + 2.5, and not of the replies, which would give 10.
    world.Transport->ReplyJson(200, Accepted(1, 77, "95"));
    world.Transport->ReplyJson(200, Accepted(2, 77, "92.5"));
    world.Run(0, Lines({"5", "2.5"}));
    world.Loop.RunUntilIdle();

    ASSERT_EQ(world.Results.size(), 1U);
    const TableBetRunResult& r = world.Results[0];
    EXPECT_FALSE(world.Body(0).Has("roundId")) << "round 0 lets the server pick the open round";
    // No round was passed in, so 77 can come only from the replies.
    EXPECT_EQ(r.RoundId, 77);
    EXPECT_EQ(r.Accepted, 2);
    EXPECT_EQ(TableTransport::Wire(r.Staked), "7.5000");
    EXPECT_EQ(r.Balance, std::optional<std::string>("92.5000"));
    EXPECT_EQ(r.Error, std::nullopt);
}

TEST(TableBetRun, AReplyWithoutABalanceKeepsTheLastOneStated)
{
    RunWorld world;
    world.SignIn();
    world.Transport->ReplyJson(200, Accepted(1, 9, "50"));
    // Written out by hand because Accepted() puts a balance in every body it builds.
    world.Transport->ReplyJson(200, R"({"betId":2,"roundId":9,"stake":"5"})");
    world.Run(9, Lines({"5", "5"}));
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Results.size(), 1U);
    EXPECT_EQ(world.Results[0].Balance, std::optional<std::string>("50.0000"));
}

// Sent counts requests and Accepted counts bets taken. They are equal in these rows because the
// run stops at the bad stake before a request is made for it.
struct BadStakeRow
{
    const char* Why;
    std::vector<std::string> Stakes;
    std::size_t Sent;
    int32_t Accepted;
};

class TableBetRunBadStake : public ::testing::TestWithParam<BadStakeRow>
{
};

TEST_P(TableBetRunBadStake, EndsTheRunWithAnAnswerAndTheBetsSoFar)
{
    const BadStakeRow& row = GetParam();
    RunWorld world;
    world.SignIn();
    // One reply is enough for every row: the row whose first stake is bad leaves it unused, and
    // the others spend it on the good first stake.
    world.Transport->ReplyJson(200, Accepted(1, 3, "10"));
    world.Run(3, Lines(row.Stakes));
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->Count(), row.Sent);
    // The run must answer exactly once even when it sent nothing, since the caller waits for that
    // answer before it frees the table.
    ASSERT_EQ(world.Results.size(), 1U) << "the table must not stay busy";
    EXPECT_EQ(world.Results[0].Accepted, row.Accepted);
    EXPECT_EQ(world.Results[0].Error, std::optional<std::string>("validation_error"));
    EXPECT_EQ(world.Results[0].Message, std::nullopt);
}

// Stakes are checked as their turn comes, not all up front: with {"5", "1.2.3"} the 5 is sent and
// accepted before the second stake ends the run, hence 1 sent and 1 accepted.
INSTANTIATE_TEST_SUITE_P(Table, TableBetRunBadStake,
                         ::testing::Values(BadStakeRow{"the first stake is text", {"ten", "5"}, 0, 0},
                                           BadStakeRow{"the second stake is empty", {"5", ""}, 1, 1},
                                           BadStakeRow{"a stake with two points", {"5", "1.2.3"}, 1, 1}),
                         TestNames::From(&BadStakeRow::Why));

TEST(TableBetRun, AnAnswerAfterTheOwnerHasGoneReachesNobodyAndSendsNoMore)
{
    // With 0 the owner goes while the first bet is waiting. With 1 the first bet is accepted and
    // the second is the one waiting, so two requests have gone out by then.
    for (const int heldAt : {0, 1}) {
        RunWorld world;
        world.SignIn();
        if (heldAt == 1) world.Transport->ReplyJson(200, Accepted(1, 3, "10"));
        world.Transport->Hold();
        world.Run(3, Lines({"5", "5", "5"}));
        world.Loop.RunUntilIdle();
        world.Owner.End();
        // The late answer is a valid acceptance, so the silence that follows comes from the ended
        // owner and not from a failed bet. Index 0 serves both passes, although the held request
        // is the second one sent when heldAt is 1.
        world.Transport->Release(0, HttpResult::Answered(200, Accepted(2, 3, "5")));
        world.Loop.RunUntilIdle();
        EXPECT_TRUE(world.Results.empty()) << "held at bet " << heldAt;
        EXPECT_EQ(world.Transport->Count(), static_cast<std::size_t>(heldAt + 1)) << "held at bet " << heldAt;
    }
}

TEST(TableBetRun, AFailureThatIsNoRefusalStillAnswers)
{
    RunWorld world;
    world.SignIn();
    // There is no server body to take an error code from, so the run has to supply its own, and
    // the round falls back to the 3 that was asked for.
    world.Transport->Reply(HttpResult::ConnectionFailure("refused"));
    world.Run(3, Lines({"5"}));
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Results.size(), 1U);
    EXPECT_EQ(world.Results[0].Error, std::optional<std::string>("network_unreachable"));
    EXPECT_EQ(world.Results[0].Balance, std::nullopt);
    EXPECT_EQ(world.Results[0].RoundId, 3);
}

TEST(TableBetRunRoundNumber, ReadsWholeNumbersOnly)
{
    struct Case
    {
        const char* Text;
        int64_t Expected;
    };
    // 99 is the fallback, chosen apart from every readable value so that "0" giving 0 is a real
    // reading. Outer spaces and a sign are accepted; a fraction or stray letters are not. The last
    // text is larger than int64_t can hold and gives the fallback instead of a clamped number.
    for (const Case c :
         {Case{"41", 41}, Case{" 41 ", 41}, Case{"+7", 7}, Case{"-3", -3}, Case{"0", 0}, Case{"", 99},
          Case{"4.5", 99}, Case{"x7", 99}, Case{"12a", 99}, Case{"99999999999999999999", 99}})
        EXPECT_EQ(TableBetRun::RoundNumber(c.Text, 99), c.Expected) << "'" << c.Text << "'";
}

// The argument is spliced in as raw JSON, so it must be a complete array, brackets included.
Models::GameHistoryPage Page(const std::string& bets)
{
    return Models::GameHistoryPage::FromJson(
        JsonValue::Parse(R"({"gameSlug":"baccarat","bets":)" + bets + "}"));
}

TEST(TableDemoTally, CountsTheFinishedBetsOfThatRoundOnly)
{
    const Models::GameHistoryPage page = Page(R"([
        {"betId":1,"roundId":8,"stake":"10","payout":"20","multiplier":"2","status":"won"},
        {"betId":2,"roundId":8,"stake":"5","payout":"0","multiplier":"0","status":"lost"},
        {"betId":3,"roundId":8,"stake":"1","payout":"1","status":"void"},
        {"betId":4,"roundId":8,"stake":"7","status":"open"},
        {"betId":5,"roundId":7,"stake":"3","payout":"24","multiplier":"8","status":"won"},
        {"betId":6,"stake":"4","payout":"50","multiplier":"12.5","status":"won"}])");
    // Bets 1, 2 and 3 count: stakes 10 + 5 + 1 = 16 and payouts 20 + 0 + 1 = 21. Bet 3 is void and
    // has no multiplier, yet still counts. Bet 4 is open, bet 5 belongs to round 7 and bet 6 names
    // no round, so the 8 and 12.5 multipliers must not become the best.
    const TableDemoTally tally = TableDemoTally::Of(page, 8);
    EXPECT_EQ(tally.Count, 3);
    EXPECT_EQ(TableTransport::Wire(tally.Staked), "16.0000");
    EXPECT_EQ(TableTransport::Wire(tally.Returned), "21.0000");
    EXPECT_EQ(TableTransport::Wire(tally.Best), "2.0000") << "other rounds and round-less bets never count";

    // Zero and negative ids name no round. The page includes a bet without a round id, which must
    // not be matched by 0 either.
    for (const int64_t none : {0, -1})
        EXPECT_EQ(TableDemoTally::Of(page, none).Count, 0) << "round " << none;
}

TEST(TableDemoTally, FetchReadsTheNewestPageAndLogsAFailure)
{
    KitWorld world;
    world.SignIn();
    Platform::Lifetime owner;
    world.Transport->ReplyJson(
        200,
        R"({"gameSlug":"baccarat","bets":[{"betId":1,"roundId":8,"stake":"10","payout":"19.5","status":"won"}]})");
    std::vector<TableDemoTally> tallies;
    TableDemoTally::Fetch(owner.Watch(), world.Api, "baccarat", 8,
                          [&](const TableDemoTally& t) { tallies.push_back(t); });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(tallies.size(), 1U);
    EXPECT_EQ(TableTransport::Wire(tallies[0].Returned), "19.5000");
    EXPECT_NE(world.Transport->Requests().at(0).Url.find("limit=25"), std::string::npos);

    // The second read fails: the tally count has to stay at 1, and the log line is the one trace
    // of the failure.
    world.Transport->Reply(HttpResult::ConnectionFailure("refused"));
    TableDemoTally::Fetch(owner.Watch(), world.Api, "baccarat", 8,
                          [&](const TableDemoTally& t) { tallies.push_back(t); });
    world.Loop.RunUntilIdle();
    EXPECT_EQ(tallies.size(), 1U);
    EXPECT_TRUE(world.Log.Contains("baccarat: demo settlement read failed \u2014 "));

    // Taken after the two earlier reads, so that an unchanged count proves the call for round 0
    // made no request.
    const std::size_t sent = world.Transport->Count();
    TableDemoTally::Fetch(owner.Watch(), world.Api, "baccarat", 0,
                          [&](const TableDemoTally& t) { tallies.push_back(t); });
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->Count(), sent) << "no round, nothing read";
}

TEST(TableDemoTally, ATallyOfNoBetsOrAfterTheOwnerHasGoneCallsNothing)
{
    KitWorld world;
    world.SignIn();
    std::vector<TableDemoTally> tallies;
    {
        // Here the owner is alive and the read succeeds, but the page holds round 9 while round 8
        // was asked for, so the tally is empty and is not delivered.
        Platform::Lifetime owner;
        world.Transport->ReplyJson(
            200, R"({"gameSlug":"baccarat","bets":[{"betId":1,"roundId":9,"stake":"1","status":"won"}]})");
        TableDemoTally::Fetch(owner.Watch(), world.Api, "baccarat", 8,
                              [&](const TableDemoTally& t) { tallies.push_back(t); });
        world.Loop.RunUntilIdle();
    }
    world.Transport->Hold();
    // Held by pointer so that it can be destroyed while the read is waiting. The answer released
    // later does contain a bet of round 9, so a living owner would have been called.
    auto owner = std::make_unique<Platform::Lifetime>();
    TableDemoTally::Fetch(owner->Watch(), world.Api, "baccarat", 9,
                          [&](const TableDemoTally& t) { tallies.push_back(t); });
    world.Loop.RunUntilIdle();
    owner.reset();
    world.Transport->Release(
        0,
        HttpResult::Answered(
            200, R"({"gameSlug":"baccarat","bets":[{"betId":1,"roundId":9,"stake":"1","status":"won"}]})"));
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(tallies.empty());
}

} // namespace
} // namespace Casino::Games::Table
