/*
 * Drives PlaceBets against a fake transport and checks both the requests that go out and the one
 * answer the caller gets. A table row gives the round id text, the selections and the replies
 * queued beforehand; once the loop is idle, SentBy turns the recorded requests back into plain
 * values to compare. Bets go out one by one, so a refusal or an unreadable stake shows as a
 * shorter list of requests. Separate tests cover an empty list, a null handler and disposal during
 * a wait.
 */
#include "Games/Baccarat/BaccaratClientWorld.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Baccarat {
namespace {

using Platform::Net::HttpResult;
using Testing::BaccaratWorld;

// One canned HTTP answer. Replies are used in the order they were queued, so the n-th belongs to
// the n-th request.
struct Reply
{
    int Status;
    std::string Body;
};

// A bet as read back from a request body. The optional id keeps a body without roundId apart from
// one that sends 0.
struct SentBet
{
    std::string Selection;
    std::string Stake;
    // None when the body carries no round id.
    std::optional<int64_t> RoundId;

    friend bool operator==(const SentBet&, const SentBet&) = default;
};

// The input of one run and everything expected from it. Selections may outnumber Replies, since a
// run that stops early needs none for the rest.
struct RunRow
{
    const char* Why;
    std::string RoundId;
    std::vector<BaccaratSelection> Selections;
    std::vector<Reply> Replies;
    std::vector<SentBet> Sent;
    // The answer.
    std::string AckRound;
    int32_t Accepted;
    // Sum of the accepted stakes only, as text with four decimals; "0.0000" when none was
    // accepted.
    std::string Staked;
    // Taken from the last accepted bet's reply, so it stays empty when the first bet fails.
    std::optional<std::string> Balance;
    // The server's error code, or validation_error when a stake can't be read; the latter comes
    // without a Message.
    std::optional<std::string> Error;
    std::optional<std::string> Message;
};

class BaccaratBetRun : public ::testing::TestWithParam<RunRow>
{
};

// Reads the bets in sending order. Its expectations are non-fatal, so a wrong URL is reported and
// the list is still built.
std::vector<SentBet> SentBy(const Net::Testing::FakeTransport& transport)
{
    std::vector<SentBet> sent;
    for (const Platform::Net::HttpRequest& request : transport.Requests()) {
        EXPECT_TRUE(request.Url.ends_with("/games/baccarat/bet")) << request.Url;
        const Net::JsonValue body = Net::JsonValue::Parse(request.Body);
        EXPECT_TRUE(body["selection"].IsString()) << "the wire name goes as a JSON string";
        sent.push_back(
            SentBet{body["selection"].AsString(""), body["stake"].AsString(""),
                    body.Has("roundId") ? std::optional<int64_t>(body["roundId"].AsLong(0)) : std::nullopt});
    }
    return sent;
}

// The current round is 9 (an open event came) when each row's bets are placed.
TEST_P(BaccaratBetRun, SendsOneBetAtATimeAndStopsAtTheFirstRefusal)
{
    const RunRow& row = GetParam();
    BaccaratWorld world;
    world.SignIn(7);
    // Makes 9 the current round, which differs from the 12 used in the table, so the two sources
    // of a round id can be told apart.
    world.Push("round.open", R"({"gameSlug":"baccarat","roundId":9})");
    for (const Reply& reply : row.Replies)
        world.Transport->ReplyJson(reply.Status, reply.Body);
    std::vector<BaccaratBetAck> acks;
    world.Client->PlaceBets(row.RoundId, row.Selections, [&](const BaccaratBetAck& a) { acks.push_back(a); });
    // A further bet waits for the reply to the one before, so requests and answer are complete
    // only once the loop is idle.
    world.Loop.RunUntilIdle();

    EXPECT_EQ(SentBy(*world.Transport), row.Sent);
    ASSERT_EQ(acks.size(), 1U);
    EXPECT_EQ(acks[0].RoundId, row.AckRound);
    EXPECT_EQ(acks[0].Accepted, row.Accepted);
    EXPECT_EQ(acks[0].TotalStaked, row.Staked);
    EXPECT_EQ(acks[0].Balance, row.Balance);
    EXPECT_EQ(acks[0].Error, row.Error);
    EXPECT_EQ(acks[0].Message, row.Message);
}

const std::string kRefusal = R"({"error":"round_closed","message":"Betting has closed."})";

// In the first row 100 + 20 + 5.5 gives 125.5000 staked, and the third reply's 874.5 becomes the
// balance. In the second, two bets are sent but only the accepted 50 counts. The id text decides
// what is sent: "12" goes as 12 although round 9 is current, "twelve" falls back to 9, while "0"
// and "-3" leave roundId out. The answer names the reply's round for "0" (15), but keeps "-3"
// because that reply names none.
INSTANTIATE_TEST_SUITE_P(
    Table, BaccaratBetRun,
    ::testing::Values(
        RunRow{"every selection accepted, in order",
               "12",
               {{BaccaratBet::Player, "100.0000"},
                {BaccaratBet::Tie, "20.0000"},
                {BaccaratBet::BankerPair, "5.5000"}},
               {{200, R"({"betId":1,"roundId":12,"balance":"900"})"},
                {200, R"({"betId":2,"roundId":12,"balance":"880"})"},
                {200, R"({"betId":3,"roundId":12,"balance":"874.5"})"}},
               {{"player", "100.0000", 12}, {"tie", "20.0000", 12}, {"banker_pair", "5.5000", 12}},
               "12",
               3,
               "125.5000",
               "874.5000",
               std::nullopt,
               std::nullopt},
        RunRow{"the second of three refused: the third is never sent",
               "12",
               {{BaccaratBet::Banker, "50.0000"},
                {BaccaratBet::PlayerPair, "10.0000"},
                {BaccaratBet::Tie, "10.0000"}},
               {{200, R"({"betId":1,"roundId":12,"balance":"950"})"}, {409, kRefusal}},
               {{"banker", "50.0000", 12}, {"player_pair", "10.0000", 12}},
               "12",
               1,
               "50.0000",
               "950.0000",
               "round_closed",
               "Betting has closed."},
        RunRow{"a refused first bet has no balance",
               "12",
               {{BaccaratBet::EitherPair, "10.0000"}},
               {{402, R"({"error":"insufficient_funds","message":"Not enough."})"}},
               {{"either_pair", "10.0000", 12}},
               "12",
               0,
               "0.0000",
               std::nullopt,
               "insufficient_funds",
               "Not enough."},
        RunRow{"a round id that is no whole number bets into the current round",
               "twelve",
               {{BaccaratBet::Player, "10.0000"}},
               {{200, R"({"betId":1,"balance":"990"})"}},
               {{"player", "10.0000", 9}},
               "9",
               1,
               "10.0000",
               "990.0000",
               std::nullopt,
               std::nullopt},
        RunRow{"round 0 sends no round id, and the acceptance names the round",
               "0",
               {{BaccaratBet::Player, "10.0000"}},
               {{200, R"({"betId":1,"roundId":15,"balance":"990"})"}},
               {{"player", "10.0000", std::nullopt}},
               "15",
               1,
               "10.0000",
               "990.0000",
               std::nullopt,
               std::nullopt},
        RunRow{"a negative round id sends none",
               "-3",
               {{BaccaratBet::Tie, "10.0000"}},
               {{200, R"({"betId":1,"balance":"990"})"}},
               {{"tie", "10.0000", std::nullopt}},
               "-3",
               1,
               "10.0000",
               "990.0000",
               std::nullopt,
               std::nullopt},
        RunRow{"a stake that is no decimal amount ends the run with an answer",
               "12",
               {{BaccaratBet::Player, "10.0000"}, {BaccaratBet::Banker, "ten"}, {BaccaratBet::Tie, "5.0000"}},
               {{200, R"({"betId":1,"roundId":12,"balance":"990"})"}},
               {{"player", "10.0000", 12}},
               "12",
               1,
               "10.0000",
               "990.0000",
               "validation_error",
               std::nullopt},
        RunRow{"a first stake that is no amount sends nothing",
               "12",
               {{BaccaratBet::Player, ""}},
               {},
               {},
               "12",
               0,
               "0.0000",
               std::nullopt,
               "validation_error",
               std::nullopt}),
    TestNames::From(&RunRow::Why));

// The handler is called from inside PlaceBets, without sign-in or a turn of the loop. The text
// comes back neither trimmed nor parsed.
TEST(BaccaratBets, NoSelectionsAnswerAtOnceWithTheRoundIdTextUnchanged)
{
    BaccaratWorld world;
    std::vector<BaccaratBetAck> acks;
    world.Client->PlaceBets(" 12x", {}, [&](const BaccaratBetAck& a) { acks.push_back(a); });
    ASSERT_EQ(acks.size(), 1U) << "before any wait";
    EXPECT_EQ(acks[0].RoundId, " 12x");
    EXPECT_EQ(acks[0].TotalStaked, "0.0000");
    EXPECT_EQ(acks[0].Accepted, 0);
    EXPECT_FALSE(acks[0].Balance || acks[0].Error || acks[0].Message);
    EXPECT_EQ(world.Transport->Count(), 0U);
}

// A null handler makes the whole call do nothing, even with a signed-in player, a valid bet and a
// reply waiting.
TEST(BaccaratBets, WithoutAnAnswerHandlerNothingIsSent)
{
    BaccaratWorld world;
    world.SignIn(7);
    world.Transport->ReplyJson(200, R"({"betId":1,"roundId":12,"balance":"990"})");
    world.Client->PlaceBets("12", {{BaccaratBet::Player, "10.0000"}}, nullptr);
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->Count(), 0U);
}

// The parameter is the number of replies already released when the client is disposed.
class BaccaratBetsDisposed : public ::testing::TestWithParam<int>
{
};

// Disposal while the n-th of three replies is awaited: no further bet, no answer.
TEST_P(BaccaratBetsDisposed, DuringAnAwaitEndTheRunWithoutAnAnswer)
{
    const int awaited = GetParam();
    BaccaratWorld world;
    world.SignIn(7);
    // A held request stays unanswered until Release is called with its index, which lets the test
    // stop at a chosen await.
    for (int i = 0; i < 3; ++i)
        world.Transport->Hold();
    int answers = 0;
    world.Client->PlaceBets(
        "12",
        {{BaccaratBet::Player, "10.0000"}, {BaccaratBet::Banker, "10.0000"}, {BaccaratBet::Tie, "10.0000"}},
        [&](const BaccaratBetAck&) { ++answers; });
    for (int i = 0; i < awaited; ++i) {
        // Bet i has to be sent before its reply can be released, so the loop runs first.
        world.Loop.RunUntilIdle();
        world.Transport->Release(static_cast<size_t>(i),
                                 HttpResult::Answered(200, R"({"betId":1,"balance":"1"})"));
    }
    world.Loop.RunUntilIdle();
    // With awaited = 1, bet 0 is answered and bet 1 is pending, so two requests are out.
    ASSERT_EQ(world.Transport->Count(), static_cast<size_t>(awaited + 1));
    world.Client->Dispose();
    // The pending reply is a success, which in a live client leads to the next bet or, after the
    // last one, to the answer.
    world.Transport->Release(static_cast<size_t>(awaited),
                             HttpResult::Answered(200, R"({"betId":1,"balance":"1"})"));
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->Count(), static_cast<size_t>(awaited + 1)) << "nothing more is sent";
    EXPECT_EQ(answers, 0);
}

INSTANTIATE_TEST_SUITE_P(EachAwait, BaccaratBetsDisposed, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& param) {
                             // Shifts the zero-based parameter to a one-based name, so 0 runs as
                             // Bet1.
                             return "Bet" + std::to_string(param.param + 1);
                         });

} // namespace
} // namespace Casino::Games::Baccarat
