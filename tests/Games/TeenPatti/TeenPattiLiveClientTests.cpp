// The Teen Patti client on the wire: what each operation sends, what it makes of the answers and
// refusals, what it answers by itself without sending, and that nothing comes after Dispose.
#include "Games/TeenPatti/TeenPattiLiveClient.h"

#include "GameKit/Live/LiveTestSupport.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::TeenPatti {
namespace {

using Platform::Net::HttpResult;

// An open bet waiting for the player's choice. It has no dealer key, and betId is a JSON number
// that the views must show as the text "12".
constexpr const char* kDecision = R"({"betId":12,"status":"open","stake":"100.0000","balance":"900.0000",
  "view":{"phase":"decision","player":["As","Kd","Qh"],"playerRank":{"category":"sequence"}}})";

// Gives each test a signed-in world, one client and one list of received views. Callbacks from
// Collect() capture the fixture itself, so they may only run while it is alive.
class TeenPattiClientWire : public ::testing::Test
{
protected:
    // The member initialisers run before this body, so the client already exists when the sign-in
    // happens.
    TeenPattiClientWire() { world.SignIn(); }

    // Runs the loop until every answer is in.
    void Settle() { world.Loop.RunUntilIdle(); }

    // Requests are counted from zero over the whole test, in the order they were sent, so the
    // third operation of a test is Sent(2).
    [[nodiscard]] const Platform::Net::HttpRequest& Sent(std::size_t i = 0) const
    {
        return world.Transport->Requests().at(i);
    }

    // Must stay declared before client, whose initialiser reads world.Api; members are built in
    // declaration order and destroyed in reverse.
    Live::Testing::KitWorld world;
    std::shared_ptr<TeenPattiLiveClient> client = std::make_shared<TeenPattiLiveClient>(world.Api);
    // Never cleared between steps, so the sizes the tests check are running totals.
    std::vector<TeenPattiView> views;
    std::function<void(TeenPattiView)> Collect()
    {
        return [this](TeenPattiView v) { views.push_back(std::move(v)); };
    }
};

// One bet goes through deal, action and read. The reply is scripted before each call, and Settle()
// must run before the request and the view are checked.
TEST_F(TeenPattiClientWire, ADealPostsOnlyTheStakeAndAStepPostsTheBetIdAndTheActionType)
{
    world.Transport->ReplyJson(200, kDecision);
    client->Deal("100", Collect());
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_EQ(Sent(0).Method, "POST");
    EXPECT_TRUE(Sent(0).Url.ends_with("/games/teen_patti_dealer/bet")) << Sent(0).Url;
    // Parsing and printing the body again leaves layout out of the comparison. The entered "100"
    // must go out as "100.0000", with nothing else beside it.
    EXPECT_EQ(Net::JsonValue::Parse(Sent(0).Body).ToString(), R"({"stake":"100.0000"})");
    ASSERT_EQ(views.size(), 1U);
    EXPECT_EQ(views[0].BetId, "12");
    EXPECT_EQ(views[0].State, TeenPattiState::PlayerDecision);

    world.Transport->ReplyJson(200, kDecision);
    // The spaces around the id are deliberate: they must be trimmed, and the id sent as the bare
    // number 12, not as a string.
    client->Act(" 12 ", "fold", Collect());
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), 2U);
    EXPECT_TRUE(Sent(1).Url.ends_with("/games/teen_patti_dealer/action")) << Sent(1).Url;
    EXPECT_EQ(Net::JsonValue::Parse(Sent(1).Body).ToString(), R"({"betId":12,"action":{"type":"fold"}})");

    world.Transport->ReplyJson(200, kDecision);
    client->Read("12", Collect());
    Settle();
    EXPECT_EQ(Sent(2).Method, "GET");
    EXPECT_TRUE(Sent(2).Url.ends_with("/games/teen_patti_dealer/bets/12")) << Sent(2).Url;
    // One view for each of the three operations; a callback that ran twice or not at all would
    // change this total.
    EXPECT_EQ(views.size(), 3U);
}

// One Act call that the client must refuse by itself: the id and action passed in, and the error
// code expected in the view.
struct LocalRow
{
    const char* Why;
    const char* BetId;
    const char* Action;
    const char* Code;
};

class AnsweredAtOnce : public ::testing::TestWithParam<LocalRow>
{
};

// Checks two separate things: the error view arrives inside the Act call, and no request follows
// later.
TEST_P(AnsweredAtOnce, WithoutSendingAnything)
{
    const LocalRow& row = GetParam();
    Live::Testing::KitWorld world;
    world.SignIn();
    auto client = std::make_shared<TeenPattiLiveClient>(world.Api);
    std::vector<TeenPattiView> views;
    client->Act(row.BetId, row.Action, [&](TeenPattiView v) { views.push_back(std::move(v)); });
    // The loop has not run yet, so a callback posted to it would leave the list empty here. The
    // assertion stops the test before views[0] is read from an empty list.
    ASSERT_EQ(views.size(), 1U) << "answered before the call returns";
    EXPECT_EQ(views[0].Error, row.Code);
    EXPECT_FALSE(views[0].Message.has_value());
    EXPECT_TRUE(views[0].BetId.empty()) << "an error view carries nothing else";
    // Running the loop gives a wrongly queued request the chance to go out, so the check below
    // also catches late sends.
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(world.Transport->Requests().empty());
}

// Each row breaks one argument only: bad ids come with a valid action, bad actions with the valid
// id 12. "Play" fails because action names are matched by case.
INSTANTIATE_TEST_SUITE_P(Cases, AnsweredAtOnce,
                         ::testing::Values(LocalRow{"a zero id", "0", "play", "not_found"},
                                           LocalRow{"a negative id", "-5", "play", "not_found"},
                                           LocalRow{"letters", "abc", "play", "not_found"},
                                           LocalRow{"an empty id", "", "fold", "not_found"},
                                           LocalRow{"a capital letter", "12", "Play", "validation_error"},
                                           LocalRow{"a step outside the game", "12", "raise",
                                                    "validation_error"}),
                         TestNames::From(&LocalRow::Why));

// A transport answer to Deal and the error view it must become. An empty Message means that the
// view must carry none, which is different from an empty text.
struct RefusalRow
{
    const char* Why;
    HttpResult Answer;
    const char* Code;
    std::optional<std::string> Message;
};

class DealRefused : public ::testing::TestWithParam<RefusalRow>
{
};

// Unlike a failed read, a failed deal must reach the caller, exactly once and with the state left
// at Idle.
TEST_P(DealRefused, ComesBackAsAnErrorView)
{
    const RefusalRow& row = GetParam();
    Live::Testing::KitWorld world;
    world.SignIn();
    auto client = std::make_shared<TeenPattiLiveClient>(world.Api);
    world.Transport->Reply(row.Answer);
    std::vector<TeenPattiView> views;
    client->Deal("100.00", [&](TeenPattiView v) { views.push_back(std::move(v)); });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(views.size(), 1U);
    EXPECT_EQ(views[0].Error, row.Code);
    EXPECT_EQ(views[0].Message, row.Message);
    EXPECT_EQ(views[0].State, TeenPattiState::Idle);
}

// The first two rows pass the server's code and message through untouched. The third is a 200 with
// a roundId but neither status nor view, so success by status code alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, DealRefused,
    ::testing::Values(
        RefusalRow{
            "the servers code and message",
            HttpResult::Answered(402, R"({"error":"insufficient_funds","message":"Not enough balance."})"),
            "insufficient_funds", "Not enough balance."},
        RefusalRow{
            "a code outside the error kinds arrives unchanged",
            HttpResult::Answered(409, R"({"error":"stake_out_of_range","message":"Outside the limits."})"),
            "stake_out_of_range", "Outside the limits."},
        RefusalRow{"a round acceptance is no instant bet",
                   HttpResult::Answered(200, R"({"betId":3,"roundId":5,"stake":"100.0000"})"),
                   "malformed_response", std::nullopt}),
    TestNames::From(&RefusalRow::Why));

// "ten" cannot be turned into a stake, so the caller gets an error view and the transport sees no
// request.
TEST_F(TeenPattiClientWire, AnAnteThatIsNoAmountFailsAsInternalWithoutABet)
{
    client->Deal("ten", Collect());
    Settle();
    ASSERT_EQ(views.size(), 1U);
    EXPECT_EQ(views[0].Error, "internal_error");
    EXPECT_FALSE(views[0].Message.has_value());
    EXPECT_TRUE(world.Transport->Requests().empty());
}

// The first half lets a 404 and a 500 answer two reads, and neither callback may run. The second
// half relies on views still being empty from the first.
TEST_F(TeenPattiClientWire, ReadsFailSilentlyAndNothingAnswersAfterDispose)
{
    world.Transport->ReplyJson(404, R"({"error":"not_found","message":"No such bet."})");
    client->Read("12", Collect());
    std::vector<std::string> balances;
    world.Transport->ReplyJson(500, R"({"error":"internal_error","message":"x"})");
    client->Balance([&](const std::string& b) { balances.push_back(b); });
    Settle();
    EXPECT_TRUE(views.empty());
    EXPECT_TRUE(balances.empty());

    // Holding the transport keeps the deal unanswered while Dispose runs. The reply released
    // afterwards is a valid decision, so only the disposal can explain the silence.
    world.Transport->Hold();
    client->Deal("100", Collect());
    client->Dispose();
    world.Transport->Release(0, HttpResult::Answered(200, kDecision));
    Settle();
    EXPECT_TRUE(views.empty()) << "a reply in flight at Dispose reaches nobody";
}

// A limit of 0 must be sent as 1. Of the two bets in the reply, the open bet 3 is dropped and the
// lost bet 2 becomes the only record.
TEST_F(TeenPattiClientWire, RecentHandsAsksForAtLeastOneAndSkipsOpenHands)
{
    world.Transport->ReplyJson(200, R"({"bets":[{"betId":3,"status":"open","stake":"100.0000"},
      {"betId":2,"status":"lost","stake":"100.0000","payout":"0.0000","settledAt":"2026-01-01T00:00:00Z",
       "selection":{"view":{"result":"dealer_wins","settlement":{"wagered":"200.0000"}}}}]})");
    std::vector<std::vector<TeenPattiHandRecord>> pages;
    client->RecentHands(0,
                        [&](std::vector<TeenPattiHandRecord> hands) { pages.push_back(std::move(hands)); });
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_NE(Sent().Url.find("/games/teen_patti_dealer/history?limit=1"), std::string::npos) << Sent().Url;
    // One page even though a bet was skipped: the callback runs once with the whole list, not once
    // for each hand.
    ASSERT_EQ(pages.size(), 1U);
    ASSERT_EQ(pages[0].size(), 1U);
    EXPECT_EQ(pages[0][0].BetId, "2");
    EXPECT_EQ(pages[0][0].Result, HandResult::DealerWins);
}

// Ravi's win comes first but belongs to another game, so Asha's is reported; Meera's is larger and
// of this table, yet comes second and is left out.
TEST_F(TeenPattiClientWire, RecentWinsReportsTheFirstWinOfThisTableOnly)
{
    world.Transport->ReplyJson(200, R"({"wins":[
      {"displayName":"Ravi","gameSlug":"crash","payout":"50.0000","multiplier":"5.0000","currency":"INR"},
      {"displayName":"Asha","gameSlug":"teen_patti_dealer","payout":"400.0000","multiplier":"4.0000","currency":"INR"},
      {"displayName":"Meera","gameSlug":"teen_patti_dealer","payout":"900.0000","multiplier":"9.0000","currency":"INR"}]})");
    std::vector<TeenPattiWin> wins;
    client->RecentWins([&](TeenPattiWin w) { wins.push_back(std::move(w)); });
    Settle();
    ASSERT_EQ(wins.size(), 1U);
    EXPECT_EQ(wins[0].Who, "Asha");
    EXPECT_EQ(wins[0].Payout, "400.0000");
    EXPECT_EQ(wins[0].Currency, "INR");

    world.Transport->ReplyJson(200,
                               R"({"wins":[{"displayName":"Ravi","gameSlug":"crash","payout":"5.0000"}]})");
    client->RecentWins([&](TeenPattiWin w) { wins.push_back(std::move(w)); });
    Settle();
    // The total is still the 1 from the first call, so the second callback did not run.
    EXPECT_EQ(wins.size(), 1U) << "no win of this table reports nothing";
}

} // namespace
} // namespace Casino::Games::TeenPatti
