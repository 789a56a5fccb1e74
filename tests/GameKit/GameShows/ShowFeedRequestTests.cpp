/*
 * Drives a ShowFeed's REST side from call to callback: placing a bet, reading the balance and
 * reading a round's fairness. A test queues scripted replies on the world's transport, calls the
 * feed, then runs the loop until idle so that the callback fires, and last inspects both the
 * answer and the requests recorded. Replies are used up in the order they were queued, so a test
 * with two calls lets the first finish before it starts the second. Where the feed must answer
 * without the network, no reply is queued and the request list has to stay empty.
 */
#include "GameKit/GameShows/ShowFeed.h"

#include "GameKit/Rounds/DemoRouterFakes.h"
#include "GameKit/Rounds/FeedTestSupport.h"
#include "Models/BetHistory.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::GameShows {
namespace {

using Rounds::Testing::CreditsView;
using Rounds::Testing::FeedWorld;
using Rounds::Testing::HistoryRouter;

// The slug here is what the URL checks below expect in the path, as in "/games/neon_time/bet".
constexpr ShowFeedRules kRules{"neon_time", 20, true};

// One bet, the scripted HTTP reply to it, and the acknowledgement that must come of the two. Why
// is handed to TestNames::From as the source of the case's name, so it should differ from row to
// row.
struct BetRow
{
    const char* Why;
    // The round passed to PlaceBet. A value below 1 must leave "roundId" out of the request body
    // altogether.
    int64_t RoundId;
    int Status;
    const char* Reply;
    bool Ok;
    // The round the acknowledgement names: the reply's own if it has one, otherwise the round
    // passed in, and 0 after a refusal.
    int64_t AckRound;
    std::optional<std::string> Error;
};

class ShowFeedBet : public ::testing::TestWithParam<BetRow>
{
};

TEST_P(ShowFeedBet, SendsTheKeyAsAStringAndAcksOnce)
{
    const BetRow& row = GetParam();
    FeedWorld world;
    // Without a signed-in player PlaceBet refuses before it sends, and the request checks below
    // would have nothing to look at.
    world.SignIn(7);
    ShowFeed feed(kRules, world.Api, world.Socket);
    world.Transport->ReplyJson(row.Status, row.Reply);
    std::vector<ShowBetAck> acks;
    feed.PlaceBet("bazaar_dash", Models::Money::Parse("25"), row.RoundId,
                  [&](const ShowBetAck& a) { acks.push_back(a); });
    world.Loop.RunUntilIdle();
    // Collecting into a vector rather than an optional lets this catch a second call of the
    // callback as well as a missing one.
    ASSERT_EQ(acks.size(), 1U);
    EXPECT_EQ(acks[0].Ok, row.Ok);
    EXPECT_EQ(acks[0].RoundId, row.AckRound);
    EXPECT_EQ(acks[0].Error, row.Error);
    // A message is present exactly when the bet was refused, so a caller may use either one to
    // tell the cases apart.
    EXPECT_EQ(acks[0].Ok, !acks[0].Message.has_value());
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    const Net::JsonValue body = Net::JsonValue::Parse(world.Transport->Requests().at(0).Body);
    EXPECT_TRUE(world.Transport->Requests().at(0).Url.ends_with("/games/neon_time/bet"));
    EXPECT_EQ(body["selection"].AsString(""), "bazaar_dash");
    // Money goes out as a string with four decimals, so the "25" parsed above is sent as "25.0000"
    // and not as a JSON number.
    EXPECT_EQ(body["stake"].AsString(""), "25.0000");
    EXPECT_EQ(body.Has("roundId"), row.RoundId >= 1);
}

// The rows pull the round sent and the round acknowledged apart. With -3 the body has no "roundId"
// and the reply's 4 is taken; with 12 and a reply that names no round, 12 is kept; with 12 and a
// 409, the acknowledgement falls back to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ShowFeedBet,
    ::testing::Values(BetRow{"the acceptance names the round", 0, 200,
                             R"({"betId":31,"roundId":12,"balance":"75"})", true, 12, std::nullopt},
                      BetRow{"without an acceptance the round sent is kept", 12, 200,
                             R"({"betId":31,"balance":"75"})", true, 12, std::nullopt},
                      BetRow{"round 0 without an acceptance joins round 0", 0, 200,
                             R"({"betId":31,"balance":"75"})", true, 0, std::nullopt},
                      BetRow{"a negative round sends none", -3, 200,
                             R"({"betId":31,"roundId":4,"balance":"75"})", true, 4, std::nullopt},
                      BetRow{"a refusal carries the wire code", 12, 409,
                             R"({"error":"insufficient_funds","message":"Top up."})", false, 0,
                             "insufficient_funds"}),
    TestNames::From(&BetRow::Why));

// Being a plain TEST, this doesn't run through the parameterised fixture of the same name; it
// checks the two fields that the table leaves out.
TEST(ShowFeedBet, AnAcceptedBetCarriesItsIdAndBalance)
{
    FeedWorld world;
    world.SignIn(7);
    ShowFeed feed(kRules, world.Api, world.Socket);
    world.Transport->ReplyJson(200, R"({"betId":31,"roundId":12,"balance":"75.5"})");
    std::optional<ShowBetAck> ack;
    feed.PlaceBet("n1", Models::Money::Parse("10"), 12, [&](const ShowBetAck& a) { ack = a; });
    world.Loop.RunUntilIdle();
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->BetId, 31);
    EXPECT_EQ(ack->Balance, Models::Money::Parse("75.5"));
    EXPECT_EQ(ack->Error, std::nullopt);
}

TEST(ShowFeedBet, AGuestIsAskedToSignInAndSendsNothing)
{
    FeedWorld world;
    ShowFeed feed(kRules, world.Api, world.Socket);
    int demands = 0;
    // The subscription is held in a local so that it lasts through the call whose sign-in demand
    // it counts.
    const Platform::Subscription demand = world.Api->SignInRequired.Subscribe([&] { ++demands; });
    std::optional<ShowBetAck> ack;
    feed.PlaceBet("n1", Models::Money::Parse("10"), 3, [&](const ShowBetAck& a) { ack = a; });
    world.Loop.RunUntilIdle();
    ASSERT_TRUE(ack);
    EXPECT_FALSE(ack->Ok);
    EXPECT_EQ(ack->Error, "unauthorized");
    EXPECT_EQ(ack->Message, "Sign in to play.");
    // A refusal made locally leaves the id and the balance at zero, so neither may be read before
    // Ok is checked.
    EXPECT_EQ(ack->BetId, 0);
    EXPECT_TRUE(ack->Balance.IsZero());
    EXPECT_EQ(demands, 1);
    EXPECT_TRUE(world.Transport->Requests().empty());
}

TEST(ShowFeedBet, ANullCallbackStillPlacesTheBet)
{
    FeedWorld world;
    world.SignIn(7);
    ShowFeed feed(kRules, world.Api, world.Socket);
    world.Transport->ReplyJson(200, R"({"betId":31,"roundId":12,"balance":"75"})");
    feed.PlaceBet("n1", Models::Money::Parse("10"), 12, nullptr);
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->Requests().size(), 1U);
}

TEST(ShowFeedBet, AnAnswerAfterTheFeedIsGoneReachesNobody)
{
    FeedWorld world;
    world.SignIn(7);
    auto feed = std::make_unique<ShowFeed>(kRules, world.Api, world.Socket);
    // Held, the request stays pending while the loop goes idle, which leaves a gap in which to
    // destroy the feed before its answer comes.
    world.Transport->Hold();
    int acks = 0;
    feed->PlaceBet("n1", Models::Money::Parse("10"), 12, [&](const ShowBetAck&) { ++acks; });
    world.Loop.RunUntilIdle();
    feed.reset();
    // The answer is a well-formed success for request 0, so the missing acknowledgement can only
    // be due to the feed being gone.
    world.Transport->Release(0, Platform::Net::HttpResult::Answered(200, R"({"betId":31,"roundId":12})"));
    world.Loop.RunUntilIdle();
    EXPECT_EQ(acks, 0);
}

TEST(ShowFeedReads, TheBalanceIsReadAndAFailureCallsNothing)
{
    FeedWorld world;
    world.SignIn(7);
    ShowFeed feed(kRules, world.Api, world.Socket);
    world.Transport->ReplyJson(200, R"({"balance":"480.5","currency":"INR"})");
    world.Transport->ReplyJson(500, R"({"error":"internal_error"})");
    std::vector<std::string> balances;
    feed.FetchBalance([&](const Models::Money& m) { balances.push_back(m.ToWire()); });
    world.Loop.RunUntilIdle();
    feed.FetchBalance([&](const Models::Money& m) { balances.push_back(m.ToWire()); });
    world.Loop.RunUntilIdle();
    // The second read gets the 500 and adds nothing: a caller hears of a new balance or hears
    // nothing, and can't learn of the failure from this callback.
    EXPECT_EQ(balances, std::vector<std::string>{"480.5000"});
    EXPECT_TRUE(world.Transport->Requests().at(0).Url.ends_with("/wallet/balance"));
}

TEST(ShowFeedReads, RoundZerosFairnessIsNoneAtOnceAndSendsNothing)
{
    FeedWorld world;
    ShowFeed feed(kRules, world.Api, world.Socket);
    int answers = 0;
    bool none = false;
    // The lambda sets locals that are checked before the loop runs, so this passes only if the
    // callback is called inside FetchRoundFairness itself.
    feed.FetchRoundFairness(0, [&](const std::optional<Models::RoundFairness>& f) {
        ++answers;
        none = !f;
    });
    EXPECT_EQ(answers, 1) << "before it returns";
    EXPECT_TRUE(none);
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(world.Transport->Requests().empty());
}

TEST(ShowFeedReads, ARoundsFairnessIsReadOrNoneOnFailure)
{
    FeedWorld world;
    ShowFeed feed(kRules, world.Api, world.Socket);
    world.Transport->ReplyJson(
        200, R"({"roundId":7,"gameSlug":"neon_time","algo":"hmac-sha256","seedHash":"ab"})");
    world.Transport->ReplyJson(404, R"({"error":"not_found"})");
    std::vector<std::optional<Models::RoundFairness>> answers;
    feed.FetchRoundFairness(7, [&](const std::optional<Models::RoundFairness>& f) { answers.push_back(f); });
    world.Loop.RunUntilIdle();
    feed.FetchRoundFairness(8, [&](const std::optional<Models::RoundFairness>& f) { answers.push_back(f); });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(answers.size(), 2U);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->SeedHash, "ab");
    // Unlike the balance read, a failed fairness read does call back, with an empty optional, so a
    // waiting caller is released.
    EXPECT_FALSE(answers[1]);
    EXPECT_TRUE(world.Transport->Requests().at(0).Url.ends_with("/games/neon_time/rounds/7/fairness"));
}

} // namespace
} // namespace Casino::Games::GameShows
