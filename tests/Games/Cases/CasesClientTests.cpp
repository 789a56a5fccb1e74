// The cases client on the wire: the selection it sends, the reply it reads (a table of replies,
// with the missing-balance mend), refusals passed on, the history, wins and seed reads, and
// silence after Dispose.
#include "Games/Cases/CasesLiveClient.h"

#include "GameKit/Live/ClientWireFixture.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Cases {
namespace {

using Live::Testing::RefusalRow;
using Platform::Decimal;
using Platform::Net::HttpResult;

// The outcome and the view disagree on purpose in tier, draw and prize row, so a client that read
// the view would return gold, 9 and 0 and fail. The money adds up: a stake of 100 at 2.5 pays 250.
constexpr const char* kWin = R"({"betId":41,"status":"won","stake":"100.0000","multiplier":"2.5000",
  "payout":"250.0000","balance":"1150.0000","outcome":{"tier":"silver","r":1234,"prizeIndex":2},
  "view":{"outcome":{"tier":"gold","r":9,"prizeIndex":0}}})";

// The fixture supplies the client and a scripted transport. Collect makes a callback that appends
// to results, and Settle lets the pending replies arrive, so nothing may be read from results
// before it.
class CasesClientWire : public Live::Testing::ClientWire<CasesLiveClient, CasesResult>
{
};

TEST_F(CasesClientWire, ABetPostsTheStakeAndTheTierAndReadsTheOutcomeNotTheView)
{
    // Replies are scripted before the call that will use them and are used up in order by the
    // requests.
    world.Transport->ReplyJson(200, kWin);
    client->PlaceBet("100", "silver", Collect());
    Settle();
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_TRUE(Sent().Url.ends_with("/games/cases/bet")) << Sent().Url;
    // The whole body is compared as text, which pins the key order and the stake's wire form:
    // "100" goes out with four decimals.
    EXPECT_EQ(SentBody(), R"({"stake":"100.0000","selection":{"tier":"silver"}})");
    ASSERT_EQ(results.size(), 1U);
    const CasesResult& r = results[0];
    EXPECT_FALSE(r.Failed());
    // The reply carries the bet id as a number, and the result keeps it as text.
    EXPECT_EQ(r.BetId, "41");
    EXPECT_EQ(r.Tier, "silver");
    EXPECT_EQ(r.R, 1234);
    EXPECT_EQ(r.PrizeIndex, 2);
    EXPECT_TRUE(r.Won);
    EXPECT_EQ(r.Multiplier, "2.5000");
    EXPECT_EQ(r.Payout, "250.0000");
    EXPECT_EQ(r.Balance, "1150.0000");
}

// One reply and the result expected from it. The bet is the same in every row, so any difference
// in the result comes from the reply alone.
struct ReplyRow
{
    const char* Why;
    const char* Reply;
    // The bet is sent on gold, so gold here may be either the echo or the fallback; the bronze
    // rows show that an echoed tier wins over the sent one.
    const char* Tier;
    // -1 stands for no draw, since 0 could be mistaken for a real one. The prize row below uses -1
    // the same way, because row 0 is a real prize.
    int32_t R;
    int32_t PrizeIndex;
    bool Won;
    const char* Multiplier;
    const char* Payout;
    // Empty means that the reply named no balance. Reading it as zero would show the player an
    // emptied account after a bet that did settle.
    const char* Balance;
};

// The third template argument replaces the plain test base with a parameterised one, so the same
// wire setup also offers GetParam.
class CasesReplyRead
    : public Live::Testing::ClientWire<CasesLiveClient, CasesResult, ::testing::TestWithParam<ReplyRow>>
{
};

TEST_P(CasesReplyRead, IntoTheResult)
{
    const ReplyRow& row = GetParam();
    world.Transport->ReplyJson(200, row.Reply);
    client->PlaceBet("10", "gold", Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    const CasesResult& r = results[0];
    EXPECT_TRUE(r.Error.empty()) << r.Error;
    EXPECT_EQ(r.Tier, row.Tier);
    EXPECT_EQ(r.R, row.R);
    EXPECT_EQ(r.PrizeIndex, row.PrizeIndex);
    EXPECT_EQ(r.Won, row.Won);
    EXPECT_EQ(r.Multiplier, row.Multiplier);
    EXPECT_EQ(r.Payout, row.Payout);
    EXPECT_EQ(r.Balance, row.Balance);
}

// Stake money and multiplier follow different rules. Payout and balance are brought to four
// decimals, so "200.00" becomes "200.0000" and a bare 10 becomes "10.0000"; a multiplier keeps the
// scale it was sent with, so "20" stays "20", and a missing one reads "0.0000". Draws are read
// leniently: "42" gives 42 and 3.0 gives 3, while "far" or an object gives -1 without failing the
// whole reply.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasesReplyRead,
    ::testing::Values(
        ReplyRow{"no outcome keeps the sent tier and no draw",
                 R"({"betId":7,"status":"lost","balance":"990.0000"})", "gold", -1, -1, false, "0.0000",
                 "0.0000", "990.0000"},
        ReplyRow{"a draw without a row", R"({"betId":7,"status":"lost","balance":"990.0000",
                   "outcome":{"tier":"gold","r":5000}})",
                 "gold", 5000, -1, false, "0.0000", "0.0000", "990.0000"},
        ReplyRow{"a won reply without a multiplier reads zero",
                 R"({"betId":7,"status":"won","payout":"5.0000","balance":"995.0000",
                   "outcome":{"tier":"gold","r":17,"prizeIndex":0}})",
                 "gold", 17, 0, true, "0.0000", "5.0000", "995.0000"},
        ReplyRow{"the multipliers scale stays as sent and money reads as wire",
                 R"({"betId":7,"status":"won","multiplier":"20","payout":"200.00","balance":"1190.0000",
                   "outcome":{"tier":"gold","r":9999,"prizeIndex":11}})",
                 "gold", 9999, 11, true, "20", "200.0000", "1190.0000"},
        ReplyRow{"numbers as text and a decimal draw read leniently",
                 R"({"betId":"7","status":"won","multiplier":1,"payout":10,"balance":1000,
                   "outcome":{"tier":"bronze","r":"42","prizeIndex":3.0}})",
                 "bronze", 42, 3, true, "1", "10.0000", "1000.0000"},
        ReplyRow{"unreadable draw and row read as none",
                 R"({"betId":7,"status":"lost","balance":"990.0000",
                   "outcome":{"tier":"gold","r":"far","prizeIndex":{"x":1}}})",
                 "gold", -1, -1, false, "0.0000", "0.0000", "990.0000"},
        ReplyRow{"an echo of another tier is passed on",
                 R"({"betId":7,"status":"lost","balance":"990.0000","outcome":{"tier":"bronze","r":1}})",
                 "bronze", 1, -1, false, "0.0000", "0.0000", "990.0000"},
        ReplyRow{"a null tier keeps the sent one",
                 R"({"betId":7,"status":"lost","balance":"990.0000","outcome":{"tier":null,"r":1}})", "gold",
                 1, -1, false, "0.0000", "0.0000", "990.0000"},
        ReplyRow{"a void is not won",
                 R"({"betId":7,"status":"void","payout":"10.0000","balance":"1000.0000"})", "gold", -1, -1,
                 false, "0.0000", "10.0000", "1000.0000"},
        ReplyRow{"a reply without a balance leaves the balance empty never zero",
                 R"({"betId":7,"status":"won","multiplier":"2.0000","payout":"20.0000",
                   "outcome":{"tier":"gold","r":3,"prizeIndex":1}})",
                 "gold", 3, 1, true, "2.0000", "20.0000", ""},
        ReplyRow{"a null balance leaves the balance empty",
                 R"({"betId":7,"status":"lost","balance":null,"outcome":{"tier":"gold","r":3}})", "gold", 3,
                 -1, false, "0.0000", "0.0000", ""}),
    TestNames::From(&ReplyRow::Why));

class CasesBetRefused
    : public Live::Testing::ClientWire<CasesLiveClient, CasesResult, ::testing::TestWithParam<RefusalRow>>
{
};

// A refusal comes through the same callback as a success, exactly once, so a caller tells them
// apart by the error alone. Code and message are passed on, and the other fields checked here keep
// their starting values, the draw at -1 and the balance empty.
TEST_P(CasesBetRefused, ComesBackAsAFailedResult)
{
    const RefusalRow& row = GetParam();
    world.Transport->Reply(row.Answer);
    client->PlaceBet("100", "bronze", Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    const CasesResult& r = results[0];
    EXPECT_EQ(r.Error, row.Code);
    EXPECT_EQ(r.Message, row.Message);
    EXPECT_TRUE(r.Tier.empty()) << "a failure carries nothing else";
    EXPECT_EQ(r.R, -1);
    EXPECT_FALSE(r.Won);
    EXPECT_TRUE(r.Multiplier.empty());
    EXPECT_TRUE(r.Balance.empty());
}

// The last two rows carry no error code in the body. An empty 401 gets its code and its text from
// the kind of failure. A 200 with a round id is turned down as malformed_response even though its
// outcome is complete, because this game settles at once and has no rounds; it carries no message.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasesBetRefused,
    ::testing::Values(
        RefusalRow{"the stake out of range with the servers message",
                   HttpResult::Answered(400, R"({"error":"stake_out_of_range","message":"From 10.00."})"),
                   "stake_out_of_range", "From 10.00."},
        RefusalRow{"an invalid selection",
                   HttpResult::Answered(400, R"({"error":"invalid_selection","message":"Pick a case."})"),
                   "invalid_selection", "Pick a case."},
        RefusalRow{"insufficient funds",
                   HttpResult::Answered(402, R"({"error":"insufficient_funds","message":"Top up."})"),
                   "insufficient_funds", "Top up."},
        RefusalRow{"a refusal without a code is the kinds name", HttpResult::Answered(401, R"({})"),
                   "unauthorized", "Sign in to continue."},
        RefusalRow{"a reply with a round id is no instant state",
                   HttpResult::Answered(200, R"({"betId":3,"roundId":5,"stake":"100.0000","status":"won",
                     "outcome":{"tier":"gold","r":1,"prizeIndex":0}})"),
                   "malformed_response", std::nullopt}),
    TestNames::From(&RefusalRow::Why));

// The stake is parsed before anything is sent. The caller still gets its one callback, with a code
// and no message, so it does not wait for an answer that cannot come.
TEST_F(CasesClientWire, AStakeThatIsNoAmountFailsAsInternalWithoutARequest)
{
    client->PlaceBet("ten", "gold", Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, "internal_error");
    EXPECT_FALSE(results[0].Message.has_value());
    EXPECT_TRUE(world.Transport->Requests().empty());
}

// Of the six bets, 9 is open and 7 is void, which leaves 8, 6, 5 and 4 in the order served.
// Filtering comes after the fetch, so a page of 25 can yield fewer rows.
TEST_F(CasesClientWire, HistoryAsksForTwentyFiveAndKeepsOnlyWonAndLostBets)
{
    world.Transport->ReplyJson(200, R"({"gameSlug":"cases","bets":[
      {"betId":9,"status":"open","stake":"10.0000","outcome":{"tier":"gold"}},
      {"betId":8,"status":"won","stake":"10.0000","multiplier":"2.5000","outcome":{"tier":"silver","r":4}},
      {"betId":7,"status":"void","stake":"10.0000","multiplier":"1.0000","outcome":{"tier":"gold"}},
      {"betId":6,"status":"won","stake":"10.0000","outcome":{"tier":"gold"}},
      {"betId":5,"status":"lost","stake":"10.0000","outcome":null},
      {"betId":4,"status":"lost","stake":"10.0000","multiplier":"0.0000","outcome":{"r":2}}]})");
    std::vector<std::vector<CasesHistoryEntry>> pages;
    client->History([&](std::vector<CasesHistoryEntry> rows) { pages.push_back(std::move(rows)); });
    Settle();
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_NE(Sent().Url.find("/games/cases/history"), std::string::npos) << Sent().Url;
    EXPECT_NE(Sent().Url.find("limit=25"), std::string::npos) << Sent().Url;
    // No cursor is sent, so the newest page is asked for and nothing older.
    EXPECT_EQ(Sent().Url.find("before"), std::string::npos) << Sent().Url;
    const std::vector<CasesHistoryEntry>& rows = pages[0];
    ASSERT_EQ(rows.size(), 4U) << "the open and the void bets are skipped";
    EXPECT_EQ(rows[0].Tier, "silver");
    // The multiplier is compared as a decimal value, not as text, so the scale of "2.5000" does
    // not matter.
    EXPECT_EQ(rows[0].Multiplier, Decimal::Parse("2.5"));
    EXPECT_TRUE(rows[0].Won);
    EXPECT_EQ(rows[1].Tier, "gold");
    EXPECT_EQ(rows[1].Multiplier, Decimal::Zero) << "a won bet without a multiplier reads 0";
    EXPECT_TRUE(rows[1].Won);
    // The tier is optional here, unlike in a bet's result: there is no sent tier to fall back on,
    // so a null outcome and an outcome without a tier both leave it unset while the row is kept.
    EXPECT_FALSE(rows[2].Tier.has_value()) << "no outcome, no tier";
    EXPECT_FALSE(rows[2].Won);
    EXPECT_FALSE(rows[3].Tier.has_value()) << "an outcome without a tier";
}

// Failure shows as silence: the callback is never run, so a caller keeps what it has and must not
// wait for an answer. Both a server error and a lost connection are covered.
TEST_F(CasesClientWire, AFailedHistoryOrWinsReadAnswersNothing)
{
    int answers = 0;
    world.Transport->ReplyJson(500, R"({"error":"internal_error"})");
    client->History([&](std::vector<CasesHistoryEntry>) { ++answers; });
    world.Transport->Reply(HttpResult::ConnectionFailure("down"));
    client->Wins([&](std::vector<Models::FeedWinEvent>) { ++answers; });
    Settle();
    // Two requests prove that both reads did go out and that neither was tried again.
    EXPECT_EQ(world.Transport->Requests().size(), 2U);
    EXPECT_EQ(answers, 0);
}

// The slug has to match to the letter, so "Cases" is dropped along with crash. Currency plays no
// part, since the EUR win is kept, and the order is the feed's own: Asha's 400 stays ahead of
// Meera's 900.
TEST_F(CasesClientWire, WinsKeepThisSlugExactlyInFeedOrderAndNoneIsAnEmptyList)
{
    world.Transport->ReplyJson(200, R"({"wins":[
      {"displayName":"Ravi","gameSlug":"crash","payout":"50.0000","currency":"INR"},
      {"displayName":"Asha","gameSlug":"cases","payout":"400.0000","currency":"EUR"},
      {"displayName":"Dev","gameSlug":"Cases","payout":"10.0000","currency":"INR"},
      {"displayName":"Meera","gameSlug":"cases","payout":"900.0000","currency":"INR"}]})");
    world.Transport->ReplyJson(200,
                               R"({"wins":[{"displayName":"Ravi","gameSlug":"mines","payout":"5.0000"}]})");
    std::vector<std::vector<Models::FeedWinEvent>> lists;
    client->Wins([&](std::vector<Models::FeedWinEvent> w) { lists.push_back(std::move(w)); });
    // Settling between the two calls ties each list to its own reply, so lists[0] is known to come
    // from the first feed.
    Settle();
    client->Wins([&](std::vector<Models::FeedWinEvent> w) { lists.push_back(std::move(w)); });
    Settle();
    ASSERT_EQ(lists.size(), 2U);
    ASSERT_EQ(lists[0].size(), 2U);
    EXPECT_EQ(lists[0][0].DisplayName, "Asha");
    EXPECT_EQ(lists[0][1].DisplayName, "Meera");
    // An empty list is an answer and replaces what was shown before; a failed read, by contrast,
    // does not call back at all.
    EXPECT_TRUE(lists[1].empty()) << "a feed without this game still answers, with nothing";
}

struct SeedsRow
{
    const char* Why;
    HttpResult Answer;
    // What the callback should receive; a default record stands for every kind of failure.
    CasesSeeds Seeds;
};

class CasesSeedsRead
    : public Live::Testing::ClientWire<CasesLiveClient, CasesResult, ::testing::TestWithParam<SeedsRow>>
{
};

// Seeds differ from the history and the wins in that a failure still answers, with a default
// record. A caller cannot tell a failed read from an unconfigured state without hash and nonce, as
// the expected values show.
TEST_P(CasesSeedsRead, CopiesTheSeedStateOrHandsTheZeroRecord)
{
    const SeedsRow& row = GetParam();
    world.Transport->Reply(row.Answer);
    std::vector<CasesSeeds> seen;
    client->Seeds([&](CasesSeeds s) { seen.push_back(std::move(s)); });
    Settle();
    EXPECT_TRUE(Sent().Url.ends_with("/fairness/seeds")) << Sent().Url;
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].Configured, row.Seeds.Configured);
    EXPECT_EQ(seen[0].ServerSeedHash, row.Seeds.ServerSeedHash);
    EXPECT_EQ(seen[0].Nonce, row.Seeds.Nonce);
    // Nonce alone is ambiguous, because 0 is both a valid first nonce and the value when none
    // came. This flag separates the two, as the rows with 0, true and 0, false show.
    EXPECT_EQ(seen[0].HasNonce, row.Seeds.HasNonce);
}

// The first reply also carries a client seed and an algorithm name, which the record built here
// has no place for; they do not disturb the reading.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasesSeedsRead,
    ::testing::Values(
        SeedsRow{"a configured pair", HttpResult::Answered(200, R"({"configured":true,"serverSeedHash":"ab12",
                   "clientSeed":"mine","nonce":12,"algo":"hmac-v1"})"),
                 CasesSeeds{true, "ab12", 12, true}},
        SeedsRow{"a nonce of zero still counts",
                 HttpResult::Answered(200, R"({"configured":true,"serverSeedHash":"ab12","nonce":0})"),
                 CasesSeeds{true, "ab12", 0, true}},
        SeedsRow{"no nonce", HttpResult::Answered(200, R"({"configured":false,"serverSeedHash":null})"),
                 CasesSeeds{false, std::nullopt, 0, false}},
        SeedsRow{"a failure is the zero record", HttpResult::Answered(500, R"({"error":"internal_error"})"),
                 CasesSeeds{}},
        SeedsRow{"no connection is the zero record", HttpResult::ConnectionFailure("down"), CasesSeeds{}}),
    TestNames::From(&SeedsRow::Why));

// Without a receiver the call ends before the transport. For PlaceBet this matters most: a bet
// sent with no callback would risk a stake whose result nobody learns.
TEST_F(CasesClientWire, NullCallbacksSendNothing)
{
    client->PlaceBet("100", "gold", nullptr);
    client->History(nullptr);
    client->Wins(nullptr);
    client->Seeds(nullptr);
    Settle();
    EXPECT_TRUE(world.Transport->Requests().empty());
}

TEST_F(CasesClientWire, NothingAnswersAfterDispose)
{
    // Each Hold keeps the next request open until it is released, which lets Dispose fall between
    // sending and answering. Requests are numbered in the order sent: two bets are 0 and 1, the
    // seeds 2 and the history 3.
    world.Transport->Hold();
    client->PlaceBet("100", "gold", Collect());
    world.Transport->Hold();
    client->PlaceBet("100", "gold", Collect());
    // Shared by the seeds and the history callbacks, so a single late answer from either makes it
    // non-zero.
    int reads = 0;
    world.Transport->Hold();
    client->Seeds([&](CasesSeeds) { ++reads; });
    world.Transport->Hold();
    client->History([&](std::vector<CasesHistoryEntry>) { ++reads; });
    client->Dispose();
    // The late answers cover each path that would normally call back: a win, a refusal, a failed
    // seeds read that would hand out the default record, and a valid empty history page.
    world.Transport->Release(0, HttpResult::Answered(200, kWin));
    world.Transport->Release(1, HttpResult::Answered(402, R"({"error":"insufficient_funds"})"));
    world.Transport->Release(2, HttpResult::Answered(500, R"({})"));
    world.Transport->Release(3, HttpResult::Answered(200, R"({"bets":[]})"));
    Settle();
    EXPECT_TRUE(results.empty()) << "neither a reply nor an error after Dispose reaches anybody";
    EXPECT_EQ(reads, 0) << "not even the seeds zero record";
    // A bet placed after Dispose ends in silence as well, without even a failed result, so an
    // owner must not wait on the callback once it has disposed the client.
    client->PlaceBet("100", "gold", Collect());
    Settle();
    EXPECT_TRUE(results.empty());
}

} // namespace
} // namespace Casino::Games::Cases
