// The Card Finding client on the wire: the selection it sends, how it reads the outcome of a bet
// (a table of outcomes), the refusals it passes on, the wins it keeps, and silence after Dispose.
#include "Games/CardFinding/CardFindingLiveClient.h"

#include "GameKit/Live/ClientWireFixture.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::CardFinding {
namespace {

using Live::Testing::RefusalRow;
using Platform::Net::HttpResult;

// A won bet as the server words it. The figures agree with one another: 100 at 2.45 pays 245, and
// 1000 - 100 + 245 is the balance of 1145. Its picks of 1 and 3 differ from those the tests send,
// which tells a value read from the reply from one copied from the request.
constexpr const char* kWin = R"({"betId":41,"status":"won","stake":"100.0000","multiplier":"2.4500",
  "payout":"245.0000","balance":"1145.0000","outcome":{"layout":5,"picks":[1,3],"prize":3,"won":true}})";

// The shared wire fixture for this client and its result type. A test queues replies on the
// transport, makes a call with Collect, lets Settle run it through, and then reads results and
// Sent.
class CardFindingClientWire : public Live::Testing::ClientWire<CardFindingLiveClient, CardFindingResult>
{
};

TEST_F(CardFindingClientWire, ABetPostsTheStakeLayoutAndPicksInTheGivenOrderAndReadsTheWin)
{
    world.Transport->ReplyJson(200, kWin);
    // Out of order on purpose: the client sends picks as it gets them, and the sorting seen in the
    // screen's bets is the screen's work.
    const std::vector<int32_t> picks{4, 1};
    client->PlaceBet("100", 5, picks, Collect());
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_EQ(Sent().Method, "POST");
    // Just the end of the address is compared, so the test doesn't depend on the server's base
    // address.
    EXPECT_TRUE(Sent().Url.ends_with("/games/card_finding/bet")) << Sent().Url;
    // Parsed and written out again, so that spacing in the body doesn't matter. The stake goes out
    // with four decimals: "100" becomes "100.0000".
    EXPECT_EQ(Net::JsonValue::Parse(Sent().Body).ToString(),
              R"({"stake":"100.0000","selection":{"layout":5,"picks":[4,1]}})");
    ASSERT_EQ(results.size(), 1U);
    const CardFindingResult& r = results[0];
    EXPECT_FALSE(r.Failed());
    // The reply carries the id as a number and the result holds it as text.
    EXPECT_EQ(r.BetId, "41");
    EXPECT_EQ(r.Layout, 5);
    // From the reply's outcome, not the 4 and 1 that were sent.
    EXPECT_EQ(r.Picks, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(r.Prize, 3);
    EXPECT_TRUE(r.Won);
    EXPECT_EQ(r.Multiplier, "2.4500");
    EXPECT_EQ(r.Payout, "245.0000");
    EXPECT_EQ(r.Balance, "1145.0000");
    EXPECT_FALSE(r.Message.has_value());
}

TEST_F(CardFindingClientWire, NoPicksSendAnEmptyArray)
{
    world.Transport->ReplyJson(200, kWin);
    client->PlaceBet("10.5", 3, {}, Collect());
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    // The picks field must be there even when empty, as an array and not left out or null.
    EXPECT_EQ(Net::JsonValue::Parse(Sent().Body).ToString(),
              R"({"stake":"10.5000","selection":{"layout":3,"picks":[]}})");
}

// A reply body and each field it should be read into. Every row sends the same bet, on layout 10
// with picks 0 and 2.
struct OutcomeRow
{
    const char* Why;
    const char* Reply;
    int32_t Layout;
    std::vector<int32_t> Picks;
    int32_t Prize;
    bool Won;
    const char* Multiplier;
    const char* Payout;
    const char* Balance;
};

// The third argument swaps the fixture's base for a parameterized one, so the rows can use the
// same wire helpers.
class OutcomeRead : public Live::Testing::ClientWire<CardFindingLiveClient, CardFindingResult,
                                                     ::testing::TestWithParam<OutcomeRow>>
{
};

TEST_P(OutcomeRead, IntoTheResult)
{
    const OutcomeRow& row = GetParam();
    world.Transport->ReplyJson(200, row.Reply);
    // These never turn up in place of missing picks: a reply without them reads as an empty list.
    // The sent layout of 10, by contrast, is used when the reply has none that can be read.
    const std::vector<int32_t> picks{0, 2};
    client->PlaceBet("100", 10, picks, Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    const CardFindingResult& r = results[0];
    EXPECT_TRUE(r.Error.empty()) << r.Error;
    EXPECT_EQ(r.Layout, row.Layout);
    EXPECT_EQ(r.Picks, row.Picks);
    EXPECT_EQ(r.Prize, row.Prize);
    EXPECT_EQ(r.Won, row.Won);
    EXPECT_EQ(r.Multiplier, row.Multiplier);
    EXPECT_EQ(r.Payout, row.Payout);
    EXPECT_EQ(r.Balance, row.Balance);
}

// Won needs a true or the number 1, while the prize may come as text, so "4" reads as 4. A pick
// that can't be read becomes -1 and keeps its place, so the picks after it don't shift. A missing
// multiplier or payout reads as "0.0000", but a missing balance as an empty text. Money is brought
// to four decimals, "490" to "490.0000", while the multiplier "4.9" stays as sent.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutcomeRead,
    ::testing::Values(
        OutcomeRow{"an empty outcome falls back to the sent layout and no prize",
                   R"({"betId":7,"status":"lost","stake":"100.0000","balance":"900.0000","outcome":{}})",
                   10,
                   {},
                   -1,
                   false,
                   "0.0000",
                   "0.0000",
                   "900.0000"},
        OutcomeRow{"a text true is no win but a number one is",
                   R"({"betId":7,"status":"lost","stake":"100.0000","balance":"900.0000",
                     "outcome":{"won":"true","prize":"4","layout":"x"}})",
                   10,
                   {},
                   4,
                   false,
                   "0.0000",
                   "0.0000",
                   "900.0000"},
        OutcomeRow{"a number one reads as won, an unreadable pick as -1",
                   R"({"betId":7,"status":"won","stake":"100.0000","balance":"900.0000","multiplier":"4.9",
                     "payout":"490","outcome":{"won":1,"picks":[0,"x",2],"prize":2,"layout":20}})",
                   20,
                   {0, -1, 2},
                   2,
                   true,
                   "4.9",
                   "490.0000",
                   "900.0000"},
        OutcomeRow{"picks that are no array read as none",
                   R"({"betId":7,"status":"lost","stake":"100.0000","balance":"900.0000",
                     "outcome":{"picks":{"a":1},"won":false,"prize":0}})",
                   10,
                   {},
                   0,
                   false,
                   "0.0000",
                   "0.0000",
                   "900.0000"},
        // A reply without a readable balance must not read as a balance of nothing: the screen
        // would show 0.00 until the wallet answered.
        OutcomeRow{"no balance in the reply reads as none",
                   R"({"betId":7,"status":"lost","stake":"100.0000","outcome":{"won":false}})",
                   10,
                   {},
                   -1,
                   false,
                   "0.0000",
                   "0.0000",
                   ""},
        OutcomeRow{"an unreadable balance reads as none",
                   R"({"betId":7,"status":"lost","stake":"100.0000","balance":"lots","outcome":{}})",
                   10,
                   {},
                   -1,
                   false,
                   "0.0000",
                   "0.0000",
                   ""},
        OutcomeRow{"a number balance reads as money",
                   R"({"betId":7,"status":"lost","stake":"100.0000","balance":900,"outcome":{}})",
                   10,
                   {},
                   -1,
                   false,
                   "0.0000",
                   "0.0000",
                   "900.0000"}),
    TestNames::From(&OutcomeRow::Why));

class BetRefused : public Live::Testing::ClientWire<CardFindingLiveClient, CardFindingResult,
                                                    ::testing::TestWithParam<RefusalRow>>
{
};

// A refusal comes through the same callback as a good reply, once, with Error filled in.
TEST_P(BetRefused, ComesBackAsAFailedResult)
{
    const RefusalRow& row = GetParam();
    world.Transport->Reply(row.Answer);
    const std::vector<int32_t> picks{1};
    client->PlaceBet("100", 5, picks, Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, row.Code);
    // The message is optional, so a refusal without one must compare equal to nullopt and not to
    // an empty text.
    EXPECT_EQ(results[0].Message, row.Message);
    EXPECT_TRUE(results[0].BetId.empty()) << "a failure carries nothing else";
    // The fallback to the sent layout is for settled bets; here the sent 5 must not appear.
    EXPECT_EQ(results[0].Layout, 0);
}

// The last row is a 200 that still fails: it names a round and has no status or outcome, so the
// client can't report it as a settled bet and gives its own code with no message.
INSTANTIATE_TEST_SUITE_P(
    Cases, BetRefused,
    ::testing::Values(
        RefusalRow{
            "the servers code and message",
            HttpResult::Answered(402, R"({"error":"insufficient_funds","message":"Not enough balance."})"),
            "insufficient_funds", "Not enough balance."},
        RefusalRow{"a game code outside the error kinds arrives unchanged",
                   HttpResult::Answered(400, R"({"error":"invalid_selection","message":"Bad picks."})"),
                   "invalid_selection", "Bad picks."},
        RefusalRow{"a shared round acceptance is no instant bet",
                   HttpResult::Answered(200, R"({"betId":3,"roundId":5,"stake":"100.0000"})"),
                   "malformed_response", std::nullopt}),
    TestNames::From(&RefusalRow::Why));

TEST_F(CardFindingClientWire, AVoidedBetReadsAsVoidedAndASettledOneDoesNot)
{
    world.Transport->ReplyJson(200, R"({"betId":8,"status":"void","stake":"100.0000","payout":"100.0000",
      "balance":"1000.0000","outcome":{"layout":5,"picks":[1],"won":false}})");
    // The second reply in the queue goes to the second bet, so a void that stuck to the client
    // would show up in results[1].
    world.Transport->ReplyJson(200, kWin);
    const std::vector<int32_t> picks{1};
    client->PlaceBet("100", 5, picks, Collect());
    client->PlaceBet("100", 5, picks, Collect());
    Settle();
    ASSERT_EQ(results.size(), 2U);
    EXPECT_TRUE(results[0].Voided);
    // The void reply carries a payout equal to the stake of 100. Money coming back must not be
    // taken for a win.
    EXPECT_FALSE(results[0].Won);
    EXPECT_FALSE(results[1].Voided);
}

TEST_F(CardFindingClientWire, AStakeThatIsNoAmountFailsAsInternalWithoutABet)
{
    // The text can't be read as an amount, so the client refuses it before sending. The caller
    // still gets its one result and is not left waiting.
    client->PlaceBet("ten", 5, {}, Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, "internal_error");
    EXPECT_FALSE(results[0].Message.has_value());
    EXPECT_TRUE(world.Transport->Requests().empty());
}

TEST_F(CardFindingClientWire, WinsKeepOnlyThisGameExactlyAndFailuresAndLateRepliesAreSilent)
{
    // Four entries, two of which belong here. The slug is compared with its case, so Dev's
    // "Card_Finding" is dropped along with the other game's win, and the rest keep the feed's
    // order.
    world.Transport->ReplyJson(200, R"({"wins":[
      {"displayName":"Ravi","gameSlug":"crash","payout":"50.0000","currency":"INR"},
      {"displayName":"Asha","gameSlug":"card_finding","payout":"400.0000","currency":"INR"},
      {"displayName":"Dev","gameSlug":"Card_Finding","payout":"10.0000","currency":"INR"},
      {"displayName":"Meera","gameSlug":"card_finding","payout":"900.0000","currency":"INR"}]})");
    std::vector<std::vector<Models::FeedWinEvent>> lists;
    client->Wins([&](std::vector<Models::FeedWinEvent> w) { lists.push_back(std::move(w)); });
    Settle();
    ASSERT_EQ(lists.size(), 1U);
    ASSERT_EQ(lists[0].size(), 2U);
    EXPECT_EQ(lists[0][0].DisplayName, "Asha");
    EXPECT_EQ(lists[0][1].DisplayName, "Meera");

    world.Transport->ReplyJson(500, R"({"error":"internal_error","message":"x"})");
    client->Wins([&](std::vector<Models::FeedWinEvent> w) { lists.push_back(std::move(w)); });
    Settle();
    // The callback isn't called at all on a failure, not even with an empty list, so a list
    // already shown can stay as it is.
    EXPECT_EQ(lists.size(), 1U) << "a failed feed reports nothing";

    // Each Hold keeps back the reply to one request, which leaves both bets open when the client
    // is disposed.
    world.Transport->Hold();
    const std::vector<int32_t> picks{1};
    client->PlaceBet("100", 5, picks, Collect());
    world.Transport->Hold();
    client->PlaceBet("100", 5, picks, Collect());
    client->Dispose();
    // Released by position: the first bet gets a win and the second a refusal, so that both ways
    // of finishing are tried after Dispose.
    world.Transport->Release(0, HttpResult::Answered(200, kWin));
    world.Transport->Release(1, HttpResult::Answered(402, R"({"error":"insufficient_funds"})"));
    Settle();
    EXPECT_TRUE(results.empty()) << "neither a reply nor an error after Dispose reaches anybody";
}

} // namespace
} // namespace Casino::Games::CardFinding
