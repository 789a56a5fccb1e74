// The Pai Gow client on the wire: the deal and the two steps it sends, bet ids it refuses
// without a request, refusals it passes on with the bet id, the open-hand check, the history and
// wins it keeps, and silence after Dispose.
#include "Games/PaiGow/PaiGowLiveClient.h"

#include "GameKit/Live/LiveTestSupport.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::PaiGow {
namespace {

using Platform::Net::HttpResult;

// An open hand as the server sends it: betId is a number while amounts are strings, and there is
// no dealer field. The suggestion is given as card codes, not as indices.
constexpr const char* kDealt = R"({"betId":31,"gameSlug":"pai_gow_poker","status":"open","stake":"25.0000",
  "balance":"975.0000","view":{"phase":"setting","player":["As","Kd","Kh","9c","5s","3d","JK"],
  "houseWaySuggestion":{"back":["Kd","Kh","As","JK","9c"],"front":["5s","3d"],"houseWayRule":3},"autoSet":false}})";

// The same bet once finished. The dealer's cards, the winner of each half and the result are
// present, and autoSet sits inside the view, where kDealt has it beside the view.
constexpr const char* kSettled = R"({"betId":31,"gameSlug":"pai_gow_poker","status":"lost","stake":"25.0000",
  "payout":"0.0000","multiplier":"0.0000","balance":"975.0000","view":{"phase":"settled",
  "player":["As","Kd","Kh","9c","5s","3d","JK"],"dealer":["Qs","Qd","8h","8c","4s","4d","2h"],
  "backWinner":"dealer","frontWinner":"dealer","result":"dealer_wins","autoSet":true}})";

class PaiGowClientWire : public ::testing::Test
{
protected:
    // Signing in comes before any test body runs, so each test starts with a session.
    PaiGowClientWire() { world.SignIn(); }

    // Runs the loop until no work is left. Replies reach the callbacks during this call, so checks
    // on views belong after it, except where a test wants an answer given at once.
    void Settle() { world.Loop.RunUntilIdle(); }
    // at() throws when there is no such request, which fails the test instead of reading past the
    // end of the list.
    [[nodiscard]] const Platform::Net::HttpRequest& Sent(std::size_t i = 0) const
    {
        return world.Transport->Requests().at(i);
    }
    // Parsing and printing the body again makes the comparison independent of the spacing the
    // client wrote.
    [[nodiscard]] std::string SentBody(std::size_t i = 0) const
    {
        return Net::JsonValue::Parse(Sent(i).Body).ToString();
    }
    // The callback appends to the fixture's list, so the size of views tells how many answers came
    // and its order tells when.
    std::function<void(PgView)> Collect()
    {
        return [this](PgView v) { views.push_back(std::move(v)); };
    }

    Live::Testing::KitWorld world;
    // Built from world.Api, so it has to be declared after world.
    std::shared_ptr<PaiGowLiveClient> client = std::make_shared<PaiGowLiveClient>(world.Api);
    std::vector<PgView> views;
};

TEST_F(PaiGowClientWire, TheDealPostsOnlyTheStakeAndReadsTheOpenHand)
{
    // The reply is queued before the call, because the transport needs it by the time the loop
    // runs the request.
    world.Transport->ReplyJson(200, kDealt);
    client->Deal("25", Collect());
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_EQ(Sent().Method, "POST");
    EXPECT_TRUE(Sent().Url.ends_with("/games/pai_gow_poker/bet")) << Sent().Url;
    // The stake "25" goes out with four decimals, and the exact body shows that no other field is
    // sent with it.
    EXPECT_EQ(SentBody(), R"({"stake":"25.0000"})");
    ASSERT_EQ(views.size(), 1U);
    EXPECT_FALSE(views[0].Failed());
    EXPECT_EQ(views[0].BetId, "31");
    EXPECT_EQ(views[0].State, PgState::Setting);
    EXPECT_EQ(views[0].Player.size(), 7U);
    EXPECT_EQ(views[0].HouseWaySuggestion.HouseWayRule, 3);
    // The dealer's cards must stay absent while the player is still arranging, not turn into an
    // empty list.
    EXPECT_FALSE(views[0].Dealer.has_value());
}

TEST_F(PaiGowClientWire, TheStepsSendTheirActionsInOrder)
{
    // Deliberately unsorted, so the body check would catch a client that reorders the indices.
    const std::vector<int32_t> back{4, 0, 2, 6, 1};
    const std::vector<int32_t> front{3, 5};
    world.Transport->ReplyJson(200, kSettled);
    client->Set("31", back, front, Collect());
    world.Transport->ReplyJson(200, kSettled);
    // An id with spaces around it, or with a plus sign as in the third call, is read as the number
    // 31 and sent as such, so the three bodies carry the same betId.
    client->Set(" 31 ", back, {}, Collect());
    world.Transport->ReplyJson(200, kSettled);
    client->AutoSet("+31", Collect());
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), 3U);
    EXPECT_TRUE(Sent(0).Url.ends_with("/games/pai_gow_poker/action")) << Sent(0).Url;
    EXPECT_EQ(SentBody(0), R"({"betId":31,"action":{"type":"set","back":[4,0,2,6,1],"front":[3,5]}})");
    EXPECT_EQ(SentBody(1), R"({"betId":31,"action":{"type":"set","back":[4,0,2,6,1],"front":[]}})")
        << "a missing front is an empty array";
    EXPECT_EQ(SentBody(2), R"({"betId":31,"action":{"type":"auto_set"}})");
    ASSERT_EQ(views.size(), 3U);
    EXPECT_EQ(views[2].State, PgState::Settled);
    EXPECT_EQ(views[2].Result, "dealer_wins");
    EXPECT_TRUE(views[2].AutoSet);
    EXPECT_EQ(views[2].Payout, "0.0000");
}

struct BadIdRow
{
    const char* Why;
    const char* BetId;
};

// Combines the wire fixture with a parameter, so the row tests share the signed-in world and the
// list of views.
class PaiGowBadBetId : public PaiGowClientWire, public ::testing::WithParamInterface<BadIdRow>
{
};

TEST_P(PaiGowBadBetId, IsNotFoundAtOnceWithoutARequest)
{
    const std::string id = GetParam().BetId;
    const std::vector<int32_t> back{0, 1, 2, 3, 4};
    // The five back cards also stand in for the front here; the id is refused first, so the
    // selection plays no part.
    client->Set(id, back, back, Collect());
    client->AutoSet(id, Collect());
    client->Fetch(id, Collect());
    // Checked before Settle on purpose: the callbacks have run inside the calls themselves. A
    // caller must therefore be ready for an answer before the method returns.
    ASSERT_EQ(views.size(), 3U) << "answered before returning";
    for (const PgView& view : views) {
        EXPECT_EQ(view.Error, "not_found");
        // The id comes back as it was given, so the caller can match the answer to its request
        // even when the id is unusable.
        EXPECT_EQ(view.BetId, id);
        EXPECT_FALSE(view.Message.has_value());
    }
    // The loop runs before the transport is checked, so a request that was merely queued would
    // show up too.
    Settle();
    EXPECT_TRUE(world.Transport->Requests().empty());
}

// An id must be a whole number above zero. "0" and "-4" are numbers but out of range, "3.5" is not
// whole, and "abc" and "" are not numbers.
INSTANTIATE_TEST_SUITE_P(Cases, PaiGowBadBetId,
                         ::testing::Values(BadIdRow{"zero", "0"}, BadIdRow{"negative", "-4"},
                                           BadIdRow{"letters", "abc"}, BadIdRow{"empty", ""},
                                           BadIdRow{"a fraction", "3.5"}),
                         TestNames::From(&BadIdRow::Why));

// One server or network failure with the code and message that the resulting view must carry.
struct RefusalRow
{
    const char* Why;
    HttpResult Reply;
    const char* Code;
    std::optional<std::string> Message;
};

class PaiGowRefusals : public PaiGowClientWire, public ::testing::WithParamInterface<RefusalRow>
{
};

TEST_P(PaiGowRefusals, ReachTheScreenAsErrorViews)
{
    const RefusalRow& row = GetParam();
    // One reply is queued for each request, so the deal, the step and the fetch meet the same
    // failure and must report it alike.
    world.Transport->Reply(row.Reply);
    client->Deal("25", Collect());
    world.Transport->Reply(row.Reply);
    client->AutoSet("31", Collect());
    world.Transport->Reply(row.Reply);
    client->Fetch("31", Collect());
    Settle();
    ASSERT_EQ(views.size(), 3U);
    for (const PgView& view : views) {
        EXPECT_EQ(view.Error, row.Code);
        EXPECT_EQ(view.Message, row.Message);
        EXPECT_TRUE(view.Player.empty());
        // Idle with no cards is the default view. A caller therefore has to look at Error first
        // and must not read this state as news about the bet.
        EXPECT_EQ(view.State, PgState::Idle);
    }
    EXPECT_EQ(views[0].BetId, "") << "a refused deal names no bet";
    EXPECT_EQ(views[1].BetId, "31");
    EXPECT_EQ(views[2].BetId, "31");
}

// Server codes pass through word for word, even one that matches none of the client's error kinds,
// such as stake_out_of_range. For a dropped connection the inner text "reset" does not surface;
// the view carries the network code and its readable message.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaiGowRefusals,
    ::testing::Values(
        RefusalRow{
            "insufficient funds",
            HttpResult::Answered(402, R"({"error":"insufficient_funds","message":"Not enough balance."})"),
            "insufficient_funds", "Not enough balance."},
        RefusalRow{"a settled bet",
                   HttpResult::Answered(409, R"({"error":"invalid_state","message":"Settled."})"),
                   "invalid_state", "Settled."},
        RefusalRow{
            "a code outside the error kinds",
            HttpResult::Answered(400, R"({"error":"stake_out_of_range","message":"Outside the limits."})"),
            "stake_out_of_range", "Outside the limits."},
        RefusalRow{"a dropped connection keeps the network layers code",
                   HttpResult::ConnectionFailure("reset"), "network_unreachable",
                   "Cannot reach the server. Check your connection."}),
    TestNames::From(&RefusalRow::Why));

TEST_F(PaiGowClientWire, ADealAnswerWithoutAnInstantStateIsMalformed)
{
    // The status is 200 and the bet has an id, but status and view are missing. Success on the
    // HTTP level alone must not produce an open hand.
    world.Transport->ReplyJson(200, R"({"betId":3,"roundId":5,"stake":"25.0000"})");
    client->Deal("25", Collect());
    Settle();
    ASSERT_EQ(views.size(), 1U);
    EXPECT_EQ(views[0].Error, "malformed_response");
}

TEST_F(PaiGowClientWire, AStakeThatIsNoAmountFailsAsInternalWithoutABet)
{
    // "lots" cannot be read as an amount, so the failure arises in the client. No reply is queued,
    // and the empty request list shows that no stake left the machine.
    client->Deal("lots", Collect());
    Settle();
    ASSERT_EQ(views.size(), 1U);
    EXPECT_EQ(views[0].Error, "internal_error");
    EXPECT_TRUE(world.Transport->Requests().empty());
}

TEST_F(PaiGowClientWire, FetchReadsTheBet)
{
    world.Transport->ReplyJson(200, kSettled);
    client->Fetch("31", Collect());
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_EQ(Sent().Method, "GET");
    EXPECT_NE(Sent().Url.find("/31"), std::string::npos) << Sent().Url;
    ASSERT_EQ(views.size(), 1U);
    EXPECT_EQ(views[0].State, PgState::Settled);
    // ASSERT, because a missing dealer hand means the view was not read as settled and the check
    // after it would say little.
    ASSERT_TRUE(views[0].Dealer.has_value());
    EXPECT_EQ(views[0].BackWinner, "dealer");
}

// The replies are consumed in order: first the history page, then the bet itself where a second
// read is expected. Requests is the exact number of reads, so a needless one fails the case as
// well.
struct OpenRow
{
    const char* Why;
    std::vector<HttpResult> Replies;
    std::size_t Requests;
    bool Reported;
};

class PaiGowCheckOpen : public PaiGowClientWire, public ::testing::WithParamInterface<OpenRow>
{
};

TEST_P(PaiGowCheckOpen, ReportsOnlyAHandStillOpen)
{
    const OpenRow& row = GetParam();
    for (const HttpResult& reply : row.Replies)
        world.Transport->Reply(reply);
    client->CheckOpen(Collect());
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), row.Requests);
    EXPECT_NE(Sent(0).Url.find("/games/pai_gow_poker/history?limit=1"), std::string::npos) << Sent(0).Url;
    // A case without an open hand expects silence, not an error view. A caller cannot tell
    // "nothing open" from "could not find out".
    ASSERT_EQ(views.size(), row.Reported ? 1U : 0U);
    if (row.Reported) {
        EXPECT_EQ(views[0].BetId, "31");
        EXPECT_EQ(views[0].State, PgState::Setting);
    }
}

// The history row only says which bet to read; the bet's own reply decides. If the page says 31 is
// open but the second read returns it settled, nothing is reported, although two requests were
// made. A won or missing newest bet stops after one request, and a failure in either read ends in
// silence.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaiGowCheckOpen,
    ::testing::Values(
        OpenRow{"an open newest hand is read and reported",
                {HttpResult::Answered(200, R"({"bets":[{"betId":31,"status":"open","stake":"25.0000"}]})"),
                 HttpResult::Answered(200, kDealt)},
                2,
                true},
        OpenRow{
            "a settled newest hand is left alone",
            {HttpResult::Answered(
                200,
                R"({"bets":[{"betId":30,"status":"won","stake":"25.0000","outcome":{"result":"push"}}]})")},
            1,
            false},
        OpenRow{"no hands at all", {HttpResult::Answered(200, R"({"bets":[]})")}, 1, false},
        OpenRow{"a hand settled between the two reads",
                {HttpResult::Answered(200, R"({"bets":[{"betId":31,"status":"open","stake":"25.0000"}]})"),
                 HttpResult::Answered(200, kSettled)},
                2,
                false},
        OpenRow{"a failed history read",
                {HttpResult::Answered(500, R"({"error":"internal_error","message":"x"})")},
                1,
                false},
        OpenRow{"a failed bet read",
                {HttpResult::Answered(200, R"({"bets":[{"betId":31,"status":"open","stake":"25.0000"}]})"),
                 HttpResult::Answered(404, R"({"error":"not_found","message":"Gone."})")},
                2,
                false}),
    TestNames::From(&OpenRow::Why));

TEST_F(PaiGowClientWire, HistoryKeepsFinishedHandsInPageOrder)
{
    // Four rows go in and two come out: 33 is still open and 31 has an empty result, so both are
    // dropped. 32 and 30 keep their order from the page.
    world.Transport->ReplyJson(200, R"({"bets":[
      {"betId":33,"status":"open","stake":"25.0000"},
      {"betId":32,"status":"won","stake":"25.0000","payout":"48.7500","outcome":{"result":"player_wins"}},
      {"betId":31,"status":"lost","stake":"25.0000","outcome":{"result":""}},
      {"betId":30,"status":"won","stake":"10.0000","payout":"10.0000","outcome":{"result":"push"}}]})");
    std::vector<std::vector<PgHistoryRow>> pages;
    client->History(12, [&](std::vector<PgHistoryRow> rows) { pages.push_back(std::move(rows)); });
    Settle();
    EXPECT_NE(Sent().Url.find("/games/pai_gow_poker/history?limit=12"), std::string::npos) << Sent().Url;
    ASSERT_EQ(pages.size(), 1U);
    ASSERT_EQ(pages[0].size(), 2U);
    EXPECT_EQ(pages[0][0].Result, "player_wins");
    EXPECT_EQ(pages[0][0].Payout, "48.7500");
    EXPECT_EQ(pages[0][1].Result, "push");
    EXPECT_EQ(pages[0][1].Stake, "10.0000");

    // The count stays at 1 because the callback is not run on failure. An empty page would have
    // raised it to 2, so a caller can keep showing its old rows.
    world.Transport->ReplyJson(500, R"({"error":"internal_error","message":"x"})");
    client->History(12, [&](std::vector<PgHistoryRow> rows) { pages.push_back(std::move(rows)); });
    Settle();
    EXPECT_EQ(pages.size(), 1U) << "a failed read reports nothing";
}

TEST_F(PaiGowClientWire, RecentWinsKeepsThisGamesEntriesInFeedOrder)
{
    // The slug is matched with its exact letter case, so the upper-case entry is dropped along
    // with the other game's. Of four wins, the second and the fourth remain.
    world.Transport->ReplyJson(200, R"({"wins":[
      {"displayName":"Ravi","gameSlug":"crash","payout":"50.0000","currency":"INR"},
      {"displayName":"Asha","gameSlug":"pai_gow_poker","payout":"400.0000","currency":"INR"},
      {"displayName":"Meera","gameSlug":"PAI_GOW_POKER","payout":"1.0000","currency":"INR"},
      {"displayName":"Dev","gameSlug":"pai_gow_poker","payout":"90.0000","currency":"INR"}]})");
    std::vector<std::vector<Models::FeedWinEvent>> lists;
    client->RecentWins([&](std::vector<Models::FeedWinEvent> wins) { lists.push_back(std::move(wins)); });
    // No entry here belongs to this game. The callback must still run, with an empty list, unlike
    // the failed history read, which does not answer.
    world.Transport->ReplyJson(200,
                               R"({"wins":[{"displayName":"Ravi","gameSlug":"crash","payout":"5.0000"}]})");
    client->RecentWins([&](std::vector<Models::FeedWinEvent> wins) { lists.push_back(std::move(wins)); });
    Settle();
    ASSERT_EQ(lists.size(), 2U);
    ASSERT_EQ(lists[0].size(), 2U);
    EXPECT_EQ(lists[0][0].DisplayName, "Asha");
    EXPECT_EQ(lists[0][1].DisplayName, "Dev");
    EXPECT_TRUE(lists[1].empty()) << "a feed without this game still answers";
}

TEST_F(PaiGowClientWire, NothingAnswersAfterDispose)
{
    // Hold leaves a request without a reply until Release is called with its index, so both calls
    // are still in flight when the client is disposed.
    world.Transport->Hold();
    client->Deal("25", Collect());
    world.Transport->Hold();
    client->Fetch("31", Collect());
    client->Dispose();
    // Index 0 is the deal and index 1 the fetch. One gets a success and the other an error,
    // because both paths must stay silent after Dispose.
    world.Transport->Release(0, HttpResult::Answered(200, kDealt));
    world.Transport->Release(1, HttpResult::Answered(404, R"({"error":"not_found","message":"x"})"));
    Settle();
    EXPECT_TRUE(views.empty());
}

} // namespace
} // namespace Casino::Games::PaiGow
