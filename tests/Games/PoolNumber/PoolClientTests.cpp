// The Pool Number client on the wire: the selection it sends, the outcome it reads (a table of
// replies, never the view), refusals passed on, the balance only when sent, the rails' readers
// with their empty answers on failure, and silence after Dispose.
#include "Games/PoolNumber/PoolNumberLiveClient.h"

#include "GameKit/Live/ClientWireFixture.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::PoolNumber {
namespace {

using Live::Testing::RefusalRow;
using Platform::Net::HttpResult;
using Balls = std::vector<int32_t>;

// The amounts agree with each other: 100 at 3.87 pays 387, and 1000 - 100 + 387 leaves 1287. Tests
// that look just at the request use it as a filler reply.
constexpr const char* kWin = R"({"betId":41,"status":"won","stake":"100.0000","multiplier":"3.8700",
  "payout":"387.0000","balance":"1287.0000","outcome":{"market":"single","numbers":[7],
  "drawn":[3,7,11],"won":true}})";

// The second argument is the type that Collect gathers into results. The suites with a table of
// rows add a third, TestWithParam, to get at GetParam.
class PoolClientWire : public Live::Testing::ClientWire<PoolNumberLiveClient, PoolNumberResult>
{
};

// Follows one bet out and back. The stake goes in as "100" and leaves with four places, and the
// bet id comes as the number 41 and is read as text.
TEST_F(PoolClientWire, ABetPostsTheStakeMarketAndNumbersAndReadsTheDraw)
{
    world.Transport->ReplyJson(200, kWin);
    client->PlaceBet("100", "single", {7}, Collect());
    Settle();
    // Stops the test here if nothing was sent, since the lines below read that request.
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_TRUE(Sent().Url.ends_with("/games/pool_number/bet")) << Sent().Url;
    // Compared as plain text, so the order of the keys and the spelling of the stake count too.
    EXPECT_EQ(SentBody(), R"({"stake":"100.0000","selection":{"market":"single","numbers":[7]}})");
    ASSERT_EQ(results.size(), 1U);
    const PoolNumberResult& r = results[0];
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(r.BetId, "41");
    EXPECT_EQ(r.Market, "single");
    EXPECT_EQ(r.Numbers, (Balls{7}));
    EXPECT_EQ(r.Drawn, (Balls{3, 7, 11}));
    EXPECT_TRUE(r.Won);
    EXPECT_EQ(r.Multiplier, "3.8700");
    EXPECT_EQ(r.Payout, "387.0000");
    EXPECT_EQ(r.Balance, "1287.0000");
}

// One selection and the exact body it must produce. Why gives the case its name in the test
// report.
struct SelectionRow
{
    const char* Why;
    const char* Market;
    Balls Numbers;
    const char* Body;
};

class PoolSelectionSent : public Live::Testing::ClientWire<PoolNumberLiveClient, PoolNumberResult,
                                                           ::testing::TestWithParam<SelectionRow>>
{
};

TEST_P(PoolSelectionSent, AsTheMarketTakesIt)
{
    const SelectionRow& row = GetParam();
    // The reply is the same winning single for every row. It need not match the market sent,
    // because this test checks the request and not the result.
    world.Transport->ReplyJson(200, kWin);
    // "25.5" must leave as "25.5000", the same four places a whole stake gets.
    client->PlaceBet("25.5", row.Market, row.Numbers, Collect());
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_EQ(SentBody(), row.Body);
}

// The text comparison gives these rows their force. A client that sorted {11, 3} would send [3,11]
// and fail, and one that wrote "numbers":[] for high_sum would fail as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoolSelectionSent,
    ::testing::Values(SelectionRow{"a market without numbers sends no numbers key",
                                   "high_sum",
                                   {},
                                   R"({"stake":"25.5000","selection":{"market":"high_sum"}})"},
                      SelectionRow{
                          "three numbers in the order given",
                          "any_three",
                          {2, 5, 9},
                          R"({"stake":"25.5000","selection":{"market":"any_three","numbers":[2,5,9]}})"},
                      SelectionRow{"the order given is kept, not sorted here",
                                   "pair",
                                   {11, 3},
                                   R"({"stake":"25.5000","selection":{"market":"pair","numbers":[11,3]}})"},
                      SelectionRow{"numbers go even where the market takes none: the server judges",
                                   "all_odd",
                                   {4},
                                   R"({"stake":"25.5000","selection":{"market":"all_odd","numbers":[4]}})"}),
    TestNames::From(&SelectionRow::Why));

// Reply is what the server sends, and the fields from Market to Balance are what the result must
// hold afterwards. An empty Balance stands for no balance known, which the screen must be able to
// tell from an amount of zero.
struct OutcomeRow
{
    const char* Why;
    const char* Reply;
    const char* Market;
    Balls Numbers;
    Balls Drawn;
    bool Won;
    const char* Multiplier;
    const char* Payout;
    const char* Balance;
};

class PoolOutcomeRead : public Live::Testing::ClientWire<PoolNumberLiveClient, PoolNumberResult,
                                                         ::testing::TestWithParam<OutcomeRow>>
{
};

// Checks how forgiving the reader is: a missing or odd field falls back to a set value, and the
// bet still counts as settled.
TEST_P(PoolOutcomeRead, IntoTheResult)
{
    const OutcomeRow& row = GetParam();
    world.Transport->ReplyJson(200, row.Reply);
    // Each row sends this same bet, which makes the fallbacks visible. A missing market is filled
    // in from the bet as "pair", but missing numbers stay empty and are not filled in with 3 and
    // 9.
    client->PlaceBet("10", "pair", {3, 9}, Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    const PoolNumberResult& r = results[0];
    // None of these replies may turn into a failure, however little of the outcome can be read.
    EXPECT_TRUE(r.Error.empty()) << r.Error;
    EXPECT_EQ(r.Market, row.Market);
    EXPECT_EQ(r.Numbers, row.Numbers);
    EXPECT_EQ(r.Drawn, row.Drawn);
    // Won follows the outcome and not the status: the row whose draw sits in the view has status
    // "won" and still expects false.
    EXPECT_EQ(r.Won, row.Won);
    EXPECT_EQ(r.Multiplier, row.Multiplier);
    EXPECT_EQ(r.Payout, row.Payout);
    EXPECT_EQ(r.Balance, row.Balance);
}

// Three kinds of default meet here. A missing multiplier or payout reads "0.0000", a missing list
// reads empty, and a missing or null balance reads "". Amounts are brought to four places, so a
// payout of "194" becomes "194.0000" and a balance of 990 becomes "990.0000", while the multiplier
// "19.4" keeps its text. A ball that can't be read holds its place as -1, so [3,"x",9] stays three
// long and the balls after it don't move up.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoolOutcomeRead,
    ::testing::Values(
        OutcomeRow{"no market in the outcome reads the one sent",
                   R"({"betId":7,"status":"lost","stake":"10.0000","balance":"990.0000",
                     "outcome":{"numbers":[3,9],"drawn":[1,2,4],"won":false}})",
                   "pair",
                   {3, 9},
                   {1, 2, 4},
                   false,
                   "0.0000",
                   "0.0000",
                   "990.0000"},
        OutcomeRow{
            "a market that is not text reads the one sent",
            R"({"betId":7,"status":"lost","balance":"990.0000","outcome":{"market":5,"drawn":[1,2,4]}})",
            "pair",
            {},
            {1, 2, 4},
            false,
            "0.0000",
            "0.0000",
            "990.0000"},
        OutcomeRow{"the multiplier's scale is kept as sent",
                   R"({"betId":7,"status":"won","multiplier":"19.4","payout":"194","balance":"1184.0000",
                     "outcome":{"market":"pair","numbers":[3,9],"drawn":[9,3,12],"won":true}})",
                   "pair",
                   {3, 9},
                   {9, 3, 12},
                   true,
                   "19.4",
                   "194.0000",
                   "1184.0000"},
        OutcomeRow{"a bad ball reads -1 in its place",
                   R"({"betId":7,"status":"lost","balance":"990.0000",
                     "outcome":{"market":"pair","numbers":[3,null],"drawn":[3,"x",9]}})",
                   "pair",
                   {3, -1},
                   {3, -1, 9},
                   false,
                   "0.0000",
                   "0.0000",
                   "990.0000"},
        OutcomeRow{"balls sent as numeric text or with a fraction still read",
                   R"({"betId":7,"status":"lost","balance":"990.0000",
                     "outcome":{"market":"pair","numbers":["3","9"],"drawn":["3",7.0,"11"]}})",
                   "pair",
                   {3, 9},
                   {3, 7, 11},
                   false,
                   "0.0000",
                   "0.0000",
                   "990.0000"},
        OutcomeRow{"lists that are not arrays read empty",
                   R"({"betId":7,"status":"lost","balance":"990.0000",
                     "outcome":{"market":"pair","numbers":{"a":1},"drawn":7}})",
                   "pair",
                   {},
                   {},
                   false,
                   "0.0000",
                   "0.0000",
                   "990.0000"},
        OutcomeRow{"a number won reads as won, a text won does not",
                   R"({"betId":7,"status":"won","balance":"990.0000","outcome":{"drawn":[3,9,1],"won":1}})",
                   "pair",
                   {},
                   {3, 9, 1},
                   true,
                   "0.0000",
                   "0.0000",
                   "990.0000"},
        OutcomeRow{
            "a text won is no win",
            R"({"betId":7,"status":"won","balance":"990.0000","outcome":{"drawn":[3,9,1],"won":"true"}})",
            "pair",
            {},
            {3, 9, 1},
            false,
            "0.0000",
            "0.0000",
            "990.0000"},
        OutcomeRow{"the view is never read for the draw",
                   R"({"betId":7,"status":"won","balance":"990.0000","outcome":{"market":"pair"},
                     "view":{"outcome":{"drawn":[3,9,1],"won":true}},
                     "selection":{"view":{"outcome":{"drawn":[3,9,1],"won":true}}}})",
                   "pair",
                   {},
                   {},
                   false,
                   "0.0000",
                   "0.0000",
                   "990.0000"},
        OutcomeRow{"no outcome at all reads an empty draw",
                   R"({"betId":7,"status":"lost","balance":"990.0000"})",
                   "pair",
                   {},
                   {},
                   false,
                   "0.0000",
                   "0.0000",
                   "990.0000"},
        OutcomeRow{"a balance sent as a number is read",
                   R"({"betId":7,"status":"lost","balance":990,"outcome":{"drawn":[1,2,4]}})",
                   "pair",
                   {},
                   {1, 2, 4},
                   false,
                   "0.0000",
                   "0.0000",
                   "990.0000"},
        OutcomeRow{"a reply without a balance leaves the balance empty, never zero",
                   R"({"betId":7,"status":"lost","outcome":{"market":"pair","drawn":[1,2,4]}})",
                   "pair",
                   {},
                   {1, 2, 4},
                   false,
                   "0.0000",
                   "0.0000",
                   ""},
        OutcomeRow{"a null balance is no balance",
                   R"({"betId":7,"status":"lost","balance":null,"outcome":{"drawn":[1,2,4]}})",
                   "pair",
                   {},
                   {1, 2, 4},
                   false,
                   "0.0000",
                   "0.0000",
                   ""}),
    TestNames::From(&OutcomeRow::Why));

// Here RefusalRow is the shared one from Live::Testing, with a whole HTTP answer, the expected
// code and the expected message.
class PoolBetRefused : public Live::Testing::ClientWire<PoolNumberLiveClient, PoolNumberResult,
                                                        ::testing::TestWithParam<RefusalRow>>
{
};

TEST_P(PoolBetRefused, ComesBackAsAFailedResult)
{
    const RefusalRow& row = GetParam();
    // Reply takes the complete answer, so a row can choose its status as well as its body.
    world.Transport->Reply(row.Answer);
    client->PlaceBet("100", "single", {7}, Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, row.Code);
    EXPECT_EQ(results[0].Message, row.Message);
    // The fallback to the market sent belongs to settled bets. On a failure the market stays empty
    // although "single" was sent, and the multiplier is empty instead of "0.0000".
    EXPECT_TRUE(results[0].Drawn.empty());
    EXPECT_TRUE(results[0].Market.empty()) << "a failure carries nothing else";
    EXPECT_TRUE(results[0].Multiplier.empty());
}

// The first two rows pass the server's code and message through unchanged. The third is a 200 that
// carries a roundId and no status or outcome; it must come back as malformed_response without a
// message, so that an accepted round is not taken for a lost draw.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoolBetRefused,
    ::testing::Values(
        RefusalRow{"the selection refused with the servers message",
                   HttpResult::Answered(400, R"({"error":"invalid_selection","message":"Pick one number."})"),
                   "invalid_selection", "Pick one number."},
        RefusalRow{"insufficient funds",
                   HttpResult::Answered(402, R"({"error":"insufficient_funds","message":"Not enough."})"),
                   "insufficient_funds", "Not enough."},
        RefusalRow{"a round acceptance is no instant state",
                   HttpResult::Answered(200, R"({"betId":3,"roundId":5,"stake":"100.0000"})"),
                   "malformed_response", std::nullopt}),
    TestNames::From(&RefusalRow::Why));

// The stake is turned into an amount before anything is sent. Text that is no amount comes back
// through the same callback as any other failure, so the caller needs no second way to learn of
// it.
TEST_F(PoolClientWire, AStakeThatIsNoAmountFailsAsInternalWithoutARequest)
{
    client->PlaceBet("ten", "single", {7}, Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, "internal_error");
    EXPECT_TRUE(world.Transport->Requests().empty());
}

// Traces seven bets down to three. Bets 9, 5 and 3 stay, in the order sent; 8 has two balls, 7 a
// null outcome, 6 no outcome and 4 four balls.
TEST_F(PoolClientWire, HistoryKeepsOnlyDrawsOfThreeBalls)
{
    // Bet 5 shows that a list is measured with its bad balls in place: [4,"x",8] counts as three
    // and is kept as 4, -1, 8. Bet 3 carries a second draw in its view, different from the
    // outcome's, so reading the wrong one would show.
    world.Transport->ReplyJson(200, R"({"gameSlug":"pool_number","bets":[
      {"betId":9,"status":"won","stake":"10.0000","outcome":{"drawn":[7,9,12],"won":true}},
      {"betId":8,"status":"lost","stake":"10.0000","outcome":{"drawn":[1,2],"won":false}},
      {"betId":7,"status":"lost","stake":"10.0000","outcome":null},
      {"betId":6,"status":"lost","stake":"10.0000"},
      {"betId":5,"status":"lost","stake":"10.0000","outcome":{"drawn":[4,"x",8]}},
      {"betId":4,"status":"lost","stake":"10.0000","outcome":{"drawn":[1,2,3,4],"won":true}},
      {"betId":3,"status":"won","stake":"10.0000","outcome":{"drawn":[2,4,6],"won":"yes"},
       "selection":{"view":{"outcome":{"drawn":[1,2,3]}}}}]})");
    std::vector<std::vector<PoolDraw>> pages;
    // Each answer is added as a page, so the size check below also catches a callback that runs
    // twice.
    client->History(10, [&](std::vector<PoolDraw> rows) { pages.push_back(std::move(rows)); });
    Settle();
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_TRUE(Sent().Url.find("/games/pool_number/history") != std::string::npos) << Sent().Url;
    EXPECT_TRUE(Sent().Url.find("limit=10") != std::string::npos) << Sent().Url;
    const std::vector<PoolDraw>& rows = pages[0];
    ASSERT_EQ(rows.size(), 3U) << "two balls, no outcome and four balls are dropped";
    EXPECT_EQ(rows[0].Drawn, (Balls{7, 9, 12}));
    EXPECT_TRUE(rows[0].Won);
    EXPECT_EQ(rows[1].Drawn, (Balls{4, -1, 8}));
    EXPECT_FALSE(rows[1].Won);
    EXPECT_EQ(rows[2].Drawn, (Balls{2, 4, 6})) << "the outcome, never the view";
    // The text "yes" is no win, just as the text "true" is none in a bet's outcome.
    EXPECT_FALSE(rows[2].Won);
}

// A failed read and an empty page look alike to the caller: both call back with an empty list.
// What counts is that the callback comes at all, so that whoever asked isn't left waiting.
TEST_F(PoolClientWire, RailReadsAnswerEmptyOnAnEmptyPageAndOnFailure)
{
    // The replies are used up in the order queued: the empty page, then the 500 for the second
    // History, then the 503 for RecentWins. The Settle after each call keeps request and reply
    // paired.
    world.Transport->ReplyJson(200, R"({"gameSlug":"pool_number","bets":[]})");
    world.Transport->Reply(HttpResult::Answered(500, R"({"error":"internal_error"})"));
    world.Transport->Reply(HttpResult::Answered(503, R"({"error":"game_unavailable"})"));
    std::vector<std::vector<PoolDraw>> pages;
    std::vector<std::vector<PoolSocialWin>> feeds;
    client->History(10, [&](std::vector<PoolDraw> rows) { pages.push_back(std::move(rows)); });
    Settle();
    client->History(10, [&](std::vector<PoolDraw> rows) { pages.push_back(std::move(rows)); });
    Settle();
    client->RecentWins([&](std::vector<PoolSocialWin> wins) { feeds.push_back(std::move(wins)); });
    Settle();
    ASSERT_EQ(pages.size(), 2U) << "an empty page and a failure both answer";
    EXPECT_TRUE(pages[0].empty());
    EXPECT_TRUE(pages[1].empty());
    ASSERT_EQ(feeds.size(), 1U);
    EXPECT_TRUE(feeds[0].empty());
}

// The slug must match to the letter, so the "Pool_Number" entry is left out along with the plinko
// one. The currency is no filter, as the EUR win stays, and nothing is sorted by payout: 400 comes
// before 900.
TEST_F(PoolClientWire, RecentWinsAreThisSlugExactlyInFeedOrder)
{
    world.Transport->ReplyJson(200, R"({"wins":[
      {"displayName":"Ravi","gameSlug":"plinko","payout":"50.0000","currency":"INR"},
      {"displayName":"Dev","gameSlug":"Pool_Number","payout":"10.0000","currency":"INR"},
      {"displayName":"Asha","gameSlug":"pool_number","payout":"400.0000","currency":"EUR"},
      {"displayName":"Meera","gameSlug":"pool_number","payout":"900.0000","currency":"INR"}]})");
    std::vector<PoolSocialWin> wins;
    client->RecentWins([&](std::vector<PoolSocialWin> w) { wins = std::move(w); });
    Settle();
    ASSERT_EQ(wins.size(), 2U);
    EXPECT_EQ(wins[0].Name, "Asha");
    EXPECT_EQ(wins[0].Payout, "400.0000");
    EXPECT_EQ(wins[0].Currency, "EUR");
    EXPECT_EQ(wins[1].Name, "Meera");
}

// Four requests are in flight when the client is disposed, and each is answered afterwards, by
// success or by failure. Both ways matter, since a failed rail read normally still calls back with
// an empty list.
TEST_F(PoolClientWire, NothingAnswersAfterDispose)
{
    // Each Hold keeps back the reply of the request that follows it. Release counts in that same
    // order: 0 and 1 are the bets, 2 is the history and 3 the wins.
    world.Transport->Hold();
    client->PlaceBet("100", "single", {7}, Collect());
    world.Transport->Hold();
    client->PlaceBet("100", "high_sum", {}, Collect());
    int reads = 0;
    world.Transport->Hold();
    client->History(10, [&](std::vector<PoolDraw>) { ++reads; });
    world.Transport->Hold();
    client->RecentWins([&](std::vector<PoolSocialWin>) { ++reads; });
    client->Dispose();
    world.Transport->Release(0, HttpResult::Answered(200, kWin));
    world.Transport->Release(1, HttpResult::Answered(402, R"({"error":"insufficient_funds"})"));
    world.Transport->Release(2, HttpResult::Answered(500, R"({"error":"internal_error"})"));
    world.Transport->Release(3, HttpResult::Answered(200, R"({"wins":[]})"));
    // The released replies need this chance to arrive; checked any earlier, the empty results
    // would prove nothing.
    Settle();
    EXPECT_TRUE(results.empty()) << "neither a reply nor an error after Dispose reaches anybody";
    EXPECT_EQ(reads, 0) << "not even the empty answer of a failed read";
    // A bet placed after Dispose is covered too: it gets neither a result nor an error.
    client->PlaceBet("100", "single", {7}, Collect());
    Settle();
    EXPECT_TRUE(results.empty());
}

} // namespace
} // namespace Casino::Games::PoolNumber
