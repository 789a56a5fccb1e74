// The heads or tails client on the wire: the selection it sends, the outcome it reads (a table of
// replies), refusals passed on, the balance mend, the history reader with the void mend, the
// latest win, the stake bounds, and silence after Dispose.
#include "Games/HeadTail/HeadTailLiveClient.h"

#include "GameKit/Live/ClientWireFixture.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::HeadTail {
namespace {

using Live::Testing::RefusalRow;
using Platform::Net::HttpResult;
using Calls = std::vector<std::string>;

// A won reply that agrees with itself: 100 at 7.76 pays 776. The Dispose test sends it too, so
// what must stay silent there is an answer known to read well.
constexpr const char* kWin = R"({"betId":41,"status":"won","stake":"100.0000","multiplier":"7.7600",
  "payout":"776.0000","balance":"1676.0000","outcome":{"calls":["heads","tails","heads"],
  "flips":["heads","tails","heads"],"won":true}})";

// Each test scripts the transport's reply first, then makes the call, then runs Settle before it
// looks at results. A reply scripted after the call would come too late for the request it is
// meant for.
class HeadTailClientWire : public Live::Testing::ClientWire<HeadTailLiveClient, HeadTailResult>
{
};

TEST_F(HeadTailClientWire, ABetPostsTheStakeAndTheCallsInRunOrderAndReadsTheWin)
{
    world.Transport->ReplyJson(200, kWin);
    client->PlaceBet("100", {"heads", "tails", "heads"}, Collect());
    Settle();
    // ASSERT and not EXPECT, because what follows looks at the sent request and then at
    // results[0], which must not be touched when the count is wrong.
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_TRUE(Sent().Url.ends_with("/games/head_tail/bet")) << Sent().Url;
    // The body is parsed and printed again before the comparison. The caller's "100" has to leave
    // as "100.0000", and the calls have to keep the order of the run.
    EXPECT_EQ(Net::JsonValue::Parse(Sent().Body).ToString(),
              R"({"stake":"100.0000","selection":{"calls":["heads","tails","heads"]}})");
    ASSERT_EQ(results.size(), 1U);
    const HeadTailResult& r = results[0];
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(r.BetId, "41");
    EXPECT_EQ(r.Calls, (Calls{"heads", "tails", "heads"}));
    EXPECT_EQ(r.Flips, (Calls{"heads", "tails", "heads"}));
    EXPECT_TRUE(r.Won);
    // Amounts stay as wire text with four decimals, so they are compared as strings and not as
    // numbers.
    EXPECT_EQ(r.Multiplier, "7.7600");
    EXPECT_EQ(r.Payout, "776.0000");
    EXPECT_EQ(r.Balance, "1676.0000");
}

// One reply and what must be read from it. An empty Balance means the reply had none, which must
// stay different from a balance of zero. There is no payout column, because the test derives the
// payout from Won.
struct OutcomeRow
{
    const char* Why;
    const char* Reply;
    Calls Flips;
    bool Won;
    const char* Multiplier;
    const char* Balance;
    bool Voided;
};

// The third template argument swaps the fixture's base for TestWithParam, which is what gives
// TEST_P its GetParam.
class HeadTailOutcomeRead : public Live::Testing::ClientWire<HeadTailLiveClient, HeadTailResult,
                                                             ::testing::TestWithParam<OutcomeRow>>
{
};

TEST_P(HeadTailOutcomeRead, IntoTheResult)
{
    const OutcomeRow& row = GetParam();
    world.Transport->ReplyJson(200, row.Reply);
    // Every row sends the same two calls, even where the reply names one call or none. The calls
    // in the result are not compared here, so a new row may leave them out of its reply.
    client->PlaceBet("10", {"heads", "heads"}, Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    const HeadTailResult& r = results[0];
    // A lost or void bet is still an answered one, so the error stays empty for every row.
    EXPECT_TRUE(r.Error.empty()) << r.Error;
    EXPECT_EQ(r.Flips, row.Flips);
    EXPECT_EQ(r.Won, row.Won);
    EXPECT_EQ(r.Multiplier, row.Multiplier);
    // The one winning row sends "38.8" and is expected back as "38.8000", so the payout is brought
    // to four decimals. The multiplier of the same row, "3.88", comes through as it was sent. A
    // new winning row has to pay 38.80 as well or this expectation breaks.
    EXPECT_EQ(r.Payout, std::string(row.Won ? "38.8000" : "0.0000"));
    EXPECT_EQ(r.Balance, row.Balance);
    EXPECT_EQ(r.Voided, row.Voided);
}

// The rows fix how loosely a reply is read. Flips that are missing, null or a number become an
// empty list, while an odd element inside the list becomes an empty text and so keeps its place:
// ["heads",{"x":1}] reads as two flips. For won, the number 1 counts as true but the text "true"
// does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeadTailOutcomeRead,
    ::testing::Values(
        OutcomeRow{"no multiplier and no payout read zero wire texts",
                   R"({"betId":7,"status":"lost","stake":"10.0000","balance":"990.0000",
                     "outcome":{"calls":["heads","heads"],"flips":["tails"],"won":false}})",
                   {"tails"},
                   false,
                   "0.0000",
                   "990.0000",
                   false},
        OutcomeRow{
            "flips that are null read as none",
            R"({"betId":7,"status":"lost","balance":"990.0000","outcome":{"calls":["heads"],"flips":null}})",
            {},
            false,
            "0.0000",
            "990.0000",
            false},
        OutcomeRow{
            "flips that are a number read as none",
            R"({"betId":7,"status":"lost","balance":"990.0000","outcome":{"calls":["heads"],"flips":3}})",
            {},
            false,
            "0.0000",
            "990.0000",
            false},
        OutcomeRow{"no outcome reads no flips",
                   R"({"betId":7,"status":"lost","balance":"990.0000"})",
                   {},
                   false,
                   "0.0000",
                   "990.0000",
                   false},
        OutcomeRow{"a number won reads as won and odd elements read empty",
                   R"({"betId":7,"status":"won","multiplier":"3.88","payout":"38.8","balance":"1028.8000",
                     "outcome":{"calls":["heads","heads"],"flips":["heads",{"x":1}],"won":1}})",
                   {"heads", ""},
                   true,
                   "3.88",
                   "1028.8000",
                   false},
        OutcomeRow{"a text won is no win",
                   R"({"betId":7,"status":"lost","balance":"990.0000",
                     "outcome":{"flips":["heads"],"won":"true"}})",
                   {"heads"},
                   false,
                   "0.0000",
                   "990.0000",
                   false},
        OutcomeRow{
            "a reply without a balance leaves the balance empty, never zero",
            R"({"betId":7,"status":"lost","outcome":{"calls":["heads","heads"],"flips":["tails"],"won":false}})",
            {"tails"},
            false,
            "0.0000",
            "",
            false},
        OutcomeRow{
            "a void reads as voided",
            R"({"betId":7,"status":"void","balance":"1000.0000","outcome":{"calls":["heads"],"flips":[]}})",
            {},
            false,
            "0.0000",
            "1000.0000",
            true}),
    TestNames::From(&OutcomeRow::Why));

// The rows use the wire fixture's RefusalRow, which pairs a whole HTTP answer with the code and
// the optional message expected from it.
class HeadTailBetRefused : public Live::Testing::ClientWire<HeadTailLiveClient, HeadTailResult,
                                                            ::testing::TestWithParam<RefusalRow>>
{
};

TEST_P(HeadTailBetRefused, ComesBackAsAFailedResult)
{
    const RefusalRow& row = GetParam();
    // Reply takes the complete answer, so the row decides the status as well as the body.
    world.Transport->Reply(row.Answer);
    client->PlaceBet("100", {"tails"}, Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, row.Code);
    EXPECT_EQ(results[0].Message, row.Message);
    EXPECT_TRUE(results[0].Flips.empty());
    EXPECT_FALSE(results[0].Won);
    // A failure leaves the multiplier empty, whereas a lost bet without one reads "0.0000". The
    // two can be told apart by that.
    EXPECT_TRUE(results[0].Multiplier.empty()) << "a failure carries nothing else";
}

// A code in the body is passed on with its message. An empty 401 body falls back to the name and
// text for that kind of failure. The last row shows that status 200 is not enough: a reply with a
// roundId and neither status nor outcome fails as malformed_response and has no message.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeadTailBetRefused,
    ::testing::Values(
        RefusalRow{"the stake out of range with the servers message",
                   HttpResult::Answered(
                       400, R"({"error":"stake_out_of_range","message":"From 10.00 to 10000.00."})"),
                   "stake_out_of_range", "From 10.00 to 10000.00."},
        RefusalRow{"insufficient funds",
                   HttpResult::Answered(402, R"({"error":"insufficient_funds","message":"Not enough."})"),
                   "insufficient_funds", "Not enough."},
        RefusalRow{"a refusal without a code is the kinds name", HttpResult::Answered(401, R"({})"),
                   "unauthorized", "Sign in to continue."},
        RefusalRow{"a round acceptance is no instant state",
                   HttpResult::Answered(200, R"({"betId":3,"roundId":5,"stake":"100.0000"})"),
                   "malformed_response", std::nullopt}),
    TestNames::From(&RefusalRow::Why));

// The stake is turned into an amount before anything is sent, so no reply is scripted. The caller
// still gets exactly one result through the callback and is not left waiting.
TEST_F(HeadTailClientWire, AStakeThatIsNoAmountFailsAsInternalWithoutARequest)
{
    client->PlaceBet("ten", {"heads"}, Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, "internal_error");
    EXPECT_TRUE(world.Transport->Requests().empty());
}

TEST_F(HeadTailClientWire, HistoryKeepsSettledRowsWithFlipsAndReadsAVoidAsVoid)
{
    // Bet 9 has flips but is open, and bet 8 is settled but has an empty outcome, so both drop
    // out. Bets 7 and 5 carry no settledAt and are kept, so that field does not decide. Bet 7 has
    // a null outcome and takes its length of 3 from the selection's calls.
    world.Transport->ReplyJson(200, R"({"gameSlug":"head_tail","bets":[
      {"betId":9,"status":"open","stake":"10.0000","outcome":{"flips":["heads"]}},
      {"betId":8,"status":"lost","stake":"10.0000","settledAt":"2026-01-01T00:00:00Z","outcome":{}},
      {"betId":7,"status":"void","stake":"10.0000","payout":"10.0000","multiplier":"1.0000","outcome":null,
       "selection":{"calls":["heads","tails","tails"]}},
      {"betId":6,"status":"won","stake":"10.0000","multiplier":"3.8800","settledAt":"2026-01-01T00:00:00Z",
       "outcome":{"calls":["tails","tails"],"flips":["tails","tails"],"won":true}},
      {"betId":5,"status":"lost","stake":"10.0000","outcome":{"flips":["heads","tails"],"won":false}}]})");
    std::vector<std::vector<HeadTailPast>> pages;
    // Pages are collected in a list so that a callback that ran twice, or not at all, would show
    // in the count.
    client->History(20, [&](std::vector<HeadTailPast> rows) { pages.push_back(std::move(rows)); });
    Settle();
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_TRUE(Sent().Url.find("/games/head_tail/history") != std::string::npos) << Sent().Url;
    EXPECT_TRUE(Sent().Url.find("limit=20") != std::string::npos) << Sent().Url;
    const std::vector<HeadTailPast>& rows = pages[0];
    ASSERT_EQ(rows.size(), 3U) << "the open row and the settled row without flips are skipped";
    EXPECT_TRUE(rows[0].Voided);
    EXPECT_FALSE(rows[0].Won);
    EXPECT_EQ(rows[0].Length, 3) << "a void that flipped nothing is as long as its run";
    EXPECT_TRUE(rows[1].Won);
    EXPECT_EQ(rows[1].Length, 2);
    EXPECT_EQ(rows[1].Multiplier, "3.8800");
    EXPECT_FALSE(rows[2].Won);
    // Bet 5 has no multiplier on the wire and reads "0.0000", the same default a bet reply gets.
    EXPECT_EQ(rows[2].Multiplier, "0.0000");
    EXPECT_EQ(rows[2].Flips, (Calls{"heads", "tails"}));
}

// Two replies are queued up front and the two RecentWin calls use them in that order.
TEST_F(HeadTailClientWire, RecentWinIsTheFirstOfThisSlugExactlyOrNotPresent)
{
    // The slug is matched with its case, so "Head_Tail" is passed over. Asha is taken for being
    // the first exact match in the list, although Meera's payout is larger.
    world.Transport->ReplyJson(200, R"({"wins":[
      {"displayName":"Ravi","gameSlug":"crash","payout":"50.0000","currency":"INR"},
      {"displayName":"Dev","gameSlug":"Head_Tail","payout":"10.0000","currency":"INR"},
      {"displayName":"Asha","gameSlug":"head_tail","payout":"400.0000","currency":"EUR"},
      {"displayName":"Meera","gameSlug":"head_tail","payout":"900.0000","currency":"INR"}]})");
    world.Transport->ReplyJson(200,
                               R"({"wins":[{"displayName":"Ravi","gameSlug":"mines","payout":"5.0000"}]})");
    std::vector<HeadTailWin> wins;
    client->RecentWin([&](HeadTailWin w) { wins.push_back(std::move(w)); });
    Settle();
    client->RecentWin([&](HeadTailWin w) { wins.push_back(std::move(w)); });
    Settle();
    ASSERT_EQ(wins.size(), 2U);
    EXPECT_TRUE(wins[0].Present);
    EXPECT_EQ(wins[0].DisplayName, "Asha");
    EXPECT_EQ(wins[0].Payout, "400.0000");
    EXPECT_EQ(wins[0].Currency, "EUR");
    // With no matching win the callback still runs, carrying a win marked as not present.
    // StakeBounds differs: without its row it does not call back at all.
    EXPECT_FALSE(wins[1].Present) << "wins of other games only";
    EXPECT_TRUE(wins[1].DisplayName.empty());
}

TEST_F(HeadTailClientWire, StakeBoundsComeFromTheCatalogueRowAndAMissingRowIsSilent)
{
    // The head_tail row comes second, so bounds taken from the first row would read 1 and 5.
    world.Transport->ReplyJson(
        200, R"({"games":[{"slug":"crash","kind":"round","minStake":"1.0000","maxStake":"5.0000"},
      {"slug":"head_tail","kind":"instant","minStake":"10.0000","maxStake":"10000.0000"}]})");
    std::vector<std::pair<std::string, std::string>> bounds;
    // The bounds arrive as references and are copied into the list, which outlives the call.
    client->StakeBounds(
        [&](const std::string& min, const std::string& max) { bounds.emplace_back(min, max); });
    Settle();
    ASSERT_EQ(bounds.size(), 1U);
    EXPECT_EQ(bounds[0].first, "10.0000");
    EXPECT_EQ(bounds[0].second, "10000.0000");

    // A second world with its own transport, client and loop, so the earlier catalogue reply plays
    // no part here. Settle belongs to the fixture's world, which is why this loop is run by hand.
    Live::Testing::KitWorld other;
    auto lone = std::make_shared<HeadTailLiveClient>(other.Api);
    other.Transport->ReplyJson(200, R"({"games":[{"slug":"crash","kind":"round"}]})");
    lone->StakeBounds([&](const std::string& min, const std::string& max) { bounds.emplace_back(min, max); });
    other.Loop.RunUntilIdle();
    // The list is shared with the first half and already holds one pair, so silence means it stays
    // at one.
    EXPECT_EQ(bounds.size(), 1U) << "no row, no callback";
}

TEST_F(HeadTailClientWire, NothingAnswersAfterDispose)
{
    // Hold comes before each call and keeps that call's request open. Release then picks them by
    // the order they were made: 0 and 1 are the bets, 2 is the read.
    world.Transport->Hold();
    client->PlaceBet("100", {"heads"}, Collect());
    world.Transport->Hold();
    client->PlaceBet("100", {"heads"}, Collect());
    int reads = 0;
    world.Transport->Hold();
    client->RecentWin([&](HeadTailWin) { ++reads; });
    // Dispose runs with all three requests in flight, so what follows are late answers and not
    // requests that never started.
    client->Dispose();
    // A win, a refusal and an empty list cover the success and error paths of a bet and the path
    // of a read.
    world.Transport->Release(0, HttpResult::Answered(200, kWin));
    world.Transport->Release(1, HttpResult::Answered(402, R"({"error":"insufficient_funds"})"));
    world.Transport->Release(2, HttpResult::Answered(200, R"({"wins":[]})"));
    Settle();
    EXPECT_TRUE(results.empty()) << "neither a reply nor an error after Dispose reaches anybody";
    EXPECT_EQ(reads, 0);
    // A bet placed after Dispose is silent too: the caller gets neither a result nor an error.
    client->PlaceBet("100", {"heads"}, Collect());
    Settle();
    EXPECT_TRUE(results.empty());
}

} // namespace
} // namespace Casino::Games::HeadTail
