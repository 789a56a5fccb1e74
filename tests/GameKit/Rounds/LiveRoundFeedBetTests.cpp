/*
 * Places bets on a feed against prepared answers and checks the acknowledgement handed to the
 * caller's callback. Each test signs a player in, prepares the answer before betting, then runs
 * the loop until idle and only after that reads what came back. A table goes through the ways a
 * bet can end; the tests after it check the texts reported, the request body, and a feed destroyed
 * while its answer is held back.
 */
#include "GameKit/Rounds/LiveRoundFeed.h"

#include "DemoRouterFakes.h"
#include "FeedTestSupport.h"
#include "Net/Rest/DemoRouting.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Casino::Games::Rounds {
namespace {

using Platform::Net::HttpResult;
using Testing::FailingDemoRouter;
using Testing::FeedWorld;
using Testing::RecordingFeed;

// Every bet ends in exactly one acknowledgement; the row says which.
struct BetRow
{
    const char* Why;
    // Runs after the feed is built and before the bet. It usually scripts the transport's reply;
    // the last row ignores the transport and installs a demo router instead.
    std::function<void(Net::Testing::FakeTransport&)> Script;
    std::optional<std::string> Error;
    // 0 in the rows that expect an error, since no bet was made there.
    int64_t BetId;
    // Compared both ways, so a refusal that logs the warning fails its row just as a silent
    // internal error does.
    bool Warned;
};

class BetAcknowledgement : public ::testing::TestWithParam<BetRow>
{
};

TEST_P(BetAcknowledgement, EndsInOneAckCarryingTheWireCode)
{
    const BetRow& row = GetParam();
    FeedWorld world;
    world.SignIn(7);
    RecordingFeed feed(world.Api, world.Socket);
    row.Script(*world.Transport);
    // Collected in a list, not a single value, so that a second acknowledgement breaks the size
    // check.
    std::vector<BetAck> acks;
    feed.PlaceBet("red", "5", [&](const BetAck& ack) { acks.push_back(ack); });
    world.Loop.RunUntilIdle();

    ASSERT_EQ(acks.size(), 1U);
    EXPECT_EQ(acks[0].Selection, "red");
    EXPECT_EQ(acks[0].Error, row.Error);
    EXPECT_EQ(acks[0].BetId, row.BetId);
    if (row.Error) {
        EXPECT_EQ(acks[0].Stake, std::nullopt);
        EXPECT_EQ(acks[0].Balance, std::nullopt);
    }
    EXPECT_EQ(world.Log.Contains("spin_wheel: bet failed"), row.Warned);
    // Install is a static call, so the router is not owned by this row's world and has to be taken
    // out separately.
    Net::DemoRouting::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(
    Table, BetAcknowledgement,
    ::testing::Values(
        BetRow{"an accepted bet",
               [](auto& transport) {
                   transport.ReplyJson(
                       200, R"({"betId":31,"gameSlug":"spin_wheel","roundId":5,"stake":"5","balance":"95"})");
               },
               std::nullopt, 31, false},
        BetRow{"a refusal carries the server's code",
               [](auto& transport) {
                   transport.ReplyJson(409, R"({"error":"invalid_state","message":"Bets are closed."})");
               },
               "invalid_state", 0, false},
        BetRow{"an unreachable server is an API failure",
               [](auto& transport) { transport.Reply(HttpResult::ConnectionFailure("refused")); },
               "network_unreachable", 0, false},
        BetRow{"a failure outside the API is internal and warned",
               [](auto&) {
                   Net::DemoRouting::Install(std::make_shared<FailingDemoRouter>("spin_wheel", "demo bug"));
               },
               "internal_error", 0, true}),
    TestNames::From(&BetRow::Why));

TEST(LiveRoundFeedBets, AnAcceptedBetReportsItsStakeAndBalanceAsWireTexts)
{
    FeedWorld world;
    world.SignIn(7);
    RecordingFeed feed(world.Api, world.Socket);
    // The server writes "5" and "95.5"; the acknowledgement must give both with four decimals,
    // "5.0000" and "95.5000".
    world.Transport->ReplyJson(200, R"({"betId":31,"roundId":5,"stake":"5","balance":"95.5"})");
    std::optional<BetAck> ack;
    feed.PlaceBet("red", "5", [&](const BetAck& a) { ack = a; });
    world.Loop.RunUntilIdle();
    ASSERT_TRUE(ack.has_value());
    EXPECT_EQ(ack->Stake, std::optional<std::string>("5.0000"));
    EXPECT_EQ(ack->Balance, std::optional<std::string>("95.5000"));
    ASSERT_EQ(world.Transport->Count(), 1U);
    const Platform::Net::HttpRequest& request = world.Transport->Requests()[0];
    EXPECT_TRUE(request.Url.ends_with("/games/spin_wheel/bet"));
    const Net::JsonValue body = Net::JsonValue::Parse(request.Body);
    EXPECT_EQ(body["stake"].AsString(""), "5.0000");
    EXPECT_EQ(body["selection"].AsString(""), "red");
    EXPECT_FALSE(body.Has("roundId")) << "the server picks the open round";
}

TEST(LiveRoundFeedBets, AStakeThatDoesNotParseIsSentAsZeroAndAStructuredSelectionEchoes)
{
    FeedWorld world;
    world.SignIn(7);
    RecordingFeed feed(world.Api, world.Socket);
    world.Transport->ReplyJson(400, R"({"error":"validation_error","message":"Stake too low."})");
    std::optional<BetAck> ack;
    // "lots" is no number, yet the request still goes out, with stake "0.0000", and the refusal
    // comes from the server's answer. The object travels in the body while "3,9" is the text
    // echoed to the caller.
    feed.Send(Net::JsonValue::Parse(R"({"picks":[3,9]})"), "3,9", "lots", [&](const BetAck& a) { ack = a; });
    world.Loop.RunUntilIdle();
    ASSERT_TRUE(ack.has_value());
    EXPECT_EQ(ack->Selection, "3,9");
    EXPECT_EQ(ack->Error, std::optional<std::string>("validation_error"));
    const Net::JsonValue body = Net::JsonValue::Parse(world.Transport->Requests().at(0).Body);
    EXPECT_EQ(body["stake"].AsString(""), "0.0000");
    EXPECT_EQ(body["selection"].ToJson(), R"({"picks":[3,9]})");
}

TEST(LiveRoundFeedBets, AnAnswerAfterTheFeedIsGoneReachesNobody)
{
    FeedWorld world;
    world.SignIn(7);
    auto feed = std::make_unique<RecordingFeed>(world.Api, world.Socket);
    // Holding must start before the bet, so that the feed can be destroyed between the request and
    // its answer.
    world.Transport->Hold();
    int acks = 0;
    feed->PlaceBet("red", "5", [&](const BetAck&) { ++acks; });
    // Gets the request out to the transport while the feed still exists; the later Release(0, ...)
    // answers that first held request.
    world.Loop.RunUntilIdle();
    feed.reset();
    world.Transport->Release(
        0, HttpResult::Answered(200, R"({"betId":1,"roundId":5,"stake":"5","balance":"1"})"));
    world.Loop.RunUntilIdle();
    EXPECT_EQ(acks, 0);
}

} // namespace
} // namespace Casino::Games::Rounds
