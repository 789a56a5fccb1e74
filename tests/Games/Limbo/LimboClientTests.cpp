// The limbo client on the wire: the target it sends as a string, the outcome it reads (a table of
// replies, "outcome" never "view"), refusals passed on, a reply without a balance, the quote from
// the catalogue row, the history reader's sources, and silence after Dispose.
#include "Games/Limbo/LimboLiveClient.h"

#include "GameKit/Live/ClientWireFixture.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Limbo {
namespace {

using Live::Testing::RefusalRow;
using Platform::Net::HttpResult;

// A won bet whose draw and payout differ on purpose: x is 25.00 while the multiplier is the
// target, 2.0000, so a stake of 100 pays 200. A client that took the multiplier from the draw
// would show up at once. The dispose test releases the same reply to prove that even a good win
// stays silent.
constexpr const char* kWin = R"({"betId":41,"status":"won","stake":"100.0000","multiplier":"2.0000",
  "payout":"200.0000","balance":"1100.0000","outcome":{"x":"25.00","won":true,"target":"2.00"}})";

// Every plain test of this suite runs on this fixture, whose base brings the fake transport in
// world, the client under test and the results that Collect gathers. The parameterised fixtures
// below name a third template argument, so that their base also provides GetParam.
class LimboClientWire : public Live::Testing::ClientWire<LimboLiveClient, LimboResult>
{
};

TEST_F(LimboClientWire, ABetPostsTheStakeAndTheTargetAsAStringAndReadsTheDraw)
{
    world.Transport->ReplyJson(200, kWin);
    client->PlaceBet("100", "2.00", Collect());
    Settle();
    // The count is asserted, not just expected, because the checks below look at the sent request
    // and index into results. With nothing there they would read past the end.
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_TRUE(Sent().Url.ends_with("/games/limbo/bet")) << Sent().Url;
    // The stake goes in as "100" and leaves with four decimals, while the target keeps the text it
    // was given and sits inside selection. The whole body is compared, so an added field or a
    // changed order of fields fails here too.
    EXPECT_EQ(SentBody(), R"({"stake":"100.0000","selection":{"target":"2.00"}})");
    ASSERT_EQ(results.size(), 1U);
    const LimboResult& r = results[0];
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(r.BetId, "41");
    EXPECT_EQ(r.Target, "2.00");
    EXPECT_EQ(r.X, "25.00");
    EXPECT_TRUE(r.Won);
    EXPECT_EQ(r.Multiplier, "2.0000");
    EXPECT_EQ(r.Payout, "200.0000");
    EXPECT_EQ(r.Balance, "1100.0000");
}

// One reply and the result expected from it. The reply is always to the same bet, a stake of 10 at
// a target of 3.00, so a Target of "3.00" in a row whose outcome names none can only come from the
// request.
struct OutcomeRow
{
    // TestNames::From turns this text into the name of the case, so it has to differ from row to
    // row: the test framework rejects duplicate names within a suite.
    const char* Why;
    const char* Reply;
    const char* Target;
    // Empty means the reply held no draw. That differs from a draw with empty text, and the
    // comparison in the test keeps the two apart.
    std::optional<std::string> X;
    bool Won;
    const char* Multiplier;
    const char* Payout;
    // An empty string stands for a reply that named no balance; "0.0000" would claim that the
    // account is empty.
    const char* Balance;
};

class LimboOutcomeRead
    : public Live::Testing::ClientWire<LimboLiveClient, LimboResult, ::testing::TestWithParam<OutcomeRow>>
{
};

TEST_P(LimboOutcomeRead, IntoTheResult)
{
    const OutcomeRow& row = GetParam();
    world.Transport->ReplyJson(200, row.Reply);
    client->PlaceBet("10", "3.00", Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    const LimboResult& r = results[0];
    // Every row here is an answered bet, even those with no draw or no balance: a missing detail
    // leaves its field empty or at zero and does not turn the reply into a failure.
    EXPECT_TRUE(r.Error.empty()) << r.Error;
    EXPECT_EQ(r.Target, row.Target);
    EXPECT_EQ(r.X, row.X);
    EXPECT_EQ(r.Won, row.Won);
    // Amounts and multipliers are compared as text, so the scale counts: "3" and "3.0000" are
    // different results. That is how the row with a multiplier of "3" shows that it is kept as
    // sent, while its payout of "30" becomes "30.0000".
    EXPECT_EQ(r.Multiplier, row.Multiplier);
    EXPECT_EQ(r.Payout, row.Payout);
    EXPECT_EQ(r.Balance, row.Balance);
}

// Two rules run through the rows. Where the reply leaves out multiplier and payout, both read
// "0.0000", whatever the status. And won is taken from the outcome before the status: the row with
// the text "true" has the status won and still expects no win, since only a boolean or a number is
// accepted there. With won missing, the expected value agrees with the status, as in the null
// target row, which is lost.
INSTANTIATE_TEST_SUITE_P(
    Cases, LimboOutcomeRead,
    ::testing::Values(
        OutcomeRow{"an outcome without target echoes the sent one",
                   R"({"betId":7,"status":"lost","balance":"990.0000","outcome":{"x":"1.42","won":false}})",
                   "3.00", "1.42", false, "0.0000", "0.0000", "990.0000"},
        OutcomeRow{"a null target echoes the sent one too",
                   R"({"betId":7,"status":"lost","balance":"990.0000","outcome":{"x":"1.42","target":null}})",
                   "3.00", "1.42", false, "0.0000", "0.0000", "990.0000"},
        OutcomeRow{
            "a draw as a number keeps its literal text",
            R"({"betId":7,"status":"won","multiplier":"3.0000","payout":"30.0000","balance":"1020.0000",
                     "outcome":{"x":3.10,"won":true,"target":"3.00"}})",
            "3.00", "3.10", true, "3.0000", "30.0000", "1020.0000"},
        OutcomeRow{
            "an outcome without x has no draw",
            R"({"betId":7,"status":"lost","balance":"990.0000","outcome":{"won":false,"target":"3.00"}})",
            "3.00", std::nullopt, false, "0.0000", "0.0000", "990.0000"},
        OutcomeRow{"a text true is no win",
                   R"({"betId":7,"status":"won","balance":"990.0000","outcome":{"x":"5.00","won":"true"}})",
                   "3.00", "5.00", false, "0.0000", "0.0000", "990.0000"},
        OutcomeRow{"a number other than 0 is a win and the multiplier keeps the scale sent",
                   R"({"betId":7,"status":"won","multiplier":"3","payout":"30","balance":"1020.0000",
                     "outcome":{"x":"5.00","won":1}})",
                   "3.00", "5.00", true, "3", "30.0000", "1020.0000"},
        OutcomeRow{"the draw is read from outcome, never from view",
                   R"({"betId":7,"status":"lost","balance":"990.0000","view":{"x":"9.99","target":"9.00"},
                     "outcome":{"x":"1.01","won":false}})",
                   "3.00", "1.01", false, "0.0000", "0.0000", "990.0000"},
        OutcomeRow{"no outcome at all reads no draw",
                   R"({"betId":7,"status":"lost","balance":"990.0000","view":{"x":"9.99"}})", "3.00",
                   std::nullopt, false, "0.0000", "0.0000", "990.0000"},
        OutcomeRow{"a reply without a balance leaves the balance empty, never zero",
                   R"({"betId":7,"status":"lost","outcome":{"x":"1.42","won":false}})", "3.00", "1.42", false,
                   "0.0000", "0.0000", ""},
        OutcomeRow{"a balance sent as a number is read",
                   R"({"betId":7,"status":"lost","balance":1500,"outcome":{"x":"1.42","won":false}})", "3.00",
                   "1.42", false, "0.0000", "0.0000", "1500.0000"}),
    TestNames::From(&OutcomeRow::Why));

class LimboBetRefused
    : public Live::Testing::ClientWire<LimboLiveClient, LimboResult, ::testing::TestWithParam<RefusalRow>>
{
};

// The bet is well formed in each row, so what fails is the answer and not the input. The failure
// still arrives through the same callback as a success, exactly once.
TEST_P(LimboBetRefused, ComesBackAsAFailedResult)
{
    const RefusalRow& row = GetParam();
    world.Transport->Reply(row.Answer);
    client->PlaceBet("100", "2.00", Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    const LimboResult& r = results[0];
    EXPECT_EQ(r.Error, row.Code);
    // The expected message is optional: the last row sets none, because a reply that can't be
    // understood has no text from the server to pass on.
    EXPECT_EQ(r.Message, row.Message);
    // A failed bet does not echo the target, although 2.00 was sent. A failed quote does, as the
    // quote tests below check, so the two paths must not be merged without keeping this
    // difference.
    EXPECT_TRUE(r.Target.empty()) << "a failure carries nothing else";
    EXPECT_FALSE(r.X.has_value());
    EXPECT_TRUE(r.Multiplier.empty());
    EXPECT_TRUE(r.Balance.empty());
}

// The first two rows pass on the server's code and message unchanged. In the third the body is
// empty, so both are derived from the 401 itself. The fourth is answered with 200 and still fails:
// it has a roundId but neither status nor outcome. A missing outcome alone would not be enough,
// since the table above accepts a lost bet without one.
INSTANTIATE_TEST_SUITE_P(
    Cases, LimboBetRefused,
    ::testing::Values(
        RefusalRow{
            "a target out of range with the servers message",
            HttpResult::Answered(400, R"({"error":"validation_error","message":"From 1.01 to 9700.00."})"),
            "validation_error", "From 1.01 to 9700.00."},
        RefusalRow{"the win cap",
                   HttpResult::Answered(400, R"({"error":"max_win_exceeded","message":"Too much."})"),
                   "max_win_exceeded", "Too much."},
        RefusalRow{"a refusal without a code is the kinds name", HttpResult::Answered(401, R"({})"),
                   "unauthorized", "Sign in to continue."},
        RefusalRow{"a round acceptance is no instant state",
                   HttpResult::Answered(200, R"({"betId":3,"roundId":5,"stake":"100.0000"})"),
                   "malformed_response", std::nullopt}),
    TestNames::From(&RefusalRow::Why));

// The stake is checked before anything is sent. No reply is queued here, and the caller still gets
// one result, so a screen waiting for its callback is not left hanging.
TEST_F(LimboClientWire, AStakeThatIsNoAmountFailsAsInternalWithoutARequest)
{
    client->PlaceBet("ten", "2.00", Collect());
    Settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].Error, "internal_error");
    EXPECT_TRUE(world.Transport->Requests().empty());
}

TEST_F(LimboClientWire, AQuoteIsTheCatalogueRowsBoundsAndEchoesTheTarget)
{
    // The crash row comes first and has other bounds, so taking the first row instead of matching
    // the slug would give 1.0000 and 5.0000. The minimum of limbo is sent as "10" to show that
    // bounds are brought to four decimals as well.
    world.Transport->ReplyJson(
        200, R"({"games":[{"slug":"crash","kind":"round","minStake":"1.0000","maxStake":"5.0000"},
      {"slug":"limbo","kind":"instant","minStake":"10","maxStake":"1000.0000"}]})");
    std::vector<LimboQuote> quotes;
    client->Quote("5.00", [&](LimboQuote q) { quotes.push_back(std::move(q)); });
    Settle();
    // No second reply is queued: this quote must be answered from the row the first one fetched,
    // with only the target replaced.
    client->Quote("7.00", [&](LimboQuote q) { quotes.push_back(std::move(q)); });
    Settle();
    ASSERT_EQ(quotes.size(), 2U);
    EXPECT_EQ(world.Transport->Requests().size(), 1U) << "the row is cached";
    EXPECT_FALSE(quotes[0].Failed());
    EXPECT_EQ(quotes[0].Target, "5.00");
    EXPECT_EQ(quotes[0].MinStake, "10.0000");
    EXPECT_EQ(quotes[0].MaxStake, "1000.0000");
    EXPECT_FALSE(quotes[0].WinChancePercent.has_value()) << "no win chance is ever worked out";
    EXPECT_EQ(quotes[1].Target, "7.00");
    EXPECT_EQ(quotes[1].MaxStake, "1000.0000") << "nothing but the echo depends on the target";
}

// The two quotes fail for different reasons: the first read succeeds but has no limbo row, the
// second is refused. That the second sees rate_limited at all shows that a catalogue without the
// row is not kept, and the next quote asks again.
TEST_F(LimboClientWire, AQuoteWithoutARowOrWithAFailedReadKeepsTheTarget)
{
    // Replies are handed out in the order they are queued, so the first quote gets the catalogue
    // and the second the refusal.
    world.Transport->ReplyJson(200, R"({"games":[{"slug":"crash","kind":"round"}]})");
    world.Transport->Reply(HttpResult::Answered(429, R"({"error":"rate_limited","message":"Slow down."})"));
    std::vector<LimboQuote> quotes;
    client->Quote("2.00", [&](LimboQuote q) { quotes.push_back(std::move(q)); });
    Settle();
    client->Quote("3.00", [&](LimboQuote q) { quotes.push_back(std::move(q)); });
    Settle();
    ASSERT_EQ(quotes.size(), 2U);
    EXPECT_EQ(quotes[0].Error, "game_unavailable");
    EXPECT_EQ(quotes[0].Target, "2.00");
    EXPECT_TRUE(quotes[0].MaxStake.empty());
    EXPECT_TRUE(quotes[0].MinStake.empty());
    EXPECT_EQ(quotes[1].Error, "rate_limited");
    EXPECT_EQ(quotes[1].Message, "Slow down.");
    EXPECT_EQ(quotes[1].Target, "3.00");
}

TEST_F(LimboClientWire, HistoryReadsTheDrawFromTheOutcomeOrTheSelectionsView)
{
    // Seven bets go in and 8, 7, 6 and 3 come out, in the order sent. Bet 7 has an outcome without
    // x, so draw and target come from the view inside its selection, where the draw is a number
    // and keeps its text, 1.20. Bet 6 has its draw in the outcome but its target only in the
    // selection. Bet 3 has the status won against a won of false.
    world.Transport->ReplyJson(200, R"({"gameSlug":"limbo","bets":[
      {"betId":9,"status":"open","stake":"10.0000","outcome":{"x":"4.00","target":"2.00"}},
      {"betId":8,"status":"won","stake":"10.0000","multiplier":"2.0000","payout":"20.0000",
       "outcome":{"x":"3.50","won":true,"target":"2.00"}},
      {"betId":7,"status":"lost","stake":"10.0000","outcome":{"won":false},
       "selection":{"view":{"outcome":{"x":1.20,"target":"1.50"}}}},
      {"betId":6,"status":"won","stake":"10.0000","multiplier":"5.0000",
       "outcome":{"x":"6.10"},"selection":{"target":"5.00","config":{"target":"5.00"}}},
      {"betId":5,"status":"lost","stake":"10.0000","outcome":{"x":"","target":"2.00"}},
      {"betId":4,"status":"lost","stake":"10.0000","outcome":null},
      {"betId":3,"status":"won","stake":"10.0000","outcome":{"x":"9.00","won":false,"target":"8.00"}}]})");
    std::vector<std::vector<LimboResult>> pages;
    client->History(12, [&](std::vector<LimboResult> rows) { pages.push_back(std::move(rows)); });
    Settle();
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_TRUE(Sent().Url.find("/games/limbo/history") != std::string::npos) << Sent().Url;
    EXPECT_TRUE(Sent().Url.find("limit=12") != std::string::npos) << Sent().Url;
    // This call asks for the latest page, so the address must not carry a before parameter.
    EXPECT_TRUE(Sent().Url.find("before") == std::string::npos) << Sent().Url;
    const std::vector<LimboResult>& rows = pages[0];
    ASSERT_EQ(rows.size(), 4U) << "the open row, the empty draw and the row without any draw are skipped";
    EXPECT_EQ(rows[0].BetId, "8");
    EXPECT_EQ(rows[0].X, "3.50");
    EXPECT_TRUE(rows[0].Won);
    EXPECT_EQ(rows[0].Multiplier, "2.0000");
    EXPECT_EQ(rows[0].Payout, "20.0000");
    EXPECT_TRUE(rows[0].Balance.empty()) << "history rows carry no balance";
    EXPECT_EQ(rows[1].X, "1.20") << "read from the selection's view";
    EXPECT_EQ(rows[1].Target, "1.50");
    EXPECT_FALSE(rows[1].Won) << "won missing there: the status, lost";
    // The reply gives this lost bet no payout, and it reads as zero, just as in an answer to a
    // bet.
    EXPECT_EQ(rows[1].Payout, "0.0000");
    EXPECT_EQ(rows[2].Target, "5.00") << "the selection's config";
    EXPECT_TRUE(rows[2].Won) << "won missing: the status, won";
    EXPECT_FALSE(rows[3].Won) << "a boolean won outranks the status";
}

// Without a callback nobody could learn the outcome, so nothing may leave the client. This matters
// most for PlaceBet, where a request would stake money unseen.
TEST_F(LimboClientWire, NullCallbacksSendNothing)
{
    client->PlaceBet("100", "2.00", nullptr);
    client->Quote("2.00", nullptr);
    client->History(12, nullptr);
    client->Balance(nullptr);
    Settle();
    EXPECT_TRUE(world.Transport->Requests().empty());
}

TEST_F(LimboClientWire, NothingAnswersAfterDispose)
{
    // Each Hold keeps the answer to the next request open, so all four are still under way when
    // Dispose runs. Release then names them by the order of the calls: two bets, the history, the
    // balance.
    world.Transport->Hold();
    client->PlaceBet("100", "2.00", Collect());
    world.Transport->Hold();
    client->PlaceBet("100", "2.00", Collect());
    // Counts callbacks of the history, the balance and the later quote together; a single call of
    // any of them breaks the test.
    int reads = 0;
    world.Transport->Hold();
    client->History(12, [&](std::vector<LimboResult>) { ++reads; });
    world.Transport->Hold();
    client->Balance([&](const std::string&) { ++reads; });
    client->Dispose();
    // One bet is answered with a win and the other with a refusal, because success and failure
    // must both be dropped.
    world.Transport->Release(0, HttpResult::Answered(200, kWin));
    world.Transport->Release(1, HttpResult::Answered(402, R"({"error":"insufficient_funds"})"));
    world.Transport->Release(2, HttpResult::Answered(200, R"({"bets":[]})"));
    world.Transport->Release(3, HttpResult::Answered(200, R"({"balance":"5.0000"})"));
    // Callbacks get their chance to run before the checks; otherwise an empty list could just mean
    // that they had not come yet.
    Settle();
    EXPECT_TRUE(results.empty()) << "neither a reply nor an error after Dispose reaches anybody";
    EXPECT_EQ(reads, 0);
    // Calls made after Dispose are silent too: they report no error, so a caller must not wait for
    // an answer from a disposed client.
    client->PlaceBet("100", "2.00", Collect());
    client->Quote("2.00", [&](LimboQuote) { ++reads; });
    Settle();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(reads, 0);
}

} // namespace
} // namespace Casino::Games::Limbo
