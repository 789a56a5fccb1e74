// The blackjack client on the wire: a deal is a stake-only bet followed by its "deal" step (and
// a failed step leaves the bet to the next deal), each move's body, what it answers by itself
// without sending, the resume paths, and reads that fall back instead of failing.
#include "Games/Blackjack/BlackjackLiveClient.h"

#include "GameKit/Live/LiveTestSupport.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Blackjack {
namespace {

using Platform::Net::HttpResult;

// The bet is accepted but no cards are out: dealt is false. It serves both as the answer to a bet
// and as the read of a bet that was never dealt.
constexpr const char* kPlaced = R"({"betId":31,"status":"open","stake":"100.0000","balance":"900.0000",
  "view":{"phase":"betting","dealt":false,"baseStake":"100.0000"}})";
// The same bet 31 after its deal step, with the player to act on 9 + 7 = 16 against a dealer's 5.
constexpr const char* kDealt = R"({"betId":31,"status":"open","stake":"100.0000","balance":"900.0000",
  "view":{"phase":"player","dealt":true,"baseStake":"100.0000","dealer":["5d"],"dealerTotal":5,
  "hands":[{"cards":["9s","7h"],"total":16,"stake":"100.0000","legal":{"hit":true,"stand":true,"double":true}}],
  "activeHand":0}})";

class BlackjackClientWire : public ::testing::Test
{
protected:
    BlackjackClientWire() { world.SignIn(); }

    // Queued replies reach the client when the loop runs. Running until idle also covers requests
    // that the client sends in response to a reply.
    void Settle() { world.Loop.RunUntilIdle(); }
    [[nodiscard]] const Platform::Net::HttpRequest& Sent(std::size_t i) const
    {
        // at() throws for a request that was never sent, so a wrong index fails the test instead
        // of reading past the end.
        return world.Transport->Requests().at(i);
    }
    [[nodiscard]] std::string Body(std::size_t i) const
    {
        // Parsing and printing again removes differences in spacing, so the tests can compare with
        // compact JSON.
        return Net::JsonValue::Parse(Sent(i).Body).ToString();
    }

    std::function<void(BlackjackView)> Collect()
    {
        // Appends and does not overwrite, so the size of views tells how many times the client
        // answered.
        return [this](BlackjackView v) { views.push_back(std::move(v)); };
    }

    // Declared before client because the client is built from world.Api; it is also destroyed
    // after it.
    Live::Testing::KitWorld world;
    std::shared_ptr<BlackjackLiveClient> client = std::make_shared<BlackjackLiveClient>(world.Api);
    std::vector<BlackjackView> views;
};

TEST_F(BlackjackClientWire, ADealPlacesAStakeOnlyBetAndThenSendsItsDealStep)
{
    // Replies are handed out in the order they are queued: the first answers the bet and the
    // second the deal step.
    world.Transport->ReplyJson(200, kPlaced);
    world.Transport->ReplyJson(200, kDealt);
    client->Deal("100.0000", Collect());
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), 2U);
    EXPECT_TRUE(Sent(0).Url.ends_with("/games/blackjack/bet")) << Sent(0).Url;
    EXPECT_EQ(Body(0), R"({"stake":"100.0000"})");
    EXPECT_TRUE(Sent(1).Url.ends_with("/games/blackjack/action")) << Sent(1).Url;
    EXPECT_EQ(Body(1), R"({"betId":31,"action":{"type":"deal"}})");
    ASSERT_EQ(views.size(), 1U) << "only the dealt view reaches the screen";
    EXPECT_EQ(views[0].State, BlackjackState::PlayerActing);
    // Undealt() holds the id of a bet still waiting for its deal step, and 0 when there is none.
    EXPECT_EQ(client->Undealt(), 0);
}

TEST_F(BlackjackClientWire, ABetWhoseDealStepFailedIsDealtByTheNextDealWithoutASecondStake)
{
    world.Transport->ReplyJson(200, kPlaced);
    // Fails the second request only. By then the bet is accepted and the stake is taken, so the
    // client must not forget it.
    world.Transport->ReplyJson(503, R"({"error":"internal_error","message":"Try again."})");
    client->Deal("100.0000", Collect());
    Settle();
    ASSERT_EQ(views.size(), 1U);
    EXPECT_FALSE(views[0].Error.empty());
    EXPECT_EQ(client->Undealt(), 31) << "the bet stays for the next deal";

    world.Transport->ReplyJson(200, kDealt);
    // A different stake is asked for on purpose. Bet 31 already carries 100.0000, so this call
    // sends just the deal step and the 500.0000 is not sent.
    client->Deal("500.0000", Collect());
    Settle();
    // One bet, one failed deal step and one repeated deal step.
    ASSERT_EQ(world.Transport->Requests().size(), 3U);
    EXPECT_TRUE(Sent(2).Url.ends_with("/games/blackjack/action")) << "no second bet: " << Sent(2).Url;
    EXPECT_EQ(Body(2), R"({"betId":31,"action":{"type":"deal"}})");
    ASSERT_EQ(views.size(), 2U);
    EXPECT_EQ(views[1].BetId, "31");
    EXPECT_EQ(client->Undealt(), 0);
}

TEST_F(BlackjackClientWire, ARoundAcceptanceIsMalformedAndNothingMoreIsSent)
{
    // The reply is readable and has a valid id, but it has the shape of a round game: a roundId
    // and neither a status nor a view. Unlike the spoiled replies further down, it is refused
    // without reading the history.
    world.Transport->ReplyJson(200, R"({"betId":3,"roundId":5,"stake":"100.0000"})");
    client->Deal("100.0000", Collect());
    Settle();
    ASSERT_EQ(views.size(), 1U);
    EXPECT_EQ(views[0].Error, "malformed_response");
    // -1 stands for no active hand, since 0 is already the first hand.
    EXPECT_EQ(views[0].ActiveHand, -1);
    EXPECT_EQ(world.Transport->Requests().size(), 1U);
    // Bet 3 is not kept for a later deal, so the next Deal starts with a new bet.
    EXPECT_EQ(client->Undealt(), 0);
}

// A bet reply that cannot be read leaves the stake's fate unknown: the client reads the table's
// latest bet back and deals the open hand it finds, never a refusal and never a second stake.
struct SpoiledRow
{
    const char* Why;
    // The raw body sent with status 200 in answer to the bet.
    const char* Reply;
};

class BlackjackSpoiledReply : public ::testing::TestWithParam<SpoiledRow>
{
};

constexpr const char* kOpenLatest =
    R"({"gameSlug":"blackjack","bets":[{"betId":31,"status":"open","stake":"100.0000"}]})";
// The latest bet is over, so it gives no open hand to recover.
constexpr const char* kSettledLatest =
    R"({"gameSlug":"blackjack","bets":[{"betId":30,"status":"settled","stake":"100.0000"}]})";

// Follows the recovery through four requests: the spoiled bet, the history read that finds bet 31
// open, the read of that bet and its deal step.
TEST_P(BlackjackSpoiledReply, ReadsTheOpenHandBackAndDealsIt)
{
    Live::Testing::KitWorld world;
    world.SignIn();
    auto client = std::make_shared<BlackjackLiveClient>(world.Api);
    std::vector<BlackjackView> views;
    world.Transport->ReplyJson(200, GetParam().Reply);
    world.Transport->ReplyJson(200, kOpenLatest);
    // The bet read reports dealt as false, which is why a deal step has to follow.
    world.Transport->ReplyJson(200, kPlaced);
    world.Transport->ReplyJson(200, kDealt);
    client->Deal("100.0000", [&](BlackjackView v) { views.push_back(std::move(v)); });
    world.Loop.RunUntilIdle();

    const auto& sent = world.Transport->Requests();
    ASSERT_EQ(sent.size(), 4U);
    EXPECT_TRUE(sent[0].Url.ends_with("/games/blackjack/bet")) << sent[0].Url;
    EXPECT_NE(sent[1].Url.find("/games/blackjack/history"), std::string::npos) << sent[1].Url;
    EXPECT_TRUE(sent[2].Url.ends_with("/games/blackjack/bets/31")) << sent[2].Url;
    // The id 31 can only come from the history, because the replies to the bet carry no usable
    // one.
    EXPECT_EQ(Net::JsonValue::Parse(sent[3].Body).ToString(), R"({"betId":31,"action":{"type":"deal"}})");
    // The caller gets one answer for the whole recovery and sees nothing of the steps between.
    ASSERT_EQ(views.size(), 1U);
    EXPECT_TRUE(views[0].Error.empty()) << views[0].Error;
    EXPECT_EQ(views[0].BetId, "31");
    EXPECT_EQ(views[0].State, BlackjackState::PlayerActing);
    EXPECT_EQ(views[0].Balance, "900.0000");
}

// The first four bodies are valid JSON but not objects. The other four are complete bet objects in
// which only the betId is unusable, so a good status, stake and balance must not be enough to
// accept the bet.
INSTANTIATE_TEST_SUITE_P(
    Rows, BlackjackSpoiledReply,
    ::testing::Values(
        SpoiledRow{"NullBody", "null"}, SpoiledRow{"NaNText", R"("NaN")"},
        SpoiledRow{"TwentyDigits", "12345678901234567890"}, SpoiledRow{"NegativeFigure", "-5"},
        SpoiledRow{"NullBetId", R"({"betId":null,"status":"open","stake":"100.0000","balance":"900.0000"})"},
        SpoiledRow{"NaNBetId", R"({"betId":"NaN","status":"open","stake":"100.0000","balance":"900.0000"})"},
        // Past 64 bits: no bet id reads from it.
        SpoiledRow{
            "HugeBetId",
            R"({"betId":12345678901234567890,"status":"open","stake":"100.0000","balance":"900.0000"})"},
        SpoiledRow{"NegativeBetId",
                   R"({"betId":-31,"status":"open","stake":"100.0000","balance":"900.0000"})"}),
    TestNames::From(&SpoiledRow::Why));

TEST_F(BlackjackClientWire, AnUnreadableReplyWithNoOpenHandBehindItDealsNothing)
{
    world.Transport->ReplyJson(200, "null");
    // The history answers properly here, but bet 30 is settled. The client therefore stops after
    // two requests and reports the original bet as malformed.
    world.Transport->ReplyJson(200, kSettledLatest);
    client->Deal("100.0000", Collect());
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), 2U) << "no bet read and no deal step for a settled bet";
    ASSERT_EQ(views.size(), 1U);
    EXPECT_EQ(views[0].Error, "malformed_response");
    // With nothing kept, the next Deal places a new bet.
    EXPECT_EQ(client->Undealt(), 0);
}

struct StepRow
{
    const char* Why;
    const char* Action;
    // Keeps a missing amount apart from an empty one; both have a row below.
    std::optional<std::string> Amount;
    // Only the inner action object. The test wraps it with the bet id.
    const char* Body;
};

class BlackjackStepBody : public ::testing::TestWithParam<StepRow>
{
};

TEST_P(BlackjackStepBody, IsTheActionObjectOfTheMove)
{
    const StepRow& row = GetParam();
    Live::Testing::KitWorld world;
    world.SignIn();
    auto client = std::make_shared<BlackjackLiveClient>(world.Api);
    // What comes back does not matter to these rows; any readable view lets the move finish.
    world.Transport->ReplyJson(200, kDealt);
    std::vector<BlackjackView> views;
    client->Act("31", row.Action, row.Amount, [&](BlackjackView v) { views.push_back(std::move(v)); });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    // Act takes the id as the text "31", and it goes out as the JSON number 31.
    EXPECT_EQ(Net::JsonValue::Parse(world.Transport->Requests()[0].Body).ToString(),
              std::string(R"({"betId":31,"action":)") + row.Body + "}");
    EXPECT_EQ(views.size(), 1U);
}

// Only insurance sends an amount. The double is given 50 and drops it, while insurance with a
// missing or empty amount sends "0", so the field is present in both cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlackjackStepBody,
    ::testing::Values(StepRow{"hit", "hit", std::nullopt, R"({"type":"hit"})"},
                      StepRow{"a double ignores an amount", "double", "50", R"({"type":"double"})"},
                      StepRow{"insurance carries its amount", "insure", "50.0000",
                              R"({"type":"insure","amount":"50.0000"})"},
                      StepRow{"insurance without an amount sends zero", "insure", std::nullopt,
                              R"({"type":"insure","amount":"0"})"},
                      StepRow{"insurance with an empty amount sends zero", "insure", "",
                              R"({"type":"insure","amount":"0"})"},
                      StepRow{"even money", "even_money", std::nullopt, R"({"type":"even_money"})"},
                      StepRow{"the deal step", "deal", std::nullopt, R"({"type":"deal"})"}),
    TestNames::From(&StepRow::Why));

// The code is the error expected from the client's own check of the id and the move.
struct LocalRow
{
    const char* Why;
    const char* BetId;
    const char* Action;
    const char* Code;
};

class BlackjackAnsweredAtOnce : public ::testing::TestWithParam<LocalRow>
{
};

TEST_P(BlackjackAnsweredAtOnce, WithoutSendingAnything)
{
    const LocalRow& row = GetParam();
    Live::Testing::KitWorld world;
    world.SignIn();
    auto client = std::make_shared<BlackjackLiveClient>(world.Api);
    std::vector<BlackjackView> views;
    client->Act(row.BetId, row.Action, std::nullopt, [&](BlackjackView v) { views.push_back(std::move(v)); });
    // Checked before the loop has run, which proves that the callback is called inside Act.
    // Callers must be ready for that.
    ASSERT_EQ(views.size(), 1U) << "answered before the call returns";
    EXPECT_EQ(views[0].Error, row.Code);
    EXPECT_EQ(views[0].ActiveHand, -1);
    EXPECT_FALSE(views[0].Hands.has_value()) << "an error view carries nothing else";
    // Runs whatever may have been queued, so that the check below would also catch a request sent
    // later.
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(world.Transport->Requests().empty());
}

// Four rows break the id and keep a valid move; two keep the valid id 31 and break the move. An id
// has to be a positive number, and moves are compared with their case, so "Hit" is not "hit".
INSTANTIATE_TEST_SUITE_P(Cases, BlackjackAnsweredAtOnce,
                         ::testing::Values(LocalRow{"an empty id", "", "hit", "not_found"},
                                           LocalRow{"letters", "abc", "hit", "not_found"},
                                           LocalRow{"a zero id", "0", "stand", "not_found"},
                                           LocalRow{"a negative id", "-4", "stand", "not_found"},
                                           LocalRow{"a capital letter", "31", "Hit", "validation_error"},
                                           LocalRow{"a move outside the game", "31", "surrender",
                                                    "validation_error"}),
                         TestNames::From(&LocalRow::Why));

struct ResumeRow
{
    const char* Why;
    std::vector<HttpResult> Answers;
    // 1 when the history already settles the matter, 2 when an open bet is read as well.
    std::size_t Requests;
    BlackjackState State;
    // Empty when there is nothing to resume.
    const char* BetId;
};

class BlackjackResume : public ::testing::TestWithParam<ResumeRow>
{
};

TEST_P(BlackjackResume, ReadsTheLatestBetOnlyWhenItIsOpen)
{
    const ResumeRow& row = GetParam();
    Live::Testing::KitWorld world;
    world.SignIn();
    auto client = std::make_shared<BlackjackLiveClient>(world.Api);
    // Queued in the order of the requests: the history first, then the bet if one is read.
    for (const HttpResult& answer : row.Answers)
        world.Transport->Reply(answer);
    std::vector<BlackjackView> views;
    client->Resume([&](BlackjackView v) { views.push_back(std::move(v)); });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Transport->Requests().size(), row.Requests);
    EXPECT_NE(world.Transport->Requests()[0].Url.find("/games/blackjack/history?limit=1"), std::string::npos);
    ASSERT_EQ(views.size(), 1U);
    // A bet that was accepted but not dealt comes back as Dealing, not as Idle, so the stake stays
    // visible to the screen.
    EXPECT_EQ(views[0].State, row.State);
    EXPECT_EQ(views[0].BetId, row.BetId);
    // Failed reads end in the same Idle view as an empty history.
    EXPECT_TRUE(views[0].Error.empty()) << "a resume never reports an error";
}

// In the row with two bets the latest, 32, is lost. Bet 31 is still open but is ignored, and no
// bet read follows. The last two rows fail one of the two reads each.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlackjackResume,
    ::testing::Values(
        ResumeRow{"an open hand in play",
                  {HttpResult::Answered(200, R"({"bets":[{"betId":31,"status":"open","stake":"100.0000"}]})"),
                   HttpResult::Answered(200, kDealt)},
                  2,
                  BlackjackState::PlayerActing,
                  "31"},
        ResumeRow{"an open bet never dealt",
                  {HttpResult::Answered(200, R"({"bets":[{"betId":31,"status":"open","stake":"100.0000"}]})"),
                   HttpResult::Answered(200, kPlaced)},
                  2,
                  BlackjackState::Dealing,
                  "31"},
        ResumeRow{"a settled latest row, even with an older one open",
                  {HttpResult::Answered(200, R"({"bets":[{"betId":32,"status":"lost","stake":"100.0000"},
                    {"betId":31,"status":"open","stake":"100.0000"}]})")},
                  1,
                  BlackjackState::Idle,
                  ""},
        ResumeRow{"no history", {HttpResult::Answered(200, R"({"bets":[]})")}, 1, BlackjackState::Idle, ""},
        ResumeRow{"a failed history read",
                  {HttpResult::Answered(500, R"({"error":"internal_error","message":"x"})")},
                  1,
                  BlackjackState::Idle,
                  ""},
        ResumeRow{"a failed bet read",
                  {HttpResult::Answered(200, R"({"bets":[{"betId":31,"status":"open","stake":"100.0000"}]})"),
                   HttpResult::Answered(404, R"({"error":"not_found","message":"No such bet."})")},
                  2,
                  BlackjackState::Idle,
                  ""}),
    TestNames::From(&ResumeRow::Why));

TEST_F(BlackjackClientWire, HistoryAndWinsFallBackToEmptyListsAndNothingAnswersAfterDispose)
{
    world.Transport->ReplyJson(500, R"({"error":"internal_error","message":"x"})");
    world.Transport->ReplyJson(500, R"({"error":"internal_error","message":"x"})");
    // Wins adds 100 to its size, so the two empty answers can be told apart: 0 is the history and
    // 100 the wins. The comparison also fixes their order.
    std::vector<std::size_t> sizes;
    client->History(12, [&](std::vector<Models::BetHistoryEntry> rows) { sizes.push_back(rows.size()); });
    client->Wins([&](std::vector<Models::FeedWinEvent> wins) { sizes.push_back(wins.size() + 100); });
    Settle();
    EXPECT_EQ(sizes, (std::vector<std::size_t>{0, 100})) << "each answers once, empty";
    EXPECT_NE(Sent(0).Url.find("/games/blackjack/history?limit=12"), std::string::npos) << Sent(0).Url;

    // Keeps the bet's reply back so that Dispose can run while the request is still under way.
    world.Transport->Hold();
    client->Deal("100.0000", Collect());
    client->Dispose();
    // The accepted bet would normally lead to a deal step, so this reply shows that a disposed
    // client neither answers nor goes on.
    world.Transport->Release(0, HttpResult::Answered(200, kPlaced));
    Settle();
    EXPECT_TRUE(views.empty()) << "a reply in flight at Dispose reaches nobody";
    // The three are the history, the wins and the bet; a deal step would be the fourth.
    EXPECT_EQ(world.Transport->Requests().size(), 3U) << "and no deal step follows it";
}

} // namespace
} // namespace Casino::Games::Blackjack
